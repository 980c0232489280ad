/*
 * Translates between the program's Wi-Fi choices and the module's "$ESP" text lines. The functions
 * keep no state: the write and ask functions build lists of command lines for the caller to send
 * in order, and parseAnswer splits one received line into a kind and a value. That value then goes
 * to wifiOnFromAnswer or modeFromAnswer, depending on the kind. Both directions share the key
 * constants, so a changed key stays matched.
 */
#include "espcommandset.h"

#include <QRegularExpression>

namespace EspCommandSet {

namespace {

const QString kStationName = QStringLiteral("$ESP100");
const QString kStationPassword = QStringLiteral("$ESP101");
const QString kApName = QStringLiteral("$ESP105");
const QString kApPassword = QStringLiteral("$ESP106");
const QString kMode = QStringLiteral("$ESP110");
const QString kAddress = QStringLiteral("$ESP111");
const QString kWifiOn = QStringLiteral("$ESP115");

QString assignment(const QString &key, const QString &value)
{
    return key + QLatin1Char('=') + value;
}

} // namespace

QStringList writeCommands(Mode mode, const QString &networkName, const QString &password)
{
    switch (mode) {
    case Station:
        return {assignment(kStationName, networkName), assignment(kStationPassword, password),
                assignment(kMode, QStringLiteral("STA")), assignment(kWifiOn, QStringLiteral("ON"))};
    case AccessPoint:
        return {assignment(kApName, networkName), assignment(kApPassword, password),
                assignment(kMode, QStringLiteral("AP")), assignment(kWifiOn, QStringLiteral("ON"))};
    case Off:
        break;
    }
    // Off ends here, as does a value outside the enum: neither touches the stored name, password
    // or mode.
    return {assignment(kWifiOn, QStringLiteral("OFF"))};
}

QStringList restartCommands()
{
    return {QStringLiteral("$ESP444=RESTART")};
}

QStringList readCommands()
{
    return {kAddress, kMode};
}

QStringList askMode()
{
    return {kMode};
}

QStringList askNetworkName(Mode mode)
{
    switch (mode) {
    case Station:
        return {kStationName};
    case AccessPoint:
        return {kApName};
    case Off:
        break;
    }
    return {};
}

Answer parseAnswer(const QString &line)
{
    const int equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {};
    const QString key = line.left(equals);
    // The value runs to the end of the line, so a network name holding "="
    // stays whole.
    const QString value = line.mid(equals + 1);
    if (key == kWifiOn)
        return {Answer::WifiOn, value};
    if (key == kMode)
        return {Answer::ModeAnswer, value};
    // Both name keys give the same kind, so the answer alone does not tell which mode the name
    // belongs to. A password key matches nothing and ends as None.
    if (key == kStationName || key == kApName)
        return {Answer::NetworkName, value};
    return {};
}

bool wifiOnFromAnswer(const QString &value)
{
    return value != QLatin1String("OFF");
}

Mode modeFromAnswer(const QString &value)
{
    if (value == QLatin1String("STA"))
        return Station;
    if (value == QLatin1String("AP"))
        return AccessPoint;
    // The comparison is exact and respects case: "sta" or an empty value reads as Off.
    return Off;
}

} // namespace EspCommandSet
