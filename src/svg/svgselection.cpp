/*
 * Keeps the selection, its coloured marks and the focused child in step with the element tree, and
 * applies structural changes in batches. Moves, removals and restores are queued, and closing the
 * outermost batch carries them out grouped by parent, then renumbers elements and resets carets if
 * asked. Removals drop their subtrees from the selection, and restores select what comes back. A
 * transform gesture has one pending action, which stays open until CommitPendingAction;
 * ClearSelection calls that too.
 */
#include "svgdocument.h"

#include "actionhistory.h"
#include "selectionmarks.h"
#include "svgdictionary.h"
#include "svgroot.h"

namespace {

CSVGElementShape *AsShape(CSVGElement *element)
{
    // Clip paths are shape classes that do not count as shapes.
    return element && (element->IsShape() || element->GetTagId() == SVGTag::ClipPath)
               ? static_cast<CSVGElementShape *>(element)
               : nullptr;
}

} // namespace

CSVGElement *CSVGDocument::TopLevelOf(CSVGElement *element) const
{
    // Climbs while the ancestor is a shape and not an svg element: the child
    // of the nearest svg element, normally a top-level element of the drawing.
    CSVGElement *top = element;
    // A path in a group within a second group directly under the svg element gives the outer
    // group; a direct child of an svg element gives itself.
    for (CSVGElement *up = element->GetParent();
         up && up->GetTagId() != SVGTag::Svg && up->IsShape(); up = up->GetParent())
        top = up;
    return top;
}

void CSVGDocument::MarkShape(CSVGElement *element, const QColor &colour)
{
    if (CSVGElementShape *shape = AsShape(element))
        m_marks->update(shape, colour);
}

// Picking a path inside a group marks the path red as the focused child and adds the group, in the
// given colour, to the selection. A direct child of the root is selected itself and leaves the
// focused child alone. Null and locked elements change nothing.
void CSVGDocument::SelectElement(CSVGElement *element, const QColor &colour)
{
    if (!element || element->IsLocked())
        return;
    CSVGElement *selected = element;
    if (!m_root || element->GetParent() != static_cast<CSVGElement *>(m_root)) {
        if (m_focusedChild)
            m_marks->remove(AsShape(m_focusedChild));
        m_focusedChild = element;
        MarkShape(element, Qt::red);
        selected = TopLevelOf(element);
    }
    MarkShape(selected, colour);
    m_overlayDirty = true;
    m_selection.Add(selected);
}

void CSVGDocument::UnselectElement(CSVGElement *element)
{
    m_selection.Remove(element);
    m_marks->remove(AsShape(element));
    m_overlayDirty = true;
}

void CSVGDocument::UnselectElements(const std::vector<CSVGElement *> &elements)
{
    for (CSVGElement *element : elements) {
        m_selection.Remove(element);
        m_marks->remove(AsShape(element));
    }
    m_overlayDirty = true;
}

void CSVGDocument::ClearSelection()
{
    m_selection.Clear();
    m_focusedChild = nullptr;
    m_marks->clear();
    *m_handleHit = CHandlePoint();
    CommitPendingAction();
    m_overlayDirty = true;
    m_caretIndex = -1;
}

void CSVGDocument::ClearFocusedChild()
{
    if (!m_focusedChild)
        return;
    m_marks->remove(AsShape(m_focusedChild));
    m_focusedChild = nullptr;
    m_overlayDirty = true;
}

void CSVGDocument::ResetCarets()
{
    m_marks->rebuildAll();
    m_overlayDirty = true;
}

void CSVGDocument::EndRecordBatch()
{
    // Batches nest: at depth 2 the first call lowers the count to 1 and returns, the second
    // reaches 0 and does the work. The steps below may set the two pending flags, so those are
    // read last.
    if (--m_recordBatch > 0)
        return;
    SettlePendingMoves();
    TakeOutPendingRemovals();
    PutBackPendingRestores();
    if (m_renumberPending) {
        m_renumberPending = false;
        RenumberElements();
    }
    if (m_caretsResetPending) {
        m_caretsResetPending = false;
        ResetCarets();
    }
}

void CSVGDocument::RestoreElement(CSVGElement *parent, CSVGElement *element, CSVGElement *after)
{
    BeginRecordBatch();
    m_pendingRestores.push_back({parent, element, after});
    EndRecordBatch();
}

