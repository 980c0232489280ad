<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CDlgInputName</name>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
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
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>Archivo nuevo</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>文件已经修改,是否保存?</source>
        <translation> se ha modificado. ¿Guardarlo?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>关闭文档</source>
        <translation>Cerrar documento</translation>
    </message>
    <message>
        <source>关闭所有文档</source>
        <translation>Cerrar todos los documentos</translation>
    </message>
    <message>
        <source>关闭右边文档</source>
        <translation>Cerrar documentos a la derecha</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>用默认程序打开</source>
        <translation>Abrir con el programa predeterminado</translation>
    </message>
    <message>
        <source>重新加载</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Abrir archivo...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>Imagen (*.png *.jpg *.bmp);;Todo(*.*)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>/newfile.nc</source>
        <translation>/newfile.nc</translation>
    </message>
    <message>
        <source>无法写入文件: %1</source>
        <translation>No se puede escribir el archivo: %1</translation>
    </message>
</context>
<context>
    <name>CMenuColor</name>
    <message>
        <source>transparent</source>
        <translation>transparente</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>Más colores…</translation>
    </message>
    <message>
        <source>渐变色填充</source>
        <translation>Relleno degradado</translation>
    </message>
    <message>
        <source>网纹填充</source>
        <translation>Relleno de trama</translation>
    </message>
</context>
<context>
    <name>CSVGDocument</name>
    <message>
        <source>No file was given.</source>
        <translation>No se indicó ningún archivo.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>The drawing would show more than %1 shapes through its use elements.</source>
        <translation>El dibujo mostraría más de %1 formas a través de sus elementos use.</translation>
    </message>
    <message>
        <source>The compressed file cannot be unpacked.</source>
        <translation>No se puede descomprimir el archivo comprimido.</translation>
    </message>
    <message>
        <source>The compressed file is damaged or cut off.</source>
        <translation>El archivo comprimido está dañado o incompleto.</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text (at byte %1).</source>
        <translation>El archivo no es un texto UTF-8 válido (byte %1).</translation>
    </message>
    <message>
        <source>The file&apos;s text encoding &quot;%1&quot; is not known.</source>
        <translation>La codificación de texto «%1» del archivo es desconocida.</translation>
    </message>
    <message>
        <source>The file is not valid %1 text.</source>
        <translation>El archivo no es un texto %1 válido.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file ends in the middle of the drawing; it may be cut off.</source>
        <translation>El archivo termina a mitad del dibujo; puede estar incompleto.</translation>
    </message>
    <message>
        <source>The drawing holds more than %1 elements.</source>
        <translation>El dibujo contiene más de %1 elementos.</translation>
    </message>
    <message>
        <source>The drawing nests its elements deeper than %1 levels.</source>
        <translation>El dibujo anida sus elementos en más de %1 niveles.</translation>
    </message>
    <message>
        <source>The drawing&apos;s entities expand beyond %1 characters or nest too deep.</source>
        <translation>Las entidades del dibujo superan los %1 caracteres o están demasiado anidadas.</translation>
    </message>
    <message>
        <source>The file holds no drawing: it has no root element.</source>
        <translation>El archivo no contiene ningún dibujo: no tiene elemento raíz.</translation>
    </message>
    <message>
        <source>The drawing cannot be written as a file the program reads back; %1 was not changed.</source>
        <translation>El dibujo no se puede escribir como un archivo que el programa pueda volver a leer; %1 no se ha modificado.</translation>
    </message>
    <message>
        <source>The drawing&apos;s text is larger than %1 MB.</source>
        <translation>El texto del dibujo supera los %1 MB.</translation>
    </message>
    <message>
        <source>A path of the drawing has more than %1 segments.</source>
        <translation>Un trazado del dibujo tiene más de %1 segmentos.</translation>
    </message>
    <message>
        <source>The drawing&apos;s paths have more than %1 segments.</source>
        <translation>Los trazados del dibujo tienen más de %1 segmentos.</translation>
    </message>
    <message>
        <source>The drawing nests its elements deeper than %1 levels through its use elements.</source>
        <translation>A través de sus elementos use, el dibujo anida sus elementos en más de %1 niveles.</translation>
    </message>
</context>
<context>
    <name>CSVGView</name>
    <message>
        <source>画布大小</source>
        <translation>Tamaño del lienzo</translation>
    </message>
    <message>
        <source>图形属性</source>
        <translation>Propiedades de la forma</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>/newfile.svg</source>
        <translation>/nuevo.svg</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>无法重新加载文件: %1</source>
        <translation>No se puede recargar el archivo: %1</translation>
    </message>
    <message>
        <source>图形太大，无法导出图片</source>
        <translation>El dibujo es demasiado grande para exportarlo como imagen</translation>
    </message>
    <message>
        <source>无法写入文件: %1</source>
        <translation>No se puede escribir el archivo: %1</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>new file</source>
        <translation>archivo nuevo</translation>
    </message>
    <message>
        <source>新文件</source>
        <translation>archivo nuevo</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Abrir archivo...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>Imagen (*.png *.jpg *.bmp);;Todo(*.*)</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>解除组合</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>替换图片</source>
        <translation>Reemplazar imagen</translation>
    </message>
</context>
<context>
    <name>CameraThread</name>
    <message>
        <source>无法打开摄像头</source>
        <translation>No se pudo abrir la cámara</translation>
    </message>
    <message>
        <source>摄像头已断开</source>
        <translation>Se perdió la conexión con la cámara</translation>
    </message>
</context>
<context>
    <name>CommandQueue</name>
    <message>
        <source>Command too long for the machine (%1 characters, at most %2): %3</source>
        <translation>Comando demasiado largo para la máquina (%1 caracteres, máximo %2): %3</translation>
    </message>
    <message>
        <source>Line %1 is too long for the machine (%2 characters, at most %3); nothing was sent.</source>
        <translation>La línea %1 es demasiado larga para la máquina (%2 caracteres, máximo %3); no se envió nada.</translation>
    </message>
    <message>
        <source>Error message(s) received:
</source>
        <translation>Mensaje(s) de error recibido(s):
</translation>
    </message>
    <message>
        <source>The machine cannot take the character %1; the command was not sent: %2</source>
        <translation>La máquina no admite el carácter %1; el comando no se envió: %2</translation>
    </message>
    <message>
        <source>Line %1 holds the character %2, which the machine cannot take; nothing was sent.</source>
        <translation>La línea %1 contiene el carácter %2, que la máquina no admite; no se envió nada.</translation>
    </message>
    <message>
        <source>The machine cannot take a character of the command; it was not sent: %1</source>
        <translation>La máquina no admite un carácter del comando; no se envió: %1</translation>
    </message>
