#include "mygraphicsview.h"

myGraphicsView::myGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
{
    setRenderHint(QPainter::Antialiasing);
}
