// The replies of the machine over Wi-Fi: the lines of every HTTP reply and of
// the status poller. They carry the same reports, settings and banners as the
// serial link, read by the same code, and the progress of a job that runs
// from the SD card, whose end is found here.
#include "frmmain.h"

#include "fenlowlog.h"
#include "ui_frmmain.h"

#include "frmsettings.h"
#include "grblprotocol.h"
#include "httpcommandurl.h"
#include "myprogress.h"
#include "networksetting.h"
#include "parametersettings.h"

#include <QApplication>
#include <QDebug>
#include <QLabel>
#include <QMessageBox>

using namespace GrblProtocol;

namespace {

const int kMachinePositionLabel = 1;   // of the labels over the work area

QString number6(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

void frmMain::httpReturnedMessagesHandle(const QString &reply)
{
    // A module that ends its lines with "\r\n" leaves the "\r" behind.
    QString line = reply;
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    if (line.isEmpty())
        return;
    if (isStatusReport(line))
        takeWifiStatusReport(line);
    else
        takeWifiReplyLine(line);
}

void frmMain::takeWifiStatusReport(const QString &line)
{
    const StatusReportLine report = StatusReportLine::parse(line, m_hasZAxis);
    const int state = report.state;
    showPositions(report);
    showWifiMachinePosition(report);
    followWifiAlarm(state);
    refreshCoordinates(state);
    updateStateControls(state);
    moveHeadMarkers();
    followSdJobState(state);
    followSdProgress(line);
    showFeedAndFollowLaser(report, state);
    copyDataToOtherGraphicsView();
}

void frmMain::showWifiMachinePosition(const StatusReportLine &report)
{
    if (!report.machinePosition)
        return;
    m_workAreaLabels.at(kMachinePositionLabel)
        ->setText(tr("机器坐标(X Y Z) : %1  %2  %3")
                      .arg(number6(m_machinePosition.x), number6(m_machinePosition.y), number6(m_machinePosition.z)));
}

// Reset and unlock once per entry into Alarm, not at every poll while the
// machine stays there.
void frmMain::followWifiAlarm(int state)
{
    if (state != StateAlarm || m_commandQueue.machineState() == StateAlarm)
        return;
    grblReset();
    on_cmdUnlock_clicked();
}

void frmMain::followSdJobState(int state)
{
    if (state == m_commandQueue.machineState())
        return;
    if (state == StateRun && m_sdEngraveStarted) {
        m_jobTime.start();
        m_jobTimeShown = true;
        m_sdJobRunning = true;
    } else if (state == StateIdle && !m_sdProgressSeen) {
        m_commandQueue.setCommandListMode(false);
        m_sdJobRunning = false;
        ui->cmdFilePreView->setText(tr("开始预览"));
    }
    showMachineState(state);
    refreshControlStates();
}

// The reports of a card job carry "SD:" with the percentage and a comma; the
// first report without it after some progress ends the job.
void frmMain::followSdProgress(const QString &line)
{
    const int field = line.indexOf(QLatin1String("SD:"));
    if (field >= 0) {
        const int start = field + 3;
        const int comma = line.indexOf(QLatin1Char(','), start);
        const double percent = line.mid(start, comma < 0 ? -1 : comma - start).toDouble();
        if (percent < 100) {
            m_jobProgress->setValue(int(percent));
            m_sdProgressSeen = true;
            m_sdProgressEnded = false;
        }
        showJobTime(m_jobTime.isValid() ? m_jobTime.elapsed() : 0);
    } else if (m_sdProgressSeen) {
        m_sdProgressEnded = true;
        refreshControlStates();
    }
    if (m_sdProgressEnded && m_sdJobRunning)
        onSdJobDone();
}

// The flags go before any request or box, so a report that arrives meanwhile
// cannot end the job a second time.
void frmMain::onSdJobDone()
{
    clearSdJobFlags();
    m_jobTimeShown = false;
    refreshControlStates();
    QApplication::beep();
    m_statusTimer.stop();
    queueCommand(previewLaserCommand(), -1, true);
    queueCommand(returnMove(10, QStringLiteral("F6000")), -1, true);

    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(),
                    tr("Job done.\nTime elapsed: %1")
                        .arg(ui->graphicsView->jobTime().toString(QStringLiteral("hh:mm:ss"))));
    box.setStyleSheet(QStringLiteral("font: 14pt '微软雅黑';"));
    box.exec();

    m_jobProgress->setValue(0);
    m_statusTimer.start(m_settings->httpQueryStateTime());
}

// A card job starts, ends, is interrupted or aborted: nothing of an earlier
// one may end a later job or turn a jog into one.
void frmMain::clearSdJobFlags()
{
    m_sdEngraveStarted = false;
    m_sdJobRunning = false;
    m_sdProgressSeen = false;
    m_sdProgressEnded = false;
}

void frmMain::setSdEngraveStarted(bool started)
{
    clearSdJobFlags();
    m_sdEngraveStarted = started;
}

void frmMain::takeWifiReplyLine(const QString &line)
{
    if (GrblReplies::isSettingReply(line))
        takeSettingReply(line);
    if (isFirmwareBanner(line))
        followWifiBanner(line);
    if (GrblReplies::isIpLine(line)) {
        m_networkSetting->setIP(line);
        ui->label_IP->setText(line);
    }
}

// Only a maker's banner identifies the machine, the same way as over serial;
// the settings, homing and the laser follow every banner, also the unlock
// message after a reset.
void frmMain::followWifiBanner(const QString &line)
{
    if (const std::optional<FirmwareBanner> banner = FirmwareBanner::identify(line))
        applyBanner(*banner);
    const bool settingsRead = httpGetRequest(HttpCommandUrl::command(getDeviceIp(), QStringLiteral("$$")));
    if (settingsRead && m_settings->autoHome()) {
        qCDebug(lcFenlow) << "machineHomeToHome0";
        machineHomeToHome();
    }
    const int power = m_parameterSettings->previewLaserPower();
    queueCommand(ui->pushButton_laserOpen->isChecked() ? QStringLiteral("M3S%1").arg(power * 10) : QStringLiteral("M5"),
                 -1, true);
}

// The laser as the laser button leaves it once a job is over.
QString frmMain::previewLaserCommand() const
{
    const int power = m_parameterSettings->previewLaserPower();
    if (ui->pushButton_laserOpen->isChecked() && power != 0)
        return QStringLiteral("M3S%1").arg(power * 10);
    return QStringLiteral("M5");
}
