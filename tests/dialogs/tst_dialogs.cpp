/*
 * Tests the Wi-Fi module dialog, the GRBL settings dialog and the About box, together with the
 * command, answer and scan parsing behind them. The dialogs are driven through their child
 * widgets, found by object name, and what they send is caught by signal spies. No real hardware or
 * network is needed: a shell script plays the Wi-Fi client, and GrblStandIn plays the machine at
 * the other end of a serial port. Tests that need a dialog build their own, so they do not depend
 * on each other's order. Commands leave a dialog as a signal, and answers come in through calls
 * such as applyModuleAnswer and parseReply.
 */
#include "espcommandset.h"
#include "grblprotocol.h"
#include "frmabout.h"
#include "frmmachinesettings.h"
#include "grblsettingstable.h"
#include "grblstandin.h"
#include "networksetting.h"
#include "testenv.h"
#include "wifiscanner.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSerialPort>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A stand-in for NetworkManager's client: a script in a folder of its own.
class FakeClient
{
public:
    // Writes the body as a shell script under path(). The file is closed before its mode is set,
    // so the whole text is on disk and no open write handle gets in the way of running it.
    explicit FakeClient(const QString &body)
    {
        QFile script(path());
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\n" + body.toUtf8() + "\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    QString path() const { return m_dir.filePath(QStringLiteral("nmcli")); }
    // A script that records its arguments writes them here, beside itself, where it can find the
    // place from its own $0.
    QString argumentsFile() const { return m_dir.filePath(QStringLiteral("arguments")); }

private:
    // The folder and the script in it go away with this object, so it has to outlive a scan that
    // runs the script.
    QTemporaryDir m_dir;
};

// Starts a scan and gives the names from its first finished signal. The spy is set up before the
// scan so that it misses nothing. Its wait counts just the signals that arrive after it begins, so
// finished has to come through the event loop and not from inside scan(). After 5 seconds a marker
// is returned, which no test can take for an empty list.
QStringList scanWith(WifiScanner &scanner)
{
    QSignalSpy done(&scanner, &WifiScanner::finished);
    scanner.scan();
    if (!done.wait(5000))
        return {QStringLiteral("<no answer>")};
    return done.first().first().toStringList();
}

template<typename T>
T *child(QWidget &parent, const char *name)
{
    // The names are looked up at run time, at any depth below parent. Renaming a widget in a
    // dialog therefore compiles but breaks the tests that ask for it.
    T *widget = parent.findChild<T *>(QLatin1String(name));
    Q_ASSERT(widget);
    return widget;
}

// The Wi-Fi module dialog with its scanner asking a fake client.
struct ScanningDialog
{
    // The members are built in the order of their declaration: the dialog takes the address of the
    // scanner, so the scanner has to stand before it. They end in reverse order, so the script's
    // folder is the last to go.
    explicit ScanningDialog(const QString &clientBody)
        : client(clientBody)
    {
        scanner.setProgram(client.path());
    }
    QComboBox *names() { return child<QComboBox>(dialog, "comboBox_STAName"); }
    // Relies on the scanner's own state, so it is also true before the first scan has been
    // started.
    bool scanned() const { return !scanner.isScanning(); }

    FakeClient client;
    WifiScanner scanner;
    NetworkSetting dialog{nullptr, &scanner};
};

// Gives the list from the newest signal, or an empty one if there was none. An empty result alone
// does not tell "nothing sent" from "an empty list sent"; where that matters, the tests check the
// spy's size too.
QStringList lastList(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QStringList() : spy.last().first().toStringList();
}

} // namespace

class tst_Dialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Wi-Fi module commands and answers
    void writeCommands_data();
    void writeCommands();
    void maskSecrets_data();
    void maskSecrets();
    void parseAnswer_data();
    void parseAnswer();

    // Wi-Fi scanner
    void parseTerseList_data();
    void parseTerseList();
    void scannerAsksTheClientWithFixedArguments();
    void scannerGivesNothingWithoutAnAnswer_data();
    void scannerGivesNothingWithoutAnAnswer();

    // Wi-Fi module dialog
    void writeSendsTheChosenMode_data();
    void writeSendsTheChosenMode();
    void passwordsAreMaskedAndComeFromSettings();
    void answerChainFillsTheDialog();
    void readComesBackAfterRestartOverWifi();
    void readFollowsTheSerialRestartBanner();
    void scanFillsWholeNamesAndKeepsTypedText();
    void retranslateKeepsWhatTheUserSees();

    // GRBL settings dialog
    void parseSettingReply_data();
    void parseSettingReply();
    void writeSendsChangedRowsOnly_data();
    void writeSendsChangedRowsOnly();
    void valueCellTakesNumbersOnly();
    void readAndCloseTalkToTheWindow();
    void settingsRoundTripWithTheMachine();

    // About box
    void aboutShowsVersionAndLicence();
    void readLicense_data();
    void readLicense();
    void aboutOkEndsTheDialog();
};

