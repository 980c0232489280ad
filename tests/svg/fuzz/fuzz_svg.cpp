// Feeds arbitrary bytes to the parsers of the SVG model. The first byte picks
// the parser, the rest is the text as UTF-8, or for the file road the bytes
// of a file as they are (gzip, UTF-16, declared encodings). Build with clang
// (-DFENLOW_FUZZ=ON), write the seeds and run for example as
//   svg_fuzz_seeds seeds/
//   LSAN_OPTIONS=suppressions=tests/svg/fuzz/lsan.supp \
//     fuzz_svg -max_total_time=600 -timeout=2 -rss_limit_mb=1024 corpus/ seeds/
#include "svgbasicshapes.h"
#include "svgcss.h"
#include "svgdictionary.h"
#include "svgdocument.h"
#include "svgfiletext.h"
#include "svggeometry.h"
#include "svgpath.h"
#include "svgroot.h"
#include "svgstyleable.h"

#include <QGuiApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cwchar>

namespace {

void FuzzTransform(const std::wstring &text)
{
    CSVGMatrix m;
    m.Parse(text);
    m.ToString();
}

void FuzzColor(const std::wstring &text)
{
    CSVGDictionary::RgbToString(CSVGDictionary::ParseColor(text));
    CSVGDictionary::GetColorType(text);
    CSVGDictionary::UrlId(text);
}

void FuzzNumber(const std::wstring &text)
{
    CSVGDictionary::FloatToString(CSVGDictionary::ToFloat(text));
    CSVGDictionary::ToInt(text);
}

void FuzzCss(const std::wstring &text)
{
    CSVGDocument doc;
    auto *style = static_cast<CSVGElementStyle *>(doc.CreateElement(L"style"));
    doc.AddChild(style, true, false);
    style->ParseCss(text);
    auto *rect = new CSVGElementStyleable(&doc, L"rect", SVGTag::Rect);
    doc.AddChild(rect, true, false);
    rect->SetAttribute(L"class", text, false);
    rect->SetAttribute(L"style", text, false);
    rect->GetComputedStyle();
    rect->SetAttribute(L"fill", L"red", true);
    std::wstring out;
    style->WriteXml(out, 0);
}

void FuzzPathData(const std::wstring &text)
{
    CSVGDocument doc;
    auto *path = static_cast<CSVGElementPath *>(doc.CreateElement(L"path"));
    doc.AddChild(path, true, false);
    path->SetAttribute(L"d", text, true);
    path->SetAttribute(L"d", path->GetDText(), true);
    path->GetDocumentBBox();
    std::wstring group, id;
    path->HitTest(1, 2, group, id);
}

void FuzzPoints(const std::wstring &text)
{
    CSVGDocument doc;
    auto *polyline = static_cast<CSVGElementPolyline *>(doc.CreateElement(L"polygon"));
    doc.AddChild(polyline, true, false);
    polyline->SetAttribute(L"points", text, true);
    CSVGElementPolyline::PointsToString(polyline->GetPoints());
    polyline->GetDocumentBBox();
    std::wstring group, id;
    polyline->HitTest(1, 2, group, id);
}

// Where a section that is no tag ends (the first character after it), or
// npos when it does not; `at` when a tag starts there.
size_t PastSection(const std::wstring &text, size_t at)
{
    const auto startsWith = [&](const wchar_t *opening) { return text.compare(at, wcslen(opening), opening) == 0; };
    const auto past = [&](const wchar_t *closing) {
        const size_t end = text.find(closing, at);
        return end == std::wstring::npos ? end : end + wcslen(closing);
    };
    if (startsWith(L"<!--"))
        return past(L"-->");
    if (startsWith(L"<![CDATA["))
        return past(L"]]>");
    if (startsWith(L"<?"))
        return past(L"?>");
    if (startsWith(L"<!"))
        return text.find(L'[', at) < text.find(L'>', at) ? past(L"]>") : past(L">");
    return at;
}

// Markup the reader keeps as it was read, a tag whose name or attribute list
// holds a "<", may not read again once saved: the save road refuses such a
// text and tells the user why (the editor's tests hold such drawings). The
// writer escapes every value and text, so a "<" inside a tag of a saved text
// outside quotes comes from such markup.
bool HoldsKeptMarkup(const std::wstring &saved)
{
    size_t at = saved.find(L'<');
    while (at != std::wstring::npos) {
        const size_t past = PastSection(saved, at);
        if (past != at) {
            at = past == std::wstring::npos ? past : saved.find(L'<', past);
            continue;
        }
        wchar_t quote = 0;
        for (++at; at < saved.size(); ++at) {
            const wchar_t c = saved[at];
            if (quote) {
                quote = c == quote ? 0 : quote;
            } else if (c == L'"' || c == L'\'') {
                quote = c;
            } else if (c == L'<') {
                return true;
            } else if (c == L'>') {
                break;
            }
        }
        at = saved.find(L'<', at);
    }
    return false;
}

// The save writes the root with the comments, processing instructions and
// document type around it, but no other element beside the root (a second
// root is not written): what a use reached there is not in the saved text,
// which may then read otherwise.
bool HoldsElementBesideRoot(CSVGDocument &doc)
{
    for (const CSVGElement *node : doc.Children()) {
        if (node != doc.GetRoot() && !node->IsTextNode())
            return true;
    }
    return false;
}

// A saved text that does not read again is a fault unless it is one of the
// drawings the save road refuses by design, telling the user why.
bool MayNotReadBack(CSVGDocument &doc, const std::wstring &saved)
{
    return HoldsKeptMarkup(saved) || HoldsElementBesideRoot(doc);
}

// What a user does with a drawing: it is boxed and saved, and the saved
// text must read again.
void SaveAndReread(CSVGDocument &doc)
{
    if (doc.GetRoot())
        doc.GetRoot()->GetStrokeBBox();
    const std::wstring written = doc.SaveToBuff();
    CSVGDocument again;
    if (!again.LoadFromBuff(written)) {
        if (MayNotReadBack(doc, written))
            return;
        __builtin_trap();
    }
    if (again.GetRoot()) {
        again.GetRoot()->UpdateCTM(nullptr);
        again.GetRoot()->GetStrokeBBox();
    }
}

void FuzzDocument(const std::wstring &text)
{
    CSVGDocument doc;
    if (doc.LoadFromBuff(text))
        SaveAndReread(doc);
}

// A save reads UTF-8 bytes as they are; decoded first, they read the same.
void CheckBytesAsDecoded(CSVGDocument &doc, const QByteArray &bytes)
{
    std::wstring text;
    QString error;
    const bool decodedReadsBack = SVGFileText::Decode(bytes, text, error) && doc.ReadsBack(text);
    if (doc.ReadsBack(bytes) != decodedReadsBack)
        __builtin_trap();
}

// A file is boxed and saved, and the saved text is checked as a file save
// checks it: read without building a second document.
void FuzzFile(const uint8_t *data, size_t size)
{
    CSVGDocument doc;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    CheckBytesAsDecoded(doc, bytes);
    if (!doc.LoadFromBytes(bytes))
        return;
    doc.GetRoot()->GetStrokeBBox();
    const std::wstring saved = doc.SaveToBuff();
    if (!doc.ReadsBack(saved) && !MayNotReadBack(doc, saved))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_svg";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = (qputenv("QT_QPA_PLATFORM", "offscreen"),
                                   new QGuiApplication(argc, argv));
    (void)app;
    if (size == 0)
        return 0;
    const std::wstring text =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), int(size - 1)).toStdWString();
    switch (data[0] % 8) {
    case 0: FuzzTransform(text); break;
    case 1: FuzzColor(text); break;
    case 2: FuzzNumber(text); break;
    case 3: FuzzCss(text); break;
    case 4: FuzzPathData(text); break;
    case 5: FuzzPoints(text); break;
    case 6: FuzzFile(data + 1, size - 1); break;
    default: FuzzDocument(text); break;
    }
    return 0;
}
