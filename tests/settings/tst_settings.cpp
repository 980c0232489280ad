/*
 * Checks the tables and helpers behind the settings: machine types, work modes, matrix text, the
 * list of keys, and the reader and writer of the settings file. Most cases are data rows, where a
 * _data() method fills a table and the method of the same name runs once for each row. The reader
 * tests turn on three values for a key, the one in the file, the one currently in use and the
 * key's default, and on which of them wins. The writer tests work in temporary folders and look at
 * the folder afterwards as well, since a save goes through a draft beside the settings file that
 * must not stay behind.
 */
#include "machinetype.h"
#include "matrixtext.h"
#include "settingsfile.h"
#include "settingskeys.h"
#include "workmode.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSize>
#include <QTemporaryDir>
#include <QtTest>

class tst_Settings : public QObject
{
    Q_OBJECT

private slots:
    void machineTypes_data();
    void machineTypes();
    void clampButtons_data();
    void clampButtons();

    void workModeMotionSettings();
    void workModeControls_data();
    void workModeControls();

    void matrixPrintIsOpenCvDefault();
    void matrixRoundTrip();
    void matrixOfWrongShapeIsRefused_data();
    void matrixOfWrongShapeIsRefused();

    void fixedKeyTable();
    void defaults_data();
    void defaults();
    void cameraKeySet();
    void readerTakesBadValuesAsAbsent_data();
    void readerTakesBadValuesAsAbsent();

    void writerRoundTripAndKeepsOtherKeys();
    void writerLeavesOldFileWhenNotCommitted();
    void writerFailsWhole();
    void writerFollowsALink();
    void staleDraftsAreRemoved();

private:
    // Creates or overwrites "settings.ini" in the given folder and returns its path; the file is
    // closed again by the time the caller uses it.
    static QString writeFile(const QTemporaryDir &dir, const QByteArray &content);
};

void tst_Settings::machineTypes_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("clamp");
    QTest::newRow("Default") << 0 << "Default" << "Default" << false;
    QTest::newRow("H2") << 1 << "H2" << "H2" << false;
    QTest::newRow("W2") << 4 << "W2" << "W2" << true;
    QTest::newRow("W2MAX") << 5 << "W2MAX" << "W2MAX" << true;
    // The display name and the camera prefix differ for this type. The prefix is part of key names
    // in stored files, so correcting its spelling would lose the saved camera values.
    QTest::newRow("Skink keeps its old prefix") << 7 << "Skink" << "Skinq" << false;
    QTest::newRow("KERU_H2") << 9 << "KERU_H2" << "KERU_H2" << false;
    QTest::newRow("YQB") << 11 << "YQB" << "YQB" << false;
    QTest::newRow("N8") << 12 << "N8" << "N8" << true;
    // Numbers outside the range, above or below, give Default rather than an invalid enum value.
    QTest::newRow("past the end") << 13 << "Default" << "Default" << false;
    QTest::newRow("negative") << -1 << "Default" << "Default" << false;
}

void tst_Settings::machineTypes()
{
    QFETCH(int, value);
    const MachineType type = MachineTypes::fromInt(value);
    QTEST(MachineTypes::displayName(type), "name");
    // Takes the raw number, not the converted type, so the out-of-range rows test its own fallback
    // too.
    QTEST(MachineTypes::cameraPrefix(value), "prefix");
    QTEST(MachineTypes::hasClamp(type), "clamp");
    QCOMPARE(MachineTypes::displayNames().size(), MachineTypes::kCount);
}

void tst_Settings::clampButtons_data()
{
    QTest::addColumn<bool>("requested");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("visible");
    // Buttons show when they are asked for and the mode is 1 or 2; a request in mode 0 or without
    // a mode has no effect.
    QTest::newRow("no mode") << true << -1 << false;
    QTest::newRow("film") << true << 0 << false;
    QTest::newRow("glue") << true << 1 << true;
    QTest::newRow("custom") << true << 2 << true;
    QTest::newRow("not asked") << false << 2 << false;
}

