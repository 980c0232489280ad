/*
 * Turns mouse and resize events into signals after Qt's own handling, keeping the press position
 * until the release as the origin of the drag.
 */
#include "groupbox.h"

#include <QMouseEvent>
#include <QResizeEvent>

GroupBox::GroupBox(QWidget *parent)
    : QGroupBox(parent)
{
}

GroupBox::GroupBox(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
{
}

void GroupBox::mousePressEvent(QMouseEvent *event)
{
    QGroupBox::mousePressEvent(event);
    m_pressPos = event->globalPos();
    emit mousePressed();
}

void GroupBox::mouseMoveEvent(QMouseEvent *event)
{
    QGroupBox::mouseMoveEvent(event);
    if (!m_pressPos.isNull()) {
        // Global positions stay comparable while the owner moves the box: pressed at (100, 50) and
        // now at (130, 45) gives 30, -5.
        const QPoint moved = event->globalPos() - m_pressPos;
        emit mouseMoved(moved.x(), moved.y());
    }
}

void GroupBox::mouseReleaseEvent(QMouseEvent *event)
{
    QGroupBox::mouseReleaseEvent(event);
    m_pressPos = QPoint();
    emit mouseReleased();
}

void GroupBox::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    emit resized(event->size());
}
