#pragma once

#include <QByteArray>

// Cuts the bytes of the serial link into reply lines, trimmed of blanks.
// GRBL ends its lines with CR LF, but either byte may be lost or garbled on
// the way: CR, LF and CR LF each end a line, and an "ok" or "error:N" whose
// line end was lost altogether is parted from the reply run on after it, so
// no acknowledgement merges with the next line and vanishes. Empty lines
// (the second half of a CR LF that arrived in two reads, or a stray line
// end) are no replies and are not given out.
class GrblLineReader
{
public:
    // GRBL's longest lines are well under 100 bytes; bytes that run on this
    // far without a line end are noise and are dropped.
    static constexpr int kMaxLineBytes = 4096;

    void append(const QByteArray &bytes);
    // Takes the next complete, non-empty line without its line end; false
    // while none is complete.
    bool takeLine(QByteArray *line);
    void clear() { m_buffer.clear(); }

private:
    QByteArray m_buffer;
};
