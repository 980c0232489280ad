/*
 * Drives the drawer's controller through real widgets against an FTP server on this computer, and
 * checks the texts, the list and the files that result. Drawer holds the widgets and wires them
 * up; FakeHost takes the main window's place and records what it is asked. Network work goes on in
 * the event loop, so results are awaited with the QTRY macros. Dialogs block the click that opens
 * them, so their answer is arranged before the click. Most tests share one server, whose folder is
 * emptied before each of them; tests that stop a server start their own.
 */
#include "ftpserverfixture.h"
#include "modalanswer.h"
#include "qftpdemo.h"
#include "sdcardhost.h"
#include "sdjobstarturl.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString kUser = QStringLiteral("sdcard");
const QString kPassword = QStringLiteral("s3cret-pass");

// The main window as the drawer sees it: it records the requests and answers
// them as told.
class FakeHost : public SdCardHost
{
public:
    QString getDeviceIp() const override { return address; }
    // The request is recorded even when it is told to fail, so a test can tell a request that
    // failed from one that was never made.
    bool httpGetRequest(const QString &url) override
    {
        requests << url;
        return requestsSucceed;
    }
    void setSdEngraveStarted(bool started) override { startedFlags << started; }
    void pauseOrResume() override { ++pauses; }
    void interruptLaser() override { ++interrupts; }

    QString address;
    bool requestsSucceed = true;
    QStringList requests;
    QList<bool> startedFlags;
    int pauses = 0;
    int interrupts = 0;
};

// The drawer's widgets as the main form holds them, with the controller
// built the way the window builds it. The widgets go before the controller,
// as the form's do before the window's other children.
struct Drawer
{
    // The widgets are members and already exist when this body runs, so their addresses can be
    // handed over, although they are declared after the controller's pointer.
    explicit Drawer(const FtpServerFixture &server, const QString &address = QStringLiteral("127.0.0.1:8080"))
    {
        host.address = address;
        demo = new QFtpDemo(&host, &window);
        demo->setConnectBtn(&connectButton);
        demo->setDirBackBtn(&backButton);
        demo->setDownloadBtn(&downloadButton);
        demo->setUploadBtn(&uploadButton);
        demo->setUpload2Btn(&upload2Button);
        demo->setOptionInterruptBtn(&interruptButton);
        demo->setDelBtn(&deleteButton);
        demo->setEngravingBtn(&engraveButton);
        demo->setStopBtn(&stopButton);
        demo->setPauseBtn(&pauseButton);
        demo->setProgressBar(&progress);
        demo->setTreeWidget(&tree);
        demo->setInfoLabel(&info);
        demo->setCurrentPathLabel(&path);
        // Comes after the widgets have been handed over, as it needs them for its connections.
        // User, password and port can follow, because nothing connects to the server until the
        // button is clicked.
        demo->initConnections();
        demo->setFtpUser(server.user());
        demo->setFtpPassword(server.password());
        demo->setFtpPort(server.port());
    }

    QStringList names() const
    {
        QStringList result;
        for (int row = 0; row < tree.topLevelItemCount(); ++row)
            result << tree.topLevelItem(row)->text(0);
        return result;
    }
    // Looks for the exact text in the first column and gives null if the row is not there.
    // select() and open() pass the result on unchecked, so wait for the listing before calling
    // them.
    QTreeWidgetItem *item(const QString &name) const
    {
        const QList<QTreeWidgetItem *> found = tree.findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    void select(const QString &name) { tree.setCurrentItem(item(name)); }
    // Emits the tree's own signal in place of a double click, so the window need not be shown.
    void open(const QString &name) { emit tree.itemActivated(item(name), 0); }

    // Declared first and so destroyed last: the controller, its child, goes after the widgets and
    // the host. Its destructor must not touch either of them. The widgets have no parent here, so
    // the window does not delete them a second time.
    QWidget window;
    FakeHost host;
    // Turns null when the controller is deleted, which one row of transferCutShortLeavesNothing
    // does in the middle of a download.
    QPointer<QFtpDemo> demo;
    QPushButton connectButton, backButton, downloadButton, uploadButton, upload2Button, interruptButton,
        deleteButton, engraveButton, stopButton, pauseButton;
    QProgressBar progress;
    QTreeWidget tree;
    QLabel info;
    QLabel path;
};

// Pollers waiting for a modal window; those left over by a test go with it.
QObject &modalPollers()
{
    static QObject pollers;
    return pollers;
}

// Acts on the next modal window that the filter takes, as soon as it is up.
void onNextModal(std::function<bool(QWidget *)> act)
{
    // A modal dialog runs an event loop of its own inside the click that opened it. A timer keeps
    // firing there, while code after the click has to wait.
    auto *poll = new QTimer(&modalPollers());
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        QWidget *modal = QApplication::activeModalWidget();
        // If the filter declines a window, the timer goes on and the next modal window gets its
        // turn.
        if (modal && act(modal)) {
            poll->stop();
            // Deleted later, because this code runs inside the timer's own signal.
            poll->deleteLater();
        }
    });
    poll->start();
}

