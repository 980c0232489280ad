/*
 * Hands files, folders and web addresses to the desktop's default programs. A true result means
 * the request was passed on, not that anything was shown.
 */
#include "desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace Desktop {

bool openFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool revealFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    // Opens the folder that contains the file, without selecting the file in it.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absolutePath()));
}

bool openWebPage(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    // Only web schemes pass, so a "file:" address is refused here.
    if (!parsed.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    return QDesktopServices::openUrl(parsed);
}

} // namespace Desktop
