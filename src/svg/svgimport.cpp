#include "svgdocument.h"

#include "actionhistory.h"
#include "selectionmarks.h"
#include "svgcss.h"
#include "svgdictionary.h"
#include "svgroot.h"
#include "svgtext.h"

#include <algorithm>
#include <climits>

namespace {

using Renames = std::map<std::wstring, std::wstring>;

// The new name of an id or class, or none.
const std::wstring *Renamed(const Renames &renames, const std::wstring &name)
{
    if (name.empty())
        return nullptr;
    const auto it = renames.find(name);
    return it == renames.end() ? nullptr : &it->second;
}

// The value with every local "url(#id)" reference pointing at the renamed
// id; quoted forms included. Unknown ids stay as written.
std::wstring RenameUrlRefs(const std::wstring &value, const Renames &renames)
{
    std::wstring result;
    size_t pos = 0;
    for (size_t hit = value.find(L"url("); hit != std::wstring::npos; hit = value.find(L"url(", pos)) {
        size_t idStart = value.find_first_not_of(L" \t'\"", hit + 4);
        if (idStart == std::wstring::npos || value[idStart] != L'#') {
            result.append(value, pos, hit + 4 - pos);
            pos = hit + 4;
            continue;
        }
        ++idStart;
        const size_t idEnd = std::min(value.find_first_of(L" \t'\")", idStart), value.size());
        result.append(value, pos, idStart - pos);
        const std::wstring id = value.substr(idStart, idEnd - idStart);
        const std::wstring *newId = Renamed(renames, id);
        result += newId ? *newId : id;
        pos = idEnd;
    }
    return result.append(value, pos, std::wstring::npos);
}

// The ids that the "url(#id)" references of a value name.
std::vector<std::wstring> UrlIds(const std::wstring &value)
{
    std::vector<std::wstring> ids;
    for (size_t hit = value.find(L"url("); hit != std::wstring::npos; hit = value.find(L"url(", hit + 4)) {
        const size_t idStart = value.find_first_not_of(L" \t'\"", hit + 4);
        if (idStart == std::wstring::npos || value[idStart] != L'#')
            continue;
        const size_t idEnd = std::min(value.find_first_of(L" \t'\")", idStart + 1), value.size());
        ids.push_back(value.substr(idStart + 1, idEnd - idStart - 1));
    }
    return ids;
}

// An attribute name with its id, both made once: every element of an
// imported drawing is asked for each of them.
struct KnownAttribute
{
    explicit KnownAttribute(const wchar_t *attributeName)
        : name(attributeName), id(CSVGDictionary::AttrId(name))
    {
    }
    std::wstring name;
    int id;
};

// The value as written on the element, or none: for a style property the
// attribute itself, not what a style text or class rule made of it. Read
// where it is kept, without a copy: every imported element is asked.
const std::wstring *WrittenValue(const CSVGElement *element, const KnownAttribute &attribute)
{
    if (attribute.id >= 0) {
        const auto &attributes = element->Attributes();
        const auto it = attributes.find(uint16_t(attribute.id));
        return it == attributes.end() ? nullptr : &it->second;
    }
    const auto &others = element->OtherAttributes();
    const auto it = others.find(attribute.name);
    return it == others.end() ? nullptr : &it->second;
}

// The largest number that ids end in after their last "_", as new ids are
// numbered (at most ten digits, no sign); -1 when none does.
int64_t LargestEndNumber(const std::unordered_map<std::wstring, CSVGElement *> &ids)
{
    int64_t largest = -1;
    for (const auto &entry : ids) {
        const std::wstring &id = entry.first;
        const size_t underscore = id.rfind(L'_');
        if (underscore == std::wstring::npos || id.size() - underscore - 1 > 10)
            continue;
        int64_t number = 0;
        bool digits = underscore + 1 < id.size();
        for (size_t i = underscore + 1; digits && i < id.size(); ++i) {
            digits = id[i] >= L'0' && id[i] <= L'9';
            number = number * 10 + (id[i] - L'0');
        }
        if (digits)
            largest = std::max(largest, number);
    }
    return largest;
}

// Whether a value of the element may name another element, by "url(" or
// as "#id": most elements' values name none, and are passed over without
// asking for each attribute that could.
bool MayNameElements(const CSVGElement *element)
{
    const auto names = [](const auto &attribute) {
        const std::wstring &value = attribute.second;
        return (!value.empty() && value[0] == L'#') || value.find(L"url(") != std::wstring::npos;
    };
    const auto &others = element->OtherAttributes();
    return std::any_of(element->Attributes().begin(), element->Attributes().end(), names)
           || std::any_of(others.begin(), others.end(), names);
}

// The attributes whose value may hold url() references to other elements.
const std::vector<KnownAttribute> &UrlAttributes()
{
    static const std::vector<KnownAttribute> attributes{
        KnownAttribute(L"fill"),       KnownAttribute(L"stroke"),     KnownAttribute(L"clip-path"),
        KnownAttribute(L"mask"),       KnownAttribute(L"filter"),     KnownAttribute(L"marker-start"),
        KnownAttribute(L"marker-mid"), KnownAttribute(L"marker-end"), KnownAttribute(L"style")};
    return attributes;
}

// The attributes that name another element as "#id".
const std::vector<KnownAttribute> &HrefAttributes()
{
    static const std::vector<KnownAttribute> attributes{KnownAttribute(L"xlink:href"),
                                                        KnownAttribute(L"href")};
    return attributes;
}

// A class attribute with every renamed class in it replaced; several classes
// are renamed one by one.
std::wstring RenameClassList(const std::wstring &classes, const Renames &renames)
{
    std::wstring result;
    bool changed = false;
    for (const std::wstring &name : CSVGDictionary::Split(classes, L" \t\r\n")) {
        const std::wstring *newName = Renamed(renames, name);
        changed = changed || newName;
        if (!result.empty())
            result += L' ';
        result += newName ? *newName : name;
    }
    return changed ? result : classes;
}

} // namespace

