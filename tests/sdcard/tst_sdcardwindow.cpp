#include "dialogconnectcomlist.h"
#include "frmmain.h"
#include "frmsettings.h"
#include "ftpserverfixture.h"
#include "grblprotocol.h"
#include "grblsettingsmirror.h"
#include "mainwindowrig.h"
#include "myprogress.h"
#include "networksetting.h"
#include "qftpdemo.h"
#include "sdcardscrollarea.h"
#include "wifistandin.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace GrblProtocol;

namespace {

// The FTP fixture is built with this pair and init() gives the same pair to the window, so a
// change here reaches both ends.
const QString kUser = QStringLiteral("sdcard");
const QString kPassword = QStringLiteral("s3cret-pass");
// Compared with the raw request target, so it stays percent-encoded: %5B and %5D are the brackets
// of "[ESP220]", and the file's path follows them directly.
const QByteArray kJobStart = "/command?commandText=%5BESP220%5D/jobs/a.nc&PAGEID=0";

// Answers every message box that opens, with its default button, and keeps
// the texts.
class BoxAnswerer : public QObject
{
public:
    // A modal box runs its own event loop, in which this timer keeps firing, so boxes get answered
    // even while the code that opened them is blocked. Polling starts with construction and ends
    // with the object.
    BoxAnswerer()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // A box can still be the active one on a later tick, after it has been handled;
            // without this check its text would be recorded twice and the box counts in the tests
            // would be wrong.
            if (!box || m_answered.contains(box))
                return;
            m_answered << box;
            texts << box->text();
            // The click runs from the event loop rather than inside this slot, and with the box as
            // context it is dropped if the box is destroyed first.
            QTimer::singleShot(0, box, [box] {
                if (QAbstractButton *button = box->defaultButton())
                    button->click();
                else
                    box->accept();
            });
        });
        m_timer.start();
    }

    QStringList texts;

private:
    QTimer m_timer;
    // QPointer entries turn null when their box is deleted, so a later box at the same address
    // still counts as new.
    QList<QPointer<QMessageBox>> m_answered;
};

// Builds a report with two coordinates and the tail placed inside the brackets: "Run" with
// "|SD:37.8,/jobs/a.nc" gives "<Run|MPos:1.000,2.000|FS:0,0|SD:37.8,/jobs/a.nc>".
QString statusLine(const char *state, const QString &tail = QString())
{
    return QStringLiteral("<%1|MPos:1.000,2.000|FS:0,0%2>").arg(QLatin1String(state), tail);
}

} // namespace

class tst_SdCardWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void statusReportWithoutZ();
    void sdProgressShowsWholePercents();
    void garbageAndLineEnds();
    void bannerIdentifiesAsOverSerial();
    void cardJobRunsToOneJobDoneBox();
    void interruptedJobLeavesNothingForTheNext();
    void cardJobEndedWhileAskingIsLeftAlone();
    void loadedJobIsUploadedOverWifi();

private:
    // Hands a line to the handler directly, with no request or polling in between, so its effect
    // can be checked on the next line.
    void feed(const QString &line) { m_window->httpReturnedMessagesHandle(line); }
    QString label(const char *name) const { return m_window->findChild<QLabel *>(QLatin1String(name))->text(); }
    template<typename T> T *child(const char *name) const { return m_window->findChild<T *>(QLatin1String(name)); }
    // Null while the name is not in the list, which lets QTRY_VERIFY wait for a listing to arrive.
    QTreeWidgetItem *listed(const QString &name) const;
    void connectWifi(WifiStandIn &module);
    void startCardJob();

    FtpServerFixture m_card{kUser, kPassword};
    // Owns the window that m_window points to; both are replaced for each test.
    std::unique_ptr<MainWindowRig> m_rig;
    frmMain *m_window = nullptr;
};

void tst_SdCardWindow::initTestCase()
{
    QVERIFY2(m_card.start(), qPrintable(m_card.errorString()));
    QVERIFY(m_card.writeFile(QStringLiteral("jobs/a.nc"), "G0X1\n"));
}

