// How the animated buttons draw themselves.
#include "interactivebuttonbase.h"

#include <QPainter>
#include <QPainterPath>

using ButtonMotion::isqrt;

namespace {

// Scales the colour's own alpha by a percentage, so a translucent tint stays proportionally
// translucent: alpha 200 at progress 50 gives 100.
QColor withAlphaShare(QColor color, int progress)
{
    color.setAlpha(color.alpha() * progress / 100);
    return color;
}

// Where a picture of `length` lands along an edge of `extent` between two
// paddings, given the alignment flags of that direction.
void placeAlong(int extent, int before, int after, bool atStart, bool atEnd, bool centred,
                int &offset, int &length)
{
    // The first flag that holds wins. With extent 100, paddings 10 and 20 and length 30, the
    // offset is 10 at the start, 50 at the end and 35 when centred, where the paddings play no
    // part. With no flag the picture is stretched to the 70 pixels between the paddings, which is
    // why length is passed by reference.
    if (atStart) {
        offset = before;
    } else if (atEnd) {
        offset = extent - after - length;
    } else if (centred) {
        offset = (extent - length) / 2;
    } else {
        offset = before;
        length = extent - before - after;
    }
}

} // namespace

QPainterPath InteractiveButtonBase::backgroundPath() const
{
    QPainterPath path;
    const QRectF area(0, 0, width(), height());
    if (m_radiusX || m_radiusY)
        path.addRoundedRect(area, m_radiusX, m_radiusY);
    else
        path.addRect(area);
    return path;
}

QPainterPath InteractiveButtonBase::ripplePath(const Ripple &ripple) const
{
    // Progress sets the radius: nothing at 0 or below, the full m_rippleRadius from 100 on, and a
    // value through isqrt between them.
    double scale = 0;
    if (ripple.progress >= 100)
        scale = 1;
    else if (ripple.progress > 0)
        scale = isqrt(ripple.progress * 100) / 100.0;
    const double r = m_rippleRadius * scale;
    QPainterPath path;
    path.addEllipse(ripple.centre, r, r);
    // An ellipse could spill past rounded corners, so it is cut to the background shape. Square
    // buttons skip this, as the widget's own rectangle clips them.
    if (m_radiusX || m_radiusY)
        path = path.intersected(backgroundPath());
    return path;
}

void InteractiveButtonBase::paintEvent(QPaintEvent *event)
{
    // The stock button is painted before the painter below is opened, because a widget can have
    // only one active painter at a time. It therefore lies under everything drawn here.
    if (m_parentEnabled)
        QPushButton::paintEvent(event);
    if (!m_selfEnabled)
        return;

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QPainterPath background = backgroundPath();

    if (m_backgroundColor.alpha() != 0)
        painter.fillPath(background, shownColor(m_backgroundColor));
    if (m_borderColor.alpha() != 0 && m_borderWidth > 0) {
        // The pen straddles the path, which runs along the widget's edge, so only the inner half
        // shows on straight sides: a width of 4 leaves 2 pixels.
        painter.setPen(QPen(m_borderColor, m_borderWidth));
        painter.drawPath(background);
    }
    if (m_hoverProgress)
        painter.fillPath(background, withAlphaShare(m_hoverColor, m_hoverProgress));
    // Without ripples one tint covers the whole background, with its strength following
    // m_pressProgress.
    if (!m_waterAnimation) {
        painter.fillPath(background, withAlphaShare(m_pressColor, m_pressProgress));
    } else {
        // Progress has two meanings here: a ripple still spreading uses it as its size at full
        // press colour, a finished one as the strength of a tint over the whole background.
        for (const Ripple &ripple : qAsConst(m_ripples)) {
            if (ripple.finished)
                painter.fillPath(background, withAlphaShare(m_pressColor, ripple.progress));
            else
                painter.fillPath(ripplePath(ripple), m_pressColor);
        }
    }
    if (m_foreEnabled)
        paintFore(painter);
}

