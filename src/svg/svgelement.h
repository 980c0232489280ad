#pragma once

#include "pointertable.h"
#include "svggeometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CSVGDocument;
class CSVGElement;
namespace SVGXmlText {
class Output;
}

// An entry of a document's id table: an id and the element that holds it
// now, none once it left. It stays where it is while the document keeps its
// ids, so a record can keep it and enter or vacate the id without a lookup.
using SVGIdEntry = std::pair<const std::wstring, CSVGElement *>;

// Tag ids of the dictionary that the model's code tests by number.
namespace SVGTag {
enum : int {
    TextNode = 2, DataSection = 3, Comment = 7, Document = 8, Doctype = 9, A = 12, Circle = 20,
    ClipPath = 21, Defs = 25, Ellipse = 27, G = 60, Image = 64, Line = 65, LinearGradient = 66, Path = 72,
    Pattern = 73, Polygon = 74, Polyline = 75, RadialGradient = 76, Rect = 77, Script = 78,
    Stop = 80, Style = 81, Svg = 82, Switch = 83, Symbol = 84, Text = 85, Tspan = 89, Use = 90,
    TextContent = 94
};
}

// Base of every node of the SVG tree: the document, every element, and the
// comment, character-data and document-type nodes of the reader. A node owns
// its children; names and values are wide strings, attributes are keyed by the
// dictionary's ids so that the writer puts them out in one fixed order.
class CSVGElement
{
public:
    CSVGElement(CSVGDocument *document, const std::wstring &tagName, int tagId);
    virtual ~CSVGElement();
    CSVGElement(const CSVGElement &) = delete;
    CSVGElement &operator=(const CSVGElement &) = delete;

    virtual CSVGElement *Clone(bool deep);
    virtual CSVGElement *Duplicate(bool deep);
    virtual void SetAttribute(const std::wstring &name, const std::wstring &value, bool notify);
    virtual std::wstring GetAttribute(const std::wstring &name);
    virtual bool RemoveAttribute(const std::wstring &name);
    virtual bool RemoveAllAttributes();
    virtual std::wstring GetText();
    virtual void SetText(const std::wstring &text, bool notify);
    // Appends the element's markup; false when it writes nothing (a paint
    // server nothing names). A negative depth writes it inside character data.
    bool WriteXml(std::wstring &out, int depth);
    virtual bool WriteMarkup(SVGXmlText::Output &out, int depth);
    virtual bool IsShape() const { return false; }
    // The reader's nodes of characters, comments and declarations: no
    // elements of the drawing.
    bool IsTextNode() const;
    virtual bool IsGroup() const { return false; }
    virtual bool IsStyleable() const { return false; }
    virtual void GetAttributeNames(std::set<std::wstring> &names);
    virtual void UpdateCTM(CSVGElement *use);
    // The element's own CTM from its parent's, the children's left as they
    // are: for children whose CTMs are known to hold under it.
    void UpdateOwnCTM();
    virtual void NormalizeTransform();
    virtual void EndElement() {}
    // The transform under which an element shown through this one is placed.
    virtual CSVGMatrix ContentCTM() const { return m_ctm; }

