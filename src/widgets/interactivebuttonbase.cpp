/*
 * Holds the button's content and looks, and works out the paint mode from what has been set so
 * far. The text, icon and picture setters move the mode from one state to the next, store the
 * content and ask for a repaint; they also pass it to the standard button when that is enabled.
 * Pictures are stored already tinted in the icon colour. Both constructors go through one setup,
 * which links the timer and the click signal to the animation but leaves the timer stopped.
 */
#include "interactivebuttonbase.h"

#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {
constexpr Qt::Alignment kBesideText = Qt::AlignLeft | Qt::AlignVCenter;
}

InteractiveButtonBase::InteractiveButtonBase(QWidget *parent)
    : QPushButton(parent)
    , m_anchorTimer(new QTimer(this))
{
    setUp();
}

InteractiveButtonBase::InteractiveButtonBase(const QString &text, QWidget *parent)
    : QPushButton(parent)
    , m_anchorTimer(new QTimer(this))
{
    setUp();
    setText(text);
}

InteractiveButtonBase::~InteractiveButtonBase() = default;

void InteractiveButtonBase::setUp()
{
    // Without tracking, Qt reports moves just while a button is held, and the content could not
    // trail a hovering mouse.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    m_anchorTimer->setInterval(kTickMs);
    connect(m_anchorTimer, &QTimer::timeout, this, &InteractiveButtonBase::anchorTimeOut);
    connect(this, &QPushButton::clicked, this, &InteractiveButtonBase::slotClicked);
}

// ---- properties ------------------------------------------------------------

void InteractiveButtonBase::setParentEnabled(bool enabled)
{
    m_parentEnabled = enabled;
    copyContentToStandardButton();
}

void InteractiveButtonBase::copyContentToStandardButton()
{
    if (!m_parentEnabled)
        return;
    if (m_paintMode == TextMode || m_paintMode == IconTextMode || m_paintMode == PixmapTextMode)
        QPushButton::setText(m_text);
    if (m_paintMode == IconMode || m_paintMode == IconTextMode)
        QPushButton::setIcon(m_icon);
    if (m_paintMode == PixmapMode || m_paintMode == PixmapTextMode)
        QPushButton::setIcon(QIcon(m_pixmap));
}

void InteractiveButtonBase::setIconColor(const QColor &color)
{
    m_iconColor = color;
    // The stored picture is tinted again; its old colour does not matter, since the tint takes
    // just the opacity from it.
    if (m_paintMode == PixmapMode || m_paintMode == PixmapTextMode)
        m_pixmap = tinted(m_pixmap);
    if (m_addinEnabled)
        m_addinPixmap = tinted(m_addinPixmap);
    update();
}

void InteractiveButtonBase::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void InteractiveButtonBase::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void InteractiveButtonBase::setIconPaddingProper(double proportion)
{
    m_iconPaddingProper = proportion;
    // A 100 x 40 button with 0.2 gets 8 on each side. A resize computes it again, but just for a
    // button that shows an image alone.
    const int padding = int(qMin(width(), height()) * proportion);
    m_paddingLeft = m_paddingTop = m_paddingRight = m_paddingBottom = padding;
    update();
}

void InteractiveButtonBase::setRadius(int radius)
{
    setRadius(radius, radius);
}

void InteractiveButtonBase::setRadius(int x, int y)
{
    m_radiusX = x;
    m_radiusY = y;
}

void InteractiveButtonBase::setFontSize(int points)
{
    m_fontSize = points;
    // Zero or less leaves the widget's font alone.
    if (points > 0) {
        QFont f = font();
        f.setPointSize(points);
        setFont(f);
    }
    update();
}

// ---- content ---------------------------------------------------------------

