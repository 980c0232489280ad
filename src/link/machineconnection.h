#pragma once

#include "abortfollowup.h"
#include "commandqueue.h"
#include "grbllinereader.h"
#include "grblreplies.h"
#include "laserfollow.h"

#include <QObject>
#include <QSerialPort>
#include <QStringList>
#include <QTimer>

#include <memory>

class HttpClient;
class QThread;
class curlThread;

// What the connection needs of the window that shows it. The window keeps
// the widgets (the connection dialog, the console, the settings dialogs);
// the connection asks through these, never holding one. The error box is
// the window's too, opened on the queue's errorReported.
class MachineConnectionHost : public CommandQueueConsole
{
public:
    // The options of the settings dialog the connection reads when it acts.
    struct Options
    {
        int baud = 115200;
        int queryStateTime = 200;       // ms between serial status queries
        int httpQueryStateTime = 500;   // ms between Wi-Fi status polls
        bool autoHome = false;
        bool showUICommands = false;
        int previewLaserPower = 0;      // percent of the preview beam
        int workMode = -1;
    };

    virtual ~MachineConnectionHost() = default;
    virtual Options connectionOptions() const = 0;
    // The port the connection dialog names; relist: the ports are listed anew first.
    virtual QString listedPort(bool relist) = 0;
    virtual QString getDeviceIp() const = 0;
    // True when the open GRBL settings dialog took the setting reply.
    virtual bool takeSettingInDialog(const QString &line) = 0;
    // The unlock after an alarm or an abort, with what the work mode sends after it.
    virtual QStringList unlockCommands() const = 0;
};

// The link to the machine, below every window: the serial port and its line
// reader, the Wi-Fi module's HTTP client and status poller, the command
// queue with the job program, the connection, status and check-data timers,
// and the reading of every reply. It writes to the machine and follows what
// the machine says; what is to be shown it tells by signals.
class MachineConnection : public QObject, public CommandQueueHost
{
    Q_OBJECT

public:
    // Why a job stopped before its end.
    enum class JobStop { MachineRestarted, LinkLost };
    // What the connection has to say about its link.
    enum class LinkNotice { PortBusy, Trying, Failed, NoData, ModuleUnreachable };

    explicit MachineConnection(MachineConnectionHost *host, QObject *parent = nullptr);
    ~MachineConnection() override;

    // The serial link (machineconnection.cpp)
    // Set-up: the status poll at the stored interval.
    void startStatusTimer();
    QSerialPort &serialPort() { return m_serialPort; }
    bool isSerialOpen() const override { return m_serialPort.isOpen(); }
    qint64 writeSerial(const QByteArray &data) override;
    bool openPort();
    void connectSerial();
    void disconnectSerial();
    bool serialDeviceExists() const;
    void closeLinkAfterClose();
    void writeLaserOffWithinBudget();
    // Timers' and port's handlers
    void onSerialPortReadyRead();
    void onSerialPortError(QSerialPort::SerialPortError error);
    void onTimerConnection();
    void onCheckDataReceived();
    void onTimerStateQuery();

    // The Wi-Fi link (machineconnection_wifi.cpp)
    // Set-up: the HTTP client, the poller's thread (stopped and waited for by
    // stopStatusPoller).
    void initHttpClient();
    void initThreads();
    void stopStatusPoller();
    bool isWifiConnected() const override { return m_wifiConnected; }
    void sendWifiCommand(const QString &command) override;
    void connectWifi();
    void disconnectWifi();
    bool httpGetRequest(const QString &url);
    bool checkIpReachable();
    void httpReturnedMessagesHandle(const QString &line);

    // Replies over serial, and what the machine said of itself and where it
    // is (machineconnection_replies.cpp)
    void serialPortReturnedMessagesHandle(const QString &line);
    const AxisValues &machinePosition() const { return m_machinePosition; }
    double workX() const { return m_workX; }
    double workY() const { return m_workY; }
    double workZ() const { return m_machinePosition.z - double(m_workOffset[2]); }
    bool modelIdentified() const { return m_modelIdentified; }
    // The next banner identifies the machine, as after a connect.
    void expectIdentification() { m_identifyPending = true; }
    bool identifyPending() const { return m_identifyPending; }
    bool settingsRead() const { return m_settingsRead; }
    // Whether reports carry a Z axis, as a banner's axis group says.
    void setHasZAxis(bool hasZAxis) { m_hasZAxis = hasZAxis; }
    // Whether a line came since the check for arriving data began.
    bool checkDataReceived() const { return !m_checkDataLines.isEmpty(); }

    // The queue, the job program and the job (machineconnection_job.cpp)
    CommandQueue &queue() { return m_queue; }
    const CommandQueue &queue() const { return m_queue; }
    const QStringList &programLines() const { return m_queue.programLines(); }
    void setProgram(const QStringList &lines);
    void grblClearStop();
    void grblReset();
    QString returnMove(double machineX, const QString &tail) const;
    // A job and the questions about it
    int runningJob() const;
    bool holdJobForQuestion(bool machineHeld);
    void releaseJobAfterQuestion(bool heldHere);
    void sendInterrupt(bool sendHome, bool writeHold);
    void followResetAnswer();
    AbortFollowUp &abortFollowUp() { return m_abortFollowUp; }
    // The job that runs from the SD card
    bool sdJobRunning() const { return m_sdJobRunning; }
    bool sdEngraveStarted() const { return m_sdEngraveStarted; }
    bool sdProgressSeen() const { return m_sdProgressSeen; }
    void setSdEngraveStarted(bool started);
    void clearSdJobFlags();

