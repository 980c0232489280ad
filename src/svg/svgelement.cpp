/*
 * Implements the tree node of an SVG drawing: its attributes, text and children, its transforms
 * and its writing as markup. Attribute names the dictionary knows are stored by number, the others
 * in a map made on first need. An element owns its children through raw pointers and deletes them
 * with itself, while a child taken out belongs to the caller. Changes to the tree keep parent and
 * document pointers in step and tell the document, which holds the ids and the grid. CTMs are
 * worked out from the top down, so a parent's has to be current before its children's.
 */
#include "svgelement.h"

#include "svgdictionary.h"
#include "svgdocument.h"
#include "svgxmltext.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace {

// The dictionary is asked at the first call and not during static initialisation, so the result
// does not depend on the order in which source files are initialised.
int TransformAttrId()
{
    static const int id = CSVGDictionary::AttrId(L"transform");
    return id;
}

} // namespace

CSVGElement::CSVGElement(CSVGDocument *document, const std::wstring &tagName, int tagId)
    : m_tagId(tagId), m_document(document)
{
    // Names of the dictionary are shared by every element that carries them.
    const std::wstring *known = CSVGDictionary::TagNameOf(tagName);
    // A name the dictionary lacks is kept by the element itself. m_tagName then points into
    // m_ownTagName, which must not be replaced while the element lives.
    if (!known) {
        m_ownTagName = std::make_unique<std::wstring>(tagName);
        known = m_ownTagName.get();
    }
    m_tagName = known;
}

// Children are deleted along with the element, but the parent's list is not touched: an element
// that still hangs in a tree has to be removed from it before it is deleted.
CSVGElement::~CSVGElement()
{
    // A document is an element too and can be its own m_document; its derived part is already gone
    // when this body runs, so it is not called.
    if (m_document && m_document != this)
        m_document->ForgetElement(this);
    for (CSVGElement *child : m_children) {
        child->m_parent = nullptr;
        delete child;
    }
}

// The document does the making, so an element without one cannot be copied. Clone and Duplicate
// pass the null on to their callers.
CSVGElement *CSVGElement::CreateSameKind() const
{
    if (!m_document)
        return nullptr;
    // A comment node is made from the factory's node name, not its own tag name.
    return m_document->CreateElement(m_tagId == SVGTag::Comment ? L"comment_node" : *m_tagName);
}

// Copies the attribute stores as they are, held empty values included, without going through
// SetAttribute for each. The id is the exception: the copy must not answer to the original's.
CSVGElement *CSVGElement::Clone(bool deep)
{
    CSVGElement *copy = CreateSameKind();
    if (!copy)
        return nullptr;
    copy->m_attributes = m_attributes;
    copy->m_hasTransform = m_hasTransform;
    if (m_otherAttributes)
        copy->m_otherAttributes = std::make_unique<std::map<std::wstring, std::wstring>>(*m_otherAttributes);
    // This empties m_id as well as the attribute, so that registering the copy later enters no id
    // for it.
    copy->SetAttribute(L"id", L"", true);
    copy->SetText(GetText(), true);
    if (deep)
        CopyChildrenInto(copy, true);
    return copy;
}

// Unlike Clone, this keeps the id and sends each value through SetAttribute, so m_id follows and
// the id is registered for the copy. An attribute held with an empty value is not carried over
// unless the document is reading, because storing an empty value erases.
CSVGElement *CSVGElement::Duplicate(bool deep)
{
    CSVGElement *copy = CreateSameKind();
    if (!copy)
        return nullptr;
    for (const auto &attribute : m_attributes)
        copy->SetAttribute(CSVGDictionary::AttrName(attribute.first), attribute.second, false);
    for (const auto &attribute : OtherAttributes())
        copy->SetAttribute(attribute.first, attribute.second, false);
    copy->SetText(GetText(), false);
    if (deep)
        CopyChildrenInto(copy, false);
    return copy;
}

void CSVGElement::CopyChildrenInto(CSVGElement *copy, bool cloneChildren)
{
    for (CSVGElement *child : m_children) {
        CSVGElement *childCopy = cloneChildren ? child->Clone(true) : child->Duplicate(true);
        // The flag doubles as notify: adding children marks the document as modified for a Clone,
        // not for a Duplicate. A child that could not be made is left out with everything below
        // it.
        if (childCopy)
            copy->AddChild(childCopy, true, cloneChildren);
    }
}

void CSVGElement::SetAttribute(const std::wstring &name, const std::wstring &value, bool notify)
{
    StoreAttribute(name, value, notify);
}

