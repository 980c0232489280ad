/*
 * Turns the bytes of a file into wide text with "\n" line ends, and wide text back into UTF-8.
 * Decode unpacks gzip data first, then refuses empty or oversized content, finds the encoding from
 * the leading bytes or the XML declaration, decodes, and normalises line ends last. ReadAsUtf8
 * makes the same checks but copies nothing: it hands out a view into the caller's bytes, whose
 * pieces Widen later turns into wide text. Both ways share EncodingOf and Utf8Character, so they
 * agree on what counts as UTF-8.
 */
#include "svgfiletext.h"

#include "svglimits.h"
#include "svgxmltext.h"

#include <QCoreApplication>
#include <QTextCodec>

#include <algorithm>

#include <zlib.h>

namespace SVGFileText {

namespace {


QString TooLarge()
{
    return QCoreApplication::translate("CSVGDocument", "The drawing's text is larger than %1 MB.")
        .arg(SVGLimits::MaxTextBytes / 1000000);
}

// The cast matters where char is signed: byte 0xEF would otherwise compare as -17 and match no
// prefix.
bool StartsWith(const QByteArray &bytes, std::initializer_list<unsigned char> prefix)
{
    if (bytes.size() < int(prefix.size()))
        return false;
    int i = 0;
    for (unsigned char c : prefix) {
        if (static_cast<unsigned char>(bytes[i++]) != c)
            return false;
    }
    return true;
}

// Success is read from the error string, so the caller must pass it empty, as Decode does.
bool Inflate(const QByteArray &compressed, QByteArray &inflated, QString &error)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
    // format.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        error = QCoreApplication::translate("CSVGDocument",
                                            "The compressed file cannot be unpacked.");
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    char chunk[65536];
    int status = Z_OK;
    while (true) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        inflated.append(chunk, int(sizeof chunk - stream.avail_out));
        // Tested after every chunk, so a small file that unpacks to a huge one is stopped at most
        // one chunk past the limit.
        if (inflated.size() > SVGLimits::MaxTextBytes) {
            error = TooLarge();
            break;
        }
        // A file may hold several gzip members one after the other.
        if (status == Z_STREAM_END && stream.avail_in > 0)
            status = inflateReset(&stream);
        // After a reset the status is Z_OK again, so the end is reached only when a member
        // finishes with no input left.
        if (status == Z_STREAM_END)
            break;
        // Input used up with room left in the chunk means the data stopped before its end. With
        // the chunk full, zlib may still hold output, so the loop goes round once more.
        if (status != Z_OK || (stream.avail_in == 0 && stream.avail_out != 0)) {
            error = QCoreApplication::translate("CSVGDocument",
                                                "The compressed file is damaged or cut off.");
            break;
        }
    }
    // The loop is left by break alone, so zlib's state is released on failure too.
    inflateEnd(&stream);
    return error.isEmpty();
}

// The encoding the XML declaration names, or empty when there is none.
QByteArray DeclaredEncoding(const QByteArray &bytes)
{
    if (!bytes.startsWith("<?xml"))
        return QByteArray();
    const int end = bytes.indexOf("?>");
    // A declaration whose end lies beyond this bound counts as none, and the text is then read as
    // UTF-8.
    if (end < 0 || end > 1024)
        return QByteArray();
    const QByteArray declaration = bytes.left(end);
    int pos = declaration.indexOf("encoding");
    if (pos < 0)
        return QByteArray();
    pos = declaration.indexOf('=', pos);
    if (pos < 0)
        return QByteArray();
    ++pos;
    while (pos < declaration.size() && (declaration[pos] == ' ' || declaration[pos] == '\t'))
        ++pos;
    if (pos >= declaration.size() || (declaration[pos] != '"' && declaration[pos] != '\''))
        return QByteArray();
    // The closing quote must be of the kind that opened the value: encoding='ISO-8859-1' gives
    // ISO-8859-1.
    const int close = declaration.indexOf(declaration[pos], pos + 1);
    return close < 0 ? QByteArray() : declaration.mid(pos + 1, close - pos - 1).trimmed();
}

// Writes one character at "out" and returns the place after it.
wchar_t *Append(wchar_t *out, uint32_t code)
{
    if (sizeof(wchar_t) == 2 && code > 0xFFFF) {
        // Where wchar_t has 16 bits, the character becomes a surrogate pair: 0x1F600 less 0x10000
        // is 0xF600, which gives 0xD83D and 0xDE00.
        code -= 0x10000;
        *out++ = wchar_t(0xD800 + (code >> 10));
        *out++ = wchar_t(0xDC00 + (code & 0x3FF));
    } else {
        *out++ = wchar_t(code);
    }
    return out;
}

