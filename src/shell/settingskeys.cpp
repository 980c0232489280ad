/*
 * Builds the table that gives a settings key its type and what it reads as when absent, and
 * supplies the names of several key families. Three builder functions fill the fixed part, which
 * fixedKeys() joins once and find() searches by name; SettingsReader acts on the entry it gets.
 * The camera keys stand apart because their names begin with a varying prefix: cameraKeys() builds
 * them on request and find() does not know them. The names are those in the settings file, so
 * after a spelling change an old file's value reads as absent.
 */
#include "settingskeys.h"

#include "languages.h"
#include "machinetype.h"
#include "matrixtext.h"

#include <QByteArray>
#include <QDir>
#include <QHash>

namespace SettingsKeys {

namespace {

QStringList panelVisibilityKeys()
{
    return {QStringLiteral("panelUserCommandsVisible"), QStringLiteral("panelHeightmapVisible"),
            QStringLiteral("panelSpindleVisible"), QStringLiteral("panelOverridingVisible"),
            QStringLiteral("panelJogVisible"), QStringLiteral("panelCommandsInputVisible")};
}

QStringList workAreaIncrementKeys()
{
    return {QStringLiteral("XIncrementCur_Phone"), QStringLiteral("XIncrementHis_Phone"),
            QStringLiteral("YIncrementCur_Phone"), QStringLiteral("YIncrementHis_Phone"),
            QStringLiteral("ZIncrementCur_Phone"), QStringLiteral("ZIncrementHis_Phone"),
            QStringLiteral("ZIncrementCur_Paper"), QStringLiteral("ZIncrementHis_Paper")};
}

// For a key that is absent or unreadable, SettingsReader gives this default even when the caller
// passes a current value.
SettingKey key(const QString &name, SettingKey::Type type, const QVariant &defaultValue)
{
    SettingKey k;
    k.name = name;
    k.type = type;
    k.absent = SettingKey::UseDefault;
    k.defaultValue = defaultValue;
    return k;
}

// An absent key reads as the empty value of its type: an empty string for Text, an empty byte
// array for Bytes, false for Bool.
SettingKey keyWithoutDefault(const QString &name, SettingKey::Type type)
{
    SettingKey k;
    k.name = name;
    k.type = type;
    k.absent = SettingKey::UseEmpty;
    return k;
}

// The caller must pass its current value to SettingsReader::value() for this to work. Without a
// valid one, an absent key reads as the type's empty value, which is 0 for Int.
SettingKey keyKeepingCurrent(const QString &name, SettingKey::Type type,
                             const QVariant &defaultValue = QVariant())
{
    SettingKey k = key(name, type, defaultValue);
    k.absent = SettingKey::KeepCurrent;
    return k;
}

// The shape is kept with the key because SettingsReader checks the stored text against it. The
// zero matrix is printed in the same shape, so the default itself passes that check. It serves an
// absent key; an unreadable value leaves a valid matrix in use alone.
SettingKey matrixKey(const QString &name, int rows, int cols)
{
    SettingKey k = key(name, SettingKey::Matrix, MatrixText::zeros(rows, cols));
    k.rows = rows;
    k.cols = cols;
    return k;
}

QVector<SettingKey> mainWindowKeys()
{
    using T = SettingKey::Type;
    // The home folder is asked for when the table is first built and then stays the default for
    // the whole run. formGeometry and formMainState are declared differently, yet both read as an
    // empty byte array when absent.
    return {
        key(QStringLiteral("language"), T::Text, QStringLiteral("en")),
        key(QStringLiteral("MainPageMode"), T::Int, -1),
        key(QStringLiteral("storedX"), T::Double, 0.0),
        key(QStringLiteral("storedY"), T::Double, 0.0),
        key(QStringLiteral("storedZ"), T::Double, 0.0),
        key(QStringLiteral("recentFiles"), T::TextList, QStringList()),
        key(QStringLiteral("recentEncipheredFiles"), T::TextList, QStringList()),
        key(QStringLiteral("lastFolder"), T::Text, QDir::homePath()),
        key(QStringLiteral("formGeometry"), T::Bytes, QByteArray()),
        keyWithoutDefault(QStringLiteral("formMainState"), T::Bytes),
        key(QStringLiteral("keyboardControl"), T::Bool, false),
        key(QStringLiteral("userCommandsPanel"), T::Bool, true),
        key(QStringLiteral("spindlePanel"), T::Bool, true),
        key(QStringLiteral("jogPanel"), T::Bool, true),
        key(QStringLiteral("recentCommands"), T::TextList, QStringList()),
        key(QStringLiteral("spindleSpeed"), T::Int, 100),
    };
}

QVector<SettingKey> dialogKeyTable()
{
    using T = SettingKey::Type;
    QVector<SettingKey> keys = {
        key(QStringLiteral("autoHome"), T::Bool, true),
        key(QStringLiteral("onlyHomeXY"), T::Bool, false),
        key(QStringLiteral("AutoMachineChangeArgs"), T::Bool, true),
        key(QStringLiteral("fontSize"), T::Int, 12),
        keyWithoutDefault(QStringLiteral("port"), T::Text),
        // A first run must not open the port at 0 baud: an absent rate keeps
        // the dialog's own 115200.
        keyKeepingCurrent(QStringLiteral("baud"), T::Int),
        key(QStringLiteral("ignoreErrors"), T::Bool, false),
        key(QStringLiteral("autoLine"), T::Bool, true),
        key(QStringLiteral("toolDiameter"), T::Double, 3.0),
        key(QStringLiteral("toolLength"), T::Double, 15.0),
        key(QStringLiteral("antialiasing"), T::Bool, true),
        key(QStringLiteral("msaa"), T::Bool, true),
        key(QStringLiteral("vsync"), T::Bool, false),
        key(QStringLiteral("zBuffer"), T::Bool, false),
        key(QStringLiteral("simplify"), T::Bool, false),
        key(QStringLiteral("simplifyPrecision"), T::Double, 0.0),
        key(QStringLiteral("grayscaleSegments"), T::Bool, false),
        key(QStringLiteral("grayscaleSCode"), T::Bool, true),
        key(QStringLiteral("drawModeVectors"), T::Bool, true),
        key(QStringLiteral("moveOnRestore"), T::Bool, false),
        key(QStringLiteral("restoreMode"), T::Int, 0),
        key(QStringLiteral("lineWidth"), T::Double, 1.0),
        key(QStringLiteral("arcLength"), T::Double, 0.0),
        key(QStringLiteral("arcDegree"), T::Double, 0.0),
        key(QStringLiteral("arcDegreeMode"), T::Bool, true),
        key(QStringLiteral("showProgramCommands"), T::Bool, false),
        key(QStringLiteral("showUICommands"), T::Bool, false),
        key(QStringLiteral("spindleSpeedMin"), T::Int, 0),
        key(QStringLiteral("spindleSpeedMax"), T::Int, 100),
        key(QStringLiteral("laserPowerMin"), T::Int, 0),
        key(QStringLiteral("laserPowerMax"), T::Int, 100),
        key(QStringLiteral("rapidSpeed"), T::Int, 0),
        key(QStringLiteral("dxfSpeed"), T::Int, 200),
        key(QStringLiteral("dxfPower"), T::Int, 30),
        key(QStringLiteral("heightmapProbingFeed"), T::Int, 0),
        key(QStringLiteral("acceleration"), T::Int, 10),
        key(QStringLiteral("toolAngle"), T::Double, 0.0),
        key(QStringLiteral("toolType"), T::Int, 0),
        key(QStringLiteral("fps"), T::Int, 60),
        key(QStringLiteral("httpQueryStateTime"), T::Int, 500),
        key(QStringLiteral("queryStateTime"), T::Int, 250),
    };
    // The key families are added by loops over their name lists, so a name added to a list gets
    // its table entry without a change here.
    for (const QString &panel : panelVisibilityKeys())
        keys << key(panel, T::Bool, true);
    keys << key(QStringLiteral("units"), T::Int, 0)
         << key(QStringLiteral("autoCompletion"), T::Bool, true)
         << keyWithoutDefault(QStringLiteral("touchCommand"), T::Text)
         << keyWithoutDefault(QStringLiteral("safePositionCommand"), T::Text)
         << keyKeepingCurrent(QStringLiteral("formSettingsSize"), T::Size)
         << keyWithoutDefault(QStringLiteral("settingsSplitMain"), T::Bytes);
    // A stored text that names no colour also reads as black, since the reader treats it like an
    // absent key.
    for (const QString &colour : colourKeys())
        keys << key(colour, T::Colour, QStringLiteral("black"));
    // The keys are userCommands0 to userCommands3. userCommandKey() makes a name for other numbers
    // too, but find() gives null for those.
    for (int i = 0; i < 4; ++i)
        keys << keyWithoutDefault(userCommandKey(i), T::Text);
    return keys;
}

QVector<SettingKey> otherKeys()
{
    using T = SettingKey::Type;
    QVector<SettingKey> keys = {keyWithoutDefault(QStringLiteral("IP"), T::Text)};
    // An absent panel value keeps the panel's own: 0 would become a feed of
    // "F0", which the firmware refuses.
    keys << keyKeepingCurrent(QStringLiteral("preViewLaserValue"), T::Int)
         << keyKeepingCurrent(QStringLiteral("preViewLaserSpeed"), T::Int)
         << keyKeepingCurrent(QStringLiteral("movingSpeed"), T::Int)
         << keyKeepingCurrent(QStringLiteral("movingDistance"), T::Double);
    for (const QString &increment : workAreaIncrementKeys())
        keys << key(increment, T::Double, 0.0);
    keys << keyWithoutDefault(QStringLiteral("distortionIsShow"), T::Bool)
         << key(QStringLiteral("engravingSizeW"), T::Int, 100)
         << key(QStringLiteral("engravingSizeH"), T::Int, 100);
    // The names are matched to their constants by position, so the order in jobCipherKeys() must
    // stay start, step, bound.
    const QStringList cipher = jobCipherKeys();
    keys << key(cipher.at(0), T::Int, kJobCipherStart) << key(cipher.at(1), T::Int, kJobCipherStep)
         << key(cipher.at(2), T::Int, kJobCipherBound);
    return keys;
}

} // namespace

// The table is built on the first call and is constant from then on, which keeps the pointers
// given out by find() valid while the program runs.
const QVector<SettingKey> &fixedKeys()
{
    static const QVector<SettingKey> keys = mainWindowKeys() + dialogKeyTable() + otherKeys();
    return keys;
}

// The hash holds positions in fixedKeys(), not copies of the entries. An unknown name gives null,
// which callers must check; SettingsReader then returns the current value. Should two entries
// share a name, the later one is found.
const SettingKey *find(const QString &name)
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> byName;
        for (int i = 0; i < fixedKeys().size(); ++i)
            byName.insert(fixedKeys().at(i).name, i);
        return byName;
    }();
    const auto it = index.constFind(name);
    return it == index.constEnd() ? nullptr : &fixedKeys().at(*it);
}

