#include "svgdocument.h"

#include "actionhistory.h"
#include "selectionmarks.h"
#include "svgimage.h"
#include "svgroot.h"
#include "svgshape.h"
#include "svgtext.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <unordered_set>

// Operations that change the shape of the tree. The selection holds children
// of the nearest svg element; those that change the root's child list act
// only on the root's own children and leave elements of a nested svg element
// where they are.

namespace {

const QColor kSelected = Qt::green;

CSVGElementShape *ShapeOf(CSVGElement *element)
{
    return element && element->IsShape() ? static_cast<CSVGElementShape *>(element) : nullptr;
}

// Whether two shapes of one parent overlap, tested both ways round: either
// has a corner inside the other's document box.
bool Overlap(CSVGElementShape *shape, const CSVGRect &box, CSVGElementShape *other)
{
    const CSVGRect otherBox = other->GetDocumentBBox();
    return other->IntersectsRect(box) || shape->IntersectsRect(otherBox);
}

// The sibling after each group that a pass of ungrouping dissolves, as it
// stands when its turn comes. The parents' lists of children are rebuilt
// only at the end of the pass, so it is found in the list as it was, with
// the groups dissolved before taken as their first children, or as nothing
// when they had none.
class DissolvedPlaces
{
public:
    CSVGElement *NextSibling(CSVGElement *group)
    {
        CSVGElement *parent = group->GetParent();
        const std::vector<CSVGElement *> &children = parent->Children();
        if (m_parents.insert(parent)) {
            for (size_t i = 0; i < children.size(); ++i)
                m_places.insert(children[i], i);
        }
        const size_t *place = m_places.find(group);
        if (!place)
            return group->NextSibling();
        for (size_t i = *place + 1; i < children.size(); ++i) {
            CSVGElement *const *replacement = m_replaced.find(children[i]);
            if (!replacement)
                return children[i];
            if (*replacement)
                return *replacement;
        }
        return nullptr;
    }

    void Dissolved(CSVGElement *group)
    {
        m_replaced.insert(group, group->ChildCount() > 0 ? group->ChildAt(0) : nullptr);
    }

private:
    PointerSet<CSVGElement> m_parents;
    PointerMap<CSVGElement, size_t> m_places;
    PointerMap<CSVGElement, CSVGElement *> m_replaced;
};

} // namespace

void CSVGDocument::SortInDocumentOrder(std::vector<CSVGElement *> &elements) const
{
    // By the element's place in the tree itself: order numbers are only as
    // fresh as the last renumbering, which a drawing driven without a view
    // may never have had.
    PointerMap<CSVGElement, size_t> place;
    std::vector<CSVGElement *> all;
    if (m_root)
        m_root->CollectElements(all, true);
    place.reserve(all.size());
    for (size_t i = 0; i < all.size(); ++i)
        place[all[i]] = i;
    const auto placeOf = [&place](const CSVGElement *element) {
        const size_t *found = place.find(element);
        return found ? *found : place.size();
    };
    std::stable_sort(elements.begin(), elements.end(),
                     [&placeOf](const CSVGElement *a, const CSVGElement *b) {
                         return placeOf(a) < placeOf(b);
                     });
}

void CSVGDocument::GroupSelection()
{
    if (!m_root)
        return;
    PointerSet<CSVGElement> members;
    for (CSVGElement *element : m_selection) {
        if (element->GetParent() == m_root)
            members.insert(element);
    }
    if (members.empty())
        return;
    // Where each member stood (the next sibling that is no member), so that
    // undoing puts it back there; one pass from the last child to the first.
    PointerMap<CSVGElement, CSVGElement *> nextOutside;
    nextOutside.reserve(members.size());
    CSVGElement *next = nullptr;
    const auto &children = m_root->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (members.contains(*it))
            nextOutside[*it] = next;
        else
            next = *it;
    }
    CSVGElement *group = CreateElement(L"g");
    m_root->AddChild(group, false, true);
    // Named at once, as the next renumbering would name it: its id must not
    // appear later, with whatever step happens to renumber the drawing.
    group->SetAttribute(L"id", MakeUniqueId(group->GetTagName()), false);
    // Detached in document order, not removed: every id inside stays registered.
    const std::vector<CSVGElement *> moved = m_root->DetachChildren(members);
    std::vector<CSVGElement *> formerNext;
    for (CSVGElement *member : moved)
        formerNext.push_back(nextOutside[member]);
    group->PlaceChildrenBefore(moved, nullptr);
    group->UpdateCTM(nullptr);
    static_cast<CSVGElementShape *>(group)->BuildPath();
    ClearSelection();
    SelectElement(group, kSelected);
    m_history->push(new CActionGroup(this, group, formerNext));
    m_overlayDirty = m_contentDirty = true;
}

