// The library's pages of tiles: the work kinds, a folder's jobs and
// subfolders, and what a search finds. One page shows at a time; the pages
// a click replaces go once that click has been handled.
#include "frmmain.h"

#include "ui_frmmain.h"

#include "galleryphotowidget.h"
#include "gallerywidget.h"
#include "librarysearch.h"
#include "librarytiles.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The back tile of a folder page compares its parent's path with this one: a match means the user
// is leaving a work kind for the page that lists them all.
const QString kLibraryRoot = QStringLiteral(":/ResourceMode");

// Builds the tile on the grid's content widget and enters it in the grid's own list of tiles. It
// places nothing: callers add all their tiles first and then call layoutTiles() once.
GalleryPhotoWidget *addTile(GalleryWidget *grid, const galleryTileData &data)
{
    auto *tile = new GalleryPhotoWidget(data, grid->contentWidget());
    grid->tiles().append(tile);
    return tile;
}

// Gives null when the row has no item or the item is of another class. The callers stay below
// rowCount() and hand the result on unchecked, so each child of a library node has to be a
// fileStandardItem.
fileStandardItem *childNode(fileStandardItem *node, int row)
{
    return dynamic_cast<fileStandardItem *>(node->child(row));
}

QWidget *newFolderPage()
{
    auto *page = new QWidget;
    // The name must match the selector in the style sheet below. With it the grey ground and the
    // border go to the page alone and are not inherited by the tiles and grids on it.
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
    // The expanding spacer takes the height left over and so holds the back tile at the top of its
    // column.
    column->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Giving the page to the layout makes the page the parent of the grid, so deleting the page
    // later takes the grid along.
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addLayout(column);
    row->addWidget(grid);
}

} // namespace

void frmMain::showLibraryPage(QWidget *page)
{
    // Takes index 0 each time because the remaining tabs move down by one after a removal;
    // counting an index upwards would skip every second page.
    while (ui->tabWidget_2->count() > 0) {
        QWidget *replaced = ui->tabWidget_2->widget(0);
        // removeTab() only takes the page out of the tab widget and does not delete it, hence the
        // deleteLater() that follows.
        ui->tabWidget_2->removeTab(0);
        // The tile that asked for the new page may be on this one.
        replaced->deleteLater();
    }
    ui->tabWidget_2->addTab(page, QStringLiteral("1 page"));
}

void frmMain::showResourcePage(fileStandardItem *node)
{
    // Null comes in when the search page's back tile is clicked before any folder page was shown.
    if (!node)
        return;
    // The path label is also an input: handle_btn_findItems() derives the folder to search from
    // it. It is therefore set for files too, before the return below.
    ui->label_11->setText(node->path());
    if (node->isFile())
        return;
    // Only folders get this far, so the node remembered is the page last shown. A search does not
    // change it, which is how the search page's back tile finds its way back.
    m_currentPageNode = node;
    if (node->name() == QLatin1String("ResourceMode"))
        showRootPage(node);
    else
        showFolderPage(node);
}

void frmMain::showRootPage(fileStandardItem *root)
{
    auto *grid = new GalleryWidget;
    for (int row = 0; row < root->rowCount(); ++row) {
        fileStandardItem *kind = childNode(root, row);
        GalleryPhotoWidget *tile = addTile(grid, LibraryTiles::workKind(kind));
        // The row number doubles as the work mode: a double click on the third tile, row 2, asks
        // for mode 2. Reordering the root's children therefore changes which mode each tile
        // selects.
        connect(tile, &GalleryPhotoWidget::doubleClickFile, this,
                [this, row, kind] { confirmWorkModeSwitch(row, kind); });
    }
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(grid);
    showLibraryPage(page);
    // Laid out last, when the grid holds all its tiles and its page is already in the tab widget.
    grid->layoutTiles();
}