    // The views the window's other concerns keep of the link; window tests
    // set the link's state through them.
    bool &wifiConnectedFlag() { return m_wifiConnected; }
    bool &sdJobRunningFlag() { return m_sdJobRunning; }
    const bool &modelIdentifiedFlag() const { return m_modelIdentified; }
    QTimer &statusTimer() { return m_statusTimer; }
    QTimer &connectionTimer() { return m_connectionTimer; }
    QTimer &checkDataTimer() { return m_checkDataTimer; }
    // Made with the connection, on its own thread from initThreads() on.
    curlThread *statusPoller() const { return m_curlThread; }

signals:
    // Replies
    void statusReport(const StatusReportLine &report, int previousState, bool overWifi);
    void stateChanged(int state);
    void bannerIdentified(const FirmwareBanner &banner);
    void settingReply(const QString &line);
    void mirroredSettingChanged(int key);
    void moduleAddress(const QString &line, bool overWifi);
    void replyForConsole(const QString &line);
    void hardwareReset();
    void alarmEntered();
    void checkModeAbortEnded();
    void identificationStarted();
    void homingDue();
    void wifiBannerTaken();
    // The job
    void jobProgress(int percent, int linesSent);
    void jobDone();
    void jobStopped(MachineConnection::JobStop reason, int line, int total, const QString &detail);
    void programChanged();
    void sdJobStarted();
    void sdJobIdle();
    void sdJobProgress(int percent);
    void sdJobTimeDue();
    void sdJobDone();
    // The link
    void serialOpened();
    void wifiOpened();
    void linkClosed();
    void linkLost(const QString &reason, bool wasOpen);
    void linkNotice(MachineConnection::LinkNotice notice);
    void linkStateChanged();
    void moduleReachable(bool reachable);
    void moduleTimedOut(const QString &text);
    void httpFailed(const QString &error);

private:
    // The queue's console is the window's; so is the choice to ignore errors.
    int echoCommand(const QString &text) override { return m_host->echoCommand(text); }
    bool showProgramCommands() const override { return m_host->showProgramCommands(); }
    bool ignoreErrors() const override { return m_host->ignoreErrors(); }

    // Replies over serial, and the steps both links share
    void takeStatusReport(const QString &line);
    void storePositions(const StatusReportLine &report);
    void followAlarm(int state);
    void changeState(int state);
    void followLaser(const StatusReportLine &report, int state);
    void writeRawLaserLine(const QString &command);
    void takeSettingReply(const QString &line);
    void applyMirroredSetting(const SettingReply &reply);
    void takeIpLine(const QString &line);
    void takeReplyOrBanner(const QString &line);
    void takeHardwareReset();
    void followIdentification(const QString &line);
    void identifyMachine(const FirmwareBanner &banner);
    void applyBanner(const FirmwareBanner &banner);

    // Replies over Wi-Fi
    void takeWifiStatusReport(const QString &line);
    void followWifiAlarm(int state);
    void takeWifiReplyLine(const QString &line);
    void followWifiBanner(const QString &line);

    // The job's follow-up of the replies
    void followAbort(int state);
    void followSdJobState(int state);
    void followSdProgress(const QString &line);

    MachineConnectionHost *m_host;
    QSerialPort m_serialPort;
    GrblLineReader m_serialLines;
    CommandQueue m_queue{this};
    std::unique_ptr<HttpClient> m_curl;
    curlThread *m_curlThread = nullptr;
    QThread *m_curlQThread = nullptr;
    QTimer m_connectionTimer;
    QTimer m_statusTimer;
    QTimer m_checkDataTimer;

    // Link state
    bool m_wifiConnected = false;
    int m_reconnectAttempts = 0;
    QSerialPort::SerialPortError m_lastSerialError = QSerialPort::NoError;
    QStringList m_checkDataLines;
    bool m_identifyPending = false;
    bool m_settingsRead = false;
    bool m_closeAfterReset = false;

    // What the machine said
    bool m_hasZAxis = false;
    AxisValues m_machinePosition;
    float m_workOffset[3] = {0, 0, 0};
    double m_workX = 0;
    double m_workY = 0;
    LaserFollow m_laserFollow;
    AbortFollowUp m_abortFollowUp;
    bool m_modelIdentified = false;        // this connection's banner named a model
    bool m_identificationQueried = false;  // its queries went out; homing follows "$131"

    // The job that runs from the SD card
    bool m_sdEngraveStarted = false;
    bool m_sdJobRunning = false;
    bool m_sdProgressSeen = false;
    bool m_sdProgressEnded = false;
};