    // Tree edits. "register" re-enters the ids of the moved subtree into the
    // document, "notify" marks the document modified. An element is never
    // put below itself: such edits are refused and return false.
    bool AddChild(CSVGElement *child, bool registerIds, bool notify);
    bool PrependChild(CSVGElement *child, bool registerIds, bool notify);
    bool AppendChild(CSVGElement *child, bool notify);
    bool InsertBefore(CSVGElement *child, CSVGElement *reference, bool registerIds, bool notify);
    bool InsertAfter(CSVGElement *child, CSVGElement *reference, bool registerIds);
    bool RemoveChild(CSVGElement *child, bool notify);
    void RemoveFromParent(bool notify);
    bool DetachChild(CSVGElement *child);
    bool DeleteChild(CSVGElement *child);
    void DeleteAllChildren();
    // Edits of many children at once, each one pass over the child list, so
    // that grouping or restoring thousands of elements stays linear. Like
    // DetachChild they keep the ids registered.
    // Takes out the children in the set, in their order; with unregister,
    // as RemoveChild does, their ids leave the document.
    std::vector<CSVGElement *> DetachChildren(const PointerSet<CSVGElement> &which,
                                              bool unregister = false);
    // Puts each detached element right before its sibling, or last when that
    // is null or no child here; elements with the same sibling keep their
    // order in the list.
    void PlaceChildrenBefore(const std::vector<std::pair<CSVGElement *, CSVGElement *>> &placements);
    // DetachChildren of every child.
    std::vector<CSVGElement *> DetachAllChildren();
    // PlaceChildrenBefore with one sibling for all the elements.
    void PlaceChildrenBefore(const std::vector<CSVGElement *> &elements, CSVGElement *sibling);
    // Puts each detached element right after its sibling (a child here or
    // another element placed), or first when there is none, as placing them
    // one after the other in the list's order would.
    void PlaceChildrenAfter(const std::vector<std::pair<CSVGElement *, CSVGElement *>> &placements);
    // Takes every child out at once, in order, for a move elsewhere.
    std::vector<CSVGElement *> TakeChildren();
    // Moves of many elements in and out of the children with the list
    // rebuilt once: Adopt and Disown change the element's parent at once,
    // SettleChildren makes the list agree. It drops the children disowned
    // and puts each adopted element right before its sibling (a child here,
    // even one that left since, or another element placed), or last when it
    // has none; elements with the same sibling keep their order.
    void Adopt(CSVGElement *child);
    void Disown(CSVGElement *child, bool unregister);
    void SettleChildren(const std::vector<std::pair<CSVGElement *, CSVGElement *>> &placements);

    int GetTagId() const { return m_tagId; }
    const std::wstring &GetTagName() const { return *m_tagName; }
    CSVGElement *GetParent() const { return m_parent; }
    CSVGDocument *GetDocument() const { return m_document; }
    int ChildCount() const { return int(m_children.size()); }
    CSVGElement *ChildAt(int index) const;
    const std::vector<CSVGElement *> &Children() const { return m_children; }
    CSVGElement *NextSibling() const;
    CSVGElement *PreviousSibling() const;
    bool IsAncestorOf(const CSVGElement *element) const;

    const std::wstring &GetId() const { return m_id; }
    // The element's reference: SVG 2's "href", else "xlink:href".
    std::wstring GetHref();
    float GetAttributeFloat(const std::wstring &name);
    void SetAttributeFloat(const std::wstring &name, float value, bool notify);
    bool HasAttributeValue(int attrId) const;
    // An attribute as it stood: its value, and whether the element held it at
    // all (a file may give one an empty value).
    struct AttributeState
    {
        std::wstring value;
        bool held = false;
    };
    AttributeState GetAttributeState(const std::wstring &name) const;
    // The value of an attribute the element holds; null for one it lacks.
    const std::wstring *FindAttribute(const std::wstring &name) const;
    // Puts an attribute back as it stood: an empty value set by an edit takes
    // the attribute away, one the element held stays.
    void RestoreAttribute(const std::wstring &name, const AttributeState &state, bool notify);
    // The attributes whose names the dictionary knows, by id, and the others
    // by name (those of other programs: "data-layer", "inkscape:label").
    const std::map<uint16_t, std::wstring> &Attributes() const { return m_attributes; }
    const std::map<std::wstring, std::wstring> &OtherAttributes() const;
    CSVGMatrix GetTransformMatrix();
    CSVGMatrix GetCTM() const { return m_ctm; }

    // Where the document's selection and its marks last put the element. The
    // lists check it against themselves, so a stale place only means "not
    // there"; asking whether an element is selected then reads the element
    // the caller holds, not a table as large as the drawing.
    struct ListPlaces
    {
        static constexpr uint32_t kNone = UINT32_MAX;
        uint32_t selection = kNone;
        uint32_t mark = kNone;
    };
    ListPlaces &Places() const { return m_listPlaces; }
    CSVGMatrix ComposeTransform(const CSVGMatrix &matrix);

    bool IsLocked() const { return m_locked; }
    void SetLocked(bool locked) { m_locked = locked; }
    bool IsRendered() const { return m_rendered; }
    bool NeedsUpdate() const { return m_needsUpdate; }
    void SetNeedsUpdate(bool flag);
    void MarkChildrenForUpdate();
    void MarkOutlineStale();
    bool IsOutlineStale() const { return m_outlineStale; }
    int GetOrderNumber() const { return m_orderNumber; }
    void SetOrderNumber(int number) { m_orderNumber = number; }

