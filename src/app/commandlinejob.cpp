/*
 * Takes the last command-line argument as a job file if its suffix is one of G-code, and keeps the
 * name both decoded and as raw bytes. A UTF-8 scanner finds the bytes that belong to no
 * well-formed sequence, for the job's record of them and for the name shown. The arguments sit in
 * one static list, so setProcessArguments() must run before ofProcess() can find a job.
 */
#include "commandlinejob.h"

#include "frmmain.h"

#include <QFile>
#include <QStringList>

namespace {

QList<QByteArray> &processArguments()
{
    static QList<QByteArray> arguments;
    return arguments;
}

// The length of the well-formed UTF-8 sequence at `at`, or 0.
int utf8SequenceLength(const QByteArray &bytes, int at)
{
    const uchar lead = uchar(bytes[at]);
    int length = 0;
    uint least = 0;
    uint code = 0;
    if (lead < 0x80)
        return 1;
    if ((lead & 0xe0) == 0xc0) {
        length = 2, least = 0x80, code = lead & 0x1f;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3, least = 0x800, code = lead & 0x0f;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4, least = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const uchar next = uchar(bytes[at + k]);
        if ((next & 0xc0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3f);
    }
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    // A code below the least for its length is an overlong form: C0 AF decodes to 0x2f, under
    // 0x80, and is refused.
    return code < least || code > 0x10ffff || surrogate ? 0 : length;
}

QString hexByte(char byte)
{
    // Without the cast a byte above 0x7f could turn negative; 0x0a gives "0A".
    return QString::number(uchar(byte), 16).rightJustified(2, QLatin1Char('0')).toUpper();
}

} // namespace

CommandLineJob CommandLineJob::fromArguments(const QList<QByteArray> &arguments)
{
    CommandLineJob job;
    // The first argument is the program itself.
    if (arguments.size() < 2)
        return job;
    const QByteArray name = arguments.last();
    const QString decoded = QFile::decodeName(name);
    if (!frmMain::hasGcodeSuffix(decoded))
        return job;
    job.path = decoded;
    job.rawName = name;
    // Names round-trip through the system's encoding unless some bytes are no text in it.
    if (QFile::encodeName(decoded) == name)
        return job;
    for (int at = 0; at < name.size();) {
        const int length = utf8SequenceLength(name, at);
        if (length == 0)
            job.undecodedBytes += name[at];
        // A bad byte has length 0 but must still be stepped over, or the loop would not end.
        at += qMax(1, length);
    }
    // The name can be good UTF-8 and still not survive the system's encoding; then the whole name
    // is reported.
    if (job.undecodedBytes.isEmpty())
        job.undecodedBytes = name;
    return job;
}

QString CommandLineJob::shownName() const
{
    QString shown;
    for (int at = 0; at < rawName.size();) {
        const int length = utf8SequenceLength(rawName, at);
        // The bytes 61 FF 62 are shown as a\xFFb.
        if (length == 0)
            shown += QStringLiteral("\\x") + hexByte(rawName[at]);
        else
            shown += QString::fromUtf8(rawName.mid(at, length));
        at += qMax(1, length);
    }
    return shown;
}

QString CommandLineJob::undecodedBytesText() const
{
    QStringList bytes;
    for (char byte : undecodedBytes)
        bytes << hexByte(byte);
    return bytes.join(QLatin1Char(' '));
}

void CommandLineJob::setProcessArguments(const QList<QByteArray> &arguments)
{
    processArguments() = arguments;
}

CommandLineJob CommandLineJob::ofProcess()
{
    return fromArguments(processArguments());
}
