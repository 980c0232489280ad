/*
 * Shows a job as a drawing that can be played back, in a window of its own. Lines given to
 * setGcode are read into the scene's points, the scene is sized to the job and the slider is set
 * to its end. The slider is the hub of playback: the timer moves it, its change signal sets the
 * scene's progress, and the next tick starts from that progress. The running flag and the step
 * live outside the window and are shared, so a closing window has to stop its playback. The Show
 * options are loaded when the window is made and saved when it closes.
 */
#include "simulation.h"
#include "ui_simulation.h"

#include "grblsettingsmirror.h"
#include "jobrefusals.h"
#include "settingsfile.h"
#include "simulationjob.h"
#include "simulationoptimizer.h"
#include "wholefilewriter.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

constexpr int kTickMs = 10;
// A job of 2000 lines loads without a progress dialog; one of 2001 lines gets it.
constexpr int kLinesWithoutDialog = 2000;
const char kOpenFilter[] = "File (*.nc *.Nc *.nC *.NC)";

// The persisted Show options, in the order they are read.
struct ViewOption
{
    const char *key;
    bool simulationScene::*field;
    QAction *Ui::simulation::*action;
};
const ViewOption kViewOptions[] = {
    {"simulationScene_showGrid", &simulationScene::showGrid, &Ui::simulation::actiongrid},
    {"simulationScene_showCornerPoint", &simulationScene::showCornerPoint, &Ui::simulation::actioncorner_point},
    {"simulationScene_showCoordinate", &simulationScene::showCoordinate, &Ui::simulation::actioncoordinate},
    {"simulationScene_showCoordinateNumber", &simulationScene::showCoordinateNumber,
     &Ui::simulation::actioncoordinateNumber},
};

SettingKey viewOptionKey(const ViewOption &option)
{
    SettingKey key;
    key.name = QString::fromLatin1(option.key);
    key.type = SettingKey::Bool;
    key.absent = SettingKey::UseEmpty;
    return key;
}

QString tipsText()
{
    return simulation::tr("Tips: Display restricted area (-200,-200,400,400) | Right click to obtain coordinates");
}

} // namespace

simulation::simulation(QWidget *parent, const QString &settingsFilePath)
    : QMainWindow(parent)
    , ui(new Ui::simulation)
    , m_settingsPath(settingsFilePath)
{
    ui->setupUi(this);
    setStyleSheet(QStringLiteral("color: rgb(0, 0, 0); font: 11pt \"%1\";").arg(QString::fromUtf8("等线")));
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("NC Monitor"));
    ui->statusbar->showMessage(tipsText());

    srcButton = new QToolButton(this);
    srcButton->setText(tr("src"));
    srcButton->resize(40, 40);
    optButton = new QToolButton(this);
    optButton->setText(tr("Opt."));
    optButton->resize(40, 40);

    playTimer = new QTimer(this);
    playTimer->setInterval(kTickMs);
    // The order counts from here: the wiring needs the buttons and the timer made above, and
    // loading the options works through the connections and the scene that setUpScene makes.
    wireCommands();
    setUpScene();
    loadViewOptions();

    // Built and wired, but not offered: the file commands and the overlay
    // buttons have no way in for the user.
    ui->menuFile->menuAction()->setVisible(false);
    srcButton->hide();
    optButton->hide();
}

simulation::~simulation()
{
    delete ui;
}

void simulation::wireCommands()
{
    connect(srcButton, &QToolButton::clicked, this, &simulation::showSourceLines);
    connect(optButton, &QToolButton::clicked, this, &simulation::showOptimizedLines);
    connect(ui->action1, &QAction::triggered, this, &simulation::openEncryptedGcode);
    connect(ui->action2, &QAction::triggered, this, &simulation::openPlainGcode);
    connect(ui->actionsave, &QAction::triggered, this, &simulation::saveFramedGcode);
    connect(ui->horizontalSlider, &QSlider::valueChanged, this, &simulation::changeProgess);
    connect(ui->pbtn_start, &QPushButton::clicked, this, &simulation::togglePlayback);
    connect(ui->radioButton_slow, &QRadioButton::clicked, this, [this] { setSpeedMode(0); });
    connect(ui->radioButton_nor, &QRadioButton::clicked, this, [this] { setSpeedMode(1); });
    connect(ui->radioButton_fast, &QRadioButton::clicked, this, [this] { setSpeedMode(2); });
    connect(playTimer, &QTimer::timeout, this, &simulation::advancePlayback);
}

