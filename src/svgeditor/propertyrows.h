#pragma once

#include <QString>
#include <QVector>

class CSVGElement;

// The rows the property pane shows, worked out from the model alone.
namespace PropertyRows {

struct Row
{
    QString name;
    QString value;
    bool operator==(const Row &other) const { return name == other.name && value == other.value; }
};

// "width", "height" and "pixPmm" of the root; a size that is no number above
// 1.1 (a percentage, say) comes from the viewBox when that has four parts.
QVector<Row> canvasRows(CSVGElement *root);

// The element's attributes, the common ones first in their usual order,
// then the rest by name; the editor's own "qv…" attributes left out. A text
// ends with its characters as "textcontent".
QVector<Row> elementRows(CSVGElement *element);

} // namespace PropertyRows
