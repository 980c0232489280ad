/*
 * Reads the text of a transform attribute into a list of transform objects. The text is cut at its
 * closing brackets, each piece is matched by the function name it contains, and its numbers are
 * taken from behind the opening bracket. Pieces that yield no object are dropped, and the others
 * keep their order.
 */
#include "standalonetransforms.h"

#include <QRegularExpression>
#include <QVector>

namespace {

// Arguments may be separated by commas, blanks or both, as SVG allows; a
// piece that is no number reads as 0.
QVector<double> transformArguments(const QString &piece)
{
    // Without a bracket indexOf gives -1, and mid(0) then keeps the whole piece.
    const int open = piece.indexOf(QLatin1Char('('));
    const QString arguments = piece.mid(open + 1);
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    QVector<double> numbers;
    for (const QString &word : arguments.split(separators, Qt::SkipEmptyParts))
        numbers.append(word.toDouble());
    return numbers;
}

// Supplies the optional arguments: rotate(45) turns about (0, 0), and translate(5) leaves y alone.
double argumentOrZero(const QVector<double> &numbers, int index)
{
    return index < numbers.size() ? numbers.at(index) : 0.0;
}

std::shared_ptr<AbstractTransform> transformOf(const QString &piece)
{
    if (piece.contains(QLatin1String("translate"))) {
        const QVector<double> n = transformArguments(piece);
        return std::make_shared<Translate>(argumentOrZero(n, 0), argumentOrZero(n, 1));
    }
    if (piece.contains(QLatin1String("rotate"))) {
        const QVector<double> n = transformArguments(piece);
        return std::make_shared<RotationTransform>(argumentOrZero(n, 0), argumentOrZero(n, 1),
                                                   argumentOrZero(n, 2));
    }
    if (piece.contains(QLatin1String("matrix"))) {
        const QVector<double> n = transformArguments(piece);
        if (n.size() < 6)
            return nullptr; // an incomplete matrix means nothing
        return std::make_shared<Matrix3x3>(n[0], n[1], n[2], n[3], n[4], n[5]);
    }
    if (piece.contains(QLatin1String("scale"))) {
        const QVector<double> n = transformArguments(piece);
        const double sx = argumentOrZero(n, 0);
        // A single factor serves both axes: scale(2) equals scale(2, 2).
        return std::make_shared<Scale>(sx, n.size() > 1 ? n[1] : sx);
    }
    return nullptr;
}

} // namespace

TransformList parseTransform(const QString &text)
{
    TransformList transforms;
    // "scale(2) rotate(90)" splits into "scale(2", " rotate(90" and an empty tail, which gives no
    // transform.
    for (const QString &piece : text.split(QLatin1Char(')'))) {
        if (auto transform = transformOf(piece.simplified()))
            transforms.append(transform);
    }
    return transforms;
}
