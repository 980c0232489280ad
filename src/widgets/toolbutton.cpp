#include "toolbutton.h"

#include <QEvent>
#include <QPainter>

ToolButton::ToolButton(QWidget *parent)
    : QToolButton(parent)
{
    connect(this, &QToolButton::toggled, this, &ToolButton::updateLook);
    updateLook();
}

void ToolButton::enterEvent(QEvent *event)
{
    if (isEnabled()) {
        m_hovered = true;
        updateLook();
    }
    QToolButton::enterEvent(event);
}

void ToolButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    updateLook();
    QToolButton::leaveEvent(event);
}

void ToolButton::changeEvent(QEvent *event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        updateLook();
}

// The look follows the state; it is set when the state changes rather than
// while painting, since a new style sheet asks for another paint. Every state
// writes the caption in the same font, so it keeps its size and place.
void ToolButton::updateLook()
{
    const QString font = QStringLiteral(" font: %1pt \"微软雅黑\";").arg(kCaptionPointSize);
    QString look;
    if (!isEnabled())
        look = styleSheet();
    else if (m_hovered)
        look = QStringLiteral("background-color: #D0D0D0; border: 2px solid transparent;") + font;
    else if (isChecked())
        look = QStringLiteral("color: black; background-color: #D0D0D0; border: 2px solid transparent;") + font;
    else
        look = QStringLiteral("color: #7f8085; padding-top: %1px;").arg(restingTopPadding()) + font;
    if (look != styleSheet())
        setStyleSheet(look);
}

int ToolButton::captionHeight() const
{
    QFont captionFont = font();
    captionFont.setPointSize(kCaptionPointSize);
    return QFontMetrics(captionFont).height();
}

// At rest the picture and caption are lowered by up to 10 pixels, towards the
// middle of a tall button; a short one keeps that room for its caption.
int ToolButton::restingTopPadding() const
{
    if (toolButtonStyle() != Qt::ToolButtonTextUnderIcon)
        return kRestingPadding;
    const int content = iconSize().height() + kIconGap + captionHeight() + 2 * kFrameRoom;
    return qBound(0, height() - content, kRestingPadding);
}

// A button the column squeezes (a low canvas on a 1366 x 768 screen) draws
// a smaller picture rather than cut its caption.
void ToolButton::fitPictureAndCaption()
{
    if (toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
        if (!m_designedIconSize.isValid())
            m_designedIconSize = iconSize();
        const int room = height() - kIconGap - captionHeight() - 2 * kFrameRoom;
        const int side = qBound(kSmallestIcon, room, m_designedIconSize.height());
        if (side != iconSize().height())
            setIconSize(m_designedIconSize.scaled(side, side, Qt::KeepAspectRatio));
    }
    updateLook();
}

void ToolButton::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
    fitPictureAndCaption();
}

void ToolButton::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    if (isEnabled() && isChecked()) {
        QPainter painter(this);
        painter.fillRect(QRect(0, 0, 3, height()), Qt::black);
    }
}
