#pragma once

#include <QSizeF>
#include <QString>

// Turns a DXF drawing into a laser job: dxflib reads it into the DXF writer,
// which writes the raw moves to rawPath ("tempFile.nc"); the sampled splines
// follow them; then the job file gets a header, a commented frame around the
// raw moves (traced by the laser outline preview) and the raw moves. The job
// file is written whole or not at all, so a failed conversion leaves the
// previous job as it was.
class DxfJob
{
public:
    enum Outcome {
        Written,
        Unreadable,    // dxflib could not read the drawing
        RawUnwritable, // the raw moves could not be written or read back
        JobUnwritable, // the job file could not be written
        OutOfRange,    // the moves reach beyond the machine's travel: no job written
    };

    struct Settings
    {
        int speed = 1000;
        int power = 1000;
        float outlinePower = 0; // the S value of the commented frame
        QSizeF travel{200, 200}; // millimetres on each side of the origin
    };

    DxfJob(const QString &rawPath, const QString &jobPath);

    Outcome convert(const QString &dxfPath, const Settings &settings);
    QString errorString() const { return m_error; }

private:
    bool writeRawMoves(const QString &dxfPath, const Settings &settings, Outcome &outcome);
    Outcome writeJob(const Settings &settings);

    QString m_rawPath;
    QString m_jobPath;
    QString m_error;
};
