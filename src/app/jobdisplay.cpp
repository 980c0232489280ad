#include "jobdisplay.h"

#include "fenlowlog.h"
#include "frmsettings.h"
#include "mygraphicsview.h"
#include "myprogress.h"
#include "parametersettings.h"
#include "taskbarprogress.h"
#include "workmode.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QMessageBox>
#include <QTime>
#include <QTimer>

namespace {

const char kBoxStyle[] = "font: 14pt '微软雅黑';";

} // namespace

JobDisplay::JobDisplay(MachineConnection &connection, const Widgets &widgets, const Settings &settings,
                       std::function<void()> controlsDue)
    : QObject(widgets.window)
    , m_connection(connection)
    , m_widgets(widgets)
    , m_settings(settings)
    , m_controlsDue(std::move(controlsDue))
    , m_taskbar(TaskbarProgress::create())
{
    CommandQueue &queue = connection.queue();
    connect(&connection, &MachineConnection::jobProgress, this, [this](int percent, int linesSent) {
        m_widgets.strip->setValue(percent);
        m_taskbar->setValue(linesSent);
    });
    connect(&queue, &CommandQueue::passTotalChanged, widgets.strip, &myProgress::setTotal);
    connect(&queue, &CommandQueue::passCurrentChanged, widgets.strip, &myProgress::setCurrent);
    connect(&connection, &MachineConnection::jobDone, this, &JobDisplay::showJobDone);
    connect(&connection, &MachineConnection::jobStopped, this, &JobDisplay::showJobStopped);
    connect(&connection, &MachineConnection::statusReport, this, [this](const StatusReportLine &, int, bool overWifi) {
        if (!overWifi && m_timeShown)
            showTime(m_time.elapsed());
    });

    connect(&connection, &MachineConnection::sdJobStarted, this, [this] {
        m_time.start();
        m_timeShown = true;
    });
    connect(&connection, &MachineConnection::sdJobIdle, this,
            [this] { m_widgets.previewButton->setText(tr("开始预览")); });
    connect(&connection, &MachineConnection::sdJobProgress, widgets.strip, &myProgress::setValue);
    connect(&connection, &MachineConnection::sdJobTimeDue, this,
            [this] { showTime(m_time.isValid() ? m_time.elapsed() : 0); });
    connect(&connection, &MachineConnection::sdJobDone, this, &JobDisplay::showSdJobDone);
    // The error box held the machine before it offered the abort.
    connect(&queue, &CommandQueue::abortRequested, this, [this] { interrupt(true, true); });
}

JobDisplay::~JobDisplay() = default;

void JobDisplay::startJob(int lines)
{
    m_time.start();
    m_timeShown = true;
    m_taskbar->setRange(0, lines);
    m_taskbar->setValue(0);
    m_taskbar->setVisible(true);
}

void JobDisplay::showTime(qint64 elapsedMs)
{
    const QTime time = QTime(0, 0).addMSecs(int(elapsedMs));
    m_widgets.view->setJobTime(time);
    m_widgets.strip->setLeftText(tr("Time:%1s").arg(time.toString(QStringLiteral("hh:mm:ss"))));
}

void JobDisplay::clear()
{
    m_taskbar->setVisible(false);
    m_widgets.strip->setValue(0);
}

void JobDisplay::showJobDone()
{
    const CommandQueue &queue = m_connection.queue();
    m_timeShown = false;
    qCDebug(lcFenlow) << "job completed:" << queue.nextLine() << queue.programLines().size() << "行";
    m_controlsDue();
    QApplication::beep();
    const int power = m_settings.laser->previewLaserPower();
    if (m_widgets.laserButton->isChecked() && power != 0)
        m_connection.queue().queueCommand(QStringLiteral("M3 S%1").arg(power * 10), -1, true);
    else
        m_connection.queue().queueCommand(QStringLiteral("M5"), -1, true);
    m_connection.statusTimer().stop();
    m_connection.connectionTimer().stop();
    m_connection.queue().sendCommandByLink(m_connection.returnMove(5, QStringLiteral("F4000")));
    showDoneBox([this] { m_connection.statusTimer().start(m_settings.link->queryStateTime()); });
}