void tst_Settings::clampButtons()
{
    QFETCH(bool, requested);
    QFETCH(int, mode);
    QTEST(MachineTypes::clampButtonsVisible(requested, mode), "visible");
}

void tst_Settings::workModeMotionSettings()
{
    // Film mode has its own values and is the one that starts with "M5". The lists are compared in
    // order, so a reordered command fails as well.
    QCOMPARE(WorkMode::motionSettings(0),
             QStringList({"M5", "$100=20", "$101=31.44", "$23=3", "$27=1.3"}));
    // Glue, custom and no mode at all share one set of values.
    for (int mode : {-1, 1, 2})
        QCOMPARE(WorkMode::motionSettings(mode),
                 QStringList({"$100=20", "$101=20", "$23=7", "$27=11.5"}));
}

void tst_Settings::workModeControls_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("label");
    // known, file buttons, cutting, zero, clamp, Z jog, jog, job, laser off, keep program
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("tab");
    // Read the digits against the list above: "1001111101" has file buttons, cutting and laser off
    // at 0, and the other seven at 1.
    QTest::newRow("custom") << 2 << QString::fromUtf8("自定义模式") << "1001111101" << 1;
    QTest::newRow("film") << 0 << QString::fromUtf8("切膜模式") << "1110000100" << 0;
    QTest::newRow("glue") << 1 << QString::fromUtf8("除胶模式") << "1000111100" << 0;
    QTest::newRow("choose") << -1 << QString::fromUtf8("选择模式") << "1000000010" << 0;
    // An unknown mode gives an empty label and every flag off, including the first, which is how a
    // caller can tell it from mode -1.
    QTest::newRow("no mode") << 7 << QString() << "0000000000" << 0;
}

void tst_Settings::workModeControls()
{
    QFETCH(int, mode);
    const WorkMode::Controls c = WorkMode::controls(mode);
    QString flags;
    // The order here must match the order named above the flags column; swapping two entries would
    // compare the wrong fields.
    for (bool flag : {c.known, c.fileButtons, c.cuttingGroup, c.zeroButtons, c.clampButtons, c.zJog,
                      c.jogGroup, c.jobGroup, c.laserOff, c.keepProgram})
        flags += flag ? '1' : '0';
    QTEST(flags, "flags");
    QTEST(c.tabPage, "tab");
    QTEST(QString::fromUtf8(WorkMode::labelSource(mode)), "label");
}

void tst_Settings::matrixPrintIsOpenCvDefault()
{
    // Stored files carry exactly this text, so the print must not drift.
    QCOMPARE(MatrixText::zeros(3, 3), QStringLiteral("[0, 0, 0;\n 0, 0, 0;\n 0, 0, 0]"));
    // A single row has commas alone; the semicolon and line break appear between rows.
    QCOMPARE(MatrixText::zeros(1, 5), QStringLiteral("[0, 0, 0, 0, 0]"));
}

void tst_Settings::matrixRoundTrip()
{
    // Many digits and a very small number show that printing keeps full precision: the norm of the
    // difference has to be exactly 0, with no tolerance.
    const cv::Mat camera = (cv::Mat_<double>(3, 3) << 1234.5678901, 0, 640.25, 0, 1e-7, 360, 0, 0, 1);
    cv::Mat read;
    QVERIFY(MatrixText::parse(MatrixText::print(camera), 3, 3, &read));
    QCOMPARE(read.type(), CV_64F);
    QCOMPARE(cv::norm(read, camera), 0.0);

    // A float matrix comes back as double, read into the same Mat that held the 3x3 result, so
    // parse() also has to change its shape.
    const cv::Mat coefficients = (cv::Mat_<float>(1, 5) << -0.125f, 1e10f, 3, 0.5f, -2);
    QVERIFY(MatrixText::parse(MatrixText::print(coefficients), 1, 5, &read));
    // Exact comparison is sound here: 1e10 is 9765625 * 1024, and 9765625 fits into the 24-bit
    // mantissa of a float.
    QCOMPARE(read.at<double>(0, 1), 1e10);
    QCOMPARE(read.at<double>(0, 4), -2.0);
}