void CSVGElement::StoreAttribute(const std::wstring &name, const std::wstring &value, bool notify)
{
    const int id = CSVGDictionary::AttrId(name);
    if (id >= 0)
        StoreAttributeById(id, value, notify);
    else if (!name.empty())
        StoreOtherAttribute(name, value, notify);
    // m_id mirrors the attribute, because registration works from the member. An empty value
    // empties the member and registers nothing.
    if (name == L"id") {
        m_id = value;
        RegisterOwnId();
    }
}

void CSVGElement::StoreAttributeById(int id, const std::wstring &value, bool notify)
{
    // An empty value from a file is kept and written back; one set by the
    // program takes the attribute away.
    if (value.empty() && !(m_document && m_document->IsReading()))
        EraseAttributeById(id);
    else
        PutAttributeById(id, value);
    // Without notify neither the document nor the geometry is marked; a caller that passes false
    // has to see to both where they matter.
    if (notify) {
        SetDocumentModified();
        SetNeedsUpdate(true);
    }
}

void CSVGElement::StoreOtherAttribute(const std::wstring &name, const std::wstring &value, bool notify)
{
    if (value.empty() && !(m_document && m_document->IsReading())) {
        if (m_otherAttributes)
            m_otherAttributes->erase(name);
    } else {
        PutOtherAttribute(name, value);
    }
    if (notify) {
        SetDocumentModified();
        SetNeedsUpdate(true);
    }
}

// Keys are 16 bits wide, so attribute numbers must stay below 65536 to remain distinct.
void CSVGElement::PutAttributeById(int id, const std::wstring &value)
{
    m_attributes[uint16_t(id)] = value;
    // Raised here and lowered by erasing. GetTransformMatrix does not search at all while the flag
    // is false, so any new way of storing a transform has to set it.
    m_hasTransform = m_hasTransform || id == TransformAttrId();
}

void CSVGElement::EraseAttributeById(int id)
{
    m_attributes.erase(uint16_t(id));
    if (id == TransformAttrId())
        m_hasTransform = false;
}

void CSVGElement::PutOtherAttribute(const std::wstring &name, const std::wstring &value)
{
    if (!m_otherAttributes)
        m_otherAttributes = std::make_unique<std::map<std::wstring, std::wstring>>();
    (*m_otherAttributes)[name] = value;
}

// Gives a shared empty map when the element has none of its own, so that callers can loop without
// a test. The reference ends with the element's map, which RemoveAllAttributes frees.
const std::map<std::wstring, std::wstring> &CSVGElement::OtherAttributes() const
{
    static const std::map<std::wstring, std::wstring> none;
    return m_otherAttributes ? *m_otherAttributes : none;
}

std::wstring CSVGElement::GetAttribute(const std::wstring &name)
{
    return GetAttributeState(name).value;
}

// Tells an attribute held with an empty value from one that is missing; GetAttribute returns an
// empty string for both.
CSVGElement::AttributeState CSVGElement::GetAttributeState(const std::wstring &name) const
{
    const std::wstring *value = FindAttribute(name);
    return value ? AttributeState{*value, true} : AttributeState();
}

// The pointer leads into the element's own store and is good only until the attributes next
// change.
const std::wstring *CSVGElement::FindAttribute(const std::wstring &name) const
{
    const int id = CSVGDictionary::AttrId(name);
    if (id < 0) {
        const auto &others = OtherAttributes();
        const auto it = others.find(name);
        return it == others.end() ? nullptr : &it->second;
    }
    const auto it = m_attributes.find(uint16_t(id));
    return it == m_attributes.end() ? nullptr : &it->second;
}

// Puts back what GetAttributeState returned. SetAttribute takes an empty value as a removal, so a
// held empty one needs the second step: the state with an empty value and held true ends as an
// empty attribute, the one with held false ends as no attribute.
void CSVGElement::RestoreAttribute(const std::wstring &name, const AttributeState &state, bool notify)
{
    SetAttribute(name, state.value, notify);
    if (state.held && state.value.empty())
        HoldEmptyAttribute(name);
}

// Stores the empty value past the rule that erases it, and marks nothing as changed: in
// RestoreAttribute the SetAttribute before it deals with that.
void CSVGElement::HoldEmptyAttribute(const std::wstring &name)
{
    const int id = CSVGDictionary::AttrId(name);
    if (id >= 0)
        PutAttributeById(id, std::wstring());
    else if (!name.empty())
        PutOtherAttribute(name, std::wstring());
}

// An attribute held with an empty value counts as having none.
bool CSVGElement::HasAttributeValue(int attrId) const
{
    const auto it = m_attributes.find(uint16_t(attrId));
    return it != m_attributes.end() && !it->second.empty();
}

// Neither the document nor the geometry is marked here, and the result is true even when the
// attribute was not there.
bool CSVGElement::RemoveAttribute(const std::wstring &name)
{
    const int id = CSVGDictionary::AttrId(name);
    if (id >= 0)
        EraseAttributeById(id);
    else if (m_otherAttributes)
        m_otherAttributes->erase(name);
    return true;
}

