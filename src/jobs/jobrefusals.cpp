/*
 * Reads a job file off the calling thread and words its failures for the user. open() either hands
 * over the lines or passes the outcome to message(), which asks notAJob() about a verdict on the
 * text and, through it, reason() about a refused line; tell() then shows the result. notPlaced()
 * and tooManyLines() word refusals met outside reading and leave showing them to the caller.
 */
#include "jobrefusals.h"

#include "fenlowlog.h"
#include "gcodenumber.h"
#include "grblprotocol.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QTextCodec>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

// The shift divides by 1048576 and drops the fraction: 3670016 bytes come out as "3".
QString megabytes(qint64 bytes)
{
    return QString::number(bytes >> 20);
}

// A job line in a message: at most a screen line of it.
QString shown(const QString &line)
{
    // Blanks at the ends are not counted. A line of 60 characters is shown whole; one of 61
    // becomes its first 60 and the ellipsis.
    constexpr int kMostShown = 60;
    const QString trimmed = line.trimmed();
    return trimmed.size() <= kMostShown ? trimmed : trimmed.left(kMostShown) + QStringLiteral("…");
}

} // namespace

void JobRefusals::tell(QWidget *window, const QString &message)
{
    qCWarning(lcFenlow) << message;
    // The box is opened from the event loop, so tell() returns before it appears. With window as
    // the context, the call is dropped if the window is destroyed first, which keeps the captured
    // pointer valid.
    QTimer::singleShot(0, window, [window, message] {
        auto *box = new QMessageBox(QMessageBox::Warning, tr("Open job file"), message, QMessageBox::Ok, window);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
}

QString JobRefusals::message(const QString &path, const JobFileText &text, JobFileForm form)
{
    switch (text.status) {
    case JobFileText::Read:
        break;
    case JobFileText::Missing:
        // A name read from bytes that are no text in the system's encoding
        // holds replacement characters: no file is found by it.
        if (path.contains(QChar(QChar::ReplacementCharacter)))
            return tr("Cannot open \"%1\": its name holds bytes that are no text in the system's encoding (%2), "
                      "so no file can be found by it. Rename the file and open it again.")
                .arg(path, QString::fromLatin1(QTextCodec::codecForLocale()->name()));
        return tr("Cannot open \"%1\": there is no such file.").arg(path);
    case JobFileText::NotAFile:
        return tr("Cannot open \"%1\": it is not a regular file.").arg(path);
    case JobFileText::Unreadable:
        // One arg() call fills both places in a single pass, so a "%2" inside the path is not
        // replaced by the reason.
        return tr("Cannot open \"%1\": %2").arg(path, text.reason);
    case JobFileText::TooLarge:
        return tr("\"%1\" is not opened: at %2 MB it is larger than the %3 MB a job file may have.")
            .arg(path, megabytes(text.bytes), megabytes(JobLimits::MaximumBytes));
    case JobFileText::TooManyLines:
        return tr("\"%1\" is not opened: it holds more than the %2 lines a job may have.")
            .arg(path)
            .arg(JobLimits::MaximumLines);
    case JobFileText::Binary:
        if (form == JobFileForm::Enciphered)
            return tr("\"%1\" is not an enciphered job: deciphered, it holds binary data. It may be enciphered "
                      "with another key.")
                .arg(path);
        return tr("\"%1\" is not a G-code file: it holds binary data.").arg(path);
    case JobFileText::NotAJob:
        return notAJob(path, text.verdict);
    case JobFileText::LineTooLongToSend:
        // This limit counts the comments too; the line-buffer limit in notAJob() leaves blanks and
        // comments out, so a line can meet one and break the other.
        return tr("\"%1\" cannot be sent to the machine: line %2 holds more than the %3 characters the "
                  "machine's receive buffer takes, comments included.")
            .arg(path)
            .arg(text.line)
            .arg(GrblProtocol::kReceiveBufferBytes - 1);
    case JobFileText::PlainJob:
        return tr("\"%1\" is not an enciphered job: it is a plain G-code job. Open it as a G-code file.").arg(path);
    case JobFileText::Truncated:
        return tr("“%1”不是完整的加密作业：它在一行的中间结束，文件被截断了。").arg(path);
    }
    return QString();
}

QString JobRefusals::notAJob(const QString &path, const JobText::Verdict &verdict)
{
    switch (verdict.kind) {
    case JobText::Verdict::NoGcodeLine:
        return tr("“%1”不是 G 代码文件：其中没有一行是 G 代码。").arg(path);
    case JobText::Verdict::LineTooLong:
        return tr("“%1”无法发送到机器：第 %2 行的字符数超过机器行缓冲区所能容纳的 %3 个（不计空白和注释）。")
            .arg(path)
            .arg(verdict.line)
            .arg(JobText::kFirmwareLineBuffer - 1);
    case JobText::Verdict::ForeignCharacters:
        return tr("“%1”不是为本机加密的作业：解密后第 %2 行含有 G 代码中不会出现的字符。它可能是未加密的作业（请用“打开”），或是用其他密钥加密的。")
            .arg(path)
            .arg(verdict.line);
    case JobText::Verdict::RefusedLine:
        // The job's own text and the reason go in together and last, so a percent sign and digit
        // in the line are not taken for a place to fill.
        return tr("\"%1\" cannot run on the machine: it would stop at line %2 (%3): %4.")
            .arg(path)
            .arg(verdict.line)
            .arg(shown(verdict.text), reason(verdict.refusal));
    case JobText::Verdict::Job:
        break;
    }
    return QString();
}

QString JobRefusals::reason(const GcodeRefusal &refusal)
{
    // Built ahead for the cases that quote letter and number together; the others ignore it.
    const QString word = QLatin1Char(refusal.letter) + GcodeNumber::shortest(refusal.value);
    QString text;
    switch (refusal.kind) {
    case GcodeRefusal::ExpectedLetter:
        text = tr("a character stands where a word's letter belongs");
        break;
    case GcodeRefusal::BadNumber:
        text = tr("the letter %1 has no number, or one written wrong").arg(QLatin1Char(refusal.letter));
        break;
    case GcodeRefusal::UnsupportedCommand:
        text = tr("GRBL 1.1 does not know the word %1").arg(word);
        break;
    case GcodeRefusal::ModalGroupViolation:
        text = tr("%1 clashes with another code of its group on the line").arg(word);
        break;
    case GcodeRefusal::UndefinedFeedRate:
        text = tr("a feed move comes before any feed rate (F)");
        break;
    case GcodeRefusal::WordRepeated:
        text = tr("the letter %1 stands twice").arg(QLatin1Char(refusal.letter));
        break;
    case GcodeRefusal::InvalidTarget:
        text = tr("its end cannot be reached as written (an arc's end off its circle)");
        break;
    case GcodeRefusal::ArcRadiusError:
        text = tr("the arc's radius cannot reach its end");
        break;
    case GcodeRefusal::UnusedWords:
        text = tr("no command of the line uses the word %1").arg(word);
        break;
    case GcodeRefusal::BeyondReach:
        // Returns past the suffix below, so this refusal carries no GRBL error number.
        return tr("the coordinate %1 lies beyond any machine's reach").arg(word);
    default:
        text = tr("it breaks a rule of GRBL 1.1");
        break;
    }
    return text + QStringLiteral(" (error:%1)").arg(refusal.grblError());
}

QString JobRefusals::notPlaced(const GcodePlacement &placement)
{
    // Expects a placement that failed: every outcome but LineRefused is worded as a line too long.
    if (placement.outcome == GcodePlacement::LineRefused)
        return tr("The job cannot be placed: placed, its line %1 would stop the machine: %2. Nothing was changed.")
            .arg(placement.line)
            .arg(reason(placement.refusal));
    return tr("The job cannot be placed: placed, its line %1 would hold more characters than the machine's line "
              "buffer takes (%2, blanks and comments not counted). Nothing was changed.")
        .arg(placement.line)
        .arg(JobText::kFirmwareLineBuffer - 1);
}

QString JobRefusals::tooManyLines(int lines)
{
    // A job of exactly the limit is still accepted, and the empty string says so.
    if (lines <= JobLimits::MaximumLines)
        return QString();
    return tr("The job has %1 lines, more than the %2 a job may have; it is not loaded.")
        .arg(lines)
        .arg(JobLimits::MaximumLines);
}

std::optional<QList<QString>> JobRefusals::open(QWidget *window, const QString &path, JobFileForm form)
{
    JobFileText text;
    // The reader writes straight into text, which is declared first to outlive the thread and must
    // not be touched here until wait() returns.
    const std::unique_ptr<QThread> reader(QThread::create([&text, path, form] { text = readJobFileAs(path, form); }));
    QEventLoop loop;
    // The signal is emitted on the reader's thread, so quit() is queued to this one: a file read
    // before exec() begins still ends the loop.
    QObject::connect(reader.get(), &QThread::finished, &loop, &QEventLoop::quit);
    reader->start();
    // Painting and timers go on while clicks and keys are held back, so other code can run here
    // before open() returns.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The thread may still be winding down after finished; destroying a running QThread is fatal.
    reader->wait();
    if (text.status == JobFileText::Read)
        return std::move(text.lines);
    tell(window, message(path, text, form));
    return std::nullopt;
}
