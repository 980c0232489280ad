/*
 * Puts things on disk that carry a drawing's suffix but cannot be read as one, such as a pipe, an
 * endless device or a huge file, and opens them through each converter. make() creates the thing,
 * openWith() chooses the opener and returns its message, and refusedWithMessage() checks both that
 * message and the growth in memory. The pipe, the link to a device and the memory figures tie
 * these tests to Linux.
 */
#include "aidocument.h"
#include "dxfdocument.h"
#include "processmemory.h"
#include "svgdocument.h"
#include "svgmain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

// Files named like drawings that are no drawing a converter could read whole:
// each opener refuses them with a message, at once, without reading them.
class tst_HostileDrawings : public QObject
{
    Q_OBJECT

private slots:
    void refusedWithMessage_data();
    void refusedWithMessage();

private:
    QTemporaryDir m_dir;
    // Numbers the files, as all rows share one folder: mkfifo, link and mkdir fail on a path that
    // already exists, and two rows may have the same kind and suffix.
    int m_count = 0;
};

namespace {

// Travels through the test table as int, which needs no registration with Qt's meta types.
enum class Hostile { Fifo, DevZero, Sparse2GB, LargeIllustrator, Folder };

// An Illustrator page of 30 MB of painted paths: its SVG text would be far
// beyond what the editor reads.
bool writeLargeIllustrator(QFile &file)
{
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("%!PS-Adobe-3.0\n%%EndSetup\n");
    QByteArray block;
    // One round adds 57 bytes, so the loop stops after 18397 whole paths at 1048629 bytes. Thirty
    // such blocks make about 31.5 million bytes, below the 64 MB limit on the file, so that the
    // size of the drawing and not of the file is refused.
    while (block.size() < (1 << 20))
        block += "100.25 200.5 m\n300.75 400 L\n500 600 700 800 900 1000 c\nS\n";
    for (int i = 0; i < 30; ++i)
        file.write(block);
    file.write("%%PageTrailer\n");
    file.close();
    return true;
}

// False means that the thing could not be created, which fails the row before any converter runs.
// The QFile made first touches nothing on disk until it is opened.
bool make(Hostile kind, const QString &path)
{
    QFile file(path);
    switch (kind) {
    case Hostile::Fifo:
        // Opening a pipe for reading waits for a writer, and none ever comes here: an opener that
        // does not look at the kind of file first would hang the test.
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Hostile::DevZero:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Hostile::Sparse2GB:
        // Resizing sets the length without writing data, so on file systems with holes the 2 GB
        // take next to no space. The cast is needed because 2 << 30 does not fit an int.
        return file.open(QIODevice::WriteOnly) && file.resize(qint64(2) << 30);
    case Hostile::LargeIllustrator:
        return writeLargeIllustrator(file);
    case Hostile::Folder:
        return QDir().mkdir(path);
    }
    return false;
}

// Returns the opener's message, or an empty string when the drawing was accepted. Each row expects
// some text, so acceptance fails its check. A road with an unknown name ends in the last branch,
// the one for "svg job".
QString openWith(const QString &road, const QString &path)
{
    QString error;
    if (road == QLatin1String("dxf")) {
        if (!DXFDocument().ConvertToSvg(path.toStdWString(), &error).empty())
            return QString();
    } else if (road == QLatin1String("ai")) {
        if (!AIDocument().ConvertToSvg(path.toStdWString(), &error).empty())
            return QString();
    } else if (road == QLatin1String("svg model")) {
        CSVGDocument document;
        if (document.LoadFromFile(path))
            return QString();
        error = document.GetLastError();
    } else {
        SvgMain converter;
        QList<QString> job;
        VERTEX extents{};
        error = converter.convertFile(path, 1000, 500, 100, 100, 0, 0, job, extents, true);
        if (!job.isEmpty())
            return QString();
    }
    return error;
}

} // namespace

void tst_HostileDrawings::refusedWithMessage_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("message");
    // Means "not a regular file". The rows look for fragments of the messages shown to the user,
    // so a change of wording there must be made here too.
    const QString notAFile = QStringLiteral("不是普通文件");
    QTest::newRow("fifo as dxf") << "dxf" << int(Hostile::Fifo) << "dxf" << notAFile;
    QTest::newRow("fifo as ai") << "ai" << int(Hostile::Fifo) << "ai" << notAFile;
    QTest::newRow("fifo as svg, model") << "svg model" << int(Hostile::Fifo) << "svg" << notAFile;
    QTest::newRow("fifo as svg, main window") << "svg job" << int(Hostile::Fifo) << "svg" << notAFile;
    QTest::newRow("/dev/zero as dxf") << "dxf" << int(Hostile::DevZero) << "dxf" << notAFile;
    QTest::newRow("/dev/zero as ai") << "ai" << int(Hostile::DevZero) << "ai" << notAFile;
    QTest::newRow("/dev/zero as svg") << "svg model" << int(Hostile::DevZero) << "svg" << notAFile;
    QTest::newRow("sparse 2 GB ai") << "ai" << int(Hostile::Sparse2GB) << "ai" << "64 MB";
    QTest::newRow("sparse 2 GB dxf") << "dxf" << int(Hostile::Sparse2GB) << "dxf" << "64 MB";
    QTest::newRow("sparse 2 GB svg") << "svg job" << int(Hostile::Sparse2GB) << "svg" << "MB";
    // The message means that the drawing is too large; the file itself passes the size check that
    // the sparse ones fail.
    QTest::newRow("30 MB ai") << "ai" << int(Hostile::LargeIllustrator) << "ai" << "图形太大";
    QTest::newRow("folder as ai") << "ai" << int(Hostile::Folder) << "ai" << notAFile;
}

void tst_HostileDrawings::refusedWithMessage()
{
    QFETCH(QString, road);
    QFETCH(int, kind);
    QFETCH(QString, suffix);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(QStringLiteral("drawing%1.%2").arg(++m_count).arg(suffix));
    QVERIFY(make(Hostile(kind), path));
    // The peak counts for the whole process, so it is reset first; otherwise the memory of an
    // earlier row would be charged to this one.
    ResetPeakMemory();
    const qint64 before = ProcessMemoryBytes("VmRSS:");
    const QString error = openWith(road, path);
    QVERIFY2(error.contains(message), qPrintable(error));
    // VmHWM is the highest resident size since the reset and VmRSS the size just before opening.
    // The difference also shows memory that was freed again before the opener returned. An opener
    // that read the 2 GB whole would go far beyond the 300 MB allowed.
    const qint64 taken = ProcessMemoryBytes("VmHWM:") - before;
    QVERIFY2(taken < (qint64(300) << 20), qPrintable(QString::number(taken)));
}

// Gives the outcome to the caller as a number, 0 when each row passed.
int runHostileDrawingsTests(int argc, char **argv)
{
    tst_HostileDrawings tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_hostiledrawings.moc"
