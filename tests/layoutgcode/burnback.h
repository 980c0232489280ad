#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// A job's burn moves drawn back onto a grid of pixels: the power each pixel
// got, read from the G-code alone. A burn runs along the middle of a row or
// of a column (anywhere else is a fault) and covers the pixels whose inside
// it passes through, so one from a pixel's edge or centre to another pixel's
// edge or centre burns both and those between.
class BurnBack
{
public:
    // topLeft: the machine point (mm, Y upward) of the grid's top-left
    // corner; pixelsPerMM its resolution.
    BurnBack(const QPointF &topLeft, const QSize &pixels, double pixelsPerMM);

    void draw(const QList<QString> &job);

    int powerAt(int column, int row) const { return m_powers.at(row * m_size.width() + column); }
    // Black where anything was burnt.
    QImage picture() const;
    // Burns that are neither along a row nor a column, that run off the
    // middle of their row or column, that leave the grid or that burn a
    // pixel again at another power: how many, and the first.
    int faultCount() const { return m_faultCount; }
    QString firstFaults() const { return m_faults.join(QStringLiteral("; ")); }
    // The smallest rectangle (Y downward in the rectangle's terms, so top is
    // the lowest Y) holding every point the moves went to.
    QRectF reach() const { return m_reach; }

private:
    void burn(const QPointF &from, const QPointF &to, int power);
    void burnPixel(int column, int row, int power);
    void fault(const QString &what);
    void widenReach(const QPointF &point);

    QPointF m_topLeft;
    QSize m_size;
    double m_pixelsPerMM;
    QVector<int> m_powers;
    QStringList m_faults;
    int m_faultCount = 0;
    QRectF m_reach;
    bool m_reached = false;
};
