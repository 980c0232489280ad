// The connection dialog: the ports it offers, the checks before it connects,
// its button and texts, and how it is dragged.
#include "dialogconnectcomlist.h"
#include "frmsettings.h"
#include "globalerrortips.h"
#include "grblstandin.h"
#include "prompterrorwidget.h"
#include "serialportlister.h"
#include "testenv.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

// Each test function builds its own dialog. What they share is m_window, the host of the toasts,
// and m_dataDir, the directory of the settings file, so whatever one test leaves in either is met
// by the next.
class tst_LinkDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void portListKeepsChosenPortFirst();
    void connectCheck_data();
    void connectCheck();
    void connectButtonFollowsTab();
    void retranslateKeepsButtonAndIp();
    void dialogDragsOnlyByTitle();
    void dialogPicturesResolve();

private:
    QWidget m_window;
    TestDataDir m_dataDir;
};

void tst_LinkDialogs::initTestCase()
{
    m_window.resize(800, 600);
    m_window.show();
    // This first call gives the toasts their window; connectCheck later asks for the same instance
    // without an argument, so this has to run before it.
    GlobalErrorTips::instance(&m_window);
}

// Three ports are configured and the middle one does not exist, so the list has to come out with
// two entries. Choosing the second one and refreshing must then move it to the top.
void tst_LinkDialogs::portListKeepsChosenPortFirst()
{
    GrblStandIn first;
    GrblStandIn second;
    {
        // The inner scope ends the QSettings object before the dialog reads the list; its
        // destructor writes the three entries to the file.
        QSettings settings(m_dataDir.path() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
        settings.setValue(SerialPortLister::settingsKey(),
                          QStringList{QString::fromLatin1(first.slavePath()),
                                      QStringLiteral("/nonexistent/port"),
                                      QString::fromLatin1(second.slavePath())});
    }
    DialogConnectComList dialog;
    auto *list = dialog.findChild<QComboBox *>(QStringLiteral("comboBox_connect_list"));
    dialog.reflashCom();
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QString::fromLatin1(first.slavePath()));
    list->setCurrentIndex(1);
    // The refresh rebuilds the list around the current choice: index 1 held the second port, and
    // afterwards index 0 does. portName() must still name it, or a refresh would silently switch
    // the user to another machine.
    dialog.reflashCom();
    QCOMPARE(list->itemText(0), QString::fromLatin1(second.slavePath()));
    QCOMPARE(dialog.portName(), QString::fromLatin1(second.slavePath()));
    // The settings dialog's port list names the same ports.
    frmSettings settingsDialog;
    auto *settingsPorts = settingsDialog.findChild<QComboBox *>(QStringLiteral("cboPort"));
    QVERIFY(settingsPorts->findText(QString::fromLatin1(first.slavePath())) >= 0);
    QVERIFY(settingsPorts->findText(QString::fromLatin1(second.slavePath())) >= 0);
    QCOMPARE(settingsPorts->findText(QStringLiteral("/nonexistent/port")), -1);
    // The ports written here must not stay for the later tests: the row "wired, no port" of
    // connectCheck counts on an empty list.
    QFile::remove(m_dataDir.path() + QStringLiteral("/settings.ini"));
}

// An empty toast column means the check passes and exactly one signal is expected; any other text
// is the toast that must appear instead of a signal. The last row shows that a wireless connection
// needs no serial port.
void tst_LinkDialogs::connectCheck_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<bool>("withPort");
    QTest::addColumn<QString>("toast");
    QTest::newRow("wired, no port") << 0 << "" << false << "请接入串口线";
    QTest::newRow("wired") << 0 << "" << true << "";
    QTest::newRow("three groups") << 1 << "192.168.4" << false << "IP格式错误";
    QTest::newRow("group above 255") << 1 << "192.168.4.256" << false << "IP格式错误";
    QTest::newRow("address") << 1 << "192.168.4.1" << false << "";
}

void tst_LinkDialogs::connectCheck()
{
    QFETCH(int, tab);
    QFETCH(QString, ip);
    QFETCH(bool, withPort);
    QFETCH(QString, toast);
    DialogConnectComList dialog;
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QVERIFY(!tabs->isTabEnabled(1));
    tabs->setTabEnabled(1, true);   // the wireless tab is closed to users
    tabs->setCurrentIndex(tab);
    dialog.setIpText(ip);
    // The URL is built from the field's text as it stands, before any check: even the rows with
    // three groups, with 256 or with no address at all get their text between the two fixed parts.
    QCOMPARE(dialog.statusUrl(), QStringLiteral("http://") + ip + QStringLiteral("/reportstatus"));
    if (withPort)
        dialog.findChild<QComboBox *>(QStringLiteral("comboBox_connect_list"))->addItem(QStringLiteral("ttyUSB0"));
    QSignalSpy wired(&dialog, &DialogConnectComList::wiredConnection);
    QSignalSpy wireless(&dialog, &DialogConnectComList::wirelessConnection);
    // Toasts of earlier rows may still be standing, so only the growth counts. Taken right before
    // the click, the number makes last() the toast this click added.
    const int toastsBefore = GlobalErrorTips::instance()->toastList().size();

    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_connect")), Qt::LeftButton);

    const auto &toasts = GlobalErrorTips::instance()->toastList();
    if (toast.isEmpty()) {
        QCOMPARE(toasts.size(), toastsBefore);
        // The open tab alone decides which signal goes out: tab 0 gives one wired and no wireless
        // signal, tab 1 the reverse.
        QCOMPARE(wired.size(), tab == 0 ? 1 : 0);
        QCOMPARE(wireless.size(), tab == 1 ? 1 : 0);
    } else {
        QCOMPARE(toasts.size(), toastsBefore + 1);
        QCOMPARE(toasts.last()->text(), toast);
        // A refused click must stop at the toast. If either signal still went out, the window
        // would try to connect with the input just rejected.
        QCOMPARE(wired.size() + wireless.size(), 0);
    }
}

