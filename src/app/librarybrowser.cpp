// The library's pages of tiles: the work kinds, a folder's jobs and
// subfolders, and what a search finds. One page shows at a time; the pages
// a click replaces go once that click has been handled.
#include "librarybrowser.h"

#include "galleryphotowidget.h"
#include "gallerywidget.h"
#include "librarysearch.h"
#include "librarytiles.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The tree's root path, which is also how a back click knows that it returns to the root page.
const QString kLibraryRoot = QStringLiteral(":/ResourceMode");

GalleryPhotoWidget *addTile(GalleryWidget *grid, const galleryTileData &data)
{
    auto *tile = new GalleryPhotoWidget(data, grid->contentWidget());
    grid->tiles().append(tile);
    return tile;
}

fileStandardItem *childNode(fileStandardItem *node, int row)
{
    // Null when the row has no item or one of another type.
    return dynamic_cast<fileStandardItem *>(node->child(row));
}

QWidget *newFolderPage()
{
    auto *page = new QWidget;
    // The style sheet below selects by this name, so its background and border apply to the page
    // and do not spread to the tiles in it.
    page->setObjectName(QStringLiteral("w"));
    page->setStyleSheet(QStringLiteral("QWidget#w{background:rgb(240,240,240);border-bottom:1px solid #E3E3E3;}"));
    return page;
}

// The back tile in a column of its own to the left of the grid.
void layOutFolderPage(QWidget *page, GalleryPhotoWidget *back, GalleryWidget *grid)
{
    auto *column = new QVBoxLayout;
    column->setContentsMargins(10, 10, 0, 0);
    column->addWidget(back);
    // Takes up the spare height, which keeps the back tile at the top of its column.
    column->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addLayout(column);
    row->addWidget(grid);
}

} // namespace

LibraryBrowser::LibraryBrowser(const Widgets &widgets, QObject *parent)
    : QObject(parent), m_widgets(widgets)
{
    // Qt emits this on Enter and also when the box loses the focus, so leaving the box searches
    // too.
    connect(m_widgets.searchBox, &QLineEdit::editingFinished, this, &LibraryBrowser::finishSearchEditing);
}

void LibraryBrowser::buildTree()
{
    // To be called once, before pages are shown: a second call would append a second root, while
    // root() reads only the first row.
    resourceItemData rootData;
    rootData.name = kLibraryRoot;
    rootData.path = kLibraryRoot;
    auto *root = new fileStandardItem(rootData);
    fileStandardItem::listResourceFiles(m_index, root, kLibraryRoot);
    m_model.appendRow(root);
}

fileStandardItem *LibraryBrowser::root() const
{
    return dynamic_cast<fileStandardItem *>(m_model.item(0, 0));
}

fileStandardItem *LibraryBrowser::nodeOfPath(const QString &path) const
{
    return LibrarySearch::nodeOfPath(root(), m_index, path);
}

void LibraryBrowser::showLibraryPage(QWidget *page)
{
    QTabWidget *pages = m_widgets.pages;
    while (pages->count() > 0) {
        QWidget *replaced = pages->widget(0);
        // removeTab() only takes the page out of the tab widget and does not delete it.
        pages->removeTab(0);
        // The tile that asked for the new page may be on this one.
        replaced->deleteLater();
    }
    pages->addTab(page, QStringLiteral("1 page"));
}

void LibraryBrowser::showJobSize(const QString &caption)
{
    // Cuts off the caption put there last before adding the new one: "a.nc 20x30" with the old
    // caption " 20x30" and the new one " 40x50" becomes "a.nc 40x50". If showPage() has rewritten
    // the label since, the path no longer ends in the old caption and nothing is cut.
    QString path = m_widgets.pathLabel->text();
    if (!m_jobSize.isEmpty() && path.endsWith(m_jobSize))
        path.chop(m_jobSize.size());
    m_jobSize = caption;
    m_widgets.pathLabel->setText(path + caption);
}

void LibraryBrowser::showPage(fileStandardItem *node)
{
    // Null comes, for one, from the back tile of a search made before any page was shown.
    if (!node)
        return;
    // Set before the test for a file: a click on a file's tile only names it in the label, and the
    // page and m_currentPageNode stay as they are.
    m_widgets.pathLabel->setText(node->path());
    if (node->isFile())
        return;
    // Where the back tile of a search page returns to.
    m_currentPageNode = node;
    if (node->name() == QLatin1String("ResourceMode"))
        showRootPage(node);
    else
        showFolderPage(node);
}