void tst_SdCardWindow::init()
{
    m_rig = std::make_unique<MainWindowRig>();
    m_window = &m_rig->open();
    m_window->findChild<frmSettings *>()->setQueryStateTime(20);
    m_window->findChild<frmSettings *>()->setHttpQueryStateTime(50);
    m_window->findChild<QFtpDemo *>()->setFtpUser(kUser);
    m_window->findChild<QFtpDemo *>()->setFtpPassword(kPassword);
    m_window->findChild<QFtpDemo *>()->setFtpPort(m_card.port());
    // The mirror is a single shared instance that outlives the window. One test sets its X travel
    // to 300 and expects 200 beforehand, so each test starts from a default-built one.
    GrblSettingsMirror::instance() = GrblSettingsMirror();
}

void tst_SdCardWindow::cleanup()
{
    m_rig.reset();
    m_window = nullptr;
    // The server's folder is shared by all tests; an upload left behind could satisfy a later
    // test's wait without a new upload.
    QFile::remove(m_card.localPath(QStringLiteral("temp.nc")));
}

QTreeWidgetItem *tst_SdCardWindow::listed(const QString &name) const
{
    // Without the recursive flag findItems() looks at top-level items alone, so this finds entries
    // of the folder shown at the moment.
    const QList<QTreeWidgetItem *> items = child<QTreeWidget>("treeWidget")->findItems(name, Qt::MatchExactly);
    return items.isEmpty() ? nullptr : items.first();
}

// The drawer slides in and opens the card's connection with the link.
void tst_SdCardWindow::connectWifi(WifiStandIn &module)
{
    m_window->findChild<DialogConnectComList *>()->setIpText(module.address());
    // Emitting the dialog's signal takes the place of the user's choice. The address has to be set
    // before it, and the link is expected to be up as soon as the emit returns.
    emit m_window->findChild<DialogConnectComList *>()->wirelessConnection();
    QVERIFY(m_window->isWifiConnected());
    QVERIFY(m_window->findChild<QFtpDemo *>()->hasConnection());
    // The folder listing and the slide of the drawer finish later in the event loop, so these two
    // are waited for.
    QTRY_VERIFY(listed(QStringLiteral("jobs")));
    QTRY_COMPARE(child<sdCardScrollarea>("scrollArea_sdFileList")->width(), sdCardScrollarea::kOpenWidth);
}

// "a.nc" in "jobs", started from the drawer.
void tst_SdCardWindow::startCardJob()
{
    auto *tree = child<QTreeWidget>("treeWidget");
    // Activating the folder item enters it; "a.nc" can be selected once the new listing has
    // replaced the old one.
    emit tree->itemActivated(listed(QStringLiteral("jobs")), 0);
    QTRY_VERIFY(listed(QStringLiteral("a.nc")));
    tree->setCurrentItem(listed(QStringLiteral("a.nc")));
    // The click opens a confirmation box, so callers arm its answer before they call this helper.
    child<QPushButton>("btn_sdCardEngraving")->click();
}

void tst_SdCardWindow::statusReportWithoutZ()
{
    // The module's reports come only while its link is up; the window says so otherwise.
    m_window->connection().wifiConnectedFlag() = true;
    feed(QStringLiteral("<Idle|MPos:10.000,20.000|FS:0,0>"));
    QCOMPARE(child<QDoubleSpinBox>("txtMPosX")->value(), 10.0);
    QCOMPARE(child<QDoubleSpinBox>("txtMPosY")->value(), 20.0);
    QCOMPARE(child<QDoubleSpinBox>("txtMPosZ")->value(), 0.0);
    // The two labels differ in spacing: two blanks between the machine coordinates, one between
    // the work coordinates.
    QCOMPARE(label("machinePosLabel"), QStringLiteral("机器坐标(X Y Z) : 10  20  0"));
    QCOMPARE(label("workPosLabel"), QStringLiteral("工作坐标(X Y Z) : 10 20 0"));
    QCOMPARE(child<QLineEdit>("txtStatus")->text(), QStringLiteral("Idle"));

    // "Sleep" is not shown under its own name; the status field falls back to "Unknown".
    feed(QStringLiteral("<Sleep|MPos:10.000,20.000|FS:0,0>"));
    QCOMPARE(child<QLineEdit>("txtStatus")->text(), QStringLiteral("Unknown"));
}