void CSVGDocument::TakeOutElement(CSVGElement *element)
{
    BeginRecordBatch();
    m_pendingRemovals.push_back(element);
    EndRecordBatch();
}

// Adopt runs at once; the order among the children is left to SettlePendingMoves, so many moves
// into one parent share one SettleChildren call.
void CSVGDocument::MoveInto(CSVGElement *parent, CSVGElement *element, CSVGElement *sibling)
{
    BeginRecordBatch();
    // Asked before the adoption: a sibling that stands elsewhere is no anchor in this parent and
    // is replaced by null.
    const bool anchored = sibling && sibling->GetParent() == parent;
    parent->Adopt(element);
    m_pendingMoves.push_back({parent, element, anchored ? sibling : nullptr, true});
    EndRecordBatch();
}

void CSVGDocument::MoveOut(CSVGElement *element, bool unregister)
{
    CSVGElement *parent = element->GetParent();
    if (!parent)
        return;
    BeginRecordBatch();
    parent->Disown(element, unregister);
    m_pendingMoves.push_back({parent, element, nullptr, false});
    EndRecordBatch();
}

void CSVGDocument::SettlePendingMoves()
{
    if (m_pendingMoves.empty())
        return;
    std::vector<Move> moves;
    moves.swap(m_pendingMoves);
    std::vector<CSVGElement *> parents;
    PointerMap<CSVGElement, std::vector<std::pair<CSVGElement *, CSVGElement *>>> byParent;
    for (const Move &move : moves) {
        const auto entry = byParent.insert(move.parent);
        // A parent is noted at its first move even if it merely lost a child: its list of
        // placements is then empty, and it is settled all the same.
        if (entry.second)
            parents.push_back(move.parent);
        if (move.placed)
            entry.first->push_back({move.element, move.sibling});
    }
    for (CSVGElement *parent : parents)
        parent->SettleChildren(*byParent.find(parent));
    m_contentDirty = true;
}

void CSVGDocument::TakeOutPendingRemovals()
{
    if (m_pendingRemovals.empty())
        return;
    std::vector<CSVGElement *> removals;
    removals.swap(m_pendingRemovals);
    // Must come before the detaching, because UnselectTrees finds out what lies in a subtree by
    // climbing parent links.
    UnselectTrees(removals);
    std::vector<CSVGElement *> parents;
    PointerMap<CSVGElement, PointerSet<CSVGElement>> byParent;
    for (CSVGElement *element : removals) {
        CSVGElement *parent = element->GetParent();
        if (!parent)
            continue;
        auto &children = byParent[parent];
        // An empty set means the parent is met for the first time, since an element is inserted
        // right after. An element queued twice is kept once.
        if (children.empty())
            parents.push_back(parent);
        children.insert(element);
    }
    for (CSVGElement *parent : parents)
        parent->DetachChildren(byParent[parent], true);
    m_contentDirty = true;
    m_caretsResetPending = true;
}

void CSVGDocument::PutBackPendingRestores()
{
    if (m_pendingRestores.empty())
        return;
    std::vector<Restore> restores;
    restores.swap(m_pendingRestores);
    std::vector<CSVGElement *> parents;
    PointerMap<CSVGElement, std::vector<std::pair<CSVGElement *, CSVGElement *>>> byParent;
    for (const Restore &restore : restores) {
        auto &placements = byParent[restore.parent];
        if (placements.empty())
            parents.push_back(restore.parent);
        placements.push_back({restore.element, restore.after});
    }
    for (CSVGElement *parent : parents)
        parent->PlaceChildrenAfter(byParent[parent]);
    // Runs after all placements, since SelectElement looks at the parents to decide what gets
    // selected. Restored elements join the present selection rather than replace it.
    for (const Restore &restore : restores) {
        restore.element->RegisterIds();
        restore.element->UpdateCTM(nullptr);
        SelectElement(restore.element, Qt::green);
    }
    m_renumberPending = true;
    m_caretsResetPending = true;
    m_contentDirty = true;
}

void CSVGDocument::RenumberAfterRecord()
{
    if (m_recordBatch > 0)
        m_renumberPending = true;
    else
        RenumberElements();
}

void CSVGDocument::ResetCaretsAfterRecord()
{
    if (m_recordBatch > 0)
        m_caretsResetPending = true;
    else
        ResetCarets();
}

