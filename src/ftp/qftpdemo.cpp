// The SD-card drawer: the connection, the listing and moving between
// directories. Transfers, deletes and jobs are in qftpdemo_transfers.cpp.
#include "qftpdemo.h"

#include "qftp.h"
#include "sdcardhost.h"
#include "sdjobstarturl.h"

#include <QFileDevice>
#include <QIcon>
#include <QMessageBox>
#include <QTextCodec>

namespace {

// The name as the server listed it; the shown text loses what stands before the last slash.
// m_isDirectory is keyed by this form, so processItem() looks entries up through it.
const int kListedNameRole = Qt::UserRole;

QString kindOf(const QUrlInfo &info)
{
    if (info.isFile())
        return QStringLiteral("-");
    return info.isDir() ? QStringLiteral("d") : QString();
}

} // namespace

// The host is not owned and is used without a null check, so it must outlive the drawer.
QFtpDemo::QFtpDemo(SdCardHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
}

// Nothing of the drawer is shown any more: its widgets may be gone already.
QFtpDemo::~QFtpDemo()
{
    discardTransferFile();
    if (m_ftp) {
        // Disconnected before the close, so no signal of the client reaches a slot that touches
        // widgets.
        m_ftp->disconnect(this);
        m_ftp->close();
    }
}

void QFtpDemo::initConnections()
{
    progressBar->setValue(0);
    btn_dir_back->setEnabled(false);
    btn_sdCardOptionInterrupt->setEnabled(false);
    // No folder is shown before the card is reached.
    label_currentSDCardPath->clear();
    // Error texts carry the server's words: shown as they are, never as markup.
    label_scCardInfo->setTextFormat(Qt::PlainText);

    connect(btn_sdCardConnect, &QPushButton::clicked, this, &QFtpDemo::connectFun);
    connect(btn_dir_back, &QPushButton::clicked, this, &QFtpDemo::dirBackFun);
    connect(btn_sdCardDownload, &QPushButton::clicked, this, &QFtpDemo::downloadFun);
    connect(btn_sdCardUpload, &QPushButton::clicked, this, &QFtpDemo::uploadFun);
    connect(btn_sdCardUpload_2, &QPushButton::clicked, this, &QFtpDemo::uploadFun2);
    connect(btn_sdCardOptionInterrupt, &QPushButton::clicked, this, &QFtpDemo::canelOptionFun);
    connect(btn_sdCardDel, &QPushButton::clicked, this, &QFtpDemo::fileDelFun);
    connect(btn_sdCardEngraving, &QPushButton::clicked, this, &QFtpDemo::engraveFun);
    connect(btn_sdCardStop, &QPushButton::clicked, this, &QFtpDemo::engraveStopFun);
    connect(btn_sdCardPause, &QPushButton::clicked, this, &QFtpDemo::engravePauseFun);
    connect(treeWidget, &QTreeWidget::itemActivated, this, &QFtpDemo::processItem);
    connect(treeWidget, &QTreeWidget::currentItemChanged, this, &QFtpDemo::currentIntemChangedFun);
}

// Tests just that a client exists, not that the login has succeeded; a command given meanwhile
// queues behind connect and login.
bool QFtpDemo::checkFtpConnected()
{
    if (m_ftp)
        return true;
    showInfo(tr("请先打开(sdCard)连接"));
    return false;
}

// The client's existence decides the direction: one left behind by a failed connect or login is
// closed by this click, and the next click opens a new one.
void QFtpDemo::connectFun()
{
    clearListing();
    m_currentPath.clear();
    progressBar->setValue(0);
    btn_dir_back->setEnabled(false);
    if (m_ftp)
        closeConnection();
    else
        openConnection();
}

void QFtpDemo::openConnection()
{
    m_ftp = new QFtp(this);
    m_ftp->setTimeout(m_ftpTimeout);
    m_ftp->setTransferMode(FtpTransferMode::Passive);
    connect(m_ftp, &QFtp::commandStarted, this, &QFtpDemo::ftpCommandStarted);
    connect(m_ftp, &QFtp::commandFinished, this, &QFtpDemo::ftpCommandFinished);
    connect(m_ftp, &QFtp::listInfo, this, &QFtpDemo::addToList);
    connect(m_ftp, &QFtp::dataTransferProgress, this, &QFtpDemo::updateDataTransferProgress);

    const QString host = SdJobStartUrl::hostOfAddress(m_host->getDeviceIp());
    if (host.isEmpty()) {
        // The client stays, so the next click takes it away again.
        showInfo(tr("没有IP"));
        return;
    }
    // Connect and login are queued together; a failed connect drops the login. The first listing
    // is queued by ftpCommandFinished() once the login succeeds.
    m_ftp->connectToHost(host, m_ftpPort);
    btn_sdCardConnect->setText(tr("关闭(sdCrad)连接"));
    m_ftp->login(m_ftpUser, m_ftpPassword);
}

