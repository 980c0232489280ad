#include "colorpicker.h"
#include "commandqueue.h"
#include "dialogconnectcomlist.h"
#include "distortioncalibrationwidget.h"
#include "frmmain.h"
#include "languagemenu.h"
#include "frmsettings.h"
#include "grblstandin.h"
#include "layermainwindow.h"
#include "mainwindowrig.h"
#include "matrixtext.h"
#include "milestone.h"
#include "mygraphicsview.h"
#include "networksetting.h"
#include "qftpdemo.h"
#include "parametersettings.h"
#include "settingskeys.h"
#include "sliderbox.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QSettings>
#include <QTabWidget>
#include <QtTest>

class tst_SettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and around each row of a
    // data-driven one, so no row inherits a window or file state from another.
    void init();
    void cleanup();

    void freshRunWritesEveryKey();
    void secondRunReadsBackEveryValue();
    void previewLaserPowerComesBackCapped();
    void unknownLanguageKeepsChinese();
    void badFileKeepsTheValues();
    void calibrationIsWrittenUnderModelAndDefault();

    void workModeSetsTheControls_data();
    void workModeSetsTheControls();
    void workModeSendsItsMotionSettings_data();
    void workModeSendsItsMotionSettings();
    void workModeSwitchIsRefusedWhileSending();
    void clampAndZAxisRules();

private:
    // Searches the window the rig has open, so run() must come first. The result is null if the
    // name is not found or the object is not a T, and the callers use it unchecked: a renamed
    // widget in the form crashes the test instead of failing a comparison.
    template<typename T> T *child(const char *name) const
    {
        return m_rig->window()->findChild<T *>(QLatin1String(name));
    }
    QVariantMap fileValues() const;
    void writeFile(const QByteArray &content) const;
    frmMain &run() { return m_rig->open(); }

    // Owns the window and the settings path. It lives for one test, across several run() and
    // close() pairs.
    std::unique_ptr<MainWindowRig> m_rig;
};

void tst_SettingsWindow::init()
{
    m_rig = std::make_unique<MainWindowRig>();
}

void tst_SettingsWindow::cleanup()
{
    // Runs even when a QVERIFY left the test early, so a window still open goes away here together
    // with its rig.
    m_rig.reset();
}

QVariantMap tst_SettingsWindow::fileValues() const
{
    QSettings file(m_rig->settingsPath(), QSettings::IniFormat);
    // Has to be set before the first read. Without it Qt 5 decodes the INI text as Latin-1, and a
    // name such as /工作/b.nc would come back garbled.
    file.setIniCodec("UTF-8");
    QVariantMap values;
    for (const QString &key : file.allKeys())
        values.insert(key, file.value(key));
    return values;
}

