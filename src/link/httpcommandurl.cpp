#include "httpcommandurl.h"

#include "grblprotocol.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace HttpCommandUrl {

namespace {

bool isValidHostName(const QString &host)
{
    static const QRegularExpression name(QStringLiteral(
        "\\A(?=.{1,253}\\z)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
        "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\\z"));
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

// Text goes as UTF-8, as the module reads it. The C1 control characters
// stand for GRBL's real-time bytes from 0x80 up (0x85 cancels a jog, 0x9E
// stops the spindle) and go as those single bytes.
QByteArray commandBytes(const QString &text)
{
    QByteArray bytes;
    int run = 0;   // start of the text not yet converted
    for (int i = 0; i < text.size(); ++i) {
        const ushort code = text.at(i).unicode();
        if (code < 0x80 || code > 0x9F)
            continue;
        bytes += text.midRef(run, i - run).toUtf8();
        bytes += char(code);
        run = i + 1;
    }
    return bytes + text.midRef(run).toUtf8();
}

} // namespace

bool isValidAddress(const QString &address)
{
    // Every pattern is anchored with \A and \z: "$" would also match before a
    // final line feed and let "127.0.0.1\n" through.
    static const QRegularExpression hostAndPort(QStringLiteral("\\A([^:]+)(?::(\\d{1,5}))?\\z"));
    const QRegularExpressionMatch match = hostAndPort.match(address);
    if (!match.hasMatch())
        return false;
    const QString port = match.captured(2);
    if (!port.isEmpty() && (port.toInt() < 1 || port.toInt() > 65535))
        return false;
    const QString host = match.captured(1);
    static const QRegularExpression dotted(QStringLiteral("\\A[0-9.]+\\z"));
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
    const QByteArray bytes = commandBytes(text);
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