void tst_Dialogs::initTestCase()
{
    // Qt Test runs this once before the other tests. The About test looks for the same version
    // text, so both have to be changed together.
    QCoreApplication::setApplicationVersion(QStringLiteral("5.15.2"));
}

// ---------------------------------------------------------------------------
// Wi-Fi module commands and answers

void tst_Dialogs::writeCommands_data()
{
    // For a station the name and password go out under 100 and 101, for an access point under 105
    // and 106. The mode follows, and Wi-Fi is switched on last. Switching off needs one command
    // and leaves out the name and password it was given.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("commands");

    QTest::newRow("close") << int(EspCommandSet::Off) << "ignored" << "ignored"
                           << QStringList{"$ESP115=OFF"};
    QTest::newRow("station, blanks and ; kept")
        << int(EspCommandSet::Station) << "Home Net; 5G" << "pass word;1"
        << QStringList{"$ESP100=Home Net; 5G", "$ESP101=pass word;1", "$ESP110=STA", "$ESP115=ON"};
    QTest::newRow("access point") << int(EspCommandSet::AccessPoint) << "Shop" << "90817263"
                                  << QStringList{"$ESP105=Shop", "$ESP106=90817263", "$ESP110=AP", "$ESP115=ON"};
}

void tst_Dialogs::writeCommands()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(QString, password);
    // QTEST compares its first argument with the named column of the current row.
    QTEST(EspCommandSet::writeCommands(EspCommandSet::Mode(mode), name, password), "commands");
}

void tst_Dialogs::maskSecrets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("masked");

    // Just the values of 101 and 106 are cut, and the key stays readable. A value runs to the end
    // of its line, so blanks and ";" do not end it, while the "\r\n" and the lines around it stay
    // as they are.
    QTest::newRow("station password") << "$ESP101=secret" << "$ESP101=";
    QTest::newRow("access-point password with blanks") << "$ESP106=my secret;1" << "$ESP106=";
    QTest::newRow("names stay") << "$ESP100=Home Net" << "$ESP100=Home Net";
    QTest::newRow("one line of a list") << "$ESP100=Net\n$ESP101=pw\r\n$ESP110=STA"
                                        << "$ESP100=Net\n$ESP101=\r\n$ESP110=STA";
    QTest::newRow("inside a log line") << "send $ESP106=pw" << "send $ESP106=";
}

void tst_Dialogs::maskSecrets()
{
    QFETCH(QString, text);
    QTEST(GrblProtocol::maskSecrets(text), "masked");
}

void tst_Dialogs::parseAnswer_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("value");

    // The key ends at the first "=", so "$ESP100=Cafe = Bar" keeps its second one in the value.
    // 100 and 105 give the same kind, as both carry a network name. A plain GRBL setting and a key
    // without "=" are no answers.
    QTest::newRow("wifi off") << "$ESP115=OFF" << int(EspCommandSet::Answer::WifiOn) << "OFF";
    QTest::newRow("mode") << "$ESP110=AP" << int(EspCommandSet::Answer::ModeAnswer) << "AP";
    QTest::newRow("station name, whole") << "$ESP100=Cafe = Bar" << int(EspCommandSet::Answer::NetworkName)
                                         << "Cafe = Bar";
    QTest::newRow("access-point name") << "$ESP105=Shop" << int(EspCommandSet::Answer::NetworkName) << "Shop";
    QTest::newRow("grbl setting") << "$110=5000.000" << int(EspCommandSet::Answer::None) << "";
    QTest::newRow("no value") << "$ESP110" << int(EspCommandSet::Answer::None) << "";
}

void tst_Dialogs::parseAnswer()
{
    QFETCH(QString, line);
    const EspCommandSet::Answer answer = EspCommandSet::parseAnswer(line);
    QTEST(int(answer.kind), "kind");
    QTEST(answer.value, "value");
}

// ---------------------------------------------------------------------------
// Wi-Fi scanner

void tst_Dialogs::parseTerseList_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QStringList>("names");

    // The client puts a backslash before a colon or a backslash within a name. After the C++
    // escapes the second row holds "Cafe\:Guest", which must come out as "Cafe:Guest".
    QTest::newRow("names with blanks stay whole") << QByteArray("Home Net 5G\nCafe\n")
                                                  << QStringList{"Home Net 5G", "Cafe"};
    QTest::newRow("escaped colon and backslash") << QByteArray("Cafe\\:Guest\nback\\\\slash\n")
                                                 << QStringList{"Cafe:Guest", "back\\slash"};
    // A hidden network shows up as an empty line. The "\r" in the last line must go as well, or
    // the two names would differ.
    QTest::newRow("hidden networks dropped, duplicates kept") << QByteArray("A\n\nA\r\n")
                                                              << QStringList{"A", "A"};
    // The name is spelled as raw bytes, as it comes from the process. The blank after \xa1 also
    // ends that escape; a hex digit in its place would be read as part of it.
    QTest::newRow("utf-8") << QByteArray("\xe5\x92\x96\xe5\x95\xa1 Wi-Fi\n") << QStringList{"咖啡 Wi-Fi"};
    QTest::newRow("nothing") << QByteArray() << QStringList();
}

