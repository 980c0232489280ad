/*
 * Shows the form with its OK button, passes the button's click on as the panel's own signal, and
 * paints a black line across the panel.
 */
#include "linesegmentokwidget.h"

#include "ui_linesegmentokwidget.h"

#include <QPainter>
#include <QStyleOption>

LineSegmentOKWidget::LineSegmentOKWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LineSegmentOKWidget)
{
    ui->setupUi(this);
    connect(ui->pushButton, &QPushButton::clicked, this, &LineSegmentOKWidget::btn_ok_clicked);
}

LineSegmentOKWidget::~LineSegmentOKWidget()
{
    delete ui;
}

void LineSegmentOKWidget::retranslate()
{
    ui->retranslateUi(this);
}

void LineSegmentOKWidget::paintEvent(QPaintEvent *event)
{
    // A plain QWidget subclass draws its style sheet only when asked.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
    // The line comes after the style's background, which would otherwise cover it; at a height of
    // 90 it lies at y 30.
    painter.setPen(Qt::black);
    const int y = height() / 3;
    painter.drawLine(0, y, width(), y);
}