</context>
<context>
    <name>DialogConnectComList</name>
    <message>
        <source>设备连接方式</source>
        <translation>Tipo de conexión</translation>
    </message>
    <message>
        <source>有线</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>无线</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>IP格式错误</source>
        <translation>Dirección IP no válida</translation>
    </message>
    <message>
        <source>请接入串口线</source>
        <translation>Conecte el cable USB</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Desconectar</translation>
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
        <translation>Distorsión</translation>
    </message>
    <message>
        <source>低位</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>高位</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>捕获图片</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>图片导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>棋盘图片校准</source>
        <translation>Calibrar con fotos</translation>
    </message>
    <message>
        <source>前2张棋盘必须分别对齐矩形左上角与左下角，尽量棋盘倾斜一定角度捕获照片，最好15张以上</source>
        <translation>Las 2 primeras fotos del patrón deben alinearse con las esquinas superior izquierda e inferior izquierda del rectángulo; incline el patrón; lo mejor son más de 15 fotos</translation>
    </message>
    <message>
        <source>1.设置低位高度(mm) -&gt;</source>
        <translation>1. Altura baja (mm) -&gt;</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>2.1 预览</source>
        <translation>2.1 Vista previa</translation>
    </message>
    <message>
        <source>2.2 雕刻</source>
        <translation>2.2 Grabar</translation>
    </message>
    <message>
        <source>3.描点(Ctrl+Z撤销)</source>
        <translation>3. Marcar puntos (Ctrl+Z deshace)</translation>
    </message>
    <message>
        <source>4.保存参数</source>
        <translation>4. Guardar</translation>
    </message>
    <message>
        <source>5.描点校准</source>
        <translation>5. Calibrar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;矩形顶点标点（左上,右上,右下,左下）,CTRL+Z撤回&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Marque las esquinas del rectángulo (sup. izquierda, sup. derecha, inf. derecha, inf. izquierda); CTRL+Z deshace&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>1.设置高位高度(mm) -&gt;</source>
        <translation>1. Altura alta (mm) -&gt;</translation>
    </message>
    <message>
        <source>还没有摄像头画面，无法捕获图片</source>
        <translation>Aún no hay imagen de la cámara: nada que capturar</translation>
    </message>
    <message>
        <source>图片无法保存为 JPEG，未捕获</source>
        <translation>La imagen no se puede guardar como JPEG; no se capturó</translation>
    </message>
    <message>
        <source>请将棋盘放置在视频区域内且伴随一定倾斜角度最佳</source>
        <translation>Coloque el patrón dentro del área de vídeo, mejor algo inclinado</translation>
    </message>
    <message>
        <source>文件保存成功</source>
        <translation>Archivo guardado</translation>
    </message>
    <message>
        <source>畸变已校准完成 是否设置低位?</source>
        <translation>Distorsión calibrada. ¿Ajustar la altura baja?</translation>
    </message>
    <message>
        <source>低位已设置完成 是否设置高位?</source>
        <translation>Altura baja ajustada. ¿Ajustar la altura alta?</translation>
    </message>
    <message>
        <source>高位已设置完成</source>
        <translation>Altura alta ajustada</translation>
    </message>
    <message>
        <source>第 %1 张图片无法读取，已移除，请重新捕获</source>
        <translation>No se pudo leer la imagen %1 y se ha quitado; vuelva a capturarla</translation>
    </message>
    <message>
        <source>镜头校准至少需要 %1 张标定板图片，现在只有 %2 张，请继续捕获（最好15张以上）</source>
        <translation>La calibración de la lente necesita al menos %1 imágenes del patrón; solo hay %2. Capture más (mejor más de 15)</translation>
    </message>
    <message>
        <source>镜头校准未采用：重投影误差为 %1 像素，超过 %2 像素，说明这些照片不能对应同一个镜头。请重新捕获更多照片（至少 %3 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>Calibración de la lente no aplicada: el error de reproyección es de %1 píxeles, mayor que %2 píxeles, así que las imágenes no corresponden a una sola lente. Vuelva a capturar más imágenes (al menos %3, mejor más de 15), cada una con el patrón completo, sin cambiar el zoom de la cámara durante la captura.</translation>
    </message>
    <message>
        <source>重投影误差：%1 像素</source>
        <translation>Error de reproyección: %1 píxeles</translation>
    </message>
    <message>
        <source>镜头校准未采用：前 %1 张照片算出的焦距为 %2 像素、中心为 (%3, %4)，后 %5 张照片算出的焦距为 %6 像素、中心为 (%7, %8)，相差超出了校准本身的误差范围，说明拍摄期间镜头或变焦改变了。请重新捕获全部照片（至少 %9 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>Calibración de la lente no aplicada: las primeras %1 imágenes dan una distancia focal de %2 píxeles y un centro en (%3, %4), las últimas %5, %6 píxeles y (%7, %8); la diferencia supera la incertidumbre de la propia calibración, así que la lente o el zoom cambió durante la captura. Vuelva a capturar todas las imágenes (al menos %9, mejor más de 15), cada una con el patrón completo, sin cambiar el zoom de la cámara durante la captura.</translation>
    </message>
    <message>
        <source>镜头校准未采用：第 %1 张照片的重投影误差为 %2 像素，其他照片一般只有 %3 像素，说明这张照片与其他照片不能对应同一个镜头（拍摄时变焦改变了，或画面模糊）。请重新捕获全部照片（至少 %4 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>Calibración de la lente no aplicada: la imagen %1 tiene un error de reproyección de %2 píxeles, mientras que las demás suelen tener %3 píxeles, así que no corresponde a la misma lente que las demás (el zoom cambió durante la captura o la imagen está borrosa). Vuelva a capturar todas las imágenes (al menos %4, mejor más de 15), cada una con el patrón completo, sin cambiar el zoom de la cámara durante la captura.</translation>
    </message>
</context>
<context>
    <name>DrawingFile</name>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>No se puede leer el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>%1 不是普通文件，不能打开。</source>
        <translation>%1 no es un archivo normal y no se puede abrir.</translation>
    </message>
    <message>
        <source>%1 大于 %2 MB，不能打开。</source>
        <translation>%1 supera los %2 MB y no se puede abrir.</translation>
    </message>
</context>
<context>
    <name>DriverInstaller</name>
    <message>
        <source>Driver installation</source>
        <translation>Instalación del controlador</translation>
    </message>
    <message>
        <source>The machine&apos;s USB-serial adapter (CH340/CH341) is supported by the Linux kernel: no driver needs to be installed.

If the machine&apos;s port is listed but cannot be opened, your user may lack access to the serial device (for example /dev/ttyUSB0). On most systems that access comes with membership of the &quot;dialout&quot; group:

    sudo usermod -aG dialout $USER

Log out and in again afterwards.</source>
        <translation>El adaptador USB-serie de la máquina (CH340/CH341) es compatible con el núcleo de Linux: no hace falta instalar ningún controlador.

Si el puerto de la máquina aparece en la lista pero no se puede abrir, puede que su usuario no tenga acceso al dispositivo serie (por ejemplo /dev/ttyUSB0). En la mayoría de los sistemas ese acceso se obtiene al pertenecer al grupo &quot;dialout&quot;:

    sudo usermod -aG dialout $USER

Después, cierre la sesión y vuelva a iniciarla.</translation>
    </message>
</context>
<context>
    <name>DxfInput</name>
    <message>
        <source>The DXF file is larger than %1 MB.</source>
        <translation>El archivo DXF supera los %1 MB.</translation>
    </message>
    <message>
        <source>The DXF file has a line longer than %1 characters.</source>
        <translation>El archivo DXF tiene una línea de más de %1 caracteres.</translation>
    </message>
    <message>
        <source>Pair %1 of the DXF file states %2 items, more than the file holds.</source>
        <translation>El par %1 del archivo DXF indica %2 elementos, más de los que contiene el archivo.</translation>
    </message>
    <message>
        <source>The DXF file could not be read: %1</source>
        <translation>No se pudo leer el archivo DXF: %1</translation>
    </message>
    <message>
        <source>The DXF file holds binary data; only text DXF files can be read.</source>
        <translation>El archivo DXF contiene datos binarios; solo se pueden leer archivos DXF de texto.</translation>
    </message>
    <message>
        <source>DXF 文件第 %1 对的数字“%2”用了逗号；DXF 的数字要用小数点。</source>
        <translation>El par %1 del archivo DXF escribe el número &quot;%2&quot; con coma; los números DXF llevan punto decimal.</translation>
    </message>
</context>
<context>
    <name>EngravingSize</name>
    <message>
        <source>设置雕刻矩形的大小</source>
        <translation>Tamaño del rectángulo de grabado</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>Alto:</translation>
    </message>
</context>
<context>
    <name>Gradient</name>
    <message>
        <source>渐变色填充</source>
        <translation>Relleno degradado</translation>
    </message>
    <message>
        <source>从模板选择</source>
        <translation>Elegir una plantilla</translation>
    </message>
    <message>
        <source>填充方向选择</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>渐变调整</source>
        <translation>Ajuste del degradado</translation>
    </message>
    <message>
        <source>左键单击增加/右键单击三角形删除</source>
        <translation>Clic izquierdo: añadir / clic derecho en un triángulo: quitar</translation>
    </message>
    <message>
        <source>&lt;-&gt;</source>
        <translation>&lt;-&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>JobRange</name>
    <message>
        <source>转换出的作业（%1）超出了图形的范围（%2）。</source>
        <translation>El trabajo convertido (%1) se sale de su dibujo (%2).</translation>
    </message>
    <message>
        <source>转换出的作业（%1）超出了机器的行程（%2 × %3 mm）。</source>
        <translation>El trabajo convertido (%1) supera el recorrido de la máquina (%2 × %3 mm).</translation>
    </message>
    <message>
        <source>The layout item %1 reaches beyond the machine&apos;s travel: it moves over X %2 … %3, Y %4 … %5 mm; the travel spans X %6 … %7, Y %8 … %9 mm.</source>
        <translation>La capa %1 supera el recorrido de la máquina: se mueve por X %2 … %3, Y %4 … %5 mm; el recorrido abarca X %6 … %7, Y %8 … %9 mm.</translation>
    </message>
</context>
<context>
    <name>LayoutEntries</name>
    <message>
        <source>rectangle</source>
        <translation>rectángulo</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triángulo</translation>
    </message>
    <message>
        <source>text “%1”</source>
        <translation>texto «%1»</translation>
    </message>
    <message>
        <source>SVG file %1</source>
        <translation>archivo SVG %1</translation>
    </message>
    <message>
        <source>barcode “%1”</source>
        <translation>código de barras «%1»</translation>
    </message>
    <message>
        <source>QR code “%1”</source>
        <translation>código QR «%1»</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>%1 (X %2, Y %3)</source>
        <translation>%1 (X %2, Y %3)</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>line</source>
        <translation>línea</translation>
    </message>