void tst_SdCardWindow::sdProgressShowsWholePercents()
{
    feed(statusLine("Run", QStringLiteral("|SD:37.8,/jobs/a.nc")));
    QVERIFY(m_window->connection().sdProgressSeen());
    // The bar is compared by width: the report of 37.8 has to give the same width as 37 and a
    // different one from 38, so the fraction is cut off and not rounded up.
    const int shown = m_window->findChild<myProgress *>()->barWidth();
    m_window->findChild<myProgress *>()->setValue(37);
    QCOMPARE(m_window->findChild<myProgress *>()->barWidth(), shown);
    m_window->findChild<myProgress *>()->setValue(38);
    QVERIFY(m_window->findChild<myProgress *>()->barWidth() != shown);
}

// Nothing of it acts, nothing breaks; a trailing "\r" is no part of a line.
void tst_SdCardWindow::garbageAndLineEnds()
{
    // Sets a known position first, so the label check after the loop shows whether a broken line
    // changed it.
    feed(QStringLiteral("<Idle|MPos:10.000,20.000|FS:0,0>"));
    for (const char *line : {"garbage", "ok", "error:9", "<", "SD:", "<Run|SD:", "$", "=", "$130=", "$$=$",
                             "[MSG:hello]", "\r", "\r\r", "\xff\xfe<Idle", "<Idle|MPos:a,b|SD:x,|FS:,>"})
        feed(QString::fromLatin1(line));
    QCOMPARE(label("machinePosLabel"), QStringLiteral("机器坐标(X Y Z) : 10  20  0"));
    QCOMPARE(m_window->getMachineType(), MachineType::Default);
    // "$130=" without a number must leave the X travel at its default of 200; the same key with a
    // value sets it to 300 below.
    QCOMPARE(GrblSettingsMirror::instance().travelX(), 200.0f);
    QVERIFY(!m_window->connection().sdJobRunning());

    feed(QStringLiteral("$ESP110=AP\r"));
    QCOMPARE(m_window->findChild<NetworkSetting *>()->findChild<QLabel *>(QStringLiteral("label_Mode"))->text(),
             QStringLiteral("AP"));
    feed(QStringLiteral("192.168.4.7\r"));
    QCOMPARE(child<QLabel>("label_IP")->text(), QStringLiteral("192.168.4.7"));
    feed(QStringLiteral("$130=300\r"));
    QCOMPARE(GrblSettingsMirror::instance().travelX(), 300.0f);
}

// The module's information carries the banner, with "\r\n" line ends: the
// model is the one the serial link finds, and an unlock message after it
// keeps it.
void tst_SdCardWindow::bannerIdentifiesAsOverSerial()
{
    WifiStandIn module;
    module.setReportInfo("Grbl 1.1h ['$' for help] KEMBA FW.1.0.2 X1Y1Z0 W2MAX\r\n");
    module.setReportStatus("<Idle|MPos:0.000,0.000,0.000|FS:0,0>\r\n");
    connectWifi(module);
    QCOMPARE(m_window->getMachineType(), MachineType::W2MAX);
    QVERIFY(m_window->property("hasZAxis").toBool());
    QCOMPARE(child<QPushButton>("pushButton_open")->text(), QStringLiteral("W2MAX"));
    // The settings are requested as part of connecting, without any further step by the test.
    QVERIFY(module.commands().contains(QStringLiteral("$$")));

    // Forgets the commands sent while connecting, so the list below holds just what the unlock
    // message sets off.
    module.clearRecord();
    feed(QStringLiteral("[MSG:'$H'|'$X' to unlock]"));
    QCOMPARE(m_window->getMachineType(), MachineType::W2MAX);
    QVERIFY(m_window->property("hasZAxis").toBool());
    QCOMPARE(module.commands(), QStringList({"$$", "M5"}));
}

