#include "toolbutton.h"

#include <QEvent>
#include <QPainter>

ToolButton::ToolButton(QWidget *parent)
    : QToolButton(parent)
{
    connect(this, &QToolButton::toggled, this, &ToolButton::updateLook);
    updateLook();
}

void ToolButton::enterEvent(QEvent *event)
{
    if (isEnabled()) {
        m_hovered = true;
        updateLook();
    }
    QToolButton::enterEvent(event);
}

void ToolButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    updateLook();
    QToolButton::leaveEvent(event);
}

void ToolButton::changeEvent(QEvent *event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        updateLook();
}

// The look follows the state; it is set when the state changes rather than
// while painting, since a new style sheet asks for another paint.
void ToolButton::updateLook()
{
    QString look;
    if (!isEnabled())
        look = styleSheet();
    else if (m_hovered)
        look = QStringLiteral("background-color: #D0D0D0; border: 2px solid transparent;");
    else if (isChecked())
        look = QStringLiteral("color: black; background-color: #D0D0D0; border: 2px solid transparent;");
    else
        look = QStringLiteral("color: #7f8085; padding-top: 10px; font: 9pt \"微软雅黑\";");
    if (look != styleSheet())
        setStyleSheet(look);
}

void ToolButton::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    if (isEnabled() && isChecked()) {
        QPainter painter(this);
        painter.fillRect(QRect(0, 0, 3, height()), Qt::black);
    }
}
