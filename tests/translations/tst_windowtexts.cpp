// The windows a user meets, in every language on a laptop's 1366 x 768
// screen: every caption of a label, button and tool button fits the room its
// widget gives it, and is that language's translation (or a name that stays
// as it is). A text the code shows without translating it, or one cut off by
// a narrow widget, fails here even when every catalogue entry is finished.
#include "frmmachinesettings.h"
#include "frmmain.h"
#include "frmsettings.h"
#include "languages.h"
#include "layermainwindow.h"
#include "networksetting.h"
#include "startup.h"
#include "testenv.h"
#include "tsfile.h"

#include "ui_frmmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// The finished translations of one language, whole and as patterns for
// texts that carry numbers or names in their placeholders.
class Catalogue
{
public:
    bool load(int language, QString *error)
    {
        for (const Message &message : readTsFile(tsPath(language), error)) {
            if (!message.finished())
                continue;
            const QString text = normalised(message.translation);
            m_texts.insert(text);
            if (text.contains(placeholder()))
                m_patterns.append(pattern(text));
        }
        return error->isEmpty() && !m_texts.isEmpty();
    }

    bool holds(const QString &shown) const
    {
        const QString text = normalised(shown);
        if (m_texts.contains(text))
            return true;
        for (const QRegularExpression &pattern : m_patterns) {
            if (pattern.match(text).hasMatch())
                return true;
        }
        // A caption put together from two texts ("State: " and "Idle").
        for (int split = 1; split < text.size(); ++split) {
            if (m_texts.contains(text.left(split).trimmed()) && m_texts.contains(text.mid(split).trimmed()))
                return true;
        }
        return false;
    }

    static QString normalised(const QString &text)
    {
        QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
        return plain.simplified();
    }

private:
    static const QRegularExpression &placeholder()
    {
        static const QRegularExpression marker(QStringLiteral("%\\d+"));
        return marker;
    }

    static QRegularExpression pattern(const QString &text)
    {
        QString expression;
        int copied = 0;
        for (auto it = placeholder().globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            expression += QRegularExpression::escape(text.mid(copied, match.capturedStart() - copied));
            expression += QStringLiteral(".*");
            copied = match.capturedEnd();
        }
        expression += QRegularExpression::escape(text.mid(copied));
        return QRegularExpression(QRegularExpression::anchoredPattern(expression));
    }

    QSet<QString> m_texts;
    QVector<QRegularExpression> m_patterns;
};

