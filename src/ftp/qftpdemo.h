#pragma once

#include "ftptypes.h"
#include "qurlinfo.h"

#include <QHash>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QString>
#include <QTreeWidget>

class QFileDevice;
class QFtp;
class SdCardHost;

// The SD-card drawer of the main window: an FTP connection to the card of the
// machine's Wi-Fi module, its directories in a tree, moving between them,
// downloads, uploads (a chosen file, or the loaded job as "temp.nc"), deletes,
// and the start, pause and stop of a job stored on the card.
//
// The connection is opened and closed with the connect button only. At most
// one local file is in transfer at a time; a download is written beside its
// target and takes its name only once complete, so a failed, cancelled or
// abandoned download leaves nothing behind and an older file of that name
// untouched. The FTP password is never logged nor shown.
class QFtpDemo : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *kDefaultFtpUser = "1";
    static constexpr const char *kDefaultFtpPassword = "1";
    static constexpr quint16 kDefaultFtpPort = 21;
    static constexpr int kDefaultFtpTimeout = 30000;

    QFtpDemo(SdCardHost *host, QObject *parent);
    ~QFtpDemo() override;

    // The drawer's widgets, all handed over before initConnections().
    void setConnectBtn(QPushButton *button) { btn_sdCardConnect = button; }
    void setDirBackBtn(QPushButton *button) { btn_dir_back = button; }
    void setDownloadBtn(QPushButton *button) { btn_sdCardDownload = button; }
    void setUploadBtn(QPushButton *button) { btn_sdCardUpload = button; }
    void setUpload2Btn(QPushButton *button) { btn_sdCardUpload_2 = button; }
    void setOptionInterruptBtn(QPushButton *button) { btn_sdCardOptionInterrupt = button; }
    void setDelBtn(QPushButton *button) { btn_sdCardDel = button; }
    void setEngravingBtn(QPushButton *button) { btn_sdCardEngraving = button; }
    void setStopBtn(QPushButton *button) { btn_sdCardStop = button; }
    void setPauseBtn(QPushButton *button) { btn_sdCardPause = button; }
    void setProgressBar(QProgressBar *bar) { progressBar = bar; }
    void setTreeWidget(QTreeWidget *tree) { treeWidget = tree; }
    void setInfoLabel(QLabel *label) { label_scCardInfo = label; }
    void setCurrentPathLabel(QLabel *label) { label_currentSDCardPath = label; }

    void initConnections();
    // Captions in the current language for what the panel shows now.
    void retranslate();

    // The log-in and port of the module's FTP server and the time the server
    // may stay silent; they act from the next connection on.
    QString ftpUser() const { return m_ftpUser; }
    void setFtpUser(const QString &user) { m_ftpUser = user; }
    QString ftpPassword() const { return m_ftpPassword; }
    void setFtpPassword(const QString &password) { m_ftpPassword = password; }
    quint16 ftpPort() const { return m_ftpPort; }
    void setFtpPort(quint16 port) { m_ftpPort = port; }
    int ftpTimeout() const { return m_ftpTimeout; }
    void setFtpTimeout(int msec) { m_ftpTimeout = msec; }

    // True while a connection is open; otherwise asks the user to open one.
    bool checkFtpConnected();
    bool hasConnection() const { return !m_ftp.isNull(); }
    QString currentPath() const { return m_currentPath; }

    static QString sizeToString(qint64 bytes);

public slots:
    // Opens the connection, or closes the one that is open.
    void connectFun();
    void uploadDataFun(const QByteArray &data);

signals:
    void upload2Clicked();

private slots:
    void dirBackFun();
    void downloadFun();
    void uploadFun();
    void uploadFun2();
    void canelOptionFun();
    void fileDelFun();
    void engraveFun();
    void engraveStopFun();
    void engravePauseFun();
    void processItem(QTreeWidgetItem *item, int column);
    void currentIntemChangedFun(QTreeWidgetItem *current, QTreeWidgetItem *previous);

    void ftpCommandStarted(int id);
    void ftpCommandFinished(int id, bool error);
    void addToList(const QUrlInfo &urlInfo);
    void updateDataTransferProgress(qint64 done, qint64 total);

private:
    // Columns of a listed entry; the header shows the first two only.
    enum Column { NameColumn = 0, SizeColumn = 1, KindColumn = 2, GroupColumn = 3, DateColumn = 4 };

    void openConnection();
    void closeConnection();
    void clearListing();
    void changeDirectory(const QString &path);
    void relistAfterChange();
    void listingFinished(bool failed);
    void showInfo(const QString &text);

    bool ask(const QString &question) const;
    QTreeWidgetItem *selectedFile() const;
    QString toServerName(const QString &name) const;
    QString fromServerName(const QString &name) const;

    void transferStarted(int id, QFileDevice *file);
    QString storeDownload(int id);
    void transferFinished(int id);
    void abandonTransfers();
    void discardTransferFile();
    void refreshTransferButtons();

    SdCardHost *m_host;
    QPointer<QFtp> m_ftp;
    QHash<QString, bool> m_isDirectory;
    QString m_currentPath;
    QString m_selectName;
    QFileDevice *m_transferFile = nullptr;
    int m_transferFileId = 0;         // the command that uses m_transferFile
    QSet<int> m_transferIds;          // uploads and downloads not yet finished

    QString m_ftpUser = QString::fromLatin1(kDefaultFtpUser);
    QString m_ftpPassword = QString::fromLatin1(kDefaultFtpPassword);
    quint16 m_ftpPort = kDefaultFtpPort;
    int m_ftpTimeout = kDefaultFtpTimeout;

    QPointer<QPushButton> btn_sdCardConnect;
    QPointer<QPushButton> btn_dir_back;
    QPointer<QPushButton> btn_sdCardDownload;
    QPointer<QPushButton> btn_sdCardUpload;
    QPointer<QPushButton> btn_sdCardUpload_2;
    QPointer<QPushButton> btn_sdCardOptionInterrupt;
    QPointer<QPushButton> btn_sdCardDel;
    QPointer<QPushButton> btn_sdCardEngraving;
    QPointer<QPushButton> btn_sdCardStop;
    QPointer<QPushButton> btn_sdCardPause;
    QPointer<QProgressBar> progressBar;
    QPointer<QTreeWidget> treeWidget;
    QPointer<QLabel> label_scCardInfo;
    QPointer<QLabel> label_currentSDCardPath;
};
