/*
 * Applies property edits to the selection or, with nothing selected, to the canvas, and takes
 * edits back. SetProperty gathers the element changes of one call in one composite action on the
 * history, and can also keep the values as the document's draw style. Undo goes to the history
 * except while a point-by-point tool is active, when it shortens the shape being drawn. The
 * methods change the model and set dirty flags; they paint nothing themselves.
 */
#include "svgdocument.h"

#include "actionhistory.h"
#include "selectionmarks.h"
#include "svgbasicshapes.h"
#include "svgdictionary.h"
#include "svgpath.h"
#include "svgroot.h"

#include <climits>
#include <cmath>

namespace {

// The tools that continue a shape point by point (Undo takes back the last).
enum ContinuingTool { ContinuePolyline = 6, ContinuePolygon = 8, ContinuePath = 10 };

// A canvas size as the document keeps it: the number truncated, 0 for a text
// that is no number, kept within the integers.
int CanvasUnits(const std::wstring &text)
{
    const float value = CSVGDictionary::ToFloat(text);
    if (!std::isfinite(value))
        return 0;
    // The upper bound is the largest float below 2^31. INT_MAX itself would round up to 2^31 as a
    // float, which does not fit an int, so a value of 3e9 ends as 2147483520.
    return int(std::max(float(INT_MIN), std::min(value, 2147483520.0f)));
}

// The value that a text style button sets: the style switched off again when
// the text already has it.
std::wstring ToggledTextStyle(CSVGElement *text, const std::wstring &name, const std::wstring &value)
{
    static const std::pair<const wchar_t *, const wchar_t *> toggles[] = {
        {L"font-weight", L"bold"}, {L"font-style", L"italic"}, {L"text-decoration", L"underline"}};
    for (const auto &toggle : toggles) {
        // Only the present attribute is compared: a text that is already bold gets an empty
        // font-weight, whatever value was passed in.
        if (name == toggle.first && text->GetAttribute(name) == toggle.second)
            return std::wstring();
    }
    return value;
}

} // namespace

void CSVGDocument::SetProperty(const std::vector<std::wstring> &names,
                               const std::vector<std::wstring> &values, bool alsoDrawStyle)
{
    // Names and values pair up by index, so lists of unequal length change nothing at all.
    if (names.size() != values.size())
        return;
    if (m_selection.empty()) {
        for (size_t i = 0; i < names.size(); ++i)
            SetCanvasSize(names[i], values[i]);
    }
    m_contentDirty = true;
    if (!m_selection.empty()) {
        auto *action = new CActionComposite(this);
        m_history->push(action);
        for (CSVGElement *target : EditTargets()) {
            for (size_t i = 0; i < names.size(); ++i)
                SetElementProperty(action, target, names[i], values[i]);
        }
    }
    if (alsoDrawStyle) {
        for (size_t i = 0; i < names.size(); ++i)
            StoreDrawStyle(names[i], values[i]);
    }
    ResetCarets();
}

void CSVGDocument::SetCanvasSize(const std::wstring &name, const std::wstring &value)
{
    if (name == L"pixPmm") {
        m_root->SetAttribute(name, value, true);
        return;
    }
    if (name != L"width" && name != L"height")
        return;
    m_root->SetAttribute(name, value, true);
    // Both sizes are read back after the change, so the viewBox joins the new one with the other
    // as it was: width 400 set beside a height of 300 gives "0 0 400 300".
    const std::wstring width = m_root->GetAttribute(L"width");
    const std::wstring height = m_root->GetAttribute(L"height");
    m_root->SetAttribute(L"viewBox", L"0 0 " + width + L" " + height, true);
    m_documentWidth = CanvasUnits(width);
    m_documentHeight = CanvasUnits(height);
    m_viewDirty = true;
}

void CSVGDocument::SetElementProperty(CActionComposite *action, CSVGElement *element,
                                      const std::wstring &name, const std::wstring &value)
{
    const bool text = element->GetTagId() == SVGTag::Text;
    if (text && name == L"textcontent") {
        // Recorded as the text itself: an attribute record would not see it.
        auto *record = new CActionValue(this, element);
        action->add(record);
        element->SetText(value, true);
        element->UpdateCTM(nullptr);
        record->Update();
        return;
    }
    // The record is made before the attribute changes and updated after it, so that it meets both
    // states; keep this order.
    auto *record = new CActionAttr(this, element, name);
    action->add(record);
    element->SetAttribute(name, text ? ToggledTextStyle(element, name, value) : value, true);
    element->UpdateCTM(nullptr);
    record->Update();
}