void tst_Settings::matrixOfWrongShapeIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::newRow("truncated") << "[1, 2, 3;\n 4, 5, 6;\n 7, 8" << 3 << 3;
    QTest::newRow("a value short") << "[1, 2, 3;\n 4, 5, 6;\n 7, 8]" << 3 << 3;
    // Nine values are the right count for 3x3, but the rows must match as well, so the count alone
    // does not let a text through.
    QTest::newRow("one row of nine") << "[1, 2, 3, 4, 5, 6, 7, 8, 9]" << 3 << 3;
    QTest::newRow("3x3 for 1x5") << "[0, 0, 0;\n 0, 0, 0;\n 0, 0, 0]" << 1 << 5;
    QTest::newRow("not a number") << "[1, 2, x;\n 4, 5, 6;\n 7, 8, 9]" << 3 << 3;
    QTest::newRow("empty value") << "[1, , 3, 4, 5]" << 1 << 5;
    QTest::newRow("no brackets") << "1, 2, 3, 4, 5" << 1 << 5;
    QTest::newRow("empty") << "" << 1 << 5;
}

void tst_Settings::matrixOfWrongShapeIsRefused()
{
    QFETCH(QString, text);
    QFETCH(int, rows);
    QFETCH(int, cols);
    const cv::Mat current = cv::Mat::eye(3, 3, CV_64F);
    // A plain cv::Mat copy shares its data, so without clone() a stray write would change both
    // matrices and the comparison below would still give 0.
    cv::Mat matrix = current.clone();
    QVERIFY(!MatrixText::parse(text, rows, cols, &matrix));
    QCOMPARE(cv::norm(matrix, current), 0.0);
}

void tst_Settings::fixedKeyTable()
{
    const QVector<SettingKey> &keys = SettingsKeys::fixedKeys();
    QCOMPARE(keys.size(), 101);   // 88 single keys, four user commands, nine colours
    QSet<QString> names;
    for (const SettingKey &key : keys)
        names.insert(key.name);
    // The set drops duplicates, so equal sizes mean that no name occurs twice.
    QCOMPARE(names.size(), keys.size());
    for (const QString &name : SettingsKeys::colourKeys())
        QVERIFY2(SettingsKeys::find(name), qPrintable(name));
    QVERIFY(SettingsKeys::find(SettingsKeys::userCommandKey(3)));
    // Camera keys carry a machine prefix and are built by cameraKeys(); the fixed table does not
    // know them.
    QVERIFY(!SettingsKeys::find(QStringLiteral("Default_cameraWidth")));
    // The position in the list is checked, not just the presence, so inserting a language before
    // this one fails the test.
    QCOMPARE(SettingsKeys::languageCodes().indexOf(QStringLiteral("spanish")), 5);
    // 15 is stored as 10, while 7 goes through unchanged.
    QCOMPARE(SettingsKeys::previewLaserValueToStore(15), 10);
    QCOMPARE(SettingsKeys::previewLaserValueToStore(7), 7);
}

