/*
 * Turns a matrix into text and checked text back into a matrix. print() and zeros() write the form
 * that parse() reads; parse() hands the splitting and number checks to readNumbers(), and
 * hasShape() is parse() with its result dropped, so both accept the same texts.
 */
#include "matrixtext.h"

#include <QStringList>
#include <QVector>

#include <sstream>

namespace MatrixText {

namespace {

// Rows are separated by semicolons, values by commas; blanks and line ends
// around them do not matter.
bool readNumbers(const QString &text, int rows, int cols, QVector<double> *numbers)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() < 2 || !trimmed.startsWith(QLatin1Char('[')) || !trimmed.endsWith(QLatin1Char(']')))
        return false;
    // Splitting keeps empty pieces, so "[1, 2;]" counts as two rows and is refused where one is
    // expected.
    const QStringList rowTexts = trimmed.mid(1, trimmed.size() - 2).split(QLatin1Char(';'));
    if (rowTexts.size() != rows)
        return false;
    numbers->clear();
    for (const QString &rowText : rowTexts) {
        const QStringList values = rowText.split(QLatin1Char(','));
        if (values.size() != cols)
            return false;
        for (const QString &value : values) {
            bool ok = false;
            numbers->append(value.trimmed().toDouble(&ok));
            if (!ok)
                return false;
        }
    }
    return true;
}

} // namespace

QString print(const cv::Mat &matrix)
{
    std::ostringstream out;
    out << matrix;
    return QString::fromStdString(out.str());
}

QString zeros(int rows, int cols)
{
    return MatrixText::print(cv::Mat::zeros(rows, cols, CV_32F));
}

bool parse(const QString &text, int rows, int cols, cv::Mat *matrix)
{
    QVector<double> numbers;
    if (rows <= 0 || cols <= 0 || !readNumbers(text, rows, cols, &numbers))
        return false;
    // The element type must match at<double> below. Values come row by row: with 3 columns, number
    // 5 goes to row 1, column 2. *matrix is assigned after the loop, once the text has passed.
    cv::Mat read(rows, cols, CV_64F);
    for (int i = 0; i < numbers.size(); ++i)
        read.at<double>(i / cols, i % cols) = numbers.at(i);
    *matrix = read;
    return true;
}

bool hasShape(const QString &text, int rows, int cols)
{
    cv::Mat unused;
    return parse(text, rows, cols, &unused);
}

} // namespace MatrixText
