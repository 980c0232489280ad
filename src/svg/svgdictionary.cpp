/*
 * Serves the SVG model with shared lookups and conversions: tag and attribute names to numeric ids
 * and back, texts to numbers, lengths and colours and back, string helpers and a little plane
 * geometry. The tables sit in one instance, built on first use, which the static functions reach
 * through Instance(); after that only the counter behind IdStamp changes here. A colour travels as
 * one packed number: ParseColor turns a keyword into its rgb() text, reads that or a hexadecimal
 * text, and the other colour functions unpack the result. The number readers try a quick path and
 * leave unusual texts to Qt.
 */
#include "svgdictionary.h"

#include "svgelement.h"
#include "svggeometry.h"

#include <QDateTime>
#include <QDebug>
#include <QString>

#include <charconv>
#include <cmath>
#include <cwctype>
#include <cstdio>

namespace {

// The colour keywords of SVG 1.1 with their values ("grey" is not among them).
const char *const kColorKeywords[][2] = {
    {"aliceblue", "240,248,255"}, {"antiquewhite", "250,235,215"}, {"aqua", "0,255,255"},
    {"aquamarine", "127,255,212"}, {"azure", "240,255,255"}, {"beige", "245,245,220"},
    {"bisque", "255,228,196"}, {"black", "0,0,0"}, {"blanchedalmond", "255,235,205"},
    {"blue", "0,0,255"}, {"blueviolet", "138,43,226"}, {"brown", "165,42,42"},
    {"burlywood", "222,184,135"}, {"cadetblue", "95,158,160"}, {"chartreuse", "127,255,0"},
    {"chocolate", "210,105,30"}, {"coral", "255,127,80"}, {"cornflowerblue", "100,149,237"},
    {"cornsilk", "255,248,220"}, {"crimson", "220,20,60"}, {"cyan", "0,255,255"},
    {"darkblue", "0,0,139"}, {"darkcyan", "0,139,139"}, {"darkgoldenrod", "184,134,11"},
    {"darkgray", "169,169,169"}, {"darkgreen", "0,100,0"}, {"darkgrey", "169,169,169"},
    {"darkkhaki", "189,183,107"}, {"darkmagenta", "139,0,139"}, {"darkolivegreen", "85,107,47"},
    {"darkorange", "255,140,0"}, {"darkorchid", "153,50,204"}, {"darkred", "139,0,0"},
    {"darksalmon", "233,150,122"}, {"darkseagreen", "143,188,143"}, {"darkslateblue", "72,61,139"},
    {"darkslategray", "47,79,79"}, {"darkslategrey", "47,79,79"}, {"darkturquoise", "0,206,209"},
    {"darkviolet", "148,0,211"}, {"deeppink", "255,20,147"}, {"deepskyblue", "0,191,255"},
    {"dimgray", "105,105,105"}, {"dimgrey", "105,105,105"}, {"dodgerblue", "30,144,255"},
    {"firebrick", "178,34,34"}, {"floralwhite", "255,250,240"}, {"forestgreen", "34,139,34"},
    {"fuchsia", "255,0,255"}, {"gainsboro", "220,220,220"}, {"ghostwhite", "248,248,255"},
    {"gold", "255,215,0"}, {"goldenrod", "218,165,32"}, {"gray", "128,128,128"},
    {"green", "0,128,0"}, {"greenyellow", "173,255,47"}, {"honeydew", "240,255,240"},
    {"hotpink", "255,105,180"}, {"indianred", "205,92,92"}, {"indigo", "75,0,130"},
    {"ivory", "255,255,240"}, {"khaki", "240,230,140"}, {"lavender", "230,230,250"},
    {"lavenderblush", "255,240,245"}, {"lawngreen", "124,252,0"}, {"lemonchiffon", "255,250,205"},
    {"lightblue", "173,216,230"}, {"lightcoral", "240,128,128"}, {"lightcyan", "224,255,255"},
    {"lightgoldenrodyellow", "250,250,210"}, {"lightgray", "211,211,211"},
    {"lightgreen", "144,238,144"}, {"lightgrey", "211,211,211"}, {"lightpink", "255,182,193"},
    {"lightsalmon", "255,160,122"}, {"lightseagreen", "32,178,170"}, {"lightskyblue", "135,206,250"},
    {"lightslategray", "119,136,153"}, {"lightslategrey", "119,136,153"},
    {"lightsteelblue", "176,196,222"}, {"lightyellow", "255,255,224"}, {"lime", "0,255,0"},
    {"limegreen", "50,205,50"}, {"linen", "250,240,230"}, {"magenta", "255,0,255"},
    {"maroon", "128,0,0"}, {"mediumaquamarine", "102,205,170"}, {"mediumblue", "0,0,205"},
    {"mediumorchid", "186,85,211"}, {"mediumpurple", "147,112,219"},
    {"mediumseagreen", "60,179,113"}, {"mediumslateblue", "123,104,238"},
    {"mediumspringgreen", "0,250,154"}, {"mediumturquoise", "72,209,204"},
    {"mediumvioletred", "199,21,133"}, {"midnightblue", "25,25,112"}, {"mintcream", "245,255,250"},
    {"mistyrose", "255,228,225"}, {"moccasin", "255,228,181"}, {"navajowhite", "255,222,173"},
    {"navy", "0,0,128"}, {"oldlace", "253,245,230"}, {"olive", "128,128,0"},
    {"olivedrab", "107,142,35"}, {"orange", "255,165,0"}, {"orangered", "255,69,0"},
    {"orchid", "218,112,214"}, {"palegoldenrod", "238,232,170"}, {"palegreen", "152,251,152"},
    {"paleturquoise", "175,238,238"}, {"palevioletred", "219,112,147"},
    {"papayawhip", "255,239,213"}, {"peachpuff", "255,218,185"}, {"peru", "205,133,63"},
    {"pink", "255,192,203"}, {"plum", "221,160,221"}, {"powderblue", "176,224,230"},
    {"purple", "128,0,128"}, {"red", "255,0,0"}, {"rosybrown", "188,143,143"},
    {"royalblue", "65,105,225"}, {"saddlebrown", "139,69,19"}, {"salmon", "250,128,114"},
    {"sandybrown", "244,164,96"}, {"seagreen", "46,139,87"}, {"seashell", "255,245,238"},
    {"sienna", "160,82,45"}, {"silver", "192,192,192"}, {"skyblue", "135,206,235"},
    {"slateblue", "106,90,205"}, {"slategray", "112,128,144"}, {"slategrey", "112,128,144"},
    {"snow", "255,250,250"}, {"springgreen", "0,255,127"}, {"steelblue", "70,130,180"},
    {"tan", "210,180,140"}, {"teal", "0,128,128"}, {"thistle", "216,191,216"},
    {"tomato", "255,99,71"}, {"turquoise", "64,224,208"}, {"violet", "238,130,238"},
    {"wheat", "245,222,179"}, {"white", "255,255,255"}, {"whitesmoke", "245,245,245"},
    {"yellow", "255,255,0"}, {"yellowgreen", "154,205,50"},
};

// A tag's id is its position in this list, so inserting or moving an entry shifts the ids of those
// behind it. Code that relies on fixed numbers must change along with the list.
const char *const kTagNames[] = {
    "element_node", "attribute_node", "text_node", "[CDATA[", "entity_reference_node",
    "entity_node", "processing_instruction_node", "comment_node", "document_node", "DOCTYPE",
    "document_fragment_node", "notation_node", "a", "altglyph", "altglyphdef", "altglyphitem",
    "animate", "animatecolor", "animatemotion", "animatetransform", "circle", "clipPath",
    "color-profile", "cursor", "definition-src", "defs", "desc", "ellipse", "feblend",
    "fecolormatrix", "fecomponenttransfer", "fecomposite", "feconvolvematrix",
    "fediffuselighting", "fedisplacementmap", "fedistantlight", "feflood", "fefunca", "fefuncb",
    "fefuncg", "fefuncr", "fegaussianblur", "feimage", "femerge", "femergenode", "femorphology",
    "feoffset", "fepointlight", "fespecularlighting", "fespotlight", "fetile", "feturbulence",
    "filter", "font", "font-face", "font-face-format", "font-face-name", "font-face-src",
    "font-face-uri", "foreignobject", "g", "glyph", "glyphref", "hkern", "image", "line",
    "linearGradient", "marker", "mask", "metadata", "missing-glyph", "mpath", "path", "pattern",
    "polygon", "polyline", "radialGradient", "rect", "script", "set", "stop", "style", "svg",
    "switch", "symbol", "text", "textpath", "title", "tref", "tspan", "use", "view", "vkern",
    "a:audio", "textcontent", "gtemp", "qvlayout",
};

// As with the tags, the position is the id: "fill" is 0, "fill-opacity" 1. IsStyleProperty accepts
// ids up to 254, so a style property has to stay within the first 255 entries.
const char *const kAttrNames[] = {
    "fill", "fill-opacity", "fill-rule", "font-family", "font-size", "font-size-adjust",
    "font-stretch", "font-style", "font-variant", "font-weight", "text-decoration",
    "text-anchor", "opacity", "stop-color", "stop-opacity", "style", "stroke",
    "stroke-dasharray", "stroke-dashoffset", "stroke-linecap", "stroke-linejoin",
    "stroke-miterlimit", "stroke-opacity", "stroke-width", "visibility", "display",
    "writing-mode", "class", "filter", "clip-path", "x", "y", "dx", "dy", "width", "height", "rx",
    "ry", "x1", "x2", "y1", "y2", "cx", "cy", "r", "points", "d", "xmlns", "xmlns:a",
    "xmlns:xlink", "fx", "fy", "offset", "gradientUnits", "xlink:href", "id", "refX", "refY",
    "markerWidth", "markerHeight", "markerUnits", "orient", "patternContentUnits", "transform",
    "gradientTransform", "patternTransform", "onload", "viewBox", "qvvisibility",
};

// The attributes that IsStyleProperty reports. Each name must also stand in kAttrNames, because
// FillAttributes looks it up with at(), which throws for an unknown name while the dictionary is
// being built.
const char *const kStyleProperties[] = {
    "visibility", "display", "fill", "fill-opacity", "fill-rule", "font-family", "font-size",
    "font-size-adjust", "font-stretch", "font-style", "font-variant", "font-weight",
    "text-decoration", "text-anchor", "opacity", "stop-color", "stop-opacity", "style", "class",
    "stroke", "stroke-dasharray", "stroke-dashoffset", "stroke-linecap", "stroke-linejoin",
    "stroke-miterlimit", "stroke-opacity", "stroke-width", "clip-path", "qvvisibility",
};

// Widens char by char without decoding, which is right for ASCII only; the tables above and the
// printed numbers are ASCII.
std::wstring Widen(const char *text)
{
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

bool StartsWith(const std::wstring &text, const wchar_t *prefix)
{
    return text.compare(0, std::char_traits<wchar_t>::length(prefix), prefix) == 0;
}

QString ToQString(const std::wstring &text)
{
    return QString::fromStdWString(text);
}

// Blanks are what IsSpace says, so this needs the finished dictionary and must not be called from
// its constructor. A text of blanks only gives an empty string.
std::wstring Trimmed(const std::wstring &text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && CSVGDictionary::IsSpace(text[begin]))
        ++begin;
    while (end > begin && CSVGDictionary::IsSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Red goes into the lowest byte, then green, blue and a full alpha of 0xFF: (255,128,0) packs to
// 0xFF0080FF. Channels are masked, not clamped, so 256 becomes 0. Because alpha is set here, a
// packed colour is never 0, which leaves 0 free to mean "no colour".
uint32_t PackRgb(int red, int green, int blue)
{
    return uint32_t(red & 0xFF) | (uint32_t(green & 0xFF) << 8) | (uint32_t(blue & 0xFF) << 16)
           | 0xFF000000u;
}

// "rgb(r,g,b)": the pieces between the brackets, missing ones 0, each kept to 8 bits.
uint32_t ParseRgbFunction(const std::wstring &text)
{
    const size_t open = text.find(L'(');
    const size_t close = text.find(L')');
    // Without a closing bracket, or with one ahead of the opening bracket, there is nothing to
    // read; the result is 0, not opaque black.
    if (close == std::wstring::npos || (open != std::wstring::npos && close < open))
        return 0;
    const size_t from = open == std::wstring::npos ? 0 : open + 1;
    const auto pieces = CSVGDictionary::Split(text.substr(from, close - from), L",");
    int channels[3] = {0, 0, 0};
    // A piece that is not a whole decimal number, such as "50%", converts to 0.
    for (size_t i = 0; i < pieces.size() && i < 3; ++i)
        channels[i] = ToQString(pieces[i]).toInt(nullptr, 10);
    return PackRgb(channels[0], channels[1], channels[2]);
}

int HexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return int(c - L'0');
    if (c >= L'a' && c <= L'f')
        return int(c - L'a') + 10;
    if (c >= L'A' && c <= L'F')
        return int(c - L'A') + 10;
    return -1;
}

// Reads "#rrggbb" or the short "#rgb", with "$" accepted for "#". Red comes first in the text but
// lands in the low byte of the result: "#ff8000" gives 0xFF0080FF. An empty text leaves the number
// at 0 and so yields opaque black.
uint32_t ParseHexColor(std::wstring text)
{
    text = CSVGDictionary::ReplaceAll(text, L"$", L"#");
    // The short form doubles each digit: "#f80" becomes "#ff8800". The length test counts the
    // leading sign, so it has to follow the replacement of "$".
    if (text.size() == 4)
        text = std::wstring(L"#") + text[1] + text[1] + text[2] + text[2] + text[3] + text[3];
    uint32_t number = 0;
    if (!text.empty() && text[0] == L'#') {
        // Reads the leading hexadecimal digits; digits beyond the 32 bits are dropped.
        for (size_t i = 1; i < text.size() && i < 9; ++i) {
            const int digit = HexDigit(text[i]);
            if (digit < 0)
                break;
            number = number * 16 + uint32_t(digit);
        }
    }
    return PackRgb(int((number >> 16) & 0xFF), int((number >> 8) & 0xFF), int(number & 0xFF));
}

} // namespace

// Runs inside the initialisation of the static in Instance(). Nothing called from here may go
// through Instance() again, as IsSpace or AttrId do, since re-entering that initialisation is
// undefined; the Fill methods therefore use the members directly.
CSVGDictionary::CSVGDictionary()
{
    FillColorKeywords();
    FillTags();
    FillAttributes();
    std::fill(std::begin(m_whitespace), std::end(m_whitespace), 0);
    // Tab, line feed, carriage return and blank are the characters that count as white space in
    // this class.
    for (int c : {9, 10, 13, 32})
        m_whitespace[c] = 1;
}

CSVGDictionary &CSVGDictionary::Instance()
{
    static CSVGDictionary dictionary;
    return dictionary;
}

// Stores each keyword as the text "rgb(r,g,b)", so that ParseColor needs no separate path for it
// and sends it through ParseRgbFunction.
void CSVGDictionary::FillColorKeywords()
{
    for (const auto &entry : kColorKeywords)
        m_colorKeywords[Widen(entry[0])] = L"rgb(" + Widen(entry[1]) + L")";
}

void CSVGDictionary::FillTags()
{
    for (const char *name : kTagNames) {
        // The id is taken before the name is appended, so it equals the index the name is about to
        // get in m_tagNames.
        m_tagIds[Widen(name)] = int(m_tagNames.size());
        m_tagNames.push_back(Widen(name));
    }
}

void CSVGDictionary::FillAttributes()
{
    for (const char *name : kAttrNames) {
        m_attrIds[Widen(name)] = int(m_attrNames.size());
        m_attrNames.push_back(Widen(name));
    }
    // The flags are indexed by attribute id, so they can be set only once the loop above has given
    // out the ids.
    std::fill(std::begin(m_styleFlags), std::end(m_styleFlags), 0);
    for (const char *name : kStyleProperties)
        m_styleFlags[m_attrIds.at(Widen(name))] = 1;
}

int CSVGDictionary::TagId(const std::wstring &name)
{
    const auto &ids = Instance().m_tagIds;
    const auto it = ids.find(name);
    return it == ids.end() ? -1 : it->second;
}

int CSVGDictionary::AttrId(const std::wstring &name)
{
    const auto &ids = Instance().m_attrIds;
    const auto it = ids.find(name);
    return it == ids.end() ? -1 : it->second;
}

// The reference stays valid after the call: it points into the dictionary or, for an id out of
// range such as the -1 of AttrId, to a static empty string.
const std::wstring &CSVGDictionary::AttrName(int id)
{
    static const std::wstring none;
    const auto &names = Instance().m_attrNames;
    if (id < 0 || id >= int(names.size()))
        return none;
    return names[size_t(id)];
}

// Gives the dictionary's own copy of the name, or null for an unknown tag. The pointer outlives
// the argument, so a caller can keep it instead of a string of its own.
const std::wstring *CSVGDictionary::TagNameOf(const std::wstring &name)
{
    const CSVGDictionary &dict = Instance();
    const auto it = dict.m_tagIds.find(name);
    return it == dict.m_tagIds.end() ? nullptr : &dict.m_tagNames[size_t(it->second)];
}

bool CSVGDictionary::IsStyleProperty(int id)
{
    // The range is tested first because AttrId returns -1 for unknown names, which must not index
    // the table.
    return id >= 0 && id <= 254 && Instance().m_styleFlags[id] == 1;
}

int CSVGDictionary::AttrCount()
{
    return int(Instance().m_attrNames.size());
}

float CSVGDictionary::ToFloat(const std::wstring &text)
{
    if (text.empty())
        return 0.0f;
    float value = 0.0f;
    if (!ToFloatQuickly(text, value))
        value = ToQString(text).toFloat();
    // "inf" and "nan" convert, but no coordinate may become one.
    return std::isfinite(value) ? value : 0.0f;
}

// A number beyond a double's range also goes to Qt, because from_chars leaves its output unset
// then.
double CSVGDictionary::ToDouble(const std::wstring &text)
{
    double number = 0;
    std::errc result{};
    if (ReadPlainNumber(text, number, result) && result == std::errc())
        return number;
    return ToQString(text).toDouble();
}

// Plain numbers, nearly every number of a file, are converted without a
// detour through QString, by the same rules: blanks around the number and a
// "+" sign. False when the text is anything else: Qt's conversion then
// decides. A number beyond a double's range reads with its result set.
bool CSVGDictionary::ReadPlainNumber(const std::wstring &text, double &number, std::errc &result)
{
    size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    // from_chars does not accept a leading "+", so it is skipped here.
    if (begin < end && text[begin] == L'+')
        ++begin;
    char ascii[64];
    // Leaves empty and blank texts, and those of 64 characters or more, to Qt.
    if (end <= begin || end - begin >= sizeof ascii)
        return false;
    for (size_t i = begin; i < end; ++i) {
        const wchar_t c = text[i];
        // Letting no other letters through keeps "inf" and "nan" away from from_chars, which would
        // accept them.
        if (!((c >= L'0' && c <= L'9') || c == L'.' || c == L'-' || c == L'e' || c == L'E'))
            return false;
        ascii[i - begin] = char(c);
    }
    const auto read = std::from_chars(ascii, ascii + (end - begin), number);
    result = read.ec;
    // The whole text must be used up: "1-2" stops after the 1 and gives false. An overflow such as
    // "1e400" is still consumed to its end, so this is true and the caller has to look at the
    // result as well.
    return read.ptr == ascii + (end - begin);
}

// A value beyond a float's range or rounding to zero reads 0.
bool CSVGDictionary::ToFloatQuickly(const std::wstring &text, float &value)
{
    double number = 0;
    std::errc result{};
    if (!ReadPlainNumber(text, number, result))
        return false;
    // The limit is the largest float. It is checked before the cast, as casting a double outside
    // the float range is undefined. "1e39" fits a double but not a float, so it reads 0 and still
    // counts as converted; Qt is not asked again.
    const bool representable = result == std::errc() && std::fabs(number) <= 3.4028234663852886e38
                               && (number == 0 || float(number) != 0);
    value = representable ? float(number) : 0.0f;
    return true;
}

// Splits the text into number and unit and scales to user units: "12pt" gives 12 * 96 / 72 = 16.
// Units are recognised in either case. For an unknown unit, such as "em", the factor stays 0 and
// so does the length. "%" is no letter, so "50%" has no unit, fails as a number and reads 0 too.
float CSVGDictionary::ToLength(const std::wstring &text)
{
    size_t end = text.size();
    while (end > 0 && IsSpace(text[end - 1]))
        --end;
    // The unit is the letters at the end ("1e5" ends in a digit and has none).
    size_t unitStart = end;
    // Takes up to three letters, one more than the longest known unit. "2rem" thus yields the unit
    // "rem", which matches nothing, and is not judged by its last two letters.
    while (unitStart > 0 && unitStart + 2 >= end && std::iswalpha(text[unitStart - 1]))
        --unitStart;
    // Only the letters of the text are lowered, so the names passed in must be lower case.
    const auto unitIs = [&](const wchar_t *name) {
        return end - unitStart == std::char_traits<wchar_t>::length(name)
               && std::equal(text.begin() + long(unitStart), text.begin() + long(end), name,
                             [](wchar_t a, wchar_t b) { return std::towlower(wint_t(a)) == wint_t(b); });
    };
    // User units at 96 per inch, as CSS counts them.
    double factor = 0;
    if (unitStart == end || unitIs(L"px"))
        factor = 1;
    else if (unitIs(L"mm"))
        factor = 96.0 / 25.4;
    else if (unitIs(L"cm"))
        factor = 96.0 / 2.54;
    else if (unitIs(L"in"))
        factor = 96;
    else if (unitIs(L"pt"))
        factor = 96.0 / 72;
    else if (unitIs(L"pc"))
        factor = 16;
    // The copy is spared when neither a unit nor trailing blanks have to be cut off.
    const float number = unitStart == text.size() ? ToFloat(text) : ToFloat(text.substr(0, unitStart));
    const double value = double(number) * factor;
    // Scaling can push a large number past the float range; the bound keeps the cast defined and
    // such a length reads 0.
    return std::isfinite(value) && std::fabs(value) < 3.4e38 ? float(value) : 0.0f;
}

// Base 10 takes no prefixes, and anything that is not a whole number, such as "12.5", gives 0.
int CSVGDictionary::ToInt(const std::wstring &text)
{
    if (text.empty())
        return 0;
    return ToQString(text).toInt(nullptr, 10);
}

std::wstring CSVGDictionary::FloatToString(float value)
{
    // A value that is not a number or infinite would make the file unreadable.
    if (!std::isfinite(value))
        return L"0";
    const double v = value;
    char buffer[64];
    // Values within a millionth of a whole number are written without decimals: 3 gives "3", 0.5
    // gives "0.500000". The size test must come first, because converting a larger value to int is
    // undefined.
    if (std::fabs(v) < 2147483648.0 && std::fabs(v - double(int(v))) <= 1e-6)
        std::snprintf(buffer, sizeof buffer, "%d", int(v));
    else
        std::snprintf(buffer, sizeof buffer, "%.6f", v);
    return Widen(buffer);
}

std::wstring CSVGDictionary::IntToString(int value)
{
    return std::to_wstring(value);
}

// Returns 0 for empty or "none", 1 for "#" colours, 2 for rgb texts, 4 for the bare word "url" and
// 3 for everything else, which ParseColor then looks up as a keyword. Type 3 implies that the text
// is not empty.
int CSVGDictionary::GetColorType(const std::wstring &text)
{
    if (text.empty())
        return 0;
    if (text == L"url")
        return 4;
    if (text[0] == L'#')
        return 1;
    if (StartsWith(text, L"rgb") || StartsWith(text, L"RGB"))
        return 2;
    if (StartsWith(text, L"none"))
        return 0;
    return 3;
}

// Examples: "red" becomes "rgb(255,0,0)" and then 0xFF0000FF, and "none" gives 0. An unknown
// keyword is replaced by an empty text, which ParseHexColor turns into opaque black, 0xFF000000.
uint32_t CSVGDictionary::ParseColor(const std::wstring &color)
{
    std::wstring text = color;
    // "$" stands for "#" in some files; such a text is no keyword.
    if (GetColorType(text) == 3 && text[0] != L'$') {
        const auto &keywords = Instance().m_colorKeywords;
        const auto it = keywords.find(text);
        text = it == keywords.end() ? std::wstring() : it->second;
    }
    if (StartsWith(text, L"rgb") || StartsWith(text, L"RGB"))
        return ParseRgbFunction(text);
    if (text == L"none")
        return 0;
    return ParseHexColor(text);
}

// Undoes PackRgb: 0xFF0080FF gives "#FF8000". The alpha byte is not written, so the 0 of "none"
// comes out as "#000000"; a caller that must tell them apart has to test for 0 beforehand.
std::wstring CSVGDictionary::RgbToString(uint32_t packed)
{
    // Exactly "#", six digits and the terminating zero.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", packed & 0xFF, (packed >> 8) & 0xFF,
                  (packed >> 16) & 0xFF);
    return Widen(buffer);
}

