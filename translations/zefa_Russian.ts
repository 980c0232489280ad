<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CDlgInputName</name>
    <message>
        <source>名称</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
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
        <translation>Свойства</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>Новый файл</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>文件已经修改,是否保存?</source>
        <translation> изменён. Сохранить?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>关闭文档</source>
        <translation>Закрыть документ</translation>
    </message>
    <message>
        <source>关闭所有文档</source>
        <translation>Закрыть все документы</translation>
    </message>
    <message>
        <source>关闭右边文档</source>
        <translation>Закрыть документы справа</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>用默认程序打开</source>
        <translation>Открыть программой по умолчанию</translation>
    </message>
    <message>
        <source>重新加载</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Открыть файл...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>Изображение (*.png *.jpg *.bmp);;Все(*.*)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>/newfile.nc</source>
        <translation>/newfile.nc</translation>
    </message>
    <message>
        <source>无法写入文件: %1</source>
        <translation>Не удаётся записать файл: %1</translation>
    </message>
</context>
<context>
    <name>CMenuColor</name>
    <message>
        <source>transparent</source>
        <translation>прозрачный</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>Другие цвета…</translation>
    </message>
    <message>
        <source>渐变色填充</source>
        <translation>Градиентная заливка</translation>
    </message>
    <message>
        <source>网纹填充</source>
        <translation>Заливка узором</translation>
    </message>
</context>
<context>
    <name>CSVGDocument</name>
    <message>
        <source>No file was given.</source>
        <translation>Файл не указан.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>The drawing would show more than %1 shapes through its use elements.</source>
        <translation>Через элементы use рисунок показал бы более %1 фигур.</translation>
    </message>
    <message>
        <source>The compressed file cannot be unpacked.</source>
        <translation>Не удаётся распаковать сжатый файл.</translation>
    </message>
    <message>
        <source>The compressed file is damaged or cut off.</source>
        <translation>Сжатый файл повреждён или обрезан.</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text (at byte %1).</source>
        <translation>Файл не является корректным текстом UTF-8 (байт %1).</translation>
    </message>
    <message>
        <source>The file&apos;s text encoding &quot;%1&quot; is not known.</source>
        <translation>Кодировка текста файла «%1» неизвестна.</translation>
    </message>
    <message>
        <source>The file is not valid %1 text.</source>
        <translation>Файл не является корректным текстом %1.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>The file ends in the middle of the drawing; it may be cut off.</source>
        <translation>Файл обрывается посреди рисунка; возможно, он обрезан.</translation>
    </message>
    <message>
        <source>The drawing holds more than %1 elements.</source>
        <translation>Рисунок содержит больше %1 элементов.</translation>
    </message>
    <message>
        <source>The drawing nests its elements deeper than %1 levels.</source>
        <translation>Вложенность элементов рисунка глубже %1 уровней.</translation>
    </message>
    <message>
        <source>The drawing&apos;s entities expand beyond %1 characters or nest too deep.</source>
        <translation>Сущности рисунка разворачиваются больше чем в %1 символов или вложены слишком глубоко.</translation>
    </message>
    <message>
        <source>The file holds no drawing: it has no root element.</source>
        <translation>В файле нет рисунка: отсутствует корневой элемент.</translation>
    </message>
    <message>
        <source>The drawing cannot be written as a file the program reads back; %1 was not changed.</source>
        <translation>Рисунок нельзя записать в файл, который программа сможет прочитать снова; %1 не изменён.</translation>
    </message>
    <message>
        <source>The drawing&apos;s text is larger than %1 MB.</source>
        <translation>Текст рисунка больше %1 МБ.</translation>
    </message>
    <message>
        <source>A path of the drawing has more than %1 segments.</source>
        <translation>Один из контуров рисунка содержит больше %1 сегментов.</translation>
    </message>
    <message>
        <source>The drawing&apos;s paths have more than %1 segments.</source>
        <translation>Контуры рисунка содержат больше %1 сегментов.</translation>
    </message>
    <message>
        <source>The drawing nests its elements deeper than %1 levels through its use elements.</source>
        <translation>Через элементы use вложенность элементов рисунка глубже %1 уровней.</translation>
    </message>
</context>
<context>
    <name>CSVGView</name>
    <message>
        <source>画布大小</source>
        <translation>Размер холста</translation>
    </message>
    <message>
        <source>图形属性</source>
        <translation>Свойства фигуры</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>/newfile.svg</source>
        <translation>/новый.svg</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>无法重新加载文件: %1</source>
        <translation>Не удаётся перезагрузить файл: %1</translation>
    </message>
    <message>
        <source>图形太大，无法导出图片</source>
        <translation>Рисунок слишком велик для экспорта в изображение</translation>
    </message>
    <message>
        <source>无法写入文件: %1</source>
        <translation>Не удаётся записать файл: %1</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>new file</source>
        <translation>новый файл</translation>
    </message>
    <message>
        <source>新文件</source>
        <translation>новый файл</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Открыть файл...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>Изображение (*.png *.jpg *.bmp);;Все(*.*)</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Сгруппировать</translation>
    </message>
    <message>
        <source>解除组合</source>
        <translation>Разгруппировать</translation>
    </message>
    <message>
        <source>替换图片</source>
        <translation>Заменить изображение</translation>
    </message>
</context>
<context>
    <name>CameraThread</name>
    <message>
        <source>无法打开摄像头</source>
        <translation>Не удалось открыть камеру</translation>
    </message>
    <message>
        <source>摄像头已断开</source>
        <translation>Связь с камерой потеряна</translation>
    </message>
</context>
<context>
    <name>CommandQueue</name>
    <message>
        <source>Command too long for the machine (%1 characters, at most %2): %3</source>
        <translation>Команда слишком длинная для станка (%1 симв., не более %2): %3</translation>
    </message>
    <message>
        <source>Line %1 is too long for the machine (%2 characters, at most %3); nothing was sent.</source>
        <translation>Строка %1 слишком длинная для станка (%2 симв., не более %3); ничего не отправлено.</translation>
    </message>
    <message>
        <source>Error message(s) received:
</source>
        <translation>Получены сообщения об ошибках:
</translation>
    </message>
    <message>
        <source>The machine cannot take the character %1; the command was not sent: %2</source>
        <translation>Станок не принимает символ %1; команда не отправлена: %2</translation>
    </message>
    <message>
        <source>Line %1 holds the character %2, which the machine cannot take; nothing was sent.</source>
        <translation>Строка %1 содержит символ %2, который станок не принимает; ничего не отправлено.</translation>
    </message>
    <message>
        <source>The machine cannot take a character of the command; it was not sent: %1</source>
        <translation>Станок не принимает один из символов команды; она не отправлена: %1</translation>
    </message>
