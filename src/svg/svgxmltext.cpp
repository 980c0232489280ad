/*
 * Turns characters into XML text and back: escaping on the way out, decoding references on the way
 * in, with a sink that takes wide text or encodes UTF-8 as it goes. AppendEscaped hands runs of
 * plain characters to Output, which in byte mode asks Room for space, encodes in place and counts
 * the bytes used. The array is cut to that count when the Output is destroyed, so it must not be
 * read before. For reading, ReadEntityDeclarations fills the entity map and DecodeReferences then
 * expands text with it, recursing through Decode.
 */
#include "svgxmltext.h"

#include "svgdictionary.h"
#include "svglimits.h"

#include <algorithm>
#include <limits>

namespace SVGXmlText {

namespace {

// The reference a character is written as, or null when it is written itself.
const wchar_t *Reference(wchar_t c, bool inAttribute)
{
    switch (c) {
    case L'&': return L"&amp;";
    case L'<': return L"&lt;";
    // Escaped in text because "]]>" may not stand in character data; in a quoted value it may stay
    // as it is.
    case L'>': return inAttribute ? nullptr : L"&gt;";
    case L'"': return inAttribute ? L"&quot;" : nullptr;
    // In values a reader turns raw blanks of these kinds into spaces.
    case L'\t': return inAttribute ? L"&#9;" : nullptr;
    case L'\n': return inAttribute ? L"&#10;" : nullptr;
    case L'\r': return inAttribute ? L"&#13;" : nullptr;
    default: return nullptr;
    }
}

void AppendEscaped(Output &out, const std::wstring &text, bool inAttribute)
{
    // The characters between two references go in as one run: a drawing's
    // path data is long and holds none.
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t *reference = Reference(text[i], inAttribute);
        if (!reference)
            continue;
        // For "a&b" the run "a" goes in at i = 1, then the reference, and run becomes 2, which
        // leaves "b" for the append after the loop.
        out.append(text.data() + run, i - run);
        out += reference;
        run = i + 1;
    }
    // Text without a special character arrives here whole, in a single append.
    out.append(text.data() + run, text.size() - run);
}

// The UTF-8 bytes of one code point; 0 for a surrogate or a value beyond
// Unicode, which Qt's conversion replaces in its own way.
int EncodedLength(char32_t c)
{
    if (c < 0x80)
        return 1;
    if (c < 0x800)
        return 2;
    if (c >= 0xD800 && c < 0xE000)
        return 0;
    if (c < 0x10000)
        return 3;
    return c < 0x110000 ? 4 : 0;
}

// Fills the bytes from last to first, six bits at a time, until what is left of c fits beside the
// marker of the lead byte. U+00E9 with length 2 gives 0xA9, leaves 3, and the first byte becomes
// 0xC0 | 3 = 0xC3. The length must be the non-zero result of EncodedLength, and out needs room for
// that many bytes.
char *AppendEncoded(char *out, char32_t c, int length)
{
    static const unsigned char lead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    if (length == 1) {
        *out = char(c);
        return out + 1;
    }
    for (int i = length - 1; i > 0; --i) {
        out[i] = char(0x80 | (c & 0x3F));
        c >>= 6;
    }
    out[0] = char(lead[length] | c);
    return out + length;
}

bool IsXmlChar(uint32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
           || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The character of "#123" or "#x7B"; false when it names none.
bool CharacterReference(const std::wstring &name, wchar_t &c)
{
    if (name.size() < 2 || name[0] != L'#')
        return false;
    // Only a small x marks hexadecimal, as in XML: "#X41" is read as decimal and refused at the X.
    const bool hex = name[1] == L'x';
    const size_t first = hex ? 2 : 1;
    // Eight digits at most keep the value within 32 bits, even for "#xffffffff". An "#x" without
    // digits is refused here too.
    if (first >= name.size() || name.size() - first > 8)
        return false;
    uint32_t code = 0;
    for (size_t i = first; i < name.size(); ++i) {
        const wchar_t d = name[i];
        int digit = -1;
        if (d >= L'0' && d <= L'9')
            digit = int(d - L'0');
        else if (hex && d >= L'a' && d <= L'f')
            digit = int(d - L'a') + 10;
        else if (hex && d >= L'A' && d <= L'F')
            digit = int(d - L'A') + 10;
        if (digit < 0)
            return false;
        // "#x41" gives 4, then 4 * 16 + 1 = 65, the letter A.
        code = code * (hex ? 16 : 10) + uint32_t(digit);
    }
    if (!IsXmlChar(code))
        return false;
    c = wchar_t(code);
    return true;
}

const wchar_t *Predefined(const std::wstring &name)
{
    if (name == L"lt") return L"<";
    if (name == L"gt") return L">";
    if (name == L"amp") return L"&";
    if (name == L"quot") return L"\"";
    if (name == L"apos") return L"'";
    return nullptr;
}

// The ";" that ends a reference starting at "amp": looked for only as far as
// the longest name, so that text full of lone "&" is read in one pass.
size_t ReferenceEnd(std::wstring_view text, size_t amp)
{
    // With the "&" at 0 the last place tried is 64, so a name can have up to 63 characters.
    const size_t end = std::min(text.size(), amp + 65);
    for (size_t i = amp + 1; i < end; ++i) {
        if (text[i] == L';')
            return i;
    }
    return std::wstring::npos;
}

// Appends text as written; in an attribute value a raw tab or line break
// reads as a space, as XML normalises values.
void AppendPlain(std::wstring &out, std::wstring_view text, bool attributeValue)
{
    // Only what this call adds may change: a tab that a character reference put into out earlier
    // has to stay a tab.
    const size_t start = out.size();
    out.append(text);
    if (attributeValue)
        std::replace_if(out.begin() + long(start), out.end(),
                        [](wchar_t c) { return c == L'\t' || c == L'\n' || c == L'\r'; }, L' ');
}

// Appends to out, so nested calls for entities write straight into the same string. When it
// returns false, out keeps the part decoded so far.
bool Decode(std::wstring_view text, const EntityMap &entities, std::wstring &out, int64_t &budget,
            int depth, bool attributeValue)
{
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t amp = text.find(L'&', pos);
        const size_t semicolon = amp == std::wstring::npos ? amp : ReferenceEnd(text, amp);
        if (semicolon == std::wstring::npos) {
            // No reference ends within reach: the text goes in up to and including the "&", or to
            // its end when there is none, and the search resumes right behind it. Each round
            // therefore moves pos forward.
            const size_t end = amp == std::wstring::npos ? text.size() : amp + 1;
            AppendPlain(out, text.substr(pos, end - pos), attributeValue);
            pos = end;
            continue;
        }
        AppendPlain(out, text.substr(pos, amp - pos), attributeValue);
        const std::wstring name(text.substr(amp + 1, semicolon - amp - 1));
        pos = semicolon + 1;
        wchar_t c = 0;
        // Tried before the document's entities, so that a declaration cannot change what the
        // predefined names mean.
        if (const wchar_t *predefined = Predefined(name)) {
            out += predefined;
        } else if (CharacterReference(name, c)) {
            out += c;
        } else if (entities.count(name)) {
            const std::wstring &value = entities.at(name);
            // The whole value is charged at every use, before it is expanded. Entities that
            // multiply each other use up the budget early, and one that names itself stops at the
            // nesting limit at the latest.
            budget -= int64_t(value.size());
            if (budget < 0 || depth >= SVGLimits::MaxEntityNesting)
                return false;
            if (!Decode(value, entities, out, budget, depth + 1, attributeValue))
                return false;
        } else {
            // pos already stands behind the semicolon, so this slice is the whole reference with
            // its "&" and ";".
            out.append(text.substr(amp, pos - amp));
        }
    }
    return true;
}

size_t SkipBlanks(std::wstring_view text, size_t pos)
{
    while (pos < text.size() && CSVGDictionary::IsSpace(text[pos]))
        ++pos;
    return pos;
}

} // namespace

