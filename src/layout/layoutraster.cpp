/*
 * Turns an entry's picture into tightly packed single bytes and works out where that picture lies
 * in millimetres. Red reading takes common true-colour formats directly and converts the rarer
 * ones first, while grey reading brings them all down to 8 bits. Pictures of 8 bits go through a
 * table of 256 values, so the colour sum is done once per value and not once per pixel.
 */
#include "layoutraster.h"

#include "utils.h"

#include <algorithm>
#include <array>

namespace {

// What a byte of an 8-bit picture stands for: its colour table's entry, or
// itself in a grey picture.
std::array<QRgb, 256> coloursOf(const QImage &image)
{
    std::array<QRgb, 256> colours;
    const QVector<QRgb> table = image.colorTable();
    // All 256 entries are filled even when the colour table is shorter, so any byte can index the
    // result.
    for (int i = 0; i < 256; ++i) {
        if (image.format() == QImage::Format_Grayscale8)
            colours[size_t(i)] = qRgb(i, i, i);
        else
            colours[size_t(i)] = i < table.size() ? table.at(i) : qRgb(0, 0, 0);
    }
    return colours;
}

bool isEightBit(const QImage &image)
{
    return image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Grayscale8;
}

} // namespace

EntryPixels::EntryPixels(const QImage &image, Reading reading)
    : m_width(image.width())
    , m_height(image.height())
{
    if (isEmpty())
        return;
    m_bytes.resize(size_t(m_width) * size_t(m_height));
    if (reading == Reading::Red)
        readRed(image);
    else
        readGrey(image);
}

void EntryPixels::readRed(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_RGB888:
        // Scan lines are padded to four bytes but the store is not: 5 pixels take 15 bytes in a
        // 16-byte line, so each row is fetched separately.
        for (int r = 0; r < m_height; ++r) {
            const uchar *in = image.constScanLine(r);
            uchar *out = rowToWrite(r);
            for (int c = 0; c < m_width; ++c)
                out[c] = in[3 * c];
        }
        return;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        for (int r = 0; r < m_height; ++r) {
            const auto *in = reinterpret_cast<const QRgb *>(image.constScanLine(r));
            uchar *out = rowToWrite(r);
            for (int c = 0; c < m_width; ++c)
                out[c] = uchar(qRed(in[c]));
        }
        return;
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8: {
        std::array<uchar, 256> reds;
        const std::array<QRgb, 256> colours = coloursOf(image);
        std::transform(colours.cbegin(), colours.cend(), reds.begin(), [](QRgb c) { return uchar(qRed(c)); });
        readThrough(image, reds);
        return;
    }
    default:
        // Premultiplied colours are read as QImage::pixel gives them.
        readRed(image.convertToFormat(QImage::Format_ARGB32));
        return;
    }
}

void EntryPixels::readGrey(const QImage &image)
{
    if (!isEightBit(image)) {
        // This relies on the grey picture coming back in an 8-bit format; with another format the
        // method would call itself without end.
        readGrey(Utils::getInstance()->toGrayImage(image));
        return;
    }
    std::array<uchar, 256> greys;
    const std::array<QRgb, 256> colours = coloursOf(image);
    std::transform(colours.cbegin(), colours.cend(), greys.begin(), [](QRgb c) { return uchar(qGray(c)); });
    readThrough(image, greys);
}

void EntryPixels::readThrough(const QImage &image, const std::array<uchar, 256> &values)
{
    for (int r = 0; r < m_height; ++r) {
        const uchar *in = image.constScanLine(r);
        uchar *out = rowToWrite(r);
        for (int c = 0; c < m_width; ++c)
            out[c] = values[in[c]];
    }
}

// For 200 x 100 pixels at 10 per mm and an item at scene (50, 30), x runs from 40 to 60 and y from
// -25 down to -35.
EntryPlacement::EntryPlacement(const ToGcodeImage &entry, int width, int height)
    : m_accuracy(entry.accuracy)
    // The picture's own size in mm, fractions kept: a turned picture is
    // rarely a whole number of millimetres wide.
    , m_widthMM(width / m_accuracy)
    , m_heightMM(height / m_accuracy)
    , m_x(entry.pos.x())
    , m_y(-entry.pos.y())
{
}
