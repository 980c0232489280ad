// Checking a layout before it burns: the laser traces the selected item's
// outline, the simulation window replays the whole job, and the power and
// speed test grid finds the settings for a new material.
#include "layermainwindow.h"

#include "ui_layermainwindow.h"

#include "appdirs.h"
#include "forminfo.h"
#include "framepreview.h"
#include "globalerrortips.h"
#include "itemcommand.h"
#include "itemframepreview.h"
#include "jobrange.h"
#include "layergraphicsscene.h"
#include "layergraphicsshapes.h"
#include "layergraphicssvgitem.h"
#include "layergraphicsview.h"
#include "layoutentries.h"
#include "layouthost.h"
#include "layouttools.h"
#include "simulation.h"

#include <QMessageBox>
#include <QPolygonF>

namespace {

// Label files of the test grid: numbered from 1 in every run, never reused.
QString nextMatrixLabelPath()
{
    static int counter = 1;
    return AppDirs::workingDir() + QStringLiteral("/svg_R%1.svg").arg(counter++);
}

} // namespace

void layerMainWindow::connectPreviewControls()
{
    simulationWindowFactory = [this](QWidget *parent, const QStringList &lines) -> QWidget * {
        auto *window = new simulation(parent, host ? host->getSettingsFilePath() : QString());
        window->setGcode(lines);
        return window;
    };
    connect(&simulationWindows, &SimulationWindows::allClosed, this, [this] { simulationOpen = false; });
    connect(ui->toolButton_simulation, &QToolButton::clicked, this, &layerMainWindow::openSimulation,
            Qt::DirectConnection);
}

bool layerMainWindow::execPreview()
{
    const layerGraphicsItem *item = firstSelectedItem();
    if (!item)
        return false;
    const std::array<QPointF, 4> corners =
        ItemFramePreview::turnedCorners(item->getSize(), item->pos(), item->getRotateAngle());
    const QRectF frame = QPolygonF({corners[0], corners[1], corners[2], corners[3]}).boundingRect();
    const QString refusal =
        JobRange::checkOnBed(frame, LayoutTools::bedOf(scene->sceneRect()), LayoutEntries::itemLabel(*item));
    if (!refusal.isEmpty()) {
        QMessageBox::warning(this, QString(), refusal);
        return false;
    }
    if (!host)
        return false;
    const int repeats = host->isWifiConnected() ? FramePreview::kWifiRepeats : FramePreview::kSerialRepeats;
    *host->getCmdCommands() = ItemFramePreview::traceCommands(corners, host->getPreviewSpeed(), repeats).toVector();
    return true;
}

// The job is generated for the simulation, so threshold rows carry no speed
// compensation; every generation keeps it that way while a simulation
// window the editor opened is still open.
void layerMainWindow::openSimulation()
{
    simulationOpen = true;
    const QList<QString> lines = savePicToGcode();
    if (lines.isEmpty()) {
        // A layout refused or cancelled has said so already.
        if (!jobWithheld())
            GlobalErrorTips::instance(this)->showTips(tr("画布没有任何图案"));
        simulationOpen = simulationWindows.anyOpen();
        return;
    }
    QWidget *window = simulationWindowFactory(this, QStringList(lines));
    simulationWindows.track(window);
    // Another window may have been closed while the job was generated.
    simulationOpen = true;
    window->show();
}

// Squares and labels go on the canvas in one undo step. A label file that
// cannot be written stops the grid before anything is placed.
void layerMainWindow::createPowerSpeedMatrix(formInfo *form)
{
    const PowerSpeedMatrix::Grid grid = PowerSpeedMatrix::gridOf(form->matrixSettings(), scene->sceneRect().center());
    QVector<layerGraphicsItem *> items;
    items.reserve(grid.squares.size() + grid.labels.size());
    for (const PowerSpeedMatrix::Square &square : grid.squares) {
        ItemCreateInfo info;
        info.scene = scene;
        info.pos = square.pos;
        info.size = QSizeF(PowerSpeedMatrix::kSquareMm, PowerSpeedMatrix::kSquareMm);
        info.equalProportion = true;
        info.fill = form->fill;
        info.lineOnly = !form->fill;
        auto *item = new layerGraphicsItemRect(info);
        item->setRunSpeed(square.speed);
        item->setLaserPowerPercent(square.powerPercent);
        items.append(item);
    }
    QFont font(ui->typeface->currentText());
    font.setPointSizeF(2.6);
    for (const PowerSpeedMatrix::Label &label : grid.labels) {
        // The corner label comes last; the panel shows no item while it is made.
        if (&label == &grid.labels.constLast())
            view->selectItem(nullptr);
        layerGraphicsSVGItem *item = createMatrixLabel(label, font, *form);
        if (!item) {
            qDeleteAll(items);
            GlobalErrorTips::instance(this)->showTips(tr("The label files of the test grid could not be written."));
            return;
        }
        items.append(item);
    }
    pushAddItems(items);
    toolState = ToolSelect;
    setToolCaption(selectToolCaption());
    view->viewport()->setCursor(Qt::ArrowCursor);
}

layerGraphicsSVGItem *layerMainWindow::createMatrixLabel(const PowerSpeedMatrix::Label &label, const QFont &font,
                                                         const formInfo &form)
{
    const QString path = nextMatrixLabelPath();
    const QSizeF size = LayoutTools::measureText(label.text, font);
    if (!LayoutTools::writeTextSvg(path, label.text, font, size, Qt::Alignment()))
        return nullptr;
    ItemCreateInfo info;
    info.scene = scene;
    info.pos = label.pos;
    info.size = QSizeF(7, 3);
    info.equalProportion = true;
    TextItemInfo text;
    text.text = label.text;
    auto *item = new layerGraphicsSVGItem(info, path, text, KindText);
    item->setRunSpeed(form.textSpeed);
    item->setLaserPowerPercent(form.textPower);
    item->setPictureMode(BlackWhite);
    return item;
}