// "current" is the value in use when the settings are read. The rows show three outcomes for an
// absent key: its default, an empty value of its type, or the current value kept.
void tst_Settings::defaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("current");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("language") << "language" << QVariant() << QVariant("en");
    QTest::newRow("MainPageMode") << "MainPageMode" << QVariant() << QVariant(-1);
    QTest::newRow("queryStateTime") << "queryStateTime" << QVariant() << QVariant(250);
    QTest::newRow("httpQueryStateTime") << "httpQueryStateTime" << QVariant() << QVariant(500);
    QTest::newRow("fontSize") << "fontSize" << QVariant() << QVariant(12);
    QTest::newRow("toolLength") << "toolLength" << QVariant() << QVariant(15.0);
    QTest::newRow("autoHome") << "autoHome" << QVariant() << QVariant(true);
    QTest::newRow("spindleSpeed") << "spindleSpeed" << QVariant() << QVariant(100);
    QTest::newRow("engravingSizeW") << "engravingSizeW" << QVariant() << QVariant(100);
    QTest::newRow("colour") << "ToolpathEnd" << QVariant() << QVariant("black");
    QTest::newRow("lastFolder") << "lastFolder" << QVariant() << QVariant(QDir::homePath());
    // "COM9" is in use, yet an absent port reads as empty text; the current value is not carried
    // over for this key.
    QTest::newRow("port has none") << "port" << QVariant("COM9") << QVariant(QString());
    QTest::newRow("IP has none") << "IP" << QVariant() << QVariant(QString());
    QTest::newRow("distortionIsShow has none") << "distortionIsShow" << QVariant() << QVariant(false);
    QTest::newRow("user command has none") << "userCommands2" << QVariant() << QVariant(QString());
    QTest::newRow("baud keeps the dialog's") << "baud" << QVariant(115200) << QVariant(115200);
    QTest::newRow("panel keeps its value") << "movingSpeed" << QVariant(6000) << QVariant(6000);
    QTest::newRow("dialog size keeps its") << "formSettingsSize" << QVariant(QSize(640, 480))
                                           << QVariant(QSize(640, 480));
}

void tst_Settings::defaults()
{
    QFETCH(QString, key);
    QFETCH(QVariant, current);
    QTemporaryDir dir;
    // The file is not created, so every key is absent and the result comes from the key's own
    // rule.
    const SettingsReader reader(dir.filePath(QStringLiteral("settings.ini")));
    QTEST(reader.value(key, current), "value");
}

void tst_Settings::cameraKeySet()
{
    // The order of these keys matters: other tests here pick the camera matrix by its index 8.
    const QVector<SettingKey> keys = SettingsKeys::cameraKeys(QStringLiteral("Skinq"));
    QCOMPARE(keys.size(), 12);
    QCOMPARE(keys.first().name, QStringLiteral("Skinq_cameraLowMM"));
    // "Hight" is the spelling of the stored key and has to stay as it is.
    QCOMPARE(keys.at(4).name, QStringLiteral("Skinq_cameraHightPoints"));
    QCOMPARE(keys.at(10).name, QStringLiteral("Skinq_homographyMatrix"));
    QCOMPARE(keys.last().name, QStringLiteral("Skinq_cameraReprojectionError"));

    QTemporaryDir dir;
    const SettingsReader reader(dir.filePath(QStringLiteral("settings.ini")));
    QCOMPARE(reader.value(keys.at(0), 12.5), QVariant(12.5));   // heights and points keep theirs
    QCOMPARE(reader.value(keys.at(3), QStringList{"1.00,2.00"}), QVariant(QStringList{"1.00,2.00"}));
    // Unlike the heights and points above, the image size does not keep the current value: 640
    // gives way to 1280, and 480 to 720.
    QCOMPARE(reader.value(keys.at(6), 640.0), QVariant(1280.0));
    QCOMPARE(reader.value(keys.at(7), 480.0), QVariant(720.0));
    // The current "[1]" is not returned; the result is zeros in the key's own shape, 3x3 here and
    // 1x5 for the next key.
    QCOMPARE(reader.value(keys.at(8), "[1]"), QVariant(MatrixText::zeros(3, 3)));
    QCOMPARE(reader.value(keys.at(9), "[1]"), QVariant(MatrixText::zeros(1, 5)));
    QCOMPARE(reader.value(keys.at(11), 0.3), QVariant(-1.0));   // the lens's error: not known

    // Type 7 writes its camera values under its own prefix and under "Default"; type 0 has
    // "Default" as its own prefix, which is listed once.
    QCOMPARE(SettingsKeys::cameraPrefixesToWrite(7), QStringList({"Skinq", "Default"}));
    QCOMPARE(SettingsKeys::cameraPrefixesToWrite(0), QStringList({"Default"}));
}

