#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// Character data and attribute values between the SVG text and the model:
// escaped on writing, and their references decoded on reading, so that the
// reader gets back exactly the text that was written, whatever it holds.
namespace SVGXmlText {

void AppendEscapedText(std::wstring &out, const std::wstring &text);
void AppendEscapedAttribute(std::wstring &out, const std::wstring &value);

// Internal entities declared in a document-type declaration, by name.
using EntityMap = std::map<std::wstring, std::wstring>;

// Decodes the five predefined references, character references and the
// document's own internal entities; anything else (an external or unknown
// entity) stays as written. Every character that entities add is taken from
// budget; false when the budget runs out or entities nest too deep. In an
// attribute value a raw tab or line break reads as a space, as XML has it;
// only a character reference gives one.
bool DecodeReferences(std::wstring_view text, const EntityMap &entities, std::wstring &out,
                      int64_t &budget, bool attributeValue);

// Reads the internal entity declarations of a document-type declaration's
// internal subset. Parameter and external entities are passed over: nothing
// is ever fetched.
void ReadEntityDeclarations(std::wstring_view subset, EntityMap &entities);

} // namespace SVGXmlText
