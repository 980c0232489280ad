#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

// The running shift of enciphered job files: byte i of a file is the plain
// byte plus s(i), modulo 256, where s(0) is the start value and s(i+1) is
// s(i) plus the step, or the start value again once that sum would pass the
// bound.
struct JobCipherKey
{
    int start = 0;
    int step = 0;
    int bound = 0;
};

// The shift of one file, byte after byte from its first one.
class JobCipherShift
{
public:
    explicit JobCipherShift(const JobCipherKey &key)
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

    // Deciphers the next bytes of the file in place.
    void decipher(QByteArray &bytes)
    {
        for (char &byte : bytes)
            byte = char(uchar(byte) - next());
    }

private:
    JobCipherKey m_key;
    int m_shift;
};

// The job file cipher of the built-in library and of the card jobs of the
// models that read their jobs enciphered. Its plain form is UTF-8 text, every
// line followed by "\n"; there is no header, length or checksum.
class CaiSa : public QObject
{
    Q_OBJECT

public:
    static CaiSa *instance();

    // Appends the lines of the enciphered file at `path`, each trimmed; a
    // file that cannot be read adds none. The file is read as every job file
    // is (jobfile.h): only a regular file within a job's limits. The last
    // argument is not used.
    void caesarDecryptFile(const QString &path, QList<QString> &lines, int);
    // Appends the enciphered form of the lines, each followed by "\n". The
    // last argument is not used.
    void caesarEncryptLines(const QList<QString> &lines, QByteArray &out, int);

    // The shift of both directions, from the settings file; values outside
    // 0..65535 are brought within.
    void setKey(const JobCipherKey &key);
    const JobCipherKey &key() const { return m_key; }
    static JobCipherKey defaultKey();

private:
    CaiSa();

    JobCipherKey m_key;
};
