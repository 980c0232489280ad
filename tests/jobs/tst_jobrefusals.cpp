#include "caisa.h"
#include "jobrefusals.h"

#include <QtTest>

// What the window says of a deciphered file that gives no job, without a window.
class tst_JobRefusals : public QObject
{
    Q_OBJECT

private slots:
    void decipheredFiles_data();
    void decipheredFiles();
};

void tst_JobRefusals::decipheredFiles_data()
{
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("message");
    const QString path = QStringLiteral("/jobs/a.nc");
    QTest::newRow("a job") << true << true << QStringList{"G0 X1", "M5"} << false << QString();
    QTest::newRow("not opened: the cipher said why") << false << true << QStringList() << true << QString();
    QTest::newRow("cut short") << true << false << QStringList{"G0 X1"} << true
                               << QString::fromUtf8("“%1”不是完整的加密作业：它在一行的中间结束，文件被截断了。").arg(path);
    QTest::newRow("no G-code line") << true << true << QStringList{"hello"} << true
                                    << QString::fromUtf8("“%1”不是 G 代码文件：其中没有一行是 G 代码。").arg(path);
    QTest::newRow("foreign characters") << true << true << QStringList{"G0 X1", QStringLiteral("G1 X1\x01")} << true
                                        << QString::fromUtf8("“%1”不是为本机加密的作业：解密后第 %2 行含有 G 代码中不会出现的字符。它可能是未加密的作业（请用“打开”），或是用其他密钥加密的。")
                                               .arg(path)
                                               .arg(2);
    QTest::newRow("a line the machine refuses")
        << true << true << QStringList{"G90", "M3 S300 F1000", "G1 X5 Y5 E1.5"} << true
        << QStringLiteral("\"%1\" cannot run on the machine: it would stop at line 3 (G1 X5 Y5 E1.5): GRBL 1.1 "
                          "does not know the word E1.5 (error:20).")
               .arg(path);
}

void tst_JobRefusals::decipheredFiles()
{
    QFETCH(bool, opened);
    QFETCH(bool, complete);
    QFETCH(QStringList, lines);
    DecipheredJob job;
    job.opened = opened;
    job.complete = complete;
    job.lines = lines;
    const std::optional<QString> refusal = JobRefusals::deciphered(QStringLiteral("/jobs/a.nc"), job);
    QTEST(refusal.has_value(), "refused");
    QTEST(refusal.value_or(QString()), "message");
}

int runJobRefusalsTests(int argc, char **argv)
{
    tst_JobRefusals test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_jobrefusals.moc"
