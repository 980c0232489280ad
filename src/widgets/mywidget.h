#pragma once

#include <QWidget>

// A plain panel that puts the arrow cursor back when the mouse comes in
// (the canvas beside it may have left another one).
class MyWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MyWidget(QWidget *parent = nullptr);

protected:
    void enterEvent(QEvent *event) override;
};
