/*
 * Runs FTP commands one at a time in the order they were queued. Each public request becomes an
 * FtpCommand holding its control lines, and startNextCommand() later hands these to the
 * interpreter d->pi, after preparing its data side for transfers. The interpreter's signals come
 * back to the _q_pi slots, which end the command through finishCurrentCommand() or
 * failCurrentCommand(). The running command stays at the head of the queue until commandFinished
 * has been emitted, and a failure drops what was queued behind it.
 */
#include "qftp.h"

#include "qftpdtp.h"
#include "qftppi.h"

#include <QAtomicInt>
#include <QIODevice>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <deque>

namespace {

// The counter is shared by all clients, so an id is unique across them and not just within one
// queue. The first id is 1. Relaxed order is enough, since only the number itself must be unique.
int nextCommandId()
{
    static QBasicAtomicInt counter = Q_BASIC_ATOMIC_INITIALIZER(1);
    return counter.fetchAndAddRelaxed(1);
}

// A line break or NUL inside an argument would end the command line early
// and let the rest reach the server as a command of its own.
bool isSafeArgument(const QString &argument)
{
    return !argument.contains(QLatin1Char('\r')) && !argument.contains(QLatin1Char('\n'))
        && !argument.contains(QChar(0));
}

QString typeLine(FtpTransferType type)
{
    return type == FtpTransferType::Binary ? QStringLiteral("TYPE I\r\n") : QStringLiteral("TYPE A\r\n");
}

// The argument goes in as it is, so callers also pass it to enqueue(), which checks it.
QString commandLine(const char *verb, const QString &argument)
{
    return QLatin1String(verb) + QLatin1Char(' ') + argument + QLatin1String("\r\n");
}

} // namespace

// The id is drawn on construction and the lines are fixed from then on. What can still change
// before the start is startFailure, which turns the command into one that only reports its
// failure.
struct FtpCommand
{
    FtpCommand(FtpCommandKind kind, const QStringList &lines)
        : kind(kind), lines(lines) {}

    const int id = nextCommandId();
    const FtpCommandKind kind;
    const QStringList lines;         // for a connect: host and port
    QByteArray data;                 // an upload from memory
    QPointer<QIODevice> device;      // download target or upload source, not owned
    bool isByteArray = false;
    bool binary = false;             // a download whose size the server gives exactly
    bool started = false;
    QString startFailure;            // when set, the command fails as it starts
};

class QFtpPrivate
{
public:
    FtpCommand *head() const { return commands.empty() ? nullptr : commands.front().get(); }
    // Keeps the head, which may be running. The dropped commands end without any signal, so their
    // ids are not reported.
    void dropQueuedAfterHead()
    {
        if (!commands.empty())
            commands.erase(commands.begin() + 1, commands.end());
    }

    QFtpPI *pi = nullptr;
    std::deque<std::unique_ptr<FtpCommand>> commands;   // the head is the running command
    FtpState state = FtpState::Unconnected;
    FtpTransferMode transferMode = FtpTransferMode::Passive;
    FtpError error = FtpError::NoError;
    QString errorString;
    QString host;
    quint16 port = 0;
    // True while a start waits in the event loop, which keeps a second one from being posted.
    bool startScheduled = false;
};

QFtp::QFtp(QObject *parent)
    : QObject(parent)
    , d(new QFtpPrivate)
{
    // Lets listInfo carry its argument through queued connections.
    qRegisterMetaType<QUrlInfo>();
    d->pi = new QFtpPI(this);
    d->errorString = tr("Unknown error");
    connect(d->pi, &QFtpPI::connectState, this, &QFtp::_q_piConnectState);
    connect(d->pi, &QFtpPI::finished, this, &QFtp::_q_piFinished);
    connect(d->pi, &QFtpPI::error, this, &QFtp::_q_piError);
    QFtpDTP *dtp = d->pi->dtp();
    connect(dtp, &QFtpDTP::listInfo, this, &QFtp::listInfo);
    connect(dtp, &QFtpDTP::readyRead, this, &QFtp::readyRead);
    connect(dtp, &QFtpDTP::dataTransferProgress, this, &QFtp::dataTransferProgress);
}

// The interpreter and both its connections go with the client; nothing is
// reported any more.
QFtp::~QFtp()
{
    // Disconnected before the abort, so that signals it may cause do not reach a client that is
    // being destroyed.
    d->pi->disconnect(this);
    d->pi->dtp()->disconnect(this);
    if (d->head() && d->head()->started)
        d->pi->abort();
}