// An image joins the text: beside it, left-aligned, one text line high; an
// image on its own sits in the middle.
void InteractiveButtonBase::adoptImageMode(PaintMode withText, PaintMode alone)
{
    if (m_text.isEmpty()) {
        m_paintMode = alone;
        m_alignment = Qt::AlignCenter;
        return;
    }
    m_paintMode = withText;
    m_alignment = kBesideText;
    m_iconSize = fontMetrics().lineSpacing();
}

void InteractiveButtonBase::setText(const QString &text)
{
    m_text = text;
    // Text on a bare button gives TextMode, and text on an icon gives IconTextMode. A mode that
    // already includes text stays as it is, even when the new text is empty.
    switch (m_paintMode) {
    case NoneMode:
        m_paintMode = TextMode;
        m_alignment = Qt::AlignCenter;
        break;
    case PixmapMode:
        if (m_pixmap.isNull()) {
            m_paintMode = TextMode;
        } else {
            adoptImageMode(PixmapTextMode, PixmapMode);
        }
        break;
    case IconMode:
        if (text.isEmpty())
            m_alignment = Qt::AlignCenter;
        else if (m_icon.isNull())
            m_paintMode = TextMode;
        else
            adoptImageMode(IconTextMode, IconMode);
        break;
    default:
        break;
    }
    if (m_parentEnabled)
        QPushButton::setText(text);
    // The width depends on the text and the mode, so both must be settled first.
    if (m_textDynamicSize)
        adjustMinimumSize();
    update();
}

void InteractiveButtonBase::setIconPath(const QString &path)
{
    setIcon(QIcon(path));
}

void InteractiveButtonBase::setIcon(const QIcon &icon)
{
    // An icon and a picture exclude each other, so the picture is emptied when an icon replaces
    // it; setPixmap() does the reverse.
    switch (m_paintMode) {
    case PixmapTextMode:
        m_pixmap = QPixmap();
        adoptImageMode(IconTextMode, IconMode);
        break;
    case TextMode:
        adoptImageMode(IconTextMode, IconMode);
        break;
    case PixmapMode:
        m_pixmap = QPixmap();
        m_paintMode = IconMode;
        break;
    case IconTextMode:
        // setText() keeps this mode when the text is cleared, so the change to a centred icon
        // happens here.
        if (m_text.isEmpty()) {
            m_paintMode = IconMode;
            m_alignment = Qt::AlignCenter;
        }
        break;
    case NoneMode:
        m_paintMode = IconMode;
        m_alignment = Qt::AlignCenter;
        break;
    case IconMode:
        break;
    }
    m_icon = icon;
    if (m_parentEnabled)
        QPushButton::setIcon(icon);
    update();
}

void InteractiveButtonBase::setPixmapPath(const QString &path)
{
    setPixmap(QPixmap(path));
}

void InteractiveButtonBase::setPixmap(const QPixmap &pixmap)
{
    switch (m_paintMode) {
    case NoneMode:
        m_paintMode = PixmapMode;
        break;
    case IconMode:
        m_icon = QIcon();
        m_paintMode = PixmapMode;
        break;
    case IconTextMode:
        m_icon = QIcon();
        adoptImageMode(PixmapTextMode, PixmapMode);
        break;
    case TextMode:
        adoptImageMode(PixmapTextMode, PixmapMode);
        break;
    default:
        break;
    }
    m_pixmap = tinted(pixmap);
    if (m_parentEnabled)
        QPushButton::setIcon(QIcon(pixmap));
    update();
}

void InteractiveButtonBase::setAddinPixmap(const QPixmap &pixmap, int alignment, QSize size)
{
    m_addinPixmap = tinted(pixmap);
    m_addinEnabled = true;
    m_addinAlignment = Qt::Alignment(alignment);
    m_addinSize = size;
    update();
}

