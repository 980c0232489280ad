/*
 * Checks that a file is replaced as a whole or not at all: after a failed write the old text is
 * still there and no draft is left beside it. The tests write through WholeFileWriter::write, then
 * look at the text, the mode and the folder's entries. Failures are brought about by a read-only
 * folder, by a folder given as the target and by a full disk. The last test plants drafts by hand
 * and counts those that removeStaleDrafts takes away.
 */
#include "smalldisk.h"
#include "wholefilewriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class tst_WholeFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesNewFileReadableByAll();
    void replacesReadOnlyTargetKeepingItsMode();
    void failedWriteKeepsOldFileAndLeavesNoDraft();
    void fullDiskSaysSoAndKeepsTheOldFile();
    void staleDraftsAreRemoved();
};

namespace {

// The marker text keeps a file that cannot be opened from passing as an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

void tst_WholeFileWriter::writesNewFileReadableByAll()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.nc");
    QVERIFY(WholeFileWriter::write(path, "G90\nM5\n"));
    QCOMPARE(contents(path), QByteArray("G90\nM5\n"));
    const auto mode = QFile::permissions(path);
    QVERIFY(mode & QFileDevice::ReadOther);
    QVERIFY(!(mode & QFileDevice::WriteOther));
    // Draft names start with a dot, so a leftover would show up only with QDir::Hidden.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.nc"});
}

void tst_WholeFileWriter::replacesReadOnlyTargetKeepingItsMode()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("drawing.svg");
    QVERIFY(WholeFileWriter::write(path, "old"));
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(path, readOnly));
    QVERIFY(WholeFileWriter::write(path, "new"));
    QCOMPARE(contents(path), QByteArray("new"));
    // QFile::permissions also reports the rights of the current user, which setPermissions was not
    // given. They are masked out so that just the owner, group and other bits are compared.
    const auto userFlags = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    QCOMPARE(QFile::permissions(path) & ~userFlags, readOnly);
}

void tst_WholeFileWriter::failedWriteKeepsOldFileAndLeavesNoDraft()
{
    if (geteuid() == 0)
        QSKIP("root writes into read-only folders");
    QTemporaryDir dir;
    const QString path = dir.filePath("job.nc");
    QVERIFY(WholeFileWriter::write(path, "kept"));
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString error;
    QVERIFY(!WholeFileWriter::write(path, "lost", &error));
    QVERIFY(!error.isEmpty());
    // The folder must be writable again before the test ends, or QTemporaryDir could not remove
    // the file in it.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ExeOwner));
    QCOMPARE(contents(path), QByteArray("kept"));
    QVERIFY(!WholeFileWriter::write(dir.path(), "x"));
}

void tst_WholeFileWriter::fullDiskSaysSoAndKeepsTheOldFile()
{
    SmallDisk disk;
    if (!disk.isMounted())
        QSKIP("a small file system needs root to mount");
    const QString path = disk.filePath(QStringLiteral("job.nc"));
    QVERIFY(WholeFileWriter::write(path, "old job\n"));
    QString error;
    QVERIFY(!WholeFileWriter::write(path, moreThanASmallDiskHolds(), &error));
    QCOMPARE(error, QStringLiteral("No space left on device"));
    QCOMPARE(contents(path), QByteArray("old job\n"));
    // A single entry shows that the draft which filled the disk was removed too.
    QCOMPARE(disk.entries(), QStringList{"job.nc"});
}

// Drafts of a program killed while writing; a fresh one may be another writer's.
void tst_WholeFileWriter::staleDraftsAreRemoved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.nc"));
    QVERIFY(WholeFileWriter::write(path, "job\n"));
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    // The first two names fit the target plus six characters and are an hour old, so they go.
    // "fresh1" also fits but is new, "toolong1" has eight characters, and the last one belongs to
    // another target.
    for (const char *name : {".job.nc.a1B2c3", ".job.nc.Zz9Yy8", ".job.nc.fresh1", ".job.nc.toolong1", ".other.nc.a1B2c3"}) {
        QFile draft(dir.filePath(QLatin1String(name)));
        QVERIFY(draft.open(QIODevice::WriteOnly));
        if (QByteArray(name) != ".job.nc.fresh1")
            QVERIFY(draft.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QCOMPARE(WholeFileWriter::removeStaleDrafts(path), 2);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({".job.nc.fresh1", ".job.nc.toolong1", ".other.nc.a1B2c3", "job.nc"}));
}

int runWholeFileWriterTests(int argc, char **argv)
{
    tst_WholeFileWriter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wholefilewriter.moc"
