#pragma once

#include <QImage>
#include <QString>
#include <QVector>

// The codes the layout editor places on the canvas: QR codes and Code 128
// barcodes of a text, and the SVG files the code items are drawn from.
// Neither picture has a quiet zone; the engraved surroundings give it.
namespace CodeSymbols {

// The QR code of the text's UTF-8 bytes at error correction level Q, in the
// smallest version that holds them: a square one-bit picture, each module
// 1000 / n pixels wide for n modules a side, dark modules black. Null when
// the text does not fit even the largest version.
QImage qrCodeImage(const QString &text);

// Writes the picture into an SVG file as an embedded raster, one SVG unit
// per pixel, whole or not at all. False for a null picture or a file that
// cannot be written; the old file then stays as it was.
bool savePictureSvg(const QImage &image, const QString &path);

// The QR code picture of the text as an SVG file; false, with nothing
// written, when the text cannot be encoded.
bool saveQrCodeSvg(const QString &text, const QString &path);

// The Code 128 barcode of the text in code set B: modules 20 pixels wide
// and 300 high, black bars on white, 32-bit RGB. Null when a character lies
// outside space..tilde, which code set B cannot encode.
QImage code128Image(const QString &text);

// The symbol values of the barcode: start B (104), one per character, the
// check value and the stop character (106). Empty when the text cannot be
// encoded.
QVector<int> code128Values(const QString &text);

// The modules of a symbol value, 'b' for a bar and 's' for a space: eleven,
// and thirteen for the stop character with its final bar. Empty outside
// 0..106.
QString code128Pattern(int value);

} // namespace CodeSymbols
