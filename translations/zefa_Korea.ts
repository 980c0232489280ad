<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CDlgInputName</name>
    <message>
        <source>名称</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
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
        <translation>속성</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>새 파일</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>文件已经修改,是否保存?</source>
        <translation> 파일이 수정되었습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>저장 안 함</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>关闭文档</source>
        <translation>문서 닫기</translation>
    </message>
    <message>
        <source>关闭所有文档</source>
        <translation>모든 문서 닫기</translation>
    </message>
    <message>
        <source>关闭右边文档</source>
        <translation>오른쪽 문서 닫기</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>用默认程序打开</source>
        <translation>기본 프로그램으로 열기</translation>
    </message>
    <message>
        <source>重新加载</source>
        <translation>다시 불러오기</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>파일 열기...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>이미지 (*.png *.jpg *.bmp);;모두(*.*)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>/newfile.nc</source>
        <translation>/newfile.nc</translation>
    </message>
    <message>
        <source>无法写入文件: %1</source>
        <translation>파일을 쓸 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>CMenuColor</name>
    <message>
        <source>transparent</source>
        <translation>투명</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>다른 색…</translation>
    </message>
    <message>
        <source>渐变色填充</source>
        <translation>그라데이션 채우기</translation>
    </message>
    <message>
        <source>网纹填充</source>
        <translation>패턴 채우기</translation>
    </message>
</context>
<context>
    <name>CSVGDocument</name>
    <message>
        <source>No file was given.</source>
        <translation>파일이 지정되지 않았습니다.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The drawing would show more than %1 shapes through its use elements.</source>
        <translation>이 도면은 use 요소 때문에 도형이 %1개를 넘게 됩니다.</translation>
    </message>
    <message>
        <source>The compressed file cannot be unpacked.</source>
        <translation>압축 파일을 풀 수 없습니다.</translation>
    </message>
    <message>
        <source>The compressed file is damaged or cut off.</source>
        <translation>압축 파일이 손상되었거나 잘려 있습니다.</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text (at byte %1).</source>
        <translation>파일이 올바른 UTF-8 텍스트가 아닙니다(%1번째 바이트).</translation>
    </message>
    <message>
        <source>The file&apos;s text encoding &quot;%1&quot; is not known.</source>
        <translation>파일의 텍스트 인코딩 &quot;%1&quot;을(를) 알 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is not valid %1 text.</source>
        <translation>파일이 올바른 %1 텍스트가 아닙니다.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The file ends in the middle of the drawing; it may be cut off.</source>
        <translation>파일이 도면 중간에서 끝납니다. 잘렸을 수 있습니다.</translation>
    </message>
    <message>
        <source>The drawing holds more than %1 elements.</source>
        <translation>도면의 요소가 %1개를 넘습니다.</translation>
    </message>
    <message>
        <source>The drawing nests its elements deeper than %1 levels.</source>
        <translation>도면의 요소 중첩이 %1단계를 넘습니다.</translation>
    </message>
    <message>
        <source>The drawing&apos;s entities expand beyond %1 characters or nest too deep.</source>
        <translation>도면의 엔티티가 %1자를 넘게 펼쳐지거나 너무 깊이 중첩되어 있습니다.</translation>
    </message>
    <message>
        <source>The file holds no drawing: it has no root element.</source>
        <translation>파일에 도면이 없습니다. 루트 요소가 없습니다.</translation>
    </message>
    <message>
        <source>The drawing cannot be written as a file the program reads back; %1 was not changed.</source>
        <translation>도면을 이 프로그램이 다시 읽을 수 있는 파일로 쓸 수 없습니다. %1은(는) 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>The drawing&apos;s text is larger than %1 MB.</source>
        <translation>도면의 텍스트가 %1 MB보다 큽니다.</translation>
    </message>
    <message>
        <source>A path of the drawing has more than %1 segments.</source>
        <translation>도면의 경로 하나가 %1개 세그먼트를 넘습니다.</translation>
    </message>
    <message>
        <source>The drawing&apos;s paths have more than %1 segments.</source>
        <translation>도면의 경로 세그먼트가 모두 합쳐 %1개를 넘습니다.</translation>
    </message>
    <message>
        <source>The drawing nests its elements deeper than %1 levels through its use elements.</source>
        <translation>도면의 요소가 use 요소를 거쳐 %1단계보다 깊이 중첩됩니다.</translation>
    </message>
</context>
<context>
    <name>CSVGView</name>
    <message>
        <source>画布大小</source>
        <translation>캔버스 크기</translation>
    </message>
    <message>
        <source>图形属性</source>
        <translation>도형 속성</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>/newfile.svg</source>
        <translation>/새파일.svg</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>无法重新加载文件: %1</source>
        <translation>파일을 다시 불러올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>图形太大，无法导出图片</source>
        <translation>도형이 너무 커서 이미지로 내보낼 수 없습니다</translation>
    </message>
    <message>
        <source>无法写入文件: %1</source>
        <translation>파일을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>new file</source>
        <translation>새 파일</translation>
    </message>
    <message>
        <source>新文件</source>
        <translation>새 파일</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>파일 열기...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>이미지 (*.png *.jpg *.bmp);;모두(*.*)</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>解除组合</source>
        <translation>그룹 해제</translation>
    </message>
    <message>
        <source>替换图片</source>
        <translation>이미지 바꾸기</translation>
    </message>
</context>
<context>
    <name>CameraThread</name>
    <message>
        <source>无法打开摄像头</source>
        <translation>카메라를 열 수 없습니다</translation>
    </message>
    <message>
        <source>摄像头已断开</source>
        <translation>카메라 연결이 끊어졌습니다</translation>
    </message>
</context>
<context>
    <name>CommandQueue</name>
    <message>
        <source>Command too long for the machine (%1 characters, at most %2): %3</source>
        <translation>명령이 너무 깁니다(%1자, 최대 %2자): %3</translation>
    </message>
    <message>
        <source>Line %1 is too long for the machine (%2 characters, at most %3); nothing was sent.</source>
        <translation>%1번째 줄이 너무 깁니다(%2자, 최대 %3자). 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Error message(s) received:
</source>
        <translation>오류 메시지를 받았습니다:
</translation>
    </message>
    <message>
        <source>The machine cannot take the character %1; the command was not sent: %2</source>
        <translation>기기가 문자 %1을(를) 받을 수 없습니다. 명령을 보내지 않았습니다: %2</translation>
    </message>
    <message>
        <source>Line %1 holds the character %2, which the machine cannot take; nothing was sent.</source>
        <translation>%1번째 줄에 기기가 받을 수 없는 문자 %2이(가) 있습니다. 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>The machine cannot take a character of the command; it was not sent: %1</source>
        <translation>기기가 이 명령의 문자를 받을 수 없습니다. 보내지 않았습니다: %1</translation>
    </message>
