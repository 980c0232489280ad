#include "actionhistory.h"

#include "selectionmarks.h"
#include "svgdocument.h"

#include <algorithm>

namespace {

const QColor kSelected = Qt::green;

// The child of the parent that stands just before the element, or null.
CSVGElement *SiblingBefore(CSVGElement *element)
{
    return element ? element->PreviousSibling() : nullptr;
}

// Puts the element right after a sibling, or first when there is none.
void PlaceAfter(CSVGElement *parent, CSVGElement *element, CSVGElement *sibling)
{
    if (sibling && sibling->GetParent() == parent)
        parent->InsertAfter(element, sibling, true);
    else
        parent->InsertBefore(element, nullptr, true, true);
}

// Shows an element that a record has just changed: placed anew, selected.
void ShowChanged(CSVGDocument *document, CSVGElement *element)
{
    element->UpdateCTM(nullptr);
    document->SelectElement(element, kSelected);
    document->ResetCaretsAfterRecord();
    document->InvalidateContent();
}

bool IsIdentity(const CSVGMatrix &m)
{
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.e == 0 && m.f == 0;
}

// The transform text only: the caller works out the CTMs once all are set.
void SetTransform(CSVGElement *element, const std::wstring &transform)
{
    element->SetAttribute(L"transform", transform, true);
}

} // namespace

// Composite

CActionComposite::~CActionComposite()
{
    // The document may hold it as the pending action of a gesture.
    if (m_document)
        m_document->ForgetAction(this);
}

std::wstring CActionComposite::Undo()
{
    m_document->BeginRecordBatch();
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
        (*it)->Undo();
    m_document->EndRecordBatch();
    return std::wstring();
}

std::wstring CActionComposite::Redo()
{
    m_document->BeginRecordBatch();
    for (auto &child : m_children)
        child->Redo();
    m_document->EndRecordBatch();
    return std::wstring();
}

// Addition

CActionAdd::CActionAdd(CSVGDocument *document, CSVGElement *parent, CSVGElement *element)
    : CActionBase(Addition, document), m_element(element), m_parent(parent)
{
}

CActionAdd::CActionAdd(CSVGDocument *document, CSVGElement *parent, CSVGElement *element,
                       SVGIdEntry *idEntry)
    : CActionAdd(document, parent, element)
{
    m_idEntry = idEntry;
}

CActionAdd::~CActionAdd() = default;

std::wstring CActionAdd::Undo()
{
    if (!m_element)
        return std::wstring();
    m_document->UnselectTree(m_element);
    m_document->InvalidateContent();
    // The element holds the id it held when added: records undone before
    // this one took back any later change.
    CSVGElement *parent = m_element->GetParent();
    if (!m_idEntry)
        m_element->RemoveFromParent(true);
    else if (parent && parent->DetachChild(m_element))
        m_document->VacateId(m_idEntry);
    m_held.reset(m_element);
    return std::wstring();
}

std::wstring CActionAdd::Redo()
{
    if (!m_element)
        return std::wstring();
    m_held.release();
    if (m_parent->AddChild(m_element, !m_idEntry, true) && m_idEntry)
        m_element->RegisterIds(m_idEntry);
    m_element->UpdateCTM(nullptr);
    m_document->SelectElement(m_element, kSelected);
    m_document->InvalidateContent();
    return std::wstring();
}

// Deletion

CActionDel::CActionDel(CSVGDocument *document, CSVGElement *element)
    : CActionDel(document, element, SiblingBefore(element))
{
}

CActionDel::CActionDel(CSVGDocument *document, CSVGElement *element, CSVGElement *previousSibling)
    : CActionBase(Deletion, document), m_previousSibling(previousSibling),
      m_element(element), m_parent(element->GetParent()), m_held(element)
{
}

CActionDel::~CActionDel() = default;

std::wstring CActionDel::Undo()
{
    m_held.release();
    m_document->RestoreElement(m_parent, m_element, m_previousSibling);
    return std::wstring();
}

std::wstring CActionDel::Redo()
{
    m_document->TakeOutElement(m_element);
    m_held.reset(m_element);
    return std::wstring();
}

// Attribute

CActionAttr::CActionAttr(CSVGDocument *document, CSVGElement *element, const std::wstring &name)
    : CActionBase(Attribute, document), m_element(element), m_name(name),
      m_old(element->GetAttributeState(name)), m_new(m_old)
{
}

CActionAttr::CActionAttr(CSVGDocument *document, CSVGElement *element, const std::wstring &name,
                         const std::wstring &oldValue)
    : CActionBase(Attribute, document), m_element(element), m_name(name),
      m_old{oldValue, !oldValue.empty()}, m_new(element->GetAttributeState(name))
{
}

