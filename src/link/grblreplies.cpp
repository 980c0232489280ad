/*
 * Parses single reply lines into small value structs that the caller applies to its own state.
 * Status reports, setting replies and maker banners each have a static parsing function, and the
 * predicates at the top help to tell the lines apart. Data that is missing or unreadable comes
 * back as an empty optional or a cleared flag, not as a made-up number. The patterns are static,
 * so each is compiled once, on first use. What the machine's axes are matters for later lines: the
 * caller passes hasZAxis into StatusReportLine::parse, and FirmwareBanner::identify is what reads
 * it from a banner.
 */
#include "grblreplies.h"

#include "grblprotocol.h"

#include <QRegularExpression>

#include <cmath>

namespace GrblReplies {

bool isSettingReply(const QString &line)
{
    // Greetings and the unlock message can hold a "$" as well, as in "[MSG:'$H'|'$X' to unlock]",
    // hence the second test.
    return line.contains(QLatin1Char('$')) && !GrblProtocol::isFirmwareBanner(line);
}

bool isIpLine(const QString &line)
{
    // Every "ok" of a streamed job comes this way: the pattern starts with a
    // digit, so other lines are told apart without running it.
    if (line.isEmpty() || !line.front().isDigit())
        return false;
    // Anchored to the whole text: "$" alone would also take "127.0.0.1\n".
    static const QRegularExpression ip(QRegularExpression::anchoredPattern(QStringLiteral(
        "(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\."
        "(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)")));
    return ip.match(line).hasMatch();
}

QStringList identificationQueries()
{
    // The nine plain "$" names are the ones GrblSettingsMirror::keyOf knows. A setting added here
    // is not stored there until it has a key of its own.
    return {QStringLiteral("$ESP111"), QStringLiteral("$3"), QStringLiteral("$23"),
            QStringLiteral("$27"), QStringLiteral("$30"), QStringLiteral("$31"),
            QStringLiteral("$32"), QStringLiteral("$110"), QStringLiteral("$130"),
            QStringLiteral("$131")};
}

} // namespace GrblReplies

namespace {

// "nan", "inf" and "-inf" read as numbers but are no position: absent.
std::optional<double> readNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// Reads "<name>x,y[,z]" wherever it stands in the report.
std::optional<AxisValues> readAxes(const QRegularExpression &withZ, const QRegularExpression &withoutZ,
                                   const QString &line, bool hasZAxis)
{
    const QRegularExpressionMatch match = (hasZAxis ? withZ : withoutZ).match(line);
    if (!match.hasMatch())
        return std::nullopt;
    const auto x = readNumber(match.captured(1));
    const auto y = readNumber(match.captured(2));
    // A machine without Z gets a fixed 0.0, so the check below passes on X and Y alone.
    const auto z = hasZAxis ? readNumber(match.captured(3)) : std::optional<double>(0.0);
    // One unreadable number drops the whole triple, so a new X is never paired with an old Y.
    if (!x || !y || !z)
        return std::nullopt;
    return AxisValues{*x, *y, *z};
}

} // namespace

StatusReportLine StatusReportLine::parse(const QString &line, bool hasZAxis)
{
    // With a Z axis expected, a report of two values is not misread: in "<Idle|MPos:1,2|FS:0,0>"
    // the second group runs on to "2|FS:0", which is no number, and the position stays absent.
    static const QRegularExpression mposZ(QStringLiteral("MPos:([^,]*),([^,]*),([^,^>^|]*)"));
    // On a report of three values this stops at the second comma, leaving Z unread.
    static const QRegularExpression mposXY(QStringLiteral("MPos:([^,]*),([^,^>^|]*)"));
    static const QRegularExpression wcoZ(QStringLiteral("WCO:([^,]*),([^,]*),([^,^>^|]*)"));
    static const QRegularExpression wcoXY(QStringLiteral("WCO:([^,]*),([^,^>^|]*)"));
    static const QRegularExpression feed(QStringLiteral("FS:([^,]*),([^,^|^>]*)"));

    StatusReportLine report;
    // The state has no absent form: a line without a state word gives 0, like an unknown word.
    report.state = GrblProtocol::stateIndex(GrblProtocol::statusStateWord(line));
    report.machinePosition = readAxes(mposZ, mposXY, line, hasZAxis);
    report.workOffset = readAxes(wcoZ, wcoXY, line, hasZAxis);
    const QRegularExpressionMatch fs = feed.match(line);
    // Both numbers must read before either text is kept. "FS:500,0" gives the texts "500" and "0",
    // unconverted.
    if (fs.hasMatch() && readNumber(fs.captured(1)) && readNumber(fs.captured(2))) {
        report.hasFeedAndPower = true;
        report.feedText = fs.captured(1);
        report.powerText = fs.captured(2);
    }
    return report;
}

