/*
 * Keeps a gradient's colour stops, turns mouse positions on a stop bar into edits of them, and
 * renders the result as SVG text or an image. Positions run from 0 to 1, and BarX and BarPosition
 * convert between them and pixels. Insertion and removal rely on ascending order, so dragging and
 * reversing sort the stops again. Press marks the stop that DragSelected and SetSelectedColor then
 * act on.
 */
#include "gradientdefinition.h"

#include "svgdictionary.h"
#include "xmlnode.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int BarMargin = 20;
constexpr int HitPixels = 8;

GradientStops MakeStops(std::initializer_list<std::pair<Qt::GlobalColor, float>> list)
{
    GradientStops stops;
    for (const auto &[color, position] : list)
        stops.append({QColor(color), position, false});
    return stops;
}

// The sort is stable so that stops at the same position keep their order, which decides the colour
// on each side of a hard edge.
void SortByPosition(GradientStops &stops)
{
    std::stable_sort(stops.begin(), stops.end(),
                     [](const GradientStop &a, const GradientStop &b) { return a.position < b.position; });
}

std::wstring Text(float value)
{
    return CSVGDictionary::FloatToString(value);
}

} // namespace

const QVector<GradientStops> &GradientDefinition::Templates()
{
    // Each template ascends from 0 to 1 with no stop selected, as the editing methods need.
    static const QVector<GradientStops> templates = {
        MakeStops({{Qt::black, 0}, {Qt::white, 0.5f}, {Qt::black, 1}}),
        MakeStops({{Qt::white, 0}, {Qt::black, 0.5f}, {Qt::white, 1}}),
        MakeStops({{Qt::yellow, 0}, {Qt::blue, 0.5f}, {Qt::red, 1}}),
        MakeStops({{Qt::green, 0}, {Qt::gray, 1}}),
        MakeStops({{Qt::darkBlue, 0}, {Qt::yellow, 0.25f}, {Qt::cyan, 0.75f}, {Qt::green, 1}}),
    };
    return templates;
}

// On a bar 240 wide, position 0.5 gives (240 - 40) * 0.5 + 20 = 120.
int GradientDefinition::BarX(float position, int barWidth)
{
    return int(float(barWidth - 2 * BarMargin) * position + BarMargin);
}

float GradientDefinition::BarPosition(int x, int barWidth)
{
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp does
    // not allow. Pixels in the margins count as the nearest end, and a bar of 40 pixels or less
    // gives 0.
    const int limited = std::clamp(x, BarMargin, std::max(BarMargin, barWidth - BarMargin));
    const int span = barWidth - 2 * BarMargin;
    return span > 0 ? float(limited - BarMargin) / float(span) : 0.f;
}

// Tests the stops from first to last, both included, and returns the lowest index in reach or -1.
// The reach is 8 pixels as a share of the span: 8 / 200 = 0.04 on a bar 240 wide.
int GradientDefinition::HitStop(float position, int barWidth, int first, int last) const
{
    const float tolerance = float(HitPixels) / float(std::max(1, barWidth - 2 * BarMargin));
    for (int i = first; i <= last; ++i) {
        const float p = stops[i].position;
        if (p - tolerance < position && position < p + tolerance)
            return i;
    }
    return -1;
}

// Selects the stop under x, or inserts a selected one in the given colour between its neighbours.
// An insertion also returns -1, so only a hit on an existing stop gives an index.
int GradientDefinition::Press(int x, int barWidth, const QColor &color)
{
    const float position = BarPosition(x, barWidth);
    for (GradientStop &stop : stops)
        stop.selected = false;
    const int hit = HitStop(position, barWidth, 0, stops.size() - 1);
    if (hit >= 0) {
        stops[hit].selected = true;
        return hit;
    }
    for (int i = 0; i + 1 < stops.size(); ++i) {
        if (stops[i].position < position && position < stops[i + 1].position) {
            stops.insert(i + 1, {color, position, true});
            break;
        }
    }
    return -1;
}

void GradientDefinition::RemoveAt(int x, int barWidth)
{
    // Searching from 1 to size - 2 protects the first and last stops; with two stops the range is
    // empty.
    const int hit = HitStop(BarPosition(x, barWidth), barWidth, 1, stops.size() - 2);
    if (hit >= 0)
        stops.remove(hit);
}

