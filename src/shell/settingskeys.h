#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The keys of the settings file, their types and what an absent key reads as.
struct SettingKey
{
    enum Type { Bool, Int, Double, Text, TextList, Bytes, Size, Colour, Matrix };

    // What an absent key reads as: the given default, the empty value of its
    // type (empty text, 0, false), or the value its holder has now.
    enum Absent { UseDefault, UseEmpty, KeepCurrent };

    QString name;
    Type type = Text;
    Absent absent = UseEmpty;
    QVariant defaultValue;
    int rows = 0;   // the shape of a matrix key
    int cols = 0;
};

namespace SettingsKeys {

// The keys the main window writes at exit, the camera keys aside.
const QVector<SettingKey> &fixedKeys();
const SettingKey *find(const QString &name);

QStringList colourKeys();              // one per colour picker of the dialog
QString userCommandKey(int index);     // "userCommands0" ... "userCommands3"

// The language codes stored under "language", in the order of the languages.
QStringList languageCodes();

// The preview laser power is stored capped, so the machine never starts at
// full preview power.
int previewLaserValueToStore(int percent);

// The running byte shift of enciphered job files: its start value, its step
// and the bound past which it starts again. The built-in job library is
// enciphered with these defaults; a machine that reads its card jobs with other
// values gets them through the settings file. They are a key: never logged
// nor shown.
constexpr int kJobCipherStart = 17;
constexpr int kJobCipherStep = 5;
constexpr int kJobCipherBound = 250;
QStringList jobCipherKeys();   // "jobCipherStart", "jobCipherStep", "jobCipherBound"

// The camera key set of one prefix ("Default" or a model's camera prefix), in
// the order it is read.
QVector<SettingKey> cameraKeys(const QString &prefix);
QString cameraKey(const QString &prefix, const QString &part);   // prefix + "_" + part
QStringList cameraKeyParts();

// The prefixes a calibration is written under at exit: the model's, then
// "Default", so the next start finds it before any machine is identified.
QStringList cameraPrefixesToWrite(int machineType);

} // namespace SettingsKeys
