<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CDlgInputName</name>
    <message>
        <source>名称</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>RuZOZOvediv</source>
        <translation>RuZOZOvediv</translation>
    </message>
    <message>
        <source>属性视图</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>新規ファイル</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>文件已经修改,是否保存?</source>
        <translation> は変更されています。保存しますか?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>关闭文档</source>
        <translation>ドキュメントを閉じる</translation>
    </message>
    <message>
        <source>关闭所有文档</source>
        <translation>すべてのドキュメントを閉じる</translation>
    </message>
    <message>
        <source>关闭右边文档</source>
        <translation>右側のドキュメントを閉じる</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>用默认程序打开</source>
        <translation>既定のプログラムで開く</translation>
    </message>
    <message>
        <source>重新加载</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>ファイルを開く...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>画像 (*.png *.jpg *.bmp);;すべて(*.*)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>/newfile.nc</source>
        <translation>/newfile.nc</translation>
    </message>
    <message>
        <source>无法写入文件: %1</source>
        <translation>ファイルを書き込めません: %1</translation>
    </message>
</context>
<context>
    <name>CMenuColor</name>
    <message>
        <source>transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>その他の色…</translation>
    </message>
    <message>
        <source>渐变色填充</source>
        <translation>グラデーション塗り</translation>
    </message>
    <message>
        <source>网纹填充</source>
        <translation>パターン塗り</translation>
    </message>
</context>
<context>
    <name>CSVGDocument</name>
    <message>
        <source>No file was given.</source>
        <translation>ファイルが指定されていません。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>The drawing would show more than %1 shapes through its use elements.</source>
        <translation>この図面は use 要素により %1 個を超える図形を表示することになります。</translation>
    </message>
    <message>
        <source>The compressed file cannot be unpacked.</source>
        <translation>圧縮ファイルを展開できません。</translation>
    </message>
    <message>
        <source>The compressed file is damaged or cut off.</source>
        <translation>圧縮ファイルが壊れているか、途中で切れています。</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text (at byte %1).</source>
        <translation>ファイルは正しい UTF-8 テキストではありません(%1 バイト目)。</translation>
    </message>
    <message>
        <source>The file&apos;s text encoding &quot;%1&quot; is not known.</source>
        <translation>ファイルの文字コード「%1」は不明です。</translation>
    </message>
    <message>
        <source>The file is not valid %1 text.</source>
        <translation>ファイルは正しい %1 テキストではありません。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>The file ends in the middle of the drawing; it may be cut off.</source>
        <translation>ファイルが図形の途中で終わっています。途中で切れている可能性があります。</translation>
    </message>
    <message>
        <source>The drawing holds more than %1 elements.</source>
        <translation>図形の要素が %1 個を超えています。</translation>
    </message>
    <message>
        <source>The drawing nests its elements deeper than %1 levels.</source>
        <translation>図形の要素の入れ子が %1 階層を超えています。</translation>
    </message>
    <message>
        <source>The drawing&apos;s entities expand beyond %1 characters or nest too deep.</source>
        <translation>図形のエンティティが %1 文字を超えて展開されるか、入れ子が深すぎます。</translation>
    </message>
    <message>
        <source>The file holds no drawing: it has no root element.</source>
        <translation>ファイルに図形がありません。ルート要素がありません。</translation>
    </message>
    <message>
        <source>The drawing cannot be written as a file the program reads back; %1 was not changed.</source>
        <translation>図形をこのプログラムで読み戻せるファイルとして書き出せません。%1 は変更されていません。</translation>
    </message>
    <message>
        <source>The drawing&apos;s text is larger than %1 MB.</source>
        <translation>図形のテキストが %1 MB を超えています。</translation>
    </message>
    <message>
        <source>A path of the drawing has more than %1 segments.</source>
        <translation>図形のパスの 1 つが %1 セグメントを超えています。</translation>
    </message>
    <message>
        <source>The drawing&apos;s paths have more than %1 segments.</source>
        <translation>図形のパスのセグメントが合計 %1 を超えています。</translation>
    </message>
    <message>
        <source>The drawing nests its elements deeper than %1 levels through its use elements.</source>
        <translation>図形の要素が use 要素を通じて %1 階層を超えて入れ子になっています。</translation>
    </message>
</context>
<context>
    <name>CSVGView</name>
    <message>
        <source>画布大小</source>
        <translation>キャンバスサイズ</translation>
    </message>
    <message>
        <source>图形属性</source>
        <translation>図形のプロパティ</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>/newfile.svg</source>
        <translation>/新規ファイル.svg</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>无法重新加载文件: %1</source>
        <translation>ファイルを再読み込みできません: %1</translation>
    </message>
    <message>
        <source>图形太大，无法导出图片</source>
        <translation>図形が大きすぎて画像を書き出せません</translation>
    </message>
    <message>
        <source>无法写入文件: %1</source>
        <translation>ファイルを書き込めません: %1</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>new file</source>
        <translation>新規ファイル</translation>
    </message>
    <message>
        <source>新文件</source>
        <translation>新規ファイル</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>ファイルを開く...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>画像 (*.png *.jpg *.bmp);;すべて(*.*)</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>グループ化</translation>
    </message>
    <message>
        <source>解除组合</source>
        <translation>グループ解除</translation>
    </message>
    <message>
        <source>替换图片</source>
        <translation>画像を置き換え</translation>
    </message>
</context>
<context>
    <name>CameraThread</name>
    <message>
        <source>无法打开摄像头</source>
        <translation>カメラを開けませんでした</translation>
    </message>
    <message>
        <source>摄像头已断开</source>
        <translation>カメラとの接続が切れました</translation>
    </message>
</context>
<context>
    <name>CommandQueue</name>
    <message>
        <source>Command too long for the machine (%1 characters, at most %2): %3</source>
        <translation>コマンドが長すぎます(%1 文字、最大 %2 文字): %3</translation>
    </message>
    <message>
        <source>Line %1 is too long for the machine (%2 characters, at most %3); nothing was sent.</source>
        <translation>%1 行目が長すぎます(%2 文字、最大 %3 文字)。何も送信していません。</translation>
    </message>
    <message>
        <source>Error message(s) received:
</source>
        <translation>エラーメッセージを受信しました:
</translation>
    </message>
    <message>
        <source>The machine cannot take the character %1; the command was not sent: %2</source>
        <translation>マシンは文字 %1 を受け付けられません。コマンドは送信されませんでした: %2</translation>
    </message>
    <message>
        <source>Line %1 holds the character %2, which the machine cannot take; nothing was sent.</source>
        <translation>%1 行目にマシンが受け付けられない文字 %2 があります。何も送信されませんでした。</translation>
    </message>
    <message>
        <source>The machine cannot take a character of the command; it was not sent: %1</source>
        <translation>マシンはこのコマンドの文字を受け付けられません。送信されませんでした: %1</translation>
    </message>
</context>
<context>
    <name>DialogConnectComList</name>
    <message>
        <source>设备连接方式</source>
        <translation>接続方法</translation>
    </message>
    <message>
        <source>有线</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>デバイス一覧</translation>
    </message>
    <message>
        <source>无线</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>IP格式错误</source>
        <translation>IPアドレスの形式が正しくありません</translation>
    </message>
    <message>
        <source>请接入串口线</source>
        <translation>USBケーブルを接続してください</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>切断</translation>
    </message>
