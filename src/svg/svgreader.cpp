#include "svgdocument.h"

#include "actionhistory.h"
#include "svgbasicshapes.h"
#include "svgdictionary.h"
#include "svgfiletext.h"
#include "svglimits.h"
#include "svgpath.h"
#include "svgroot.h"
#include "svgxmltext.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("CSVGDocument", text);
}

// The reader reads the wide text of a decoded file, or the UTF-8 bytes of a
// file as they are: every character that shapes the markup is ASCII, and no
// byte of a longer UTF-8 character is.
template <typename Char>
using Text = std::basic_string_view<Char>;

constexpr size_t NotFound = std::string_view::npos;

bool IsBlank(wchar_t c)
{
    return CSVGDictionary::IsSpace(c);
}

bool IsBlank(char c)
{
    return CSVGDictionary::IsSpace(wchar_t(static_cast<unsigned char>(c)));
}

// A piece of the text as wide characters: a piece of wide text is itself,
// one of UTF-8 bytes is decoded into "buffer".
std::wstring_view Wide(std::wstring_view piece, std::wstring &)
{
    return piece;
}

std::wstring_view Wide(std::string_view piece, std::wstring &buffer)
{
    // Most pieces, names above all, are ASCII: copied into a buffer kept for
    // the whole text, without a fresh string for each; the others decoded.
    buffer.resize(piece.size());
    const auto *in = reinterpret_cast<const unsigned char *>(piece.data());
    wchar_t *out = buffer.data();
    unsigned char bits = 0;
    for (size_t i = 0; i < piece.size(); ++i) {
        bits |= in[i];
        out[i] = wchar_t(in[i]);
    }
    if (bits >= 0x80 || piece.find('\r') != std::string_view::npos)
        buffer = SVGFileText::Widen(piece);
    return buffer;
}

// A piece of the text, as wide characters, in a string of its own.
void AssignWide(std::wstring &target, std::wstring_view piece)
{
    target.assign(piece);
}

void AssignWide(std::wstring &target, std::string_view piece)
{
    Wide(piece, target);
}

template <typename Char>
bool StartsAt(Text<Char> text, size_t pos, std::string_view prefix)
{
    if (pos > text.size() || text.size() - pos < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (text[pos + i] != Char(prefix[i]))
            return false;
    }
    return true;
}

template <typename Char>
bool Is(Text<Char> text, std::string_view name)
{
    return text.size() == name.size() && StartsAt(text, 0, name);
}

template <typename Char>
size_t Find(Text<Char> text, std::string_view marker, size_t from)
{
    for (size_t at = text.find(Char(marker[0]), from); at != NotFound; at = text.find(Char(marker[0]), at + 1)) {
        if (StartsAt(text, at, marker))
            return at;
    }
    return NotFound;
}

template <typename Char>
size_t FindAnyOf(Text<Char> text, std::string_view characters, size_t from)
{
    for (size_t at = from; at < text.size(); ++at) {
        for (char c : characters) {
            if (text[at] == Char(c))
                return at;
        }
    }
    return NotFound;
}

// The name before an "=": blanks around it are no part of it, and words
// before the last one are attributes without a value, which are passed over.
template <typename Char>
Text<Char> AttributeName(Text<Char> text)
{
    size_t end = text.size();
    while (end > 0 && IsBlank(text[end - 1]))
        --end;
    size_t start = end;
    while (start > 0 && !IsBlank(text[start - 1]))
        --start;
    return text.substr(start, end - start);
}

// Whether elements of the tag have path data or point lists, whose segments
// are counted.
bool CountsGeometry(int tag)
{
    return tag == SVGTag::Path || tag == SVGTag::Polyline || tag == SVGTag::Polygon;
}

const std::wstring kTextContent = L"textcontent";
const std::wstring kTextNode = L"text_node";

