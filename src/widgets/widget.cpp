/*
 * Turns each resize into a signal that carries the new size.
 */
#include "widget.h"

#include <QResizeEvent>

Widget::Widget(QWidget *parent)
    : QWidget(parent)
{
}

void Widget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit sizeChanged(event->size());
}