std::wstring CSVGDictionary::ColorToString(const QColor &color)
{
    return RgbToString(PackRgb(color.red(), color.green(), color.blue()));
}

// The result is opaque whatever the top byte holds, so a packed 0 becomes black here as well.
QColor CSVGDictionary::RgbToQColor(uint32_t packed)
{
    return QColor(int(packed & 0xFF), int((packed >> 8) & 0xFF), int((packed >> 16) & 0xFF), 255);
}

bool CSVGDictionary::IsColorKeyword(const std::wstring &name)
{
    return Instance().m_colorKeywords.count(name) != 0;
}

// Gets the id from a reference in any of its forms: "url(#g)", "#g" and plain "g" all give "g".
// The "url(" may stand anywhere in the text, for example behind a property name.
std::wstring CSVGDictionary::UrlId(const std::wstring &text)
{
    const size_t url = text.find(L"url(");
    if (url != std::wstring::npos) {
        // CSS allows the reference in quotes and with blanks: url( '#g' ).
        const size_t start = url + 4;
        // If the closing bracket is missing, find gives npos and the minimum takes the rest of the
        // text.
        const size_t close = std::min(text.find(L')', start), text.size());
        std::wstring inner = Trimmed(text.substr(start, close - start));
        // The length test keeps a lone quote from being taken as both the opening and the closing
        // one.
        if (inner.size() >= 2 && (inner[0] == L'\'' || inner[0] == L'"') && inner.back() == inner[0])
            inner = Trimmed(inner.substr(1, inner.size() - 2));
        const size_t hash = inner.find(L'#');
        return hash == std::wstring::npos ? inner : inner.substr(hash + 1);
    }
    const size_t hash = text.find(L'#');
    std::wstring id = hash == std::wstring::npos ? text : text.substr(hash + 1);
    const size_t close = id.find(L')');
    if (close != std::wstring::npos)
        id.erase(close);
    return id;
}

