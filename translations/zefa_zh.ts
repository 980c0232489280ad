<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CDlgInputName</name>
    <message>
        <source>名称</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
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
        <translation>属性视图</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>新建文件</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>文件已经修改,是否保存?</source>
        <translation>文件已经修改,是否保存?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>关闭文档</source>
        <translation>关闭文档</translation>
    </message>
    <message>
        <source>关闭所有文档</source>
        <translation>关闭所有文档</translation>
    </message>
    <message>
        <source>关闭右边文档</source>
        <translation>关闭右边文档</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>用默认程序打开</source>
        <translation>用默认程序打开</translation>
    </message>
    <message>
        <source>重新加载</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>打开文件...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>image (*.png *.jpg *.bmp);;All(*.*)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>/newfile.nc</source>
        <translation>/newfile.nc</translation>
    </message>
    <message>
        <source>无法写入文件: %1</source>
        <translation>无法写入文件: %1</translation>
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
        <translation>更多颜色</translation>
    </message>
    <message>
        <source>渐变色填充</source>
        <translation>渐变色填充</translation>
    </message>
    <message>
        <source>网纹填充</source>
        <translation>网纹填充</translation>
    </message>
</context>
<context>
    <name>CSVGDocument</name>
    <message>
        <source>No file was given.</source>
        <translation>未指定文件。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1: %2</translation>
    </message>
    <message>
        <source>The drawing would show more than %1 shapes through its use elements.</source>
        <translation>该图形通过 use 元素将显示超过 %1 个图形。</translation>
    </message>
    <message>
        <source>The compressed file cannot be unpacked.</source>
        <translation>无法解压该压缩文件。</translation>
    </message>
    <message>
        <source>The compressed file is damaged or cut off.</source>
        <translation>该压缩文件已损坏或不完整。</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text (at byte %1).</source>
        <translation>该文件不是有效的 UTF-8 文本(第 %1 字节)。</translation>
    </message>
    <message>
        <source>The file&apos;s text encoding &quot;%1&quot; is not known.</source>
        <translation>未知的文件文本编码“%1”。</translation>
    </message>
    <message>
        <source>The file is not valid %1 text.</source>
        <translation>该文件不是有效的 %1 文本。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>文件为空。</translation>
    </message>
    <message>
        <source>The file ends in the middle of the drawing; it may be cut off.</source>
        <translation>文件在图形中途结束，可能不完整。</translation>
    </message>
    <message>
        <source>The drawing holds more than %1 elements.</source>
        <translation>该图形包含超过 %1 个元素。</translation>
    </message>
    <message>
        <source>The drawing nests its elements deeper than %1 levels.</source>
        <translation>该图形的元素嵌套超过 %1 层。</translation>
    </message>
    <message>
        <source>The drawing&apos;s entities expand beyond %1 characters or nest too deep.</source>
        <translation>该图形的实体展开超过 %1 个字符或嵌套过深。</translation>
    </message>
    <message>
        <source>The file holds no drawing: it has no root element.</source>
        <translation>文件中没有图形：缺少根元素。</translation>
    </message>
    <message>
        <source>The drawing cannot be written as a file the program reads back; %1 was not changed.</source>
        <translation>无法将图形写成本程序可重新读取的文件；%1 未被更改。</translation>
    </message>
    <message>
        <source>The drawing&apos;s text is larger than %1 MB.</source>
        <translation>该图形的文本大于 %1 MB。</translation>
    </message>
    <message>
        <source>A path of the drawing has more than %1 segments.</source>
        <translation>该图形中有一条路径超过 %1 段。</translation>
    </message>
    <message>
        <source>The drawing&apos;s paths have more than %1 segments.</source>
        <translation>该图形的路径总共超过 %1 段。</translation>
    </message>
    <message>
        <source>The drawing nests its elements deeper than %1 levels through its use elements.</source>
        <translation>该图形通过 use 元素使元素嵌套超过 %1 层。</translation>
    </message>
</context>
<context>
    <name>CSVGView</name>
    <message>
        <source>画布大小</source>
        <translation>画布大小</translation>
    </message>
    <message>
        <source>图形属性</source>
        <translation>图形属性</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>/newfile.svg</source>
        <translation>/新建文件.svg</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>无法重新加载文件: %1</source>
        <translation>无法重新加载文件: %1</translation>
    </message>
    <message>
        <source>图形太大，无法导出图片</source>
        <translation>图形太大，无法导出图片</translation>
    </message>
    <message>
        <source>无法写入文件: %1</source>
        <translation>无法写入文件: %1</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>save as</translation>
    </message>
    <message>
        <source>new file</source>
        <translation>new file</translation>
    </message>
    <message>
        <source>新文件</source>
        <translation>新文件</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>打开文件...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>image (*.png *.jpg *.bmp);;All(*.*)</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>组合</translation>
    </message>
    <message>
        <source>解除组合</source>
        <translation>解除组合</translation>
    </message>
    <message>
        <source>替换图片</source>
        <translation>替换图片</translation>
    </message>
</context>
<context>
    <name>CameraThread</name>
    <message>
        <source>无法打开摄像头</source>
        <translation>无法打开摄像头</translation>
    </message>
    <message>
        <source>摄像头已断开</source>
        <translation>摄像头已断开</translation>
    </message>
</context>
<context>
    <name>CommandQueue</name>
    <message>
        <source>Command too long for the machine (%1 characters, at most %2): %3</source>
        <translation>命令过长(%1 个字符，最多 %2 个): %3</translation>
    </message>
    <message>
        <source>Line %1 is too long for the machine (%2 characters, at most %3); nothing was sent.</source>
        <translation>第 %1 行过长(%2 个字符，最多 %3 个)，未发送任何内容。</translation>
    </message>
    <message>
        <source>Error message(s) received:
</source>
        <translation>收到错误信息:
</translation>
    </message>
    <message>
        <source>The machine cannot take the character %1; the command was not sent: %2</source>
        <translation>机器无法接受字符 %1，命令未发送: %2</translation>
    </message>
    <message>
        <source>Line %1 holds the character %2, which the machine cannot take; nothing was sent.</source>
        <translation>第 %1 行含有机器无法接受的字符 %2，未发送任何内容。</translation>
    </message>
    <message>
        <source>The machine cannot take a character of the command; it was not sent: %1</source>
        <translation>机器无法接受该命令中的某个字符，命令未发送: %1</translation>
    </message>