void CSVGDocument::UngroupSelection()
{
    const auto isGroup = [](const CSVGElement *element) { return element->GetTagId() == SVGTag::G; };
    // Each pass dissolves the selected groups and selects their children, so
    // nested groups go one level per pass, each pass its own undo step.
    while (std::any_of(m_selection.begin(), m_selection.end(), isGroup)) {
        auto *record = new CActionComposite(this);
        m_history->push(record);
        const std::vector<CSVGElement *> selected = m_selection;
        ClearSelection();
        // The parents' lists of children are rebuilt once, at the end of the pass.
        BeginRecordBatch();
        DissolvedPlaces places;
        for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
            CSVGElement *group = *it;
            if (!isGroup(group) || !group->GetParent())
                continue;
            CSVGElement *next = places.NextSibling(group);
            places.Dissolved(group);
            Dissolve(group, record, next);
        }
        EndRecordBatch();
    }
}

void CSVGDocument::Dissolve(CSVGElement *group, CActionComposite *record, CSVGElement *nextSibling)
{
    // Paint given through the style text or a class must be handed down too.
    static_cast<CSVGElementShape *>(group)->FlattenStyle();
    record->add(new CActionUnGroup(this, group, nextSibling));
    CSVGElement *parent = group->GetParent();
    const CSVGMatrix groupTransform = group->GetTransformMatrix();
    const bool preservesBlanks = group->GetAttribute(L"xml:space") == L"preserve";
    // All children at once take the group's place, in their order.
    const std::vector<CSVGElement *> children = group->DetachAllChildren();
    for (CSVGElement *child : children)
        MoveInto(parent, child, group);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        CSVGElement *child = *it;
        if (!child->IsShape())
            continue;
        InheritGroupPaint(record, group, child);
        if (preservesBlanks)
            KeepPreservedBlanks(record, child);
        CSVGMatrix transform = groupTransform;
        transform.Multiply(child->GetTransformMatrix());
        // Not ApplyTransform: the selection below marks the child once.
        WriteTransform(child, transform);
        child->UpdateCTM(nullptr);
        SelectElement(child, kSelected);
    }
    MoveOut(group, false);
}

void CSVGDocument::InheritGroupPaint(CActionComposite *record, CSVGElement *group, CSVGElement *child)
{
    for (const wchar_t *name : {L"fill", L"fill-opacity", L"stroke", L"stroke-opacity", L"opacity"}) {
        const std::wstring value = group->GetAttribute(name);
        if (value.empty() || !child->GetAttribute(name).empty())
            continue;
        auto *attribute = new CActionAttr(this, child, name);
        child->SetAttribute(name, value, true);
        attribute->Update();
        record->add(attribute);
    }
}

void CSVGDocument::KeepPreservedBlanks(CActionComposite *record, CSVGElement *child)
{
    for (CSVGElement *text : TextsTakingSpaceFromAbove(child)) {
        auto *attribute = new CActionAttr(this, text, L"xml:space");
        text->SetAttribute(L"xml:space", L"preserve", true);
        attribute->Update();
        record->add(attribute);
    }
}

bool CSVGDocument::DeleteSelection()
{
    if (m_caretIndex >= 0)
        return DeleteCharacter();
    if (m_selection.empty())
        return true;
    auto *record = new CActionComposite(this);
    m_history->push(record);
    if (m_focusedChild) {
        // Only the child picked inside the group goes; the group stays selected.
        CSVGElement *child = m_focusedChild;
        UnselectTree(child);
        record->add(new CActionDel(this, child));
        child->RemoveFromParent(true);
        ResetCarets();
    } else {
        std::vector<CSVGElement *> doomed = m_selection;
        SortInDocumentOrder(doomed);
        UnselectTrees(doomed);
        RemoveRecorded(record, doomed);
        ClearSelection();
    }
    m_contentDirty = true;
    return true;
}

void CSVGDocument::RemoveRecorded(CActionComposite *record, const std::vector<CSVGElement *> &doomed)
{
    // Removed as if one after the other in document order, but with one pass
    // over each parent's children: each record notes the nearest sibling
    // before its element that stays.
    const PointerSet<CSVGElement> gone(doomed.begin(), doomed.end());
    PointerMap<CSVGElement, CSVGElement *> staysBefore;
    staysBefore.reserve(doomed.size());
    std::vector<CSVGElement *> parents;
    PointerSet<CSVGElement> seen;
    for (CSVGElement *element : doomed) {
        CSVGElement *parent = element->GetParent();
        if (!parent || !seen.insert(parent))
            continue;
        parents.push_back(parent);
        CSVGElement *kept = nullptr;
        for (CSVGElement *child : parent->Children()) {
            if (gone.contains(child))
                staysBefore[child] = kept;
            else
                kept = child;
        }
    }
    for (CSVGElement *element : doomed) {
        if (element->GetParent())
            record->add(new CActionDel(this, element, staysBefore[element]));
    }
    for (CSVGElement *parent : parents)
        parent->DetachChildren(gone, true);
}

bool CSVGDocument::DeleteCharacter()
{
    if (m_selection.size() != 1)
        return true;
    CSVGElement *text = m_focusedChild ? m_focusedChild : m_selection.front();
    if (text->GetTagId() != SVGTag::Text)
        return true;
    std::wstring characters = text->GetText();
    if (characters.size() < size_t(m_caretIndex))
        return false;
    // The character after the caret; at the end there is none, and the step
    // is recorded all the same.
    if (size_t(m_caretIndex) < characters.size())
        characters.erase(size_t(m_caretIndex), 1);
    EditCaretText(text, characters);
    ShowCaret(text);
    return true;
}