void tst_SdCardWindow::cardJobRunsToOneJobDoneBox()
{
    WifiStandIn module;
    module.setReportStatus(statusLine("Idle").toLatin1() + "\r\n");
    connectWifi(module);

    QString question;
    answerNextMessageBox(QMessageBox::Yes, &question);
    startCardJob();
    QCOMPARE(question, QStringLiteral("确认雕刻a.nc文件?"));
    QVERIFY(module.targets().contains(kJobStart));
    QVERIFY(m_window->connection().sdEngraveStarted());

    // The machine runs the file; the polls report its progress.
    BoxAnswerer boxes;
    // The report now carries an SD field, which is what marks a card job as running.
    module.setReportStatus(statusLine("Run", QStringLiteral("|SD:10.0,/jobs/a.nc")).toLatin1() + "\r\n");
    QTRY_VERIFY(m_window->connection().sdJobRunning() && m_window->findChild<myProgress *>()->barWidth() > 0);
    const int early = m_window->findChild<myProgress *>()->barWidth();
    module.setReportStatus(statusLine("Run", QStringLiteral("|SD:37.8,/jobs/a.nc")).toLatin1() + "\r\n");
    QTRY_VERIFY(m_window->findChild<myProgress *>()->barWidth() > early);
    QVERIFY(boxes.texts.isEmpty());

    // Cleared before the machine turns idle, so the first two recorded commands are those of the
    // job's end: laser off, then the move.
    module.clearRecord();
    module.setReportStatus(statusLine("Idle").toLatin1() + "\r\n");
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.first().startsWith(QStringLiteral("Job done.\nTime elapsed: 00:00:")));
    QCOMPARE(module.commands().mid(0, 2), QStringList({"M5", "G90 G1 X10 Y200 F6000"}));
    QTRY_VERIFY(m_window->connection().statusTimer().isActive());
    // Counted from the clearing above, so three more polls prove that polling goes on after the
    // job.
    QTRY_VERIFY(module.count("/reportstatus") >= 3);
    QCOMPARE(m_window->findChild<myProgress *>()->barWidth(), 0);

    // A jog afterwards is no card job.
    module.setReportStatus(statusLine("Jog").toLatin1() + "\r\n");
    // Each state is waited for before the next is set; otherwise a poll could miss the jog and the
    // sequence would not be tested.
    QTRY_COMPARE(m_window->connection().queue().machineState(), int(StateJog));
    module.setReportStatus(statusLine("Run").toLatin1() + "\r\n");
    QTRY_COMPARE(m_window->connection().queue().machineState(), int(StateRun));
    QVERIFY(!m_window->connection().sdJobRunning());
    module.setReportStatus(statusLine("Idle").toLatin1() + "\r\n");
    QTRY_COMPARE(m_window->connection().queue().machineState(), int(StateIdle));
    // Leaves time for several polls, so a second box that comes late would still be counted.
    QTest::qWait(200);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(!m_window->connection().sdJobRunning());
}

// The machine still reports progress after the interrupt: that neither ends
// anything nor lets the next card job end at its first report.
void tst_SdCardWindow::interruptedJobLeavesNothingForTheNext()
{
    BoxAnswerer boxes;
    m_window->setSdEngraveStarted(true);
    feed(statusLine("Run", QStringLiteral("|SD:20.0,/a.nc")));
    QVERIFY(m_window->connection().sdJobRunning());
    m_window->connection().sendInterrupt(false, true);
    feed(statusLine("Run", QStringLiteral("|SD:30.0,/a.nc")));
    feed(statusLine("Hold:0"));
    feed(statusLine("Run"));
    QTest::qWait(50);
    QVERIFY(boxes.texts.isEmpty());

    // Idle and Run without an SD field must not end the new job; it counts as running from the
    // 50.0 report on, and the Idle after that brings the single box.
    m_window->setSdEngraveStarted(true);
    feed(statusLine("Idle"));
    feed(statusLine("Run"));
    QTest::qWait(50);
    QVERIFY(boxes.texts.isEmpty());
    feed(statusLine("Run", QStringLiteral("|SD:50.0,/a.nc")));
    feed(statusLine("Idle"));
    QTRY_COMPARE(boxes.texts.size(), 1);
}