void tst_Dialogs::parseTerseList()
{
    QFETCH(QByteArray, output);
    QTEST(WifiScanner::parseTerseList(output), "names");
}

void tst_Dialogs::scannerAsksTheClientWithFixedArguments()
{
    // The script first writes its arguments to the file, one per line, and then prints two names.
    // The backslashes shrink on the way: four in this source are two in the script, and printf
    // turns those into one, so the scanner receives "Cafe\:Guest" and has to unescape it.
    FakeClient client(QStringLiteral("printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments\"\n"
                                     "printf 'Home Net\\nCafe\\\\:Guest\\n'"));
    WifiScanner scanner;
    scanner.setProgram(client.path());
    QCOMPARE(scanWith(scanner), (QStringList{"Home Net", "Cafe:Guest"}));
    QVERIFY(!scanner.isScanning());

    QFile arguments(client.argumentsFile());
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    // The order and spelling of the arguments are fixed here. The escape option matters most,
    // because parseTerseList takes the backslashes out again.
    QCOMPARE(QString::fromUtf8(arguments.readAll()).split('\n', Qt::SkipEmptyParts),
             (QStringList{"--terse", "--escape", "yes", "--fields", "SSID", "device", "wifi", "list"}));
}

void tst_Dialogs::scannerGivesNothingWithoutAnAnswer_data()
{
    QTest::addColumn<QString>("body");
    // The error text goes to standard output, where the names would be, so the exit code has to
    // keep it from being taken for a network.
    QTest::newRow("client fails") << "echo 'Error: NetworkManager is not running.'; exit 8";
    // exec puts sleep in the place of the shell, so the process that the scanner started is the
    // one that hangs, and ending it leaves no child behind.
    QTest::newRow("client hangs") << "exec sleep infinity";
    // An empty body stands for a program path that does not exist.
    QTest::newRow("no client") << "";
}

void tst_Dialogs::scannerGivesNothingWithoutAnAnswer()
{
    QFETCH(QString, body);
    FakeClient client(body);
    WifiScanner scanner;
    // Well below the 5 seconds that scanWith waits, so the scanner's own time-out answers first
    // and the marker does not appear.
    scanner.setTimeout(300);
    scanner.setProgram(body.isEmpty() ? client.path() + QStringLiteral("-missing") : client.path());
    // A client that never ends can only be answered for by the time-out.
    QCOMPARE(scanWith(scanner), QStringList());
}

// ---------------------------------------------------------------------------
// Wi-Fi module dialog

void tst_Dialogs::writeSendsTheChosenMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("commands");

    // The modes are given as positions in the dialog's list: 0 is station, 1 is access point, 2 is
    // closed.
    QTest::newRow("close") << 2 << QStringList{"$ESP115=OFF"};
    QTest::newRow("station") << 0
                             << QStringList{"$ESP100=My Home; 2.4G", "$ESP101=open sesame;", "$ESP110=STA",
                                            "$ESP115=ON"};
    QTest::newRow("access point") << 1
                                  << QStringList{"$ESP105=Fenlow AP", "$ESP106=ap pass", "$ESP110=AP",
                                                 "$ESP115=ON"};
}

void tst_Dialogs::writeSendsTheChosenMode()
{
    QFETCH(int, mode);
    WifiScanner scanner;
    NetworkSetting dialog(nullptr, &scanner);
    QSignalSpy sent(&dialog, &NetworkSetting::sendQStringList);
    // The fields for both modes are filled with different texts, so a command that took its value
    // from the wrong pair would be noticed. The blanks and ";" have to reach the command
    // unchanged.
    child<QComboBox>(dialog, "comboBox_STAName")->setEditText(QStringLiteral("My Home; 2.4G"));
    dialog.setWifiStaPassword(QStringLiteral("open sesame;"));
    child<QLineEdit>(dialog, "lineEdit_SSIDName")->setText(QStringLiteral("Fenlow AP"));
    dialog.setWifiApPassword(QStringLiteral("ap pass"));
    // The old address and the disabled button are set up so that the write has something to
    // change: it must clear the first and enable the second.
    child<QLabel>(dialog, "label_IP")->setText(QStringLiteral("192.168.4.1"));
    child<QPushButton>(dialog, "pushButton_restart")->setEnabled(false);

    child<QComboBox>(dialog, "comboBox_mode")->setCurrentIndex(mode);
    child<QPushButton>(dialog, "pushButton_write_2")->click();

    // A single signal means that choosing the mode sends nothing by itself; the button does, with
    // the commands in one list.
    QCOMPARE(sent.size(), 1);
    QTEST(lastList(sent), "commands");
    QVERIFY(child<QLabel>(dialog, "label_IP")->text().isEmpty());
    QVERIFY(child<QPushButton>(dialog, "pushButton_restart")->isEnabled());
}

