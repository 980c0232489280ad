#include "svgdocument.h"

#include "svglimits.h"
#include "svgroot.h"

#include <QPainter>
#include <QStringList>

namespace {

QImage Blank(int width, int height, bool jpeg)
{
    QImage image(width, height, jpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (!image.isNull())
        image.fill(jpeg ? Qt::white : Qt::transparent);
    return image;
}

// Only a plain decimal integer counts: "600px", "600.5" and "100%" give 0.
int WholeNumber(const QString &text)
{
    return text.toInt();
}

// The picture size: the root's width and height, or else its viewBox size
// when that has exactly four parts.
QSize PictureSize(CSVGElement *root)
{
    int width = WholeNumber(QString::fromStdWString(root->GetAttribute(L"width")));
    int height = WholeNumber(QString::fromStdWString(root->GetAttribute(L"height")));
    if (width < 2 || height < 2) {
        QString viewBox = QString::fromStdWString(root->GetAttribute(L"viewBox"));
        viewBox.replace(QLatin1Char(' '), QLatin1Char(',')).replace(QLatin1Char(';'), QLatin1Char(','));
        const QStringList parts = viewBox.split(QLatin1Char(','), Qt::KeepEmptyParts);
        if (parts.size() == 4) {
            width = WholeNumber(parts[2]);
            height = WholeNumber(parts[3]);
        }
    }
    return QSize(width, height);
}

} // namespace

QImage CSVGDocument::RenderToImage(const std::wstring &svgText, const std::wstring &format)
{
    const bool jpeg = format == L"jpg";
    CSVGDocument document;
    if (!document.LoadFromBuff(svgText) || !document.GetRoot())
        return Blank(32, 32, jpeg);
    CSVGElementSVG *root = document.GetRoot();
    const QSize size = PictureSize(root);
    // A size from the file is refused beyond the picture limit, as one of 0 is.
    if (size.isEmpty() || int64_t(size.width()) * size.height() > SVGLimits::MaxPicturePixels)
        return QImage();
    QImage image = Blank(size.width(), size.height(), jpeg);
    if (image.isNull())
        return image;
    document.UpdateGeometry();
    QPainter painter(&image);
    painter.resetTransform();
    for (CSVGElement *child : root->Children()) {
        if (child->IsShape())
            static_cast<CSVGElementShape *>(child)->Paint(&painter, CSVGMatrix());
    }
    return image;
}
