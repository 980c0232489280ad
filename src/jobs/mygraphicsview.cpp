/*
 * Shows the scene with wheel zoom and hand dragging, and lays controls over it: file buttons,
 * offset arrows, an import panel and a depth ruler. The buttons and the panel are children of the
 * view placed in its own pixels by layOutOverlays, so zooming and scrolling leave them where they
 * are; the tint and the ruler are painted on the viewport after the scene. The main window is
 * reached through signals and through host(), whose result is tested for null before each use.
 */
#include "mygraphicsview.h"

#include "depthruler.h"
#include "workareahost.h"
#include "workareaimportpanel.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

const QString kStyleA = QStringLiteral(
    "QPushButton {    background-color: white;    border: 1px solid gray;}"
    "QPushButton:hover {    background-color: gray;}"
    "QPushButton:checked {    background-color: lightgray;}"
    "QPushButton:checked:hover {    background-color: darkgray;}");
// These buttons are not checkable, so they have a pressed look in place of the checked ones.
const QString kStyleB = QStringLiteral(
    "QPushButton:hover {    background-color: gray;}"
    "QPushButton:pressed {    background-color: lightgray;}");

// The two steps are not exact inverses: one in and one out gives 1.05 * 0.95 = 0.9975 of the
// former scale.
constexpr double kZoomIn = 1.05;
constexpr double kZoomOut = 0.95;

// One offset button: its picture, its slot, and its square's side and top
// left corner from the view's centre, in pixels. Three crosses of arrows
// (10, 1 and 0.1 mm) lie around the reset button, the Z column to the right.
struct OffsetButtonLayout
{
    const char *icon;
    void (myGraphicsView::*slot)();
    int side;
    int left;
    int top;
};

// The order matters: layOutOverlays pairs entry k with button k. The crosses touch without
// overlapping; upwards from the centre, reset ends at -10, the 20-pixel arrow covers -30 to -10,
// the 30-pixel one -60 to -30 and the 40-pixel one -100 to -60.
const OffsetButtonLayout kOffsetButtons[] = {
    {":/images/UI/reset.png", &myGraphicsView::handleBtnDefalut, 20, -10, -10},
    {":/images/100up.png", &myGraphicsView::handleBtnUpCM, 40, -20, -100},
    {":/images/102down.png", &myGraphicsView::handleBtnDownCM, 40, -20, 60},
    {":/images/103left.png", &myGraphicsView::handleBtnLeftCM, 40, -100, -20},
    {":/images/101right.png", &myGraphicsView::handleBtnRightCM, 40, 60, -20},
    {":/images/100up.png", &myGraphicsView::handleBtnUpMM, 30, -15, -60},
    {":/images/102down.png", &myGraphicsView::handleBtnDownMM, 30, -15, 30},
    {":/images/103left.png", &myGraphicsView::handleBtnLeftMM, 30, -60, -15},
    {":/images/101right.png", &myGraphicsView::handleBtnRightMM, 30, 30, -15},
    {":/images/100up.png", &myGraphicsView::handleBtnUpUM, 20, -10, -30},
    {":/images/102down.png", &myGraphicsView::handleBtnDownUM, 20, -10, 10},
    {":/images/103left.png", &myGraphicsView::handleBtnLeftUM, 20, -30, -10},
    {":/images/101right.png", &myGraphicsView::handleBtnRightUM, 20, 10, -10},
    {":/images/100up.png", &myGraphicsView::handleBtnZPlusMM, 30, 160, -60},
    {":/images/102down.png", &myGraphicsView::handleBtnZReduMM, 30, 160, 30},
    {":/images/100up.png", &myGraphicsView::handleBtnZPlusUM, 20, 165, -30},
    {":/images/102down.png", &myGraphicsView::handleBtnZReduUM, 20, 165, 10},
};

constexpr int kFileButtonSide = 40;

} // namespace

myGraphicsView::myGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
{
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing);
    // The painted background is kept in a pixmap, so moving items does not paint it anew; the
    // foreground is not cached.
    setCacheMode(QGraphicsView::CacheBackground);

    m_openButton = addButton(QStringLiteral(":/images/zefa/folder.png"), kStyleA, &myGraphicsView::handleBtnOpenFile);
    m_openButton->setObjectName(QStringLiteral("openButton"));
    m_openButton->setIconSize(QSize(15, 15));
    // Built without addButton, whose slots take no argument: this one needs the checked state.
    m_offsetButton = new QPushButton(this);
    m_offsetButton->setObjectName(QStringLiteral("offsetButton"));
    m_offsetButton->setIcon(QIcon(QStringLiteral(":/images/fit_1.png")));
    m_offsetButton->setStyleSheet(kStyleA);
    m_offsetButton->setCheckable(true);
    connect(m_offsetButton, &QPushButton::clicked, this, &myGraphicsView::handleBtnDirection);
    makeOffsetButtons();
    // Hidden explicitly, since child widgets otherwise appear together with their parent.
    setOffsetButtonsVisible(false);

    // Only the interval is set here; the timer runs while the offset button is checked.
    m_offsetTimer.setInterval(1000);
    connect(&m_offsetTimer, &QTimer::timeout, this, &myGraphicsView::handleTimeOut);
    retranslate();
}

