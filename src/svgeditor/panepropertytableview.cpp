/*
 * Shows properties as table rows, a read-only name in column 0 and an editor widget in column 1.
 * SetItem updates the row of a known name or appends one, picking the editor by name and value.
 * The editors report edits with their row number, which OntextChanged turns back into a name
 * before passing the edit on. Since editors keep the row they were made with, rows are appended at
 * the end and removed all together.
 */
#include "panepropertytableview.h"

#include "propertyitems.h"
#include "svgdictionary.h"

#include <QHeaderView>

namespace {

const QColor kNameBackground(240, 240, 240);
constexpr int TitleRowHeight = 25;
constexpr int RowHeight = 30;

} // namespace

CPanePropertyTableView::CPanePropertyTableView(QWidget *parent)
    : QTableWidget(parent)
{
    verticalHeader()->hide();
    horizontalHeader()->hide();
    setColumnCount(2);
    horizontalHeader()->setStretchLastSection(true);
    connect(this, &QTableWidget::itemSelectionChanged, this, &CPanePropertyTableView::OnitemSelectionChanged);
}

QSize CPanePropertyTableView::sizeHint() const
{
    return QSize(400, 100);
}

QTableWidgetItem *CPanePropertyTableView::makeNameItem(const QString &text) const
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setBackground(QBrush(kNameBackground, Qt::SolidPattern));
    return item;
}

void CPanePropertyTableView::SetTitle(const QString &title)
{
    // The title goes into an empty table only, so it has to be set before the first SetItem and
    // again after ClearItems.
    if (rowCount() > 0)
        return;
    insertRow(0);
    setRowHeight(0, TitleRowHeight);
    setSpan(0, 0, 1, 2);
    QTableWidgetItem *item = makeNameItem(title);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setItem(0, 0, item);
}

CTextItem *CPanePropertyTableView::editorOf(const QString &name) const
{
    for (int row = 0; row < rowCount(); ++row) {
        const QTableWidgetItem *nameItem = item(row, 0);
        // The title row has no cell widget, so the cast gives null and the row can't be mistaken
        // for a property of the same name.
        auto *editor = qobject_cast<CTextItem *>(cellWidget(row, 1));
        if (nameItem && editor && nameItem->text() == name)
            return editor;
    }
    return nullptr;
}

bool CPanePropertyTableView::UpdateItem(const QString &name, const QString &value)
{
    CTextItem *editor = editorOf(name);
    if (!editor)
        return false;
    // SetText on an editor reports nothing, so the change is announced here; the result is true
    // even when notify is off.
    editor->SetText(value);
    if (m_notify)
        emit textChanged(name, value);
    return true;
}

void CPanePropertyTableView::SetItem(const QString &name, const QString &value)
{
    if (UpdateItem(name, value))
        return;
    const int row = rowCount();
    insertRow(row);
    setRowHeight(row, RowHeight);
    setItem(row, 0, makeNameItem(name));
    CTextItem *editor = makeEditor(name, value, row);
    setCellWidget(row, 1, editor);
    connect(editor, &CTextItem::textChanged, this, &CPanePropertyTableView::OntextChanged);
}

CTextItem *CPanePropertyTableView::makeEditor(const QString &name, const QString &value, int row)
{
    if (name == QLatin1String("fill-opacity") || name == QLatin1String("stroke-opacity"))
        return new CSliderItem(value, 0, 1, row, 1, this);
    if (name == QLatin1String("stroke-width"))
        return new CSliderItem(value, 0, 20, row, 1, this);
    if (name == QLatin1String("stroke") || name == QLatin1String("fill")) {
        // A fill or stroke of another type stays plain text, because the colour editor would
        // rewrite it as a colour.
        const int type = CSVGDictionary::GetColorType(value.toStdWString());
        if (type == 0 || type == 1)
            return new CColorItem(value, row, 1, this);
    }
    return new CTextItem(value, row, 1, this);
}

void CPanePropertyTableView::ClearItems()
{
    // Going from the last row up keeps the remaining indexes valid while rows disappear.
    for (int row = rowCount() - 1; row >= 0; --row)
        removeRow(row);
}

void CPanePropertyTableView::OntextChanged(int nrow, const QString &str)
{
    // A row number outside the table, or a row without a name item, is reported with an empty
    // name.
    const QTableWidgetItem *nameItem = nrow >= 0 && nrow < rowCount() ? item(nrow, 0) : nullptr;
    if (m_notify)
        emit textChanged(nameItem ? nameItem->text() : QString(), str);
}

void CPanePropertyTableView::OnitemSelectionChanged()
{
    // Names can't be edited, so the selection moves on to the value cell; that change calls this
    // slot again, which then starts the edit.
    if (currentColumn() == 0) {
        setCurrentCell(currentRow(), 1);
        return;
    }
    if (QTableWidgetItem *current = currentItem()) {
        setFocus();
        current->setSelected(true);
    }
    if (auto *editor = qobject_cast<CTextItem *>(cellWidget(currentRow(), currentColumn())))
        editor->BeginEdit();
}
