/*
 * Lets the user enter speed and power: each edit of a field is parsed at once into its member, so
 * no separate step collects the values.
 */
#include "dxfparmeter.h"

#include "ui_dxfparmeter.h"

#include <QFileInfo>

dxfParmeter::dxfParmeter(QWidget *parent)
    : QDialog(parent), ui(new Ui::dxfParmeter)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    // Text that is no number gives 0.
    connect(ui->lineEdit_dxfSpeed, &QLineEdit::textChanged, this,
            [this](const QString &text) { speed = text.toInt(); });
    connect(ui->lineEdit_dxfPower, &QLineEdit::textChanged, this,
            [this](const QString &text) { power = text.toInt(); });
}

dxfParmeter::~dxfParmeter()
{
    delete ui;
}

void dxfParmeter::retranslate()
{
    ui->retranslateUi(this);
}

// The title has just the file name; the tooltip's path tells apart equal names in different
// folders.
void dxfParmeter::showDrawing(const QString &path)
{
    setWindowTitle(QFileInfo(path).fileName());
    setToolTip(path);
}