void tst_SettingsWindow::writeFile(const QByteArray &content) const
{
    QFile file(m_rig->settingsPath());
    // WriteOnly truncates, so the file holds exactly the given content. The content goes in as raw
    // bytes, not through QSettings, which lets a test store text that QSettings would not write
    // itself.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// No file is written first: opening and closing the window must be enough to store the full set of
// keys with their defaults.
void tst_SettingsWindow::freshRunWritesEveryKey()
{
    // The spindle speed is kept by the form's slider box, where the form has one.
    const bool spindleSlider = qobject_cast<SliderBox *>(run().findChild<QWidget *>(QStringLiteral("slbSpindle")));
    m_rig->close();
    const QVariantMap values = fileValues();
    for (const SettingKey &key : SettingsKeys::fixedKeys())
        QVERIFY2(values.contains(key.name) || (key.name == QLatin1String("spindleSpeed") && !spindleSlider),
                 qPrintable(key.name));
    // Camera keys carry a model name as prefix. With no machine connected, the set under "Default"
    // must still be there.
    for (const SettingKey &key : SettingsKeys::cameraKeys(QStringLiteral("Default")))
        QVERIFY2(values.contains(key.name), qPrintable(key.name));
    QCOMPARE(values.value("language").toString(), QStringLiteral("en"));
    // -1 stands for no mode chosen yet, the same value the "choose" row of the work mode test
    // switches back to.
    QCOMPARE(values.value("MainPageMode").toInt(), -1);
    QCOMPARE(values.value("queryStateTime").toInt(), 250);
    QCOMPARE(values.value("httpQueryStateTime").toInt(), 500);
    QCOMPARE(values.value("fontSize").toInt(), 12);
    QCOMPARE(values.value("baud").toInt(), 115200);   // the dialog's own rate, not 0
    QCOMPARE(values.value("preViewLaserValue").toInt(), 10);
    QCOMPARE(values.value("movingSpeed").toInt(), 6000);
    QCOMPARE(values.value("engravingSizeW").toInt(), 100);
    QCOMPARE(values.value("Tool").toString(), QStringLiteral("#000000"));
    QCOMPARE(values.value("Default_cameraWidth").toDouble(), 1280.0);
    QCOMPARE(values.value("Default_cameraHeight").toDouble(), 720.0);
    QCOMPARE(values.value("Default_cameraMatrix").toString(), MatrixText::zeros(3, 3));
    QCOMPARE(values.value("Default_cameraDistCoeffs").toString(), MatrixText::zeros(1, 5));
    QCOMPARE(values.value("wifiApPassword").toString(), NetworkSetting::kDefaultApPassword);
    QCOMPARE(values.value("ftpUser").toString(), QString::fromLatin1(QFtpDemo::kDefaultFtpUser));
    QCOMPARE(values.value("ftpPort").toInt(), 21);
    // It holds passwords: only its owner may read it.
    QCOMPARE(QFileInfo(m_rig->settingsPath()).permissions()
                 & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());
}

// Sets values in a first run, closes, and checks them in two ways: a second run must show them in
// its widgets, and closing that run untouched must leave the file's values as they were.
void tst_SettingsWindow::secondRunReadsBackEveryValue()
{
    // This value enters through the file, while the others below are set through the objects that
    // hold them.
    writeFile("[General]\nstoredX=1.5\n");
    frmMain &first = run();
    first.findChild<LanguageMenu *>()->applyStored(QStringLiteral("Japan"));
    first.switchWorkMode(2);
    first.findChild<frmSettings *>()->setQueryStateTime(300);
    first.findChild<frmSettings *>()->setBaud(9600);
    first.findChild<frmSettings *>()->setPort(QStringLiteral("/dev/ttyUSB7"));
    // The semicolon matters here and in the user command below: INI syntax takes it as the start
    // of a comment unless the value is quoted.
    first.findChild<frmSettings *>()->setTouchCommand(QStringLiteral("G38.2Z-5F10; G0Z1"));
    first.findChild<frmSettings *>()->setUserCommands(2, QStringLiteral("M3 S100; M5"));
    first.findChild<frmSettings *>()->setAutoHome(false);
    first.findChild<frmSettings *>()->setToolDiameter(2.5);
    first.findChild<frmSettings *>()->resize(700, 600);
    first.findChild<frmSettings *>()->findChild<ColorPicker *>(QStringLiteral("clpToolpathEnd"))->setColor(QColor(10, 20, 30));
    first.findChild<parameterSettings *>()->setPreviewSpeed(3000);
    first.findChild<parameterSettings *>()->setMoveDistance(12.5);
    first.findChild<myGraphicsView *>(QStringLiteral("graphicsView"))->setZIncrementHisPaper(1.75);
    first.findChild<layerMainWindow *>()->setCameraLowMM(11.25);
    // Each point has a comma inside it, and a comma also separates list items in an INI file.
    // Split at every comma, these two points would come back as four entries; the second run
    // expects two.
    first.findChild<layerMainWindow *>()->setCameraLowPoints({QStringLiteral("1.00,2.00"), QStringLiteral("3.50,4.25")});
    // The line breaks inside the matrix text must survive the one-line INI format.
    first.findChild<layerMainWindow *>()->setCameraMatrixText(QStringLiteral("[1, 0, 2;\n 0, 1, 3;\n 0, 0, 1]"));
    first.findChild<layerMainWindow *>()->getDistortionCalibrationWidget()->setEngravingSize(QSize(80, 60));
    first.findChild<DialogConnectComList *>()->setIpText(QStringLiteral("192.168.4.1"));
    first.addRecentFile(QStringLiteral("/tmp/a.nc"));
    // A path outside Latin-1 checks that the file is written in the same encoding that
    // fileValues() reads.
    first.addRecentFile(QString::fromUtf8("/工作/b.nc"));
    m_rig->close();
    const QVariantMap written = fileValues();
    QCOMPARE(written.value("language").toString(), QStringLiteral("Japan"));

    frmMain &second = run();
    QCOMPARE(second.findChild<frmSettings *>()->baud(), 9600);
    QCOMPARE(second.findChild<frmSettings *>()->userCommands(2), QStringLiteral("M3 S100; M5"));
    QCOMPARE(second.findChild<QWidget *>(QStringLiteral("cmdUser2"))->toolTip(), QStringLiteral("M3 S100; M5"));
    // The buttons' own state: their row is disabled as long as no machine is connected.
    QWidget *user2 = second.findChild<QWidget *>(QStringLiteral("cmdUser2"));
    QWidget *user1 = second.findChild<QWidget *>(QStringLiteral("cmdUser1"));
    // isEnabledTo() stops below the given parent, so the disabled row does not count. Command 2
    // was given a text above and command 1 was not, which is why only the second button is
    // enabled.
    QVERIFY(user2->isEnabledTo(user2->parentWidget()));
    QVERIFY(!user1->isEnabledTo(user1->parentWidget()));
    // The stored query time has to reach the running status timer, not just the settings form.
    QCOMPARE(second.connection().statusTimer().interval(), 300);
    // Mode 2 was stored, and reopening in it selects tab 1.
    QCOMPARE(second.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->currentIndex(), 1);
    QCOMPARE(second.findChild<layerMainWindow *>()->getCameraLowPoints().size(), 2);
    QVERIFY(second.findChild<QAction *>(QStringLiteral("actionJapanese"))->isChecked());
    QVERIFY(!second.findChild<QAction *>(QStringLiteral("actionChinese"))->isChecked());
    m_rig->close();

    // What the second run read, it wrote back unchanged.
    QVariantMap rewritten = fileValues();
    // Window and splitter layouts are the layout pass's, not the file's.
    QVariantMap expected = written;
    for (const char *layout : {"formGeometry", "formMainState", "settingsSplitMain"}) {
        // remove() returns how many entries it took out, so this also demands that the second run
        // wrote the layout keys at all.
        QVERIFY(rewritten.remove(QLatin1String(layout)));
        expected.remove(QLatin1String(layout));
    }
    // Comparing key by key names the one that differs. The comparison of the key lists afterwards
    // catches keys that only the second run wrote.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(rewritten.value(it.key()) == it.value(), qPrintable(it.key()));
    QCOMPARE(rewritten.keys(), expected.keys());
}

// The limit acts on saving, not on loading: 15 from the file is used as 15 in the first run,
// stored as 10 on closing, and so read as 10 in the next.
void tst_SettingsWindow::previewLaserPowerComesBackCapped()
{
    writeFile("[General]\npreViewLaserValue=15\n");
    QCOMPARE(run().findChild<parameterSettings *>()->previewLaserPower(), 15);
    m_rig->close();
    QCOMPARE(fileValues().value("preViewLaserValue").toInt(), 10);
    QCOMPARE(run().findChild<parameterSettings *>()->previewLaserPower(), 10);
}

// An unknown language name selects Chinese, whereas a file without the key gives "en", as the
// fresh run shows. The bad name must not stop the rest of the file from being read: mode 2 still
// leads to tab 1. Closing replaces "xx" with "zh".
void tst_SettingsWindow::unknownLanguageKeepsChinese()
{
    writeFile("[General]\nlanguage=xx\nMainPageMode=2\n");
    frmMain &window = run();
    QVERIFY(window.findChild<QAction *>(QStringLiteral("actionChinese"))->isChecked());
    QCOMPARE(window.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->currentIndex(), 1);
    m_rig->close();
    QCOMPARE(fileValues().value("language").toString(), QStringLiteral("zh"));
}

void tst_SettingsWindow::badFileKeepsTheValues()
{
    // Each entry is broken in its own way: words for numbers, an empty value, a matrix cut off in
    // its second row, bytes that are no text. "1,2" is read by QSettings as a list of two strings,
    // so it gives no width and 100 stays.
    writeFile("[General]\nqueryStateTime=abc\nfontSize=big\nautoHome=perhaps\nmovingSpeed=\n"
              "formSettingsSize=huge\nTool=nocolour\nengravingSizeW=1,2\n"
              "Default_cameraMatrix=\"[1, 2, 3;\\n 4, 5\"\nDefault_cameraWidth=wide\n"
              "formMainState=@ByteArray(\\xff\\0)\nrecentCommands=\n\x01\x02\xff garbage line\n");
    frmMain &window = run();
    QCOMPARE(window.findChild<frmSettings *>()->queryStateTime(), 250);
    QCOMPARE(window.findChild<frmSettings *>()->fontSize(), 12);
    QCOMPARE(window.findChild<frmSettings *>()->baud(), 115200);
    QVERIFY(window.findChild<frmSettings *>()->autoHome());
    QCOMPARE(window.findChild<parameterSettings *>()->moveSpeed(), 6000);
    QCOMPARE(window.findChild<frmSettings *>()->color(QStringLiteral("Tool")), QColor(Qt::black));
    QCOMPARE(window.findChild<layerMainWindow *>()->getDistortionCalibrationWidget()->getEngravingSize().width(), 100);
    QCOMPARE(window.findChild<layerMainWindow *>()->getCameraMatrixText(), MatrixText::zeros(3, 3));
    QCOMPARE(window.findChild<layerMainWindow *>()->getCameraWidth(), 1280.0);
    m_rig->close();
    const QVariantMap values = fileValues();
    // The values kept in place of the bad ones are also what gets saved, so the file is repaired
    // by closing.
    QCOMPARE(values.value("queryStateTime").toInt(), 250);
    QCOMPARE(values.value("Default_cameraMatrix").toString(), MatrixText::zeros(3, 3));
}

void tst_SettingsWindow::calibrationIsWrittenUnderModelAndDefault()
{
    frmMain &window = run();
    window.setProperty("machineType", QVariant::fromValue(MachineType::Skink));
    window.findChild<layerMainWindow *>()->setCameraWidth(640);
    window.findChild<layerMainWindow *>()->setHomographyText(QStringLiteral("[2, 0, 0;\n 0, 2, 0;\n 0, 0, 1]"));
    m_rig->close();
    const QVariantMap values = fileValues();
    // The stored prefix for this model is "Skinq", which differs from the enumerator's spelling.
    // Entries are looked up by that text, so changing it would part existing files from their
    // calibration.
    for (const QString &part : SettingsKeys::cameraKeyParts())
        QCOMPARE(values.value(SettingsKeys::cameraKey(QStringLiteral("Skinq"), part)),
                 values.value(SettingsKeys::cameraKey(QStringLiteral("Default"), part)));
    // Two absent keys would compare equal in the loop above, both being invalid values. The
    // explicit 640 shows that the width really was written.
    QCOMPARE(values.value("Default_cameraWidth").toDouble(), 640.0);
    QVERIFY(!values.contains(QStringLiteral("Skink_cameraWidth")));
}

// Each row loads a three-line job in mode "from", switches to "mode", and lists what must then be
// seen. A programLines of 3 means the job was kept, 0 that the switch cleared it.
void tst_SettingsWindow::workModeSetsTheControls_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("cutting");
    QTest::addColumn<bool>("jog");
    QTest::addColumn<bool>("job");
    QTest::addColumn<bool>("fileButtons");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("programLines");
    const QString custom = QString::fromUtf8("自定义模式");
    const QString film = QString::fromUtf8("切膜模式");
    const QString glue = QString::fromUtf8("除胶模式");
    // Changing from glue to custom keeps the job and moves to tab 1, while the film and glue rows
    // that follow clear it and stay on tab 0.
    QTest::newRow("custom") << 1 << 2 << custom << false << true << true << false << 1 << 3;
    QTest::newRow("film") << 1 << 0 << film << true << false << true << true << 0 << 0;
    QTest::newRow("glue") << 0 << 1 << glue << false << true << true << false << 0 << 0;
    QTest::newRow("choose") << 1 << -1 << QString::fromUtf8("选择模式") << false << false << false << false << 0 << 0;
    // The first choice keeps a job loaded before it, in view; re-applied, a mode keeps it too.
    QTest::newRow("first choice, film") << -1 << 0 << film << true << false << true << true << 0 << 3;
    // Same target as the "custom" row, but coming from no mode the tab stays 0, so the loaded job
    // remains in view.
    QTest::newRow("first choice, custom") << -1 << 2 << custom << false << true << true << false << 0 << 3;
    QTest::newRow("re-applied glue") << 1 << 1 << glue << false << true << true << false << 0 << 3;
}