bool CSVGElement::RemoveAllAttributes()
{
    m_attributes.clear();
    m_hasTransform = false;
    m_otherAttributes.reset();
    return true;
}

std::wstring CSVGElement::GetText()
{
    return m_text;
}

void CSVGElement::SetText(const std::wstring &text, bool notify)
{
    StoreText(text, notify);
}

// The geometry is marked whatever notify says; here notify decides only about the document's
// modified state, unlike in the attribute setters.
void CSVGElement::StoreText(const std::wstring &text, bool notify)
{
    m_text = text;
    SetNeedsUpdate(true);
    if (notify)
        SetDocumentModified();
}

bool CSVGElement::WriteXml(std::wstring &out, int depth)
{
    SVGXmlText::Output output(out);
    return WriteMarkup(output, depth);
}

bool CSVGElement::WriteMarkup(SVGXmlText::Output &out, int depth)
{
    return WriteElementXml(out, depth);
}

bool CSVGElement::WriteElementXml(SVGXmlText::Output &out, int depth)
{
    // A negative depth writes the element inside character data, where every
    // added blank or line break would become part of the text.
    const bool inlineHere = depth < 0;
    WriteIndent(out, depth);
    AppendStartTag(out);
    out += L'>';
    // Counted after the closing bracket of the start tag, so an unchanged count further down means
    // that neither the text nor any child wrote anything.
    const size_t opened = out.Written();
    SVGXmlText::AppendEscapedText(out, m_text);
    // Once a level is inline, all levels below it are too: a group at depth 2 writes its children
    // at 3, while a text element at depth 2 hands them -1, and they hand -1 on.
    const bool inlineChildren = inlineHere || HoldsCharacterData();
    for (CSVGElement *child : m_children)
        child->WriteMarkup(out, inlineChildren ? -1 : depth + 1);
    // Without text, and with children that all write nothing (paint servers
    // nothing names), the element is empty: written as it reads back, not
    // with a blank inside.
    if (out.Written() == opened) {
        // Steps back over the closing bracket of the start tag, so that the slash can follow the
        // last attribute.
        out.TakeBackTo(opened - 1);
        out += inlineHere ? L"/>" : L"/>\n";
        return true;
    }
    if (!inlineChildren)
        WriteIndent(out, depth);
    out += L"</";
    out += *m_tagName;
    out += inlineHere ? L">" : L">\n";
    return true;
}

bool CSVGElement::IsTextNode() const
{
    switch (m_tagId) {
    case SVGTag::TextNode:
    case SVGTag::DataSection:
    case SVGTag::Comment:
    case SVGTag::Doctype:
    case SVGTag::TextContent:
        return true;
    default:
        return false;
    }
}

bool CSVGElement::HoldsCharacterData() const
{
    // Text and tspan elements count even when they are empty, so blanks are never added inside
    // them.
    if (m_tagId == SVGTag::Text || m_tagId == SVGTag::Tspan || !m_text.empty())
        return true;
    // Comments and doctypes are left out here although IsTextNode includes them: a comment among a
    // group's shapes does not turn the group's content into text, and the indenting goes on.
    return std::any_of(m_children.begin(), m_children.end(), [](const CSVGElement *child) {
        const int tag = child->m_tagId;
        return tag == SVGTag::TextNode || tag == SVGTag::DataSection || tag == SVGTag::TextContent;
    });
}

// Leaves the tag open, without its closing bracket, which the caller adds.
void CSVGElement::AppendStartTag(SVGXmlText::Output &out) const
{
    // Built as it is written, never kept: a saved drawing holds no second
    // copy of its text.
    out += L'<';
    out += *m_tagName;
    for (const auto &attribute : m_attributes) {
        const std::wstring &name = CSVGDictionary::AttrName(attribute.first);
        // A number without a name in the dictionary is skipped, since an attribute cannot be
        // written without one.
        if (!name.empty())
            AppendAttribute(out, name, attribute.second);
    }
    for (const auto &attribute : OtherAttributes())
        AppendAttribute(out, attribute.first, attribute.second);
}

void CSVGElement::AppendAttribute(SVGXmlText::Output &out, const std::wstring &name, const std::wstring &value)
{
    out += L' ';
    out += name;
    out += L"=\"";
    SVGXmlText::AppendEscapedAttribute(out, value);
    out += L'"';
}

void CSVGElement::WriteIndent(SVGXmlText::Output &out, int depth) const
{
    // Blanks in front of a tspan or text content would read back as part of the surrounding text.
    // Other elements get one blank per level, three at depth 3.
    if (depth < 0 || m_tagId == SVGTag::Tspan || m_tagId == SVGTag::TextContent)
        return;
    out.append(size_t(std::max(depth, 0)), L' ');
}