// The lenient tokenizer of the model: it reads any text, keeps comments,
// processing instructions and declarations as raw text, and builds one
// element per tag through the document's factory. It refuses what would make
// a file exhaust the machine (too deep nesting, too many elements, entities
// that expand without bound) and a text that ends inside its drawing, which a
// save would otherwise write over the whole file. Without "build" it only
// checks that a text reads, keeping nothing of it: only such a check reads
// UTF-8 bytes.
template <typename Char>
class SVGTextReader
{
public:
    SVGTextReader(CSVGDocument &document, Text<Char> text, CSVGElement *start, bool build)
        : m_document(document), m_text(text), m_current(start), m_build(build)
    {
        m_open.push_back({start, false, false, false});
    }

    bool Read();
    QString Error() const { return m_error; }
    int64_t Elements() const { return m_elements; }
    // Whether the built document might show more, or nest deeper, than the
    // limits allow: it has use elements, or so many nodes (each element, raw
    // node and run of characters lies before or at a "<") that they alone
    // may pass the limit on shapes shown.
    bool MayShowBeyondLimits() const
    {
        return m_uses > 0 || 2 * m_markup + 1 > SVGLimits::MaxDrawnElements;
    }

private:
    // Stop: the text ended inside a construct or an element.
    enum class Step { Continue, End, Stop, Refuse };

    struct OpenElement
    {
        CSVGElement *element;
        bool preserve;                 // xml:space="preserve" holds here
        bool hasContent = false;       // a child or characters were read into it
        bool holdsCharacters = false;  // characters were read into it
    };

    Step ReadEndTag();
    Step ReadRawNode(std::string_view close, size_t searchFrom, const wchar_t *factoryName);
    Step ReadDeclaration();
    Step ReadDoctype();
    Step ReadElement();
    Step ReadAttributes(CSVGElement *element, bool opens);
    Step CheckAttributeValue(Text<Char> nameText, size_t open, size_t close);
    bool DecodesWithinLimits(Text<Char> raw, bool attributeValue);
    Step OpenCurrent(CSVGElement *element, bool preserve);
    Step ReadCharacterData(size_t from);
    Step AddRun(size_t from, size_t end);
    Step Refuse(const QString &reason);
    // Keeps the text from the current place up to "end" (exclusive) as a raw node.
    Step KeepRaw(const wchar_t *factoryName, size_t end);
    bool Decode(std::wstring_view raw, std::wstring &decoded, bool attributeValue);
    bool CountGeometry(Text<Char> name, Text<Char> raw);
    int TagOfName();
    void SkipBlanks();
    bool Preserving() const { return m_open.back().preserve; }
    bool InText() const;
    bool HasContent() const { return m_open.back().hasContent; }
    bool KeepsBlankRun() const;
    void ContentAdded(bool characters);

    CSVGDocument &m_document;
    Text<Char> m_text;
    size_t m_pos = 0;
    CSVGElement *m_current;
    bool m_build;
    std::vector<OpenElement> m_open;
    SVGXmlText::EntityMap m_entities;
    int64_t m_expansionBudget = SVGLimits::MaxEntityExpansion;
    int64_t m_elements = 0;
    int64_t m_markup = 0;   // constructs read that start with "<"
    int64_t m_uses = 0;
    int64_t m_segments = 0;
    int m_tag = -1;         // tag id of the start tag being read, -1 for none
    std::wstring m_lastTagName;
    int m_lastTag = -1;
    std::wstring m_name;
    std::wstring m_value;
    std::wstring m_raw;   // a piece of UTF-8 text decoded
    QString m_error;
};