void CActionAttr::Update()
{
    m_new = m_element->GetAttributeState(m_name);
}

std::wstring CActionAttr::Undo()
{
    Apply(m_old);
    return std::wstring();
}

std::wstring CActionAttr::Redo()
{
    Apply(m_new);
    return std::wstring();
}

void CActionAttr::Apply(const CSVGElement::AttributeState &state)
{
    m_element->RestoreAttribute(m_name, state, true);
    ShowChanged(m_document, m_element);
}

// Character data

CActionValue::CActionValue(CSVGDocument *document, CSVGElement *element)
    : CActionBase(TextValue, document), m_element(element), m_oldText(element->GetText()),
      m_newText(m_oldText)
{
}

void CActionValue::Update()
{
    m_newText = m_element->GetText();
}

std::wstring CActionValue::Undo()
{
    Apply(m_oldText);
    return std::wstring();
}

std::wstring CActionValue::Redo()
{
    Apply(m_newText);
    return std::wstring();
}

void CActionValue::Apply(const std::wstring &text)
{
    m_element->SetText(text, true);
    ShowChanged(m_document, m_element);
}

// Drawing order

CActionLayer::CActionLayer(CSVGDocument *document, CSVGElement *element)
    : CActionBase(Deletion, document), m_element(element), m_parent(element->GetParent()),
      m_siblingBefore(SiblingBefore(element)), m_siblingAfter(m_siblingBefore)
{
}

void CActionLayer::Update()
{
    m_siblingAfter = SiblingBefore(m_element);
}

std::wstring CActionLayer::Undo()
{
    PlaceAfter(m_siblingBefore);
    return std::wstring();
}

std::wstring CActionLayer::Redo()
{
    PlaceAfter(m_siblingAfter);
    return std::wstring();
}

void CActionLayer::PlaceAfter(CSVGElement *sibling)
{
    ::PlaceAfter(m_parent, m_element, sibling);
    m_document->RenumberElements();
    m_document->InvalidateContent();
}

// Grouping

CActionGroup::CActionGroup(CSVGDocument *document, CSVGElement *group,
                           const std::vector<CSVGElement *> &formerNextSiblings)
    : CActionBase(Deletion, document), m_group(group), m_parent(group->GetParent()),
      m_members(group->Children()), m_formerNext(formerNextSiblings)
{
    m_formerNext.resize(m_members.size(), nullptr);
}

CActionGroup::~CActionGroup() = default;

std::wstring CActionGroup::Undo()
{
    m_document->UnselectTree(m_group);
    m_document->ClearFocusedChild();
    // The children keep their order; the group's place is remembered so that
    // a redo puts the group back exactly where it stood.
    m_nextSibling = m_group->NextSibling();
    m_movedChildren = m_group->DetachAllChildren();
    m_parent->PlaceChildrenBefore(FormerPlaces());
    for (CSVGElement *child : m_movedChildren)
        m_document->SelectElement(child, kSelected);
    // Selecting built the children's marks; only a caret elsewhere needs dropping.
    if (m_document->GetMarks().textCaret())
        m_document->ResetCarets();
    m_group->RemoveFromParent(true);
    m_held.reset(m_group);
    return std::wstring();
}

std::vector<std::pair<CSVGElement *, CSVGElement *>> CActionGroup::FormerPlaces() const
{
    std::vector<std::pair<CSVGElement *, CSVGElement *>> placements;
    placements.reserve(m_movedChildren.size());
    // The group holds the members it was made of, as the records after it
    // were undone: each goes back before the sibling it stood before.
    if (m_movedChildren == m_members) {
        for (size_t i = 0; i < m_members.size(); ++i)
            placements.push_back({m_members[i], m_formerNext[i]});
        return placements;
    }
    PointerMap<CSVGElement, CSVGElement *> formerNext;
    formerNext.reserve(m_members.size());
    for (size_t i = 0; i < m_members.size(); ++i)
        formerNext[m_members[i]] = m_formerNext[i];
    for (CSVGElement *child : m_movedChildren) {
        CSVGElement *const *next = formerNext.find(child);
        placements.push_back({child, next ? *next : nullptr});
    }
    return placements;
}

std::wstring CActionGroup::Redo()
{
    m_document->UnselectElements(m_movedChildren);
    const PointerSet<CSVGElement> moved(m_movedChildren.begin(), m_movedChildren.end());
    m_parent->DetachChildren(moved);
    m_group->PlaceChildrenBefore(m_movedChildren, nullptr);
    m_held.release();
    // The ids below the group never left the document, as grouping entered
    // none of them: only the group's own id, which the undo took out, goes back.
    const bool anchored = m_nextSibling && m_nextSibling->GetParent() == m_parent;
    if (anchored ? m_parent->InsertBefore(m_group, m_nextSibling, false, true)
                 : m_parent->AddChild(m_group, false, true))
        m_group->RegisterOwnId();
    // Without a transform of its own the group leaves its children the CTMs
    // they had in the parent, where the undo left them.
    if (IsIdentity(m_group->GetTransformMatrix()))
        m_group->UpdateOwnCTM();
    else
        m_group->UpdateCTM(nullptr);
    m_movedChildren.clear();
    m_document->SelectElement(m_group, kSelected);
    return std::wstring();
}

