#include "caisa.h"

#include "fenlowlog.h"
#include "regularfile.h"
#include "settingskeys.h"

#include <QFile>
#include <QTextCodec>

namespace {

class RunningShift
{
public:
    explicit RunningShift(const JobCipherKey &key)
        : m_key(key)
        , m_shift(key.start)
    {
    }

    uchar next()
    {
        const int shift = m_shift;
        m_shift = m_shift + m_key.step > m_key.bound ? m_key.start : m_shift + m_key.step;
        return uchar(shift & 0xff);
    }

private:
    JobCipherKey m_key;
    int m_shift;
};

} // namespace

CaiSa::CaiSa()
    : m_key(defaultKey())
{
}

CaiSa *CaiSa::instance()
{
    static CaiSa cipher;
    return &cipher;
}

JobCipherKey CaiSa::defaultKey()
{
    return {SettingsKeys::kJobCipherStart, SettingsKeys::kJobCipherStep, SettingsKeys::kJobCipherBound};
}

void CaiSa::setKey(const JobCipherKey &key)
{
    m_key = {qBound(0, key.start, 0xffff), qBound(0, key.step, 0xffff), qBound(0, key.bound, 0xffff)};
}

void CaiSa::caesarDecryptFile(const QString &path, QList<QString> &lines, int)
{
    lines += decipherFile(path).lines;
}

DecipheredJob CaiSa::decipherFile(const QString &path) const
{
    DecipheredJob job;
    QFile file;
    if (!openRegularFile(file, path).isOpen()) {
        qCDebug(lcFenlow) << "Can't open input file";
        return job;
    }
    job.opened = true;
    QByteArray text = file.readAll();
    RunningShift shift(m_key);
    for (char &byte : text)
        byte = char(uchar(byte) - shift.next());
    job.complete = text.isEmpty() || text.endsWith('\n');

    // As the plain road: a byte-order mark opens the file only; one at the
    // start of a later line is a character of that line.
    int lineStart = text.startsWith("\xef\xbb\xbf") ? 3 : 0;
    QTextCodec *utf8 = QTextCodec::codecForMib(106);
    while (lineStart < text.size()) {
        int lineEnd = text.indexOf('\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        job.lines.append(utf8->toUnicode(text.constData() + lineStart, lineEnd - lineStart, &state).trimmed());
        lineStart = lineEnd + 1;
    }
    return job;
}

void CaiSa::caesarEncryptLines(const QList<QString> &lines, QByteArray &out, int)
{
    RunningShift shift(m_key);
    for (const QString &line : lines) {
        const QByteArray plain = line.toUtf8() + '\n';
        for (char byte : plain)
            out.append(char(uchar(byte) + shift.next()));
    }
}