void CSVGElement::GetAttributeNames(std::set<std::wstring> &names)
{
    for (const auto &attribute : m_attributes)
        names.insert(CSVGDictionary::AttrName(attribute.first));
    for (const auto &attribute : OtherAttributes())
        names.insert(attribute.first);
}

// An element shown through a use element hangs from that element's content CTM in place of its
// parent's. The children are passed null, because the CTM they build on, this element's, already
// contains the use.
void CSVGElement::UpdateCTM(CSVGElement *use)
{
    if (use) {
        CSVGMatrix ctm = use->ContentCTM();
        ctm.Multiply(GetTransformMatrix());
        m_ctm = ctm;
    } else {
        UpdateOwnCTM();
    }
    for (CSVGElement *child : m_children)
        child->UpdateCTM(nullptr);
}

void CSVGElement::UpdateOwnCTM()
{
    CSVGMatrix ctm;
    if (m_parent)
        ctm = m_parent->GetCTM();
    // The parent's matrix comes first and the own transform second: in a parent scaled by 2, a
    // child moved by 5 has its origin at 10.
    ctm.Multiply(GetTransformMatrix());
    m_ctm = ctm;
}

// Replaces a transform list by the single matrix it amounts to, here and in the whole subtree. An
// element without a transform gets none, and each one rewritten marks the document as modified
// even if the text comes out the same.
void CSVGElement::NormalizeTransform()
{
    const std::wstring transform = GetAttribute(L"transform");
    if (!transform.empty()) {
        CSVGMatrix matrix;
        matrix.Parse(transform);
        SetAttribute(L"transform", matrix.ToString(), true);
    }
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
        (*it)->NormalizeTransform();
}

// Null, the element itself and its ancestors are refused: taking one of them would close the tree
// into a ring, and the recursive walks over it would not end. A child that has a parent passes;
// callers that cannot accept one test for it.
bool CSVGElement::CanTake(const CSVGElement *child) const
{
    return child && child != this && !child->IsAncestorOf(this);
}

bool CSVGElement::IsAncestorOf(const CSVGElement *element) const
{
    for (const CSVGElement *e = element ? element->m_parent : nullptr; e; e = e->m_parent) {
        if (e == this)
            return true;
    }
    return false;
}

// Expects a child that passed CanTake and has no parent, and a position in the present list. Ids
// are not entered here, and of the subtree only its top gets the document pointer.
void CSVGElement::Attach(CSVGElement *child, std::vector<CSVGElement *>::iterator where)
{
    // An unrendered parent makes the child unrendered, but a rendered one does not switch the flag
    // back on.
    if (!m_rendered)
        child->m_rendered = false;
    m_children.insert(where, child);
    child->m_parent = this;
    child->m_document = m_document;
    child->SetNeedsUpdate(true);
    TreeChanged();
}

bool CSVGElement::AddChild(CSVGElement *child, bool registerIds, bool notify)
{
    return AddChildAt(child, m_children.end(), registerIds, notify);
}

bool CSVGElement::PrependChild(CSVGElement *child, bool registerIds, bool notify)
{
    return AddChildAt(child, m_children.begin(), registerIds, notify);
}

bool CSVGElement::AddChildAt(CSVGElement *child, std::vector<CSVGElement *>::iterator where,
                             bool registerIds, bool notify)
{
    // A child that still has a parent is refused, not moved; AppendChild takes it out first. After
    // a false return the child still belongs to whoever held it.
    if (!CanTake(child) || child->m_parent)
        return false;
    Attach(child, where);
    // Only the new subtree needs entering: the rest of the tree already is.
    if (registerIds)
        child->RegisterIds();
    if (notify)
        SetDocumentModified();
    return true;
}

bool CSVGElement::AppendChild(CSVGElement *child, bool notify)
{
    if (!CanTake(child))
        return false;
    if (child->m_parent) {
        if (notify)
            SetDocumentModified();
        // AddChild accepts only a child without a parent. CanTake was asked before this, so a
        // refused child stays where it was.
        child->m_parent->RemoveChild(child, notify);
    }
    return AddChild(child, true, notify);
}

// First half of a move. Every refusal comes before the removal, so a false return leaves the child
// in its old place. The reference is either null or a child of this element.
bool CSVGElement::TakeForMove(CSVGElement *child, CSVGElement *reference)
{
    if (!CanTake(child) || child == reference || (reference && reference->m_parent != this))
        return false;
    if (child->m_parent) {
        SetDocumentModified();
        child->m_parent->RemoveChild(child, true);
    }
    child->SetNeedsUpdate(true);
    return true;
}