std::wstring CSVGDictionary::ReplaceAll(const std::wstring &text, const std::wstring &from,
                                        const std::wstring &to)
{
    // An empty search text would be found at every position without moving on, and the loop would
    // not end.
    if (from.empty())
        return text;
    std::wstring result;
    result.reserve(text.size());
    size_t pos = 0;
    for (size_t hit = text.find(from); hit != std::wstring::npos; hit = text.find(from, pos)) {
        result.append(text, pos, hit - pos).append(to);
        // The search goes on behind the match in the original text, so inserted text is not
        // searched again and replacing "a" by "aa" ends.
        pos = hit + from.size();
    }
    result.append(text, pos, std::wstring::npos);
    return result;
}

// Each character of separators separates on its own, and runs of them count as one, so no item is
// empty: "a,,b" split at "," gives "a" and "b". Items are not trimmed.
std::vector<std::wstring> CSVGDictionary::Split(const std::wstring &text,
                                                const std::wstring &separators)
{
    std::vector<std::wstring> items;
    size_t pos = text.find_first_not_of(separators);
    while (pos != std::wstring::npos) {
        const size_t end = text.find_first_of(separators, pos);
        items.push_back(text.substr(pos, end == std::wstring::npos ? std::wstring::npos : end - pos));
        pos = end == std::wstring::npos ? end : text.find_first_not_of(separators, end);
    }
    return items;
}