void frmMain::showFolderPage(fileStandardItem *node)
{
    QWidget *page = newFolderPage();
    showLibraryPage(page);
    auto *back = new GalleryPhotoWidget(LibraryTiles::folderBack(), page);
    connect(back, &QAbstractButton::clicked, this, [this, node] {
        // A node at the top level of the model has no parent, and the click then does nothing.
        auto *parent = dynamic_cast<fileStandardItem *>(node->QStandardItem::parent());
        if (!parent)
            return;
        // Going back to the list of work kinds also gives up the chosen mode; going back one level
        // inside a kind leaves it alone.
        if (parent->path() == kLibraryRoot)
            switchWorkMode(-1);
        showResourcePage(parent);
    });
    auto *grid = new GalleryWidget;
    for (int row = 0; row < node->rowCount(); ++row) {
        fileStandardItem *child = childNode(node, row);
        GalleryPhotoWidget *tile = addTile(grid, LibraryTiles::child(child));
        tile->setCaption(LibraryTiles::caption(child));
        // For a folder the click opens its page; for a file showResourcePage() stops after showing
        // the path, so this tile stays alive for the double click.
        connect(tile, &QAbstractButton::clicked, this, [this, child] { showResourcePage(child); });
        connect(tile, &GalleryPhotoWidget::doubleClickFile, this, &frmMain::soltDoubleClickFile);
    }
    layOutFolderPage(page, back, grid);
    grid->layoutTiles();
}

void frmMain::finishSearchEditing()
{
    {
        // Losing the focus makes a line edit emit editingFinished. The blocker keeps that from
        // starting a second search, and its block ends before the one search below runs.
        const QSignalBlocker quiet(ui->lineEdit_findName);
        ui->lineEdit_findName->clearFocus();
    }
    handle_btn_findItems();
}

QStringList frmMain::findItems(const QString &dir)
{
    return LibrarySearch::findItems(dir, ui->lineEdit_findName->text());
}

void frmMain::handle_btn_findItems()
{
    const QString folder = LibrarySearch::searchFolder(ui->label_11->text());
    // Returns before the page is replaced, so without a folder to search the present page stays.
    if (folder.isEmpty())
        return;
    const QStringList hits = findItems(folder);
    QWidget *page = newFolderPage();
    showLibraryPage(page);
    auto *back = new GalleryPhotoWidget(LibraryTiles::searchBack(), page);
    connect(back, &QAbstractButton::clicked, this, [this] { showResourcePage(m_currentPageNode); });
    auto *grid = new GalleryWidget;
    for (const QString &hit : hits)
        addSearchHit(grid, hit);
    layOutFolderPage(page, back, grid);
    grid->layoutTiles();
}

// A file needs only its path for a tile, while a folder must be found in the resource model, since
// opening it takes a node. A hit that is neither, or a folder without a node, gets no tile.
void frmMain::addSearchHit(GalleryWidget *grid, const QString &hit)
{
    const QFileInfo info(hit);
    if (info.isFile()) {
        GalleryPhotoWidget *tile = addTile(grid, LibraryTiles::fileHit(hit));
        tile->setCaption(LibraryTiles::fileHitCaption(hit));
        // The tile is itself the sender, so the captured pointer is valid whenever this runs.
        connect(tile, &QAbstractButton::clicked, this, [this, tile] { ui->label_11->setText(tile->path()); });
        connect(tile, &GalleryPhotoWidget::doubleClickFile, this, &frmMain::soltDoubleClickFile);
        return;
    }
    if (!info.isDir())
        return;
    auto *root = dynamic_cast<fileStandardItem *>(resourceModel.item(0, 0));
    fileStandardItem *node = LibrarySearch::nodeOfPath(root, resourceIndex, hit);
    if (!node)
        return;
    GalleryPhotoWidget *tile = addTile(grid, LibraryTiles::folderHit(node));
    tile->setCaption(LibraryTiles::caption(node));
    connect(tile, &QAbstractButton::clicked, this, [this, node] { showResourcePage(node); });
    connect(tile, &GalleryPhotoWidget::doubleClickFile, this, &frmMain::soltDoubleClickFile);
}