void InteractiveButtonBase::adjustMinimumSize()
{
    QFont measured = font();
    // With a size of its own, the text is measured in the application's default font at that size,
    // not in the widget's font.
    if (m_fontSize > 0) {
        measured = QFont();
        measured.setPointSize(m_fontSize);
    }
    const QFontMetrics metrics(measured);
    const int textWidth = metrics.horizontalAdvance(m_text);
    int iconPart = 0;
    // The comparison relies on the order of PaintMode. Icon 16, gap 4, paddings 4 and 4 and a text
    // of 50 give a width of 78, before the isqrt() allowance.
    if (m_paintMode >= IconMode && !m_icon.isNull()) {
        iconPart = m_iconSize;
        if (m_iconSize != 0 && !m_text.isEmpty())
            iconPart += m_iconTextSpacing;
    }
    setMinimumWidth(iconPart + m_paddingLeft + textWidth + m_paddingRight
                    + ButtonMotion::isqrt(textWidth / 2));
    setMinimumHeight(metrics.lineSpacing() + m_paddingTop + m_paddingBottom);
}

bool InteractiveButtonBase::containsPointF(QPointF point) const
{
    // The edges count as inside, so x equal to width() still passes; rounded corners are not
    // considered.
    return point.x() >= 0 && point.x() <= width() && point.y() >= 0 && point.y() <= height();
}

bool InteractiveButtonBase::containsPoint(QPoint point) const
{
    return containsPointF(QPointF(point));
}

void InteractiveButtonBase::simulateClick(bool state, bool onlyWhenCursorOutside)
{
    if (state == m_stateMark)
        return;
    if (onlyWhenCursorOutside && containsPoint(mapFromGlobal(QCursor::pos())))
        return;
    const QPointF centre(width() / 2, height() / 2);
    const QPointF global = mapToGlobal(centre.toPoint());
    // The events go straight to the handlers, so the press effects run as for a real mouse. The
    // centre lies within the button, so Qt takes the pair as a click. The press must come first,
    // since the release handler acts on m_pressing.
    QMouseEvent press(QEvent::MouseButtonPress, centre, centre, global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    mousePressEvent(&press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, centre, global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    mouseReleaseEvent(&release);
    // The press has switched hovering on, and leaving at once lets it fade. The handler does not
    // use its argument, so null is allowed.
    leaveEvent(nullptr);
}

void InteractiveButtonBase::slotCloseState()
{
    m_stateMark = false;
    update();
}

// ---- colours ---------------------------------------------------------------

QColor InteractiveButtonBase::shownColor(QColor color) const
{
    if (!isEnabled())
        color.setAlpha(color.alpha() / 2);
    return color;
}

// The picture in the icon colour: every pixel keeps its own opacity.
QPixmap InteractiveButtonBase::tinted(const QPixmap &pixmap) const
{
    if (pixmap.isNull())
        return pixmap;
    QPixmap result(pixmap.size());
    // The same ratio makes the copy pixel for pixel on a dense screen.
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawPixmap(0, 0, pixmap);
    // SourceIn multiplies the fill by the opacity already drawn, so the picture becomes a shape in
    // one colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), shownColor(m_iconColor));
    return result;
}

QIcon::Mode InteractiveButtonBase::iconMode() const
{
    // The order is the priority: a disabled button that is also hovered shows the disabled icon.
    if (!isEnabled())
        return QIcon::Disabled;
    if (m_stateMark)
        return QIcon::Selected;
    if (m_hovering || m_pressing)
        return QIcon::Active;
    return QIcon::Normal;
}

QPointF InteractiveButtonBase::ownCentre() const
{
    // geometry() is in the parent's coordinates, hence the subtraction. A button 100 wide at x = 0
    // gets 49 here, while width() / 2 gives 50.
    return QPointF(geometry().center() - geometry().topLeft());
}

void InteractiveButtonBase::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() != QEvent::EnabledChange || m_paintMode != PixmapMode)
        return;
    const int alpha = m_iconColor.alpha();
    m_iconColor.setAlpha(isEnabled() ? qMin(255, alpha * 2) : alpha / 2);
    m_pixmap = tinted(m_pixmap);
}
