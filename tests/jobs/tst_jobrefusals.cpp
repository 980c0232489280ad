#include "jobrefusals.h"

#include <QtTest>

// What the window says of a file that gives no job, without a window.
class tst_JobRefusals : public QObject
{
    Q_OBJECT

private slots:
    void messages_data();
    void messages();
};

void tst_JobRefusals::messages_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    const int plain = int(JobFileForm::Plain);
    const int enciphered = int(JobFileForm::Enciphered);
    const QString path = QStringLiteral("/jobs/a.nc");
    QTest::newRow("a job") << int(JobFileText::Read) << plain << path << QString();
    QTest::newRow("missing") << int(JobFileText::Missing) << enciphered << path
                             << QStringLiteral("Cannot open \"/jobs/a.nc\": there is no such file.");
    QTest::newRow("name of bytes that are no text")
        << int(JobFileText::Missing) << plain << QStringLiteral("/jobs/lat\uFFFD.nc")
        << QStringLiteral("Cannot open \"/jobs/lat\uFFFD.nc\": its name holds bytes that are no text in the system's "
                          "encoding (%1), so no file can be found by it. Rename the file and open it again.")
               .arg(QString::fromLatin1(QTextCodec::codecForLocale()->name()));
    QTest::newRow("too large") << int(JobFileText::TooLarge) << plain << path
                               << QStringLiteral("\"/jobs/a.nc\" is not opened: at 2048 MB it is larger than the "
                                                 "256 MB a job file may have.");
    QTest::newRow("too many lines") << int(JobFileText::TooManyLines) << enciphered << path
                                    << QStringLiteral("\"/jobs/a.nc\" is not opened: it holds more than the 10000000 "
                                                      "lines a job may have.");
    QTest::newRow("binary") << int(JobFileText::Binary) << plain << path
                            << QStringLiteral("\"/jobs/a.nc\" is not a G-code file: it holds binary data.");
    QTest::newRow("binary once deciphered")
        << int(JobFileText::Binary) << enciphered << path
        << QStringLiteral("\"/jobs/a.nc\" is not an enciphered job: deciphered, it holds binary data. It may be "
                          "enciphered with another key.");
    QTest::newRow("line too long to send")
        << int(JobFileText::LineTooLongToSend) << plain << path
        << QStringLiteral("\"/jobs/a.nc\" cannot be sent to the machine: line 7 holds more than the 126 characters "
                          "the machine's receive buffer takes, comments included.");
    QTest::newRow("plain job") << int(JobFileText::PlainJob) << enciphered << path
                               << QStringLiteral("\"/jobs/a.nc\" is not an enciphered job: it is a plain G-code job. "
                                                 "Open it as a G-code file.");
    QTest::newRow("cut short") << int(JobFileText::Truncated) << enciphered << path
                               << QString::fromUtf8("“%1”不是完整的加密作业：它在一行的中间结束，文件被截断了。").arg(path);
}

void tst_JobRefusals::messages()
{
    QFETCH(int, status);
    QFETCH(int, form);
    QFETCH(QString, path);
    JobFileText text;
    text.status = JobFileText::Status(status);
    text.line = 7;
    text.bytes = qint64(2) << 30;
    QTEST(JobRefusals::message(path, text, JobFileForm(form)), "message");
}

int runJobRefusalsTests(int argc, char **argv)
{
    tst_JobRefusals test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_jobrefusals.moc"