</context>
<context>
    <name>LineSegmentOKWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>LinkLossReason</name>
    <message>
        <source>设备已被移除</source>
        <translation>se retiró el dispositivo</translation>
    </message>
    <message>
        <source>设备输入/输出错误</source>
        <translation>error de entrada/salida del dispositivo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>图层编辑</source>
        <translation>Edición de capas</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source> 水平翻转</source>
        <translation> Voltear horiz.</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source> 垂直翻转</source>
        <translation> Voltear vert.</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source> 矩形</source>
        <translation> Rectángulo</translation>
    </message>
    <message>
        <source>三角形</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source> 三角形</source>
        <translation> Triángulo</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source> 圆形</source>
        <translation> Círculo</translation>
    </message>
    <message>
        <source>渐变生成</source>
        <translation>Crear matriz de prueba</translation>
    </message>
    <message>
        <source> 矩阵</source>
        <translation> Matriz</translation>
    </message>
    <message>
        <source>选中</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>A mano</translation>
    </message>
    <message>
        <source>矢量</source>
        <translation>Vector</translation>
    </message>
    <message>
        <source>条码</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source> 定位</source>
        <translation> Ubicar</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>Ubicar</translation>
    </message>
    <message>
        <source>撤回</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>零点</source>
        <translation>Cero</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>反色</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>位置(mm)</source>
        <translation>Posición (mm)</translation>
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
        <translation>Tamaño (mm)</translation>
    </message>
    <message>
        <source> 宽</source>
        <translation>An</translation>
    </message>
    <message>
        <source> 高</source>
        <translation> Al</translation>
    </message>
    <message>
        <source>旋转角度</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>仿真</source>
        <translation>Simular</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>校准操作</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>设置物体高度</source>
        <translation>Altura del objeto</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>参数调整</source>
        <translation>Ajustes de imagen</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>全填充</source>
        <translation>Relleno completo</translation>
    </message>
    <message>
        <source>自定义填充</source>
        <translation>Relleno personalizado</translation>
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
        <translation>Tamaño (mm)</translation>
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
        <translation>Texto</translation>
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
        <translation>Fuente</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>条码设置</source>
        <translation>Ajustes del código</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>调整</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>清晰度</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>B/N</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>轮廓</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>原灰</source>
        <translation>Gris original</translation>
    </message>
    <message>
        <source>打印方式:</source>
        <translation>Orden de grabado:</translation>
    </message>
    <message>
        <source>过扫描</source>
        <translation>Sobrebarrido</translation>
    </message>
    <message>
        <source>上下逐行</source>
        <translation>Línea a línea</translation>
    </message>
    <message>
        <source>里外旋转</source>
        <translation>Desde el centro</translation>
    </message>
    <message>
        <source>外里旋转</source>
        <translation>Hacia el centro</translation>
    </message>
    <message>
        <source>最低激光功率(%):</source>
        <translation>Potencia del láser mín. (%):</translation>
    </message>
    <message>
        <source>最高激光功率(%):</source>
        <translation>Potencia del láser máx. (%):</translation>
    </message>
    <message>
        <source>最高雕刻速度(mm/min):</source>
        <translation>Velocidad de grabado máx. (mm/min):</translation>
    </message>
    <message>
        <source>打印次数(默认1次)</source>
        <translation>Pasadas (1 por defecto)</translation>
    </message>
</context>
<context>
    <name>NCSetDialog</name>
    <message>
        <source>NC文件参数设置</source>
        <translation>Ajustes del archivo NC</translation>
    </message>
    <message>
        <source>坐标偏移：</source>
        <translation>Desplazamiento:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>激光功率：</source>
        <translation>Potencia del láser:</translation>
    </message>
    <message>
        <source>切割速度：</source>
        <translation>Velocidad de corte:</translation>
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
        <translation>Módulo Wi-Fi</translation>
    </message>
    <message>
        <source>当前网络名称</source>
        <translation>Red actual</translation>
    </message>
    <message>
        <source>当前模式</source>
        <translation>Modo actual</translation>
    </message>
    <message>
        <source>当前IP</source>
        <translation>IP actual</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>网络名称</source>
        <translation>Nombre de la red</translation>
    </message>
    <message>
        <source>网络密码</source>
        <translation>Contraseña de la red</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>步骤1</source>
        <translation>Paso 1</translation>
    </message>
    <message>
        <source> 写入</source>
        <translation> Escribir</translation>
    </message>
    <message>
        <source>步骤2</source>
        <translation>Paso 2</translation>
    </message>
    <message>
        <source>系统重置生效</source>
        <translation>Reiniciar para aplicar</translation>
    </message>
    <message>
        <source>步骤3</source>
        <translation>Paso 3</translation>
    </message>
    <message>
        <source> 读取</source>
        <translation> Leer</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>DESACTIVADO</translation>
    </message>
</context>
<context>
    <name>ParameterSettingAdjustment</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>QFtp</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrumpido</translation>
    </message>
    <message>
        <source>An argument holds a line break or a NUL character</source>
        <translation>Un argumento contiene un salto de línea o un carácter NUL</translation>
    </message>
    <message>
        <source>There is no file to upload</source>
        <translation>No hay ningún archivo para subir</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Error al conectar con el host:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Error de inicio de sesión:
%1</translation>
    </message>
    <message>
        <source>Listing directory failed:
%1</source>
        <translation>Error al listar la carpeta:
%1</translation>
    </message>
    <message>
        <source>Changing directory failed:
%1</source>
        <translation>Error al cambiar de carpeta:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Error al descargar el archivo:
%1</translation>
    </message>
    <message>
        <source>Uploading file failed:
%1</source>
        <translation>Error al subir el archivo:
%1</translation>
    </message>
    <message>
        <source>Removing file failed:
%1</source>
        <translation>Error al eliminar el archivo:
%1</translation>
    </message>
    <message>
        <source>Creating directory failed:
%1</source>
        <translation>Error al crear la carpeta:
%1</translation>
    </message>
    <message>
        <source>Removing directory failed:
%1</source>
        <translation>Error al eliminar la carpeta:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Conexión cerrada</translation>
    </message>
</context>
<context>
    <name>QFtpDTP</name>
    <message>
        <source>Writing the downloaded data failed: %1</source>
        <translation>Error al escribir los datos descargados: %1</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes</source>
        <translation>La descarga terminó tras %1 de %2 bytes</translation>
    </message>
</context>
<context>
    <name>QFtpDemo</name>
    <message>
        <source>请先打开(sdCard)连接</source>
        <translation>Abra primero la conexión de la tarjeta SD</translation>
    </message>
    <message>
        <source>没有IP</source>
        <translation>No hay dirección IP</translation>
    </message>
    <message>
        <source>关闭(sdCrad)连接</source>
        <translation>Cerrar conexión de tarjeta SD</translation>
    </message>
    <message>
        <source>打开(sdCard)连接</source>
        <translation>Abrir conexión de tarjeta SD</translation>
    </message>
    <message>
        <source>正在连接到服务器...</source>
        <translation>Conectando con el servidor...</translation>
    </message>
    <message>
        <source>正在登陆...</source>
        <translation>Iniciando sesión...</translation>
    </message>
    <message>
        <source>正在下载...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>连接服务器出现错误:%1</source>
        <translation>No se puede conectar con el servidor: %1</translation>
    </message>
    <message>
        <source>连接到服务器成功</source>
        <translation>Conectado al servidor</translation>
    </message>
    <message>
        <source>登录出现错误:%1</source>
        <translation>Error de inicio de sesión: %1</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>已经完成下载</source>
        <translation>Descarga terminada</translation>
    </message>
    <message>
        <source>下载出现错误:%1</source>
        <translation>Error de descarga: %1</translation>
    </message>
    <message>
        <source>上传出现错误:%1</source>
        <translation>Error de subida: %1</translation>
    </message>
    <message>
        <source>已经完成上传</source>
        <translation>Subida terminada</translation>
    </message>
    <message>
        <source>名字</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vacío&gt;</translation>
    </message>
    <message>
        <source>该目录为空</source>
        <translation>Esta carpeta está vacía</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Guardar archivo como</translation>
    </message>
    <message>
        <source>G-Code files (*.nc)</source>
        <translation>Archivos de código G (*.nc)</translation>
    </message>
    <message>
        <source>FTP Unable to save the file %1: %2.</source>
        <translation>No se puede guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>¿Eliminar el archivo </translation>
    </message>
    <message>
        <source>文件?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>确认雕刻</source>
        <translation>¿Grabar el archivo </translation>
    </message>
</context>
<context>
    <name>QFtpPI</name>
    <message>
        <source>Not connected</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Active mode is not available on this connection</source>
        <translation>El modo activo no está disponible en esta conexión</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrumpido</translation>
    </message>
    <message>
        <source>Connected to host %1</source>
        <translation>Conectado al host %1</translation>
    </message>
    <message>
        <source>Connection refused for data connection</source>
        <translation>Conexión de datos rechazada</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>No se encontró el host %1</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>El host %1 rechazó la conexión</translation>
    </message>
    <message>
        <source>Connection timed out to host %1</source>
        <translation>Se agotó el tiempo de conexión con el host %1</translation>
    </message>
    <message>
        <source>The server sent an overlong reply; the connection was closed</source>
        <translation>El servidor envió una respuesta demasiado larga; se cerró la conexión</translation>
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
        <translation>Ya hay una instancia de la aplicación en ejecución.</translation>
    </message>
    <message>
        <source>The lock file %1 belongs to no running copy of the program, but it cannot be taken over (%2). Remove that file and start the program again.</source>
        <translation>El archivo de bloqueo %1 no pertenece a ninguna copia del programa en ejecución, pero no se puede tomar (%2). Elimine ese archivo e inicie de nuevo el programa.</translation>
    </message>
    <message>
        <source>The program cannot write in its data folder %1 (%2). It keeps its settings and working files there: make the folder writable and start the program again.</source>
        <translation>El programa no puede escribir en su carpeta de datos %1 (%2). Allí guarda sus ajustes y archivos de trabajo: permita escribir en la carpeta e inicie de nuevo el programa.</translation>
    </message>
    <message>
        <source>The program&apos;s font cannot be loaded: the installation is damaged.</source>
        <translation>No se puede cargar la fuente del programa: la instalación está dañada.</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be created. Check that the data folder can be written and start the program again.</source>
        <translation>No se puede crear la carpeta de trabajo %1. Compruebe que se puede escribir en la carpeta de datos e inicie de nuevo el programa.</translation>
    </message>
    <message>
        <source>The program&apos;s style sheet cannot be loaded: the installation is damaged.</source>
        <translation>No se puede cargar la hoja de estilo del programa: la instalación está dañada.</translation>
    </message>
