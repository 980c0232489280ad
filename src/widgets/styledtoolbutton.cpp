/*
 * Paints a button in layers: a rounded outline, four straight edges, the fill, then an icon or
 * text. The outline and edge colours are worked out from the enabled, pressed, checked and hovered
 * state on each paint, so the order of the layers decides what stays visible.
 */
#include "styledtoolbutton.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kRadius = 7;
constexpr int kEdgeInset = 8;
}

// These palette colours are read once, here; the disabled colours are looked up at each paint.
StyledToolButton::StyledToolButton(QWidget *parent)
    : QAbstractButton(parent)
    , m_backgroundColor(palette().color(QPalette::Button))
    , m_foregroundColor(palette().color(QPalette::ButtonText))
    , m_highlightColor(QColor(127, 211, 255).darker(120))
{
    setFont(QFont(QStringLiteral("微软雅黑"), 12));
}

void StyledToolButton::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
}

void StyledToolButton::enterEvent(QEvent *)
{
    m_hovered = true;
}

void StyledToolButton::leaveEvent(QEvent *)
{
    m_hovered = false;
}

QColor StyledToolButton::outlineColor() const
{
    const bool lit = isDown() || isChecked() || m_hovered;
    // A disabled button stays lit only if it is checked; hovering alone does not light it.
    if (!(isEnabled() || isChecked()) || !lit)
        return Qt::white;
    if (isDown() || isChecked())
        return m_highlightColor;
    // A factor below 100 makes lighter() darken, so the hover outline is darker than the pressed
    // one.
    return m_highlightColor.lighter(60);
}

QColor StyledToolButton::edgeColor() const
{
    if (!isEnabled())
        return palette().color(QPalette::Mid);
    if (isDown() || isChecked())
        return Qt::black;
    return palette().color(QPalette::Shadow);
}

void StyledToolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    const QRectF outline(1, 1, w - 2, h - 2);

    painter.setPen(QPen(outlineColor(), 2));
    painter.drawRoundedRect(outline, kRadius, kRadius);

    QPen edge(edgeColor(), 2);
    edge.setCapStyle(Qt::SquareCap);
    painter.setPen(edge);
    // The edges stop short of the corners, where the curved outline remains visible. Lying on the
    // widget's border, they show only the inner half of their 2 pixel pen.
    painter.drawLine(kEdgeInset, 0, w - kEdgeInset, 0);
    painter.drawLine(kEdgeInset, h, w - kEdgeInset, h);
    painter.drawLine(0, kEdgeInset, 0, h - kEdgeInset);
    painter.drawLine(w, kEdgeInset, w, h - kEdgeInset);

    QPainterPath fill;
    fill.addRoundedRect(outline, kRadius, kRadius);
    // Filled last of the shapes, this covers the inner half of the outline's pen and leaves about
    // one pixel outside it.
    painter.fillPath(fill, isEnabled() ? m_backgroundColor : palette().color(QPalette::Button));

    paintContent(painter);
}

void StyledToolButton::paintContent(QPainter &painter) const
{
    QRect content(2, 2, width() - 4, height() - 4);
    // Shifts the content 2 pixels right and down without resizing it, for a pressed-in look.
    if (isDown() || isChecked())
        content.moveTopLeft(content.topLeft() + QPoint(2, 2));

    // Text is drawn only when there is no icon; the two are not combined.
    if (icon().isNull()) {
        painter.setPen(isEnabled() ? m_foregroundColor : palette().color(QPalette::Mid));
        painter.drawText(content, Qt::AlignCenter, text());
        return;
    }
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    // The icon may offer less than the requested size, so the target takes the actual size and is
    // centred.
    const QSize actual = icon().actualSize(iconSize(), mode);
    const QPixmap pixmap = icon().pixmap(actual, mode);
    QRect target(QPoint(), actual);
    target.moveCenter(content.center());
    painter.drawPixmap(target, pixmap);
}
