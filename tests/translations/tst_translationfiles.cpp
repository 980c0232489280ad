// The seven translation files against the code: every text the code shows is
// in every file, translated, with its placeholders, accelerator and line
// breaks kept; and the compiled files are where the program looks for them.
#include "languages.h"
#include "testenv.h"
#include "tsfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d+)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

bool hasAccelerator(const QString &text)
{
    static const QRegularExpression accelerator(QStringLiteral("&[^&\\s]"));
    return text.contains(accelerator);
}

} // namespace

class tst_TranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyEntryIsTranslated_data();
    void everyEntryIsTranslated();
    void everyTextOfTheCodeIsInTheFile_data();
    void everyTextOfTheCodeIsInTheFile();
    void translationsKeepPlaceholdersAcceleratorsAndLines_data();
    void translationsKeepPlaceholdersAcceleratorsAndLines();
    void compiledFilesLieBesideTheProgram_data();
    void compiledFilesLieBesideTheProgram();

private:
    void addLanguageRows();

    QSet<QString> m_codeTexts;
};

void tst_TranslationFiles::initTestCase()
{
    QVERIFY2(!sourceDir().isEmpty(), "FENLOW_TEST_SOURCE_DIR is not set");
    // What the code asks to be translated, as lupdate finds it today.
    QTemporaryDir scratch;
    const QString scanned = scratch.filePath(QStringLiteral("code.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(FENLOW_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   sourceDir() + QStringLiteral("/src"), QStringLiteral("-ts"), scanned});
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    QString error;
    for (const Message &message : readTsFile(scanned, &error))
        m_codeTexts.insert(message.key());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(m_codeTexts.size() > 100);
}

void tst_TranslationFiles::addLanguageRows()
{
    QTest::addColumn<int>("language");
    for (int i = 0; i < Languages::count(); ++i)
        QTest::newRow(qPrintable(Languages::code(i))) << i;
}

void tst_TranslationFiles::everyEntryIsTranslated_data()
{
    addLanguageRows();
}

void tst_TranslationFiles::everyEntryIsTranslated()
{
    QFETCH(int, language);
    QString error;
    const QList<Message> messages = readTsFile(tsPath(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList unfinished;
    for (const Message &message : messages) {
        if (!message.finished())
            unfinished << message.context + QStringLiteral(": ") + message.source;
    }
    QVERIFY2(unfinished.isEmpty(), listed(unfinished).constData());
}

void tst_TranslationFiles::everyTextOfTheCodeIsInTheFile_data()
{
    addLanguageRows();
}

// New texts of the code must be translated before they land; texts the code
// no longer has must leave the files (cmake --build build --target
// update_translations does both sides of the bookkeeping).
void tst_TranslationFiles::everyTextOfTheCodeIsInTheFile()
{
    QFETCH(int, language);
    QString error;
    QSet<QString> fileTexts;
    for (const Message &message : readTsFile(tsPath(language), &error))
        fileTexts.insert(message.key());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QStringList missing = QSet<QString>(m_codeTexts).subtract(fileTexts).values();
    const QStringList stale = QSet<QString>(fileTexts).subtract(m_codeTexts).values();
    QVERIFY2(missing.isEmpty(), ("missing from the file:\n" + listed(missing)).constData());
    QVERIFY2(stale.isEmpty(), ("no longer in the code:\n" + listed(stale)).constData());
}

void tst_TranslationFiles::translationsKeepPlaceholdersAcceleratorsAndLines_data()
{
    addLanguageRows();
}

void tst_TranslationFiles::translationsKeepPlaceholdersAcceleratorsAndLines()
{
    QFETCH(int, language);
    QString error;
    QStringList broken;
    for (const Message &message : readTsFile(tsPath(language), &error)) {
        const QString &source = message.source;
        const QString &translation = message.translation;
        QStringList faults;
        if (placeholders(source) != placeholders(translation))
            faults << QStringLiteral("placeholders");
        if (hasAccelerator(source) != hasAccelerator(translation))
            faults << QStringLiteral("accelerator");
        if (source.count(QLatin1Char('\n')) != translation.count(QLatin1Char('\n')))
            faults << QStringLiteral("line breaks");
        if (!faults.isEmpty())
            broken << faults.join(QLatin1Char(',')) + QStringLiteral(": ") + source;
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(broken.isEmpty(), listed(broken).constData());
}

void tst_TranslationFiles::compiledFilesLieBesideTheProgram_data()
{
    addLanguageRows();
}

// The build puts every file where the switch looks, and each one names the
// device-connection caption as the connection button's table knows it, so
// the caption follows every switch.
void tst_TranslationFiles::compiledFilesLieBesideTheProgram()
{
    QFETCH(int, language);
    QTranslator translator;
    QVERIFY2(translator.load(Languages::filePath(language)), qPrintable(Languages::filePath(language)));
    QVERIFY(!translator.isEmpty());
    const QString caption = translator.translate("frmMain", "设备连接");
    QCOMPARE(Languages::connectionCaptionTable({}).value(caption), QStringLiteral("设备连接"));
}

int runTranslationFileTests(int argc, char **argv)
{
    tst_TranslationFiles tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_translationfiles.moc"
