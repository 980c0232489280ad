#pragma once

#include "machinetype.h"

#include <QString>
#include <QStringList>

#include <optional>

// The lines a GRBL machine (or its Wi-Fi module) sends, as the program reads
// them. Widget-free, so the serial and the Wi-Fi reply handlers share it.
namespace GrblReplies {

// "ok" or "error:N": GRBL's whole reply line to a command. Text that merely
// contains those letters (a network name, a message) answers nothing.
bool isCommandReply(const QString &line);

// The start-up banner, or the unlock message that follows it.
bool isFirmwareBanner(const QString &line);

bool isStatusReport(const QString &line);    // "<...>"
bool isSettingReply(const QString &line);    // "$key=value", not a banner
bool isIpLine(const QString &line);          // exactly a dotted IPv4 address

// Queried one by one after the machine is identified.
QStringList identificationQueries();

} // namespace GrblReplies

// The machine state as an index into GRBL's state words; -1 stands for no
// report yet (or a reset since).
namespace MachineStatus {

enum : int {
    Unknown = 0, Idle, Alarm, Run, Home, Hold0, Hold1, Queue, Check, Door0, Door1, Jog,
};
constexpr int kCount = 12;

QStringList names();
int indexOf(const QString &stateWord);        // exact match; not found gives Unknown
const char *displaySource(int index);         // source text for tr() in "frmMain"
QString backColor(int index);
QString foreColor(int index);

} // namespace MachineStatus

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
    QString stateWord;
    int state = MachineStatus::Unknown;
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

// The answers of the Wi-Fi module's "$ESP" commands.
namespace ModuleReply {

bool isWifiSwitch(const QString &key);     // "$ESP115"
bool isModeReply(const QString &key);      // "$ESP110"
bool isNetworkName(const QString &key);    // "$ESP100" or "$ESP105"
bool wifiOn(const QString &value);         // anything but "OFF"
int mode(const QString &value);            // 0 station, 1 access point, 2 off

} // namespace ModuleReply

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
