#pragma once

#include "layergraphicsitempic.h"

#include <QPixmap>
#include <QString>

class QSvgRenderer;

// The typed text of a text item and how it is set.
struct TextItemInfo
{
    QString text;       // empty except for text items
    QString family = QStringLiteral("黑体");   // files and codes keep the default
    double pointSize = 10;
    int align = 0;      // index of the panel's alignment list
};

// The symbols of a code item, as the panel's code combo lists them.
enum CodeType { CodeQr = 0, CodeBarcode = 1 };

// A picture rendered from an SVG file: a text item (the editor writes the
// typed text into the file), an SVG file the user placed, or a QR code or
// barcode (the editor writes the symbol into the file).
class layerGraphicsSVGItem : public layerGraphicsItemPic
{
    Q_OBJECT

public:
    layerGraphicsSVGItem(const ItemCreateInfo &info, const QString &path, const TextItemInfo &textInfo,
                         int kind);

    void copyAttributes(layerGraphicsItem *other) override;

    // Renders the file again into the item's pictures, after the editor has
    // rewritten it.
    void renderSvg();

    QString getSvgPath() const { return svgPath; }
    TextItemInfo &getTextInfo() { return textInfo; }
    const TextItemInfo &getTextInfo() const { return textInfo; }
    void setTextInfo(const TextItemInfo &info) { textInfo = info; }
    QSvgRenderer *getRenderer() const { return renderer; }
    QString getCodeText() const { return codeText; }
    void setCodeText(const QString &text) { codeText = text; }
    qint8 getCodeType() const { return codeType; }
    void setCodeType(qint8 type) { codeType = type; }
    QImage getRenderedImage() const { return renderedImage; }

private:
    QImage renderedText();
    QImage renderedCode();
    void loadRenderer();

    QString svgPath;
    TextItemInfo textInfo;
    QPixmap filePixmap;
    QSvgRenderer *renderer = nullptr;
    QImage renderedImage;
    QString codeText;
    qint8 codeType = 0;
};
