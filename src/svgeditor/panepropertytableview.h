#pragma once

#include <QTableWidget>

class CTextItem;

// The property pane: name and value rows of the canvas or of the selected
// element, each value in its own editor. An edit, by the user or through
// UpdateItem/SetItem on an existing row, is reported as textChanged(name,
// value) while notify is on.
class CPanePropertyTableView : public QTableWidget
{
    Q_OBJECT

public:
    explicit CPanePropertyTableView(QWidget *parent);

    QSize sizeHint() const override;

    void SetNotify(bool notify) { m_notify = notify; }
    void SetTitle(const QString &title);
    void SetItem(const QString &name, const QString &value);
    bool UpdateItem(const QString &name, const QString &value);
    void ClearItems();

    // The editor of the row of that name; none without such a row.
    CTextItem *editorOf(const QString &name) const;

signals:
    void textChanged(const QString &strName, const QString &strValue);

public slots:
    void OnitemSelectionChanged();
    void OntextChanged(int nrow, const QString &str);

private:
    CTextItem *makeEditor(const QString &name, const QString &value, int row);
    QTableWidgetItem *makeNameItem(const QString &text) const;

    bool m_notify = true;
};
