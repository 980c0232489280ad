#pragma once

#include <QWidget>

// The power and speed test-matrix form over the canvas. Until the test
// matrix is built it is an empty panel that shows and hides.
class formInfo : public QWidget
{
    Q_OBJECT

public:
    explicit formInfo(QWidget *parent = nullptr);

    void slideIn(int milliseconds);
    void slideOut(int milliseconds);
};
