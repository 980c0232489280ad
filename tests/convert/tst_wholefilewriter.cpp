#include "wholefilewriter.h"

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
};

namespace {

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
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ExeOwner));
    QCOMPARE(contents(path), QByteArray("kept"));
    QVERIFY(!WholeFileWriter::write(dir.path(), "x"));
}

int runWholeFileWriterTests(int argc, char **argv)
{
    tst_WholeFileWriter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wholefilewriter.moc"
