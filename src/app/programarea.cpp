/*
 * Places the tabs, the job strip and the option panel inside one area widget by plain geometry,
 * and animates the panel between closed and open. layOut sets the positions at once; slidePanel
 * moves the panel over time and swaps the button's icon when the slide ends. Both read the area's
 * current size on each call.
 */
#include "programarea.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPropertyAnimation>
#include <QWidget>

namespace {

constexpr int kPanelSlideMs = 500;

} // namespace

ProgramArea::ProgramArea(const Widgets &widgets, QObject *parent) : QObject(parent), m_widgets(widgets)
{
}

void ProgramArea::layOut(bool keepOpenPanelFull)
{
    QWidget *panel = m_widgets.optionPanel;
    const int w = m_widgets.area->width();
    const int h = m_widgets.area->height();
    const int hp = m_widgets.jobStrip->height();
    panel->setFixedWidth(w);
    // In an area 900 high with a strip 40 high, the tabs get 900 - 200 - 40 = 660 and the strip
    // spans 660 to 700, where the closed panel begins.
    m_widgets.tabs->setGeometry(0, 0, w, h - kPanelClosedHeight - hp);
    m_widgets.jobStrip->setGeometry(0, m_widgets.tabs->height(), w, hp);
    if (keepOpenPanelFull && panel->height() > kPanelClosedHeight + 1)
        panel->setGeometry(0, 0, w, h);
    else
        panel->setGeometry(0, h - panel->height(), w, panel->height());
}

void ProgramArea::slidePanel(bool open)
{
    const QWidget *area = m_widgets.area;
    auto *slide = new QPropertyAnimation(m_widgets.optionPanel, "geometry", this);
    slide->setDuration(kPanelSlideMs);
    slide->setEasingCurve(QEasingCurve::InOutCubic);
    slide->setStartValue(m_widgets.optionPanel->geometry());
    slide->setEndValue(open ? QRect(0, 1, area->width(), area->height() - 1)
                            : QRect(0, area->height() - kPanelClosedHeight, area->width(), kPanelClosedHeight));
    QAbstractButton *button = m_widgets.panelButton;
    // With the button as context, the connection ends with it, so the captured pointer is not used
    // after the button is gone.
    connect(slide, &QPropertyAnimation::finished, button, [button, open] {
        button->setIcon(QIcon(open ? QStringLiteral(":/Qss/QSS_IMG/go-down-symbolic.symbolic.png")
                                   : QStringLiteral(":/Qss/QSS_IMG/go-up-symbolic.symbolic.png")));
    });
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}