bool CSVGDocument::ImportFromFile(const QString &path)
{
    // Read as a drawing is opened, with the same decoding and limits.
    CSVGDocument temporary;
    if (!temporary.LoadFromFile(path))
        return Refuse(temporary.GetLastError());
    ImportDocument(temporary);
    return true;
}

bool CSVGDocument::ImportFromBuff(const std::wstring &text)
{
    CSVGDocument temporary;
    if (!temporary.LoadFromBuff(text))
        return Refuse(temporary.GetLastError());
    ImportDocument(temporary);
    return true;
}

CActionComposite *CSVGDocument::ImportDocument(CSVGDocument &temporary)
{
    ClearSelection();
    auto *action = new CActionComposite(this);
    m_history->push(action);
    temporary.m_nextIdNumber = m_nextIdNumber;
    // Room for every new id at once.
    m_ids.reserve(m_ids.size() + ReassignIds(temporary));
    const bool preserved = temporary.GetRoot()->GetAttribute(L"xml:space") == L"preserve";
    for (CSVGElement *element : temporary.GetRoot()->TakeChildren()) {
        if (preserved) {
            // The drawing's root does not preserve blanks as the imported one did.
            for (CSVGElement *text : TextsTakingSpaceFromAbove(element))
                text->SetAttribute(L"xml:space", L"preserve", false);
        }
        MoveIntoRoot(action, element);
        SelectElement(element, Qt::green);
    }
    RenumberElements();
    m_overlayDirty = m_contentDirty = true;
    return action;
}

void CSVGDocument::MoveIntoRoot(CActionComposite *action, CSVGElement *element)
{
    // The record keeps the entry of the element's id, so that undo and redo
    // of a whole drawing's import look up no id.
    SVGIdEntry *const idEntry = m_root->AddChild(element, false, true) ? element->RegisterIds() : nullptr;
    element->UpdateCTM(nullptr);
    // A style worked out in the temporary document inherited from its root.
    if (element->IsStyleable())
        static_cast<CSVGElementStyleable *>(element)->SetStyleDirty(true);
    action->add(new CActionAdd(this, m_root, element, idEntry));
}

size_t CSVGDocument::ReassignIds(CSVGDocument &temporary)
{
    if (!temporary.m_root)
        return 0;
    // The ids stay used; no element holds one any more.
    for (auto &id : temporary.m_ids)
        id.second = nullptr;
    std::vector<CSVGElement *> elements;
    temporary.m_root->CollectElements(elements, false);
    Renames renames;
    RenameIds(temporary, elements, renames);
    RewriteReferences(elements, renames);
    RenameClasses(temporary, renames);
    return elements.size();
}

