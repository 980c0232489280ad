/*
 * Turns an SVG file into the pictures a layout item shows. The constructor loads the file as a
 * pixmap, settles the item's size and creates the renderer; renderSvg() then chooses between code,
 * text and placed file and derives the display and outline pictures from the result. Codes and
 * text are drawn through the renderer, which holds what it last loaded, so a rewritten file has to
 * be loaded into it before renderSvg() is called again.
 */
#include "layergraphicssvgitem.h"

#include "utils.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {

// Text is rendered 1000 px wide; its height follows the text's ratio, but a
// very tall, narrow text must not ask for gigabytes.
constexpr int textRenderWidth = 1000;
constexpr int textRenderMaxHeight = 10000;

} // namespace

layerGraphicsSVGItem::layerGraphicsSVGItem(const ItemCreateInfo &info, const QString &path,
                                           const TextItemInfo &textInfo, int kind)
    : layerGraphicsItemPic(info, QImage(), kind)
    , svgPath(path)
    , textInfo(textInfo)
{
    if (!svgPath.isEmpty() && filePixmap.load(svgPath)) {
        if (info.size.isEmpty()) {
            // A placed file is 50 mm on its longer side.
            const int w = filePixmap.width();
            const int h = filePixmap.height();
            // The other side follows the file's ratio: 200 by 100 pixels gives 50 by 25, and 100
            // by 200 gives 25 by 50.
            size = h < w ? QSizeF(50, double(h * 50) / w) : QSizeF(double(w * 50) / h, 50);
        } else {
            filePixmap = filePixmap.scaled(int(size.width()), int(size.height()), Qt::IgnoreAspectRatio,
                                           Qt::FastTransformation);
        }
        loadRenderer();
    }
    svgFileSource = textInfo.text.isEmpty();
    if (kind == KindCode)
        codeText = QStringLiteral("123456");
}

void layerGraphicsSVGItem::loadRenderer()
{
    renderer = new QSvgRenderer(this);
    if (!renderer->load(svgPath))
        return;
    renderSvg();
    setEqualProportion(true);
    setObjectName(QFileInfo(svgPath).fileName());
}

void layerGraphicsSVGItem::copyAttributes(layerGraphicsItem *other)
{
    // Any SVG item will do as a source, whatever its kind; another sort of item leaves this one
    // unchanged.
    const auto *svgItem = dynamic_cast<const layerGraphicsSVGItem *>(other);
    if (!svgItem)
        return;
    layerGraphicsItemPic::copyAttributes(other);
    svgPath = svgItem->svgPath;
    textInfo = svgItem->textInfo;
    filePixmap = svgItem->filePixmap;
    codeText = svgItem->codeText;
    codeType = svgItem->codeType;
    // A renderer of its own: the copy stays drawable when its source is gone.
    if (svgItem->renderer) {
        delete renderer;
        renderer = new QSvgRenderer(svgPath, this);
    }
}

void layerGraphicsSVGItem::renderSvg()
{
    Utils *utils = Utils::getInstance();
    QImage image;
    if (kind == KindCode)
        image = renderedCode();
    else if (!textInfo.text.isEmpty())
        image = renderedText();
    else
        image = utils->transparentToWhite(filePixmap.toImage());
    // With nothing to render, the pictures of the last successful call stay in place.
    if (image.isNull())
        return;
    sourceImage = image;
    displayImage = utils->whiteToTransparent(image);
    outlineImage = utils->cropToContent(image);
    renderedImage = image;
}

QImage layerGraphicsSVGItem::renderedCode()
{
    if (!renderer || filePixmap.isNull())
        return QImage();
    filePixmap.fill(Qt::white);
    QPainter painter(&filePixmap);
    renderer->render(&painter, QRectF(filePixmap.rect()));
    // The painter has to let go of the pixmap before the pixmap is read.
    painter.end();
    return Utils::getInstance()->whiteToTransparent(filePixmap.toImage());
}

QImage layerGraphicsSVGItem::renderedText()
{
    const double ratio = size.width() / size.height();
    // A height of zero makes the ratio infinite or NaN, which must not reach the division below.
    if (!std::isfinite(ratio) || ratio <= 0 || !renderer)
        return QImage();
    const double height = std::trunc(textRenderWidth / ratio);
    // A ratio of 4 gives 1000 by 250 pixels; 0.05 would ask for 20000 rows and is held at 10000,
    // and a ratio of 2000 still gets one row.
    filePixmap = QPixmap(textRenderWidth, int(qBound(1.0, height, double(textRenderMaxHeight))));
    filePixmap.fill(Qt::white);
    QPainter painter(&filePixmap);
    renderer->render(&painter, QRectF(filePixmap.rect()));
    painter.end();
    return filePixmap.toImage();
}
