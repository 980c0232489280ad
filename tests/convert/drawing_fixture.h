#pragma once

#include "appdirs.h"
#include "testenv.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QPair>
#include <QString>
#include <QXmlStreamReader>
#include <QtTest>

#include <string>

// DXF text from code/value pairs, one line each.
using Pair = QPair<int, QString>;

inline QByteArray pairs(const QList<Pair> &list)
{
    QByteArray text;
    for (const Pair &pair : list)
        text += QByteArray::number(pair.first) + '\n' + pair.second.toUtf8() + '\n';
    return text;
}

// A drawing of tests/convert/fixtures.
#define DRAWING_FIXTURE(name) QFINDTESTDATA(QStringLiteral("fixtures/") + (name))

inline bool isWellFormed(const QString &text)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// Converting a file that is not there gives no text, a message, and no copy
// in the working folder.
template<class Converter>
void verifyMissingFileGivesNothing(const QString &copyName)
{
    TestDataDir data;
    QVERIFY(QDir().mkpath(AppDirs::workingDir()));
    QString error;
    QVERIFY(Converter().ConvertToSvg((data.path() + "/missing").toStdWString(), &error).empty());
    QVERIFY2(error.startsWith("Cannot read file "), qPrintable(error));
    QVERIFY(!QFile::exists(AppDirs::workingDir() + '/' + copyName));
}