</context>
<context>
    <name>DialogConnectComList</name>
    <message>
        <source>设备连接方式</source>
        <translation>Способ подключения</translation>
    </message>
    <message>
        <source>有线</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>无线</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>IP格式错误</source>
        <translation>Неверный формат IP-адреса</translation>
    </message>
    <message>
        <source>请接入串口线</source>
        <translation>Подключите USB-кабель</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Отключение</translation>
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
        <translation>Дисторсия</translation>
    </message>
    <message>
        <source>低位</source>
        <translation>Низко</translation>
    </message>
    <message>
        <source>高位</source>
        <translation>Высоко</translation>
    </message>
    <message>
        <source>捕获图片</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>图片导出</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>棋盘图片校准</source>
        <translation>Калибровать по снимкам</translation>
    </message>
    <message>
        <source>前2张棋盘必须分别对齐矩形左上角与左下角，尽量棋盘倾斜一定角度捕获照片，最好15张以上</source>
        <translation>Первые 2 снимка мишени совместите с левым верхним и левым нижним углами прямоугольника; наклоняйте мишень; лучше более 15 снимков</translation>
    </message>
    <message>
        <source>1.设置低位高度(mm) -&gt;</source>
        <translation>1. Нижняя высота (мм) -&gt;</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>2.1 预览</source>
        <translation>2.1 Предпросмотр</translation>
    </message>
    <message>
        <source>2.2 雕刻</source>
        <translation>2.2 Гравировать</translation>
    </message>
    <message>
        <source>3.描点(Ctrl+Z撤销)</source>
        <translation>3. Отметить точки (Ctrl+Z отмена)</translation>
    </message>
    <message>
        <source>4.保存参数</source>
        <translation>4. Сохранить</translation>
    </message>
    <message>
        <source>5.描点校准</source>
        <translation>5. Калибровать</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;矩形顶点标点（左上,右上,右下,左下）,CTRL+Z撤回&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Отметьте углы прямоугольника (левый верхний, правый верхний, правый нижний, левый нижний); CTRL+Z отменяет&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>1.设置高位高度(mm) -&gt;</source>
        <translation>1. Верхняя высота (мм) -&gt;</translation>
    </message>
    <message>
        <source>还没有摄像头画面，无法捕获图片</source>
        <translation>Изображения с камеры ещё нет: снимать нечего</translation>
    </message>
    <message>
        <source>图片无法保存为 JPEG，未捕获</source>
        <translation>Изображение нельзя сохранить в JPEG; снимок не сделан</translation>
    </message>
    <message>
        <source>请将棋盘放置在视频区域内且伴随一定倾斜角度最佳</source>
        <translation>Поместите мишень в область видео, лучше под небольшим наклоном</translation>
    </message>
    <message>
        <source>文件保存成功</source>
        <translation>Файл сохранён</translation>
    </message>
    <message>
        <source>畸变已校准完成 是否设置低位?</source>
        <translation>Дисторсия откалибрована. Задать нижнюю высоту?</translation>
    </message>
    <message>
        <source>低位已设置完成 是否设置高位?</source>
        <translation>Нижняя высота задана. Задать верхнюю высоту?</translation>
    </message>
    <message>
        <source>高位已设置完成</source>
        <translation>Верхняя высота задана</translation>
    </message>
    <message>
        <source>第 %1 张图片无法读取，已移除，请重新捕获</source>
        <translation>Снимок %1 не читается и удалён; сделайте его заново</translation>
    </message>
    <message>
        <source>镜头校准至少需要 %1 张标定板图片，现在只有 %2 张，请继续捕获（最好15张以上）</source>
        <translation>Для калибровки объектива нужно не меньше %1 снимков мишени, сейчас их %2. Сделайте ещё (лучше больше 15)</translation>
    </message>
    <message>
        <source>镜头校准未采用：重投影误差为 %1 像素，超过 %2 像素，说明这些照片不能对应同一个镜头。请重新捕获更多照片（至少 %3 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>Калибровка объектива не принята: ошибка перепроецирования %1 пикс., больше %2 пикс., снимки не соответствуют одному объективу. Сделайте снимки заново и больше (не меньше %3, лучше больше 15), на каждом — мишень целиком, и не меняйте зум камеры во время съёмки.</translation>
    </message>
    <message>
        <source>重投影误差：%1 像素</source>
        <translation>Ошибка перепроецирования: %1 пикс.</translation>
    </message>
    <message>
        <source>镜头校准未采用：前 %1 张照片算出的焦距为 %2 像素、中心为 (%3, %4)，后 %5 张照片算出的焦距为 %6 像素、中心为 (%7, %8)，相差超出了校准本身的误差范围，说明拍摄期间镜头或变焦改变了。请重新捕获全部照片（至少 %9 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>Калибровка объектива не принята: первые %1 снимков дают фокусное расстояние %2 пикс. и центр (%3, %4), последние %5 — %6 пикс. и (%7, %8); разница больше погрешности самой калибровки, значит, объектив или зум менялся во время съёмки. Сделайте все снимки заново (не меньше %9, лучше больше 15), на каждом — мишень целиком, и не меняйте зум камеры во время съёмки.</translation>
    </message>
    <message>
        <source>镜头校准未采用：第 %1 张照片的重投影误差为 %2 像素，其他照片一般只有 %3 像素，说明这张照片与其他照片不能对应同一个镜头（拍摄时变焦改变了，或画面模糊）。请重新捕获全部照片（至少 %4 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>Калибровка объектива не принята: у снимка %1 ошибка перепроецирования %2 пикс., а у остальных обычно %3 пикс., значит, он не соответствует тому же объективу, что остальные (зум менялся во время съёмки или снимок размыт). Сделайте все снимки заново (не меньше %4, лучше больше 15), на каждом — мишень целиком, и не меняйте зум камеры во время съёмки.</translation>
    </message>
</context>
<context>
    <name>DrawingFile</name>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Не удаётся прочитать файл %1:
%2.</translation>
    </message>
    <message>
        <source>%1 不是普通文件，不能打开。</source>
        <translation>%1 не является обычным файлом, открыть его нельзя.</translation>
    </message>
    <message>
        <source>%1 大于 %2 MB，不能打开。</source>
        <translation>%1 больше %2 МБ, открыть его нельзя.</translation>
    </message>
</context>
<context>
    <name>DriverInstaller</name>
    <message>
        <source>Driver installation</source>
        <translation>Установка драйвера</translation>
    </message>
    <message>
        <source>The machine&apos;s USB-serial adapter (CH340/CH341) is supported by the Linux kernel: no driver needs to be installed.

If the machine&apos;s port is listed but cannot be opened, your user may lack access to the serial device (for example /dev/ttyUSB0). On most systems that access comes with membership of the &quot;dialout&quot; group:

    sudo usermod -aG dialout $USER

Log out and in again afterwards.</source>
        <translation>USB-последовательный адаптер станка (CH340/CH341) поддерживается ядром Linux: драйвер устанавливать не нужно.

Если порт станка есть в списке, но не открывается, у вашего пользователя может не быть доступа к последовательному устройству (например, /dev/ttyUSB0). В большинстве систем доступ даёт членство в группе &quot;dialout&quot;:

    sudo usermod -aG dialout $USER

Затем выйдите из системы и войдите снова.</translation>
    </message>
</context>
<context>
    <name>DxfInput</name>
    <message>
        <source>The DXF file is larger than %1 MB.</source>
        <translation>Файл DXF больше %1 МБ.</translation>
    </message>
    <message>
        <source>The DXF file has a line longer than %1 characters.</source>
        <translation>В файле DXF есть строка длиннее %1 символов.</translation>
    </message>
    <message>
        <source>Pair %1 of the DXF file states %2 items, more than the file holds.</source>
        <translation>Пара %1 файла DXF указывает %2 элементов — больше, чем содержит файл.</translation>
    </message>
    <message>
        <source>The DXF file could not be read: %1</source>
        <translation>Не удалось прочитать файл DXF: %1</translation>
    </message>
    <message>
        <source>The DXF file holds binary data; only text DXF files can be read.</source>
        <translation>Файл DXF содержит двоичные данные; читаются только текстовые файлы DXF.</translation>
    </message>
    <message>
        <source>DXF 文件第 %1 对的数字“%2”用了逗号；DXF 的数字要用小数点。</source>
        <translation>Пара %1 файла DXF записывает число «%2» с запятой; в числах DXF нужна десятичная точка.</translation>
    </message>
</context>
<context>
    <name>EngravingSize</name>
    <message>
        <source>设置雕刻矩形的大小</source>
        <translation>Размер прямоугольника гравировки</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>Высота:</translation>
    </message>
</context>
<context>
    <name>Gradient</name>
    <message>
        <source>渐变色填充</source>
        <translation>Градиентная заливка</translation>
    </message>
    <message>
        <source>从模板选择</source>
        <translation>Выбрать шаблон</translation>
    </message>
    <message>
        <source>填充方向选择</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>渐变调整</source>
        <translation>Настройка градиента</translation>
    </message>
    <message>
        <source>左键单击增加/右键单击三角形删除</source>
        <translation>Левый щелчок — добавить / правый по треугольнику — удалить</translation>
    </message>
    <message>
        <source>&lt;-&gt;</source>
        <translation>&lt;-&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>JobRange</name>
    <message>
        <source>转换出的作业（%1）超出了图形的范围（%2）。</source>
        <translation>Преобразованное задание (%1) выходит за пределы рисунка (%2).</translation>
    </message>
    <message>
        <source>转换出的作业（%1）超出了机器的行程（%2 × %3 mm）。</source>
        <translation>Преобразованное задание (%1) выходит за ход станка (%2 × %3 мм).</translation>
    </message>
    <message>
        <source>The layout item %1 reaches beyond the machine&apos;s travel: it moves over X %2 … %3, Y %4 … %5 mm; the travel spans X %6 … %7, Y %8 … %9 mm.</source>
        <translation>Слой %1 выходит за ход станка: он проходит по X %2 … %3, Y %4 … %5 мм; ход станка — X %6 … %7, Y %8 … %9 мм.</translation>
    </message>
</context>
<context>
    <name>LayoutEntries</name>
    <message>
        <source>rectangle</source>
        <translation>прямоугольник</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>треугольник</translation>
    </message>
    <message>
        <source>text “%1”</source>
        <translation>текст «%1»</translation>
    </message>
    <message>
        <source>SVG file %1</source>
        <translation>SVG-файл %1</translation>
    </message>
    <message>
        <source>barcode “%1”</source>
        <translation>штрихкод «%1»</translation>
    </message>
    <message>
        <source>QR code “%1”</source>
        <translation>QR-код «%1»</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>изображение</translation>
    </message>
    <message>
        <source>%1 (X %2, Y %3)</source>
        <translation>%1 (X %2, Y %3)</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>круг</translation>
    </message>
    <message>
        <source>line</source>
        <translation>линия</translation>
    </message>