</context>
<context>
    <name>DialogConnectComList</name>
    <message>
        <source>设备连接方式</source>
        <translation>设备连接方式</translation>
    </message>
    <message>
        <source>有线</source>
        <translation>有线</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <source>无线</source>
        <translation>无线</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>IP格式错误</source>
        <translation>IP格式错误</translation>
    </message>
    <message>
        <source>请接入串口线</source>
        <translation>请接入串口线</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>断开</translation>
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
        <translation>畸变</translation>
    </message>
    <message>
        <source>低位</source>
        <translation>低位</translation>
    </message>
    <message>
        <source>高位</source>
        <translation>高位</translation>
    </message>
    <message>
        <source>捕获图片</source>
        <translation>捕获图片</translation>
    </message>
    <message>
        <source>图片导出</source>
        <translation>图片导出</translation>
    </message>
    <message>
        <source>棋盘图片校准</source>
        <translation>棋盘图片校准</translation>
    </message>
    <message>
        <source>前2张棋盘必须分别对齐矩形左上角与左下角，尽量棋盘倾斜一定角度捕获照片，最好15张以上</source>
        <translation>前2张棋盘必须分别对齐矩形左上角与左下角，尽量棋盘倾斜一定角度捕获照片，最好15张以上</translation>
    </message>
    <message>
        <source>1.设置低位高度(mm) -&gt;</source>
        <translation>1.设置低位高度(mm) -&gt;</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>2.1 预览</source>
        <translation>2.1 预览</translation>
    </message>
    <message>
        <source>2.2 雕刻</source>
        <translation>2.2 雕刻</translation>
    </message>
    <message>
        <source>3.描点(Ctrl+Z撤销)</source>
        <translation>3.描点(Ctrl+Z撤销)</translation>
    </message>
    <message>
        <source>4.保存参数</source>
        <translation>4.保存参数</translation>
    </message>
    <message>
        <source>5.描点校准</source>
        <translation>5.描点校准</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;矩形顶点标点（左上,右上,右下,左下）,CTRL+Z撤回&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;矩形顶点标点（左上,右上,右下,左下）,CTRL+Z撤回&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>1.设置高位高度(mm) -&gt;</source>
        <translation>1.设置高位高度(mm) -&gt;</translation>
    </message>
    <message>
        <source>还没有摄像头画面，无法捕获图片</source>
        <translation>还没有摄像头画面，无法捕获图片</translation>
    </message>
    <message>
        <source>图片无法保存为 JPEG，未捕获</source>
        <translation>图片无法保存为 JPEG，未捕获</translation>
    </message>
    <message>
        <source>请将棋盘放置在视频区域内且伴随一定倾斜角度最佳</source>
        <translation>请将棋盘放置在视频区域内且伴随一定倾斜角度最佳</translation>
    </message>
    <message>
        <source>文件保存成功</source>
        <translation>文件保存成功</translation>
    </message>
    <message>
        <source>畸变已校准完成 是否设置低位?</source>
        <translation>畸变已校准完成 是否设置低位?</translation>
    </message>
    <message>
        <source>低位已设置完成 是否设置高位?</source>
        <translation>低位已设置完成 是否设置高位?</translation>
    </message>
    <message>
        <source>高位已设置完成</source>
        <translation>高位已设置完成</translation>
    </message>
    <message>
        <source>第 %1 张图片无法读取，已移除，请重新捕获</source>
        <translation>第 %1 张图片无法读取，已移除，请重新捕获</translation>
    </message>
    <message>
        <source>镜头校准至少需要 %1 张标定板图片，现在只有 %2 张，请继续捕获（最好15张以上）</source>
        <translation>镜头校准至少需要 %1 张标定板图片，现在只有 %2 张，请继续捕获（最好15张以上）</translation>
    </message>
    <message>
        <source>镜头校准未采用：重投影误差为 %1 像素，超过 %2 像素，说明这些照片不能对应同一个镜头。请重新捕获更多照片（至少 %3 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>镜头校准未采用：重投影误差为 %1 像素，超过 %2 像素，说明这些照片不能对应同一个镜头。请重新捕获更多照片（至少 %3 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</translation>
    </message>
    <message>
        <source>重投影误差：%1 像素</source>
        <translation>重投影误差：%1 像素</translation>
    </message>
    <message>
        <source>镜头校准未采用：前 %1 张照片算出的焦距为 %2 像素、中心为 (%3, %4)，后 %5 张照片算出的焦距为 %6 像素、中心为 (%7, %8)，相差超出了校准本身的误差范围，说明拍摄期间镜头或变焦改变了。请重新捕获全部照片（至少 %9 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>镜头校准未采用：前 %1 张照片算出的焦距为 %2 像素、中心为 (%3, %4)，后 %5 张照片算出的焦距为 %6 像素、中心为 (%7, %8)，相差超出了校准本身的误差范围，说明拍摄期间镜头或变焦改变了。请重新捕获全部照片（至少 %9 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</translation>
    </message>
    <message>
        <source>镜头校准未采用：第 %1 张照片的重投影误差为 %2 像素，其他照片一般只有 %3 像素，说明这张照片与其他照片不能对应同一个镜头（拍摄时变焦改变了，或画面模糊）。请重新捕获全部照片（至少 %4 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>镜头校准未采用：第 %1 张照片的重投影误差为 %2 像素，其他照片一般只有 %3 像素，说明这张照片与其他照片不能对应同一个镜头（拍摄时变焦改变了，或画面模糊）。请重新捕获全部照片（至少 %4 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</translation>
    </message>
</context>
<context>
    <name>DrawingFile</name>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>无法读取文件 %1：
%2。</translation>
    </message>
    <message>
        <source>%1 不是普通文件，不能打开。</source>
        <translation>%1 不是普通文件，不能打开。</translation>
    </message>
    <message>
        <source>%1 大于 %2 MB，不能打开。</source>
        <translation>%1 大于 %2 MB，不能打开。</translation>
    </message>
</context>
<context>
    <name>DriverInstaller</name>
    <message>
        <source>Driver installation</source>
        <translation>安装驱动</translation>
    </message>
    <message>
        <source>The machine&apos;s USB-serial adapter (CH340/CH341) is supported by the Linux kernel: no driver needs to be installed.

If the machine&apos;s port is listed but cannot be opened, your user may lack access to the serial device (for example /dev/ttyUSB0). On most systems that access comes with membership of the &quot;dialout&quot; group:

    sudo usermod -aG dialout $USER

Log out and in again afterwards.</source>
        <translation>机器的 USB 串口转换器(CH340/CH341)由 Linux 内核直接支持，无需安装驱动。

如果机器的端口出现在列表中却无法打开，可能是当前用户没有串口设备(例如 /dev/ttyUSB0)的访问权限。在大多数系统上，加入 &quot;dialout&quot; 组即可获得该权限:

    sudo usermod -aG dialout $USER

然后注销并重新登录。</translation>
    </message>
</context>
<context>
    <name>DxfInput</name>
    <message>
        <source>The DXF file is larger than %1 MB.</source>
        <translation>DXF 文件大于 %1 MB。</translation>
    </message>
    <message>
        <source>The DXF file has a line longer than %1 characters.</source>
        <translation>DXF 文件中有一行超过 %1 个字符。</translation>
    </message>
    <message>
        <source>Pair %1 of the DXF file states %2 items, more than the file holds.</source>
        <translation>DXF 文件的第 %1 组数据声明了 %2 项，超过了文件所含的内容。</translation>
    </message>
    <message>
        <source>The DXF file could not be read: %1</source>
        <translation>无法读取 DXF 文件：%1</translation>
    </message>
    <message>
        <source>The DXF file holds binary data; only text DXF files can be read.</source>
        <translation>DXF 文件含有二进制数据；只能读取文本格式的 DXF 文件。</translation>
    </message>
    <message>
        <source>DXF 文件第 %1 对的数字“%2”用了逗号；DXF 的数字要用小数点。</source>
        <translation>DXF 文件第 %1 对的数字“%2”用了逗号；DXF 的数字要用小数点。</translation>
    </message>
</context>
<context>
    <name>EngravingSize</name>
    <message>
        <source>设置雕刻矩形的大小</source>
        <translation>设置雕刻矩形的大小</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>宽:</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>高:</translation>
    </message>
</context>
<context>
    <name>Gradient</name>
    <message>
        <source>渐变色填充</source>
        <translation>渐变色填充</translation>
    </message>
    <message>
        <source>从模板选择</source>
        <translation>从模板选择</translation>
    </message>
    <message>
        <source>填充方向选择</source>
        <translation>填充方向选择</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>渐变调整</source>
        <translation>渐变调整</translation>
    </message>
    <message>
        <source>左键单击增加/右键单击三角形删除</source>
        <translation>左键单击增加/右键单击三角形删除</translation>
    </message>
    <message>
        <source>&lt;-&gt;</source>
        <translation>&lt;-&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>颜色选择</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>JobRange</name>
    <message>
        <source>转换出的作业（%1）超出了图形的范围（%2）。</source>
        <translation>转换出的作业（%1）超出了图形的范围（%2）。</translation>
    </message>
    <message>
        <source>转换出的作业（%1）超出了机器的行程（%2 × %3 mm）。</source>
        <translation>转换出的作业（%1）超出了机器的行程（%2 × %3 mm）。</translation>
    </message>
    <message>
        <source>The layout item %1 reaches beyond the machine&apos;s travel: it moves over X %2 … %3, Y %4 … %5 mm; the travel spans X %6 … %7, Y %8 … %9 mm.</source>
        <translation>图层 %1 超出了机器的行程：它的移动范围为 X %2 … %3，Y %4 … %5 mm；机器的行程为 X %6 … %7，Y %8 … %9 mm。</translation>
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
        <translation>文字“%1”</translation>
    </message>
    <message>
        <source>SVG file %1</source>
        <translation>SVG 文件 %1</translation>
    </message>
    <message>
        <source>barcode “%1”</source>
        <translation>条形码“%1”</translation>
    </message>
    <message>
        <source>QR code “%1”</source>
        <translation>二维码“%1”</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>%1 (X %2, Y %3)</source>
        <translation>%1（X %2，Y %3）</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>line</source>
        <translation>线段</translation>
    </message>