// The mode applies at once to requests made from now on, because transferLine() reads it while
// their lines are built. Transfers already queued keep the line they have. The queued command
// sends nothing and serves only to give the caller an id and the usual signals.
int QFtp::setTransferMode(FtpTransferMode mode)
{
    d->transferMode = mode;
    d->pi->setExtendedTransfer(true);
    return enqueue(std::make_unique<FtpCommand>(FtpCommandKind::SetTransferMode, QStringList()));
}

int QFtp::connectToHost(const QString &host, quint16 port)
{
    d->pi->setExtendedTransfer(true);
    return enqueue(std::make_unique<FtpCommand>(FtpCommandKind::ConnectToHost,
                                                QStringList{host, QString::number(port)}));
}

int QFtp::login(const QString &user, const QString &password)
{
    // Only a null string stands for an anonymous login; an empty one that is not null is sent as
    // given.
    const QString userName = user.isNull() ? QStringLiteral("anonymous") : user;
    const QString secret = password.isNull() ? QStringLiteral("anonymous@") : password;
    // The bare values are checked rather than the finished lines, which end in a line break and
    // would fail the check.
    return enqueue(std::make_unique<FtpCommand>(FtpCommandKind::Login,
                                                QStringList{commandLine("USER", userName),
                                                            commandLine("PASS", secret)}),
                   {userName, secret});
}

int QFtp::close()
{
    return enqueue(std::make_unique<FtpCommand>(FtpCommandKind::Close, QStringList{QStringLiteral("QUIT\r\n")}));
}

// The order of the lines matters: type and data connection must be settled before LIST starts the
// transfer. An empty dir sends LIST without an argument, which lists the current directory.
int QFtp::list(const QString &dir)
{
    const QString listLine = dir.isEmpty() ? QStringLiteral("LIST\r\n") : commandLine("LIST", dir);
    return enqueue(std::make_unique<FtpCommand>(FtpCommandKind::List,
                                                QStringList{typeLine(FtpTransferType::Ascii), transferLine(), listLine}),
                   {dir});
}

int QFtp::cd(const QString &dir)
{
    return enqueue(std::make_unique<FtpCommand>(FtpCommandKind::Cd, QStringList{commandLine("CWD", dir)}), {dir});
}

// SIZE follows TYPE because the size a server reports depends on the type in force. In ASCII mode
// line ends may be converted, so only a binary download counts its size as exact.
int QFtp::get(const QString &file, QIODevice *device, FtpTransferType type)
{
    auto command = std::make_unique<FtpCommand>(
        FtpCommandKind::Get,
        QStringList{typeLine(type), commandLine("SIZE", file), transferLine(), commandLine("RETR", file)});
    command->device = device;
    command->binary = type == FtpTransferType::Binary;
    return enqueue(std::move(command), {file});
}

int QFtp::put(const QByteArray &data, const QString &file, FtpTransferType type)
{
    auto command = std::make_unique<FtpCommand>(
        FtpCommandKind::Put,
        QStringList{typeLine(type), transferLine(), commandLine("ALLO", QString::number(data.size())),
                    commandLine("STOR", file)});
    command->data = data;
    command->isByteArray = true;
    return enqueue(std::move(command), {file});
}

int QFtp::put(QIODevice *device, const QString &file, FtpTransferType type)
{
    QStringList lines{typeLine(type), transferLine()};
    // A sequential device cannot tell its size beforehand, so no ALLO is sent for it. A null
    // device is accepted here and fails when the command starts.
    if (device && !device->isSequential())
        lines << commandLine("ALLO", QString::number(device->size()));
    lines << commandLine("STOR", file);
    auto command = std::make_unique<FtpCommand>(FtpCommandKind::Put, lines);
    command->device = device;
    return enqueue(std::move(command), {file});
}

int QFtp::remove(const QString &file)
{
    return enqueue(std::make_unique<FtpCommand>(FtpCommandKind::Remove, QStringList{commandLine("DELE", file)}),
                   {file});
}

// The head counts as current from the moment it is queued, even before it has started.
FtpCommandKind QFtp::currentCommand() const
{
    const FtpCommand *command = d->head();
    return command ? command->kind : FtpCommandKind::None;
}

// Leaves the head in place even if it has not started yet, so that one command still runs.
void QFtp::clearPendingCommands()
{
    d->dropQueuedAfterHead();
}

FtpState QFtp::state() const
{
    return d->state;
}

FtpError QFtp::error() const
{
    return d->error;
}

QString QFtp::errorString() const
{
    return d->errorString;
}

