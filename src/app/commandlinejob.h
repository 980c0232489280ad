#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The job file named as the last argument of the program's command line.
// The name is taken from the raw argument bytes: a name that is no text in
// the system's file-name encoding cannot be found under its decoded form, so
// it is told apart from a file that is not there.
struct CommandLineJob
{
    QString path;              // empty: no job named
    QByteArray rawName;        // the argument as given
    QByteArray undecodedBytes; // the bytes of the name that are no text, when any

    bool isNamed() const { return !path.isEmpty(); }
    bool nameUnreadable() const { return !undecodedBytes.isEmpty(); }
    // The name with its undecodable bytes written as \xNN.
    QString shownName() const;
    // The undecodable bytes in hexadecimal, "E9 FF".
    QString undecodedBytesText() const;

    static CommandLineJob fromArguments(const QList<QByteArray> &arguments);

    // The arguments of this process, as main received them.
    static void setProcessArguments(const QList<QByteArray> &arguments);
    static CommandLineJob ofProcess();
};
