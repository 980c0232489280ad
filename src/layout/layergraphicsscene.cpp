#include "layergraphicsscene.h"

layerGraphicsScene::layerGraphicsScene(QObject *parent)
    : QGraphicsScene(parent)
{
}
