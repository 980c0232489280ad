#pragma once

#include "machinetype.h"

#include <QString>
#include <QStringList>

#include <optional>

// The lines a GRBL machine (or its Wi-Fi module) sends, as the program reads
// them beyond what the command queue needs. Widget-free, so the serial and the
// Wi-Fi reply handlers share it.
namespace GrblReplies {

bool isSettingReply(const QString &line);    // "$key=value", not a banner
bool isIpLine(const QString &line);          // exactly a dotted IPv4 address

// Queried one by one after the machine is identified.
QStringList identificationQueries();

} // namespace GrblReplies

struct AxisValues
{
    double x = 0;
    double y = 0;
    double z = 0;
};

// One status report. A field that is missing, or whose numbers do not read,
// is absent, so the caller keeps what it had.
struct StatusReportLine
{
    int state = 0;   // index of the state word; 0 for a word not known
    std::optional<AxisValues> machinePosition;
    std::optional<AxisValues> workOffset;
    bool hasFeedAndPower = false;
    QString feedText;
    QString powerText;

    // Without a Z axis the reports are read as X and Y only, Z being 0.
    static StatusReportLine parse(const QString &line, bool hasZAxis);
};

// "key=value": the key is the text before the first "=", the value the text
// after the last one, and its number the first number in it.
struct SettingReply
{
    QString key;
    QString valueText;
    std::optional<double> number;

    static SettingReply parse(const QString &line);
};

// The maker's banner that identifies the machine: its model and its axes.
struct FirmwareBanner
{
    MachineType machineType = MachineType::Default;
    bool axisGroupFound = false;   // false: the axis flags stay as they were
    bool hasZAxis = false;
    bool homeX = true;
    bool homeY = true;
    std::optional<bool> homeZ;     // only a group with Z says

    // Empty for a line that is no maker banner: that identifies nothing.
    static std::optional<FirmwareBanner> identify(const QString &line);
    // The first model word found, in the order that keeps "KERU_H2" from
    // reading as "H2" and "W2MAX" as "W2".
    static MachineType modelFromWords(const QString &line);
};
