/*
 * Deletes leftover files from one folder, leaving it to the caller's predicate to say which names
 * qualify and using age to spare those still being written.
 */
#include "staledrafts.h"

#include "fenlowlog.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

int removeStaleDrafts(const QDir &folder, const std::function<bool(const QString &name)> &isDraft)
{
    const QDateTime now = QDateTime::currentDateTime();
    int removed = 0;
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        // A modification time in the future gives a negative age, so that file is kept.
        if (!isDraft(entry.fileName()) || entry.lastModified().msecsTo(now) < kStaleDraftMs)
            continue;
        if (QFile::remove(entry.absoluteFilePath()))
            ++removed;
        else
            qCDebug(lcFenlow) << Q_FUNC_INFO << "cannot remove" << entry.absoluteFilePath();
    }
    return removed;
}
