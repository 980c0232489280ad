/*
 * Answers what a MachineConnection asks of the window by reading the window's parts at the moment
 * of the question, so no setting is cached here. attach comes first: the methods that use the
 * console, the settings or the error box rely on the pointers it stores. An error travels from the
 * command queue through a queued signal to a modal box, and the user's answer goes back to the
 * same queue. Replies, failed commands and echoed commands meet in appendToConsole.
 */
#include "connectionhost.h"

#include "dialogconnectcomlist.h"
#include "frmmachinesettings.h"
#include "frmsettings.h"
#include "parametersettings.h"
#include "workmode.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPlainTextEdit>

void ConnectionHost::attach(MachineConnection &connection, const Parts &parts)
{
    m_connection = &connection;
    m_parts = parts;
    m_errorBox = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(), QString(),
                                 QMessageBox::Ignore | QMessageBox::Abort, parts.window);
    m_errorBox->setCheckBox(new QCheckBox(tr("Don't show again"), m_errorBox));
    m_errorBox->setStyleSheet(QStringLiteral("font: 14pt '微软雅黑';"));
    // Modal without a loop of its own: the box opens once the reply that
    // reported the error is handled, and the replies after it are read as
    // they come while the user decides.
    m_errorBox->setWindowModality(Qt::ApplicationModal);
    // The box is also the context object, so this connection ends when the box is destroyed.
    QObject::connect(&connection.queue(), &CommandQueue::errorReported, m_errorBox,
                     [this](const QString &text) { showErrorBox(text); }, Qt::QueuedConnection);
    // finished carries the button's value. Closing the box with Escape gives Abort, the button
    // with the reject role, so it does not count as going on.
    QObject::connect(m_errorBox, &QDialog::finished, m_errorBox,
                     [this](int answer) { answerErrorBox(answer == QMessageBox::Ignore); });
    QObject::connect(&connection, &MachineConnection::replyForConsole, parts.console,
                     [this](const QString &line) { appendToConsole(line); });
    QObject::connect(&connection.queue(), &CommandQueue::echoedCommandFailed, parts.console,
                     [this](const QString &command, const QString &reply) {
                         appendToConsole(command + QStringLiteral(" < ") + reply);
                     });
}

void ConnectionHost::retranslate()
{
    m_errorBox->checkBox()->setText(tr("Don't show again"));
}

void ConnectionHost::appendToConsole(const QString &text)
{
    m_parts.console->appendPlainText(text);
}

bool ConnectionHost::motionSettingsAllowed() const
{
    // A link over Wi-Fi alone gives false here, whatever the option and the model say.
    return m_connection->isSerialOpen() && m_parts.settings->autoMachineChangeArgs()
           && m_connection->modelIdentified();
}

MachineConnectionHost::Options ConnectionHost::connectionOptions() const
{
    const frmSettings *settings = m_parts.settings;
    Options options;
    options.baud = settings->baud();
    options.queryStateTime = settings->queryStateTime();
    options.httpQueryStateTime = settings->httpQueryStateTime();
    options.autoHome = settings->autoHome();
    options.showUICommands = settings->showUICommands();
    // The panel is handed over after the other parts; until then the preview power is reported as
    // 0.
    options.previewLaserPower = m_parameterPanel ? m_parameterPanel->previewLaserPower() : 0;
    // m_workMode is a reference to the value the host was made with, so a later switch of the mode
    // shows in the next call.
    options.workMode = m_workMode;
    return options;
}

QString ConnectionHost::listedPort(bool relist)
{
    if (relist)
        m_parts.connectionDialog->reflashCom();
    // Read after the refresh, so a relisting caller gets the name the dialog holds then, not the
    // one from before.
    return m_parts.connectionDialog->portName();
}

QString ConnectionHost::getDeviceIp() const
{
    // The parts start out as null pointers, so a call before attach gives an empty address instead
    // of a crash.
    return m_parts.connectionDialog ? m_parts.connectionDialog->ipText() : QString();
}

bool ConnectionHost::takeSettingInDialog(const QString &line)
{
    // False tells the caller that the line was not taken here; true means the open dialog has
    // parsed it.
    if (!m_parts.machineSettings->isDialogOpen())
        return false;
    m_parts.machineSettings->parseReply(line);
    return true;
}

// The unlock as one list, for a follow-up that sends more after it.
QStringList ConnectionHost::unlockCommands() const
{
    // The unlock stays first, and the list is never empty: where motion settings are not allowed
    // it is $X alone.
    QStringList commands{QStringLiteral("$X")};
    if (motionSettingsAllowed())
        commands << WorkMode::motionSettings(m_workMode);
    return commands;
}

int ConnectionHost::echoCommand(const QString &text)
{
    appendToConsole(text);
    // Blocks count from 0: with five blocks in the console, a one-line echo becomes the sixth and
    // 5 is returned.
    return m_parts.console->blockCount() - 1;
}

bool ConnectionHost::showProgramCommands() const
{
    return m_parts.settings->showProgramCommands();
}

bool ConnectionHost::ignoreErrors() const
{
    return m_parts.settings->ignoreErrors();
}

void ConnectionHost::showErrorBox(const QString &text)
{
    // A text the queue no longer asks about was answered already, or a
    // later error follows with its own.
    if (text != m_connection->queue().errorBoxText())
        return;
    m_errorBox->setText(text);
    // A box already on screen just gets the newer text. Its check box keeps what the user may have
    // ticked, and there is no second beep.
    if (m_errorBox->isVisible())
        return;
    // A tick left from an earlier question must not carry over to this one.
    m_errorBox->checkBox()->setChecked(false);
    QApplication::beep();
    m_errorBox->show();
}

void ConnectionHost::answerErrorBox(bool goOn)
{
    // Stored for either answer, and before the queue is told, so that ignoreErrors() already gives
    // the new value when the queue goes on.
    if (m_errorBox->checkBox()->isChecked())
        m_parts.settings->setIgnoreErrors(true);
    m_connection->queue().answerErrorBox(goOn);
}