void tst_SettingsWindow::workModeSetsTheControls()
{
    QFETCH(int, from);
    QFETCH(int, mode);
    frmMain &window = run();
    // The starting mode must be set before the job is loaded, so that only the second switch can
    // decide whether the job survives.
    window.switchWorkMode(from);
    window.loadGcodeLines({QStringLiteral("G90"), QStringLiteral("G1 X1"), QStringLiteral("M5")});
    window.switchWorkMode(mode);
    QCOMPARE(window.getWorkMode(), mode);
    // QTEST compares with the named column of the current row, which is why only "from" and "mode"
    // are fetched above.
    QTEST(child<QLabel>("label_Mode")->text(), "label");
    // isHidden() tells whether the widget itself was hidden. isVisible() would also be false
    // because of a hidden ancestor, such as a tab page that is not in front.
    QTEST(!child<QWidget>("grpCutting")->isHidden(), "cutting");
    QTEST(!child<QWidget>("grpJog")->isHidden(), "jog");
    QTEST(!child<QWidget>("groupBox_3")->isHidden(), "job");
    QTEST(child<myGraphicsView>("graphicsView")->fileButtonsVisible(), "fileButtons");
    QTEST(child<QTabWidget>("tabWidget")->currentIndex(), "tab");
    QTEST(window.programLines().size(), "programLines");
}