</context>
<context>
    <name>LineSegmentOKWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>LinkLossReason</name>
    <message>
        <source>设备已被移除</source>
        <translation>устройство отключено</translation>
    </message>
    <message>
        <source>设备输入/输出错误</source>
        <translation>ошибка ввода-вывода устройства</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>图层编辑</source>
        <translation>Редактор слоёв</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source> 水平翻转</source>
        <translation> Отразить гориз.</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source> 垂直翻转</source>
        <translation> Отразить верт.</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source> 矩形</source>
        <translation> Прямоуг.</translation>
    </message>
    <message>
        <source>三角形</source>
        <translation>Треугольник</translation>
    </message>
    <message>
        <source> 三角形</source>
        <translation> Треуг.</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source> 圆形</source>
        <translation> Круг</translation>
    </message>
    <message>
        <source>渐变生成</source>
        <translation>Создать тестовую матрицу</translation>
    </message>
    <message>
        <source> 矩阵</source>
        <translation> Матрица</translation>
    </message>
    <message>
        <source>选中</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Картинка</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Фигура</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>Отрезок</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>От руки</translation>
    </message>
    <message>
        <source>矢量</source>
        <translation>Вектор</translation>
    </message>
    <message>
        <source>条码</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source> 定位</source>
        <translation> Позиция</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>撤回</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>零点</source>
        <translation>Ноль</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Отразить</translation>
    </message>
    <message>
        <source>反色</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <source>位置(mm)</source>
        <translation>Позиция (мм)</translation>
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
        <translation>Размер (мм)</translation>
    </message>
    <message>
        <source> 宽</source>
        <translation> Ш</translation>
    </message>
    <message>
        <source> 高</source>
        <translation> В</translation>
    </message>
    <message>
        <source>旋转角度</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>仿真</source>
        <translation>Прогон</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>校准操作</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>设置物体高度</source>
        <translation>Высота объекта</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>参数调整</source>
        <translation>Настройка изображения</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Линии</translation>
    </message>
    <message>
        <source>全填充</source>
        <translation>Полная заливка</translation>
    </message>
    <message>
        <source>自定义填充</source>
        <translation>Своя заливка</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>0,0,0</source>
        <translation>0,0,0</translation>
    </message>
    <message>
        <source>大小(mm)</source>
        <translation>Размер (мм)</translation>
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
        <translation>Текст</translation>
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
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>条码设置</source>
        <translation>Настройки кода</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>调整</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>清晰度</source>
        <translation>Чёткость</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>黑白</source>
        <translation>Ч/Б</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>轮廓</source>
        <translation>Контур</translation>
    </message>
    <message>
        <source>原灰</source>
        <translation>Исх. серый</translation>
    </message>
    <message>
        <source>打印方式:</source>
        <translation>Порядок гравировки:</translation>
    </message>
    <message>
        <source>过扫描</source>
        <translation>Перебег</translation>
    </message>
    <message>
        <source>上下逐行</source>
        <translation>По строкам</translation>
    </message>
    <message>
        <source>里外旋转</source>
        <translation>Изнутри</translation>
    </message>
    <message>
        <source>外里旋转</source>
        <translation>Снаружи</translation>
    </message>
    <message>
        <source>最低激光功率(%):</source>
        <translation>Мин. мощность лазера (%):</translation>
    </message>
    <message>
        <source>最高激光功率(%):</source>
        <translation>Макс. мощность лазера (%):</translation>
    </message>
    <message>
        <source>最高雕刻速度(mm/min):</source>
        <translation>Макс. скорость гравировки (мм/мин):</translation>
    </message>
    <message>
        <source>打印次数(默认1次)</source>
        <translation>Проходы (по умолч. 1)</translation>
    </message>
</context>
<context>
    <name>NCSetDialog</name>
    <message>
        <source>NC文件参数设置</source>
        <translation>Параметры файла NC</translation>
    </message>
    <message>
        <source>坐标偏移：</source>
        <translation>Смещение:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>激光功率：</source>
        <translation>Мощность лазера:</translation>
    </message>
    <message>
        <source>切割速度：</source>
        <translation>Скорость резки:</translation>
    </message>
    <message>
        <source> mm/min</source>
        <translation> мм/мин</translation>
    </message>
</context>
<context>
    <name>NetworkSetting</name>
    <message>
        <source>Dialog</source>
        <translation>Модуль Wi-Fi</translation>
    </message>
    <message>
        <source>当前网络名称</source>
        <translation>Текущая сеть</translation>
    </message>
    <message>
        <source>当前模式</source>
        <translation>Текущий режим</translation>
    </message>
    <message>
        <source>当前IP</source>
        <translation>Текущий IP</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>网络名称</source>
        <translation>Имя сети</translation>
    </message>
    <message>
        <source>网络密码</source>
        <translation>Пароль сети</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>步骤1</source>
        <translation>Шаг 1</translation>
    </message>
    <message>
        <source> 写入</source>
        <translation> Записать</translation>
    </message>
    <message>
        <source>步骤2</source>
        <translation>Шаг 2</translation>
    </message>
    <message>
        <source>系统重置生效</source>
        <translation>Перезапустить для применения</translation>
    </message>
    <message>
        <source>步骤3</source>
        <translation>Шаг 3</translation>
    </message>
    <message>
        <source> 读取</source>
        <translation> Прочитать</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ВЫКЛ.</translation>
    </message>
</context>
<context>
    <name>ParameterSettingAdjustment</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>QFtp</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>An argument holds a line break or a NUL character</source>
        <translation>Аргумент содержит перевод строки или символ NUL</translation>
    </message>
    <message>
        <source>There is no file to upload</source>
        <translation>Нет файла для загрузки</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Не удалось подключиться к узлу:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Не удалось войти:
%1</translation>
    </message>
    <message>
        <source>Listing directory failed:
%1</source>
        <translation>Не удалось получить список папки:
%1</translation>
    </message>
    <message>
        <source>Changing directory failed:
%1</source>
        <translation>Не удалось перейти в папку:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Не удалось скачать файл:
%1</translation>
    </message>
    <message>
        <source>Uploading file failed:
%1</source>
        <translation>Не удалось загрузить файл:
%1</translation>
    </message>
    <message>
        <source>Removing file failed:
%1</source>
        <translation>Не удалось удалить файл:
%1</translation>
    </message>
    <message>
        <source>Creating directory failed:
%1</source>
        <translation>Не удалось создать папку:
%1</translation>
    </message>
    <message>
        <source>Removing directory failed:
%1</source>
        <translation>Не удалось удалить папку:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Соединение закрыто</translation>
    </message>
</context>
<context>
    <name>QFtpDTP</name>
    <message>
        <source>Writing the downloaded data failed: %1</source>
        <translation>Не удалось записать скачанные данные: %1</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes</source>
        <translation>Скачивание прервалось после %1 из %2 байт</translation>
    </message>
</context>
<context>
    <name>QFtpDemo</name>
    <message>
        <source>请先打开(sdCard)连接</source>
        <translation>Сначала откройте связь с SD-картой</translation>
    </message>
    <message>
        <source>没有IP</source>
        <translation>Нет IP-адреса</translation>
    </message>
    <message>
        <source>关闭(sdCrad)连接</source>
        <translation>Закрыть связь с SD-картой</translation>
    </message>
    <message>
        <source>打开(sdCard)连接</source>
        <translation>Открыть связь с SD-картой</translation>
    </message>
    <message>
        <source>正在连接到服务器...</source>
        <translation>Подключение к серверу...</translation>
    </message>
    <message>
        <source>正在登陆...</source>
        <translation>Вход...</translation>
    </message>
    <message>
        <source>正在下载...</source>
        <translation>Скачивание...</translation>
    </message>
    <message>
        <source>连接服务器出现错误:%1</source>
        <translation>Не удаётся подключиться к серверу: %1</translation>
    </message>
    <message>
        <source>连接到服务器成功</source>
        <translation>Подключено к серверу</translation>
    </message>
    <message>
        <source>登录出现错误:%1</source>
        <translation>Не удалось войти: %1</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <source>已经完成下载</source>
        <translation>Скачивание завершено</translation>
    </message>
    <message>
        <source>下载出现错误:%1</source>
        <translation>Ошибка скачивания: %1</translation>
    </message>
    <message>
        <source>上传出现错误:%1</source>
        <translation>Ошибка загрузки: %1</translation>
    </message>
    <message>
        <source>已经完成上传</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message>
        <source>名字</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;пусто&gt;</translation>
    </message>
    <message>
        <source>该目录为空</source>
        <translation>Эта папка пуста</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Сохранить файл как</translation>
    </message>
    <message>
        <source>G-Code files (*.nc)</source>
        <translation>Файлы G-кода (*.nc)</translation>
    </message>
    <message>
        <source>FTP Unable to save the file %1: %2.</source>
        <translation>Не удаётся сохранить файл %1: %2.</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Удалить файл </translation>
    </message>
    <message>
        <source>文件?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>确认雕刻</source>
        <translation>Гравировать файл </translation>
    </message>
</context>
<context>
    <name>QFtpPI</name>
    <message>
        <source>Not connected</source>
        <translation>Нет связи</translation>
    </message>
    <message>
        <source>Active mode is not available on this connection</source>
        <translation>Активный режим недоступен для этого соединения</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Connected to host %1</source>
        <translation>Подключено к узлу %1</translation>
    </message>
    <message>
        <source>Connection refused for data connection</source>
        <translation>В соединении для данных отказано</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>Узел %1 не найден</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Узел %1 отказал в соединении</translation>
    </message>
    <message>
        <source>Connection timed out to host %1</source>
        <translation>Истекло время ожидания соединения с узлом %1</translation>
    </message>
    <message>
        <source>The server sent an overlong reply; the connection was closed</source>
        <translation>Сервер прислал слишком длинный ответ; соединение закрыто</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>An instance of the application is already running.</source>
        <translation>Программа уже запущена.</translation>
    </message>
    <message>
        <source>The lock file %1 belongs to no running copy of the program, but it cannot be taken over (%2). Remove that file and start the program again.</source>
        <translation>Файл блокировки %1 не принадлежит ни одной запущенной копии программы, но его не удаётся перехватить (%2). Удалите этот файл и запустите программу снова.</translation>
    </message>
    <message>
        <source>The program cannot write in its data folder %1 (%2). It keeps its settings and working files there: make the folder writable and start the program again.</source>
        <translation>Программа не может записывать в свою папку данных %1 (%2). В ней хранятся настройки и рабочие файлы: разрешите запись в папку и запустите программу снова.</translation>
    </message>
    <message>
        <source>The program&apos;s font cannot be loaded: the installation is damaged.</source>
        <translation>Не удаётся загрузить шрифт программы: установка повреждена.</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be created. Check that the data folder can be written and start the program again.</source>
        <translation>Не удаётся создать рабочую папку %1. Проверьте, что в папку данных можно записывать, и запустите программу снова.</translation>
    </message>
    <message>
        <source>The program&apos;s style sheet cannot be loaded: the installation is damaged.</source>
        <translation>Не удаётся загрузить таблицу стилей программы: установка повреждена.</translation>
    </message>