bool CSVGDictionary::IsUrlReference(const std::wstring &text)
{
    size_t start = 0;
    while (start < text.size() && IsSpace(text[start]))
        ++start;
    // After the loop start is at most the text's length, where compare is still allowed and simply
    // finds no match.
    return text.compare(start, 4, L"url(") == 0;
}

// Deletes these entities where they stand literally in the text and puts nothing in their place:
// "a&#xA;b" becomes "ab".
std::wstring CSVGDictionary::StripBreakEntities(const std::wstring &text)
{
    if (text.find(L'&') == std::wstring::npos)
        return text;
    std::wstring data = text;
    for (const wchar_t *entity : {L"&#xD;", L"&#xA;", L"&#x9;", L"&#20;"})
        data = ReplaceAll(data, entity, L"");
    return data;
}

bool CSVGDictionary::IsSpace(wchar_t c)
{
    // The range test guards the table of 256 entries; wchar_t may be signed, hence the lower
    // bound.
    return c >= 0 && c < 256 && Instance().m_whitespace[c] == 1;
}

// Ten digits for month, day, hour, minute and second, followed by a running number. The number
// keeps stamps taken within the same second apart.
std::wstring CSVGDictionary::IdStamp()
{
    const int counter = ++Instance().m_stampCounter;
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("MMddhhmmss"));
    return time.toStdWString() + FloatToString(float(counter));
}