QString tst_Settings::writeFile(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

void tst_Settings::readerTakesBadValuesAsAbsent_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("current");
    QTest::addColumn<QVariant>("value");
    const QString identity = QStringLiteral("[1, 0, 0;\n 0, 1, 0;\n 0, 0, 1]");
    QTest::newRow("number") << QByteArray("queryStateTime=300") << "queryStateTime" << QVariant(250)
                            << QVariant(300);
    QTest::newRow("text for a number") << QByteArray("queryStateTime=abc") << "queryStateTime"
                                       << QVariant(250) << QVariant(250);
    // 12.5 is not accepted for a whole number, and the current 14 is not kept either: the result
    // is the default 12.
    QTest::newRow("fraction for a whole number") << QByteArray("fontSize=12.5") << "fontSize"
                                                 << QVariant(14) << QVariant(12);
    // Here the default wins over the current value: an unreadable flag reads as true although
    // false is in use.
    QTest::newRow("text for a flag") << QByteArray("autoHome=maybe") << "autoHome" << QVariant(false)
                                     << QVariant(true);
    QTest::newRow("flag") << QByteArray("autoHome=false") << "autoHome" << QVariant(true)
                          << QVariant(false);
    QTest::newRow("baud") << QByteArray("baud=9600") << "baud" << QVariant(115200) << QVariant(9600);
    QTest::newRow("no colour") << QByteArray("Tool=notacolour") << "Tool" << QVariant("#ff0000")
                               << QVariant("black");
    // QSettings splits an unquoted value at its commas, so this line arrives as a list of two.
    QTest::newRow("list") << QByteArray("recentFiles=a.nc, b.nc") << "recentFiles" << QVariant()
                          << QVariant(QStringList{"a.nc", "b.nc"});
    // Without a comma QSettings delivers plain text, which the reader has to turn into a list of
    // one for a list key.
    QTest::newRow("one-entry list") << QByteArray("recentFiles=a.nc") << "recentFiles" << QVariant()
                                    << QVariant(QStringList{"a.nc"});
    // The comma makes this a list, which is no valid text for a port, so the key counts as absent
    // and reads as empty.
    QTest::newRow("list for a text") << QByteArray("port=a, b") << "port" << QVariant("COM3")
                                     << QVariant(QString());
    // The baud rate has no default of its own, so a bad value leaves the current one in place.
    QTest::newRow("text for the baud rate") << QByteArray("baud=fast") << "baud" << QVariant(115200)
                                            << QVariant(115200);
    // "@Size(...)" is how QSettings writes a QSize into an INI file.
    QTest::newRow("size") << QByteArray("formSettingsSize=@Size(700 500)") << "formSettingsSize"
                          << QVariant(QSize(1, 1)) << QVariant(QSize(700, 500));
    QTest::newRow("text for a size") << QByteArray("formSettingsSize=big") << "formSettingsSize"
                                     << QVariant(QSize(1, 1)) << QVariant(QSize(1, 1));
    // The quotes keep commas and semicolons inside one value, and the doubled backslash puts the
    // two characters \n into the file, which QSettings reads back as a line break. A valid matrix
    // in use survives the broken one.
    QTest::newRow("truncated matrix")
        << QByteArray("Default_cameraMatrix=\"[1, 2, 3;\\n 4, 5\"") << "Default_cameraMatrix"
        << QVariant(identity) << QVariant(identity);
    // The same broken text with no matrix in use gives zeros, so the result still has the right
    // shape.
    QTest::newRow("truncated matrix, none in use")
        << QByteArray("Default_cameraMatrix=\"[1, 2, 3;\\n 4, 5\"") << "Default_cameraMatrix"
        << QVariant(QString()) << QVariant(MatrixText::zeros(3, 3));
    QTest::newRow("matrix") << QByteArray("Default_cameraMatrix=\"[1, 2, 3;\\n 4, 5, 6;\\n 7, 8, 9]\"")
                            << "Default_cameraMatrix" << QVariant(identity)
                            << QVariant("[1, 2, 3;\n 4, 5, 6;\n 7, 8, 9]");
    QTest::newRow("UTF-8 text") << QByteArray("IP=\xe4\xb8\xad") << "IP" << QVariant()
                                << QVariant(QString::fromUtf8("中"));
}

