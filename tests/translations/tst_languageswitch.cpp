// Switching the interface language while the program runs: captions follow,
// what the user typed stays, and a missing or broken file changes nothing.
#include "cameralister.h"
#include "dialogconnectcomlist.h"
#include "frmmachinesettings.h"
#include "frmmain.h"
#include "frmsettings.h"
#include "languagemenu.h"
#include "languages.h"
#include "layermainwindow.h"
#include "myprogress.h"
#include "networksetting.h"
#include "testenv.h"

#include "ui_frmmain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// The values are the index numbers that Languages uses, the same 0 to 6 that languageCodes_data()
// has as row names. They go to switchLanguage() as plain numbers, so the order must not change.
enum Language { English = 0, Chinese = 1, Japanese = 2, Korean = 3, French = 4, Spanish = 5, Russian = 6 };

// Every caption, tool tip, title and placeholder a window shows, with the
// object that shows it.
QStringList shownTexts(QWidget *window)
{
    QStringList texts;
    auto add = [&texts](const QObject *owner, const QString &text) {
        if (!text.isEmpty())
            texts << owner->objectName() + QStringLiteral(": ") + text;
    };
    add(window, window->windowTitle());
    // The search goes through the whole tree, hidden widgets and child dialogs included. A widget
    // counts as the first class that fits. A line edit gives its placeholder and not its text, so
    // what the user typed is not taken for a caption.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        add(widget, widget->toolTip());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button, button->text());
        else if (auto *label = qobject_cast<QLabel *>(widget))
            add(label, label->text());
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(group, group->title());
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            add(edit, edit->placeholderText());
        else if (auto *menu = qobject_cast<QMenu *>(widget))
            add(menu, menu->title());
        else if (auto *tabs = qobject_cast<QTabWidget *>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs, tabs->tabText(i));
    }
    for (QAction *action : window->findChildren<QAction *>()) {
        if (Languages::indexOfAction(action->objectName()) >= 0)
            continue;   // every language is named in its own words
        add(action, action->text());
    }
    return texts;
}

// Texts written in a script the language does not use.
QStringList foreignTexts(const QStringList &texts, const QRegularExpression &foreign)
{
    QStringList found;
    for (const QString &text : texts) {
        if (text.contains(foreign))
            found << text;
    }
    return found;
}

// The ranges are Cyrillic, Japanese kana, Chinese characters and Korean syllables, in that order.
// One such character is enough to mark a text as left over from another language.
const QRegularExpression kNotLatin(QStringLiteral("[\\x{0400}-\\x{04FF}\\x{3040}-\\x{30FF}"
                                                  "\\x{3400}-\\x{9FFF}\\x{AC00}-\\x{D7AF}]"));
const QRegularExpression kNotCyrillic(QStringLiteral("[\\x{3040}-\\x{30FF}\\x{3400}-\\x{9FFF}"
                                                     "\\x{AC00}-\\x{D7AF}]"));
// Japanese is written with Chinese characters too, so they cannot be listed here. A caption left
// in Chinese passes this pattern, and the exact captions in the tests have to tell the two apart.
const QRegularExpression kNotJapanese(QStringLiteral("[\\x{0400}-\\x{04FF}\\x{AC00}-\\x{D7AF}]"));

} // namespace

// The tests share one main window and run in the order declared, so a test starts in the language
// the one before it left. The user's values are typed in once at the start, and
// checkUserValuesKept() looks for them again after later switches. A new test that changes these
// values or the order can therefore upset the ones that follow.
class tst_LanguageSwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void languageCodes_data();
    void languageCodes();
    void shownNumbersAndStates();
    void oneLanguageAtATime();
    void switchFollowsTheLanguage_data();
    void switchFollowsTheLanguage();
    void stateCaptionsFollowTheLanguage();
    void storedCodeChecksItsLanguage();
    void missingOrBrokenFileChangesNothing_data();
    void missingOrBrokenFileChangesNothing();
    void screenshots();

private:
    void typeUserValues();
    void checkUserValuesKept();
    template <typename T>
    T *child(QWidget *window, const char *name)
    {
        // Ends the program with the missing name in the message, where a null pointer would crash
        // at the caller without saying which widget was gone.
        auto *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }

    // The data folder is made before the window and released after it, so the window has its
    // folder for as long as it lives. cleanupTestCase() keeps that order by hand.
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<frmMain> m_window;
    QTemporaryDir m_noCameras;   // a device folder without a camera
};

