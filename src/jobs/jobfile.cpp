#include "jobfile.h"

#include "caisa.h"
#include "commandqueue.h"
#include "grblprotocol.h"
#include "regularfile.h"

#include <QBuffer>
#include <QFile>
#include <QTextCodec>

#include <memory>

namespace {

constexpr qint64 kChunkBytes = 1 << 20;
// An unfinished line keeping more bytes than this holds more characters than
// the machine's receive buffer takes: UTF-8 spends at most three bytes on one
// character of a line.
constexpr int kUnsendableLineBytes = 3 * (GrblProtocol::kReceiveBufferBytes - 1);
const QByteArray kUtf8Mark = QByteArrayLiteral("\xef\xbb\xbf");

// How a file's bytes become lines.
struct Reading
{
    // Deciphered with the cipher's key, read as UTF-8 with replacement
    // characters, each line trimmed; otherwise spaces are removed.
    bool enciphered = false;
    // Read as the job: a line too long to send and text that is no job are refused.
    bool asJob = false;

    bool refusesBinary() const { return asJob || !enciphered; }
};

bool isControl(uchar byte)
{
    return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\v' && byte != '\f' && byte != '\r')
           || byte == 0x7f;
}

bool isBlank(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\v' || byte == '\f';
}

// Cuts bytes into lines and decodes each one; the bytes come in chunks. Each
// byte is looked at once and each line decoded once, and of a line not yet
// ended only what it keeps is held, and only while it may still be sent.
class LineCollector
{
public:
    enum Encoding { Utf8, Latin1, Utf8Replacing };
    enum Outcome { Going, NulFound, NotUtf8, LineTooLong, TooManyLines };

    LineCollector(Encoding encoding, const Reading &reading)
        : m_encoding(encoding)
        , m_reading(reading)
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
            if (byte == 0 && m_reading.refusesBinary())
                return NulFound;
            if (byte != '\n' && byte != '\r') {
                m_controls += isControl(byte) ? 1 : 0;
                continue;
            }
            // The LF of a CR LF pair ends nothing more.
            const bool endsCrLf = byte == '\n' && (k > 0 ? data[k - 1] == '\r' : m_chunkEndedWithCr);
            if (!endsCrLf) {
                const Outcome outcome = endLine(data + lineStart, k - lineStart);
                if (outcome != Going)
                    return outcome;
            }
            lineStart = k + 1;
        }
        holdUnended(data + lineStart, size - lineStart);
        m_chunkEndedWithCr = size > 0 && data[size - 1] == '\r';
        m_endsWithLineEnd = size > 0 ? data[size - 1] == '\n' : m_endsWithLineEnd;
        m_bytes += size;
        if (m_reading.asJob && m_unended.size() > kUnsendableLineBytes)
            return refuseLongLine(decodedStart(m_unended));
        return Going;
    }

    // Takes the last line when it has no line end.
    Outcome finish() { return m_lineOpen ? endLine(nullptr, 0) : Going; }

    // The number of the line being read, from 1.
    int currentLine() const { return m_lines.size() + 1; }
    // The line refused as too long was so for the firmware's line buffer too,
    // or held what no job line holds.
    bool longLineOverflowsFirmware() const { return m_longLineOverflowsFirmware; }
    bool longLineHoldsForeignCharacters() const { return m_longLineForeign; }
    bool endsWithLineEnd() const { return m_endsWithLineEnd; }
    bool mostlyControls() const { return m_controls * 10 > m_bytes; }
    const QList<QString> &lines() const { return m_lines; }
    QList<QString> takeLines() { return std::move(m_lines); }

