#pragma once

#include "togcodeimage.h"

#include <QImage>

#include <array>
#include <vector>

// One byte per pixel of an entry's picture, read once by scan line: the red
// channel (255 is blank, anything else is burnt) or the grey level (0 black,
// 255 white and blank).
class EntryPixels
{
public:
    enum class Reading { Red, Grey };

    EntryPixels(const QImage &image, Reading reading);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isEmpty() const { return m_width <= 0 || m_height <= 0; }
    const uchar *row(int r) const { return m_bytes.data() + size_t(r) * size_t(m_width); }
    uchar at(int c, int r) const { return row(r)[c]; }

    static constexpr uchar blank = 255;

private:
    void readRed(const QImage &image);
    void readGrey(const QImage &image);
    // Each byte of an 8-bit picture through a table of 256.
    void readThrough(const QImage &image, const std::array<uchar, 256> &values);
    uchar *rowToWrite(int r) { return m_bytes.data() + size_t(r) * size_t(m_width); }

    int m_width;
    int m_height;
    std::vector<uchar> m_bytes;
};

// Where an entry's pixels lie on the machine: its picture centred on the
// item's position, accuracy pixels to the millimetre, machine Y upward.
class EntryPlacement
{
public:
    EntryPlacement(const ToGcodeImage &entry, int width, int height);

    // Left edge of pixel column c (a fraction lies inside the column).
    double x(double c) const { return c / m_accuracy - m_widthMM / 2 + m_x; }
    // Top edge of pixel row r (a fraction lies inside the row).
    double y(double r) const { return m_y - (r / m_accuracy - m_heightMM / 2); }
    // The middle of pixel row r: every row scan burns a row along it.
    double rowMiddle(int r) const { return y(r) - 0.5 / m_accuracy; }

private:
    double m_accuracy;
    double m_widthMM;
    double m_heightMM;
    double m_x;
    double m_y;
};
