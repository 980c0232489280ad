#pragma once

#include "placedlist.h"
#include "svggeometry.h"

#include <QColor>
#include <QVector>

#include <memory>
#include <vector>

class CSVGElementShape;

// A grab handle of a marked shape, in document coordinates.
class CHandlePoint
{
public:
    enum Kind {
        None = -1, LineStart = 0, LineEnd = 1, TopLeft = 10000, TopMiddle, TopRight, RightMiddle,
        BottomRight, BottomMiddle, BottomLeft, LeftMiddle, Rotation
    };

    CHandlePoint() = default;
    CHandlePoint(const CSVGPoint &point, int handleKind, int handleIndex, CSVGElementShape *owner,
                 const QColor &handleColour)
        : x(point.x), y(point.y), colour(handleColour), kind(handleKind), index(handleIndex),
          shape(owner) {}

    float x = 0;
    float y = 0;
    QColor colour = Qt::green;
    int kind = None;
    int index = -1;
    CSVGElementShape *shape = nullptr;
};

// One line of a mark's outline, drawn with square cap and bevel join.
class COutlineLine
{
public:
    CSVGPoint start, end;
    int penWidth = 1;
    QColor colour;
    int penStyle = Qt::DashLine;
};

// The caret of a text being edited: a black line and a white one beside it.
class CTextCaret
{
public:
    CSVGPoint caretStart, caretEnd;          // black, width 2
    CSVGPoint companionStart, companionEnd;  // white, width 1
};

// What the canvas draws on top of one selected shape: handles, a dashed
// outline and, for a text being edited, the caret. It is worked out from the
// shape when first looked at, not when the shape is marked: undo and redo mark
// and unmark whole drawings, of which the canvas shows a few marks at a time,
// so a mark not yet looked at is a few words and allocates nothing.
class CSelectionMark
{
public:
    CSelectionMark() = default;
    CSelectionMark(CSVGElementShape *shape, const QColor &colour) : m_shape(shape), m_colour(colour.rgba()) {}

    CSVGElementShape *shape() const { return m_shape; }
    QColor colour() const { return QColor::fromRgba(m_colour); }
    CTextCaret *caret() const;
    const QVector<CHandlePoint> &handles() const { return Drawn().handles; }
    const QVector<COutlineLine> &outline() const { return Drawn().outline; }
    // Only a mark with an active index can show a caret.
    bool hasActiveIndex() const { return m_activeIndex >= 0; }

    // Has everything worked out again from the shape when next looked at;
    // the active index is the caret position of a text, or the segment of a
    // path whose control points show.
    void rebuild(int activeIndex)
    {
        m_activeIndex = activeIndex;
        m_drawn.reset();
    }

private:
    struct Parts
    {
        QVector<CHandlePoint> handles;
        QVector<COutlineLine> outline;
        bool hasCaret = false;
        CTextCaret caret;
        CSVGMatrix ctm;
    };

    const Parts &Drawn() const;
    void Build(Parts &parts) const;
    void AddHandle(Parts &parts, const CSVGPoint &local, int kind, int index = -1) const;
    static void AddLine(Parts &parts, const CSVGPoint &from, const CSVGPoint &to, const QColor &colour);
    void AddBox(Parts &parts, const CSVGRect &box, bool withOutline) const;
    void AddPathHandles(Parts &parts) const;
    void AddTextFrame(Parts &parts) const;

    CSVGElementShape *m_shape = nullptr;
    QRgb m_colour = 0;
    int m_activeIndex = -1;
    // Worked out when first looked at.
    mutable std::unique_ptr<Parts> m_drawn;
};

CSVGElement *ElementOf(const CSelectionMark &mark);

// The marks of a document, at most one per shape. A mark that update()
// returns stays where it is until the next mark is added or removed.
class CSelectionMarkList
{
public:
    CSelectionMark *update(CSVGElementShape *shape, const QColor &colour);
    CSelectionMark *updateWithCaret(CSVGElementShape *shape, int activeIndex);
    void remove(CSVGElementShape *shape);
    void clear();
    void rebuildAll();
    CTextCaret *textCaret() const;
    CHandlePoint hitHandle(CSVGElementShape *shape, const CSVGPoint &point) const;
    int count() const { return int(m_marks.size()); }
    const CSelectionMark *at(int position) const { return &m_marks.items()[size_t(position)]; }

private:
    CSelectionMark *Find(CSVGElementShape *shape);
    // Rebuilds the mark, keeping count of the marks with an active index.
    void Rebuild(CSelectionMark &mark, int activeIndex);

    PlacedList<CSelectionMark, &CSVGElement::ListPlaces::mark> m_marks;
    // Marks with an active index: only those can show a text's caret.
    size_t m_withActiveIndex = 0;
};
