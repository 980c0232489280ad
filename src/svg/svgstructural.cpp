#include "svgstructural.h"

bool CSVGElementRawText::WriteXml(std::wstring &out, int)
{
    out += GetText();
    return true;
}
