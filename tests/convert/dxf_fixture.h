#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// DXF text from code/value pairs, one line each.
using Pair = QPair<int, QString>;

inline QByteArray pairs(const QList<Pair> &list)
{
    QByteArray text;
    for (const Pair &pair : list)
        text += QByteArray::number(pair.first) + '\n' + pair.second.toUtf8() + '\n';
    return text;
}