</context>
<context>
    <name>DistortionCalibrationWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>畸变</source>
        <translation>歪み</translation>
    </message>
    <message>
        <source>低位</source>
        <translation>低位置</translation>
    </message>
    <message>
        <source>高位</source>
        <translation>高位置</translation>
    </message>
    <message>
        <source>捕获图片</source>
        <translation>撮影</translation>
    </message>
    <message>
        <source>图片导出</source>
        <translation>画像を出力</translation>
    </message>
    <message>
        <source>棋盘图片校准</source>
        <translation>写真で校正</translation>
    </message>
    <message>
        <source>前2张棋盘必须分别对齐矩形左上角与左下角，尽量棋盘倾斜一定角度捕获照片，最好15张以上</source>
        <translation>最初の2枚はボードを矩形の左上と左下の角にそれぞれ合わせてください。ボードを傾けて撮影し、15枚以上が最適です</translation>
    </message>
    <message>
        <source>1.设置低位高度(mm) -&gt;</source>
        <translation>1.低位置の高さ(mm) -&gt;</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>2.1 预览</source>
        <translation>2.1 プレビュー</translation>
    </message>
    <message>
        <source>2.2 雕刻</source>
        <translation>2.2 彫刻</translation>
    </message>
    <message>
        <source>3.描点(Ctrl+Z撤销)</source>
        <translation>3.点を打つ(Ctrl+Zで取消)</translation>
    </message>
    <message>
        <source>4.保存参数</source>
        <translation>4.パラメータ保存</translation>
    </message>
    <message>
        <source>5.描点校准</source>
        <translation>5.点で校正</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;矩形顶点标点（左上,右上,右下,左下）,CTRL+Z撤回&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;矩形の角に点を打つ（左上,右上,右下,左下）,CTRL+Zで取消&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>1.设置高位高度(mm) -&gt;</source>
        <translation>1.高位置の高さ(mm) -&gt;</translation>
    </message>
    <message>
        <source>还没有摄像头画面，无法捕获图片</source>
        <translation>カメラ映像がまだないため撮影できません</translation>
    </message>
    <message>
        <source>图片无法保存为 JPEG，未捕获</source>
        <translation>画像をJPEGにできないため撮影しませんでした</translation>
    </message>
    <message>
        <source>请将棋盘放置在视频区域内且伴随一定倾斜角度最佳</source>
        <translation>ボードを映像の範囲内に置き、少し傾けてください</translation>
    </message>
    <message>
        <source>文件保存成功</source>
        <translation>ファイルを保存しました</translation>
    </message>
    <message>
        <source>畸变已校准完成 是否设置低位?</source>
        <translation>歪みの校正が完了しました。低位置を設定しますか?</translation>
    </message>
    <message>
        <source>低位已设置完成 是否设置高位?</source>
        <translation>低位置の設定が完了しました。高位置を設定しますか?</translation>
    </message>
    <message>
        <source>高位已设置完成</source>
        <translation>高位置の設定が完了しました</translation>
    </message>
    <message>
        <source>第 %1 张图片无法读取，已移除，请重新捕获</source>
        <translation>%1 枚目の画像を読み取れないため削除しました。もう一度キャプチャしてください</translation>
    </message>
    <message>
        <source>镜头校准至少需要 %1 张标定板图片，现在只有 %2 张，请继续捕获（最好15张以上）</source>
        <translation>レンズ補正には校正ボードの画像が %1 枚以上必要です。現在 %2 枚です。さらにキャプチャしてください（15 枚以上を推奨）</translation>
    </message>
    <message>
        <source>镜头校准未采用：重投影误差为 %1 像素，超过 %2 像素，说明这些照片不能对应同一个镜头。请重新捕获更多照片（至少 %3 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>レンズ補正は採用されませんでした：再投影誤差が %1 ピクセルで、%2 ピクセルを超えています。画像が同じレンズに合いません。画像をさらに撮り直してください（%3 枚以上、15 枚以上を推奨）。どの画像にも校正ボード全体を写し、撮影中はカメラのズームを変えないでください。</translation>
    </message>
    <message>
        <source>重投影误差：%1 像素</source>
        <translation>再投影誤差：%1 ピクセル</translation>
    </message>
    <message>
        <source>镜头校准未采用：前 %1 张照片算出的焦距为 %2 像素、中心为 (%3, %4)，后 %5 张照片算出的焦距为 %6 像素、中心为 (%7, %8)，相差超出了校准本身的误差范围，说明拍摄期间镜头或变焦改变了。请重新捕获全部照片（至少 %9 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>レンズ補正は採用されませんでした：前半の %1 枚の画像から求めた焦点距離は %2 ピクセル、中心は (%3, %4)、後半の %5 枚では %6 ピクセル、(%7, %8) です。差が補正自体の誤差範囲を超えているため、撮影中にレンズまたはズームが変わっています。すべての画像を撮り直してください（%9 枚以上、15 枚以上を推奨）。どの画像にも校正ボード全体を写し、撮影中はカメラのズームを変えないでください。</translation>
    </message>
    <message>
        <source>镜头校准未采用：第 %1 张照片的重投影误差为 %2 像素，其他照片一般只有 %3 像素，说明这张照片与其他照片不能对应同一个镜头（拍摄时变焦改变了，或画面模糊）。请重新捕获全部照片（至少 %4 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>レンズ補正は採用されませんでした：%1 枚目の画像の再投影誤差は %2 ピクセルで、他の画像はおおむね %3 ピクセルです。この画像は他の画像と同じレンズに合いません（撮影中にズームが変わったか、画像がぼやけています）。すべての画像を撮り直してください（%4 枚以上、15 枚以上を推奨）。どの画像にも校正ボード全体を写し、撮影中はカメラのズームを変えないでください。</translation>
    </message>
</context>
<context>
    <name>DrawingFile</name>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>ファイル %1 を読み込めません:
%2。</translation>
    </message>
    <message>
        <source>%1 不是普通文件，不能打开。</source>
        <translation>%1 は通常のファイルではないため、開けません。</translation>
    </message>
    <message>
        <source>%1 大于 %2 MB，不能打开。</source>
        <translation>%1 は %2 MB を超えているため、開けません。</translation>
    </message>
</context>
<context>
    <name>DriverInstaller</name>
    <message>
        <source>Driver installation</source>
        <translation>ドライバーのインストール</translation>
    </message>
    <message>
        <source>The machine&apos;s USB-serial adapter (CH340/CH341) is supported by the Linux kernel: no driver needs to be installed.

If the machine&apos;s port is listed but cannot be opened, your user may lack access to the serial device (for example /dev/ttyUSB0). On most systems that access comes with membership of the &quot;dialout&quot; group:

    sudo usermod -aG dialout $USER

Log out and in again afterwards.</source>
        <translation>マシンのUSBシリアル変換器(CH340/CH341)はLinuxカーネルが対応しているため、ドライバーのインストールは不要です。

マシンのポートが一覧にあるのに開けない場合は、ユーザーにシリアルデバイス(例: /dev/ttyUSB0)へのアクセス権がない可能性があります。多くのシステムでは &quot;dialout&quot; グループに参加するとアクセスできます:

    sudo usermod -aG dialout $USER

その後、ログアウトしてから再度ログインしてください。</translation>
    </message>
</context>
<context>
    <name>DxfInput</name>
    <message>
        <source>The DXF file is larger than %1 MB.</source>
        <translation>DXF ファイルが %1 MB を超えています。</translation>
    </message>
    <message>
        <source>The DXF file has a line longer than %1 characters.</source>
        <translation>DXF ファイルに %1 文字を超える行があります。</translation>
    </message>
    <message>
        <source>Pair %1 of the DXF file states %2 items, more than the file holds.</source>
        <translation>DXF ファイルの %1 番目の組が %2 個の項目を示していますが、ファイルの内容より多すぎます。</translation>
    </message>
    <message>
        <source>The DXF file could not be read: %1</source>
        <translation>DXF ファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>The DXF file holds binary data; only text DXF files can be read.</source>
        <translation>DXF ファイルにバイナリデータが含まれています。読み込めるのはテキスト形式の DXF ファイルだけです。</translation>
    </message>
    <message>
        <source>DXF 文件第 %1 对的数字“%2”用了逗号；DXF 的数字要用小数点。</source>
        <translation>DXF ファイルの %1 番目の組の数値「%2」にコンマが使われています。DXF の数値には小数点を使います。</translation>
    </message>
</context>
<context>
    <name>EngravingSize</name>
    <message>
        <source>设置雕刻矩形的大小</source>
        <translation>彫刻矩形のサイズ設定</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>高さ:</translation>
    </message>
</context>
<context>
    <name>Gradient</name>
    <message>
        <source>渐变色填充</source>
        <translation>グラデーション塗り</translation>
    </message>
    <message>
        <source>从模板选择</source>
        <translation>テンプレートから選択</translation>
    </message>
    <message>
        <source>填充方向选择</source>
        <translation>方向選択</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>渐变调整</source>
        <translation>グラデーション調整</translation>
    </message>
    <message>
        <source>左键单击增加/右键单击三角形删除</source>
        <translation>左クリックで追加／三角形を右クリックで削除</translation>
    </message>
    <message>
        <source>&lt;-&gt;</source>
        <translation>&lt;-&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>色の選択</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>JobRange</name>
    <message>
        <source>转换出的作业（%1）超出了图形的范围（%2）。</source>
        <translation>変換したジョブ（%1）が図形の範囲（%2）を超えています。</translation>
    </message>
    <message>
        <source>转换出的作业（%1）超出了机器的行程（%2 × %3 mm）。</source>
        <translation>変換したジョブ（%1）がマシンの移動範囲（%2 × %3 mm）を超えています。</translation>
    </message>
    <message>
        <source>The layout item %1 reaches beyond the machine&apos;s travel: it moves over X %2 … %3, Y %4 … %5 mm; the travel spans X %6 … %7, Y %8 … %9 mm.</source>
        <translation>レイヤー %1 がマシンの移動範囲を超えています：移動範囲は X %2 … %3、Y %4 … %5 mm、マシンの移動範囲は X %6 … %7、Y %8 … %9 mm です。</translation>
    </message>
</context>
<context>
    <name>LayoutEntries</name>
    <message>
        <source>rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>text “%1”</source>
        <translation>文字「%1」</translation>
    </message>
    <message>
        <source>SVG file %1</source>
        <translation>SVG ファイル %1</translation>
    </message>
    <message>
        <source>barcode “%1”</source>
        <translation>バーコード「%1」</translation>
    </message>
    <message>
        <source>QR code “%1”</source>
        <translation>QRコード「%1」</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>%1 (X %2, Y %3)</source>
        <translation>%1（X %2、Y %3）</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>line</source>
        <translation>線分</translation>
    </message>
