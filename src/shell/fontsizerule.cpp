/*
 * Checks a typed font size and writes an accepted one into a style sheet.
 */
#include "fontsizerule.h"

#include <QRegularExpression>

namespace FontSizeRule {

bool isAcceptable(const QString &text)
{
    bool ok = false;
    const int size = text.toInt(&ok, 10);
    return ok && size >= kSmallest && size <= kLargest;
}

QString apply(const QString &styleSheet, int size)
{
    // Compiled once, at the first call. The match ends with the digits, so with size 12
    // "font-size:9pt" becomes "font-size: 12pt".
    static const QRegularExpression fontSize(QStringLiteral("font-size:\\s*\\d+"));
    QString result = styleSheet;
    result.replace(fontSize, QStringLiteral("font-size: %1").arg(size));
    return result;
}

} // namespace FontSizeRule
