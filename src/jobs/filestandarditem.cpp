/*
 * Builds the job library tree by walking a resource folder recursively. For each entry
 * listResourceFiles fills a resourceItemData, and appendNode hangs the node under its parent and
 * records its place in the index. Files show themselves as their picture, while folders get one by
 * name. Recorded rows hold only while no node is inserted or removed before them.
 */
#include "filestandarditem.h"

#include "fenlowlog.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kLibraryRoot = QStringLiteral(":/ResourceMode");

// The folders whose subfolders are phone brands with a logo.
bool holdsBrands(const QString &dir)
{
    return dir == kLibraryRoot + QLatin1String("/cuttingMembrane")
           || dir == kLibraryRoot + QLatin1String("/removeGlue/screen");
}

// The picture of a folder's tile, by the first rule its name matches: the
// work kinds, then the parts of a phone, then a brand's logo.
void chooseFolderPicture(resourceItemData &data, const QString &dir)
{
    static const QPair<const char *, const char *> rules[] = {
        {"removeGlue", "modeA"}, {"cuttingMembrane", "modeB"}, {"sculpture", "modeC"},
        {"screen", "modeAB"},    {"backCover", "modeAA"},      {"camera", "modeAC"},
    };
    // Matching is case-sensitive and by substring, so the order of the rules decides for a name
    // that fits two: "removeGlue_screen" gets modeA. A match returns before a logo is looked for.
    for (const auto &rule : rules) {
        if (data.name.contains(QLatin1String(rule.first))) {
            data.pixmap = QPixmap(QStringLiteral(":/images/zefa/%1.png").arg(QLatin1String(rule.second)));
            return;
        }
    }
    const QString logo = QStringLiteral(":/images/手机品牌/%1.png").arg(data.name);
    if (holdsBrands(dir) && QFileInfo::exists(logo)) {
        data.pixmap = QPixmap(logo);
        data.scale = 0.9;
    }
}

fileStandardItem *appendNode(ResourcePathIndex &index, fileStandardItem *parent, const resourceItemData &data)
{
    auto *node = new fileStandardItem(data);
    parent->appendRow(node);
    // row() and column() are known only once the parent holds the node, so this must follow
    // appendRow.
    index.insert(data.path, qMakePair(node->row(), node->column()));
    return node;
}

} // namespace

fileStandardItem::fileStandardItem(const resourceItemData &data)
    : QStandardItem(data.icon, data.name)
    , m_data(data)
{
}

fileStandardItem::~fileStandardItem() = default;

void fileStandardItem::setName(const QString &name)
{
    m_data.name = name;
    setText(name);
}

void fileStandardItem::listResourceFiles(ResourcePathIndex &index, fileStandardItem *parent, const QString &dir)
{
    const QDir folder(dir);
    if (!folder.exists()) {
        qCDebug(lcFenlow) << "Directory does not exist: " << dir;
        return;
    }
    const QDir::SortFlags byName = QDir::Name | QDir::IgnoreCase;
    for (const QString &file : folder.entryList(QDir::Files, byName)) {
        // Only a file of exactly this name is left out; a folder called temp is still listed.
        if (file == QLatin1String("temp"))
            continue;
        resourceItemData data;
        // For "a.b.png" the name is "a"; the path keeps the full file name.
        data.name = file.section(QLatin1Char('.'), 0, 0);
        data.path = dir + QLatin1Char('/') + file;
        data.isFile = true;
        data.pixmap = QPixmap(data.path);
        appendNode(index, parent, data);
    }
    for (const QString &sub : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, byName)) {
        resourceItemData data;
        data.name = sub;
        data.path = dir + QLatin1Char('/') + sub;
        chooseFolderPicture(data, dir);
        fileStandardItem *node = appendNode(index, parent, data);
        listResourceFiles(index, node, data.path);
    }
}
