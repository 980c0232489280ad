#pragma once

#include <string>

// Escaping of character data and attribute values on writing, so that the
// reader gets back exactly the text that was written, whatever it holds.
namespace SVGXmlText {

void AppendEscapedText(std::wstring &out, const std::wstring &text);
void AppendEscapedAttribute(std::wstring &out, const std::wstring &value);

} // namespace SVGXmlText