</context>
<context>
    <name>DialogConnectComList</name>
    <message>
        <source>设备连接方式</source>
        <translation>연결 방식</translation>
    </message>
    <message>
        <source>有线</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>장치 목록</translation>
    </message>
    <message>
        <source>无线</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>IP格式错误</source>
        <translation>IP 주소 형식이 잘못되었습니다</translation>
    </message>
    <message>
        <source>请接入串口线</source>
        <translation>USB 케이블을 연결하세요</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>연결 끊기</translation>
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
        <translation>왜곡</translation>
    </message>
    <message>
        <source>低位</source>
        <translation>낮은 위치</translation>
    </message>
    <message>
        <source>高位</source>
        <translation>높은 위치</translation>
    </message>
    <message>
        <source>捕获图片</source>
        <translation>촬영</translation>
    </message>
    <message>
        <source>图片导出</source>
        <translation>이미지 내보내기</translation>
    </message>
    <message>
        <source>棋盘图片校准</source>
        <translation>사진으로 보정</translation>
    </message>
    <message>
        <source>前2张棋盘必须分别对齐矩形左上角与左下角，尽量棋盘倾斜一定角度捕获照片，最好15张以上</source>
        <translation>처음 2장은 보드를 사각형의 왼쪽 위와 왼쪽 아래 모서리에 각각 맞추세요. 보드를 기울여 촬영하고 15장 이상이 가장 좋습니다</translation>
    </message>
    <message>
        <source>1.设置低位高度(mm) -&gt;</source>
        <translation>1.낮은 위치 높이(mm) -&gt;</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>2.1 预览</source>
        <translation>2.1 미리보기</translation>
    </message>
    <message>
        <source>2.2 雕刻</source>
        <translation>2.2 각인</translation>
    </message>
    <message>
        <source>3.描点(Ctrl+Z撤销)</source>
        <translation>3.점 찍기(Ctrl+Z 취소)</translation>
    </message>
    <message>
        <source>4.保存参数</source>
        <translation>4.매개변수 저장</translation>
    </message>
    <message>
        <source>5.描点校准</source>
        <translation>5.점으로 보정</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;矩形顶点标点（左上,右上,右下,左下）,CTRL+Z撤回&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;사각형 꼭짓점 표시（왼쪽 위,오른쪽 위,오른쪽 아래,왼쪽 아래）,CTRL+Z 취소&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>1.设置高位高度(mm) -&gt;</source>
        <translation>1.높은 위치 높이(mm) -&gt;</translation>
    </message>
    <message>
        <source>还没有摄像头画面，无法捕获图片</source>
        <translation>아직 카메라 화면이 없어 촬영할 수 없습니다</translation>
    </message>
    <message>
        <source>图片无法保存为 JPEG，未捕获</source>
        <translation>이미지를 JPEG로 저장할 수 없어 촬영하지 않았습니다</translation>
    </message>
    <message>
        <source>请将棋盘放置在视频区域内且伴随一定倾斜角度最佳</source>
        <translation>보드를 영상 영역 안에 두고 약간 기울이는 것이 가장 좋습니다</translation>
    </message>
    <message>
        <source>文件保存成功</source>
        <translation>파일을 저장했습니다</translation>
    </message>
    <message>
        <source>畸变已校准完成 是否设置低位?</source>
        <translation>왜곡 보정이 완료되었습니다. 낮은 위치를 설정할까요?</translation>
    </message>
    <message>
        <source>低位已设置完成 是否设置高位?</source>
        <translation>낮은 위치 설정이 완료되었습니다. 높은 위치를 설정할까요?</translation>
    </message>
    <message>
        <source>高位已设置完成</source>
        <translation>높은 위치 설정이 완료되었습니다</translation>
    </message>
    <message>
        <source>第 %1 张图片无法读取，已移除，请重新捕获</source>
        <translation>%1번째 이미지를 읽을 수 없어 삭제했습니다. 다시 캡처하세요</translation>
    </message>
    <message>
        <source>镜头校准至少需要 %1 张标定板图片，现在只有 %2 张，请继续捕获（最好15张以上）</source>
        <translation>렌즈 보정에는 보정판 이미지가 %1장 이상 필요합니다. 현재 %2장입니다. 더 캡처하세요(15장 이상 권장)</translation>
    </message>
    <message>
        <source>镜头校准未采用：重投影误差为 %1 像素，超过 %2 像素，说明这些照片不能对应同一个镜头。请重新捕获更多照片（至少 %3 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>렌즈 보정이 적용되지 않았습니다: 재투영 오차가 %1픽셀로 %2픽셀을 넘어 이미지들이 하나의 렌즈에 맞지 않습니다. 이미지를 더 많이 다시 캡처하세요(최소 %3장, 15장 이상 권장). 모든 이미지에 보정판 전체가 보여야 하며 캡처하는 동안 카메라 줌을 바꾸지 마세요.</translation>
    </message>
    <message>
        <source>重投影误差：%1 像素</source>
        <translation>재투영 오차: %1픽셀</translation>
    </message>
    <message>
        <source>镜头校准未采用：前 %1 张照片算出的焦距为 %2 像素、中心为 (%3, %4)，后 %5 张照片算出的焦距为 %6 像素、中心为 (%7, %8)，相差超出了校准本身的误差范围，说明拍摄期间镜头或变焦改变了。请重新捕获全部照片（至少 %9 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>렌즈 보정이 적용되지 않았습니다: 앞의 이미지 %1장에서 구한 초점 거리는 %2픽셀, 중심은 (%3, %4)이고, 뒤의 이미지 %5장에서는 %6픽셀, (%7, %8)입니다. 차이가 보정 자체의 오차 범위를 넘으므로 캡처하는 동안 렌즈나 줌이 바뀌었습니다. 모든 이미지를 다시 캡처하세요(최소 %9장, 15장 이상 권장). 모든 이미지에 보정판 전체가 보여야 하며 캡처하는 동안 카메라 줌을 바꾸지 마세요.</translation>
    </message>
    <message>
        <source>镜头校准未采用：第 %1 张照片的重投影误差为 %2 像素，其他照片一般只有 %3 像素，说明这张照片与其他照片不能对应同一个镜头（拍摄时变焦改变了，或画面模糊）。请重新捕获全部照片（至少 %4 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>렌즈 보정이 적용되지 않았습니다: %1번째 이미지의 재투영 오차는 %2픽셀이고 다른 이미지는 대체로 %3픽셀입니다. 이 이미지는 다른 이미지와 같은 렌즈에 맞지 않습니다(캡처 중에 줌이 바뀌었거나 이미지가 흐립니다). 모든 이미지를 다시 캡처하세요(최소 %4장, 15장 이상 권장). 모든 이미지에 보정판 전체가 보여야 하며 캡처하는 동안 카메라 줌을 바꾸지 마세요.</translation>
    </message>
</context>
<context>
    <name>DrawingFile</name>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>파일 %1을(를) 읽을 수 없습니다:
%2.</translation>
    </message>
    <message>
        <source>%1 不是普通文件，不能打开。</source>
        <translation>%1은(는) 일반 파일이 아니어서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 大于 %2 MB，不能打开。</source>
        <translation>%1은(는) %2 MB보다 커서 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DriverInstaller</name>
    <message>
        <source>Driver installation</source>
        <translation>드라이버 설치</translation>
    </message>
    <message>
        <source>The machine&apos;s USB-serial adapter (CH340/CH341) is supported by the Linux kernel: no driver needs to be installed.

If the machine&apos;s port is listed but cannot be opened, your user may lack access to the serial device (for example /dev/ttyUSB0). On most systems that access comes with membership of the &quot;dialout&quot; group:

    sudo usermod -aG dialout $USER

Log out and in again afterwards.</source>
        <translation>기기의 USB-시리얼 어댑터(CH340/CH341)는 Linux 커널이 지원하므로 드라이버를 설치할 필요가 없습니다.

기기의 포트가 목록에 있는데 열리지 않으면 사용자에게 시리얼 장치(예: /dev/ttyUSB0)에 대한 권한이 없을 수 있습니다. 대부분의 시스템에서는 &quot;dialout&quot; 그룹에 속하면 권한이 생깁니다:

    sudo usermod -aG dialout $USER

그런 다음 로그아웃했다가 다시 로그인하세요.</translation>
    </message>
</context>
<context>
    <name>DxfInput</name>
    <message>
        <source>The DXF file is larger than %1 MB.</source>
        <translation>DXF 파일이 %1MB보다 큽니다.</translation>
    </message>
    <message>
        <source>The DXF file has a line longer than %1 characters.</source>
        <translation>DXF 파일에 %1자보다 긴 줄이 있습니다.</translation>
    </message>
    <message>
        <source>Pair %1 of the DXF file states %2 items, more than the file holds.</source>
        <translation>DXF 파일의 %1번째 쌍이 %2개 항목을 명시하지만 파일에 담긴 것보다 많습니다.</translation>
    </message>
    <message>
        <source>The DXF file could not be read: %1</source>
        <translation>DXF 파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The DXF file holds binary data; only text DXF files can be read.</source>
        <translation>DXF 파일에 바이너리 데이터가 있습니다. 텍스트 DXF 파일만 읽을 수 있습니다.</translation>
    </message>
    <message>
        <source>DXF 文件第 %1 对的数字“%2”用了逗号；DXF 的数字要用小数点。</source>
        <translation>DXF 파일의 %1번째 쌍의 숫자 &quot;%2&quot;에 쉼표가 쓰였습니다. DXF 숫자에는 소수점을 써야 합니다.</translation>
    </message>
</context>
<context>
    <name>EngravingSize</name>
    <message>
        <source>设置雕刻矩形的大小</source>
        <translation>각인 사각형 크기 설정</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>높이:</translation>
    </message>
</context>
<context>
    <name>Gradient</name>
    <message>
        <source>渐变色填充</source>
        <translation>그라데이션 채우기</translation>
    </message>
    <message>
        <source>从模板选择</source>
        <translation>템플릿에서 선택</translation>
    </message>
    <message>
        <source>填充方向选择</source>
        <translation>방향 선택</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>미리보기</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>渐变调整</source>
        <translation>그라데이션 조정</translation>
    </message>
    <message>
        <source>左键单击增加/右键单击三角形删除</source>
        <translation>왼쪽 클릭으로 추가 / 삼각형 오른쪽 클릭으로 삭제</translation>
    </message>
    <message>
        <source>&lt;-&gt;</source>
        <translation>&lt;-&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>색 선택</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>JobRange</name>
    <message>
        <source>转换出的作业（%1）超出了图形的范围（%2）。</source>
        <translation>변환된 작업(%1)이 도형의 범위(%2)를 벗어납니다.</translation>
    </message>
    <message>
        <source>转换出的作业（%1）超出了机器的行程（%2 × %3 mm）。</source>
        <translation>변환된 작업(%1)이 기기의 이동 범위(%2 × %3 mm)를 벗어납니다.</translation>
    </message>
    <message>
        <source>The layout item %1 reaches beyond the machine&apos;s travel: it moves over X %2 … %3, Y %4 … %5 mm; the travel spans X %6 … %7, Y %8 … %9 mm.</source>
        <translation>레이어 %1이(가) 기기의 이동 범위를 벗어납니다: 이동 영역은 X %2 … %3, Y %4 … %5 mm이고 기기의 이동 범위는 X %6 … %7, Y %8 … %9 mm입니다.</translation>
    </message>
</context>
<context>
    <name>LayoutEntries</name>
    <message>
        <source>rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>삼각형</translation>
    </message>
    <message>
        <source>text “%1”</source>
        <translation>텍스트 “%1”</translation>
    </message>
    <message>
        <source>SVG file %1</source>
        <translation>SVG 파일 %1</translation>
    </message>
    <message>
        <source>barcode “%1”</source>
        <translation>바코드 “%1”</translation>
    </message>
    <message>
        <source>QR code “%1”</source>
        <translation>QR 코드 “%1”</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>%1 (X %2, Y %3)</source>
        <translation>%1 (X %2, Y %3)</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>원</translation>
    </message>
    <message>
        <source>line</source>
        <translation>선분</translation>
    </message>