void CSVGElement::PlaceMoved(CSVGElement *child, std::vector<CSVGElement *>::iterator where,
                             bool registerIds)
{
    // Unlike AddChild, a move keeps the child's rendered flag.
    m_children.insert(where, child);
    // Both pointers are set before the ids are registered, since registration goes through
    // m_document.
    child->m_parent = this;
    child->m_document = m_document;
    TreeChanged();
    if (registerIds)
        child->RegisterIds();
}

// A null reference means the front of the list. The notify flag governs only the final mark:
// taking the child from an old parent marks the document regardless.
bool CSVGElement::InsertBefore(CSVGElement *child, CSVGElement *reference, bool registerIds,
                               bool notify)
{
    if (child && child == reference)
        return true;
    if (!TakeForMove(child, reference))
        return false;
    if (m_children.empty())
        return AddChild(child, registerIds, true);
    // The position is looked up after the child was taken out, because it may have stood in this
    // same list. Moving A before C in A B C first leaves B C, and the insertion gives B A C.
    PlaceMoved(child,
               reference ? std::find(m_children.begin(), m_children.end(), reference)
                         : m_children.begin(),
               registerIds);
    if (notify)
        SetDocumentModified();
    return true;
}

// A null reference means the end of the list, where InsertBefore takes it as the front.
bool CSVGElement::InsertAfter(CSVGElement *child, CSVGElement *reference, bool registerIds)
{
    if (child && child == reference)
        return true;
    if (!TakeForMove(child, reference))
        return false;
    // The last child is asked for only when there is a reference, and a reference is a child here,
    // so the list is not empty at that point.
    if (!reference || reference == m_children.back())
        return AddChild(child, registerIds, true);
    PlaceMoved(child, std::find(m_children.begin(), m_children.end(), reference) + 1, registerIds);
    SetDocumentModified();
    return true;
}

std::vector<CSVGElement *>::iterator CSVGElement::FindChild(const CSVGElement *child)
{
    // From the end: records undo the newest additions first, and those stand last.
    const auto it = std::find(m_children.rbegin(), m_children.rend(), child);
    // The base of a reverse iterator stands one past the element it refers to, hence the step
    // back; for the last child the base is the end of the list.
    return it == m_children.rend() ? m_children.end() : std::prev(it.base());
}

void CSVGElement::ChildrenChanged()
{
    // The element's own outline (a group's) changes; its other children stay as they are.
    m_needsUpdate = true;
    TreeChanged();
}

// The caller owns the child afterwards. It keeps its document pointer, so its destructor can still
// tell the document that it is gone.
bool CSVGElement::RemoveChild(CSVGElement *child, bool notify)
{
    const auto it = FindChild(child);
    if (!child || it == m_children.end())
        return false;
    if (m_document) {
        m_document->UnregisterId(child);
        m_document->RemoveFromGrid(child);
    }
    child->m_parent = nullptr;
    m_children.erase(it);
    ChildrenChanged();
    if (notify)
        SetDocumentModified();
    return true;
}

void CSVGElement::RemoveFromParent(bool notify)
{
    if (m_parent)
        m_parent->RemoveChild(this, notify);
}

// Differs from RemoveChild in leaving the ids registered and in marking the document as modified
// in every case of success.
bool CSVGElement::DetachChild(CSVGElement *child)
{
    const auto it = FindChild(child);
    if (!child || it == m_children.end())
        return false;
    // Out of the tree, out of the view: it is entered again where it lands.
    if (m_document)
        m_document->RemoveFromGrid(child);
    child->m_parent = nullptr;
    m_children.erase(it);
    ChildrenChanged();
    SetDocumentModified();
    return true;
}

// Splits the list in one walk, so both the children returned and those that stay keep their order.
// Pointers in the set that are no children here have no effect. The caller owns what is returned.
std::vector<CSVGElement *> CSVGElement::DetachChildren(const PointerSet<CSVGElement> &which,
                                                       bool unregister)
{
    std::vector<CSVGElement *> taken, kept;
    for (CSVGElement *child : m_children)
        (which.contains(child) ? taken : kept).push_back(child);
    m_children.swap(kept);
    Release(taken, unregister);
    return taken;
}

void CSVGElement::Release(const std::vector<CSVGElement *> &taken, bool unregister)
{
    // With nothing taken, the document is not marked as modified.
    if (taken.empty())
        return;
    for (CSVGElement *child : taken) {
        if (m_document && unregister)
            m_document->UnregisterId(child);
        if (m_document)
            m_document->RemoveFromGrid(child);
        child->m_parent = nullptr;
    }
    ChildrenChanged();
    SetDocumentModified();
}

