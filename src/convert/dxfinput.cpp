#include "dxfinput.h"

#include <QCoreApplication>
#include <QFile>

#include <dl_creationinterface.h>
#include <dl_dxf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <locale>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>

namespace {

class Text
{
    Q_DECLARE_TR_FUNCTIONS(DxfInput)
};

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

QString tooLarge()
{
    return Text::tr("The DXF file is larger than %1 MB.").arg(DxfInput::MaximumFileBytes / (1024 * 1024));
}

// One line as dxflib's stream reading gives it: up to the line feed, cut
// at a NUL byte, trailing CR and LF removed, and, for group codes, blanks
// and tabs at both ends too.
std::string_view strippedLine(const char *begin, qsizetype length, bool stripBlanks)
{
    const void *nul = std::memchr(begin, '\0', size_t(length));
    if (nul)
        length = static_cast<const char *>(nul) - begin;
    qsizetype end = length;
    while (end > 0
           && (begin[end - 1] == '\n' || begin[end - 1] == '\r'
               || (stripBlanks && (begin[end - 1] == ' ' || begin[end - 1] == '\t'))))
        --end;
    qsizetype start = 0;
    while (stripBlanks && start < end && (begin[start] == ' ' || begin[start] == '\t'))
        ++start;
    return std::string_view(begin + start, size_t(end - start));
}

// A number as dxflib reads it: strtol, base 10.
long integer(std::string_view text)
{
    char terminated[DxfInput::MaximumLineBytes + 1];
    const size_t length = std::min(text.size(), sizeof terminated - 1);
    std::memcpy(terminated, text.data(), length);
    terminated[length] = '\0';
    return std::strtol(terminated, nullptr, 10);
}

// The lines of the bytes, split as std::istream::getline splits them.
class Lines
{
public:
    explicit Lines(const QByteArray &bytes) : m_data(bytes.constData()), m_size(bytes.size()) {}

    // The length of the longest line, and the line count.
    void measure(qsizetype &longest, qsizetype &count) const
    {
        longest = 0;
        count = 0;
        for (qsizetype position = 0; position < m_size; ++count) {
            const qsizetype end = lineEnd(position);
            longest = std::max(longest, end - position);
            position = end + 1;
        }
    }

    // Calls visit(code, value) for each pair of lines, the lines no longer
    // than MaximumLineBytes; stops when it returns false.
    template<class Visit>
    bool forEachPair(Visit visit) const
    {
        qsizetype position = 0;
        while (position < m_size) {
            const qsizetype codeEnd = lineEnd(position);
            if (codeEnd >= m_size)
                return true; // a code without its value is not read
            const qsizetype valueEnd = lineEnd(codeEnd + 1);
            // dxflib keeps the code as an int and passes it on unsigned.
            const auto code = static_cast<unsigned int>(
                int(integer(strippedLine(m_data + position, codeEnd - position, true))));
            if (!visit(code, strippedLine(m_data + codeEnd + 1, valueEnd - codeEnd - 1, false)))
                return false;
            position = valueEnd + 1;
        }
        return true;
    }

private:
    qsizetype lineEnd(qsizetype position) const
    {
        const void *feed = std::memchr(m_data + position, '\n', size_t(m_size - position));
        return feed ? static_cast<const char *>(feed) - m_data : m_size;
    }

    const char *m_data;
    qsizetype m_size;
};

// The codes whose value dxflib takes as the size of a buffer, by entity.
bool isCountCode(std::string_view entity, unsigned int code)
{
    if (entity == "LWPOLYLINE")
        return code == 90;
    if (entity == "SPLINE")
        return code == 72 || code == 73 || code == 74;
    if (entity == "LEADER")
        return code == 76;
    return false;
}

// dxflib reads the bytes where they are.
class MemoryBuffer : public std::streambuf
{
public:
    explicit MemoryBuffer(const QByteArray &bytes)
    {
        char *begin = const_cast<char *>(bytes.constData());
        setg(begin, begin, begin + bytes.size());
    }
};

// dxflib parses numbers with the C library, which follows the global locale.
class ClassicLocale
{
public:
    ClassicLocale() : m_old(std::locale::global(std::locale::classic())) {}
    ~ClassicLocale() { std::locale::global(m_old); }

private:
    std::locale m_old;
};

} // namespace

namespace DxfInput {

QString refusal(const QByteArray &bytes)
{
    if (bytes.size() > MaximumFileBytes)
        return tooLarge();
    const Lines lines(bytes);
    qsizetype longest = 0;
    qsizetype lineCount = 0;
    lines.measure(longest, lineCount);
    if (longest > MaximumLineBytes)
        return Text::tr("The DXF file has a line longer than %1 characters.").arg(MaximumLineBytes);
    // An upper bound: a last line without its value may still count.
    const qsizetype pairs = (lineCount + 1) / 2;
    std::string_view entity;
    qsizetype pairNumber = 0;
    long stated = 0;
    const bool counted = lines.forEachPair([&](unsigned int code, std::string_view value) {
        ++pairNumber;
        if (code == 0 || code == 9) {
            entity = value;
        } else if (isCountCode(entity, code)) {
            stated = integer(value);
            // dxflib keeps the count as an int.
            if (stated > pairs || int(stated) > pairs)
                return false;
        }
        return true;
    });
    if (!counted)
        return Text::tr("Pair %1 of the DXF file states %2 items, more than the file holds.")
            .arg(pairNumber)
            .arg(stated);
    return QString();
}

bool read(const QByteArray &bytes, DL_CreationInterface &sink, QString *error)
{
    const QString refused = refusal(bytes);
    if (!refused.isEmpty())
        return fail(error, refused);
    try {
        Lines(bytes).forEachPair([&sink](unsigned int code, std::string_view value) {
            sink.processCodeValuePair(code, std::string(value));
            return true;
        });
        const ClassicLocale classic;
        MemoryBuffer buffer(bytes);
        std::istream stream(&buffer);
        DL_Dxf dxf;
        dxf.in(stream, &sink);
    } catch (const std::exception &exception) {
        return fail(error, Text::tr("The DXF file could not be read: %1")
                               .arg(QString::fromLocal8Bit(exception.what())));
    }
    return true;
}

bool readFile(const QString &path, DL_CreationInterface &sink, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, Text::tr("Cannot read file %1:\n%2.").arg(path, file.errorString()));
    if (file.size() > MaximumFileBytes)
        return fail(error, tooLarge());
    return read(file.readAll(), sink, error);
}

} // namespace DxfInput