void tst_LanguageSwitch::initTestCase()
{
    m_data = std::make_unique<TestDataDir>();
    m_window = std::make_unique<frmMain>();
    typeUserValues();
}

void tst_LanguageSwitch::cleanupTestCase()
{
    m_window.reset();
    m_data.reset();
}

void tst_LanguageSwitch::languageCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("file");
    QTest::newRow("0") << "en" << "actionEnglish" << "zefa_en.qm";
    QTest::newRow("1") << "zh" << "actionChinese" << "zefa_zh.qm";
    QTest::newRow("2") << "Japan" << "actionJapanese" << "zefa_Japan.qm";
    QTest::newRow("3") << "Korea" << "actionKorean" << "zefa_Korea.qm";
    QTest::newRow("4") << "French" << "actionFrench" << "zefa_French.qm";
    QTest::newRow("5") << "spanish" << "actionSpanish" << "zefa_spanish.qm";
    QTest::newRow("6") << "Russian" << "actionRussian" << "zefa_Russian.qm";
}

// The stored codes and file names are what other installations have on disk.
void tst_LanguageSwitch::languageCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, action);
    QFETCH(QString, file);
    // The row name doubles as the expected index, so a row has to be named after its number.
    const int index = QString::fromLatin1(QTest::currentDataTag()).toInt();
    QCOMPARE(Languages::indexOfCode(code), index);
    QCOMPARE(Languages::indexOfAction(action), index);
    QCOMPARE(Languages::fileName(index), file);
    // A changed code such as ENx must be refused, not matched to the nearest language.
    QCOMPARE(Languages::indexOfCode(code.toUpper() + QLatin1Char('x')), -1);
    // Seven past a valid index is out of range for all seven languages, and the file name then
    // falls back to the Chinese one.
    QCOMPARE(Languages::fileName(index + 7), QStringLiteral("zefa_zh.qm"));
}

// Captions are turned back into what they stand for. Hold and Door occur twice in the list and the
// first place counts, so 5 and 9; a text that is not listed gives 0. The row count is found before
// or after the word, and a text without digits gives 0.
void tst_LanguageSwitch::shownNumbersAndStates()
{
    const QStringList states{"Unknown", "Idle", "Alarm", "Run", "Home", "Hold",
                             "Hold", "Queue", "Check", "Door", "Door", "Jog"};
    QCOMPARE(Languages::stateIndexOfText(states, QStringLiteral("Hold")), 5);
    QCOMPARE(Languages::stateIndexOfText(states, QStringLiteral("Door")), 9);
    QCOMPARE(Languages::stateIndexOfText(states, QStringLiteral("Not connected")), 0);
    QCOMPARE(Languages::rowCountOfText(QStringLiteral("Строк 1234")), 1234);
    QCOMPARE(Languages::rowCountOfText(QStringLiteral("1234 lignes")), 1234);
    QCOMPARE(Languages::rowCountOfText(QStringLiteral("rows")), 0);
}

// A text missing from the new language falls back to what it was without
// the switch (the window's own language here), never to the language before.
void tst_LanguageSwitch::oneLanguageAtATime()
{
    // The Chinese text in the source code is the key for the lookup, so it stays the same whatever
    // language is on show.
    auto translate = [](const char *source) { return QCoreApplication::translate("frmMain", source); };
    const QString settingsBefore = translate("设置");
    const QString startBefore = translate("开始雕刻");
    {
        // Lives in its own block, because its end is part of the test: once it is destroyed, the
        // caption from before must be back.
        LanguageTranslator translator;
        QVERIFY(!translator.install(QStringLiteral("/no/such/zefa_xx.qm")));
        QCOMPARE(translate("设置"), settingsBefore);
        QVERIFY(translator.install(Languages::filePath(Japanese)));
        QCOMPARE(translate("开始雕刻"), QStringLiteral("彫刻開始"));
        // The fixture translates 设置 but has no entry for 开始雕刻. That caption must return to what it
        // was at the start; if it still read 彫刻開始, the Japanese file would be showing through from
        // below.
        QVERIFY(translator.install(QStringLiteral(FENLOW_FIXTURE_QM)));
        QCOMPARE(translate("设置"), QStringLiteral("Einstellungen"));
        QCOMPARE(translate("开始雕刻"), startBefore);
        // A failed install must leave the translation loaded before it in place, not clear it.
        QVERIFY(!translator.install(QStringLiteral("/no/such/zefa_xx.qm")));
        QCOMPARE(translate("设置"), QStringLiteral("Einstellungen"));
    }
    QCOMPARE(translate("设置"), settingsBefore);
}