// Merges all placements in one walk. With children A B, placing X before B, Y before B and Z
// before null gives A X Y B Z. A sibling has to be a present child, otherwise its element goes
// last. Each element may be listed only once, since parent pointers change only after the list is
// built.
void CSVGElement::PlaceChildrenBefore(const std::vector<std::pair<CSVGElement *, CSVGElement *>> &placements)
{
    PointerMap<CSVGElement, std::vector<CSVGElement *>> before;
    std::vector<CSVGElement *> last;
    for (const auto &placement : placements) {
        CSVGElement *child = placement.first;
        if (!CanTake(child) || child->m_parent)
            continue;
        const CSVGElement *sibling = placement.second;
        if (sibling && sibling->m_parent == this)
            before[sibling].push_back(child);
        else
            last.push_back(child);
    }
    std::vector<CSVGElement *> children;
    children.reserve(m_children.size() + placements.size());
    for (CSVGElement *child : m_children) {
        if (const std::vector<CSVGElement *> *placed = before.find(child))
            children.insert(children.end(), placed->begin(), placed->end());
        children.push_back(child);
    }
    children.insert(children.end(), last.begin(), last.end());
    TakeChildList(children);
}

// Sets the pointers without entering the child in the list. SettleChildren has to follow, with a
// placement for the child, to put it there.
void CSVGElement::Adopt(CSVGElement *child)
{
    // Like a move, the child keeps its rendered flag.
    child->m_parent = this;
    child->m_document = m_document;
    child->SetNeedsUpdate(true);
}

// The child stays in the list until SettleChildren drops it, which it does by reading the parent
// pointer; the child must not be deleted before that.
void CSVGElement::Disown(CSVGElement *child, bool unregister)
{
    if (m_document && unregister)
        m_document->UnregisterId(child);
    if (m_document)
        m_document->RemoveFromGrid(child);
    child->m_parent = nullptr;
}

// Rebuilds the list after calls of Adopt and Disown. With children A B C, B disowned and X adopted
// with a place before B, the result is A X C: a disowned child still serves as an anchor but is
// not written itself.
void CSVGElement::SettleChildren(const std::vector<std::pair<CSVGElement *, CSVGElement *>> &placements)
{
    PointerSet<CSVGElement> placed;
    PointerMap<CSVGElement, std::vector<CSVGElement *>> before;
    for (const auto &placement : placements) {
        // The first placement of a child counts and later ones are ignored. One without a sibling
        // is only noted as placed and lands at the end.
        if (placement.first->m_parent == this && placed.insert(placement.first) && placement.second)
            before[placement.second].push_back(placement.first);
    }
    std::vector<CSVGElement *> children;
    children.reserve(m_children.size() + placed.size());
    PointerSet<CSVGElement> visited;
    // Writes the elements placed before an element, each after those placed
    // before it in turn, then the element itself when it stays.
    const auto write = [&](CSVGElement *element, bool stays) {
        // Keeps an element from being written twice, and ends the walk when placements form a
        // ring, such as X before Y and Y before X.
        if (!visited.insert(element))
            return;
        // A stack of its own replaces recursion, because a chain of placements can be as long as
        // the whole list of them.
        std::vector<std::pair<CSVGElement *, size_t>> open{{element, 0}};
        while (!open.empty()) {
            // Copied, not bound by reference: current is still used after its entry has been
            // popped.
            const auto [current, next] = open.back();
            const std::vector<CSVGElement *> *earlier = before.find(current);
            if (earlier && next < earlier->size()) {
                ++open.back().second;
                if (visited.insert((*earlier)[next]))
                    open.push_back({(*earlier)[next], 0});
                continue;
            }
            open.pop_back();
            if (current != element || stays)
                children.push_back(current);
        }
    };
    for (CSVGElement *child : m_children) {
        // A child placed anew stands where it was placed.
        if (!placed.contains(child))
            write(child, child->m_parent == this);
    }
    // Placed last, or before an element that is no child here.
    for (const auto &placement : placements) {
        if (placed.contains(placement.first))
            write(placement.first, true);
    }
    m_children.swap(children);
    ChildrenChanged();
    SetDocumentModified();
}

// The ids stay registered, but the children leave the grid and lose their parent pointers.
std::vector<CSVGElement *> CSVGElement::DetachAllChildren()
{
    std::vector<CSVGElement *> taken;
    taken.swap(m_children);
    Release(taken, false);
    return taken;
}

// All share one sibling, so they end up before it in the order given.
void CSVGElement::PlaceChildrenBefore(const std::vector<CSVGElement *> &elements, CSVGElement *sibling)
{
    std::vector<std::pair<CSVGElement *, CSVGElement *>> placements;
    placements.reserve(elements.size());
    for (CSVGElement *element : elements)
        placements.push_back({element, sibling});
    PlaceChildrenBefore(placements);
}

