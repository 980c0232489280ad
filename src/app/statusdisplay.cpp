/*
 * Turns the machine's status into what the window shows: position fields, a coloured state box,
 * text labels and the head markers on two scenes. Two signals of the connection drive it:
 * showReport handles each status report, showState a change of state. Positions come from the
 * connection, while the report tells which parts it carried, so a part that is absent leaves its
 * last display standing. The state number indexes the words and both colour tables, which must
 * keep the same order and length.
 */
#include "statusdisplay.h"

#include "fenlowlog.h"
#include "grblprotocol.h"
#include "jobplacement.h"
#include "languages.h"
#include "layergraphicsscene.h"
#include "layermainwindow.h"
#include "machineconnection.h"
#include "ncgraphicsitem.h"

#include <QDebug>
#include <QDoubleSpinBox>
#include <QGraphicsEllipseItem>
#include <QLabel>
#include <QLineEdit>

using namespace GrblProtocol;

namespace {

// These values index the labels list of the widgets, so their order must match the order in which
// that list is filled.
enum WorkAreaLabel { WorkPositionLabel, MachinePositionLabel, StateLabel, SpeedLabel, PowerLabel };

// The state box's colours, indexed by the machine state.
const char *const kBackColours[] = {"red", "white", "red", "lime", "lime", "yellow",
                                    "yellow", "yellow", "white", "yellow", "red", "lime"};
// Paired entry by entry with the background table: index 2, the alarm, gives white on red, and
// index 3, a running machine, black on lime.
const char *const kForeColours[] = {"white", "black", "white", "black", "black", "black",
                                    "black", "black", "black", "black", "white", "black"};

// Six significant digits, not six decimals: 123.4567 becomes "123.457", and 1234567 becomes
// "1.23457e+06".
QString number6(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

StatusDisplay::StatusDisplay(MachineConnection &connection, const Widgets &widgets, QObject *parent)
    : QObject(parent), m_connection(connection), m_widgets(widgets)
{
    connect(&connection, &MachineConnection::statusReport, this, &StatusDisplay::showReport);
    connect(&connection, &MachineConnection::stateChanged, this, &StatusDisplay::showState);
}

// The display words of the machine states: the two hold and the two door
// states share one word.
QStringList StatusDisplay::stateTexts()
{
    // The position in this list is the state number, so a new state needs its entry at the same
    // index here and in the two colour tables.
    return {tr("Unknown"), tr("Idle"),  tr("Alarm"), tr("Run"),   tr("Home"), tr("Hold"),
            tr("Hold"),    tr("Queue"), tr("Check"), tr("Door"),  tr("Door"), tr("Jog")};
}

void StatusDisplay::showReport(const StatusReportLine &report, int previousState, bool overWifi)
{
    // Runs before the Wi-Fi variant, which writes the same machine-position label again with wider
    // spacing; in the other order that text would be lost.
    showPositions(report);
    if (overWifi)
        showWifiMachinePosition(report);
    refreshCoordinates(report.state, previousState);
    moveHeadMarkers();
    showFeedAndPower(report);
}

// The state must lie between 0 and 11, as it is used directly as an index into the words and
// colours.
void StatusDisplay::showState(int state)
{
    m_widgets.stateBox->setText(m_stateTexts.at(state));
    m_widgets.stateBox->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                          .arg(QLatin1String(kBackColours[state]), QLatin1String(kForeColours[state])));
    m_widgets.labels.at(StateLabel)->setText(tr("机器状态 : ") + m_stateTexts.at(state));
}

// Reads the values back from the position fields instead of asking the connection, so the result
// is what the user sees.
HeadPosition StatusDisplay::headPosition() const
{
    return {m_widgets.workX->value(), m_widgets.workY->value(), m_widgets.machineX->value(),
            m_widgets.machineY->value()};
}

// Finds the state by its displayed word. Since 5 and 6 both read as hold, and 9 and 10 both as
// door, the result cannot tell the states of such a pair apart.
int StatusDisplay::shownState() const
{
    return Languages::stateIndexOfText(m_stateTexts, m_widgets.stateBox->text());
}

// The word list and the box's text change together, because shownState looks the one up in the
// other. The colours do not depend on the language and stay as they are.
void StatusDisplay::retranslate(int state)
{
    m_stateTexts = stateTexts();
    m_widgets.stateBox->setText(m_stateTexts.at(state));
    m_widgets.labels.at(StateLabel)->setText(tr("机器状态 : ") + m_stateTexts.at(state));
}

void StatusDisplay::showPositions(const StatusReportLine &report)
{
    const AxisValues &machine = m_connection.machinePosition();
    // A report without a machine position keeps the previous machine values on display; the work
    // position below is refreshed either way.
    if (report.machinePosition) {
        m_widgets.machineX->setValue(machine.x);
        m_widgets.machineY->setValue(machine.y);
        m_widgets.machineZ->setValue(machine.z);
        m_widgets.labels.at(MachinePositionLabel)
            ->setText(tr("机器坐标(X Y Z) : %1 %2 %3")
                          .arg(number6(machine.x), number6(machine.y), number6(machine.z)));
    }
    const double workX = m_connection.workX();
    const double workY = m_connection.workY();
    const double workZ = m_connection.workZ();
    m_widgets.workX->setValue(workX);
    m_widgets.workY->setValue(workY);
    m_widgets.workZ->setValue(workZ);
    m_widgets.labels.at(WorkPositionLabel)
        ->setText(tr("工作坐标(X Y Z) : %1 %2 %3").arg(number6(workX), number6(workY), number6(workZ)));
}

void StatusDisplay::showWifiMachinePosition(const StatusReportLine &report)
{
    if (!report.machinePosition)
        return;
    const AxisValues &machine = m_connection.machinePosition();
    m_widgets.labels.at(MachinePositionLabel)
        ->setText(tr("机器坐标(X Y Z) : %1  %2  %3").arg(number6(machine.x), number6(machine.y), number6(machine.z)));
}

// The layout canvas and the job preview take the new coordinates after a
// homing, or when the head came to the work zero from elsewhere.
void StatusDisplay::refreshCoordinates(int state, int previousState)
{
    const AxisValues &machine = m_connection.machinePosition();
    const double workX = m_connection.workX();
    const double workY = m_connection.workY();
    const bool homed = (state == StateIdle || state == StateRun) && previousState == StateHome;
    // Both axes must be within 0.01 of the work zero, and the machine position must differ from
    // that of the last refresh. A head resting at work (0.004, -0.006) and machine (50, 60)
    // therefore refreshes once; further reports with the same machine values do nothing.
    const bool atWorkZero = qAbs(workX) < 0.01 && qAbs(workY) < 0.01
                            && (machine.x != m_lastRefreshX || machine.y != m_lastRefreshY);
    if (!homed && !atWorkZero)
        return;
    qCDebug(lcFenlow) << "有线:刷新坐标系";
    layerMainWindow *editor = m_widgets.layoutEditor;
    editor->setMachinePosX(machine.x);
    editor->setMachinePosY(machine.y);
    editor->setWorkPosX(workX);
    editor->setWorkPosY(workY);
    m_widgets.jobPreview->setMachinePosX(machine.x);
    m_widgets.jobPreview->setMachinePosY(machine.y);
    m_widgets.jobPreview->setWorkPosX(workX);
    m_widgets.jobPreview->setWorkPosY(workY);
    editor->changeCanvasW();
    // Remembered after a homing refresh as well, so a head that homes onto the work zero does not
    // refresh again at the next report.
    m_lastRefreshX = machine.x;
    m_lastRefreshY = machine.y;
}

void StatusDisplay::moveHeadMarkers()
{
    // The scenes have Y pointing down, so work position (10, 20) lies at scene point (10, -20).
    const QPointF head(m_connection.workX(), -m_connection.workY());
    m_widgets.headMarker->setPos(head);
    layerMainWindow *editor = m_widgets.layoutEditor;
    QGraphicsEllipseItem *laser = editor->getLaserMarker();
    // Taken before the marker moves, since afterwards the old place could no longer be read from
    // it. The margin of 1 on each side covers the marker's edge, and the update below repaints
    // this area.
    const QRectF before = laser->sceneBoundingRect().adjusted(-1, -1, 1, 1);
    laser->setPos(head);
    editor->getScene()->update(before);
    editor->getScene()->setLaserPos(head);
}

void StatusDisplay::showFeedAndPower(const StatusReportLine &report)
{
    // Without these values in the report, both labels keep the last feed and power shown.
    if (!report.hasFeedAndPower)
        return;
    m_widgets.labels.at(SpeedLabel)->setText(tr("速度(毫米/分钟) : %1").arg(report.feedText));
    m_widgets.labels.at(PowerLabel)->setText(tr("功率 : %1").arg(report.powerText));
}