</context>
<context>
    <name>LineSegmentOKWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>線分</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LinkLossReason</name>
    <message>
        <source>设备已被移除</source>
        <translation>デバイスが取り外されました</translation>
    </message>
    <message>
        <source>设备输入/输出错误</source>
        <translation>デバイスの入出力エラー</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>图层编辑</source>
        <translation>レイヤー編集</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source> 水平翻转</source>
        <translation> 左右反転</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source> 垂直翻转</source>
        <translation> 上下反転</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source> 矩形</source>
        <translation> 矩形</translation>
    </message>
    <message>
        <source>三角形</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source> 三角形</source>
        <translation> 三角形</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source> 圆形</source>
        <translation> 円</translation>
    </message>
    <message>
        <source>渐变生成</source>
        <translation>テストマトリクス生成</translation>
    </message>
    <message>
        <source> 矩阵</source>
        <translation> マトリクス</translation>
    </message>
    <message>
        <source>选中</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>線分</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>手描き</translation>
    </message>
    <message>
        <source>矢量</source>
        <translation>ベクター</translation>
    </message>
    <message>
        <source>条码</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source> 定位</source>
        <translation> 位置決め</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>位置決め</translation>
    </message>
    <message>
        <source>撤回</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>零点</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>反色</source>
        <translation>階調反転</translation>
    </message>
    <message>
        <source>位置(mm)</source>
        <translation>位置(mm)</translation>
    </message>
    <message>
        <source> X</source>
        <translation> X</translation>
    </message>
    <message>
        <source> Y</source>
        <translation> Y</translation>
    </message>
    <message>
        <source>尺寸(mm)</source>
        <translation>サイズ(mm)</translation>
    </message>
    <message>
        <source> 宽</source>
        <translation> 幅</translation>
    </message>
    <message>
        <source> 高</source>
        <translation> 高</translation>
    </message>
    <message>
        <source>旋转角度</source>
        <translation>回転角度</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>仿真</source>
        <translation>試運転</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>校准操作</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>设置物体高度</source>
        <translation>対象物の高さ</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>参数调整</source>
        <translation>画質調整</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>初期値に戻す</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>線</translation>
    </message>
    <message>
        <source>全填充</source>
        <translation>全面塗りつぶし</translation>
    </message>
    <message>
        <source>自定义填充</source>
        <translation>カスタム塗りつぶし</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>色</translation>
    </message>
    <message>
        <source>0,0,0</source>
        <translation>0,0,0</translation>
    </message>
    <message>
        <source>大小(mm)</source>
        <translation>サイズ(mm)</translation>
    </message>
    <message>
        <source>0.1</source>
        <translation>0.1</translation>
    </message>
    <message>
        <source>0.2</source>
        <translation>0.2</translation>
    </message>
    <message>
        <source>0.3</source>
        <translation>0.3</translation>
    </message>
    <message>
        <source>0.4</source>
        <translation>0.4</translation>
    </message>
    <message>
        <source>0.5</source>
        <translation>0.5</translation>
    </message>
    <message>
        <source>0.6</source>
        <translation>0.6</translation>
    </message>
    <message>
        <source>0.7</source>
        <translation>0.7</translation>
    </message>
    <message>
        <source>0.8</source>
        <translation>0.8</translation>
    </message>
    <message>
        <source>0.9</source>
        <translation>0.9</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>2.0</source>
        <translation>2.0</translation>
    </message>
    <message>
        <source>3.0</source>
        <translation>3.0</translation>
    </message>
    <message>
        <source>5.0</source>
        <translation>5.0</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;SimSun&apos;; font-size:10pt;&quot;&gt;Hello&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;SimSun&apos;; font-size:10pt;&quot;&gt;Hello&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>条码设置</source>
        <translation>バーコード設定</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QRコード</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>调整</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>清晰度</source>
        <translation>精細度</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>モード選択</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>白黒</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>轮廓</source>
        <translation>輪郭</translation>
    </message>
    <message>
        <source>原灰</source>
        <translation>原画グレー</translation>
    </message>
    <message>
        <source>打印方式:</source>
        <translation>彫刻方式:</translation>
    </message>
    <message>
        <source>过扫描</source>
        <translation>オーバースキャン</translation>
    </message>
    <message>
        <source>上下逐行</source>
        <translation>行ごと</translation>
    </message>
    <message>
        <source>里外旋转</source>
        <translation>内から外へ</translation>
    </message>
    <message>
        <source>外里旋转</source>
        <translation>外から内へ</translation>
    </message>
    <message>
        <source>最低激光功率(%):</source>
        <translation>最低レーザー出力(%):</translation>
    </message>
    <message>
        <source>最高激光功率(%):</source>
        <translation>最高レーザー出力(%):</translation>
    </message>
    <message>
        <source>最高雕刻速度(mm/min):</source>
        <translation>最高彫刻速度(mm/min):</translation>
    </message>
    <message>
        <source>打印次数(默认1次)</source>
        <translation>加工回数(既定1回)</translation>
    </message>
</context>
<context>
    <name>NCSetDialog</name>
    <message>
        <source>NC文件参数设置</source>
        <translation>NCファイル設定</translation>
    </message>
    <message>
        <source>坐标偏移：</source>
        <translation>座標オフセット：</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>激光功率：</source>
        <translation>レーザー出力：</translation>
    </message>
    <message>
        <source>切割速度：</source>
        <translation>切断速度：</translation>
    </message>
    <message>
        <source> mm/min</source>
        <translation> mm/min</translation>
    </message>
</context>
<context>
    <name>NetworkSetting</name>
    <message>
        <source>Dialog</source>
        <translation>Wi-Fiモジュール</translation>
    </message>
    <message>
        <source>当前网络名称</source>
        <translation>現在のネットワーク</translation>
    </message>
    <message>
        <source>当前模式</source>
        <translation>現在のモード</translation>
    </message>
    <message>
        <source>当前IP</source>
        <translation>現在のIP</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>网络名称</source>
        <translation>ネットワーク名</translation>
    </message>
    <message>
        <source>网络密码</source>
        <translation>ネットワークのパスワード</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>步骤1</source>
        <translation>手順 1</translation>
    </message>
    <message>
        <source> 写入</source>
        <translation> 書き込み</translation>
    </message>
    <message>
        <source>步骤2</source>
        <translation>手順 2</translation>
    </message>
    <message>
        <source>系统重置生效</source>
        <translation>再起動して適用</translation>
    </message>
    <message>
        <source>步骤3</source>
        <translation>手順 3</translation>
    </message>
    <message>
        <source> 读取</source>
        <translation> 読み込み</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>ParameterSettingAdjustment</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>QFtp</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>中断されました</translation>
    </message>
    <message>
        <source>An argument holds a line break or a NUL character</source>
        <translation>引数に改行またはNUL文字が含まれています</translation>
    </message>
    <message>
        <source>There is no file to upload</source>
        <translation>アップロードするファイルがありません</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>ホストへの接続に失敗しました:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>ログインに失敗しました:
%1</translation>
    </message>
    <message>
        <source>Listing directory failed:
%1</source>
        <translation>フォルダー一覧の取得に失敗しました:
%1</translation>
    </message>
    <message>
        <source>Changing directory failed:
%1</source>
        <translation>フォルダーの移動に失敗しました:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>ファイルのダウンロードに失敗しました:
%1</translation>
    </message>
    <message>
        <source>Uploading file failed:
%1</source>
        <translation>ファイルのアップロードに失敗しました:
%1</translation>
    </message>
    <message>
        <source>Removing file failed:
%1</source>
        <translation>ファイルの削除に失敗しました:
%1</translation>
    </message>
    <message>
        <source>Creating directory failed:
%1</source>
        <translation>フォルダーの作成に失敗しました:
%1</translation>
    </message>
    <message>
        <source>Removing directory failed:
%1</source>
        <translation>フォルダーの削除に失敗しました:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>接続が閉じられました</translation>
    </message>
</context>
<context>
    <name>QFtpDTP</name>
    <message>
        <source>Writing the downloaded data failed: %1</source>
        <translation>ダウンロードしたデータの書き込みに失敗しました: %1</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes</source>
        <translation>ダウンロードは %2 バイト中 %1 バイトで途切れました</translation>
    </message>
</context>
<context>
    <name>QFtpDemo</name>
    <message>
        <source>请先打开(sdCard)连接</source>
        <translation>先にSDカード接続を開いてください</translation>
    </message>
    <message>
        <source>没有IP</source>
        <translation>IPアドレスがありません</translation>
    </message>
    <message>
        <source>关闭(sdCrad)连接</source>
        <translation>SDカード接続を閉じる</translation>
    </message>
    <message>
        <source>打开(sdCard)连接</source>
        <translation>SDカード接続を開く</translation>
    </message>
    <message>
        <source>正在连接到服务器...</source>
        <translation>サーバーに接続しています...</translation>
    </message>
    <message>
        <source>正在登陆...</source>
        <translation>ログインしています...</translation>
    </message>
    <message>
        <source>正在下载...</source>
        <translation>ダウンロードしています...</translation>
    </message>
    <message>
        <source>连接服务器出现错误:%1</source>
        <translation>サーバーに接続できません: %1</translation>
    </message>
    <message>
        <source>连接到服务器成功</source>
        <translation>サーバーに接続しました</translation>
    </message>
    <message>
        <source>登录出现错误:%1</source>
        <translation>ログインに失敗しました: %1</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>ログインしました</translation>
    </message>
    <message>
        <source>已经完成下载</source>
        <translation>ダウンロードが完了しました</translation>
    </message>
    <message>
        <source>下载出现错误:%1</source>
        <translation>ダウンロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>上传出现错误:%1</source>
        <translation>アップロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>已经完成上传</source>
        <translation>アップロードが完了しました</translation>
    </message>
    <message>
        <source>名字</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;空&gt;</translation>
    </message>
    <message>
        <source>该目录为空</source>
        <translation>このフォルダーは空です</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>G-Code files (*.nc)</source>
        <translation>Gコードファイル (*.nc)</translation>
    </message>
    <message>
        <source>FTP Unable to save the file %1: %2.</source>
        <translation>ファイル %1 を保存できません: %2。</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>削除: </translation>
    </message>
    <message>
        <source>文件?</source>
        <translation> でよろしいですか?</translation>
    </message>
    <message>
        <source>确认雕刻</source>
        <translation>彫刻: </translation>
    </message>