</context>
<context>
    <name>SVG2NCMainWindow</name>
    <message>
        <source>工作范围:</source>
        <translation>Рабочая область:</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>每mm像素个数</source>
        <translation>Пикселей на мм</translation>
    </message>
    <message>
        <source>载入旋转角度:</source>
        <translation>Поворот при загрузке:</translation>
    </message>
    <message>
        <source>打开SVG</source>
        <translation>Открыть SVG</translation>
    </message>
    <message>
        <source>坐标偏离</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>激光功率:</source>
        <translation>Мощность лазера:</translation>
    </message>
    <message>
        <source>加工速度:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>生成NC</source>
        <translation>Создать G-код</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Открыть файл...</translation>
    </message>
</context>
<context>
    <name>SliderBox</name>
    <message>
        <source>Title:</source>
        <translation>Заголовок:</translation>
    </message>
</context>
<context>
    <name>SvgEditWindow</name>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>间隙：</source>
        <translation>Зазор:</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>Копии:</translation>
    </message>
    <message>
        <source>图片文件(*.bmp *.png *.jpg *.jpeg);;矢量文件(*.svg)</source>
        <translation>Изображения (*.bmp *.png *.jpg *.jpeg);;Векторные файлы (*.svg)</translation>
    </message>
    <message>
        <source>无法读取图片：%1</source>
        <translation>Не удаётся прочитать изображение: %1</translation>
    </message>
    <message>
        <source>图片描摹失败：%1</source>
        <translation>Не удалось векторизовать изображение: %1</translation>
    </message>
    <message>
        <source>这个文件里没有可以切割的线条。</source>
        <translation>В этом файле нет линий для резки.</translation>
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
        <translation>В %1 нет рисунка для преобразования.</translation>
    </message>
    <message>
        <source>Not a valid SVG file</source>
        <translation>Недопустимый файл SVG</translation>
    </message>
    <message>
        <source>readSecond failed</source>
        <translation>Файл не является рисунком SVG</translation>
    </message>
    <message>
        <source>图中只有转换器不读的元素：%1。</source>
        <translation>В рисунке только элементы, которые конвертер не читает: %1.</translation>
    </message>
</context>
<context>
    <name>SvgText</name>
    <message>
        <source>图形太大，不能打开。</source>
        <translation>Рисунок слишком велик, открыть его нельзя.</translation>
    </message>
</context>
<context>
    <name>UIPattern</name>
    <message>
        <source>网纹填充</source>
        <translation>Заливка узором</translation>
    </message>
    <message>
        <source>预览区</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>填充图案选择</source>
        <translation>Узор</translation>
    </message>
    <message>
        <source>网纹颜色</source>
        <translation>Цвета узора</translation>
    </message>
    <message>
        <source>前景色:</source>
        <translation>Узор:</translation>
    </message>
    <message>
        <source>背景色:</source>
        <translation>Фон:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>UIRotateSlider</name>
    <message>
        <source>旋转滑动块</source>
        <translation>Ползунок поворота</translation>
    </message>
</context>
<context>
    <name>cameraGraphicsView</name>
    <message>
        <source>激光运动到机器左上角</source>
        <translation>Переместить лазер в левый верхний угол станка</translation>
    </message>
</context>
<context>
    <name>curlThread</name>
    <message>
        <source>cmd=&quot;reportstatus&quot; 错误信息:%1</source>
        <translation>cmd=&quot;reportstatus&quot; ошибка: %1</translation>
    </message>
</context>
<context>
    <name>dxfParmeter</name>
    <message>
        <source>Dialog</source>
        <translation>Задание DXF</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>скорость</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>мощность</translation>
    </message>
</context>
<context>
    <name>formInfo</name>
    <message>
        <source>表格信息</source>
        <translation>Параметры таблицы</translation>
    </message>
    <message>
        <source>矩阵参数</source>
        <translation>Параметры матрицы</translation>
    </message>
    <message>
        <source>行(功率)</source>
        <translation>Строки (мощность)</translation>
    </message>
    <message>
        <source>列(速度)</source>
        <translation>Столбцы (скорость)</translation>
    </message>
    <message>
        <source>最小功率</source>
        <translation>Мин. мощность</translation>
    </message>
    <message>
        <source>最大功率</source>
        <translation>Макс. мощность</translation>
    </message>
    <message>
        <source>最小速度</source>
        <translation>Мин. скорость</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>Макс. скорость</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Контур</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>显示文字</source>
        <translation>Подписи</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fenlow&lt;br/&gt;Version: %1&lt;br/&gt;Licence: GNU GPL, version 3 or later&lt;br/&gt;Copyright © the Fenlow developers&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fenlow&lt;br/&gt;Версия: %1&lt;br/&gt;Лицензия: GNU GPL версии 3 или более поздней&lt;br/&gt;Copyright © разработчики Fenlow&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;This program comes with ABSOLUTELY NO WARRANTY.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Эта программа поставляется БЕЗ КАКИХ-ЛИБО ГАРАНТИЙ.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>frmMachineSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Настройки GRBL</translation>
    </message>
    <message>
        <source>参数配置</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Настройки GRBL</translation>
    </message>
    <message>
        <source>(steppulse, usec) 步进脉冲时间，建议10us</source>
        <translation>(steppulse, usec) Длительность импульса шага, рекомендуется 10 мкс</translation>
    </message>
    <message>
        <source>(step idle delay, msec) 步进电机除能延迟时间</source>
        <translation>(step idle delay, msec) Задержка отключения шаговых двигателей</translation>
    </message>
    <message>
        <source>(stepport invert, mask) 步进电机驱动端口有效位掩码</source>
        <translation>(stepport invert, mask) Маска инверсии порта шагов</translation>
    </message>
    <message>
        <source>(dirport invert, mask) 步进电机驱动方向位掩码</source>
        <translation>(dirport invert, mask) Маска инверсии порта направления</translation>
    </message>
    <message>
        <source>(stepenable invert, bool) 步进电机使能取反有效位设置</source>
        <translation>(stepenable invert, bool) Инверсия сигнала включения двигателей</translation>
    </message>
    <message>
        <source>(limit pins invert, bool) 限位IO口取反有效位设置</source>
        <translation>(limit pins invert, bool) Инверсия входов концевых выключателей</translation>
    </message>
    <message>
        <source>(probe pin invert, bool) 探针IO口取反有效位设置</source>
        <translation>(probe pin invert, bool) Инверсия входа щупа</translation>
    </message>
    <message>
        <source>(status report, mask) 状态报告掩码</source>
        <translation>(status report, mask) Маска отчёта о состоянии</translation>
    </message>
    <message>
        <source>(junction deviation, mm) 节点偏差</source>
        <translation>(junction deviation, mm) Отклонение на стыках</translation>
    </message>
    <message>
        <source>(arc tolerance, mm) 圆弧公差</source>
        <translation>(arc tolerance, mm) Допуск дуг</translation>
    </message>
    <message>
        <source>(report inches, bool) 位置坐标的单位设置</source>
        <translation>(report inches, bool) Координаты в дюймах</translation>
    </message>
    <message>
        <source>(soft limits, bool) 软限位开关</source>
        <translation>(soft limits, bool) Программные ограничения</translation>
    </message>
    <message>
        <source>(hard limits, bool) 硬限位开关</source>
        <translation>(hard limits, bool) Аппаратные ограничения</translation>
    </message>
    <message>
        <source>(homing cycle, bool) 归位使能位</source>
        <translation>(homing cycle, bool) Включить возврат в исходное</translation>
    </message>
    <message>
        <source>(homing dir invert, mask) 归位方向位掩码</source>
        <translation>(homing dir invert, mask) Маска инверсии направления возврата в исходное</translation>
    </message>
    <message>
        <source>(homing feed, mm/min) 归位进给速率</source>
        <translation>(homing feed, mm/min) Скорость подачи при возврате в исходное</translation>
    </message>
    <message>
        <source>(homing seek, mm/min) 归位快速速率</source>
        <translation>(homing seek, mm/min) Скорость поиска при возврате в исходное</translation>
    </message>
    <message>
        <source>(homing debounce, msec) 归位边界反弹时间</source>
        <translation>(homing debounce, msec) Подавление дребезга датчика исходной точки</translation>
    </message>
    <message>
        <source>(homing pull-off, mm) 归位点坐标离限位器触发点的距离</source>
        <translation>(homing pull-off, mm) Отступ исходной точки от точки срабатывания датчика</translation>
    </message>
    <message>
        <source>(rmp)最大主轴转速</source>
        <translation>(rpm) Максимальная скорость шпинделя (мощность лазера)</translation>
    </message>
    <message>
        <source>(rmp)最小主轴转速</source>
        <translation>(rpm) Минимальная скорость шпинделя (мощность лазера)</translation>
    </message>
    <message>
        <source>(boolean)激光模式</source>
        <translation>(boolean) Лазерный режим</translation>
    </message>
    <message>
        <source>(x, step/mm) x轴速度转化参数 步/毫米</source>
        <translation>(x, step/mm) Шагов на миллиметр по оси X</translation>
    </message>
    <message>
        <source>(y, step/mm) y轴速度转化参数 步/毫米</source>
        <translation>(y, step/mm) Шагов на миллиметр по оси Y</translation>
    </message>
    <message>
        <source>(z, step/mm) z轴速度转化参数 步/毫米</source>
        <translation>(z, step/mm) Шагов на миллиметр по оси Z</translation>
    </message>
    <message>
        <source>(x max rate, mm/min) x轴最大速率 毫米/分钟</source>
        <translation>(x max rate, mm/min) Максимальная скорость по оси X, мм/мин</translation>
    </message>
    <message>
        <source>(y max rate, mm/min) y轴最大速率 毫米/分钟</source>
        <translation>(y max rate, mm/min) Максимальная скорость по оси Y, мм/мин</translation>
    </message>
    <message>
        <source>(z max rate, mm/min) z轴最大速率 毫米/分钟</source>
        <translation>(z max rate, mm/min) Максимальная скорость по оси Z, мм/мин</translation>
    </message>
    <message>
        <source>(x accel, mm/sec2) x轴加速度 毫米/(s2)</source>
        <translation>(x accel, mm/sec2) Ускорение по оси X, мм/с²</translation>
    </message>
    <message>
        <source>(y accel, mm/sec2) y轴加速度 毫米/(s2)</source>
        <translation>(y accel, mm/sec2) Ускорение по оси Y, мм/с²</translation>
    </message>
    <message>
        <source>(z accel, mm/sec2) z轴加速度 毫米/(s2)</source>
        <translation>(z accel, mm/sec2) Ускорение по оси Z, мм/с²</translation>
    </message>
    <message>
        <source>(x max travel, mm) x轴最大行程</source>
        <translation>(x max travel, mm) Максимальный ход по оси X</translation>
    </message>
    <message>
        <source>(y max travel, mm) y轴最大行程</source>
        <translation>(y max travel, mm) Максимальный ход по оси Y</translation>
    </message>
    <message>
        <source>(z max travel, mm) z轴最大行程</source>
        <translation>(z max travel, mm) Максимальный ход по оси Z</translation>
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
        <translation>G-код</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Keyboard control</source>
        <translation>Управление с клавиатуры</translation>
    </message>
    <message>
        <source>Laser power(2)</source>
        <translation>Мощность лазера (2)</translation>
    </message>
    <message>
        <source>Spindle on/off</source>
        <translation>Лазер вкл./выкл.</translation>
    </message>
    <message>
        <source>Z  Speed(mm/min):</source>
        <translation>Скорость Z (мм/мин):</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>  当前文件</source>
        <translation>  Текущий файл</translation>
    </message>
    <message>
        <source>输入文件名</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source> 查找</source>
        <translation> Найти</translation>
    </message>
    <message>
        <source> 关闭(sdCrad)连接</source>
        <translation> Закрыть связь с SD-картой</translation>
    </message>
    <message>
        <source> 返回 上一级</source>
        <translation> На уровень выше</translation>
    </message>
    <message>
        <source>雕刻</source>
        <translation>Гравировать</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>暂停/继续</source>
        <translation>Пауза/Продолжить</translation>
    </message>
    <message>
        <source> 上传</source>
        <translation> Загрузить</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>编辑区上传</source>
        <translation>Загрузить макет</translation>
    </message>
    <message>
        <source> 中断</source>
        <translation> Прервать</translation>
    </message>
    <message>
        <source>自定义模式</source>
        <translation>Свой режим</translation>
    </message>
    <message>
        <source> 退膜</source>
        <translation> Выдать плёнку</translation>
    </message>
    <message>
        <source>移动控制</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>home</source>
        <translation>Возврат в исходное</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>Z轴对焦</source>
        <translation>Фокусировка по оси Z</translation>
    </message>
    <message>
        <source>零点设定</source>
        <translation>Рабочий ноль</translation>
    </message>
    <message>
        <source>移动归零</source>
        <translation>Ноль XY</translation>
    </message>
    <message>
        <source>对焦归零</source>
        <translation>Ноль Z</translation>
    </message>
    <message>
        <source>夹具控制</source>
        <translation>Зажим</translation>
    </message>
    <message>
        <source>松开</source>
        <translation>Разжать</translation>
    </message>
    <message>
        <source>夹紧</source>
        <translation>Зажать</translation>
    </message>
    <message>
        <source> 移动距离:
(mm)</source>
        <translation> Расстояние:
(мм)</translation>
    </message>
    <message>
        <source> 移动速度:
(mm/min)</source>
        <translation> Скорость:
(мм/мин)</translation>
    </message>
    <message>
        <source> 预览速度:
(mm/min)</source>
        <translation> Скорость предпросмотра:
(мм/мин)</translation>
    </message>
    <message>
        <source> 激光预览功率(%):</source>
        <translation> Мощность лазера предпросмотра (%):</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>打印控制</source>
        <translation>Задание</translation>
    </message>
    <message>
        <source>边框预览</source>
        <translation>Контур</translation>
    </message>
    <message>
        <source>开始雕刻</source>
        <translation>Гравировать</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Laser power</source>
        <translation>Мощность лазера</translation>
    </message>
    <message>
        <source>机器状态</source>
        <translation>Состояние станка</translation>
    </message>
    <message>
        <source>Work coordinates:</source>
        <translation>Рабочие координаты:</translation>
    </message>
    <message>
        <source>Machine coordinates:</source>
        <translation>Машинные координаты:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>机器控制</source>
        <translation>Управление станком</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Возврат в исходное</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>В центр</translation>
    </message>
    <message>
        <source>Zero XY</source>
        <translation>Ноль XY</translation>
    </message>
    <message>
        <source>Zero Z</source>
        <translation>Ноль Z</translation>
    </message>
    <message>
        <source>Laser focusing</source>
        <translation>Фокусировка лазера</translation>
    </message>
    <message>
        <source>Return to origin</source>
        <translation>Вернуться в ноль</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>User commands</source>
        <translation>Команды пользователя</translation>
    </message>
    <message>
        <source>Send command</source>
        <translation>Отправить команду</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Очистить консоль</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Recent files</source>
        <translation>&amp;Недавние файлы</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>&amp;Окна</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>&amp;Сервис</translation>
    </message>
    <message>
        <source>PreViewModel</source>
        <translation>Режим предпросмотра</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;NetWork</source>
        <translation>С&amp;еть</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>Open n&amp;c</source>
        <translation>Открыть NC-&amp;файл</translation>
    </message>
    <message>
        <source>Crop Encryption</source>
        <translation>Открыть зашифрованное задание</translation>
    </message>
    <message>
        <source>Open &amp;dxf</source>
        <translation>Открыть &amp;DXF</translation>
    </message>
    <message>
        <source>Open &amp;svg</source>
        <translation>Открыть &amp;SVG</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Устройство</translation>
    </message>
    <message>
        <source>&amp;Modification</source>
        <translation>&amp;Коррекция</translation>
    </message>
    <message>
        <source>&amp;Visualizer</source>
        <translation>&amp;Визуализация</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Консоль</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;MachineSeetings</source>
        <translation>Настройки &amp;станка</translation>
    </message>
    <message>
        <source>Global Preview</source>
        <translation>Общий предпросмотр</translation>
    </message>
    <message>
        <source>All Preview</source>
        <translation>Полный предпросмотр</translation>
    </message>
    <message>
        <source>Single PreView</source>
        <translation>Отдельный предпросмотр</translation>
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
        <translation>О &amp;программе</translation>
    </message>
    <message>
        <source>&amp;Drive instatllation</source>
        <translation>Установка &amp;драйвера</translation>
    </message>
    <message>
        <source>Download Portal</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Настройка Wi-Fi</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;transformed as...</source>
        <translation>Сохранить &amp;преобразованное как...</translation>
    </message>
    <message>
        <source>Type A</source>
        <translation>Тип A</translation>
    </message>
    <message>
        <source>Type B</source>
        <translation>Тип B</translation>
    </message>
    <message>
        <source>Preview laser brightness</source>
        <translation>Мощность лазера предпросмотра</translation>
    </message>
    <message>
        <source>Moving distance</source>
        <translation>Расстояние перемещения</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>Скорость перемещения</translation>
    </message>
    <message>
        <source>Preview speed</source>
        <translation>Скорость предпросмотра</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Авария</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Очередь</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Дверца</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>Строк %1</translation>
    </message>
    <message>
        <source>buffer</source>
        <translation>Буфер</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>显示畸变按钮</source>
        <translation>Показывать кнопку искажений</translation>
    </message>
    <message>
        <source>机器重置</source>
        <translation>Сброс станка</translation>
    </message>
    <message>
        <source>File sending in progress. Terminate and exit?</source>
        <translation>Идёт отправка файла. Прервать и выйти?</translation>
    </message>
    <message>
        <source>机器状态 : </source>
        <translation>Статус: </translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Нет связи</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>无线已连接</source>
        <translation>Wi-Fi подключён</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Отключение</translation>
    </message>
    <message>
        <source>端口繁忙</source>
        <translation>Порт занят</translation>
    </message>
    <message>
        <source>Port opened</source>
        <translation>Порт открыт</translation>
    </message>
    <message>
        <source>有线已连接</source>
        <translation>USB подключён</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message>
        <source>尝试连接中</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>没有数据返回,检测波特率是否设置成功</source>
        <translation>Нет ответа: проверьте скорость порта (бод)</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Подключение устройства</translation>
    </message>
    <message>
        <source>串口连接成功</source>
        <translation>Последовательный порт подключён</translation>
    </message>
    <message>
        <source>请连接串口</source>
        <translation>Подключите последовательный порт</translation>
    </message>
    <message>
        <source>错误信息:%1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>IP is not reachable</source>
        <translation>IP-адрес недоступен</translation>
    </message>
    <message>
        <source>Buffer %1/127</source>
        <translation>Буфер %1/127</translation>
    </message>
    <message>
        <source>开始预览</source>
        <translation>Контур</translation>
    </message>
    <message>
        <source>机器没有进入空闲状态,其余命令已取消</source>
        <translation>Станок не перешёл в ожидание; остальные команды отменены</translation>
    </message>
    <message>
        <source>Job done.
