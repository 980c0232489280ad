#include "filestandarditem.h"

#include <QDir>
#include <QFileInfo>

fileStandardItem::fileStandardItem(const FileItemRecord &record)
    : QStandardItem(record.icon, record.name)
    , m_record(record)
{
}

void fileStandardItem::setName(const QString &name)
{
    m_record.name = name;
    setText(name);
}

QIcon fileStandardItem::folderIcon(const QString &folderName)
{
    static const QStringList modeFolders = {
        QStringLiteral("cuttingMembrane"), QStringLiteral("removeGlue"), QStringLiteral("sculpture"),
        QStringLiteral("screen"), QStringLiteral("backCover"), QStringLiteral("camera")};
    const QString picture = modeFolders.contains(folderName)
        ? QStringLiteral(":/images/mode/%1.png").arg(folderName)
        : QStringLiteral(":/images/brand/%1.png").arg(folderName);
    return QFileInfo::exists(picture) ? QIcon(picture) : QIcon();
}

void fileStandardItem::listResourceFiles(ResourcePathIndex &index, fileStandardItem *parent,
                                         const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return;
    auto append = [&](const QFileInfo &entry, bool isFolder) {
        FileItemRecord record;
        record.name = entry.fileName();
        record.path = entry.filePath();
        record.isFolder = isFolder;
        if (isFolder)
            record.icon = folderIcon(entry.fileName());
        auto *child = new fileStandardItem(record);
        parent->appendRow(child);
        index.insert(record.path, qMakePair(child->row(), child->column()));
        return child;
    };
    for (const QFileInfo &file : dir.entryInfoList(QDir::Files, QDir::Name))
        append(file, false);
    for (const QFileInfo &sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        fileStandardItem *child = append(sub, true);
        child->listResourceFiles(index, child, sub.filePath());
    }
}
