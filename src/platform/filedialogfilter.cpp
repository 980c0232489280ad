/*
 * Copies a filter through and adds an upper-case twin after each match, so "Jobs (*.nc)" becomes
 * "Jobs (*.nc *.NC)".
 */
#include "filedialogfilter.h"

#include <QRegularExpression>

namespace FileDialogFilter {

QString withUpperCasePatterns(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.[a-z]+"));
    QString result;
    int copied = 0;
    auto matches = pattern.globalMatch(filter);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // Takes the text since the previous match along with the match itself, so labels and
        // separators survive.
        result += filter.mid(copied, match.capturedEnd() - copied);
        result += QLatin1Char(' ') + match.captured().toUpper();
        copied = match.capturedEnd();
    }
    return result + filter.mid(copied);
}

} // namespace FileDialogFilter