Time elapsed: %1</source>
        <translation>Задание выполнено.
Затрачено времени: %1</translation>
    </message>
    <message>
        <source>Confirm to interrupt the laser?</source>
        <translation>Прервать работу лазера?</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>正在发送文件,不能切换模式</source>
        <translation>Идёт отправка файла: режим сейчас не переключить</translation>
    </message>
    <message>
        <source>机器坐标(X Y Z) : %1 %2 %3</source>
        <translation>Станок (X Y Z): %1 %2 %3</translation>
    </message>
    <message>
        <source>工作坐标(X Y Z) : %1 %2 %3</source>
        <translation>Рабочие (X Y Z): %1 %2 %3</translation>
    </message>
    <message>
        <source>速度(毫米/分钟) : %1</source>
        <translation>Подача: %1 мм/мин</translation>
    </message>
    <message>
        <source>功率 : %1</source>
        <translation>Мощность: %1</translation>
    </message>
    <message>
        <source>硬件(网络)已初始化</source>
        <translation>Станок (сеть) запущен</translation>
    </message>
    <message>
        <source>为了机器准确性,对其进行归位?</source>
        <translation>Выполнить возврат в исходное для точной работы станка?</translation>
    </message>
    <message>
        <source>Restore  origin:
%1, %2, %3</source>
        <translation>Восстановить ноль:
%1, %2, %3</translation>
    </message>
    <message>
        <source>选择模式</source>
        <translation>Без режима</translation>
    </message>
    <message>
        <source>切膜模式</source>
        <translation>Резка плёнки</translation>
    </message>
    <message>
        <source>除胶模式</source>
        <translation>Снятие клея</translation>
    </message>
    <message>
        <source>请切换到编辑区域操作</source>
        <translation>Сначала перейдите в область правки</translation>
    </message>
    <message>
        <source>编辑区域没有图案可上传</source>
        <translation>В области правки нет рисунка для загрузки</translation>
    </message>
    <message>
        <source>机器坐标(X Y Z) : %1  %2  %3</source>
        <translation>Станок (X Y Z): %1  %2  %3</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Нет связи</translation>
    </message>
    <message>
        <source>请连接机器使用</source>
        <translation>Сначала подключите станок</translation>
    </message>
    <message>
        <source>No download page is set: put its address under &quot;%1&quot; in the settings file.</source>
        <translation>Страница загрузок не задана: укажите её адрес в параметре &quot;%1&quot; файла настроек.</translation>
    </message>
    <message>
        <source>The download page &quot;%1&quot; cannot be opened.</source>
        <translation>Не удаётся открыть страницу загрузок &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>已超出画布区域</source>
        <translation>За пределами рабочей области</translation>
    </message>
    <message>
        <source>Determine the initialization return point?</source>
        <translation>Задать исходную точку возврата?</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Мощность:</translation>
    </message>
    <message>
        <source>点太快了</source>
        <translation>Слишком частые нажатия, подождите</translation>
    </message>
    <message>
        <source>没有选中图案</source>
        <translation>Рисунок не выбран</translation>
    </message>
    <message>
        <source>没有GCode数据</source>
        <translation>Нет G-кода</translation>
    </message>
    <message>
        <source>No preview information.</source>
        <translation>Нет данных для предпросмотра.</translation>
    </message>
    <message>
        <source>停止预览</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: there is no such file.</source>
        <translation>Не удаётся открыть «%1»: такого файла нет.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: it is not a regular file.</source>
        <translation>Не удаётся открыть «%1»: это не обычный файл.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Не удаётся открыть «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a G-code file: it holds binary data.</source>
        <translation>«%1» — не файл G-кода: в нём двоичные данные.</translation>
    </message>
    <message>
        <source>A job is being sent: no other job can be loaded until it ends.</source>
        <translation>Идёт отправка задания: другое можно загрузить только после её окончания.</translation>
    </message>
    <message>
        <source>Open job file</source>
        <translation>Открыть файл задания</translation>
    </message>
    <message>
        <source>Connection to the machine lost: %1</source>
        <translation>Связь со станком потеряна: %1</translation>
    </message>
    <message>
        <source>The connection to the machine was lost during the job, at line %1 of %2 (%3). The job was stopped.</source>
        <translation>Связь со станком потеряна во время задания, на строке %1 из %2 (%3). Задание остановлено.</translation>
    </message>
    <message>
        <source>The machine restarted during the job, at line %1 of %2. The job was stopped.</source>
        <translation>Станок перезапустился во время задания, на строке %1 из %2. Задание остановлено.</translation>
    </message>
    <message>
        <source>nc file(*.nc *.NC)</source>
        <translation>Файл NC (*.nc *.NC)</translation>
    </message>
    <message>
        <source>Time:%1s</source>
        <translation>Время:%1s</translation>
    </message>
    <message>
        <source>The machine is in check mode: the job was ended and the head was not moved back.</source>
        <translation>Станок в режиме проверки: задание завершено, головка не возвращена.</translation>
    </message>
    <message>
        <source>Open NC file</source>
        <translation>Открыть файл NC</translation>
    </message>
    <message>
        <source>GCode file (*.nc *.ncc *.ngc *.tap *.txt)</source>
        <translation>Файл G-кода (*.nc *.ncc *.ngc *.tap *.txt)</translation>
    </message>
    <message>
        <source>Open DXF file</source>
        <translation>Открыть файл DXF</translation>
    </message>
    <message>
        <source>CAD file (*.dxf)</source>
        <translation>Файл САПР (*.dxf)</translation>
    </message>
    <message>
        <source>Open SVG file</source>
        <translation>Открыть файл SVG</translation>
    </message>
    <message>
        <source>SVG file (*.svg)</source>
        <translation>Файл SVG (*.svg)</translation>
    </message>
    <message>
        <source>whole file (*.nc *.ncc *.ngc *.tap *.txt *.dxf *.svg)</source>
        <translation>Поддерживаемые файлы (*.nc *.ncc *.ngc *.tap *.txt *.dxf *.svg)</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>All files (*.*);;图像文件 (*.png *.jpg *.bmp *.jpeg)</source>
        <translation>Все файлы (*.*);;Изображения (*.png *.jpg *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>该模式不支持生成文件</source>
        <translation>В этом режиме нельзя создать файл</translation>
    </message>
    <message>
        <source>没有数据</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>G-Code files (*.nc)</source>
        <translation>Файлы G-кода (*.nc)</translation>
    </message>
    <message>
        <source>The targetFile is open failed.</source>
        <translation>Не удалось открыть целевой файл.</translation>
    </message>
    <message>
        <source>Cannot read the DXF file &quot;%1&quot;: %2</source>
        <translation>Не удалось прочитать файл DXF «%1»: %2</translation>
    </message>
    <message>
        <source>tempPreView open failed</source>
        <translation>Не удалось записать рабочий файл</translation>
    </message>
    <message>
        <source>排版中有 %1 个项目。程序不保存排版，关闭后它们将丢失。</source>
        <translation>В макете %1 элемент(ов). Программа не сохраняет макет: после закрытия окна они будут потеряны.</translation>
    </message>
    <message>
        <source>仍然关闭</source>
        <translation>Всё равно закрыть</translation>
    </message>
    <message>
        <source>无法打开“%1”：文件名中有不属于本系统编码的字节（%2: %3），无法按此名称找到文件。请给文件改名后再打开。</source>
        <translation>Не удаётся открыть «%1»: в имени файла есть байты, которые не являются текстом в кодировке этой системы (%2: %3), поэтому файл нельзя найти по этому имени. Переименуйте файл и откройте его снова.</translation>
    </message>
    <message>
        <source>“%1”不是 G 代码文件：其中没有一行是 G 代码。</source>
        <translation>«%1» не является файлом G-кода: в нём нет ни одной строки G-кода.</translation>
    </message>
    <message>
        <source>“%1”无法发送到机器：第 %2 行的字符数超过机器行缓冲区所能容纳的 %3 个（不计空白和注释）。</source>
        <translation>«%1» нельзя отправить на станок: в строке %2 больше символов, чем вмещает буфер строки станка (%3, без пробелов и комментариев).</translation>
    </message>
    <message>
        <source>“%1”不是为本机加密的作业：解密后第 %2 行含有 G 代码中不会出现的字符。它可能是未加密的作业（请用“打开”），或是用其他密钥加密的。</source>
        <translation>«%1» не является заданием, зашифрованным для этого станка: после расшифровки строка %2 содержит символы, которых нет в G-коде. Возможно, это незашифрованное задание (используйте «Открыть») или зашифрованное другим ключом.</translation>
    </message>
    <message>
        <source>“%1”不是完整的加密作业：它在一行的中间结束，文件被截断了。</source>
        <translation>«%1» не является полным зашифрованным заданием: оно обрывается посреди строки, файл обрезан.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: its name holds bytes that are no text in the system&apos;s encoding (%2), so no file can be found by it. Rename the file and open it again.</source>
        <translation>Не удаётся открыть «%1»: в имени есть байты, которые не являются текстом в кодировке системы (%2), поэтому файл по этому имени не найти. Переименуйте файл и откройте его снова.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not opened: at %2 MB it is larger than the %3 MB a job file may have.</source>
        <translation>«%1» не открыт: его размер %2 МБ больше %3 МБ, допустимых для файла задания.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not opened: it holds more than the %2 lines a job may have.</source>
        <translation>«%1» не открыт: в нём больше %2 строк, допустимых для задания.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an enciphered job: deciphered, it holds binary data. It may be enciphered with another key.</source>
        <translation>«%1» — не зашифрованное задание: после расшифровки в нём двоичные данные. Возможно, он зашифрован другим ключом.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be sent to the machine: line %2 holds more than the %3 characters the machine&apos;s receive buffer takes, comments included.</source>
        <translation>«%1» нельзя отправить на станок: в строке %2 больше %3 символов, которые вмещает приёмный буфер станка, включая комментарии.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an enciphered job: it is a plain G-code job. Open it as a G-code file.</source>
        <translation>«%1» — не зашифрованное задание: это обычное задание G-кода. Откройте его как файл G-кода.</translation>
    </message>
    <message>
        <source>The job has %1 lines, more than the %2 a job may have; it is not loaded.</source>
        <translation>В задании %1 строк — больше %2, допустимых для задания; оно не загружено.</translation>
    </message>
    <message>
        <source>This job fires the laser, but in film cutting mode the knife is mounted. Send it to the machine all the same?</source>
        <translation>Это задание включает лазер, но в режиме резки плёнки установлен нож. Всё равно отправить его на станок?</translation>
    </message>
    <message>
        <source>This job cuts with the knife, but in this work mode the laser is mounted. Send it to the machine all the same?</source>
        <translation>Это задание режет ножом, но в этом режиме установлен лазер. Всё равно отправить его на станок?</translation>
    </message>
    <message>
        <source>Confirm to interrupt the knife?</source>
        <translation>Прервать работу ножа?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot run on the machine: it would stop at line %2 (%3): %4.</source>
        <translation>«%1» не может выполняться на станке: он остановится на строке %2 (%3): %4.</translation>
    </message>
    <message>
        <source>a character stands where a word&apos;s letter belongs</source>
        <translation>на месте буквы слова стоит другой символ</translation>
    </message>
    <message>
        <source>the letter %1 has no number, or one written wrong</source>
        <translation>у буквы %1 нет числа или оно записано неверно</translation>
    </message>
    <message>
        <source>GRBL 1.1 does not know the word %1</source>
        <translation>GRBL 1.1 не знает слова %1</translation>
    </message>
    <message>
        <source>%1 clashes with another code of its group on the line</source>
        <translation>%1 конфликтует с другим кодом своей группы в строке</translation>
    </message>
    <message>
        <source>a feed move comes before any feed rate (F)</source>
        <translation>перемещение с подачей стоит раньше, чем задана подача (F)</translation>
    </message>
    <message>
        <source>the letter %1 stands twice</source>
        <translation>буква %1 стоит дважды</translation>
    </message>
    <message>
        <source>its end cannot be reached as written (an arc&apos;s end off its circle)</source>
        <translation>его конец недостижим в написанном виде (конец дуги не на её окружности)</translation>
    </message>
    <message>
        <source>the arc&apos;s radius cannot reach its end</source>
        <translation>радиус дуги не достаёт до её конца</translation>
    </message>
    <message>
        <source>no command of the line uses the word %1</source>
        <translation>ни одна команда строки не использует слово %1</translation>
    </message>
    <message>
        <source>the coordinate %1 lies beyond any machine&apos;s reach</source>
        <translation>координата %1 вне досягаемости любого станка</translation>
    </message>
    <message>
        <source>it breaks a rule of GRBL 1.1</source>
        <translation>она нарушает правило GRBL 1.1</translation>
    </message>
    <message>
        <source>The job cannot be placed: placed, its line %1 would hold more characters than the machine&apos;s line buffer takes (%2, blanks and comments not counted). Nothing was changed.</source>
        <translation>Задание нельзя разместить: после размещения его строка %1 содержала бы больше символов, чем вмещает буфер строки станка (%2, без пробелов и комментариев). Ничего не изменено.</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>перетащенный текст</translation>
    </message>
    <message>
        <source>The job cannot be placed: placed, its line %1 would stop the machine: %2. Nothing was changed.</source>
        <translation>Задание нельзя разместить: после размещения на его строке %1 станок остановится: %2. Ничего не изменено.</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Baud:</source>
        <translation>Скорость (бод):</translation>
    </message>
    <message>
        <source>是否自动归位</source>
        <translation>Автоматический возврат в исходное</translation>
    </message>
    <message>
        <source>归位仅触发XY</source>
        <translation>Возврат в исходное только по X и Y</translation>
    </message>
    <message>
        <source>自动根据型号变化参数</source>
        <translation>Подстраивать параметры под модель станка</translation>
    </message>
    <message>
        <source>CutFilm</source>
        <translation>Резка плёнки</translation>
    </message>
    <message>
        <source>SVG图案Z深度:</source>
        <translation>Глубина Z для SVG:</translation>
    </message>
    <message>
        <source>手机膜Z深度:</source>
        <translation>Глубина Z для плёнки телефона:</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Отправка</translation>
    </message>
    <message>
        <source>Ignore error responses</source>
        <translation>Игнорировать ответы с ошибками</translation>
    </message>
    <message>
        <source>Automatically set parser state before sending from selected line</source>
        <translation>Задавать состояние интерпретатора перед отправкой с выбранной строки</translation>
    </message>
    <message>
        <source>Machine information</source>
        <translation>Сведения о станке</translation>
    </message>
    <message>
        <source>HTTP状态超时</source>
        <translation>Тайм-аут состояния HTTP</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Единицы:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>Status query period:</source>
        <translation>Период опроса состояния:</translation>
    </message>
    <message>
        <source>Rapid speed:</source>
        <translation>Скорость холостого хода:</translation>
    </message>
    <message>
        <source>Acceleration:</source>
        <translation>Ускорение:</translation>
    </message>
    <message>
        <source>Spindle speed min.:</source>
        <translation>Скорость шпинделя мин.:</translation>
    </message>
    <message>
        <source>max.:</source>
        <translation>макс.:</translation>
    </message>
    <message>
        <source>Laser power min.:</source>
        <translation>Мощность лазера мин.:</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Probe commands:</source>
        <translation>Команды щупа:</translation>
    </message>
    <message>
        <source>Command 1; command 2; ...</source>
        <translation>Команда 1; команда 2; ...</translation>
    </message>
    <message>
        <source>Safe position commands:</source>
        <translation>Команды безопасной позиции:</translation>
    </message>
    <message>
        <source>&quot;Restore origin&quot; moves tool in:</source>
        <translation>«Восстановить ноль» перемещает инструмент:</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>В плоскости</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>В пространстве</translation>
    </message>
    <message>
        <source>User commands</source>
        <translation>Команды пользователя</translation>
    </message>
    <message>
        <source>Button 1:</source>
        <translation>Кнопка 1:</translation>
    </message>
    <message>
        <source>Button 2:</source>
        <translation>Кнопка 2:</translation>
    </message>
    <message>
        <source>Button 3:</source>
        <translation>Кнопка 3:</translation>
    </message>
    <message>
        <source>Button 4:</source>
        <translation>Кнопка 4:</translation>
    </message>
    <message>
        <source>Dxf</source>
        <translation>DXF</translation>
    </message>
    <message>
        <source>speed:</source>
        <translation>скорость:</translation>
    </message>
    <message>
        <source>power:</source>
        <translation>мощность:</translation>
    </message>
    <message>
        <source>Heightmap</source>
        <translation>Карта высот</translation>
    </message>
    <message>
        <source>Heightmap probing feed:</source>
        <translation>Подача при измерении карты:</translation>
    </message>
    <message>
        <source>Parser</source>
        <translation>Интерпретатор</translation>
    </message>
    <message>
        <source>Arc approximation segment size:</source>
        <translation>Размер сегмента дуги:</translation>
    </message>
    <message>
        <source>by length</source>
        <translation>по длине</translation>
    </message>
    <message>
        <source>by angle (deg.)</source>
        <translation>по углу (град.)</translation>
    </message>
    <message>
        <source>Visualizer</source>
        <translation>Визуализация</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Толщина линий:</translation>
    </message>
    <message>
        <source>FPS lock:</source>
        <translation>Ограничение FPS:</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>MSAA</source>
        <translation>MSAA</translation>
    </message>
    <message>
        <source>V-sync</source>
        <translation>Вертикальная синхронизация</translation>
    </message>
    <message>
        <source>Z-buffer</source>
        <translation>Z-буфер</translation>
    </message>
    <message>
        <source>Program draw mode:</source>
        <translation>Режим отрисовки программы:</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Векторы</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Растр</translation>
    </message>
    <message>
        <source>Simplify geometry</source>
        <translation>Упрощать геометрию</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Точность:</translation>
    </message>
    <message>
        <source>Grayscale segments</source>
        <translation>Сегменты в оттенках серого</translation>
    </message>
    <message>
        <source>By &apos;S&apos;-code</source>
        <translation>По коду &apos;S&apos;</translation>
    </message>
    <message>
        <source>By &apos;Z&apos;-code</source>
        <translation>По коду &apos;Z&apos;</translation>
    </message>
    <message>
        <source>Tool model</source>
        <translation>Модель инструмента</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Плоский</translation>
    </message>
    <message>
        <source>Conic</source>
        <translation>Конический</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Угол:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Диаметр:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Длина:</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Консоль</translation>
    </message>
    <message>
        <source>Show G-code program commands</source>
        <translation>Показывать команды G-кода программы</translation>
    </message>
    <message>
        <source>Show UI commands</source>
        <translation>Показывать команды интерфейса</translation>
    </message>
    <message>
        <source>Command auto-completion</source>
        <translation>Автодополнение команд</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Панели</translation>
    </message>
    <message>
        <source>Spindle</source>
        <translation>Шпиндель</translation>
    </message>
    <message>
        <source>Overriding</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Commands input</source>
        <translation>Ввод команд</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Фон:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Инструмент:</translation>
    </message>
    <message>
        <source>Toolpath</source>
        <translation>Траектория</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Обычная:</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>Пройденная:</translation>
    </message>
    <message>
        <source>Highlight:</source>
        <translation>Выделение:</translation>
    </message>
    <message>
        <source>Z-movement:</source>
        <translation>Перемещение Z:</translation>
    </message>
    <message>
        <source>Start point:</source>
        <translation>Начальная точка:</translation>
    </message>
    <message>
        <source>End point:</source>
        <translation>Конечная точка:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>пт</translation>
    </message>
    <message>
        <source>(restart needed)</source>
        <translation>(нужен перезапуск)</translation>
    </message>
    <message>
        <source>Set to defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Reset settings to default values?</source>
        <translation>Сбросить настройки к значениям по умолчанию?</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
</context>
<context>
    <name>layerGraphicsScene</name>
    <message>
        <source>复制+粘贴</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>置后</source>
        <translation>На задний план</translation>
    </message>
</context>
<context>
    <name>layerMainWindow</name>
    <message>
        <source>选择</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>Generate file...</source>
        <translation>Создание файла...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>最低功率不能比最高功率高,请在设置里重新设置最低功率</source>
        <translation>Минимальная мощность не может быть выше максимальной; задайте минимальную мощность заново в настройках</translation>
    </message>
    <message>
        <source>轮廓描摹失败,该图层未生成</source>
        <translation>Не удалось обвести контур; этот слой пропущен</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Линии</translation>
    </message>
    <message>
        <source>全填充</source>
        <translation>Полная заливка</translation>
    </message>
    <message>
        <source>自定义填充</source>
        <translation>Своя заливка</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>校准失败</source>
        <translation>Калибровка не удалась</translation>
    </message>
    <message>
        <source>摄像头的画面为 %1 × %2，不是 %3 × %4</source>
        <translation>Камера выдаёт кадры %1 × %2, а не %3 × %4</translation>
    </message>
    <message>
        <source>The code file could not be written.</source>
        <translation>Не удалось записать файл кода.</translation>
    </message>
    <message>
        <source>最高激光功率(%): %1</source>
        <translation>Макс. мощность лазера (%): %1</translation>
    </message>
    <message>
        <source>最低激光功率(%): %1</source>
        <translation>Мин. мощность лазера (%): %1</translation>
    </message>
    <message>
        <source>绘制区域内左键标点,超出无效</source>
        <translation>Щёлкните точку в области рисования; вне её щелчок не действует</translation>
    </message>
    <message>
        <source>运动速度(mm/min): %1</source>
        <translation>Скорость (мм/мин): %1</translation>
    </message>
    <message>
        <source>A barcode holds only the characters from space to ~; the code was left as it was.</source>
        <translation>Штрихкод может содержать только символы от пробела до ~; код не изменён.</translation>
    </message>
    <message>
        <source>The text is too long for a QR code; the code was left as it was.</source>
        <translation>Текст слишком длинный для QR-кода; код не изменён.</translation>
    </message>
    <message>
        <source>The text file could not be written.</source>
        <translation>Не удалось записать файл текста.</translation>
    </message>
    <message>
        <source>Rectangle [press and drag the left mouse button for a certain distance] (can be used with shift)</source>
        <translation>Прямоугольник [зажмите левую кнопку мыши и тяните] (можно с Shift)</translation>
    </message>
    <message>
        <source>三角形 [鼠标左键按下并拖动一定距离](可搭配shift使用)</source>
        <translation>Треугольник [зажмите левую кнопку мыши и тяните] (можно с Shift)</translation>
    </message>
    <message>
        <source>圆形 [鼠标左键按下并拖动一定距离](只支持正圆)</source>
        <translation>Круг [зажмите левую кнопку мыши и тяните] (только правильный круг)</translation>
    </message>
    <message>
        <source>线段 [鼠标点击获取点,自动连线]</source>
        <translation>Линия [щелчками ставьте точки, они соединяются сами]</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>Images (*.png *.jpeg *.jpg *.bmp)</source>
        <translation>Изображения (*.png *.jpeg *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Open svg file</source>
        <translation>Открыть файл SVG</translation>
    </message>
    <message>
        <source>files (*.svg *.SVG)</source>
        <translation>Файлы SVG (*.svg *.SVG)</translation>
    </message>
    <message>
        <source>确定清空所有图层?</source>
        <translation>Очистить все слои?</translation>
    </message>
    <message>
        <source>画布没有任何图案</source>
        <translation>На холсте нет ни одного рисунка</translation>
    </message>
    <message>
        <source>The label files of the test grid could not be written.</source>
        <translation>Не удалось записать файлы подписей тестовой сетки.</translation>
    </message>
    <message>
        <source>未找到摄像头，请连接摄像头后点击刷新</source>
        <translation>Камера не найдена; подключите камеру и нажмите «Обновить»</translation>
    </message>
    <message>
        <source>The layout item %1 cannot be engraved: %2</source>
        <translation>Слой %1 нельзя гравировать: %2</translation>
    </message>
</context>
<context>
    <name>myGraphicsView</name>
    <message>
        <source>偏移</source>
        <translation>Смещение</translation>
    </message>
</context>
<context>
    <name>myProgress</name>
    <message>
        <source>切割次数: %1/%2</source>
        <translation>Проходы: %1/%2</translation>
    </message>
</context>
<context>
    <name>parameterSettings</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>预览激光亮度</source>
        <translation>Мощность лазера предпросмотра</translation>
    </message>
    <message>
        <source>预览速度(mm/min)</source>
        <translation>Скорость предпросмотра (мм/мин)</translation>
    </message>
    <message>
        <source>移动速度(mm/min)</source>
        <translation>Скорость перемещения (мм/мин)</translation>
    </message>
    <message>
        <source>移动距离(mm)</source>
        <translation>Расстояние перемещения (мм)</translation>
    </message>
</context>
<context>
    <name>preViewThread</name>
    <message>
        <source>Can&apos;t open file: &quot;temp.nc&quot;
</source>
        <translation>Не удалось открыть файл: &quot;temp.nc&quot;
</translation>
    </message>
</context>
<context>
    <name>simulation</name>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>ciphertextNC</source>
        <translation>Зашифрованный NC</translation>
    </message>
    <message>
        <source>PlaintextNc</source>
        <translation>Открытый NC</translation>
    </message>
    <message>
        <source>coordinate</source>
        <translation>Оси</translation>
    </message>
    <message>
        <source>corner point</source>
        <translation>Углы</translation>
    </message>
    <message>
        <source>coordinate number</source>
        <translation>Деления осей</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Tips: Display restricted area (-200,-200,400,400) | Right click to obtain coordinates</source>
        <translation>Подсказка: область показа (-200,-200,400,400) | правый щелчок — координаты</translation>
    </message>
    <message>
        <source>NC Monitor</source>
        <translation>Монитор NC</translation>
    </message>
    <message>
        <source>src</source>
        <translation>Исх.</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>Опт.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>success.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
</context>
<context>
    <name>svgInputInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Размер SVG</translation>
    </message>
    <message>
        <source>width</source>
        <translation>ширина</translation>
    </message>
    <message>
        <source>mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>横纵比</source>
        <translation>сохранять пропорции</translation>
    </message>
    <message>
        <source>height</source>
        <translation>высота</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>скорость</translation>
    </message>
    <message>
        <source>mm/min</source>
        <translation> мм/мин</translation>
    </message>
    <message>
        <source>power</source>
        <translation>мощность лазера</translation>
    </message>
</context>
<context>
    <name>switchModeTips</name>
    <message>
        <source>Dialog</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>注意事项</source>
        <translation>Обратите внимание</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Внимание</translation>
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
Перед переходом в режим резки плёнки выключите станок и строго выполните следующие шаги:
1. Выключите станок (отсоедините и кабель данных)
2. Снимите лазерный модуль и установите модуль резки
3. Подключите кабель данных модуля резки к станку
4. Переведите переключатель справа на станке в положение Cut(o)
5. Включите станок, дождитесь запуска его экрана и подключитесь снова</translation>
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
Перед переходом в лазерный режим выключите станок и строго выполните следующие шаги:
1. Снимите модуль резки и установите лазерный модуль
2. Подключите кабель данных лазерной головки станка к лазерному модулю
3. Подсоедините воздушный шланг к лазерному модулю
4. Переведите переключатель справа на станке в положение Laser(-)
5. Включите станок, дождитесь запуска его экрана и подключитесь снова</translation>
    </message>
</context>
</TS>