void LibraryBrowser::showRootPage(fileStandardItem *root)
{
    auto *grid = new GalleryWidget;
    for (int row = 0; row < root->rowCount(); ++row) {
        fileStandardItem *kind = childNode(root, row);
        GalleryPhotoWidget *tile = addTile(grid, LibraryTiles::workKind(kind));
        // The row under the root is sent as the work mode, so the order of the root's children has
        // a meaning and must not change by itself.
        connect(tile, &GalleryPhotoWidget::doubleClickFile, this, [this, row, kind] { emit workKindChosen(row, kind); });
    }
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(grid);
    showLibraryPage(page);
    grid->layoutTiles();
}

void LibraryBrowser::showFolderPage(fileStandardItem *node)
{
    QWidget *page = newFolderPage();
    showLibraryPage(page);
    auto *back = new GalleryPhotoWidget(LibraryTiles::folderBack(), page);
    connect(back, &QAbstractButton::clicked, this, [this, node] {
        // An item at the top level of the model has no parent, and then the back click does
        // nothing.
        auto *parent = dynamic_cast<fileStandardItem *>(node->QStandardItem::parent());
        if (!parent)
            return;
        // True only one level below the root. From a deeper folder the parent is another folder,
        // and the work mode stays chosen.
        if (parent->path() == kLibraryRoot)
            emit workKindLeft();
        showPage(parent);
    });
    auto *grid = new GalleryWidget;
    for (int row = 0; row < node->rowCount(); ++row) {
        fileStandardItem *child = childNode(node, row);
        GalleryPhotoWidget *tile = addTile(grid, LibraryTiles::child(child));
        tile->setCaption(LibraryTiles::caption(child));
        // A folder opens on this click, a file only puts its path in the label. Loading a file
        // takes the double click below.
        connect(tile, &QAbstractButton::clicked, this, [this, child] { showPage(child); });
        connect(tile, &GalleryPhotoWidget::doubleClickFile, this, &LibraryBrowser::fileChosen);
    }
    layOutFolderPage(page, back, grid);
    grid->layoutTiles();
}

void LibraryBrowser::finishSearchEditing()
{
    {
        // Clearing the focus makes the box emit editingFinished again, which would start a second
        // search from within this one. The blocker lives only in this block, so the box signals
        // normally again once the search begins.
        const QSignalBlocker quiet(m_widgets.searchBox);
        m_widgets.searchBox->clearFocus();
    }
    search();
}

QStringList LibraryBrowser::findItems(const QString &dir) const
{
    return LibrarySearch::findItems(dir, m_widgets.searchBox->text());
}

void LibraryBrowser::search()
{
    // The label is the search's input: what it shows decides the folder. An empty result leaves
    // the present page standing.
    const QString folder = LibrarySearch::searchFolder(m_widgets.pathLabel->text());
    if (folder.isEmpty())
        return;
    const QStringList hits = findItems(folder);
    QWidget *page = newFolderPage();
    showLibraryPage(page);
    auto *back = new GalleryPhotoWidget(LibraryTiles::searchBack(), page);
    // A search does not touch m_currentPageNode, so this leads back to the folder shown before,
    // even after several searches in a row. The node is read at the click, not now.
    connect(back, &QAbstractButton::clicked, this, [this] { showPage(m_currentPageNode); });
    auto *grid = new GalleryWidget;
    for (const QString &hit : hits)
        addSearchHit(grid, hit);
    layOutFolderPage(page, back, grid);
    grid->layoutTiles();
}

void LibraryBrowser::addSearchHit(GalleryWidget *grid, const QString &hit)
{
    const QFileInfo info(hit);
    // A file hit works by its path alone and needs no node of the tree, unlike a folder hit. A hit
    // that is neither gets no tile.
    if (info.isFile()) {
        GalleryPhotoWidget *tile = addTile(grid, LibraryTiles::fileHit(hit));
        tile->setCaption(LibraryTiles::fileHitCaption(hit));
        connect(tile, &QAbstractButton::clicked, this, [this, tile] { m_widgets.pathLabel->setText(tile->path()); });
        connect(tile, &GalleryPhotoWidget::doubleClickFile, this, &LibraryBrowser::fileChosen);
        return;
    }
    if (!info.isDir())
        return;
    // showPage() needs a node, so a folder that the tree does not hold is left out of the results.
    fileStandardItem *node = nodeOfPath(hit);
    if (!node)
        return;
    GalleryPhotoWidget *tile = addTile(grid, LibraryTiles::folderHit(node));
    tile->setCaption(LibraryTiles::caption(node));
    connect(tile, &QAbstractButton::clicked, this, [this, node] { showPage(node); });
    connect(tile, &GalleryPhotoWidget::doubleClickFile, this, &LibraryBrowser::fileChosen);
}