// Nothing of the close is shown; a transfer in flight is given up and its
// local file closed, a partial download removed.
void QFtpDemo::closeConnection()
{
    abandonTransfers();
    // From here no commandFinished arrives, which is why the transfers had to be given up by hand
    // first.
    m_ftp->disconnect(this);
    m_ftp->close();
    btn_sdCardConnect->setText(tr("打开(sdCard)连接"));
    m_ftp->deleteLater();
    m_ftp = nullptr;
}

void QFtpDemo::retranslate()
{
    btn_sdCardConnect->setText(hasConnection() ? tr("关闭(sdCrad)连接") : tr("打开(sdCard)连接"));
    if (treeWidget->columnCount() > SizeColumn)
        treeWidget->setHeaderLabels({tr("名字"), tr("文件大小")});
}

void QFtpDemo::ftpCommandStarted(int)
{
    switch (m_ftp->currentCommand()) {
    case FtpCommandKind::ConnectToHost:
        showInfo(tr("正在连接到服务器..."));
        break;
    case FtpCommandKind::Login:
        showInfo(tr("正在登陆..."));
        break;
    case FtpCommandKind::Get:
        showInfo(tr("正在下载..."));
        break;
    default:
        break;
    }
}

void QFtpDemo::ftpCommandFinished(int id, bool error)
{
    const QString why = m_ftp->errorString();
    switch (m_ftp->currentCommand()) {
    case FtpCommandKind::ConnectToHost:
        showInfo(error ? tr("连接服务器出现错误:%1").arg(why) : tr("连接到服务器成功"));
        break;
    case FtpCommandKind::Login:
        if (error) {
            showInfo(tr("登录出现错误:%1").arg(why));
        } else {
            showInfo(tr("登录成功"));
            clearListing();
            m_ftp->list();
        }
        break;
    case FtpCommandKind::Get: {
        // The download must be committed before transferFinished(), which deletes the file object
        // and with it data not yet stored. A failed command skips the commit, so a partial file
        // never takes the target's name.
        const QString problem = error ? why : storeDownload(id);
        showInfo(problem.isEmpty() ? tr("已经完成下载") : tr("下载出现错误:%1").arg(problem));
        transferFinished(id);
        break;
    }
    case FtpCommandKind::Put:
        showInfo(error ? tr("上传出现错误:%1").arg(why) : tr("已经完成上传"));
        transferFinished(id);
        relistAfterChange();
        break;
    case FtpCommandKind::List:
        listingFinished(error);
        break;
    case FtpCommandKind::Cd:
        if (error)
            showInfo(why);
        break;
    case FtpCommandKind::Remove:
        relistAfterChange();
        break;
    default:
        break;
    }
    // A failed command takes the queued ones with it, transfers included.
    if (error)
        abandonTransfers();
}

void QFtpDemo::addToList(const QUrlInfo &urlInfo)
{
    treeWidget->setHeaderLabels({tr("名字"), tr("文件大小")});
    const QString name = fromServerName(urlInfo.name());
    auto *item = new QTreeWidgetItem;
    // Cuts a listed path to its last part: /jobs/a.nc has its last slash at 5, so the text starts
    // at 6 with a.nc. Without a slash the index is -1 and the whole name stays.
    item->setText(NameColumn, name.mid(name.lastIndexOf(QLatin1Char('/')) + 1));
    item->setData(NameColumn, kListedNameRole, name);
    item->setIcon(NameColumn, QIcon(urlInfo.isDir() ? QStringLiteral(":/images/UI/folder.png")
                                                     : QStringLiteral(":/images/UI/document.png")));
    if (urlInfo.size() != 0)
        item->setText(SizeColumn, sizeToString(urlInfo.size()));
    item->setText(KindColumn, kindOf(urlInfo));
    item->setText(GroupColumn, fromServerName(urlInfo.group()));
    item->setText(DateColumn, urlInfo.lastModified().toString(QStringLiteral("yyyy-MM-dd")));
    m_isDirectory[name] = urlInfo.isDir();
    treeWidget->addTopLevelItem(item);
    // The first entry becomes current after its columns are filled, because
    // currentIntemChangedFun() reads them at once. Enabling the tree undoes what listingFinished()
    // did for an empty directory.
    if (!treeWidget->currentItem()) {
        treeWidget->setCurrentItem(treeWidget->topLevelItem(0));
        treeWidget->setEnabled(true);
    }
}

