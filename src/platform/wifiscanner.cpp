/*
 * Runs the network client as a child process and turns its output into a list of names. A scan can
 * end by a failed start, an exit or the time-out, and all three meet in complete(), which lets the
 * first one through and emits finished() once per scan.
 */
#include "wifiscanner.h"

#include <QProcess>

namespace {

// Terse output with escaping on, so a ":" or "\" inside a name arrives as
// "\:" or "\\" however many fields are asked for.
const QStringList kArguments = {
    QStringLiteral("--terse"), QStringLiteral("--escape"), QStringLiteral("yes"),
    QStringLiteral("--fields"), QStringLiteral("SSID"),
    QStringLiteral("device"), QStringLiteral("wifi"), QStringLiteral("list"),
};

QString unescape(const QString &field)
{
    QString name;
    name.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        // Skips the backslash and keeps the character after it, so "a\:b" becomes "a:b"; a lone
        // backslash at the end is kept.
        if (field.at(i) == QLatin1Char('\\') && i + 1 < field.size())
            ++i;
        name += field.at(i);
    }
    return name;
}

} // namespace

WifiScanner::WifiScanner(QObject *parent)
    : QObject(parent)
    , m_program(QStringLiteral("nmcli"))
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(kDefaultTimeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, [this] { complete({}); });
}

void WifiScanner::setProgram(const QString &program)
{
    m_program = program;
}

void WifiScanner::setTimeout(int milliseconds)
{
    m_timeout.setInterval(milliseconds);
}

void WifiScanner::scan()
{
    if (m_process)
        return;
    m_process = new QProcess(this);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Other errors, such as a crash, are followed by the process's own finished signal; a
        // failed start is not, so it must be completed here.
        if (error == QProcess::FailedToStart)
            complete({});
    });
    connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this](int exitCode, QProcess::ExitStatus exitStatus) {
                const bool answered = exitStatus == QProcess::NormalExit && exitCode == 0;
                complete(answered ? parseTerseList(m_process->readAllStandardOutput()) : QStringList());
            });
    // Runs before the process starts, so a failure reported during start() finds the timer active
    // and can stop it.
    m_timeout.start();
    m_process->start(m_program, kArguments, QIODevice::ReadOnly);
}

void WifiScanner::complete(const QStringList &networkNames)
{
    if (!m_process)
        return;
    m_timeout.stop();
    QProcess *process = m_process;
    // Cleared before the signal goes out, so a slot connected to finished() can call scan() again
    // straight away.
    m_process = nullptr;
    // Disconnecting first keeps the signals caused by kill() from reaching a later scan.
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning)
        process->kill();
    // This may be running inside one of the process's own signals, where deleting it directly
    // would be unsafe.
    process->deleteLater();
    emit finished(networkNames);
}

QStringList WifiScanner::parseTerseList(const QByteArray &output)
{
    QStringList names;
    const QStringList lines = QString::fromUtf8(output).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString name = unescape(line);
        if (!name.isEmpty())
            names << name;
    }
    return names;
}
