/*
 * Leads a library search from the text of the path label to a folder, from there to the matching
 * paths, and from a found path back to its node in the tree. The three functions share no state;
 * the paths they pass along are what links them.
 */
#include "librarysearch.h"

#include "fenlowlog.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString kLibraryRoot = QStringLiteral(":/ResourceMode");

bool isPicture(const QString &name)
{
    for (const char *suffix : {".jpg", ".jpeg", ".bmp", ".png"})
        if (name.contains(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

namespace LibrarySearch {

QString searchFolder(const QString &labelText)
{
    // Matches the bracketed red span with two numbers, such as 120.5,-80; what is left is the bare
    // path.
    static const QRegularExpression jobSize(
        QStringLiteral("\\[<span\\s+style=\"color:red;\">-?[\\d.]+,-?[\\d.]+<\\/span>\\]"));
    const QString path = QString(labelText).remove(jobSize).trimmed();
    const QFileInfo info(path);
    if (info.isDir())
        return path;
    if (info.exists())
        return info.absolutePath();
    return QString();
}

QStringList findItems(const QString &dir, const QString &key)
{
    QString wanted = key;
    wanted.remove(QLatin1Char(' '));
    // Tested after the spaces are gone: an empty key is contained in each name and would match
    // everything.
    if (wanted.isEmpty() || wanted == QLatin1String("temp"))
        return {};
    const QDir folder(dir);
    if (!folder.exists()) {
        qCDebug(lcFenlow) << "Directory does not exist: " << dir;
        return {};
    }
    QStringList hits;
    const QDir::SortFlags byName = QDir::Name | QDir::IgnoreCase;
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files, byName)) {
        if (file.fileName().contains(wanted, Qt::CaseInsensitive) && !isPicture(file.fileName()))
            hits << file.absoluteFilePath();
    }
    for (const QString &sub : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, byName)) {
        const QString path = dir + QLatin1Char('/') + sub;
        if (sub.contains(wanted, Qt::CaseInsensitive))
            hits << QFileInfo(path).absoluteFilePath();
        // Subfolders are searched whether or not their own name matched.
        hits << findItems(path, key);
    }
    return hits;
}

fileStandardItem *nodeOfPath(fileStandardItem *root, const ResourcePathIndex &index, const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    QString key = kLibraryRoot;
    QStandardItem *node = root;
    // ":/ResourceMode/a/b" splits into ":", "ResourceMode", "a" and "b", so the walk starts at
    // part 2. The key grows to ":/ResourceMode/a", then ":/ResourceMode/a/b", and each gives the
    // row and column under the node reached before.
    for (int i = 2; i < parts.size() && node; ++i) {
        key += QLatin1Char('/') + parts[i];
        qCDebug(lcFenlow) << "currentPath=" << key;
        const auto place = index.constFind(key);
        node = place == index.constEnd() ? nullptr : node->child(place->first, place->second);
    }
    return dynamic_cast<fileStandardItem *>(node);
}

} // namespace LibrarySearch