void QFtp::setTimeout(int msec)
{
    d->pi->setTimeout(msec);
}

int QFtp::timeout() const
{
    return d->pi->timeout();
}

void QFtp::abort()
{
    FtpCommand *command = d->head();
    if (!command)
        return;
    d->dropQueuedAfterHead();
    // A command that has not started has nothing to interrupt. The mark makes its scheduled start
    // report commandStarted and then a failure, so the caller still gets both signals for its id.
    if (!command->started) {
        command->startFailure = tr("Aborted");
        return;
    }
    d->pi->abort();
}

// An unfit argument does not refuse the request: the command is queued with a failure text and
// fails in its turn, so errors reach the caller through the same signals as any other. With no
// arguments the check passes.
int QFtp::enqueue(std::unique_ptr<FtpCommand> command, const QStringList &arguments)
{
    if (!std::all_of(arguments.cbegin(), arguments.cend(), isSafeArgument))
        command->startFailure = tr("An argument holds a line break or a NUL character");
    // Read before the move, after which command is null.
    const int id = command->id;
    d->commands.push_back(std::move(command));
    // A size of one means the queue was empty. Otherwise the command ahead is still to finish, and
    // finishCurrentCommand() schedules the next start.
    if (d->commands.size() == 1)
        scheduleStart();
    return id;
}

QString QFtp::transferLine() const
{
    return d->transferMode == FtpTransferMode::Passive ? QStringLiteral("PASV\r\n") : QStringLiteral("PORT\r\n");
}

// Commands start from the event loop, so that a caller always holds the id
// before the command's first signal.
void QFtp::scheduleStart()
{
    if (d->startScheduled)
        return;
    d->startScheduled = true;
    // With this as context, the call is dropped if the client is destroyed first.
    QTimer::singleShot(0, this, [this] {
        d->startScheduled = false;
        startNextCommand();
    });
}

void QFtp::startNextCommand()
{
    FtpCommand *command = d->head();
    // The queue may have been emptied since the start was scheduled, or its head may already be
    // running.
    if (!command || command->started)
        return;
    d->error = FtpError::NoError;
    d->errorString = tr("Unknown error");
    QFtpDTP *dtp = d->pi->dtp();
    // Clears what the previous command left on the data side, so that its bytes and total are not
    // taken for this one's.
    dtp->clearLeftOver();
    dtp->clearPayload();
    dtp->setBytesTotal(0);
    emit commandStarted(command->id);
    // Marked only now, so that an abort from a handler of commandStarted
    // counts as one before the start.
    command->started = true;

    // Set by enqueue() for an unfit argument or by abort() before the start. In both cases no line
    // goes to the server.
    if (!command->startFailure.isEmpty()) {
        failCurrentCommand(int(FtpError::UnknownError), command->startFailure);
        return;
    }
    switch (command->kind) {
    case FtpCommandKind::SetTransferMode:
        finishCurrentCommand(false);
        return;
    // For a connect the lines hold host and port and are not sent, hence the return before
    // sendCommands().
    case FtpCommandKind::ConnectToHost:
        d->host = command->lines.at(0);
        d->port = command->lines.at(1).toUShort();
        d->pi->connectToHost(d->host, d->port);
        return;
    case FtpCommandKind::Put:
        // On failure preparePut() has already ended the command and removed it from the queue, so
        // command must not be touched after this.
        if (!preparePut(*command))
            return;
        break;
    case FtpCommandKind::Get:
        dtp->setDevice(command->device);
        dtp->setSizeIsExact(command->binary);
        break;
    case FtpCommandKind::Close:
        setState(FtpState::Closing);
        break;
    default:
        break;
    }
    d->pi->sendCommands(command->lines);
}

// Gives the data side its source and total. It returns false only after failing the command
// itself, so the caller has nothing left to report.
bool QFtp::preparePut(const FtpCommand &command)
{
    QFtpDTP *dtp = d->pi->dtp();
    if (command.isByteArray) {
        dtp->setData(command.data);
        dtp->setBytesTotal(command.data.size());
        return true;
    }
    // The QPointer is null if the device was destroyed while the command waited.
    QIODevice *device = command.device;
    if (!device) {
        failCurrentCommand(int(FtpError::UnknownError), tr("There is no file to upload"));
        return false;
    }
    if (!device->isOpen() && !device->open(QIODevice::ReadOnly)) {
        failCurrentCommand(int(FtpError::UnknownError), device->errorString());
        return false;
    }
    dtp->setDevice(device);
    // A total of 0 stands for an unknown size.
    dtp->setBytesTotal(device->isSequential() ? 0 : device->size());
    return true;
}