</context>
<context>
    <name>LineSegmentOKWidget</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>선분</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>LinkLossReason</name>
    <message>
        <source>设备已被移除</source>
        <translation>장치가 제거되었습니다</translation>
    </message>
    <message>
        <source>设备输入/输出错误</source>
        <translation>장치 입출력 오류</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>图层编辑</source>
        <translation>레이어 편집</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source> 水平翻转</source>
        <translation> 좌우 반전</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source> 垂直翻转</source>
        <translation> 상하 반전</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source> 矩形</source>
        <translation> 사각형</translation>
    </message>
    <message>
        <source>三角形</source>
        <translation>삼각형</translation>
    </message>
    <message>
        <source> 三角形</source>
        <translation> 삼각형</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>타원</translation>
    </message>
    <message>
        <source> 圆形</source>
        <translation> 원</translation>
    </message>
    <message>
        <source>渐变生成</source>
        <translation>테스트 매트릭스 생성</translation>
    </message>
    <message>
        <source> 矩阵</source>
        <translation> 매트릭스</translation>
    </message>
    <message>
        <source>选中</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>도형</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>선분</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>손그림</translation>
    </message>
    <message>
        <source>矢量</source>
        <translation>벡터</translation>
    </message>
    <message>
        <source>条码</source>
        <translation>바코드</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source> 定位</source>
        <translation> 위치 지정</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>위치 지정</translation>
    </message>
    <message>
        <source>撤回</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>零点</source>
        <translation>원점</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>뒤집기</translation>
    </message>
    <message>
        <source>反色</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>位置(mm)</source>
        <translation>위치(mm)</translation>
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
        <translation>크기(mm)</translation>
    </message>
    <message>
        <source> 宽</source>
        <translation> 폭</translation>
    </message>
    <message>
        <source> 高</source>
        <translation> 높</translation>
    </message>
    <message>
        <source>旋转角度</source>
        <translation>회전 각도</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>仿真</source>
        <translation>모의</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>校准操作</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>设置物体高度</source>
        <translation>물체 높이</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>参数调整</source>
        <translation>화질 조정</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>선</translation>
    </message>
    <message>
        <source>全填充</source>
        <translation>전체 채우기</translation>
    </message>
    <message>
        <source>自定义填充</source>
        <translation>사용자 정의 채우기</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>0,0,0</source>
        <translation>0,0,0</translation>
    </message>
    <message>
        <source>大小(mm)</source>
        <translation>크기(mm)</translation>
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
        <translation>텍스트</translation>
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
        <translation>글꼴</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>条码设置</source>
        <translation>바코드 설정</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR 코드</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>바코드</translation>
    </message>
    <message>
        <source>调整</source>
        <translation>조정</translation>
    </message>
    <message>
        <source>清晰度</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>모드 선택</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>흑백</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>轮廓</source>
        <translation>윤곽</translation>
    </message>
    <message>
        <source>原灰</source>
        <translation>원본 회색</translation>
    </message>
    <message>
        <source>打印方式:</source>
        <translation>각인 방식:</translation>
    </message>
    <message>
        <source>过扫描</source>
        <translation>오버스캔</translation>
    </message>
    <message>
        <source>上下逐行</source>
        <translation>행 단위</translation>
    </message>
    <message>
        <source>里外旋转</source>
        <translation>안에서 밖으로</translation>
    </message>
    <message>
        <source>外里旋转</source>
        <translation>밖에서 안으로</translation>
    </message>
    <message>
        <source>最低激光功率(%):</source>
        <translation>최저 레이저 출력(%):</translation>
    </message>
    <message>
        <source>最高激光功率(%):</source>
        <translation>최고 레이저 출력(%):</translation>
    </message>
    <message>
        <source>最高雕刻速度(mm/min):</source>
        <translation>최고 각인 속도(mm/min):</translation>
    </message>
    <message>
        <source>打印次数(默认1次)</source>
        <translation>가공 횟수(기본 1회)</translation>
    </message>
</context>
<context>
    <name>NCSetDialog</name>
    <message>
        <source>NC文件参数设置</source>
        <translation>NC 파일 설정</translation>
    </message>
    <message>
        <source>坐标偏移：</source>
        <translation>좌표 오프셋:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>激光功率：</source>
        <translation>레이저 출력:</translation>
    </message>
    <message>
        <source>切割速度：</source>
        <translation>커팅 속도:</translation>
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
        <translation>Wi-Fi 모듈</translation>
    </message>
    <message>
        <source>当前网络名称</source>
        <translation>현재 네트워크</translation>
    </message>
    <message>
        <source>当前模式</source>
        <translation>현재 모드</translation>
    </message>
    <message>
        <source>当前IP</source>
        <translation>현재 IP</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>网络名称</source>
        <translation>네트워크 이름</translation>
    </message>
    <message>
        <source>网络密码</source>
        <translation>네트워크 비밀번호</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>步骤1</source>
        <translation>1단계</translation>
    </message>
    <message>
        <source> 写入</source>
        <translation> 쓰기</translation>
    </message>
    <message>
        <source>步骤2</source>
        <translation>2단계</translation>
    </message>
    <message>
        <source>系统重置生效</source>
        <translation>재시작하여 적용</translation>
    </message>
    <message>
        <source>步骤3</source>
        <translation>3단계</translation>
    </message>
    <message>
        <source> 读取</source>
        <translation> 읽기</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>꺼짐</translation>
    </message>
</context>
<context>
    <name>ParameterSettingAdjustment</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>QFtp</name>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>중단됨</translation>
    </message>
    <message>
        <source>An argument holds a line break or a NUL character</source>
        <translation>인수에 줄바꿈 또는 NUL 문자가 있습니다</translation>
    </message>
    <message>
        <source>There is no file to upload</source>
        <translation>업로드할 파일이 없습니다</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>호스트 연결 실패:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>로그인 실패:
%1</translation>
    </message>
    <message>
        <source>Listing directory failed:
%1</source>
        <translation>폴더 목록을 가져오지 못했습니다:
%1</translation>
    </message>
    <message>
        <source>Changing directory failed:
%1</source>
        <translation>폴더 이동 실패:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>파일 다운로드 실패:
%1</translation>
    </message>
    <message>
        <source>Uploading file failed:
%1</source>
        <translation>파일 업로드 실패:
%1</translation>
    </message>
    <message>
        <source>Removing file failed:
%1</source>
        <translation>파일 삭제 실패:
%1</translation>
    </message>
    <message>
        <source>Creating directory failed:
%1</source>
        <translation>폴더 만들기 실패:
%1</translation>
    </message>
    <message>
        <source>Removing directory failed:
%1</source>
        <translation>폴더 삭제 실패:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>연결이 닫혔습니다</translation>
    </message>
</context>
<context>
    <name>QFtpDTP</name>
    <message>
        <source>Writing the downloaded data failed: %1</source>
        <translation>다운로드한 데이터를 쓰지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes</source>
        <translation>다운로드가 %2바이트 중 %1바이트에서 끊겼습니다</translation>
    </message>
</context>
<context>
    <name>QFtpDemo</name>
    <message>
        <source>请先打开(sdCard)连接</source>
        <translation>먼저 SD 카드 연결을 여세요</translation>
    </message>
    <message>
        <source>没有IP</source>
        <translation>IP 주소가 없습니다</translation>
    </message>
    <message>
        <source>关闭(sdCrad)连接</source>
        <translation>SD 카드 연결 닫기</translation>
    </message>
    <message>
        <source>打开(sdCard)连接</source>
        <translation>SD 카드 연결 열기</translation>
    </message>
    <message>
        <source>正在连接到服务器...</source>
        <translation>서버에 연결하는 중...</translation>
    </message>
    <message>
        <source>正在登陆...</source>
        <translation>로그인하는 중...</translation>
    </message>
    <message>
        <source>正在下载...</source>
        <translation>다운로드하는 중...</translation>
    </message>
    <message>
        <source>连接服务器出现错误:%1</source>
        <translation>서버에 연결할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>连接到服务器成功</source>
        <translation>서버에 연결됨</translation>
    </message>
    <message>
        <source>登录出现错误:%1</source>
        <translation>로그인 실패: %1</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>로그인됨</translation>
    </message>
    <message>
        <source>已经完成下载</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>下载出现错误:%1</source>
        <translation>다운로드 실패: %1</translation>
    </message>
    <message>
        <source>上传出现错误:%1</source>
        <translation>업로드 실패: %1</translation>
    </message>
    <message>
        <source>已经完成上传</source>
        <translation>업로드 완료</translation>
    </message>
    <message>
        <source>名字</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;비어 있음&gt;</translation>
    </message>
    <message>
        <source>该目录为空</source>
        <translation>이 폴더는 비어 있습니다</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>G-Code files (*.nc)</source>
        <translation>G코드 파일 (*.nc)</translation>
    </message>
    <message>
        <source>FTP Unable to save the file %1: %2.</source>
        <translation>파일 %1을(를) 저장할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>파일 삭제: </translation>
    </message>
    <message>
        <source>文件?</source>
        <translation> 진행할까요?</translation>
    </message>
    <message>
        <source>确认雕刻</source>
        <translation>파일 각인: </translation>
    </message>
</context>
<context>
    <name>QFtpPI</name>
    <message>
        <source>Not connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>Active mode is not available on this connection</source>
        <translation>이 연결에서는 액티브 모드를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>중단됨</translation>
    </message>
    <message>
        <source>Connected to host %1</source>
        <translation>호스트 %1에 연결됨</translation>
    </message>
    <message>
        <source>Connection refused for data connection</source>
        <translation>데이터 연결이 거부되었습니다</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>호스트 %1을(를) 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>호스트 %1이(가) 연결을 거부했습니다</translation>
    </message>
    <message>
        <source>Connection timed out to host %1</source>
        <translation>호스트 %1 연결 시간 초과</translation>
    </message>
    <message>
        <source>The server sent an overlong reply; the connection was closed</source>
        <translation>서버 응답이 너무 길어 연결을 닫았습니다</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>An instance of the application is already running.</source>
        <translation>프로그램이 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>The lock file %1 belongs to no running copy of the program, but it cannot be taken over (%2). Remove that file and start the program again.</source>
        <translation>잠금 파일 %1은(는) 실행 중인 프로그램의 것이 아니지만 넘겨받을 수 없습니다(%2). 이 파일을 삭제한 뒤 프로그램을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>The program cannot write in its data folder %1 (%2). It keeps its settings and working files there: make the folder writable and start the program again.</source>
        <translation>프로그램이 데이터 폴더 %1에 쓸 수 없습니다(%2). 설정과 작업 파일이 그곳에 저장됩니다. 폴더를 쓰기 가능하게 한 뒤 프로그램을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>The program&apos;s font cannot be loaded: the installation is damaged.</source>
        <translation>프로그램 글꼴을 불러올 수 없습니다. 설치가 손상되었습니다.</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be created. Check that the data folder can be written and start the program again.</source>
        <translation>작업 폴더 %1을(를) 만들 수 없습니다. 데이터 폴더에 쓸 수 있는지 확인한 뒤 프로그램을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>The program&apos;s style sheet cannot be loaded: the installation is damaged.</source>
        <translation>프로그램 스타일 시트를 불러올 수 없습니다. 설치가 손상되었습니다.</translation>
    </message>
