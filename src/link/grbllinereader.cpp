#include "grbllinereader.h"

namespace {

int lineEnd(const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\r' || bytes.at(i) == '\n')
            return i;
    }
    return -1;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The length of the "ok" or "error:N" that opens the line; 0 for another line.
int leadingReplyLength(const QByteArray &line)
{
    if (line.startsWith("ok"))
        return 2;
    if (!line.startsWith("error:"))
        return 0;
    int end = 6;
    while (end < line.size() && isDigit(line.at(end)))
        ++end;
    return end > 6 ? end : 0;
}

} // namespace

void GrblLineReader::append(const QByteArray &bytes)
{
    m_buffer += bytes;
}

bool GrblLineReader::takeLine(QByteArray *line)
{
    int end;
    while ((end = lineEnd(m_buffer)) >= 0) {
        *line = m_buffer.left(end).trimmed();
        m_buffer.remove(0, end + 1);
        const int reply = leadingReplyLength(*line);
        if (reply > 0 && reply < line->size()) {
            // GRBL opens no other line with a reply: the rest is the next line.
            m_buffer.prepend(line->mid(reply) + '\n');
            line->truncate(reply);
        }
        if (!line->isEmpty())
            return true;
    }
    if (m_buffer.size() > kMaxLineBytes)
        m_buffer.clear();
    return false;
}