</context>
<context>
    <name>LineSegmentOKWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>线段</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>LinkLossReason</name>
    <message>
        <source>设备已被移除</source>
        <translation>设备已被移除</translation>
    </message>
    <message>
        <source>设备输入/输出错误</source>
        <translation>设备输入/输出错误</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>图层编辑</source>
        <translation>图层编辑</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source> 水平翻转</source>
        <translation> 水平翻转</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source> 垂直翻转</source>
        <translation> 垂直翻转</translation>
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
        <translation>椭圆</translation>
    </message>
    <message>
        <source> 圆形</source>
        <translation> 圆形</translation>
    </message>
    <message>
        <source>渐变生成</source>
        <translation>渐变生成</translation>
    </message>
    <message>
        <source> 矩阵</source>
        <translation> 矩阵</translation>
    </message>
    <message>
        <source>选中</source>
        <translation>选中</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>线段</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>手绘</translation>
    </message>
    <message>
        <source>矢量</source>
        <translation>矢量</translation>
    </message>
    <message>
        <source>条码</source>
        <translation>条码</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>清除</translation>
    </message>
    <message>
        <source> 定位</source>
        <translation> 定位</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>定位</translation>
    </message>
    <message>
        <source>撤回</source>
        <translation>撤回</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>零点</source>
        <translation>零点</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>反色</source>
        <translation>反色</translation>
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
        <translation>尺寸(mm)</translation>
    </message>
    <message>
        <source> 宽</source>
        <translation> 宽</translation>
    </message>
    <message>
        <source> 高</source>
        <translation> 高</translation>
    </message>
    <message>
        <source>旋转角度</source>
        <translation>旋转角度</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>仿真</source>
        <translation>仿真</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>校准操作</source>
        <translation>校准操作</translation>
    </message>
    <message>
        <source>设置物体高度</source>
        <translation>设置物体高度</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>参数调整</source>
        <translation>参数调整</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>全填充</source>
        <translation>全填充</translation>
    </message>
    <message>
        <source>自定义填充</source>
        <translation>自定义填充</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>0,0,0</source>
        <translation>0,0,0</translation>
    </message>
    <message>
        <source>大小(mm)</source>
        <translation>大小(mm)</translation>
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
        <translation>文本</translation>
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
        <translation>字体</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>条码设置</source>
        <translation>条码设置</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>条形码</translation>
    </message>
    <message>
        <source>调整</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>清晰度</source>
        <translation>清晰度</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>模式选择</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>轮廓</source>
        <translation>轮廓</translation>
    </message>
    <message>
        <source>原灰</source>
        <translation>原灰</translation>
    </message>
    <message>
        <source>打印方式:</source>
        <translation>打印方式:</translation>
    </message>
    <message>
        <source>过扫描</source>
        <translation>过扫描</translation>
    </message>
    <message>
        <source>上下逐行</source>
        <translation>上下逐行</translation>
    </message>
    <message>
        <source>里外旋转</source>
        <translation>里外旋转</translation>
    </message>
    <message>
        <source>外里旋转</source>
        <translation>外里旋转</translation>
    </message>
    <message>
        <source>最低激光功率(%):</source>
        <translation>最低激光功率(%):</translation>
    </message>
    <message>
        <source>最高激光功率(%):</source>
        <translation>最高激光功率(%):</translation>
    </message>
    <message>
        <source>最高雕刻速度(mm/min):</source>
        <translation>最高雕刻速度(mm/min):</translation>
    </message>
    <message>
        <source>打印次数(默认1次)</source>
        <translation>打印次数(默认1次)</translation>
    </message>
</context>
<context>
    <name>NCSetDialog</name>
    <message>
        <source>NC文件参数设置</source>
        <translation>NC文件参数设置</translation>
    </message>
    <message>
        <source>坐标偏移：</source>
        <translation>坐标偏移：</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>激光功率：</source>
        <translation>激光功率：</translation>
    </message>
    <message>
        <source>切割速度：</source>
        <translation>切割速度：</translation>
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
        <translation>Wi-Fi 模块</translation>
    </message>
    <message>
        <source>当前网络名称</source>
        <translation>当前网络名称</translation>
    </message>
    <message>
        <source>当前模式</source>
        <translation>当前模式</translation>
    </message>
    <message>
        <source>当前IP</source>
        <translation>当前IP</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>网络名称</source>
        <translation>网络名称</translation>
    </message>
    <message>
        <source>网络密码</source>
        <translation>网络密码</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>步骤1</source>
        <translation>步骤1</translation>
    </message>
    <message>
        <source> 写入</source>
        <translation> 写入</translation>
    </message>
    <message>
        <source>步骤2</source>
        <translation>步骤2</translation>
    </message>
    <message>
        <source>系统重置生效</source>
        <translation>系统重置生效</translation>
    </message>
    <message>
        <source>步骤3</source>
        <translation>步骤3</translation>
    </message>
    <message>
        <source> 读取</source>
        <translation> 读取</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ParameterSettingAdjustment</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>QFtp</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>已中止</translation>
    </message>
    <message>
        <source>An argument holds a line break or a NUL character</source>
        <translation>参数中含有换行符或 NUL 字符</translation>
    </message>
    <message>
        <source>There is no file to upload</source>
        <translation>没有要上传的文件</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>连接主机失败:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>登录失败:
%1</translation>
    </message>
    <message>
        <source>Listing directory failed:
%1</source>
        <translation>列出目录失败:
%1</translation>
    </message>
    <message>
        <source>Changing directory failed:
%1</source>
        <translation>切换目录失败:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>下载文件失败:
%1</translation>
    </message>
    <message>
        <source>Uploading file failed:
%1</source>
        <translation>上传文件失败:
%1</translation>
    </message>
    <message>
        <source>Removing file failed:
%1</source>
        <translation>删除文件失败:
%1</translation>
    </message>
    <message>
        <source>Creating directory failed:
%1</source>
        <translation>创建目录失败:
%1</translation>
    </message>
    <message>
        <source>Removing directory failed:
%1</source>
        <translation>删除目录失败:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>连接已关闭</translation>
    </message>
</context>
<context>
    <name>QFtpDTP</name>
    <message>
        <source>Writing the downloaded data failed: %1</source>
        <translation>写入下载的数据失败: %1</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes</source>
        <translation>下载在 %2 字节中的第 %1 字节处中断</translation>
    </message>
</context>
<context>
    <name>QFtpDemo</name>
    <message>
        <source>请先打开(sdCard)连接</source>
        <translation>请先打开 SD 卡连接</translation>
    </message>
    <message>
        <source>没有IP</source>
        <translation>没有IP</translation>
    </message>
    <message>
        <source>关闭(sdCrad)连接</source>
        <translation>关闭 SD 卡连接</translation>
    </message>
    <message>
        <source>打开(sdCard)连接</source>
        <translation>打开 SD 卡连接</translation>
    </message>
    <message>
        <source>正在连接到服务器...</source>
        <translation>正在连接到服务器...</translation>
    </message>
    <message>
        <source>正在登陆...</source>
        <translation>正在登录...</translation>
    </message>
    <message>
        <source>正在下载...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>连接服务器出现错误:%1</source>
        <translation>连接服务器出现错误:%1</translation>
    </message>
    <message>
        <source>连接到服务器成功</source>
        <translation>连接到服务器成功</translation>
    </message>
    <message>
        <source>登录出现错误:%1</source>
        <translation>登录出现错误:%1</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>登录成功</translation>
    </message>
    <message>
        <source>已经完成下载</source>
        <translation>已经完成下载</translation>
    </message>
    <message>
        <source>下载出现错误:%1</source>
        <translation>下载出现错误:%1</translation>
    </message>
    <message>
        <source>上传出现错误:%1</source>
        <translation>上传出现错误:%1</translation>
    </message>
    <message>
        <source>已经完成上传</source>
        <translation>已经完成上传</translation>
    </message>
    <message>
        <source>名字</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;空&gt;</translation>
    </message>
    <message>
        <source>该目录为空</source>
        <translation>该目录为空</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>文件另存为</translation>
    </message>
    <message>
        <source>G-Code files (*.nc)</source>
        <translation>G 代码文件 (*.nc)</translation>
    </message>
    <message>
        <source>FTP Unable to save the file %1: %2.</source>
        <translation>无法保存文件 %1: %2。</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>文件?</source>
        <translation>文件?</translation>
    </message>
    <message>
        <source>确认雕刻</source>
        <translation>确认雕刻</translation>
    </message>
</context>
<context>
    <name>QFtpPI</name>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Active mode is not available on this connection</source>
        <translation>此连接不支持主动模式</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>已中止</translation>
    </message>
    <message>
        <source>Connected to host %1</source>
        <translation>已连接到主机 %1</translation>
    </message>
    <message>
        <source>Connection refused for data connection</source>
        <translation>数据连接被拒绝</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>找不到主机 %1</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>主机 %1 拒绝连接</translation>
    </message>
    <message>
        <source>Connection timed out to host %1</source>
        <translation>连接主机 %1 超时</translation>
    </message>
    <message>
        <source>The server sent an overlong reply; the connection was closed</source>
        <translation>服务器发送的应答过长，连接已关闭</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>An instance of the application is already running.</source>
        <translation>程序已在运行。</translation>
    </message>
    <message>
        <source>The lock file %1 belongs to no running copy of the program, but it cannot be taken over (%2). Remove that file and start the program again.</source>
        <translation>锁文件 %1 不属于任何正在运行的程序，但无法接管(%2)。请删除该文件后重新启动程序。</translation>
    </message>
    <message>
        <source>The program cannot write in its data folder %1 (%2). It keeps its settings and working files there: make the folder writable and start the program again.</source>
        <translation>程序无法写入其数据文件夹 %1(%2)。程序的设置和工作文件都保存在那里：请使该文件夹可写，然后重新启动程序。</translation>
    </message>
    <message>
        <source>The program&apos;s font cannot be loaded: the installation is damaged.</source>
        <translation>无法加载程序字体：安装已损坏。</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be created. Check that the data folder can be written and start the program again.</source>
        <translation>无法创建工作文件夹 %1。请检查数据文件夹是否可写，然后重新启动程序。</translation>
    </message>
    <message>
        <source>The program&apos;s style sheet cannot be loaded: the installation is damaged.</source>
        <translation>无法加载程序样式表：安装已损坏。</translation>
    </message>