private:
    // Keeps what an unended line keeps of these bytes: blanks at its start
    // are trimmed off an enciphered line, spaces taken out of a plain one.
    void holdUnended(const char *data, int size)
    {
        m_lineOpen = m_lineOpen || size > 0;
        for (int k = 0; k < size; ++k) {
            const char byte = data[k];
            if (m_reading.enciphered ? m_unended.isEmpty() && isBlank(byte) : byte == ' ')
                continue;
            m_unended.append(byte);
        }
    }

    // Ends the line made of the unended bytes and `size` more at `data`.
    Outcome endLine(const char *data, int size)
    {
        QString line;
        bool decoded;
        if (m_unended.isEmpty()) {
            decoded = decode(data, size, line);
        } else {
            m_unended.append(data, size);
            decoded = decode(m_unended.constData(), m_unended.size(), line);
            m_unended.clear();
        }
        m_lineOpen = false;
        if (!decoded)
            return NotUtf8;
        if (m_reading.asJob && !CommandQueue::fitsBudget(line))
            return refuseLongLine(line);
        if (m_lines.size() >= JobLimits::MaximumLines)
            return TooManyLines;
        m_lines.append(line);
        return Going;
    }

    Outcome refuseLongLine(const QString &kept)
    {
        m_longLineOverflowsFirmware = JobText::firmwareLength(kept) >= JobText::kFirmwareLineBuffer;
        m_longLineForeign = JobText::holdsForeignCharacters(kept);
        return LineTooLong;
    }

    // The text of the start of a line, without a character its bytes cut in two.
    QString decodedStart(const QByteArray &bytes) const
    {
        if (m_encoding == Latin1)
            return QString::fromLatin1(bytes);
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        return QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    }

    bool decode(const char *data, int size, QString &line) const
    {
        bool ascii = true;
        int spaces = 0;
        for (int k = 0; k < size; ++k) {
            ascii = ascii && uchar(data[k]) < 0x80;
            spaces += data[k] == ' ' ? 1 : 0;
        }
        if (ascii && !m_reading.enciphered) {
            // A blank line shares the empty text: it costs its list entry only.
            if (size == spaces) {
                line = QString();
                return true;
            }
            line = QString(size - spaces, Qt::Uninitialized);
            QChar *out = line.data();
            for (int k = 0; k < size; ++k)
                if (data[k] != ' ')
                    *out++ = QLatin1Char(data[k]);
            return true;
        }
        if (ascii || m_encoding == Latin1) {
            line = QString::fromLatin1(data, size);
        } else {
            QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
            line = QTextCodec::codecForMib(106)->toUnicode(data, size, &state);
            if (m_encoding == Utf8 && (state.invalidChars > 0 || state.remainingChars > 0))
                return false;
        }
        if (m_reading.enciphered)
            line = std::move(line).trimmed();
        else
            line.remove(QLatin1Char(' '));
        return true;
    }

    Encoding m_encoding;
    Reading m_reading;
    QList<QString> m_lines;
    QByteArray m_unended;
    bool m_lineOpen = false;
    bool m_longLineOverflowsFirmware = false;
    bool m_longLineForeign = false;
    qint64 m_controls = 0;
    qint64 m_bytes = 0;
    bool m_chunkEndedWithCr = false;
    bool m_endsWithLineEnd = true;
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

// The file's bytes in chunks, deciphered or decoded from UTF-16 on the way,
// with a UTF-8 byte-order mark that opens them taken off.
class ChunkSource
{
public:
    ChunkSource(QIODevice &file, const Reading &reading, QTextCodec *utf16)
        : m_file(file)
        , m_enciphered(reading.enciphered)
        , m_utf16(utf16)
        , m_shift(CaiSa::instance()->key())
    {
    }

    bool rewind()
    {
        m_first = true;
        m_shift = JobCipherShift(CaiSa::instance()->key());
        if (m_utf16)
            m_decoder.reset(m_utf16->makeDecoder());
        return m_file.seek(0);
    }

    // The next chunk; empty at the end. False on a read error.
    bool next(QByteArray &chunk)
    {
        do {
            // No more room than the rest of the file takes: a small job asks for little.
            const qint64 wanted = qBound<qint64>(1, m_file.size() - m_file.pos(), kChunkBytes);
            chunk.resize(int(wanted));
            const qint64 read = m_file.read(chunk.data(), wanted);
            if (read <= 0) {
                chunk.clear();
                return read == 0;
            }
            chunk.resize(int(read));
            if (m_enciphered)
                m_shift.decipher(chunk);
            if (m_decoder)
                chunk = m_decoder->toUnicode(chunk).toUtf8();
            if (m_first && chunk.startsWith(kUtf8Mark))
                chunk.remove(0, kUtf8Mark.size());
            m_first = false;
        } while (chunk.isEmpty());
        return true;
    }

private:
    QIODevice &m_file;
    bool m_enciphered;
    QTextCodec *m_utf16;
    JobCipherShift m_shift;
    std::unique_ptr<QTextDecoder> m_decoder;
    bool m_first = true;
};

// The first line that makes the text no job: a line before the long one may
// be so already.
JobFileText refusedLine(const LineCollector &collector, const Reading &reading)
{
    const JobText::Verdict before =
        reading.enciphered ? JobText::checkDeciphered(collector.lines()) : JobText::check(collector.lines());
    if (before.kind == JobText::Verdict::LineTooLong || before.kind == JobText::Verdict::ForeignCharacters)
        return notAJob(before);
    if (reading.enciphered && collector.longLineHoldsForeignCharacters())
        return notAJob({JobText::Verdict::ForeignCharacters, collector.currentLine(), {}, {}});
    if (collector.longLineOverflowsFirmware())
        return notAJob({JobText::Verdict::LineTooLong, collector.currentLine(), {}, {}});
    JobFileText text = failedWith(JobFileText::LineTooLongToSend);
    text.line = collector.currentLine();
    return text;
}

