#pragma once

#include <QGroupBox>
#include <QPoint>

// A group box that reports presses, drags (total movement since the press)
// and its size, so its owner can move or lay out around it.
class GroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit GroupBox(QWidget *parent = nullptr);
    explicit GroupBox(const QString &title, QWidget *parent = nullptr);

signals:
    void mousePressed();
    void mouseMoved(int dx, int dy);
    void mouseReleased();
    void resized(QSize size);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPoint m_pressPos;
};
