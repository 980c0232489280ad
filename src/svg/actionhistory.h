#pragma once

#include "svgelement.h"

#include <memory>
#include <string>
#include <vector>

class CSVGDocument;

// One undoable change of a document's element tree. A record is built while
// the tree still shows the state before the change (an addition and a grouping
// right after it), pushed, and told to Update once the change is made.
class CActionBase
{
public:
    enum Kind { Deletion = 0, Composite = 1, Addition = 2, Attribute = 4, TextValue = 5 };

    CActionBase(int kind, CSVGDocument *document) : m_kind(kind), m_document(document) {}
    virtual ~CActionBase() = default;
    CActionBase(const CActionBase &) = delete;
    CActionBase &operator=(const CActionBase &) = delete;

    virtual std::wstring Undo() { return std::wstring(); }
    virtual std::wstring Redo() { return std::wstring(); }
    virtual void Update() {}

    int GetKind() const { return m_kind; }
    CSVGDocument *GetDocument() const { return m_document; }

protected:
    int m_kind;
    CSVGDocument *m_document;
};

// Several records undone as one, the last first.
class CActionComposite : public CActionBase
{
public:
    explicit CActionComposite(CSVGDocument *document) : CActionBase(Composite, document) {}
    ~CActionComposite() override;
    std::wstring Undo() override;
    std::wstring Redo() override;
    void add(CActionBase *record) { m_children.emplace_back(record); }
    const std::vector<std::unique_ptr<CActionBase>> &GetChildren() const { return m_children; }

private:
    std::vector<std::unique_ptr<CActionBase>> m_children;
};

// An element the caller has just appended to a parent.
class CActionAdd : public CActionBase
{
public:
    CActionAdd(CSVGDocument *document, CSVGElement *parent, CSVGElement *element);
    // Told the entry of the element's id in the document's id table, the
    // record takes the id out and puts it back without looking it up.
    CActionAdd(CSVGDocument *document, CSVGElement *parent, CSVGElement *element, SVGIdEntry *idEntry);
    ~CActionAdd() override;
    std::wstring Undo() override;
    std::wstring Redo() override;
    CSVGElement *GetElement() const { return m_element; }

private:
    CSVGElement *m_element;
    CSVGElement *m_parent;
    SVGIdEntry *m_idEntry = nullptr;
    std::unique_ptr<CSVGElement> m_held;
};

// An element the caller takes out of the tree right after building the record.
class CActionDel : public CActionBase
{
public:
    CActionDel(CSVGDocument *document, CSVGElement *element);
    // The sibling the element stands after once the elements removed before
    // it are gone, when the caller removes many at once.
    CActionDel(CSVGDocument *document, CSVGElement *element, CSVGElement *previousSibling);
    ~CActionDel() override;
    std::wstring Undo() override;
    std::wstring Redo() override;

private:
    CSVGElement *m_previousSibling;
    CSVGElement *m_element;
    CSVGElement *m_parent;
    std::unique_ptr<CSVGElement> m_held;
};

// A change of one attribute of one element.
class CActionAttr : public CActionBase
{
public:
    CActionAttr(CSVGDocument *document, CSVGElement *element, const std::wstring &name);
    // A change already made, with the value from before it.
    CActionAttr(CSVGDocument *document, CSVGElement *element, const std::wstring &name,
                const std::wstring &oldValue);
    std::wstring Undo() override;
    std::wstring Redo() override;
    void Update() override;

private:
    void Apply(const CSVGElement::AttributeState &state);

    CSVGElement *m_element;
    std::wstring m_name;
    CSVGElement::AttributeState m_old;
    CSVGElement::AttributeState m_new;
};

// A change of an element's character data.
class CActionValue : public CActionBase
{
public:
    CActionValue(CSVGDocument *document, CSVGElement *element);
    std::wstring Undo() override;
    std::wstring Redo() override;
    void Update() override;

private:
    void Apply(const std::wstring &text);

    CSVGElement *m_element;
    std::wstring m_oldText;
    std::wstring m_newText;
};

// A move of an element within its parent's children (drawing order).
class CActionLayer : public CActionBase
{
public:
    CActionLayer(CSVGDocument *document, CSVGElement *element);
    std::wstring Undo() override;
    std::wstring Redo() override;
    void Update() override;

private:
    void PlaceAfter(CSVGElement *sibling);

    CSVGElement *m_element;
    CSVGElement *m_parent;
    CSVGElement *m_siblingBefore;
    CSVGElement *m_siblingAfter;
};

// A group the caller has just built, filled and put into its parent. Told
// the sibling each child stood before in that parent (null when it stood
// last), an undo puts every child back in its place; otherwise the children
// go to the end of the parent.
class CActionGroup : public CActionBase
{
public:
    CActionGroup(CSVGDocument *document, CSVGElement *group,
                 const std::vector<CSVGElement *> &formerNextSiblings = {});
    ~CActionGroup() override;
    std::wstring Undo() override;
    std::wstring Redo() override;

private:
    // Each child taken out of the group with the sibling it stood before
    // the grouping, or null when it was none of the members.
    std::vector<std::pair<CSVGElement *, CSVGElement *>> FormerPlaces() const;

    CSVGElement *m_group;
    CSVGElement *m_parent;
    CSVGElement *m_nextSibling = nullptr;
    std::unique_ptr<CSVGElement> m_held;
    std::vector<CSVGElement *> m_movedChildren;
    std::vector<CSVGElement *> m_members;
    std::vector<CSVGElement *> m_formerNext;
};

// A group the caller dissolves right after building the record: its children
// take over the group's transform and its place, before the sibling after it.
class CActionUnGroup : public CActionBase
{
public:
    CActionUnGroup(CSVGDocument *document, CSVGElement *group, CSVGElement *nextSibling);
    ~CActionUnGroup() override;
    std::wstring Undo() override;
    std::wstring Redo() override;

private:
    CSVGElement *m_group;
    CSVGElement *m_parent;
    CSVGElement *m_nextSibling;
    std::unique_ptr<CSVGElement> m_held;
    std::vector<CSVGElement *> m_children;
    std::vector<CSVGElement::AttributeState> m_childTransforms;
};

// The undo history of a document: the records in order and how many of them
// are applied. There is no depth limit.
class CActionHistory
{
public:
    void push(CActionBase *record);
    std::wstring Undo();
    std::wstring Redo();
    // Forgets the newest applied record, and any undone ones after it,
    // without undoing it.
    void dropLast();
    void clear();

    int count() const { return int(m_actions.size()); }
    int cursor() const { return int(m_cursor); }
    // The record the next undo would take back; null when there is none.
    CActionBase *newest() const;

private:
    std::vector<std::unique_ptr<CActionBase>> m_actions;
    size_t m_cursor = 0;
};