void CSVGDocument::RenumberElements()
{
    m_renumberNeeded = false;
    if (!m_root)
        return;
    static const int idAttribute = CSVGDictionary::AttrId(L"id");
    std::vector<CSVGElement *> elements;
    m_root->CollectElements(elements, true);
    int counter = 0;
    for (CSVGElement *element : elements) {
        // Numbers run from 1 in the collected order, so three elements get 1, 2 and 3 whatever
        // they had before. An id is made just for elements without one, which leaves references to
        // existing ids intact.
        element->SetOrderNumber(++counter);
        if (!element->HasAttributeValue(idAttribute))
            element->SetAttribute(L"id", MakeUniqueId(element->GetTagName()), false);
    }
}

void CSVGDocument::SelectAll()
{
    ClearSelection();
    if (m_root) {
        for (CSVGElement *child : m_root->Children()) {
            if (child->IsShape())
                SelectElement(child, Qt::green);
        }
    }
    m_overlayDirty = true;
}

// Covers the front element of the selection alone; the result is an empty rectangle when nothing
// is selected or that element is no shape.
CSVGRect CSVGDocument::GetSelectionBBox()
{
    if (m_selection.empty() || !m_selection.front()->IsShape())
        return CSVGRect();
    return static_cast<CSVGElementShape *>(m_selection.front())->GetDocumentBBox();
}

CActionComposite *CSVGDocument::OpenPendingAction(CActionComposite *parent)
{
    auto *action = new CActionComposite(this);
    // Refers to the record that CommitPendingAction completes; ForgetAction has to clear it when
    // that record goes away.
    m_pendingAction = action;
    if (parent)
        parent->add(action);
    else
        m_history->push(action);
    return action;
}

void CSVGDocument::BeginTransformAction(CActionComposite *parent)
{
    // A gesture already running keeps its record.
    if (m_pendingAction)
        return;
    CActionComposite *action = OpenPendingAction(parent);
    for (CSVGElement *element : m_selection)
        action->add(new CActionAttr(this, element, L"transform"));
}

void CSVGDocument::CommitPendingAction()
{
    if (!m_pendingAction)
        return;
    for (const auto &child : m_pendingAction->GetChildren()) {
        if (child->GetKind() == CActionBase::Attribute)
            child->Update();
    }
    m_pendingAction = nullptr;
}

void CSVGDocument::ForgetAction(const CActionBase *record)
{
    if (m_pendingAction == record)
        m_pendingAction = nullptr;
}

void CSVGDocument::UnselectTree(CSVGElement *element)
{
    if (element)
        UnselectTrees({element});
}

void CSVGDocument::UnselectTrees(const std::vector<CSVGElement *> &elements)
{
    const PointerSet<CSVGElement> tops(elements.begin(), elements.end());
    // Climbs the parent links until it meets a member of tops. Null lies within nothing, so an
    // unset focused child needs no test of its own.
    const auto within = [&tops](const CSVGElement *e) {
        for (; e; e = e->GetParent()) {
            if (tops.contains(e))
                return true;
        }
        return false;
    };
    size_t below = elements.size();
    for (const CSVGElement *element : elements)
        below += size_t(element->ChildCount());
    // Takes the cheaper way: with 3 selected, 3 marked and one group of 200 children going, 6 is
    // below 201 and those 6 are checked; with 1000 selected and one childless element going, the
    // subtree is walked instead.
    if (m_selection.size() + size_t(m_marks->count()) < below) {
        // Few are selected and marked: each is asked whether it lies inside.
        std::vector<CSVGElement *> inside;
        for (CSVGElement *selected : m_selection) {
            if (within(selected))
                inside.push_back(selected);
        }
        for (int i = 0; i < m_marks->count(); ++i) {
            if (within(m_marks->at(i)->shape()))
                inside.push_back(m_marks->at(i)->shape());
        }
        // Applied after both loops, because unselecting changes the very lists they run over. An
        // element both selected and marked is listed twice, and its second Remove finds nothing.
        UnselectElements(inside);
    } else {
        // Only the elements of the subtrees are looked at, all in one pass.
        std::vector<CSVGElement *> inside;
        for (CSVGElement *element : elements)
            element->CollectElements(inside, true);
        UnselectElements(inside);
    }
    if (within(m_focusedChild))
        ClearFocusedChild();
    if (within(m_handleHit->shape))
        *m_handleHit = CHandlePoint();
    m_overlayDirty = true;
}
