<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CDlgInputName</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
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
        <translation>Properties</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>New file</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>文件已经修改,是否保存?</source>
        <translation> has been modified. Save it?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don’t save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>关闭文档</source>
        <translation>Close document</translation>
    </message>
    <message>
        <source>关闭所有文档</source>
        <translation>Close all documents</translation>
    </message>
    <message>
        <source>关闭右边文档</source>
        <translation>Close documents to the right</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>用默认程序打开</source>
        <translation>Open with default program</translation>
    </message>
    <message>
        <source>重新加载</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Open file...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>Image (*.png *.jpg *.bmp);;All(*.*)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>/newfile.nc</source>
        <translation>/newfile.nc</translation>
    </message>
    <message>
        <source>无法写入文件: %1</source>
        <translation>Cannot write the file: %1</translation>
    </message>
</context>
<context>
    <name>CMenuColor</name>
    <message>
        <source>transparent</source>
        <translation>transparent</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>More colours…</translation>
    </message>
    <message>
        <source>渐变色填充</source>
        <translation>Gradient fill</translation>
    </message>
    <message>
        <source>网纹填充</source>
        <translation>Pattern fill</translation>
    </message>
</context>
<context>
    <name>CSVGDocument</name>
    <message>
        <source>No file was given.</source>
        <translation>No file was given.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>The drawing would show more than %1 shapes through its use elements.</source>
        <translation>The drawing would show more than %1 shapes through its use elements.</translation>
    </message>
    <message>
        <source>The compressed file cannot be unpacked.</source>
        <translation>The compressed file cannot be unpacked.</translation>
    </message>
    <message>
        <source>The compressed file is damaged or cut off.</source>
        <translation>The compressed file is damaged or cut off.</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text (at byte %1).</source>
        <translation>The file is not valid UTF-8 text (at byte %1).</translation>
    </message>
    <message>
        <source>The file&apos;s text encoding &quot;%1&quot; is not known.</source>
        <translation>The file&apos;s text encoding &quot;%1&quot; is not known.</translation>
    </message>
    <message>
        <source>The file is not valid %1 text.</source>
        <translation>The file is not valid %1 text.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>The file ends in the middle of the drawing; it may be cut off.</source>
        <translation>The file ends in the middle of the drawing; it may be cut off.</translation>
    </message>
    <message>
        <source>The drawing holds more than %1 elements.</source>
        <translation>The drawing holds more than %1 elements.</translation>
    </message>
    <message>
        <source>The drawing nests its elements deeper than %1 levels.</source>
        <translation>The drawing nests its elements deeper than %1 levels.</translation>
    </message>
    <message>
        <source>The drawing&apos;s entities expand beyond %1 characters or nest too deep.</source>
        <translation>The drawing&apos;s entities expand beyond %1 characters or nest too deep.</translation>
    </message>
    <message>
        <source>The file holds no drawing: it has no root element.</source>
        <translation>The file holds no drawing: it has no root element.</translation>
    </message>
    <message>
        <source>The drawing cannot be written as a file the program reads back; %1 was not changed.</source>
        <translation>The drawing cannot be written as a file the program reads back; %1 was not changed.</translation>
    </message>
    <message>
        <source>The drawing&apos;s text is larger than %1 MB.</source>
        <translation>The drawing&apos;s text is larger than %1 MB.</translation>
    </message>
    <message>
        <source>A path of the drawing has more than %1 segments.</source>
        <translation>A path of the drawing has more than %1 segments.</translation>
    </message>
    <message>
        <source>The drawing&apos;s paths have more than %1 segments.</source>
        <translation>The drawing&apos;s paths have more than %1 segments.</translation>
    </message>
    <message>
        <source>The drawing nests its elements deeper than %1 levels through its use elements.</source>
        <translation>The drawing nests its elements deeper than %1 levels through its use elements.</translation>
    </message>
</context>
<context>
    <name>CSVGView</name>
    <message>
        <source>画布大小</source>
        <translation>Canvas size</translation>
    </message>
    <message>
        <source>图形属性</source>
        <translation>Shape properties</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>/newfile.svg</source>
        <translation>/newfile.svg</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>无法重新加载文件: %1</source>
        <translation>Cannot reload the file: %1</translation>
    </message>
    <message>
        <source>图形太大，无法导出图片</source>
        <translation>The drawing is too large to export as a picture</translation>
    </message>
    <message>
        <source>无法写入文件: %1</source>
        <translation>Cannot write the file: %1</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>new file</source>
        <translation>new file</translation>
    </message>
    <message>
        <source>新文件</source>
        <translation>new file</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Open file...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>Image (*.png *.jpg *.bmp);;All(*.*)</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>解除组合</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>替换图片</source>
        <translation>Replace picture</translation>
    </message>
</context>
<context>
    <name>CameraThread</name>
    <message>
        <source>无法打开摄像头</source>
        <translation>The camera could not be opened</translation>
    </message>
    <message>
        <source>摄像头已断开</source>
        <translation>The camera was lost</translation>
    </message>
</context>
<context>
    <name>CommandQueue</name>
    <message>
        <source>Command too long for the machine (%1 characters, at most %2): %3</source>
        <translation>Command too long for the machine (%1 characters, at most %2): %3</translation>
    </message>
    <message>
        <source>Line %1 is too long for the machine (%2 characters, at most %3); nothing was sent.</source>
        <translation>Line %1 is too long for the machine (%2 characters, at most %3); nothing was sent.</translation>
    </message>
    <message>
        <source>Error message(s) received:
</source>
        <translation>Error message(s) received:
</translation>
    </message>
    <message>
        <source>The machine cannot take the character %1; the command was not sent: %2</source>
        <translation>The machine cannot take the character %1; the command was not sent: %2</translation>
    </message>
    <message>
        <source>Line %1 holds the character %2, which the machine cannot take; nothing was sent.</source>
        <translation>Line %1 holds the character %2, which the machine cannot take; nothing was sent.</translation>
    </message>
    <message>
        <source>The machine cannot take a character of the command; it was not sent: %1</source>
        <translation>The machine cannot take a character of the command; it was not sent: %1</translation>
    </message>