// Reserving leaves the size at 0: Room still resizes, but needs no new memory while it stays
// within the reserve.
Output::Output(QByteArray &bytes, size_t expected) : m_bytes(&bytes)
{
    bytes.clear();
    if (expected > 0)
        bytes.reserve(int(std::min(expected, size_t(std::numeric_limits<int>::max()) / 2)));
}

// Room grows the array ahead of the text, and the surplus is cut off here. The QByteArray must
// outlive the Output because of this last access.
Output::~Output()
{
    if (m_bytes)
        m_bytes->resize(int(m_used));
}

char *Output::Room(size_t length)
{
    // Grown by halves again, whole runs at a time: resizing the array for
    // every run would cost more than encoding it.
    const size_t limit = size_t(std::numeric_limits<int>::max()) / 2;
    // A character takes four bytes at most. The first test keeps 4 * length from overflowing in
    // the second.
    if (length > limit / 4 || m_used + 4 * length > limit) {
        m_encodable = false;
        return nullptr;
    }
    const size_t needed = m_used + 4 * length;
    // An empty array asked for 10 characters needs 40 bytes and gets 4096; a full one of 4096
    // grows to 10240. Resizing can move the data, so pointers from earlier calls no longer hold.
    if (needed > size_t(m_bytes->size()))
        m_bytes->resize(int(std::min(limit, std::max(needed, size_t(m_bytes->size()) * 3 / 2 + 4096))));
    return m_bytes->data() + m_used;
}

