#pragma once

#include <QString>
#include <QStringList>

// Keeps the laser at its preview state while the machine idles: on at the
// preview power in the laser work modes, off otherwise. It asks for a change
// once, when the reported power disagrees, and not again at every report
// until the machine reports a new power.
class LaserFollow
{
public:
    struct Report
    {
        bool idle = false;
        bool sending = false;
        int workMode = -1;
        QString reportedPower;    // the power text of the report's "FS:" field
        float previewPower = 0;   // the S value of the preview power
    };

    // The lines to write for this report (without line ends); empty when
    // nothing is to change or the change was already asked for.
    QStringList follow(const Report &report);
    void reset();

    // What the machine needs for the report, whether asked for before or not.
    static QStringList wanted(const Report &report);

private:
    QStringList m_asked;
    QString m_lastPower;
};
