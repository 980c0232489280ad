#include "dxfparmeter.h"

#include "ui_dxfparmeter.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QScreen>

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

void dxfParmeter::showDrawing(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    setWindowTitle(name);
    setToolTip(path);
    // The small dialog widens so that its title bar can show the whole name,
    // beside the window manager's icon and buttons, within most of the screen.
    const int titleWidth = QFontMetrics(QApplication::font()).horizontalAdvance(name) * 5 / 4 + kTitleBarButtons;
    const int room = screen() ? screen()->availableGeometry().width() * 4 / 5 : titleWidth;
    setMinimumWidth(qMin(qMax(width(), titleWidth), room));
}
