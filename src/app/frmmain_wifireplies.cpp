// What the replies over Wi-Fi show in the window: the machine position, and
// the job that runs from the SD card, its clock, progress and end, which the
// connection finds in the module's reports.
#include "frmmain.h"

#include "fenlowlog.h"
#include "ui_frmmain.h"

#include "frmsettings.h"
#include "myprogress.h"
#include "networksetting.h"
#include "parametersettings.h"

#include <QApplication>
#include <QDebug>
#include <QLabel>
#include <QMessageBox>

namespace {

const int kMachinePositionLabel = 1;   // of the labels over the work area

QString number6(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

void frmMain::connectSdJobSignals()
{
    connect(&m_connection, &MachineConnection::sdJobStarted, this, [this] {
        m_jobTime.start();
        m_jobTimeShown = true;
    });
    connect(&m_connection, &MachineConnection::sdJobIdle, this,
            [this] { ui->cmdFilePreView->setText(tr("开始预览")); });
    connect(&m_connection, &MachineConnection::sdJobProgress, this,
            [this](int percent) { m_jobProgress->setValue(percent); });
    connect(&m_connection, &MachineConnection::sdJobTimeDue, this,
            [this] { showJobTime(m_jobTime.isValid() ? m_jobTime.elapsed() : 0); });
    connect(&m_connection, &MachineConnection::sdJobDone, this, &frmMain::onSdJobDone);
    // The laser as the laser button leaves it, after every banner.
    connect(&m_connection, &MachineConnection::wifiBannerTaken, this, [this] {
        const int power = m_parameterSettings->previewLaserPower();
        queueCommand(ui->pushButton_laserOpen->isChecked() ? QStringLiteral("M3S%1").arg(power * 10)
                                                           : QStringLiteral("M5"),
                     -1, true);
    });
}

void frmMain::httpReturnedMessagesHandle(const QString &line)
{
    m_connection.httpReturnedMessagesHandle(line);
}

void frmMain::showWifiMachinePosition(const StatusReportLine &report)
{
    if (!report.machinePosition)
        return;
    m_workAreaLabels.at(kMachinePositionLabel)
        ->setText(tr("机器坐标(X Y Z) : %1  %2  %3")
                      .arg(number6(m_machinePosition.x), number6(m_machinePosition.y), number6(m_machinePosition.z)));
}

// The connection cleared the card job's flags before telling, so a report
// that arrives while the box is open cannot end the job a second time.
void frmMain::onSdJobDone()
{
    m_jobTimeShown = false;
    refreshControlStates();
    QApplication::beep();
    m_statusTimer.stop();
    queueCommand(previewLaserCommand(), -1, true);
    queueCommand(m_connection.returnMove(10, QStringLiteral("F6000")), -1, true);

    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(),
                    tr("Job done.\nTime elapsed: %1")
                        .arg(ui->graphicsView->jobTime().toString(QStringLiteral("hh:mm:ss"))));
    box.setStyleSheet(QStringLiteral("font: 14pt '微软雅黑';"));
    box.exec();

    m_jobProgress->setValue(0);
    m_statusTimer.start(m_settings->httpQueryStateTime());
}

void frmMain::setSdEngraveStarted(bool started)
{
    m_connection.setSdEngraveStarted(started);
}

// The laser as the laser button leaves it once a job is over.
QString frmMain::previewLaserCommand() const
{
    const int power = m_parameterSettings->previewLaserPower();
    if (ui->pushButton_laserOpen->isChecked() && power != 0)
        return QStringLiteral("M3S%1").arg(power * 10);
    return QStringLiteral("M5");
}