SettingReply SettingReply::parse(const QString &line)
{
    static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?"));
    SettingReply reply;
    const int first = line.indexOf(QLatin1Char('='));
    // "$30=1000" gives the key "$30", the text "1000" and the number 1000. A line without "="
    // becomes the key as a whole, with no value or number.
    reply.key = first < 0 ? line : line.left(first);
    reply.valueText = first < 0 ? QString() : line.mid(line.lastIndexOf(QLatin1Char('=')) + 1);
    const QRegularExpressionMatch match = number.match(reply.valueText);
    if (match.hasMatch())
        reply.number = match.captured(0).toDouble();
    return reply;
}

MachineType FirmwareBanner::modelFromWords(const QString &line)
{
    // The search takes the first word contained in the line, so a new word must stand before any
    // shorter word that is part of it.
    static const std::pair<const char *, MachineType> words[] = {
        {"SKINK", MachineType::Skink},         {"KERU_T5", MachineType::KERU_T5},
        {"KERU_T3MAX", MachineType::KERU_T3MAX}, {"KERU_H2", MachineType::KERU_H2},
        {"KERU_TIKO", MachineType::Tiko},       {"H2", MachineType::H2},
        {"W2MAX", MachineType::W2MAX},          {"W2", MachineType::W2},
        {"W1", MachineType::W1},                {"L2", MachineType::L2},
        {"YQB", MachineType::YQB},              {"N8", MachineType::N8},
    };
    const QString upper = line.toUpper();
    for (const auto &[word, type] : words)
        if (upper.contains(QLatin1String(word)))
            return type;
    return MachineType::Default;
}

// "KEMBA FW:1.2.3 X1Y0" yields the axis group "X1Y0": no Z axis, X homes, Y does not, and homeZ
// stays empty. One character of any kind may stand between "FW" and the version.
std::optional<FirmwareBanner> FirmwareBanner::identify(const QString &line)
{
    // The axis group follows the maker word, "FW", a separator and the
    // version; the maker word may open the line (lines arrive trimmed).
    static const QRegularExpression kemba(
        QStringLiteral("(?:^|\\s)KEMBA\\sFW.\\d+\\.\\d+\\.\\d+\\s(X\\d*Y\\d*(?:Z\\d*)?)"));
    static const QRegularExpression dorvanta(
        QStringLiteral("(?:^|\\s)DORVANTA\\sFW.\\d+\\.\\d+\\.\\d+\\s(X\\d*Y\\d*(?:Z\\d*)?)"));
    static const QRegularExpression axesZ(QStringLiteral("X(\\d*)Y(\\d*)Z(\\d*)"));
    static const QRegularExpression axesXY(QStringLiteral("X(\\d*)Y(\\d*)"));

    const QString upper = line.toUpper();
    if (!GrblProtocol::isFirmwareBanner(line)
        || !(upper.contains(QLatin1String("KEMBA FW")) || upper.contains(QLatin1String("DORVANTA FW"))))
        return std::nullopt;

    // Empty or a non-zero number: the axis homes; "0": it does not.
    auto homes = [](const QString &digits) {
        // Any digit from 1 to 9 is enough, so "10" homes while "00" does not.
        return digits.isEmpty() || digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
    };

    FirmwareBanner banner;
    // Set before the axis group is looked for, so a banner without that group still names the
    // model.
    banner.machineType = modelFromWords(upper);
    const QRegularExpression &pattern = upper.contains(QLatin1String("KEMBA")) ? kemba : dorvanta;
    const QRegularExpressionMatch group = pattern.match(upper);
    if (!group.hasMatch())
        return banner;
    banner.axisGroupFound = true;
    const QString axes = group.captured(1);
    banner.hasZAxis = axes.contains(QLatin1Char('Z'));
    // X and Y are groups 1 and 2 in both patterns; group 3 exists just in the one with Z.
    const QRegularExpressionMatch flags = (banner.hasZAxis ? axesZ : axesXY).match(axes);
    banner.homeX = homes(flags.captured(1));
    banner.homeY = homes(flags.captured(2));
    if (banner.hasZAxis)
        banner.homeZ = homes(flags.captured(3));
    return banner;
}