</context>
<context>
    <name>SVG2NCMainWindow</name>
    <message>
        <source>工作范围:</source>
        <translation>工作范围:</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>宽:</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>高:</translation>
    </message>
    <message>
        <source>每mm像素个数</source>
        <translation>每mm像素个数</translation>
    </message>
    <message>
        <source>载入旋转角度:</source>
        <translation>载入旋转角度:</translation>
    </message>
    <message>
        <source>打开SVG</source>
        <translation>打开SVG</translation>
    </message>
    <message>
        <source>坐标偏离</source>
        <translation>坐标偏离</translation>
    </message>
    <message>
        <source>激光功率:</source>
        <translation>激光功率:</translation>
    </message>
    <message>
        <source>加工速度:</source>
        <translation>加工速度:</translation>
    </message>
    <message>
        <source>生成NC</source>
        <translation>生成NC</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>打开文件...</translation>
    </message>
</context>
<context>
    <name>SliderBox</name>
    <message>
        <source>Title:</source>
        <translation>标题:</translation>
    </message>
</context>
<context>
    <name>SvgEditWindow</name>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>间隙：</source>
        <translation>间隙：</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>数量：</translation>
    </message>
    <message>
        <source>图片文件(*.bmp *.png *.jpg *.jpeg);;矢量文件(*.svg)</source>
        <translation>图片文件(*.bmp *.png *.jpg *.jpeg);;矢量文件(*.svg)</translation>
    </message>
    <message>
        <source>无法读取图片：%1</source>
        <translation>无法读取图片：%1</translation>
    </message>
    <message>
        <source>图片描摹失败：%1</source>
        <translation>图片描摹失败：%1</translation>
    </message>
    <message>
        <source>这个文件里没有可以切割的线条。</source>
        <translation>这个文件里没有可以切割的线条。</translation>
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
        <translation>%1 中没有可转换的图形。</translation>
    </message>
    <message>
        <source>Not a valid SVG file</source>
        <translation>不是有效的 SVG 文件</translation>
    </message>
    <message>
        <source>readSecond failed</source>
        <translation>该文件不是 SVG 图形</translation>
    </message>
    <message>
        <source>图中只有转换器不读的元素：%1。</source>
        <translation>图中只有转换器不读的元素：%1。</translation>
    </message>
</context>
<context>
    <name>SvgText</name>
    <message>
        <source>图形太大，不能打开。</source>
        <translation>图形太大，不能打开。</translation>
    </message>
</context>
<context>
    <name>UIPattern</name>
    <message>
        <source>网纹填充</source>
        <translation>网纹填充</translation>
    </message>
    <message>
        <source>预览区</source>
        <translation>预览区</translation>
    </message>
    <message>
        <source>填充图案选择</source>
        <translation>填充图案选择</translation>
    </message>
    <message>
        <source>网纹颜色</source>
        <translation>网纹颜色</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UIRotateSlider</name>
    <message>
        <source>旋转滑动块</source>
        <translation>旋转滑动块</translation>
    </message>
</context>
<context>
    <name>cameraGraphicsView</name>
    <message>
        <source>激光运动到机器左上角</source>
        <translation>激光运动到机器左上角</translation>
    </message>
</context>
<context>
    <name>curlThread</name>
    <message>
        <source>cmd=&quot;reportstatus&quot; 错误信息:%1</source>
        <translation>cmd=&quot;reportstatus&quot; 错误信息:%1</translation>
    </message>
</context>
<context>
    <name>dxfParmeter</name>
    <message>
        <source>Dialog</source>
        <translation>DXF 任务</translation>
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
        <translation>功率</translation>
    </message>
</context>
<context>
    <name>formInfo</name>
    <message>
        <source>表格信息</source>
        <translation>表格信息</translation>
    </message>
    <message>
        <source>矩阵参数</source>
        <translation>矩阵参数</translation>
    </message>
    <message>
        <source>行(功率)</source>
        <translation>行(功率)</translation>
    </message>
    <message>
        <source>列(速度)</source>
        <translation>列(速度)</translation>
    </message>
    <message>
        <source>最小功率</source>
        <translation>最小功率</translation>
    </message>
    <message>
        <source>最大功率</source>
        <translation>最大功率</translation>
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
        <translation>模式</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>显示文字</source>
        <translation>显示文字</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fenlow&lt;br/&gt;Version: %1&lt;br/&gt;Licence: GNU GPL, version 3 or later&lt;br/&gt;Copyright © the Fenlow developers&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fenlow&lt;br/&gt;版本: %1&lt;br/&gt;许可证: GNU GPL 第 3 版或更高版本&lt;br/&gt;Copyright © Fenlow 开发者&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;This program comes with ABSOLUTELY NO WARRANTY.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;本程序不提供任何担保。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>frmMachineSettings</name>
    <message>
        <source>Dialog</source>
        <translation>GRBL 设置</translation>
    </message>
    <message>
        <source>参数配置</source>
        <translation>参数配置</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>GRBL 设置</translation>
    </message>
    <message>
        <source>(steppulse, usec) 步进脉冲时间，建议10us</source>
        <translation>(steppulse, usec) 步进脉冲时间，建议10us</translation>
    </message>
    <message>
        <source>(step idle delay, msec) 步进电机除能延迟时间</source>
        <translation>(step idle delay, msec) 步进电机除能延迟时间</translation>
    </message>
    <message>
        <source>(stepport invert, mask) 步进电机驱动端口有效位掩码</source>
        <translation>(stepport invert, mask) 步进电机驱动端口有效位掩码</translation>
    </message>
    <message>
        <source>(dirport invert, mask) 步进电机驱动方向位掩码</source>
        <translation>(dirport invert, mask) 步进电机驱动方向位掩码</translation>
    </message>
    <message>
        <source>(stepenable invert, bool) 步进电机使能取反有效位设置</source>
        <translation>(stepenable invert, bool) 步进电机使能取反有效位设置</translation>
    </message>
    <message>
        <source>(limit pins invert, bool) 限位IO口取反有效位设置</source>
        <translation>(limit pins invert, bool) 限位IO口取反有效位设置</translation>
    </message>
    <message>
        <source>(probe pin invert, bool) 探针IO口取反有效位设置</source>
        <translation>(probe pin invert, bool) 探针IO口取反有效位设置</translation>
    </message>
    <message>
        <source>(status report, mask) 状态报告掩码</source>
        <translation>(status report, mask) 状态报告掩码</translation>
    </message>
    <message>
        <source>(junction deviation, mm) 节点偏差</source>
        <translation>(junction deviation, mm) 节点偏差</translation>
    </message>
    <message>
        <source>(arc tolerance, mm) 圆弧公差</source>
        <translation>(arc tolerance, mm) 圆弧公差</translation>
    </message>
    <message>
        <source>(report inches, bool) 位置坐标的单位设置</source>
        <translation>(report inches, bool) 位置坐标的单位设置</translation>
    </message>
    <message>
        <source>(soft limits, bool) 软限位开关</source>
        <translation>(soft limits, bool) 软限位开关</translation>
    </message>
    <message>
        <source>(hard limits, bool) 硬限位开关</source>
        <translation>(hard limits, bool) 硬限位开关</translation>
    </message>
    <message>
        <source>(homing cycle, bool) 归位使能位</source>
        <translation>(homing cycle, bool) 归位使能位</translation>
    </message>
    <message>
        <source>(homing dir invert, mask) 归位方向位掩码</source>
        <translation>(homing dir invert, mask) 归位方向位掩码</translation>
    </message>
    <message>
        <source>(homing feed, mm/min) 归位进给速率</source>
        <translation>(homing feed, mm/min) 归位进给速率</translation>
    </message>
    <message>
        <source>(homing seek, mm/min) 归位快速速率</source>
        <translation>(homing seek, mm/min) 归位快速速率</translation>
    </message>
    <message>
        <source>(homing debounce, msec) 归位边界反弹时间</source>
        <translation>(homing debounce, msec) 归位边界反弹时间</translation>
    </message>
    <message>
        <source>(homing pull-off, mm) 归位点坐标离限位器触发点的距离</source>
        <translation>(homing pull-off, mm) 归位点坐标离限位器触发点的距离</translation>
    </message>
    <message>
        <source>(rmp)最大主轴转速</source>
        <translation>(rpm)最大主轴转速</translation>
    </message>
    <message>
        <source>(rmp)最小主轴转速</source>
        <translation>(rpm)最小主轴转速</translation>
    </message>
    <message>
        <source>(boolean)激光模式</source>
        <translation>(boolean)激光模式</translation>
    </message>
    <message>
        <source>(x, step/mm) x轴速度转化参数 步/毫米</source>
        <translation>(x, step/mm) x轴速度转化参数 步/毫米</translation>
    </message>
    <message>
        <source>(y, step/mm) y轴速度转化参数 步/毫米</source>
        <translation>(y, step/mm) y轴速度转化参数 步/毫米</translation>
    </message>
    <message>
        <source>(z, step/mm) z轴速度转化参数 步/毫米</source>
        <translation>(z, step/mm) z轴速度转化参数 步/毫米</translation>
    </message>
    <message>
        <source>(x max rate, mm/min) x轴最大速率 毫米/分钟</source>
        <translation>(x max rate, mm/min) x轴最大速率 毫米/分钟</translation>
    </message>
    <message>
        <source>(y max rate, mm/min) y轴最大速率 毫米/分钟</source>
        <translation>(y max rate, mm/min) y轴最大速率 毫米/分钟</translation>
    </message>
    <message>
        <source>(z max rate, mm/min) z轴最大速率 毫米/分钟</source>
        <translation>(z max rate, mm/min) z轴最大速率 毫米/分钟</translation>
    </message>
    <message>
        <source>(x accel, mm/sec2) x轴加速度 毫米/(s2)</source>
        <translation>(x accel, mm/sec2) x轴加速度 毫米/(s2)</translation>
    </message>
    <message>
        <source>(y accel, mm/sec2) y轴加速度 毫米/(s2)</source>
        <translation>(y accel, mm/sec2) y轴加速度 毫米/(s2)</translation>
    </message>
    <message>
        <source>(z accel, mm/sec2) z轴加速度 毫米/(s2)</source>
        <translation>(z accel, mm/sec2) z轴加速度 毫米/(s2)</translation>
    </message>
    <message>
        <source>(x max travel, mm) x轴最大行程</source>
        <translation>(x max travel, mm) x轴最大行程</translation>
    </message>
    <message>
        <source>(y max travel, mm) y轴最大行程</source>
        <translation>(y max travel, mm) y轴最大行程</translation>
    </message>
    <message>
        <source>(z max travel, mm) z轴最大行程</source>
        <translation>(z max travel, mm) z轴最大行程</translation>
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
        <translation>G代码</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Keyboard control</source>
        <translation>键盘控制</translation>
    </message>
    <message>
        <source>Laser power(2)</source>
        <translation>激光功率 (2)</translation>
    </message>
    <message>
        <source>Spindle on/off</source>
        <translation>激光开/关</translation>
    </message>
    <message>
        <source>Z  Speed(mm/min):</source>
        <translation>Z 速度(mm/min):</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>  当前文件</source>
        <translation>  当前文件</translation>
    </message>
    <message>
        <source>输入文件名</source>
        <translation>输入文件名</translation>
    </message>
    <message>
        <source> 查找</source>
        <translation> 查找</translation>
    </message>
    <message>
        <source> 关闭(sdCrad)连接</source>
        <translation> 关闭 SD 卡连接</translation>
    </message>
    <message>
        <source> 返回 上一级</source>
        <translation> 返回上一级</translation>
    </message>
    <message>
        <source>雕刻</source>
        <translation>雕刻</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>暂停/继续</source>
        <translation>暂停/继续</translation>
    </message>
    <message>
        <source> 上传</source>
        <translation> 上传</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>编辑区上传</source>
        <translation>编辑区上传</translation>
    </message>
    <message>
        <source> 中断</source>
        <translation> 中断</translation>
    </message>
    <message>
        <source>自定义模式</source>
        <translation>自定义模式</translation>
    </message>
    <message>
        <source> 退膜</source>
        <translation> 退膜</translation>
    </message>
    <message>
        <source>移动控制</source>
        <translation>移动控制</translation>
    </message>
    <message>
        <source>home</source>
        <translation>归位</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>Z轴对焦</source>
        <translation>Z轴对焦</translation>
    </message>
    <message>
        <source>零点设定</source>
        <translation>零点设定</translation>
    </message>
    <message>
        <source>移动归零</source>
        <translation>移动归零</translation>
    </message>
    <message>
        <source>对焦归零</source>
        <translation>对焦归零</translation>
    </message>
    <message>
        <source>夹具控制</source>
        <translation>夹具控制</translation>
    </message>
    <message>
        <source>松开</source>
        <translation>松开</translation>
    </message>
    <message>
        <source>夹紧</source>
        <translation>夹紧</translation>
    </message>
    <message>
        <source> 移动距离:
