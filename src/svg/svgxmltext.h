#pragma once

#include <QByteArray>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// Character data and attribute values between the SVG text and the model:
// escaped on writing, and their references decoded on reading, so that the
// reader gets back exactly the text that was written, whatever it holds.
namespace SVGXmlText {

// Where the writer puts a drawing's text: wide text for the model's own
// copies, or the UTF-8 bytes of a file, encoded as they are appended so that
// a large drawing never stands as wide text on its way to the file. The
// bytes are whole once the output is gone.
class Output
{
public:
    explicit Output(std::wstring &wide) : m_wide(&wide) {}
    // "expected" bytes are set aside at once: pages never written are never
    // touched, where growing the array copies what it holds every time.
    explicit Output(QByteArray &bytes, size_t expected = 0);
    ~Output();
    Output(const Output &) = delete;
    Output &operator=(const Output &) = delete;

    Output &operator+=(wchar_t c) { return append(&c, 1); }
    Output &operator+=(const wchar_t *text) { return append(text, std::char_traits<wchar_t>::length(text)); }
    Output &operator+=(const std::wstring &text) { return append(text.data(), text.size()); }
    Output &append(const wchar_t *text, size_t length);
    Output &append(size_t count, wchar_t c);
    // False once a character had no UTF-8 form (a lone surrogate, a value
    // beyond Unicode) or the bytes outgrew a QByteArray: the bytes then lack
    // it, and the text must be encoded as Qt does.
    bool Encodable() const { return m_encodable; }
    // How much is written, as a mark to take the output back to.
    size_t Written() const { return m_wide ? m_wide->size() : m_used; }
    void TakeBackTo(size_t mark);

private:
    // Room for the UTF-8 bytes of length characters after those written.
    char *Room(size_t length);

    std::wstring *m_wide = nullptr;
    QByteArray *m_bytes = nullptr;
    size_t m_used = 0;
    bool m_encodable = true;
};

void AppendEscapedText(Output &out, const std::wstring &text);
void AppendEscapedAttribute(Output &out, const std::wstring &value);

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
