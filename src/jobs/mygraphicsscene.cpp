#include "mygraphicsscene.h"

myGraphicsScene::myGraphicsScene(QObject *parent)
    : QGraphicsScene(parent)
{
}

void myGraphicsScene::changeRegion(double width, double height, int)
{
    m_regionWidth = width;
    m_regionHeight = height;
}