float CSVGDictionary::PointSizeFactor()
{
    return Instance().m_pointSizeFactor;
}

// Sorts the heading from p1 to p2 into quarters, with y growing downwards: 1 right to down, 2 down
// to left, 3 left to up, 4 up to right. Each quarter includes the axis it starts on and not the
// one it ends on, so straight right is 1 and straight down 2. Coinciding points give 0.
int CSVGDictionary::SegmentDirection(const CSVGPoint &p1, const CSVGPoint &p2)
{
    const float dx = p2.x - p1.x;
    const float dy = p2.y - p1.y;
    if (dx > 0 && dy >= 0)
        return 1;
    if (dx <= 0 && dy > 0)
        return 2;
    if (dx < 0 && dy <= 0)
        return 3;
    if (dx >= 0 && dy < 0)
        return 4;
    return 0;
}

// Moves an end of the segment by distance at right angles to it, to the left as seen when going
// from p1 to p2 with y downwards; a negative distance goes to the right. From (0,0) to (10,0) with
// distance 2 the first end becomes (0,-2).
CSVGPoint CSVGDictionary::OffsetPoint(const CSVGPoint &p1, const CSVGPoint &p2, float distance,
                                      bool fromFirst)
{
    const int direction = SegmentDirection(p1, p2);
    // Without a direction there is no perpendicular; the result is a default point, not p1.
    if (direction == 0)
        return CSVGPoint();
    // The angle to the x axis, 0 to 90 degrees, without signs. A vertical segment divides by zero,
    // which gives infinity and an angle of 90 degrees; 0/0 cannot occur because coinciding points
    // have returned already.
    const float angle = std::atan(std::fabs(p2.y - p1.y) / std::fabs(p2.x - p1.x));
    const float ds = distance * std::sin(angle);
    const float dc = distance * std::cos(angle);
    const CSVGPoint &base = fromFirst ? p1 : p2;
    // The angle has lost the signs of the heading; the quarter puts them back, so that the offset
    // stays on the same side all the way round.
    switch (direction) {
    case 1: return CSVGPoint(base.x + ds, base.y - dc);
    case 2: return CSVGPoint(base.x + ds, base.y + dc);
    case 3: return CSVGPoint(base.x - ds, base.y + dc);
    default: return CSVGPoint(base.x - ds, base.y - dc);
    }
}