// Gives the order that single insertions would. With children A B, placing X after A, Y after A
// and Z after X gives A Y X Z B.
void CSVGElement::PlaceChildrenAfter(const std::vector<std::pair<CSVGElement *, CSVGElement *>> &placements)
{
    // Collected before the anchors are looked at, so an element may be placed after another new
    // one, even one listed later. PlaceChildrenBefore does not allow this.
    PointerSet<CSVGElement> placed;
    for (const auto &placement : placements) {
        if (CanTake(placement.first) && !placement.first->m_parent)
            placed.insert(placement.first);
    }
    // The elements placed after each anchor; first are those placed first.
    PointerMap<CSVGElement, std::vector<CSVGElement *>> after;
    std::vector<CSVGElement *> first;
    for (const auto &placement : placements) {
        const CSVGElement *sibling = placement.second;
        const bool known = sibling && (sibling->m_parent == this || placed.contains(sibling));
        if (placed.contains(placement.first))
            (known ? after[sibling] : first).push_back(placement.first);
    }
    std::vector<CSVGElement *> children;
    children.reserve(m_children.size() + placed.size());
    // Each placed element is followed by those placed after it, the one
    // placed last first, as one placement after the other would leave them.
    std::vector<CSVGElement *> pending;
    const auto follow = [&](const std::vector<CSVGElement *> *followers) {
        if (followers)
            pending.assign(followers->begin(), followers->end());
        // Taking from the back puts the last one placed next to its anchor, and pushing an
        // element's own followers on top writes them before its remaining neighbours.
        while (!pending.empty()) {
            CSVGElement *element = pending.back();
            pending.pop_back();
            children.push_back(element);
            if (const std::vector<CSVGElement *> *more = after.find(element))
                pending.insert(pending.end(), more->begin(), more->end());
        }
    };
    follow(&first);
    for (CSVGElement *child : m_children) {
        children.push_back(child);
        follow(after.find(child));
    }
    TakeChildList(children);
}

// The new list must still contain all present children, since one left out would keep its parent
// pointer. Newcomers are known by a different parent. Their ids are not entered here, so that is
// left to the caller.
void CSVGElement::TakeChildList(std::vector<CSVGElement *> &children)
{
    m_children.swap(children);
    for (CSVGElement *child : m_children) {
        if (child->m_parent == this)
            continue;
        // Like a move, the child keeps its rendered flag.
        child->m_parent = this;
        child->m_document = m_document;
        child->SetNeedsUpdate(true);
    }
    ChildrenChanged();
    SetDocumentModified();
}

// Ids, grid and parent pointer are cleared by RemoveChild before the destructor runs. A pointer
// that is no child here is not deleted.
bool CSVGElement::DeleteChild(CSVGElement *child)
{
    if (!RemoveChild(child, true))
        return false;
    delete child;
    return true;
}

// Unlike DetachAllChildren, this leaves the grid and the document's modified state alone. The
// caller owns the children returned.
std::vector<CSVGElement *> CSVGElement::TakeChildren()
{
    std::vector<CSVGElement *> children;
    children.swap(m_children);
    for (CSVGElement *child : children)
        child->m_parent = nullptr;
    SetNeedsUpdate(true);
    TreeChanged();
    return children;
}

void CSVGElement::DeleteAllChildren()
{
    // Taken out first, so that nothing reached from a destructor sees a
    // half-emptied child list.
    std::vector<CSVGElement *> children;
    children.swap(m_children);
    TreeChanged();
    for (CSVGElement *child : children) {
        if (m_document)
            m_document->UnregisterId(child);
        child->m_parent = nullptr;
        delete child;
    }
}

CSVGElement *CSVGElement::ChildAt(int index) const
{
    return index >= 0 && index < int(m_children.size()) ? m_children[size_t(index)] : nullptr;
}

// Searches the parent's list at each call, so stepping through many siblings this way takes
// quadratic time.
CSVGElement *CSVGElement::NextSibling() const
{
    if (!m_parent)
        return nullptr;
    const auto &siblings = m_parent->m_children;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() || it + 1 == siblings.end() ? nullptr : *(it + 1);
}

CSVGElement *CSVGElement::PreviousSibling() const
{
    if (!m_parent)
        return nullptr;
    const auto &siblings = m_parent->m_children;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() || it == siblings.begin() ? nullptr : *(it - 1);
}

std::wstring CSVGElement::GetHref()
{
    // Asked of every element when a drawing is saved: the names are not
    // made anew each time.
    static const std::wstring plain = L"href", xlink = L"xlink:href";
    const std::wstring href = GetAttribute(plain);
    // The plain name wins; the xlink one counts only when the plain one is missing or empty.
    return href.empty() ? GetAttribute(xlink) : href;
}

float CSVGElement::GetAttributeFloat(const std::wstring &name)
{
    // Geometry is asked for this way (the selection marks): a length with a
    // unit counts as the shape itself counts it.
    return CSVGDictionary::ToLength(GetAttribute(name));
}