void GradientDefinition::DragSelected(int x, int barWidth)
{
    const float position = BarPosition(x, barWidth);
    auto selected = std::find_if(stops.begin(), stops.end(), [](const GradientStop &s) { return s.selected; });
    if (selected == stops.end())
        return;
    selected->position = position;
    // Copied before the sort, after which the iterator may point at a different stop.
    const QColor color = selected->color;
    SortByPosition(stops);
    // An end stop dragged inwards leaves a gap, filled by a new stop in its colour: moving the
    // first from 0 to 0.3 adds one at 0. The gradient thus still covers the whole range.
    if (stops.first().position >= 0.01f)
        stops.prepend({color, 0, false});
    if (stops.last().position <= 0.99f)
        stops.append({color, 1, false});
}

void GradientDefinition::HeadToTail()
{
    for (GradientStop &stop : stops)
        stop.position = 1 - stop.position;
    // Mirroring reverses the order: 0, 0.25, 1 becomes 1, 0.75, 0 and is sorted to 0, 0.75, 1.
    SortByPosition(stops);
}

bool GradientDefinition::SetSelectedColor(const QColor &color)
{
    for (GradientStop &stop : stops) {
        if (stop.selected) {
            stop.color = color;
            return true;
        }
    }
    return false;
}

std::wstring GradientDefinition::GradientText() const
{
    CXmlNode root;
    if (direction == Radial) {
        root.SetTag(L"radialGradient");
        root.SetAttribute(L"cx", L"0.5");
        root.SetAttribute(L"cy", L"0.5");
        root.SetAttribute(L"r", L"0.5");
        // The focus is held in preview pixels, while SVG expects a fraction of the filled shape's
        // box here.
        root.SetAttribute(L"fx", Text(float(focus.x()) / PreviewSize));
        root.SetAttribute(L"fy", Text(float(focus.y()) / PreviewSize));
    } else {
        static const wchar_t *const ends[4][4] = {
            {L"0", L"0", L"1", L"0"},
            {L"0", L"0", L"0", L"1"},
            {L"0", L"0", L"1", L"1"},
            {L"0", L"1", L"1", L"0"},
        };
        // Rows hold x1, y1, x2, y2 and follow the direction's value; the clamp keeps other values
        // inside the table.
        const int row = std::clamp(direction, 0, 3);
        root.SetTag(L"linearGradient");
        root.SetAttribute(L"x1", ends[row][0]);
        root.SetAttribute(L"y1", ends[row][1]);
        root.SetAttribute(L"x2", ends[row][2]);
        root.SetAttribute(L"y2", ends[row][3]);
    }
    for (const GradientStop &stop : stops) {
        CXmlNode child(L"stop");
        child.SetAttribute(L"stop-color", CSVGDictionary::ColorToString(stop.color));
        // Opacity goes into its own attribute as a fraction: alpha 51 becomes 51 / 255 = 0.2.
        child.SetAttribute(L"stop-opacity", Text(float(stop.color.alpha()) / 255.f));
        child.SetAttribute(L"offset", Text(stop.position));
        root.AddChild(child);
    }
    return root.ToString();
}

QImage GradientDefinition::MakeGradientImage(const GradientStops &stops, int width, int height,
                                             int direction, QPoint focus)
{
    // Assigning the subclasses to a plain QGradient loses nothing, as type and coordinates are
    // held in the base.
    QGradient gradient;
    switch (direction) {
    case LeftToRight: gradient = QLinearGradient(0, 0, width, 0); break;
    case TopToBottom: gradient = QLinearGradient(0, 0, 0, height); break;
    case TopLeftToBottomRight: gradient = QLinearGradient(0, 0, width, height); break;
    case BottomLeftToTopRight: gradient = QLinearGradient(0, height, width, 0); break;
    case Radial: gradient = QRadialGradient(QPointF(100, 100), width * 0.5, QPointF(focus)); break;
    default: gradient = QLinearGradient(0, 0, 0, 0); break;
    }
    for (const GradientStop &stop : stops)
        gradient.setColorAt(stop.position, stop.color);
    // At least one pixel each way, since a QImage of zero size is null and cannot be painted on.
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    // Translucent stops show over white, as they would over the film.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRect(0, 0, width, height);
    return image;
}
