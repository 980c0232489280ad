// The height steps of the calibration panel: the rectangle's preview and
// burn, the size dialog, the clicked corners, and what follows each
// successful calibration.
#include "distortioncalibrationwidget.h"

#include "ui_distortioncalibrationwidget.h"

#include "calibrationdialogs.h"
#include "calibrationpanelhost.h"
#include "calibrationrectangle.h"
#include "cameragraphcispixitem.h"
#include "fenlowlog.h"
#include "grblsettingsmirror.h"

#include <QMouseEvent>

namespace {

enum Page { LensPage, LowPage, HighPage };

} // namespace

// On "2.1 预览" a left press previews the rectangle and a right press asks
// for its size; the button still gets the press.
bool DistortionCalibrationWidget::eventFilter(QObject *watched, QEvent *event)
{
    const bool previewButton = watched == ui->pushButton_lowPreView || watched == ui->pushButton_hightPreView;
    if (previewButton && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton)
            previewRectangles();
        else if (press->button() == Qt::RightButton)
            openEngravingSizeDialog(press->globalPos());
    }
    return QWidget::eventFilter(watched, event);
}

// The rectangle fits the machine's travel in whole millimetres.
void DistortionCalibrationWidget::openEngravingSizeDialog(const QPoint &at)
{
    const GrblSettingsMirror &machine = GrblSettingsMirror::instance();
    const QSize travel(int(machine.travelX()), int(machine.travelY()));
    const std::optional<QSize> size = dialogs->engravingSize(this, engravingSize, travel, at);
    if (size)
        setEngravingSize(*size);
}

void DistortionCalibrationWidget::carvingRectangles()
{
    const CalibrationRectangle::Corners corners = CalibrationRectangle::corners(engravingSize, canvasCenter);
    qCDebug(lcFenlow) << "p5=" << corners.p5 << "p6=" << corners.p6 << "p7=" << corners.p7 << "p8=" << corners.p8;
    const QStringList lines = CalibrationRectangle::carvingLines(corners);
    emit signalEngraving(lines);
    for (int i = 0; i < lines.size(); ++i)
        qCDebug(lcFenlow).noquote() << "list[" << i << "] = " << lines[i];
}

void DistortionCalibrationWidget::previewRectangles()
{
    emit signalEngraving(CalibrationRectangle::previewLines(
        CalibrationRectangle::corners(engravingSize, canvasCenter), previewLaserPower, previewSpeed));
}

// An empty comment line: the window's return to the park position is the
// only move.
void DistortionCalibrationWidget::laserMoveToTopLeft()
{
    if (CalibrationPanelHost *window = host())
        window->sendToSafePosition({QStringLiteral(";")});
}

// Only four corners make a perspective; any other number is cleared so the
// user starts the clicks again.
void DistortionCalibrationWidget::handleAbnormalCalibration2()
{
    const int page = ui->tabWidget->currentIndex();
    if (page == LensPage)
        return;
    const QVector<QPointF> points = page == LowPage ? pixItem->getLowPoints() : pixItem->getHighPoints();
    if (points.size() == 4) {
        emit abnormalCalibration2(points);
        return;
    }
    if (page == LowPage) {
        pixItem->setLowPoints({});
        qCDebug(lcFenlow) << "请将低位选点为4个点";
    } else {
        pixItem->setHighPoints({});
        qCDebug(lcFenlow) << "请将高位选点为4个点";
    }
}

// The worker finished a calibration: the step of the current page is done
// and the user is led to the next one.
void DistortionCalibrationWidget::calibrationSuccess()
{
    qCDebug(lcFenlow) << "ejectStatus=" << ejectStatus;
    if (!ejectStatus)
        return;
    switch (ui->tabWidget->currentIndex()) {
    case LensPage:
        finishLensStep();
        break;
    case LowPage:
        finishLowStep();
        break;
    case HighPage:
        finishHighStep();
        break;
    }
}

void DistortionCalibrationWidget::finishLensStep()
{
    if (dialogs->ask(tr("畸变已校准完成 是否设置低位?")))
        ui->pushButton_1->click();
}

void DistortionCalibrationWidget::finishLowStep()
{
    lowMM = ui->doubleSpinBox_lowMM->value();
    ui->toolButton_abnormalCalibration_low->setEnabled(false);
    if (dialogs->ask(tr("低位已设置完成 是否设置高位?")))
        ui->pushButton_2->click();
}

void DistortionCalibrationWidget::finishHighStep()
{
    highMM = ui->doubleSpinBox_hightMM->value();
    ui->toolButton_abnormalCalibration_hight->setEnabled(false);
    emit updateDoubleSpinBox_MMToolTip(QString::number(highMM, 'g', 6));
    dialogs->inform(tr("高位已设置完成"));
    toggleEject();
}