    // Enters the ids of the element and everything below it into the
    // document; returns the entry of the element's own id, none when it has
    // no id or the document enters none.
    SVGIdEntry *RegisterIds();
    // RegisterIds with the entry of the element's own id known.
    void RegisterIds(SVGIdEntry *own);
    // Enters the element's own id only, for an element whose descendants'
    // ids never left the document.
    SVGIdEntry *RegisterOwnId();
    void CollectNames(std::set<std::wstring> &names) const;
    void CollectElements(std::vector<CSVGElement *> &elements, bool includeSelf);
    static bool IsStylePropertyName(const std::wstring &name);

    void AppendStartTag(SVGXmlText::Output &out) const;
    void WriteIndent(SVGXmlText::Output &out, int depth) const;
    // Whether the element's content holds characters (its own, runs of a text,
    // character-data nodes or sections): its children are then written inline.
    bool HoldsCharacterData() const;

protected:
    // Stores an attribute as every node does, without any subclass parsing.
    void StoreAttribute(const std::wstring &name, const std::wstring &value, bool notify);
    void StoreAttributeById(int id, const std::wstring &value, bool notify);
    void StoreOtherAttribute(const std::wstring &name, const std::wstring &value, bool notify);
    void HoldEmptyAttribute(const std::wstring &name);
    void PutAttributeById(int id, const std::wstring &value);
    void EraseAttributeById(int id);
    void PutOtherAttribute(const std::wstring &name, const std::wstring &value);
    void StoreText(const std::wstring &text, bool notify);
    // The standard layout of the writer: indentation, start tag, content, end tag.
    bool WriteElementXml(SVGXmlText::Output &out, int depth);
    static void AppendAttribute(SVGXmlText::Output &out, const std::wstring &name, const std::wstring &value);
    void SetRendered(bool rendered) { m_rendered = rendered; }
    void SetOutlineStale(bool stale) { m_outlineStale = stale; }
    void SetCTM(const CSVGMatrix &ctm) { m_ctm = ctm; }
    // Copies children into a new element for Clone and Duplicate.
    void CopyChildrenInto(CSVGElement *copy, bool cloneChildren);
    std::wstring &TextRef() { return m_text; }

private:
    CSVGElement *CreateSameKind() const;
    bool AddChildAt(CSVGElement *child, std::vector<CSVGElement *>::iterator where,
                    bool registerIds, bool notify);
    // The first half of InsertBefore and InsertAfter: checks the move and takes
    // the child from its old place; false when the move is refused.
    bool TakeForMove(CSVGElement *child, CSVGElement *reference);
    void PlaceMoved(CSVGElement *child, std::vector<CSVGElement *>::iterator where,
                    bool registerIds);
    void Attach(CSVGElement *child, std::vector<CSVGElement *>::iterator where);
    bool CanTake(const CSVGElement *child) const;
    std::vector<CSVGElement *>::iterator FindChild(const CSVGElement *child);
    // After children were taken out or put in.
    void ChildrenChanged();
    // Makes the list the children, adopting those new to this element.
    void TakeChildList(std::vector<CSVGElement *> &children);
    // Lets go of children already out of the list.
    void Release(const std::vector<CSVGElement *> &taken, bool unregister);
    void SetDocumentModified();
    void TreeChanged();
    // The style sheets and ids below the element's own id.
    void RegisterBelow();

    // What passes over a whole drawing read of every element (selecting,
    // unselecting, placing) comes first, in the cache line of the virtual
    // table's pointer.
    int m_tagId;
    bool m_locked = false;
    bool m_rendered = true;
    mutable ListPlaces m_listPlaces;
    CSVGElement *m_parent = nullptr;
    CSVGDocument *m_document;
    const std::wstring *m_tagName;
    std::unique_ptr<std::wstring> m_ownTagName;
    std::vector<CSVGElement *> m_children;
    std::wstring m_text;
    std::map<uint16_t, std::wstring> m_attributes;
    // Whether the attributes hold a transform: the CTMs of a whole drawing
    // are worked out without a look into each element's attributes.
    bool m_hasTransform = false;
    std::unique_ptr<std::map<std::wstring, std::wstring>> m_otherAttributes;
    int m_orderNumber = 0;
    CSVGMatrix m_ctm;
    bool m_needsUpdate = true;
    bool m_outlineStale = true;
    std::wstring m_id;
};