void tst_SettingsWindow::workModeSendsItsMotionSettings_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("option");
    QTest::addColumn<QByteArrayList>("lines");
    // The order counts, since the received lines are compared as a list. Film mode begins with M5,
    // glue mode does not.
    QTest::newRow("film") << 0 << true << QByteArrayList{"M5", "$100=20", "$101=31.44", "$23=3", "$27=1.3"};
    QTest::newRow("glue") << 1 << true << QByteArrayList{"$100=20", "$101=20", "$23=7", "$27=11.5"};
    QTest::newRow("option off") << 1 << false << QByteArrayList();
}

void tst_SettingsWindow::workModeSendsItsMotionSettings()
{
    QFETCH(int, mode);
    QFETCH(bool, option);
    QFETCH(QByteArrayList, lines);
    frmMain &window = run();
    GrblStandIn machine;
    // The motion settings are the maker's models' own: the machine names its model.
    machine.setBanner({QByteArray(), QByteArray("Grbl 1.1h ['$' for help] KEMBA FW.1.0.2 XY W1")});
    QVERIFY(m_rig->connectSerial(machine));
    // The identification's queries and the settings of the mode in use go first.
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().contains("$27=11.5"); }));
    // Wait until nothing is queued or unacknowledged. A late line from connecting would otherwise
    // arrive after clearRecord() and be counted as the switch's.
    QVERIFY(machine.waitFor([&] {
        return window.connection().queue().pendingBufferBytes() == 0 && window.connection().queue().cmdCommands()->isEmpty();
    }));
    // Set only now, because the wait for "$27=11.5" above needs the lines sent on connecting in
    // every row, including the one that turns the option off.
    window.findChild<frmSettings *>()->setAutoMachineChangeArgs(option);
    machine.clearRecord();
    // The idle laser follow of the laser modes has lines of its own.
    auto modeLines = [&machine] {
        QByteArrayList received = machine.receivedLines();
        received.removeAll("M3 S100");
        received.removeAll("G1 F1000");
        return received;
    };
    // The list starts 200 ms later: when its first line comes, a moment a
    // little before, marked just before the switch, has passed. (Both are
    // timers of the window's thread, served in the order they fall due, so
    // a busy machine cannot turn them round.)
    Milestone nearlyDue(180);
    window.switchWorkMode(mode);
    if (!lines.isEmpty()) {
        bool cameEarly = false;
        // cameEarly is overwritten on each poll, so it ends up describing the poll that first saw
        // a line.
        QVERIFY(machine.waitFor([&] {
            cameEarly = !nearlyDue.passed();
            return !modeLines().isEmpty();
        }));
        QVERIFY(!cameEarly);
        QVERIFY(machine.waitFor([&] { return modeLines().size() >= lines.size(); }));
    }
    // Time for a surplus line to show up. With the option off nothing marks the end, so the wait
    // of 300 ms outlasts the 200 ms delay after which a list would start.
    QTest::qWait(option ? 50 : 300);
    QCOMPARE(modeLines(), lines);
}

