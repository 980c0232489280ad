<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CDlgInputName</name>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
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
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>文件已经修改,是否保存?</source>
        <translation> a été modifié. L’enregistrer ?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>关闭文档</source>
        <translation>Fermer le document</translation>
    </message>
    <message>
        <source>关闭所有文档</source>
        <translation>Fermer tous les documents</translation>
    </message>
    <message>
        <source>关闭右边文档</source>
        <translation>Fermer les documents à droite</translation>
    </message>
    <message>
        <source>打开目录</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>用默认程序打开</source>
        <translation>Ouvrir avec le programme par défaut</translation>
    </message>
    <message>
        <source>重新加载</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Ouvrir un fichier...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>Image (*.png *.jpg *.bmp);;Tout(*.*)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>/newfile.nc</source>
        <translation>/newfile.nc</translation>
    </message>
    <message>
        <source>无法写入文件: %1</source>
        <translation>Impossible d’écrire le fichier : %1</translation>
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
        <translation>Autres couleurs…</translation>
    </message>
    <message>
        <source>渐变色填充</source>
        <translation>Remplissage dégradé</translation>
    </message>
    <message>
        <source>网纹填充</source>
        <translation>Remplissage motif</translation>
    </message>
</context>
<context>
    <name>CSVGDocument</name>
    <message>
        <source>No file was given.</source>
        <translation>Aucun fichier indiqué.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>The drawing would show more than %1 shapes through its use elements.</source>
        <translation>Le dessin afficherait plus de %1 formes par ses éléments use.</translation>
    </message>
    <message>
        <source>The compressed file cannot be unpacked.</source>
        <translation>Le fichier compressé ne peut pas être décompressé.</translation>
    </message>
    <message>
        <source>The compressed file is damaged or cut off.</source>
        <translation>Le fichier compressé est endommagé ou tronqué.</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text (at byte %1).</source>
        <translation>Le fichier n&apos;est pas un texte UTF-8 valide (octet %1).</translation>
    </message>
    <message>
        <source>The file&apos;s text encoding &quot;%1&quot; is not known.</source>
        <translation>L&apos;encodage « %1 » du fichier est inconnu.</translation>
    </message>
    <message>
        <source>The file is not valid %1 text.</source>
        <translation>Le fichier n&apos;est pas un texte %1 valide.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file ends in the middle of the drawing; it may be cut off.</source>
        <translation>Le fichier s&apos;arrête au milieu du dessin ; il est peut-être tronqué.</translation>
    </message>
    <message>
        <source>The drawing holds more than %1 elements.</source>
        <translation>Le dessin contient plus de %1 éléments.</translation>
    </message>
    <message>
        <source>The drawing nests its elements deeper than %1 levels.</source>
        <translation>Le dessin imbrique ses éléments sur plus de %1 niveaux.</translation>
    </message>
    <message>
        <source>The drawing&apos;s entities expand beyond %1 characters or nest too deep.</source>
        <translation>Les entités du dessin dépassent %1 caractères ou sont trop imbriquées.</translation>
    </message>
    <message>
        <source>The file holds no drawing: it has no root element.</source>
        <translation>Le fichier ne contient aucun dessin : il n&apos;a pas d&apos;élément racine.</translation>
    </message>
    <message>
        <source>The drawing cannot be written as a file the program reads back; %1 was not changed.</source>
        <translation>Le dessin ne peut pas être écrit dans un fichier que le programme sait relire ; %1 n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The drawing&apos;s text is larger than %1 MB.</source>
        <translation>Le texte du dessin dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>A path of the drawing has more than %1 segments.</source>
        <translation>Un tracé du dessin compte plus de %1 segments.</translation>
    </message>
    <message>
        <source>The drawing&apos;s paths have more than %1 segments.</source>
        <translation>Les tracés du dessin comptent plus de %1 segments.</translation>
    </message>
    <message>
        <source>The drawing nests its elements deeper than %1 levels through its use elements.</source>
        <translation>Par ses éléments use, le dessin imbrique ses éléments sur plus de %1 niveaux.</translation>
    </message>
</context>
<context>
    <name>CSVGView</name>
    <message>
        <source>画布大小</source>
        <translation>Taille du canevas</translation>
    </message>
    <message>
        <source>图形属性</source>
        <translation>Propriétés de la forme</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>/newfile.svg</source>
        <translation>/nouveau.svg</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>无法重新加载文件: %1</source>
        <translation>Impossible de recharger le fichier : %1</translation>
    </message>
    <message>
        <source>图形太大，无法导出图片</source>
        <translation>Le dessin est trop grand pour être exporté en image</translation>
    </message>
    <message>
        <source>无法写入文件: %1</source>
        <translation>Impossible d’écrire le fichier : %1</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>new file</source>
        <translation>nouveau fichier</translation>
    </message>
    <message>
        <source>新文件</source>
        <translation>nouveau fichier</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Ouvrir un fichier...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>Image (*.png *.jpg *.bmp);;Tout(*.*)</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>解除组合</source>
        <translation>Dégrouper</translation>
    </message>
    <message>
        <source>替换图片</source>
        <translation>Remplacer l’image</translation>
    </message>
</context>
<context>
    <name>CameraThread</name>
    <message>
        <source>无法打开摄像头</source>
        <translation>Impossible d&apos;ouvrir la caméra</translation>
    </message>
    <message>
        <source>摄像头已断开</source>
        <translation>Connexion à la caméra perdue</translation>
    </message>
</context>
<context>
    <name>CommandQueue</name>
    <message>
        <source>Command too long for the machine (%1 characters, at most %2): %3</source>
        <translation>Commande trop longue pour la machine (%1 caractères, %2 au plus) : %3</translation>
    </message>
    <message>
        <source>Line %1 is too long for the machine (%2 characters, at most %3); nothing was sent.</source>
        <translation>La ligne %1 est trop longue pour la machine (%2 caractères, %3 au plus) ; rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Error message(s) received:
</source>
        <translation>Message(s) d&apos;erreur reçu(s) :
</translation>
    </message>
    <message>
        <source>The machine cannot take the character %1; the command was not sent: %2</source>
        <translation>La machine ne peut pas recevoir le caractère %1 ; la commande n&apos;a pas été envoyée : %2</translation>
    </message>
    <message>
        <source>Line %1 holds the character %2, which the machine cannot take; nothing was sent.</source>
        <translation>La ligne %1 contient le caractère %2, que la machine ne peut pas recevoir ; rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The machine cannot take a character of the command; it was not sent: %1</source>
        <translation>La machine ne peut pas recevoir un caractère de la commande ; elle n&apos;a pas été envoyée : %1</translation>
    </message>
