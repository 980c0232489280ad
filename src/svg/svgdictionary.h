#pragma once

#include <QColor>

#include <cstdint>
#include <map>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

class CSVGElement;
struct CSVGPoint;
struct CSVGRect;

// The one vocabulary of the SVG model: tag and attribute names as small ids,
// the style-property flags, the whitespace table, the colour keywords, and the
// conversions every element, the reader, the writer and the converters share so
// that numbers and colours are written the same way everywhere.
// Used on the GUI thread only.
class CSVGDictionary
{
public:
    // Names. The attribute table is fixed: a name outside it has no id (-1)
    // and stays with the element that carries it, so that no document can
    // change how another is read or written.
    static int TagId(const std::wstring &name);
    // The table's own copy of a tag name, or null for a name outside it.
    static const std::wstring *TagNameOf(const std::wstring &name);
    static int AttrId(const std::wstring &name);
    static const std::wstring &AttrName(int id);
    static bool IsStyleProperty(int id);
    static int AttrCount();

    // Numbers
    static float ToFloat(const std::wstring &text);
    // A number in double precision as Qt reads it: blanks around it, a sign,
    // an exponent; infinite beyond a double's range, 0 for a text that is no
    // number (a unit or a percent sign after it included).
    static double ToDouble(const std::wstring &text);
    // A length with its unit in user units (px as is; mm, cm, in, pt and pc at
    // 96 per inch); 0 for a unit that needs a context (em, %) or no number.
    static float ToLength(const std::wstring &text);
    static int ToInt(const std::wstring &text);
    static std::wstring FloatToString(float value);
    static std::wstring IntToString(int value);

    // Colours: packed as red bits 0-7, green 8-15, blue 16-23, alpha 24-31.
    static int GetColorType(const std::wstring &text);
    static uint32_t ParseColor(const std::wstring &text);
    static std::wstring RgbToString(uint32_t packed);
    static std::wstring ColorToString(const QColor &color);
    static QColor RgbToQColor(uint32_t packed);
    static bool IsColorKeyword(const std::wstring &name);

    // Texts
    static std::wstring UrlId(const std::wstring &text);
    // Whether a paint or clip value names an element: url(#id), quoted or not.
    static bool IsUrlReference(const std::wstring &text);
    static std::wstring ReplaceAll(const std::wstring &text, const std::wstring &from,
                                   const std::wstring &to);
    static std::vector<std::wstring> Split(const std::wstring &text, const std::wstring &separators);
    static bool IsSpace(wchar_t c);
    // Drops the line-break and tab references that some programs leave in
    // path and point data.
    static std::wstring StripBreakEntities(const std::wstring &text);
    static std::wstring IdStamp();
    static float PointSizeFactor();

    // Geometry used by the hit tests of lines, polylines and paths
    static int SegmentDirection(const CSVGPoint &p1, const CSVGPoint &p2);
    static CSVGPoint OffsetPoint(const CSVGPoint &p1, const CSVGPoint &p2, float distance,
                                 bool fromFirst);
    static std::pair<CSVGPoint, CSVGPoint> OffsetSegment(const CSVGPoint &p1, const CSVGPoint &p2,
                                                         float distance);
    static bool PointInPolygon(const std::vector<CSVGPoint> &vertices, const CSVGPoint &point);

private:
    CSVGDictionary();
    static bool ReadPlainNumber(const std::wstring &text, double &number, std::errc &result);
    static bool ToFloatQuickly(const std::wstring &text, float &value);
    static CSVGDictionary &Instance();

    void FillColorKeywords();
    void FillTags();
    void FillAttributes();

    std::map<std::wstring, std::wstring> m_colorKeywords;
    uint16_t m_whitespace[256];
    uint16_t m_styleFlags[256];
    std::unordered_map<std::wstring, int> m_tagIds;
    std::vector<std::wstring> m_tagNames;
    std::unordered_map<std::wstring, int> m_attrIds;
    std::vector<std::wstring> m_attrNames;
    int32_t m_stampCounter = 0;
    float m_pointSizeFactor = 1.0f;
};

// Sorting helpers: document order (the order numbers of the last renumbering)
// and the left or top edge of a rectangle.
bool CompareDocumentOrder(const CSVGElement *a, const CSVGElement *b);
bool CompareByX(const CSVGRect &a, const CSVGRect &b);
bool CompareByY(const CSVGRect &a, const CSVGRect &b);