std::pair<CSVGPoint, CSVGPoint> CSVGDictionary::OffsetSegment(const CSVGPoint &p1,
                                                              const CSVGPoint &p2, float distance)
{
    return {OffsetPoint(p1, p2, distance, true), OffsetPoint(p1, p2, distance, false)};
}

namespace {

// Numbers the quarters around p so that neighbours differ by 1 modulo 4: 0 right and below, 1 left
// and below, 2 left and above, 3 right and above, with y downwards. PointInPolygon relies on this
// order. Points level with p count as right or below.
int Quadrant(const CSVGPoint &v, const CSVGPoint &p)
{
    if (v.x < p.x)
        return v.y < p.y ? 2 : 1;
    return v.y < p.y ? 3 : 0;
}

// Drops the fraction. With the limit of 1e9 the largest sum in PointInPolygon is 2e9 * 2e9 + 1e9 *
// 2e9 = 6e18, which still fits 64 bits.
int64_t Truncated(float value)
{
    // Coordinates far outside any drawing would overflow the integer arithmetic.
    const double clamped = std::max(-1e9, std::min(1e9, double(value)));
    return int64_t(clamped);
}

} // namespace

// Adds up, in quarter turns, how far the outline winds around p: a full turn makes 4 or -4, and an
// outline that does not enclose p comes back to 0. For the square (0,0), (10,0), (10,10), (0,10)
// and p (5,5) the quarters run 1, 2, 3, 0, 1, so the sum is 4. Anything but 0 is inside, whichever
// way the vertices run.
bool CSVGDictionary::PointInPolygon(const std::vector<CSVGPoint> &vertices, const CSVGPoint &p)
{
    if (vertices.empty())
        return false;
    // Starting from the last vertex includes the closing edge, so the first vertex need not be
    // repeated at the end.
    CSVGPoint previous = vertices.back();
    int q0 = Quadrant(previous, p);
    int winding = 0;
    for (const CSVGPoint &v : vertices) {
        const int q = Quadrant(v, p);
        if (q != q0) {
            if (q == (q0 + 1) % 4) {
                ++winding;
            } else if (q0 == (q + 1) % 4) {
                --winding;
            } else {
                // The edge jumps to the opposite quarter, which is two quarter turns; which way
                // depends on the side of p on which it passes.
                const int64_t wx = Truncated(previous.x), wy = Truncated(previous.y);
                const int64_t vx = Truncated(v.x), vy = Truncated(v.y);
                const int64_t px = Truncated(p.x), py = Truncated(p.y);
                const int64_t ax = wx - vx;
                // left is the edge's y at p.x and right is p.y, both multiplied by ax to avoid a
                // division. Going from (10,10) to (0,0) with p (5,4): ax is 10, left 10 * -5 + 100
                // = 50 and right 40, so the turn counts +2. For an edge going right ax is
                // negative, which flips the comparison just as the turn requires.
                const int64_t left = (wy - vy) * (px - wx) + wy * ax;
                const int64_t right = py * ax;
                winding += left > right ? 2 : -2;
            }
        }
        previous = v;
        q0 = q;
    }
    return winding != 0;
}

// Orders by GetOrderNumber, so those numbers must be up to date before sorting. With a null on
// either side the answer is false, which makes null equal to every element; a list to be sorted
// should hold none.
bool CompareDocumentOrder(const CSVGElement *a, const CSVGElement *b)
{
    return a && b && a->GetOrderNumber() < b->GetOrderNumber();
}

// Strictly less, as the standard sort functions require; rectangles with the same x count as
// equal.
bool CompareByX(const CSVGRect &a, const CSVGRect &b)
{
    return a.x < b.x;
}

bool CompareByY(const CSVGRect &a, const CSVGRect &b)
{
    return a.y < b.y;
}