</context>
<context>
    <name>DialogConnectComList</name>
    <message>
        <source>设备连接方式</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>有线</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>无线</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>connect</translation>
    </message>
    <message>
        <source>IP格式错误</source>
        <translation>Invalid IP address</translation>
    </message>
    <message>
        <source>请接入串口线</source>
        <translation>Please plug in the USB cable</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>disconnect</translation>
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
        <translation>Distortion</translation>
    </message>
    <message>
        <source>低位</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>高位</source>
        <translation>High</translation>
    </message>
    <message>
        <source>捕获图片</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>图片导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>棋盘图片校准</source>
        <translation>Calibrate from photos</translation>
    </message>
    <message>
        <source>前2张棋盘必须分别对齐矩形左上角与左下角，尽量棋盘倾斜一定角度捕获照片，最好15张以上</source>
        <translation>The first 2 board photos must be aligned with the rectangle&apos;s top-left and bottom-left corners; tilt the board between photos; more than 15 photos is best</translation>
    </message>
    <message>
        <source>1.设置低位高度(mm) -&gt;</source>
        <translation>1. Low height (mm) -&gt;</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>2.1 预览</source>
        <translation>2.1 Preview</translation>
    </message>
    <message>
        <source>2.2 雕刻</source>
        <translation>2.2 Engrave</translation>
    </message>
    <message>
        <source>3.描点(Ctrl+Z撤销)</source>
        <translation>3. Mark points (Ctrl+Z undo)</translation>
    </message>
    <message>
        <source>4.保存参数</source>
        <translation>4. Save</translation>
    </message>
    <message>
        <source>5.描点校准</source>
        <translation>5. Calibrate</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;矩形顶点标点（左上,右上,右下,左下）,CTRL+Z撤回&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mark the rectangle&apos;s corners (top left, top right, bottom right, bottom left); CTRL+Z takes one back&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>1.设置高位高度(mm) -&gt;</source>
        <translation>1. High height (mm) -&gt;</translation>
    </message>
    <message>
        <source>还没有摄像头画面，无法捕获图片</source>
        <translation>No camera picture yet: nothing to capture</translation>
    </message>
    <message>
        <source>图片无法保存为 JPEG，未捕获</source>
        <translation>The picture cannot be stored as JPEG; not captured</translation>
    </message>
    <message>
        <source>请将棋盘放置在视频区域内且伴随一定倾斜角度最佳</source>
        <translation>Place the board inside the video area, best at some tilt</translation>
    </message>
    <message>
        <source>文件保存成功</source>
        <translation>File saved</translation>
    </message>
    <message>
        <source>畸变已校准完成 是否设置低位?</source>
        <translation>Distortion calibrated. Set the low height?</translation>
    </message>
    <message>
        <source>低位已设置完成 是否设置高位?</source>
        <translation>Low height set. Set the high height?</translation>
    </message>
    <message>
        <source>高位已设置完成</source>
        <translation>High height set</translation>
    </message>
    <message>
        <source>第 %1 张图片无法读取，已移除，请重新捕获</source>
        <translation>Picture %1 could not be read and was removed; please capture it again</translation>
    </message>
    <message>
        <source>镜头校准至少需要 %1 张标定板图片，现在只有 %2 张，请继续捕获（最好15张以上）</source>
        <translation>Lens calibration needs at least %1 pictures of the board; there are only %2. Please capture more (best more than 15)</translation>
    </message>
    <message>
        <source>镜头校准未采用：重投影误差为 %1 像素，超过 %2 像素，说明这些照片不能对应同一个镜头。请重新捕获更多照片（至少 %3 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>Lens calibration not used: the reprojection error is %1 pixels, above %2 pixels, so the pictures do not fit one lens. Capture more pictures again (at least %3, best more than 15), each showing the whole board, and do not change the camera&apos;s zoom while capturing.</translation>
    </message>
    <message>
        <source>重投影误差：%1 像素</source>
        <translation>Reprojection error: %1 pixels</translation>
    </message>
    <message>
        <source>镜头校准未采用：前 %1 张照片算出的焦距为 %2 像素、中心为 (%3, %4)，后 %5 张照片算出的焦距为 %6 像素、中心为 (%7, %8)，相差超出了校准本身的误差范围，说明拍摄期间镜头或变焦改变了。请重新捕获全部照片（至少 %9 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>Lens calibration not used: the first %1 pictures give a focal length of %2 pixels and a centre of (%3, %4), the last %5 pictures %6 pixels and (%7, %8); they differ by more than the calibration&apos;s own uncertainty, so the lens or the zoom changed while capturing. Capture all pictures again (at least %9, best more than 15), each showing the whole board, and do not change the camera&apos;s zoom while capturing.</translation>
    </message>
    <message>
        <source>镜头校准未采用：第 %1 张照片的重投影误差为 %2 像素，其他照片一般只有 %3 像素，说明这张照片与其他照片不能对应同一个镜头（拍摄时变焦改变了，或画面模糊）。请重新捕获全部照片（至少 %4 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>Lens calibration not used: picture %1 has a reprojection error of %2 pixels where the others mostly have %3 pixels, so it does not fit the same lens as the others (the zoom changed while capturing, or the picture is blurred). Capture all pictures again (at least %4, best more than 15), each showing the whole board, and do not change the camera&apos;s zoom while capturing.</translation>
    </message>
</context>
<context>
    <name>DrawingFile</name>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Cannot read file %1:
%2.</translation>
    </message>
    <message>
        <source>%1 不是普通文件，不能打开。</source>
        <translation>%1 is not a regular file and cannot be opened.</translation>
    </message>
    <message>
        <source>%1 大于 %2 MB，不能打开。</source>
        <translation>%1 is larger than %2 MB and cannot be opened.</translation>
    </message>
</context>
<context>
    <name>DriverInstaller</name>
    <message>
        <source>Driver installation</source>
        <translation>Driver installation</translation>
    </message>
    <message>
        <source>The machine&apos;s USB-serial adapter (CH340/CH341) is supported by the Linux kernel: no driver needs to be installed.

If the machine&apos;s port is listed but cannot be opened, your user may lack access to the serial device (for example /dev/ttyUSB0). On most systems that access comes with membership of the &quot;dialout&quot; group:

    sudo usermod -aG dialout $USER

Log out and in again afterwards.</source>
        <translation>The machine&apos;s USB-serial adapter (CH340/CH341) is supported by the Linux kernel: no driver needs to be installed.

If the machine&apos;s port is listed but cannot be opened, your user may lack access to the serial device (for example /dev/ttyUSB0). On most systems that access comes with membership of the &quot;dialout&quot; group:

    sudo usermod -aG dialout $USER

Log out and in again afterwards.</translation>
    </message>
</context>
<context>
    <name>DxfInput</name>
    <message>
        <source>The DXF file is larger than %1 MB.</source>
        <translation>The DXF file is larger than %1 MB.</translation>
    </message>
    <message>
        <source>The DXF file has a line longer than %1 characters.</source>
        <translation>The DXF file has a line longer than %1 characters.</translation>
    </message>
    <message>
        <source>Pair %1 of the DXF file states %2 items, more than the file holds.</source>
        <translation>Pair %1 of the DXF file states %2 items, more than the file holds.</translation>
    </message>
    <message>
        <source>The DXF file could not be read: %1</source>
        <translation>The DXF file could not be read: %1</translation>
    </message>
    <message>
        <source>The DXF file holds binary data; only text DXF files can be read.</source>
        <translation>The DXF file holds binary data; only text DXF files can be read.</translation>
    </message>
    <message>
        <source>DXF 文件第 %1 对的数字“%2”用了逗号；DXF 的数字要用小数点。</source>
        <translation>Pair %1 of the DXF file writes the number &quot;%2&quot; with a comma; DXF numbers take a decimal point.</translation>
    </message>
</context>
<context>
    <name>EngravingSize</name>
    <message>
        <source>设置雕刻矩形的大小</source>
        <translation>Size of the engraving rectangle</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>Height:</translation>
    </message>
</context>
<context>
    <name>Gradient</name>
    <message>
        <source>渐变色填充</source>
        <translation>Gradient fill</translation>
    </message>
    <message>
        <source>从模板选择</source>
        <translation>Choose a template</translation>
    </message>
    <message>
        <source>填充方向选择</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>渐变调整</source>
        <translation>Gradient stops</translation>
    </message>
    <message>
        <source>左键单击增加/右键单击三角形删除</source>
        <translation>Left click adds a stop / right click on a triangle removes it</translation>
    </message>
    <message>
        <source>&lt;-&gt;</source>
        <translation>&lt;-&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>JobRange</name>
    <message>
        <source>转换出的作业（%1）超出了图形的范围（%2）。</source>
        <translation>The converted job (%1) reaches beyond its drawing (%2).</translation>
    </message>
    <message>
        <source>转换出的作业（%1）超出了机器的行程（%2 × %3 mm）。</source>
        <translation>The converted job (%1) reaches beyond the machine&apos;s travel (%2 × %3 mm).</translation>
    </message>
    <message>
        <source>The layout item %1 reaches beyond the machine&apos;s travel: it moves over X %2 … %3, Y %4 … %5 mm; the travel spans X %6 … %7, Y %8 … %9 mm.</source>
        <translation>The layout item %1 reaches beyond the machine&apos;s travel: it moves over X %2 … %3, Y %4 … %5 mm; the travel spans X %6 … %7, Y %8 … %9 mm.</translation>
    </message>
</context>
<context>
    <name>LayoutEntries</name>
    <message>
        <source>rectangle</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>text “%1”</source>
        <translation>text “%1”</translation>
    </message>
    <message>
        <source>SVG file %1</source>
        <translation>SVG file %1</translation>
    </message>
    <message>
        <source>barcode “%1”</source>
        <translation>barcode “%1”</translation>
    </message>
    <message>
        <source>QR code “%1”</source>
        <translation>QR code “%1”</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>%1 (X %2, Y %3)</source>
        <translation>%1 (X %2, Y %3)</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>line</source>
        <translation>line</translation>
    </message>
