/*
 * Cuts the incoming bytes into lines and gathers the lines into replies. One append() may complete
 * several replies, so takeReply() is to be called until it returns false; an unfinished reply
 * waits in m_code and m_text for the next append(). After an overflow both do nothing until
 * clear().
 */
#include "ftpreplyreader.h"

void FtpReplyReader::append(const QByteArray &bytes)
{
    if (m_overflowed)
        return;
    m_buffer += bytes;
    checkBounds();
}

void FtpReplyReader::clear()
{
    m_buffer.clear();
    m_code.clear();
    m_text.clear();
    m_overflowed = false;
}

void FtpReplyReader::checkBounds()
{
    // Without a line break lastIndexOf() gives -1, so the whole buffer counts as the unfinished
    // line.
    const int lastLine = m_buffer.size() - (m_buffer.lastIndexOf('\n') + 1);
    if (lastLine > kMaxLineBytes || m_buffer.size() + m_text.size() > kMaxReplyBytes) {
        m_overflowed = true;
        m_buffer.clear();
        m_text.clear();
    }
}

bool FtpReplyReader::startsReply(const QByteArray &line)
{
    return line.size() >= 3
        && line.at(0) >= '1' && line.at(0) <= '5'
        && line.at(1) >= '0' && line.at(1) <= '5'
        && line.at(2) >= '0' && line.at(2) <= '9';
}

bool FtpReplyReader::takeReply(FtpReply *reply)
{
    if (m_overflowed)
        return false;
    int end;
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        const QByteArray line = m_buffer.left(end + 1);
        m_buffer.remove(0, end + 1);
        if (m_code.isEmpty()) {
            if (!startsReply(line))
                continue;
            m_code = line.left(3);
            m_text.clear();
        }
        // Only the code followed by a blank ends a reply: "220-Hello" and "220 Ready" give 220
        // with "Hello\r\nReady".
        if (line.startsWith(m_code + ' ')) {
            m_text += QString::fromLatin1(line.mid(4));
            if (m_text.endsWith(QLatin1String("\r\n")))
                m_text.chop(2);
            reply->code = m_code.toInt();
            reply->text = m_text;
            m_code.clear();
            m_text.clear();
            return true;
        }
        m_text += QString::fromLatin1(line.startsWith(m_code + '-') ? line.mid(4) : line);
    }
    return false;
}