template <typename Char>
bool SVGTextReader<Char>::Read()
{
    Step step = Step::Continue;
    while (step == Step::Continue) {
        const size_t blanks = m_pos;
        // Blanks between elements only lay the text out, except in the
        // characters of a text that preserves them.
        if (!(Preserving() && InText()))
            SkipBlanks();
        if (m_pos >= m_text.size()) {
            step = Step::End;
            break;
        }
        if (m_text[m_pos] != '<') {
            step = ReadCharacterData(Preserving() || HasContent() ? blanks : m_pos);
            continue;
        }
        if (m_pos > blanks && KeepsBlankRun())
            step = AddRun(blanks, m_pos);
        if (step != Step::Continue)
            break;
        ++m_markup;
        if (StartsAt(m_text, m_pos, "</"))
            step = ReadEndTag();
        else if (StartsAt(m_text, m_pos, "<?"))
            step = ReadRawNode("?>", m_pos, L"comment_node");
        else if (StartsAt(m_text, m_pos, "<!--"))
            step = ReadRawNode("-->", m_pos + 2, L"comment_node");
        else if (StartsAt(m_text, m_pos, "<![CDATA["))
            step = ReadRawNode("]]>", m_pos + 9, L"[CDATA[");
        else if (StartsAt(m_text, m_pos, "<!DOCTYPE"))
            step = ReadDoctype();
        else if (StartsAt(m_text, m_pos, "<!"))
            step = ReadDeclaration();
        else
            step = ReadElement();
    }
    if (step == Step::End && m_open.size() > 1)
        step = Step::Stop;   // an element is still open: the text was cut off
    if (step == Step::Stop)
        Refuse(Tr(QT_TRANSLATE_NOOP("CSVGDocument",
                                    "The file ends in the middle of the drawing; it may be cut off.")));
    return m_error.isEmpty();
}

template <typename Char>
typename SVGTextReader<Char>::Step SVGTextReader<Char>::Refuse(const QString &reason)
{
    m_error = reason;
    return Step::Refuse;
}

template <typename Char>
void SVGTextReader<Char>::SkipBlanks()
{
    while (m_pos < m_text.size() && IsBlank(m_text[m_pos]))
        ++m_pos;
}

template <typename Char>
bool SVGTextReader<Char>::InText() const
{
    const int tag = m_current->GetTagId();
    return tag == SVGTag::Text || tag == SVGTag::Tspan;
}

// Blanks between the children of a text are characters of it ("a</tspan>
// <tspan>b" shows a space); elsewhere only where the element already holds
// characters among its children.
template <typename Char>
bool SVGTextReader<Char>::KeepsBlankRun() const
{
    if (InText())
        return HasContent();
    return m_current != &m_document && m_open.back().holdsCharacters;
}

template <typename Char>
void SVGTextReader<Char>::ContentAdded(bool characters)
{
    m_open.back().hasContent = true;
    m_open.back().holdsCharacters = m_open.back().holdsCharacters || characters;
}

template <typename Char>
typename SVGTextReader<Char>::Step SVGTextReader<Char>::ReadEndTag()
{
    // The name is not compared: every end tag closes the current element.
    const size_t close = m_text.find('>', m_pos);
    if (close == NotFound)
        return Step::Stop;
    m_pos = close + 1;
    m_current->EndElement();
    if (m_open.size() > 1) {
        m_open.pop_back();
        m_current = m_open.back().element;
    }
    return Step::Continue;
}

template <typename Char>
typename SVGTextReader<Char>::Step SVGTextReader<Char>::KeepRaw(const wchar_t *factoryName, size_t end)
{
    const bool section = std::wstring_view(factoryName) == L"[CDATA[";
    if (m_build) {
        CSVGElement *node = m_document.CreateElement(factoryName);
        m_current->AddChild(node, false, false);
        node->SetText(std::wstring(Wide(m_text.substr(m_pos, end - m_pos), m_raw)), false);
    }
    ContentAdded(section);
    m_pos = end;
    return Step::Continue;
}

template <typename Char>
typename SVGTextReader<Char>::Step SVGTextReader<Char>::ReadRawNode(std::string_view close, size_t searchFrom,
                                                                   const wchar_t *factoryName)
{
    const size_t end = Find(m_text, close, searchFrom);
    if (end == NotFound)
        return Step::Stop;
    return KeepRaw(factoryName, end + close.size());
}

template <typename Char>
typename SVGTextReader<Char>::Step SVGTextReader<Char>::ReadDoctype()
{
    // An internal subset in brackets may hold ">" of its own declarations;
    // the declaration ends at the ">" after its closing bracket.
    size_t end = FindAnyOf(m_text, "[>", m_pos);
    if (end != NotFound && m_text[end] == '[') {
        const size_t subsetEnd = m_text.find(']', end);
        if (subsetEnd == NotFound)
            return Step::Stop;
        SVGXmlText::ReadEntityDeclarations(Wide(m_text.substr(end + 1, subsetEnd - end - 1), m_raw),
                                           m_entities);
        end = m_text.find('>', subsetEnd);
    }
    if (end == NotFound)
        return Step::Stop;
    return KeepRaw(L"DOCTYPE", end + 1);
}

