#include "commandlinejob.h"
#include "dxffixture.h"
#include "dxfjob.h"
#include "previewthread.h"
#include "smalldisk.h"
#include "utils.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

using namespace DxfFixture;

Q_DECLARE_METATYPE(VERTEX)

namespace {

QList<QByteArray> jobLines(const QString &path)
{
    QList<QByteArray> lines = read(path).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class tst_JobFiles : public QObject
{
    Q_OBJECT

private slots:
    void gcodeExtents_data();
    void gcodeExtents();
    void scannerReportsExtents_data();
    void scannerReportsExtents();
    void scannerSignalsAMissingFile();
    void dxfJobLayout();
    void dxfSplinesAreCut();
    void dxfJobIsRepeatable();
    void failedDxfJobKeepsThePreviousJob_data();
    void failedDxfJobKeepsThePreviousJob();
    void dxfOnAFullDisk();
    void commandLineJob_data();
    void commandLineJob();

private:
    QTemporaryDir m_dir;
    QString rawPath() const { return m_dir.filePath(QStringLiteral("tempFile.nc")); }
    QString jobPath() const { return m_dir.filePath(QStringLiteral("temp.nc")); }
    DxfJob::Outcome convert(const QByteArray &dxf, float outlinePower = 100, int speed = 1500,
                            const QSizeF &travel = {200, 200});
};

DxfJob::Outcome tst_JobFiles::convert(const QByteArray &dxf, float outlinePower, int speed,
                                      const QSizeF &travel)
{
    const QString path = m_dir.filePath(QStringLiteral("drawing.dxf"));
    if (!write(path, dxf))
        return DxfJob::Unreadable;
    DxfJob::Settings settings;
    settings.speed = speed;
    settings.power = 700;
    settings.outlinePower = outlinePower;
    settings.travel = travel;
    DxfJob job(rawPath(), jobPath());
    return job.convert(path, settings);
}

void tst_JobFiles::gcodeExtents_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<VERTEX>("extents");
    QTest::newRow("writer lines") << "G1 X0 Y0 S0 F6000\nG1 X50 Y20 S1000 F1000" << VERTEX{50, 20, 0, 0};
    QTest::newRow("full circle") << "G1 X30 Y20 S0 F6000\nG2 X30 Y20 I-5 J0 S100 F1000" << VERTEX{30, 25, 20, 15};
    QTest::newRow("no spaces, from the origin") << "G1X10Y20S5F100" << VERTEX{10, 20, 0, 0};
    QTest::newRow("no power letter") << "G1 X10 Y20 F100" << VERTEX{0, 0, 0, 0};
    QTest::newRow("a cut counts from its start") << "G0 X90 Y90 S0\nG1 X-3.5 Y2 S1 F1" << VERTEX{90, 90, -3.5, 2};
    QTest::newRow("rapid moves do not count") << "G1 X1 Y1 S0 F100\nG0 X90 Y90 S1\nG1 X5 Y5 S0" << VERTEX{0, 0, 0, 0};
    QTest::newRow("arcs by their extreme points")
        << "G0 X10 Y0\nM3 S100 F500\nG3 X-10 Y0 R10\nG2 X-10 Y0 I0 J-5" << VERTEX{10, 10, -15, -10};
    QTest::newRow("reads past Y 1000") << "G1 X1 Y1000 S1 F1\nG1 X500 Y2000 S1 F1" << VERTEX{500, 2000, 0, 0};
    QTest::newRow("nothing") << "" << VERTEX{0, 0, 0, 0};
}

void tst_JobFiles::gcodeExtents()
{
    QFETCH(QString, text);
    QFETCH(VERTEX, extents);
    QTextStream stream(&text);
    const VERTEX found = Utils::getInstance()->getGcodeExtents(stream);
    QCOMPARE(found.maxX, extents.maxX);
    QCOMPARE(found.maxY, extents.maxY);
    QCOMPARE(found.minX, extents.minX);
    QCOMPARE(found.minY, extents.minY);
}

void tst_JobFiles::scannerReportsExtents_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<float>>("reported"); // min X, max X, min Y, max Y
    QTest::newRow("one cut") << QByteArray("G90\nG0 X10 Y20\nM3 S100 F500\nG1 X30.5 Y-15\nM5\nG1 X90 Y90\n")
                             << QList<float>{10, 30.5, -15, 20};
    QTest::newRow("single digits") << QByteArray("G1 X5 Y20 S100 F100\n") << QList<float>{0, 5, 0, 20};
    QTest::newRow("foreign job") << QByteArray("(part)\ng21 g90\nN1 G0 X1 Y1 ; start\nM4 S50 F300\nG2 X3 Y1 R1\n")
                                 << QList<float>{1, 3, 1, 2};
    QTest::newRow("empty") << QByteArray() << QList<float>{0, 0, 0, 0};
}