</context>
<context>
    <name>DialogConnectComList</name>
    <message>
        <source>设备连接方式</source>
        <translation>Type de connexion</translation>
    </message>
    <message>
        <source>有线</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>设备列表</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>无线</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>IP地址</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>connecter</translation>
    </message>
    <message>
        <source>IP格式错误</source>
        <translation>Adresse IP non valide</translation>
    </message>
    <message>
        <source>请接入串口线</source>
        <translation>Veuillez brancher le câble USB</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>déconnecter</translation>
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
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>低位</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>高位</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>捕获图片</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>图片导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>棋盘图片校准</source>
        <translation>Calibrer (photos)</translation>
    </message>
    <message>
        <source>前2张棋盘必须分别对齐矩形左上角与左下角，尽量棋盘倾斜一定角度捕获照片，最好15张以上</source>
        <translation>Les 2 premières photos de la mire doivent être alignées sur les coins haut gauche et bas gauche du rectangle ; inclinez la mire ; plus de 15 photos est idéal</translation>
    </message>
    <message>
        <source>1.设置低位高度(mm) -&gt;</source>
        <translation>1. Hauteur basse (mm) -&gt;</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>2.1 预览</source>
        <translation>2.1 Aperçu</translation>
    </message>
    <message>
        <source>2.2 雕刻</source>
        <translation>2.2 Graver</translation>
    </message>
    <message>
        <source>3.描点(Ctrl+Z撤销)</source>
        <translation>3. Pointer (Ctrl+Z annule)</translation>
    </message>
    <message>
        <source>4.保存参数</source>
        <translation>4. Enregistrer</translation>
    </message>
    <message>
        <source>5.描点校准</source>
        <translation>5. Calibrer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;矩形顶点标点（左上,右上,右下,左下）,CTRL+Z撤回&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pointez les coins du rectangle (haut gauche, haut droit, bas droit, bas gauche) ; CTRL+Z annule&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>1.设置高位高度(mm) -&gt;</source>
        <translation>1. Hauteur haute (mm) -&gt;</translation>
    </message>
    <message>
        <source>还没有摄像头画面，无法捕获图片</source>
        <translation>Pas encore d&apos;image de la caméra : rien à capturer</translation>
    </message>
    <message>
        <source>图片无法保存为 JPEG，未捕获</source>
        <translation>L&apos;image ne peut pas être enregistrée en JPEG ; non capturée</translation>
    </message>
    <message>
        <source>请将棋盘放置在视频区域内且伴随一定倾斜角度最佳</source>
        <translation>Placez la mire dans la zone vidéo, idéalement un peu inclinée</translation>
    </message>
    <message>
        <source>文件保存成功</source>
        <translation>Fichier enregistré</translation>
    </message>
    <message>
        <source>畸变已校准完成 是否设置低位?</source>
        <translation>Distorsion calibrée. Régler la hauteur basse ?</translation>
    </message>
    <message>
        <source>低位已设置完成 是否设置高位?</source>
        <translation>Hauteur basse réglée. Régler la hauteur haute ?</translation>
    </message>
    <message>
        <source>高位已设置完成</source>
        <translation>Hauteur haute réglée</translation>
    </message>
    <message>
        <source>第 %1 张图片无法读取，已移除，请重新捕获</source>
        <translation>L&apos;image %1 est illisible et a été retirée ; capturez-la de nouveau</translation>
    </message>
    <message>
        <source>镜头校准至少需要 %1 张标定板图片，现在只有 %2 张，请继续捕获（最好15张以上）</source>
        <translation>La calibration de l&apos;objectif demande au moins %1 images de la mire ; il n&apos;y en a que %2. Capturez-en d&apos;autres (plus de 15 de préférence)</translation>
    </message>
    <message>
        <source>镜头校准未采用：重投影误差为 %1 像素，超过 %2 像素，说明这些照片不能对应同一个镜头。请重新捕获更多照片（至少 %3 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>Calibration de l&apos;objectif non retenue : l&apos;erreur de reprojection est de %1 pixels, au-delà de %2 pixels ; les images ne correspondent pas à un même objectif. Capturez de nouveau plus d&apos;images (au moins %3, plus de 15 de préférence), chacune montrant la mire entière, sans changer le zoom de la caméra pendant la prise.</translation>
    </message>
    <message>
        <source>重投影误差：%1 像素</source>
        <translation>Erreur de reprojection : %1 pixels</translation>
    </message>
    <message>
        <source>镜头校准未采用：前 %1 张照片算出的焦距为 %2 像素、中心为 (%3, %4)，后 %5 张照片算出的焦距为 %6 像素、中心为 (%7, %8)，相差超出了校准本身的误差范围，说明拍摄期间镜头或变焦改变了。请重新捕获全部照片（至少 %9 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>Calibration de l&apos;objectif non retenue : les %1 premières images donnent une focale de %2 pixels et un centre en (%3, %4), les %5 dernières %6 pixels et (%7, %8) ; l&apos;écart dépasse l&apos;incertitude de la calibration elle-même, l&apos;objectif ou le zoom a donc changé pendant la prise. Capturez de nouveau toutes les images (au moins %9, plus de 15 de préférence), chacune montrant la mire entière, sans changer le zoom de la caméra pendant la prise.</translation>
    </message>
    <message>
        <source>镜头校准未采用：第 %1 张照片的重投影误差为 %2 像素，其他照片一般只有 %3 像素，说明这张照片与其他照片不能对应同一个镜头（拍摄时变焦改变了，或画面模糊）。请重新捕获全部照片（至少 %4 张，最好15张以上），每张照片都要拍到完整的标定板，拍摄期间不要改变摄像头的变焦。</source>
        <translation>Calibration de l&apos;objectif non retenue : l&apos;image %1 a une erreur de reprojection de %2 pixels alors que les autres ont en général %3 pixels ; elle ne correspond pas au même objectif que les autres (le zoom a changé pendant la prise, ou l&apos;image est floue). Capturez de nouveau toutes les images (au moins %4, plus de 15 de préférence), chacune montrant la mire entière, sans changer le zoom de la caméra pendant la prise.</translation>
    </message>
</context>
<context>
    <name>DrawingFile</name>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>Impossible de lire le fichier %1 :
%2.</translation>
    </message>
    <message>
        <source>%1 不是普通文件，不能打开。</source>
        <translation>%1 n&apos;est pas un fichier ordinaire et ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>%1 大于 %2 MB，不能打开。</source>
        <translation>%1 dépasse %2 Mo et ne peut pas être ouvert.</translation>
    </message>
</context>
<context>
    <name>DriverInstaller</name>
    <message>
        <source>Driver installation</source>
        <translation>Installation du pilote</translation>
    </message>
    <message>
        <source>The machine&apos;s USB-serial adapter (CH340/CH341) is supported by the Linux kernel: no driver needs to be installed.

If the machine&apos;s port is listed but cannot be opened, your user may lack access to the serial device (for example /dev/ttyUSB0). On most systems that access comes with membership of the &quot;dialout&quot; group:

    sudo usermod -aG dialout $USER

Log out and in again afterwards.</source>
        <translation>L&apos;adaptateur USB-série de la machine (CH340/CH341) est pris en charge par le noyau Linux : aucun pilote n&apos;est à installer.

Si le port de la machine apparaît dans la liste mais ne s&apos;ouvre pas, votre utilisateur n&apos;a peut-être pas accès au périphérique série (par exemple /dev/ttyUSB0). Sur la plupart des systèmes, cet accès s&apos;obtient en appartenant au groupe &quot;dialout&quot; :

    sudo usermod -aG dialout $USER

Déconnectez-vous puis reconnectez-vous ensuite.</translation>
    </message>
</context>
<context>
    <name>DxfInput</name>
    <message>
        <source>The DXF file is larger than %1 MB.</source>
        <translation>Le fichier DXF dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>The DXF file has a line longer than %1 characters.</source>
        <translation>Le fichier DXF contient une ligne de plus de %1 caractères.</translation>
    </message>
    <message>
        <source>Pair %1 of the DXF file states %2 items, more than the file holds.</source>
        <translation>La paire %1 du fichier DXF annonce %2 éléments, plus que le fichier n&apos;en contient.</translation>
    </message>
    <message>
        <source>The DXF file could not be read: %1</source>
        <translation>Impossible de lire le fichier DXF : %1</translation>
    </message>
    <message>
        <source>The DXF file holds binary data; only text DXF files can be read.</source>
        <translation>Le fichier DXF contient des données binaires ; seuls les fichiers DXF texte peuvent être lus.</translation>
    </message>
    <message>
        <source>DXF 文件第 %1 对的数字“%2”用了逗号；DXF 的数字要用小数点。</source>
        <translation>La paire %1 du fichier DXF écrit le nombre « %2 » avec une virgule ; les nombres DXF prennent un point décimal.</translation>
    </message>
</context>
<context>
    <name>EngravingSize</name>
    <message>
        <source>设置雕刻矩形的大小</source>
        <translation>Taille du rectangle de gravure</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>Hauteur :</translation>
    </message>
</context>
<context>
    <name>Gradient</name>
    <message>
        <source>渐变色填充</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>从模板选择</source>
        <translation>Choisir un modèle</translation>
    </message>
    <message>
        <source>填充方向选择</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>渐变调整</source>
        <translation>Réglage du dégradé</translation>
    </message>
    <message>
        <source>左键单击增加/右键单击三角形删除</source>
        <translation>Clic gauche : ajouter / clic droit sur un triangle : supprimer</translation>
    </message>
    <message>
        <source>&lt;-&gt;</source>
        <translation>&lt;-&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>JobRange</name>
    <message>
        <source>转换出的作业（%1）超出了图形的范围（%2）。</source>
        <translation>La tâche convertie (%1) dépasse son dessin (%2).</translation>
    </message>
    <message>
        <source>转换出的作业（%1）超出了机器的行程（%2 × %3 mm）。</source>
        <translation>La tâche convertie (%1) dépasse la course de la machine (%2 × %3 mm).</translation>
    </message>
    <message>
        <source>The layout item %1 reaches beyond the machine&apos;s travel: it moves over X %2 … %3, Y %4 … %5 mm; the travel spans X %6 … %7, Y %8 … %9 mm.</source>
        <translation>Le calque %1 dépasse la course de la machine : il se déplace sur X %2 … %3, Y %4 … %5 mm ; la course s&apos;étend sur X %6 … %7, Y %8 … %9 mm.</translation>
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
        <translation>texte « %1 »</translation>
    </message>
    <message>
        <source>SVG file %1</source>
        <translation>fichier SVG %1</translation>
    </message>
    <message>
        <source>barcode “%1”</source>
        <translation>code-barres « %1 »</translation>
    </message>
    <message>
        <source>QR code “%1”</source>
        <translation>code QR « %1 »</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>image</translation>
    </message>
    <message>
        <source>%1 (X %2, Y %3)</source>
        <translation>%1 (X %2, Y %3)</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>cercle</translation>
    </message>
    <message>
        <source>line</source>
        <translation>ligne</translation>
    </message>
