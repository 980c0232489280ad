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

// An enciphered job file read back.
struct DecipheredJob
{
    bool opened = false;
    // The writer ends every line with "\n": a file that ends otherwise was cut short.
    bool complete = true;
    QList<QString> lines;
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
    // file that cannot be opened adds none. The last argument is not used.
    void caesarDecryptFile(const QString &path, QList<QString> &lines, int);
    DecipheredJob decipherFile(const QString &path) const;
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