</context>
<context>
    <name>LineSegmentOKWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>Line</translation>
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
        <translation>the device was removed</translation>
    </message>
    <message>
        <source>设备输入/输出错误</source>
        <translation>input/output error on the device</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>图层编辑</source>
        <translation>Layer editing</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source> 水平翻转</source>
        <translation> Flip horizontally</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source> 垂直翻转</source>
        <translation> Flip vertically</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source> 矩形</source>
        <translation> Rectangle</translation>
    </message>
    <message>
        <source>三角形</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source> 三角形</source>
        <translation> Triangle</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source> 圆形</source>
        <translation> Circle</translation>
    </message>
    <message>
        <source>渐变生成</source>
        <translation>Generate test matrix</translation>
    </message>
    <message>
        <source> 矩阵</source>
        <translation> Matrix</translation>
    </message>
    <message>
        <source>选中</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>Line segment</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>Freehand</translation>
    </message>
    <message>
        <source>矢量</source>
        <translation>Vector</translation>
    </message>
    <message>
        <source>条码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source> 定位</source>
        <translation> Locate</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>Locate</translation>
    </message>
    <message>
        <source>撤回</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>零点</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>反色</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>位置(mm)</source>
        <translation>Position (mm)</translation>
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
        <translation>Size (mm)</translation>
    </message>
    <message>
        <source> 宽</source>
        <translation> W</translation>
    </message>
    <message>
        <source> 高</source>
        <translation> H</translation>
    </message>
    <message>
        <source>旋转角度</source>
        <translation>Rotation angle</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>仿真</source>
        <translation>Simulate</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>校准操作</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>设置物体高度</source>
        <translation>Object height</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>参数调整</source>
        <translation>Picture settings</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>全填充</source>
        <translation>Full fill</translation>
    </message>
    <message>
        <source>自定义填充</source>
        <translation>Custom fill</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>0,0,0</source>
        <translation>0,0,0</translation>
    </message>
    <message>
        <source>大小(mm)</source>
        <translation>Size (mm)</translation>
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
        <translation>Text</translation>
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
        <translation>Font</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>条码设置</source>
        <translation>Barcode settings</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>调整</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>清晰度</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>B/W</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <source>轮廓</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>原灰</source>
        <translation>Native gray</translation>
    </message>
    <message>
        <source>打印方式:</source>
        <translation>Engraving order:</translation>
    </message>
    <message>
        <source>过扫描</source>
        <translation>Overscan</translation>
    </message>
    <message>
        <source>上下逐行</source>
        <translation>Row by row</translation>
    </message>
    <message>
        <source>里外旋转</source>
        <translation>Inside out</translation>
    </message>
    <message>
        <source>外里旋转</source>
        <translation>Outside in</translation>
    </message>
    <message>
        <source>最低激光功率(%):</source>
        <translation>Lowest laser power (%):</translation>
    </message>
    <message>
        <source>最高激光功率(%):</source>
        <translation>Highest laser power (%):</translation>
    </message>
    <message>
        <source>最高雕刻速度(mm/min):</source>
        <translation>Highest engraving speed (mm/min):</translation>
    </message>
    <message>
        <source>打印次数(默认1次)</source>
        <translation>Passes (default 1)</translation>
    </message>
</context>
<context>
    <name>NCSetDialog</name>
    <message>
        <source>NC文件参数设置</source>
        <translation>NC file settings</translation>
    </message>
    <message>
        <source>坐标偏移：</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>激光功率：</source>
        <translation>Laser power:</translation>
    </message>
    <message>
        <source>切割速度：</source>
        <translation>Cutting speed:</translation>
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
        <translation>Wi-Fi module</translation>
    </message>
    <message>
        <source>当前网络名称</source>
        <translation>Current network</translation>
    </message>
    <message>
        <source>当前模式</source>
        <translation>Current mode</translation>
    </message>
    <message>
        <source>当前IP</source>
        <translation>Current IP</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>网络名称</source>
        <translation>Network name</translation>
    </message>
    <message>
        <source>网络密码</source>
        <translation>Network password</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>步骤1</source>
        <translation>Step 1</translation>
    </message>
    <message>
        <source> 写入</source>
        <translation> Write</translation>
    </message>
    <message>
        <source>步骤2</source>
        <translation>Step 2</translation>
    </message>
    <message>
        <source>系统重置生效</source>
        <translation>Restart to apply</translation>
    </message>
    <message>
        <source>步骤3</source>
        <translation>Step 3</translation>
    </message>
    <message>
        <source> 读取</source>
        <translation> Read</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>OFF</translation>
    </message>
</context>
<context>
    <name>ParameterSettingAdjustment</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>QFtp</name>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Aborted</translation>
    </message>
    <message>
        <source>An argument holds a line break or a NUL character</source>
        <translation>An argument holds a line break or a NUL character</translation>
    </message>
    <message>
        <source>There is no file to upload</source>
        <translation>There is no file to upload</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Connecting to host failed:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Login failed:
%1</translation>
    </message>
    <message>
        <source>Listing directory failed:
%1</source>
        <translation>Listing directory failed:
%1</translation>
    </message>
    <message>
        <source>Changing directory failed:
%1</source>
        <translation>Changing directory failed:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Downloading file failed:
%1</translation>
    </message>
    <message>
        <source>Uploading file failed:
%1</source>
        <translation>Uploading file failed:
%1</translation>
    </message>
    <message>
        <source>Removing file failed:
%1</source>
        <translation>Removing file failed:
%1</translation>
    </message>
    <message>
        <source>Creating directory failed:
%1</source>
        <translation>Creating directory failed:
%1</translation>
    </message>
    <message>
        <source>Removing directory failed:
%1</source>
        <translation>Removing directory failed:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Connection closed</translation>
    </message>
</context>
<context>
    <name>QFtpDTP</name>
    <message>
        <source>Writing the downloaded data failed: %1</source>
        <translation>Writing the downloaded data failed: %1</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes</source>
        <translation>The download ended after %1 of %2 bytes</translation>
    </message>
</context>
<context>
    <name>QFtpDemo</name>
    <message>
        <source>请先打开(sdCard)连接</source>
        <translation>Please open the SD card connection first</translation>
    </message>
    <message>
        <source>没有IP</source>
        <translation>No IP address</translation>
    </message>
    <message>
        <source>关闭(sdCrad)连接</source>
        <translation>Close SD card connection</translation>
    </message>
    <message>
        <source>打开(sdCard)连接</source>
        <translation>Open SD card connection</translation>
    </message>
    <message>
        <source>正在连接到服务器...</source>
        <translation>Connecting to the server...</translation>
    </message>
    <message>
        <source>正在登陆...</source>
        <translation>Logging in...</translation>
    </message>
    <message>
        <source>正在下载...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>连接服务器出现错误:%1</source>
        <translation>Cannot connect to the server: %1</translation>
    </message>
    <message>
        <source>连接到服务器成功</source>
        <translation>Connected to the server</translation>
    </message>
    <message>
        <source>登录出现错误:%1</source>
        <translation>Login failed: %1</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>Logged in</translation>
    </message>
    <message>
        <source>已经完成下载</source>
        <translation>Download finished</translation>
    </message>
    <message>
        <source>下载出现错误:%1</source>
        <translation>Download failed: %1</translation>
    </message>
    <message>
        <source>上传出现错误:%1</source>
        <translation>Upload failed: %1</translation>
    </message>
    <message>
        <source>已经完成上传</source>
        <translation>Upload finished</translation>
    </message>
    <message>
        <source>名字</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;empty&gt;</translation>
    </message>
    <message>
        <source>该目录为空</source>
        <translation>This folder is empty</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Save file as</translation>
    </message>
    <message>
        <source>G-Code files (*.nc)</source>
        <translation>G-Code files (*.nc)</translation>
    </message>
    <message>
        <source>FTP Unable to save the file %1: %2.</source>
        <translation>Cannot save the file %1: %2.</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Delete the file </translation>
    </message>
    <message>
        <source>文件?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>确认雕刻</source>
        <translation>Engrave the file </translation>
    </message>
</context>
<context>
    <name>QFtpPI</name>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Active mode is not available on this connection</source>
        <translation>Active mode is not available on this connection</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Aborted</translation>
    </message>
    <message>
        <source>Connected to host %1</source>
        <translation>Connected to host %1</translation>
    </message>
    <message>
        <source>Connection refused for data connection</source>
        <translation>Connection refused for data connection</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>Host %1 not found</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Connection refused to host %1</translation>
    </message>
    <message>
        <source>Connection timed out to host %1</source>
        <translation>Connection timed out to host %1</translation>
    </message>
    <message>
        <source>The server sent an overlong reply; the connection was closed</source>
        <translation>The server sent an overlong reply; the connection was closed</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An instance of the application is already running.</source>
        <translation>An instance of the application is already running.</translation>
    </message>
    <message>
        <source>The lock file %1 belongs to no running copy of the program, but it cannot be taken over (%2). Remove that file and start the program again.</source>
        <translation>The lock file %1 belongs to no running copy of the program, but it cannot be taken over (%2). Remove that file and start the program again.</translation>
    </message>
    <message>
        <source>The program cannot write in its data folder %1 (%2). It keeps its settings and working files there: make the folder writable and start the program again.</source>
        <translation>The program cannot write in its data folder %1 (%2). It keeps its settings and working files there: make the folder writable and start the program again.</translation>
    </message>
    <message>
        <source>The program&apos;s font cannot be loaded: the installation is damaged.</source>
        <translation>The program&apos;s font cannot be loaded: the installation is damaged.</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be created. Check that the data folder can be written and start the program again.</source>
        <translation>The working folder %1 cannot be created. Check that the data folder can be written and start the program again.</translation>
    </message>
    <message>
        <source>The program&apos;s style sheet cannot be loaded: the installation is damaged.</source>
        <translation>The program&apos;s style sheet cannot be loaded: the installation is damaged.</translation>
    </message>