void CSVGDocument::RenameIds(CSVGDocument &temporary, const std::vector<CSVGElement *> &elements,
                             Renames &renames)
{
    // The new ids are entered in the drawing's id map as the elements go
    // in; the temporary document only counts them, as it gives out no
    // element by id any more.
    temporary.m_idRegistration = false;
    const int64_t largestUsed = LargestEndNumber(temporary.m_ids);
    for (CSVGElement *element : elements) {
        const std::wstring &tag = element->GetTagName();
        // The number of a tag without "_" is counted whole, so the new ids
        // of such tags number upwards: once above every number a used id
        // ends in, the next is known unused without a lookup.
        const int number = temporary.m_nextIdNumber;
        const bool unused = number > largestUsed && number < INT_MAX && tag.find(L'_') == std::wstring::npos;
        const std::wstring newId = unused ? tag + L"_" + std::to_wstring(number) : temporary.MakeUniqueId(tag);
        if (!element->GetId().empty())
            renames[element->GetId()] = newId;
        // The element is marked for an update as it enters the drawing.
        element->SetAttribute(L"id", newId, false);
        temporary.CountIdNumber(newId);
    }
    temporary.m_idRegistration = true;
}

void CSVGDocument::RewriteReferences(const std::vector<CSVGElement *> &elements,
                                     const Renames &renames)
{
    for (CSVGElement *element : elements) {
        if (!MayNameElements(element))
            continue;
        bool changed = false;
        // Set without notification: for a style property that the style text
        // also holds, a notified edit would go into that text instead.
        for (const KnownAttribute &attribute : UrlAttributes()) {
            const std::wstring *value = WrittenValue(element, attribute);
            if (!value || value->find(L"url(") == std::wstring::npos)
                continue;
            const std::wstring renamed = RenameUrlRefs(*value, renames);
            if (renamed != *value) {
                element->SetAttribute(attribute.name, renamed, false);
                changed = true;
            }
        }
        for (const KnownAttribute &attribute : HrefAttributes()) {
            const std::wstring *value = WrittenValue(element, attribute);
            if (!value || value->empty() || (*value)[0] != L'#')
                continue;
            if (const std::wstring *newId = Renamed(renames, value->substr(1))) {
                element->SetAttribute(attribute.name, L"#" + *newId, false);
                changed = true;
            }
        }
        if (changed && element->IsStyleable())
            static_cast<CSVGElementStyleable *>(element)->SetStyleDirty(true);
    }
}

void CSVGDocument::RenameClasses(CSVGDocument &temporary, const Renames &renames)
{
    std::vector<CSVGCssRule *> rules;
    for (CSVGElementStyle *sheet : temporary.StyleSheets()) {
        const std::vector<CSVGCssRule *> own = sheet->GetRules();
        rules.insert(rules.end(), own.begin(), own.end());
    }
    Renames classes;
    for (CSVGCssRule *rule : rules) {
        // Rules of one class keep applying together under one new name.
        if (const std::wstring *newName = Renamed(classes, rule->GetName()))
            rule->SetName(*newName);
        else if (!rule->GetName().empty())
            rule->RenameWithStamp(classes);
        // A rule may name paint servers, in its fill and elsewhere.
        for (const std::wstring &id : UrlIds(rule->GetText())) {
            if (const std::wstring *newId = Renamed(renames, id))
                rule->ReplaceUrlRef(id, *newId);
        }
    }
    // The ancestors a selector names are renamed with their elements too.
    for (CSVGCssRule *rule : rules)
        rule->RenameSelectorNames(classes, renames);
    if (classes.empty())
        return;
    std::vector<CSVGElement *> elements;
    temporary.m_root->CollectElements(elements, true);
    for (CSVGElement *element : elements) {
        const std::wstring value = element->GetAttribute(L"class");
        const std::wstring renamed = RenameClassList(value, classes);
        if (renamed != value)
            element->SetAttribute(L"class", renamed, true);
    }
}