QStringList colourKeys()
{
    return {QStringLiteral("Tool"), QStringLiteral("VisualizerBackground"),
            QStringLiteral("VisualizerText"), QStringLiteral("ToolpathNormal"),
            QStringLiteral("ToolpathDrawn"), QStringLiteral("ToolpathHighlight"),
            QStringLiteral("ToolpathZMovement"), QStringLiteral("ToolpathStart"),
            QStringLiteral("ToolpathEnd")};
}

QString userCommandKey(int index)
{
    return QStringLiteral("userCommands%1").arg(index);
}

// Follows the language table, so the codes come in the order of the language menu.
QStringList languageCodes()
{
    QStringList codes;
    for (int i = 0; i < Languages::count(); ++i)
        codes << Languages::code(i);
    return codes;
}

QStringList jobCipherKeys()
{
    return {QStringLiteral("jobCipherStart"), QStringLiteral("jobCipherStep"), QStringLiteral("jobCipherBound")};
}

// Caps the power that is saved, not the one in use: 35 is stored as 10, while 5 stays 5. A stored
// high power thus does not come back at the next start.
int previewLaserValueToStore(int percent)
{
    return qMin(percent, 10);
}

// cameraKeys() picks these parts by position, so moving one would give it another's type and
// default. The spelling "cameraHightPoints" is part of the stored key and has to stay for existing
// files to be read.
QStringList cameraKeyParts()
{
    return {QStringLiteral("cameraLowMM"), QStringLiteral("cameraHighMM"),
            QStringLiteral("cameraFindMM"), QStringLiteral("cameraLowPoints"),
            QStringLiteral("cameraHightPoints"), QStringLiteral("cameraFindPoints"),
            QStringLiteral("cameraWidth"), QStringLiteral("cameraHeight"),
            QStringLiteral("cameraMatrix"), QStringLiteral("cameraDistCoeffs"),
            QStringLiteral("homographyMatrix"), QStringLiteral("cameraReprojectionError")};
}

