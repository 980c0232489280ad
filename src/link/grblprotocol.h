#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the program relies on of the machine's GRBL firmware: its receive
// buffer, the words that end a program, and the least reading of its replies
// the command queue needs.
namespace GrblProtocol {

// GRBL's serial receive buffer; every booked command takes its characters + 1.
constexpr int kReceiveBufferBytes = 127;

// Real-time bytes: written outside the queue, answered by no reply line.
constexpr char kStatusQuery = '?';
constexpr char kFeedHold = '!';
constexpr char kCycleResume = '~';
constexpr char kSoftReset = 0x18;
constexpr char kJogCancel = char(0x85);
constexpr char kSpindleStopToggle = char(0x9E);

// The booked stand-in for a reset GRBL has not answered yet.
inline QString resetMarker() { return QStringLiteral("[CTRL+X]"); }

// A line that acknowledges one command: "ok", "error" or "error:N".
bool isCommandReply(const QString &line);
bool isErrorReply(const QString &line);        // "error" or "error:N"

// The start-up banner of the firmware (after a reset or a power-up).
bool isFirmwareBanner(const QString &line);

// The greeting itself, which only a restart of the firmware prints: GRBL's
// "Grbl <version> ['$' for help]" or the maker's firmware naming its version.
// Unlike the unlock message that may follow it, it never answers a command.
bool isStartupBanner(const QString &line);

// The bytes a command line goes to the machine as, without its line end.
// GRBL takes printable ASCII: every byte from 0x80 up is one of its real-time
// commands (feed overrides, safety door, coolant), and control characters
// break or reset the line. In a comment, which the machine ignores, such
// characters are left out; anywhere else they make the command unsendable:
// false, with the first of them in *refused.
bool serialLine(const QString &command, QByteArray *bytes, QChar *refused = nullptr);
// True when every character goes to the machine as it is: such a line is
// sendable whatever its comments, with no need to build its bytes.
bool holdsOnlyMachineCharacters(const QString &command);

// "“x” (U+0078)": a character named for a message, also when it cannot be shown.
QString describeCharacter(QChar character);

bool isStatusReport(const QString &line);

// The state word of a status report ("Idle" of "<Idle|MPos:...>").
QString statusStateWord(const QString &line);

// The twelve state words, indexed by the machine state.
const QStringList &stateNames();

// The machine state of a state word: its index in stateNames(), 0 when unknown.
int stateIndex(const QString &word);

enum MachineState {
    StateNone = -1,
    StateUnknown = 0,
    StateIdle = 1,
    StateAlarm = 2,
    StateRun = 3,
    StateHome = 4,
    StateHold0 = 5,
    StateHold1 = 6,
    StateQueue = 7,
    StateCheck = 8,
    StateDoor0 = 9,
    StateDoor1 = 10,
    StateJog = 11,
};

// The text with the values of the module's password commands ("$ESP101=",
// "$ESP106=") left out, for the console and every log line.
QString maskSecrets(const QString &text);

} // namespace GrblProtocol
