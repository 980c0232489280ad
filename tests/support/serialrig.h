#pragma once

#include "commandqueue.h"

#include <QObject>
#include <QSerialPort>
#include <QStringList>
#include <QTimer>

// The command queue on a real serial port, driven the way the main window
// drives it (lines read as they come, "?" polled while GRBL is ready), with
// the window's boxes answered by script. Tests and the benchmark run it
// against the GRBL stand-in.
class SerialRig : public QObject, public CommandQueueHost
{
    Q_OBJECT

public:
    SerialRig();
    ~SerialRig() override;

    // Opens the port and resets the machine, as a connection does.
    bool open(const QString &portName, int baud = 115200);
    void close();
    void setStatusInterval(int milliseconds);

    CommandQueue &queue() { return m_queue; }
    QSerialPort &port() { return m_port; }

    // Script of the window
    void setIgnoreErrors(bool ignore) { m_ignoreErrors = ignore; }
    void setIgnoreAnswer(bool ignore) { m_ignoreAnswer = ignore; }
    void setShowProgramCommands(bool show) { m_showProgram = show; }

    // Record
    QStringList errorTexts() const { return m_errorTexts; }
    QStringList console() const { return m_console; }
    int jobsDone() const { return m_jobsDone; }
    int linesAcknowledgedAtJobDone() const { return m_ackedAtJobDone; }
    int linesAcknowledged() const { return m_linesAcknowledged; }

    // CommandQueueHost
    bool isWifiConnected() const override { return false; }
    bool isSerialOpen() const override { return m_port.isOpen(); }
    qint64 writeSerial(const QByteArray &bytes) override;
    void sendWifiCommand(const QString &) override {}
    int echoCommand(const QString &text) override;
    bool showProgramCommands() const override { return m_showProgram; }
    bool ignoreErrors() const override { return m_ignoreErrors; }
    bool askToIgnoreErrors(const QString &text) override;
    void updateErrorText(const QString &text) override;

private:
    void readLines();
    void poll();

    QSerialPort m_port;
    CommandQueue m_queue;
    QTimer m_statusTimer;
    bool m_ignoreErrors = false;
    bool m_ignoreAnswer = true;
    bool m_showProgram = false;
    QStringList m_errorTexts;
    QStringList m_console;
    int m_jobsDone = 0;
    int m_ackedAtJobDone = -1;
    int m_linesAcknowledged = 0;
};