// The card job ends while the stop's question is open: a late Yes stops
// nothing and sends the idle machine nowhere.
void tst_SdCardWindow::cardJobEndedWhileAskingIsLeftAlone()
{
    WifiStandIn module;
    module.setReportStatus(statusLine("Idle").toLatin1() + "\r\n");
    connectWifi(module);
    answerNextMessageBox(QMessageBox::Yes);
    startCardJob();
    module.setReportStatus(statusLine("Run", QStringLiteral("|SD:10.0,/jobs/a.nc")).toLatin1() + "\r\n");
    QTRY_VERIFY(m_window->connection().sdJobRunning());

    QPointer<QMessageBox> question;
    bool doneShown = false;
    MessageBoxWatch boxes([&](QMessageBox *box) {
        if (box->text() == QStringLiteral("Confirm to interrupt the laser?")) {
            question = box;
            // The question stays open while the next poll reports Idle, so the job ends underneath
            // it.
            module.setReportStatus(statusLine("Idle").toLatin1() + "\r\n");
            return;
        }
        doneShown = box->text().startsWith(QStringLiteral("Job done."));
        MessageBoxWatch::answer(box, QMessageBox::Ok);
        QTimer::singleShot(100, question, [&] {
            // The end of the job sends commands of its own. Clearing the record just before the
            // late Yes leaves only what that answer causes.
            module.clearRecord();
            MessageBoxWatch::answer(question, QMessageBox::Yes);
        });
    });
    // The click returns once the question is closed, by which time the "Job done." box has come
    // and gone.
    child<QPushButton>("btn_sdCardStop")->click();
    QVERIFY(doneShown);
    // Three more polls give a wrongly sent command time to show up before the list is checked for
    // being empty.
    QTRY_VERIFY(module.count("/reportstatus") >= 3);
    QCOMPARE(module.commands(), QStringList());
}

void tst_SdCardWindow::loadedJobIsUploadedOverWifi()
{
    WifiStandIn module;
    connectWifi(module);
    // The "%" lines around a job stay out of the card's copy, which the machine runs.
    m_window->loadGcodeLines({QStringLiteral("%"), QStringLiteral("G0 X1 Y1"), QStringLiteral("M3 S500"),
                              QStringLiteral("M5"), QStringLiteral("%")});
    // Blanks inside the lines are dropped as well: "G0 X1 Y1" arrives as "G0X1Y1".
    QTRY_COMPARE(m_card.readFile(QStringLiteral("temp.nc")), QByteArray("G0X1Y1\nM3S500\nM5\n"));
    QTRY_VERIFY(listed(QStringLiteral("temp.nc")) && listed(QStringLiteral("temp.nc"))->isSelected());

    // This click closes the open card connection, so the next load has nowhere to go and the label
    // asks for a connection instead.
    child<QPushButton>("btn_sdCardConnect")->click();
    // Removes the first upload, so that the file being there at the end could only come from the
    // second load.
    QFile::remove(m_card.localPath(QStringLiteral("temp.nc")));
    m_window->loadGcodeLines({QStringLiteral("G0 X2")});
    QCOMPARE(child<QLabel>("label_scCardInfo")->text(), QStringLiteral("请先打开(sdCard)连接"));
    QTest::qWait(100);
    QVERIFY(!m_card.exists(QStringLiteral("temp.nc")));
}

int runSdCardWindowTests(int argc, char **argv)
{
    tst_SdCardWindow tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_sdcardwindow.moc"
