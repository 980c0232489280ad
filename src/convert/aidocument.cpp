#include "aidocument.h"

#include "drawingfile.h"
#include "svglimits.h"
#include "svgtext.h"

#include <QFile>

#include <algorithm>

namespace {

// Calls visit(line) for each line of the device, a line ending at a CR, an
// LF or a CR LF, while it returns true; false when it stopped the reading.
// Bytes after the last line end make no line.
template<class Visit>
bool forEachLine(QIODevice &device, Visit visit)
{
    QByteArray line;
    bool afterCr = false;
    char chunk[1 << 16];
    qint64 count = 0;
    while ((count = device.read(chunk, sizeof chunk)) > 0) {
        const char *position = chunk;
        const char *const end = chunk + count;
        if (afterCr && *position == '\n')
            ++position;
        afterCr = false;
        while (position < end) {
            const char *stop = position;
            while (stop < end && *stop != '\r' && *stop != '\n')
                ++stop;
            line.append(position, int(stop - position));
            if (stop == end)
                break;
            if (!visit(line))
                return false;
            line.clear();
            position = stop + 1;
            if (*stop == '\r') {
                if (position == end)
                    afterCr = true;
                else if (*position == '\n')
                    ++position;
            }
        }
    }
    return true;
}

// Token k of the line split at single blanks, empty tokens counted.
QByteArray token(const QByteArray &line, int k)
{
    int start = 0;
    for (int i = 0; i < k; ++i) {
        start = line.indexOf(' ', start) + 1;
        if (start == 0)
            return QByteArray();
    }
    const int end = line.indexOf(' ', start);
    return line.mid(start, end < 0 ? -1 : end - start);
}

// Token k in millimetres; 0 when it is no number.
std::wstring coordinate(const QByteArray &line, int k)
{
    bool ok = false;
    const double points = token(line, k).toDouble(&ok);
    return SvgText::number(ok ? points * 0.35277777777777775 : 0);
}

// The path elements of the page body. A path is held until its end is
// known: painted, it is written (closed with "z" unless stroked open with
// "S"); ended by "n" or "N", which paint nothing, it is dropped; left
// without a painting operator before the next "m" or the end of the body,
// it is written open.
class PageBody
{
public:
    explicit PageBody(std::wstring &text) : m_text(text) {}

    void Read(const QByteArray &line)
    {
        if (!m_inBody) {
            m_inBody = line.contains("%%EndSetup");
            return;
        }
        if (line.contains("%%PageTrailer")) {
            Finish();
            m_inBody = false;
            return;
        }
        const QByteArray op = line.mid(line.lastIndexOf(' ') + 1);
        if (op == "m") {
            Finish();
            m_path = L"<path d=\"M " + coordinate(line, 0) + L' ' + coordinate(line, 1) + L' ';
        } else if (m_path.empty()) {
            return; // nothing to add to or to paint
        } else if (op == "L" || op == "l") {
            m_path += L"L " + coordinate(line, 0) + L' ' + coordinate(line, 1) + L' ';
        } else if (op == "C" || op == "c") {
            m_path += L"C ";
            for (int k = 0; k < 6; ++k)
                m_path += coordinate(line, k) + L' ';
        } else if (op == "s" || op == "b" || op == "B" || op == "f" || op == "F") {
            m_path += L'z';
            Finish();
        } else if (op == "S") {
            Finish();
        } else if (op == "n" || op == "N") {
            m_path.clear();
        }
    }

    // Writes the path being built, if any.
    void Finish()
    {
        if (m_path.empty())
            return;
        m_text += m_path;
        m_text += L"\" fill=\"none\" stroke=\"black\" stroke-miterlimit=\"10\" />\n";
        m_path.clear();
    }

private:
    std::wstring &m_text;
    std::wstring m_path;
    bool m_inBody = false;
};

} // namespace

std::wstring AIDocument::ConvertToSvg(const std::wstring &path, QString *error)
{
    QFile file;
    if (!DrawingFile::open(file, QString::fromStdWString(path), DrawingFile::MaximumBytes, error))
        return std::wstring();
    const std::wstring text = DeviceToSvg(file, error);
    if (!text.empty())
        SvgText::keepCopy(QStringLiteral("ai2svg.svg"), text);
    return text;
}

std::wstring AIDocument::DeviceToSvg(QIODevice &device, QString *error)
{
    std::wstring text = SvgText::header(L"ai2svg") + L"<g id=\"layer0 \">\n";
    // Room for the text at once: the page body grows to a few times the file.
    text.reserve(size_t(std::min(device.size() * 4, qint64(SVGLimits::MaxTextBytes))) + 4096);
    PageBody body(text);
    // The drawing's text is held whole, as the editor's model then holds it:
    // no more is read than the model would take.
    const bool read = forEachLine(device, [&](const QByteArray &line) {
        body.Read(line);
        return SvgText::fitsEditor(text.size(), error);
    });
    if (!read)
        return std::wstring();
    body.Finish();
    text += L"</g>\n</svg>\n";
    return text;
}