// captionBefore is put on the button by hand. A known caption is recognised in whichever language
// it is written and translated, as from Подключение устройства to connection. W2MAX is not one of
// the captions, so it has to survive the switch.
void tst_LanguageSwitch::switchFollowsTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("captionBefore");
    QTest::addColumn<QString>("captionAfter");
    QTest::addColumn<QString>("sendCaption");
    QTest::addColumn<QString>("settingsTitle");
    QTest::addColumn<QString>("connectionTitle");
    QTest::addColumn<QString>("connectCaption");
    QTest::addColumn<QString>("rows");
    // The rows run in this order on one window.
    QTest::newRow("English") << int(English) << "设备连接" << "connection" << "Start engraving"
                             << "Settings" << "Connection type" << "connect" << "Rows 1234";
    QTest::newRow("Japanese") << int(Japanese) << "connection" << "デバイス接続" << "彫刻開始"
                              << "設定" << "接続方法" << "接続" << "行数 1234";
    QTest::newRow("Russian") << int(Russian) << "W2MAX" << "W2MAX" << "Гравировать"
                             << "Настройки" << "Способ подключения" << "Подключение"
                             << "Строк 1234";
    QTest::newRow("English again") << int(English) << "Подключение устройства" << "connection"
                                   << "Start engraving" << "Settings" << "Connection type"
                                   << "connect" << "Rows 1234";
}

void tst_LanguageSwitch::switchFollowsTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, captionBefore);
    QFETCH(QString, captionAfter);
    QFETCH(QString, sendCaption);
    QFETCH(QString, settingsTitle);
    QFETCH(QString, connectionTitle);
    QFETCH(QString, connectCaption);
    QFETCH(QString, rows);
    formChild<QPushButton>(m_window.get(), QStringLiteral("pushButton_open"))->setText(captionBefore);
    // The number exists in the label's text alone. The switch has to read 1234 out of the old
    // words and put it into the new ones, such as Строк 1234.
    m_window->findChild<QLabel *>(QStringLiteral("rowsLabel"))->setText(m_window->tr("rows %1").arg(1234));

    m_window->switchLanguage(language);

    QCOMPARE(formChild<QPushButton>(m_window.get(), QStringLiteral("pushButton_open"))->text(), captionAfter);
    QCOMPARE(formChild<QPushButton>(m_window.get(), QStringLiteral("cmdFileSend"))->text(), sendCaption);
    QCOMPARE(m_window->findChild<frmSettings *>()->windowTitle(), settingsTitle);
    QCOMPARE(child<QLabel>(m_window->findChild<DialogConnectComList *>(), "label_title")->text(), connectionTitle);
    QCOMPARE(child<QPushButton>(m_window->findChild<DialogConnectComList *>(), "pushButton_connect")->text(),
             connectCaption);
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("rowsLabel"))->text(), rows);
    checkUserValuesKept();

    // Russian windows may show Cyrillic and Japanese ones kana and Chinese characters; English is
    // held to the strictest pattern.
    const QRegularExpression &foreign = language == Russian    ? kNotCyrillic
                                        : language == Japanese ? kNotJapanese
                                                               : kNotLatin;
    // The dialogs are children of the main window, so their captions are met there already. They
    // are passed again on their own because shownTexts() takes the title of just the window it is
    // given.
    for (QWidget *window : std::initializer_list<QWidget *>{
             m_window.get(), m_window->findChild<frmSettings *>(), m_window->findChild<DialogConnectComList *>()}) {
        const QStringList leftOver = foreignTexts(shownTexts(window), foreign);
        QVERIFY2(leftOver.isEmpty(), qPrintable(leftOver.join(QLatin1Char('\n'))));
    }
}