</context>
<context>
    <name>QFtpPI</name>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Active mode is not available on this connection</source>
        <translation>この接続ではアクティブモードを使用できません</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>中断されました</translation>
    </message>
    <message>
        <source>Connected to host %1</source>
        <translation>ホスト %1 に接続しました</translation>
    </message>
    <message>
        <source>Connection refused for data connection</source>
        <translation>データ接続が拒否されました</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>ホスト %1 が見つかりません</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>ホスト %1 への接続が拒否されました</translation>
    </message>
    <message>
        <source>Connection timed out to host %1</source>
        <translation>ホスト %1 への接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>The server sent an overlong reply; the connection was closed</source>
        <translation>サーバーの応答が長すぎるため、接続を閉じました</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>An instance of the application is already running.</source>
        <translation>アプリケーションはすでに実行中です。</translation>
    </message>
    <message>
        <source>The lock file %1 belongs to no running copy of the program, but it cannot be taken over (%2). Remove that file and start the program again.</source>
        <translation>ロックファイル %1 は実行中のプログラムのものではありませんが、引き継げません(%2)。このファイルを削除してから、プログラムを起動し直してください。</translation>
    </message>
    <message>
        <source>The program cannot write in its data folder %1 (%2). It keeps its settings and working files there: make the folder writable and start the program again.</source>
        <translation>プログラムはデータフォルダー %1 に書き込めません(%2)。設定と作業ファイルはそこに保存されます。フォルダーを書き込み可能にしてから、プログラムを起動し直してください。</translation>
    </message>
    <message>
        <source>The program&apos;s font cannot be loaded: the installation is damaged.</source>
        <translation>プログラムのフォントを読み込めません。インストールが破損しています。</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be created. Check that the data folder can be written and start the program again.</source>
        <translation>作業フォルダー %1 を作成できません。データフォルダーに書き込めるか確認してから、プログラムを起動し直してください。</translation>
    </message>
    <message>
        <source>The program&apos;s style sheet cannot be loaded: the installation is damaged.</source>
        <translation>プログラムのスタイルシートを読み込めません。インストールが破損しています。</translation>
    </message>
</context>
<context>
    <name>SVG2NCMainWindow</name>
    <message>
        <source>工作范围:</source>
        <translation>作業範囲:</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>每mm像素个数</source>
        <translation>1 mmあたりのピクセル数</translation>
    </message>
    <message>
        <source>载入旋转角度:</source>
        <translation>読み込み時の回転角度:</translation>
    </message>
    <message>
        <source>打开SVG</source>
        <translation>SVGを開く</translation>
    </message>
    <message>
        <source>坐标偏离</source>
        <translation>座標オフセット</translation>
    </message>
    <message>
        <source>激光功率:</source>
        <translation>レーザー出力:</translation>
    </message>
    <message>
        <source>加工速度:</source>
        <translation>加工速度:</translation>
    </message>
    <message>
        <source>生成NC</source>
        <translation>Gコード生成</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>ファイルを開く...</translation>
    </message>
</context>
<context>
    <name>SliderBox</name>
    <message>
        <source>Title:</source>
        <translation>タイトル:</translation>
    </message>
</context>
<context>
    <name>SvgEditWindow</name>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>间隙：</source>
        <translation>間隔：</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>数量：</translation>
    </message>
    <message>
        <source>图片文件(*.bmp *.png *.jpg *.jpeg);;矢量文件(*.svg)</source>
        <translation>画像ファイル (*.bmp *.png *.jpg *.jpeg);;ベクターファイル (*.svg)</translation>
    </message>
    <message>
        <source>无法读取图片：%1</source>
        <translation>画像を読み込めません：%1</translation>
    </message>
    <message>
        <source>图片描摹失败：%1</source>
        <translation>画像のトレースに失敗しました：%1</translation>
    </message>
    <message>
        <source>这个文件里没有可以切割的线条。</source>
        <translation>このファイルには切断できる線がありません。</translation>
    </message>
</context>
<context>
    <name>SvgMain</name>
    <message>
        <source>Ruv2UZuru</source>
        <translation>Ruv2UZuru</translation>
    </message>
    <message>
        <source>No drawing to convert in %1.</source>
        <translation>%1 には変換できる図形がありません。</translation>
    </message>
    <message>
        <source>Not a valid SVG file</source>
        <translation>有効な SVG ファイルではありません</translation>
    </message>
    <message>
        <source>readSecond failed</source>
        <translation>このファイルは SVG 図形ではありません</translation>
    </message>
    <message>
        <source>图中只有转换器不读的元素：%1。</source>
        <translation>図形には変換できない要素しかありません：%1。</translation>
    </message>
</context>
<context>
    <name>SvgText</name>
    <message>
        <source>图形太大，不能打开。</source>
        <translation>図形が大きすぎるため、開けません。</translation>
    </message>
</context>
<context>
    <name>UIPattern</name>
    <message>
        <source>网纹填充</source>
        <translation>パターン塗り</translation>
    </message>
    <message>
        <source>预览区</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>填充图案选择</source>
        <translation>パターン選択</translation>
    </message>
    <message>
        <source>网纹颜色</source>
        <translation>パターンの色</translation>
    </message>
    <message>
        <source>前景色:</source>
        <translation>前景色:</translation>
    </message>
    <message>
        <source>背景色:</source>
        <translation>背景色:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>UIRotateSlider</name>
    <message>
        <source>旋转滑动块</source>
        <translation>回転スライダー</translation>
    </message>
</context>
<context>
    <name>cameraGraphicsView</name>
    <message>
        <source>激光运动到机器左上角</source>
        <translation>レーザーをマシンの左上隅へ移動</translation>
    </message>
</context>
<context>
    <name>curlThread</name>
    <message>
        <source>cmd=&quot;reportstatus&quot; 错误信息:%1</source>
        <translation>cmd=&quot;reportstatus&quot; エラー: %1</translation>
    </message>
</context>
<context>
    <name>dxfParmeter</name>
    <message>
        <source>Dialog</source>
        <translation>DXFジョブ</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>出力</translation>
    </message>