void tst_Settings::readerTakesBadValuesAsAbsent()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, key);
    QFETCH(QVariant, current);
    QTemporaryDir dir;
    const SettingsReader reader(writeFile(dir, "[General]\n" + line + "\n"));
    // Null for the camera matrix rows, because their key is not in the fixed table; those fall
    // back to index 8 of the camera keys.
    const SettingKey *fixed = SettingsKeys::find(key);
    const SettingKey camera = SettingsKeys::cameraKeys(QStringLiteral("Default")).at(8);
    QTEST(reader.value(fixed ? *fixed : camera, current), "value");
}

void tst_Settings::writerRoundTripAndKeepsOtherKeys()
{
    QTemporaryDir dir;
    // The grid key is not set by the writer below and must still be there after the commit; the
    // language is there to be replaced.
    const QString path = writeFile(dir, "[General]\nsimulationScene_showGrid=true\nlanguage=zh\n");
    SettingsWriter writer(path);
    writer.setValue(QStringLiteral("language"), QStringLiteral("en"));
    writer.setValue(QStringLiteral("recentFiles"), QStringList{QString::fromUtf8("/工作/a.nc")});
    writer.setValue(QStringLiteral("formSettingsSize"), QSize(700, 500));
    writer.setValue(QStringLiteral("Default_cameraMatrix"), MatrixText::zeros(3, 3));
    QVERIFY(writer.commit());

    const SettingsReader reader(path);
    QCOMPARE(reader.value(QStringLiteral("language")), QVariant("en"));
    QCOMPARE(reader.value(QStringLiteral("recentFiles")), QVariant(QStringList{QString::fromUtf8("/工作/a.nc")}));
    QCOMPARE(reader.value(QStringLiteral("formSettingsSize")), QVariant(QSize(700, 500)));
    QCOMPARE(reader.value(SettingsKeys::cameraKeys(QStringLiteral("Default")).at(8)),
             QVariant(MatrixText::zeros(3, 3)));
    QVERIFY(reader.contains(QStringLiteral("simulationScene_showGrid")));
    // Only the file itself is left behind: no draft beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"settings.ini"});
}

void tst_Settings::writerLeavesOldFileWhenNotCommitted()
{
    QTemporaryDir dir;
    const QByteArray old = "[General]\nlanguage=zh\n";
    const QString path = writeFile(dir, old);
    {
        // The inner scope destroys the writer without commit(): the old bytes must be untouched
        // and the draft gone.
        SettingsWriter writer(path);
        writer.setValue(QStringLiteral("language"), QStringLiteral("en"));
    }   // as if the program ended before the write was complete
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"settings.ini"});
}