// A button that shows a state keeps showing that state, in the new words.
void tst_LanguageSwitch::stateCaptionsFollowTheLanguage()
{
    // The captions below are set in English, so the window has to be in English first. Each stands
    // for a state, a running preview and a paused job, and after the switch the button must show
    // that same state, not the caption it has at rest.
    m_window->switchLanguage(English);
    formChild<QPushButton>(m_window.get(), QStringLiteral("cmdFilePreView"))->setText(QStringLiteral("Stop preview"));
    formChild<QPushButton>(m_window.get(), QStringLiteral("cmdFilePause"))->setText(QStringLiteral("Resume"));
    m_window->switchLanguage(Japanese);
    QCOMPARE(formChild<QPushButton>(m_window.get(), QStringLiteral("cmdFilePreView"))->text(), QStringLiteral("停止"));
    QCOMPARE(formChild<QPushButton>(m_window.get(), QStringLiteral("cmdFilePause"))->text(), QStringLiteral("再開"));
    QCOMPARE(formChild<QPushButton>(m_window.get(), QStringLiteral("btn_sdCardConnect"))->text(), QStringLiteral("SDカード接続を開く"));
    QCOMPARE(formChild<QLineEdit>(m_window.get(), QStringLiteral("txtStatus"))->text(), QStringLiteral("未接続"));
    QCOMPARE(child<QCheckBox>(formChild<SliderBox>(m_window.get(), QStringLiteral("slbSpindle")), "chkTitle")->text(), QStringLiteral("出力:"));

    // The time of the last job stays under the work area, in the new words.
    m_window->showJobTime(65000);
    // 65000 is a time in milliseconds: 1 minute and 5 seconds, shown as 00:01:05. Two switches in
    // a row show that the text is built again from the translated one too.
    m_window->switchLanguage(Spanish);
    QCOMPARE(m_window->findChild<myProgress *>()->leftText(), QStringLiteral("Tiempo:00:01:05s"));
    m_window->switchLanguage(Chinese);
    QCOMPARE(m_window->findChild<myProgress *>()->leftText(), QStringLiteral("用时:00:01:05s"));
}

// The settings file names the language by its code; an unknown code keeps
// the language and the checked action as they are.
void tst_LanguageSwitch::storedCodeChecksItsLanguage()
{
    // applyStored() answers whether the code was known. The refused xx must leave Korean checked,
    // so a settings file with a strange code does not leave the menu without a language.
    QVERIFY(m_window->findChild<LanguageMenu *>()->applyStored(QStringLiteral("Korea")));
    QVERIFY(formChild<QAction>(m_window.get(), QStringLiteral("actionKorean"))->isChecked());
    QCOMPARE(m_window->findChild<LanguageMenu *>()->checkedCode(), QStringLiteral("Korea"));
    QCOMPARE(formChild<QPushButton>(m_window.get(), QStringLiteral("cmdFileSend"))->text(), QStringLiteral("각인 시작"));
    QVERIFY(!m_window->findChild<LanguageMenu *>()->applyStored(QStringLiteral("xx")));
    QCOMPARE(m_window->findChild<LanguageMenu *>()->checkedCode(), QStringLiteral("Korea"));
    QVERIFY(m_window->findChild<LanguageMenu *>()->applyStored(QStringLiteral("en")));
    QCOMPARE(m_window->findChild<LanguageMenu *>()->checkedCode(), QStringLiteral("en"));

    // Triggering the action has to do the whole switch: move the check mark from English to
    // Russian, translate the captions and change the code to be stored.
    formChild<QAction>(m_window.get(), QStringLiteral("actionRussian"))->trigger();   // as the language menu does
    QVERIFY(formChild<QAction>(m_window.get(), QStringLiteral("actionRussian"))->isChecked());
    QVERIFY(!formChild<QAction>(m_window.get(), QStringLiteral("actionEnglish"))->isChecked());
    QCOMPARE(formChild<QPushButton>(m_window.get(), QStringLiteral("cmdFileSend"))->text(), QStringLiteral("Гравировать"));
    QCOMPARE(m_window->findChild<LanguageMenu *>()->checkedCode(), QStringLiteral("Russian"));
}

