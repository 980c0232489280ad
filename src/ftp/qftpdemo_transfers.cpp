// The SD-card drawer's transfers, deletes and jobs.
#include "qftpdemo.h"

#include "qftp.h"
#include "sdcardhost.h"
#include "sdjobstarturl.h"

#include <QFile>
#include <QFileDialog>
#include <QSaveFile>

#include <climits>

QString QFtpDemo::sizeToString(qint64 bytes)
{
    if (bytes < 0)
        return QStringLiteral("Invalid Size");
    static const char *const units[] = {"B", "KB", "MB", "GB", "TB"};
    double size = double(bytes);
    int unit = 0;
    while (size >= 1024 && unit < 4) {
        size /= 1024;
        ++unit;
    }
    return QString::number(size, 'g', 6) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

void QFtpDemo::downloadFun()
{
    QTreeWidgetItem *item = selectedFile();
    if (!item || m_transferFile || !checkFtpConnected())
        return;
    const QString name = item->text(NameColumn);
    const QString path = QFileDialog::getSaveFileName(qobject_cast<QWidget *>(parent()), tr("Save file as"), name,
                                                      tr("G-Code files (*.nc)"));
    if (path.isEmpty() || !m_ftp)
        return;
    // Written beside the target; it takes the target's name once complete.
    auto *file = new QSaveFile(path, this);
    if (!file->open(QIODevice::WriteOnly)) {
        showInfo(tr("FTP Unable to save the file %1: %2.").arg(name, file->errorString()));
        delete file;
        return;
    }
    transferStarted(m_ftp->get(toServerName(name), file), file);
}

void QFtpDemo::uploadFun()
{
    if (m_transferFile || !checkFtpConnected())
        return;
    const QString path = QFileDialog::getOpenFileName(nullptr);
    auto *file = new QFile(path, this);
    if (path.isEmpty() || !m_ftp || !file->open(QIODevice::ReadOnly)) {
        delete file;
        return;
    }
    m_selectName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    transferStarted(m_ftp->put(file, toServerName(m_selectName)), file);
}

void QFtpDemo::uploadDataFun(const QByteArray &data)
{
    if (!checkFtpConnected())
        return;
    m_selectName = QStringLiteral("temp.nc");
    transferStarted(m_ftp->put(data, m_selectName), nullptr);
}

void QFtpDemo::uploadFun2()
{
    emit upload2Clicked();
}

void QFtpDemo::canelOptionFun()
{
    if (m_ftp)
        m_ftp->abort();
}

void QFtpDemo::fileDelFun()
{
    QTreeWidgetItem *item = selectedFile();
    if (!item || !checkFtpConnected())
        return;
    const QString name = item->text(NameColumn);
    if (ask(tr("确认删除") + name + tr("文件?")) && m_ftp)
        m_ftp->remove(toServerName(name));
}

// The job counts as started only when the module took the request.
void QFtpDemo::engraveFun()
{
    QTreeWidgetItem *item = selectedFile();
    if (!item)
        return;
    const QString name = item->text(NameColumn);
    if (!ask(tr("确认雕刻") + name + tr("文件?")) || !name.contains(QLatin1String(".nc"), Qt::CaseInsensitive))
        return;
    const QString url = SdJobStartUrl::url(m_host->getDeviceIp(), m_currentPath, name);
    if (url.isEmpty())
        showInfo(tr("没有IP"));
    else if (m_host->httpGetRequest(url))
        m_host->setSdEngraveStarted(true);
}

void QFtpDemo::engraveStopFun()
{
    m_host->interruptLaser();
}

void QFtpDemo::engravePauseFun()
{
    m_host->pauseOrResume();
}

// No events are processed here: the client works from the event loop, so
// clicks in the middle of a transfer arrive anyway.
void QFtpDemo::updateDataTransferProgress(qint64 done, qint64 total)
{
    const qint64 scale = total > INT_MAX ? total / INT_MAX + 1 : 1;
    progressBar->setMaximum(int(total / scale));
    progressBar->setValue(int(done / scale));
}

void QFtpDemo::transferStarted(int id, QFileDevice *file)
{
    m_transferIds.insert(id);
    if (file) {
        m_transferFile = file;
        m_transferFileId = id;
    }
    refreshTransferButtons();
}

// Gives the finished download its name; the error text when that fails.
QString QFtpDemo::storeDownload(int id)
{
    auto *download = qobject_cast<QSaveFile *>(m_transferFile);
    if (!download || id != m_transferFileId || download->commit())
        return QString();
    return download->errorString();
}

void QFtpDemo::transferFinished(int id)
{
    m_transferIds.remove(id);
    if (id == m_transferFileId)
        discardTransferFile();
    progressBar->setValue(0);
    refreshTransferButtons();
}

// The client drops queued commands after a failure or an abort and reports
// nothing for them, nor for a transfer it was running when it goes.
void QFtpDemo::abandonTransfers()
{
    m_transferIds.clear();
    discardTransferFile();
    refreshTransferButtons();
}

// Closes the local file; a download not stored by now is removed.
void QFtpDemo::discardTransferFile()
{
    delete m_transferFile;
    m_transferFile = nullptr;
    m_transferFileId = 0;
}

// One local file at a time: no download nor upload while one runs.
void QFtpDemo::refreshTransferButtons()
{
    btn_sdCardOptionInterrupt->setEnabled(!m_transferIds.isEmpty());
    btn_sdCardDownload->setEnabled(!m_transferFile);
    btn_sdCardUpload->setEnabled(!m_transferFile);
}
