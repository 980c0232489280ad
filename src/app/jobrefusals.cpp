#include "jobrefusals.h"

#include "fenlowlog.h"

#include <QMessageBox>
#include <QTimer>

void JobRefusals::tell(QWidget *window, const QString &message)
{
    qCWarning(lcFenlow) << message;
    QTimer::singleShot(0, window, [window, message] {
        auto *box = new QMessageBox(QMessageBox::Warning, tr("Open job file"), message, QMessageBox::Ok, window);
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
    case JobText::Verdict::Job:
        break;
    }
    return QString();
}

std::optional<QString> JobRefusals::deciphered(const QString &path, const DecipheredJob &job)
{
    if (!job.opened)
        return QString();
    if (!job.complete)
        return tr("“%1”不是完整的加密作业：它在一行的中间结束，文件被截断了。").arg(path);
    const JobText::Verdict verdict = JobText::checkDeciphered(job.lines);
    if (verdict.isJob())
        return std::nullopt;
    return notAJob(path, verdict);
}
