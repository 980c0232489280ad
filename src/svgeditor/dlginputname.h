#pragma once

#include <QDialog>

namespace Ui {
class CDlgInputName;
}

// Asks for the name of an SVG file: whatever is typed, the name ends with
// the suffix exactly once.
class CDlgInputName : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgInputName(QWidget *parent = nullptr);
    ~CDlgInputName() override;

    static QString suffix();
    void setName(const QString &name);

public slots:
    void OnOK();
    void OnCancel();
    QString GetName();

private:
    Ui::CDlgInputName *ui;
};
