#pragma once

#include <QString>

#include <string>

// What the DXF and Illustrator converters share of the SVG text they hand
// to the editor.
namespace SvgText {

// The XML declaration, a comment naming the converter and the svg start tag
// (with the root attributes given, each led by a blank), each on its own line.
std::wstring header(const wchar_t *creator, const std::wstring &rootAttributes = std::wstring());

// A number as the document model writes it (single precision).
std::wstring number(double value);

// Text as XML character data: the markup characters escaped, the characters
// XML does not allow left out.
std::wstring escaped(const std::wstring &text);

// Whether the editor's model takes SVG text of this length (it refuses
// more); otherwise false with the reason in error.
bool fitsEditor(size_t length, QString *error);

// Keeps a copy of the text, as UTF-8, under the name in the working folder;
// a failure is logged, never shown: nothing reads the copy back.
void keepCopy(const QString &fileName, const std::wstring &text);

} // namespace SvgText