void tst_LinkDialogs::connectButtonFollowsTab()
{
    DialogConnectComList dialog;
    bool wifiUp = true;
    bool serialOpen = false;
    // Both queries capture the local flags by reference, so changing a flag below changes what the
    // dialog is told at its next question, without setting the queries again.
    dialog.setLinkStateQueries([&] { return wifiUp; }, [&] { return serialOpen; });
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("pushButton_connect"));
    tabs->setTabEnabled(1, true);
    tabs->setCurrentIndex(1);
    QCOMPARE(button->text(), QStringLiteral("断开"));
    tabs->setCurrentIndex(0);
    QCOMPARE(button->text(), QStringLiteral("连接"));
    // The flags are swapped while tab 0 is open, and changing them notifies nobody. The button is
    // read only after a tab change: Wi-Fi is now down, so tab 1 offers to connect, and the open
    // serial port makes tab 0 offer to disconnect.
    serialOpen = true;
    wifiUp = false;
    tabs->setCurrentIndex(1);
    QCOMPARE(button->text(), QStringLiteral("连接"));
    tabs->setCurrentIndex(0);
    QCOMPARE(button->text(), QStringLiteral("断开"));
}

namespace {

// Stands in for a loaded translation file with just the two texts of the connect button.
class RussianTranslator : public QTranslator
{
public:
    // Nothing is loaded, so the base class would call itself empty, and Qt announces no language
    // change for an empty translator.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Qt asks an installed translator about the texts of every class. A null string means "not
        // mine", and Qt goes on to the next translator or to the source text.
        if (qstrcmp(context, "DialogConnectComList") != 0)
            return QString();
        const QString text = QString::fromUtf8(source);
        if (text == QStringLiteral("断开"))
            return QStringLiteral("Отключение");
        if (text == QStringLiteral("连接"))
            return QStringLiteral("Подключение");
        return QString();
    }
};

} // namespace

// The button's text has to be remembered as its source text: from 断开 it turns Russian and, with
// the translator gone, back again. The IP is user input and must come through unchanged.
void tst_LinkDialogs::retranslateKeepsButtonAndIp()
{
    DialogConnectComList dialog;
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("pushButton_connect"));
    dialog.setIpText(QStringLiteral("10.0.0.7"));
    dialog.setConnectButtonText(QStringLiteral("断开"));
    RussianTranslator russian;
    QCoreApplication::installTranslator(&russian);
    dialog.retranslate();
    QCOMPARE(button->text(), QStringLiteral("Отключение"));
    QCOMPARE(dialog.ipText(), QStringLiteral("10.0.0.7"));
    QCoreApplication::removeTranslator(&russian);
    dialog.retranslate();
    QCOMPARE(button->text(), QStringLiteral("断开"));
    // Only the two known texts survive a retranslation; with any other one the button ends up
    // empty.
    dialog.setConnectButtonText(QStringLiteral("something else"));
    dialog.retranslate();
    QCOMPARE(button->text(), QString());
}

void tst_LinkDialogs::dialogDragsOnlyByTitle()
{
    DialogConnectComList dialog;
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The start is read after the window is exposed, because the window system may place it
    // elsewhere than at the requested (100, 100).
    const QPoint start = dialog.pos();
    auto drag = [](QWidget *on, const QPoint &by) {
        const QPoint local(5, 5);
        // The global point is taken once, before the press. The dialog moves under the pointer
        // during the drag, so mapping it again later would add the movement twice.
        const QPoint global = on->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(on, &press);
        // A move event changes no button, hence NoButton first; the held left button stands in the
        // second argument, where drag code looks for it.
        QMouseEvent move(QEvent::MouseMove, local + by, global + by, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(on, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, local + by, global + by, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(on, &release);
    };
    drag(dialog.findChild<QWidget *>(QStringLiteral("label_2")), QPoint(40, 30));
    QCOMPARE(dialog.pos(), start);
    drag(dialog.findChild<QWidget *>(QStringLiteral("label_title")), QPoint(40, 30));
    // From a start at (100, 100) the drag by the title ends at (140, 130), while the same drag on
    // label_2 before it left the dialog where it was.
    QCOMPARE(dialog.pos(), start + QPoint(40, 30));
}

void tst_LinkDialogs::dialogPicturesResolve()
{
    // The pictures are looked up in the compiled resources, so main() must have called
    // initFenlowResources() first. The path is passed as the message, so a failure names the
    // missing picture.
    for (const char *path : {":/images/zefa/close.png", ":/images/UI/reset.png"})
        QVERIFY2(QFile::exists(QString::fromLatin1(path)), path);
}

// qExec returns the number of failed tests, which main() adds to those of the other groups for its
// exit code.
int runLinkDialogTests(int argc, char **argv)
{
    tst_LinkDialogs tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_linkdialogs.moc"
