#include "dxfjob.h"

#include "dxfgcodewriter.h"
#include "dxfinput.h"
#include "gcodenumber.h"
#include "jobrange.h"
#include "previewlinereader.h"
#include "splinerecord.h"
#include "wholefilewriter.h"

#include <QFile>

#include <cstdio>

namespace {

QByteArray sampledSplines(int speed, int power)
{
    QByteArray moves;
    for (const SplineRecord &record : qAsConst(dxfSplines)) {
        const QVector<QPointF> points = sampleSpline(record);
        for (int i = 0; i < points.size(); ++i) {
            const QPointF &point = points.at(i);
            // A laser in GRBL's laser mode burns only feed moves: after the
            // travel to its first point the curve is cut like every line.
            const QByteArray to = "X" + GcodeNumber::fixed(point.x(), 2).toLatin1() + " Y"
                                  + GcodeNumber::fixed(point.y(), 2).toLatin1();
            moves += i == 0 ? "G0 " + to + " S0\n"
                            : "G1 " + to + " S" + QByteArray::number(power) + " F" + QByteArray::number(speed) + '\n';
        }
    }
    return moves;
}

QByteArray frameNumber(double value)
{
    return GcodeNumber::shortest(value).toLatin1();
}

QByteArray frameLine(double x, double y, const QByteArray &power)
{
    return ";G1 X" + frameNumber(x) + " Y" + frameNumber(y) + " S" + power + '\n';
}

// The frame runs around the extents of the raw moves that burn, ending where
// it began; at the origin when none does.
QByteArray frame(const GcodeBounds &burns, float outlinePower)
{
    const QByteArray s = frameNumber(double(outlinePower));
    return frameLine(burns.maxX(), burns.maxY(), "0") + frameLine(burns.maxX(), burns.minY(), s)
           + frameLine(burns.minX(), burns.minY(), s) + frameLine(burns.minX(), burns.maxY(), s)
           + frameLine(burns.maxX(), burns.maxY(), s);
}

} // namespace

DxfJob::DxfJob(const QString &rawPath, const QString &jobPath)
    : m_rawPath(rawPath), m_jobPath(jobPath)
{
}

DxfJob::Outcome DxfJob::convert(const QString &dxfPath, const Settings &settings)
{
    m_error.clear();
    dxfSplines.clear();
    dxfSplineCount = 0;
    std::printf("Reading file %s...\n", QFile::encodeName(dxfPath).constData());
    std::fflush(stdout);
    Outcome outcome = Written;
    const bool raw = writeRawMoves(dxfPath, settings, outcome);
    dxfSplines.clear();
    dxfSplineCount = 0;
    if (!raw) {
        // What was written of the raw moves is no drawing's.
        if (outcome == RawUnwritable)
            QFile::remove(m_rawPath);
        return outcome;
    }
    return writeJob(settings);
}

bool DxfJob::writeRawMoves(const QString &dxfPath, const Settings &settings, Outcome &outcome)
{
    Test_CreationClass writer(m_rawPath, settings.speed, settings.power);
    if (!writer.isOpen()) {
        m_error = writer.outputFile().errorString();
        outcome = RawUnwritable;
        return false;
    }
    if (!DxfInput::readFile(dxfPath, writer, &m_error)) {
        std::fprintf(stderr, "%s could not be opened.\n", QFile::encodeName(dxfPath).constData());
        outcome = Unreadable;
        return false;
    }
    QFile &raw = writer.outputFile();
    const QByteArray tail = sampledSplines(settings.speed, settings.power) + "M5\r\nM5\r\n";
    if (writer.writeFailed() || raw.write(tail) != tail.size() || !raw.flush()) {
        m_error = raw.errorString();
        outcome = RawUnwritable;
        return false;
    }
    raw.close();
    return true;
}

DxfJob::Outcome DxfJob::writeJob(const Settings &settings)
{
    QFile raw(m_rawPath);
    if (!raw.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_error = raw.errorString();
        return JobUnwritable;
    }
    // One read of the raw moves gives the frame (the moves that burn) and the
    // range check (every move, the travels between the drawing's parts too).
    BurnExtents burns;
    JobRange::MoveBox moves;
    QByteArray body;
    body.reserve(int(raw.size()));
    QString text;
    while (!raw.atEnd()) {
        QByteArray line = raw.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        text = QString::fromLatin1(line);
        burns.read(text);
        moves.add(text);
        body += line + '\n';
    }
    m_error = JobRange::check(moves.box(), QRectF(), settings.travel);
    if (!m_error.isEmpty())
        return OutOfRange;
    const QByteArray job = ";engrave_start\nG90\nM4 S0\nF3000\n" + frame(burns.bounds(), settings.outlinePower)
                           + ";M5\nF" + QByteArray::number(settings.speed) + " S0\n" + body;
    return WholeFileWriter::write(m_jobPath, job, &m_error) ? Written : JobUnwritable;
}
