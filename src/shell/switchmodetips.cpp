/*
 * Shows how to swap the machine's modules for a work mode, in a dialog that animates in and out.
 * setMode() chooses picture and text and refits the layout; it has to run before exec(), which
 * blocks. A button click stores the answer and closes, the close event starts the sinking
 * animation instead of hiding the window, and a timer then ends exec() through accept() or
 * reject().
 */
#include "switchmodetips.h"

#include "ui_switchmodetips.h"

#include <QCloseEvent>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

switchModeTips::switchModeTips(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::switchModeTips)
{
    ui->setupUi(this);
    setWindowTitle(tr("提示"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(10, 10);
    shadow->setBlurRadius(30);
    shadow->setColor(Qt::black);
    setGraphicsEffect(shadow);
    // Return confirms, as the focus on the confirm button promises.
    ui->btnConfirm->setDefault(true);
    // The answer is stored before close(), because the timer in animateClose() reads it later to
    // choose the result.
    connect(ui->btnConfirm, &QPushButton::clicked, this, [this] {
        m_confirmed = 1;
        close();
    });
    connect(ui->btnCancel, &QPushButton::clicked, this, [this] {
        m_confirmed = 0;
        close();
    });
}

switchModeTips::~switchModeTips()
{
    delete ui;
}

void switchModeTips::setMode(int mode)
{
    if (mode == 0) {
        ui->label->setStyleSheet(QStringLiteral("border-image: url(:/images/zefa/knife.png);"));
        ui->label_2->setText(tr("\n提示:切换 切膜模式 前请断电并严格按照下面的操作进行\n1.机器断电(数据线也要拔掉)\n"
                                "2.将激光模块卸下来，切膜模块安装上\n3.将切膜模块的数据线连接到机器\n"
                                "4.切换机器右边的开关为Cut(o)\n5.机器上电等待脱机屏初始化完毕后，软件重新连接"));
    } else {
        ui->label->setStyleSheet(QStringLiteral("border-image: url(:/images/zefa/laser.png);"));
        ui->label_2->setText(tr("\n提示:切换 激光模式 前请断电并严格按照下面的操作进行\n1.将切膜模块卸下来，激光模块安装上\n"
                                "2.将机器控制激光头的数据线连接激光模块上\n3.将激光模块上的气管接上\n"
                                "4.切换机器右边的开关为Laser(-)\n5.机器上电等待脱机屏初始化完毕后，软件重新连接"));
    }
    fitInstructions();
}

// The instructions take the height their lines need in the language on show,
// down to the buttons; the heading and the module's picture make room above.
void switchModeTips::fitInstructions()
{
    QLabel *text = ui->label_2;
    // Polishing applies the style sheet's font first, so the height below is measured with the
    // font that is drawn.
    text->ensurePolished();
    const int bottom = ui->btnConfirm->y() - 2;
    const int height = qMax(kInstructionsHeight, text->heightForWidth(text->width()));
    // The bottom edge stays fixed and growth goes upwards: a text needing 200 pixels instead of
    // 161 starts 39 higher.
    text->setGeometry(text->x(), bottom - height, text->width(), height);
    ui->label_3->move(ui->label_3->x(), text->y() - kHeadingAboveText);
    const int pictureHeight = ui->label_3->y() + kPictureBelowHeading;
    // A border-image stretches to its label, so the width follows the height to keep the
    // proportions. A height of 400 gives 599, and the left edge becomes 60 + 46 = 106.
    const int pictureWidth = kPictureSize.width() * pictureHeight / kPictureSize.height();
    ui->label->setGeometry(kPictureLeft + (kPictureSize.width() - pictureWidth) / 2, 0, pictureWidth, pictureHeight);
}

// Below the screen centre by the dialog's height, with no size: where it
// rises from and sinks back to.
QRect switchModeTips::hiddenGeometry() const
{
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    // This is the bottom left pixel of the open rectangle: on a 1920x1080 screen at the origin,
    // (559, 870), with the dialog open from y 208 to 870.
    return QRect(centre.x() - 400, centre.y() + 331, 0, 0);
}

void switchModeTips::startAnimations(const QRect &from, const QRect &to, qreal fromOpacity, qreal toOpacity,
                                     int duration)
{
    auto *move = new QPropertyAnimation(this, "geometry", this);
    move->setDuration(duration);
    move->setStartValue(from);
    move->setEndValue(to);
    auto *fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setDuration(duration);
    fade->setStartValue(fromOpacity);
    fade->setEndValue(toOpacity);
    // Both run at once and delete themselves when finished.
    move->start(QAbstractAnimation::DeleteWhenStopped);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void switchModeTips::animateOpen(int duration)
{
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    startAnimations(hiddenGeometry(), QRect(centre.x() - 400, centre.y() - 331, 800, 663), 0.0, 1.0, duration);
    ui->btnConfirm->setFocus();
}

void switchModeTips::animateClose(int duration)
{
    if (m_closing)
        return;   // a second click while sinking changes nothing
    m_closing = true;
    startAnimations(geometry(), hiddenGeometry(), 1.0, 0.0, duration);
    // The wait matches the animation length, so the dialog ends once it has sunk; with this as
    // context, destroying the dialog cancels the call.
    QTimer::singleShot(duration, this, [this] {
        if (m_confirmed == 1)
            accept();
        else
            reject();
    });
}

int switchModeTips::exec()
{
    m_closing = false;
    // Started first because QDialog::exec() returns only after closing; its event loop drives the
    // animation.
    animateOpen(kAnimationMs);
    return QDialog::exec();
}

void switchModeTips::closeEvent(QCloseEvent *event)
{
    animateClose(kAnimationMs);
    // Accepting the event would hide the window before the animation is seen.
    event->ignore();
}