template <typename Char>
typename SVGTextReader<Char>::Step SVGTextReader<Char>::ReadDeclaration()
{
    // Any other declaration is kept as raw text, like a comment.
    const size_t end = m_text.find('>', m_pos);
    if (end == NotFound)
        return Step::Stop;
    return KeepRaw(L"comment_node", end + 1);
}

template <typename Char>
typename SVGTextReader<Char>::Step SVGTextReader<Char>::ReadElement()
{
    const size_t nameStart = m_pos + 1;
    const size_t nameEnd = FindAnyOf(m_text, " \t\r\n/>", nameStart);
    if (nameEnd == NotFound)
        return Step::Stop;
    const bool named = nameEnd > nameStart;
    CSVGElement *element = nullptr;
    m_tag = -1;
    if (named) {
        if (++m_elements > SVGLimits::MaxElements)
            return Refuse(Tr(QT_TRANSLATE_NOOP("CSVGDocument",
                                               "The drawing holds more than %1 elements."))
                              .arg(SVGLimits::MaxElements));
        AssignWide(m_name, m_text.substr(nameStart, nameEnd - nameStart));
        if (m_build) {
            // Added at once, so that an id set below is entered in the document.
            element = m_document.CreateElement(m_name);
            m_current->AddChild(element, false, false);
            m_tag = element->GetTagId();
        } else {
            // A check builds nothing, but counts what the element's tag
            // makes it count: its segments, and whether it is a use.
            m_tag = TagOfName();
            m_uses += m_tag == SVGTag::Use;
        }
        ContentAdded(false);
    }
    m_pos = nameEnd;
    return ReadAttributes(element, named);
}

template <typename Char>
typename SVGTextReader<Char>::Step SVGTextReader<Char>::ReadAttributes(CSVGElement *element, bool opens)
{
    std::wstring space;
    while (true) {
        SkipBlanks();
        if (m_pos >= m_text.size())
            return Step::Stop;
        if (StartsAt(m_text, m_pos, "/>")) {
            m_pos += 2;
            return Step::Continue;
        }
        if (m_text[m_pos] == '>') {
            ++m_pos;
            if (!opens)
                return Step::Continue;
            // xml:space holds for the element that sets it and what lies inside it.
            const bool preserve = space.empty() ? Preserving() : space == L"preserve";
            return OpenCurrent(element ? element : &m_document, preserve);
        }
        // A name without a value before the tag ends is passed over.
        const size_t equals = FindAnyOf(m_text, "=<>", m_pos);
        if (equals == NotFound)
            return Step::Stop;
        if (m_text[equals] != '=') {
            m_pos = equals;
            if (m_text[m_pos] == '<')
                return Step::Continue;
            continue;
        }
        const size_t nameFrom = m_pos;
        m_pos = equals + 1;
        SkipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] != '"' && m_text[m_pos] != '\'') {
            // A value without quotes is not read; it does not swallow the
            // attributes after it either.
            m_pos = std::min(FindAnyOf(m_text, " \t\r\n/>", m_pos), m_text.size());
            continue;
        }
        const size_t open = m_pos;
        if (open >= m_text.size())
            return Step::Stop;
        const size_t close = m_text.find(m_text[open], open + 1);
        if (close == NotFound)
            return Step::Stop;
        const Text<Char> nameText = m_text.substr(nameFrom, equals - nameFrom);
        if (!m_build) {
            if (CheckAttributeValue(nameText, open, close) == Step::Refuse)
                return Step::Refuse;
            continue;
        }
        const Text<Char> attributeName = AttributeName(nameText);
        // Names and values are read into buffers kept for the whole text.
        AssignWide(m_name, attributeName);
        const std::wstring &name = m_name;
        if (!CountGeometry(attributeName, m_text.substr(open + 1, close - open - 1)))
            return Step::Refuse;
        const std::wstring_view raw = Wide(m_text.substr(open + 1, close - open - 1), m_raw);
        std::wstring &value = m_value;
        if (!Decode(raw, value, true))
            return Step::Refuse;
        if (name == L"xml:space")
            space = value;
        if (element && !name.empty())
            element->SetAttribute(name, value, false);
        m_pos = close + 1;
    }
}