void answerNextBox(QMessageBox::StandardButton answer, QString *text = nullptr)
{
    onNextModal([answer, text](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // Other modal windows, such as a file dialog, are left alone.
        if (!box)
            return false;
        // Copied before the click, as the click closes the box. The string must live until then,
        // which holds for a local variable of the test that makes the click.
        if (text)
            *text = box->text();
        box->button(answer)->click();
        return true;
    });
}

// The size must be a multiple of 4: the generator fills whole 32-bit numbers, and up to three
// bytes at the end would stay uninitialized. The sizes used here, such as 200000 and 4000, all
// divide evenly.
QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

QStringList entriesOf(const QString &folder)
{
    // Hidden entries count too, so a temporary file with a leading dot would also show up as a
    // leftover.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// initTestCase() runs once, init() and cleanup() around each test and each row of a table. The
// server therefore keeps running between tests while its folder starts out empty.
class tst_SdCard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sizeText_data();
    void sizeText();
    void jobStartUrl_data();
    void jobStartUrl();
    void hostOfAddress_data();
    void hostOfAddress();

    void noAddressKeepsTheClientUntilTheNextClick();
    void loginFailureIsShownWithoutThePassword();
    void rootListing();
    void thousandFilesAreListed();
    void directoriesInAndOut();
    void loadedJobIsUploadedAsTempNc();
    void chosenFileIsUploaded();
    void downloadStoresTheFile();
    void failedDownloadKeepsTheOlderFile();
    void transferCutShortLeavesNothing_data();
    void transferCutShortLeavesNothing();
    void deleteAsksAndRelists_data();
    void deleteAsksAndRelists();
    void namesOutsideLatin1();
    void engraveStartsTheJob_data();
    void engraveStartsTheJob();
    void pauseStopAndEditAreaUpload();
    void droppedServerLeavesTheDrawerUsable();

private:
    // A failed check inside this helper returns from the helper alone: the failure is recorded,
    // but the calling test goes on.
    void connectAndList(Drawer &drawer);

    FtpServerFixture m_card{kUser, kPassword};
};

void tst_SdCard::initTestCase()
{
    // The main window reads names in UTF-8, like the card's server.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    // If the server does not start, Qt Test skips the remaining tests, so none of them has to
    // check for it again.
    QVERIFY2(m_card.start(), qPrintable(m_card.errorString()));
}

void tst_SdCard::init()
{
    for (const QString &entry : entriesOf(m_card.rootPath())) {
        const QString path = m_card.localPath(entry);
        // Folders and files need different calls, and a folder goes with everything in it. An
        // entry that cannot be removed fails the test here, before it could turn up in a listing.
        QVERIFY(QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path));
    }
}

void tst_SdCard::cleanup()
{
    qDeleteAll(modalPollers().children());
}

void tst_SdCard::connectAndList(Drawer &drawer)
{
    drawer.connectButton.click();
    // The label changes with the click itself, before the server has answered, so it says nothing
    // about the login.
    QCOMPARE(drawer.connectButton.text(), QStringLiteral("关闭(sdCrad)连接"));
    // The path is the sign that the root listing is complete: rootListing and
    // thousandFilesAreListed read the rows right after this without waiting.
    QTRY_COMPARE(drawer.path.text(), QStringLiteral("/"));
}