void CSVGElement::SetAttributeFloat(const std::wstring &name, float value, bool notify)
{
    if (!name.empty())
        SetAttribute(name, CSVGDictionary::FloatToString(value), notify);
}

// The text is parsed anew at each call and the matrix is not kept. An element without a transform
// gets the default matrix without a search.
CSVGMatrix CSVGElement::GetTransformMatrix()
{
    CSVGMatrix matrix;
    if (!m_hasTransform)
        return matrix;
    const auto it = m_attributes.find(uint16_t(TransformAttrId()));
    if (it != m_attributes.end())
        matrix.Parse(it->second);
    return matrix;
}

// Puts the given matrix in front of the own transform, so it acts in the parent's coordinates. The
// attribute itself is not changed.
CSVGMatrix CSVGElement::ComposeTransform(const CSVGMatrix &matrix)
{
    CSVGMatrix result(matrix);
    result.Multiply(GetTransformMatrix());
    return result;
}

// Raising the flag marks the whole subtree, since each CTM builds on the one above. Clearing it
// touches this element alone.
void CSVGElement::SetNeedsUpdate(bool flag)
{
    m_needsUpdate = flag;
    if (flag)
        MarkChildrenForUpdate();
}

void CSVGElement::MarkChildrenForUpdate()
{
    for (CSVGElement *child : m_children) {
        child->m_needsUpdate = true;
        child->MarkChildrenForUpdate();
    }
}

// Works upwards, because a group's outline depends on what lies inside it.
void CSVGElement::MarkOutlineStale()
{
    for (CSVGElement *e = this; e; e = e->m_parent)
        e->m_outlineStale = true;
}

SVGIdEntry *CSVGElement::RegisterOwnId()
{
    return m_document && !m_id.empty() ? m_document->RegisterId(this, m_id) : nullptr;
}

SVGIdEntry *CSVGElement::RegisterIds()
{
    SVGIdEntry *const own = RegisterOwnId();
    RegisterBelow();
    return own;
}

// Enters the element under a given entry in place of looking it up through m_id; the subtree is
// registered as usual.
void CSVGElement::RegisterIds(SVGIdEntry *own)
{
    if (m_document)
        m_document->EnterId(own, this);
    RegisterBelow();
}

void CSVGElement::RegisterBelow()
{
    if (m_document && m_tagId == SVGTag::Style)
        m_document->AddStyleSheet(this);
    // The document pointer is handed down before each child registers, because registration reads
    // it. When a subtree is attached, this is the step that gives it to the levels below the top.
    for (CSVGElement *child : m_children) {
        child->m_document = m_document;
        child->RegisterIds();
    }
}

void CSVGElement::CollectNames(std::set<std::wstring> &names) const
{
    // The same few names stand on every element of a drawing: each is
    // entered once, known again by its tag's text or its attribute number.
    PointerSet<std::wstring> tags;
    std::vector<bool> attributes(static_cast<size_t>(CSVGDictionary::AttrCount()));
    std::vector<const CSVGElement *> work{this};
    while (!work.empty()) {
        const CSVGElement *element = work.back();
        work.pop_back();
        // Compared by address: elements with a dictionary name share one string. Names that
        // elements keep themselves differ in address, and the set of names drops their repeats.
        if (tags.insert(element->m_tagName))
            names.insert(*element->m_tagName);
        for (const auto &attribute : element->m_attributes) {
            const size_t id = attribute.first;
            // A number beyond the dictionary's count has no slot to mark, so it goes to the set
            // each time, which ignores repeats.
            if (id < attributes.size() && attributes[id])
                continue;
            if (id < attributes.size())
                attributes[id] = true;
            names.insert(CSVGDictionary::AttrName(attribute.first));
        }
        for (const auto &attribute : element->OtherAttributes())
            names.insert(attribute.first);
        work.insert(work.end(), element->m_children.begin(), element->m_children.end());
    }
}

// The order is that of the document, each parent before its children. The flag matters only for
// the top element.
void CSVGElement::CollectElements(std::vector<CSVGElement *> &elements, bool includeSelf)
{
    if (includeSelf)
        elements.push_back(this);
    for (CSVGElement *child : m_children)
        child->CollectElements(elements, true);
}

bool CSVGElement::IsStylePropertyName(const std::wstring &name)
{
    return CSVGDictionary::IsStyleProperty(CSVGDictionary::AttrId(name));
}

void CSVGElement::TreeChanged()
{
    if (m_document)
        m_document->StructureChanged();
}

// Without a document there is nothing to mark, so elements can be changed before they have one.
void CSVGElement::SetDocumentModified()
{
    if (m_document)
        m_document->SetModified(true);
}