void tst_Dialogs::passwordsAreMaskedAndComeFromSettings()
{
    NetworkSetting dialog;
    auto *station = child<QLineEdit>(dialog, "lineEdit_STAPassword");
    auto *accessPoint = child<QLineEdit>(dialog, "lineEdit_SSIDPassword");
    QCOMPARE(station->echoMode(), QLineEdit::Password);
    QCOMPARE(accessPoint->echoMode(), QLineEdit::Password);
    // A new dialog starts with preset passwords. Later the fields are the one source: the setter
    // writes into the field, and the getter returns whatever has been typed there since.
    QCOMPARE(dialog.wifiStaPassword(), QStringLiteral("40286139"));
    QCOMPARE(dialog.wifiApPassword(), QStringLiteral("90817263"));

    dialog.setWifiStaPassword(QStringLiteral("from settings"));
    QCOMPARE(station->text(), QStringLiteral("from settings"));
    accessPoint->setText(QStringLiteral("typed"));
    QCOMPARE(dialog.wifiApPassword(), QStringLiteral("typed"));
}

// Follows the chain of questions in which each answer makes the dialog ask for the next thing: on
// or off, then the mode, then the name kept for that mode.
void tst_Dialogs::answerChainFillsTheDialog()
{
    NetworkSetting dialog;
    // isVisible is true for a child only while its window is shown, and the group boxes are
    // checked that way below.
    dialog.show();
    QSignalSpy sent(&dialog, &NetworkSetting::sendQStringList);
    auto *mode = child<QComboBox>(dialog, "comboBox_mode");
    // Until the module answers, nothing stands where its values go.
    for (const char *value : {"label_NetWork", "label_Mode", "label_IP"})
        QCOMPARE(child<QLabel>(dialog, value)->text(), QString());

    QVERIFY(dialog.applyModuleAnswer(QStringLiteral("$ESP115=ON")));
    // ON does not tell the mode, so the list stands at 2 until the answer to $ESP110 moves it.
    QCOMPARE(mode->currentIndex(), 2);
    QCOMPARE(lastList(sent), QStringList{"$ESP110"});

    QVERIFY(dialog.applyModuleAnswer(QStringLiteral("$ESP110=AP")));
    QCOMPARE(mode->currentIndex(), 1);
    QCOMPARE(child<QLabel>(dialog, "label_Mode")->text(), QStringLiteral("AP"));
    QVERIFY(child<QGroupBox>(dialog, "groupBox_2")->isVisible());
    QVERIFY(!child<QGroupBox>(dialog, "groupBox")->isVisible());
    // The question depends on the mode: 105 asks for the access point's name, 100 further down for
    // the station's.
    QCOMPARE(lastList(sent), QStringList{"$ESP105"});

    QVERIFY(dialog.applyModuleAnswer(QStringLiteral("$ESP105=Shop <b>AP</b>")));
    auto *name = child<QLabel>(dialog, "label_NetWork");
    QCOMPARE(name->text(), QStringLiteral("Shop <b>AP</b>"));
    // The name comes from outside and may hold markup. As plain text it is shown letter by letter
    // and not formatted.
    QCOMPARE(name->textFormat(), Qt::PlainText);

    dialog.setIP(QStringLiteral("192.168.4.1"));
    QCOMPARE(child<QLabel>(dialog, "label_IP")->text(), QStringLiteral("192.168.4.1"));

    QVERIFY(dialog.applyModuleAnswer(QStringLiteral("$ESP110=STA")));
    QVERIFY(child<QGroupBox>(dialog, "groupBox")->isVisible());
    QCOMPARE(lastList(sent), QStringList{"$ESP100"});

    const int before = sent.size();
    QVERIFY(dialog.applyModuleAnswer(QStringLiteral("$ESP115=OFF")));
    QCOMPARE(child<QLabel>(dialog, "label_Mode")->text(), QStringLiteral("CLOSE"));
    // With Wi-Fi off there is nothing more to ask, so the chain ends here without a new command.
    QCOMPARE(sent.size(), before);
    // The result false means that the line is not an answer of the module, here a GRBL setting.
    QVERIFY(!dialog.applyModuleAnswer(QStringLiteral("$110=5000.000")));
}