// --- Widget-free parts ------------------------------------------------------

void tst_SdCard::sizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("bytes") << qint64(512) << "512 B";
    QTest::newRow("nothing") << qint64(0) << "0 B";
    QTest::newRow("kilobytes") << qint64(1536) << "1.5 KB";
    QTest::newRow("megabyte") << qint64(1048576) << "1 MB";
    // 1234567 / 1048576 = 1.177374..., shown with six significant digits.
    QTest::newRow("six digits") << qint64(1234567) << "1.17737 MB";
    // 2 GiB is 2147483648 bytes, one more than a 32-bit int can hold. The cast comes before the
    // shift, so the shift is done in 64 bits.
    QTest::newRow("2 GiB keeps its size") << (qint64(2) << 30) << "2 GB";
    QTest::newRow("5 GiB beyond 32 bits") << (qint64(5) << 30) << "5 GB";
    // 2 to the 50th is 1024 times 2 to the 40th. There is no unit after TB, so the number grows
    // past 1023 instead.
    QTest::newRow("terabytes stay the last unit") << (qint64(1) << 50) << "1024 TB";
    QTest::newRow("negative") << qint64(-1) << "Invalid Size";
}

void tst_SdCard::sizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(QFtpDemo::sizeToString(bytes), text);
}

void tst_SdCard::jobStartUrl_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");
    const QString head = QStringLiteral("http://192.168.4.1/command?commandText=%5BESP220%5D");
    QTest::newRow("a.nc in jobs") << "/jobs" << "a.nc" << head + "/jobs/a.nc&PAGEID=0";
    // The root is the empty string, not "/": the slash before the name comes from joining, and a
    // root of "/" would not match that form.
    QTest::newRow("root") << "" << "temp.nc" << head + "/temp.nc&PAGEID=0";
    QTest::newRow("two levels") << "/jobs/sub" << "b.NC" << head + "/jobs/sub/b.NC&PAGEID=0";
    // Left as they are, & would start a new parameter and # would cut the URL off. The slashes
    // between folders stay, as they separate the path.
    QTest::newRow("URL characters") << "/my jobs" << "a&b #1+50%?.nc"
                                    << head + "/my%20jobs/a%26b%20%231%2B50%25%3F.nc&PAGEID=0";
    // Other characters are encoded as their UTF-8 bytes, so é becomes %C3%A9.
    QTest::newRow("not ASCII") << "/雕刻" << "é.nc" << head + "/%E9%9B%95%E5%88%BB/%C3%A9.nc&PAGEID=0";
}

void tst_SdCard::jobStartUrl()
{
    QFETCH(QString, directory);
    QFETCH(QString, name);
    QFETCH(QString, url);
    QCOMPARE(SdJobStartUrl::url(QStringLiteral("192.168.4.1"), directory, name), url);
    // The address must be a bare host. An empty one, or one with a path, a user or a scheme, gives
    // an empty URL, whatever the folder and name of the row.
    for (const char *address : {"", "192.168.4.1/x?", "user@192.168.4.1", "http://192.168.4.1"})
        QCOMPARE(SdJobStartUrl::url(QLatin1String(address), directory, name), QString());
}

void tst_SdCard::hostOfAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("host");
    QTest::newRow("address") << "192.168.4.1" << "192.168.4.1";
    // The port belongs to HTTP; FTP has its own, so it is cut off here. The URL that starts a job
    // keeps it, as the table of engraveStartsTheJob shows.
    QTest::newRow("with HTTP port") << "192.168.4.1:80" << "192.168.4.1";
    QTest::newRow("host name with port") << "module.local:8080" << "module.local";
    QTest::newRow("blank") << "  " << "";
}

void tst_SdCard::hostOfAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, host);
    QCOMPARE(SdJobStartUrl::hostOfAddress(address), host);
}

// --- Against the card's FTP server ------------------------------------------