void tst_JobFiles::scannerReportsExtents()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<float>, reported);
    QVERIFY(write(jobPath(), text));
    preViewThread scanner;
    scanner.setFilePath(jobPath());
    QSignalSpy spy(&scanner, &preViewThread::calcVertexComplete);
    scanner.stopThread(); // a stop asked before the scan belongs to an earlier one
    scanner.start();
    QVERIFY(scanner.wait(5000));
    QCOMPARE(spy.size(), 1);
    QList<float> values;
    for (const QVariant &value : spy.first())
        values << value.toFloat();
    QCOMPARE(values, reported);
}

// Read only: the scan of a missing file creates none, and the owner says it.
void tst_JobFiles::scannerSignalsAMissingFile()
{
    const QString missing = m_dir.filePath(QStringLiteral("missing/temp.nc"));
    preViewThread scanner;
    scanner.setFilePath(missing);
    QSignalSpy failed(&scanner, &preViewThread::openFailed);
    QSignalSpy done(&scanner, &preViewThread::calcVertexComplete);
    scanner.start();
    QVERIFY(scanner.wait(5000));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("Can't open file: \"temp.nc\"\n"));
    QCOMPARE(done.size(), 0);
    QVERIFY(!QFile::exists(missing));
}

void tst_JobFiles::dxfJobLayout()
{
    QCOMPARE(convert(drawing(line(0, 0, 50, 20) + line(50, 20, 50, 0.25))), DxfJob::Written);
    const QList<QByteArray> expected{";engrave_start", "G90", "M4 S0", "F3000",
                                     ";G1 X50 Y20 S0", ";G1 X50 Y0 S100", ";G1 X0 Y0 S100",
                                     ";G1 X0 Y20 S100", ";G1 X50 Y20 S100", ";M5", "F1500 S0",
                                     "G1 X0.00 Y0.00 S0 F6000", "G1 X50.00 Y20.00 S700 F1500",
                                     "G1 X50.00 Y20.00 S0 F6000", "G1 X50.00 Y0.25 S700 F1500",
                                     "M5", "M5"};
    QCOMPARE(jobLines(jobPath()), expected);
    // The raw moves stay beside the job, with the line ends they were written with.
    QVERIFY(read(rawPath()).endsWith("M5\r\nM5\r\n"));
}

// Spline points after the first are feed moves at the dialog's speed, which
// a laser burns; the frame takes them in.
void tst_JobFiles::dxfSplinesAreCut()
{
    QCOMPARE(convert(drawing(spline()), 12.5f, 900), DxfJob::Written);
    const QList<QByteArray> lines = jobLines(jobPath());
    QCOMPARE(lines.at(4), QByteArray(";G1 X30 Y5 S0"));
    // The travel to the first point burns nothing, but the cut starts there:
    // the frame takes it in.
    QCOMPARE(lines.at(6), QByteArray(";G1 X0 Y0 S12.5"));
    const int first = lines.indexOf("G0 X0.00 Y0.00 S0");
    QVERIFY(first > 0);
    QCOMPARE(lines.size(), first + 201 + 2);
    for (int i = first + 1; i < first + 201; ++i)
        QVERIFY2(lines.at(i).startsWith("G1 X") && lines.at(i).endsWith(" S700 F900"), lines.at(i));
    QCOMPARE(lines.at(first + 200), QByteArray("G1 X30.00 Y5.00 S700 F900"));
}

void tst_JobFiles::dxfJobIsRepeatable()
{
    const QByteArray dxf = drawing(line(1, 2, 3, 4) + spline());
    QCOMPARE(convert(dxf), DxfJob::Written);
    const QByteArray first = read(jobPath());
    QCOMPARE(convert(dxf), DxfJob::Written);
    QCOMPARE(read(jobPath()), first);
}

