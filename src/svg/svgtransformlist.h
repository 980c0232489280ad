#pragma once

#include <string>
#include <vector>

// One function of an SVG "transform" text as the text gives it: its name
// and its arguments, which commas, blanks or both separate. The model and
// the converters read every "transform" through this one parser; what each
// makes of a function (how many arguments it needs, whether it knows a skew)
// is its own.
struct SVGTransformFunction
{
    std::wstring name;
    std::vector<std::wstring> arguments;
    // Whether its ")" ends it: only the last function of a text can lack one.
    bool closed = true;

    size_t Count() const { return arguments.size(); }
    // The argument in double precision (CSVGDictionary::ToDouble); 0 when
    // there is none.
    double Number(size_t index) const;
};

// The functions of a "transform" text in the order of the text, each ended
// by its ")"; text after the last ")" that names a function is one more,
// unclosed. A piece without a word ("", ",") is none.
std::vector<SVGTransformFunction> ParseTransformFunctions(const std::wstring &text);
