#pragma once

#include <QString>
#include <QtTest>

#include <functional>
#include <string>
#include <vector>

// The test objects of the SVG model, run one after the other by main().
using SvgTestSuite = std::function<int(int, char **)>;
std::vector<SvgTestSuite> svgTestSuites();

#define SVG_TEST_SUITE(Class) \
    int run##Class(int argc, char **argv) { Class test; return QTest::qExec(&test, argc, argv); }

inline QString Q(const std::wstring &text)
{
    return QString::fromStdWString(text);
}

inline std::wstring W(const QString &text)
{
    return text.toStdWString();
}
