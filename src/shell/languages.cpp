/*
 * Keeps the table of languages and turns its indexes into codes, menu action names and translation
 * files. It also leads captions shown in one language back to their source text, so that they can
 * be translated again after a switch. LanguageTranslator loads a translation file and swaps it for
 * the one in use. Table indexes link these functions, so the order of the table matters to all
 * that store or list them.
 */
#include "languages.h"

#include "appdirs.h"
#include "fenlowlog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <iterator>

namespace Languages {

namespace {

struct Language
{
    // The object name of the menu action, compared exactly and with case.
    const char *actionName;
    // Goes into the file name as it is written here, so "Japan" leads to zefa_Japan.qm.
    const char *code;
};

constexpr Language kLanguages[] = {
    {"actionEnglish", "en"},     {"actionChinese", "zh"},   {"actionJapanese", "Japan"},
    {"actionKorean", "Korea"},   {"actionFrench", "French"}, {"actionSpanish", "spanish"},
    {"actionRussian", "Russian"},
};
// Row of "zh" in the table, used by fileName() for an index outside it. It must move with that
// row.
constexpr int kChinese = 1;

bool isInTable(int index)
{
    return index >= 0 && index < count();
}

// The device-connection caption as the seven translations give it.
const char *const kConnectionSource = "设备连接";
// The source text is listed too, so a caption that is not translated is also recognised.
const char *const kConnectionCaptions[] = {
    "connection", "Connexion", "デバイス接続", "장치 연결", "Подключение устройства",
    "Conexión del dispositivo", "设备连接",
};

} // namespace

int count()
{
    return int(std::size(kLanguages));
}

QString code(int index)
{
    return isInTable(index) ? QString::fromLatin1(kLanguages[index].code) : QString();
}

QString actionName(int index)
{
    return isInTable(index) ? QString::fromLatin1(kLanguages[index].actionName) : QString();
}

int indexOfCode(const QString &languageCode)
{
    for (int i = 0; i < count(); ++i) {
        if (languageCode == QLatin1String(kLanguages[i].code))
            return i;
    }
    return -1;
}

int indexOfAction(const QString &objectName)
{
    for (int i = 0; i < count(); ++i) {
        if (objectName == QLatin1String(kLanguages[i].actionName))
            return i;
    }
    return -1;
}

QString fileName(int index)
{
    return QStringLiteral("zefa_%1.qm").arg(code(isInTable(index) ? index : kChinese));
}

QString filePath(int index)
{
    return AppDirs::translationsDir() + QLatin1Char('/') + fileName(index);
}

QList<int> saveOrder()
{
    // Each table index stands here once, with Chinese ahead of English. A new language has to be
    // added here by hand.
    return {1, 0, 2, 3, 4, 5, 6};
}

// The first state contained in the shown text wins, so a state whose text is part of another's
// should come later. No match gives 0, the same as the first state.
int stateIndexOfText(const QStringList &stateTexts, const QString &shown)
{
    for (int i = 0; i < stateTexts.size(); ++i) {
        if (shown.contains(stateTexts.at(i)))
            return i;
    }
    return 0;
}

int rowCountOfText(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    // Takes the first run of digits: "25 of 100" gives 25. Text without digits gives 0.
    return number.match(text).captured().toInt();
}

QHash<QString, QString> connectionCaptionTable(const QStringList &machineTypeNames)
{
    QHash<QString, QString> table;
    const QString source = QString::fromUtf8(kConnectionSource);
    for (const char *caption : kConnectionCaptions)
        table.insert(QString::fromUtf8(caption), source);
    // Whatever the language in use calls it, in case its file words it otherwise.
    table.insert(QCoreApplication::translate("frmMain", kConnectionSource), source);
    // Machine names stand for themselves. Being inserted last, they replace a caption with the
    // same text.
    for (const QString &name : machineTypeNames)
        table.insert(name, name);
    return table;
}

// Works backwards by translating each source and comparing, so it must run while the language of
// the shown text is still installed.
QString sourceOfText(const QString &shown, const char *context, const QStringList &sources)
{
    for (const QString &source : sources) {
        if (QCoreApplication::translate(context, source.toUtf8().constData()) == shown)
            return source;
    }
    return QString();
}

QString retranslatedCaption(const QHash<QString, QString> &table, const QString &caption,
                            const char *context)
{
    const QString source = table.value(caption);
    // A caption the table does not know, such as a name the user gave, is returned unchanged.
    if (source.isEmpty())
        return caption;
    const QString translated = QCoreApplication::translate(context, source.toUtf8().constData());
    return translated.isEmpty() ? source : translated;
}

} // namespace Languages

LanguageTranslator::LanguageTranslator() = default;

LanguageTranslator::~LanguageTranslator()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

// On any failure the previous translation and its path stay in use.
bool LanguageTranslator::install(const QString &path)
{
    if (!QFileInfo::exists(path))
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path)) {
        qCDebug(lcFenlow) << Q_FUNC_INFO << "cannot load" << path;
        return false;
    }
    if (!QCoreApplication::installTranslator(translator.get()))
        return false;
    // The new one is in place before the old one goes, so no text falls back
    // to its source in between; the old one goes so none of its texts remain.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    // Frees the previous translator, which has been taken out of the application by now.
    m_translator = std::move(translator);
    m_path = path;
    return true;
}
