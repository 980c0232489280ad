#include "layermainwindow.h"

#include "distortioncalibrationwidget.h"
#include "globalerrortips.h"
#include "itemcommand.h"
#include "layergraphicsscene.h"
#include "layergraphicssvgitem.h"
#include "layergraphicsview.h"

#include <QFileInfo>
#include <QGraphicsEllipseItem>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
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
    setObjectName(QStringLiteral("mainWidget"));
    auto *central = new QWidget(this);
    auto *row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    m_view = new layerGraphicsView(central);
    m_view->setObjectName(QStringLiteral("workingView"));
    m_view->setScene(m_scene);
    auto *side = new QVBoxLayout;
    m_positionButton = new QPushButton(tr("移动"), central);
    m_positionButton->setObjectName(QStringLiteral("toolButton_position"));
    m_positionButton->setCheckable(true);
    m_positionButton->setEnabled(false);
    m_undoButton = new QToolButton(central);
    m_undoButton->setObjectName(QStringLiteral("toolButton_undo"));
    m_redoButton = new QToolButton(central);
    m_redoButton->setObjectName(QStringLiteral("toolButton_redo"));
    m_calibration = new DistortionCalibrationWidget(central);
    side->addWidget(m_positionButton);
    side->addWidget(m_undoButton);
    side->addWidget(m_redoButton);
    side->addWidget(m_calibration);
    for (QLabel **label : {&m_stateLabel, &m_powerLabel, &m_speedLabel, &m_workPosLabel, &m_machinePosLabel}) {
        *label = new QLabel(central);
        side->addWidget(*label);
    }
    setStatusTextsVisible(false);
    row->addWidget(m_view, 1);
    row->addLayout(side);
    setCentralWidget(central);

    m_laserMarker = m_scene->addEllipse(-1, -1, 2, 2, QPen(Qt::NoPen), QBrush(QColor(244, 94, 0)));
    m_laserMarker->setZValue(100);
    connect(m_calibration, &DistortionCalibrationWidget::distortionCalibrationWidgetOpen, this,
            [this](bool open) { calibrationPanelOpen = open; });
    connect(m_positionButton, &QPushButton::toggled, this, &layerMainWindow::changePosition);
    connect(m_undoButton, &QAbstractButton::clicked, this, &layerMainWindow::handleUndo);
    connect(m_redoButton, &QAbstractButton::clicked, this, &layerMainWindow::handleRedo);
    connect(m_scene, &layerGraphicsScene::updateAttribute, this, &layerMainWindow::updateAttribute);
    connect(m_view, &layerGraphicsView::updateAttribute, this, &layerMainWindow::updateAttribute);
    retranslateAll();
    updateUndoRedoButtons();
    changeCanvasW();
}

void layerMainWindow::retranslateAll()
{
    m_positionButton->setText(tr("移动"));
    m_undoButton->setText(tr("撤销"));
    m_redoButton->setText(tr("重做"));
    m_calibration->retranslateUi();
}

bool layerMainWindow::hasSelectedItem() const
{
    return !m_scene->selectedItems().isEmpty();
}

bool layerMainWindow::execPreview()
{
    return false;
}

void layerMainWindow::updateAttribute(layerGraphicsItem *)
{
}

void layerMainWindow::resetToSelectMode()
{
    m_view->selectItem(nullptr);
    toolState = ToolSelect;
    setToolCaption(selectToolCaption());
}

void layerMainWindow::pushCommand(ItemCommand *command)
{
    undoStack.push(command);
    updateUndoRedoButtons();
}

void layerMainWindow::updateUndoRedoButtons()
{
    m_undoButton->setEnabled(undoStack.canUndo());
    m_redoButton->setEnabled(undoStack.canRedo());
}

void layerMainWindow::handleUndo()
{
    if (undoStack.canUndo())
        undoStack.undo();
    updateUndoRedoButtons();
}

void layerMainWindow::handleRedo()
{
    if (undoStack.canRedo())
        undoStack.redo();
    updateUndoRedoButtons();
}

void layerMainWindow::setToolCaption(const QString &caption)
{
    emit updateStatusBar(caption);
    if (caption.contains(selectToolCaption()))
        m_view->viewport()->setCursor(Qt::ArrowCursor);
}

bool layerMainWindow::isPositionMode() const
{
    return m_positionButton->isChecked();
}

void layerMainWindow::changePosition(bool checked)
{
    m_scene->setPositionMode(checked);
    m_scene->setTargetMarkerPos(m_laserMarker->pos());
    m_scene->update();
}

void layerMainWindow::addPicItem(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        GlobalErrorTips::instance(this)->showTips(reader.errorString());
        return;
    }
    ItemCreateInfo info;
    info.scene = m_scene;
    info.pos = m_scene->sceneRect().center();
    auto *item = new layerGraphicsItemPic(info, image);
    item->setObjectName(QFileInfo(path).fileName());
    pushAddItem(item);
}

void layerMainWindow::addSvgItem(const QString &path, int kind)
{
    ItemCreateInfo info;
    info.scene = m_scene;
    info.pos = m_scene->sceneRect().center();
    info.equalProportion = true;
    auto *item = new layerGraphicsSVGItem(info, path, TextItemInfo(), kind);
    item->setPictureMode(kind == KindCode ? BlackWhite : Outline);
    pushAddItem(item);
}

void layerMainWindow::changeCanvasW()
{
    m_scene->setSceneRect(-m_workPosX, -m_canvasHeight + m_workPosY, m_canvasWidth, m_canvasHeight);
    emit changeCanvas(m_canvasWidth, m_canvasHeight, static_cast<ECoordinateSystem>(m_view->getCoordinateType()));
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

void layerMainWindow::setStatusTextsVisible(bool visible)
{
    for (QLabel *label : {m_powerLabel, m_speedLabel, m_stateLabel, m_machinePosLabel, m_workPosLabel})
        label->setVisible(visible);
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
