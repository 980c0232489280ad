#include "jobfile.h"

#include "regularfile.h"

#include <QFile>
#include <QTextCodec>

namespace {

constexpr qint64 kChunkBytes = 1 << 20;
// An unfinished line this long is measured before more of it is kept.
constexpr int kLongLineBytes = 1 << 20;

bool isControl(uchar byte)
{
    return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\v' && byte != '\f' && byte != '\r')
           || byte == 0x7f;
}

// Cuts bytes into lines and decodes each one; the bytes come in chunks.
class LineCollector
{
public:
    enum Encoding { Utf8, Latin1 };
    enum Outcome { Going, NulFound, NotUtf8, LineTooLong };

    LineCollector(Encoding encoding, bool jobsOnly)
        : m_encoding(encoding)
        , m_jobsOnly(jobsOnly)
    {
    }

    Outcome add(const QByteArray &chunk)
    {
        const char *data = chunk.constData();
        const int size = chunk.size();
        int lineStart = 0;
        for (int k = 0; k < size; ++k) {
            const uchar byte = uchar(data[k]);
            if (byte >= 0x20 && byte != 0x7f)
                continue;
            if (byte == 0)
                return NulFound;
            if (byte != '\n' && byte != '\r') {
                m_controls += isControl(byte) ? 1 : 0;
                continue;
            }
            // The LF of a CR LF pair ends nothing more.
            const bool endsCrLf = byte == '\n' && (k > 0 ? data[k - 1] == '\r' : m_chunkEndedWithCr);
            if (!endsCrLf && !endLine(data + lineStart, k - lineStart))
                return NotUtf8;
            lineStart = k + 1;
        }
        m_pending.append(data + lineStart, size - lineStart);
        m_chunkEndedWithCr = size > 0 && data[size - 1] == '\r';
        m_bytes += size;
        // Blanks and comments aside, such a line is longer than the firmware takes.
        if (m_jobsOnly && m_pending.size() > kLongLineBytes
            && JobText::firmwareLength(QString::fromLatin1(m_pending)) >= JobText::kFirmwareLineBuffer)
            return LineTooLong;
        return Going;
    }

    // The number of the line being read, from 1.
    int currentLine() const { return m_lines.size() + 1; }

    // Takes the last line when it has no line end.
    bool finish()
    {
        return m_pending.isEmpty() || endLine(nullptr, 0);
    }

    bool mostlyControls() const { return m_controls * 10 > m_bytes; }
    QList<QString> takeLines() { return std::move(m_lines); }

private:
    // Ends the line made of the pending bytes and `size` more at `data`.
    bool endLine(const char *data, int size)
    {
        if (m_pending.isEmpty())
            return appendLine(data, size);
        m_pending.append(data, size);
        const bool decoded = appendLine(m_pending.constData(), m_pending.size());
        m_pending.clear();
        return decoded;
    }

    bool appendLine(const char *data, int size)
    {
        bool ascii = true;
        int spaces = 0;
        for (int k = 0; k < size; ++k) {
            ascii = ascii && uchar(data[k]) < 0x80;
            spaces += data[k] == ' ' ? 1 : 0;
        }
        if (ascii) {
            QString line(size - spaces, Qt::Uninitialized);
            QChar *out = line.data();
            for (int k = 0; k < size; ++k)
                if (data[k] != ' ')
                    *out++ = QLatin1Char(data[k]);
            m_lines.append(line);
            return true;
        }
        QString line;
        if (m_encoding == Latin1) {
            line = QString::fromLatin1(data, size);
        } else {
            QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
            line = QTextCodec::codecForMib(106)->toUnicode(data, size, &state);
            if (state.invalidChars > 0 || state.remainingChars > 0)
                return false;
        }
        m_lines.append(line.remove(QLatin1Char(' ')));
        return true;
    }

