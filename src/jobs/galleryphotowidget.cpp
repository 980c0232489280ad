#include "galleryphotowidget.h"

#include "gallerygeometry.h"

#include <QCursor>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

int GalleryPhotoWidget::tileWidth = 140;
int GalleryPhotoWidget::tileHeight = 200;

namespace {
constexpr double kCornerRadius = 5;
}

GalleryPhotoWidget::GalleryPhotoWidget(const galleryTileData &data, QWidget *parent)
    : WaterZoomButton(QString(), parent)
    , m_picture(data.pixmap)
    , m_path(data.path)
    , m_isFile(data.isFile)
    , m_scale(data.scale)
    , m_text1(data.text1)
    , m_text2(data.text2)
    , m_borderValue(data.borderValue)
{
    setObjectName(QStringLiteral("GalleryPhotoWidget"));
    tileWidth = data.width;
    tileHeight = data.height;
    setFixedSize(data.width, data.height);
}

GalleryPhotoWidget::~GalleryPhotoWidget() = default;

void GalleryPhotoWidget::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void GalleryPhotoWidget::setBorderW(double share)
{
    m_borderW = share;
    update();
}

void GalleryPhotoWidget::setPressValue(double value)
{
    m_pressValue = value;
    update();
}

QRect GalleryPhotoWidget::frameRect() const
{
    return galleryFrameRect(rect(), m_borderValue, m_borderW);
}

// A fresh animation from where the value is now; one still running on the
// same property is stopped by Qt when this one starts.
void GalleryPhotoWidget::animate(const char *property, double target)
{
    auto *animation = new QPropertyAnimation(this, property, this);
    animation->setDuration(animationDuration);
    animation->setStartValue(this->property(property));
    animation->setEndValue(target);
    animation->setEasingCurve(QEasingCurve::OutQuad);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void GalleryPhotoWidget::enterEvent(QEvent *event)
{
    if (m_entered)
        return;
    animate("m_borderW", 0.0);
    animate("m_pressValue", 0.4);
    m_entered = true;
    QPushButton::enterEvent(event);
}

void GalleryPhotoWidget::leaveEvent(QEvent *event)
{
    animate("m_borderW", 1.0);
    animate("m_pressValue", 0.0);
    m_entered = false;
    QPushButton::leaveEvent(event);
}

void GalleryPhotoWidget::followPointer()
{
    const bool over = rect().contains(mapFromGlobal(QCursor::pos()));
    if (over == m_entered)
        return;
    QEvent crossing(over ? QEvent::Enter : QEvent::Leave);
    if (over)
        enterEvent(&crossing);
    else
        leaveEvent(&crossing);
}

void GalleryPhotoWidget::mousePressEvent(QMouseEvent *event)
{
    m_pressedHere = true;
    animate("m_pressValue", 1.0);
    QPushButton::mousePressEvent(event);
}

void GalleryPhotoWidget::mouseReleaseEvent(QMouseEvent *event)
{
    animate("m_pressValue", 0.4);
    QPushButton::mouseReleaseEvent(event);
}

// A click on a folder tile replaces the page, and the new tiles slide in
// under the pointer: the second half of that double click must not open
// whichever job happens to pass there. Only a tile that took the first
// press reports it.
void GalleryPhotoWidget::mouseDoubleClickEvent(QMouseEvent *)
{
    if (m_pressedHere)
        emit doubleClickFile(m_path);
}

void GalleryPhotoWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRect frame = frameRect();
    QPainterPath outline;
    outline.addRoundedRect(frame, kCornerRadius, kCornerRadius);
    painter.setClipPath(outline);
    painter.fillPath(outline, Qt::white);
    if (!m_picture.isNull())
        painter.drawPixmap(galleryPictureRect(frame, m_picture.size(), m_scale, m_isFile), m_picture);
    painter.fillPath(outline, QColor(0, 0, 0, shadeAlpha()));
    painter.drawText(frame, Qt::AlignCenter, m_caption);
}