// Over Wi-Fi the restart can be seen only by the module going away and coming back. The dialog
// therefore has to see it unreachable first and reachable after that before it reads again.
void tst_Dialogs::readComesBackAfterRestartOverWifi()
{
    NetworkSetting dialog;
    dialog.show();
    QSignalSpy sent(&dialog, &NetworkSetting::sendQStringList);
    auto *restart = child<QPushButton>(dialog, "pushButton_restart");
    auto *read = child<QPushButton>(dialog, "pushButton_read_2");

    restart->click();
    QCOMPARE(lastList(sent), QStringList{"$ESP444=RESTART"});
    QVERIFY(!restart->isEnabled());
    QVERIFY(!read->isEnabled());

    // Answers before the module went down are its last ones before restarting.
    dialog.setModuleReachable(true);
    QVERIFY(!read->isEnabled());
    dialog.setModuleReachable(false);
    // Being told twice that the module is down must have the same effect as being told once.
    dialog.setModuleReachable(false);
    QVERIFY(!read->isEnabled());
    dialog.setModuleReachable(true);
    QVERIFY(read->isEnabled());
    QVERIFY(restart->isEnabled());
    // The new read follows by itself, without a click, and asks for the address and the mode in
    // one list. The long limit is for slow machines; the check ends as soon as the list arrives.
    QTRY_COMPARE_WITH_TIMEOUT(lastList(sent), (QStringList{"$ESP111", "$ESP110"}), 20000);

    // Once back, later outages do not matter to the dialog.
    const int before = sent.size();
    dialog.setModuleReachable(false);
    dialog.setModuleReachable(true);
    // Shows that nothing is sent, which takes a real wait: a command on a delay would still be on
    // its way right after the calls.
    QTest::qWait(400);
    QCOMPARE(sent.size(), before);
}

void tst_Dialogs::readFollowsTheSerialRestartBanner()
{
    NetworkSetting dialog;
    QSignalSpy sent(&dialog, &NetworkSetting::sendQStringList);
    child<QPushButton>(dialog, "pushButton_restart")->click();

    dialog.setButtonsEnabled(true);   // hidden: no read follows
    QTest::qWait(400);
    // The one signal is the restart command from the click above.
    QCOMPARE(sent.size(), 1);

    dialog.show();
    dialog.setButtonsEnabled(true);
    QTest::qWait(100);
    // The read does not start at once: 100 ms after the buttons came back there is still nothing
    // new. The call made while the dialog was hidden has not kept this one from bringing the read.
    QCOMPARE(sent.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(lastList(sent), (QStringList{"$ESP111", "$ESP110"}), 20000);
}

void tst_Dialogs::scanFillsWholeNamesAndKeepsTypedText()
{
    // The sleep keeps the client running long enough for the checks and the typing that take place
    // during the scan.
    ScanningDialog fixture(QStringLiteral("sleep 0.3; printf 'Home Net 5G\\nCafe\\\\:Guest\\n'"));
    QComboBox *names = fixture.names();

    fixture.dialog.scanWifiNetworks();
    QVERIFY(!fixture.scanned());   // the window goes on while the client runs
    QTRY_VERIFY_WITH_TIMEOUT(fixture.scanned(), 5000);
    QCOMPARE(names->count(), 2);
    QCOMPARE(names->itemText(0), QStringLiteral("Home Net 5G"));
    QCOMPARE(names->itemText(1), QStringLiteral("Cafe:Guest"));
    // Nothing had been typed, so the first name found becomes the current text.
    QCOMPARE(names->currentText(), QStringLiteral("Home Net 5G"));

    fixture.dialog.show();
    // From here on the user is typing while a scan runs. The field still holds the name from the
    // first scan, so it is emptied once the second one has started.
    names->setFocus();
    fixture.dialog.scanWifiNetworks();
    names->lineEdit()->clear();
    QTest::keyClicks(names->lineEdit(), QStringLiteral("Typed Net"));
    QTRY_VERIFY_WITH_TIMEOUT(fixture.scanned(), 5000);
    // Two entries and not four: a new scan replaces the list and does not add to it. The text in
    // the field is left alone.
    QCOMPARE(names->count(), 2);
    QCOMPARE(names->currentText(), QStringLiteral("Typed Net"));

    // A client that succeeds but prints nothing is a valid answer, and the list stays empty.
    ScanningDialog nothingFound(QStringLiteral("exit 0"));
    nothingFound.dialog.scanWifiNetworks();
    QTRY_VERIFY_WITH_TIMEOUT(nothingFound.scanned(), 5000);
    QCOMPARE(nothingFound.names()->count(), 0);
}

// Fills the dialog from every side, with scanned names, typed texts and module answers, and then
// changes the language. Setting the widget texts anew must not put the presets back over any of
// these values.
void tst_Dialogs::retranslateKeepsWhatTheUserSees()
{
    ScanningDialog fixture(QStringLiteral("printf 'Scanned One\\nScanned Two\\n'"));
    NetworkSetting &dialog = fixture.dialog;
    QComboBox *names = fixture.names();
    dialog.scanWifiNetworks();
    QTRY_VERIFY_WITH_TIMEOUT(fixture.scanned(), 5000);
    dialog.setWifiStaPassword(QStringLiteral("typed one"));
    child<QLineEdit>(dialog, "lineEdit_SSIDName")->setText(QStringLiteral("My AP"));
    dialog.applyModuleAnswer(QStringLiteral("$ESP110=STA"));
    dialog.setIP(QStringLiteral("10.0.0.7"));

    dialog.retranslate();

    QCOMPARE(names->itemText(0), QStringLiteral("Scanned One"));
    QCOMPARE(names->itemText(1), QStringLiteral("Scanned Two"));
    QCOMPARE(dialog.wifiStaPassword(), QStringLiteral("typed one"));
    // The access point's password was not touched in this test, so the preset has to be there
    // still.
    QCOMPARE(dialog.wifiApPassword(), QStringLiteral("90817263"));
    QCOMPARE(child<QLineEdit>(dialog, "lineEdit_SSIDName")->text(), QStringLiteral("My AP"));
    QCOMPARE(child<QComboBox>(dialog, "comboBox_mode")->currentIndex(), 0);
    QCOMPARE(child<QLabel>(dialog, "label_Mode")->text(), QStringLiteral("STA"));
    QCOMPARE(child<QLabel>(dialog, "label_IP")->text(), QStringLiteral("10.0.0.7"));
    QCOMPARE(child<QPushButton>(dialog, "pushButton_restart")->text(), QStringLiteral("系统重置生效"));
}

// ---------------------------------------------------------------------------
// GRBL settings dialog

void tst_Dialogs::parseSettingReply_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("cell");

    // The row is a position in the table and not the setting's number: $110 stands in row 25, $27
    // in row 18 and $32 in row 21.
    QTest::newRow("max rate") << "$110=5000.000" << 25 << "5000.000";
    QTest::newRow("first row, trailing return") << "$0=10\r" << 0 << "10";
    // The number is taken from the start of the value and ends where it stops being one, so
    // "-1.500mm" gives "-1.500" with its zeros kept.
    QTest::newRow("negative, unit text cut") << "$27=-1.500mm" << 18 << "-1.500";
    QTest::newRow("no number") << "$32=on" << 21 << "";
    // A key that the table does not list changes nothing, like a line that is no setting; -1
    // matches no row in the check.
    QTest::newRow("key without a row") << "$33=1" << -1 << "";
    QTest::newRow("module answer") << "$ESP110=STA" << -1 << "";
    QTest::newRow("no dollar") << "110=5" << -1 << "";
}