void QFtpDemo::listingFinished(bool failed)
{
    if (failed) {
        showInfo(m_ftp->errorString());
    } else if (m_isDirectory.isEmpty()) {
        // The placeholder has no kind and no entry in m_isDirectory, so it counts neither as a
        // file nor as a directory to open.
        treeWidget->addTopLevelItem(new QTreeWidgetItem(QStringList{tr("<empty>")}));
        treeWidget->setEnabled(false);
        showInfo(tr("该目录为空"));
    }
    label_currentSDCardPath->setText(m_currentPath.isEmpty() ? QStringLiteral("/") : m_currentPath);
    // Selects the file last chosen for upload, ignoring case: TEMP.NC is found for temp.nc.
    // m_selectName is kept, so later listings holding that name select it too.
    for (int row = 0; row < treeWidget->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = treeWidget->topLevelItem(row);
        if (item->text(NameColumn).compare(m_selectName, Qt::CaseInsensitive) == 0) {
            treeWidget->setCurrentItem(item);
            break;
        }
    }
}

// Looked up by the name the server listed it under, so directories below
// the first level open too.
void QFtpDemo::processItem(QTreeWidgetItem *item, int)
{
    if (!m_ftp || !item || !m_isDirectory.value(item->data(NameColumn, kListedNameRole).toString()))
        return;
    // Going into sub from the root turns the empty path into /sub, then deep makes it /sub/deep.
    // The item is read before changeDirectory(), which clears the tree and deletes it.
    m_currentPath += QLatin1Char('/') + item->text(NameColumn);
    changeDirectory(m_currentPath);
    btn_dir_back->setEnabled(true);
}

void QFtpDemo::dirBackFun()
{
    if (!m_ftp)
        return;
    // Cuts /sub/deep to /sub, and /sub to the empty path that stands for the root. qMax covers an
    // empty path, where lastIndexOf() gives -1.
    m_currentPath.truncate(qMax(0, m_currentPath.lastIndexOf(QLatin1Char('/'))));
    if (m_currentPath.isEmpty())
        btn_dir_back->setEnabled(false);
    changeDirectory(m_currentPath);
}

// Every listing starts from an empty tree and forgets the names it knew.
void QFtpDemo::changeDirectory(const QString &path)
{
    clearListing();
    // The full path is sent, so the result does not depend on the server's present directory. If
    // cd fails, the queued list is dropped with it.
    m_ftp->cd(toServerName(path.isEmpty() ? QStringLiteral("/") : path));
    m_ftp->list();
}

// Without a connection there is nothing to list, and the failure already
// shown stays readable.
void QFtpDemo::relistAfterChange()
{
    if (m_ftp->state() != FtpState::Unconnected)
        changeDirectory(m_currentPath);
}

void QFtpDemo::clearListing()
{
    treeWidget->clear();
    // Cleared together with the tree: listingFinished() takes an empty map for an empty directory,
    // and names left over would hide that.
    m_isDirectory.clear();
}

void QFtpDemo::currentIntemChangedFun(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    // There is no current entry once the tree is cleared. The buttons keep their state then, but
    // their slots check selectedFile() again.
    if (!current)
        return;
    const bool isFile = current->text(KindColumn).contains(QLatin1Char('-'));
    btn_sdCardDel->setEnabled(isFile);
    btn_sdCardEngraving->setEnabled(isFile && current->text(NameColumn).contains(QLatin1String(".nc"), Qt::CaseInsensitive));
}

QTreeWidgetItem *QFtpDemo::selectedFile() const
{
    QTreeWidgetItem *item = treeWidget->currentItem();
    return item && item->text(KindColumn) == QLatin1String("-") ? item : nullptr;
}

void QFtpDemo::showInfo(const QString &text)
{
    label_scCardInfo->setText(text);
}

// exec() runs its own event loop, so the connection may change while the box is open; a caller
// must check m_ftp again afterwards. Closing the box without choosing Yes counts as no.
bool QFtpDemo::ask(const QString &question) const
{
    QMessageBox box(QMessageBox::Question, QString(), question, QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

// The client carries every argument as Latin-1; the card's names are bytes in
// the local code page, so they are turned into those bytes one to one.
QString QFtpDemo::toServerName(const QString &name) const
{
    // With GBK as the local code page, 中 becomes the bytes D6 D0, carried as the characters U+00D6
    // and U+00D0, which Latin-1 turns back into the same two bytes.
    return QString::fromLatin1(QTextCodec::codecForLocale()->fromUnicode(name));
}

QString QFtpDemo::fromServerName(const QString &name) const
{
    return QTextCodec::codecForLocale()->toUnicode(name.toLatin1());
}
