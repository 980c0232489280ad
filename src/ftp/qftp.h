#pragma once

#include "ftptypes.h"
#include "qurlinfo.h"

#include <QObject>
#include <QString>

#include <memory>

class QIODevice;
class QFtpPrivate;
struct FtpCommand;

// An asynchronous FTP client. Every operation queues a command and returns
// its id at once; the commands run later, one at a time, in queue order, and
// signals report their start, their end, transfer progress and each entry of
// a listing. A failing command takes the commands queued after it along.
//
// Arguments (user, password, paths, file names) holding a line break or a NUL
// character fail their command instead of reaching the server. The data
// connection goes to, or comes from, the server's own address only. When the
// server gives no sign of life for timeout() milliseconds, the running command
// fails and the connection is dropped.
class QFtp : public QObject
{
    Q_OBJECT

public:
    explicit QFtp(QObject *parent = nullptr);
    ~QFtp() override;

    int setTransferMode(FtpTransferMode mode);
    int connectToHost(const QString &host, quint16 port = 21);
    int login(const QString &user = QString(), const QString &password = QString());
    int close();
    int list(const QString &dir = QString());
    int cd(const QString &dir);
    int get(const QString &file, QIODevice *device = nullptr, FtpTransferType type = FtpTransferType::Binary);
    int put(const QByteArray &data, const QString &file, FtpTransferType type = FtpTransferType::Binary);
    int put(QIODevice *device, const QString &file, FtpTransferType type = FtpTransferType::Binary);
    int remove(const QString &file);

    FtpCommandKind currentCommand() const;
    void clearPendingCommands();

    FtpState state() const;
    FtpError error() const;
    QString errorString() const;

    // Milliseconds of silence from the server before the running command
    // fails; 0 waits for ever. 30 s unless set.
    void setTimeout(int msec);
    int timeout() const;

public slots:
    void abort();

signals:
    void stateChanged(int state);
    void listInfo(const QUrlInfo &info);
    void readyRead();
    void dataTransferProgress(qint64 done, qint64 total);
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void done(bool error);

private:
    int enqueue(std::unique_ptr<FtpCommand> command, const QStringList &arguments = {});
    QString transferLine() const;
    void scheduleStart();
    void startNextCommand();
    bool preparePut(const FtpCommand &command);
    void finishCurrentCommand(bool failed);
    void failCurrentCommand(int code, const QString &text);
    QString failureText(FtpCommandKind kind, const QString &text) const;
    void setState(FtpState state);

    void _q_piFinished();
    void _q_piError(int code, const QString &text);
    void _q_piConnectState(int state);

    std::unique_ptr<QFtpPrivate> d;
};
