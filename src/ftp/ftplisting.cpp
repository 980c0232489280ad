// Directory listing lines: the long (Unix) form, the DOS form and a short
// form some SD-card servers give (kind, two numbers, size, date, name).

#include "qftpdtp.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// The option ties the match to the start of the line. shortPattern depends on it, as it has no "^"
// of its own.
QRegularExpressionMatch matchAtStart(const QRegularExpression &pattern, const QString &line)
{
    return pattern.match(line, 0, QRegularExpression::NormalMatch,
                         QRegularExpression::AnchoredMatchOption);
}

// A link counts as a directory too, so both isDir() and isSymLink() hold for it. Any other letter,
// which the short form lets through, leaves the flags as they were.
void setKind(QChar kind, QUrlInfo *info)
{
    if (kind == QLatin1Char('d')) {
        info->setDir(true);
        info->setFile(false);
        info->setSymLink(false);
    } else if (kind == QLatin1Char('-')) {
        info->setDir(false);
        info->setFile(true);
        info->setSymLink(false);
    } else if (kind == QLatin1Char('l')) {
        info->setDir(true);
        info->setFile(false);
        info->setSymLink(true);
    }
}

// Reads the link flag, so setKind() must have run on info before. For a link, "www -> /srv/www"
// becomes "www"; a plain file with an arrow in its name keeps it whole.
QString nameWithoutLinkTarget(const QString &name, const QUrlInfo &info)
{
    if (!info.isSymLink())
        return name;
    const int arrow = name.indexOf(QLatin1String(" ->"));
    return arrow >= 0 ? name.left(arrow) : name;
}

// A date with a time of day but no year lies within the last year: a date
// more than a day ahead belongs to the year before.
void fixupFutureDate(QDateTime *dateTime)
{
    // On 10 January 2024 an entry of "Dec 30 10:00" first becomes 30 December 2024, far more than
    // 86400 seconds ahead, and so ends as 30 December 2023.
    if (QDateTime::currentDateTime().secsTo(*dateTime) > 86400)
        *dateTime = dateTime->addYears(-1);
}

// Tries the formats in turn and takes the first that fits; the result is invalid when none does.
QDateTime parseUnixDate(QString text)
{
    static const char *const formats[] = {
        "MMM dd  yyyy", "MMM dd hh:mm", "MMM  d  yyyy", "MMM  d hh:mm", "MMM  d yyyy", "MMM dd yyyy",
    };
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    const QLocale c = QLocale::c();
    QDateTime dateTime;
    int tried = 0;
    for (const char *format : formats) {
        dateTime = c.toDateTime(text, QLatin1String(format));
        if (dateTime.isValid())
            break;
        ++tried;
    }
    // These are the positions in formats of the two entries with "hh:mm" and no year. Reordering
    // or extending the list means changing these numbers as well.
    const bool hasTimeOfDay = tried == 1 || tried == 3;
    if (hasTimeOfDay) {
        const QDate date = dateTime.date();
        // The text named no year, so the parsed one is only a default and the current year takes
        // its place.
        dateTime.setDate(QDate(QDate::currentDate().year(), date.month(), date.day()));
        fixupFutureDate(&dateTime);
    }
    return dateTime;
}

// What the long and the short form share: kind, name, owner, group, size, date.
void fillUnixEntry(const QString &kind, const QString &name, const QString &owner, const QString &group,
                   const QString &size, const QString &date, QUrlInfo *info)
{
    // The kind comes first because the name is cut according to the link flag it sets. The
    // patterns capture at least one character here, so at(0) is valid.
    setKind(kind.at(0), info);
    info->setName(nameWithoutLinkTarget(name, *info));
    info->setOwner(owner);
    info->setGroup(group);
    info->setSize(size.toLongLong());
    const QDateTime modified = parseUnixDate(date);
    // An unreadable date does not reject the entry; it only leaves the modification time unset.
    if (modified.isValid())
        info->setLastModified(modified);
}

// Compares place by place with "rwxrwxrwx": "rw-r--r--" gives read and write for the owner and
// read for group and others. Another letter in a place, such as "s" or "t" for execute, sets no
// bit.
int permissionBits(const QString &text)
{
    static const int bits[9] = {
        QUrlInfo::ReadOwner, QUrlInfo::WriteOwner, QUrlInfo::ExeOwner,
        QUrlInfo::ReadGroup, QUrlInfo::WriteGroup, QUrlInfo::ExeGroup,
        QUrlInfo::ReadOther, QUrlInfo::WriteOther, QUrlInfo::ExeOther,
    };
    static const char letters[] = "rwxrwxrwx";
    int permissions = 0;
    for (int i = 0; i < 9 && i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char(letters[i]))
            permissions |= bits[i];
    }
    return permissions;
}

} // namespace