</context>
<context>
    <name>formInfo</name>
    <message>
        <source>表格信息</source>
        <translation>表の情報</translation>
    </message>
    <message>
        <source>矩阵参数</source>
        <translation>マトリクス設定</translation>
    </message>
    <message>
        <source>行(功率)</source>
        <translation>行(出力)</translation>
    </message>
    <message>
        <source>列(速度)</source>
        <translation>列(速度)</translation>
    </message>
    <message>
        <source>最小功率</source>
        <translation>最小出力</translation>
    </message>
    <message>
        <source>最大功率</source>
        <translation>最大出力</translation>
    </message>
    <message>
        <source>最小速度</source>
        <translation>最小速度</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>最大速度</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>枠線</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>显示文字</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fenlow&lt;br/&gt;Version: %1&lt;br/&gt;Licence: GNU GPL, version 3 or later&lt;br/&gt;Copyright © the Fenlow developers&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fenlow&lt;br/&gt;バージョン: %1&lt;br/&gt;ライセンス: GNU GPL バージョン 3 以降&lt;br/&gt;Copyright © Fenlow 開発者&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;This program comes with ABSOLUTELY NO WARRANTY.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;このプログラムは完全に無保証です。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmMachineSettings</name>
    <message>
        <source>Dialog</source>
        <translation>GRBL設定</translation>
    </message>
    <message>
        <source>参数配置</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>GRBL設定</translation>
    </message>
    <message>
        <source>(steppulse, usec) 步进脉冲时间，建议10us</source>
        <translation>(steppulse, usec) ステップパルス幅、推奨 10 µs</translation>
    </message>
    <message>
        <source>(step idle delay, msec) 步进电机除能延迟时间</source>
        <translation>(step idle delay, msec) ステッピングモーター無効化までの遅延</translation>
    </message>
    <message>
        <source>(stepport invert, mask) 步进电机驱动端口有效位掩码</source>
        <translation>(stepport invert, mask) ステップ信号の反転マスク</translation>
    </message>
    <message>
        <source>(dirport invert, mask) 步进电机驱动方向位掩码</source>
        <translation>(dirport invert, mask) 方向信号の反転マスク</translation>
    </message>
    <message>
        <source>(stepenable invert, bool) 步进电机使能取反有效位设置</source>
        <translation>(stepenable invert, bool) ステッピングモーター有効信号の反転</translation>
    </message>
    <message>
        <source>(limit pins invert, bool) 限位IO口取反有效位设置</source>
        <translation>(limit pins invert, bool) リミットスイッチ入力の反転</translation>
    </message>
    <message>
        <source>(probe pin invert, bool) 探针IO口取反有效位设置</source>
        <translation>(probe pin invert, bool) プローブ入力の反転</translation>
    </message>
    <message>
        <source>(status report, mask) 状态报告掩码</source>
        <translation>(status report, mask) ステータスレポートのマスク</translation>
    </message>
    <message>
        <source>(junction deviation, mm) 节点偏差</source>
        <translation>(junction deviation, mm) コーナー偏差</translation>
    </message>
    <message>
        <source>(arc tolerance, mm) 圆弧公差</source>
        <translation>(arc tolerance, mm) 円弧の許容誤差</translation>
    </message>
    <message>
        <source>(report inches, bool) 位置坐标的单位设置</source>
        <translation>(report inches, bool) 座標をインチで報告</translation>
    </message>
    <message>
        <source>(soft limits, bool) 软限位开关</source>
        <translation>(soft limits, bool) ソフトリミット</translation>
    </message>
    <message>
        <source>(hard limits, bool) 硬限位开关</source>
        <translation>(hard limits, bool) ハードリミット</translation>
    </message>
    <message>
        <source>(homing cycle, bool) 归位使能位</source>
        <translation>(homing cycle, bool) 原点復帰を有効にする</translation>
    </message>
    <message>
        <source>(homing dir invert, mask) 归位方向位掩码</source>
        <translation>(homing dir invert, mask) 原点復帰方向の反転マスク</translation>
    </message>
    <message>
        <source>(homing feed, mm/min) 归位进给速率</source>
        <translation>(homing feed, mm/min) 原点復帰の送り速度</translation>
    </message>
    <message>
        <source>(homing seek, mm/min) 归位快速速率</source>
        <translation>(homing seek, mm/min) 原点復帰の探索速度</translation>
    </message>
    <message>
        <source>(homing debounce, msec) 归位边界反弹时间</source>
        <translation>(homing debounce, msec) 原点スイッチのチャタリング除去時間</translation>
    </message>
    <message>
        <source>(homing pull-off, mm) 归位点坐标离限位器触发点的距离</source>
        <translation>(homing pull-off, mm) 原点位置とスイッチ作動点の距離</translation>
    </message>
    <message>
        <source>(rmp)最大主轴转速</source>
        <translation>(rpm) 最大スピンドル回転数(レーザー出力)</translation>
    </message>
    <message>
        <source>(rmp)最小主轴转速</source>
        <translation>(rpm) 最小スピンドル回転数(レーザー出力)</translation>
    </message>
    <message>
        <source>(boolean)激光模式</source>
        <translation>(boolean) レーザーモード</translation>
    </message>
    <message>
        <source>(x, step/mm) x轴速度转化参数 步/毫米</source>
        <translation>(x, step/mm) X軸の1 mmあたりのステップ数</translation>
    </message>
    <message>
        <source>(y, step/mm) y轴速度转化参数 步/毫米</source>
        <translation>(y, step/mm) Y軸の1 mmあたりのステップ数</translation>
    </message>
    <message>
        <source>(z, step/mm) z轴速度转化参数 步/毫米</source>
        <translation>(z, step/mm) Z軸の1 mmあたりのステップ数</translation>
    </message>
    <message>
        <source>(x max rate, mm/min) x轴最大速率 毫米/分钟</source>
        <translation>(x max rate, mm/min) X軸の最大速度 mm/分</translation>
    </message>
    <message>
        <source>(y max rate, mm/min) y轴最大速率 毫米/分钟</source>
        <translation>(y max rate, mm/min) Y軸の最大速度 mm/分</translation>
    </message>
    <message>
        <source>(z max rate, mm/min) z轴最大速率 毫米/分钟</source>
        <translation>(z max rate, mm/min) Z軸の最大速度 mm/分</translation>
    </message>
    <message>
        <source>(x accel, mm/sec2) x轴加速度 毫米/(s2)</source>
        <translation>(x accel, mm/sec2) X軸の加速度 mm/s²</translation>
    </message>
    <message>
        <source>(y accel, mm/sec2) y轴加速度 毫米/(s2)</source>
        <translation>(y accel, mm/sec2) Y軸の加速度 mm/s²</translation>
    </message>
    <message>
        <source>(z accel, mm/sec2) z轴加速度 毫米/(s2)</source>
        <translation>(z accel, mm/sec2) Z軸の加速度 mm/s²</translation>
    </message>
    <message>
        <source>(x max travel, mm) x轴最大行程</source>
        <translation>(x max travel, mm) X軸の最大移動量</translation>
    </message>
    <message>
        <source>(y max travel, mm) y轴最大行程</source>
        <translation>(y max travel, mm) Y軸の最大移動量</translation>
    </message>
    <message>
        <source>(z max travel, mm) z轴最大行程</source>
        <translation>(z max travel, mm) Z軸の最大移動量</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Fenlow</source>
        <translation>Fenlow</translation>
    </message>
    <message>
        <source>Gcode</source>
        <translation>Gコード</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Keyboard control</source>
        <translation>キーボード操作</translation>
    </message>
    <message>
        <source>Laser power(2)</source>
        <translation>レーザー出力 (2)</translation>
    </message>
    <message>
        <source>Spindle on/off</source>
        <translation>レーザー オン/オフ</translation>
    </message>
    <message>
        <source>Z  Speed(mm/min):</source>
        <translation>Z 速度 (mm/min):</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>  当前文件</source>
        <translation>  現在のファイル</translation>
    </message>
    <message>
        <source>输入文件名</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source> 查找</source>
        <translation> 検索</translation>
    </message>
    <message>
        <source> 关闭(sdCrad)连接</source>
        <translation> SDカード接続を閉じる</translation>
    </message>
    <message>
        <source> 返回 上一级</source>
        <translation> 上の階層へ</translation>
    </message>
    <message>
        <source>雕刻</source>
        <translation>彫刻</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>暂停/继续</source>
        <translation>一時停止/再開</translation>
    </message>
    <message>
        <source> 上传</source>
        <translation> アップロード</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>编辑区上传</source>
        <translation>編集エリア送信</translation>
    </message>
    <message>
        <source> 中断</source>
        <translation> 中断</translation>
    </message>
    <message>
        <source>自定义模式</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source> 退膜</source>
        <translation> フィルム排出</translation>
    </message>
    <message>
        <source>移动控制</source>
        <translation>ジョグ操作</translation>
    </message>
    <message>
        <source>home</source>
        <translation>原点復帰</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自動焦点</translation>
    </message>
    <message>
        <source>Z轴对焦</source>
        <translation>Z軸フォーカス</translation>
    </message>
    <message>
        <source>零点设定</source>
        <translation>ワーク原点設定</translation>
    </message>
    <message>
        <source>移动归零</source>
        <translation>XY原点設定</translation>
    </message>
    <message>
        <source>对焦归零</source>
        <translation>Z原点設定</translation>
    </message>
    <message>
        <source>夹具控制</source>
        <translation>クランプ操作</translation>
    </message>
    <message>
        <source>松开</source>
        <translation>解放</translation>
    </message>
    <message>
        <source>夹紧</source>
        <translation>固定</translation>
    </message>
    <message>
        <source> 移动距离:
(mm)</source>
        <translation> 移動距離:
(mm)</translation>
    </message>
    <message>
        <source> 移动速度:
(mm/min)</source>
        <translation> 移動速度:
(mm/min)</translation>
    </message>
    <message>
        <source> 预览速度:
(mm/min)</source>
        <translation> プレビュー速度:
(mm/min)</translation>
    </message>
    <message>
        <source> 激光预览功率(%):</source>
        <translation> プレビューレーザー出力 (%):</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>打印控制</source>
        <translation>ジョブ操作</translation>
    </message>
    <message>
        <source>边框预览</source>
        <translation>枠プレビュー</translation>
    </message>
    <message>
        <source>开始雕刻</source>
        <translation>彫刻開始</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>Laser power</source>
        <translation>レーザー出力</translation>
    </message>
    <message>
        <source>机器状态</source>
        <translation>マシン状態</translation>
    </message>
    <message>
        <source>Work coordinates:</source>
        <translation>ワーク座標:</translation>
    </message>
    <message>
        <source>Machine coordinates:</source>
        <translation>マシン座標:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>机器控制</source>
        <translation>マシン操作</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>原点復帰</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央へ</translation>
    </message>
    <message>
        <source>Zero XY</source>
        <translation>XY原点設定</translation>
    </message>
    <message>
        <source>Zero Z</source>
        <translation>Z原点設定</translation>
    </message>
    <message>
        <source>Laser focusing</source>
        <translation>レーザーフォーカス</translation>
    </message>
    <message>
        <source>Return to origin</source>
        <translation>原点へ戻る</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>User commands</source>
        <translation>ユーザーコマンド</translation>
    </message>
    <message>
        <source>Send command</source>
        <translation>コマンド送信</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>コンソールを消去</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Recent files</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>サービス(&amp;S)</translation>
    </message>
    <message>
        <source>PreViewModel</source>
        <translation>プレビューモード</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;NetWork</source>
        <translation>ネットワーク(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>Open n&amp;c</source>
        <translation>NCファイルを開く(&amp;C)</translation>
    </message>
    <message>
        <source>Crop Encryption</source>
        <translation>暗号化ジョブを開く</translation>
    </message>
    <message>
        <source>Open &amp;dxf</source>
        <translation>DXFを開く(&amp;D)</translation>
    </message>
    <message>
        <source>Open &amp;svg</source>
        <translation>SVGを開く(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>消去(&amp;C)</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>デバイス(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Modification</source>
        <translation>調整(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Visualizer</source>
        <translation>ビジュアライザー(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>コンソール(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;MachineSeetings</source>
        <translation>マシン設定(&amp;M)</translation>
    </message>
    <message>
        <source>Global Preview</source>
        <translation>全体プレビュー</translation>
    </message>
    <message>
        <source>All Preview</source>
        <translation>すべてプレビュー</translation>
    </message>
    <message>
        <source>Single PreView</source>
        <translation>個別プレビュー</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Chinese</source>
        <translation>中文(&amp;C)</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Drive instatllation</source>
        <translation>ドライバーのインストール(&amp;D)</translation>
    </message>
    <message>
        <source>Download Portal</source>
        <translation>ダウンロードページ</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Wi-Fi設定</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;transformed as...</source>
        <translation>変換結果を保存(&amp;T)...</translation>
    </message>
    <message>
        <source>Type A</source>
        <translation>タイプA</translation>
    </message>
    <message>
        <source>Type B</source>
        <translation>タイプB</translation>
    </message>
    <message>
        <source>Preview laser brightness</source>
        <translation>プレビューレーザー出力</translation>
    </message>
    <message>
        <source>Moving distance</source>
        <translation>移動距離</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>移動速度</translation>
    </message>
    <message>
        <source>Preview speed</source>
        <translation>プレビュー速度</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>待ち</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>ドア</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>ジョグ</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>行数 %1</translation>
    </message>
    <message>
        <source>buffer</source>
        <translation>バッファ</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>显示畸变按钮</source>
        <translation>歪み補正ボタンを表示</translation>
    </message>
    <message>
        <source>机器重置</source>
        <translation>マシンリセット</translation>
    </message>
    <message>
        <source>File sending in progress. Terminate and exit?</source>
        <translation>ファイルを送信中です。中断して終了しますか?</translation>
    </message>
    <message>
        <source>机器状态 : </source>
        <translation>状態: </translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>无线已连接</source>
        <translation>Wi-Fi接続済み</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>端口繁忙</source>
        <translation>ポート使用中</translation>
    </message>
    <message>
        <source>Port opened</source>
        <translation>ポートを開きました</translation>
    </message>
    <message>
        <source>有线已连接</source>
        <translation>USB接続済み</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>接続に失敗しました</translation>
    </message>
    <message>
        <source>尝试连接中</source>
        <translation>接続しています...</translation>
    </message>
    <message>
        <source>没有数据返回,检测波特率是否设置成功</source>
        <translation>応答がありません。ボーレートの設定を確認してください</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>デバイス接続</translation>
    </message>
    <message>
        <source>串口连接成功</source>
        <translation>シリアルポートに接続しました</translation>
    </message>
    <message>
        <source>请连接串口</source>
        <translation>シリアルポートを接続してください</translation>
    </message>
    <message>
        <source>错误信息:%1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <source>IP is not reachable</source>
        <translation>IPアドレスに到達できません</translation>
    </message>
    <message>
        <source>Buffer %1/127</source>
        <translation>バッファ %1/127</translation>
    </message>
    <message>
        <source>开始预览</source>
        <translation>枠プレビュー</translation>
    </message>
    <message>
        <source>机器没有进入空闲状态,其余命令已取消</source>
        <translation>マシンが待機状態になりませんでした。残りのコマンドは取り消されました</translation>
    </message>
    <message>
        <source>Job done.
Time elapsed: %1</source>
        <translation>ジョブが完了しました。
経過時間: %1</translation>
    </message>
    <message>
        <source>Confirm to interrupt the laser?</source>
        <translation>レーザーを中断しますか?</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>正在发送文件,不能切换模式</source>
        <translation>ファイルを送信中のため、モードを切り替えられません</translation>
    </message>
    <message>
        <source>机器坐标(X Y Z) : %1 %2 %3</source>
        <translation>マシン座標(X Y Z): %1 %2 %3</translation>
    </message>
    <message>
        <source>工作坐标(X Y Z) : %1 %2 %3</source>
        <translation>ワーク座標(X Y Z): %1 %2 %3</translation>
    </message>
    <message>
        <source>速度(毫米/分钟) : %1</source>
        <translation>速度: %1 mm/分</translation>
    </message>
    <message>
        <source>功率 : %1</source>
        <translation>出力: %1</translation>
    </message>
    <message>
        <source>硬件(网络)已初始化</source>
        <translation>マシン(ネットワーク)が起動しました</translation>
    </message>
    <message>
        <source>为了机器准确性,对其进行归位?</source>
        <translation>正確に動作させるため、原点復帰しますか?</translation>
    </message>
    <message>
        <source>Restore  origin:
%1, %2, %3</source>
        <translation>原点を復元:
%1, %2, %3</translation>
    </message>
    <message>
        <source>选择模式</source>
        <translation>モード選択</translation>
    </message>
    <message>
        <source>切膜模式</source>
        <translation>フィルム切断</translation>
    </message>
    <message>
        <source>除胶模式</source>
        <translation>接着剤除去</translation>
    </message>
    <message>
        <source>请切换到编辑区域操作</source>
        <translation>先に編集エリアに切り替えてください</translation>
    </message>
    <message>
        <source>编辑区域没有图案可上传</source>
        <translation>編集エリアにアップロードする図形がありません</translation>
    </message>
    <message>
        <source>机器坐标(X Y Z) : %1  %2  %3</source>
        <translation>マシン座標(X Y Z): %1  %2  %3</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>请连接机器使用</source>
        <translation>先にマシンを接続してください</translation>
    </message>
    <message>
        <source>No download page is set: put its address under &quot;%1&quot; in the settings file.</source>
        <translation>ダウンロードページが設定されていません。設定ファイルの &quot;%1&quot; にアドレスを記入してください。</translation>
    </message>
    <message>
        <source>The download page &quot;%1&quot; cannot be opened.</source>
        <translation>ダウンロードページ &quot;%1&quot; を開けません。</translation>
    </message>
    <message>
        <source>已超出画布区域</source>
        <translation>作業エリアの外です</translation>
    </message>
    <message>
        <source>Determine the initialization return point?</source>
        <translation>初期復帰位置を設定しますか?</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>出力:</translation>
    </message>
    <message>
        <source>点太快了</source>
        <translation>操作が速すぎます。少し待ってください</translation>
    </message>
    <message>
        <source>没有选中图案</source>
        <translation>図形が選択されていません</translation>
    </message>
    <message>
        <source>没有GCode数据</source>
        <translation>Gコードがありません</translation>
    </message>
    <message>
        <source>No preview information.</source>
        <translation>プレビュー情報がありません。</translation>
    </message>
    <message>
        <source>停止预览</source>
        <translation>停止</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: there is no such file.</source>
        <translation>「%1」を開けません: ファイルが存在しません。</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: it is not a regular file.</source>
        <translation>「%1」を開けません: 通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>「%1」を開けません: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a G-code file: it holds binary data.</source>
        <translation>「%1」は Gコードのファイルではありません: バイナリデータを含んでいます。</translation>
    </message>
    <message>
        <source>A job is being sent: no other job can be loaded until it ends.</source>
        <translation>ジョブを送信中です。終わるまで他のジョブは読み込めません。</translation>
    </message>
    <message>
        <source>Open job file</source>
        <translation>ジョブファイルを開く</translation>
    </message>
    <message>
        <source>Connection to the machine lost: %1</source>
        <translation>マシンとの接続が切れました: %1</translation>
    </message>
    <message>
        <source>The connection to the machine was lost during the job, at line %1 of %2 (%3). The job was stopped.</source>
        <translation>加工中にマシンとの接続が切れました(%2 行中 %1 行目、%3)。加工を停止しました。</translation>
    </message>
    <message>
        <source>The machine restarted during the job, at line %1 of %2. The job was stopped.</source>
        <translation>加工中にマシンが再起動しました(%2 行中 %1 行目)。加工を停止しました。</translation>
    </message>
    <message>
        <source>nc file(*.nc *.NC)</source>
        <translation>NCファイル (*.nc *.NC)</translation>
    </message>
    <message>
        <source>Time:%1s</source>
        <translation>時間:%1s</translation>
    </message>
    <message>
        <source>The machine is in check mode: the job was ended and the head was not moved back.</source>
        <translation>マシンはチェックモードです：ジョブを終了しました。ヘッドは戻していません。</translation>
    </message>
    <message>
        <source>Open NC file</source>
        <translation>NCファイルを開く</translation>
    </message>
    <message>
        <source>GCode file (*.nc *.ncc *.ngc *.tap *.txt)</source>
        <translation>Gコードファイル (*.nc *.ncc *.ngc *.tap *.txt)</translation>
    </message>
    <message>
        <source>Open DXF file</source>
        <translation>DXFファイルを開く</translation>
    </message>
    <message>
        <source>CAD file (*.dxf)</source>
        <translation>CADファイル (*.dxf)</translation>
    </message>
    <message>
        <source>Open SVG file</source>
        <translation>SVGファイルを開く</translation>
    </message>
    <message>
        <source>SVG file (*.svg)</source>
        <translation>SVGファイル (*.svg)</translation>
    </message>
    <message>
        <source>whole file (*.nc *.ncc *.ngc *.tap *.txt *.dxf *.svg)</source>
        <translation>対応ファイル (*.nc *.ncc *.ngc *.tap *.txt *.dxf *.svg)</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>All files (*.*);;图像文件 (*.png *.jpg *.bmp *.jpeg)</source>
        <translation>すべてのファイル (*.*);;画像ファイル (*.png *.jpg *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>该模式不支持生成文件</source>
        <translation>このモードではファイルを作成できません</translation>
    </message>
    <message>
        <source>没有数据</source>
        <translation>データがありません</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>G-Code files (*.nc)</source>
        <translation>Gコードファイル (*.nc)</translation>
    </message>
    <message>
        <source>The targetFile is open failed.</source>
        <translation>保存先ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Cannot read the DXF file &quot;%1&quot;: %2</source>
        <translation>DXFファイル「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>tempPreView open failed</source>
        <translation>作業ファイルを書き込めませんでした</translation>
    </message>
    <message>
        <source>排版中有 %1 个项目。程序不保存排版，关闭后它们将丢失。</source>
        <translation>レイアウトに %1 個の項目があります。プログラムはレイアウトを保存しないため、閉じると失われます。</translation>
    </message>
    <message>
        <source>仍然关闭</source>
        <translation>このまま閉じる</translation>
    </message>
    <message>
        <source>无法打开“%1”：文件名中有不属于本系统编码的字节（%2: %3），无法按此名称找到文件。请给文件改名后再打开。</source>
        <translation>「%1」を開けません：ファイル名にこのシステムの文字コードでは読めないバイト（%2: %3）が含まれているため、この名前ではファイルを見つけられません。ファイル名を変更してから開き直してください。</translation>
    </message>
    <message>
        <source>“%1”不是 G 代码文件：其中没有一行是 G 代码。</source>
        <translation>「%1」は G コードファイルではありません：G コードの行が 1 行もありません。</translation>
    </message>
    <message>
        <source>“%1”无法发送到机器：第 %2 行的字符数超过机器行缓冲区所能容纳的 %3 个（不计空白和注释）。</source>
        <translation>「%1」はマシンに送信できません：%2 行目の文字数がマシンの行バッファに収まる %3 文字を超えています（空白とコメントは数えません）。</translation>
    </message>
    <message>
        <source>“%1”不是为本机加密的作业：解密后第 %2 行含有 G 代码中不会出现的字符。它可能是未加密的作业（请用“打开”），或是用其他密钥加密的。</source>
        <translation>「%1」はこのマシン用に暗号化されたジョブではありません：復号すると %2 行目に G コードにはない文字が含まれています。暗号化されていないジョブ（「開く」を使用）か、別の鍵で暗号化されたものかもしれません。</translation>
    </message>
    <message>
        <source>“%1”不是完整的加密作业：它在一行的中间结束，文件被截断了。</source>
        <translation>「%1」は完全な暗号化ジョブではありません：行の途中で終わっており、ファイルが途中で切れています。</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: its name holds bytes that are no text in the system&apos;s encoding (%2), so no file can be found by it. Rename the file and open it again.</source>
        <translation>「%1」を開けません: ファイル名にシステムのエンコーディング（%2）の文字ではないバイトが含まれているため、この名前ではファイルが見つかりません。ファイル名を変更してから開き直してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not opened: at %2 MB it is larger than the %3 MB a job file may have.</source>
        <translation>「%1」は開きません: %2 MB あり、ジョブファイルの上限 %3 MB を超えています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not opened: it holds more than the %2 lines a job may have.</source>
        <translation>「%1」は開きません: ジョブの上限 %2 行を超える行があります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an enciphered job: deciphered, it holds binary data. It may be enciphered with another key.</source>
        <translation>「%1」は暗号化ジョブではありません: 復号するとバイナリデータになります。別の鍵で暗号化されている可能性があります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be sent to the machine: line %2 holds more than the %3 characters the machine&apos;s receive buffer takes, comments included.</source>
        <translation>「%1」はマシンに送信できません: %2 行目の文字数が、マシンの受信バッファに入る %3 文字（コメントを含む）を超えています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an enciphered job: it is a plain G-code job. Open it as a G-code file.</source>
        <translation>「%1」は暗号化ジョブではありません: 暗号化されていない G コードのジョブです。G コードファイルとして開いてください。</translation>
    </message>
    <message>
        <source>The job has %1 lines, more than the %2 a job may have; it is not loaded.</source>
        <translation>このジョブは %1 行あり、ジョブの上限 %2 行を超えているため、読み込みません。</translation>
    </message>
    <message>
        <source>This job fires the laser, but in film cutting mode the knife is mounted. Send it to the machine all the same?</source>
        <translation>このジョブはレーザーを照射しますが、フィルム切断モードではカッターが取り付けられています。それでもマシンに送信しますか?</translation>
    </message>
    <message>
        <source>This job cuts with the knife, but in this work mode the laser is mounted. Send it to the machine all the same?</source>
        <translation>このジョブはカッターで切断しますが、このモードではレーザーが取り付けられています。それでもマシンに送信しますか?</translation>
    </message>
    <message>
        <source>Confirm to interrupt the knife?</source>
        <translation>カッターを中断しますか?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot run on the machine: it would stop at line %2 (%3): %4.</source>
        <translation>「%1」はマシンで実行できません：%2 行目（%3）で停止します：%4。</translation>
    </message>
    <message>
        <source>a character stands where a word&apos;s letter belongs</source>
        <translation>単語の文字があるべき位置に別の文字があります</translation>
    </message>
    <message>
        <source>the letter %1 has no number, or one written wrong</source>
        <translation>文字 %1 に数値がないか、数値の書き方が誤っています</translation>
    </message>
    <message>
        <source>GRBL 1.1 does not know the word %1</source>
        <translation>GRBL 1.1 は %1 を認識しません</translation>
    </message>
    <message>
        <source>%1 clashes with another code of its group on the line</source>
        <translation>%1 が同じ行にある同じグループの別のコードと競合しています</translation>
    </message>
    <message>
        <source>a feed move comes before any feed rate (F)</source>
        <translation>送り速度（F）の指定より前に送り移動があります</translation>
    </message>
    <message>
        <source>the letter %1 stands twice</source>
        <translation>文字 %1 が 2 回あります</translation>
    </message>
    <message>
        <source>its end cannot be reached as written (an arc&apos;s end off its circle)</source>
        <translation>書かれたとおりには終点に到達できません（円弧の終点が円上にありません）</translation>
    </message>
    <message>
        <source>the arc&apos;s radius cannot reach its end</source>
        <translation>円弧の半径では終点に届きません</translation>
    </message>
    <message>
        <source>no command of the line uses the word %1</source>
        <translation>行のどのコマンドも %1 を使いません</translation>
    </message>
    <message>
        <source>the coordinate %1 lies beyond any machine&apos;s reach</source>
        <translation>座標 %1 はどのマシンの届く範囲も超えています</translation>
    </message>
    <message>
        <source>it breaks a rule of GRBL 1.1</source>
        <translation>GRBL 1.1 の規則に反しています</translation>
    </message>
    <message>
        <source>The job cannot be placed: placed, its line %1 would hold more characters than the machine&apos;s line buffer takes (%2, blanks and comments not counted). Nothing was changed.</source>
        <translation>ジョブを配置できません：配置すると %1 行目の文字数がマシンの行バッファに収まる %2 文字を超えます（空白とコメントは数えません）。何も変更していません。</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>ドロップされたテキスト</translation>
    </message>
    <message>
        <source>The job cannot be placed: placed, its line %1 would stop the machine: %2. Nothing was changed.</source>
        <translation>ジョブを配置できません：配置すると %1 行目でマシンが停止します：%2。何も変更していません。</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Baud:</source>
        <translation>ボーレート:</translation>
    </message>
    <message>
        <source>是否自动归位</source>
        <translation>自動で原点復帰</translation>
    </message>
    <message>
        <source>归位仅触发XY</source>
        <translation>XYのみ原点復帰</translation>
    </message>
    <message>
        <source>自动根据型号变化参数</source>
        <translation>機種に合わせてパラメーターを変更</translation>
    </message>
    <message>
        <source>CutFilm</source>
        <translation>フィルムカット</translation>
    </message>
    <message>
        <source>SVG图案Z深度:</source>
        <translation>SVG図形のZ深さ:</translation>
    </message>
    <message>
        <source>手机膜Z深度:</source>
        <translation>スマホフィルムのZ深さ:</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Ignore error responses</source>
        <translation>エラー応答を無視する</translation>
    </message>
    <message>
        <source>Automatically set parser state before sending from selected line</source>
        <translation>選択行から送信する前にパーサー状態を自動設定する</translation>
    </message>
    <message>
        <source>Machine information</source>
        <translation>マシン情報</translation>
    </message>
    <message>
        <source>HTTP状态超时</source>
        <translation>HTTP状態のタイムアウト</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>単位:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Status query period:</source>
        <translation>状態問い合わせ間隔:</translation>
    </message>
    <message>
        <source>Rapid speed:</source>
        <translation>早送り速度:</translation>
    </message>
    <message>
        <source>Acceleration:</source>
        <translation>加速度:</translation>
    </message>
    <message>
        <source>Spindle speed min.:</source>
        <translation>スピンドル回転数 最小:</translation>
    </message>
    <message>
        <source>max.:</source>
        <translation>最大:</translation>
    </message>
    <message>
        <source>Laser power min.:</source>
        <translation>レーザー出力 最小:</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Probe commands:</source>
        <translation>プローブコマンド:</translation>
    </message>
    <message>
        <source>Command 1; command 2; ...</source>
        <translation>コマンド1; コマンド2; ...</translation>
    </message>
    <message>
        <source>Safe position commands:</source>
        <translation>安全位置コマンド:</translation>
    </message>
    <message>
        <source>&quot;Restore origin&quot; moves tool in:</source>
        <translation>「原点復帰」時の工具の移動:</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>平面</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空間</translation>
    </message>
    <message>
        <source>User commands</source>
        <translation>ユーザーコマンド</translation>
    </message>
    <message>
        <source>Button 1:</source>
        <translation>ボタン 1:</translation>
    </message>
    <message>
        <source>Button 2:</source>
        <translation>ボタン 2:</translation>
    </message>
    <message>
        <source>Button 3:</source>
        <translation>ボタン 3:</translation>
    </message>
    <message>
        <source>Button 4:</source>
        <translation>ボタン 4:</translation>
    </message>
    <message>
        <source>Dxf</source>
        <translation>DXF</translation>
    </message>
    <message>
        <source>speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>power:</source>
        <translation>出力:</translation>
    </message>
    <message>
        <source>Heightmap</source>
        <translation>ハイトマップ</translation>
    </message>
    <message>
        <source>Heightmap probing feed:</source>
        <translation>ハイトマップ測定送り速度:</translation>
    </message>
    <message>
        <source>Parser</source>
        <translation>パーサー</translation>
    </message>
    <message>
        <source>Arc approximation segment size:</source>
        <translation>円弧近似の分割サイズ:</translation>
    </message>
    <message>
        <source>by length</source>
        <translation>長さで</translation>
    </message>
    <message>
        <source>by angle (deg.)</source>
        <translation>角度で(度)</translation>
    </message>
    <message>
        <source>Visualizer</source>
        <translation>ビジュアライザー</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>線の幅:</translation>
    </message>
    <message>
        <source>FPS lock:</source>
        <translation>FPS上限:</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>スムージング</translation>
    </message>
    <message>
        <source>MSAA</source>
        <translation>MSAA</translation>
    </message>
    <message>
        <source>V-sync</source>
        <translation>垂直同期</translation>
    </message>
    <message>
        <source>Z-buffer</source>
        <translation>Zバッファ</translation>
    </message>
    <message>
        <source>Program draw mode:</source>
        <translation>プログラムの描画方法:</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>ベクター</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>ラスター</translation>
    </message>
    <message>
        <source>Simplify geometry</source>
        <translation>形状を単純化</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>精度:</translation>
    </message>
    <message>
        <source>Grayscale segments</source>
        <translation>グレースケールの線分</translation>
    </message>
    <message>
        <source>By &apos;S&apos;-code</source>
        <translation>&apos;S&apos;コードで</translation>
    </message>
    <message>
        <source>By &apos;Z&apos;-code</source>
        <translation>&apos;Z&apos;コードで</translation>
    </message>
    <message>
        <source>Tool model</source>
        <translation>工具モデル</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>フラット</translation>
    </message>
    <message>
        <source>Conic</source>
        <translation>円錐</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>直径:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>コンソール</translation>
    </message>
    <message>
        <source>Show G-code program commands</source>
        <translation>Gコードのプログラムコマンドを表示</translation>
    </message>
    <message>
        <source>Show UI commands</source>
        <translation>画面操作のコマンドを表示</translation>
    </message>
    <message>
        <source>Command auto-completion</source>
        <translation>コマンドの自動補完</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>パネル</translation>
    </message>
    <message>
        <source>Spindle</source>
        <translation>スピンドル</translation>
    </message>
    <message>
        <source>Overriding</source>
        <translation>オーバーライド</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>ジョグ</translation>
    </message>
    <message>
        <source>Commands input</source>
        <translation>コマンド入力</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文字:</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>工具:</translation>
    </message>
    <message>
        <source>Toolpath</source>
        <translation>工具経路</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>通常:</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>描画済み:</translation>
    </message>
    <message>
        <source>Highlight:</source>
        <translation>強調:</translation>
    </message>
    <message>
        <source>Z-movement:</source>
        <translation>Z移動:</translation>
    </message>
    <message>
        <source>Start point:</source>
        <translation>始点:</translation>
    </message>
    <message>
        <source>End point:</source>
        <translation>終点:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>(restart needed)</source>
        <translation>(再起動が必要)</translation>
    </message>
    <message>
        <source>Set to defaults</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Reset settings to default values?</source>
        <translation>設定を既定値に戻しますか?</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
</context>
<context>
    <name>layerGraphicsScene</name>
    <message>
        <source>复制+粘贴</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>置后</source>
        <translation>最背面へ</translation>
    </message>
</context>
<context>
    <name>layerMainWindow</name>
    <message>
        <source>选择</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Generate file...</source>
        <translation>ファイルを生成中...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>最低功率不能比最高功率高,请在设置里重新设置最低功率</source>
        <translation>最低出力は最高出力より高くできません。設定で最低出力を設定し直してください</translation>
    </message>
    <message>
        <source>轮廓描摹失败,该图层未生成</source>
        <translation>輪郭のトレースに失敗したため、このレイヤーは生成されませんでした</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>線</translation>
    </message>
    <message>
        <source>全填充</source>
        <translation>全面塗りつぶし</translation>
    </message>
    <message>
        <source>自定义填充</source>
        <translation>カスタム塗りつぶし</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>校准失败</source>
        <translation>キャリブレーションに失敗しました</translation>
    </message>
    <message>
        <source>摄像头的画面为 %1 × %2，不是 %3 × %4</source>
        <translation>カメラの画像サイズは %1 × %2 で、%3 × %4 ではありません</translation>
    </message>
    <message>
        <source>The code file could not be written.</source>
        <translation>コードのファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>最高激光功率(%): %1</source>
        <translation>最高レーザー出力(%): %1</translation>
    </message>
    <message>
        <source>最低激光功率(%): %1</source>
        <translation>最低レーザー出力(%): %1</translation>
    </message>
    <message>
        <source>绘制区域内左键标点,超出无效</source>
        <translation>描画エリア内を左クリックして点を指定(範囲外は無効)</translation>
    </message>
    <message>
        <source>运动速度(mm/min): %1</source>
        <translation>移動速度(mm/min): %1</translation>
    </message>
    <message>
        <source>A barcode holds only the characters from space to ~; the code was left as it was.</source>
        <translation>バーコードに使える文字はスペースから ~ までです。コードは変更されていません。</translation>
    </message>
    <message>
        <source>The text is too long for a QR code; the code was left as it was.</source>
        <translation>テキストが長すぎてQRコードにできません。コードは変更されていません。</translation>
    </message>
    <message>
        <source>The text file could not be written.</source>
        <translation>テキストファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Rectangle [press and drag the left mouse button for a certain distance] (can be used with shift)</source>
        <translation>四角形 [マウスの左ボタンを押したままドラッグ](Shiftと併用可)</translation>
    </message>
    <message>
        <source>三角形 [鼠标左键按下并拖动一定距离](可搭配shift使用)</source>
        <translation>三角形 [マウスの左ボタンを押したままドラッグ](Shiftと併用可)</translation>
    </message>
    <message>
        <source>圆形 [鼠标左键按下并拖动一定距离](只支持正圆)</source>
        <translation>円 [マウスの左ボタンを押したままドラッグ](正円のみ)</translation>
    </message>
    <message>
        <source>线段 [鼠标点击获取点,自动连线]</source>
        <translation>線分 [クリックで点を追加、自動で連結]</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>画像ファイルを開く</translation>
    </message>
    <message>
        <source>Images (*.png *.jpeg *.jpg *.bmp)</source>
        <translation>画像 (*.png *.jpeg *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Open svg file</source>
        <translation>SVGファイルを開く</translation>
    </message>
    <message>
        <source>files (*.svg *.SVG)</source>
        <translation>SVGファイル (*.svg *.SVG)</translation>
    </message>
    <message>
        <source>确定清空所有图层?</source>
        <translation>すべてのレイヤーを消去しますか?</translation>
    </message>
    <message>
        <source>画布没有任何图案</source>
        <translation>キャンバスに図形がありません</translation>
    </message>
    <message>
        <source>The label files of the test grid could not be written.</source>
        <translation>テストマトリクスのラベルファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>未找到摄像头，请连接摄像头后点击刷新</source>
        <translation>カメラが見つかりません。カメラを接続して更新を押してください</translation>
    </message>
    <message>
        <source>The layout item %1 cannot be engraved: %2</source>
        <translation>レイヤー %1 は彫刻できません：%2</translation>
    </message>
</context>
<context>
    <name>myGraphicsView</name>
    <message>
        <source>偏移</source>
        <translation>オフセット</translation>
    </message>
</context>
<context>
    <name>myProgress</name>
    <message>
        <source>切割次数: %1/%2</source>
        <translation>加工回数: %1/%2</translation>
    </message>
</context>
<context>
    <name>parameterSettings</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>预览激光亮度</source>
        <translation>プレビューレーザー出力</translation>
    </message>
    <message>
        <source>预览速度(mm/min)</source>
        <translation>プレビュー速度 (mm/min)</translation>
    </message>
    <message>
        <source>移动速度(mm/min)</source>
        <translation>移動速度 (mm/min)</translation>
    </message>
    <message>
        <source>移动距离(mm)</source>
        <translation>移動距離 (mm)</translation>
    </message>
</context>
<context>
    <name>preViewThread</name>
    <message>
        <source>Can&apos;t open file: &quot;temp.nc&quot;
</source>
        <translation>ファイルを開けません: &quot;temp.nc&quot;
</translation>
    </message>
</context>
<context>
    <name>simulation</name>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>ciphertextNC</source>
        <translation>暗号化 NC</translation>
    </message>
    <message>
        <source>PlaintextNc</source>
        <translation>平文 NC</translation>
    </message>
    <message>
        <source>coordinate</source>
        <translation>座標軸</translation>
    </message>
    <message>
        <source>corner point</source>
        <translation>コーナー点</translation>
    </message>
    <message>
        <source>coordinate number</source>
        <translation>目盛り数値</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Tips: Display restricted area (-200,-200,400,400) | Right click to obtain coordinates</source>
        <translation>ヒント：表示範囲 (-200,-200,400,400) | 右クリックで座標を取得</translation>
    </message>
    <message>
        <source>NC Monitor</source>
        <translation>NC モニター</translation>
    </message>
    <message>
        <source>src</source>
        <translation>元</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>最適化</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>success.</source>
        <translation>成功しました。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>svgInputInfo</name>
    <message>
        <source>Dialog</source>
        <translation>SVGサイズ</translation>
    </message>
    <message>
        <source>width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>横纵比</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <source>height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>mm/min</source>
        <translation> mm/min</translation>
    </message>
    <message>
        <source>power</source>
        <translation>レーザー出力</translation>
    </message>
</context>
<context>
    <name>switchModeTips</name>
    <message>
        <source>Dialog</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>注意事项</source>
        <translation>注意事項</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>
提示:切换 切膜模式 前请断电并严格按照下面的操作进行
1.机器断电(数据线也要拔掉)
2.将激光模块卸下来，切膜模块安装上
3.将切膜模块的数据线连接到机器
4.切换机器右边的开关为Cut(o)
5.机器上电等待脱机屏初始化完毕后，软件重新连接</source>
        <translation>
フィルムカットモードに切り替える前に、電源を切り、次の手順どおりに作業してください
1. マシンの電源を切る(データケーブルも抜く)
2. レーザーモジュールを外し、カットモジュールを取り付ける
3. カットモジュールのデータケーブルをマシンに接続する
4. マシン右側のスイッチを Cut(o) にする
5. マシンの電源を入れ、本体画面の起動完了を待ってから再接続する</translation>
    </message>
    <message>
        <source>
提示:切换 激光模式 前请断电并严格按照下面的操作进行
1.将切膜模块卸下来，激光模块安装上
2.将机器控制激光头的数据线连接激光模块上
3.将激光模块上的气管接上
4.切换机器右边的开关为Laser(-)
5.机器上电等待脱机屏初始化完毕后，软件重新连接</source>
        <translation>
レーザーモードに切り替える前に、電源を切り、次の手順どおりに作業してください
1. カットモジュールを外し、レーザーモジュールを取り付ける
2. マシンのレーザーヘッド用データケーブルをレーザーモジュールに接続する
3. レーザーモジュールにエアホースを接続する
4. マシン右側のスイッチを Laser(-) にする
5. マシンの電源を入れ、本体画面の起動完了を待ってから再接続する</translation>
    </message>
</context>
</TS>