// Names and units that every language writes the same, and numbers: a text
// made of nothing else needs no translation.
bool isLanguageFree(const QString &text)
{
    static const QRegularExpression names(QStringLiteral(
        "\\b(GRBL|G-code|Wi-Fi|SSID|STA|AP|IP|USB|SD|mm/min|mm/s|mm|ms|X|Y|Z|XY|S|F|"
        "Default|H2|L2|W1|W2|W2MAX|Tiko|Skink|KERU_T5|KERU_H2|KERU_T3MAX|YQB|N8)\\b"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return !QString(text).remove(names).contains(letter);
}

QString plainText(const QString &text)
{
    return Catalogue::normalised(text).remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// Whether the text fits the room the style gives it; empty when it does.
QString fitFault(QWidget *widget, const QString &text)
{
    const QFontMetrics metrics(widget->font());
    auto tooSmall = [&](const QRect &room, const QSize &needed) -> QString {
        if (needed.width() <= room.width() && needed.height() <= room.height())
            return {};
        return QStringLiteral("needs %1 x %2, has %3 x %4")
            .arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
    };
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        const int margin = label->margin() + qMax(0, label->indent());
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const QString shown = Catalogue::normalised(text);
        if (label->wordWrap()) {
            const QRect used = metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, shown);
            return tooSmall(room, QSize(qMin(used.width(), room.width()), used.height()));
        }
        return tooSmall(room, metrics.size(Qt::TextShowMnemonic, label->text().contains(QLatin1Char('<')) ? shown
                                                                                                            : label->text()));
    }
    if (auto *tool = qobject_cast<QToolButton *>(widget)) {
        // The caption, under or beside the picture, inside the button's frame.
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return {};
        const int frame = 2;
        const QRect room = tool->rect().adjusted(frame, frame, -frame, -frame);
        QSize needed = metrics.size(Qt::TextShowMnemonic, text);
        const bool icon = !tool->icon().isNull() && tool->toolButtonStyle() != Qt::ToolButtonTextOnly;
        if (icon && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            needed.rheight() += tool->iconSize().height() + 4;
        else if (icon)
            needed.rwidth() += tool->iconSize().width() + 4;
        return tooSmall(room, needed);
    }
    auto *button = qobject_cast<QAbstractButton *>(widget);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    QSize needed = metrics.size(Qt::TextShowMnemonic, text);
    if (!button->icon().isNull() && contents == QStyle::SE_PushButtonContents)
        needed.rwidth() += button->iconSize().width() + 4;
    return tooSmall(room, needed);
}

// Widgets whose text is the user's or the machine's, not the program's.
bool showsData(const QWidget *widget)
{
    static const QSet<QString> data{
        QStringLiteral("label_11"),        // the library path
        QStringLiteral("label_IP"),        // the module's address
        QStringLiteral("label_NetWork"),   // the module's network name
        QStringLiteral("label_clarity"),   // a number the slider sets
    };
    return data.contains(widget->objectName());
}

struct Finding
{
    QStringList cut;
    QStringList untranslated;
};

void inspect(QWidget *window, const QString &view, const Catalogue &catalogue, Finding *finding)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : qAsConst(widgets)) {
        if (!widget->isVisible() || widget->visibleRegion().isEmpty() || widget->width() <= 1
            || widget->height() <= 1)
            continue;   // hidden, or out of the window (a panel slid away)
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        else if (auto *choice = qobject_cast<QComboBox *>(widget); choice && !choice->isEditable())
            text = choice->currentText();   // a choice of the program's (an editable one holds the user's)
        else
            continue;
        if (plainText(text).isEmpty())
            continue;
        const QRect place(widget->mapTo(window, QPoint()), widget->size());
        const QString where = view + QLatin1Char(' ') + widget->objectName() + QStringLiteral(" \"")
                              + plainText(text) + QStringLiteral("\" at %1,%2").arg(place.x()).arg(place.y());
        const QString fault = qobject_cast<QComboBox *>(widget) ? QString() : fitFault(widget, text);
        if (!fault.isEmpty())
            finding->cut << where + QStringLiteral(": ") + fault;
        if (!showsData(widget) && !isLanguageFree(plainText(text)) && !catalogue.holds(text))
            finding->untranslated << where;
    }
}

} // namespace

class tst_WindowTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyTextFitsAndIsTranslated_data();
    void everyTextFitsAndIsTranslated();
    void jobControlsInViewInEveryMode_data();
    void jobControlsInViewInEveryMode();

private:
    void look(QWidget *window, const QString &view, const Catalogue &catalogue, Finding *finding);

    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<frmMain> m_window;
};

