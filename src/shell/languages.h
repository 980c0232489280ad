#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The seven interface languages, in the order of the language menu: the menu
// action, the code stored under the settings key "language" and the
// translation file "zefa_<code>.qm" in the translations folder.
namespace Languages {

int count();
QString code(int index);                          // empty outside the table
QString actionName(int index);                    // empty outside the table
int indexOfCode(const QString &code);             // -1 for an unknown code
int indexOfAction(const QString &objectName);     // -1 for any other action
QString fileName(int index);                      // outside the table: the Chinese file
QString filePath(int index);

// The order in which the stored code is chosen from the checked actions.
QList<int> saveOrder();

// The machine state shown in a text: the first state text it contains, 0 when none.
int stateIndexOfText(const QStringList &stateTexts, const QString &shown);

// The number a row-count text shows, whatever the words around it; 0 when none.
int rowCountOfText(const QString &text);

// Captions the connection button may show, mapped to the source text that
// gave them: the device-connection caption in every language, and the model
// names, which stay as they are.
QHash<QString, QString> connectionCaptionTable(const QStringList &machineTypeNames);

// The one of the sources whose translation in the language in use is the
// shown text; empty when none is.
QString sourceOfText(const QString &shown, const char *context, const QStringList &sources);

// The text to show after a switch for a caption taken from a table; a caption
// with no source in it is kept.
QString retranslatedCaption(const QHash<QString, QString> &table, const QString &caption,
                            const char *context);

} // namespace Languages

// The translator of the language chosen at run time. Only one such translator
// is installed at a time, so the interface never mixes two languages; a file
// that is missing or does not load changes nothing.
class LanguageTranslator
{
public:
    LanguageTranslator();
    ~LanguageTranslator();
    LanguageTranslator(const LanguageTranslator &) = delete;
    LanguageTranslator &operator=(const LanguageTranslator &) = delete;

    bool install(const QString &path);
    QString installedPath() const { return m_path; }

private:
    std::unique_ptr<QTranslator> m_translator;
    QString m_path;
};
