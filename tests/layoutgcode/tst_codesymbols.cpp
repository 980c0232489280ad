/*
 * Checks the QR and Code 128 encoders by fixed pixel positions and sizes, by the SVG files they
 * save, and by having an outside program read the result. The helpers convert between these forms:
 * decoded() hands pictures to zbarimg, barcodeModules() turns a barcode into a row of letters, and
 * burntPicture() draws a G-code job as an image. The last case joins the whole path, from saved
 * code through scene item, layout entry and job back to a readable picture. The cases share no
 * state, and those that decode fail where zbarimg is not installed.
 */
#include "burnback.h"
#include "codesymbols.h"
#include "jobfixture.h"
#include "layergraphicsscene.h"
#include "layergraphicssvgitem.h"
#include "layoutentries.h"

#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test runs the private slots as cases; a slot ending in _data fills the table of rows for the
// slot whose name it extends.
class tst_CodeSymbols : public QObject
{
    Q_OBJECT

private slots:
    void qrCodeOfDigits();
    void qrCodeSizes_data();
    void qrCodeSizes();
    void qrCodeSvgHoldsThePicture();
    void qrCodeTooLongWritesNoFile();
    void code128Symbols_data();
    void code128Symbols();
    void code128PatternTable();
    void code128RefusesWhatCodeSetBCannotEncode_data();
    void code128RefusesWhatCodeSetBCannotEncode();
    void independentDecoderReadsTheCodes();
    void independentDecoderReadsEveryCode128Character();
    void engravedCodesDecode_data();
    void engravedCodesDecode();
};

namespace {

// Reads pictures with zbar's command-line decoder, which owes nothing to
// the encoders here: one decoded text per picture, in order.
QList<QByteArray> decoded(const QList<QImage> &pictures, bool binary = false)
{
    // The folder is deleted when the function returns, so the decoder has to finish before that,
    // which waitForFinished() below sees to.
    QTemporaryDir dir;
    QStringList arguments{QStringLiteral("--raw"), QStringLiteral("-q")};
    if (binary)
        arguments << QStringLiteral("-Sbinary");
    for (int i = 0; i < pictures.size(); ++i) {
        const QImage &picture = pictures.at(i);
        // A white margin as wide as four QR modules or ten bars.
        const int margin = 80;
        QImage framed(picture.width() + 2 * margin, picture.height() + 2 * margin, QImage::Format_RGB32);
        framed.fill(Qt::white);
        QPainter(&framed).drawImage(margin, margin, picture);
        const QString path = dir.filePath(QStringLiteral("code%1.png").arg(i));
        if (!framed.save(path))
            return {};
        arguments << path;
    }
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), arguments);
    // False both on a timeout and when the program cannot be started. The empty list returned then
    // matches no expected list, so a missing decoder fails the case instead of passing unnoticed.
    if (!zbar.waitForFinished(60000)) {
        qWarning() << "zbarimg did not run (tools/install-deps.sh installs it):" << zbar.errorString();
        return {};
    }
    QByteArray output = zbar.readAllStandardOutput();
    // Binary output has no line ends to go by: one picture at a time then.
    if (binary)
        return {output};
    // The last line end goes first, as split() would otherwise add an empty text: "A\nB\n" has to
    // give two entries, not three. A text that itself holds a line end would still be cut in two,
    // so callers use such texts with binary output or not at all.
    if (output.endsWith('\n'))
        output.chop(1);
    return output.split('\n');
}

// The modules of a barcode, read across its middle: 'b' black, 's' white.
QString barcodeModules(const QImage &barcode)
{
    QString modules;
    // Modules are 20 pixels wide, so starting at 10 samples the middle of each. A barcode 920
    // pixels wide gives 46 letters.
    for (int x = 10; x < barcode.width(); x += 20)
        modules += qGray(barcode.pixel(x, 150)) == 0 ? QLatin1Char('b') : QLatin1Char('s');
    return modules;
}

bool isBlack(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) == 0;
}

// The burn moves of a job drawn back into a picture at 10 pixels per mm,
// the area's lower-left corner at the picture's lower-left.
QImage burntPicture(const QList<QString> &job, const QRectF &area)
{
    constexpr int pixelsPerMM = 10;
    // Machine y grows upward, so the picture's top-left is at the largest y, which is what
    // QRectF::bottom() returns. The area (70, 70, 60 x 60) gives a top-left of (70, 130) and 600 x
    // 600 pixels.
    BurnBack burnt(QPointF(area.left(), area.bottom()),
                   QSize(int(area.width() * pixelsPerMM), int(area.height() * pixelsPerMM)), pixelsPerMM);
    burnt.draw(job);
    return burnt.picture();
}

} // namespace

