#pragma once

#include "filestandarditem.h"

#include <QObject>
#include <QStandardItemModel>

class GalleryWidget;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;

// The job library's browser in the main window's option panel: the resource
// tree behind it, one page of tiles at a time in the page widget with the
// shown node's path in the path label above it, and the search over the
// library's files. What a tile asks of the window it says by its signals.
class LibraryBrowser : public QObject
{
    Q_OBJECT

public:
    struct Widgets
    {
        QTabWidget *pages;
        QLabel *pathLabel;
        QLineEdit *searchBox;
    };

    LibraryBrowser(const Widgets &widgets, QObject *parent);

    // Reads the library under ":/ResourceMode" into the model.
    void buildTree();
    // The tree's root, or null before the tree is built.
    fileStandardItem *root() const;
    fileStandardItem *nodeOfPath(const QString &path) const;
    const QStandardItemModel &model() const { return m_model; }

    void showPage(fileStandardItem *node);
    // The size of the library job loaded, beside the path it was loaded
    // from; empty takes the size away (another job was loaded).
    void showJobSize(const QString &caption);
    // The page of what the search box finds in the shown folder.
    void search();
    // The paths below `dir` whose names hold the search box's text.
    QStringList findItems(const QString &dir) const;

signals:
    // A work kind's tile on the root page was double-clicked.
    void workKindChosen(int mode, fileStandardItem *page);
    // The back tile of a work kind's page leads to the root page: no work
    // mode is chosen there, which the window hears before the page shows.
    void workKindLeft();
    void fileChosen(const QString &path);

private:
    void showRootPage(fileStandardItem *root);
    void showFolderPage(fileStandardItem *node);
    void showLibraryPage(QWidget *page);
    void addSearchHit(GalleryWidget *grid, const QString &hit);
    void finishSearchEditing();

    Widgets m_widgets;
    QStandardItemModel m_model;
    ResourcePathIndex m_index;
    fileStandardItem *m_currentPageNode = nullptr;   // the folder or root shown last
    QString m_jobSize;   // the caption last put beside the path
};
