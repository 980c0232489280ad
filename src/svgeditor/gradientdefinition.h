#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QVector>

#include <string>

// One colour stop of a gradient: its colour with alpha, its place from 0 to 1.
struct GradientStop
{
    QColor color;
    float position = 0;
    bool selected = false;
};

using GradientStops = QVector<GradientStop>;

// What the gradient dialog edits, without its window: the stops on the bar,
// the direction and the radial focus, and the SVG text they make. Bar
// operations take a pointer x within a bar of the given label width.
class GradientDefinition
{
public:
    enum Direction { LeftToRight, TopToBottom, TopLeftToBottomRight, BottomLeftToTopRight, Radial };

    static constexpr int PreviewSize = 200;

    GradientStops stops;
    int direction = LeftToRight;
    QPoint focus{100, 100};

    static const QVector<GradientStops> &Templates();
    // The bar's x of a stop's position and the position of a pointer x.
    static int BarX(float position, int barWidth);
    static float BarPosition(int x, int barWidth);

    // Selects the stop under x and returns its index; elsewhere between two
    // stops inserts a selected stop of the given colour and returns -1.
    int Press(int x, int barWidth, const QColor &color);
    // Removes the inner stop under x; the end stops always stay.
    void RemoveAt(int x, int barWidth);
    // Moves the selected stop to x; an end left behind keeps a stop of its colour.
    void DragSelected(int x, int barWidth);
    void HeadToTail();
    // Gives the selected stop the colour; false when none is selected.
    bool SetSelectedColor(const QColor &color);

    std::wstring GradientText() const;

    static QImage MakeGradientImage(const GradientStops &stops, int width, int height,
                                    int direction, QPoint focus);

private:
    int HitStop(float position, int barWidth, int first, int last) const;
};