void tst_SdCard::noAddressKeepsTheClientUntilTheNextClick()
{
    Drawer drawer(m_card, QString());
    QCOMPARE(drawer.path.text(), QString());   // no folder before the card is reached
    QVERIFY(!drawer.backButton.isEnabled());
    QVERIFY(!drawer.interruptButton.isEnabled());
    QVERIFY(!drawer.demo->checkFtpConnected());
    QCOMPARE(drawer.info.text(), QStringLiteral("请先打开(sdCard)连接"));

    drawer.connectButton.click();
    QCOMPARE(drawer.info.text(), QStringLiteral("没有IP"));
    // True although no server was reached: it tells that a client exists, not that a login
    // succeeded. The next click therefore closes that client instead of trying again.
    QVERIFY(drawer.demo->checkFtpConnected());
    drawer.connectButton.click();
    QCOMPARE(drawer.connectButton.text(), QStringLiteral("打开(sdCard)连接"));
    QVERIFY(!drawer.demo->checkFtpConnected());
}

void tst_SdCard::loginFailureIsShownWithoutThePassword()
{
    Drawer drawer(m_card);
    const QString wrong = QStringLiteral("wrong-secret");
    // Replaces the right password, which the constructor has set, before the click that logs in.
    drawer.demo->setFtpPassword(wrong);
    drawer.connectButton.click();
    QTRY_VERIFY(drawer.info.text().startsWith(QStringLiteral("登录出现错误:")));
    QVERIFY(!drawer.info.text().contains(wrong));
    QCOMPARE(drawer.tree.topLevelItemCount(), 0);
}

