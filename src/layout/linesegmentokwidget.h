#pragma once

#include <QWidget>

namespace Ui {
class LineSegmentOKWidget;
}

// The small floating panel shown while the pen tool draws: its OK button
// finishes the drawing.
class LineSegmentOKWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LineSegmentOKWidget(QWidget *parent = nullptr);
    ~LineSegmentOKWidget() override;

    void retranslate();

signals:
    void btn_ok_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::LineSegmentOKWidget *ui;
};