void tst_WindowTexts::initTestCase()
{
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    if (screen.width() < 1366 || screen.height() < 768)
        QSKIP("needs a 1366 x 768 screen: run as tst_translations_laptop, on a virtual X server");
    // The program's own font and style sheet, as a start sets them.
    QVERIFY(Startup::initializeFont());
    QVERIFY(Startup::loadStyleSheet());
    m_data = std::make_unique<TestDataDir>();
    m_window = std::make_unique<frmMain>();
    m_window->setFont(QApplication::font());
    // A maximised window under a window manager's title bar.
    m_window->setGeometry(QRect(QPoint(0, 0), QSize(1366, 738)));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_WindowTexts::cleanupTestCase()
{
    m_window.reset();
    m_data.reset();
}

void tst_WindowTexts::everyTextFitsAndIsTranslated_data()
{
    QTest::addColumn<int>("language");
    for (int i = 0; i < Languages::count(); ++i)
        QTest::newRow(qPrintable(Languages::code(i))) << i;
}

void tst_WindowTexts::look(QWidget *window, const QString &view, const Catalogue &catalogue, Finding *finding)
{
    window->show();
    window->raise();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::qWait(50);   // layouts and animations settle
    inspect(window, view, catalogue, finding);
    // Pictures for a person to look at: FENLOW_SCREENSHOT_DIR=<folder>.
    const QString folder = qEnvironmentVariable("FENLOW_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QString name = QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char('_') + view;
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
        QDir().mkpath(folder);
        QVERIFY(window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    }
}

void tst_WindowTexts::everyTextFitsAndIsTranslated()
{
    QFETCH(int, language);
    Catalogue catalogue;
    QString error;
    QVERIFY2(catalogue.load(language, &error), qPrintable(error));
    frmMain &window = *m_window;
    window.switchLanguage(language);

    // The time of the last job stands under the work area, and a status
    // report with long numbers fills the texts over it.
    window.showJobTime(65000);
    window.serialPortReturnedMessagesHandle(
        QStringLiteral("<Idle|MPos:-123.456,-178.900,-10.000|WPos:-123.456,-178.900,-10.000|FS:12000,1000>"));
    Finding finding;
    for (int mode : {-1, 0, 1, 2}) {
        window.switchWorkMode(mode);
        formChild<QTabWidget>(&window, QStringLiteral("tabWidget"))->setCurrentIndex(0);
        look(&window, QStringLiteral("main window, mode %1:").arg(mode), catalogue, &finding);
    }
    formChild<QTabWidget>(&window, QStringLiteral("tabWidget"))->setCurrentIndex(1);
    look(&window, QStringLiteral("layout editor:"), catalogue, &finding);
    formChild<QTabWidget>(&window, QStringLiteral("tabWidget"))->setCurrentIndex(0);

    const QList<QPair<QWidget *, QString>> dialogs{
        {window.findChild<frmSettings *>(), QStringLiteral("settings:")},
        {window.findChild<frmMachineSettings *>(), QStringLiteral("GRBL settings:")},
        {window.findChild<NetworkSetting *>(), QStringLiteral("Wi-Fi module:")},
    };
    for (const auto &dialog : dialogs) {
        look(dialog.first, dialog.second, catalogue, &finding);
        dialog.first->hide();
    }
    for (const QString &found : finding.untranslated + finding.cut)
        qWarning().noquote() << found;
    QVERIFY2(finding.untranslated.isEmpty(), ("not this language's:\n" + listed(finding.untranslated)).constData());
    QVERIFY2(finding.cut.isEmpty(), ("cut off:\n" + listed(finding.cut)).constData());
}

void tst_WindowTexts::jobControlsInViewInEveryMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("page");
    QTest::newRow("film cutting") << 0 << 0;
    QTest::newRow("glue removal") << 1 << 0;
    QTest::newRow("custom, work area") << 2 << 0;
    QTest::newRow("custom, layout editor") << 2 << 1;
}

// The job controls and the laser button, which shows a burning beam, are
// whole on screen without scrolling the control column,
// and a refresh of the controls leaves the column where the user scrolled it.
void tst_WindowTexts::jobControlsInViewInEveryMode()
{
    QFETCH(int, mode);
    QFETCH(int, page);
    frmMain &window = *m_window;
    window.switchLanguage(1);
    window.switchWorkMode(mode);
    formChild<QTabWidget>(&window, QStringLiteral("tabWidget"))->setCurrentIndex(page);
    window.refreshControlStates();
    QTest::qWait(50);
    for (QWidget *control : QList<QWidget *>{formChild<QPushButton>(&window, QStringLiteral("cmdFilePreView")), formChild<QPushButton>(&window, QStringLiteral("cmdFileSend")),
                                             formChild<QPushButton>(&window, QStringLiteral("cmdFilePause")), formChild<QPushButton>(&window, QStringLiteral("cmdFileAbort")),
                                             formChild<QWidget>(&window, QStringLiteral("cmdSpindle"))}) {
        QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        QCOMPARE(control->visibleRegion().boundingRect(), control->rect());
        QVERIFY(window.rect().contains(QRect(control->mapTo(&window, QPoint()), control->size())));
    }

    QScrollBar *column = formChild<QScrollArea>(&window, QStringLiteral("scrollArea_2"))->verticalScrollBar();
    column->setValue(column->maximum());
    const int scrolled = column->value();
    window.refreshControlStates();
    QTest::qWait(50);
    QCOMPARE(column->value(), scrolled);

    // The library path shows from its start, in the room the row leaves it.
    QLabel *path = formChild<QLabel>(&window, QStringLiteral("label_11"));
    QVERIFY2(path->width() >= 200, qPrintable(QString::number(path->width())));
    QVERIFY(!(path->alignment() & (Qt::AlignRight | Qt::AlignHCenter)));
}

int runWindowTextTests(int argc, char **argv)
{
    tst_WindowTexts tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_windowtexts.moc"
