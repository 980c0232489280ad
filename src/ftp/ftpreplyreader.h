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
//
// A reply is bounded: a server that sends a line longer than kMaxLineBytes,
// or a reply (with what waits behind it) longer than kMaxReplyBytes, is not
// read any further; overflowed() says so and the connection is to be dropped.
class FtpReplyReader
{
public:
    static constexpr int kMaxLineBytes = 4096;
    static constexpr int kMaxReplyBytes = 65536;

    void append(const QByteArray &bytes);
    // Takes the next complete reply; false while none is complete yet.
    bool takeReply(FtpReply *reply);
    bool overflowed() const { return m_overflowed; }
    void clear();

private:
    static bool startsReply(const QByteArray &line);
    void checkBounds();

    QByteArray m_buffer;   // bytes not yet read as lines
    QByteArray m_code;     // the code of the reply being assembled, empty between replies
    QString m_text;
    bool m_overflowed = false;
};
