/*
 * Holds the four motion values, shows them in labels and lets one shared adjuster edit them. The
 * pointer entering a row runs eventFilter() and openAdjuster(), which loads the adjuster with that
 * row's range, value and unit and records the row in m_activeRow. A value arriving at
 * changeValue() goes to that recorded row. Leaving a row starts a short timer, and the adjuster is
 * hidden when it runs out unless another row or stopTimer() cancels it first.
 */
#include "parametersettings.h"

#include "parametersettingadjustment.h"
#include "ui_parametersettings.h"

#include <QEvent>
#include <QTimer>

namespace {
constexpr int kLowestSpeed = 100;
}

parameterSettings::parameterSettings(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::parameterSettings)
    , m_hideTimer(new QTimer(this))
{
    ui->setupUi(this);
    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(kHideDelayMs);
    connect(m_hideTimer, &QTimer::timeout, this, &parameterSettings::onHideTimer);
    // The rows are plain widgets of the form, so their Enter and Leave events are caught here
    // through eventFilter().
    for (QWidget *row : {ui->widget, ui->widget_2, ui->widget_3, ui->widget_4})
        row->installEventFilter(this);
    showValues();
}

parameterSettings::~parameterSettings()
{
    delete ui;
}

// The adjuster stays owned by others: the destructor does not delete it. With none set, the rows
// still show their values, and hovering opens nothing.
void parameterSettings::setAdjustment(ParameterSettingAdjustment *adjustment)
{
    m_adjustment = adjustment;
}

// ---- values ----------------------------------------------------------------

void parameterSettings::setPreviewLaserPower(int percent)
{
    m_previewLaserPower = percent;
    showValue(PreviewLaserPowerRow);
}

void parameterSettings::setPreviewSpeed(int speed)
{
    m_previewSpeed = speed;
    showValue(PreviewSpeedRow);
}

void parameterSettings::setMoveSpeed(int speed)
{
    m_moveSpeed = speed;
    showValue(MoveSpeedRow);
}

void parameterSettings::setMoveDistance(double distance)
{
    m_moveDistance = distance;
    showValue(MoveDistanceRow);
}

// A value from the adjuster lands in the row it edits. Whole-number rows keep
// the whole part, and every row shows exactly what it keeps, as does the
// adjuster once the value is taken.
void parameterSettings::changeValue(double value)
{
    // With no active row the value is dropped. For a speed row, 250.7 is kept as 250, the label
    // shows "250", and the adjuster is set back to 250. That last step cannot loop, because the
    // adjuster's setValue() blocks its controls' signals.
    switch (m_activeRow) {
    case PreviewLaserPowerRow: m_previewLaserPower = int(value); break;
    case PreviewSpeedRow: m_previewSpeed = int(value); break;
    case MoveDistanceRow: m_moveDistance = value; break;
    case MoveSpeedRow: m_moveSpeed = int(value); break;
    default: return;
    }
    showValue(m_activeRow);
    if (m_adjustment)
        m_adjustment->setValue(valueLabel(m_activeRow)->text().toDouble());
}

void parameterSettings::showValue(int row)
{
    QString text;
    switch (row) {
    case PreviewLaserPowerRow: text = QString::number(m_previewLaserPower); break;
    case PreviewSpeedRow: text = QString::number(m_previewSpeed); break;
    case MoveDistanceRow: text = QString::number(m_moveDistance, 'g', 6); break;
    case MoveSpeedRow: text = QString::number(m_moveSpeed); break;
    default: return;
    }
    valueLabel(row)->setText(text);
}

void parameterSettings::showValues()
{
    for (int row : {PreviewLaserPowerRow, PreviewSpeedRow, MoveDistanceRow, MoveSpeedRow})
        showValue(row);
}

// The value labels are not translated texts, so they keep showing the values.
void parameterSettings::retranslate()
{
    ui->retranslateUi(this);
}

// ---- ranges ----------------------------------------------------------------

void parameterSettings::setPreviewSpeedMaximum(int maximum)
{
    // The range is stored for the next openAdjuster() as well as passed on, since the adjuster is
    // loaded anew for each row it opens on.
    m_previewSpeedRange = {kLowestSpeed, maximum};
    passRange(m_previewSpeedRange);
}

