/*
 * Works out name and value rows from SVG elements without touching a widget. Canvas rows come from
 * the root's attributes, with the viewBox standing in for an unusable size. Element rows list the
 * attributes in display order, filtered by prefix, with the text content last for text elements.
 */
#include "propertyrows.h"

#include "svgdictionary.h"
#include "svgelement.h"

#include <set>

namespace PropertyRows {

namespace {

QString Attribute(CSVGElement *element, const wchar_t *name)
{
    return QString::fromStdWString(element->GetAttribute(name));
}

// A canvas size that cannot be shown as it stands.
bool IsUnusableSize(const QString &text)
{
    // The comparison is negated so that a NaN, which fails every comparison, counts as unusable as
    // well.
    return text.isEmpty() || !(CSVGDictionary::ToFloat(text.toStdWString()) > 1.1f);
}

// The order here is the order of the rows; names missing from this list follow after it.
const wchar_t *const kLeadingNames[] = {
    L"id", L"name", L"x", L"y", L"x1", L"y1", L"x2", L"y2", L"cx", L"cy", L"r", L"d",
    L"points", L"width", L"height", L"rx", L"ry", L"transform", L"fill", L"fill-opacity",
    L"stroke", L"stroke-opacity", L"stroke-width", L"stroke-dasharray"};

std::vector<std::wstring> OrderedNames(CSVGElement *element)
{
    std::set<std::wstring> names;
    element->GetAttributeNames(names);
    std::vector<std::wstring> ordered;
    for (const wchar_t *name : kLeadingNames) {
        // erase returns 1 only for a name the element has, and taking it out keeps it from being
        // listed again with the rest, which the set holds sorted.
        if (names.erase(name))
            ordered.emplace_back(name);
    }
    ordered.insert(ordered.end(), names.begin(), names.end());
    return ordered;
}

} // namespace

QVector<Row> canvasRows(CSVGElement *root)
{
    QString width, height, pixPmm;
    if (root) {
        width = Attribute(root, L"width");
        height = Attribute(root, L"height");
        pixPmm = Attribute(root, L"pixPmm");
        // One unusable size replaces both, so width and height come from the same source. A
        // viewBox of "0 0 300 200" gives 300 and 200; without exactly four parts the attributes
        // stay as read.
        if (IsUnusableSize(width) || IsUnusableSize(height)) {
            const auto parts = CSVGDictionary::Split(root->GetAttribute(L"viewBox"), L" ");
            if (parts.size() == 4) {
                width = QString::fromStdWString(parts[2]);
                height = QString::fromStdWString(parts[3]);
            }
        }
    }
    // A null root still yields the three rows, with empty values.
    return {{QStringLiteral("width"), width}, {QStringLiteral("height"), height},
            {QStringLiteral("pixPmm"), pixPmm}};
}

QVector<Row> elementRows(CSVGElement *element)
{
    QVector<Row> rows;
    for (const std::wstring &name : OrderedNames(element)) {
        if (name.compare(0, 2, L"qv") == 0)
            continue;
        rows.append({QString::fromStdWString(name), QString::fromStdWString(element->GetAttribute(name))});
    }
    if (element->GetTagId() == SVGTag::Text) {
        // A text's own text is that of all its runs, tspans included.
        rows.append({QStringLiteral("textcontent"), QString::fromStdWString(element->GetText())});
    }
    return rows;
}

} // namespace PropertyRows
