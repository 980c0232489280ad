#include "dxfinput.h"

#include "drawingfile.h"

#include <QCoreApplication>
#include <QFile>

#include <dl_creationinterface.h>
#include <dl_dxf.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <locale>
#include <memory>
#include <sstream>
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

QString unreadable(const char *reason)
{
    return Text::tr("The DXF file could not be read: %1").arg(QString::fromLocal8Bit(reason));
}

// One line as dxflib's file reading gives it: up to the line feed, trailing
// CR and LF removed, and, for group codes, blanks and tabs at both ends too.
std::string_view strippedLine(const char *begin, qsizetype length, bool stripBlanks)
{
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

// The lines of the bytes, split at line feeds as fgets splits them.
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

    // Calls visit(code, value, end) for each pair of lines, the lines no
    // longer than MaximumLineBytes, end being where the pair's bytes end;
    // stops when it returns false.
    template<class Visit>
    bool forEachPair(Visit visit) const
    {
        qsizetype position = 0;
        while (position < m_size) {
            const qsizetype codeEnd = lineEnd(position);
            if (codeEnd + 1 >= m_size)
                return true; // a code without its value line is not a pair
            const qsizetype valueEnd = lineEnd(codeEnd + 1);
            // dxflib keeps the code as an int and passes it on unsigned.
            const auto code = static_cast<unsigned int>(
                int(integer(strippedLine(m_data + position, codeEnd - position, true))));
            position = std::min(valueEnd + 1, m_size);
            if (!visit(code, strippedLine(m_data + codeEnd + 1, valueEnd - codeEnd - 1, false), position))
                return false;
        }
        return true;
    }

    // The bytes up to the end of the last whole pair.
    qsizetype pairedLength() const
    {
        qsizetype end = 0;
        forEachPair([&end](unsigned int, std::string_view, qsizetype pairEnd) {
            end = pairEnd;
            return true;
        });
        return end;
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

// The codes whose value is a real number.
bool isRealCode(unsigned int code)
{
    return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239)
        || (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059);
}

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

// dxflib parses numbers with the C and C++ libraries, which follow the
// global locales. Both come back as they were: switching the C++ one also
// switches the C one, which the program has set from the environment.
class ClassicLocale
{
public:
    ClassicLocale()
        : m_oldC(std::setlocale(LC_ALL, nullptr)), m_old(std::locale::global(std::locale::classic()))
    {
    }
    ~ClassicLocale()
    {
        std::locale::global(m_old);
        std::setlocale(LC_ALL, m_oldC.c_str());
    }

private:
    std::string m_oldC;
    std::locale m_old;
};

// The bytes as a read-only C stream, for dxflib's file reading: only that
// road hands processCodeValuePair every pair.
using MemoryFile = std::unique_ptr<FILE, int (*)(FILE *)>;

MemoryFile openMemory(const char *data, qsizetype length)
{
    return MemoryFile(fmemopen(const_cast<char *>(data), size_t(length), "r"), &std::fclose);
}

// dxflib sets up its reading state (the entity being read, the first-call
// flag) only in its in() functions, not in its constructor; an empty stream
// makes in() do that and read nothing.
void prepare(DL_Dxf &dxf, DL_CreationInterface &sink)
{
    std::istringstream nothing;
    dxf.in(nothing, &sink);
}

} // namespace

namespace DxfInput {

QString refusal(const QByteArray &bytes)
{
    if (bytes.size() > MaximumFileBytes)
        return tooLarge();
    if (bytes.contains('\0'))
        return Text::tr("The DXF file holds binary data; only text DXF files can be read.");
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
    QString reason;
    lines.forEachPair([&](unsigned int code, std::string_view value, qsizetype) {
        ++pairNumber;
        if (code == 0 || code == 9) {
            entity = value;
        } else if (isCountCode(entity, code)) {
            const long stated = integer(value);
            // dxflib keeps the count as an int.
            if (stated > pairs || int(stated) > pairs)
                reason = Text::tr("Pair %1 of the DXF file states %2 items, more than the file holds.")
                             .arg(pairNumber)
                             .arg(stated);
        } else if (isRealCode(code) && value.find(',') != std::string_view::npos) {
            // dxflib would take the comma for a point: a file written with
            // decimal commas is no DXF, and its numbers no longer mean what
            // its program meant.
            reason = Text::tr("DXF 文件第 %1 对的数字“%2”用了逗号；DXF 的数字要用小数点。")
                         .arg(pairNumber)
                         .arg(QString::fromLatin1(value.data(), int(value.size())));
        }
        return reason.isEmpty();
    });
    return reason;
}

bool read(const QByteArray &bytes, DL_CreationInterface &sink, QString *error)
{
    const QString refused = refusal(bytes);
    if (!refused.isEmpty())
        return fail(error, refused);
    const qsizetype length = Lines(bytes).pairedLength();
    if (length == 0)
        return true;
    try {
        const ClassicLocale classic;
        DL_Dxf dxf;
        prepare(dxf, sink);
        const MemoryFile file = openMemory(bytes.constData(), length);
        if (!file)
            return fail(error, unreadable(std::strerror(errno)));
        while (dxf.readDxfGroups(file.get(), &sink)) {
        }
    } catch (const std::exception &exception) {
        return fail(error, unreadable(exception.what()));
    }
    return true;
}

bool readFile(const QString &path, DL_CreationInterface &sink, QString *error)
{
    QFile file;
    if (!DrawingFile::open(file, path, MaximumFileBytes, error))
        return false;
    // Read no further than the limit, should the file have grown since.
    return read(file.read(MaximumFileBytes + 1), sink, error);
}

} // namespace DxfInput
