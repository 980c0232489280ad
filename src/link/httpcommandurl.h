#pragma once

#include <QString>

// The HTTP requests of the machine's Wi-Fi module. Every request is built
// here: the module address must be a host name or an IPv4 address (with an
// optional port) and every command is percent-encoded, so no text typed in
// the console or taken from a file can change what a request asks for.
namespace HttpCommandUrl {

// A host name or dotted IPv4 address, optionally ":port"; nothing else.
bool isValidAddress(const QString &address);

// "http://" + address + "/command?commandText=" + command + "&PAGEID=0". The
// command's UTF-8 bytes are percent-encoded, so real-time bytes come out as
// "%18", "%21", "%7E", "%85", line breaks as "%0A" and "咖" as "%E5%92%96".
// Empty for a bad address.
QString command(const QString &address, const QString &commandText);

// The same request with the values of password commands left out, for logs.
QString commandForLog(const QString &address, const QString &commandText);

QString probe(const QString &address);         // "http://" + address + "/"
QString reportInfo(const QString &address);    // ".../reportinfo"
QString reportStatus(const QString &address);  // ".../reportstatus"

QString percentEncode(const QString &text);

} // namespace HttpCommandUrl