</context>
<context>
    <name>SVG2NCMainWindow</name>
    <message>
        <source>工作范围:</source>
        <translation>Work area:</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>每mm像素个数</source>
        <translation>Pixels per mm</translation>
    </message>
    <message>
        <source>载入旋转角度:</source>
        <translation>Rotation on loading:</translation>
    </message>
    <message>
        <source>打开SVG</source>
        <translation>Open SVG</translation>
    </message>
    <message>
        <source>坐标偏离</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>激光功率:</source>
        <translation>Laser power:</translation>
    </message>
    <message>
        <source>加工速度:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>生成NC</source>
        <translation>Make G-code</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Open file...</translation>
    </message>
</context>
<context>
    <name>SliderBox</name>
    <message>
        <source>Title:</source>
        <translation>Title:</translation>
    </message>
</context>
<context>
    <name>SvgEditWindow</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>间隙：</source>
        <translation>Gap:</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>Copies:</translation>
    </message>
    <message>
        <source>图片文件(*.bmp *.png *.jpg *.jpeg);;矢量文件(*.svg)</source>
        <translation>Pictures (*.bmp *.png *.jpg *.jpeg);;Vector files (*.svg)</translation>
    </message>
    <message>
        <source>无法读取图片：%1</source>
        <translation>Cannot read the picture: %1</translation>
    </message>
    <message>
        <source>图片描摹失败：%1</source>
        <translation>Tracing the picture failed: %1</translation>
    </message>
    <message>
        <source>这个文件里没有可以切割的线条。</source>
        <translation>This file holds no lines to cut.</translation>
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
        <translation>No drawing to convert in %1.</translation>
    </message>
    <message>
        <source>Not a valid SVG file</source>
        <translation>Not a valid SVG file</translation>
    </message>
    <message>
        <source>readSecond failed</source>
        <translation>The file is not an SVG drawing</translation>
    </message>
    <message>
        <source>图中只有转换器不读的元素：%1。</source>
        <translation>The drawing holds only elements the converter does not read: %1.</translation>
    </message>
</context>
<context>
    <name>SvgText</name>
    <message>
        <source>图形太大，不能打开。</source>
        <translation>The drawing is too large to open.</translation>
    </message>
</context>
<context>
    <name>UIPattern</name>
    <message>
        <source>网纹填充</source>
        <translation>Pattern fill</translation>
    </message>
    <message>
        <source>预览区</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>填充图案选择</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>网纹颜色</source>
        <translation>Pattern colours</translation>
    </message>
    <message>
        <source>前景色:</source>
        <translation>Marks:</translation>
    </message>
    <message>
        <source>背景色:</source>
        <translation>Ground:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>UIRotateSlider</name>
    <message>
        <source>旋转滑动块</source>
        <translation>Rotation slider</translation>
    </message>
</context>
<context>
    <name>cameraGraphicsView</name>
    <message>
        <source>激光运动到机器左上角</source>
        <translation>Move the laser to the machine&apos;s top-left corner</translation>
    </message>
</context>
<context>
    <name>curlThread</name>
    <message>
        <source>cmd=&quot;reportstatus&quot; 错误信息:%1</source>
        <translation>cmd=&quot;reportstatus&quot; error: %1</translation>
    </message>
</context>
<context>
    <name>dxfParmeter</name>
    <message>
        <source>Dialog</source>
        <translation>DXF job</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>speed</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>power</translation>
    </message>
</context>
<context>
    <name>formInfo</name>
    <message>
        <source>表格信息</source>
        <translation>Table info</translation>
    </message>
    <message>
        <source>矩阵参数</source>
        <translation>Matrix settings</translation>
    </message>
    <message>
        <source>行(功率)</source>
        <translation>Rows (power)</translation>
    </message>
    <message>
        <source>列(速度)</source>
        <translation>Columns (speed)</translation>
    </message>
    <message>
        <source>最小功率</source>
        <translation>Min power</translation>
    </message>
    <message>
        <source>最大功率</source>
        <translation>Max power</translation>
    </message>
    <message>
        <source>最小速度</source>
        <translation>Min speed</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>Max speed</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>显示文字</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fenlow&lt;br/&gt;Version: %1&lt;br/&gt;Licence: GNU GPL, version 3 or later&lt;br/&gt;Copyright © the Fenlow developers&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fenlow&lt;br/&gt;Version: %1&lt;br/&gt;Licence: GNU GPL, version 3 or later&lt;br/&gt;Copyright © the Fenlow developers&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;This program comes with ABSOLUTELY NO WARRANTY.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;This program comes with ABSOLUTELY NO WARRANTY.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>GRBL settings</translation>
    </message>
    <message>
        <source>参数配置</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>GRBL settings</translation>
    </message>
    <message>
        <source>(steppulse, usec) 步进脉冲时间，建议10us</source>
        <translation>(steppulse, usec) Step pulse time, 10 µs recommended</translation>
    </message>
    <message>
        <source>(step idle delay, msec) 步进电机除能延迟时间</source>
        <translation>(step idle delay, msec) Delay before the stepper motors are disabled</translation>
    </message>
    <message>
        <source>(stepport invert, mask) 步进电机驱动端口有效位掩码</source>
        <translation>(stepport invert, mask) Step port invert mask</translation>
    </message>
    <message>
        <source>(dirport invert, mask) 步进电机驱动方向位掩码</source>
        <translation>(dirport invert, mask) Direction port invert mask</translation>
    </message>
    <message>
        <source>(stepenable invert, bool) 步进电机使能取反有效位设置</source>
        <translation>(stepenable invert, bool) Invert the stepper enable pin</translation>
    </message>
    <message>
        <source>(limit pins invert, bool) 限位IO口取反有效位设置</source>
        <translation>(limit pins invert, bool) Invert the limit switch pins</translation>
    </message>
    <message>
        <source>(probe pin invert, bool) 探针IO口取反有效位设置</source>
        <translation>(probe pin invert, bool) Invert the probe pin</translation>
    </message>
    <message>
        <source>(status report, mask) 状态报告掩码</source>
        <translation>(status report, mask) Status report mask</translation>
    </message>
    <message>
        <source>(junction deviation, mm) 节点偏差</source>
        <translation>(junction deviation, mm) Junction deviation</translation>
    </message>
    <message>
        <source>(arc tolerance, mm) 圆弧公差</source>
        <translation>(arc tolerance, mm) Arc tolerance</translation>
    </message>
    <message>
        <source>(report inches, bool) 位置坐标的单位设置</source>
        <translation>(report inches, bool) Report positions in inches</translation>
    </message>
    <message>
        <source>(soft limits, bool) 软限位开关</source>
        <translation>(soft limits, bool) Soft limits</translation>
    </message>
    <message>
        <source>(hard limits, bool) 硬限位开关</source>
        <translation>(hard limits, bool) Hard limits</translation>
    </message>
    <message>
        <source>(homing cycle, bool) 归位使能位</source>
        <translation>(homing cycle, bool) Enable homing</translation>
    </message>
    <message>
        <source>(homing dir invert, mask) 归位方向位掩码</source>
        <translation>(homing dir invert, mask) Homing direction invert mask</translation>
    </message>
    <message>
        <source>(homing feed, mm/min) 归位进给速率</source>
        <translation>(homing feed, mm/min) Homing feed rate</translation>
    </message>
    <message>
        <source>(homing seek, mm/min) 归位快速速率</source>
        <translation>(homing seek, mm/min) Homing seek rate</translation>
    </message>
    <message>
        <source>(homing debounce, msec) 归位边界反弹时间</source>
        <translation>(homing debounce, msec) Homing switch debounce time</translation>
    </message>
    <message>
        <source>(homing pull-off, mm) 归位点坐标离限位器触发点的距离</source>
        <translation>(homing pull-off, mm) Distance between the home position and the switch trigger point</translation>
    </message>
    <message>
        <source>(rmp)最大主轴转速</source>
        <translation>(rpm) Maximum spindle speed (laser power)</translation>
    </message>
    <message>
        <source>(rmp)最小主轴转速</source>
        <translation>(rpm) Minimum spindle speed (laser power)</translation>
    </message>
    <message>
        <source>(boolean)激光模式</source>
        <translation>(boolean) Laser mode</translation>
    </message>
    <message>
        <source>(x, step/mm) x轴速度转化参数 步/毫米</source>
        <translation>(x, step/mm) X axis steps per millimetre</translation>
    </message>
    <message>
        <source>(y, step/mm) y轴速度转化参数 步/毫米</source>
        <translation>(y, step/mm) Y axis steps per millimetre</translation>
    </message>
    <message>
        <source>(z, step/mm) z轴速度转化参数 步/毫米</source>
        <translation>(z, step/mm) Z axis steps per millimetre</translation>
    </message>
    <message>
        <source>(x max rate, mm/min) x轴最大速率 毫米/分钟</source>
        <translation>(x max rate, mm/min) X axis maximum rate, mm/min</translation>
    </message>
    <message>
        <source>(y max rate, mm/min) y轴最大速率 毫米/分钟</source>
        <translation>(y max rate, mm/min) Y axis maximum rate, mm/min</translation>
    </message>
    <message>
        <source>(z max rate, mm/min) z轴最大速率 毫米/分钟</source>
        <translation>(z max rate, mm/min) Z axis maximum rate, mm/min</translation>
    </message>
    <message>
        <source>(x accel, mm/sec2) x轴加速度 毫米/(s2)</source>
        <translation>(x accel, mm/sec2) X axis acceleration, mm/s²</translation>
    </message>
    <message>
        <source>(y accel, mm/sec2) y轴加速度 毫米/(s2)</source>
        <translation>(y accel, mm/sec2) Y axis acceleration, mm/s²</translation>
    </message>
    <message>
        <source>(z accel, mm/sec2) z轴加速度 毫米/(s2)</source>
        <translation>(z accel, mm/sec2) Z axis acceleration, mm/s²</translation>
    </message>
    <message>
        <source>(x max travel, mm) x轴最大行程</source>
        <translation>(x max travel, mm) X axis maximum travel</translation>
    </message>
    <message>
        <source>(y max travel, mm) y轴最大行程</source>
        <translation>(y max travel, mm) Y axis maximum travel</translation>
    </message>
    <message>
        <source>(z max travel, mm) z轴最大行程</source>
        <translation>(z max travel, mm) Z axis maximum travel</translation>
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
        <translation>G-code</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Keyboard control</source>
        <translation>Keyboard control</translation>
    </message>
    <message>
        <source>Laser power(2)</source>
        <translation>Laser power (2)</translation>
    </message>
    <message>
        <source>Spindle on/off</source>
        <translation>Laser on/off</translation>
    </message>
    <message>
        <source>Z  Speed(mm/min):</source>
        <translation>Z speed (mm/min):</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>  当前文件</source>
        <translation>  Current file</translation>
    </message>
    <message>
        <source>输入文件名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source> 查找</source>
        <translation> Search</translation>
    </message>
    <message>
        <source> 关闭(sdCrad)连接</source>
        <translation> Close SD card connection</translation>
    </message>
    <message>
        <source> 返回 上一级</source>
        <translation> Up one level</translation>
    </message>
    <message>
        <source>雕刻</source>
        <translation>Engrave</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>暂停/继续</source>
        <translation>Pause/Resume</translation>
    </message>
    <message>
        <source> 上传</source>
        <translation> Upload</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>编辑区上传</source>
        <translation>Upload layout</translation>
    </message>
    <message>
        <source> 中断</source>
        <translation> Abort</translation>
    </message>
    <message>
        <source>自定义模式</source>
        <translation>Custom mode</translation>
    </message>
    <message>
        <source> 退膜</source>
        <translation> Hand back film</translation>
    </message>
    <message>
        <source>移动控制</source>
        <translation>Jog</translation>
    </message>
    <message>
        <source>home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Auto focus</translation>
    </message>
    <message>
        <source>Z轴对焦</source>
        <translation>Z-axis focus</translation>
    </message>
    <message>
        <source>零点设定</source>
        <translation>Work zero</translation>
    </message>
    <message>
        <source>移动归零</source>
        <translation>Set XY zero</translation>
    </message>
    <message>
        <source>对焦归零</source>
        <translation>Set Z zero</translation>
    </message>
    <message>
        <source>夹具控制</source>
        <translation>Clamp</translation>
    </message>
    <message>
        <source>松开</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>夹紧</source>
        <translation>Clamp</translation>
    </message>
    <message>
        <source> 移动距离:
(mm)</source>
        <translation> Jog distance:
(mm)</translation>
    </message>
    <message>
        <source> 移动速度:
(mm/min)</source>
        <translation> Jog speed:
(mm/min)</translation>
    </message>
    <message>
        <source> 预览速度:
(mm/min)</source>
        <translation> Preview speed:
(mm/min)</translation>
    </message>
    <message>
        <source> 激光预览功率(%):</source>
        <translation> Preview laser power (%):</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>打印控制</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>边框预览</source>
        <translation>Frame preview</translation>
    </message>
    <message>
        <source>开始雕刻</source>
        <translation>Start engraving</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Laser power</source>
        <translation>Laser power</translation>
    </message>
    <message>
        <source>机器状态</source>
        <translation>Machine state</translation>
    </message>
    <message>
        <source>Work coordinates:</source>
        <translation>Work coordinates:</translation>
    </message>
    <message>
        <source>Machine coordinates:</source>
        <translation>Machine coordinates:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>机器控制</source>
        <translation>Machine control</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Zero XY</source>
        <translation>Zero XY</translation>
    </message>
    <message>
        <source>Zero Z</source>
        <translation>Zero Z</translation>
    </message>
    <message>
        <source>Laser focusing</source>
        <translation>Laser focusing</translation>
    </message>
    <message>
        <source>Return to origin</source>
        <translation>Return to origin</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>User commands</source>
        <translation>User commands</translation>
    </message>
    <message>
        <source>Send command</source>
        <translation>Send command</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Clear console</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Recent files</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>&amp;Windows</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>&amp;Service</translation>
    </message>
    <message>
        <source>PreViewModel</source>
        <translation>Preview mode</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;NetWork</source>
        <translation>&amp;Network</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Open n&amp;c</source>
        <translation>Open n&amp;c file</translation>
    </message>
    <message>
        <source>Crop Encryption</source>
        <translation>Open encrypted job</translation>
    </message>
    <message>
        <source>Open &amp;dxf</source>
        <translation>Open &amp;DXF</translation>
    </message>
    <message>
        <source>Open &amp;svg</source>
        <translation>Open &amp;SVG</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Device</translation>
    </message>
    <message>
        <source>&amp;Modification</source>
        <translation>&amp;Modification</translation>
    </message>
    <message>
        <source>&amp;Visualizer</source>
        <translation>&amp;Visualizer</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Console</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;MachineSeetings</source>
        <translation>&amp;Machine settings</translation>
    </message>
    <message>
        <source>Global Preview</source>
        <translation>Global preview</translation>
    </message>
    <message>
        <source>All Preview</source>
        <translation>Full preview</translation>
    </message>
    <message>
        <source>Single PreView</source>
        <translation>Single preview</translation>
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
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Drive instatllation</source>
        <translation>&amp;Driver installation</translation>
    </message>
    <message>
        <source>Download Portal</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Wi-Fi settings</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save &amp;transformed as...</source>
        <translation>Save &amp;transformed as...</translation>
    </message>
    <message>
        <source>Type A</source>
        <translation>Type A</translation>
    </message>
    <message>
        <source>Type B</source>
        <translation>Type B</translation>
    </message>
    <message>
        <source>Preview laser brightness</source>
        <translation>Preview laser power</translation>
    </message>
    <message>
        <source>Moving distance</source>
        <translation>Jog distance</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>Jog speed</translation>
    </message>
    <message>
        <source>Preview speed</source>
        <translation>Preview speed</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Queue</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Door</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>Jog</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Don&apos;t show again</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>Rows %1</translation>
    </message>
    <message>
        <source>buffer</source>
        <translation>Buffer</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>显示畸变按钮</source>
        <translation>Show distortion button</translation>
    </message>
    <message>
        <source>机器重置</source>
        <translation>Reset machine</translation>
    </message>
    <message>
        <source>File sending in progress. Terminate and exit?</source>
        <translation>File sending in progress. Terminate and exit?</translation>
    </message>
    <message>
        <source>机器状态 : </source>
        <translation>State: </translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>connect</translation>
    </message>
    <message>
        <source>无线已连接</source>
        <translation>Wi-Fi connected</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>disconnect</translation>
    </message>
    <message>
        <source>端口繁忙</source>
        <translation>Port busy</translation>
    </message>
    <message>
        <source>Port opened</source>
        <translation>Port opened</translation>
    </message>
    <message>
        <source>有线已连接</source>
        <translation>USB connected</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>尝试连接中</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>没有数据返回,检测波特率是否设置成功</source>
        <translation>No data received; check that the baud rate is set correctly</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>connection</translation>
    </message>
    <message>
        <source>串口连接成功</source>
        <translation>Serial port connected</translation>
    </message>
    <message>
        <source>请连接串口</source>
        <translation>Please connect the serial port</translation>
    </message>
    <message>
        <source>错误信息:%1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>IP is not reachable</source>
        <translation>IP address not reachable</translation>
    </message>
    <message>
        <source>Buffer %1/127</source>
        <translation>Buffer %1/127</translation>
    </message>
    <message>
        <source>开始预览</source>
        <translation>Frame preview</translation>
    </message>
    <message>
        <source>机器没有进入空闲状态,其余命令已取消</source>
        <translation>The machine did not become idle; the remaining commands were cancelled</translation>
    </message>
    <message>
        <source>Job done.
