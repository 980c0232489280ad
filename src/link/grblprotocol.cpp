/*
 * Classifies the machine's reply lines and prepares command text for sending. The tests on replies
 * work on a single line and keep nothing between calls. For a status report, statusStateWord cuts
 * out the word that stateIndex turns into a MachineState number. On the sending side,
 * holdsOnlyMachineCharacters is the quick test and serialLine the full conversion, and both rest
 * on isMachineCharacter, so they agree on what may be sent.
 */
#include "grblprotocol.h"

#include <QRegularExpression>

namespace GrblProtocol {

bool isCommandReply(const QString &line)
{
    return line == QLatin1String("ok") || isErrorReply(line);
}

bool isErrorReply(const QString &line)
{
    return line == QLatin1String("error") || line.startsWith(QLatin1String("error:"));
}

// The words may stand anywhere in the line and in any case, which makes this the wider test: it
// also takes the unlock message, which isStartupBanner does not.
bool isFirmwareBanner(const QString &line)
{
    static const QLatin1String words[] = {
        QLatin1String("KEMBA"), QLatin1String("DORVANTA"), QLatin1String("Grbl"),
        QLatin1String("[MSG:'$H'|'$X' to unlock]")};
    for (const QLatin1String &word : words)
        if (line.contains(word, Qt::CaseInsensitive))
            return true;
    return false;
}

bool isStartupBanner(const QString &line)
{
    if (line.startsWith(QLatin1String("Grbl"), Qt::CaseInsensitive))
        return true;
    const QString upper = line.toUpper();
    return upper.contains(QLatin1String("KEMBA FW")) || upper.contains(QLatin1String("DORVANTA FW"));
}

namespace {

bool isMachineCharacter(QChar character)
{
    const ushort code = character.unicode();
    // The upper bound leaves out 0x7F, the delete character; tab is the one control character let
    // through.
    return (code >= 0x20 && code < 0x7F) || code == '\t';
}

} // namespace

bool holdsOnlyMachineCharacters(const QString &command)
{
    const ushort *code = command.utf16();
    const ushort *end = code + command.size();
    bool plain = true;
    // No early exit: a loop without branches runs as fast as the memory allows.
    for (; code != end; ++code)
        plain &= isMachineCharacter(QChar(*code));
    return plain;
}

bool serialLine(const QString &command, QByteArray *bytes, QChar *refused)
{
    // Cleared first, so earlier content never mixes in. After a refusal it holds the characters
    // before the refused one and is not a complete command.
    bytes->clear();
    bytes->reserve(command.size());
    bool lineComment = false;   // ";" to the end of the line
    bool parenComment = false;  // "(" to ")"
    for (const QChar character : command) {
        // The comment state is updated before the character is tested, so the opening ";" or "("
        // is itself sent. Inside parentheses a ";" starts no line comment. "G1 (é) X1" goes out as
        // "G1 () X1", while "G1 é" is refused.
        if (!lineComment && !parenComment) {
            lineComment = character == QLatin1Char(';');
            parenComment = character == QLatin1Char('(');
        } else if (parenComment && character == QLatin1Char(')')) {
            parenComment = false;
            bytes->append(')');
            continue;
        }
        if (isMachineCharacter(character)) {
            bytes->append(char(character.unicode()));
        } else if (!lineComment && !parenComment) {
            if (refused)
                *refused = character;
            return false;
        }
    }
    return true;
}

QString describeCharacter(QChar character)
{
    // Four hex digits padded with zeros: "é" gives "U+00E9".
    const QString code = QStringLiteral("U+%1").arg(character.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    if (!character.isPrint() || character.isSurrogate())
        return code;
    return QStringLiteral("\u201C%1\u201D (%2)").arg(character).arg(code);
}

bool isStatusReport(const QString &line)
{
    return line.startsWith(QLatin1Char('<'));
}

QString statusStateWord(const QString &line)
{
    // Stops at the first comma, ">" or "|" but not at a colon, so "<Hold:0|MPos:0,0,0>" gives
    // "Hold:0", as stateNames spells it.
    static const QRegularExpression state(QStringLiteral("<([^,^>^|]*)"));
    const QRegularExpressionMatch match = state.match(line);
    return match.hasMatch() ? match.captured(1) : QString();
}

const QStringList &stateNames()
{
    // The order must match MachineState, since stateIndex returns the position in this list.
    static const QStringList names = {
        QStringLiteral("Unknown"), QStringLiteral("Idle"),   QStringLiteral("Alarm"),
        QStringLiteral("Run"),     QStringLiteral("Home"),   QStringLiteral("Hold:0"),
        QStringLiteral("Hold:1"),  QStringLiteral("Queue"),  QStringLiteral("Check"),
        QStringLiteral("Door:0"),  QStringLiteral("Door:1"), QStringLiteral("Jog")};
    return names;
}

int stateIndex(const QString &word)
{
    // An unlisted word gives -1, which qMax raises to 0, the index of "Unknown".
    return qMax(0, stateNames().indexOf(word));
}

QString maskSecrets(const QString &text)
{
    // The value runs to the end of its command: a line break or the end of the text.
    static const QRegularExpression secret(QStringLiteral("(\\$ESP10[16]=)[^\\r\\n]*"));
    QString masked = text;
    // The key stays and the value goes: "$ESP101=abc" becomes "$ESP101=".
    masked.replace(secret, QStringLiteral("\\1"));
    return masked;
}

} // namespace GrblProtocol
