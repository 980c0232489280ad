#pragma once

#include "layergraphicsitem.h"

#include <QImage>

// How a picture is engraved.
enum PictureMode : int {
    BlackWhite = 0,
    Line2lineGray = 1,
    Outline = 2,
    GrayScale = 3,   // engraved as an error-diffusion dither
};

// A bitmap picture on the canvas. It keeps the imported picture and the
// settings that turn it into the picture shown and engraved; the editor
// window does the turning.
class layerGraphicsItemPic : public layerGraphicsItem
{
    Q_OBJECT

public:
    layerGraphicsItemPic(const ItemCreateInfo &info, const QImage &image);

    void copyAttributes(layerGraphicsItem *other) override;
    void paintShape(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QImage getSourceImage() const { return sourceImage; }
    void setSourceImage(const QImage &image) { sourceImage = image; }
    QImage getDisplayImage() const { return displayImage; }
    void setDisplayImage(const QImage &image);
    QImage getOutlineImage() const { return outlineImage; }
    void setOutlineImage(const QImage &image) { outlineImage = image; }
    bool getSvgFileSource() const { return svgFileSource; }
    void setSvgFileSource(bool on) { svgFileSource = on; }
    int getPictureMode() const { return pictureMode; }
    void setPictureMode(int mode) { pictureMode = mode; }
    bool getLeftRightFlip() const { return leftRightFlip; }
    void setLeftRightFlip(bool on) { leftRightFlip = on; }
    bool getUpDownFlip() const { return upDownFlip; }
    void setUpDownFlip(bool on) { upDownFlip = on; }
    bool getInvertColor() const { return invertColor; }
    void setInvertColor(bool on) { invertColor = on; }
    int getAccuracy() const { return accuracy; }
    void setAccuracy(int value) { accuracy = value; }
    int getBrightness() const { return brightness; }
    void setBrightness(int value) { brightness = value; }
    int getContrastRatio() const { return contrastRatio; }
    void setContrastRatio(int value) { contrastRatio = value; }

protected:
    // For the SVG items, which pass their own kind.
    layerGraphicsItemPic(const ItemCreateInfo &info, const QImage &image, int kind);

    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

    QImage sourceImage;
    QImage displayImage;
    QImage outlineImage;
    bool svgFileSource = false;
    int pictureMode = BlackWhite;
    bool leftRightFlip = false;
    bool upDownFlip = false;
    bool invertColor = false;
    int accuracy = 10;
    int brightness = 0;
    int contrastRatio = 10;
};
