/*
 * Checks word for word the sentences JobRefusals gives for a file that is no job, for lines that
 * fail a check and for a job that cannot be placed. The slots ending in _data fill tables of
 * inputs with the whole expected sentence, and the slot of the same name without that ending runs
 * once for each row. messages() and placements() fill the result struct by hand, so they test the
 * wording alone. verdicts() sends real lines through JobText first, so a change in the checks can
 * break it too.
 */
#include "jobrefusals.h"

#include <QtTest>

// What the window says of a file that gives no job, without a window.
class tst_JobRefusals : public QObject
{
    Q_OBJECT

private slots:
    void messages_data();
    void messages();
    void verdicts_data();
    void verdicts();
    void placements_data();
    void placements();
};

void tst_JobRefusals::messages_data()
{
    // Enum values travel through the table as int, which Qt's meta-type system knows without
    // registration; messages() casts them back.
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    const int plain = int(JobFileForm::Plain);
    const int enciphered = int(JobFileForm::Enciphered);
    const QString path = QStringLiteral("/jobs/a.nc");
    // A file that was read has nothing to refuse, which is told by an empty message.
    QTest::newRow("a job") << int(JobFileText::Read) << plain << path << QString();
    QTest::newRow("missing") << int(JobFileText::Missing) << enciphered << path
                             << QStringLiteral("Cannot open \"/jobs/a.nc\": there is no such file.");
    // The status is Missing as in the row above; the U+FFFD in the path is what calls for the
    // other sentence. The codec's name depends on the system, so it is filled in at run time.
    QTest::newRow("name of bytes that are no text")
        << int(JobFileText::Missing) << plain << QStringLiteral("/jobs/lat\uFFFD.nc")
        << QStringLiteral("Cannot open \"/jobs/lat\uFFFD.nc\": its name holds bytes that are no text in the system's "
                          "encoding (%1), so no file can be found by it. Rename the file and open it again.")
               .arg(QString::fromLatin1(QTextCodec::codecForLocale()->name()));
    // The 2048 MB come from the bytes set in messages(): 2 times 2^30 bytes, at 2^20 bytes a MB.
    QTest::newRow("too large") << int(JobFileText::TooLarge) << plain << path
                               << QStringLiteral("\"/jobs/a.nc\" is not opened: at 2048 MB it is larger than the "
                                                 "256 MB a job file may have.");
    QTest::newRow("too many lines") << int(JobFileText::TooManyLines) << enciphered << path
                                    << QStringLiteral("\"/jobs/a.nc\" is not opened: it holds more than the 10000000 "
                                                      "lines a job may have.");
    // Binary has two sentences: this row and the next differ only in the form the file was opened
    // as.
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
    // line and bytes are set whatever the status; the rows show them just where the sentence names
    // a line or a size.
    JobFileText text;
    text.status = JobFileText::Status(status);
    text.line = 7;
    // Widened before the shift: 2^31 is one more than a 32-bit int can hold.
    text.bytes = qint64(2) << 30;
    QTEST(JobRefusals::message(path, text, JobFileForm(form)), "message");
}

void tst_JobRefusals::verdicts_data()
{
    QTest::addColumn<bool>("deciphered");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("message");
    const QString path = QStringLiteral("/jobs/a.nc");
    QTest::newRow("a job") << false << QStringList{"G0 X1", "M5"} << QString();
    QTest::newRow("no G-code line") << false << QStringList{"hello"}
                                    << QString::fromUtf8("“%1”不是 G 代码文件：其中没有一行是 G 代码。").arg(path);
    QTest::newRow("foreign characters")
        << true << QStringList{"G0 X1", QStringLiteral("G1 X1\x01")}
        << QString::fromUtf8("“%1”不是为本机加密的作业：解密后第 %2 行含有 G 代码中不会出现的字符。它可能是未加密的作业（请用“打开”），或是用其他密钥加密的。")
               .arg(path)
               .arg(2);
    // G90 and the M3 line pass; the third line has the unknown word, and the message quotes both
    // the line and the word.
    QTest::newRow("a line the machine refuses")
        << false << QStringList{"G90", "M3 S300 F1000", "G1 X5 Y5 E1.5"}
        << QStringLiteral("\"%1\" cannot run on the machine: it would stop at line 3 (G1 X5 Y5 E1.5): GRBL 1.1 "
                          "does not know the word E1.5 (error:20).")
               .arg(path);
}

// Why checked lines are no job, in the window's words.
void tst_JobRefusals::verdicts()
{
    QFETCH(bool, deciphered);
    QFETCH(QStringList, lines);
    const JobText::Verdict verdict = deciphered ? JobText::checkDeciphered(lines) : JobText::check(lines);
    QTEST(JobRefusals::notAJob(QStringLiteral("/jobs/a.nc"), verdict), "message");
}

void tst_JobRefusals::placements_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<QString>("message");
    QTest::newRow("line too long")
        << int(GcodePlacement::LineTooLong) << int(GcodeRefusal::None)
        << QStringLiteral("The job cannot be placed: placed, its line 3 would hold more characters than the "
                          "machine's line buffer takes (79, blanks and comments not counted). Nothing was changed.");
    // The outcome alone chooses the sentence's frame; for a refused line the refusal's kind
    // supplies the reason and the error number.
    QTest::newRow("line refused")
        << int(GcodePlacement::LineRefused) << int(GcodeRefusal::ArcRadiusError)
        << QStringLiteral("The job cannot be placed: placed, its line 3 would stop the machine: the arc's radius "
                          "cannot reach its end (error:34). Nothing was changed.");
}

// Why a job was not placed, naming its line.
void tst_JobRefusals::placements()
{
    QFETCH(int, outcome);
    QFETCH(int, refusal);
    GcodePlacement placement;
    placement.outcome = GcodePlacement::Outcome(outcome);
    // Both rows expect this line number in their sentence.
    placement.line = 3;
    placement.refusal.kind = GcodeRefusal::Kind(refusal);
    QTEST(JobRefusals::notPlaced(placement), "message");
}

// qExec() returns the number of failed tests, so 0 means that all passed.
int runJobRefusalsTests(int argc, char **argv)
{
    tst_JobRefusals test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_jobrefusals.moc"