void tst_SdCard::rootListing()
{
    QVERIFY(m_card.writeFile(QStringLiteral("temp.nc"), QByteArray(1536, 'G')));
    QVERIFY(m_card.makeFolder(QStringLiteral("jobs")));
    Drawer drawer(m_card);
    connectAndList(drawer);

    QCOMPARE(drawer.info.text(), QStringLiteral("登录成功"));
    QCOMPARE(drawer.tree.headerItem()->text(0), QStringLiteral("名字"));
    QCOMPARE(drawer.tree.headerItem()->text(1), QStringLiteral("文件大小"));
    QTreeWidgetItem *file = drawer.item(QStringLiteral("temp.nc"));
    QTreeWidgetItem *folder = drawer.item(QStringLiteral("jobs"));
    QVERIFY(file && folder);
    QCOMPARE(file->text(1), QStringLiteral("1.5 KB"));
    QCOMPARE(file->text(2), QStringLiteral("-"));
    QCOMPARE(file->text(4), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    QCOMPARE(folder->text(2), QStringLiteral("d"));
    QVERIFY(!file->icon(0).isNull() && !folder->icon(0).isNull());
    // Comparing the drawn images shows that the two icons differ; the check before it shows only
    // that both exist.
    QVERIFY(file->icon(0).pixmap(16).toImage() != folder->icon(0).pixmap(16).toImage());
    QVERIFY(drawer.tree.isEnabled());

    drawer.select(QStringLiteral("temp.nc"));
    QVERIFY(drawer.deleteButton.isEnabled() && drawer.engraveButton.isEnabled());
    // Delete and engrave are for files, so moving the selection to a folder has to disable both
    // again.
    drawer.select(QStringLiteral("jobs"));
    QVERIFY(!drawer.deleteButton.isEnabled() && !drawer.engraveButton.isEnabled());
}

void tst_SdCard::thousandFilesAreListed()
{
    // The number is padded to four digits, job0000.nc to job0999.nc, so the names are distinct and
    // the first and last can be looked up below.
    for (int i = 0; i < 1000; ++i)
        QVERIFY(m_card.writeFile(QStringLiteral("job%1.nc").arg(i, 4, 10, QLatin1Char('0')), "G0\n"));
    Drawer drawer(m_card);
    connectAndList(drawer);
    QCOMPARE(drawer.tree.topLevelItemCount(), 1000);
    QVERIFY(drawer.item(QStringLiteral("job0000.nc")) && drawer.item(QStringLiteral("job0999.nc")));
}

// Below the first level too: the server lists plain names there.
void tst_SdCard::directoriesInAndOut()
{
    QVERIFY(m_card.writeFile(QStringLiteral("jobs/a.nc"), "G0\n"));
    QVERIFY(m_card.writeFile(QStringLiteral("jobs/sub/b.nc"), "G1\n"));
    Drawer drawer(m_card);
    connectAndList(drawer);

    drawer.open(QStringLiteral("jobs"));
    QTRY_COMPARE(drawer.path.text(), QStringLiteral("/jobs"));
    QVERIFY(drawer.backButton.isEnabled());
    QTRY_COMPARE(drawer.names().size(), 2);
    // If this were taken for a folder, the next step would start from the wrong place and the path
    // would not become /jobs/sub.
    drawer.open(QStringLiteral("a.nc"));   // a file: nothing happens
    drawer.open(QStringLiteral("sub"));
    QTRY_COMPARE(drawer.path.text(), QStringLiteral("/jobs/sub"));
    QTRY_COMPARE(drawer.names(), QStringList{"b.nc"});

    drawer.backButton.click();
    QTRY_COMPARE(drawer.path.text(), QStringLiteral("/jobs"));
    // /jobs still has a parent, so the button stays enabled; it goes off only at the root, two
    // lines of the path further up.
    QVERIFY(drawer.backButton.isEnabled());
    drawer.backButton.click();
    QTRY_COMPARE(drawer.path.text(), QStringLiteral("/"));
    QVERIFY(!drawer.backButton.isEnabled());
    QTRY_COMPARE(drawer.names(), QStringList{"jobs"});
}

void tst_SdCard::loadedJobIsUploadedAsTempNc()
{
    QVERIFY(m_card.writeFile(QStringLiteral("jobs/a.nc"), "G0\n"));
    Drawer drawer(m_card);
    connectAndList(drawer);
    drawer.open(QStringLiteral("jobs"));
    QTRY_COMPARE(drawer.path.text(), QStringLiteral("/jobs"));

    const QByteArray job = "G0X1Y1\nM3S500\nG1X10F1000\nM5\n";
    QVERIFY(drawer.demo->checkFtpConnected());
    // The data goes into the folder that is open, here jobs, always under the name temp.nc.
    drawer.demo->uploadDataFun(job);
    // Checked without waiting: the transfer can be interrupted as soon as the call returns.
    QVERIFY(drawer.interruptButton.isEnabled());
    QTRY_COMPARE(drawer.info.text(), QStringLiteral("已经完成上传"));
    QCOMPARE(m_card.readFile(QStringLiteral("jobs/temp.nc")), job);
    // The listing fills in as it arrives; the upload is selected at its end.
    QTRY_VERIFY(drawer.tree.currentItem()
                && drawer.tree.currentItem()->text(0) == QStringLiteral("temp.nc"));
    QVERIFY(!drawer.interruptButton.isEnabled());
    QCOMPARE(drawer.progress.value(), 0);
}

void tst_SdCard::chosenFileIsUploaded()
{
    QTemporaryDir local;
    const QString source = local.filePath(QStringLiteral("Logo.nc"));
    const QByteArray bytes = randomBytes(200000);
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // Closing writes out what is still buffered, so the drawer reads all 200000 bytes.
    file.close();
    Drawer drawer(m_card);
    connectAndList(drawer);

    // Has to come before the click, which does not return while the file dialog is open.
    chooseInNextFileDialog(source);
    drawer.uploadButton.click();
    QTRY_COMPARE(drawer.info.text(), QStringLiteral("已经完成上传"));
    QCOMPARE(m_card.readFile(QStringLiteral("Logo.nc")), bytes);
    QTRY_VERIFY(drawer.tree.currentItem() && drawer.tree.currentItem()->text(0) == QStringLiteral("Logo.nc"));
    QVERIFY(drawer.uploadButton.isEnabled() && drawer.downloadButton.isEnabled());
}

void tst_SdCard::downloadStoresTheFile()
{
    const QByteArray bytes = randomBytes(300000);
    QVERIFY(m_card.writeFile(QStringLiteral("a.nc"), bytes));
    QTemporaryDir local;
    const QString target = local.filePath(QStringLiteral("copy.nc"));
    Drawer drawer(m_card);
    connectAndList(drawer);
    drawer.select(QStringLiteral("a.nc"));

    chooseInNextFileDialog(target);
    drawer.downloadButton.click();
    QTRY_COMPARE(drawer.info.text(), QStringLiteral("已经完成下载"));
    QFile copy(target);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), bytes);
    // The copy is the only entry, so nothing used during the download stays beside it.
    QCOMPARE(entriesOf(local.path()), QStringList{"copy.nc"});
    QVERIFY(drawer.downloadButton.isEnabled());
    QVERIFY(!drawer.interruptButton.isEnabled());
}

