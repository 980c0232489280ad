/*
 * Encodes text as QR or Code 128 pictures and writes pictures to SVG files. The QR path asks
 * libqrencode for a module matrix and enlarges it to pixels; the barcode path turns text into
 * symbol values, those into bar and space patterns, and the patterns into filled rectangles.
 * Failure travels as an empty value list or a null image, which the next step checks before it
 * goes on. The only state kept between calls is the table of Code 128 patterns, built on first
 * use.
 */
#include "codesymbols.h"

#include "fenlowlog.h"
#include "wholefilewriter.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <qrencode.h>

#include <array>
#include <cstring>
#include <memory>

namespace CodeSymbols {
namespace {

// The QR picture is about this many pixels a side, in whole modules.
constexpr int qrPictureSide = 1000;

constexpr int barcodeModuleWidth = 20;
constexpr int barcodeHeight = 300;
constexpr int code128StartB = 104;
constexpr int code128Stop = 106;
constexpr int code128CheckModulus = 103;
// Start, check and stop characters: 11 + 11 + 13 modules.
constexpr int code128FrameModules = 35;
constexpr int code128CharacterModules = 11;
constexpr char16_t code128First = u' ';
constexpr char16_t code128Last = u'~';

// Bar and space widths of the Code 128 symbol characters by value, bar
// first; the stop character has a seventh element, its final bar.
constexpr std::array<const char *, 107> code128Widths = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};

// Expands the width digits into one letter per module, so that drawing needs no notion of element
// widths. "212222" becomes bbsbbssbbss: two bar modules, one space, two bars, two spaces, two
// bars, two spaces. The index in the result stays the symbol value, so the order of the width
// table must not change.
QVector<QString> buildCode128Patterns()
{
    QVector<QString> patterns;
    patterns.reserve(int(code128Widths.size()));
    for (const char *widths : code128Widths) {
        QString pattern;
        bool bar = true;
        for (const char *width = widths; *width; ++width, bar = !bar)
            pattern += QString(*width - '0', bar ? QLatin1Char('b') : QLatin1Char('s'));
        patterns << pattern;
    }
    return patterns;
}

// The symbol is allocated by libqrencode and has to go back through its own free function, not
// delete.
struct QrCodeDeleter
{
    void operator()(QRcode *code) const { QRcode_free(code); }
};

} // namespace

QImage qrCodeImage(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // Version 0: the smallest that holds the data; the 8-bit hint sends
    // what is neither digits nor upper-case letters as bytes.
    const std::unique_ptr<QRcode, QrCodeDeleter> code(
        QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_Q, QR_MODE_8, 1));
    if (!code) {
        qCDebug(lcFenlow) << "QR code: the text does not fit" << bytes.size() << "bytes";
        return QImage();
    }
    // Whole-number division keeps the modules equally wide, so the picture comes out at or under
    // 1000 pixels: 21 modules give 47 pixels each and a side of 987. The largest QR version has
    // 177 modules, which still leaves 5 pixels each.
    const int modules = code->width;
    const int module = qrPictureSide / modules;
    QImage image(modules * module, modules * module, QImage::Format_Mono);
    // Bit 0 white, bit 1 black, as the symbol's own module bits.
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // A new QImage holds uninitialised memory; the loops below set only dark pixels and rely on
    // this white ground.
    image.fill(0);
    // The module bytes lie row after row without gaps. The pointer advances in the loop header, so
    // skipping a light module still moves it on.
    const unsigned char *data = code->data;
    for (int row = 0; row < modules; ++row) {
        const int top = row * module;
        for (int column = 0; column < modules; ++column, ++data) {
            // The lowest bit of a module byte tells dark from light.
            if (!(*data & 1))
                continue;
            for (int x = column * module; x < (column + 1) * module; ++x)
                image.setPixel(x, top, 1);
        }
        // Every pixel row of a module row is alike.
        for (int y = top + 1; y < top + module; ++y)
            std::memcpy(image.scanLine(y), image.constScanLine(top), size_t(image.bytesPerLine()));
    }
    return image;
}

// The document is built in memory first, so the target path is touched only once the whole SVG
// exists.
bool savePictureSvg(const QImage &image, const QString &path)
{
    if (image.isNull())
        return false;
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    // Size and view box are equal, which makes one SVG unit one picture pixel.
    generator.setSize(image.size());
    generator.setViewBox(QRect(QPoint(0, 0), image.size()));
    QPainter painter(&generator);
    painter.drawImage(0, 0, image);
    // Ending the painter lets the generator finish the document; the buffer is incomplete until
    // then.
    painter.end();
    QString error;
    if (!WholeFileWriter::write(path, svg.data(), &error)) {
        qCWarning(lcFenlow) << path << error;
        return false;
    }
    return true;
}

// A text that could not be encoded arrives as a null image and is turned down there before the
// path is used.
bool saveQrCodeSvg(const QString &text, const QString &path)
{
    return savePictureSvg(qrCodeImage(text), path);
}

QString code128Pattern(int value)
{
    // Built once, on the first call. QVector::value answers an index outside the table with an
    // empty string instead of failing.
    static const QVector<QString> patterns = buildCode128Patterns();
    return patterns.value(value);
}

// The check value is the start value plus each character value times its position, counted from 1,
// modulo 103. For "AB" the values are 33 and 34: 104 % 103 = 1, then 1 + 33 * 1 = 34, then 34 + 34
// * 2 = 102, so the result is 104, 33, 34, 102, 106. An empty text gives 104, 1, 106.
QVector<int> code128Values(const QString &text)
{
    QVector<int> values{code128StartB};
    int check = code128StartB % code128CheckModulus;
    int position = 0;
    for (const QChar character : text) {
        if (character.unicode() < code128First || character.unicode() > code128Last)
            return {};
        const int value = character.unicode() - code128First;
        values << value;
        // Reducing at every step gives the same remainder as reducing the full sum and keeps the
        // number small for long texts.
        check = (check + value * ++position) % code128CheckModulus;
    }
    values << check << code128Stop;
    return values;
}

QImage code128Image(const QString &text)
{
    const QVector<int> values = code128Values(text);
    if (values.isEmpty())
        return QImage();
    // This must equal the modules drawn below, or bars would be cut off or white left at the end.
    // "AB" takes 2 * 11 + 35 = 57 modules, 1140 pixels.
    const int modules = int(text.size()) * code128CharacterModules + code128FrameModules;
    QImage image(modules * barcodeModuleWidth, barcodeHeight, QImage::Format_RGB32);
    if (image.isNull())
        return image;   // too long a text to hold in memory
    image.fill(Qt::white);
    QPainter painter(&image);
    int x = 0;
    for (const int value : values) {
        for (const QChar module : code128Pattern(value)) {
            if (module == QLatin1Char('b'))
                painter.fillRect(x, 0, barcodeModuleWidth, barcodeHeight, Qt::black);
            // Spaces advance too; they show as the white ground.
            x += barcodeModuleWidth;
        }
    }
    return image;
}

} // namespace CodeSymbols