void tst_JobFiles::failedDxfJobKeepsThePreviousJob_data()
{
    QTest::addColumn<QByteArray>("dxf");
    QTest::addColumn<bool>("jobFolderMissing");
    QTest::addColumn<int>("outcome");
    QTest::newRow("unreadable drawing") << QByteArray("0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n99999\n")
                                        << false << int(DxfJob::Unreadable);
    QTest::newRow("job not writable") << drawing(line(0, 0, 1, 1)) << true << int(DxfJob::JobUnwritable);
    QTest::newRow("beyond the travel") << drawing(line(0, 0, 1, 40880)) << false << int(DxfJob::OutOfRange);
    // A drawing of one point has a box of no size, which still lies somewhere.
    QTest::newRow("one far point") << drawing(line(5000, 5000, 5000, 5000)) << false << int(DxfJob::OutOfRange);
    QTest::newRow("small, far from the origin") << drawing(line(5000, 5000, 5001, 5001)) << false
                                                << int(DxfJob::OutOfRange);
}

void tst_JobFiles::failedDxfJobKeepsThePreviousJob()
{
    QFETCH(QByteArray, dxf);
    QFETCH(bool, jobFolderMissing);
    QFETCH(int, outcome);
    const QString job = jobFolderMissing ? m_dir.filePath(QStringLiteral("gone/temp.nc")) : jobPath();
    QVERIFY(write(jobPath(), "G1 X9 Y9 S1 F1\n"));
    const QString path = m_dir.filePath(QStringLiteral("drawing.dxf"));
    QVERIFY(write(path, dxf));
    DxfJob converter(rawPath(), job);
    QCOMPARE(int(converter.convert(path, DxfJob::Settings())), outcome);
    QVERIFY(!converter.errorString().isEmpty());
    QCOMPARE(read(jobPath()), QByteArray("G1 X9 Y9 S1 F1\n"));
}

// The raw moves do not fit: the partial file goes, the job stays as it was.
void tst_JobFiles::dxfOnAFullDisk()
{
    SmallDisk disk;
    if (!disk.isMounted())
        QSKIP("a small file system needs root to mount");
    const QString job = disk.filePath(QStringLiteral("temp.nc"));
    QVERIFY(write(job, "G1 X9 Y9 S1 F1\n"));
    QByteArray lines;
    for (int i = 0; i < 4000; ++i)
        lines += line(i, 0, i + 0.5, 100);
    const QString path = m_dir.filePath(QStringLiteral("large.dxf"));
    QVERIFY(write(path, drawing(lines)));
    DxfJob converter(disk.filePath(QStringLiteral("tempFile.nc")), job);
    QCOMPARE(int(converter.convert(path, DxfJob::Settings())), int(DxfJob::RawUnwritable));
    QCOMPARE(converter.errorString(), QStringLiteral("No space left on device"));
    QCOMPARE(read(job), QByteArray("G1 X9 Y9 S1 F1\n"));
    QCOMPARE(disk.entries(), QStringList{"temp.nc"});
}

void tst_JobFiles::commandLineJob_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("undecoded");
    QTest::addColumn<QString>("shown");
    QTest::newRow("program only") << QList<QByteArray>{"Fenlow"} << QString() << QString() << QString();
    QTest::newRow("no job suffix") << QList<QByteArray>{"Fenlow", "a.gcode"} << QString() << QString() << QString();
    QTest::newRow("job") << QList<QByteArray>{"Fenlow", "-x", "/jobs/JOB.NC"} << "/jobs/JOB.NC" << QString()
                         << "/jobs/JOB.NC";
    QTest::newRow("UTF-8 name") << QList<QByteArray>{"Fenlow", "l\xc3\xa4t.tap"} << QStringLiteral("l\u00e4t.tap")
                                << QString() << QStringLiteral("l\u00e4t.tap");
    QTest::newRow("Latin-1 name") << QList<QByteArray>{"Fenlow", "lat\xe9.nc"} << QStringLiteral("lat\ufffd.nc")
                                  << "E9" << "lat\\xE9.nc";
    QTest::newRow("cut sequence") << QList<QByteArray>{"Fenlow", "a\xe4\xb8\xff.nc"} << QStringLiteral("a\ufffd\ufffd.nc")
                                  << "E4 B8 FF" << "a\\xE4\\xB8\\xFF.nc";
}

void tst_JobFiles::commandLineJob()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QString, path);
    QFETCH(QString, undecoded);
    QFETCH(QString, shown);
    const CommandLineJob job = CommandLineJob::fromArguments(arguments);
    QCOMPARE(job.isNamed(), !path.isEmpty());
    if (!job.isNamed())
        return;
    QCOMPARE(job.nameUnreadable(), !undecoded.isEmpty());
    if (!job.nameUnreadable())
        QCOMPARE(job.path, path);
    QCOMPARE(job.undecodedBytesText(), undecoded);
    QCOMPARE(job.shownName(), shown);
}

int runJobFilesTests(int argc, char **argv)
{
    tst_JobFiles tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_jobfiles.moc"