</context>
<context>
    <name>SVG2NCMainWindow</name>
    <message>
        <source>工作范围:</source>
        <translation>작업 범위:</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>높이:</translation>
    </message>
    <message>
        <source>每mm像素个数</source>
        <translation>mm당 픽셀 수</translation>
    </message>
    <message>
        <source>载入旋转角度:</source>
        <translation>불러올 때 회전 각도:</translation>
    </message>
    <message>
        <source>打开SVG</source>
        <translation>SVG 열기</translation>
    </message>
    <message>
        <source>坐标偏离</source>
        <translation>좌표 오프셋</translation>
    </message>
    <message>
        <source>激光功率:</source>
        <translation>레이저 출력:</translation>
    </message>
    <message>
        <source>加工速度:</source>
        <translation>가공 속도:</translation>
    </message>
    <message>
        <source>生成NC</source>
        <translation>G코드 생성</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>파일 열기...</translation>
    </message>
</context>
<context>
    <name>SliderBox</name>
    <message>
        <source>Title:</source>
        <translation>제목:</translation>
    </message>
</context>
<context>
    <name>SvgEditWindow</name>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>间隙：</source>
        <translation>간격:</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>수량:</translation>
    </message>
    <message>
        <source>图片文件(*.bmp *.png *.jpg *.jpeg);;矢量文件(*.svg)</source>
        <translation>이미지 파일 (*.bmp *.png *.jpg *.jpeg);;벡터 파일 (*.svg)</translation>
    </message>
    <message>
        <source>无法读取图片：%1</source>
        <translation>이미지를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>图片描摹失败：%1</source>
        <translation>이미지 윤곽 추출에 실패했습니다: %1</translation>
    </message>
    <message>
        <source>这个文件里没有可以切割的线条。</source>
        <translation>이 파일에는 자를 선이 없습니다.</translation>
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
        <translation>%1에 변환할 도형이 없습니다.</translation>
    </message>
    <message>
        <source>Not a valid SVG file</source>
        <translation>올바른 SVG 파일이 아닙니다</translation>
    </message>
    <message>
        <source>readSecond failed</source>
        <translation>이 파일은 SVG 도형이 아닙니다</translation>
    </message>
    <message>
        <source>图中只有转换器不读的元素：%1。</source>
        <translation>도형에 변환기가 읽지 않는 요소만 있습니다: %1.</translation>
    </message>
</context>
<context>
    <name>SvgText</name>
    <message>
        <source>图形太大，不能打开。</source>
        <translation>도형이 너무 커서 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>UIPattern</name>
    <message>
        <source>网纹填充</source>
        <translation>패턴 채우기</translation>
    </message>
    <message>
        <source>预览区</source>
        <translation>미리보기</translation>
    </message>
    <message>
        <source>填充图案选择</source>
        <translation>패턴 선택</translation>
    </message>
    <message>
        <source>网纹颜色</source>
        <translation>패턴 색</translation>
    </message>
    <message>
        <source>前景色:</source>
        <translation>전경색:</translation>
    </message>
    <message>
        <source>背景色:</source>
        <translation>배경색:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>UIRotateSlider</name>
    <message>
        <source>旋转滑动块</source>
        <translation>회전 슬라이더</translation>
    </message>
</context>
<context>
    <name>cameraGraphicsView</name>
    <message>
        <source>激光运动到机器左上角</source>
        <translation>레이저를 기기 왼쪽 위 모서리로 이동</translation>
    </message>
</context>
<context>
    <name>curlThread</name>
    <message>
        <source>cmd=&quot;reportstatus&quot; 错误信息:%1</source>
        <translation>cmd=&quot;reportstatus&quot; 오류: %1</translation>
    </message>
</context>
<context>
    <name>dxfParmeter</name>
    <message>
        <source>Dialog</source>
        <translation>DXF 작업</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>출력</translation>
    </message>
</context>
<context>
    <name>formInfo</name>
    <message>
        <source>表格信息</source>
        <translation>표 정보</translation>
    </message>
    <message>
        <source>矩阵参数</source>
        <translation>매트릭스 설정</translation>
    </message>
    <message>
        <source>行(功率)</source>
        <translation>행(출력)</translation>
    </message>
    <message>
        <source>列(速度)</source>
        <translation>열(속도)</translation>
    </message>
    <message>
        <source>最小功率</source>
        <translation>최소 출력</translation>
    </message>
    <message>
        <source>最大功率</source>
        <translation>최대 출력</translation>
    </message>
    <message>
        <source>最小速度</source>
        <translation>최소 속도</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>최대 속도</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>테두리</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>显示文字</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fenlow&lt;br/&gt;Version: %1&lt;br/&gt;Licence: GNU GPL, version 3 or later&lt;br/&gt;Copyright © the Fenlow developers&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fenlow&lt;br/&gt;버전: %1&lt;br/&gt;라이선스: GNU GPL 버전 3 이상&lt;br/&gt;Copyright © Fenlow 개발자&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;This program comes with ABSOLUTELY NO WARRANTY.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;이 프로그램은 어떠한 보증도 제공하지 않습니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>frmMachineSettings</name>
    <message>
        <source>Dialog</source>
        <translation>GRBL 설정</translation>
    </message>
    <message>
        <source>参数配置</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>읽기</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>쓰기</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>GRBL 설정</translation>
    </message>
    <message>
        <source>(steppulse, usec) 步进脉冲时间，建议10us</source>
        <translation>(steppulse, usec) 스텝 펄스 시간, 10µs 권장</translation>
    </message>
    <message>
        <source>(step idle delay, msec) 步进电机除能延迟时间</source>
        <translation>(step idle delay, msec) 스테핑 모터 비활성화 지연 시간</translation>
    </message>
    <message>
        <source>(stepport invert, mask) 步进电机驱动端口有效位掩码</source>
        <translation>(stepport invert, mask) 스텝 포트 반전 마스크</translation>
    </message>
    <message>
        <source>(dirport invert, mask) 步进电机驱动方向位掩码</source>
        <translation>(dirport invert, mask) 방향 포트 반전 마스크</translation>
    </message>
    <message>
        <source>(stepenable invert, bool) 步进电机使能取反有效位设置</source>
        <translation>(stepenable invert, bool) 스테핑 모터 활성화 핀 반전</translation>
    </message>
    <message>
        <source>(limit pins invert, bool) 限位IO口取反有效位设置</source>
        <translation>(limit pins invert, bool) 리밋 스위치 핀 반전</translation>
    </message>
    <message>
        <source>(probe pin invert, bool) 探针IO口取反有效位设置</source>
        <translation>(probe pin invert, bool) 프로브 핀 반전</translation>
    </message>
    <message>
        <source>(status report, mask) 状态报告掩码</source>
        <translation>(status report, mask) 상태 보고 마스크</translation>
    </message>
    <message>
        <source>(junction deviation, mm) 节点偏差</source>
        <translation>(junction deviation, mm) 코너 편차</translation>
    </message>
    <message>
        <source>(arc tolerance, mm) 圆弧公差</source>
        <translation>(arc tolerance, mm) 원호 허용 오차</translation>
    </message>
    <message>
        <source>(report inches, bool) 位置坐标的单位设置</source>
        <translation>(report inches, bool) 좌표를 인치로 보고</translation>
    </message>
    <message>
        <source>(soft limits, bool) 软限位开关</source>
        <translation>(soft limits, bool) 소프트 리밋</translation>
    </message>
    <message>
        <source>(hard limits, bool) 硬限位开关</source>
        <translation>(hard limits, bool) 하드 리밋</translation>
    </message>
    <message>
        <source>(homing cycle, bool) 归位使能位</source>
        <translation>(homing cycle, bool) 원점 복귀 사용</translation>
    </message>
    <message>
        <source>(homing dir invert, mask) 归位方向位掩码</source>
        <translation>(homing dir invert, mask) 원점 복귀 방향 반전 마스크</translation>
    </message>
    <message>
        <source>(homing feed, mm/min) 归位进给速率</source>
        <translation>(homing feed, mm/min) 원점 복귀 이송 속도</translation>
    </message>
    <message>
        <source>(homing seek, mm/min) 归位快速速率</source>
        <translation>(homing seek, mm/min) 원점 복귀 탐색 속도</translation>
    </message>
    <message>
        <source>(homing debounce, msec) 归位边界反弹时间</source>
        <translation>(homing debounce, msec) 원점 스위치 디바운스 시간</translation>
    </message>
    <message>
        <source>(homing pull-off, mm) 归位点坐标离限位器触发点的距离</source>
        <translation>(homing pull-off, mm) 원점 위치와 스위치 작동 지점 사이 거리</translation>
    </message>
    <message>
        <source>(rmp)最大主轴转速</source>
        <translation>(rpm) 최대 스핀들 속도(레이저 출력)</translation>
    </message>
    <message>
        <source>(rmp)最小主轴转速</source>
        <translation>(rpm) 최소 스핀들 속도(레이저 출력)</translation>
    </message>
    <message>
        <source>(boolean)激光模式</source>
        <translation>(boolean) 레이저 모드</translation>
    </message>
    <message>
        <source>(x, step/mm) x轴速度转化参数 步/毫米</source>
        <translation>(x, step/mm) X축 mm당 스텝 수</translation>
    </message>
    <message>
        <source>(y, step/mm) y轴速度转化参数 步/毫米</source>
        <translation>(y, step/mm) Y축 mm당 스텝 수</translation>
    </message>
    <message>
        <source>(z, step/mm) z轴速度转化参数 步/毫米</source>
        <translation>(z, step/mm) Z축 mm당 스텝 수</translation>
    </message>
    <message>
        <source>(x max rate, mm/min) x轴最大速率 毫米/分钟</source>
        <translation>(x max rate, mm/min) X축 최대 속도 mm/분</translation>
    </message>
    <message>
        <source>(y max rate, mm/min) y轴最大速率 毫米/分钟</source>
        <translation>(y max rate, mm/min) Y축 최대 속도 mm/분</translation>
    </message>
    <message>
        <source>(z max rate, mm/min) z轴最大速率 毫米/分钟</source>
        <translation>(z max rate, mm/min) Z축 최대 속도 mm/분</translation>
    </message>
    <message>
        <source>(x accel, mm/sec2) x轴加速度 毫米/(s2)</source>
        <translation>(x accel, mm/sec2) X축 가속도 mm/s²</translation>
    </message>
    <message>
        <source>(y accel, mm/sec2) y轴加速度 毫米/(s2)</source>
        <translation>(y accel, mm/sec2) Y축 가속도 mm/s²</translation>
    </message>
    <message>
        <source>(z accel, mm/sec2) z轴加速度 毫米/(s2)</source>
        <translation>(z accel, mm/sec2) Z축 가속도 mm/s²</translation>
    </message>
    <message>
        <source>(x max travel, mm) x轴最大行程</source>
        <translation>(x max travel, mm) X축 최대 이동 거리</translation>
    </message>
    <message>
        <source>(y max travel, mm) y轴最大行程</source>
        <translation>(y max travel, mm) Y축 최대 이동 거리</translation>
    </message>
    <message>
        <source>(z max travel, mm) z轴最大行程</source>
        <translation>(z max travel, mm) Z축 최대 이동 거리</translation>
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
        <translation>G코드</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Keyboard control</source>
        <translation>키보드 조작</translation>
    </message>
    <message>
        <source>Laser power(2)</source>
        <translation>레이저 출력 (2)</translation>
    </message>
    <message>
        <source>Spindle on/off</source>
        <translation>레이저 켜기/끄기</translation>
    </message>
    <message>
        <source>Z  Speed(mm/min):</source>
        <translation>Z 속도(mm/min):</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>리셋</translation>
    </message>
    <message>
        <source>  当前文件</source>
        <translation>  현재 파일</translation>
    </message>
    <message>
        <source>输入文件名</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source> 查找</source>
        <translation> 검색</translation>
    </message>
    <message>
        <source> 关闭(sdCrad)连接</source>
        <translation> SD 카드 연결 닫기</translation>
    </message>
    <message>
        <source> 返回 上一级</source>
        <translation> 상위 폴더로</translation>
    </message>
    <message>
        <source>雕刻</source>
        <translation>각인</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>暂停/继续</source>
        <translation>일시 정지/재개</translation>
    </message>
    <message>
        <source> 上传</source>
        <translation> 업로드</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>编辑区上传</source>
        <translation>편집 영역 업로드</translation>
    </message>
    <message>
        <source> 中断</source>
        <translation> 중단</translation>
    </message>
    <message>
        <source>自定义模式</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source> 退膜</source>
        <translation> 필름 배출</translation>
    </message>
    <message>
        <source>移动控制</source>
        <translation>조그 이동</translation>
    </message>
    <message>
        <source>home</source>
        <translation>원점 복귀</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>Z轴对焦</source>
        <translation>Z축 초점</translation>
    </message>
    <message>
        <source>零点设定</source>
        <translation>작업 원점 설정</translation>
    </message>
    <message>
        <source>移动归零</source>
        <translation>XY 원점 설정</translation>
    </message>
    <message>
        <source>对焦归零</source>
        <translation>Z 원점 설정</translation>
    </message>
    <message>
        <source>夹具控制</source>
        <translation>클램프 조작</translation>
    </message>
    <message>
        <source>松开</source>
        <translation>풀기</translation>
    </message>
    <message>
        <source>夹紧</source>
        <translation>고정</translation>
    </message>
    <message>
        <source> 移动距离:
