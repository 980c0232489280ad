#pragma once

#include <QIcon>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPixmap>
#include <QStandardItem>
#include <QString>

// What a node of the job library stands for.
struct FileItemRecord
{
    QString name;
    QString path;
    bool isFolder = false;
    QIcon icon;
    QPixmap picture;
    double scale = 1.0;
};

using ResourcePathIndex = QMap<QString, QPair<int, int>>;

// A node of the job library tree: a folder of the resource tree or a job file.
class fileStandardItem : public QObject, public QStandardItem
{
    Q_OBJECT

public:
    explicit fileStandardItem(const FileItemRecord &record);

    const FileItemRecord &record() const { return m_record; }
    void setName(const QString &name);
    void setPath(const QString &path) { m_record.path = path; }

    void listResourceFiles(ResourcePathIndex &index, fileStandardItem *parent, const QString &folder);

private:
    static QIcon folderIcon(const QString &folderName);

    FileItemRecord m_record;
};
