#pragma once

#include "pointertable.h"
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
// and unmark whole drawings of which the canvas shows a few marks at a time.
class CSelectionMark
{
public:
    CSelectionMark(CSVGElementShape *shape, const QColor &colour) : m_shape(shape), m_colour(colour) {}

    CSVGElementShape *shape() const { return m_shape; }
    QColor colour() const { return m_colour; }
    CTextCaret *caret() const { return Built().m_caret.get(); }
    const QVector<CHandlePoint> &handles() const { return Built().m_handles; }
    const QVector<COutlineLine> &outline() const { return Built().m_outline; }
    // Only a mark with an active index can show a caret.
    bool hasActiveIndex() const { return m_activeIndex >= 0; }

    // Has everything worked out again from the shape when next looked at;
    // the active index is the caret position of a text, or the segment of a
    // path whose control points show.
    void rebuild(int activeIndex)
    {
        m_activeIndex = activeIndex;
        m_built = false;
    }

private:
    const CSelectionMark &Built() const;
    void Build();
    void AddHandle(const CSVGPoint &local, int kind, int index = -1);
    void AddLine(const CSVGPoint &from, const CSVGPoint &to, const QColor &colour);
    void AddBox(const CSVGRect &box, bool withOutline);
    void AddPathHandles();
    void AddTextFrame();

    CSVGElementShape *m_shape;
    QColor m_colour;
    int m_activeIndex = -1;
    bool m_built = false;
    QVector<CHandlePoint> m_handles;
    QVector<COutlineLine> m_outline;
    std::unique_ptr<CTextCaret> m_caret;
    CSVGMatrix m_ctm;
};

// The marks of a document, at most one per shape. A mark that update()
// returns stays where it is until the next mark is added or removed.
class CSelectionMarkList
{
public:
    CSelectionMark *update(CSVGElementShape *shape, const QColor &colour);
    CSelectionMark *updateWithCaret(CSVGElementShape *shape, int activeIndex);
    void remove(CSVGElementShape *shape);
    // Removes the records of all these shapes in one pass.
    void remove(const PointerSet<CSVGElementShape> &shapes);
    void clear()
    {
        m_marks.clear();
        m_index.clear();
    }
    void rebuildAll();
    CTextCaret *textCaret() const;
    CHandlePoint hitHandle(CSVGElementShape *shape, const CSVGPoint &point) const;
    int count() const { return int(m_index.size()); }
    const CSelectionMark *at(int position) const { return &Marks()[size_t(position)]; }

private:
    CSelectionMark *Find(CSVGElementShape *shape);
    CSelectionMark *Add(CSVGElementShape *shape, const QColor &colour);
    // The marks in order, the gaps that removals left closed first.
    std::vector<CSelectionMark> &Marks() const;

    // The marks themselves, not pointers to them: marking a drawing of
    // 100,000 shapes allocates nothing per shape. A removed mark leaves a gap
    // (a mark without a shape), closed with all others in one pass when the
    // marks are next looked at: undo records unmark thousands of shapes one
    // at a time.
    mutable std::vector<CSelectionMark> m_marks;
    // The place of each marked shape's record, so that marking a whole
    // drawing stays linear.
    mutable PointerMap<CSVGElementShape, size_t> m_index;
};
