#include "httpcommandurl.h"

#include "grblprotocol.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace HttpCommandUrl {

namespace {

bool isValidHostName(const QString &host)
{
    static const QRegularExpression name(QStringLiteral(
        "^(?=.{1,253}$)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
        "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    return name.match(host).hasMatch();
}

QString base(const QString &address)
{
    return isValidAddress(address) ? QStringLiteral("http://") + address : QString();
}

QString withPath(const QString &address, const QString &path)
{
    const QString root = base(address);
    return root.isEmpty() ? QString() : root + path;
}

} // namespace

bool isValidAddress(const QString &address)
{
    static const QRegularExpression hostAndPort(QStringLiteral("^([^:]+)(?::(\\d{1,5}))?$"));
    const QRegularExpressionMatch match = hostAndPort.match(address);
    if (!match.hasMatch())
        return false;
    const QString port = match.captured(2);
    if (!port.isEmpty() && (port.toInt() < 1 || port.toInt() > 65535))
        return false;
    const QString host = match.captured(1);
    static const QRegularExpression dotted(QStringLiteral("^[0-9.]+$"));
    if (dotted.match(host).hasMatch()) {
        QHostAddress ip;
        return ip.setAddress(host) && ip.protocol() == QAbstractSocket::IPv4Protocol
               && host.count(QLatin1Char('.')) == 3;
    }
    return isValidHostName(host);
}

QString percentEncode(const QString &text)
{
    // Letters, digits, "-", "_", "." and "/" stand as they are; every other
    // byte, "~" included, goes as %XX, as the module expects real-time bytes.
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = text.toLatin1();
    QString encoded;
    encoded.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
                           || (byte >= '0' && byte <= '9') || byte == '-' || byte == '_'
                           || byte == '.' || byte == '/';
        if (plain) {
            encoded += QLatin1Char(c);
        } else {
            encoded += QLatin1Char('%');
            encoded += QLatin1Char(hex[byte >> 4]);
            encoded += QLatin1Char(hex[byte & 0x0F]);
        }
    }
    return encoded;
}

QString command(const QString &address, const QString &commandText)
{
    return withPath(address, QStringLiteral("/command?commandText=") + percentEncode(commandText)
                                 + QStringLiteral("&PAGEID=0"));
}

QString commandForLog(const QString &address, const QString &commandText)
{
    return command(address, GrblProtocol::maskSecrets(commandText));
}

QString probe(const QString &address)
{
    return withPath(address, QStringLiteral("/"));
}

QString reportInfo(const QString &address)
{
    return withPath(address, QStringLiteral("/reportinfo"));
}

QString reportStatus(const QString &address)
{
    return withPath(address, QStringLiteral("/reportstatus"));
}

} // namespace HttpCommandUrl
