#pragma once

#include "gallerytiledata.h"
#include "waterzoombutton.h"

// One tile of the job library: a picture (or a caption) in a rounded frame.
// Hovering lets the frame grow to the whole tile and darkens it slightly,
// pressing darkens it more; both move with short animations. A double click
// reports the tile's path.
class GalleryPhotoWidget : public WaterZoomButton
{
    Q_OBJECT
    Q_PROPERTY(double m_borderW READ borderW WRITE setBorderW)
    Q_PROPERTY(double m_pressValue READ pressValue WRITE setPressValue)

public:
    // The size of the tile built last: every cell of a grid takes it.
    static int tileWidth;
    static int tileHeight;
    static const int tileSpacingX = 10;
    static const int tileSpacingY = 10;
    static constexpr int animationDuration = 200;

    explicit GalleryPhotoWidget(const galleryTileData &data, QWidget *parent = nullptr);
    ~GalleryPhotoWidget() override;

    QString path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    bool isFile() const { return m_isFile; }
    QPixmap picture() const { return m_picture; }
    QString text1() const { return m_text1; }
    QString text2() const { return m_text2; }

    // Share of the rest inset the frame keeps: 1 at rest, 0 while hovered.
    double borderW() const { return m_borderW; }
    void setBorderW(double share);
    // 0 at rest, 0.4 hovered, 1 pressed.
    double pressValue() const { return m_pressValue; }
    void setPressValue(double value);

    int shadeAlpha() const { return int(m_pressValue * 127); }

    // Qt tells a widget that the pointer came or went only when the pointer
    // moves, not when the widget slides: after a slide the tile takes up or
    // drops its hover by where the pointer is.
    void followPointer();
    QRect frameRect() const;

signals:
    void doubleClickFile(const QString &path);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void animate(const char *property, double target);

    bool m_entered = false;
    bool m_pressedHere = false;
    QPixmap m_picture;
    QString m_path;
    bool m_isFile = false;
    double m_scale = 1.0;
    QString m_text1;
    QString m_text2;
    QString m_caption;
    double m_borderW = 1.0;
    double m_pressValue = 0.0;
    double m_borderValue = 0.0;
};
