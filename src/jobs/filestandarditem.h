#pragma once

#include <QIcon>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPixmap>
#include <QStandardItem>
#include <QString>

// What a node of the job library stands for: a folder of the library or a
// file in it, and the picture its tile shows.
struct resourceItemData
{
    QString name;    // a folder's name, or a file's name up to its first "."
    QString path;    // full resource path
    bool isFile = false;
    QIcon icon;      // empty in the library
    QPixmap pixmap;  // the file itself as a picture; a folder's mode, part or brand picture; may be null
    double scale = 1.0;  // drawing scale of the picture in its tile
};

// Full path of every node below the root -> (row, column) under its parent.
using ResourcePathIndex = QMap<QString, QPair<int, int>>;

// A node of the job library tree.
class fileStandardItem : public QObject, public QStandardItem
{
    Q_OBJECT

public:
    explicit fileStandardItem(const resourceItemData &data);
    ~fileStandardItem() override;

    const QString &name() const { return m_data.name; }
    const QString &path() const { return m_data.path; }
    bool isFile() const { return m_data.isFile; }
    QPixmap &pixmap() { return m_data.pixmap; }
    double scale() const { return m_data.scale; }
    void setName(const QString &name);
    void setPath(const QString &path) { m_data.path = path; }

    // Appends the nodes of everything in `dir` under `parent`, files before
    // folders, each in name order regardless of case, recursively, and
    // records each node in `index`.
    static void listResourceFiles(ResourcePathIndex &index, fileStandardItem *parent, const QString &dir);

private:
    resourceItemData m_data;
};