void InteractiveButtonBase::paintAddin(QPainter &painter)
{
    // Multiplied before dividing to keep precision: a 100 by 36 button gives 28. Width and height
    // fall back to this separately.
    const int automatic = qMin(width(), height()) * 4 / 5;
    int w = m_addinSize.width() > 0 ? m_addinSize.width() : automatic;
    int h = m_addinSize.height() > 0 ? m_addinSize.height() : automatic;
    int x = 0;
    int y = 0;
    placeAlong(width(), m_paddingLeft, m_paddingRight, m_addinAlignment & Qt::AlignLeft,
               m_addinAlignment & Qt::AlignRight, m_addinAlignment & Qt::AlignHCenter, x, w);
    placeAlong(height(), m_paddingTop, m_paddingBottom, m_addinAlignment & Qt::AlignTop,
               m_addinAlignment & Qt::AlignBottom, m_addinAlignment & Qt::AlignVCenter, y, h);
    painter.drawPixmap(QRect(x, y, w, h), m_addinPixmap);
}

QRect InteractiveButtonBase::foreRect() const
{
    // The offset moves the content without resizing it, so the rectangle may reach past the
    // paddings.
    const QPoint offset = m_fixedForePos ? QPoint() : m_foreOffset.toPoint();
    QRect rect(m_paddingLeft + offset.x(), m_paddingTop + offset.y(),
               width() - m_paddingLeft - m_paddingRight, height() - m_paddingTop - m_paddingBottom);
    // A click shrinks an image to half its size and back.
    if (m_alignment == Qt::AlignCenter && m_paintMode != TextMode && m_clickProgress) {
        // Each side gives up a quarter at progress 100: a width of 40 loses 10 left and right,
        // leaving 20.
        const int dx = rect.width() * m_clickProgress / 400;
        const int dy = rect.height() * m_clickProgress / 400;
        rect.adjust(dx, dy, -dx, -dy);
    }
    return rect;
}

void InteractiveButtonBase::paintFore(QPainter &painter)
{
    painter.setPen(shownColor(m_iconColor));
    // Drawn before the content, so text or image lies over it.
    if (m_addinEnabled)
        paintAddin(painter);
    paintContent(painter, foreRect());
}

void InteractiveButtonBase::paintContent(QPainter &painter, QRect rect)
{
    QFont textFont = painter.font();
    if (m_fontSize > 0)
        textFont.setPointSize(m_fontSize);

    switch (m_paintMode) {
    case NoneMode:
        break;
    case TextMode:
        painter.setPen(shownColor(m_textColor));
        painter.setFont(textFont);
        painter.drawText(rect, int(m_alignment), m_text);
        break;
    case IconMode:
        m_icon.paint(&painter, rect, m_alignment, iconMode());
        break;
    case PixmapMode:
        painter.drawPixmap(rect, m_pixmap);
        break;
    case IconTextMode:
    case PixmapTextMode: {
        const QPoint offset = m_fixedForePos ? QPoint() : m_foreOffset.toPoint();
        // Centres the image vertically: a height of 40 and an icon of 16 put it 12 below the top.
        QRect square(rect.left(), rect.top() + (rect.height() - m_iconSize) / 2, m_iconSize, m_iconSize);
        // The rectangle from foreRect() already carries the offset. Moving the image back by isqrt
        // of each component, while the text keeps the full offset, makes the two shift by
        // different amounts.
        square.translate(-isqrt(offset.x()), -isqrt(offset.y()));
        paintForeImage(&painter, square);
        const QRect textRect = rect.adjusted(m_iconSize + m_iconTextSpacing, 0, 0, 0);
        painter.setPen(shownColor(m_textColor));
        painter.setFont(textFont);
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, m_text);
        break;
    }
    }
}

// Serves the modes that put an image beside text. An icon is aligned inside the rectangle, while a
// pixmap is stretched to fill it.
void InteractiveButtonBase::paintForeImage(QPainter *painter, QRect rect)
{
    if (m_paintMode == IconMode || m_paintMode == IconTextMode)
        m_icon.paint(painter, rect, m_alignment, iconMode());
    else
        painter->drawPixmap(rect, m_pixmap);
}