(mm)</source>
        <translation> 移动距离:
(mm)</translation>
    </message>
    <message>
        <source> 移动速度:
(mm/min)</source>
        <translation> 移动速度:
(mm/min)</translation>
    </message>
    <message>
        <source> 预览速度:
(mm/min)</source>
        <translation> 预览速度:
(mm/min)</translation>
    </message>
    <message>
        <source> 激光预览功率(%):</source>
        <translation> 激光预览功率(%):</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>打印控制</source>
        <translation>打印控制</translation>
    </message>
    <message>
        <source>边框预览</source>
        <translation>边框预览</translation>
    </message>
    <message>
        <source>开始雕刻</source>
        <translation>开始雕刻</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>Laser power</source>
        <translation>激光功率</translation>
    </message>
    <message>
        <source>机器状态</source>
        <translation>机器状态</translation>
    </message>
    <message>
        <source>Work coordinates:</source>
        <translation>工作坐标:</translation>
    </message>
    <message>
        <source>Machine coordinates:</source>
        <translation>机器坐标:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态:</translation>
    </message>
    <message>
        <source>机器控制</source>
        <translation>机器控制</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>归位</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Zero XY</source>
        <translation>XY 归零</translation>
    </message>
    <message>
        <source>Zero Z</source>
        <translation>Z 归零</translation>
    </message>
    <message>
        <source>Laser focusing</source>
        <translation>激光对焦</translation>
    </message>
    <message>
        <source>Return to origin</source>
        <translation>回到原点</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>User commands</source>
        <translation>用户命令</translation>
    </message>
    <message>
        <source>Send command</source>
        <translation>发送命令</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>清空控制台</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Recent files</source>
        <translation>最近的文件(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>服务(&amp;S)</translation>
    </message>
    <message>
        <source>PreViewModel</source>
        <translation>预览模式</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;NetWork</source>
        <translation>网络(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>Open n&amp;c</source>
        <translation>打开 NC 文件(&amp;C)</translation>
    </message>
    <message>
        <source>Crop Encryption</source>
        <translation>打开加密作业</translation>
    </message>
    <message>
        <source>Open &amp;dxf</source>
        <translation>打开 DXF(&amp;D)</translation>
    </message>
    <message>
        <source>Open &amp;svg</source>
        <translation>打开 SVG(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>设备(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Modification</source>
        <translation>调整(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Visualizer</source>
        <translation>可视化(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>控制台(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;MachineSeetings</source>
        <translation>机器设置(&amp;M)</translation>
    </message>
    <message>
        <source>Global Preview</source>
        <translation>全局预览</translation>
    </message>
    <message>
        <source>All Preview</source>
        <translation>全部预览</translation>
    </message>
    <message>
        <source>Single PreView</source>
        <translation>单个预览</translation>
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
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Drive instatllation</source>
        <translation>安装驱动(&amp;D)</translation>
    </message>
    <message>
        <source>Download Portal</source>
        <translation>下载页面</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Wi-Fi 设置</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;transformed as...</source>
        <translation>另存变换结果(&amp;T)...</translation>
    </message>
    <message>
        <source>Type A</source>
        <translation>类型 A</translation>
    </message>
    <message>
        <source>Type B</source>
        <translation>类型 B</translation>
    </message>
    <message>
        <source>Preview laser brightness</source>
        <translation>预览激光亮度</translation>
    </message>
    <message>
        <source>Moving distance</source>
        <translation>移动距离</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>移动速度</translation>
    </message>
    <message>
        <source>Preview speed</source>
        <translation>预览速度</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>排队</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>门</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>点动</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>行数 %1</translation>
    </message>
    <message>
        <source>buffer</source>
        <translation>缓冲</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>显示畸变按钮</source>
        <translation>显示畸变按钮</translation>
    </message>
    <message>
        <source>机器重置</source>
        <translation>机器重置</translation>
    </message>
    <message>
        <source>File sending in progress. Terminate and exit?</source>
        <translation>正在发送文件。终止并退出吗?</translation>
    </message>
    <message>
        <source>机器状态 : </source>
        <translation>机器状态 : </translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>无线已连接</source>
        <translation>无线已连接</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>端口繁忙</source>
        <translation>端口繁忙</translation>
    </message>
    <message>
        <source>Port opened</source>
        <translation>端口已打开</translation>
    </message>
    <message>
        <source>有线已连接</source>
        <translation>有线已连接</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>尝试连接中</source>
        <translation>尝试连接中</translation>
    </message>
    <message>
        <source>没有数据返回,检测波特率是否设置成功</source>
        <translation>没有数据返回,检测波特率是否设置成功</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>设备连接</translation>
    </message>
    <message>
        <source>串口连接成功</source>
        <translation>串口连接成功</translation>
    </message>
    <message>
        <source>请连接串口</source>
        <translation>请连接串口</translation>
    </message>
    <message>
        <source>错误信息:%1</source>
        <translation>错误信息:%1</translation>
    </message>
    <message>
        <source>IP is not reachable</source>
        <translation>IP 地址不可达</translation>
    </message>
    <message>
        <source>Buffer %1/127</source>
        <translation>缓冲 %1/127</translation>
    </message>
    <message>
        <source>开始预览</source>
        <translation>开始预览</translation>
    </message>
    <message>
        <source>机器没有进入空闲状态,其余命令已取消</source>
        <translation>机器没有进入空闲状态,其余命令已取消</translation>
    </message>
    <message>
        <source>Job done.
Time elapsed: %1</source>
        <translation>任务完成。
用时: %1</translation>
    </message>
    <message>
        <source>Confirm to interrupt the laser?</source>
        <translation>确认中断激光吗?</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>正在发送文件,不能切换模式</source>
        <translation>正在发送文件,不能切换模式</translation>
    </message>
    <message>
        <source>机器坐标(X Y Z) : %1 %2 %3</source>
        <translation>机器坐标(X Y Z) : %1 %2 %3</translation>
    </message>
    <message>
        <source>工作坐标(X Y Z) : %1 %2 %3</source>
        <translation>工作坐标(X Y Z) : %1 %2 %3</translation>
    </message>
    <message>
        <source>速度(毫米/分钟) : %1</source>
        <translation>速度(毫米/分钟) : %1</translation>
    </message>
    <message>
        <source>功率 : %1</source>
        <translation>功率 : %1</translation>
    </message>
    <message>
        <source>硬件(网络)已初始化</source>
        <translation>硬件(网络)已初始化</translation>
    </message>
    <message>
        <source>为了机器准确性,对其进行归位?</source>
        <translation>为了机器准确性,对其进行归位?</translation>
    </message>
    <message>
        <source>Restore  origin:
%1, %2, %3</source>
        <translation>恢复原点:
%1, %2, %3</translation>
    </message>
    <message>
        <source>选择模式</source>
        <translation>选择模式</translation>
    </message>
    <message>
        <source>切膜模式</source>
        <translation>切膜模式</translation>
    </message>
    <message>
        <source>除胶模式</source>
        <translation>除胶模式</translation>
    </message>
    <message>
        <source>请切换到编辑区域操作</source>
        <translation>请切换到编辑区域操作</translation>
    </message>
    <message>
        <source>编辑区域没有图案可上传</source>
        <translation>编辑区域没有图案可上传</translation>
    </message>
    <message>
        <source>机器坐标(X Y Z) : %1  %2  %3</source>
        <translation>机器坐标(X Y Z) : %1  %2  %3</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>请连接机器使用</source>
        <translation>请连接机器使用</translation>
    </message>
    <message>
        <source>No download page is set: put its address under &quot;%1&quot; in the settings file.</source>
        <translation>未设置下载页面：请在设置文件的 &quot;%1&quot; 中填写其地址。</translation>
    </message>
    <message>
        <source>The download page &quot;%1&quot; cannot be opened.</source>
        <translation>无法打开下载页面 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>已超出画布区域</source>
        <translation>已超出画布区域</translation>
    </message>
    <message>
        <source>Determine the initialization return point?</source>
        <translation>确定初始化返回点吗?</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>功率:</translation>
    </message>
    <message>
        <source>点太快了</source>
        <translation>点太快了</translation>
    </message>
    <message>
        <source>没有选中图案</source>
        <translation>没有选中图案</translation>
    </message>
    <message>
        <source>没有GCode数据</source>
        <translation>没有GCode数据</translation>
    </message>
    <message>
        <source>No preview information.</source>
        <translation>没有预览信息。</translation>
    </message>
    <message>
        <source>停止预览</source>
        <translation>停止预览</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>加载中...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: there is no such file.</source>
        <translation>无法打开“%1”：文件不存在。</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: it is not a regular file.</source>
        <translation>无法打开“%1”：它不是普通文件。</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>无法打开“%1”：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a G-code file: it holds binary data.</source>
        <translation>“%1”不是 G 代码文件：它包含二进制数据。</translation>
    </message>
    <message>
        <source>A job is being sent: no other job can be loaded until it ends.</source>
        <translation>正在发送任务，发送结束前不能载入其他任务。</translation>
    </message>
    <message>
        <source>Open job file</source>
        <translation>打开任务文件</translation>
    </message>
    <message>
        <source>Connection to the machine lost: %1</source>
        <translation>与机器的连接已断开: %1</translation>
    </message>
    <message>
        <source>The connection to the machine was lost during the job, at line %1 of %2 (%3). The job was stopped.</source>
        <translation>加工过程中与机器的连接已断开，位于第 %1 行(共 %2 行)(%3)。加工已停止。</translation>
    </message>
    <message>
        <source>The machine restarted during the job, at line %1 of %2. The job was stopped.</source>
        <translation>加工过程中机器重新启动，位于第 %1 行(共 %2 行)。加工已停止。</translation>
    </message>
    <message>
        <source>nc file(*.nc *.NC)</source>
        <translation>NC 文件(*.nc *.NC)</translation>
    </message>
    <message>
        <source>Time:%1s</source>
        <translation>用时:%1s</translation>
    </message>
    <message>
        <source>The machine is in check mode: the job was ended and the head was not moved back.</source>
        <translation>机器处于检查模式：任务已结束，未将机头移回。</translation>
    </message>
    <message>
        <source>Open NC file</source>
        <translation>打开NC文件</translation>
    </message>
    <message>
        <source>GCode file (*.nc *.ncc *.ngc *.tap *.txt)</source>
        <translation>G代码文件 (*.nc *.ncc *.ngc *.tap *.txt)</translation>
    </message>
    <message>
        <source>Open DXF file</source>
        <translation>打开DXF文件</translation>
    </message>
    <message>
        <source>CAD file (*.dxf)</source>
        <translation>CAD文件 (*.dxf)</translation>
    </message>
    <message>
        <source>Open SVG file</source>
        <translation>打开SVG文件</translation>
    </message>
    <message>
        <source>SVG file (*.svg)</source>
        <translation>SVG文件 (*.svg)</translation>
    </message>
    <message>
        <source>whole file (*.nc *.ncc *.ngc *.tap *.txt *.dxf *.svg)</source>
        <translation>全部文件 (*.nc *.ncc *.ngc *.tap *.txt *.dxf *.svg)</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>All files (*.*);;图像文件 (*.png *.jpg *.bmp *.jpeg)</source>
        <translation>所有文件 (*.*);;图像文件 (*.png *.jpg *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>该模式不支持生成文件</source>
        <translation>该模式不支持生成文件</translation>
    </message>
    <message>
        <source>没有数据</source>
        <translation>没有数据</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>文件另存为</translation>
    </message>
    <message>
        <source>G-Code files (*.nc)</source>
        <translation>G代码文件 (*.nc)</translation>
    </message>
    <message>
        <source>The targetFile is open failed.</source>
        <translation>目标文件打开失败。</translation>
    </message>
    <message>
        <source>Cannot read the DXF file &quot;%1&quot;: %2</source>
        <translation>无法读取DXF文件“%1”：%2</translation>
    </message>
    <message>
        <source>tempPreView open failed</source>
        <translation>临时作业文件写入失败</translation>
    </message>
    <message>
        <source>排版中有 %1 个项目。程序不保存排版，关闭后它们将丢失。</source>
        <translation>排版中有 %1 个项目。程序不保存排版，关闭后它们将丢失。</translation>
    </message>
    <message>
        <source>仍然关闭</source>
        <translation>仍然关闭</translation>
    </message>
    <message>
        <source>无法打开“%1”：文件名中有不属于本系统编码的字节（%2: %3），无法按此名称找到文件。请给文件改名后再打开。</source>
        <translation>无法打开“%1”：文件名中有不属于本系统编码的字节（%2: %3），无法按此名称找到文件。请给文件改名后再打开。</translation>
    </message>
    <message>
        <source>“%1”不是 G 代码文件：其中没有一行是 G 代码。</source>
        <translation>“%1”不是 G 代码文件：其中没有一行是 G 代码。</translation>
    </message>
    <message>
        <source>“%1”无法发送到机器：第 %2 行的字符数超过机器行缓冲区所能容纳的 %3 个（不计空白和注释）。</source>
        <translation>“%1”无法发送到机器：第 %2 行的字符数超过机器行缓冲区所能容纳的 %3 个（不计空白和注释）。</translation>
    </message>
    <message>
        <source>“%1”不是为本机加密的作业：解密后第 %2 行含有 G 代码中不会出现的字符。它可能是未加密的作业（请用“打开”），或是用其他密钥加密的。</source>
        <translation>“%1”不是为本机加密的作业：解密后第 %2 行含有 G 代码中不会出现的字符。它可能是未加密的作业（请用“打开”），或是用其他密钥加密的。</translation>
    </message>
    <message>
        <source>“%1”不是完整的加密作业：它在一行的中间结束，文件被截断了。</source>
        <translation>“%1”不是完整的加密作业：它在一行的中间结束，文件被截断了。</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: its name holds bytes that are no text in the system&apos;s encoding (%2), so no file can be found by it. Rename the file and open it again.</source>
        <translation>无法打开“%1”：文件名中有不属于本系统编码（%2）的字节，无法按此名称找到文件。请给文件改名后再打开。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not opened: at %2 MB it is larger than the %3 MB a job file may have.</source>
        <translation>未打开“%1”：它有 %2 MB，超过作业文件最多可有的 %3 MB。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not opened: it holds more than the %2 lines a job may have.</source>
        <translation>未打开“%1”：它的行数超过作业最多可有的 %2 行。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an enciphered job: deciphered, it holds binary data. It may be enciphered with another key.</source>
        <translation>“%1”不是加密作业：解密后是二进制数据。它可能是用其他密钥加密的。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be sent to the machine: line %2 holds more than the %3 characters the machine&apos;s receive buffer takes, comments included.</source>
        <translation>“%1”无法发送到机器：第 %2 行的字符数超过机器接收缓冲区所能容纳的 %3 个（含注释）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an enciphered job: it is a plain G-code job. Open it as a G-code file.</source>
        <translation>“%1”不是加密作业：它是未加密的 G 代码作业。请作为 G 代码文件打开。</translation>
    </message>
    <message>
        <source>The job has %1 lines, more than the %2 a job may have; it is not loaded.</source>
        <translation>该作业有 %1 行，超过作业最多可有的 %2 行；未载入。</translation>
    </message>
    <message>
        <source>This job fires the laser, but in film cutting mode the knife is mounted. Send it to the machine all the same?</source>
        <translation>此作业会开启激光，但切膜模式下安装的是切膜刀。仍要发送到机器吗？</translation>
    </message>
    <message>
        <source>This job cuts with the knife, but in this work mode the laser is mounted. Send it to the machine all the same?</source>
        <translation>此作业使用切膜刀切割，但当前模式下安装的是激光模块。仍要发送到机器吗？</translation>
    </message>
    <message>
        <source>Confirm to interrupt the knife?</source>
        <translation>确认中断切膜刀吗?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot run on the machine: it would stop at line %2 (%3): %4.</source>
        <translation>“%1”无法在机器上运行：机器会在第 %2 行（%3）停下：%4。</translation>
    </message>
    <message>
        <source>a character stands where a word&apos;s letter belongs</source>
        <translation>字母应在的位置上是别的字符</translation>
    </message>
    <message>
        <source>the letter %1 has no number, or one written wrong</source>
        <translation>字母 %1 后没有数字，或数字写法有误</translation>
    </message>
    <message>
        <source>GRBL 1.1 does not know the word %1</source>
        <translation>GRBL 1.1 不认识 %1</translation>
    </message>
    <message>
        <source>%1 clashes with another code of its group on the line</source>
        <translation>%1 与本行中同组的另一个代码冲突</translation>
    </message>
    <message>
        <source>a feed move comes before any feed rate (F)</source>
        <translation>在设定任何进给速度（F）之前出现了进给移动</translation>
    </message>
    <message>
        <source>the letter %1 stands twice</source>
        <translation>字母 %1 出现了两次</translation>
    </message>
    <message>
        <source>its end cannot be reached as written (an arc&apos;s end off its circle)</source>
        <translation>按所写内容无法到达其终点（圆弧终点不在其圆上）</translation>
    </message>
    <message>
        <source>the arc&apos;s radius cannot reach its end</source>
        <translation>圆弧的半径够不到其终点</translation>
    </message>
    <message>
        <source>no command of the line uses the word %1</source>
        <translation>本行没有指令使用 %1</translation>
    </message>
    <message>
        <source>the coordinate %1 lies beyond any machine&apos;s reach</source>
        <translation>坐标 %1 超出了任何机器的行程</translation>
    </message>
    <message>
        <source>it breaks a rule of GRBL 1.1</source>
        <translation>它违反了 GRBL 1.1 的规则</translation>
    </message>
    <message>
        <source>The job cannot be placed: placed, its line %1 would hold more characters than the machine&apos;s line buffer takes (%2, blanks and comments not counted). Nothing was changed.</source>
        <translation>无法放置作业：放置后，其第 %1 行的字符数将超过机器行缓冲区所能容纳的 %2 个（不计空白和注释）。未作任何更改。</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>拖入的文本</translation>
    </message>
    <message>
        <source>The job cannot be placed: placed, its line %1 would stop the machine: %2. Nothing was changed.</source>
        <translation>无法放置作业：放置后，机器会在其第 %1 行停下：%2。未作任何更改。</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Baud:</source>
        <translation>波特率:</translation>
    </message>
    <message>
        <source>是否自动归位</source>
        <translation>是否自动归位</translation>
    </message>
    <message>
        <source>归位仅触发XY</source>
        <translation>归位仅触发XY</translation>
    </message>
    <message>
        <source>自动根据型号变化参数</source>
        <translation>自动根据型号变化参数</translation>
    </message>
    <message>
        <source>CutFilm</source>
        <translation>切膜</translation>
    </message>
    <message>
        <source>SVG图案Z深度:</source>
        <translation>SVG图案Z深度:</translation>
    </message>
    <message>
        <source>手机膜Z深度:</source>
        <translation>手机膜Z深度:</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Ignore error responses</source>
        <translation>忽略错误响应</translation>
    </message>
    <message>
        <source>Automatically set parser state before sending from selected line</source>
        <translation>从选定行发送前自动设置解析器状态</translation>
    </message>
    <message>
        <source>Machine information</source>
        <translation>机器信息</translation>
    </message>
    <message>
        <source>HTTP状态超时</source>
        <translation>HTTP状态超时</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>单位:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Status query period:</source>
        <translation>状态查询周期:</translation>
    </message>
    <message>
        <source>Rapid speed:</source>
        <translation>快速移动速度:</translation>
    </message>
    <message>
        <source>Acceleration:</source>
        <translation>加速度:</translation>
    </message>
    <message>
        <source>Spindle speed min.:</source>
        <translation>主轴转速 最小:</translation>
    </message>
    <message>
        <source>max.:</source>
        <translation>最大:</translation>
    </message>
    <message>
        <source>Laser power min.:</source>
        <translation>激光功率 最小:</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Probe commands:</source>
        <translation>探测命令:</translation>
    </message>
    <message>
        <source>Command 1; command 2; ...</source>
        <translation>命令 1; 命令 2; ...</translation>
    </message>
    <message>
        <source>Safe position commands:</source>
        <translation>安全位置命令:</translation>
    </message>
    <message>
        <source>&quot;Restore origin&quot; moves tool in:</source>
        <translation>“恢复原点”时刀具移动方式:</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>平面</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空间</translation>
    </message>
    <message>
        <source>User commands</source>
        <translation>用户命令</translation>
    </message>
    <message>
        <source>Button 1:</source>
        <translation>按钮 1:</translation>
    </message>
    <message>
        <source>Button 2:</source>
        <translation>按钮 2:</translation>
    </message>
    <message>
        <source>Button 3:</source>
        <translation>按钮 3:</translation>
    </message>
    <message>
        <source>Button 4:</source>
        <translation>按钮 4:</translation>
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
        <translation>功率:</translation>
    </message>
    <message>
        <source>Heightmap</source>
        <translation>高度图</translation>
    </message>
    <message>
        <source>Heightmap probing feed:</source>
        <translation>高度图探测进给:</translation>
    </message>
    <message>
        <source>Parser</source>
        <translation>解析器</translation>
    </message>
    <message>
        <source>Arc approximation segment size:</source>
        <translation>圆弧逼近分段大小:</translation>
    </message>
    <message>
        <source>by length</source>
        <translation>按长度</translation>
    </message>
    <message>
        <source>by angle (deg.)</source>
        <translation>按角度(度)</translation>
    </message>
    <message>
        <source>Visualizer</source>
        <translation>可视化</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>线宽:</translation>
    </message>
    <message>
        <source>FPS lock:</source>
        <translation>帧率上限:</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>MSAA</source>
        <translation>MSAA</translation>
    </message>
    <message>
        <source>V-sync</source>
        <translation>垂直同步</translation>
    </message>
    <message>
        <source>Z-buffer</source>
        <translation>Z 缓冲</translation>
    </message>
    <message>
        <source>Program draw mode:</source>
        <translation>程序绘制方式:</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>矢量</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>光栅</translation>
    </message>
    <message>
        <source>Simplify geometry</source>
        <translation>简化几何</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>精度:</translation>
    </message>
    <message>
        <source>Grayscale segments</source>
        <translation>灰度线段</translation>
    </message>
    <message>
        <source>By &apos;S&apos;-code</source>
        <translation>按 &apos;S&apos; 代码</translation>
    </message>
    <message>
        <source>By &apos;Z&apos;-code</source>
        <translation>按 &apos;Z&apos; 代码</translation>
    </message>
    <message>
        <source>Tool model</source>
        <translation>刀具模型</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>平头</translation>
    </message>
    <message>
        <source>Conic</source>
        <translation>锥形</translation>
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
        <translation>长度:</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>控制台</translation>
    </message>
    <message>
        <source>Show G-code program commands</source>
        <translation>显示 G 代码程序命令</translation>
    </message>
    <message>
        <source>Show UI commands</source>
        <translation>显示界面命令</translation>
    </message>
    <message>
        <source>Command auto-completion</source>
        <translation>命令自动补全</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>面板</translation>
    </message>
    <message>
        <source>Spindle</source>
        <translation>主轴</translation>
    </message>
    <message>
        <source>Overriding</source>
        <translation>倍率调整</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>点动</translation>
    </message>
    <message>
        <source>Commands input</source>
        <translation>命令输入</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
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
        <translation>刀具:</translation>
    </message>
    <message>
        <source>Toolpath</source>
        <translation>刀具路径</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>普通:</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>已绘制:</translation>
    </message>
    <message>
        <source>Highlight:</source>
        <translation>高亮:</translation>
    </message>
    <message>
        <source>Z-movement:</source>
        <translation>Z 移动:</translation>
    </message>
    <message>
        <source>Start point:</source>
        <translation>起点:</translation>
    </message>
    <message>
        <source>End point:</source>
        <translation>终点:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小:</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>磅</translation>
    </message>
    <message>
        <source>(restart needed)</source>
        <translation>(需要重启)</translation>
    </message>
    <message>
        <source>Set to defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reset settings to default values?</source>
        <translation>将设置恢复为默认值吗?</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> 毫米</translation>
    </message>
</context>
<context>
    <name>layerGraphicsScene</name>
    <message>
        <source>复制+粘贴</source>
        <translation>复制+粘贴</translation>
    </message>
    <message>
        <source>置后</source>
        <translation>置后</translation>
    </message>
</context>
<context>
    <name>layerMainWindow</name>
    <message>
        <source>选择</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Generate file...</source>
        <translation>正在生成文件...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>最低功率不能比最高功率高,请在设置里重新设置最低功率</source>
        <translation>最低功率不能比最高功率高,请在设置里重新设置最低功率</translation>
    </message>
    <message>
        <source>轮廓描摹失败,该图层未生成</source>
        <translation>轮廓描摹失败,该图层未生成</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>全填充</source>
        <translation>全填充</translation>
    </message>
    <message>
        <source>自定义填充</source>
        <translation>自定义填充</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>居中对齐</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>校准失败</source>
        <translation>校准失败</translation>
    </message>
    <message>
        <source>摄像头的画面为 %1 × %2，不是 %3 × %4</source>
        <translation>摄像头的画面为 %1 × %2，不是 %3 × %4</translation>
    </message>
    <message>
        <source>The code file could not be written.</source>
        <translation>无法写入条码文件。</translation>
    </message>
    <message>
        <source>最高激光功率(%): %1</source>
        <translation>最高激光功率(%): %1</translation>
    </message>
    <message>
        <source>最低激光功率(%): %1</source>
        <translation>最低激光功率(%): %1</translation>
    </message>
    <message>
        <source>绘制区域内左键标点,超出无效</source>
        <translation>绘制区域内左键标点,超出无效</translation>
    </message>
    <message>
        <source>运动速度(mm/min): %1</source>
        <translation>运动速度(mm/min): %1</translation>
    </message>
    <message>
        <source>A barcode holds only the characters from space to ~; the code was left as it was.</source>
        <translation>条形码只能包含从空格到 ~ 的字符;条码未更改。</translation>
    </message>
    <message>
        <source>The text is too long for a QR code; the code was left as it was.</source>
        <translation>文本太长,无法生成二维码;条码未更改。</translation>
    </message>
    <message>
        <source>The text file could not be written.</source>
        <translation>无法写入文本文件。</translation>
    </message>
    <message>
        <source>Rectangle [press and drag the left mouse button for a certain distance] (can be used with shift)</source>
        <translation>矩形 [鼠标左键按下并拖动一定距离](可搭配shift使用)</translation>
    </message>
    <message>
        <source>三角形 [鼠标左键按下并拖动一定距离](可搭配shift使用)</source>
        <translation>三角形 [鼠标左键按下并拖动一定距离](可搭配shift使用)</translation>
    </message>
    <message>
        <source>圆形 [鼠标左键按下并拖动一定距离](只支持正圆)</source>
        <translation>圆形 [鼠标左键按下并拖动一定距离](只支持正圆)</translation>
    </message>
    <message>
        <source>线段 [鼠标点击获取点,自动连线]</source>
        <translation>线段 [鼠标点击获取点,自动连线]</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>打开图片文件</translation>
    </message>
    <message>
        <source>Images (*.png *.jpeg *.jpg *.bmp)</source>
        <translation>图片 (*.png *.jpeg *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Open svg file</source>
        <translation>打开SVG文件</translation>
    </message>
    <message>
        <source>files (*.svg *.SVG)</source>
        <translation>SVG文件 (*.svg *.SVG)</translation>
    </message>
    <message>
        <source>确定清空所有图层?</source>
        <translation>确定清空所有图层?</translation>
    </message>
    <message>
        <source>画布没有任何图案</source>
        <translation>画布没有任何图案</translation>
    </message>
    <message>
        <source>The label files of the test grid could not be written.</source>
        <translation>无法写入测试矩阵的标签文件。</translation>
    </message>
    <message>
        <source>未找到摄像头，请连接摄像头后点击刷新</source>
        <translation>未找到摄像头，请连接摄像头后点击刷新</translation>
    </message>
    <message>
        <source>The layout item %1 cannot be engraved: %2</source>
        <translation>图层 %1 无法雕刻：%2</translation>
    </message>
</context>
<context>
    <name>myGraphicsView</name>
    <message>
        <source>偏移</source>
        <translation>偏移</translation>
    </message>
</context>
<context>
    <name>myProgress</name>
    <message>
        <source>切割次数: %1/%2</source>
        <translation>切割次数: %1/%2</translation>
    </message>
</context>
<context>
    <name>parameterSettings</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>预览激光亮度</source>
        <translation>预览激光亮度</translation>
    </message>
    <message>
        <source>预览速度(mm/min)</source>
        <translation>预览速度(mm/min)</translation>
    </message>
    <message>
        <source>移动速度(mm/min)</source>
        <translation>移动速度(mm/min)</translation>
    </message>
    <message>
        <source>移动距离(mm)</source>
        <translation>移动距离(mm)</translation>
    </message>
</context>
<context>
    <name>preViewThread</name>
    <message>
        <source>Can&apos;t open file: &quot;temp.nc&quot;
</source>
        <translation>无法打开文件：&quot;temp.nc&quot;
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
        <translation>慢速</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>ciphertextNC</source>
        <translation>加密 NC</translation>
    </message>
    <message>
        <source>PlaintextNc</source>
        <translation>明文 NC</translation>
    </message>
    <message>
        <source>coordinate</source>
        <translation>坐标轴</translation>
    </message>
    <message>
        <source>corner point</source>
        <translation>角点</translation>
    </message>
    <message>
        <source>coordinate number</source>
        <translation>坐标数字</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Tips: Display restricted area (-200,-200,400,400) | Right click to obtain coordinates</source>
        <translation>提示：显示限制区域 (-200,-200,400,400) | 右键单击获取坐标</translation>
    </message>
    <message>
        <source>NC Monitor</source>
        <translation>NC 模拟</translation>
    </message>
    <message>
        <source>src</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>优化</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>加载中...</translation>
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
        <translation>成功。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1: %2</translation>
    </message>
</context>
<context>
    <name>svgInputInfo</name>
    <message>
        <source>Dialog</source>
        <translation>SVG 尺寸</translation>
    </message>
    <message>
        <source>width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>横纵比</source>
        <translation>横纵比</translation>
    </message>
    <message>
        <source>height</source>
        <translation>高度</translation>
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
        <translation>激光功率</translation>
    </message>
</context>
<context>
    <name>switchModeTips</name>
    <message>
        <source>Dialog</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>注意事项</source>
        <translation>注意事项</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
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
提示:切换 切膜模式 前请断电并严格按照下面的操作进行
1.机器断电(数据线也要拔掉)
2.将激光模块卸下来，切膜模块安装上
3.将切膜模块的数据线连接到机器
4.切换机器右边的开关为Cut(o)
5.机器上电等待脱机屏初始化完毕后，软件重新连接</translation>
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
提示:切换 激光模式 前请断电并严格按照下面的操作进行
1.将切膜模块卸下来，激光模块安装上
2.将机器控制激光头的数据线连接激光模块上
3.将激光模块上的气管接上
4.切换机器右边的开关为Laser(-)
5.机器上电等待脱机屏初始化完毕后，软件重新连接</translation>
    </message>
</context>
</TS>