</context>
<context>
    <name>LineSegmentOKWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>Ligne</translation>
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
        <translation>l&apos;appareil a été retiré</translation>
    </message>
    <message>
        <source>设备输入/输出错误</source>
        <translation>erreur d&apos;entrée/sortie de l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>图层编辑</source>
        <translation>Édition des calques</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source> 水平翻转</source>
        <translation> Retourner horiz.</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source> 垂直翻转</source>
        <translation> Retourner vert.</translation>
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
        <translation> Cercle</translation>
    </message>
    <message>
        <source>渐变生成</source>
        <translation>Créer une matrice de test</translation>
    </message>
    <message>
        <source> 矩阵</source>
        <translation> Matrice</translation>
    </message>
    <message>
        <source>选中</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>手绘</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>矢量</source>
        <translation>Vecteur</translation>
    </message>
    <message>
        <source>条码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source> 定位</source>
        <translation> Placer</translation>
    </message>
    <message>
        <source>定位</source>
        <translation>Placer</translation>
    </message>
    <message>
        <source>撤回</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>零点</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>反色</source>
        <translation>Inverser</translation>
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
        <translation>Taille (mm)</translation>
    </message>
    <message>
        <source> 宽</source>
        <translation> L</translation>
    </message>
    <message>
        <source> 高</source>
        <translation> H</translation>
    </message>
    <message>
        <source>旋转角度</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>仿真</source>
        <translation>Simuler</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>校准操作</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <source>设置物体高度</source>
        <translation>Hauteur de l&apos;objet</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>参数调整</source>
        <translation>Réglages de l&apos;image</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Traits</translation>
    </message>
    <message>
        <source>全填充</source>
        <translation>Remplissage plein</translation>
    </message>
    <message>
        <source>自定义填充</source>
        <translation>Remplissage libre</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>0,0,0</source>
        <translation>0,0,0</translation>
    </message>
    <message>
        <source>大小(mm)</source>
        <translation>Taille (mm)</translation>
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
        <translation>Texte</translation>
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
        <translation>Police</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>条码设置</source>
        <translation>Réglages du code</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>条形码</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>调整</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>清晰度</source>
        <translation>Netteté</translation>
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
        <translation>N/B</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>轮廓</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>原灰</source>
        <translation>Gris d&apos;origine</translation>
    </message>
    <message>
        <source>打印方式:</source>
        <translation>Ordre de gravure :</translation>
    </message>
    <message>
        <source>过扫描</source>
        <translation>Surbalayage</translation>
    </message>
    <message>
        <source>上下逐行</source>
        <translation>Ligne par ligne</translation>
    </message>
    <message>
        <source>里外旋转</source>
        <translation>Du centre</translation>
    </message>
    <message>
        <source>外里旋转</source>
        <translation>Vers le centre</translation>
    </message>
    <message>
        <source>最低激光功率(%):</source>
        <translation>Puissance laser min. (%) :</translation>
    </message>
    <message>
        <source>最高激光功率(%):</source>
        <translation>Puissance laser max. (%) :</translation>
    </message>
    <message>
        <source>最高雕刻速度(mm/min):</source>
        <translation>Vitesse de gravure max. (mm/min) :</translation>
    </message>
    <message>
        <source>打印次数(默认1次)</source>
        <translation>Passes (1 par défaut)</translation>
    </message>
</context>
<context>
    <name>NCSetDialog</name>
    <message>
        <source>NC文件参数设置</source>
        <translation>Réglages du fichier NC</translation>
    </message>
    <message>
        <source>坐标偏移：</source>
        <translation>Décalage :</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>激光功率：</source>
        <translation>Puissance laser :</translation>
    </message>
    <message>
        <source>切割速度：</source>
        <translation>Vitesse de coupe :</translation>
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
        <translation>Module Wi-Fi</translation>
    </message>
    <message>
        <source>当前网络名称</source>
        <translation>Réseau actuel</translation>
    </message>
    <message>
        <source>当前模式</source>
        <translation>Mode actuel</translation>
    </message>
    <message>
        <source>当前IP</source>
        <translation>IP actuelle</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>网络名称</source>
        <translation>Nom du réseau</translation>
    </message>
    <message>
        <source>网络密码</source>
        <translation>Mot de passe du réseau</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>步骤1</source>
        <translation>Étape 1</translation>
    </message>
    <message>
        <source> 写入</source>
        <translation> Écrire</translation>
    </message>
    <message>
        <source>步骤2</source>
        <translation>Étape 2</translation>
    </message>
    <message>
        <source>系统重置生效</source>
        <translation>Redémarrer pour appliquer</translation>
    </message>
    <message>
        <source>步骤3</source>
        <translation>Étape 3</translation>
    </message>
    <message>
        <source> 读取</source>
        <translation> Lire</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>DÉSACTIVÉ</translation>
    </message>
</context>
<context>
    <name>ParameterSettingAdjustment</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>QFtp</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>An argument holds a line break or a NUL character</source>
        <translation>Un argument contient un saut de ligne ou un caractère NUL</translation>
    </message>
    <message>
        <source>There is no file to upload</source>
        <translation>Aucun fichier à envoyer</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Échec de la connexion à l&apos;hôte :
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Échec de l&apos;identification :
%1</translation>
    </message>
    <message>
        <source>Listing directory failed:
%1</source>
        <translation>Échec du listage du dossier :
%1</translation>
    </message>
    <message>
        <source>Changing directory failed:
%1</source>
        <translation>Échec du changement de dossier :
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Échec du téléchargement du fichier :
%1</translation>
    </message>
    <message>
        <source>Uploading file failed:
%1</source>
        <translation>Échec de l&apos;envoi du fichier :
%1</translation>
    </message>
    <message>
        <source>Removing file failed:
%1</source>
        <translation>Échec de la suppression du fichier :
%1</translation>
    </message>
    <message>
        <source>Creating directory failed:
%1</source>
        <translation>Échec de la création du dossier :
%1</translation>
    </message>
    <message>
        <source>Removing directory failed:
%1</source>
        <translation>Échec de la suppression du dossier :
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Connexion fermée</translation>
    </message>
</context>
<context>
    <name>QFtpDTP</name>
    <message>
        <source>Writing the downloaded data failed: %1</source>
        <translation>Échec de l&apos;écriture des données téléchargées : %1</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes</source>
        <translation>Le téléchargement s&apos;est arrêté après %1 octets sur %2</translation>
    </message>
</context>
<context>
    <name>QFtpDemo</name>
    <message>
        <source>请先打开(sdCard)连接</source>
        <translation>Ouvrez d&apos;abord la connexion carte SD</translation>
    </message>
    <message>
        <source>没有IP</source>
        <translation>Aucune adresse IP</translation>
    </message>
    <message>
        <source>关闭(sdCrad)连接</source>
        <translation>Fermer la connexion carte SD</translation>
    </message>
    <message>
        <source>打开(sdCard)连接</source>
        <translation>Ouvrir la connexion carte SD</translation>
    </message>
    <message>
        <source>正在连接到服务器...</source>
        <translation>Connexion au serveur...</translation>
    </message>
    <message>
        <source>正在登陆...</source>
        <translation>Identification...</translation>
    </message>
    <message>
        <source>正在下载...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>连接服务器出现错误:%1</source>
        <translation>Connexion au serveur impossible : %1</translation>
    </message>
    <message>
        <source>连接到服务器成功</source>
        <translation>Connecté au serveur</translation>
    </message>
    <message>
        <source>登录出现错误:%1</source>
        <translation>Échec de l&apos;identification : %1</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>Identifié</translation>
    </message>
    <message>
        <source>已经完成下载</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>下载出现错误:%1</source>
        <translation>Échec du téléchargement : %1</translation>
    </message>
    <message>
        <source>上传出现错误:%1</source>
        <translation>Échec de l&apos;envoi : %1</translation>
    </message>
    <message>
        <source>已经完成上传</source>
        <translation>Envoi terminé</translation>
    </message>
    <message>
        <source>名字</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vide&gt;</translation>
    </message>
    <message>
        <source>该目录为空</source>
        <translation>Ce dossier est vide</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Enregistrer le fichier sous</translation>
    </message>
    <message>
        <source>G-Code files (*.nc)</source>
        <translation>Fichiers G-code (*.nc)</translation>
    </message>
    <message>
        <source>FTP Unable to save the file %1: %2.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1 : %2.</translation>
    </message>
    <message>
        <source>确认删除</source>
        <translation>Supprimer le fichier </translation>
    </message>
    <message>
        <source>文件?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>确认雕刻</source>
        <translation>Graver le fichier </translation>
    </message>
</context>
<context>
    <name>QFtpPI</name>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Active mode is not available on this connection</source>
        <translation>Le mode actif n&apos;est pas disponible sur cette connexion</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Connected to host %1</source>
        <translation>Connecté à l&apos;hôte %1</translation>
    </message>
    <message>
        <source>Connection refused for data connection</source>
        <translation>Connexion de données refusée</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>Hôte %1 introuvable</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Connexion refusée par l&apos;hôte %1</translation>
    </message>
    <message>
        <source>Connection timed out to host %1</source>
        <translation>Délai de connexion dépassé pour l&apos;hôte %1</translation>
    </message>
    <message>
        <source>The server sent an overlong reply; the connection was closed</source>
        <translation>Le serveur a envoyé une réponse trop longue ; la connexion a été fermée</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>An instance of the application is already running.</source>
        <translation>Une instance de l&apos;application est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>The lock file %1 belongs to no running copy of the program, but it cannot be taken over (%2). Remove that file and start the program again.</source>
        <translation>Le fichier de verrou %1 n&apos;appartient à aucune copie du programme en cours d&apos;exécution, mais il ne peut pas être repris (%2). Supprimez ce fichier et relancez le programme.</translation>
    </message>
    <message>
        <source>The program cannot write in its data folder %1 (%2). It keeps its settings and working files there: make the folder writable and start the program again.</source>
        <translation>Le programme ne peut pas écrire dans son dossier de données %1 (%2). Il y garde ses réglages et ses fichiers de travail : rendez ce dossier accessible en écriture et relancez le programme.</translation>
    </message>
    <message>
        <source>The program&apos;s font cannot be loaded: the installation is damaged.</source>
        <translation>La police du programme ne peut pas être chargée : l&apos;installation est endommagée.</translation>
    </message>
    <message>
        <source>The working folder %1 cannot be created. Check that the data folder can be written and start the program again.</source>
        <translation>Le dossier de travail %1 ne peut pas être créé. Vérifiez que le dossier de données est accessible en écriture et relancez le programme.</translation>
    </message>
    <message>
        <source>The program&apos;s style sheet cannot be loaded: the installation is damaged.</source>
        <translation>La feuille de style du programme ne peut pas être chargée : l&apos;installation est endommagée.</translation>
    </message>
