#pragma once

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QStringList>

class MachineConnection;
class QDoubleSpinBox;
class QGraphicsEllipseItem;
class QLabel;
class QLineEdit;
class layerMainWindow;
struct HeadPosition;
class ncGraphicsItem;
struct StatusReportLine;

// Where the machine is and what it does, as its status reports show it: the
// position boxes, the state box, the labels over the work area, the head
// markers of the work area and the layout canvas. It follows the
// connection's reports and state changes by itself.
class StatusDisplay : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(frmMain)

public:
    struct Widgets
    {
        QDoubleSpinBox *machineX, *machineY, *machineZ;
        QDoubleSpinBox *workX, *workY, *workZ;
        QLineEdit *stateBox;
        // Over the work area, top to bottom: work position, machine position,
        // state, speed, power.
        QList<QLabel *> labels;
        QGraphicsEllipseItem *headMarker;
        ncGraphicsItem *jobPreview;
        layerMainWindow *layoutEditor;
    };

    StatusDisplay(MachineConnection &connection, const Widgets &widgets, QObject *parent);

    void showReport(const StatusReportLine &report, int previousState, bool overWifi);
    void showState(int state);
    // Where the head stands, as the position boxes show it.
    HeadPosition headPosition() const;

    // The state the state box names, to show it again in another language.
    int shownState() const;
    void retranslate(int state);

private:
    void showPositions(const StatusReportLine &report);
    void showWifiMachinePosition(const StatusReportLine &report);
    void refreshCoordinates(int state, int previousState);
    void moveHeadMarkers();
    void showFeedAndPower(const StatusReportLine &report);
    static QStringList stateTexts();

    MachineConnection &m_connection;
    Widgets m_widgets;
    QStringList m_stateTexts = stateTexts();   // indexed by the machine state
    double m_lastRefreshX = 0;
    double m_lastRefreshY = 0;
};