// For example, "Default" and "cameraWidth" give "Default_cameraWidth".
QString cameraKey(const QString &prefix, const QString &part)
{
    return prefix + QLatin1Char('_') + part;
}

// The first six entries keep the caller's values when absent. The others have fixed defaults: a
// 1280 by 720 frame, zero matrices of 3x3, 1x5 and 3x3, and an error of -1, which no measured
// error can equal.
QVector<SettingKey> cameraKeys(const QString &prefix)
{
    using T = SettingKey::Type;
    const QStringList parts = cameraKeyParts();
    auto name = [&](int i) { return cameraKey(prefix, parts.at(i)); };
    return {
        keyKeepingCurrent(name(0), T::Double),
        keyKeepingCurrent(name(1), T::Double),
        keyKeepingCurrent(name(2), T::Double),
        keyKeepingCurrent(name(3), T::TextList),
        keyKeepingCurrent(name(4), T::TextList),
        keyKeepingCurrent(name(5), T::TextList),
        key(name(6), T::Double, 1280.0),
        key(name(7), T::Double, 720.0),
        matrixKey(name(8), 3, 3),
        matrixKey(name(9), 1, 5),
        matrixKey(name(10), 3, 3),
        key(name(11), T::Double, -1.0),   // not known
    };
}

// A machine type with its own prefix is written under that prefix and under "Default" as well.
// When its prefix is already "Default", the list has one entry, so the same keys are not written
// twice.
QStringList cameraPrefixesToWrite(int machineType)
{
    const QString prefix = MachineTypes::cameraPrefix(machineType);
    if (prefix == QLatin1String("Default"))
        return {prefix};
    return {prefix, QStringLiteral("Default")};
}

} // namespace SettingsKeys
