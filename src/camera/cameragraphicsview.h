#pragma once

#include <QGraphicsView>

class QPushButton;

// A view of the calibration picture: Space + drag pans, the wheel zooms,
// Ctrl+Z takes back the last corner, and a corner button sends the laser to
// the machine's top-left corner.
class cameraGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit cameraGraphicsView(QWidget *parent = nullptr);

    bool isHandDrag() const { return m_handDrag; }
    void retranslateUi();

signals:
    void laserMoveToTopLeft();

public slots:
    void handleTopLeftPos();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QPushButton *m_topLeftButton = nullptr;
    bool m_handDrag = false;
};