// The connection cleared the card job's flags before telling, so a report
// that arrives while the box is open cannot end the job a second time.
void JobDisplay::showSdJobDone()
{
    m_timeShown = false;
    m_controlsDue();
    QApplication::beep();
    m_connection.statusTimer().stop();
    m_connection.queue().queueCommand(previewLaserCommand(), -1, true);
    m_connection.queue().queueCommand(m_connection.returnMove(10, QStringLiteral("F6000")), -1, true);
    showDoneBox([this] { m_connection.statusTimer().start(m_settings.link->httpQueryStateTime()); });
}

// Told from inside the handling of a status report: the box shows once that
// handling has returned and runs no event loop of its own, so the replies of
// the laser and return commands are read as ever. Status queries wait until
// it is closed.
void JobDisplay::showDoneBox(const std::function<void()> &closed)
{
    auto *box = new QMessageBox(QMessageBox::Information, QApplication::applicationDisplayName(),
                                tr("Job done.\nTime elapsed: %1")
                                    .arg(m_widgets.view->jobTime().toString(QStringLiteral("hh:mm:ss"))),
                                QMessageBox::Ok, m_widgets.window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->setStyleSheet(QString::fromUtf8(kBoxStyle));
    connect(box, &QDialog::finished, this, [this, closed] {
        m_widgets.strip->setValue(0);
        closed();
    });
    QTimer::singleShot(0, box, &QWidget::show);
}

// The connection has dropped the job already; the display stops following
// it and says why. The box does not wait for an answer, so replies keep flowing.
void JobDisplay::showJobStopped(MachineConnection::JobStop reason, int line, int total, const QString &detail)
{
    const QString text =
        reason == MachineConnection::JobStop::MachineRestarted
            ? tr("The machine restarted during the job, at line %1 of %2. The job was stopped.").arg(line).arg(total)
            : tr("The connection to the machine was lost during the job, at line %1 of %2 (%3). "
                 "The job was stopped.")
                  .arg(line)
                  .arg(total)
                  .arg(detail);
    qCWarning(lcFenlow).noquote() << text;
    m_timeShown = false;
    m_taskbar->setVisible(false);
    m_controlsDue();
    auto *box = new QMessageBox(QMessageBox::Warning, QApplication::applicationDisplayName(), text,
                                QMessageBox::Ok, m_widgets.window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setStyleSheet(QString::fromUtf8(kBoxStyle));
    box->open();
}

// The laser as the laser button leaves it once a card job is over.
QString JobDisplay::previewLaserCommand() const
{
    const int power = m_settings.laser->previewLaserPower();
    if (m_widgets.laserButton->isChecked() && power != 0)
        return QStringLiteral("M3S%1").arg(power * 10);
    return QStringLiteral("M5");
}

bool JobDisplay::confirmInterrupt()
{
    const QString text = WorkMode::tool(*m_settings.workMode) == WorkMode::Tool::Knife
                             ? tr("Confirm to interrupt the knife?")
                             : tr("Confirm to interrupt the laser?");
    QMessageBox question(QMessageBox::Warning, m_widgets.window->windowTitle(), text,
                         QMessageBox::Yes | QMessageBox::Cancel);
    question.setDefaultButton(QMessageBox::Yes);
    question.setStyleSheet(QString::fromUtf8(kBoxStyle));
    return question.exec() == QMessageBox::Yes;
}

void JobDisplay::interrupt(bool sendHome, bool held)
{
    const int job = m_connection.runningJob();
    const bool heldHere = m_connection.holdJobForQuestion(held);
    const bool confirmed = confirmInterrupt();
    // A job that ended while the question was open is not interrupted after
    // the fact, nor the idle machine it left. Without a job (a command list
    // the error box held) the interrupt goes ahead.
    if (job >= 0 && m_connection.runningJob() != job) {
        m_connection.queue().releaseStream();
        return;
    }
    if (!confirmed) {
        m_connection.releaseJobAfterQuestion(heldHere);
        return;
    }
    m_connection.sendInterrupt(sendHome, !heldHere && !held);
    m_connection.queue().releaseStream();
}
