#include "svgxmltext.h"

namespace SVGXmlText {

namespace {

// The reference a character is written as, or null when it is written itself.
const wchar_t *Reference(wchar_t c, bool inAttribute)
{
    switch (c) {
    case L'&': return L"&amp;";
    case L'<': return L"&lt;";
    case L'>': return inAttribute ? nullptr : L"&gt;";
    case L'"': return inAttribute ? L"&quot;" : nullptr;
    // In values a reader turns raw blanks of these kinds into spaces.
    case L'\t': return inAttribute ? L"&#9;" : nullptr;
    case L'\n': return inAttribute ? L"&#10;" : nullptr;
    case L'\r': return inAttribute ? L"&#13;" : nullptr;
    default: return nullptr;
    }
}

void AppendEscaped(std::wstring &out, const std::wstring &text, bool inAttribute)
{
    for (wchar_t c : text) {
        if (const wchar_t *reference = Reference(c, inAttribute))
            out += reference;
        else
            out += c;
    }
}

} // namespace

void AppendEscapedText(std::wstring &out, const std::wstring &text)
{
    AppendEscaped(out, text, false);
}

void AppendEscapedAttribute(std::wstring &out, const std::wstring &value)
{
    AppendEscaped(out, value, true);
}

} // namespace SVGXmlText