void parameterSettings::setMoveSpeedMaximum(int maximum)
{
    m_moveSpeedRange = {kLowestSpeed, maximum};
    passRange(m_moveSpeedRange);
}

void parameterSettings::setMoveDistanceMaximum(int maximum)
{
    m_moveDistanceRange = {0, maximum};
    passRange(m_moveDistanceRange);
}

void parameterSettings::passRange(const Range &range)
{
    if (m_adjustment)
        m_adjustment->setRange(range.first, range.second);
}

// ---- rows ------------------------------------------------------------------

int parameterSettings::rowCodeOf(const QObject *rowWidget) const
{
    // The third row widget is the speed and the fourth the distance, the reverse of their order in
    // Row, so a code cannot be worked out from a widget's position.
    if (rowWidget == ui->widget)
        return PreviewLaserPowerRow;
    if (rowWidget == ui->widget_2)
        return PreviewSpeedRow;
    if (rowWidget == ui->widget_3)
        return MoveSpeedRow;
    if (rowWidget == ui->widget_4)
        return MoveDistanceRow;
    return NoRow;
}

QLabel *parameterSettings::valueLabel(int row) const
{
    switch (row) {
    case PreviewLaserPowerRow: return ui->label_preViewLaserValue;
    case PreviewSpeedRow: return ui->label_preViewLaserSpeed;
    case MoveDistanceRow: return ui->label_movingDistance;
    default: return ui->label_movingSpeed;
    }
}

parameterSettings::Range parameterSettings::range(int row) const
{
    switch (row) {
    case PreviewLaserPowerRow: return m_previewLaserPowerRange;
    case PreviewSpeedRow: return m_previewSpeedRange;
    case MoveDistanceRow: return m_moveDistanceRange;
    default: return m_moveSpeedRange;
    }
}

QString parameterSettings::unit(int row) const
{
    switch (row) {
    case PreviewLaserPowerRow: return QStringLiteral("%");
    case MoveDistanceRow: return QStringLiteral("mm");
    default: return QStringLiteral("mm/min");
    }
}

// The event goes on to the base class after the hover is handled, so the row still gets it.
bool parameterSettings::eventFilter(QObject *watched, QEvent *event)
{
    const int row = rowCodeOf(watched);
    if (row != NoRow) {
        if (event->type() == QEvent::Enter)
            openAdjuster(static_cast<QWidget *>(watched), row);
        else if (event->type() == QEvent::Leave)
            m_hideTimer->start();
    }
    return QWidget::eventFilter(watched, event);
}

// The adjuster's top-left corner goes on the row's top-right corner.
void parameterSettings::openAdjuster(QWidget *rowWidget, int row)
{
    // Moving from one row to the next sends Leave, which starts the 50 ms timer, then Enter, which
    // stops it here: the adjuster moves without being hidden between.
    m_hideTimer->stop();
    if (!m_adjustment)
        return;
    const QPoint corner = rowWidget->parentWidget()->mapTo(this, rowWidget->geometry().topRight());
    // The corner is mapped from the row's parent to this panel, then to the panel's parent. The
    // adjuster is therefore placed rightly when it is a child of that same parent.
    m_adjustment->move(mapToParent(corner));
    m_adjustment->show();
    m_adjustment->raise();
    const Range bounds = range(row);
    // The range goes before the value because the controls clamp to their range: with 0 to 100
    // left from the power row, a speed of 6000 would be cut to 100.
    m_adjustment->setRange(bounds.first, bounds.second);
    m_adjustment->setValue(valueLabel(row)->text().toDouble());
    m_adjustment->setUnit(unit(row));
    m_activeRow = row;
}

// Cancels the hide that a row's Leave started, so an adjuster reached within the delay stays open.
void parameterSettings::stopTimer()
{
    m_hideTimer->stop();
}

void parameterSettings::onHideTimer()
{
    if (!m_adjustment || !m_adjustment->isVisible())
        return;
    // Hiding can take the focus from the number box, which then reports a typed value at once. The
    // row is cleared afterwards so that such a value still finds its row.
    m_adjustment->hide();
    m_activeRow = NoRow;
}