void simulation::setUpScene()
{
    const GrblSettingsMirror &machine = GrblSettingsMirror::instance();
    const double width = machine.travelX();
    const double height = machine.travelY();
    m_scene = new simulationScene(this);
    // Until a job is loaded the scene is the machine's travel centred on the origin: 400 by 300
    // gives (-200, -150, 400, 300), and the view adds 50 on each side.
    m_scene->setSceneRect(-width / 2, -height / 2, width, height);
    m_scene->setBackgroundBrush(Qt::white);
    ui->graphicsView->setScene(m_scene);
    ui->graphicsView->setSceneRect(m_scene->sceneRect().adjusted(-50, -50, 50, 50));
    connect(ui->graphicsView, &simulationView::updateMousePos, this, &simulation::showCursorPosition);
    for (const ViewOption &option : kViewOptions) {
        // The member pointer is copied into the handler, which lets one lambda serve every row of
        // the table.
        connect(ui->*option.action, &QAction::triggered, this, [this, field = option.field](bool checked) {
            m_scene->*field = checked;
            m_scene->update();
        });
    }
}

// ---- The job ------------------------------------------------------------

void simulation::setGcode(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    m_scene->clearPoints();
    if (gcodeWriteByMyGraphicsItem(lines)) {
        const int count = m_scene->pointCount();
        // The maximum comes before the value, since a slider clamps its value to its range.
        ui->horizontalSlider->setMaximum(count);
        ui->horizontalSlider->setValue(count);
        // Called directly as well, because the slider sends no signal when its value stays the
        // same, as when two jobs in a row have equally many points.
        changeProgess(count);
        fitJob();
        // A hidden view has no size of its own yet: fitted again once shown.
        m_fitWhenShown = !isVisible();
    }
    m_sourceLines = lines;
}

// Reads the lines straight into the scene's points and sizes the scene to their extents. Returns
// false for an empty list or when the reading was broken off.
bool simulation::gcodeWriteByMyGraphicsItem(const QList<QString> &lines)
{
    if (lines.isEmpty())
        return false;
    std::unique_ptr<QProgressDialog> dialog;
    if (lines.size() > kLinesWithoutDialog) {
        dialog = std::make_unique<QProgressDialog>(tr("loading..."), tr("Abort"), 0, lines.size(), this);
        dialog->setObjectName(QStringLiteral("loadDataProgress"));
        dialog->setWindowModality(Qt::WindowModal);
        dialog->setStyleSheet(QStringLiteral("font: 11pt '%1' ; ").arg(QString::fromUtf8("微软雅黑")));
        dialog->show();
    }
    const auto keepGoing = [&dialog](int counted) {
        if (!dialog || !dialog->isVisible())
            return true;
        dialog->setValue(counted);
        // Lets a click on Abort arrive while the loop holds the window's thread. The answer is
        // taken right afterwards, because a cancelled dialog hides itself and the visibility test
        // above would then let the reading go on.
        QCoreApplication::processEvents();
        return !dialog->wasCanceled();
    };
    VERTEX extents;
    const bool read = SimulationJob::readPoints(lines, m_scene->pointsToFill(), keepGoing, extents);
    setSceneExtents(extents);
    return read;
}

void simulation::setSceneExtents(const VERTEX &extents)
{
    m_frameCorners = SimulationJob::frameCorners(extents);
    // Scene Y runs downwards, so the job's highest Y becomes the top edge: X 0 to 80 and Y 10 to
    // 60 give (0, -60, 80, 50). The view's rectangle is 10 larger on each side.
    const QRectF job(extents.minX, -extents.maxY, extents.maxX - extents.minX, extents.maxY - extents.minY);
    m_scene->setSceneRect(job);
    ui->graphicsView->setSceneRect(job.adjusted(-10, -10, 10, 10));
}