CActionComposite *CSVGDocument::PasteText(const std::wstring &text)
{
    CSVGElement *target = m_caretIndex >= 0 ? SingleSelectedText() : nullptr;
    if (target)
        return PasteIntoText(target, text);
    CSVGDocument temporary;
    const bool wrap = text.find(L"<svg") == std::wstring::npos;
    if (!temporary.LoadFromBuff(wrap ? L"<svg>" + text + L"</svg>" : text)) {
        Refuse(temporary.GetLastError());
        return nullptr;
    }
    return ImportDocument(temporary);
}

CActionComposite *CSVGDocument::PasteIntoText(CSVGElement *text, const std::wstring &pasted)
{
    auto *action = new CActionComposite(this);
    m_history->push(action);
    auto *record = new CActionValue(this, text);
    action->add(record);
    std::wstring content = text->GetText();
    // A caret left beyond the end (after an undo shortened the text) stands at the end.
    const size_t at = std::min(size_t(m_caretIndex), content.size());
    content.insert(at, pasted);
    text->SetText(content, true);
    record->Update();
    auto *shape = static_cast<CSVGElementShape *>(text);
    shape->MarkOutlineStale();
    shape->BuildPath();
    m_caretIndex = int(at + pasted.size());
    m_marks->updateWithCaret(shape, m_caretIndex);
    m_overlayDirty = m_contentDirty = true;
    return action;
}

void CSVGDocument::PasteTextAt(const std::wstring &text, const QPoint &point)
{
    CSVGMatrix toDocument = m_viewMatrix;
    if (!toDocument.IsInvertible())
        return;
    toDocument.Invert();
    const CSVGPoint at = CSVGPoint(float(point.x()), float(point.y())).Transform(toDocument);
    CActionComposite *action = PasteText(text);
    if (!action)
        return;
    const std::vector<CSVGElementShape *> shapes = SelectedShapes();
    float left = 1e13f, top = 1e13f, right = -1e12f, bottom = -1e12f;
    for (CSVGElementShape *shape : shapes) {
        const CSVGRect box = shape->GetDocumentBBox();
        right = std::max(right, box.x + box.width);
        bottom = std::max(bottom, box.y + box.height);
        left = std::min(left, box.x);
        top = std::min(top, box.y);
    }
    m_overlayDirty = m_contentDirty = true;
    // Without a shape there is nothing to centre: the empty union would move
    // the pasted elements by trillions.
    if (shapes.empty())
        return;
    BeginTransformAction(action);
    for (CSVGElementShape *shape : shapes)
        MoveElement(shape, at.x - (right + left) / 2, at.y - (bottom + top) / 2);
    CommitPendingAction();
}

void CSVGDocument::SetFillUrl(const std::wstring &text)
{
    CSVGDocument temporary;
    if (!temporary.LoadFromBuff(text)) {
        Refuse(temporary.GetLastError());
        return;
    }
    auto *action = new CActionComposite(this);
    m_history->push(action);
    const std::vector<CSVGElement *> elements = temporary.GetRoot()->Children();
    // The one paint server takes its new id before it enters the drawing,
    // so that an id it brings never takes the place of one of the drawing's.
    std::wstring id;
    if (elements.size() == 1) {
        id = CSVGDictionary::IdStamp();
        elements.front()->SetAttribute(L"id", id, true);
    }
    for (CSVGElement *element : temporary.GetRoot()->TakeChildren())
        MoveIntoRoot(action, element);
    RenumberElements();
    m_overlayDirty = m_contentDirty = true;
    if (id.empty())
        return;
    for (CSVGElement *target : EditTargets()) {
        auto *fill = new CActionAttr(this, target, L"fill");
        auto *opacity = new CActionAttr(this, target, L"fill-opacity");
        action->add(fill);
        action->add(opacity);
        target->SetAttribute(L"fill", L"url(#" + id + L")", true);
        target->SetAttribute(L"fill-opacity", L"1", true);
        fill->Update();
        opacity->Update();
    }
}

void CSVGDocument::WrapRootInGroup()
{
    if (!m_root || m_root->ChildCount() <= 1)
        return;
    CSVGElement *group = CreateElement(L"g");
    // Detached, not removed: the ids stay registered.
    for (CSVGElement *child : m_root->DetachAllChildren())
        group->AddChild(child, false, false);
    m_root->AddChild(group, true, true);
    const std::wstring classes = m_root->GetAttribute(L"class");
    if (!classes.empty())
        group->SetAttribute(L"class", classes, true);
    group->UpdateCTM(nullptr);
}
