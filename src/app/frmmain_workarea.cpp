// The work area of the main window: scene, job preview, head marker, the
// status labels over the view, and the layout editor in the edit tab.
#include "frmmain.h"

#include "ui_frmmain.h"

#include "layermainwindow.h"
#include "mygraphicsscene.h"
#include "ncgraphicsitem.h"

#include <QGraphicsEllipseItem>
#include <QGridLayout>
#include <QLabel>

void frmMain::initWorkAreaViews()
{
    m_scene = new myGraphicsScene(this);
    const double width = m_scene->regionWidth();
    const double height = m_scene->regionHeight();
    m_scene->setSceneRect(-width / 2, -height / 2, width, height);
    m_scene->setBackgroundBrush(QColor(240, 240, 240));

    m_ncItem = new ncGraphicsItem;
    m_scene->addItem(m_ncItem);
    m_headMarker = m_scene->addEllipse(-1, -1, 2, 2, QPen(Qt::NoPen), QBrush(QColor(244, 94, 0)));
    m_headMarker->setZValue(100);

    for (int labelWidth : {250, 250, 150, 150, 150}) {
        auto *label = new QLabel(ui->graphicsView);
        label->setFixedWidth(labelWidth);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setStyleSheet(QStringLiteral("background: transparent;"));
        m_workAreaLabels.append(label);
    }
    m_stateLabel = m_workAreaLabels.at(2);

    ui->cmdFileOpenPicture->hide();
    ui->cmdFileOpen->hide();
    ui->graphicsView->setScene(m_scene);
    ui->graphicsView->setSceneRect(m_scene->sceneRect().adjusted(-50, -50, 50, 50));
    ui->graphicsView->fitInView(ui->graphicsView->sceneRect(), Qt::KeepAspectRatio);

    m_layerWindow = new layerMainWindow(this);
    auto *editLayout = new QGridLayout(ui->tab_2);
    editLayout->setSpacing(0);
    editLayout->setContentsMargins(0, 0, 0, 0);
    editLayout->addWidget(m_layerWindow);
    connect(m_layerWindow, &layerMainWindow::sendCmd, this, &frmMain::sendCommandByLink);
    connect(m_layerWindow, &layerMainWindow::sendMoreQStringBackToSafePos, this,
            &frmMain::runCmdCommandsBackToSafePos);
}

// The whole bed in view, with a margin, at the view's own aspect ratio.
void frmMain::fitViewToItems()
{
    const QRectF items = m_scene->itemsBoundingRect();
    const QRect view = ui->graphicsView->rect();
    if (items.isEmpty() || view.isEmpty())
        return;
    QSizeF size = items.size();
    const double viewRatio = double(view.width()) / view.height();
    if (size.width() / size.height() < viewRatio)
        size.setWidth(size.height() * viewRatio);
    else
        size.setHeight(size.width() / viewRatio);
    QRectF extended(QPointF(), size);
    extended.moveCenter(items.center());
    ui->graphicsView->fitInView(extended.adjusted(-40, -40, 40, 40), Qt::KeepAspectRatio);
}

void frmMain::copyDataToOtherGraphicsView()
{
}

void frmMain::placeGraphicsViewTexts()
{
    const QRect view = ui->graphicsView->geometry();
    int offset = 100;
    for (QLabel *label : qAsConst(m_workAreaLabels)) {
        label->move(10, view.height() - offset);
        offset -= 20;
    }
}