// The command leaves the queue only after commandFinished, so currentCommand() still names it
// inside a handler. With cd and get queued, the end of cd emits commandFinished alone; the end of
// get is followed by done.
void QFtp::finishCurrentCommand(bool failed)
{
    const int id = d->head()->id;
    emit commandFinished(id, failed);
    // Looked up by id, because a handler may have changed the queue in the meantime.
    const auto finished = std::find_if(d->commands.begin(), d->commands.end(),
                                       [id](const std::unique_ptr<FtpCommand> &c) { return c->id == id; });
    if (finished != d->commands.end())
        d->commands.erase(finished);
    // Commands queued by a handler of commandFinished run next.
    if (d->commands.empty())
        emit done(failed);
    else
        scheduleStart();
}

// Error and text are set before the signals, so that handlers can read them. The queue is cut
// before commandFinished, so that commands a handler adds in response to the failure are kept and
// run. code must be a value of FtpError.
void QFtp::failCurrentCommand(int code, const QString &text)
{
    d->error = FtpError(code);
    d->errorString = failureText(d->head()->kind, text);
    d->pi->resetAfterFailure();
    d->dropQueuedAfterHead();
    finishCurrentCommand(true);
}

// Kinds without a case of their own, such as Close or RawCommand, give the text without a heading.
QString QFtp::failureText(FtpCommandKind kind, const QString &text) const
{
    switch (kind) {
    case FtpCommandKind::ConnectToHost: return tr("Connecting to host failed:\n%1").arg(text);
    case FtpCommandKind::Login: return tr("Login failed:\n%1").arg(text);
    case FtpCommandKind::List: return tr("Listing directory failed:\n%1").arg(text);
    case FtpCommandKind::Cd: return tr("Changing directory failed:\n%1").arg(text);
    case FtpCommandKind::Get: return tr("Downloading file failed:\n%1").arg(text);
    case FtpCommandKind::Put: return tr("Uploading file failed:\n%1").arg(text);
    case FtpCommandKind::Remove: return tr("Removing file failed:\n%1").arg(text);
    case FtpCommandKind::Mkdir: return tr("Creating directory failed:\n%1").arg(text);
    case FtpCommandKind::Rmdir: return tr("Removing directory failed:\n%1").arg(text);
    default: return text;
    }
}

void QFtp::setState(FtpState state)
{
    // Stored before the signal, so that a handler calling state() sees the new value.
    d->state = state;
    emit stateChanged(int(state));
}

void QFtp::_q_piFinished()
{
    const FtpCommand *command = d->head();
    // A late signal may arrive when the head is already the next command, not yet started; it must
    // not end that one.
    if (!command || !command->started)
        return;
    // The command then ends in _q_piConnectState(), when the state becomes Unconnected. If the
    // connection is already down, it ends right here.
    if (command->kind == FtpCommandKind::Close && d->state != FtpState::Unconnected) {
        // Done once the connection is down; the server was told, so end it here too.
        d->pi->closeConnection();
        return;
    }
    finishCurrentCommand(false);
}

void QFtp::_q_piError(int code, const QString &text)
{
    const FtpCommand *command = d->head();
    if (!command || !command->started) {
        qWarning("QFtp: %s, with no command running", qPrintable(text));
        return;
    }
    // A server that knows no SIZE or ALLO still takes the transfer.
    const QString line = d->pi->currentCommand();
    // Returning without a failure leaves the command running, so a later signal decides how it
    // ends. The total of 0 marks the size as unknown.
    if (command->kind == FtpCommandKind::Get && line.startsWith(QLatin1String("SIZE "))) {
        d->pi->dtp()->setBytesTotal(0);
        return;
    }
    if (command->kind == FtpCommandKind::Put && line.startsWith(QLatin1String("ALLO ")))
        return;
    failCurrentCommand(code, text);
}

// A lost control connection ends a running close as done, and fails any
// other running command instead of leaving it waiting.
void QFtp::_q_piConnectState(int state)
{
    setState(FtpState(state));
    // Read after setState(), whose signal may have led a handler to change the queue.
    const FtpCommand *command = d->head();
    if (FtpState(state) != FtpState::Unconnected || !command || !command->started)
        return;
    if (command->kind == FtpCommandKind::Close)
        finishCurrentCommand(false);
    else
        failCurrentCommand(int(FtpError::UnknownError), tr("Connection closed"));
}