std::vector<CSVGElement *> CSVGDocument::EditTargets() const
{
    // A focused child takes the place of the whole selection.
    return m_focusedChild ? std::vector<CSVGElement *>{m_focusedChild} : m_selection.Elements();
}

CSVGElement *CSVGDocument::SingleSelectedText() const
{
    if (m_selection.size() != 1)
        return nullptr;
    CSVGElement *element = m_focusedChild ? m_focusedChild : m_selection.front();
    return element->GetTagId() == SVGTag::Text ? element : nullptr;
}

void CSVGDocument::StoreDrawStyle(const std::wstring &name, const std::wstring &value)
{
    static const std::pair<const wchar_t *, std::wstring CSVGDocument::*> fields[] = {
        {L"stroke", &CSVGDocument::m_stroke},
        {L"stroke-width", &CSVGDocument::m_strokeWidth},
        {L"fill-opacity", &CSVGDocument::m_fillOpacity},
        {L"font-family", &CSVGDocument::m_fontFamily},
        {L"font-size", &CSVGDocument::m_fontSize},
        {L"stroke-dasharray", &CSVGDocument::m_strokeDashArray}};
    // Fill has two stores: with a single text selected the colour is kept for texts, otherwise for
    // shapes. The other names go through the table, and a name not in it is ignored.
    if (name == L"fill") {
        (SingleSelectedText() ? m_textFill : m_fill) = value;
        return;
    }
    for (const auto &field : fields) {
        if (name == field.first)
            this->*field.second = value;
    }
}

void CSVGDocument::Undo()
{
    // With a continuing tool active the history is left alone, even when the shape has nothing
    // left to take back.
    switch (m_tool) {
    case ContinuePath:
        TakeBackSegment();
        break;
    case ContinuePolyline:
    case ContinuePolygon:
        TakeBackPoint();
        break;
    default:
        m_history->Undo();
        break;
    }
}

void CSVGDocument::TakeBackSegment()
{
    CSVGElement *first = m_selection.empty() ? nullptr : m_selection.front();
    if (!first || first->GetTagId() != SVGTag::Path)
        return;
    auto *path = static_cast<CSVGElementPath *>(first);
    // The first segment stays, so that the path being drawn keeps its starting point.
    if (path->GetSegmentCount() <= 1)
        return;
    path->RemoveSegment(path->GetSegmentFromEnd(0));
    // The d attribute is written anew from the remaining segments, so the removal has to come
    // first.
    path->SetAttribute(L"d", path->GetDText(), true);
    m_overlayDirty = m_contentDirty = true;
    m_marks->update(path, Qt::green);
}

void CSVGDocument::TakeBackPoint()
{
    CSVGElement *first = m_selection.empty() ? nullptr : m_selection.front();
    if (!first || (first->GetTagId() != SVGTag::Polyline && first->GetTagId() != SVGTag::Polygon))
        return;
    auto *shape = static_cast<CSVGElementPolyline *>(first);
    std::vector<CSVGPoint> points = shape->GetPoints();
    if (points.empty())
        return;
    // Works on a copy that goes back through the points attribute. Unlike a path, the shape may
    // lose its last remaining point.
    points.pop_back();
    shape->SetAttribute(L"points", CSVGElementPolyline::PointsToString(points), true);
    m_overlayDirty = m_contentDirty = true;
    m_marks->update(shape, Qt::green);
}

void CSVGDocument::Redo()
{
    m_history->Redo();
}

void CSVGDocument::SetGridShown(bool shown)
{
    m_showGrid = shown;
    m_viewDirty = true;
}

void CSVGDocument::SetRulerShown(bool shown)
{
    m_showRuler = shown;
    // The ruler marks only the overlay as dirty, whereas the grid marks the view.
    m_overlayDirty = true;
}