void tst_Dialogs::parseSettingReply()
{
    QFETCH(QString, line);
    QFETCH(int, row);
    frmMachineSettings dialog;
    auto *table = child<QTableWidget>(dialog, "tableWidget");
    QCOMPARE(table->rowCount(), 34);
    QCOMPARE(table->verticalHeaderItem(25)->text(), QStringLiteral("$110"));
    // An explanation names what a value means, never a sample value that
    // the machine's own value beside it could contradict.
    for (int r = 0; r < table->rowCount(); ++r)
        QVERIFY2(!table->item(r, 1)->text().contains(QRegularExpression(QStringLiteral("[01]{4,}"))),
                 qPrintable(table->item(r, 1)->text()));

    dialog.parseReply(line);

    for (int r = 0; r < table->rowCount(); ++r) {
        // A row that has not been read has no item at all, so the pointer is null. This also
        // proves that the reply did not spill into another row.
        const QTableWidgetItem *cell = table->item(r, 0);
        if (r == row)
            QTEST(cell ? cell->text() : QStringLiteral("<none>"), "cell");
        else
            QVERIFY2(!cell, qPrintable(QStringLiteral("row %1 filled").arg(r)));
    }
}

void tst_Dialogs::writeSendsChangedRowsOnly_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("commands");

    // The "$$" at the end asks for the list again, so the table is filled from what the machine
    // really took.
    QTest::newRow("changed") << 25 << "6000" << QStringList{"$110=6000", "$$"};
    // Values are compared as numbers: 5000.0 and the 5000.000 read before are equal, so nothing is
    // sent although the texts differ.
    QTest::newRow("equal as numbers") << 25 << "5000.0" << QStringList();
    QTest::newRow("unchanged") << 25 << "5000.000" << QStringList();
    QTest::newRow("emptied") << 25 << "" << QStringList();
    // A row that was not read counts as 0 in the comparison. Typing 0 there is no change, while
    // typing 5 is one.
    QTest::newRow("unread row, zero") << 0 << "0" << QStringList();
    QTest::newRow("unread row, five") << 0 << "5" << QStringList{"$0=5", "$$"};
    QTest::newRow("not a number") << 25 << "fast" << QStringList();
}

