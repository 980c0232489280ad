#pragma once

#include <QByteArray>
#include <QString>

// One reply of an FTP server: its three-digit code and its text, the lines of
// a multi-line reply joined by "\r\n".
struct FtpReply
{
    int code = 0;
    QString text;
};

// Assembles replies from the bytes of an FTP control connection. A reply may
// span several lines and several arrivals of data. A line that cannot start a
// reply is dropped on its own; the lines after it are read as usual.
class FtpReplyReader
{
public:
    void append(const QByteArray &bytes);
    // Takes the next complete reply; false while none is complete yet.
    bool takeReply(FtpReply *reply);
    void clear();

private:
    static bool startsReply(const QByteArray &line);

    QByteArray m_buffer;   // bytes not yet read as lines
    QByteArray m_code;     // the code of the reply being assembled, empty between replies
    QString m_text;
};
