#pragma once

#include "machinetype.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A job's bytes as the SD card stores it: the W1 and W2 read their card jobs
// enciphered, spaces and all; the other models take plain UTF-8 lines
// without spaces. The "%" lines that mark a file's start and end are left out.
QByteArray sdCardJobBytes(const QList<QString> &lines, MachineType type);
