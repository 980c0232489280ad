/*
 * Adds panning, zooming, undo and a laser button to the calibration picture's view. Space sets
 * m_handDrag, which the mouse handlers use to switch on Qt's hand dragging and which the picture
 * item reads to tell a pan from a corner click. The button only emits a signal; moving the head is
 * up to whatever is connected to it.
 */
#include "cameragraphicsview.h"

#include "cameragraphcispixitem.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

// Measured in the view widget's pixels: the button is a child of the view, not a scene item, so it
// neither scrolls nor zooms.
const QRect topLeftButtonGeometry(10, 10, 40, 40);

const char *const topLeftButtonStyle =
    "QPushButton { background-color: white; border: none; border-radius: 4px;"
    " font-family: \"微软雅黑\"; font-size: 10pt; }"
    "QPushButton:hover, QPushButton:pressed { background-color: #CDCDCD;"
    " border: 2px solid transparent; }"
    "QPushButton:disabled { background-color: rgb(156, 156, 156); }";

} // namespace

cameraGraphicsView::cameraGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
    , m_topLeftButton(new QPushButton(this))
{
    setRenderHint(QPainter::Antialiasing);
    // Makes scale() in wheelEvent() keep the point under the pointer in place.
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setMouseTracking(true);
    m_topLeftButton->setIcon(QIcon(QStringLiteral(":/images/zefa/TopLeft.png")));
    m_topLeftButton->setIconSize(QSize(25, 25));
    m_topLeftButton->setFixedSize(topLeftButtonGeometry.size());
    m_topLeftButton->setFlat(true);
    // fromUtf8 keeps the non-ASCII font name in the style intact.
    m_topLeftButton->setStyleSheet(QString::fromUtf8(topLeftButtonStyle));
    connect(m_topLeftButton, &QPushButton::clicked, this, &cameraGraphicsView::handleTopLeftPos);
    retranslateUi();
}

void cameraGraphicsView::retranslateUi()
{
    // tr() looks the text up at the time of the call, so a change of language shows only after
    // this runs again.
    m_topLeftButton->setToolTip(tr("激光运动到机器左上角"));
}

void cameraGraphicsView::handleTopLeftPos()
{
    emit laserMoveToTopLeft();
}

void cameraGraphicsView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        m_handDrag = true;
        viewport()->setCursor(Qt::OpenHandCursor);
    } else if (event->key() == Qt::Key_Z && event->modifiers() == Qt::ControlModifier) {
        // items() lists the topmost item first. Undo works only if that is the camera picture; for
        // another item the cast gives null and nothing happens.
        const QList<QGraphicsItem *> shown = items();
        if (auto *picture = shown.isEmpty() ? nullptr : dynamic_cast<cameragraphcisPixItem *>(shown.first()))
            picture->takeLastPoint();
    }
    QGraphicsView::keyPressEvent(event);
}

void cameraGraphicsView::keyReleaseEvent(QKeyEvent *event)
{
    // A held key repeats as release-press pairs; only the real release ends panning.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        m_handDrag = false;
        viewport()->setCursor(Qt::ArrowCursor);
    }
    QGraphicsView::keyReleaseEvent(event);
}

void cameraGraphicsView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_handDrag) {
        // The drag mode has to be set before the base handler runs, since that starts the
        // scrolling. It also passes the press to the scene first, which is why the picture item
        // checks isHandDrag() itself.
        setDragMode(QGraphicsView::ScrollHandDrag);
        viewport()->setCursor(Qt::ClosedHandCursor);
    }
    QGraphicsView::mousePressEvent(event);
}

void cameraGraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_handDrag) {
        setDragMode(QGraphicsView::NoDrag);
        viewport()->setCursor(Qt::OpenHandCursor);
        event->accept();
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void cameraGraphicsView::resizeEvent(QResizeEvent *event)
{
    // No layout manages the button, so its place is set again here.
    m_topLeftButton->setGeometry(topLeftButtonGeometry);
    QGraphicsView::resizeEvent(event);
}

void cameraGraphicsView::wheelEvent(QWheelEvent *event)
{
    // The factors multiply up: two steps in give 1.44, while one in and one out give 0.96, not 1.
    const double factor = event->angleDelta().y() > 0 ? 1.2 : 0.8;
    scale(factor, factor);
    // Key events go to the focused widget, so after zooming, Space and Ctrl+Z reach this view
    // without a click.
    setFocus();
    // The base handler is not called, as it would scroll the view as well.
    event->accept();
}