</context>
<context>
    <name>SVG2NCMainWindow</name>
    <message>
        <source>工作范围:</source>
        <translation>Área de trabajo:</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>每mm像素个数</source>
        <translation>Píxeles por mm</translation>
    </message>
    <message>
        <source>载入旋转角度:</source>
        <translation>Giro al cargar:</translation>
    </message>
    <message>
        <source>打开SVG</source>
        <translation>Abrir SVG</translation>
    </message>
    <message>
        <source>坐标偏离</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>激光功率:</source>
        <translation>Potencia del láser:</translation>
    </message>
    <message>
        <source>加工速度:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>生成NC</source>
        <translation>Generar G-code</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Abrir archivo...</translation>
    </message>
</context>
<context>
    <name>SliderBox</name>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
</context>
<context>
    <name>SvgEditWindow</name>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>间隙：</source>
        <translation>Separación:</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>Copias:</translation>
    </message>
    <message>
        <source>图片文件(*.bmp *.png *.jpg *.jpeg);;矢量文件(*.svg)</source>
        <translation>Imágenes (*.bmp *.png *.jpg *.jpeg);;Archivos vectoriales (*.svg)</translation>
    </message>
    <message>
        <source>无法读取图片：%1</source>
        <translation>No se puede leer la imagen: %1</translation>
    </message>
    <message>
        <source>图片描摹失败：%1</source>
        <translation>No se pudo vectorizar la imagen: %1</translation>
    </message>
    <message>
        <source>这个文件里没有可以切割的线条。</source>
        <translation>Este archivo no contiene líneas que cortar.</translation>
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
        <translation>No hay ningún dibujo que convertir en %1.</translation>
    </message>
    <message>
        <source>Not a valid SVG file</source>
        <translation>No es un archivo SVG válido</translation>
    </message>
    <message>
        <source>readSecond failed</source>
        <translation>El archivo no es un dibujo SVG</translation>
    </message>
    <message>
        <source>图中只有转换器不读的元素：%1。</source>
        <translation>El dibujo solo tiene elementos que el convertidor no lee: %1.</translation>
    </message>
</context>
<context>
    <name>SvgText</name>
    <message>
        <source>图形太大，不能打开。</source>
        <translation>El dibujo es demasiado grande para abrirlo.</translation>
    </message>
</context>
<context>
    <name>UIPattern</name>
    <message>
        <source>网纹填充</source>
        <translation>Relleno de patrón</translation>
    </message>
    <message>
        <source>预览区</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>填充图案选择</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>网纹颜色</source>
        <translation>Colores del patrón</translation>
    </message>
    <message>
        <source>前景色:</source>
        <translation>Trazo:</translation>
    </message>
    <message>
        <source>背景色:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>UIRotateSlider</name>
    <message>
        <source>旋转滑动块</source>
        <translation>Control de giro</translation>
    </message>
</context>
<context>
    <name>cameraGraphicsView</name>
    <message>
        <source>激光运动到机器左上角</source>
        <translation>Llevar el láser a la esquina superior izquierda de la máquina</translation>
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
        <translation>Trabajo DXF</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>velocidad</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>potencia</translation>
    </message>
</context>
<context>
    <name>formInfo</name>
    <message>
        <source>表格信息</source>
        <translation>Datos de la tabla</translation>
    </message>
    <message>
        <source>矩阵参数</source>
        <translation>Parámetros de la matriz</translation>
    </message>
    <message>
        <source>行(功率)</source>
        <translation>Filas (potencia)</translation>
    </message>
    <message>
        <source>列(速度)</source>
        <translation>Columnas (velocidad)</translation>
    </message>
    <message>
        <source>最小功率</source>
        <translation>Potencia mín.</translation>
    </message>
    <message>
        <source>最大功率</source>
        <translation>Potencia máx.</translation>
    </message>
    <message>
        <source>最小速度</source>
        <translation>Velocidad mín.</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>Velocidad máx.</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>显示文字</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fenlow&lt;br/&gt;Version: %1&lt;br/&gt;Licence: GNU GPL, version 3 or later&lt;br/&gt;Copyright © the Fenlow developers&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fenlow&lt;br/&gt;Versión: %1&lt;br/&gt;Licencia: GNU GPL, versión 3 o posterior&lt;br/&gt;Copyright © los desarrolladores de Fenlow&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;This program comes with ABSOLUTELY NO WARRANTY.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Este programa se ofrece SIN NINGUNA GARANTÍA.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmMachineSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Configuración GRBL</translation>
    </message>
    <message>
        <source>参数配置</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Configuración GRBL</translation>
    </message>
    <message>
        <source>(steppulse, usec) 步进脉冲时间，建议10us</source>
        <translation>(steppulse, usec) Duración del pulso de paso, se recomiendan 10 µs</translation>
    </message>
    <message>
        <source>(step idle delay, msec) 步进电机除能延迟时间</source>
        <translation>(step idle delay, msec) Retardo antes de desactivar los motores paso a paso</translation>
    </message>
    <message>
        <source>(stepport invert, mask) 步进电机驱动端口有效位掩码</source>
        <translation>(stepport invert, mask) Máscara de inversión del puerto de paso</translation>
    </message>
    <message>
        <source>(dirport invert, mask) 步进电机驱动方向位掩码</source>
        <translation>(dirport invert, mask) Máscara de inversión del puerto de dirección</translation>
    </message>
    <message>
        <source>(stepenable invert, bool) 步进电机使能取反有效位设置</source>
        <translation>(stepenable invert, bool) Invertir el pin de habilitación de los motores</translation>
    </message>
    <message>
        <source>(limit pins invert, bool) 限位IO口取反有效位设置</source>
        <translation>(limit pins invert, bool) Invertir los pines de los finales de carrera</translation>
    </message>
    <message>
        <source>(probe pin invert, bool) 探针IO口取反有效位设置</source>
        <translation>(probe pin invert, bool) Invertir el pin de la sonda</translation>
    </message>
    <message>
        <source>(status report, mask) 状态报告掩码</source>
        <translation>(status report, mask) Máscara del informe de estado</translation>
    </message>
    <message>
        <source>(junction deviation, mm) 节点偏差</source>
        <translation>(junction deviation, mm) Desviación en las uniones</translation>
    </message>
    <message>
        <source>(arc tolerance, mm) 圆弧公差</source>
        <translation>(arc tolerance, mm) Tolerancia de arcos</translation>
    </message>
    <message>
        <source>(report inches, bool) 位置坐标的单位设置</source>
        <translation>(report inches, bool) Informar posiciones en pulgadas</translation>
    </message>
    <message>
        <source>(soft limits, bool) 软限位开关</source>
        <translation>(soft limits, bool) Límites por software</translation>
    </message>
    <message>
        <source>(hard limits, bool) 硬限位开关</source>
        <translation>(hard limits, bool) Límites por hardware</translation>
    </message>
    <message>
        <source>(homing cycle, bool) 归位使能位</source>
        <translation>(homing cycle, bool) Activar el retorno al origen</translation>
    </message>
    <message>
        <source>(homing dir invert, mask) 归位方向位掩码</source>
        <translation>(homing dir invert, mask) Máscara de inversión de la dirección de retorno al origen</translation>
    </message>
    <message>
        <source>(homing feed, mm/min) 归位进给速率</source>
        <translation>(homing feed, mm/min) Velocidad de avance del retorno al origen</translation>
    </message>
    <message>
        <source>(homing seek, mm/min) 归位快速速率</source>
        <translation>(homing seek, mm/min) Velocidad de búsqueda del retorno al origen</translation>
    </message>
    <message>
        <source>(homing debounce, msec) 归位边界反弹时间</source>
        <translation>(homing debounce, msec) Antirrebote del interruptor de origen</translation>
    </message>
    <message>
        <source>(homing pull-off, mm) 归位点坐标离限位器触发点的距离</source>
        <translation>(homing pull-off, mm) Distancia entre el origen y el punto de disparo del interruptor</translation>
    </message>
    <message>
        <source>(rmp)最大主轴转速</source>
        <translation>(rpm) Velocidad máxima del husillo (potencia láser)</translation>
    </message>
    <message>
        <source>(rmp)最小主轴转速</source>
        <translation>(rpm) Velocidad mínima del husillo (potencia láser)</translation>
    </message>
    <message>
        <source>(boolean)激光模式</source>
        <translation>(boolean) Modo láser</translation>
    </message>
    <message>
        <source>(x, step/mm) x轴速度转化参数 步/毫米</source>
        <translation>(x, step/mm) Pasos por milímetro del eje X</translation>
    </message>
    <message>
        <source>(y, step/mm) y轴速度转化参数 步/毫米</source>
        <translation>(y, step/mm) Pasos por milímetro del eje Y</translation>
    </message>
    <message>
        <source>(z, step/mm) z轴速度转化参数 步/毫米</source>
        <translation>(z, step/mm) Pasos por milímetro del eje Z</translation>
    </message>
    <message>
        <source>(x max rate, mm/min) x轴最大速率 毫米/分钟</source>
        <translation>(x max rate, mm/min) Velocidad máxima del eje X, mm/min</translation>
    </message>
    <message>
        <source>(y max rate, mm/min) y轴最大速率 毫米/分钟</source>
        <translation>(y max rate, mm/min) Velocidad máxima del eje Y, mm/min</translation>
    </message>
    <message>
        <source>(z max rate, mm/min) z轴最大速率 毫米/分钟</source>
        <translation>(z max rate, mm/min) Velocidad máxima del eje Z, mm/min</translation>
    </message>
    <message>
        <source>(x accel, mm/sec2) x轴加速度 毫米/(s2)</source>
        <translation>(x accel, mm/sec2) Aceleración del eje X, mm/s²</translation>
    </message>
    <message>
        <source>(y accel, mm/sec2) y轴加速度 毫米/(s2)</source>
        <translation>(y accel, mm/sec2) Aceleración del eje Y, mm/s²</translation>
    </message>
    <message>
        <source>(z accel, mm/sec2) z轴加速度 毫米/(s2)</source>
        <translation>(z accel, mm/sec2) Aceleración del eje Z, mm/s²</translation>
    </message>
    <message>
        <source>(x max travel, mm) x轴最大行程</source>
        <translation>(x max travel, mm) Recorrido máximo del eje X</translation>
    </message>
    <message>
        <source>(y max travel, mm) y轴最大行程</source>
        <translation>(y max travel, mm) Recorrido máximo del eje Y</translation>
    </message>
    <message>
        <source>(z max travel, mm) z轴最大行程</source>
        <translation>(z max travel, mm) Recorrido máximo del eje Z</translation>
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
        <translation>Código G</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Keyboard control</source>
        <translation>Control por teclado</translation>
    </message>
    <message>
        <source>Laser power(2)</source>
        <translation>Potencia del láser (2)</translation>
    </message>
    <message>
        <source>Spindle on/off</source>
        <translation>Láser encendido/apagado</translation>
    </message>
    <message>
        <source>Z  Speed(mm/min):</source>
        <translation>Velocidad Z (mm/min):</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>  当前文件</source>
        <translation>  Archivo actual</translation>
    </message>
    <message>
        <source>输入文件名</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source> 查找</source>
        <translation> Buscar</translation>
    </message>
    <message>
        <source> 关闭(sdCrad)连接</source>
        <translation> Cerrar conexión de tarjeta SD</translation>
    </message>
    <message>
        <source> 返回 上一级</source>
        <translation> Subir un nivel</translation>
    </message>
    <message>
        <source>雕刻</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>暂停/继续</source>
        <translation>Pausar/Reanudar</translation>
    </message>
    <message>
        <source> 上传</source>
        <translation> Subir</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>编辑区上传</source>
        <translation>Subir el diseño</translation>
    </message>
    <message>
        <source> 中断</source>
        <translation> Interrumpir</translation>
    </message>
    <message>
        <source>自定义模式</source>
        <translation>Modo libre</translation>
    </message>
    <message>
        <source> 退膜</source>
        <translation> Sacar la lámina</translation>
    </message>
    <message>
        <source>移动控制</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>home</source>
        <translation>Volver al origen</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autoenfoque</translation>
    </message>
    <message>
        <source>Z轴对焦</source>
        <translation>Enfoque del eje Z</translation>
    </message>
    <message>
        <source>零点设定</source>
        <translation>Cero de trabajo</translation>
    </message>
    <message>
        <source>移动归零</source>
        <translation>Fijar cero XY</translation>
    </message>
    <message>
        <source>对焦归零</source>
        <translation>Fijar cero Z</translation>
    </message>
    <message>
        <source>夹具控制</source>
        <translation>Sujeción</translation>
    </message>
    <message>
        <source>松开</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>夹紧</source>
        <translation>Sujetar</translation>
    </message>
    <message>
        <source> 移动距离:
(mm)</source>
        <translation> Distancia:
(mm)</translation>
    </message>
    <message>
        <source> 移动速度:
(mm/min)</source>
        <translation> Velocidad:
(mm/min)</translation>
    </message>
    <message>
        <source> 预览速度:
(mm/min)</source>
        <translation> Velocidad de vista previa:
(mm/min)</translation>
    </message>
    <message>
        <source> 激光预览功率(%):</source>
        <translation> Potencia láser de vista previa (%):</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>打印控制</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>边框预览</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>开始雕刻</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Laser power</source>
        <translation>Potencia del láser</translation>
    </message>
    <message>
        <source>机器状态</source>
        <translation>Estado de la máquina</translation>
    </message>
    <message>
        <source>Work coordinates:</source>
        <translation>Coordenadas de trabajo:</translation>
    </message>
    <message>
        <source>Machine coordinates:</source>
        <translation>Coordenadas de máquina:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>机器控制</source>
        <translation>Control de la máquina</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Volver al origen</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Zero XY</source>
        <translation>Cero XY</translation>
    </message>
    <message>
        <source>Zero Z</source>
        <translation>Cero Z</translation>
    </message>
    <message>
        <source>Laser focusing</source>
        <translation>Enfoque del láser</translation>
    </message>
    <message>
        <source>Return to origin</source>
        <translation>Volver al cero</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>User commands</source>
        <translation>Comandos de usuario</translation>
    </message>
    <message>
        <source>Send command</source>
        <translation>Enviar comando</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Borrar consola</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Recent files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>Ve&amp;ntanas</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>&amp;Servicio</translation>
    </message>
    <message>
        <source>PreViewModel</source>
        <translation>Modo de vista previa</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;NetWork</source>
        <translation>&amp;Red</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Open n&amp;c</source>
        <translation>Abrir ar&amp;chivo NC</translation>
    </message>
    <message>
        <source>Crop Encryption</source>
        <translation>Abrir trabajo cifrado</translation>
    </message>
    <message>
        <source>Open &amp;dxf</source>
        <translation>Abrir &amp;DXF</translation>
    </message>
    <message>
        <source>Open &amp;svg</source>
        <translation>Abrir &amp;SVG</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Dispositivo</translation>
    </message>
    <message>
        <source>&amp;Modification</source>
        <translation>&amp;Ajustes</translation>
    </message>
    <message>
        <source>&amp;Visualizer</source>
        <translation>&amp;Visualizador</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Consola</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;MachineSeetings</source>
        <translation>Configuración de la &amp;máquina</translation>
    </message>
    <message>
        <source>Global Preview</source>
        <translation>Vista previa global</translation>
    </message>
    <message>
        <source>All Preview</source>
        <translation>Vista previa completa</translation>
    </message>
    <message>
        <source>Single PreView</source>
        <translation>Vista previa individual</translation>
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
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Drive instatllation</source>
        <translation>Instalación del &amp;controlador</translation>
    </message>
    <message>
        <source>Download Portal</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Configuración Wi-Fi</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;transformed as...</source>
        <translation>Guardar &amp;transformado como...</translation>
    </message>
    <message>
        <source>Type A</source>
        <translation>Tipo A</translation>
    </message>
    <message>
        <source>Type B</source>
        <translation>Tipo B</translation>
    </message>
    <message>
        <source>Preview laser brightness</source>
        <translation>Potencia láser de vista previa</translation>
    </message>
    <message>
        <source>Moving distance</source>
        <translation>Distancia de desplazamiento</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>Velocidad de desplazamiento</translation>
    </message>
    <message>
        <source>Preview speed</source>
        <translation>Velocidad de vista previa</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>En marcha</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Puerta</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>Líneas %1</translation>
    </message>
    <message>
        <source>buffer</source>
        <translation>Búfer</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>显示畸变按钮</source>
        <translation>Mostrar botón de distorsión</translation>
    </message>
    <message>
        <source>机器重置</source>
        <translation>Reiniciar la máquina</translation>
    </message>
    <message>
        <source>File sending in progress. Terminate and exit?</source>
        <translation>Se está enviando un archivo. ¿Interrumpir y salir?</translation>
    </message>
    <message>
        <source>机器状态 : </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>无线已连接</source>
        <translation>Wi-Fi conectado</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>端口繁忙</source>
        <translation>Puerto ocupado</translation>
    </message>
    <message>
        <source>Port opened</source>
        <translation>Puerto abierto</translation>
    </message>
    <message>
        <source>有线已连接</source>
        <translation>USB conectado</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>尝试连接中</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>没有数据返回,检测波特率是否设置成功</source>
        <translation>No se reciben datos: compruebe la velocidad en baudios</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Conexión del dispositivo</translation>
    </message>
    <message>
        <source>串口连接成功</source>
        <translation>Puerto serie conectado</translation>
    </message>
    <message>
        <source>请连接串口</source>
        <translation>Conecte el puerto serie</translation>
    </message>
    <message>
        <source>错误信息:%1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>IP is not reachable</source>
        <translation>No se puede alcanzar la dirección IP</translation>
    </message>
    <message>
        <source>Buffer %1/127</source>
        <translation>Búfer %1/127</translation>
    </message>
    <message>
        <source>开始预览</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>机器没有进入空闲状态,其余命令已取消</source>
        <translation>La máquina no quedó en espera; se cancelaron los comandos restantes</translation>
    </message>
    <message>
        <source>Job done.
Time elapsed: %1</source>
        <translation>Trabajo terminado.