void tst_SettingsWindow::workModeSwitchIsRefusedWhileSending()
{
    frmMain &window = run();
    GrblStandIn machine;
    QVERIFY(m_rig->connectSerial(machine));
    // Without acknowledgements the job cannot finish, so it is still being sent when the mode
    // switch is tried.
    machine.holdAcknowledgements(true);
    const QStringList job{QStringLiteral("G90"), QStringLiteral("G1 X1"), QStringLiteral("M5")};
    window.loadGcodeLines(job);
    QVERIFY(window.connection().queue().startSending());
    window.connection().queue().streamProgramLines();
    window.switchWorkMode(0);
    // A refusal leaves everything as it was: still no mode, the job intact, and a toast giving the
    // reason.
    QCOMPARE(window.getWorkMode(), -1);
    QCOMPARE(window.programLines(), job);
    QVERIFY(toastTexts().contains(QString::fromUtf8("正在发送文件,不能切换模式")));
}

// Film mode overrules a request to show the clamp buttons, glue mode grants it, and label_12 shows
// along with them. The request is repeated after the switch, so the test does not rely on the
// first one being remembered.
void tst_SettingsWindow::clampAndZAxisRules()
{
    frmMain &window = run();
    window.switchWorkMode(0);
    window.setClampButtonsVisible(true);
    QVERIFY(child<QWidget>("toolBtnClamp")->isHidden());
    window.switchWorkMode(1);
    window.setClampButtonsVisible(true);
    QVERIFY(!child<QWidget>("toolBtnClamp")->isHidden());
    QVERIFY(!child<QWidget>("label_12")->isHidden());

    window.setZAxisControlsVisible(false);
    QVERIFY(child<QWidget>("cmdZeroZ")->isHidden());
    QVERIFY(child<QWidget>("cboJogFeed_Z")->isHidden());
    // Hiding the Z controls goes with a minimum width of 65 for the home button; with them shown,
    // the unlock button is checked for 50.
    QCOMPARE(child<QWidget>("cmdHome")->minimumWidth(), 65);
    window.setZAxisControlsVisible(true);
    QVERIFY(!child<QWidget>("cmdZeroZ")->isHidden());
    QCOMPARE(child<QWidget>("cmdUnlock")->minimumWidth(), 50);
}

// Stands in place of QTEST_MAIN, so the caller must already have a QApplication, which widgets
// need. The result is 0 only if no test failed.
int runSettingsWindowTests(int argc, char **argv)
{
    tst_SettingsWindow tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_settingswindow.moc"