void tst_CodeSymbols::qrCodeOfDigits()
{
    const QImage qr = CodeSymbols::qrCodeImage(QStringLiteral("123456"));
    QCOMPARE(qr.format(), QImage::Format_Mono);
    QCOMPARE(qr.size(), QSize(987, 987));   // 21 modules of 47 pixels
    // The finder pattern from (0, 0): a dark ring, a light ring, a dark
    // centre of 3 x 3 modules, then the light separator.
    QVERIFY(isBlack(qr, 0, 0));
    // The positions lie on both sides of module edges: 46 ends module 0 and 47 begins module 1, 93
    // ends module 1 and 94 begins module 2. Pixel 234 ends module 4, and 328 ends module 6, the
    // last of the finder pattern. A module one pixel too wide or narrow is therefore noticed.
    QVERIFY(isBlack(qr, 46, 46));
    QVERIFY(!isBlack(qr, 47, 47));
    QVERIFY(!isBlack(qr, 93, 93));
    QVERIFY(isBlack(qr, 94, 94));
    QVERIFY(isBlack(qr, 234, 234));
    QVERIFY(isBlack(qr, 328, 0));
    QVERIFY(!isBlack(qr, 329, 0));
    // The same finder pattern in the upper-right and lower-left corners.
    QVERIFY(isBlack(qr, 986, 0));
    QVERIFY(isBlack(qr, 0, 986));
    // Pixel 939 is the last of module 19, the light ring seen from the right edge.
    QVERIFY(!isBlack(qr, 986 - 47, 47));
}

void tst_CodeSymbols::qrCodeSizes_data()
{
    // The sizes follow from whole pixels per module within 1000: 21 modules get 47 pixels (987),
    // 25 get 40 (1000) and 177 get 5 (885). An invalid size marks a text that must be refused.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::newRow("upper-case letters") << "HELLO" << QSize(987, 987);
    QTest::newRow("the largest version, full") << QString(1663, QLatin1Char('x')) << QSize(885, 885);
    QTest::newRow("one byte too many") << QString(1664, QLatin1Char('x')) << QSize();
    // The 16 characters would just fit version 1 at error correction level Q if they were folded
    // to upper case, but as bytes it holds 11, so a symbol of 25 modules shows that the case was
    // kept.
    QTest::newRow("case counts: lower case goes as bytes, version 2")
        << "hello world 1234" << QSize(25 * 40, 25 * 40);
}

void tst_CodeSymbols::qrCodeSizes()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    const QImage qr = CodeSymbols::qrCodeImage(text);
    QCOMPARE(qr.isNull(), !size.isValid());
    if (size.isValid())
        QCOMPARE(qr.size(), size);
}

void tst_CodeSymbols::qrCodeSvgHoldsThePicture()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("svg_code_1.svg"));
    QVERIFY(CodeSymbols::saveQrCodeSvg(QStringLiteral("123456"), path));
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    // One unit per pixel.
    QCOMPARE(renderer.viewBox(), QRect(0, 0, 987, 987));
    QImage drawn(987, 987, QImage::Format_RGB32);
    // Red occurs in neither colour of the code, so a pixel the SVG leaves uncovered shows up as a
    // difference.
    drawn.fill(Qt::red);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    // The encoder returns one bit per pixel and images of different formats never compare equal,
    // hence the conversion.
    const QImage qr = CodeSymbols::qrCodeImage(QStringLiteral("123456")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn, qr);
}

void tst_CodeSymbols::qrCodeTooLongWritesNoFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("svg_code_1.svg"));
    QVERIFY(!CodeSymbols::saveQrCodeSvg(QString(1664, QLatin1Char('x')), path));
    QVERIFY(!QFile::exists(path));
    // The item's file keeps its earlier code.
    QVERIFY(CodeSymbols::saveQrCodeSvg(QStringLiteral("123456"), path));
    // Read inside a lambda so that the file is closed again before the next save tries to write to
    // the same path.
    const QByteArray before = [&path] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    QVERIFY(!CodeSymbols::saveQrCodeSvg(QString(1664, QLatin1Char('x')), path));
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
    // A null picture and a folder that does not exist must also be reported by the return value.
    QVERIFY(!CodeSymbols::savePictureSvg(QImage(), path));
    QVERIFY(!CodeSymbols::saveQrCodeSvg(QStringLiteral("123456"), dir.filePath(QStringLiteral("no/such/folder.svg"))));
}