// What a check reads of a value: nothing is built, and the current element
// is always the document (so xml:space, which only matters inside a text,
// has nothing to hold for), so only its segments and the entities it
// expands can refuse it.
template <typename Char>
typename SVGTextReader<Char>::Step SVGTextReader<Char>::CheckAttributeValue(Text<Char> nameText, size_t open,
                                                                           size_t close)
{
    m_pos = close + 1;
    const Text<Char> raw = m_text.substr(open + 1, close - open - 1);
    // Only the attributes of a few tags need their name.
    if (CountsGeometry(m_tag) && !CountGeometry(AttributeName(nameText), raw))
        return Step::Refuse;
    return DecodesWithinLimits(raw, true) ? Step::Continue : Step::Refuse;
}

// A check decodes what it reads only where entities are declared: no other
// reference can make decoding fail.
template <typename Char>
bool SVGTextReader<Char>::DecodesWithinLimits(Text<Char> raw, bool attributeValue)
{
    return m_entities.empty() || Decode(Wide(raw, m_raw), m_value, attributeValue);
}

template <typename Char>
typename SVGTextReader<Char>::Step SVGTextReader<Char>::OpenCurrent(CSVGElement *element, bool preserve)
{
    if (int(m_open.size()) > SVGLimits::MaxNestingDepth)
        return Refuse(Tr(QT_TRANSLATE_NOOP("CSVGDocument",
                                           "The drawing nests its elements deeper than %1 levels."))
                          .arg(SVGLimits::MaxNestingDepth));
    m_open.push_back({element, preserve, false, false});
    m_current = element;
    return Step::Continue;
}

template <typename Char>
typename SVGTextReader<Char>::Step SVGTextReader<Char>::ReadCharacterData(size_t from)
{
    const size_t end = m_text.find('<', m_pos);
    if (end == NotFound) {
        // Characters after the drawing are no part of it; inside it they are
        // the last of a cut-off text.
        m_pos = m_text.size();
        return m_open.size() > 1 ? Step::Stop : Step::End;
    }
    return AddRun(from, end);
}

template <typename Char>
typename SVGTextReader<Char>::Step SVGTextReader<Char>::AddRun(size_t from, size_t end)
{
    m_pos = end;
    // Characters outside every element are no part of the drawing.
    if (m_current == &m_document && m_open.size() == 1)
        return Step::Continue;
    if (!m_build)
        return DecodesWithinLimits(m_text.substr(from, end - from), false) ? Step::Continue : Step::Refuse;
    std::wstring &text = m_value;
    if (!Decode(Wide(m_text.substr(from, end - from), m_raw), text, false))
        return Step::Refuse;
    if (InText()) {
        // Each run of a text becomes a run of its own, so that characters
        // around a tspan are all kept.
        CSVGElement *run = m_document.CreateElement(kTextContent);
        m_current->AddChild(run, false, false);
        run->SetText(text, false);
    } else if (!HasContent()) {
        m_current->SetText(text, false);
    } else {
        // Characters between child elements keep their place among them.
        CSVGElement *run = m_document.CreateElement(kTextNode);
        m_current->AddChild(run, false, false);
        run->SetText(text, false);
    }
    ContentAdded(true);
    return Step::Continue;
}

// The tag id of the element name just read. A drawing repeats a few tags
// throughout: a name like the last one is not looked up again.
template <typename Char>
int SVGTextReader<Char>::TagOfName()
{
    if (m_name != m_lastTagName) {
        m_lastTagName = m_name;
        m_lastTag = CSVGDictionary::TagId(m_name);
    }
    return m_lastTag;
}

