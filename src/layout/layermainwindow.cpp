#include "layermainwindow.h"

#include "distortioncalibrationwidget.h"
#include "itemcommand.h"
#include "layergraphicsscene.h"
#include "layergraphicsview.h"

#include <QGraphicsEllipseItem>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QStringList pointsToText(const QList<QPointF> &points)
{
    QStringList texts;
    for (const QPointF &point : points)
        texts << QStringLiteral("%1,%2").arg(point.x(), 0, 'f', 2).arg(point.y(), 0, 'f', 2);
    return texts;
}

QList<QPointF> pointsFromText(const QStringList &texts)
{
    QList<QPointF> points;
    for (const QString &text : texts) {
        const QStringList parts = text.split(QLatin1Char(','));
        if (parts.size() == 2)
            points << QPointF(parts.at(0).toDouble(), parts.at(1).toDouble());
    }
    return points;
}

} // namespace

layerMainWindow::layerMainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_scene(new layerGraphicsScene(this))
{
    auto *central = new QWidget(this);
    auto *row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    m_view = new layerGraphicsView(central);
    m_view->setScene(m_scene);
    auto *side = new QVBoxLayout;
    m_positionButton = new QPushButton(tr("移动"), central);
    m_positionButton->setEnabled(false);
    m_calibration = new DistortionCalibrationWidget(central);
    side->addWidget(m_positionButton);
    side->addWidget(m_calibration);
    row->addWidget(m_view, 1);
    row->addLayout(side);
    setCentralWidget(central);

    m_laserMarker = m_scene->addEllipse(-1, -1, 2, 2, QPen(Qt::NoPen), QBrush(QColor(244, 94, 0)));
    m_laserMarker->setZValue(100);
    connect(m_calibration, &DistortionCalibrationWidget::distortionCalibrationWidgetOpen, this,
            [this](bool open) { calibrationPanelOpen = open; });
    changeCanvasW();
}

void layerMainWindow::retranslateAll()
{
    m_positionButton->setText(tr("移动"));
    m_view->retranslateUi();
    m_calibration->retranslateUi();
}

bool layerMainWindow::hasSelectedItem() const
{
    return !m_scene->selectedItems().isEmpty();
}

QList<QString> layerMainWindow::savePicToGcode()
{
    return {};
}

bool layerMainWindow::execPreview()
{
    return false;
}

void layerMainWindow::updateAttribute(QGraphicsItem *)
{
}

void layerMainWindow::resetToSelectMode()
{
    m_view->setCursor(Qt::ArrowCursor);
}

void layerMainWindow::pushCommand(ItemCommand *command)
{
    undoStack.push(command);
}

void layerMainWindow::changeCanvasW()
{
    m_scene->setSceneRect(-m_workPosX, -m_canvasHeight + m_workPosY, m_canvasWidth, m_canvasHeight);
    emit changeCanvas(m_canvasWidth, m_canvasHeight, m_view->coordinateSystem());
}

void layerMainWindow::setCanvasWidth(double width)
{
    m_canvasWidth = width;
    changeCanvasW();
}

void layerMainWindow::setCanvasHeight(double height)
{
    m_canvasHeight = height;
    changeCanvasW();
}

void layerMainWindow::setMaxRunSpeed(double speed)
{
    m_maxRunSpeed = speed > 0 ? int(speed) - 1 : 0;
}

void layerMainWindow::setPositionButtonEnabled(bool enabled)
{
    m_positionButton->setEnabled(enabled);
}

double layerMainWindow::getCameraLowMM() const { return m_calibration->getLowMM(); }
double layerMainWindow::getCameraHighMM() const { return m_calibration->getHighMM(); }
void layerMainWindow::setCameraLowMM(double mm) { m_calibration->setLowMM(mm); }
void layerMainWindow::setCameraHighMM(double mm) { m_calibration->setHighMM(mm); }

QStringList layerMainWindow::getCameraLowPoints() const { return pointsToText(m_calibration->getLowPoints()); }
QStringList layerMainWindow::getCameraHighPoints() const { return pointsToText(m_calibration->getHighPoints()); }
QStringList layerMainWindow::getCameraFindPoints() const { return pointsToText(m_findPoints); }

void layerMainWindow::setCameraLowPoints(const QStringList &points)
{
    m_calibration->setLowPoints(pointsFromText(points));
}

void layerMainWindow::setCameraHighPoints(const QStringList &points)
{
    m_calibration->setHighPoints(pointsFromText(points));
}

void layerMainWindow::setCameraFindPoints(const QStringList &points)
{
    m_findPoints = pointsFromText(points);
}