// The file vanished from the card after the listing: the download fails and
// the file of that name on the computer stays as it was.
void tst_SdCard::failedDownloadKeepsTheOlderFile()
{
    QVERIFY(m_card.writeFile(QStringLiteral("gone.nc"), "G0\n"));
    QTemporaryDir local;
    const QString target = local.filePath(QStringLiteral("gone.nc"));
    QFile older(target);
    QVERIFY(older.open(QIODevice::WriteOnly) && older.write("older") == 5);
    older.close();
    Drawer drawer(m_card);
    connectAndList(drawer);
    drawer.select(QStringLiteral("gone.nc"));
    // Removed behind the drawer's back: the row is still listed and selected, so the download
    // starts and the server has to refuse it.
    QVERIFY(QFile::remove(m_card.localPath(QStringLiteral("gone.nc"))));

    chooseInNextFileDialog(target);
    drawer.downloadButton.click();
    QTRY_VERIFY(drawer.info.text().startsWith(QStringLiteral("下载出现错误:")));
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("older"));
    QCOMPARE(entriesOf(local.path()), QStringList{"gone.nc"});
    QVERIFY(drawer.downloadButton.isEnabled());
}

// Cancelled, closed, the drawer gone or the server gone: no partial download
// is left and no file stays open.
void tst_SdCard::transferCutShortLeavesNothing_data()
{
    QTest::addColumn<QString>("cut");
    // The beginning of the text expected afterwards. Closing the connection or destroying the
    // drawer reports no error, so the text from the running download stays.
    QTest::addColumn<QString>("info");
    QTest::newRow("interrupt button") << "interrupt" << "下载出现错误:";
    QTest::newRow("connection closed") << "close" << "正在下载...";
    QTest::newRow("drawer destroyed") << "destroy" << "正在下载...";
    QTest::newRow("server stops") << "server" << "下载出现错误:";
}

void tst_SdCard::transferCutShortLeavesNothing()
{
    QFETCH(QString, cut);
    QFETCH(QString, info);
    // A server of its own, because one row stops it and the shared one must keep running for the
    // other tests.
    FtpServerFixture card(kUser, kPassword);
    QVERIFY2(card.start(), qPrintable(card.errorString()));
    // 32 MiB, large enough that the download is still under way when the first progress arrives.
    QVERIFY(card.writeFile(QStringLiteral("big.nc"), randomBytes(32 << 20)));
    // Declared before the drawer and so destroyed after it: a file the drawer might hold open is
    // closed before the folder is removed.
    QTemporaryDir local;
    Drawer drawer(card);
    connectAndList(drawer);
    drawer.select(QStringLiteral("big.nc"));

    bool locked = false;
    bool acted = false;
    connect(&drawer.progress, &QProgressBar::valueChanged, this, [&](int value) {
        // The bar also changes when it is reset to 0, and cutting the transfer can change it
        // again. The flag makes sure that the cut happens once.
        if (value == 0 || acted)
            return;
        acted = true;
        // Recorded here because the buttons are in this state only during the transfer; the test
        // checks the result once it is back in its own function.
        locked = !drawer.downloadButton.isEnabled() && !drawer.uploadButton.isEnabled()
                 && drawer.interruptButton.isEnabled();
        // In the destroy case the controller is deleted later, since it may still be at work on
        // the progress that led here.
        if (cut == QLatin1String("interrupt"))
            drawer.interruptButton.click();
        else if (cut == QLatin1String("close"))
            drawer.connectButton.click();
        else if (cut == QLatin1String("destroy"))
            drawer.demo->deleteLater();
        else
            card.stop();
    });
    chooseInNextFileDialog(local.filePath(QStringLiteral("big.nc")));
    drawer.downloadButton.click();
    QTRY_VERIFY(acted);
    QVERIFY(locked);
    QTRY_VERIFY(drawer.info.text().startsWith(info));
    // The pointer is null once the drawer is destroyed, and then there is no controller left to
    // enable the button again.
    QTRY_VERIFY(!drawer.demo || drawer.downloadButton.isEnabled());
    QTest::qWait(100);   // anything still on its way
    QCOMPARE(entriesOf(local.path()), QStringList());
    if (drawer.demo)
        QVERIFY(!drawer.interruptButton.isEnabled());
}