void tst_CodeSymbols::code128Symbols_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<int>>("values");
    QTest::addColumn<int>("width");
    // The values are start 104, the characters less 32, the check and stop 106. For "A" the check
    // is (104 + 33) mod 103 = 34. Each symbol takes 11 modules and the stop 13, so the width is (3
    // · 11 + 13) · 20 = 920.
    QTest::newRow("A") << "A" << QVector<int>{104, 33, 34, 106} << 920;
    // With no characters the check is 104 mod 103 = 1, and the width (2 · 11 + 13) · 20 = 700. An
    // empty text is thus encoded, not refused.
    QTest::newRow("empty") << "" << QVector<int>{104, 1, 106} << 700;
    // Check: 104 + 40 + 69·2 + 76·3 + 76·4 + 79·5 + 13·6 + 17·7 + 18·8 + 19·9 = 1721, mod 103 = 73.
    QTest::newRow("Hello-123") << "Hello-123" << QVector<int>{104, 40, 69, 76, 76, 79, 13, 17, 18, 19, 73, 106}
                               << 2680;
}

void tst_CodeSymbols::code128Symbols()
{
    QFETCH(QString, text);
    QFETCH(QVector<int>, values);
    QFETCH(int, width);
    QCOMPARE(CodeSymbols::code128Values(text), values);
    const QImage barcode = CodeSymbols::code128Image(text);
    QCOMPARE(barcode.format(), QImage::Format_RGB32);
    QCOMPARE(barcode.size(), QSize(width, 300));
    QString expected;
    for (int value : values)
        expected += CodeSymbols::code128Pattern(value);
    QCOMPARE(barcodeModules(barcode), expected);
    // The expected modules come from the encoder's own table, so the start pattern is also
    // compared with a literal here.
    QVERIFY(expected.startsWith(QLatin1String("bbsbssbssss")));
    // Each module is one colour from top to bottom and edge to edge.
    for (int x : {0, 19, 20, 39, width - 1}) {
        // The expression finds the middle of the module that x lies in: 19 gives 10, 39 gives 30
        // and 919 gives 910. The top and bottom rows must match the colour found there halfway
        // down.
        QCOMPARE(barcode.pixel(x, 0), barcode.pixel(x - x % 20 + 10, 150));
        QCOMPARE(barcode.pixel(x, 299), barcode.pixel(x - x % 20 + 10, 150));
    }
}

void tst_CodeSymbols::code128PatternTable()
{
    QCOMPARE(CodeSymbols::code128Pattern(0), QStringLiteral("bbsbbssbbss"));
    QCOMPARE(CodeSymbols::code128Pattern(104), QStringLiteral("bbsbssbssss"));
    QCOMPARE(CodeSymbols::code128Pattern(106), QStringLiteral("bbsssbbbsbsbb"));
    QVERIFY(CodeSymbols::code128Pattern(-1).isEmpty());
    QVERIFY(CodeSymbols::code128Pattern(107).isEmpty());
    QSet<QString> patterns;
    // Stops before 106, whose pattern has 13 modules and ends in a bar. The others begin with a
    // bar and end with a space, so neighbouring symbols stay apart when joined, and the set proves
    // that no two are alike.
    for (int value = 0; value < 106; ++value) {
        const QString pattern = CodeSymbols::code128Pattern(value);
        QCOMPARE(pattern.size(), 11);
        QVERIFY(pattern.startsWith(QLatin1Char('b')) && pattern.endsWith(QLatin1Char('s')));
        patterns << pattern;
    }
    QCOMPARE(patterns.size(), 106);
}

void tst_CodeSymbols::code128RefusesWhatCodeSetBCannotEncode_data()
{
    QTest::addColumn<QString>("text");
    // The rows lie on both sides of the range from space to tilde: tab is 9, delete is 127, and
    // the letters of the other two rows are outside ASCII.
    QTest::newRow("accented letter") << QStringLiteral("café");
    QTest::newRow("tab") << QStringLiteral("a\tb");
    QTest::newRow("delete") << QStringLiteral("a\x7f");
    QTest::newRow("Chinese") << QStringLiteral("价格");
}

void tst_CodeSymbols::code128RefusesWhatCodeSetBCannotEncode()
{
    QFETCH(QString, text);
    QVERIFY(CodeSymbols::code128Values(text).isEmpty());
    QVERIFY(CodeSymbols::code128Image(text).isNull());
}

void tst_CodeSymbols::independentDecoderReadsTheCodes()
{
    QString long300;
    // Appends numbered pieces until the text is long enough; the cut below then makes it exactly
    // 300 characters.
    for (int i = 0; long300.size() < 300; ++i)
        long300 += QStringLiteral("Fenlow layout %1; ").arg(i);
    long300.truncate(300);
    const QList<QByteArray> texts = decoded({CodeSymbols::qrCodeImage(QStringLiteral("123456")),
                                             CodeSymbols::qrCodeImage(long300),
                                             CodeSymbols::code128Image(QStringLiteral("A")),
                                             CodeSymbols::code128Image(QStringLiteral("Hello-123"))});
    QCOMPARE(texts, (QList<QByteArray>{"123456", long300.toUtf8(), "A", "Hello-123"}));

    // Bytes outside ASCII: the symbol holds exactly the text's UTF-8.
    const QString price = QStringLiteral("价格¥12");
    QCOMPARE(decoded({CodeSymbols::qrCodeImage(price)}, true), QList<QByteArray>{price.toUtf8()});
}