void tst_LanguageSwitch::missingOrBrokenFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    // A null array means that no file is written at all, while the next row writes one with
    // useless content. The test tells them apart with isNull().
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("broken") << QByteArrayLiteral("not a translation file");
}

// Uses a folder of its own that holds a working Japanese file and a missing or broken French one.
// The switch to Japanese shows that the folder is really in use. The failed switch to French must
// then leave every listed text in the two windows as it was, with no mixture of languages.
void tst_LanguageSwitch::missingOrBrokenFileChangesNothing()
{
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    QVERIFY(QFile::copy(Languages::filePath(Japanese), folder.filePath(Languages::fileName(Japanese))));
    if (!content.isNull()) {
        // The file is closed at the end of this block, so its content is on disk before the switch
        // tries to load it.
        QFile broken(folder.filePath(Languages::fileName(French)));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(content);
    }
    const QByteArray translations = qgetenv("FENLOW_TRANSLATIONS_DIR");
    qputenv("FENLOW_TRANSLATIONS_DIR", folder.path().toLocal8Bit());
    m_window->switchLanguage(Japanese);
    const QStringList before = shownTexts(m_window.get()) + shownTexts(m_window->findChild<frmSettings *>());

    m_window->switchLanguage(French);
    // Put back before the comparisons, because a failed QCOMPARE leaves the function at once and
    // later code would look in a folder that no longer exists.
    qputenv("FENLOW_TRANSLATIONS_DIR", translations);

    QCOMPARE(shownTexts(m_window.get()) + shownTexts(m_window->findChild<frmSettings *>()), before);
    QCOMPARE(formChild<QPushButton>(m_window.get(), QStringLiteral("cmdFileSend"))->text(), QStringLiteral("彫刻開始"));
    checkUserValuesKept();
}

