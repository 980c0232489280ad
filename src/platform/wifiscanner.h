#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

class QProcess;

// Lists the Wi-Fi networks the computer can see by asking NetworkManager's
// command-line client. The client runs as a child process with a fixed
// argument list (no shell) and never blocks the caller: scan() returns at once
// and finished() follows with the network names, blanks and all, in the
// client's order. No client, a client that fails or one that does not answer
// within the time-out all give an empty list.
class WifiScanner : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultTimeoutMs = 20000;

    explicit WifiScanner(QObject *parent = nullptr);

    // The client to run; "nmcli" (found on the search path) unless changed.
    void setProgram(const QString &program);
    void setTimeout(int milliseconds);

    // Starts a scan; a scan already running is left to finish instead.
    void scan();
    bool isScanning() const { return m_process != nullptr; }

    // The names in the client's terse output: one per line, with its escaped
    // ":" and "\" restored; lines without a name (hidden networks) are dropped.
    static QStringList parseTerseList(const QByteArray &output);

signals:
    void finished(const QStringList &networkNames);

private:
    void complete(const QStringList &networkNames);

    QString m_program;
    QProcess *m_process = nullptr;
    QTimer m_timeout;
};
