/*
 * Reads a translation source file into a flat list of messages in one forward pass, and finds that
 * file through the source folder named in the environment and the language's .qm name.
 */
#include "tsfile.h"

#include "languages.h"

#include <QFile>
#include <QXmlStreamReader>

// error must not be null and is written on failure alone, so the caller clears it beforehand.
// After an XML error the messages completed so far are still returned.
QList<Message> readTsFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QString context;
    Message message;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message"))
            messages.append(message);
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message();
            message.context = context;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // Plural forms sit in child elements; without this flag they would raise an XML error.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QString sourceDir()
{
    return qEnvironmentVariable("FENLOW_TEST_SOURCE_DIR");
}

QString tsPath(int language)
{
    QString name = Languages::fileName(language);
    name.replace(QLatin1String(".qm"), QLatin1String(".ts"));
    return sourceDir() + QStringLiteral("/translations/") + name;
}

// Shows up to 12 items; 15 give the first 12 and then "... 15 in all".
QByteArray listed(const QStringList &items)
{
    QStringList shown = items.mid(0, 12);
    if (items.size() > shown.size())
        shown << QStringLiteral("... %1 in all").arg(items.size());
    return shown.join(QLatin1Char('\n')).toUtf8();
}
