#pragma once

#include <QString>

// The request that makes the Wi-Fi module run a job stored on its SD card:
// "http://" + address + "/command?commandText=%5BESP220%5D" + path on the card
// + "&PAGEID=0". The path keeps its "/" separators; every other character that
// means something in a URL or is not plain ASCII is percent-encoded from its
// UTF-8 bytes, so no file name can change what the request asks for.
namespace SdJobStartUrl {

// The file's path on the card: directory ("" for the root, "/jobs", ...) + "/"
// + name.
QString cardPath(const QString &directory, const QString &fileName);

// Empty for an address that is no host name or IPv4 address with an optional port.
QString url(const QString &address, const QString &directory, const QString &fileName);

// The host part of a module address that may carry an HTTP port
// ("192.168.4.1:80" gives "192.168.4.1"): the FTP server listens on its own port.
QString hostOfAddress(const QString &address);

} // namespace SdJobStartUrl