void tst_SdCard::deleteAsksAndRelists_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("yes: the emptied folder shows <empty>") << int(QMessageBox::Yes) << QStringList{"<empty>"};
    QTest::newRow("no: the file stays") << int(QMessageBox::No) << QStringList{"a.nc"};
}

void tst_SdCard::deleteAsksAndRelists()
{
    QFETCH(int, answer);
    QFETCH(QStringList, names);
    QVERIFY(m_card.writeFile(QStringLiteral("jobs/a.nc"), "G0\n"));
    Drawer drawer(m_card);
    connectAndList(drawer);
    drawer.open(QStringLiteral("jobs"));
    QTRY_COMPARE(drawer.names(), QStringList{"a.nc"});
    drawer.select(QStringLiteral("a.nc"));

    QString question;
    answerNextBox(QMessageBox::StandardButton(answer), &question);
    drawer.deleteButton.click();
    // No waiting is needed: the click returns only after the box has been answered, and the text
    // was copied before that.
    QCOMPARE(question, QStringLiteral("确认删除a.nc文件?"));
    // After a no the list is unchanged and this passes at once. After a yes it waits for the new
    // listing.
    QTRY_COMPARE(drawer.names(), names);
    QCOMPARE(m_card.exists(QStringLiteral("jobs/a.nc")), answer == QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        // The <empty> row is a notice and not a file, so the tree is disabled and the row cannot
        // be opened or selected by hand.
        QVERIFY(!drawer.tree.isEnabled());
        QCOMPARE(drawer.info.text(), QStringLiteral("该目录为空"));
    }
}

// Names in UTF-8 on the card show as such and reach the server unchanged.
void tst_SdCard::namesOutsideLatin1()
{
    const QString folder = QStringLiteral("作业");
    // Holds characters outside Latin-1, one inside it and a space. The é has a single byte in
    // Latin-1 but two in UTF-8, so mixing up the encodings would change the name.
    const QString name = QStringLiteral("雕刻 é.nc");
    const QByteArray bytes = randomBytes(4000);
    QVERIFY(m_card.writeFile(folder + '/' + name, bytes));
    QTemporaryDir local;
    Drawer drawer(m_card);
    connectAndList(drawer);
    drawer.open(folder);
    QTRY_COMPARE(drawer.names(), QStringList{name});

    drawer.select(name);
    chooseInNextFileDialog(local.filePath(QStringLiteral("copy.nc")));
    drawer.downloadButton.click();
    QTRY_COMPARE(drawer.info.text(), QStringLiteral("已经完成下载"));
    QFile copy(local.filePath(QStringLiteral("copy.nc")));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), bytes);

    answerNextBox(QMessageBox::Yes);
    drawer.deleteButton.click();
    QTRY_COMPARE(drawer.names(), QStringList{"<empty>"});
    QVERIFY(!m_card.exists(folder + '/' + name));
}

void tst_SdCard::engraveStartsTheJob_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("moduleAnswers");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QList<bool>>("started");
    const QString module = QStringLiteral("127.0.0.1:8080");
    const QString url = QStringLiteral("http://127.0.0.1:8080/command?commandText=%5BESP220%5D/jobs/a.nc&PAGEID=0");
    const int yes = QMessageBox::Yes;
    QTest::newRow("a.nc in jobs") << "a.nc" << module << yes << true << QStringList{url} << QList<bool>{true};
    // The request goes out, but the job counts as started only if the module answers, so no flag
    // is recorded.
    QTest::newRow("module does not answer") << "a.nc" << module << yes << false << QStringList{url} << QList<bool>{};
    QTest::newRow("answered no") << "a.nc" << module << int(QMessageBox::No) << true << QStringList{} << QList<bool>{};
    QTest::newRow("not a job") << "notes.txt" << module << yes << true << QStringList{} << QList<bool>{};
    // Something follows the host here, so no URL can be built and no request is made.
    QTest::newRow("not a module address") << "a.nc" << "127.0.0.1/x?y=" << yes << true << QStringList{}
                                          << QList<bool>{};
}