void tst_CodeSymbols::independentDecoderReadsEveryCode128Character()
{
    // Every text character once, and every check value once: each of the
    // 103 data patterns is read by the decoder somewhere.
    QList<QImage> barcodes;
    QList<QByteArray> texts;
    const auto add = [&](const QString &text) {
        // Two pixels a module are plenty for the decoder.
        const QImage barcode = CodeSymbols::code128Image(text);
        // Shrinks 20 pixels a module to 2. The fast transformation picks existing pixels, so the
        // bars keep hard edges instead of turning grey.
        barcodes << barcode.scaled(barcode.width() / 10, 60, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        texts << text.toLatin1();
    };
    QString all;
    for (char16_t c = u' '; c <= u'~'; ++c)
        all += QChar(c);
    // The 95 characters from space to tilde make five barcodes of 19 characters each.
    for (int start = 0; start < all.size(); start += 19)
        add(all.mid(start, 19));
    QSet<int> checks;
    for (char16_t a = u'0'; checks.size() < 103 && a <= u'~'; ++a) {
        for (char16_t b = u' '; b <= u'~'; ++b) {
            const QString text = QString(QChar(a)) + QChar(b);
            // A text of two characters gives start, two values, check and stop, so the check is at
            // index 3. It is (104 + a + 2b) mod 103 with a and b as character values: one first
            // character yields 95 different checks, and the next one supplies the eight still
            // missing.
            const int check = CodeSymbols::code128Values(text).at(3);
            if (!checks.contains(check)) {
                checks << check;
                add(text);
            }
        }
    }
    QCOMPARE(checks.size(), 103);
    QCOMPARE(decoded(barcodes), texts);
}

void tst_CodeSymbols::engravedCodesDecode_data()
{
    QTest::addColumn<bool>("qrCode");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("method");
    const struct
    {
        const char *name;
        int mode;
    } modes[] = {{"black-white", BlackWhite}, {"grey", Line2lineGray}, {"dither", GrayScale}};
    for (const auto &mode : modes) {
        for (const bool qrCode : {true, false}) {
            const char *code = qrCode ? "QR code" : "barcode";
            // The column was declared as int and Qt Test wants exactly that type, so the enum
            // value is cast.
            QTest::addRow("%s, %s, rows", code, mode.name) << qrCode << mode.mode << int(EngravingRows);
            QTest::addRow("%s, %s, corner spiral", code, mode.name) << qrCode << mode.mode << int(EngravingOutsideIn);
        }
    }
}

void tst_CodeSymbols::engravedCodesDecode()
{
    QFETCH(bool, qrCode);
    QFETCH(int, mode);
    QFETCH(int, method);
    QTemporaryDir dir;
    const QString text = qrCode ? QStringLiteral("Fenlow 41 https://example.com/a?b=1") : QStringLiteral("Fenlow-57");
    const QString path = dir.filePath(QStringLiteral("svg_code_1.svg"));
    QVERIFY(qrCode ? CodeSymbols::saveQrCodeSvg(text, path)
                   : CodeSymbols::savePictureSvg(CodeSymbols::code128Image(text), path));
    // As the code tool places it: 50 mm on its longer side, 10 pixels per
    // mm; its light modules are transparent on the canvas.
    layerGraphicsScene scene;
    // The scene owns the item once it is added and deletes it at the end of the case.
    auto *item = new layerGraphicsSVGItem(ItemCreateInfo(), path, TextItemInfo(), KindCode);
    QCOMPARE(qMax(item->getSize().width(), item->getSize().height()), 50.0);
    item->setPos(100, -100);
    item->setPictureMode(mode);
    item->setEngravingMethod(method);
    item->setAccuracy(10);
    item->setRunSpeed(6000);
    // Grey rows burn white at the lowest power; none here, so white stays white.
    item->setLaserPowerMinPercent(0);
    scene.addItem(item);
    LayoutJobInput input = canvasInput();
    input.entries = LayoutEntries::entriesOf(scene);
    // Counts the code beside the marker that canvasInput() already counts.
    input.sceneItemCount += 1;
    // With the speed compensation that a real job carries.
    const QList<QString> job = LayoutGcodeGenerator(input, {}).generate();
    QVERIFY(job.size() > 100);
    // Scene (100, -100) is machine (100, 100), the middle of this 60 mm square, which leaves 5 mm
    // around a 50 mm code.
    const QImage burnt = burntPicture(job, QRectF(70, 70, 60, 60));
    QCOMPARE(decoded({burnt}), QList<QByteArray>{text.toUtf8()});
}

int runCodeSymbolsTests(int argc, char **argv)
{
    tst_CodeSymbols test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_codesymbols.moc"
