/*
 * Constructs a plain QGraphicsScene with no behaviour added.
 */
#include "cameragraphicsscene.h"

CameraGraphicsScene::CameraGraphicsScene(QObject *parent)
    : QGraphicsScene(parent)
{
}