</context>
<context>
    <name>SVG2NCMainWindow</name>
    <message>
        <source>工作范围:</source>
        <translation>Zone de travail :</translation>
    </message>
    <message>
        <source>宽:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>高:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>每mm像素个数</source>
        <translation>Pixels par mm</translation>
    </message>
    <message>
        <source>载入旋转角度:</source>
        <translation>Rotation au chargement :</translation>
    </message>
    <message>
        <source>打开SVG</source>
        <translation>Ouvrir un SVG</translation>
    </message>
    <message>
        <source>坐标偏离</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>激光功率:</source>
        <translation>Puissance laser :</translation>
    </message>
    <message>
        <source>加工速度:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>生成NC</source>
        <translation>Générer le G-code</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Ouvrir un fichier...</translation>
    </message>
</context>
<context>
    <name>SliderBox</name>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
</context>
<context>
    <name>SvgEditWindow</name>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>间隙：</source>
        <translation>Écart :</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>Copies :</translation>
    </message>
    <message>
        <source>图片文件(*.bmp *.png *.jpg *.jpeg);;矢量文件(*.svg)</source>
        <translation>Images (*.bmp *.png *.jpg *.jpeg);;Fichiers vectoriels (*.svg)</translation>
    </message>
    <message>
        <source>无法读取图片：%1</source>
        <translation>Impossible de lire l’image : %1</translation>
    </message>
    <message>
        <source>图片描摹失败：%1</source>
        <translation>Échec de la vectorisation de l’image : %1</translation>
    </message>
    <message>
        <source>这个文件里没有可以切割的线条。</source>
        <translation>Ce fichier ne contient aucune ligne à découper.</translation>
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
        <translation>Aucun dessin à convertir dans %1.</translation>
    </message>
    <message>
        <source>Not a valid SVG file</source>
        <translation>Fichier SVG non valide</translation>
    </message>
    <message>
        <source>readSecond failed</source>
        <translation>Ce fichier n&apos;est pas un dessin SVG</translation>
    </message>
    <message>
        <source>图中只有转换器不读的元素：%1。</source>
        <translation>Le dessin ne contient que des éléments que le convertisseur ne lit pas : %1.</translation>
    </message>
</context>
<context>
    <name>SvgText</name>
    <message>
        <source>图形太大，不能打开。</source>
        <translation>Le dessin est trop grand pour être ouvert.</translation>
    </message>
</context>
<context>
    <name>UIPattern</name>
    <message>
        <source>网纹填充</source>
        <translation>Motif de remplissage</translation>
    </message>
    <message>
        <source>预览区</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>填充图案选择</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>网纹颜色</source>
        <translation>Couleurs du motif</translation>
    </message>
    <message>
        <source>前景色:</source>
        <translation>Motif :</translation>
    </message>
    <message>
        <source>背景色:</source>
        <translation>Fond :</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UIRotateSlider</name>
    <message>
        <source>旋转滑动块</source>
        <translation>Curseur de rotation</translation>
    </message>
</context>
<context>
    <name>cameraGraphicsView</name>
    <message>
        <source>激光运动到机器左上角</source>
        <translation>Amener le laser au coin supérieur gauche de la machine</translation>
    </message>
</context>
<context>
    <name>curlThread</name>
    <message>
        <source>cmd=&quot;reportstatus&quot; 错误信息:%1</source>
        <translation>cmd=&quot;reportstatus&quot; erreur : %1</translation>
    </message>
</context>
<context>
    <name>dxfParmeter</name>
    <message>
        <source>Dialog</source>
        <translation>Travail DXF</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>vitesse</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>puissance</translation>
    </message>
</context>
<context>
    <name>formInfo</name>
    <message>
        <source>表格信息</source>
        <translation>Infos du tableau</translation>
    </message>
    <message>
        <source>矩阵参数</source>
        <translation>Paramètres de la matrice</translation>
    </message>
    <message>
        <source>行(功率)</source>
        <translation>Lignes (puissance)</translation>
    </message>
    <message>
        <source>列(速度)</source>
        <translation>Colonnes (vitesse)</translation>
    </message>
    <message>
        <source>最小功率</source>
        <translation>Puissance min</translation>
    </message>
    <message>
        <source>最大功率</source>
        <translation>Puissance max</translation>
    </message>
    <message>
        <source>最小速度</source>
        <translation>Vitesse min</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>Vitesse max</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>显示文字</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fenlow&lt;br/&gt;Version: %1&lt;br/&gt;Licence: GNU GPL, version 3 or later&lt;br/&gt;Copyright © the Fenlow developers&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fenlow&lt;br/&gt;Version : %1&lt;br/&gt;Licence : GNU GPL, version 3 ou ultérieure&lt;br/&gt;Copyright © les développeurs de Fenlow&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;This program comes with ABSOLUTELY NO WARRANTY.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Ce programme est fourni SANS AUCUNE GARANTIE.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Paramètres GRBL</translation>
    </message>
    <message>
        <source>参数配置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Paramètres GRBL</translation>
    </message>
    <message>
        <source>(steppulse, usec) 步进脉冲时间，建议10us</source>
        <translation>(steppulse, usec) Durée d&apos;impulsion de pas, 10 µs conseillé</translation>
    </message>
    <message>
        <source>(step idle delay, msec) 步进电机除能延迟时间</source>
        <translation>(step idle delay, msec) Délai avant désactivation des moteurs pas à pas</translation>
    </message>
    <message>
        <source>(stepport invert, mask) 步进电机驱动端口有效位掩码</source>
        <translation>(stepport invert, mask) Masque d&apos;inversion du port de pas</translation>
    </message>
    <message>
        <source>(dirport invert, mask) 步进电机驱动方向位掩码</source>
        <translation>(dirport invert, mask) Masque d&apos;inversion du port de direction</translation>
    </message>
    <message>
        <source>(stepenable invert, bool) 步进电机使能取反有效位设置</source>
        <translation>(stepenable invert, bool) Inverser la broche d&apos;activation des moteurs</translation>
    </message>
    <message>
        <source>(limit pins invert, bool) 限位IO口取反有效位设置</source>
        <translation>(limit pins invert, bool) Inverser les broches des fins de course</translation>
    </message>
    <message>
        <source>(probe pin invert, bool) 探针IO口取反有效位设置</source>
        <translation>(probe pin invert, bool) Inverser la broche de palpeur</translation>
    </message>
    <message>
        <source>(status report, mask) 状态报告掩码</source>
        <translation>(status report, mask) Masque du rapport d&apos;état</translation>
    </message>
    <message>
        <source>(junction deviation, mm) 节点偏差</source>
        <translation>(junction deviation, mm) Déviation aux jonctions</translation>
    </message>
    <message>
        <source>(arc tolerance, mm) 圆弧公差</source>
        <translation>(arc tolerance, mm) Tolérance des arcs</translation>
    </message>
    <message>
        <source>(report inches, bool) 位置坐标的单位设置</source>
        <translation>(report inches, bool) Positions en pouces</translation>
    </message>
    <message>
        <source>(soft limits, bool) 软限位开关</source>
        <translation>(soft limits, bool) Limites logicielles</translation>
    </message>
    <message>
        <source>(hard limits, bool) 硬限位开关</source>
        <translation>(hard limits, bool) Limites matérielles</translation>
    </message>
    <message>
        <source>(homing cycle, bool) 归位使能位</source>
        <translation>(homing cycle, bool) Activer le retour à l&apos;origine</translation>
    </message>
    <message>
        <source>(homing dir invert, mask) 归位方向位掩码</source>
        <translation>(homing dir invert, mask) Masque d&apos;inversion du sens de retour à l&apos;origine</translation>
    </message>
    <message>
        <source>(homing feed, mm/min) 归位进给速率</source>
        <translation>(homing feed, mm/min) Vitesse d&apos;approche du retour à l&apos;origine</translation>
    </message>
    <message>
        <source>(homing seek, mm/min) 归位快速速率</source>
        <translation>(homing seek, mm/min) Vitesse de recherche du retour à l&apos;origine</translation>
    </message>
    <message>
        <source>(homing debounce, msec) 归位边界反弹时间</source>
        <translation>(homing debounce, msec) Anti-rebond du contact d&apos;origine</translation>
    </message>
    <message>
        <source>(homing pull-off, mm) 归位点坐标离限位器触发点的距离</source>
        <translation>(homing pull-off, mm) Distance entre l&apos;origine et le point de déclenchement du contact</translation>
    </message>
    <message>
        <source>(rmp)最大主轴转速</source>
        <translation>(rpm) Vitesse de broche maximale (puissance laser)</translation>
    </message>
    <message>
        <source>(rmp)最小主轴转速</source>
        <translation>(rpm) Vitesse de broche minimale (puissance laser)</translation>
    </message>
    <message>
        <source>(boolean)激光模式</source>
        <translation>(boolean) Mode laser</translation>
    </message>
    <message>
        <source>(x, step/mm) x轴速度转化参数 步/毫米</source>
        <translation>(x, step/mm) Pas par millimètre de l&apos;axe X</translation>
    </message>
    <message>
        <source>(y, step/mm) y轴速度转化参数 步/毫米</source>
        <translation>(y, step/mm) Pas par millimètre de l&apos;axe Y</translation>
    </message>
    <message>
        <source>(z, step/mm) z轴速度转化参数 步/毫米</source>
        <translation>(z, step/mm) Pas par millimètre de l&apos;axe Z</translation>
    </message>
    <message>
        <source>(x max rate, mm/min) x轴最大速率 毫米/分钟</source>
        <translation>(x max rate, mm/min) Vitesse maximale de l&apos;axe X, mm/min</translation>
    </message>
    <message>
        <source>(y max rate, mm/min) y轴最大速率 毫米/分钟</source>
        <translation>(y max rate, mm/min) Vitesse maximale de l&apos;axe Y, mm/min</translation>
    </message>
    <message>
        <source>(z max rate, mm/min) z轴最大速率 毫米/分钟</source>
        <translation>(z max rate, mm/min) Vitesse maximale de l&apos;axe Z, mm/min</translation>
    </message>
    <message>
        <source>(x accel, mm/sec2) x轴加速度 毫米/(s2)</source>
        <translation>(x accel, mm/sec2) Accélération de l&apos;axe X, mm/s²</translation>
    </message>
    <message>
        <source>(y accel, mm/sec2) y轴加速度 毫米/(s2)</source>
        <translation>(y accel, mm/sec2) Accélération de l&apos;axe Y, mm/s²</translation>
    </message>
    <message>
        <source>(z accel, mm/sec2) z轴加速度 毫米/(s2)</source>
        <translation>(z accel, mm/sec2) Accélération de l&apos;axe Z, mm/s²</translation>
    </message>
    <message>
        <source>(x max travel, mm) x轴最大行程</source>
        <translation>(x max travel, mm) Course maximale de l&apos;axe X</translation>
    </message>
    <message>
        <source>(y max travel, mm) y轴最大行程</source>
        <translation>(y max travel, mm) Course maximale de l&apos;axe Y</translation>
    </message>
    <message>
        <source>(z max travel, mm) z轴最大行程</source>
        <translation>(z max travel, mm) Course maximale de l&apos;axe Z</translation>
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
        <translation>Édition</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Keyboard control</source>
        <translation>Commande au clavier</translation>
    </message>
    <message>
        <source>Laser power(2)</source>
        <translation>Puissance laser (2)</translation>
    </message>
    <message>
        <source>Spindle on/off</source>
        <translation>Laser marche/arrêt</translation>
    </message>
    <message>
        <source>Z  Speed(mm/min):</source>
        <translation>Vitesse Z (mm/min) :</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>  当前文件</source>
        <translation>  Fichier actuel</translation>
    </message>
    <message>
        <source>输入文件名</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source> 查找</source>
        <translation> Rechercher</translation>
    </message>
    <message>
        <source> 关闭(sdCrad)连接</source>
        <translation> Fermer la connexion carte SD</translation>
    </message>
    <message>
        <source> 返回 上一级</source>
        <translation> Dossier parent</translation>
    </message>
    <message>
        <source>雕刻</source>
        <translation>Graver</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>暂停/继续</source>
        <translation>Pause/Reprise</translation>
    </message>
    <message>
        <source> 上传</source>
        <translation> Envoyer</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>编辑区上传</source>
        <translation>Envoyer la mise en page</translation>
    </message>
    <message>
        <source> 中断</source>
        <translation> Interrompre</translation>
    </message>
    <message>
        <source>自定义模式</source>
        <translation>Mode libre</translation>
    </message>
    <message>
        <source> 退膜</source>
        <translation> Sortir le film</translation>
    </message>
    <message>
        <source>移动控制</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>home</source>
        <translation>Retour à l&apos;origine</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>Z轴对焦</source>
        <translation>Mise au point sur l&apos;axe Z</translation>
    </message>
    <message>
        <source>零点设定</source>
        <translation>Zéro pièce</translation>
    </message>
    <message>
        <source>移动归零</source>
        <translation>Zéro XY</translation>
    </message>
    <message>
        <source>对焦归零</source>
        <translation>Zéro Z</translation>
    </message>
    <message>
        <source>夹具控制</source>
        <translation>Pince</translation>
    </message>
    <message>
        <source>松开</source>
        <translation>Desserrer</translation>
    </message>
    <message>
        <source>夹紧</source>
        <translation>Serrer</translation>
    </message>
    <message>
        <source> 移动距离:
(mm)</source>
        <translation> Distance :
(mm)</translation>
    </message>
    <message>
        <source> 移动速度:
(mm/min)</source>
        <translation> Vitesse :
(mm/min)</translation>
    </message>
    <message>
        <source> 预览速度:
(mm/min)</source>
        <translation> Vitesse d&apos;aperçu :
(mm/min)</translation>
    </message>
    <message>
        <source> 激光预览功率(%):</source>
        <translation> Puissance laser d&apos;aperçu (%) :</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Allumer</translation>
    </message>
    <message>
        <source>打印控制</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>边框预览</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>开始雕刻</source>
        <translation>Graver</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Laser power</source>
        <translation>Puissance laser</translation>
    </message>
    <message>
        <source>机器状态</source>
        <translation>État de la machine</translation>
    </message>
    <message>
        <source>Work coordinates:</source>
        <translation>Coordonnées pièce :</translation>
    </message>
    <message>
        <source>Machine coordinates:</source>
        <translation>Coordonnées machine :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>机器控制</source>
        <translation>Commande machine</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Retour à l&apos;origine</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Zero XY</source>
        <translation>Zéro XY</translation>
    </message>
    <message>
        <source>Zero Z</source>
        <translation>Zéro Z</translation>
    </message>
    <message>
        <source>Laser focusing</source>
        <translation>Mise au point laser</translation>
    </message>
    <message>
        <source>Return to origin</source>
        <translation>Retour au zéro</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>User commands</source>
        <translation>Commandes utilisateur</translation>
    </message>
    <message>
        <source>Send command</source>
        <translation>Envoyer la commande</translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Effacer la console</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Recent files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>Fe&amp;nêtres</translation>
    </message>
    <message>
        <source>&amp;Service</source>
        <translation>&amp;Service</translation>
    </message>
    <message>
        <source>PreViewModel</source>
        <translation>Mode d&apos;aperçu</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;NetWork</source>
        <translation>&amp;Réseau</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Open n&amp;c</source>
        <translation>Ouvrir un fi&amp;chier NC</translation>
    </message>
    <message>
        <source>Crop Encryption</source>
        <translation>Ouvrir un travail chiffré</translation>
    </message>
    <message>
        <source>Open &amp;dxf</source>
        <translation>Ouvrir un &amp;DXF</translation>
    </message>
    <message>
        <source>Open &amp;svg</source>
        <translation>Ouvrir un &amp;SVG</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Appareil</translation>
    </message>
    <message>
        <source>&amp;Modification</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>&amp;Visualizer</source>
        <translation>&amp;Visualisation</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Console</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;MachineSeetings</source>
        <translation>Paramètres &amp;machine</translation>
    </message>
    <message>
        <source>Global Preview</source>
        <translation>Aperçu global</translation>
    </message>
    <message>
        <source>All Preview</source>
        <translation>Aperçu complet</translation>
    </message>
    <message>
        <source>Single PreView</source>
        <translation>Aperçu individuel</translation>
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
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Drive instatllation</source>
        <translation>Installation du &amp;pilote</translation>
    </message>
    <message>
        <source>Download Portal</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Paramètres Wi-Fi</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;transformed as...</source>
        <translation>Enregistrer le résultat &amp;transformé...</translation>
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
        <translation>Puissance laser d&apos;aperçu</translation>
    </message>
    <message>
        <source>Moving distance</source>
        <translation>Distance de déplacement</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>Vitesse de déplacement</translation>
    </message>
    <message>
        <source>Preview speed</source>
        <translation>Vitesse d&apos;aperçu</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Au repos</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Porte</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>Lignes %1</translation>
    </message>
    <message>
        <source>buffer</source>
        <translation>Tampon</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>显示畸变按钮</source>
        <translation>Afficher le bouton de distorsion</translation>
    </message>
    <message>
        <source>机器重置</source>
        <translation>Réinitialiser la machine</translation>
    </message>
    <message>
        <source>File sending in progress. Terminate and exit?</source>
        <translation>Envoi du fichier en cours. Interrompre et quitter ?</translation>
    </message>
    <message>
        <source>机器状态 : </source>
        <translation>État : </translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>connecter</translation>
    </message>
    <message>
        <source>无线已连接</source>
        <translation>Wi-Fi connecté</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>déconnecter</translation>
    </message>
    <message>
        <source>端口繁忙</source>
        <translation>Port occupé</translation>
    </message>
    <message>
        <source>Port opened</source>
        <translation>Port ouvert</translation>
    </message>
    <message>
        <source>有线已连接</source>
        <translation>USB connecté</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>尝试连接中</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>没有数据返回,检测波特率是否设置成功</source>
        <translation>Aucune donnée reçue : vérifiez le débit en bauds</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>串口连接成功</source>
        <translation>Port série connecté</translation>
    </message>
    <message>
        <source>请连接串口</source>
        <translation>Veuillez connecter le port série</translation>
    </message>
    <message>
        <source>错误信息:%1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>IP is not reachable</source>
        <translation>Adresse IP injoignable</translation>
    </message>
    <message>
        <source>Buffer %1/127</source>
        <translation>Tampon %1/127</translation>
    </message>
    <message>
        <source>开始预览</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>机器没有进入空闲状态,其余命令已取消</source>
        <translation>La machine n&apos;est pas passée au repos ; les commandes restantes sont annulées</translation>
    </message>
    <message>
        <source>Job done.
Time elapsed: %1</source>
        <translation>Travail terminé.