// ---- Playback -----------------------------------------------------------

void simulation::setSpeedMode(int mode)
{
    const int step = SimulationPlayback::stepOfSpeedMode(mode);
    if (step == 0)
        return;
    speedMode = mode;
    SimulationPlayback::playbackStep = step;
    playTimer->setInterval(kTickMs);
}

// Starts or stops playback by flipping the shared flag. Without points it returns before the flip,
// so the flag never says running for an empty scene.
void simulation::togglePlayback()
{
    const int count = m_scene->pointCount();
    if (count == 0)
        return;
    SimulationPlayback::playbackRunning = !SimulationPlayback::playbackRunning;
    if (!SimulationPlayback::playbackRunning) {
        playTimer->stop();
        ui->pbtn_start->setText(tr("Start"));
        return;
    }
    // Start at the end of the job plays it again from the beginning: at 500 of 500 the slider goes
    // back to 0 first.
    if (m_scene->progress >= count)
        ui->horizontalSlider->setValue(0);
    playTimer->start();
    ui->pbtn_start->setText(tr("Stop"));
}

void simulation::advancePlayback()
{
    const int count = m_scene->pointCount();
    const SimulationPlayback::Tick tick =
        SimulationPlayback::tick(m_scene->progress, count, SimulationPlayback::playbackStep);
    // Setting the slider is what advances the drawing: its signal reaches changeProgess, which
    // stores the progress that the next tick reads.
    ui->horizontalSlider->setValue(tick.value);
    if (tick.finished)
        stopPlayback();
}

void simulation::stopPlayback()
{
    playTimer->stop();
    ui->pbtn_start->setText(tr("Start"));
    // The flag must fall together with the timer, or the next press of Start would flip it to
    // stopped and play nothing.
    SimulationPlayback::playbackRunning = false;
}

void simulation::changeProgess(int value)
{
    m_scene->progress = value;
    // Marks the background layer for redrawing over the whole scene, so that it follows the new
    // progress.
    m_scene->invalidate(m_scene->sceneRect(), QGraphicsScene::BackgroundLayer);
}

// ---- The view -----------------------------------------------------------

void simulation::fitJob()
{
    simulationView *view = ui->graphicsView;
    view->resetTransform();
    // Adds 5 on each side to the view's own margin of 10 around a job: a job of 80 by 50 is fitted
    // as 110 by 80, with its proportions kept.
    view->fitInView(view->sceneRect().adjusted(-5, -5, 5, 5), Qt::KeepAspectRatio);
}

void simulation::showCursorPosition(const QPointF &position)
{
    const QPointF none = simulationView::noPosition();
    // The view reports a special position when there is none to show, and the status bar then goes
    // back to the tips.
    if (qFuzzyCompare(position.x(), none.x()) && qFuzzyCompare(position.y(), none.y())) {
        ui->statusbar->showMessage(tipsText());
        return;
    }
    // Y is turned back into job form: the scene point (12.5, -30) reads "(12.50,30.00)".
    ui->statusbar->showMessage(
        QStringLiteral("(%1,%2)").arg(position.x(), 0, 'f', 2).arg(-position.y(), 0, 'f', 2));
}

void simulation::placeOverlayButtons()
{
    const QWidget *viewport = ui->graphicsView->viewport();
    const QPoint corner = viewport->mapTo(ui->graphicsView->parentWidget(), viewport->rect().topRight());
    // Both buttons hang below the viewport's top right corner. With that corner at (599, 0), the
    // 40-pixel buttons go to (559, 26) and (559, 67).
    srcButton->move(corner.x() - srcButton->width(), corner.y() + 26);
    optButton->move(srcButton->x(), srcButton->y() + srcButton->height() + 1);
}

void simulation::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placeOverlayButtons();
}