JobFileText collect(ChunkSource &source, const Reading &reading)
{
    const QList<LineCollector::Encoding> encodings =
        reading.enciphered ? QList<LineCollector::Encoding>{LineCollector::Utf8Replacing}
                           : QList<LineCollector::Encoding>{LineCollector::Utf8, LineCollector::Latin1};
    for (LineCollector::Encoding encoding : encodings) {
        if (!source.rewind())
            return failedWith(JobFileText::Unreadable);
        LineCollector collector(encoding, reading);
        LineCollector::Outcome outcome = LineCollector::Going;
        QByteArray chunk;
        while (outcome == LineCollector::Going) {
            if (!source.next(chunk))
                return failedWith(JobFileText::Unreadable);
            if (chunk.isEmpty())
                break;
            outcome = collector.add(chunk);
        }
        if (outcome == LineCollector::Going)
            outcome = collector.finish();
        switch (outcome) {
        case LineCollector::NulFound:
            return failedWith(JobFileText::Binary);
        case LineCollector::LineTooLong:
            return refusedLine(collector, reading);
        case LineCollector::TooManyLines:
            return failedWith(JobFileText::TooManyLines);
        case LineCollector::NotUtf8:
            continue;
        case LineCollector::Going:
            break;
        }
        if (reading.refusesBinary() && collector.mostlyControls())
            return failedWith(JobFileText::Binary);
        JobFileText text;
        text.lines = collector.takeLines();
        if (!reading.asJob)
            return text;
        const JobText::Verdict verdict =
            reading.enciphered ? JobText::checkDeciphered(text.lines) : JobText::check(text.lines);
        if (!verdict.isJob())
            return notAJob(verdict);
        if (reading.enciphered && !collector.endsWithLineEnd())
            return failedWith(JobFileText::Truncated);
        return text;
    }
    return failedWith(JobFileText::Unreadable);
}

// The codec of a plain file that opens with a UTF-16 byte-order mark; none
// for others.
QTextCodec *utf16CodecOf(QIODevice &file, const Reading &reading)
{
    const QByteArray head = file.peek(2);
    if (!reading.enciphered && (head.startsWith("\xff\xfe") || head.startsWith("\xfe\xff")))
        return QTextCodec::codecForUtfText(head);
    return nullptr;
}

// Bytes in memory read as a plain job file's bytes are.
JobFileText readBytesAsJob(QByteArray &bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const Reading reading{false, true};
    ChunkSource source(buffer, reading, nullptr);
    return collect(source, reading);
}

// Whether the file opens as a plain job, told from its first chunk up to the
// last line end in it: a large file that deciphers to no job is not read a
// second time, nor held whole.
bool startsAsPlainJob(const QString &path)
{
    QFile file;
    if (!openRegularFile(file, path).isOpen())
        return false;
    const Reading plain{false, true};
    ChunkSource source(file, plain, utf16CodecOf(file, plain));
    QByteArray head;
    if (!source.rewind() || !source.next(head))
        return false;
    if (!file.atEnd())
        head.truncate(qMax(head.lastIndexOf('\n'), head.lastIndexOf('\r')) + 1);
    return readBytesAsJob(head).status == JobFileText::Read;
}

JobFileText readFile(const QString &path, const Reading &reading)
{
    QFile file;
    const FileOpening opening = openRegularFile(file, path);
    if (!opening.isOpen())
        return failedWith(statusOf(opening.failure), opening.reason);
    // A regular file's size is its length: what lies beyond the limit is never read.
    if (file.size() > JobLimits::MaximumBytes) {
        JobFileText text = failedWith(JobFileText::TooLarge);
        text.bytes = file.size();
        return text;
    }
    ChunkSource source(file, reading, utf16CodecOf(file, reading));
    JobFileText text = collect(source, reading);
    if (text.status == JobFileText::Unreadable && text.reason.isEmpty())
        text.reason = file.errorString();
    return text;
}

} // namespace

JobFileText readJobFile(const QString &path)
{
    return readFile(path, {false, false});
}

JobFileText readJobFileAsJob(const QString &path)
{
    return readFile(path, {false, true});
}

JobFileText readEncipheredFile(const QString &path)
{
    return readFile(path, {true, false});
}

JobFileText readEncipheredJobFile(const QString &path)
{
    JobFileText text = readFile(path, {true, true});
    switch (text.status) {
    case JobFileText::Binary:
    case JobFileText::NotAJob:
    case JobFileText::LineTooLongToSend:
    case JobFileText::Truncated:
        // What deciphers to no job may be a job that was never enciphered.
        if (startsAsPlainJob(path))
            return failedWith(JobFileText::PlainJob);
        break;
    default:
        break;
    }
    return text;
}

JobFileText readJobTextAsJob(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > JobLimits::MaximumBytes) {
        JobFileText refused = failedWith(JobFileText::TooLarge);
        refused.bytes = bytes.size();
        return refused;
    }
    return readBytesAsJob(bytes);
}

JobFileText readJobFileAs(const QString &path, JobFileForm form)
{
    return form == JobFileForm::Enciphered ? readEncipheredJobFile(path) : readJobFileAsJob(path);
}