void tst_Dialogs::writeSendsChangedRowsOnly()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    frmMachineSettings dialog;
    QSignalSpy sent(&dialog, &frmMachineSettings::sendMoreQString);
    auto *table = child<QTableWidget>(dialog, "tableWidget");
    auto *write = child<QPushButton>(dialog, "pushButton_write");
    // This reply sets the value that later input is compared with. The other rows stay unread.
    dialog.parseReply(QStringLiteral("$110=5000.000"));

    write->click();
    QCOMPARE(lastList(sent), QStringList());

    // The table takes ownership of the new item and deletes the one it replaces.
    table->setItem(row, 0, new QTableWidgetItem(typed));
    write->click();
    QTEST(lastList(sent), "commands");

    write->click();   // what was written is what the table now holds
    // The signal comes with each click, also when there is nothing to write. Its list is then
    // empty, without even the "$$", so a receiver has to cope with an empty list.
    QCOMPARE(sent.size(), 3);
    QCOMPARE(lastList(sent), QStringList());
}

void tst_Dialogs::valueCellTakesNumbersOnly()
{
    frmMachineSettings dialog;
    dialog.show();
    // The cell editor needs a window that is really on screen before it can take key presses.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *table = child<QTableWidget>(dialog, "tableWidget");
    QSignalSpy sent(&dialog, &frmMachineSettings::sendMoreQString);

    dialog.parseReply(QStringLiteral("$110=5000.000"));
    table->setCurrentCell(25, 0);
    table->editItem(table->item(25, 0));
    auto *editor = table->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    // The letters and the comma are refused key by key, and the digits 6, 0, 0, 0 remain.
    QTest::keyClicks(editor, QStringLiteral("6a0b0,0x"));
    QCOMPARE(editor->text(), QStringLiteral("6000"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The table commits a Return through the event queue, so the cell changes a little later than
    // the key press.
    QTRY_COMPARE(table->item(25, 0)->text(), QStringLiteral("6000"));

    // An unfinished number is not taken.
    table->editItem(table->item(25, 0));
    // The table makes an editor for each edit, so the pointer from the first one must not be used
    // again.
    editor = table->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("-"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets a queued commit run before the check; without it the old value would prove nothing.
    QCoreApplication::processEvents();
    QCOMPARE(table->item(25, 0)->text(), QStringLiteral("6000"));
    QTest::keyClick(editor, Qt::Key_Escape);

    child<QPushButton>(dialog, "pushButton_write")->click();
    // Shows that text typed into the editor takes the same way to the machine as a value set in
    // the table.
    QCOMPARE(lastList(sent), (QStringList{"$110=6000", "$$"}));
}

void tst_Dialogs::readAndCloseTalkToTheWindow()
{
    frmMachineSettings dialog;
    QSignalSpy asked(&dialog, &frmMachineSettings::sendCommand);
    QSignalSpy closed(&dialog, &frmMachineSettings::closeDialog);
    QVERIFY(!dialog.isDialogOpen());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Commands"));

    dialog.show();
    // The open flag is set by the owner of the dialog and is separate from being visible. It is
    // what the receiving code looks at before it passes lines on.
    dialog.setDialogOpen(true);
    child<QPushButton>(dialog, "pushButton_read")->click();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().first().toString(), QStringLiteral("$$"));

    dialog.parseReply(QStringLiteral("$110=5000.000"));
    // A new language renews the explanations in column 1, but the values read into column 0 have
    // to stay.
    dialog.retranslate();
    QCOMPARE(child<QTableWidget>(dialog, "tableWidget")->item(25, 0)->text(), QStringLiteral("5000.000"));
    QCOMPARE(child<QTableWidget>(dialog, "tableWidget")->item(25, 1)->text(),
             QStringLiteral("(x max rate, mm/min) x轴最大速率 毫米/分钟"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Commands"));

    QVERIFY(dialog.close());
    QVERIFY(!dialog.isDialogOpen());
    QCOMPARE(closed.size(), 1);

    dialog.show();
    dialog.setDialogOpen(true);
    // Escape ends a QDialog through reject() and not through a close event. Both ways out must
    // clear the open flag and send closeDialog once.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.isDialogOpen());
    QCOMPARE(closed.size(), 2);
}

// The dialog against the GRBL stand-in, with the few lines of the window's
// link that it needs: its commands go out as lines, setting replies come back.
void tst_Dialogs::settingsRoundTripWithTheMachine()
{
    GrblStandIn machine;
    QVERIFY(machine.isOpen());
    machine.setSettingsList({"$0=10", "$110=5000.000", "$130=400.000"});
    // Writing this one value is answered with an error and not stored, so the read-back differs
    // from what was typed.
    machine.setReply("$110=6000", "error:7");   // the machine keeps its value

    QSerialPort port(QString::fromLocal8Bit(machine.slavePath()));
    QVERIFY(port.open(QIODevice::ReadWrite));
    frmMachineSettings dialog;
    // A carriage return ends each command on the line.
    auto send = [&port](const QString &command) { port.write(command.toLatin1() + '\r'); };
    connect(&dialog, &frmMachineSettings::sendCommand, &port, send);
    connect(&dialog, &frmMachineSettings::sendMoreQString, &port, [&](const QStringList &commands) {
        for (const QString &command : commands)
            send(command);
    });
    QByteArray received;
    connect(&port, &QSerialPort::readyRead, &dialog, [&] {
        // Serial data arrives in pieces of any size. They are collected here and taken out line by
        // line, and an unfinished line waits for the next piece.
        received += port.readAll();
        int end;
        while ((end = received.indexOf('\n')) >= 0) {
            const QString line = QString::fromLatin1(received.left(end)).trimmed();
            received.remove(0, end + 1);
            // Lines that arrive while the dialog is closed are taken from the buffer all the same
            // but not shown.
            if (dialog.isDialogOpen())
                dialog.parseReply(line);
        }
    });
    auto *table = child<QTableWidget>(dialog, "tableWidget");
    auto cell = [table](int row) { return table->item(row, 0) ? table->item(row, 0)->text() : QString(); };

    dialog.show();
    dialog.setDialogOpen(true);
    child<QPushButton>(dialog, "pushButton_read")->click();
    QTRY_COMPARE_WITH_TIMEOUT(cell(25), QStringLiteral("5000.000"), 20000);
    QCOMPARE(cell(31), QStringLiteral("400.000"));

    table->item(25, 0)->setText(QStringLiteral("6000"));
    // Forgets the "$$" of the first read, so the two lines expected below come from the write
    // alone.
    machine.clearRecord();
    child<QPushButton>(dialog, "pushButton_write")->click();
    QVERIFY(machine.waitFor([&] { return machine.receivedLines().size() >= 2; }, 20000));
    QCOMPARE(machine.receivedLines(), (QByteArrayList{"$110=6000", "$$"}));
    // The read-back shows what the machine holds after refusing the value.
    QTRY_COMPARE_WITH_TIMEOUT(cell(25), QStringLiteral("5000.000"), 20000);

    // The read-back has also renewed the value that input is compared with. The table shows
    // 5000.000 again, so this click finds no change and the line stays silent.
    machine.clearRecord();
    child<QPushButton>(dialog, "pushButton_write")->click();
    QTest::qWait(200);
    QVERIFY(machine.receivedLines().isEmpty());
}

// ---------------------------------------------------------------------------
// About box

void tst_Dialogs::aboutShowsVersionAndLicence()
{
    frmAbout about;
    QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QVERIFY(child<QLabel>(about, "lblAbout")->text().contains(QStringLiteral("Version: 5.15.2")));
    QVERIFY(!child<QLabel>(about, "lblAbout")->text().contains(QStringLiteral("http")));

    // The build puts the project's licence beside every program it makes.
    QFile licence(QCoreApplication::applicationDirPath() + QStringLiteral("/LICENSE"));
    // The text is read from the same place as the dialog's and compared in full, so a program
    // without its licence file fails here.
    QVERIFY(licence.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(licence.readAll());
    QVERIFY(text.contains(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));
    auto *field = child<QPlainTextEdit>(about, "txtLicense");
    QCOMPARE(field->toPlainText(), text);
    QVERIFY(field->isReadOnly());
}

void tst_Dialogs::readLicense_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("text");

    // A missing file gives an empty text and no error.
    QTest::newRow("missing") << QByteArray() << false << QString();
    QTest::newRow("utf-8") << QByteArray("Lizenz für Fenlow — 許可\n") << true
                           << QStringLiteral("Lizenz für Fenlow — 許可\n");
}

void tst_Dialogs::readLicense()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, present);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LICENSE"));
    if (present) {
        // The file object ends with this block, which writes the text out before readLicense opens
        // the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QTEST(frmAbout::readLicense(path), "text");
}

void tst_Dialogs::aboutOkEndsTheDialog()
{
    frmAbout about;
    // exec() does not return until the dialog ends, so the click has to be arranged beforehand.
    // The timer fires inside the event loop that exec() runs.
    QTimer::singleShot(100, &about, [&about] { child<QPushButton>(about, "cmdOk")->click(); });
    // The box has nothing to accept: its button ends it with Rejected, like Escape would.
    QCOMPARE(about.exec(), int(QDialog::Rejected));
    QVERIFY(!about.isVisible());
}

// Makes this file a program of its own, with the QApplication that the widgets need.
QTEST_MAIN(tst_Dialogs)
#include "tst_dialogs.moc"
