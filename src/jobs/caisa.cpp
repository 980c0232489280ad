/*
 * Enciphers job lines with a running byte shift and leaves reading enciphered files to the job
 * file reader; one shared instance holds the key, so setKey reaches later calls through it.
 */
#include "caisa.h"

#include "fenlowlog.h"
#include "jobfile.h"
#include "settingskeys.h"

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
    const JobFileText text = readEncipheredFile(path);
    if (text.status == JobFileText::Missing || text.status == JobFileText::NotAFile
        || text.status == JobFileText::Unreadable)
        qCDebug(lcFenlow) << "Can't open input file";
    lines += text.lines;
}

void CaiSa::caesarEncryptLines(const QList<QString> &lines, QByteArray &out, int)
{
    // Each call starts again at the key's start value, so the text of one file must be enciphered
    // in a single call.
    JobCipherShift shift(m_key);
    for (const QString &line : lines) {
        const QByteArray plain = line.toUtf8() + '\n';
        for (char byte : plain)
            out.append(char(uchar(byte) + shift.next()));
    }
}
