#pragma once

#include <QString>
#include <QStringList>

// The Wi-Fi module's own "$ESP" commands and the answers the program reads.
// They travel over the current link like GRBL commands. Names and passwords
// go into the commands exactly as typed: blanks, ";" and any other character
// are part of the value, so whoever carries a command must not strip them.
namespace EspCommandSet {

// The module's modes, in the order of the dialog's mode box.
enum Mode { Station = 0, AccessPoint = 1, Off = 2 };

// Write: the settings of the chosen mode, then the mode and Wi-Fi on; Off
// only switches the module's Wi-Fi off.
QStringList writeCommands(Mode mode, const QString &networkName, const QString &password);
QStringList restartCommands();                 // "$ESP444=RESTART"
QStringList readCommands();                    // address, then mode
QStringList askMode();                         // "$ESP110"
QStringList askNetworkName(Mode mode);         // empty for Off


// An answer of the module: key "=" value.
struct Answer
{
    enum Kind { None, WifiOn, ModeAnswer, NetworkName };
    Kind kind = None;
    QString value;
};
Answer parseAnswer(const QString &line);
bool wifiOnFromAnswer(const QString &value);   // anything but "OFF" is on
Mode modeFromAnswer(const QString &value);     // "STA", "AP", else Off

} // namespace EspCommandSet