myGraphicsView::~myGraphicsView() = default;

// Makes a button owned by the view, which deletes it. Size and position are left to the caller and
// to layOutOverlays.
QPushButton *myGraphicsView::addButton(const QString &icon, const QString &style, void (myGraphicsView::*slot)())
{
    auto *button = new QPushButton(this);
    button->setIcon(QIcon(icon));
    button->setStyleSheet(style);
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

void myGraphicsView::makeOffsetButtons()
{
    for (const OffsetButtonLayout &layout : kOffsetButtons) {
        QPushButton *button = addButton(QString::fromLatin1(layout.icon), kStyleB, layout.slot);
        button->setFixedSize(layout.side, layout.side);
        // The icon takes three quarters of the side: 30 pixels in a 40-pixel button, 15 in a
        // 20-pixel one.
        button->setIconSize(QSize(layout.side, layout.side) * 3 / 4);
        m_offsetButtons.append(button);
    }
}

// Makes the panel a child of the view, passes its loadGcode signal on as the view's own and
// watches its show and hide events. Null leaves the view without a panel, and the code that uses
// it tests for that.
void myGraphicsView::setImportPanel(WorkAreaImportPanel *panel)
{
    m_importPanel = panel;
    if (!panel)
        return;
    panel->setParent(this);
    panel->hide();
    panel->installEventFilter(this);
    connect(panel, &WorkAreaImportPanel::loadGcode, this, &myGraphicsView::loadGcode);
    // Places the panel now, as no resize need follow.
    layOutOverlays();
}

void myGraphicsView::setFileButtonsVisible(bool visible)
{
    m_openButton->setVisible(visible);
    m_offsetButton->setVisible(visible);
}

bool myGraphicsView::fileButtonsVisible() const
{
    // Asks for the button's own hidden flag: isVisible() would also be false whenever the view
    // itself is not shown.
    return !m_openButton->isHidden();
}

// tr() gives the text of the moment, so this has to run again after a change of language.
void myGraphicsView::retranslate()
{
    m_offsetButton->setToolTip(tr("偏移"));
    if (m_importPanel)
        m_importPanel->retranslate();
}

// ---------------------------------------------------------------------------
// Overlays

void myGraphicsView::handleBtnOpenFile()
{
    if (!m_importPanel)
        return;
    m_importPanel->show();
    // Puts the panel above the buttons, which are its siblings and could cover it.
    m_importPanel->raise();
    viewport()->update();
}

// Shows the arrows at once, job or not; the first tick a second later hides them if there is no
// job. Unchecking has to stop the timer as well, or the next tick could bring them back.
void myGraphicsView::handleBtnDirection(bool checked)
{
    if (checked)
        m_offsetTimer.start();
    else
        m_offsetTimer.stop();
    setOffsetButtonsVisible(checked);
}

// The arrows show only while there is a job to move.
void myGraphicsView::handleTimeOut()
{
    if (!isVisible())
        return;
    const WorkAreaHost *mainWindow = host();
    setOffsetButtonsVisible(mainWindow && !mainWindow->programLines().isEmpty());
}

void myGraphicsView::setOffsetButtonsVisible(bool visible)
{
    for (QPushButton *button : qAsConst(m_offsetButtons))
        button->setVisible(visible);
}

void myGraphicsView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    layOutOverlays();
}

// The file buttons keep to the top left corner and the arrows to the centre. In a view of 800 by
// 600 the centre is (400, 300), so the 40-pixel up arrow with its offset (-20, -100) lands at
// (380, 200).
void myGraphicsView::layOutOverlays()
{
    m_openButton->setGeometry(3, 3, kFileButtonSide, kFileButtonSide);
    m_offsetButton->setGeometry(3, 46, kFileButtonSide, kFileButtonSide);
    if (m_importPanel)
        m_importPanel->move(46, 3);
    const QPoint centre(width() / 2, height() / 2);
    for (int k = 0; k < m_offsetButtons.size(); ++k) {
        const OffsetButtonLayout &layout = kOffsetButtons[k];
        m_offsetButtons.at(k)->move(centre + QPoint(layout.left, layout.top));
    }
}