// Path data and point lists are counted before they are read, so that one
// too large is refused before it takes the memory of its segments.
template <typename Char>
bool SVGTextReader<Char>::CountGeometry(Text<Char> name, Text<Char> raw)
{
    const int tag = m_tag;
    size_t segments = 0;
    if (tag == SVGTag::Path && Is(name, "d"))
        segments = CSVGElementPath::CountSegments(raw, SVGLimits::MaxPathSegments);
    else if ((tag == SVGTag::Polyline || tag == SVGTag::Polygon) && Is(name, "points"))
        segments = CSVGElementPolyline::CountPoints(raw, SVGLimits::MaxPathSegments);
    else
        return true;
    m_segments += int64_t(segments);
    if (segments > size_t(SVGLimits::MaxPathSegments)) {
        m_error = Tr(QT_TRANSLATE_NOOP("CSVGDocument", "A path of the drawing has more than %1 segments."))
                      .arg(SVGLimits::MaxPathSegments);
        return false;
    }
    if (m_segments > SVGLimits::MaxDocumentSegments) {
        m_error = Tr(QT_TRANSLATE_NOOP("CSVGDocument", "The drawing's paths have more than %1 segments."))
                      .arg(SVGLimits::MaxDocumentSegments);
        return false;
    }
    return true;
}

template <typename Char>
bool SVGTextReader<Char>::Decode(std::wstring_view raw, std::wstring &decoded, bool attributeValue)
{
    if (SVGXmlText::DecodeReferences(raw, m_entities, decoded, m_expansionBudget, attributeValue))
        return true;
    m_error = Tr(QT_TRANSLATE_NOOP("CSVGDocument",
                                   "The drawing's entities expand beyond %1 characters or nest too deep."))
                  .arg(SVGLimits::MaxEntityExpansion);
    return false;
}

} // namespace

bool CSVGDocument::ParseXml(const std::wstring &text, CSVGElement *start)
{
    return ParseText(text, start);
}

bool CSVGDocument::ParseText(std::wstring_view text, CSVGElement *start)
{
    SVGTextReader<wchar_t> reader(*this, text, start, true);
    m_reading = true;
    const bool read = reader.Read();
    m_reading = false;
    return read || Refuse(reader.Error());
}

namespace {

// Opening reads a text up to its first NUL.
template <typename Char>
Text<Char> UpToNul(Text<Char> text)
{
    return text.substr(0, text.find(Char(0)));
}

QString NoRootElement()
{
    return Tr(QT_TRANSLATE_NOOP("CSVGDocument", "The file holds no drawing: it has no root element."));
}

enum class Check { Refused, Reads, NeedsBuilding };

// A check reads the text without building it; only where uses (or a very
// large number of nodes) might go beyond the limits must the text be built
// to tell, as opening builds it.
template <typename Char>
Check Checks(CSVGDocument &document, Text<Char> text, QString &error)
{
    SVGTextReader<Char> reader(document, UpToNul(text), &document, false);
    if (!reader.Read())
        error = reader.Error();
    else if (reader.Elements() == 0)
        error = NoRootElement();
    else
        return reader.MayShowBeyondLimits() ? Check::NeedsBuilding : Check::Reads;
    return Check::Refused;
}

} // namespace

bool CSVGDocument::ReadsBack(const std::wstring &text)
{
    QString error;
    const Check check = Checks<wchar_t>(*this, text, error);
    if (check != Check::NeedsBuilding)
        return check == Check::Reads || Refuse(error);
    return BuildsBack(text);
}

bool CSVGDocument::BuildsBack(const std::wstring &text)
{
    CSVGDocument staging;
    return staging.ReadStaging(UpToNul<wchar_t>(text)) || Refuse(staging.GetLastError());
}

