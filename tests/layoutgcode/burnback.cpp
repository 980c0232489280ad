/*
 * Replays the lines of a G-code job and records the power that each pixel of a grid received. draw
 * keeps the head's position and power from line to line and hands each G1 move with power to burn,
 * which turns it into a run of pixels for burnPixel to store. Whatever does not fit the grid is
 * noted by fault, and the replay goes on. Position and power start afresh with each call of draw,
 * but pixels, faults and reach add up over the object's life.
 */
#include "burnback.h"

#include <cctype>
#include <cmath>

namespace {

// Written coordinates carry two decimals: up to a quarter pixel off at ten
// pixels a millimetre. Edges and centres are half a pixel apart.
constexpr double slack = 0.25;
// Half a hundredth of a millimetre, the most two decimals can be off.
constexpr double roundingMM = 0.005;

// The flags tell a missing word from one with the value 0: a line without X leaves the head's X
// alone, while X0 sends it to zero.
struct Words
{
    bool hasX = false;
    bool hasY = false;
    bool hasS = false;
    double x = 0;
    double y = 0;
    int s = 0;
};

// Picks out X, Y and S wherever they stand and passes over the rest. "G1 X10.5 Y-2 S300" gives
// 10.5, -2 and 300. If a letter occurs twice, the last one counts.
Words wordsOf(const QString &line)
{
    Words words;
    const QByteArray text = line.toLatin1();
    for (int i = 0; i < text.size(); ++i) {
        const char letter = text.at(i);
        if (letter != 'X' && letter != 'Y' && letter != 'S')
            continue;
        int end = i + 1;
        // The cast matters: isdigit is undefined for negative values, which a Latin-1 character
        // above 127 can be where char is signed.
        while (end < text.size() && (std::isdigit(uchar(text.at(end))) || text.at(end) == '.' || text.at(end) == '-'))
            ++end;
        const double value = text.mid(i + 1, end - i - 1).toDouble();
        if (letter == 'X') {
            words.hasX = true;
            words.x = value;
        } else if (letter == 'Y') {
            words.hasY = true;
            words.y = value;
        } else {
            words.hasS = true;
            words.s = int(value);
        }
        // Goes back one because the loop steps on by itself. Otherwise the letter right after a
        // number, as in X10Y20, would be skipped.
        i = end - 1;
    }
    return words;
}

} // namespace

BurnBack::BurnBack(const QPointF &topLeft, const QSize &pixels, double pixelsPerMM)
    : m_topLeft(topLeft)
    , m_size(pixels)
    , m_pixelsPerMM(pixelsPerMM)
    , m_powers(pixels.width() * pixels.height(), 0)
{
}

void BurnBack::draw(const QList<QString> &job)
{
    bool placed = false;
    QPointF at;
    int power = 0;
    for (const QString &line : job) {
        if (line.startsWith(QLatin1Char(';')))
            continue;
        const Words words = wordsOf(line);
        // Done before the check for moves, so a power set on a line that is not a move still holds
        // for the moves after it.
        if (words.hasS)
            power = words.s;
        if (!line.startsWith(QLatin1String("G1")) && !line.startsWith(QLatin1String("G0")))
            continue;
        const QPointF to(words.hasX ? words.x : at.x(), words.hasY ? words.y : at.y());
        // Moves without power count too, so the reach covers all travel and not only the burnt
        // area.
        widenReach(to);
        if (power > 0 && line.startsWith(QLatin1String("G1"))) {
            if (!placed)
                fault(QStringLiteral("burn from nowhere: ") + line);
            else
                burn(at, to, power);
        }
        // Only a move that names both axes places the head for sure.
        placed = placed || (words.hasX && words.hasY);
        at = to;
    }
}

void BurnBack::burn(const QPointF &from, const QPointF &to, int power)
{
    // In pixels: u to the right, v downward.
    const double u0 = (from.x() - m_topLeft.x()) * m_pixelsPerMM;
    const double u1 = (to.x() - m_topLeft.x()) * m_pixelsPerMM;
    const double v0 = (m_topLeft.y() - from.y()) * m_pixelsPerMM;
    const double v1 = (m_topLeft.y() - to.y()) * m_pixelsPerMM;
    const bool alongRow = std::abs(v1 - v0) < 1e-6;
    const bool alongColumn = std::abs(u1 - u0) < 1e-6;
    if (alongRow && alongColumn)
        return;   // standing still burns nothing worth drawing
    if (!alongRow && !alongColumn) {
        fault(QStringLiteral("slanted burn to %1, %2").arg(to.x()).arg(to.y()));
        return;
    }
    const double across = alongRow ? v0 : u0;
    const double low = alongRow ? qMin(u0, u1) : qMin(v0, v1);
    const double high = alongRow ? qMax(u0, u1) : qMax(v0, v1);
    const int line = int(std::floor(across));
    // At 10 pixels per millimetre the allowance is 0.05 pixels: 3.54 passes as row 3 and 3.6 is a
    // fault. The tiny extra term absorbs floating-point error.
    if (std::abs(across - (line + 0.5)) > roundingMM * m_pixelsPerMM + 1e-9) {
        fault(QStringLiteral("burn to %1, %2 off the middle of its %3 (%4 pixels across)")
                  .arg(to.x()).arg(to.y()).arg(alongRow ? QStringLiteral("row") : QStringLiteral("column"))
                  .arg(across));
        return;
    }
    // The slack pulls both ends inward, so rounding cannot add a neighbour. From 2 to 5 gives
    // pixels 2 to 4, and so does 2.5 to 4.5. A burn from 2 to 2.2 gives none.
    const int first = int(std::floor(low + slack));
    const int last = int(std::ceil(high - slack)) - 1;
    for (int k = first; k <= last; ++k)
        alongRow ? burnPixel(k, line, power) : burnPixel(line, k, power);
}

void BurnBack::burnPixel(int column, int row, int power)
{
    if (column < 0 || row < 0 || column >= m_size.width() || row >= m_size.height()) {
        fault(QStringLiteral("burn outside at pixel %1, %2").arg(column).arg(row));
        return;
    }
    int &pixel = m_powers[row * m_size.width() + column];
    // Zero means not burnt yet. Burning again at the same power is fine; at another power it is a
    // fault, and the later power is kept.
    if (pixel != 0 && pixel != power)
        fault(QStringLiteral("pixel %1, %2 burnt at %3 and %4").arg(column).arg(row).arg(pixel).arg(power));
    pixel = power;
}

void BurnBack::fault(const QString &what)
{
    // Counts every fault but keeps the text of the first five, so a badly wrong job does not
    // produce an endless message.
    if (++m_faultCount <= 5)
        m_faults << what;
}

void BurnBack::widenReach(const QPointF &point)
{
    // The first point starts the rectangle. Growing from the default one would wrongly take in (0,
    // 0).
    if (!m_reached) {
        m_reach = QRectF(point, QSizeF(0, 0));
        m_reached = true;
        return;
    }
    m_reach.setLeft(qMin(m_reach.left(), point.x()));
    m_reach.setRight(qMax(m_reach.right(), point.x()));
    m_reach.setTop(qMin(m_reach.top(), point.y()));
    m_reach.setBottom(qMax(m_reach.bottom(), point.y()));
}

QImage BurnBack::picture() const
{
    QImage picture(m_size, QImage::Format_RGB32);
    for (int r = 0; r < m_size.height(); ++r) {
        // A new QImage is uninitialised, so every pixel is written. The cast holds because RGB32
        // stores one QRgb per pixel.
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(r));
        for (int c = 0; c < m_size.width(); ++c)
            line[c] = powerAt(c, r) > 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
    return picture;
}
