/*
 * Passes a changed machine setting on to the widgets it bounds. The connection's signal carries
 * only the key; showSetting() reads the value from the shared mirror, which must hold it by then.
 * A travel goes into the scene first, because showWorkArea() reads both sides back from there.
 */
#include "machinelimitsview.h"

#include "grblsettingsmirror.h"
#include "layermainwindow.h"
#include "machineconnection.h"
#include "mygraphicsscene.h"
#include "parametersettings.h"

#include <QGraphicsView>

MachineLimitsView::MachineLimitsView(MachineConnection &connection, const Parts &parts, QObject *parent)
    : QObject(parent), m_parts(parts)
{
    connect(&connection, &MachineConnection::mirroredSettingChanged, this, &MachineLimitsView::showSetting);
}

void MachineLimitsView::showSetting(int key)
{
    const GrblSettingsMirror &mirror = GrblSettingsMirror::instance();
    switch (key) {
    case GrblSettingsMirror::MaxRateX:
        m_parts.layoutEditor->setMaxRunSpeed(mirror.maxRateX());
        m_parts.panel->setMoveSpeedMaximum(mirror.maxRateX());
        m_parts.panel->setPreviewSpeedMaximum(mirror.maxRateX());
        break;
    case GrblSettingsMirror::TravelX:
        m_parts.scene->setRegionWidth(mirror.travelX());
        showWorkArea();
        m_parts.layoutEditor->setCanvasWidth(mirror.travelX());
        break;
    case GrblSettingsMirror::TravelY:
        m_parts.scene->setRegionHeight(mirror.travelY());
        showWorkArea();
        m_parts.layoutEditor->setCanvasHeight(mirror.travelY());
        break;
    default:
        break;
    }
}

void MachineLimitsView::showWorkArea()
{
    const double width = m_parts.scene->regionWidth();
    const double height = m_parts.scene->regionHeight();
    // Centred on the origin with a margin of 20: a bed of 400 by 300 gives a rectangle from (-220,
    // -170) to (220, 170).
    m_parts.view->setSceneRect(QRectF(-width / 2, -height / 2, width, height).adjusted(-20, -20, 20, 20));
    // The longer side counts, its fraction cut off.
    m_parts.panel->setMoveDistanceMaximum(int(qMax(width, height)));
}
