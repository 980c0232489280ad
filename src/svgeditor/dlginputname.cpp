/*
 * Wires a one-line name form to its accept and close slots and hands the typed text back with the
 * suffix added.
 */
#include "dlginputname.h"

#include "ui_dlginputname.h"

CDlgInputName::CDlgInputName(QWidget *parent)
    : QDialog(parent), ui(new Ui::CDlgInputName)
{
    ui->setupUi(this);
    ui->labelSuffix->setText(suffix());
    connect(ui->pushButtonOK, &QPushButton::clicked, this, &CDlgInputName::OnOK);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &CDlgInputName::OnCancel);
}

CDlgInputName::~CDlgInputName()
{
    delete ui;
}

QString CDlgInputName::suffix()
{
    return QStringLiteral(".svg");
}

void CDlgInputName::setName(const QString &name)
{
    ui->lineEditName->setText(name);
}

void CDlgInputName::OnOK()
{
    accept();
}

void CDlgInputName::OnCancel()
{
    close();
}

QString CDlgInputName::GetName()
{
    // Taking the suffix out before appending it keeps a typed one from doubling: "logo" and
    // "logo.svg" both give "logo.svg".
    return QString(ui->lineEditName->text()).remove(suffix(), Qt::CaseSensitive) + suffix();
}
