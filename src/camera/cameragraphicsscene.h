#pragma once

#include <QGraphicsScene>

// The calibration panel's scene: one camera picture, shown by the panel's
// three views in tab order (view i belongs to tab i).
class CameraGraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit CameraGraphicsScene(QObject *parent = nullptr);
};