CSVGElement *CSVGDocument::SingleRootChildSelected() const
{
    if (m_selection.size() != 1 || !m_root || m_selection.front()->GetParent() != m_root)
        return nullptr;
    return m_selection.front();
}

void CSVGDocument::MoveLayer(const std::function<void(CSVGElement *)> &move)
{
    CSVGElement *element = SingleRootChildSelected();
    if (!element)
        return;
    auto *record = new CActionLayer(this, element);
    m_history->push(record);
    move(element);
    record->Update();
    RenumberElements();
    m_contentDirty = true;
}

void CSVGDocument::LayerBottom()
{
    MoveLayer([this](CSVGElement *element) { m_root->InsertBefore(element, nullptr, true, true); });
}

void CSVGDocument::LayerTop()
{
    MoveLayer([this](CSVGElement *element) { m_root->AppendChild(element, true); });
}

void CSVGDocument::LayerDown()
{
    MoveLayer([this](CSVGElement *element) {
        m_root->InsertBefore(element, LowerOverlapSibling(element), true, true);
    });
}

void CSVGDocument::LayerUp()
{
    MoveLayer([this](CSVGElement *element) {
        if (CSVGElement *before = UpperOverlapSibling(element))
            m_root->InsertBefore(element, before, true, true);
        else
            m_root->InsertAfter(element, nullptr, true);
    });
}

CSVGElement *CSVGDocument::LowerOverlapSibling(CSVGElement *element)
{
    CSVGElementShape *shape = ShapeOf(element);
    CSVGElement *parent = element ? element->GetParent() : nullptr;
    if (!shape || !parent || parent->ChildAt(0) == element)
        return nullptr;
    const CSVGRect box = shape->GetDocumentBBox();
    const auto &siblings = parent->Children();
    const auto self = std::find(siblings.begin(), siblings.end(), element);
    for (auto it = std::make_reverse_iterator(self); it != siblings.rend(); ++it) {
        CSVGElementShape *other = ShapeOf(*it);
        if (other && Overlap(shape, box, other))
            return other;
    }
    // Nothing below overlaps: down to the bottom.
    return siblings.front();
}

CSVGElement *CSVGDocument::UpperOverlapSibling(CSVGElement *element)
{
    CSVGElementShape *shape = ShapeOf(element);
    CSVGElement *parent = element ? element->GetParent() : nullptr;
    if (!shape || !parent || parent->Children().back() == element)
        return nullptr;
    const CSVGRect box = shape->GetDocumentBBox();
    const auto &siblings = parent->Children();
    for (auto it = std::find(siblings.begin(), siblings.end(), element) + 1; it != siblings.end(); ++it) {
        CSVGElementShape *other = ShapeOf(*it);
        if (other && Overlap(shape, box, other))
            return it + 1 == siblings.end() ? nullptr : *(it + 1);
    }
    // Nothing above overlaps: just below the topmost element, not on top.
    return siblings.back();
}

std::wstring CSVGDocument::FindLowerOverlapId(CSVGElement *element)
{
    const CSVGElement *sibling = LowerOverlapSibling(element);
    return sibling ? sibling->GetId() : std::wstring();
}

std::wstring CSVGDocument::FindUpperOverlapId(CSVGElement *element)
{
    const CSVGElement *sibling = UpperOverlapSibling(element);
    return sibling ? sibling->GetId() : std::wstring();
}

void CSVGDocument::InsertImage(const std::wstring &base64)
{
    if (!m_root)
        return;
    CSVGElement *image = CreateElement(L"image");
    m_root->AddChild(image, true, true);
    image->SetAttribute(L"x", L"0", true);
    image->SetAttribute(L"y", L"0", true);
    m_history->push(new CActionAdd(this, m_root, image));
    // The picture's own size in pixels; a text that does not decode gives 0.
    const QImage picture =
        base64.empty() ? QImage() : CSVGElementImage::ImageFromBase64(base64);
    image->SetAttribute(L"width", std::to_wstring(picture.width()), true);
    image->SetAttribute(L"height", std::to_wstring(picture.height()), true);
    image->SetAttribute(L"xlink:href", L"data:image/png;base64," + base64, true);
    static_cast<CSVGElementShape *>(image)->BuildPath();
    ClearSelection();
    SelectElement(image, kSelected);
    m_overlayDirty = true;
}

void CSVGDocument::LockSelection()
{
    if (m_focusedChild) {
        m_focusedChild->SetLocked(true);
        ClearFocusedChild();
    } else {
        for (CSVGElement *element : m_selection) {
            element->SetLocked(true);
            if (CSVGElementShape *shape = ShapeOf(element))
                m_marks->remove(shape);
        }
        m_selection.Clear();
    }
    m_overlayDirty = true;
}

void CSVGDocument::UnlockAll()
{
    if (!m_root)
        return;
    std::vector<CSVGElement *> elements;
    m_root->CollectElements(elements, true);
    for (CSVGElement *element : elements)
        element->SetLocked(false);
}
