#pragma once

#include <QWidget>

// A page that tells its owner when its size changes.
class Widget : public QWidget
{
    Q_OBJECT

public:
    explicit Widget(QWidget *parent = nullptr);

signals:
    void sizeChanged(QSize newSize);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
