// Feeds arbitrary bytes to the reading of job files, as every window that
// opens a job reads them: the plain road (File, Open, the command line, the
// simulation's plain open) and the enciphered road (the enciphered open, the
// library, the simulation's enciphered open), each input once as the file's
// bytes and once as the plain text of an enciphered file. A job read must be
// one the machine can be sent, read the same by both plain readers, and
// enciphered again it must read back the same; the simulation's points and
// the work area's segments are read from it as the windows read them. Build
// with clang (-DFENLOW_FUZZ=ON) and run for example as
//   fuzz_jobs -max_total_time=600 -timeout=2 -rss_limit_mb=1024 corpus/ tests/jobs/fuzz/seeds/
#include "caisa.h"
#include "commandqueue.h"
#include "jobfile.h"
#include "jobtext.h"
#include "previewlinereader.h"
#include "simulationjob.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

QString writeFile(const QByteArray &bytes)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("job.nc"));
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    return path;
}

QByteArray enciphered(QByteArray plain)
{
    JobCipherShift shift(CaiSa::instance()->key());
    for (char &byte : plain)
        byte = char(uchar(byte) + shift.next());
    return plain;
}

// What the windows do with a job once read: the simulation's points and
// frame, the work area's segments.
void readAsTheWindowsDo(const QList<QString> &lines)
{
    QVector<ncSegment> points;
    VERTEX extents;
    require(SimulationJob::readPoints(lines, points, {}, extents));
    PreviewLineReader reader;
    GcodeBounds bounds;
    int segments = 0;
    require(reader.readAll(lines, SimulationJob::kProgressInterval, [&segments](const ncSegment &) { ++segments; },
                           {}, bounds));
    PreviewLineReader lineByLine;
    int moving = 0;
    for (const QString &line : lines)
        moving += lineByLine.read(line).hasSegment() ? 1 : 0;
    require(moving <= PreviewLineReader::movingLinesAtMost(lines) && moving <= segments);
}

void requireSendable(const JobFileText &text, JobFileForm form)
{
    require(text.lines.size() <= JobLimits::MaximumLines);
    for (const QString &line : text.lines) {
        require(CommandQueue::fitsBudget(line));
        require(form == JobFileForm::Enciphered ? line == line.trimmed() : !line.contains(QLatin1Char(' ')));
    }
    const JobText::Verdict verdict =
        form == JobFileForm::Enciphered ? JobText::checkDeciphered(text.lines) : JobText::check(text.lines);
    require(verdict.isJob());
}

void fuzzPlain(const QString &path)
{
    const JobFileText job = readJobFileAs(path, JobFileForm::Plain);
    if (job.status != JobFileText::Read)
        return;
    requireSendable(job, JobFileForm::Plain);
    const JobFileText text = readJobFile(path);
    require(text.status == JobFileText::Read && text.lines == job.lines);
    readAsTheWindowsDo(job.lines);
}

void fuzzEnciphered(const QString &path)
{
    QList<QString> raw;
    CaiSa::instance()->caesarDecryptFile(path, raw, 5);
    const JobFileText job = readJobFileAs(path, JobFileForm::Enciphered);
    if (job.status != JobFileText::Read)
        return;
    requireSendable(job, JobFileForm::Enciphered);
    require(raw == job.lines);
    readAsTheWindowsDo(job.lines);
    QByteArray again;
    CaiSa::instance()->caesarEncryptLines(job.lines, again, 5);
    // A job whose text starts with U+FEFF reads it back as the byte-order
    // mark that opens a file, and so without it, the rest of its first line
    // trimmed.
    QList<QString> expected = job.lines;
    if (expected.first().startsWith(QChar(QChar::ByteOrderMark)))
        expected.first() = expected.first().mid(1).trimmed();
    require(readJobFileAs(writeFile(again), JobFileForm::Enciphered).lines == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QString path = writeFile(bytes);
    fuzzPlain(path);
    fuzzEnciphered(path);
    fuzzEnciphered(writeFile(enciphered(bytes)));
    return 0;
}