Time elapsed: %1</source>
        <translation>Job done.
Time elapsed: %1</translation>
    </message>
    <message>
        <source>Confirm to interrupt the laser?</source>
        <translation>Interrupt the laser?</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>正在发送文件,不能切换模式</source>
        <translation>A file is being sent; the mode cannot be switched now</translation>
    </message>
    <message>
        <source>机器坐标(X Y Z) : %1 %2 %3</source>
        <translation>Machine (X Y Z): %1 %2 %3</translation>
    </message>
    <message>
        <source>工作坐标(X Y Z) : %1 %2 %3</source>
        <translation>Work (X Y Z): %1 %2 %3</translation>
    </message>
    <message>
        <source>速度(毫米/分钟) : %1</source>
        <translation>Speed: %1 mm/min</translation>
    </message>
    <message>
        <source>功率 : %1</source>
        <translation>Power: %1</translation>
    </message>
    <message>
        <source>硬件(网络)已初始化</source>
        <translation>The machine (network) has started</translation>
    </message>
    <message>
        <source>为了机器准确性,对其进行归位?</source>
        <translation>Home the machine now so that it works accurately?</translation>
    </message>
    <message>
        <source>Restore  origin:
%1, %2, %3</source>
        <translation>Restore origin:
%1, %2, %3</translation>
    </message>
    <message>
        <source>选择模式</source>
        <translation>Choose mode</translation>
    </message>
    <message>
        <source>切膜模式</source>
        <translation>Film cutting</translation>
    </message>
    <message>
        <source>除胶模式</source>
        <translation>Glue removal</translation>
    </message>
    <message>
        <source>请切换到编辑区域操作</source>
        <translation>Please switch to the edit area first</translation>
    </message>
    <message>
        <source>编辑区域没有图案可上传</source>
        <translation>The edit area has no pattern to upload</translation>
    </message>
    <message>
        <source>机器坐标(X Y Z) : %1  %2  %3</source>
        <translation>Machine (X Y Z): %1  %2  %3</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>请连接机器使用</source>
        <translation>Please connect the machine first</translation>
    </message>
    <message>
        <source>No download page is set: put its address under &quot;%1&quot; in the settings file.</source>
        <translation>No download page is set: put its address under &quot;%1&quot; in the settings file.</translation>
    </message>
    <message>
        <source>The download page &quot;%1&quot; cannot be opened.</source>
        <translation>The download page &quot;%1&quot; cannot be opened.</translation>
    </message>
    <message>
        <source>已超出画布区域</source>
        <translation>Outside the work area</translation>
    </message>
    <message>
        <source>Determine the initialization return point?</source>
        <translation>Set the initial return point?</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>点太快了</source>
        <translation>Too many clicks, please wait</translation>
    </message>
    <message>
        <source>没有选中图案</source>
        <translation>No pattern selected</translation>
    </message>
    <message>
        <source>没有GCode数据</source>
        <translation>No G-code loaded</translation>
    </message>
    <message>
        <source>No preview information.</source>
        <translation>No preview information.</translation>
    </message>
    <message>
        <source>停止预览</source>
        <translation>Stop preview</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: there is no such file.</source>
        <translation>Cannot open &quot;%1&quot;: there is no such file.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: it is not a regular file.</source>
        <translation>Cannot open &quot;%1&quot;: it is not a regular file.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Cannot open &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a G-code file: it holds binary data.</source>
        <translation>&quot;%1&quot; is not a G-code file: it holds binary data.</translation>
    </message>
    <message>
        <source>A job is being sent: no other job can be loaded until it ends.</source>
        <translation>A job is being sent: no other job can be loaded until it ends.</translation>
    </message>
    <message>
        <source>Open job file</source>
        <translation>Open job file</translation>
    </message>
    <message>
        <source>Connection to the machine lost: %1</source>
        <translation>Connection to the machine lost: %1</translation>
    </message>
    <message>
        <source>The connection to the machine was lost during the job, at line %1 of %2 (%3). The job was stopped.</source>
        <translation>The connection to the machine was lost during the job, at line %1 of %2 (%3). The job was stopped.</translation>
    </message>
    <message>
        <source>The machine restarted during the job, at line %1 of %2. The job was stopped.</source>
        <translation>The machine restarted during the job, at line %1 of %2. The job was stopped.</translation>
    </message>
    <message>
        <source>nc file(*.nc *.NC)</source>
        <translation>NC file (*.nc *.NC)</translation>
    </message>
    <message>
        <source>Time:%1s</source>
        <translation>Time:%1s</translation>
    </message>
    <message>
        <source>The machine is in check mode: the job was ended and the head was not moved back.</source>
        <translation>The machine is in check mode: the job was ended and the head was not moved back.</translation>
    </message>
    <message>
        <source>Open NC file</source>
        <translation>Open NC file</translation>
    </message>
    <message>
        <source>GCode file (*.nc *.ncc *.ngc *.tap *.txt)</source>
        <translation>G-code file (*.nc *.ncc *.ngc *.tap *.txt)</translation>
    </message>
    <message>
        <source>Open DXF file</source>
        <translation>Open DXF file</translation>
    </message>
    <message>
        <source>CAD file (*.dxf)</source>
        <translation>CAD file (*.dxf)</translation>
    </message>
    <message>
        <source>Open SVG file</source>
        <translation>Open SVG file</translation>
    </message>
    <message>
        <source>SVG file (*.svg)</source>
        <translation>SVG file (*.svg)</translation>
    </message>
    <message>
        <source>whole file (*.nc *.ncc *.ngc *.tap *.txt *.dxf *.svg)</source>
        <translation>Supported files (*.nc *.ncc *.ngc *.tap *.txt *.dxf *.svg)</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>All files (*.*);;图像文件 (*.png *.jpg *.bmp *.jpeg)</source>
        <translation>All files (*.*);;Images (*.png *.jpg *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>该模式不支持生成文件</source>
        <translation>This mode cannot make a file</translation>
    </message>
    <message>
        <source>没有数据</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Save file as</translation>
    </message>
    <message>
        <source>G-Code files (*.nc)</source>
        <translation>G-code files (*.nc)</translation>
    </message>
    <message>
        <source>The targetFile is open failed.</source>
        <translation>The target file could not be opened.</translation>
    </message>
    <message>
        <source>Cannot read the DXF file &quot;%1&quot;: %2</source>
        <translation>Cannot read the DXF file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>tempPreView open failed</source>
        <translation>The working job file could not be written</translation>
    </message>
    <message>
        <source>排版中有 %1 个项目。程序不保存排版，关闭后它们将丢失。</source>
        <translation>The layout holds %1 item(s). The program does not keep the layout: they will be lost when the window closes.</translation>
    </message>
    <message>
        <source>仍然关闭</source>
        <translation>Close anyway</translation>
    </message>
    <message>
        <source>无法打开“%1”：文件名中有不属于本系统编码的字节（%2: %3），无法按此名称找到文件。请给文件改名后再打开。</source>
        <translation>Cannot open &quot;%1&quot;: the file name holds bytes that are no text in this system&apos;s encoding (%2: %3), so the file cannot be reached by this name. Rename the file and open it again.</translation>
    </message>
    <message>
        <source>“%1”不是 G 代码文件：其中没有一行是 G 代码。</source>
        <translation>&quot;%1&quot; is not a G-code file: no line of it is G-code.</translation>
    </message>
    <message>
        <source>“%1”无法发送到机器：第 %2 行的字符数超过机器行缓冲区所能容纳的 %3 个（不计空白和注释）。</source>
        <translation>&quot;%1&quot; cannot be sent to the machine: line %2 holds more characters than the machine&apos;s line buffer takes (%3, blanks and comments not counted).</translation>
    </message>
    <message>
        <source>“%1”不是为本机加密的作业：解密后第 %2 行含有 G 代码中不会出现的字符。它可能是未加密的作业（请用“打开”），或是用其他密钥加密的。</source>
        <translation>&quot;%1&quot; is not a job enciphered for this machine: deciphered, line %2 holds characters no G-code holds. It may be a plain job (use Open) or one enciphered with another key.</translation>
    </message>
    <message>
        <source>“%1”不是完整的加密作业：它在一行的中间结束，文件被截断了。</source>
        <translation>&quot;%1&quot; is not a whole enciphered job: it ends in the middle of a line, so the file was cut short.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: its name holds bytes that are no text in the system&apos;s encoding (%2), so no file can be found by it. Rename the file and open it again.</source>
        <translation>Cannot open &quot;%1&quot;: its name holds bytes that are no text in the system&apos;s encoding (%2), so no file can be found by it. Rename the file and open it again.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not opened: at %2 MB it is larger than the %3 MB a job file may have.</source>
        <translation>&quot;%1&quot; is not opened: at %2 MB it is larger than the %3 MB a job file may have.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not opened: it holds more than the %2 lines a job may have.</source>
        <translation>&quot;%1&quot; is not opened: it holds more than the %2 lines a job may have.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an enciphered job: deciphered, it holds binary data. It may be enciphered with another key.</source>
        <translation>&quot;%1&quot; is not an enciphered job: deciphered, it holds binary data. It may be enciphered with another key.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be sent to the machine: line %2 holds more than the %3 characters the machine&apos;s receive buffer takes, comments included.</source>
        <translation>&quot;%1&quot; cannot be sent to the machine: line %2 holds more than the %3 characters the machine&apos;s receive buffer takes, comments included.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an enciphered job: it is a plain G-code job. Open it as a G-code file.</source>
        <translation>&quot;%1&quot; is not an enciphered job: it is a plain G-code job. Open it as a G-code file.</translation>
    </message>
    <message>
        <source>The job has %1 lines, more than the %2 a job may have; it is not loaded.</source>
        <translation>The job has %1 lines, more than the %2 a job may have; it is not loaded.</translation>
    </message>
    <message>
        <source>This job fires the laser, but in film cutting mode the knife is mounted. Send it to the machine all the same?</source>
        <translation>This job fires the laser, but in film cutting mode the knife is mounted. Send it to the machine anyway?</translation>
    </message>
    <message>
        <source>This job cuts with the knife, but in this work mode the laser is mounted. Send it to the machine all the same?</source>
        <translation>This job cuts with the knife, but in this work mode the laser is mounted. Send it to the machine anyway?</translation>
    </message>
    <message>
        <source>Confirm to interrupt the knife?</source>
        <translation>Interrupt the knife?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot run on the machine: it would stop at line %2 (%3): %4.</source>
        <translation>&quot;%1&quot; cannot run on the machine: it would stop at line %2 (%3): %4.</translation>
    </message>
    <message>
        <source>a character stands where a word&apos;s letter belongs</source>
        <translation>a character stands where a word&apos;s letter belongs</translation>
    </message>
    <message>
        <source>the letter %1 has no number, or one written wrong</source>
        <translation>the letter %1 has no number, or one written wrong</translation>
    </message>
    <message>
        <source>GRBL 1.1 does not know the word %1</source>
        <translation>GRBL 1.1 does not know the word %1</translation>
    </message>
    <message>
        <source>%1 clashes with another code of its group on the line</source>
        <translation>%1 clashes with another code of its group on the line</translation>
    </message>
    <message>
        <source>a feed move comes before any feed rate (F)</source>
        <translation>a feed move comes before any feed rate (F)</translation>
    </message>
    <message>
        <source>the letter %1 stands twice</source>
        <translation>the letter %1 stands twice</translation>
    </message>
    <message>
        <source>its end cannot be reached as written (an arc&apos;s end off its circle)</source>
        <translation>its end cannot be reached as written (an arc&apos;s end off its circle)</translation>
    </message>
    <message>
        <source>the arc&apos;s radius cannot reach its end</source>
        <translation>the arc&apos;s radius cannot reach its end</translation>
    </message>
    <message>
        <source>no command of the line uses the word %1</source>
        <translation>no command of the line uses the word %1</translation>
    </message>
    <message>
        <source>the coordinate %1 lies beyond any machine&apos;s reach</source>
        <translation>the coordinate %1 lies beyond any machine&apos;s reach</translation>
    </message>
    <message>
        <source>it breaks a rule of GRBL 1.1</source>
        <translation>it breaks a rule of GRBL 1.1</translation>
    </message>
    <message>
        <source>The job cannot be placed: placed, its line %1 would hold more characters than the machine&apos;s line buffer takes (%2, blanks and comments not counted). Nothing was changed.</source>
        <translation>The job cannot be placed: placed, its line %1 would hold more characters than the machine&apos;s line buffer takes (%2, blanks and comments not counted). Nothing was changed.</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>the dropped text</translation>
    </message>
    <message>
        <source>The job cannot be placed: placed, its line %1 would stop the machine: %2. Nothing was changed.</source>
        <translation>The job cannot be placed: placed, its line %1 would stop the machine: %2. Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Baud:</source>
        <translation>Baud:</translation>
    </message>
    <message>
        <source>是否自动归位</source>
        <translation>Home automatically</translation>
    </message>
    <message>
        <source>归位仅触发XY</source>
        <translation>Home X and Y only</translation>
    </message>
    <message>
        <source>自动根据型号变化参数</source>
        <translation>Adapt parameters to the machine model</translation>
    </message>
    <message>
        <source>CutFilm</source>
        <translation>Film cutting</translation>
    </message>
    <message>
        <source>SVG图案Z深度:</source>
        <translation>SVG pattern Z depth:</translation>
    </message>
    <message>
        <source>手机膜Z深度:</source>
        <translation>Phone film Z depth:</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Ignore error responses</source>
        <translation>Ignore error responses</translation>
    </message>
    <message>
        <source>Automatically set parser state before sending from selected line</source>
        <translation>Automatically set parser state before sending from selected line</translation>
    </message>
    <message>
        <source>Machine information</source>
        <translation>Machine information</translation>
    </message>
    <message>
        <source>HTTP状态超时</source>
        <translation>HTTP status timeout</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Units:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>Status query period:</source>
        <translation>Status query period:</translation>
    </message>
    <message>
        <source>Rapid speed:</source>
        <translation>Rapid speed:</translation>
    </message>
    <message>
        <source>Acceleration:</source>
        <translation>Acceleration:</translation>
    </message>
    <message>
        <source>Spindle speed min.:</source>
        <translation>Spindle speed min.:</translation>
    </message>
    <message>
        <source>max.:</source>
        <translation>max.:</translation>
    </message>
    <message>
        <source>Laser power min.:</source>
        <translation>Laser power min.:</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Probe commands:</source>
        <translation>Probe commands:</translation>
    </message>
    <message>
        <source>Command 1; command 2; ...</source>
        <translation>Command 1; command 2; ...</translation>
    </message>
    <message>
        <source>Safe position commands:</source>
        <translation>Safe position commands:</translation>
    </message>
    <message>
        <source>&quot;Restore origin&quot; moves tool in:</source>
        <translation>&quot;Restore origin&quot; moves tool in:</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Plane</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>User commands</source>
        <translation>User commands</translation>
    </message>
    <message>
        <source>Button 1:</source>
        <translation>Button 1:</translation>
    </message>
    <message>
        <source>Button 2:</source>
        <translation>Button 2:</translation>
    </message>
    <message>
        <source>Button 3:</source>
        <translation>Button 3:</translation>
    </message>
    <message>
        <source>Button 4:</source>
        <translation>Button 4:</translation>
    </message>
    <message>
        <source>Dxf</source>
        <translation>DXF</translation>
    </message>
    <message>
        <source>speed:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>power:</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>Heightmap</source>
        <translation>Heightmap</translation>
    </message>
    <message>
        <source>Heightmap probing feed:</source>
        <translation>Heightmap probing feed:</translation>
    </message>
    <message>
        <source>Parser</source>
        <translation>Parser</translation>
    </message>
    <message>
        <source>Arc approximation segment size:</source>
        <translation>Arc approximation segment size:</translation>
    </message>
    <message>
        <source>by length</source>
        <translation>by length</translation>
    </message>
    <message>
        <source>by angle (deg.)</source>
        <translation>by angle (deg.)</translation>
    </message>
    <message>
        <source>Visualizer</source>
        <translation>Visualizer</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Line width:</translation>
    </message>
    <message>
        <source>FPS lock:</source>
        <translation>FPS lock:</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>MSAA</source>
        <translation>MSAA</translation>
    </message>
    <message>
        <source>V-sync</source>
        <translation>V-sync</translation>
    </message>
    <message>
        <source>Z-buffer</source>
        <translation>Z-buffer</translation>
    </message>
    <message>
        <source>Program draw mode:</source>
        <translation>Program draw mode:</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vectors</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Simplify geometry</source>
        <translation>Simplify geometry</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Precision:</translation>
    </message>
    <message>
        <source>Grayscale segments</source>
        <translation>Grayscale segments</translation>
    </message>
    <message>
        <source>By &apos;S&apos;-code</source>
        <translation>By &apos;S&apos;-code</translation>
    </message>
    <message>
        <source>By &apos;Z&apos;-code</source>
        <translation>By &apos;Z&apos;-code</translation>
    </message>
    <message>
        <source>Tool model</source>
        <translation>Tool model</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>Conic</source>
        <translation>Conic</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angle:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diameter:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Show G-code program commands</source>
        <translation>Show G-code program commands</translation>
    </message>
    <message>
        <source>Show UI commands</source>
        <translation>Show UI commands</translation>
    </message>
    <message>
        <source>Command auto-completion</source>
        <translation>Command auto-completion</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panels</translation>
    </message>
    <message>
        <source>Spindle</source>
        <translation>Spindle</translation>
    </message>
    <message>
        <source>Overriding</source>
        <translation>Overriding</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>Jog</translation>
    </message>
    <message>
        <source>Commands input</source>
        <translation>Commands input</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Tool:</translation>
    </message>
    <message>
        <source>Toolpath</source>
        <translation>Toolpath</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Normal:</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>Drawn:</translation>
    </message>
    <message>
        <source>Highlight:</source>
        <translation>Highlight:</translation>
    </message>
    <message>
        <source>Z-movement:</source>
        <translation>Z-movement:</translation>
    </message>
    <message>
        <source>Start point:</source>
        <translation>Start point:</translation>
    </message>
    <message>
        <source>End point:</source>
        <translation>End point:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>(restart needed)</source>
        <translation>(restart needed)</translation>
    </message>
    <message>
        <source>Set to defaults</source>
        <translation>Set to defaults</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Reset settings to default values?</source>
        <translation>Reset settings to default values?</translation>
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
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>置后</source>
        <translation>Send to back</translation>
    </message>
</context>
<context>
    <name>layerMainWindow</name>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Generate file...</source>
        <translation>Generating file...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>最低功率不能比最高功率高,请在设置里重新设置最低功率</source>
        <translation>The lowest power cannot be above the highest power; set the lowest power again in the settings</translation>
    </message>
    <message>
        <source>轮廓描摹失败,该图层未生成</source>
        <translation>Tracing the outline failed; this layer was left out</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>全填充</source>
        <translation>Full fill</translation>
    </message>
    <message>
        <source>自定义填充</source>
        <translation>Custom fill</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>校准失败</source>
        <translation>Calibration failed</translation>
    </message>
    <message>
        <source>摄像头的画面为 %1 × %2，不是 %3 × %4</source>
        <translation>The camera gives %1 × %2 pictures, not %3 × %4</translation>
    </message>
    <message>
        <source>The code file could not be written.</source>
        <translation>The code file could not be written.</translation>
    </message>
    <message>
        <source>最高激光功率(%): %1</source>
        <translation>Highest laser power (%): %1</translation>
    </message>
    <message>
        <source>最低激光功率(%): %1</source>
        <translation>Lowest laser power (%): %1</translation>
    </message>
    <message>
        <source>绘制区域内左键标点,超出无效</source>
        <translation>Left-click a point inside the drawing area; clicks outside are ignored</translation>
    </message>
    <message>
        <source>运动速度(mm/min): %1</source>
        <translation>Travel speed (mm/min): %1</translation>
    </message>
    <message>
        <source>A barcode holds only the characters from space to ~; the code was left as it was.</source>
        <translation>A barcode holds only the characters from space to ~; the code was left as it was.</translation>
    </message>
    <message>
        <source>The text is too long for a QR code; the code was left as it was.</source>
        <translation>The text is too long for a QR code; the code was left as it was.</translation>
    </message>
    <message>
        <source>The text file could not be written.</source>
        <translation>The text file could not be written.</translation>
    </message>
    <message>
        <source>Rectangle [press and drag the left mouse button for a certain distance] (can be used with shift)</source>
        <translation>Rectangle [press the left mouse button and drag] (Shift works too)</translation>
    </message>
    <message>
        <source>三角形 [鼠标左键按下并拖动一定距离](可搭配shift使用)</source>
        <translation>Triangle [press the left mouse button and drag] (Shift works too)</translation>
    </message>
    <message>
        <source>圆形 [鼠标左键按下并拖动一定距离](只支持正圆)</source>
        <translation>Circle [press the left mouse button and drag] (true circles only)</translation>
    </message>
    <message>
        <source>线段 [鼠标点击获取点,自动连线]</source>
        <translation>Line [click to add points, joined automatically]</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Open image file</translation>
    </message>
    <message>
        <source>Images (*.png *.jpeg *.jpg *.bmp)</source>
        <translation>Images (*.png *.jpeg *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Open svg file</source>
        <translation>Open SVG file</translation>
    </message>
    <message>
        <source>files (*.svg *.SVG)</source>
        <translation>SVG files (*.svg *.SVG)</translation>
    </message>
    <message>
        <source>确定清空所有图层?</source>
        <translation>Clear all layers?</translation>
    </message>
    <message>
        <source>画布没有任何图案</source>
        <translation>The canvas has no pattern</translation>
    </message>
    <message>
        <source>The label files of the test grid could not be written.</source>
        <translation>The label files of the test grid could not be written.</translation>
    </message>
    <message>
        <source>未找到摄像头，请连接摄像头后点击刷新</source>
        <translation>No camera found; connect a camera and press refresh</translation>
    </message>
    <message>
        <source>The layout item %1 cannot be engraved: %2</source>
        <translation>The layout item %1 cannot be engraved: %2</translation>
    </message>
</context>
<context>
    <name>myGraphicsView</name>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
</context>
<context>
    <name>myProgress</name>
    <message>
        <source>切割次数: %1/%2</source>
        <translation>Passes: %1/%2</translation>
    </message>
</context>
<context>
    <name>parameterSettings</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>预览激光亮度</source>
        <translation>Preview laser power</translation>
    </message>
    <message>
        <source>预览速度(mm/min)</source>
        <translation>Preview speed (mm/min)</translation>
    </message>
    <message>
        <source>移动速度(mm/min)</source>
        <translation>Jog speed (mm/min)</translation>
    </message>
    <message>
        <source>移动距离(mm)</source>
        <translation>Jog distance (mm)</translation>
    </message>
</context>
<context>
    <name>preViewThread</name>
    <message>
        <source>Can&apos;t open file: &quot;temp.nc&quot;
</source>
        <translation>Can&apos;t open file: &quot;temp.nc&quot;
</translation>
    </message>
</context>
<context>
    <name>simulation</name>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>ciphertextNC</source>
        <translation>ciphertextNC</translation>
    </message>
    <message>
        <source>PlaintextNc</source>
        <translation>PlaintextNc</translation>
    </message>
    <message>
        <source>coordinate</source>
        <translation>coordinate</translation>
    </message>
    <message>
        <source>corner point</source>
        <translation>corner point</translation>
    </message>
    <message>
        <source>coordinate number</source>
        <translation>coordinate number</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>grid</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Tips: Display restricted area (-200,-200,400,400) | Right click to obtain coordinates</source>
        <translation>Tips: Display restricted area (-200,-200,400,400) | Right click to obtain coordinates</translation>
    </message>
    <message>
        <source>NC Monitor</source>
        <translation>NC Monitor</translation>
    </message>
    <message>
        <source>src</source>
        <translation>src</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>Opt.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>loading...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>success.</source>
        <translation>success.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
</context>
<context>
    <name>svgInputInfo</name>
    <message>
        <source>Dialog</source>
        <translation>SVG size</translation>
    </message>
    <message>
        <source>width</source>
        <translation>width</translation>
    </message>
    <message>
        <source>mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>横纵比</source>
        <translation>keep ratio</translation>
    </message>
    <message>
        <source>height</source>
        <translation>height</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>speed</translation>
    </message>
    <message>
        <source>mm/min</source>
        <translation> mm/min</translation>
    </message>
    <message>
        <source>power</source>
        <translation>laser power</translation>
    </message>
</context>
<context>
    <name>switchModeTips</name>
    <message>
        <source>Dialog</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>注意事项</source>
        <translation>Please note</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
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
Before switching to film cutting mode, switch the machine off and follow these steps exactly:
1. Switch the machine off (unplug the data cable too)
2. Remove the laser module and mount the cutting module
3. Connect the cutting module&apos;s data cable to the machine
4. Set the switch on the right of the machine to Cut(o)
5. Switch the machine on, wait until its display has started, then connect again</translation>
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
Before switching to laser mode, switch the machine off and follow these steps exactly:
1. Remove the cutting module and mount the laser module
2. Connect the machine&apos;s laser head data cable to the laser module
3. Connect the air hose to the laser module
4. Set the switch on the right of the machine to Laser(-)
5. Switch the machine on, wait until its display has started, then connect again</translation>
    </message>
</context>
</TS>