// Pictures of the main window in each language for a person to look at:
// FENLOW_SCREENSHOT_DIR=<folder> under a real display (xvfb-run).
void tst_LanguageSwitch::screenshots()
{
    const QString folder = qEnvironmentVariable("FENLOW_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("FENLOW_SCREENSHOT_DIR is not set");
    QDir().mkpath(folder);
    frmMain window;   // as a start leaves it, not as the tests above did
    window.resize(1113, 667);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The wait runs the event loop so that layout and painting can settle before the picture is
    // taken. A failed save leaves just this lambda, so the test is marked as failed but goes on to
    // the next picture.
    auto save = [&folder](QWidget *widget, const QString &name) {
        widget->show();
        QTest::qWait(150);
        QVERIFY(widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    };
    for (int language : {English, Japanese, Russian, Chinese, Korean, French, Spanish}) {
        window.switchLanguage(language);
        const QString code = Languages::code(language);
        save(&window, QStringLiteral("main_") + code);
        save(window.findChild<frmSettings *>(), QStringLiteral("settings_") + code);
        // Hidden again so that the dialog does not stay open over the following windows.
        window.findChild<frmSettings *>()->hide();
        save(window.findChild<DialogConnectComList *>(), QStringLiteral("connection_") + code);
        window.findChild<DialogConnectComList *>()->hide();
    }
}

// What the user typed or the machine reported, in the windows a switch
// re-translates.
void tst_LanguageSwitch::typeUserValues()
{
    child<QComboBox>(m_window->findChild<frmSettings *>(), "cboBaud")->setCurrentText(QStringLiteral("57600"));
    child<QComboBox>(m_window->findChild<frmSettings *>(), "cboFontSize")->setCurrentText(QStringLiteral("14"));
    child<QLineEdit>(m_window->findChild<DialogConnectComList *>(), "lineEdit_IP")->setText(QStringLiteral("10.1.2.3"));
    child<QLineEdit>(m_window->findChild<NetworkSetting *>(), "lineEdit_SSIDName")->setText(QStringLiteral("Shop AP"));
    child<QLineEdit>(m_window->findChild<NetworkSetting *>(), "lineEdit_SSIDPassword")->setText(QStringLiteral("ap pass"));
    child<QLineEdit>(m_window->findChild<NetworkSetting *>(), "lineEdit_STAPassword")->setText(QStringLiteral("my; pass"));
    child<QComboBox>(m_window->findChild<NetworkSetting *>(), "comboBox_STAName")->setEditText(QStringLiteral("Shop net"));
    // Goes in as a reply from the machine, so the value takes the real way into the table;
    // checkUserValuesKept() looks for its text there.
    m_window->findChild<frmMachineSettings *>()->parseReply(QStringLiteral("$110=5000.000"));
    formChild<QLabel>(m_window.get(), QStringLiteral("label_IP"))->setText(QStringLiteral("192.168.4.1"));
    formChild<QLabel>(m_window.get(), QStringLiteral("label_currentSDCardPath"))->setText(QStringLiteral("/jobs/phone"));
    formChild<StyledToolButton>(m_window.get(), QStringLiteral("cmdUser1"))->setToolTip(QStringLiteral("M3 S100; M5"));
    // No camera found: the message says so in the language on show.
    auto *layout = m_window->findChild<layerMainWindow *>();
    // The lister looks in an empty folder, so the message appears whether or not the computer has
    // a camera. The label belongs to the main window, and its text is therefore among those
    // checked for leftovers of another language.
    layout->setCameraLister(CameraLister(m_noCameras.path()));
    layout->refreshCameraList();
    QVERIFY(!layout->findChild<QLabel *>(QStringLiteral("label_cameraMessage"))->text().isEmpty());
}

// Repeats the values of typeUserValues(), so a change there needs the same change here. A failed
// comparison returns from this function alone: the test is marked as failed, but its caller
// carries on.
void tst_LanguageSwitch::checkUserValuesKept()
{
    QCOMPARE(child<QComboBox>(m_window->findChild<frmSettings *>(), "cboBaud")->currentText(), QStringLiteral("57600"));
    QCOMPARE(child<QComboBox>(m_window->findChild<frmSettings *>(), "cboFontSize")->currentText(), QStringLiteral("14"));
    QCOMPARE(child<QLineEdit>(m_window->findChild<DialogConnectComList *>(), "lineEdit_IP")->text(), QStringLiteral("10.1.2.3"));
    QCOMPARE(child<QLineEdit>(m_window->findChild<NetworkSetting *>(), "lineEdit_SSIDName")->text(), QStringLiteral("Shop AP"));
    QCOMPARE(child<QLineEdit>(m_window->findChild<NetworkSetting *>(), "lineEdit_SSIDPassword")->text(),
             QStringLiteral("ap pass"));
    QCOMPARE(child<QLineEdit>(m_window->findChild<NetworkSetting *>(), "lineEdit_STAPassword")->text(),
             QStringLiteral("my; pass"));
    QCOMPARE(child<QComboBox>(m_window->findChild<NetworkSetting *>(), "comboBox_STAName")->currentText(),
             QStringLiteral("Shop net"));
    // Searches the table by text, so the check does not depend on the row. Exactly one cell may
    // hold the value: none means that the switch cleared it, two that it was entered twice.
    const QList<QTableWidgetItem *> cells =
        child<QTableWidget>(m_window->findChild<frmMachineSettings *>(), "tableWidget")
            ->findItems(QStringLiteral("5000.000"), Qt::MatchExactly);
    QCOMPARE(cells.size(), 1);
    QCOMPARE(formChild<QLabel>(m_window.get(), QStringLiteral("label_IP"))->text(), QStringLiteral("192.168.4.1"));
    QCOMPARE(formChild<QLabel>(m_window.get(), QStringLiteral("label_currentSDCardPath"))->text(), QStringLiteral("/jobs/phone"));
    QCOMPARE(formChild<StyledToolButton>(m_window.get(), QStringLiteral("cmdUser1"))->toolTip(), QStringLiteral("M3 S100; M5"));
    // The library page shown keeps its path over the label's placeholder.
    QVERIFY(formChild<QLabel>(m_window.get(), QStringLiteral("label_11"))->text().startsWith(QStringLiteral(":/ResourceMode")));
}

// Returns the number of failures, which main() adds to those of the other groups. The window is
// gone by then, as cleanupTestCase() destroys it while the application object still exists.
int runLanguageSwitchTests(int argc, char **argv)
{
    tst_LanguageSwitch tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_languageswitch.moc"