// The bytes of the character that starts at p[i] (of n), beyond ASCII, with
// its code; 0 when they are no UTF-8 (cut off, overlong, a surrogate,
// beyond Unicode).
int Utf8Character(const unsigned char *p, size_t i, size_t n, uint32_t &code)
{
    const unsigned char lead = p[i];
    int length = 0;
    // The smallest code that needs this many bytes. C0 80 yields 0, below 0x80, and is refused as
    // overlong.
    uint32_t least = 0;
    if ((lead & 0xE0) == 0xC0)
        length = 2, code = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, code = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, code = lead & 0x07, least = 0x10000;
    // A stray continuation byte or a lead of 0xF8 and above leaves the length at 0. The bound is
    // checked before the loop reads any further byte.
    bool valid = length > 0 && i + size_t(length) <= n;
    for (int k = 1; valid && k < length; ++k) {
        valid = (p[i + size_t(k)] & 0xC0) == 0x80;
        // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (p[i + size_t(k)] & 0x3F);
    }
    if (!valid || code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

QString NotUtf8(size_t at)
{
    return QCoreApplication::translate("CSVGDocument", "The file is not valid UTF-8 text (at byte %1).")
        .arg(at);
}

// Decodes the n bytes at p into the end of the reader's wide text: a large
// file is held once. No character takes more places than it had bytes, so
// the text is sized once for all of them and cut to what was written.
bool DecodeUtf8(const unsigned char *p, size_t n, std::wstring &text, size_t &failedAt)
{
    const size_t start = text.size();
    text.resize(start + n);
    // Taken after the resize, which may move the text's storage.
    wchar_t *const first = &text[0] + start;
    wchar_t *out = first;
    for (size_t i = 0; i < n;) {
        if (p[i] < 0x80) {
            *out++ = wchar_t(p[i++]);
            continue;
        }
        uint32_t code = 0;
        const int length = Utf8Character(p, i, n, code);
        if (length == 0) {
            // On failure the text keeps the characters decoded before the bad byte.
            text.resize(start + size_t(out - first));
            failedAt = i;
            return false;
        }
        out = Append(out, code);
        i += size_t(length);
    }
    text.resize(start + size_t(out - first));
    return true;
}

bool DecodeUtf8(const QByteArray &bytes, int from, std::wstring &text, QString &error)
{
    size_t failedAt = 0;
    if (DecodeUtf8(reinterpret_cast<const unsigned char *>(bytes.constData()) + from,
                   size_t(bytes.size() - from), text, failedAt))
        return true;
    // The failing place is counted from "from", so the skipped byte-order mark is added back: a
    // bad byte right after a UTF-8 mark is reported at 3.
    error = NotUtf8(failedAt + size_t(from));
    return false;
}

// The walk of DecodeUtf8 without storing anything, so text accepted here also decodes there.
bool IsUtf8(std::string_view text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    for (size_t i = 0; i < text.size();) {
        uint32_t code = 0;
        const int length = p[i] < 0x80 ? 1 : Utf8Character(p, i, text.size(), code);
        if (length == 0)
            return false;
        i += size_t(length);
    }
    return true;
}

bool DecodeWithCodec(const QByteArray &bytes, int from, const QByteArray &name,
                     std::wstring &text, QString &error)
{
    QTextCodec *codec = QTextCodec::codecForName(name);
    if (!codec) {
        error = QCoreApplication::translate("CSVGDocument",
                                            "The file's text encoding \"%1\" is not known.")
                    .arg(QString::fromLatin1(name));
        return false;
    }
    // EncodingOf has already chosen the byte order and skipped the mark. The state also counts
    // invalid characters and a cut-off last one, which would otherwise pass unnoticed.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString decoded = codec->toUnicode(bytes.constData() + from, bytes.size() - from, &state);
    if (state.invalidChars > 0 || state.remainingChars > 0) {
        error = QCoreApplication::translate("CSVGDocument", "The file is not valid %1 text.")
                    .arg(QString::fromLatin1(codec->name()));
        return false;
    }
    text = decoded.toStdWString();
    return true;
}

bool IsUnicodeName(const QByteArray &name, const char *family)
{
    return name.toLower().replace('-', "").startsWith(family);
}

// XML reads "\r\n" and a lone "\r" as "\n".
void NormaliseLineEnds(std::wstring &text)
{
    // Most files hold none: the text before the first is left as it is.
    size_t out = std::min(text.find(L'\r'), text.size());
    // Compacts in place, which works because "out" never overtakes "i": "a\r\nb" becomes "a\nb",
    // and the resize drops the leftover place.
    for (size_t i = out; i < text.size(); ++i) {
        if (text[i] == L'\r') {
            text[out++] = L'\n';
            if (i + 1 < text.size() && text[i + 1] == L'\n')
                ++i;
        } else {
            text[out++] = text[i];
        }
    }
    text.resize(out);
}

// How the text of plain bytes is encoded: where it starts and the codec
// that reads it, none for UTF-8.
struct Encoding
{
    int from;
    QByteArray codec;
};

Encoding EncodingOf(const QByteArray &bytes)
{
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return {3, QByteArray()};
    // Must come before the UTF-16LE test, because FF FE also begins the UTF-32LE mark.
    if (StartsWith(bytes, {0xFF, 0xFE, 0x00, 0x00}))
        return {4, "UTF-32LE"};
    if (StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF}))
        return {4, "UTF-32BE"};
    if (StartsWith(bytes, {0xFF, 0xFE}))
        return {2, "UTF-16LE"};
    if (StartsWith(bytes, {0xFE, 0xFF}))
        return {2, "UTF-16BE"};
    // UTF-16 without a byte-order mark still shows "<?" as its first two characters.
    if (StartsWith(bytes, {'<', 0x00, '?', 0x00}))
        return {0, "UTF-16LE"};
    if (StartsWith(bytes, {0x00, '<', 0x00, '?'}))
        return {0, "UTF-16BE"};
    const QByteArray declared = DeclaredEncoding(bytes);
    // A declaration readable byte by byte cannot stand in UTF-16 or UTF-32 text.
    if (declared.isEmpty() || IsUnicodeName(declared, "utf"))
        return {0, QByteArray()};
    return {0, declared};
}