// The view dims while the panel shows over it.
bool myGraphicsView::eventFilter(QObject *watched, QEvent *event)
{
    // paintEvent reads the panel's visibility, so both changes need a repaint. The event itself
    // goes on to the base class.
    if (watched == m_importPanel && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        viewport()->update();
    return QGraphicsView::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Painting

void myGraphicsView::paintEvent(QPaintEvent *event)
{
    QGraphicsView::paintEvent(event);
    // Opened after the base class has painted the scene, so the tint lies over it, and the ruler
    // over the tint. This painter works in viewport pixels, untouched by the zoom.
    QPainter painter(viewport());
    if (m_importPanel && m_importPanel->isVisible())
        painter.fillRect(viewport()->rect(), QColor(0, 0, 0, 100));
    const WorkAreaHost *mainWindow = host();
    if (mainWindow && mainWindow->getWorkMode() == 0)
        paintDepthRuler(painter);
}

// Adds a fixed amount to the curZ of the set in use: with curZ at -0.5, PhoneSet gives 3.0 and
// PaperSet 2.6. Other modes have no curZ to follow and give 3.5.
double myGraphicsView::rulerDepth() const
{
    switch (m_incrementMode) {
    case PhoneSet:
        return m_sets[PhoneSet].curZ + 3.5;
    case PaperSet:
        return m_sets[PaperSet].curZ + 3.1;
    default:
        return 3.5;
    }
}

void myGraphicsView::paintDepthRuler(QPainter &painter) const
{
    // Worked out at each paint from the current height, so the ruler follows a resize without
    // stored state.
    const DepthRuler ruler = DepthRuler::forView(height(), rulerDepth());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(QFont(QStringLiteral("Arial"), 9));
    QPen pen(Qt::black);
    painter.setPen(pen);
    painter.drawLine(ruler.spine);
    painter.drawLines(ruler.ticks);
    painter.drawText(ruler.zeroTextPosition, ruler.zeroText);
    painter.drawText(ruler.markerTextPosition, ruler.markerText);
    // Changed last, so only the marker line is dotted.
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.drawLine(ruler.marker);
}

// ---------------------------------------------------------------------------
// Mouse, wheel, drops and showing

void myGraphicsView::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first, so a hand drag has begun before the signal's receivers run.
    QGraphicsView::mousePressEvent(event);
    emit viewMousePress();
}

// Zooms about the cursor: the scene point under it stays under it.
void myGraphicsView::wheelEvent(QWheelEvent *event)
{
    // With dragging off the wheel does nothing, not even scroll, as the base class is not called.
    if (dragMode() == QGraphicsView::NoDrag)
        return;
    const double factor = event->angleDelta().y() > 0 ? kZoomIn : kZoomOut;
    const QPoint cursor = event->position().toPoint();
    // Taken before scale(), which changes the mapping.
    const QPointF under = mapToScene(cursor);
    scale(factor, factor);
    // Sets the scroll bars so that the point returns to the cursor. At scale 2 with the cursor at
    // 150 over scene x 100, one step in maps the point to 210; the bar goes to 60 and 210 - 60 is
    // 150 again. The bars stop at their range, so near the scene's edge the point can still shift.
    const QPointF mapped = transform().map(under);
    horizontalScrollBar()->setValue(int(mapped.x()) - cursor.x());
    verticalScrollBar()->setValue(int(mapped.y()) - cursor.y());
    event->accept();
    if (WorkAreaHost *mainWindow = host())
        mainWindow->placeGraphicsViewTexts();
}

// Files and text dragged over the view are taken; the main window opens
// them. The scene takes no part in it.
void myGraphicsView::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls() || event->mimeData()->hasText())
        event->acceptProposedAction();
}

// Moves need accepting like the entry: the base class would ask the scene, which could refuse the
// drop.
void myGraphicsView::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls() || event->mimeData()->hasText())
        event->acceptProposedAction();
}

void myGraphicsView::dropEvent(QDropEvent *event)
{
    // The event lives only while this handler runs, so a receiver has to be connected directly and
    // must not keep the pointer.
    emit analogTriggerDrop(event);
    event->accept();
}

void myGraphicsView::showEvent(QShowEvent *)
{
    // The texts are placed anew on each showing, as after a zoom.
    if (WorkAreaHost *mainWindow = host())
        mainWindow->placeGraphicsViewTexts();
}