(mm)</source>
        <translation> 이동 거리:
(mm)</translation>
    </message>
    <message>
        <source> 移动速度:
(mm/min)</source>
        <translation> 이동 속도:
(mm/min)</translation>
    </message>
    <message>
        <source> 预览速度:
(mm/min)</source>
        <translation> 미리보기 속도:
(mm/min)</translation>
    </message>
    <message>
        <source> 激光预览功率(%):</source>
        <translation> 미리보기 레이저 출력(%):</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>打印控制</source>
        <translation>작업 제어</translation>
    </message>
    <message>
        <source>边框预览</source>
        <translation>외곽 미리보기</translation>
    </message>
    <message>
        <source>开始雕刻</source>
        <translation>각인 시작</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Laser power</source>
        <translation>레이저 출력</translation>
    </message>
    <message>
        <source>机器状态</source>
        <translation>기기 상태</translation>
    </message>
    <message>
        <source>Work coordinates:</source>
        <translation>작업 좌표:</translation>
    </message>
    <message>
        <source>Machine coordinates:</source>
        <translation>기계 좌표:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>机器控制</source>
        <translation>기기 제어</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>원점 복귀</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>중앙으로</translation>
    </message>
    <message>
        <source>Zero XY</source>
        <translation>XY 원점 설정</translation>
    </message>
    <message>
        <source>Zero Z</source>
        <translation>Z 원점 설정</translation>
    </message>
    <message>
        <source>Laser focusing</source>
        <translation>레이저 초점 맞추기</translation>
    </message>
    <message>
        <source>Return to origin</source>
        <translation>원점으로 이동</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>User commands</source>
        <translation>사용자 명령</translation>
    </message>
    <message>
        <source>Send command</source>
        <translation>명령 보내기</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>콘솔 지우기</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Recent files</source>
        <translation>최근 파일(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>창(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>서비스(&amp;S)</translation>
    </message>
    <message>
        <source>PreViewModel</source>
        <translation>미리보기 모드</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>언어(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;NetWork</source>
        <translation>네트워크(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새로 만들기(&amp;N)</translation>
    </message>
    <message>
        <source>Open n&amp;c</source>
        <translation>NC 파일 열기(&amp;C)</translation>
    </message>
    <message>
        <source>Crop Encryption</source>
        <translation>암호화된 작업 열기</translation>
    </message>
    <message>
        <source>Open &amp;dxf</source>
        <translation>DXF 열기(&amp;D)</translation>
    </message>
    <message>
        <source>Open &amp;svg</source>
        <translation>SVG 열기(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>지우기(&amp;C)</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>다른 이름으로 저장(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>장치(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Modification</source>
        <translation>조정(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Visualizer</source>
        <translation>시각화(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>콘솔(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>설정(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;MachineSeetings</source>
        <translation>기기 설정(&amp;M)</translation>
    </message>
    <message>
        <source>Global Preview</source>
        <translation>전체 미리보기</translation>
    </message>
    <message>
        <source>All Preview</source>
        <translation>모두 미리보기</translation>
    </message>
    <message>
        <source>Single PreView</source>
        <translation>개별 미리보기</translation>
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
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Drive instatllation</source>
        <translation>드라이버 설치(&amp;D)</translation>
    </message>
    <message>
        <source>Download Portal</source>
        <translation>다운로드 페이지</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Wi-Fi 설정</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;transformed as...</source>
        <translation>변환 결과 저장(&amp;T)...</translation>
    </message>
    <message>
        <source>Type A</source>
        <translation>유형 A</translation>
    </message>
    <message>
        <source>Type B</source>
        <translation>유형 B</translation>
    </message>
    <message>
        <source>Preview laser brightness</source>
        <translation>미리보기 레이저 출력</translation>
    </message>
    <message>
        <source>Moving distance</source>
        <translation>이동 거리</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>이동 속도</translation>
    </message>
    <message>
        <source>Preview speed</source>
        <translation>미리보기 속도</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>대기열</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>검사</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>도어</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>조그</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>행 %1</translation>
    </message>
    <message>
        <source>buffer</source>
        <translation>버퍼</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>显示畸变按钮</source>
        <translation>왜곡 보정 버튼 표시</translation>
    </message>
    <message>
        <source>机器重置</source>
        <translation>기기 리셋</translation>
    </message>
    <message>
        <source>File sending in progress. Terminate and exit?</source>
        <translation>파일을 전송하는 중입니다. 중단하고 종료할까요?</translation>
    </message>
    <message>
        <source>机器状态 : </source>
        <translation>상태: </translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>无线已连接</source>
        <translation>Wi-Fi 연결됨</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>端口繁忙</source>
        <translation>포트 사용 중</translation>
    </message>
    <message>
        <source>Port opened</source>
        <translation>포트 열림</translation>
    </message>
    <message>
        <source>有线已连接</source>
        <translation>USB 연결됨</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>연결 실패</translation>
    </message>
    <message>
        <source>尝试连接中</source>
        <translation>연결하는 중...</translation>
    </message>
    <message>
        <source>没有数据返回,检测波特率是否设置成功</source>
        <translation>수신된 데이터가 없습니다. 보드레이트 설정을 확인하세요</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>장치 연결</translation>
    </message>
    <message>
        <source>串口连接成功</source>
        <translation>시리얼 포트 연결됨</translation>
    </message>
    <message>
        <source>请连接串口</source>
        <translation>시리얼 포트를 연결하세요</translation>
    </message>
    <message>
        <source>错误信息:%1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <source>IP is not reachable</source>
        <translation>IP 주소에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>Buffer %1/127</source>
        <translation>버퍼 %1/127</translation>
    </message>
    <message>
        <source>开始预览</source>
        <translation>외곽 미리보기</translation>
    </message>
    <message>
        <source>机器没有进入空闲状态,其余命令已取消</source>
        <translation>기기가 대기 상태가 되지 않아 남은 명령을 취소했습니다</translation>
    </message>
    <message>
        <source>Job done.
Time elapsed: %1</source>
        <translation>작업이 끝났습니다.
걸린 시간: %1</translation>
    </message>
    <message>
        <source>Confirm to interrupt the laser?</source>
        <translation>레이저를 중단할까요?</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>正在发送文件,不能切换模式</source>
        <translation>파일을 전송하는 중이라 모드를 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>机器坐标(X Y Z) : %1 %2 %3</source>
        <translation>기계 좌표(X Y Z): %1 %2 %3</translation>
    </message>
    <message>
        <source>工作坐标(X Y Z) : %1 %2 %3</source>
        <translation>작업 좌표(X Y Z): %1 %2 %3</translation>
    </message>
    <message>
        <source>速度(毫米/分钟) : %1</source>
        <translation>속도: %1 mm/분</translation>
    </message>
    <message>
        <source>功率 : %1</source>
        <translation>출력: %1</translation>
    </message>
    <message>
        <source>硬件(网络)已初始化</source>
        <translation>기기(네트워크)가 시작되었습니다</translation>
    </message>
    <message>
        <source>为了机器准确性,对其进行归位?</source>
        <translation>정확한 동작을 위해 원점 복귀를 할까요?</translation>
    </message>
    <message>
        <source>Restore  origin:
%1, %2, %3</source>
        <translation>원점 복원:
%1, %2, %3</translation>
    </message>
    <message>
        <source>选择模式</source>
        <translation>모드 선택</translation>
    </message>
    <message>
        <source>切膜模式</source>
        <translation>필름 커팅</translation>
    </message>
    <message>
        <source>除胶模式</source>
        <translation>접착제 제거</translation>
    </message>
    <message>
        <source>请切换到编辑区域操作</source>
        <translation>먼저 편집 영역으로 전환하세요</translation>
    </message>
    <message>
        <source>编辑区域没有图案可上传</source>
        <translation>편집 영역에 업로드할 도안이 없습니다</translation>
    </message>
    <message>
        <source>机器坐标(X Y Z) : %1  %2  %3</source>
        <translation>기계 좌표(X Y Z): %1  %2  %3</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>请连接机器使用</source>
        <translation>먼저 기기를 연결하세요</translation>
    </message>
    <message>
        <source>No download page is set: put its address under &quot;%1&quot; in the settings file.</source>
        <translation>다운로드 페이지가 설정되지 않았습니다. 설정 파일의 &quot;%1&quot; 항목에 주소를 넣으세요.</translation>
    </message>
    <message>
        <source>The download page &quot;%1&quot; cannot be opened.</source>
        <translation>다운로드 페이지 &quot;%1&quot;을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>已超出画布区域</source>
        <translation>작업 영역을 벗어났습니다</translation>
    </message>
    <message>
        <source>Determine the initialization return point?</source>
        <translation>초기 복귀 위치를 설정할까요?</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>출력:</translation>
    </message>
    <message>
        <source>点太快了</source>
        <translation>너무 빠르게 눌렀습니다. 잠시 기다리세요</translation>
    </message>
    <message>
        <source>没有选中图案</source>
        <translation>선택한 도안이 없습니다</translation>
    </message>
    <message>
        <source>没有GCode数据</source>
        <translation>G코드가 없습니다</translation>
    </message>
    <message>
        <source>No preview information.</source>
        <translation>미리보기 정보가 없습니다.</translation>
    </message>
    <message>
        <source>停止预览</source>
        <translation>미리보기 중지</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: there is no such file.</source>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다: 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: it is not a regular file.</source>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다: 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a G-code file: it holds binary data.</source>
        <translation>&quot;%1&quot;은(는) G-code 파일이 아닙니다: 바이너리 데이터가 들어 있습니다.</translation>
    </message>
    <message>
        <source>A job is being sent: no other job can be loaded until it ends.</source>
        <translation>작업을 보내는 중입니다. 끝날 때까지 다른 작업을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Open job file</source>
        <translation>작업 파일 열기</translation>
    </message>
    <message>
        <source>Connection to the machine lost: %1</source>
        <translation>기기와의 연결이 끊겼습니다: %1</translation>
    </message>
    <message>
        <source>The connection to the machine was lost during the job, at line %1 of %2 (%3). The job was stopped.</source>
        <translation>작업 중 기기와의 연결이 끊겼습니다(%2줄 중 %1번째 줄, %3). 작업을 중지했습니다.</translation>
    </message>
    <message>
        <source>The machine restarted during the job, at line %1 of %2. The job was stopped.</source>
        <translation>작업 중 기기가 다시 시작되었습니다(%2줄 중 %1번째 줄). 작업을 중지했습니다.</translation>
    </message>
    <message>
        <source>nc file(*.nc *.NC)</source>
        <translation>NC 파일 (*.nc *.NC)</translation>
    </message>
    <message>
        <source>Time:%1s</source>
        <translation>시간:%1s</translation>
    </message>
    <message>
        <source>The machine is in check mode: the job was ended and the head was not moved back.</source>
        <translation>기기가 검사 모드입니다: 작업을 종료했으며 헤드는 되돌리지 않았습니다.</translation>
    </message>
    <message>
        <source>Open NC file</source>
        <translation>NC 파일 열기</translation>
    </message>
    <message>
        <source>GCode file (*.nc *.ncc *.ngc *.tap *.txt)</source>
        <translation>G코드 파일 (*.nc *.ncc *.ngc *.tap *.txt)</translation>
    </message>
    <message>
        <source>Open DXF file</source>
        <translation>DXF 파일 열기</translation>
    </message>
    <message>
        <source>CAD file (*.dxf)</source>
        <translation>CAD 파일 (*.dxf)</translation>
    </message>
    <message>
        <source>Open SVG file</source>
        <translation>SVG 파일 열기</translation>
    </message>
    <message>
        <source>SVG file (*.svg)</source>
        <translation>SVG 파일 (*.svg)</translation>
    </message>
    <message>
        <source>whole file (*.nc *.ncc *.ngc *.tap *.txt *.dxf *.svg)</source>
        <translation>지원 파일 (*.nc *.ncc *.ngc *.tap *.txt *.dxf *.svg)</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>All files (*.*);;图像文件 (*.png *.jpg *.bmp *.jpeg)</source>
        <translation>모든 파일 (*.*);;이미지 파일 (*.png *.jpg *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>该模式不支持生成文件</source>
        <translation>이 모드에서는 파일을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>没有数据</source>
        <translation>데이터가 없습니다</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>G-Code files (*.nc)</source>
        <translation>G코드 파일 (*.nc)</translation>
    </message>
    <message>
        <source>The targetFile is open failed.</source>
        <translation>대상 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot read the DXF file &quot;%1&quot;: %2</source>
        <translation>DXF 파일 &quot;%1&quot;을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>tempPreView open failed</source>
        <translation>작업 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>排版中有 %1 个项目。程序不保存排版，关闭后它们将丢失。</source>
        <translation>레이아웃에 항목이 %1개 있습니다. 프로그램은 레이아웃을 저장하지 않으므로 창을 닫으면 사라집니다.</translation>
    </message>
    <message>
        <source>仍然关闭</source>
        <translation>그래도 닫기</translation>
    </message>
    <message>
        <source>无法打开“%1”：文件名中有不属于本系统编码的字节（%2: %3），无法按此名称找到文件。请给文件改名后再打开。</source>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다: 파일 이름에 이 시스템의 인코딩으로 읽을 수 없는 바이트(%2: %3)가 있어 이 이름으로는 파일을 찾을 수 없습니다. 파일 이름을 바꾼 뒤 다시 여십시오.</translation>
    </message>
    <message>
        <source>“%1”不是 G 代码文件：其中没有一行是 G 代码。</source>
        <translation>&quot;%1&quot;은(는) G 코드 파일이 아닙니다: G 코드인 줄이 하나도 없습니다.</translation>
    </message>
    <message>
        <source>“%1”无法发送到机器：第 %2 行的字符数超过机器行缓冲区所能容纳的 %3 个（不计空白和注释）。</source>
        <translation>&quot;%1&quot;을(를) 기기로 보낼 수 없습니다: %2번째 줄의 문자 수가 기기의 줄 버퍼가 담을 수 있는 %3자를 넘습니다(공백과 주석 제외).</translation>
    </message>
    <message>
        <source>“%1”不是为本机加密的作业：解密后第 %2 行含有 G 代码中不会出现的字符。它可能是未加密的作业（请用“打开”），或是用其他密钥加密的。</source>
        <translation>&quot;%1&quot;은(는) 이 기기용으로 암호화된 작업이 아닙니다: 복호화하면 %2번째 줄에 G 코드에 없는 문자가 있습니다. 암호화되지 않은 작업(「열기」 사용)이거나 다른 키로 암호화된 작업일 수 있습니다.</translation>
    </message>
    <message>
        <source>“%1”不是完整的加密作业：它在一行的中间结束，文件被截断了。</source>
        <translation>&quot;%1&quot;은(는) 완전한 암호화 작업이 아닙니다: 줄 중간에서 끝나므로 파일이 잘렸습니다.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: its name holds bytes that are no text in the system&apos;s encoding (%2), so no file can be found by it. Rename the file and open it again.</source>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다: 파일 이름에 시스템 인코딩(%2)의 문자가 아닌 바이트가 있어 이 이름으로는 파일을 찾을 수 없습니다. 파일 이름을 바꾼 뒤 다시 여십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not opened: at %2 MB it is larger than the %3 MB a job file may have.</source>
        <translation>&quot;%1&quot;을(를) 열지 않았습니다: 크기가 %2 MB로 작업 파일의 최대 크기 %3 MB보다 큽니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not opened: it holds more than the %2 lines a job may have.</source>
        <translation>&quot;%1&quot;을(를) 열지 않았습니다: 작업이 가질 수 있는 최대 %2줄보다 많은 줄이 있습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an enciphered job: deciphered, it holds binary data. It may be enciphered with another key.</source>
        <translation>&quot;%1&quot;은(는) 암호화된 작업이 아닙니다: 복호화하면 이진 데이터입니다. 다른 키로 암호화되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be sent to the machine: line %2 holds more than the %3 characters the machine&apos;s receive buffer takes, comments included.</source>
        <translation>&quot;%1&quot;을(를) 기기로 보낼 수 없습니다: %2번째 줄의 문자 수가 기기의 수신 버퍼에 들어가는 %3자(주석 포함)를 넘습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an enciphered job: it is a plain G-code job. Open it as a G-code file.</source>
        <translation>&quot;%1&quot;은(는) 암호화된 작업이 아닙니다: 암호화되지 않은 G 코드 작업입니다. G 코드 파일로 여십시오.</translation>
    </message>
    <message>
        <source>The job has %1 lines, more than the %2 a job may have; it is not loaded.</source>
        <translation>이 작업은 %1줄로 작업이 가질 수 있는 최대 %2줄보다 많아 불러오지 않았습니다.</translation>
    </message>
    <message>
        <source>This job fires the laser, but in film cutting mode the knife is mounted. Send it to the machine all the same?</source>
        <translation>이 작업은 레이저를 켜지만 필름 커팅 모드에서는 커터가 장착되어 있습니다. 그래도 기기로 보낼까요?</translation>
    </message>
    <message>
        <source>This job cuts with the knife, but in this work mode the laser is mounted. Send it to the machine all the same?</source>
        <translation>이 작업은 커터로 자르지만 이 모드에서는 레이저가 장착되어 있습니다. 그래도 기기로 보낼까요?</translation>
    </message>
    <message>
        <source>Confirm to interrupt the knife?</source>
        <translation>커터를 중단할까요?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot run on the machine: it would stop at line %2 (%3): %4.</source>
        <translation>&quot;%1&quot;은(는) 기기에서 실행할 수 없습니다: %2번째 줄(%3)에서 멈춥니다: %4.</translation>
    </message>
    <message>
        <source>a character stands where a word&apos;s letter belongs</source>
        <translation>단어의 문자가 와야 할 자리에 다른 문자가 있습니다</translation>
    </message>
    <message>
        <source>the letter %1 has no number, or one written wrong</source>
        <translation>문자 %1 뒤에 숫자가 없거나 숫자 형식이 잘못되었습니다</translation>
    </message>
    <message>
        <source>GRBL 1.1 does not know the word %1</source>
        <translation>GRBL 1.1은(는) %1을(를) 알지 못합니다</translation>
    </message>
    <message>
        <source>%1 clashes with another code of its group on the line</source>
        <translation>%1이(가) 같은 줄에 있는 같은 그룹의 다른 코드와 충돌합니다</translation>
    </message>
    <message>
        <source>a feed move comes before any feed rate (F)</source>
        <translation>이송 속도(F)를 지정하기 전에 이송 이동이 있습니다</translation>
    </message>
    <message>
        <source>the letter %1 stands twice</source>
        <translation>문자 %1이(가) 두 번 나옵니다</translation>
    </message>
    <message>
        <source>its end cannot be reached as written (an arc&apos;s end off its circle)</source>
        <translation>적힌 대로는 끝점에 도달할 수 없습니다(원호의 끝점이 원 위에 없음)</translation>
    </message>
    <message>
        <source>the arc&apos;s radius cannot reach its end</source>
        <translation>원호의 반지름으로는 끝점에 닿을 수 없습니다</translation>
    </message>
    <message>
        <source>no command of the line uses the word %1</source>
        <translation>줄의 어떤 명령도 %1을(를) 사용하지 않습니다</translation>
    </message>
    <message>
        <source>the coordinate %1 lies beyond any machine&apos;s reach</source>
        <translation>좌표 %1은(는) 어떤 기기도 닿을 수 없는 곳에 있습니다</translation>
    </message>
    <message>
        <source>it breaks a rule of GRBL 1.1</source>
        <translation>GRBL 1.1의 규칙에 어긋납니다</translation>
    </message>
    <message>
        <source>The job cannot be placed: placed, its line %1 would hold more characters than the machine&apos;s line buffer takes (%2, blanks and comments not counted). Nothing was changed.</source>
        <translation>작업을 배치할 수 없습니다: 배치하면 %1번째 줄의 문자 수가 기기의 줄 버퍼가 담을 수 있는 %2자를 넘습니다(공백과 주석 제외). 아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>끌어 놓은 텍스트</translation>
    </message>
    <message>
        <source>The job cannot be placed: placed, its line %1 would stop the machine: %2. Nothing was changed.</source>
        <translation>작업을 배치할 수 없습니다: 배치하면 %1번째 줄에서 기기가 멈춥니다: %2. 아무것도 바뀌지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Baud:</source>
        <translation>보드레이트:</translation>
    </message>
    <message>
        <source>是否自动归位</source>
        <translation>자동 원점 복귀</translation>
    </message>
    <message>
        <source>归位仅触发XY</source>
        <translation>XY만 원점 복귀</translation>
    </message>
    <message>
        <source>自动根据型号变化参数</source>
        <translation>기종에 맞게 매개변수 변경</translation>
    </message>
    <message>
        <source>CutFilm</source>
        <translation>필름 커팅</translation>
    </message>
    <message>
        <source>SVG图案Z深度:</source>
        <translation>SVG 도안 Z 깊이:</translation>
    </message>
    <message>
        <source>手机膜Z深度:</source>
        <translation>휴대폰 필름 Z 깊이:</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>전송</translation>
    </message>
    <message>
        <source>Ignore error responses</source>
        <translation>오류 응답 무시</translation>
    </message>
    <message>
        <source>Automatically set parser state before sending from selected line</source>
        <translation>선택한 줄부터 보내기 전에 파서 상태 자동 설정</translation>
    </message>
    <message>
        <source>Machine information</source>
        <translation>기기 정보</translation>
    </message>
    <message>
        <source>HTTP状态超时</source>
        <translation>HTTP 상태 시간 초과</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>단위:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>Status query period:</source>
        <translation>상태 조회 주기:</translation>
    </message>
    <message>
        <source>Rapid speed:</source>
        <translation>급속 이동 속도:</translation>
    </message>
    <message>
        <source>Acceleration:</source>
        <translation>가속도:</translation>
    </message>
    <message>
        <source>Spindle speed min.:</source>
        <translation>스핀들 속도 최소:</translation>
    </message>
    <message>
        <source>max.:</source>
        <translation>최대:</translation>
    </message>
    <message>
        <source>Laser power min.:</source>
        <translation>레이저 출력 최소:</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>제어</translation>
    </message>
    <message>
        <source>Probe commands:</source>
        <translation>프로브 명령:</translation>
    </message>
    <message>
        <source>Command 1; command 2; ...</source>
        <translation>명령 1; 명령 2; ...</translation>
    </message>
    <message>
        <source>Safe position commands:</source>
        <translation>안전 위치 명령:</translation>
    </message>
    <message>
        <source>&quot;Restore origin&quot; moves tool in:</source>
        <translation>&quot;원점 복원&quot; 시 공구 이동:</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>평면</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>공간</translation>
    </message>
    <message>
        <source>User commands</source>
        <translation>사용자 명령</translation>
    </message>
    <message>
        <source>Button 1:</source>
        <translation>버튼 1:</translation>
    </message>
    <message>
        <source>Button 2:</source>
        <translation>버튼 2:</translation>
    </message>
    <message>
        <source>Button 3:</source>
        <translation>버튼 3:</translation>
    </message>
    <message>
        <source>Button 4:</source>
        <translation>버튼 4:</translation>
    </message>
    <message>
        <source>Dxf</source>
        <translation>DXF</translation>
    </message>
    <message>
        <source>speed:</source>
        <translation>속도:</translation>
    </message>
    <message>
        <source>power:</source>
        <translation>출력:</translation>
    </message>
    <message>
        <source>Heightmap</source>
        <translation>높이 맵</translation>
    </message>
    <message>
        <source>Heightmap probing feed:</source>
        <translation>높이 맵 측정 이송 속도:</translation>
    </message>
    <message>
        <source>Parser</source>
        <translation>파서</translation>
    </message>
    <message>
        <source>Arc approximation segment size:</source>
        <translation>원호 근사 분할 크기:</translation>
    </message>
    <message>
        <source>by length</source>
        <translation>길이 기준</translation>
    </message>
    <message>
        <source>by angle (deg.)</source>
        <translation>각도 기준(도)</translation>
    </message>
    <message>
        <source>Visualizer</source>
        <translation>시각화</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>선 굵기:</translation>
    </message>
    <message>
        <source>FPS lock:</source>
        <translation>FPS 제한:</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>부드럽게</translation>
    </message>
    <message>
        <source>MSAA</source>
        <translation>MSAA</translation>
    </message>
    <message>
        <source>V-sync</source>
        <translation>수직 동기화</translation>
    </message>
    <message>
        <source>Z-buffer</source>
        <translation>Z 버퍼</translation>
    </message>
    <message>
        <source>Program draw mode:</source>
        <translation>프로그램 그리기 방식:</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>벡터</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>래스터</translation>
    </message>
    <message>
        <source>Simplify geometry</source>
        <translation>형상 단순화</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>정밀도:</translation>
    </message>
    <message>
        <source>Grayscale segments</source>
        <translation>그레이스케일 선분</translation>
    </message>
    <message>
        <source>By &apos;S&apos;-code</source>
        <translation>&apos;S&apos; 코드 기준</translation>
    </message>
    <message>
        <source>By &apos;Z&apos;-code</source>
        <translation>&apos;Z&apos; 코드 기준</translation>
    </message>
    <message>
        <source>Tool model</source>
        <translation>공구 모델</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>종류:</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>평면형</translation>
    </message>
    <message>
        <source>Conic</source>
        <translation>원뿔형</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>각도:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>지름:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>길이:</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>콘솔</translation>
    </message>
    <message>
        <source>Show G-code program commands</source>
        <translation>G코드 프로그램 명령 표시</translation>
    </message>
    <message>
        <source>Show UI commands</source>
        <translation>화면 조작 명령 표시</translation>
    </message>
    <message>
        <source>Command auto-completion</source>
        <translation>명령 자동 완성</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>패널</translation>
    </message>
    <message>
        <source>Spindle</source>
        <translation>스핀들</translation>
    </message>
    <message>
        <source>Overriding</source>
        <translation>오버라이드</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>조그</translation>
    </message>
    <message>
        <source>Commands input</source>
        <translation>명령 입력</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>배경:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>텍스트:</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>공구:</translation>
    </message>
    <message>
        <source>Toolpath</source>
        <translation>공구 경로</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>일반:</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>그려진 부분:</translation>
    </message>
    <message>
        <source>Highlight:</source>
        <translation>강조:</translation>
    </message>
    <message>
        <source>Z-movement:</source>
        <translation>Z 이동:</translation>
    </message>
    <message>
        <source>Start point:</source>
        <translation>시작점:</translation>
    </message>
    <message>
        <source>End point:</source>
        <translation>끝점:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>(restart needed)</source>
        <translation>(다시 시작 필요)</translation>
    </message>
    <message>
        <source>Set to defaults</source>
        <translation>기본값으로 설정</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Reset settings to default values?</source>
        <translation>설정을 기본값으로 되돌릴까요?</translation>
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
        <translation>복제</translation>
    </message>
    <message>
        <source>置后</source>
        <translation>맨 뒤로</translation>
    </message>
</context>
<context>
    <name>layerMainWindow</name>
    <message>
        <source>选择</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Generate file...</source>
        <translation>파일 생성 중...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>最低功率不能比最高功率高,请在设置里重新设置最低功率</source>
        <translation>최저 출력은 최고 출력보다 높을 수 없습니다. 설정에서 최저 출력을 다시 설정하십시오</translation>
    </message>
    <message>
        <source>轮廓描摹失败,该图层未生成</source>
        <translation>윤곽선 추적에 실패하여 이 레이어는 생성되지 않았습니다</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>선</translation>
    </message>
    <message>
        <source>全填充</source>
        <translation>전체 채우기</translation>
    </message>
    <message>
        <source>自定义填充</source>
        <translation>사용자 정의 채우기</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>왼쪽 정렬</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>가운데 정렬</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>오른쪽 정렬</translation>
    </message>
    <message>
        <source>校准失败</source>
        <translation>보정 실패</translation>
    </message>
    <message>
        <source>摄像头的画面为 %1 × %2，不是 %3 × %4</source>
        <translation>카메라 화면 크기가 %3 × %4이(가) 아닌 %1 × %2입니다</translation>
    </message>
    <message>
        <source>The code file could not be written.</source>
        <translation>코드 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>最高激光功率(%): %1</source>
        <translation>최고 레이저 출력(%): %1</translation>
    </message>
    <message>
        <source>最低激光功率(%): %1</source>
        <translation>최저 레이저 출력(%): %1</translation>
    </message>
    <message>
        <source>绘制区域内左键标点,超出无效</source>
        <translation>그리기 영역 안을 왼쪽 클릭하여 점 지정(영역 밖은 무시)</translation>
    </message>
    <message>
        <source>运动速度(mm/min): %1</source>
        <translation>이동 속도(mm/min): %1</translation>
    </message>
    <message>
        <source>A barcode holds only the characters from space to ~; the code was left as it was.</source>
        <translation>바코드에는 공백부터 ~까지의 문자만 쓸 수 있습니다. 코드는 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>The text is too long for a QR code; the code was left as it was.</source>
        <translation>텍스트가 너무 길어 QR 코드로 만들 수 없습니다. 코드는 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>The text file could not be written.</source>
        <translation>텍스트 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Rectangle [press and drag the left mouse button for a certain distance] (can be used with shift)</source>
        <translation>사각형 [마우스 왼쪽 버튼을 누른 채 드래그](Shift와 함께 사용 가능)</translation>
    </message>
    <message>
        <source>三角形 [鼠标左键按下并拖动一定距离](可搭配shift使用)</source>
        <translation>삼각형 [마우스 왼쪽 버튼을 누른 채 드래그](Shift와 함께 사용 가능)</translation>
    </message>
    <message>
        <source>圆形 [鼠标左键按下并拖动一定距离](只支持正圆)</source>
        <translation>원 [마우스 왼쪽 버튼을 누른 채 드래그](정원만 지원)</translation>
    </message>
    <message>
        <source>线段 [鼠标点击获取点,自动连线]</source>
        <translation>선분 [클릭하여 점 추가, 자동 연결]</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>이미지 파일 열기</translation>
    </message>
    <message>
        <source>Images (*.png *.jpeg *.jpg *.bmp)</source>
        <translation>이미지 (*.png *.jpeg *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Open svg file</source>
        <translation>SVG 파일 열기</translation>
    </message>
    <message>
        <source>files (*.svg *.SVG)</source>
        <translation>SVG 파일 (*.svg *.SVG)</translation>
    </message>
    <message>
        <source>确定清空所有图层?</source>
        <translation>모든 레이어를 지우시겠습니까?</translation>
    </message>
    <message>
        <source>画布没有任何图案</source>
        <translation>캔버스에 도형이 없습니다</translation>
    </message>
    <message>
        <source>The label files of the test grid could not be written.</source>
        <translation>테스트 매트릭스의 레이블 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>未找到摄像头，请连接摄像头后点击刷新</source>
        <translation>카메라를 찾을 수 없습니다. 카메라를 연결한 후 새로 고침을 누르세요</translation>
    </message>
    <message>
        <source>The layout item %1 cannot be engraved: %2</source>
        <translation>레이어 %1을(를) 각인할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>myGraphicsView</name>
    <message>
        <source>偏移</source>
        <translation>오프셋</translation>
    </message>
</context>
<context>
    <name>myProgress</name>
    <message>
        <source>切割次数: %1/%2</source>
        <translation>가공 횟수: %1/%2</translation>
    </message>
</context>
<context>
    <name>parameterSettings</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>预览激光亮度</source>
        <translation>미리보기 레이저 출력</translation>
    </message>
    <message>
        <source>预览速度(mm/min)</source>
        <translation>미리보기 속도(mm/min)</translation>
    </message>
    <message>
        <source>移动速度(mm/min)</source>
        <translation>이동 속도(mm/min)</translation>
    </message>
    <message>
        <source>移动距离(mm)</source>
        <translation>이동 거리(mm)</translation>
    </message>
</context>
<context>
    <name>preViewThread</name>
    <message>
        <source>Can&apos;t open file: &quot;temp.nc&quot;
</source>
        <translation>파일을 열 수 없습니다: &quot;temp.nc&quot;
</translation>
    </message>
</context>
<context>
    <name>simulation</name>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>ciphertextNC</source>
        <translation>암호화 NC</translation>
    </message>
    <message>
        <source>PlaintextNc</source>
        <translation>일반 NC</translation>
    </message>
    <message>
        <source>coordinate</source>
        <translation>좌표축</translation>
    </message>
    <message>
        <source>corner point</source>
        <translation>모서리 점</translation>
    </message>
    <message>
        <source>coordinate number</source>
        <translation>좌표 숫자</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>격자</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Tips: Display restricted area (-200,-200,400,400) | Right click to obtain coordinates</source>
        <translation>팁: 표시 제한 영역 (-200,-200,400,400) | 오른쪽 클릭으로 좌표 확인</translation>
    </message>
    <message>
        <source>NC Monitor</source>
        <translation>NC 모니터</translation>
    </message>
    <message>
        <source>src</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>최적화</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>success.</source>
        <translation>성공했습니다.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>svgInputInfo</name>
    <message>
        <source>Dialog</source>
        <translation>SVG 크기</translation>
    </message>
    <message>
        <source>width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>横纵比</source>
        <translation>비율 유지</translation>
    </message>
    <message>
        <source>height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>mm/min</source>
        <translation> mm/min</translation>
    </message>
    <message>
        <source>power</source>
        <translation>레이저 출력</translation>
    </message>
</context>
<context>
    <name>switchModeTips</name>
    <message>
        <source>Dialog</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>注意事项</source>
        <translation>주의 사항</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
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
필름 커팅 모드로 바꾸기 전에 전원을 끄고 아래 순서를 정확히 따르세요
1. 기기 전원을 끕니다(데이터 케이블도 뽑습니다)
2. 레이저 모듈을 떼고 커팅 모듈을 장착합니다
3. 커팅 모듈의 데이터 케이블을 기기에 연결합니다
4. 기기 오른쪽 스위치를 Cut(o)로 바꿉니다
5. 기기 전원을 켜고 본체 화면이 준비되면 다시 연결합니다</translation>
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
레이저 모드로 바꾸기 전에 전원을 끄고 아래 순서를 정확히 따르세요
1. 커팅 모듈을 떼고 레이저 모듈을 장착합니다
2. 기기의 레이저 헤드 데이터 케이블을 레이저 모듈에 연결합니다
3. 레이저 모듈에 에어 호스를 연결합니다
4. 기기 오른쪽 스위치를 Laser(-)로 바꿉니다
5. 기기 전원을 켜고 본체 화면이 준비되면 다시 연결합니다</translation>
    </message>
</context>
</TS>