// Only ever shortens: a mark beyond the end changes nothing. In byte mode just the count moves
// back, and the next append overwrites what lies behind it. Encodable does not turn true again.
void Output::TakeBackTo(size_t mark)
{
    if (m_wide)
        m_wide->resize(std::min(mark, m_wide->size()));
    else
        m_used = std::min(mark, m_used);
}

Output &Output::append(const wchar_t *text, size_t length)
{
    if (m_wide) {
        m_wide->append(text, length);
        return *this;
    }
    char *const start = Room(length);
    if (!start)
        return *this;
    char *out = start;
    for (const wchar_t *end = text + length; text != end; ++text) {
        const char32_t c = char32_t(*text);
        if (c < 0x80) {
            *out++ = char(c);
            continue;
        }
        const int encoded = EncodedLength(c);
        if (encoded == 0)
            m_encodable = false;
        else
            out = AppendEncoded(out, c, encoded);
    }
    // Room was asked for the worst case, but only the bytes really written count: "a" followed by
    // U+00E9 asks for 8 and uses 3.
    m_used += size_t(out - start);
    return *this;
}

Output &Output::append(size_t count, wchar_t c)
{
    if (m_wide) {
        m_wide->append(count, c);
        return *this;
    }
    // The fill below writes one byte per character, which is right for ASCII only; others are
    // encoded one by one.
    if (char32_t(c) >= 0x80) {
        for (size_t i = 0; i < count; ++i)
            append(&c, 1);
        return *this;
    }
    if (char *out = Room(count)) {
        std::fill_n(out, count, char(c));
        m_used += count;
    }
    return *this;
}

void AppendEscapedText(Output &out, const std::wstring &text)
{
    AppendEscaped(out, text, false);
}

void AppendEscapedAttribute(Output &out, const std::wstring &value)
{
    AppendEscaped(out, value, true);
}

// Empties out first, so text must not be a view into it. The budget is the caller's own counter
// and stays reduced afterwards, so one budget can cover many values.
bool DecodeReferences(std::wstring_view text, const EntityMap &entities, std::wstring &out,
                      int64_t &budget, bool attributeValue)
{
    out.clear();
    out.reserve(text.size());
    return Decode(text, entities, out, budget, 0, attributeValue);
}

void ReadEntityDeclarations(std::wstring_view subset, EntityMap &entities)
{
    static const std::wstring_view keyword = L"<!ENTITY";
    for (size_t pos = subset.find(keyword); pos != std::wstring::npos;
         pos = subset.find(keyword, pos)) {
        pos = SkipBlanks(subset, pos + keyword.size());
        if (pos < subset.size() && subset[pos] == L'%')
            continue;   // a parameter entity
        const size_t nameEnd = subset.find_first_of(L" \t\r\n", pos);
        // A declaration cut off in its name or value ends the reading; entities found before it
        // stay in the map.
        if (nameEnd == std::wstring::npos)
            return;
        const std::wstring name(subset.substr(pos, nameEnd - pos));
        pos = SkipBlanks(subset, nameEnd);
        if (pos >= subset.size() || (subset[pos] != L'"' && subset[pos] != L'\''))
            continue;   // SYSTEM or PUBLIC: an external entity, never fetched
        // The value ends at the kind of quote that opened it, so the other kind may stand inside.
        const size_t close = subset.find(subset[pos], pos + 1);
        if (close == std::wstring::npos)
            return;
        if (!entities.count(name))   // the first declaration binds
            entities[name] = std::wstring(subset.substr(pos + 1, close - pos - 1));
        // Searching on behind the value keeps a keyword inside it from being taken for another
        // declaration.
        pos = close + 1;
    }
}

} // namespace SVGXmlText
