/*
 * Joins directory and name into a card path, percent-encodes it and sets it between the fixed
 * request parts; a separate helper cuts an address down to its host.
 */
#include "sdjobstarturl.h"

#include "httpcommandurl.h"

#include <QRegularExpression>
#include <QUrl>

namespace SdJobStartUrl {

QString cardPath(const QString &directory, const QString &fileName)
{
    return directory + QLatin1Char('/') + fileName;
}

QString url(const QString &address, const QString &directory, const QString &fileName)
{
    // The address goes into the URL unencoded, so it must pass this check first.
    if (!HttpCommandUrl::isValidAddress(address))
        return QString();
    const QByteArray path = QUrl::toPercentEncoding(cardPath(directory, fileName), "/");
    return QStringLiteral("http://") + address + QStringLiteral("/command?commandText=%5BESP220%5D")
           + QString::fromLatin1(path) + QStringLiteral("&PAGEID=0");
}

QString hostOfAddress(const QString &address)
{
    static const QRegularExpression port(QStringLiteral(":\\d+$"));
    QString host = address.trimmed();
    return host.remove(port);
}

} // namespace SdJobStartUrl
