/*
 * Runs a slide-out panel of origin buttons: hovering moves it in and out, and clicks are reported
 * as signals carrying the origin's index. User clicks and clickCoordinateButton both end in
 * handleOriginButton, which keeps at most one button checked. The mouse events of the panel and
 * two of its parts come through eventFilter, which starts slides according to the ejected flag.
 */
#include "coordinatetoolswidget.h"

#include "ui_coordinatetoolswidget.h"

#include <QEvent>
#include <QLayout>
#include <QPropertyAnimation>

namespace {

constexpr int slideMs = 300;

} // namespace

CoordinateToolsWidget::CoordinateToolsWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CoordinateToolsWidget)
{
    ui->setupUi(this);
    // Laid out at once: the view places the tool by its tab's width before
    // the tool is first shown.
    layout()->activate();
    setWindowFlags(Qt::WindowStaysOnTopHint);
    // In the order of the origin values.
    originButtons = {ui->toolButton_CoordinateCenter,      ui->toolButton_CoordinateLeftBottom,
                     ui->toolButton_CoordinateLeftTop,     ui->toolButton_CoordinateRightBottom,
                     ui->toolButton_CoordinateRightTop,    ui->toolButton_CoordinateCenterTop};
    // The list index is the origin number sent out in the signals, so reordering the list changes
    // what listeners receive.
    for (int origin = 0; origin < originButtons.size(); ++origin) {
        QAbstractButton *button = originButtons.at(origin);
        connect(button, &QAbstractButton::clicked, this,
                [this, origin](bool checked) { handleOriginButton(origin, checked); });
        button->setCheckable(true);
        button->setChecked(false);
    }
    // setChecked does not emit clicked, so this starting choice is shown but not reported.
    ui->toolButton_CoordinateLeftBottom->setChecked(true);
    // The widget filters its own events as well, to learn when the mouse leaves it altogether.
    installEventFilter(this);
    ui->widget_2->installEventFilter(this);
    ui->widget_4->installEventFilter(this);
    slideAnimation = new QPropertyAnimation(this, "geometry", this);
}

CoordinateToolsWidget::~CoordinateToolsWidget()
{
    delete ui;
}

void CoordinateToolsWidget::clickCoordinateButton(int index)
{
    if (index < 0 || index >= originButtons.size())
        return;
    QAbstractButton *button = originButtons.at(index);
    // Emitting clicked(true) by hand runs the checked branch even if the button was already
    // checked; a real click would uncheck it then and report originUnchecked.
    button->setChecked(false);
    emit button->clicked(true);
    button->setChecked(true);
}

int CoordinateToolsWidget::tabWidth() const
{
    return ui->widget_2->width();
}

void CoordinateToolsWidget::handleOriginButton(int origin, bool checked)
{
    QAbstractButton *chosen = originButtons.at(origin);
    if (!checked) {
        chosen->setChecked(false);
        emit originUnchecked(origin);
        return;
    }
    // All are cleared before the chosen one is set, as no button group enforces a single choice.
    // setChecked emits no clicked, so the handler is not entered again.
    for (QAbstractButton *button : qAsConst(originButtons))
        button->setChecked(false);
    chosen->setChecked(true);
    emit originChecked(origin);
}

// The flag tests stop repeated Enter events from restarting a slide in the same direction. Events
// are only observed: the base class gets each one afterwards.
bool CoordinateToolsWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter && watched == ui->widget_2) {
        setCursor(Qt::ArrowCursor);
        if (!ejected)
            slide(true);
    } else if (event->type() == QEvent::Enter && watched == ui->widget_4) {
        setCursor(Qt::ArrowCursor);
        if (ejected)
            slide(false);
    } else if (event->type() == QEvent::Leave && watched == this && ejected) {
        slide(false);
    }
    return QWidget::eventFilter(watched, event);
}

void CoordinateToolsWidget::slide(bool out)
{
    // From where the buttons rest, not from where an unfinished slide left them.
    const int viewWidth = parentWidget() ? parentWidget()->width() : width();
    const int buttonsWidth = ui->widget->width();
    // In a view 1000 wide with a 20 pixel tab and 200 pixels of buttons, sliding out runs from x =
    // 980 to 780 and sliding in from 780 to 980.
    const int restX = viewWidth - ui->widget_2->width() - (out ? 0 : buttonsWidth);
    const QRect from(restX, 5, width(), height());
    const QRect to = from.translated(out ? -buttonsWidth : buttonsWidth, 0);
    slideAnimation->stop();
    slideAnimation->setDuration(slideMs);
    slideAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    slideAnimation->setStartValue(from);
    slideAnimation->setEndValue(to);
    slideAnimation->start();
    // Set as the slide starts, not as it ends, so mouse events during the slide already see the
    // new direction.
    ejected = out;
}