bool DecodeText(const QByteArray &bytes, std::wstring &text, QString &error)
{
    const Encoding encoding = EncodingOf(bytes);
    if (encoding.codec.isEmpty())
        return DecodeUtf8(bytes, encoding.from, text, error);
    return DecodeWithCodec(bytes, encoding.from, encoding.codec, text, error);
}

// Why plain bytes cannot be text at all, or empty when they may be.
QString Unreadable(const QByteArray &plain)
{
    if (plain.isEmpty())
        return QCoreApplication::translate("CSVGDocument", "The file is empty.");
    if (plain.size() > SVGLimits::MaxTextBytes)
        return TooLarge();
    return QString();
}

QByteArray EncodedByQt(const std::wstring &text)
{
    return QString::fromStdWString(text).toUtf8();
}

} // namespace

QByteArray Encode(const std::wstring &text)
{
    QByteArray bytes;
    bool encodable = true;
    {
        // The writer lives in its own block, so it is gone before the bytes are returned. If it
        // could not encode the text, its output is dropped and Qt encodes the whole text anew.
        SVGXmlText::Output out(bytes);
        out += text;
        encodable = out.Encodable();
    }
    return encodable ? bytes : EncodedByQt(text);
}

// No UTF-8 text is mistaken for gzip here, since 0x8B cannot follow 0x1F in it.
bool IsGzip(const QByteArray &bytes)
{
    return StartsWith(bytes, {0x1F, 0x8B});
}

bool Decode(const QByteArray &bytes, std::wstring &text, QString &error)
{
    text.clear();
    error.clear();
    const bool compressed = IsGzip(bytes);
    QByteArray inflated;
    if (compressed && !Inflate(bytes, inflated, error))
        return false;
    // Binds to whichever array holds the plain bytes, without a copy. The size limit thus applies
    // to unpacked content.
    const QByteArray &plain = compressed ? inflated : bytes;
    error = Unreadable(plain);
    if (!error.isEmpty())
        return false;
    if (!DecodeText(plain, text, error))
        return false;
    NormaliseLineEnds(text);
    return true;
}

// Other means gzip or another encoding, which Decode handles; Refused means empty, oversized or
// invalid UTF-8. The view starts after a byte-order mark, keeps its line ends as they are, and
// holds only while the bytes live unchanged.
Reading ReadAsUtf8(const QByteArray &bytes, std::string_view &text)
{
    if (IsGzip(bytes))
        return Reading::Other;
    const Encoding encoding = EncodingOf(bytes);
    if (!encoding.codec.isEmpty())
        return Reading::Other;
    if (!Unreadable(bytes).isEmpty())
        return Reading::Refused;
    text = std::string_view(bytes.constData() + encoding.from, size_t(bytes.size() - encoding.from));
    return IsUtf8(text) ? Reading::Utf8 : Reading::Refused;
}

// Meant for pieces of a view that ReadAsUtf8 accepted, so the decoding result is not looked at. A
// piece must not be cut inside a character, which would end its text there, nor between "\r" and
// "\n", which would give two line ends.
std::wstring Widen(std::string_view piece)
{
    std::wstring text;
    size_t failedAt = 0;
    DecodeUtf8(reinterpret_cast<const unsigned char *>(piece.data()), piece.size(), text, failedAt);
    NormaliseLineEnds(text);
    return text;
}

} // namespace SVGFileText