Durée : %1</translation>
    </message>
    <message>
        <source>Confirm to interrupt the laser?</source>
        <translation>Interrompre le laser ?</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>正在发送文件,不能切换模式</source>
        <translation>Envoi de fichier en cours : impossible de changer de mode</translation>
    </message>
    <message>
        <source>机器坐标(X Y Z) : %1 %2 %3</source>
        <translation>Machine (X Y Z) : %1 %2 %3</translation>
    </message>
    <message>
        <source>工作坐标(X Y Z) : %1 %2 %3</source>
        <translation>Pièce (X Y Z) : %1 %2 %3</translation>
    </message>
    <message>
        <source>速度(毫米/分钟) : %1</source>
        <translation>Avance : %1 mm/min</translation>
    </message>
    <message>
        <source>功率 : %1</source>
        <translation>Puissance : %1</translation>
    </message>
    <message>
        <source>硬件(网络)已初始化</source>
        <translation>La machine (réseau) a démarré</translation>
    </message>
    <message>
        <source>为了机器准确性,对其进行归位?</source>
        <translation>Faire un retour à l&apos;origine pour la précision de la machine ?</translation>
    </message>
    <message>
        <source>Restore  origin:
%1, %2, %3</source>
        <translation>Restaurer l&apos;origine :
%1, %2, %3</translation>
    </message>
    <message>
        <source>选择模式</source>
        <translation>Aucun mode</translation>
    </message>
    <message>
        <source>切膜模式</source>
        <translation>Découpe film</translation>
    </message>
    <message>
        <source>除胶模式</source>
        <translation>Retrait colle</translation>
    </message>
    <message>
        <source>请切换到编辑区域操作</source>
        <translation>Passez d&apos;abord à la zone d&apos;édition</translation>
    </message>
    <message>
        <source>编辑区域没有图案可上传</source>
        <translation>La zone d&apos;édition n&apos;a aucun motif à envoyer</translation>
    </message>
    <message>
        <source>机器坐标(X Y Z) : %1  %2  %3</source>
        <translation>Machine (X Y Z) : %1  %2  %3</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>请连接机器使用</source>
        <translation>Connectez d&apos;abord la machine</translation>
    </message>
    <message>
        <source>No download page is set: put its address under &quot;%1&quot; in the settings file.</source>
        <translation>Aucune page de téléchargement n&apos;est définie : indiquez son adresse sous &quot;%1&quot; dans le fichier de réglages.</translation>
    </message>
    <message>
        <source>The download page &quot;%1&quot; cannot be opened.</source>
        <translation>Impossible d&apos;ouvrir la page de téléchargement &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>已超出画布区域</source>
        <translation>Hors de la zone de travail</translation>
    </message>
    <message>
        <source>Determine the initialization return point?</source>
        <translation>Définir le point de retour initial ?</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Puissance :</translation>
    </message>
    <message>
        <source>点太快了</source>
        <translation>Trop de clics, patientez un instant</translation>
    </message>
    <message>
        <source>没有选中图案</source>
        <translation>Aucun motif sélectionné</translation>
    </message>
    <message>
        <source>没有GCode数据</source>
        <translation>Aucun G-code chargé</translation>
    </message>
    <message>
        <source>No preview information.</source>
        <translation>Aucune information d&apos;aperçu.</translation>
    </message>
    <message>
        <source>停止预览</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: there is no such file.</source>
        <translation>Impossible d&apos;ouvrir « %1 » : ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: it is not a regular file.</source>
        <translation>Impossible d&apos;ouvrir « %1 » : ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a G-code file: it holds binary data.</source>
        <translation>« %1 » n&apos;est pas un fichier G-code : il contient des données binaires.</translation>
    </message>
    <message>
        <source>A job is being sent: no other job can be loaded until it ends.</source>
        <translation>Un travail est en cours d&apos;envoi : aucun autre ne peut être chargé avant sa fin.</translation>
    </message>
    <message>
        <source>Open job file</source>
        <translation>Ouvrir un fichier de travail</translation>
    </message>
    <message>
        <source>Connection to the machine lost: %1</source>
        <translation>Connexion à la machine perdue : %1</translation>
    </message>
    <message>
        <source>The connection to the machine was lost during the job, at line %1 of %2 (%3). The job was stopped.</source>
        <translation>La connexion à la machine a été perdue pendant la tâche, à la ligne %1 sur %2 (%3). La tâche a été arrêtée.</translation>
    </message>
    <message>
        <source>The machine restarted during the job, at line %1 of %2. The job was stopped.</source>
        <translation>La machine a redémarré pendant la tâche, à la ligne %1 sur %2. La tâche a été arrêtée.</translation>
    </message>
    <message>
        <source>nc file(*.nc *.NC)</source>
        <translation>Fichier NC (*.nc *.NC)</translation>
    </message>
    <message>
        <source>Time:%1s</source>
        <translation>Durée:%1s</translation>
    </message>
    <message>
        <source>The machine is in check mode: the job was ended and the head was not moved back.</source>
        <translation>La machine est en mode vérification : la tâche est arrêtée et la tête n&apos;a pas été ramenée.</translation>
    </message>
    <message>
        <source>Open NC file</source>
        <translation>Ouvrir un fichier NC</translation>
    </message>
    <message>
        <source>GCode file (*.nc *.ncc *.ngc *.tap *.txt)</source>
        <translation>Fichier G-code (*.nc *.ncc *.ngc *.tap *.txt)</translation>
    </message>
    <message>
        <source>Open DXF file</source>
        <translation>Ouvrir un fichier DXF</translation>
    </message>
    <message>
        <source>CAD file (*.dxf)</source>
        <translation>Fichier CAO (*.dxf)</translation>
    </message>
    <message>
        <source>Open SVG file</source>
        <translation>Ouvrir un fichier SVG</translation>
    </message>
    <message>
        <source>SVG file (*.svg)</source>
        <translation>Fichier SVG (*.svg)</translation>
    </message>
    <message>
        <source>whole file (*.nc *.ncc *.ngc *.tap *.txt *.dxf *.svg)</source>
        <translation>Fichiers pris en charge (*.nc *.ncc *.ngc *.tap *.txt *.dxf *.svg)</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>All files (*.*);;图像文件 (*.png *.jpg *.bmp *.jpeg)</source>
        <translation>Tous les fichiers (*.*);;Images (*.png *.jpg *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>该模式不支持生成文件</source>
        <translation>Ce mode ne permet pas de créer un fichier</translation>
    </message>
    <message>
        <source>没有数据</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>G-Code files (*.nc)</source>
        <translation>Fichiers G-code (*.nc)</translation>
    </message>
    <message>
        <source>The targetFile is open failed.</source>
        <translation>Impossible d&apos;ouvrir le fichier cible.</translation>
    </message>
    <message>
        <source>Cannot read the DXF file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier DXF « %1 » : %2</translation>
    </message>
    <message>
        <source>tempPreView open failed</source>
        <translation>Impossible d&apos;écrire le fichier de travail</translation>
    </message>
    <message>
        <source>排版中有 %1 个项目。程序不保存排版，关闭后它们将丢失。</source>
        <translation>La mise en page contient %1 élément(s). Le programme ne conserve pas la mise en page : ils seront perdus à la fermeture.</translation>
    </message>
    <message>
        <source>仍然关闭</source>
        <translation>Fermer quand même</translation>
    </message>
    <message>
        <source>无法打开“%1”：文件名中有不属于本系统编码的字节（%2: %3），无法按此名称找到文件。请给文件改名后再打开。</source>
        <translation>Impossible d&apos;ouvrir « %1 » : le nom du fichier contient des octets qui ne sont pas du texte dans le codage de ce système (%2 : %3), le fichier est donc introuvable sous ce nom. Renommez le fichier et ouvrez-le à nouveau.</translation>
    </message>
    <message>
        <source>“%1”不是 G 代码文件：其中没有一行是 G 代码。</source>
        <translation>« %1 » n&apos;est pas un fichier G-code : aucune de ses lignes n&apos;est du G-code.</translation>
    </message>
    <message>
        <source>“%1”无法发送到机器：第 %2 行的字符数超过机器行缓冲区所能容纳的 %3 个（不计空白和注释）。</source>
        <translation>« %1 » ne peut pas être envoyé à la machine : la ligne %2 compte plus de caractères que le tampon de ligne de la machine n&apos;en accepte (%3, blancs et commentaires non comptés).</translation>
    </message>
    <message>
        <source>“%1”不是为本机加密的作业：解密后第 %2 行含有 G 代码中不会出现的字符。它可能是未加密的作业（请用“打开”），或是用其他密钥加密的。</source>
        <translation>« %1 » n&apos;est pas un travail chiffré pour cette machine : une fois déchiffrée, la ligne %2 contient des caractères qu&apos;aucun G-code ne contient. C&apos;est peut-être un travail non chiffré (utilisez Ouvrir) ou chiffré avec une autre clé.</translation>
    </message>
    <message>
        <source>“%1”不是完整的加密作业：它在一行的中间结束，文件被截断了。</source>
        <translation>« %1 » n&apos;est pas un travail chiffré complet : il s&apos;arrête au milieu d&apos;une ligne, le fichier a donc été tronqué.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: its name holds bytes that are no text in the system&apos;s encoding (%2), so no file can be found by it. Rename the file and open it again.</source>
        <translation>Impossible d&apos;ouvrir « %1 » : son nom contient des octets qui ne sont pas du texte dans l&apos;encodage du système (%2), aucun fichier ne peut donc être trouvé sous ce nom. Renommez le fichier et ouvrez-le de nouveau.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not opened: at %2 MB it is larger than the %3 MB a job file may have.</source>
        <translation>« %1 » n&apos;est pas ouvert : avec %2 Mo, il dépasse les %3 Mo qu&apos;un fichier de travail peut avoir.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not opened: it holds more than the %2 lines a job may have.</source>
        <translation>« %1 » n&apos;est pas ouvert : il compte plus que les %2 lignes qu&apos;un travail peut avoir.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an enciphered job: deciphered, it holds binary data. It may be enciphered with another key.</source>
        <translation>« %1 » n&apos;est pas un travail chiffré : déchiffré, il contient des données binaires. Il a peut-être été chiffré avec une autre clé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be sent to the machine: line %2 holds more than the %3 characters the machine&apos;s receive buffer takes, comments included.</source>
        <translation>« %1 » ne peut pas être envoyé à la machine : la ligne %2 compte plus que les %3 caractères que prend le tampon de réception de la machine, commentaires compris.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an enciphered job: it is a plain G-code job. Open it as a G-code file.</source>
        <translation>« %1 » n&apos;est pas un travail chiffré : c&apos;est un travail G-code en clair. Ouvrez-le comme fichier G-code.</translation>
    </message>
    <message>
        <source>The job has %1 lines, more than the %2 a job may have; it is not loaded.</source>
        <translation>Le travail compte %1 lignes, plus que les %2 qu&apos;un travail peut avoir ; il n&apos;est pas chargé.</translation>
    </message>
    <message>
        <source>This job fires the laser, but in film cutting mode the knife is mounted. Send it to the machine all the same?</source>
        <translation>Ce travail allume le laser, mais en découpe de film c&apos;est la lame qui est montée. L&apos;envoyer quand même à la machine ?</translation>
    </message>
    <message>
        <source>This job cuts with the knife, but in this work mode the laser is mounted. Send it to the machine all the same?</source>
        <translation>Ce travail découpe à la lame, mais dans ce mode c&apos;est le laser qui est monté. L&apos;envoyer quand même à la machine ?</translation>
    </message>
    <message>
        <source>Confirm to interrupt the knife?</source>
        <translation>Interrompre la lame ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot run on the machine: it would stop at line %2 (%3): %4.</source>
        <translation>« %1 » ne peut pas s&apos;exécuter sur la machine : elle s&apos;arrêterait à la ligne %2 (%3) : %4.</translation>
    </message>
    <message>
        <source>a character stands where a word&apos;s letter belongs</source>
        <translation>un caractère se trouve là où doit venir la lettre d&apos;un mot</translation>
    </message>
    <message>
        <source>the letter %1 has no number, or one written wrong</source>
        <translation>la lettre %1 n&apos;a pas de nombre, ou un nombre mal écrit</translation>
    </message>
    <message>
        <source>GRBL 1.1 does not know the word %1</source>
        <translation>GRBL 1.1 ne connaît pas le mot %1</translation>
    </message>
    <message>
        <source>%1 clashes with another code of its group on the line</source>
        <translation>%1 entre en conflit avec un autre code de son groupe sur la ligne</translation>
    </message>
    <message>
        <source>a feed move comes before any feed rate (F)</source>
        <translation>un déplacement en avance vient avant toute vitesse d&apos;avance (F)</translation>
    </message>
    <message>
        <source>the letter %1 stands twice</source>
        <translation>la lettre %1 figure deux fois</translation>
    </message>
    <message>
        <source>its end cannot be reached as written (an arc&apos;s end off its circle)</source>
        <translation>sa fin ne peut être atteinte telle qu&apos;écrite (fin d&apos;un arc hors de son cercle)</translation>
    </message>
    <message>
        <source>the arc&apos;s radius cannot reach its end</source>
        <translation>le rayon de l&apos;arc ne peut atteindre sa fin</translation>
    </message>
    <message>
        <source>no command of the line uses the word %1</source>
        <translation>aucune commande de la ligne n&apos;utilise le mot %1</translation>
    </message>
    <message>
        <source>the coordinate %1 lies beyond any machine&apos;s reach</source>
        <translation>la coordonnée %1 est hors de portée de toute machine</translation>
    </message>
    <message>
        <source>it breaks a rule of GRBL 1.1</source>
        <translation>elle enfreint une règle de GRBL 1.1</translation>
    </message>
    <message>
        <source>The job cannot be placed: placed, its line %1 would hold more characters than the machine&apos;s line buffer takes (%2, blanks and comments not counted). Nothing was changed.</source>
        <translation>Impossible de placer le travail : une fois placé, sa ligne %1 compterait plus de caractères que le tampon de ligne de la machine n&apos;en accepte (%2, blancs et commentaires non comptés). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>the dropped text</source>
        <translation>le texte déposé</translation>
    </message>
    <message>
        <source>The job cannot be placed: placed, its line %1 would stop the machine: %2. Nothing was changed.</source>
        <translation>Impossible de placer le travail : une fois placé, sa ligne %1 arrêterait la machine : %2. Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Baud:</source>
        <translation>Débit (bauds) :</translation>
    </message>
    <message>
        <source>是否自动归位</source>
        <translation>Retour automatique à l&apos;origine</translation>
    </message>
    <message>
        <source>归位仅触发XY</source>
        <translation>Retour à l&apos;origine en X et Y seulement</translation>
    </message>
    <message>
        <source>自动根据型号变化参数</source>
        <translation>Adapter les paramètres au modèle de machine</translation>
    </message>
    <message>
        <source>CutFilm</source>
        <translation>Découpe de film</translation>
    </message>
    <message>
        <source>SVG图案Z深度:</source>
        <translation>Profondeur Z des motifs SVG :</translation>
    </message>
    <message>
        <source>手机膜Z深度:</source>
        <translation>Profondeur Z du film de téléphone :</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Ignore error responses</source>
        <translation>Ignorer les réponses d&apos;erreur</translation>
    </message>
    <message>
        <source>Automatically set parser state before sending from selected line</source>
        <translation>Régler l&apos;état de l&apos;analyseur avant d&apos;envoyer depuis la ligne choisie</translation>
    </message>
    <message>
        <source>Machine information</source>
        <translation>Informations machine</translation>
    </message>
    <message>
        <source>HTTP状态超时</source>
        <translation>Délai d&apos;état HTTP</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unités :</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pouce</translation>
    </message>
    <message>
        <source>Status query period:</source>
        <translation>Période d&apos;interrogation d&apos;état :</translation>
    </message>
    <message>
        <source>Rapid speed:</source>
        <translation>Vitesse rapide :</translation>
    </message>
    <message>
        <source>Acceleration:</source>
        <translation>Accélération :</translation>
    </message>
    <message>
        <source>Spindle speed min.:</source>
        <translation>Vitesse de broche min. :</translation>
    </message>
    <message>
        <source>max.:</source>
        <translation>max. :</translation>
    </message>
    <message>
        <source>Laser power min.:</source>
        <translation>Puissance laser min. :</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Probe commands:</source>
        <translation>Commandes de palpage :</translation>
    </message>
    <message>
        <source>Command 1; command 2; ...</source>
        <translation>Commande 1 ; commande 2 ; ...</translation>
    </message>
    <message>
        <source>Safe position commands:</source>
        <translation>Commandes de position sûre :</translation>
    </message>
    <message>
        <source>&quot;Restore origin&quot; moves tool in:</source>
        <translation>« Restaurer l&apos;origine » déplace l&apos;outil :</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Dans le plan</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Dans l&apos;espace</translation>
    </message>
    <message>
        <source>User commands</source>
        <translation>Commandes utilisateur</translation>
    </message>
    <message>
        <source>Button 1:</source>
        <translation>Bouton 1 :</translation>
    </message>
    <message>
        <source>Button 2:</source>
        <translation>Bouton 2 :</translation>
    </message>
    <message>
        <source>Button 3:</source>
        <translation>Bouton 3 :</translation>
    </message>
    <message>
        <source>Button 4:</source>
        <translation>Bouton 4 :</translation>
    </message>
    <message>
        <source>Dxf</source>
        <translation>DXF</translation>
    </message>
    <message>
        <source>speed:</source>
        <translation>vitesse :</translation>
    </message>
    <message>
        <source>power:</source>
        <translation>puissance :</translation>
    </message>
    <message>
        <source>Heightmap</source>
        <translation>Carte des hauteurs</translation>
    </message>
    <message>
        <source>Heightmap probing feed:</source>
        <translation>Vitesse de palpage de la carte :</translation>
    </message>
    <message>
        <source>Parser</source>
        <translation>Analyseur</translation>
    </message>
    <message>
        <source>Arc approximation segment size:</source>
        <translation>Taille des segments d&apos;arc :</translation>
    </message>
    <message>
        <source>by length</source>
        <translation>par longueur</translation>
    </message>
    <message>
        <source>by angle (deg.)</source>
        <translation>par angle (degrés)</translation>
    </message>
    <message>
        <source>Visualizer</source>
        <translation>Visualisation</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Épaisseur de trait :</translation>
    </message>
    <message>
        <source>FPS lock:</source>
        <translation>Limite d&apos;images/s :</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>MSAA</source>
        <translation>MSAA</translation>
    </message>
    <message>
        <source>V-sync</source>
        <translation>Synchro verticale</translation>
    </message>
    <message>
        <source>Z-buffer</source>
        <translation>Tampon Z</translation>
    </message>
    <message>
        <source>Program draw mode:</source>
        <translation>Mode de dessin du programme :</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vecteurs</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Matriciel</translation>
    </message>
    <message>
        <source>Simplify geometry</source>
        <translation>Simplifier la géométrie</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Précision :</translation>
    </message>
    <message>
        <source>Grayscale segments</source>
        <translation>Segments en niveaux de gris</translation>
    </message>
    <message>
        <source>By &apos;S&apos;-code</source>
        <translation>Selon le code &apos;S&apos;</translation>
    </message>
    <message>
        <source>By &apos;Z&apos;-code</source>
        <translation>Selon le code &apos;Z&apos;</translation>
    </message>
    <message>
        <source>Tool model</source>
        <translation>Modèle d&apos;outil</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plat</translation>
    </message>
    <message>
        <source>Conic</source>
        <translation>Conique</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angle :</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diamètre :</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longueur :</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Show G-code program commands</source>
        <translation>Afficher les commandes du programme G-code</translation>
    </message>
    <message>
        <source>Show UI commands</source>
        <translation>Afficher les commandes de l&apos;interface</translation>
    </message>
    <message>
        <source>Command auto-completion</source>
        <translation>Complétion automatique des commandes</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panneaux</translation>
    </message>
    <message>
        <source>Spindle</source>
        <translation>Broche</translation>
    </message>
    <message>
        <source>Overriding</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Commands input</source>
        <translation>Saisie de commandes</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Arrière-plan :</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Outil :</translation>
    </message>
    <message>
        <source>Toolpath</source>
        <translation>Trajectoire</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Normal :</translation>
    </message>
    <message>
        <source>Drawn:</source>
        <translation>Tracé :</translation>
    </message>
    <message>
        <source>Highlight:</source>
        <translation>Surbrillance :</translation>
    </message>
    <message>
        <source>Z-movement:</source>
        <translation>Mouvement Z :</translation>
    </message>
    <message>
        <source>Start point:</source>
        <translation>Point de départ :</translation>
    </message>
    <message>
        <source>End point:</source>
        <translation>Point d&apos;arrivée :</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>(restart needed)</source>
        <translation>(redémarrage nécessaire)</translation>
    </message>
    <message>
        <source>Set to defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset settings to default values?</source>
        <translation>Rétablir les valeurs par défaut des paramètres ?</translation>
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
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>置后</source>
        <translation>Mettre en arrière</translation>
    </message>
</context>
<context>
    <name>layerMainWindow</name>
    <message>
        <source>选择</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Generate file...</source>
        <translation>Génération du fichier...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>最低功率不能比最高功率高,请在设置里重新设置最低功率</source>
        <translation>La puissance minimale ne peut pas dépasser la puissance maximale ; réglez à nouveau la puissance minimale</translation>
    </message>
    <message>
        <source>轮廓描摹失败,该图层未生成</source>
        <translation>Le tracé du contour a échoué ; ce calque est ignoré</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Traits</translation>
    </message>
    <message>
        <source>全填充</source>
        <translation>Remplissage plein</translation>
    </message>
    <message>
        <source>自定义填充</source>
        <translation>Remplissage libre</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>校准失败</source>
        <translation>Échec de l&apos;étalonnage</translation>
    </message>
    <message>
        <source>摄像头的画面为 %1 × %2，不是 %3 × %4</source>
        <translation>La caméra donne des images de %1 × %2 et non de %3 × %4</translation>
    </message>
    <message>
        <source>The code file could not be written.</source>
        <translation>Le fichier du code n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>最高激光功率(%): %1</source>
        <translation>Puissance laser max. (%) : %1</translation>
    </message>
    <message>
        <source>最低激光功率(%): %1</source>
        <translation>Puissance laser min. (%) : %1</translation>
    </message>
    <message>
        <source>绘制区域内左键标点,超出无效</source>
        <translation>Cliquez un point dans la zone de dessin ; en dehors, sans effet</translation>
    </message>
    <message>
        <source>运动速度(mm/min): %1</source>
        <translation>Vitesse (mm/min) : %1</translation>
    </message>
    <message>
        <source>A barcode holds only the characters from space to ~; the code was left as it was.</source>
        <translation>Un code-barres ne contient que les caractères de l&apos;espace à ~ ; le code n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The text is too long for a QR code; the code was left as it was.</source>
        <translation>Le texte est trop long pour un code QR ; le code n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The text file could not be written.</source>
        <translation>Impossible d&apos;écrire le fichier du texte.</translation>
    </message>
    <message>
        <source>Rectangle [press and drag the left mouse button for a certain distance] (can be used with shift)</source>
        <translation>Rectangle [maintenir le bouton gauche et faire glisser] (Maj possible)</translation>
    </message>
    <message>
        <source>三角形 [鼠标左键按下并拖动一定距离](可搭配shift使用)</source>
        <translation>Triangle [maintenir le bouton gauche et faire glisser] (Maj possible)</translation>
    </message>
    <message>
        <source>圆形 [鼠标左键按下并拖动一定距离](只支持正圆)</source>
        <translation>Cercle [maintenir le bouton gauche et faire glisser] (cercles parfaits uniquement)</translation>
    </message>
    <message>
        <source>线段 [鼠标点击获取点,自动连线]</source>
        <translation>Ligne [cliquer pour ajouter des points, reliés automatiquement]</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Images (*.png *.jpeg *.jpg *.bmp)</source>
        <translation>Images (*.png *.jpeg *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Open svg file</source>
        <translation>Ouvrir un fichier SVG</translation>
    </message>
    <message>
        <source>files (*.svg *.SVG)</source>
        <translation>Fichiers SVG (*.svg *.SVG)</translation>
    </message>
    <message>
        <source>确定清空所有图层?</source>
        <translation>Effacer tous les calques ?</translation>
    </message>
    <message>
        <source>画布没有任何图案</source>
        <translation>Le canevas ne contient aucun motif</translation>
    </message>
    <message>
        <source>The label files of the test grid could not be written.</source>
        <translation>Les fichiers d&apos;étiquettes de la grille de test n&apos;ont pas pu être écrits.</translation>
    </message>
    <message>
        <source>未找到摄像头，请连接摄像头后点击刷新</source>
        <translation>Aucune caméra trouvée ; branchez une caméra puis appuyez sur actualiser</translation>
    </message>
    <message>
        <source>The layout item %1 cannot be engraved: %2</source>
        <translation>Le calque %1 ne peut pas être gravé : %2</translation>
    </message>
</context>
<context>
    <name>myGraphicsView</name>
    <message>
        <source>偏移</source>
        <translation>Décalage</translation>
    </message>
</context>
<context>
    <name>myProgress</name>
    <message>
        <source>切割次数: %1/%2</source>
        <translation>Passes : %1/%2</translation>
    </message>
</context>
<context>
    <name>parameterSettings</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>预览激光亮度</source>
        <translation>Puissance laser d&apos;aperçu</translation>
    </message>
    <message>
        <source>预览速度(mm/min)</source>
        <translation>Vitesse d&apos;aperçu (mm/min)</translation>
    </message>
    <message>
        <source>移动速度(mm/min)</source>
        <translation>Vitesse de déplacement (mm/min)</translation>
    </message>
    <message>
        <source>移动距离(mm)</source>
        <translation>Distance de déplacement (mm)</translation>
    </message>
</context>
<context>
    <name>preViewThread</name>
    <message>
        <source>Can&apos;t open file: &quot;temp.nc&quot;
</source>
        <translation>Impossible d&apos;ouvrir le fichier : &quot;temp.nc&quot;
</translation>
    </message>
</context>
<context>
    <name>simulation</name>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>ciphertextNC</source>
        <translation>NC chiffré</translation>
    </message>
    <message>
        <source>PlaintextNc</source>
        <translation>NC en clair</translation>
    </message>
    <message>
        <source>coordinate</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>corner point</source>
        <translation>Coins</translation>
    </message>
    <message>
        <source>coordinate number</source>
        <translation>Graduations</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Tips: Display restricted area (-200,-200,400,400) | Right click to obtain coordinates</source>
        <translation>Astuce : zone affichée (-200,-200,400,400) | clic droit pour lire les coordonnées</translation>
    </message>
    <message>
        <source>NC Monitor</source>
        <translation>Moniteur NC</translation>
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
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>success.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>svgInputInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Taille du SVG</translation>
    </message>
    <message>
        <source>width</source>
        <translation>largeur</translation>
    </message>
    <message>
        <source>mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>横纵比</source>
        <translation>garder les proportions</translation>
    </message>
    <message>
        <source>height</source>
        <translation>hauteur</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>vitesse</translation>
    </message>
    <message>
        <source>mm/min</source>
        <translation> mm/min</translation>
    </message>
    <message>
        <source>power</source>
        <translation>puissance laser</translation>
    </message>
</context>
<context>
    <name>switchModeTips</name>
    <message>
        <source>Dialog</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>注意事项</source>
        <translation>À noter</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avertissement</translation>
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
Avant de passer en mode découpe de film, éteignez la machine et suivez exactement ces étapes :
1. Éteignez la machine (débranchez aussi le câble de données)
2. Retirez le module laser et montez le module de découpe
3. Branchez le câble de données du module de découpe sur la machine
4. Mettez le commutateur à droite de la machine sur Cut(o)
5. Rallumez la machine, attendez que son écran ait démarré, puis reconnectez-vous</translation>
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
Avant de passer en mode laser, éteignez la machine et suivez exactement ces étapes :
1. Retirez le module de découpe et montez le module laser
2. Branchez le câble de données de la tête laser de la machine sur le module laser
3. Raccordez le tuyau d&apos;air au module laser
4. Mettez le commutateur à droite de la machine sur Laser(-)
5. Rallumez la machine, attendez que son écran ait démarré, puis reconnectez-vous</translation>
    </message>
</context>
</TS>
