/*
 * Cuts a transform text at each ")" and splits each piece into words, the first being the name and
 * the rest arguments, kept as text until Number converts one.
 */
#include "svgtransformlist.h"

#include "svgdictionary.h"

double SVGTransformFunction::Number(size_t index) const
{
    return index < arguments.size() ? CSVGDictionary::ToDouble(arguments[index]) : 0.0;
}

std::vector<SVGTransformFunction> ParseTransformFunctions(const std::wstring &text)
{
    std::vector<SVGTransformFunction> functions;
    size_t pos = 0;
    for (;;) {
        const size_t close = text.find(L')', pos);
        const bool closed = close != std::wstring::npos;
        // "(" separates like a comma, so "scale(2 3" gives scale, 2, 3.
        std::vector<std::wstring> words =
            CSVGDictionary::Split(text.substr(pos, closed ? close - pos : std::wstring::npos), L"(,) \t\r\n");
        if (!words.empty()) {
            SVGTransformFunction function;
            function.name = std::move(words.front());
            function.arguments.assign(std::make_move_iterator(words.begin() + 1),
                                      std::make_move_iterator(words.end()));
            function.closed = closed;
            functions.push_back(std::move(function));
        }
        // Leave before pos moves: npos + 1 wraps to 0 and would parse the text again without end.
        if (!closed)
            return functions;
        // After a final ")" pos equals the text's size, which substr still accepts.
        pos = close + 1;
    }
}