bool CSVGDocument::ReadsBack(const QByteArray &bytes)
{
    // A drawing's text is read as the UTF-8 it is saved as: decoding a large
    // one first would take four times its size in fresh memory.
    std::string_view utf8;
    const bool checked = SVGFileText::ReadAsUtf8(bytes, utf8) == SVGFileText::Reading::Utf8;
    if (checked) {
        QString error;
        const Check check = Checks<char>(*this, utf8, error);
        if (check != Check::NeedsBuilding)
            return check == Check::Reads || Refuse(error);
    }
    // Other encodings, bytes that are no UTF-8 (decoding tells why) and a
    // text that must be built are decoded as opening decodes them; a text
    // the byte check read already is only built.
    std::wstring text;
    QString error;
    if (!SVGFileText::Decode(bytes, text, error))
        return Refuse(error);
    return checked ? BuildsBack(text) : ReadsBack(text);
}

bool CSVGDocument::ReadStaging(std::wstring_view text)
{
    Clear();
    if (!ParseText(text, this))
        return false;
    if (!HasElement(*this))
        return Refuse(NoRootElement());
    const QString uses = UsesBeyondLimits();
    return uses.isEmpty() || Refuse(uses);
}

bool CSVGDocument::LoadFromBuff(const std::wstring &buffer)
{
    // Read into a document of its own first, in place (a large file is held
    // once): a refused text leaves this one as it was.
    CSVGDocument staging;
    if (!staging.ReadStaging(UpToNul<wchar_t>(buffer)))
        return Refuse(staging.GetLastError());
    Clear();
    AdoptContent(staging);
    ChooseRoot();
    ReadDocumentSize();
    m_root->UpdateCTM(nullptr);
    m_renumberNeeded = true;
    m_lastError.clear();
    return true;
}

bool CSVGDocument::HasElement(const CSVGElement &parent)
{
    return std::any_of(parent.Children().begin(), parent.Children().end(),
                       [](const CSVGElement *node) { return !node->IsTextNode(); });
}

void CSVGDocument::AdoptContent(CSVGDocument &staging)
{
    for (CSVGElement *node : staging.TakeChildren())
        AddChild(node, true, false);
}

void CSVGDocument::ChooseRoot()
{
    for (CSVGElement *child : Children()) {
        if (child->GetTagId() == SVGTag::Svg) {
            m_root = static_cast<CSVGElementSVG *>(child);
            m_rootMade = false;
            return;
        }
    }
    m_rootMade = true;
    // No svg element: one is made, and every other top-level node but the
    // prologue (processing instructions, the document type) moves into it.
    const std::vector<CSVGElement *> nodes = TakeChildren();
    MakeRoot()->SetAttribute(L"xmlns", SVGNamespace, false);
    for (CSVGElement *node : nodes) {
        const bool prologue = node->GetTagId() == SVGTag::Doctype
                              || (node->GetTagId() == SVGTag::Comment
                                  && node->GetText().compare(0, 2, L"<?") == 0);
        if (prologue)
            InsertBefore(node, m_root, false, false);
        else
            m_root->AddChild(node, false, false);
    }
}

void CSVGDocument::ReadDocumentSize()
{
    const std::wstring width = m_root->GetAttribute(L"width");
    const std::wstring height = m_root->GetAttribute(L"height");
    std::wstring viewBox = CSVGDictionary::ReplaceAll(m_root->GetAttribute(L"viewBox"), L",", L" ");
    viewBox = CSVGDictionary::ReplaceAll(viewBox, L";", L" ");
    // Split at single spaces, keeping empty items: "0  0 4 3" has five.
    std::vector<std::wstring> items(1);
    for (wchar_t c : viewBox) {
        if (c == L' ')
            items.emplace_back();
        else
            items.back() += c;
    }
    const bool fourItems = items.size() == 4;
    const auto size = [&](const std::wstring &text, size_t item) {
        const std::wstring fallback = fourItems ? items[item] : text;
        const bool useFallback = text.empty() || text.find(L'%') != std::wstring::npos;
        const float value = CSVGDictionary::ToLength(useFallback ? fallback : text);
        return value > 0 && value < 2147483647.0f ? int(value) : 0;
    };
    const int w = size(width, 2), h = size(height, 3);
    if (w > 0)
        m_documentWidth = w;
    if (h > 0)
        m_documentHeight = h;
}