void simulation::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    placeOverlayButtons();
    if (m_fitWhenShown) {
        // Cleared so that the fit happens once; showing the window again later keeps the view as
        // it was.
        m_fitWhenShown = false;
        fitJob();
    }
}

// ---- Commands -----------------------------------------------------------

void simulation::openEncryptedGcode()
{
    const QString path = QFileDialog::getOpenFileName(this, ui->action1->text(), QString(), QString::fromLatin1(kOpenFilter));
    // A cancelled file dialog gives an empty path, which opens nothing.
    if (!path.isEmpty())
        openEncryptedGcodeFile(path);
}

// Both opens read and refuse as the main window's: a file that gives no job
// keeps the job on show and says why.
void simulation::openEncryptedGcodeFile(const QString &path)
{
    if (const std::optional<QList<QString>> lines = JobRefusals::open(this, path, JobFileForm::Enciphered))
        setGcode(*lines);
}

void simulation::openPlainGcode()
{
    const QString path = QFileDialog::getOpenFileName(this, ui->action2->text(), QString(), QString::fromLatin1(kOpenFilter));
    if (!path.isEmpty())
        openPlainGcodeFile(path);
}

void simulation::openPlainGcodeFile(const QString &path)
{
    if (const std::optional<QList<QString>> lines = JobRefusals::open(this, path, JobFileForm::Plain))
        setGcode(*lines);
}

void simulation::showSourceLines()
{
    setGcode(m_sourceLines);
}

void simulation::showOptimizedLines()
{
    // The result is kept because saving writes these lines; until this has run with a job, the
    // save command does nothing.
    m_optimizedLines = optimizeTravelOrder(m_sourceLines);
    setGcode(m_optimizedLines);
}

void simulation::saveFramedGcode()
{
    if (m_optimizedLines.isEmpty())
        return;
    const QString path = QFileDialog::getSaveFileName(nullptr, QString(), QString(), QString());
    if (!path.isEmpty())
        saveFramedGcodeTo(path);
}

// The old file stays whole until the new one is complete.
void simulation::saveFramedGcodeTo(const QString &path)
{
    // Tested here again, since this method can be called without going through the file dialog.
    if (m_optimizedLines.isEmpty())
        return;
    VERTEX extents;
    const QByteArray text = framedGcode(m_optimizedLines, extents);
    QString error;
    if (!WholeFileWriter::write(path, text, &error)) {
        QMessageBox::warning(nullptr, QString(), tr("Cannot write %1: %2").arg(path, error));
        return;
    }
    // The frame corners follow the extents of the saved text only once the write has succeeded; a
    // failed write leaves them as they were.
    m_frameCorners = SimulationJob::frameCorners(extents);
    QMessageBox::information(nullptr, QString(), tr("success."));
}

// ---- View options and closing --------------------------------------------

void simulation::loadViewOptions()
{
    if (m_settingsPath.isEmpty())
        return;
    const SettingsReader file(m_settingsPath);
    for (const ViewOption &option : kViewOptions) {
        const bool shown = file.value(viewOptionKey(option)).toBool();
        QAction *action = ui->*option.action;
        // Sent by hand because setChecked does not emit triggered, and it is the triggered handler
        // that sets the scene's flag and repaints.
        emit action->triggered(shown);
        const QSignalBlocker blocker(action);
        action->setChecked(shown);
    }
}

// Saves the scene's flags, not the check marks, under the same keys that loading uses.
void simulation::saveViewOptions() const
{
    if (m_settingsPath.isEmpty())
        return;
    SettingsWriter file(m_settingsPath);
    for (const ViewOption &option : kViewOptions)
        file.setValue(QString::fromLatin1(option.key), m_scene->*option.field);
    file.commit();
}

// A closed window stops its playback, so that no hidden window keeps
// repainting and the next window's Start plays, and goes away: the layout
// editor makes a new one for each simulation.
void simulation::closeEvent(QCloseEvent *event)
{
    saveViewOptions();
    emit destroyed(nullptr);
    stopPlayback();
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        deleteLater();
}
