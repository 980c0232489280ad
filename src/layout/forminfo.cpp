/*
 * Holds the inputs for a power and speed test grid and moves itself in and out of view. Spin boxes
 * and radio buttons write through to plain fields, which matrixSettings and the editor window can
 * read without touching the widgets. OK passes the form itself to the editor and hides at once,
 * while Cancel slides it out and hides it at the end. One animation pointer is shared by both
 * directions, so at most one slide runs.
 */
#include "forminfo.h"

#include "ui_forminfo.h"

#include "layermainwindow.h"

#include <QPropertyAnimation>
#include <QRadioButton>

formInfo::formInfo(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::formInfo)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    modeGroup.setExclusive(true);
    modeGroup.addButton(ui->radioButton_border);
    modeGroup.addButton(ui->radioButton_fill);
    mirrorInputs();
}

formInfo::~formInfo()
{
    delete ui;
}

// The fields are read once now and then follow every edit.
void formInfo::mirrorInputs()
{
    // Pairs each spin box with the field that follows it; a new input needs only a line here.
    const std::pair<QSpinBox *, int *> boxes[] = {
        {ui->spinBox_row, &rows},           {ui->spinBox_col, &cols},
        {ui->spinBox_minPower, &minPower},  {ui->spinBox_maxPower, &maxPower},
        {ui->spinBox_minSpeed, &minSpeed},  {ui->spinBox_maxSpeed, &maxSpeed},
        {ui->spinBox_textSpeed, &textSpeed}, {ui->spinBox_textPower, &textPower},
    };
    for (const auto &box : boxes) {
        int *field = box.second;
        *field = box.first->value();
        // The lambda keeps the field's address, not the address of the loop's pair, which is gone
        // by then. With this form as context, the connection ends with it.
        connect(box.first, qOverload<int>(&QSpinBox::valueChanged), this, [field](int value) { *field = value; });
    }
    fill = ui->radioButton_fill->isChecked();
    // Both buttons read the fill button's state, so the field is right whichever was clicked.
    // clicked comes from user action; a setChecked from code would not update the field.
    for (QRadioButton *radio : {ui->radioButton_fill, ui->radioButton_border})
        connect(radio, &QRadioButton::clicked, this, [this] { fill = ui->radioButton_fill->isChecked(); });
}

PowerSpeedMatrix::Settings formInfo::matrixSettings() const
{
    // The text speed, text power and fill choice are not part of these settings and stay on the
    // form.
    PowerSpeedMatrix::Settings settings;
    settings.rows = rows;
    settings.cols = cols;
    settings.minPower = minPower;
    settings.maxPower = maxPower;
    settings.minSpeed = minSpeed;
    settings.maxSpeed = maxSpeed;
    return settings;
}

void formInfo::retranslate()
{
    ui->retranslateUi(this);
}

// The panel comes in over the tool column and the other floating panels.
void formInfo::slideIn(QWidget *widget, int milliseconds)
{
    widget->raise();
    widget->show();
    slide(widget, milliseconds, -widget->width(), 0);
}

void formInfo::slideOut(QWidget *widget, int milliseconds)
{
    slide(widget, milliseconds, 0, -widget->width());
    // Connected after slide(), because that call replaces the animation; before it, the pointer
    // would be null or name the old one.
    connect(animation, &QPropertyAnimation::finished, widget, &QWidget::hide);
}

// A slide started while another runs takes over from it, so that a slide
// out that was cut short never hides the panel after it came back.
void formInfo::slide(QWidget *widget, int milliseconds, int fromX, int toX)
{
    // The animation deletes itself when it stops, and the QPointer then turns null, so a finished
    // slide is not touched here.
    if (animation)
        animation->stop();
    const int parentHeight = widget->parentWidget() ? widget->parentWidget()->height() : widget->height();
    // A panel 300 high in a parent 800 high sits at y = 500.
    const int y = parentHeight - widget->height();
    animation = new QPropertyAnimation(widget, "geometry", widget);
    animation->setDuration(milliseconds);
    animation->setStartValue(QRect(QPoint(fromX, y), widget->size()));
    animation->setEndValue(QRect(QPoint(toX, y), widget->size()));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void formInfo::setEditor(layerMainWindow *window)
{
    editor = window;
}

// setupUi connects this slot by its name; renaming it or the button breaks the link silently.
void formInfo::on_pushButton_ok_clicked()
{
    // The pointer also turns null once the editor window is destroyed.
    if (editor)
        editor->createPowerSpeedMatrix(this);
    hide();
}

void formInfo::on_pushButton_cancel_clicked()
{
    slideOut(this, 300);
}

void formInfo::enterEvent(QEvent *event)
{
    setCursor(Qt::ArrowCursor);
    QWidget::enterEvent(event);
}