// The first pattern that matches decides the form, and the result of its parser is final. A line
// that matches none gives false and leaves info untouched.
bool QFtpDTP::parseDir(const QByteArray &buffer, const QString &userName, QUrlInfo *info)
{
    if (buffer.isEmpty())
        return false;
    // Latin-1 maps each byte to one character, so the bytes of a name in another encoding can
    // still be recovered from it.
    const QString line = QString::fromLatin1(buffer).trimmed();

    // Captures: kind, nine mode letters, owner, group, size, a date of three words, name. The link
    // count is matched but not captured.
    static const QRegularExpression unixPattern(QStringLiteral(
        "^([\\-dl])([a-zA-Z\\-]{9,9})\\s+\\d+\\s+(\\S*)\\s+(\\S*)\\s+(\\d+)\\s+(\\S+\\s+\\S+\\s+\\S+)\\s+(\\S.*)"));
    static const QRegularExpression dosPattern(QStringLiteral(
        "^(\\d\\d-\\d\\d-\\d\\d\\d?\\d?\\ \\ \\d\\d:\\d\\d[AP]M)\\s+(<DIR>|\\d+)\\s+(\\S.*)$"));
    static const QRegularExpression shortPattern(QStringLiteral(
        "(\\S+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+(\\w+\\s+\\d+\\s+\\d+:\\d+)\\s+(.*)"));

    QRegularExpressionMatch match = matchAtStart(unixPattern, line);
    if (match.hasMatch())
        return parseUnixListLine(match.capturedTexts(), userName, info);
    match = matchAtStart(dosPattern, line);
    if (match.hasMatch())
        return parseDosListLine(match.capturedTexts(), info);
    match = matchAtStart(shortPattern, line);
    if (match.hasMatch())
        return parseShortListLine(match.capturedTexts(), info);
    return false;
}

bool QFtpDTP::parseUnixListLine(const QStringList &captures, const QString &userName, QUrlInfo *info)
{
    // The whole match is entry 0, so seven groups make eight entries.
    if (captures.size() != 8)
        return false;
    fillUnixEntry(captures.at(1), captures.at(7), captures.at(3), captures.at(4), captures.at(5),
                  captures.at(6), info);

    const int permissions = permissionBits(captures.at(2));
    info->setPermissions(permissions);
    const bool ownedByUser = captures.at(3) == userName;
    // Group rights do not count, as the listing does not tell whether the user is in the group.
    // "rw-r-----" is thus readable for its owner only.
    info->setReadable((permissions & QUrlInfo::ReadOther)
                      || ((permissions & QUrlInfo::ReadOwner) && ownedByUser));
    info->setWritable((permissions & QUrlInfo::WriteOther)
                      || ((permissions & QUrlInfo::WriteOwner) && ownedByUser));
    return true;
}

bool QFtpDTP::parseDosListLine(const QStringList &captures, QUrlInfo *info)
{
    if (captures.size() != 4)
        return false;
    const QString name = captures.at(3);
    info->setName(name);
    info->setSymLink(name.toLower().endsWith(QLatin1String(".lnk")));

    const bool isDir = captures.at(2) == QLatin1String("<DIR>");
    info->setDir(isDir);
    info->setFile(!isDir);
    // For a directory this column holds "<DIR>", so the size stays as it was in info.
    if (!isDir)
        info->setSize(captures.at(2).toLongLong());

    // The DOS form shows no mode, so read and write are assumed for everyone and execute is
    // derived from the extension.
    int permissions = QUrlInfo::ReadOwner | QUrlInfo::WriteOwner | QUrlInfo::ReadGroup
        | QUrlInfo::WriteGroup | QUrlInfo::ReadOther | QUrlInfo::WriteOther;
    // "SETUP.EXE" gives "exe". Without a dot, lastIndexOf() returns -1 and the whole name is
    // compared.
    const QString extension = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    if (extension == QLatin1String("exe") || extension == QLatin1String("bat")
        || extension == QLatin1String("com"))
        permissions |= QUrlInfo::ExeOwner | QUrlInfo::ExeGroup | QUrlInfo::ExeOther;
    info->setPermissions(permissions);
    info->setReadable(true);
    info->setWritable(!isDir);

    QDateTime modified = QLocale::c().toDateTime(captures.at(1), QStringLiteral("MM-dd-yy  hh:mmAP"));
    if (modified.isValid()) {
        // Two-digit years are read as 19xx: 24 becomes 1924 and then 2024, while 71 to 99 stay in
        // the 1900s.
        if (modified.date().year() < 1971)
            modified = modified.addYears(100);
        info->setLastModified(modified);
    }
    return true;
}

bool QFtpDTP::parseShortListLine(const QStringList &captures, QUrlInfo *info)
{
    if (captures.size() != 7)
        return false;
    // The two numbers after the kind serve as owner and group. This form has no mode letters, so
    // the permissions and the readable and writable flags in info are not set.
    fillUnixEntry(captures.at(1), captures.at(6), captures.at(2), captures.at(3), captures.at(4),
                  captures.at(5), info);
    return true;
}
