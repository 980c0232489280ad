#pragma once

#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

// The GRBL "$" settings the settings dialog shows, one table row each, and the
// rules that move values between the machine's reply lines, the table and the
// lines that write changed values back.
namespace GrblSettingsTable {

struct Setting
{
    const char *key;           // "$110"
    const char *explanation;   // source text, translation context "frmMachineSettings"
};

const QVector<Setting> &settings();
int rowOfKey(const QString &key);   // -1 for a key without a row

// A number as GRBL prints one: "-?\d+(\.\d+)?".
const QRegularExpression &numberPattern();
bool isNumber(const QString &text);

// A setting reply "key=value": the key is the text before the first "=", the
// value the first number after the last "=" (empty when there is none).
struct Reply
{
    QString key;
    QString valueText;
};
Reply parseReply(const QString &line);

// One row whose cell differs from what was last read or written, as numbers.
struct Change
{
    int row;
    float value;
    QString line;   // key "=" the number as typed
};

// The rows to write, from the top. Cells that hold no number (an unread,
// empty row among them) are never written.
QVector<Change> changedSettings(const QStringList &cellTexts, const QMap<int, float> &readValues);

} // namespace GrblSettingsTable