void tst_SdCard::engraveStartsTheJob()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(int, answer);
    QFETCH(bool, moduleAnswers);
    QFETCH(QStringList, requests);
    QFETCH(QList<bool>, started);
    QVERIFY(m_card.writeFile(QStringLiteral("jobs/") + name, "G0\n"));
    Drawer drawer(m_card);
    drawer.host.requestsSucceed = moduleAnswers;
    connectAndList(drawer);
    drawer.open(QStringLiteral("jobs"));
    QTRY_COMPARE(drawer.names(), QStringList{name});
    drawer.select(name);
    drawer.engraveButton.setEnabled(true);   // the window may enable it for any file
    // Changed only now, because connecting and listing needed a working address.
    drawer.host.address = address;

    QString question;
    answerNextBox(QMessageBox::StandardButton(answer), &question);
    drawer.engraveButton.click();
    // The question comes up in each row, even for a name or address that is turned down, so a
    // refusal shows after the answer and not in place of the question.
    QCOMPARE(question, QStringLiteral("确认雕刻%1文件?").arg(name));
    QCOMPARE(drawer.host.requests, requests);
    QCOMPARE(drawer.host.startedFlags, started);
    if (address != QLatin1String("127.0.0.1:8080"))
        QCOMPARE(drawer.info.text(), QStringLiteral("没有IP"));
}

void tst_SdCard::pauseStopAndEditAreaUpload()
{
    Drawer drawer(m_card);
    QSignalSpy upload2(drawer.demo.data(), &QFtpDemo::upload2Clicked);
    // The drawer is not connected here: these buttons act on the machine through the host, or emit
    // a signal, and need no card.
    drawer.pauseButton.click();
    drawer.stopButton.click();
    drawer.upload2Button.click();
    QCOMPARE(drawer.host.pauses, 1);
    QCOMPARE(drawer.host.interrupts, 1);
    QCOMPARE(upload2.count(), 1);
    QVERIFY(drawer.host.requests.isEmpty());
}

// The server goes mid-session: what follows fails with a message and the
// connect button starts afresh.
void tst_SdCard::droppedServerLeavesTheDrawerUsable()
{
    FtpServerFixture card(kUser, kPassword);
    QVERIFY2(card.start(), qPrintable(card.errorString()));
    QVERIFY(card.writeFile(QStringLiteral("jobs/a.nc"), "G0\n"));
    Drawer drawer(card);
    connectAndList(drawer);
    card.stop();

    drawer.open(QStringLiteral("jobs"));
    // The wording is left open, as it depends on how the connection broke. It only has to be there
    // and differ from the login message.
    QTRY_VERIFY(!drawer.info.text().isEmpty() && drawer.info.text() != QStringLiteral("登录成功"));
    QCOMPARE(drawer.tree.topLevelItemCount(), 0);
    // An upload on the dead connection must end with a message too, and must not leave the
    // interrupt button enabled.
    drawer.demo->uploadDataFun("G0\n");
    QTRY_VERIFY(drawer.info.text().startsWith(QStringLiteral("上传出现错误:")));
    QVERIFY(!drawer.interruptButton.isEnabled());

    QVERIFY2(card.start(), qPrintable(card.errorString()));
    // The restarted server may listen on another port, so the drawer is told before it connects
    // again.
    drawer.demo->setFtpPort(card.port());
    // This click closes the old client, as the label shows; the click inside connectAndList() then
    // opens a new one.
    drawer.connectButton.click();
    QCOMPARE(drawer.connectButton.text(), QStringLiteral("打开(sdCard)连接"));
    connectAndList(drawer);
    QTRY_COMPARE(drawer.names(), QStringList{"jobs"});
}

// Returns the number of failed tests, to which main() adds the failures of the window tests.
int runSdCardTests(int argc, char **argv)
{
    tst_SdCard tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_sdcard.moc"
