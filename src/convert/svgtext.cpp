/*
 * Builds the pieces of an SVG document: header() opens it, while number() and escaped() turn
 * values and text into what may stand inside it. The whole text can then be measured with
 * fitsEditor() and copied to disk with keepCopy(). The functions share no state.
 */
#include "svgtext.h"

#include "appdirs.h"
#include "fenlowlog.h"
#include "svgdictionary.h"
#include "svglimits.h"
#include "wholefilewriter.h"

#include <QCoreApplication>

namespace {

bool allowedInXml(wchar_t c)
{
    // The ranges leave out the surrogates 0xD800 to 0xDFFF and the values 0xFFFE and 0xFFFF.
    return c == L'\t' || c == L'\n' || c == L'\r' || (c >= 0x20 && c <= 0xD7FF)
        || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

namespace SvgText {

std::wstring header(const wchar_t *creator, const std::wstring &rootAttributes)
{
    // Both arguments go in unescaped: creator must not hold "--", which XML forbids inside a
    // comment.
    return std::wstring(L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- Created with ") + creator
        + L" -->\n<svg version=\"1.0\" xmlns=\"http://www.w3.org/2000/svg\" "
          L"xmlns:xlink=\"http://www.w3.org/1999/xlink\" xml:space=\"preserve\""
        + rootAttributes + L">\n";
}

std::wstring number(double value)
{
    return CSVGDictionary::FloatToString(float(value));
}

std::wstring escaped(const std::wstring &text)
{
    std::wstring out;
    out.reserve(text.size());
    for (const wchar_t c : text) {
        switch (c) {
        case L'&': out += L"&amp;"; break;
        case L'<': out += L"&lt;"; break;
        case L'>': out += L"&gt;"; break;
        case L'"': out += L"&quot;"; break;
        default:
            if (allowedInXml(c))
                out += c;
        }
    }
    return out;
}

bool fitsEditor(size_t length, QString *error)
{
    // A text of exactly the limit still fits.
    if (length <= size_t(SVGLimits::MaxTextBytes))
        return true;
    if (error)
        *error = QCoreApplication::translate("SvgText", "图形太大，不能打开。");
    return false;
}

void keepCopy(const QString &fileName, const std::wstring &text)
{
    const QString path = AppDirs::workingDir() + QLatin1Char('/') + fileName;
    QString error;
    if (!WholeFileWriter::write(path, QString::fromStdWString(text).toUtf8(), &error))
        qCWarning(lcFenlow) << "Cannot write" << path << ":" << error;
}

} // namespace SvgText
