/*
 * Runs one reusable geometry animation for the panel and records at its start, not its end, which
 * state it is heading for.
 */
#include "dynamicscrollarea.h"

#include <QPropertyAnimation>

DynamicScrollArea::DynamicScrollArea(QWidget *parent)
    : QScrollArea(parent)
    , m_animation(new QPropertyAnimation(this, "geometry", this))
{
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
}

void DynamicScrollArea::animateTo(QPoint pos, QSize size, int duration, bool expanded)
{
    m_expanded = expanded;
    m_animation->stop();
    m_animation->setDuration(duration);
    // Starting from the present geometry lets an interrupted slide go on from where it is.
    m_animation->setStartValue(geometry());
    m_animation->setEndValue(QRect(pos, size));
    m_animation->start();
}

void DynamicScrollArea::enterEvent(QEvent *event)
{
    setCursor(Qt::ArrowCursor);
    QScrollArea::enterEvent(event);
}