// Ungrouping

CActionUnGroup::CActionUnGroup(CSVGDocument *document, CSVGElement *group, CSVGElement *nextSibling)
    : CActionBase(Deletion, document), m_group(group), m_parent(group->GetParent()),
      m_nextSibling(nextSibling), m_held(group), m_children(group->Children())
{
    // Kept as written, so that an undo gives every child its transform text back.
    for (CSVGElement *child : m_children)
        m_childTransforms.push_back(child->GetAttributeState(L"transform"));
}

CActionUnGroup::~CActionUnGroup() = default;

std::wstring CActionUnGroup::Undo()
{
    // Every move below waits for the end of the batch, so that undoing the
    // ungrouping of many groups makes one pass over the parent's children.
    m_document->BeginRecordBatch();
    m_held.release();
    m_document->MoveInto(m_parent, m_group, m_nextSibling);
    // Records undone before this one may have selected the children while
    // they stood on their own; inside the group again, only the group is.
    m_document->UnselectTrees(m_children);
    bool idsLeft = false;
    for (CSVGElement *child : m_children) {
        if (child->GetParent() == m_parent) {
            m_document->MoveOut(child, false);
        } else if (child->GetParent()) {
            child->RemoveFromParent(false);
            idsLeft = true;
        }
    }
    m_group->PlaceChildrenBefore(m_children, nullptr);
    // The children's ids stayed entered as they moved (ungrouping takes
    // none out): only the group's own id goes back, unless a child left
    // another parent, taking its id along.
    if (idsLeft)
        m_group->RegisterIds();
    else
        m_group->RegisterOwnId();
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i]->IsShape())
            m_children[i]->RestoreAttribute(L"transform", m_childTransforms[i], true);
    }
    m_group->UpdateCTM(nullptr);
    m_document->SelectElement(m_group, kSelected);
    m_document->EndRecordBatch();
    return std::wstring();
}

std::wstring CActionUnGroup::Redo()
{
    if (m_group->GetParent() != m_parent)
        return std::wstring();
    m_document->BeginRecordBatch();
    const CSVGMatrix groupTransform = m_group->GetTransformMatrix();
    // Every child leaves the group as the ungrouping moved it, taking the
    // group's place: shapes take the group's transform over and are
    // selected, other elements only move. Detached, not removed, so that
    // their ids stay registered.
    const std::vector<CSVGElement *> children = m_group->DetachAllChildren();
    for (CSVGElement *child : children)
        m_document->MoveInto(m_parent, child, m_group);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        CSVGElement *child = *it;
        if (!child->IsShape())
            continue;
        CSVGMatrix transform = groupTransform;
        transform.Multiply(child->GetTransformMatrix());
        if (transform.IsFinite())
            SetTransform(child, transform.ToString());
        child->UpdateCTM(nullptr);
        m_document->SelectElement(child, kSelected);
    }
    m_document->UnselectTree(m_group);
    m_document->MoveOut(m_group, true);
    m_held.reset(m_group);
    m_document->EndRecordBatch();
    return std::wstring();
}

// History

void CActionHistory::push(CActionBase *record)
{
    m_cursor = std::min(m_cursor, m_actions.size());
    m_actions.erase(m_actions.begin() + long(m_cursor), m_actions.end());
    m_actions.emplace_back(record);
    m_cursor = m_actions.size();
}

std::wstring CActionHistory::Undo()
{
    if (m_cursor == 0)
        return std::wstring();
    --m_cursor;
    return m_actions[m_cursor]->Undo();
}

std::wstring CActionHistory::Redo()
{
    if (m_cursor >= m_actions.size())
        return std::wstring();
    const std::wstring result = m_actions[m_cursor]->Redo();
    ++m_cursor;
    return result;
}

void CActionHistory::dropLast()
{
    if (m_cursor == 0 || m_cursor > m_actions.size())
        return;
    --m_cursor;
    m_actions.erase(m_actions.begin() + long(m_cursor), m_actions.end());
}

CActionBase *CActionHistory::newest() const
{
    if (m_cursor == 0 || m_cursor > m_actions.size())
        return nullptr;
    return m_actions[m_cursor - 1].get();
}

void CActionHistory::clear()
{
    m_actions.clear();
    m_cursor = 0;
}
