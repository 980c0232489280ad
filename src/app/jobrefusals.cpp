/*
 * Turns the verdicts of the job checks into sentences for the user and shows such a sentence in a
 * warning box. The text methods only build strings; tell() alone logs and opens the box.
 * deciphered() runs the check on an opened, complete file and hands a failed verdict to notAJob(),
 * which takes the cause of a refused line from reason().
 */
#include "jobrefusals.h"

#include "fenlowlog.h"
#include "gcodenumber.h"

#include <QMessageBox>
#include <QTimer>

namespace {

// A job line in a message: at most a screen line of it.
QString shown(const QString &line)
{
    // Counted after trimming: a line of 75 characters shows its first 60 and the ellipsis, one of
    // exactly 60 shows whole.
    constexpr int kMostShown = 60;
    const QString trimmed = line.trimmed();
    return trimmed.size() <= kMostShown ? trimmed : trimmed.left(kMostShown) + QStringLiteral("…");
}

} // namespace

void JobRefusals::tell(QWidget *window, const QString &message)
{
    qCWarning(lcFenlow) << message;
    // With the window as context the pending call is dropped if the window is destroyed first.
    QTimer::singleShot(0, window, [window, message] {
        auto *box = new QMessageBox(QMessageBox::Warning, tr("Open job file"), message, QMessageBox::Ok, window);
        // open() returns at once, so nobody is left to delete the box; it must do so itself when
        // closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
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
        // The line's text and the reason go in by one two-argument arg(), so a "%4" inside the
        // job's line is not taken for the reason's place.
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
        // Returns past the common ending: this refusal gets no "(error:N)" after it, unlike the
        // others.
        return tr("the coordinate %1 lies beyond any machine's reach").arg(word);
    default:
        text = tr("it breaks a rule of GRBL 1.1");
        break;
    }
    return text + QStringLiteral(" (error:%1)").arg(refusal.grblError());
}

QString JobRefusals::notPlaced(const GcodePlacement &placement)
{
    return tr("The job cannot be placed: placed, its line %1 would hold more characters than the machine's line "
              "buffer takes (%2, blanks and comments not counted). Nothing was changed.")
        .arg(placement.line)
        .arg(JobText::kFirmwareLineBuffer - 1);
}

std::optional<QString> JobRefusals::deciphered(const QString &path, const DecipheredJob &job)
{
    // A value, but an empty one: the caller must tell it from std::nullopt, which means a good
    // job, and has no text to show.
    if (!job.opened)
        return QString();
    // Asked before the lines are checked, so that a cut file is reported as cut and not by
    // whatever its half line would fail on.
    if (!job.complete)
        return tr("“%1”不是完整的加密作业：它在一行的中间结束，文件被截断了。").arg(path);
    const JobText::Verdict verdict = JobText::checkDeciphered(job.lines);
    if (verdict.isJob())
        return std::nullopt;
    return notAJob(path, verdict);
}
