#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One entry of a translation source file (.ts).
struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type;   // "unfinished", "vanished", "obsolete" or empty when done

    QString key() const { return context + QLatin1Char('|') + source + QLatin1Char('|') + comment; }
    bool finished() const { return type.isEmpty() && !translation.trimmed().isEmpty(); }
};

QList<Message> readTsFile(const QString &path, QString *error);

// The source tree the tests were built from, and a language's .ts file in it.
QString sourceDir();
QString tsPath(int language);

// A short list of offenders for a failure message.
QByteArray listed(const QStringList &items);