Tiempo transcurrido: %1</translation>
    </message>
    <message>
        <source>Confirm to interrupt the laser?</source>
        <translation>¿Interrumpir el láser?</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>正在发送文件,不能切换模式</source>
        <translation>Se está enviando un archivo: no se puede cambiar de modo</translation>
    </message>
    <message>
        <source>机器坐标(X Y Z) : %1 %2 %3</source>
        <translation>Máquina (X Y Z): %1 %2 %3</translation>
    </message>
    <message>
        <source>工作坐标(X Y Z) : %1 %2 %3</source>
        <translation>Trabajo (X Y Z): %1 %2 %3</translation>
    </message>
    <message>
        <source>速度(毫米/分钟) : %1</source>
        <translation>Avance: %1 mm/min</translation>
    </message>
    <message>
        <source>功率 : %1</source>
        <translation>Potencia: %1</translation>
    </message>
    <message>
        <source>硬件(网络)已初始化</source>
        <translation>La máquina (red) se ha iniciado</translation>
    </message>
    <message>
        <source>为了机器准确性,对其进行归位?</source>
        <translation>¿Volver al origen para que la máquina trabaje con precisión?</translation>
    </message>
    <message>
        <source>Restore  origin:
%1, %2, %3</source>
        <translation>Restaurar origen:
%1, %2, %3</translation>
    </message>
    <message>
        <source>选择模式</source>
        <translation>Elegir modo</translation>
    </message>
    <message>
        <source>切膜模式</source>
        <translation>Corte lámina</translation>
    </message>
    <message>
        <source>除胶模式</source>
        <translation>Quitar cola</translation>
    </message>
    <message>
        <source>请切换到编辑区域操作</source>
        <translation>Cambie primero al área de edición</translation>
    </message>
    <message>
        <source>编辑区域没有图案可上传</source>
        <translation>El área de edición no tiene ningún diseño para subir</translation>
    </message>
    <message>
        <source>机器坐标(X Y Z) : %1  %2  %3</source>
        <translation>Máquina (X Y Z): %1  %2  %3</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>请连接机器使用</source>
        <translation>Conecte primero la máquina</translation>
    </message>
    <message>
        <source>No download page is set: put its address under &quot;%1&quot; in the settings file.</source>
        <translation>No hay ninguna página de descargas: escriba su dirección en &quot;%1&quot; del archivo de configuración.</translation>
    </message>
    <message>
        <source>The download page &quot;%1&quot; cannot be opened.</source>
        <translation>No se puede abrir la página de descargas &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>已超出画布区域</source>
        <translation>Fuera del área de trabajo</translation>
    </message>
    <message>
        <source>Determine the initialization return point?</source>
        <translation>¿Fijar el punto de retorno inicial?</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Potencia:</translation>
    </message>
    <message>
        <source>点太快了</source>
        <translation>Demasiados clics, espere un momento</translation>
    </message>
    <message>
        <source>没有选中图案</source>
        <translation>No hay ningún diseño seleccionado</translation>
    </message>
    <message>
        <source>没有GCode数据</source>
        <translation>No hay código G cargado</translation>
    </message>
    <message>
        <source>No preview information.</source>
        <translation>No hay información de vista previa.</translation>
    </message>
    <message>
        <source>停止预览</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: there is no such file.</source>
        <translation>No se puede abrir «%1»: el archivo no existe.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: it is not a regular file.</source>
        <translation>No se puede abrir «%1»: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>No se puede abrir «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a G-code file: it holds binary data.</source>
        <translation>«%1» no es un archivo G-code: contiene datos binarios.</translation>
    </message>
    <message>
        <source>A job is being sent: no other job can be loaded until it ends.</source>
        <translation>Se está enviando un trabajo: no se puede cargar otro hasta que termine.</translation>
    </message>
    <message>
        <source>Open job file</source>
        <translation>Abrir archivo de trabajo</translation>
    </message>
    <message>
        <source>Connection to the machine lost: %1</source>
        <translation>Se perdió la conexión con la máquina: %1</translation>
    </message>
    <message>
        <source>The connection to the machine was lost during the job, at line %1 of %2 (%3). The job was stopped.</source>
        <translation>Se perdió la conexión con la máquina durante el trabajo, en la línea %1 de %2 (%3). El trabajo se detuvo.</translation>
    </message>
    <message>
        <source>The machine restarted during the job, at line %1 of %2. The job was stopped.</source>
        <translation>La máquina se reinició durante el trabajo, en la línea %1 de %2. El trabajo se detuvo.</translation>
    </message>
    <message>
        <source>nc file(*.nc *.NC)</source>
        <translation>Archivo NC (*.nc *.NC)</translation>
    </message>
    <message>
        <source>Time:%1s</source>
        <translation>Tiempo:%1s</translation>
    </message>
    <message>
        <source>The machine is in check mode: the job was ended and the head was not moved back.</source>
        <translation>La máquina está en modo comprobación: el trabajo se ha terminado y el cabezal no se ha devuelto.</translation>
    </message>
    <message>
        <source>Open NC file</source>
        <translation>Abrir archivo NC</translation>
    </message>
    <message>
        <source>GCode file (*.nc *.ncc *.ngc *.tap *.txt)</source>
        <translation>Archivo G-code (*.nc *.ncc *.ngc *.tap *.txt)</translation>
    </message>
    <message>
        <source>Open DXF file</source>
        <translation>Abrir archivo DXF</translation>
    </message>
    <message>
        <source>CAD file (*.dxf)</source>
        <translation>Archivo CAD (*.dxf)</translation>
    </message>
    <message>
        <source>Open SVG file</source>
        <translation>Abrir archivo SVG</translation>
    </message>
    <message>
        <source>SVG file (*.svg)</source>
        <translation>Archivo SVG (*.svg)</translation>
    </message>
    <message>
        <source>whole file (*.nc *.ncc *.ngc *.tap *.txt *.dxf *.svg)</source>
        <translation>Archivos compatibles (*.nc *.ncc *.ngc *.tap *.txt *.dxf *.svg)</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>All files (*.*);;图像文件 (*.png *.jpg *.bmp *.jpeg)</source>
        <translation>Todos los archivos (*.*);;Imágenes (*.png *.jpg *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>该模式不支持生成文件</source>
        <translation>Este modo no permite generar archivos</translation>
    </message>
    <message>
        <source>没有数据</source>
        <translation>No hay datos</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>G-Code files (*.nc)</source>
        <translation>Archivos G-code (*.nc)</translation>
    </message>
    <message>
        <source>The targetFile is open failed.</source>
        <translation>No se pudo abrir el archivo de destino.</translation>
    </message>
    <message>
        <source>Cannot read the DXF file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo DXF «%1»: %2</translation>
    </message>
    <message>
        <source>tempPreView open failed</source>
        <translation>No se pudo escribir el archivo de trabajo</translation>
    </message>
    <message>
        <source>排版中有 %1 个项目。程序不保存排版，关闭后它们将丢失。</source>
        <translation>El diseño contiene %1 elemento(s). El programa no guarda el diseño: se perderán al cerrar la ventana.</translation>
    </message>
    <message>
        <source>仍然关闭</source>
        <translation>Cerrar de todos modos</translation>
    </message>
    <message>
        <source>无法打开“%1”：文件名中有不属于本系统编码的字节（%2: %3），无法按此名称找到文件。请给文件改名后再打开。</source>
        <translation>No se puede abrir «%1»: el nombre del archivo contiene bytes que no son texto en la codificación de este sistema (%2: %3), por lo que el archivo no se encuentra con ese nombre. Cambie el nombre del archivo y ábralo de nuevo.</translation>
    </message>
    <message>
        <source>“%1”不是 G 代码文件：其中没有一行是 G 代码。</source>
        <translation>«%1» no es un archivo de G-code: ninguna de sus líneas es G-code.</translation>
    </message>
    <message>
        <source>“%1”无法发送到机器：第 %2 行的字符数超过机器行缓冲区所能容纳的 %3 个（不计空白和注释）。</source>
        <translation>«%1» no se puede enviar a la máquina: la línea %2 tiene más caracteres de los que admite el búfer de línea de la máquina (%3, sin contar espacios ni comentarios).</translation>
    </message>
    <message>
        <source>“%1”不是为本机加密的作业：解密后第 %2 行含有 G 代码中不会出现的字符。它可能是未加密的作业（请用“打开”），或是用其他密钥加密的。</source>
        <translation>«%1» no es un trabajo cifrado para esta máquina: al descifrarlo, la línea %2 contiene caracteres que ningún G-code contiene. Puede ser un trabajo sin cifrar (use Abrir) o cifrado con otra clave.</translation>
    </message>
    <message>
        <source>“%1”不是完整的加密作业：它在一行的中间结束，文件被截断了。</source>
        <translation>«%1» no es un trabajo cifrado completo: termina en mitad de una línea, así que el archivo está cortado.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: its name holds bytes that are no text in the system&apos;s encoding (%2), so no file can be found by it. Rename the file and open it again.</source>
        <translation>No se puede abrir «%1»: su nombre contiene bytes que no son texto en la codificación del sistema (%2), así que no se encuentra ningún archivo con ese nombre. Cambie el nombre del archivo y vuelva a abrirlo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not opened: at %2 MB it is larger than the %3 MB a job file may have.</source>
        <translation>«%1» no se abre: con %2 MB supera los %3 MB que puede tener un archivo de trabajo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not opened: it holds more than the %2 lines a job may have.</source>
        <translation>«%1» no se abre: tiene más de las %2 líneas que puede tener un trabajo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an enciphered job: deciphered, it holds binary data. It may be enciphered with another key.</source>
        <translation>«%1» no es un trabajo cifrado: descifrado, contiene datos binarios. Puede que esté cifrado con otra clave.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be sent to the machine: line %2 holds more than the %3 characters the machine&apos;s receive buffer takes, comments included.</source>
        <translation>«%1» no se puede enviar a la máquina: la línea %2 tiene más de los %3 caracteres que admite el búfer de recepción de la máquina, comentarios incluidos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an enciphered job: it is a plain G-code job. Open it as a G-code file.</source>
        <translation>«%1» no es un trabajo cifrado: es un trabajo de código G sin cifrar. Ábralo como archivo de código G.</translation>
    </message>
    <message>
        <source>The job has %1 lines, more than the %2 a job may have; it is not loaded.</source>
        <translation>El trabajo tiene %1 líneas, más de las %2 que puede tener un trabajo; no se carga.</translation>
    </message>
    <message>
        <source>This job fires the laser, but in film cutting mode the knife is mounted. Send it to the machine all the same?</source>
        <translation>Este trabajo enciende el láser, pero en el modo de corte de lámina está montada la cuchilla. ¿Enviarlo a la máquina de todos modos?</translation>
    </message>
    <message>
        <source>This job cuts with the knife, but in this work mode the laser is mounted. Send it to the machine all the same?</source>
        <translation>Este trabajo corta con la cuchilla, pero en este modo está montado el láser. ¿Enviarlo a la máquina de todos modos?</translation>
    </message>
    <message>
        <source>Confirm to interrupt the knife?</source>
        <translation>¿Interrumpir la cuchilla?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot run on the machine: it would stop at line %2 (%3): %4.</source>
        <translation>«%1» no puede ejecutarse en la máquina: se detendría en la línea %2 (%3): %4.</translation>
    </message>
    <message>
        <source>a character stands where a word&apos;s letter belongs</source>
        <translation>hay un carácter donde debe ir la letra de una palabra</translation>
    </message>
    <message>
        <source>the letter %1 has no number, or one written wrong</source>
        <translation>la letra %1 no tiene número, o lo tiene mal escrito</translation>
    </message>
    <message>
        <source>GRBL 1.1 does not know the word %1</source>
        <translation>GRBL 1.1 no conoce la palabra %1</translation>
    </message>
    <message>
        <source>%1 clashes with another code of its group on the line</source>
        <translation>%1 choca con otro código de su grupo en la línea</translation>
    </message>
    <message>
        <source>a feed move comes before any feed rate (F)</source>
        <translation>un movimiento de avance llega antes de cualquier velocidad de avance (F)</translation>
    </message>
    <message>
        <source>the letter %1 stands twice</source>
        <translation>la letra %1 aparece dos veces</translation>
    </message>
    <message>
        <source>its end cannot be reached as written (an arc&apos;s end off its circle)</source>
        <translation>su final no puede alcanzarse tal como está escrito (el final de un arco fuera de su círculo)</translation>
    </message>
    <message>
        <source>the arc&apos;s radius cannot reach its end</source>
        <translation>el radio del arco no alcanza su final</translation>
    </message>
    <message>
        <source>no command of the line uses the word %1</source>
        <translation>ningún comando de la línea usa la palabra %1</translation>
    </message>
    <message>
        <source>the coordinate %1 lies beyond any machine&apos;s reach</source>
        <translation>la coordenada %1 está fuera del alcance de cualquier máquina</translation>
    </message>
    <message>
        <source>it breaks a rule of GRBL 1.1</source>
        <translation>incumple una regla de GRBL 1.1</translation>
    </message>
    <message>
        <source>The job cannot be placed: placed, its line %1 would hold more characters than the machine&apos;s line buffer takes (%2, blanks and comments not counted). Nothing was changed.</source>
        <translation>No se puede colocar el trabajo: colocado, su línea %1 tendría más caracteres de los que admite el búfer de línea de la máquina (%2, sin contar espacios ni comentarios). No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>el texto soltado</translation>
    </message>
    <message>
        <source>The job cannot be placed: placed, its line %1 would stop the machine: %2. Nothing was changed.</source>
        <translation>No se puede colocar el trabajo: colocado, su línea %1 detendría la máquina: %2. No se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Baud:</source>
        <translation>Baudios:</translation>
    </message>
    <message>
        <source>是否自动归位</source>
        <translation>Retorno automático al origen</translation>
    </message>
    <message>
        <source>归位仅触发XY</source>
        <translation>Retorno al origen solo en X e Y</translation>
    </message>
    <message>
        <source>自动根据型号变化参数</source>
        <translation>Adaptar los parámetros al modelo de máquina</translation>
    </message>
    <message>
        <source>CutFilm</source>
        <translation>Corte de lámina</translation>
    </message>
    <message>
        <source>SVG图案Z深度:</source>
        <translation>Profundidad Z del diseño SVG:</translation>
    </message>
    <message>
        <source>手机膜Z深度:</source>
        <translation>Profundidad Z de la lámina del móvil:</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Envío</translation>
    </message>
    <message>
        <source>Ignore error responses</source>
        <translation>Ignorar respuestas de error</translation>
    </message>
    <message>
        <source>Automatically set parser state before sending from selected line</source>
        <translation>Ajustar el estado del intérprete antes de enviar desde la línea elegida</translation>
    </message>
    <message>
        <source>Machine information</source>
        <translation>Información de la máquina</translation>
    </message>
    <message>
        <source>HTTP状态超时</source>
        <translation>Tiempo de espera del estado HTTP</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unidades:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pulgada</translation>
    </message>
    <message>
        <source>Status query period:</source>
        <translation>Periodo de consulta de estado:</translation>
    </message>
    <message>
        <source>Rapid speed:</source>
        <translation>Velocidad rápida:</translation>
    </message>
    <message>
        <source>Acceleration:</source>
        <translation>Aceleración:</translation>
    </message>
    <message>
        <source>Spindle speed min.:</source>
        <translation>Velocidad del husillo mín.:</translation>
    </message>
    <message>
        <source>max.:</source>
        <translation>máx.:</translation>
    </message>
    <message>
        <source>Laser power min.:</source>
        <translation>Potencia del láser mín.:</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Probe commands:</source>
        <translation>Comandos de sondeo:</translation>
    </message>
    <message>
        <source>Command 1; command 2; ...</source>
        <translation>Comando 1; comando 2; ...</translation>
    </message>
    <message>
        <source>Safe position commands:</source>
        <translation>Comandos de posición segura:</translation>
    </message>
    <message>
        <source>&quot;Restore origin&quot; moves tool in:</source>
        <translation>«Restaurar origen» mueve la herramienta en:</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>En el plano</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>En el espacio</translation>
    </message>
    <message>
        <source>User commands</source>
        <translation>Comandos de usuario</translation>
    </message>
    <message>
        <source>Button 1:</source>
        <translation>Botón 1:</translation>
    </message>
    <message>
        <source>Button 2:</source>
        <translation>Botón 2:</translation>
    </message>
    <message>
        <source>Button 3:</source>
        <translation>Botón 3:</translation>
    </message>
    <message>
        <source>Button 4:</source>
        <translation>Botón 4:</translation>
    </message>
    <message>
        <source>Dxf</source>
        <translation>DXF</translation>
    </message>
    <message>
        <source>speed:</source>
        <translation>velocidad:</translation>
    </message>
    <message>
        <source>power:</source>
        <translation>potencia:</translation>
    </message>
    <message>
        <source>Heightmap</source>
        <translation>Mapa de alturas</translation>
    </message>
    <message>
        <source>Heightmap probing feed:</source>
        <translation>Avance de sondeo del mapa:</translation>
    </message>
    <message>
        <source>Parser</source>
        <translation>Intérprete</translation>
    </message>
    <message>
        <source>Arc approximation segment size:</source>
        <translation>Tamaño de segmento de arco:</translation>
    </message>
    <message>
        <source>by length</source>
        <translation>por longitud</translation>
    </message>
    <message>
        <source>by angle (deg.)</source>
        <translation>por ángulo (grados)</translation>
    </message>
    <message>
        <source>Visualizer</source>
        <translation>Visualizador</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Grosor de línea:</translation>
    </message>
    <message>
        <source>FPS lock:</source>
        <translation>Límite de FPS:</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>MSAA</source>
        <translation>MSAA</translation>
    </message>
    <message>
        <source>V-sync</source>
        <translation>Sincronización vertical</translation>
    </message>
    <message>
        <source>Z-buffer</source>
        <translation>Búfer Z</translation>
    </message>
    <message>
        <source>Program draw mode:</source>
        <translation>Modo de dibujo del programa:</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vectores</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Ráster</translation>
    </message>
    <message>
        <source>Simplify geometry</source>
        <translation>Simplificar la geometría</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Precisión:</translation>
    </message>
    <message>
        <source>Grayscale segments</source>
        <translation>Segmentos en escala de grises</translation>
    </message>
    <message>
        <source>By &apos;S&apos;-code</source>
        <translation>Según el código &apos;S&apos;</translation>
    </message>
    <message>
        <source>By &apos;Z&apos;-code</source>
        <translation>Según el código &apos;Z&apos;</translation>
    </message>
    <message>
        <source>Tool model</source>
        <translation>Modelo de herramienta</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plana</translation>
    </message>
    <message>
        <source>Conic</source>
        <translation>Cónica</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diámetro:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Consola</translation>
    </message>
    <message>
        <source>Show G-code program commands</source>
        <translation>Mostrar los comandos del programa de código G</translation>
    </message>
    <message>
        <source>Show UI commands</source>
        <translation>Mostrar los comandos de la interfaz</translation>
    </message>
    <message>
        <source>Command auto-completion</source>
        <translation>Autocompletar comandos</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Paneles</translation>
    </message>
    <message>
        <source>Spindle</source>
        <translation>Husillo</translation>
    </message>
    <message>
        <source>Overriding</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Commands input</source>
        <translation>Entrada de comandos</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Herramienta:</translation>
    </message>
    <message>
        <source>Toolpath</source>
        <translation>Trayectoria</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Normal:</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>Trazado:</translation>
    </message>
    <message>
        <source>Highlight:</source>
        <translation>Resaltado:</translation>
    </message>
    <message>
        <source>Z-movement:</source>
        <translation>Movimiento Z:</translation>
    </message>
    <message>
        <source>Start point:</source>
        <translation>Punto inicial:</translation>
    </message>
    <message>
        <source>End point:</source>
        <translation>Punto final:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>(restart needed)</source>
        <translation>(requiere reiniciar)</translation>
    </message>
    <message>
        <source>Set to defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset settings to default values?</source>
        <translation>¿Restablecer la configuración a los valores predeterminados?</translation>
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
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>置后</source>
        <translation>Enviar al fondo</translation>
    </message>
</context>
<context>
    <name>layerMainWindow</name>
    <message>
        <source>选择</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Generate file...</source>
        <translation>Generando archivo...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>最低功率不能比最高功率高,请在设置里重新设置最低功率</source>
        <translation>La potencia mínima no puede superar la máxima; vuelva a ajustar la potencia mínima</translation>
    </message>
    <message>
        <source>轮廓描摹失败,该图层未生成</source>
        <translation>Falló el trazado del contorno; esta capa se omitió</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>全填充</source>
        <translation>Relleno completo</translation>
    </message>
    <message>
        <source>自定义填充</source>
        <translation>Relleno personalizado</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>校准失败</source>
        <translation>La calibración a fallado</translation>
    </message>
    <message>
        <source>摄像头的画面为 %1 × %2，不是 %3 × %4</source>
        <translation>La cámara da imágenes de %1 × %2, no de %3 × %4</translation>
    </message>
    <message>
        <source>The code file could not be written.</source>
        <translation>No se pudo escribir el archivo del código.</translation>
    </message>
    <message>
        <source>最高激光功率(%): %1</source>
        <translation>Potencia del láser máx. (%): %1</translation>
    </message>
    <message>
        <source>最低激光功率(%): %1</source>
        <translation>Potencia del láser mín. (%): %1</translation>
    </message>
    <message>
        <source>绘制区域内左键标点,超出无效</source>
        <translation>Haga clic izquierdo en un punto del área de dibujo; fuera no tiene efecto</translation>
    </message>
    <message>
        <source>运动速度(mm/min): %1</source>
        <translation>Velocidad (mm/min): %1</translation>
    </message>
    <message>
        <source>A barcode holds only the characters from space to ~; the code was left as it was.</source>
        <translation>Un código de barras solo admite los caracteres del espacio a ~; el código no se ha cambiado.</translation>
    </message>
    <message>
        <source>The text is too long for a QR code; the code was left as it was.</source>
        <translation>El texto es demasiado largo para un código QR; el código no se ha cambiado.</translation>
    </message>
    <message>
        <source>The text file could not be written.</source>
        <translation>No se pudo escribir el archivo del texto.</translation>
    </message>
    <message>
        <source>Rectangle [press and drag the left mouse button for a certain distance] (can be used with shift)</source>
        <translation>Rectángulo [mantener pulsado el botón izquierdo y arrastrar] (admite Mayús)</translation>
    </message>
    <message>
        <source>三角形 [鼠标左键按下并拖动一定距离](可搭配shift使用)</source>
        <translation>Triángulo [mantener pulsado el botón izquierdo y arrastrar] (admite Mayús)</translation>
    </message>
    <message>
        <source>圆形 [鼠标左键按下并拖动一定距离](只支持正圆)</source>
        <translation>Círculo [mantener pulsado el botón izquierdo y arrastrar] (solo círculos perfectos)</translation>
    </message>
    <message>
        <source>线段 [鼠标点击获取点,自动连线]</source>
        <translation>Línea [hacer clic para añadir puntos, unidos automáticamente]</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpeg *.jpg *.bmp)</source>
        <translation>Imágenes (*.png *.jpeg *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Open svg file</source>
        <translation>Abrir archivo SVG</translation>
    </message>
    <message>
        <source>files (*.svg *.SVG)</source>
        <translation>Archivos SVG (*.svg *.SVG)</translation>
    </message>
    <message>
        <source>确定清空所有图层?</source>
        <translation>¿Borrar todas las capas?</translation>
    </message>
    <message>
        <source>画布没有任何图案</source>
        <translation>El lienzo no tiene ningún diseño</translation>
    </message>
    <message>
        <source>The label files of the test grid could not be written.</source>
        <translation>No se pudieron escribir los archivos de etiquetas de la cuadrícula de prueba.</translation>
    </message>
    <message>
        <source>未找到摄像头，请连接摄像头后点击刷新</source>
        <translation>No se encontró ninguna cámara; conecte una y pulse actualizar</translation>
    </message>
    <message>
        <source>The layout item %1 cannot be engraved: %2</source>
        <translation>La capa %1 no se puede grabar: %2</translation>
    </message>
</context>
<context>
    <name>myGraphicsView</name>
    <message>
        <source>偏移</source>
        <translation>Desfase</translation>
    </message>
</context>
<context>
    <name>myProgress</name>
    <message>
        <source>切割次数: %1/%2</source>
        <translation>Pasadas: %1/%2</translation>
    </message>
</context>
<context>
    <name>parameterSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>预览激光亮度</source>
        <translation>Potencia láser de vista previa</translation>
    </message>
    <message>
        <source>预览速度(mm/min)</source>
        <translation>Velocidad de vista previa (mm/min)</translation>
    </message>
    <message>
        <source>移动速度(mm/min)</source>
        <translation>Velocidad de desplazamiento (mm/min)</translation>
    </message>
    <message>
        <source>移动距离(mm)</source>
        <translation>Distancia de desplazamiento (mm)</translation>
    </message>
</context>
<context>
    <name>preViewThread</name>
    <message>
        <source>Can&apos;t open file: &quot;temp.nc&quot;
</source>
        <translation>No se puede abrir el archivo: &quot;temp.nc&quot;
</translation>
    </message>
</context>
<context>
    <name>simulation</name>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>ciphertextNC</source>
        <translation>NC cifrado</translation>
    </message>
    <message>
        <source>PlaintextNc</source>
        <translation>NC sin cifrar</translation>
    </message>
    <message>
        <source>coordinate</source>
        <translation>Ejes</translation>
    </message>
    <message>
        <source>corner point</source>
        <translation>Esquinas</translation>
    </message>
    <message>
        <source>coordinate number</source>
        <translation>Números de ejes</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Tips: Display restricted area (-200,-200,400,400) | Right click to obtain coordinates</source>
        <translation>Consejo: área mostrada (-200,-200,400,400) | clic derecho para obtener las coordenadas</translation>
    </message>
    <message>
        <source>NC Monitor</source>
        <translation>Monitor NC</translation>
    </message>
    <message>
        <source>src</source>
        <translation>Orig.</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>Opt.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>success.</source>
        <translation>Hecho.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>svgInputInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Tamaño del SVG</translation>
    </message>
    <message>
        <source>width</source>
        <translation>ancho</translation>
    </message>
    <message>
        <source>mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>横纵比</source>
        <translation>mantener proporción</translation>
    </message>
    <message>
        <source>height</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>velocidad</translation>
    </message>
    <message>
        <source>mm/min</source>
        <translation> mm/min</translation>
    </message>
    <message>
        <source>power</source>
        <translation>potencia del láser</translation>
    </message>
</context>
<context>
    <name>switchModeTips</name>
    <message>
        <source>Dialog</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>注意事项</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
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
Antes de cambiar al modo corte de lámina, apague la máquina y siga exactamente estos pasos:
1. Apague la máquina (desconecte también el cable de datos)
2. Retire el módulo láser y monte el módulo de corte
3. Conecte el cable de datos del módulo de corte a la máquina
4. Ponga el interruptor del lado derecho de la máquina en Cut(o)
5. Encienda la máquina, espere a que arranque su pantalla y vuelva a conectar</translation>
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
Antes de cambiar al modo láser, apague la máquina y siga exactamente estos pasos:
1. Retire el módulo de corte y monte el módulo láser
2. Conecte el cable de datos del cabezal láser de la máquina al módulo láser
3. Conecte el tubo de aire al módulo láser
4. Ponga el interruptor del lado derecho de la máquina en Laser(-)
5. Encienda la máquina, espere a que arranque su pantalla y vuelva a conectar</translation>
    </message>
</context>
</TS>