    Encoding m_encoding;
    bool m_jobsOnly;
    QList<QString> m_lines;
    QByteArray m_pending;
    qint64 m_controls = 0;
    qint64 m_bytes = 0;
    bool m_chunkEndedWithCr = false;
};

JobFileText failedWith(JobFileText::Status status, const QString &reason = QString())
{
    JobFileText text;
    text.status = status;
    text.reason = reason;
    return text;
}

JobFileText notAJob(const JobText::Verdict &verdict)
{
    JobFileText text = failedWith(JobFileText::NotAJob);
    text.verdict = verdict;
    return text;
}

JobFileText::Status statusOf(FileOpening::Failure failure)
{
    switch (failure) {
    case FileOpening::Missing:
        return JobFileText::Missing;
    case FileOpening::NotAFile:
        return JobFileText::NotAFile;
    default:
        return JobFileText::Unreadable;
    }
}

// A chunk source over the file, or over one block of bytes already decoded.
class ChunkSource
{
public:
    ChunkSource(QFile &file, const QByteArray *whole)
        : m_file(file)
        , m_whole(whole)
    {
    }

    bool rewind(qint64 start)
    {
        m_wholeDone = false;
        return m_whole || m_file.seek(start);
    }

    // The next chunk; empty at the end. False on a read error.
    bool next(QByteArray &chunk)
    {
        if (m_whole) {
            chunk = m_wholeDone ? QByteArray() : *m_whole;
            m_wholeDone = true;
            return true;
        }
        chunk = m_file.read(kChunkBytes);
        return !(chunk.isEmpty() && m_file.error() != QFileDevice::NoError);
    }

private:
    QFile &m_file;
    const QByteArray *m_whole;
    bool m_wholeDone = false;
};

JobFileText collect(ChunkSource &source, qint64 start, bool jobsOnly)
{
    for (LineCollector::Encoding encoding : {LineCollector::Utf8, LineCollector::Latin1}) {
        if (!source.rewind(start))
            return failedWith(JobFileText::Unreadable);
        LineCollector collector(encoding, jobsOnly);
        LineCollector::Outcome outcome = LineCollector::Going;
        QByteArray chunk;
        while (outcome == LineCollector::Going) {
            if (!source.next(chunk))
                return failedWith(JobFileText::Unreadable);
            if (chunk.isEmpty())
                break;
            outcome = collector.add(chunk);
        }
        if (outcome == LineCollector::NulFound)
            return failedWith(JobFileText::Binary);
        if (outcome == LineCollector::LineTooLong)
            return notAJob({JobText::Verdict::LineTooLong, collector.currentLine()});
        if (outcome == LineCollector::NotUtf8 || !collector.finish())
            continue;
        if (collector.mostlyControls())
            return failedWith(JobFileText::Binary);
        JobFileText text;
        text.lines = collector.takeLines();
        const JobText::Verdict verdict = jobsOnly ? JobText::check(text.lines) : JobText::Verdict();
        return verdict.isJob() ? text : notAJob(verdict);
    }
    return failedWith(JobFileText::Unreadable);
}

JobFileText readFile(const QString &path, bool jobsOnly)
{
    QFile file;
    const FileOpening opening = openRegularFile(file, path);
    if (!opening.isOpen())
        return failedWith(statusOf(opening.failure), opening.reason);

    const QByteArray head = file.peek(3);
    if (head.startsWith("\xff\xfe") || head.startsWith("\xfe\xff")) {
        // UTF-16 text: read through its UTF-8 form, where NUL bytes mean NUL characters.
        QString decoded = QTextCodec::codecForUtfText(head)->toUnicode(file.readAll());
        if (decoded.startsWith(QChar(QChar::ByteOrderMark)))
            decoded.remove(0, 1);
        const QByteArray whole = decoded.toUtf8();
        ChunkSource source(file, &whole);
        return collect(source, 0, jobsOnly);
    }
    ChunkSource source(file, nullptr);
    JobFileText text = collect(source, head.startsWith("\xef\xbb\xbf") ? 3 : 0, jobsOnly);
    if (text.status == JobFileText::Unreadable && text.reason.isEmpty())
        text.reason = file.errorString();
    return text;
}

} // namespace

JobFileText readJobFile(const QString &path)
{
    return readFile(path, false);
}

JobFileText readJobFileAsJob(const QString &path)
{
    return readFile(path, true);
}