void tst_Settings::writerFailsWhole()
{
    QTemporaryDir dir;
    // The folder "gone" does not exist, and the writer reports failure instead of creating it.
    SettingsWriter inMissingFolder(dir.filePath(QStringLiteral("gone/settings.ini")));
    inMissingFolder.setValue(QStringLiteral("language"), QStringLiteral("en"));
    QVERIFY(!inMissingFolder.commit());

    // A file the store cannot read whole: what it can read is kept, the rest goes.
    const QString damaged = writeFile(dir, "[General]\nlanguage=zh\n\x01\xff no key here\nfontSize=14\n");
    SettingsWriter overDamaged(damaged);
    overDamaged.setValue(QStringLiteral("language"), QStringLiteral("en"));
    QVERIFY(overDamaged.commit());
    const SettingsReader reader(damaged);
    QCOMPARE(reader.value(QStringLiteral("language")), QVariant("en"));
    // This key stands after the damaged line, so its value shows that reading goes on past the
    // damage.
    QCOMPARE(reader.value(QStringLiteral("fontSize")), QVariant(14));
    // Frees the name "settings.ini", which the next part uses for a folder.
    QVERIFY(QFile::remove(damaged));

    // A target that cannot be replaced: the draft goes, nothing else changes.
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    // A folder in the file's place makes the final replacement fail, after the draft could already
    // be written.
    QVERIFY(QDir().mkpath(path));
    SettingsWriter overFolder(path);
    overFolder.setValue(QStringLiteral("language"), QStringLiteral("en"));
    QVERIFY(!overFolder.commit());
    QVERIFY(QFileInfo(path).isDir());
    // The filter lists files and not folders, so an empty list means that no draft was left.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

// A settings file that is a link stays one: the file it points to is replaced.
void tst_Settings::writerFollowsALink()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("real"))));
    const QString real = dir.filePath(QStringLiteral("real/settings.ini"));
    // writeFile() uses a fixed name in the top folder, so the file is written there and then
    // moved, which frees the name for the link.
    writeFile(dir, "[General]\nlanguage=zh\n");
    QVERIFY(QFile::rename(dir.filePath(QStringLiteral("settings.ini")), real));
    const QString link = dir.filePath(QStringLiteral("settings.ini"));
    QVERIFY(QFile::link(real, link));
    SettingsWriter writer(link);
    writer.setValue(QStringLiteral("language"), QStringLiteral("en"));
    QVERIFY(writer.commit());
    QVERIFY(QFileInfo(link).isSymLink());
    // Read as bytes: the settings cache of this process may still hold the
    // file as it was before the replacement (same size, same second).
    QFile replaced(real);
    QVERIFY(replaced.open(QIODevice::ReadOnly));
    QVERIFY(replaced.readAll().contains("language=en"));
    // The folder of the real file is checked too, as it could be the one that holds a leftover
    // draft.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("real"))).entryList(QDir::Files), QStringList{"settings.ini"});
}

// A save killed halfway leaves its draft (with the passwords in it), the
// lock and temporary file of its store: the next start removes them, but
// not a draft young enough to be a closing copy's, nor the user's own files.
void tst_Settings::staleDraftsAreRemoved()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "[General]\nlanguage=zh\n");
    // Two minutes back, which is old enough to count as stale; the draft written just now is not.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-120);
    const QStringList stale{"settings.ini.draft-a1B2c3", "settings.ini.draft-a1B2c3.lock",
                            "settings.ini.draft-a1B2c3.Zz9Yy8"};
    // Each of these fails one condition: no draft suffix, too young, or the draft of a different
    // file.
    const QStringList others{"settings.ini.backup", "settings.ini.draft-new123", "other.ini.draft-a1B2c3"};
    for (const QString &name : stale + others) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::Append));
        file.write("ftpPassword=secret\n");
        // Flushed before the time is set; data still in the buffer would be written on closing and
        // move the modification time back to now.
        QVERIFY(file.flush());
        if (name != QLatin1String("settings.ini.draft-new123"))
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // The return value counts every file removed, the lock and the temporary file included.
    QCOMPARE(SettingsWriter::removeStaleDrafts(path), 3);
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    QStringList expected = others + QStringList{"settings.ini"};
    // Both lists are sorted because the order of the expected names is not the order of a folder
    // listing.
    left.sort();
    expected.sort();
    QCOMPARE(left, expected);
    QCOMPARE(SettingsReader(path).value(QStringLiteral("language")), QVariant("zh"));
}

int runSettingsTests(int argc, char **argv)
{
    tst_Settings tests;
    return QTest::qExec(&tests, argc, argv);
}
#include "tst_settings.moc"
