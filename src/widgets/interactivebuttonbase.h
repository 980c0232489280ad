/*
 * Joins groups of state that meet in the timer tick. Mouse and focus handlers record flags,
 * positions and times; the tick turns those into progress values from 0 to 100, ripples and a
 * content offset, then asks for a repaint. The setters work on a separate group, the content and
 * its looks. The names setText(), text() and setIcon() hide the non-virtual ones of Qt's button,
 * so a call through a QPushButton pointer reaches the standard label and not this content.
 */
#pragma once

#include "buttonmotion.h"

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QPushButton>

#include <memory>

class QTimer;

// The animated push button of the interface. It paints itself: a background,
// a hover tint, water ripples that grow from where it was pressed, a border,
// and its content (text, icon or picture) which trails the mouse a little and
// shrinks briefly on a click. One 10 ms timer drives everything, and runs only
// while something moves.
class InteractiveButtonBase : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(bool self_enabled READ selfEnabled WRITE setSelfEnabled)
    Q_PROPERTY(bool parent_enabled READ parentEnabled WRITE setParentEnabled)
    Q_PROPERTY(bool fore_enabled READ foreEnabled WRITE setForeEnabled)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString icon_path READ iconPath WRITE setIconPath)
    Q_PROPERTY(QString pixmap_path READ pixmapPath WRITE setPixmapPath)
    Q_PROPERTY(QColor icon_color READ iconColor WRITE setIconColor)
    Q_PROPERTY(QColor text_color READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor background_color READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor border_color READ borderColor WRITE setBorderColor)
    Q_PROPERTY(QColor hover_color READ hoverColor WRITE setHoverColor)
    Q_PROPERTY(QColor press_color READ pressColor WRITE setPressColor)
    Q_PROPERTY(int hover_duration READ hoverDuration WRITE setHoverDuration)
    Q_PROPERTY(int press_duration READ pressDuration WRITE setPressDuration)
    Q_PROPERTY(int click_duration READ clickDuration WRITE setClickDuration)
    Q_PROPERTY(double icon_padding_proper READ iconPaddingProper WRITE setIconPaddingProper)
    Q_PROPERTY(int radius READ radius WRITE setRadius)
    Q_PROPERTY(int border_width READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(bool fixed_fore_pos READ fixedForePos WRITE setFixedForePos)
    Q_PROPERTY(bool text_dynamic_size READ textDynamicSize WRITE setTextDynamicSize)
    Q_PROPERTY(bool leave_after_clicked READ leaveAfterClicked WRITE setLeaveAfterClicked)
    Q_PROPERTY(bool show_animation READ showAnimation WRITE setShowAnimation)
    Q_PROPERTY(bool water_animation READ waterAnimation WRITE setWaterAnimation)
    Q_PROPERTY(int font_size READ fontSize WRITE setFontSize)

public:
    // The order matters: adjustMinimumSize() takes each mode from IconMode on as one with an
    // image.
    enum PaintMode { NoneMode, TextMode, IconMode, PixmapMode, IconTextMode, PixmapTextMode };

    static constexpr int kTickMs = 10;
    // At 5 per tick a progress goes from 0 to 100 in 20 ticks, about 200 ms.
    static constexpr int kProgressStep = 5;

    explicit InteractiveButtonBase(QWidget *parent = nullptr);
    InteractiveButtonBase(const QString &text, QWidget *parent = nullptr);
    ~InteractiveButtonBase() override;

    // Properties.
    bool selfEnabled() const { return m_selfEnabled; }
    void setSelfEnabled(bool enabled) { m_selfEnabled = enabled; }
    bool parentEnabled() const { return m_parentEnabled; }
    void setParentEnabled(bool enabled);
    bool foreEnabled() const { return m_foreEnabled; }
    void setForeEnabled(bool enabled) { m_foreEnabled = enabled; }
    QString text() const { return m_text; }
    // The path is not stored, just the icon made from it, so reading the property gives an empty
    // string.
    QString iconPath() const { return QString(); }
    QString pixmapPath() const { return QString(); }
    QColor iconColor() const { return m_iconColor; }
    void setIconColor(const QColor &color);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color) { m_borderColor = color; }
    QColor hoverColor() const { return m_hoverColor; }
    void setHoverColor(const QColor &color) { m_hoverColor = color; }
    QColor pressColor() const { return m_pressColor; }
    void setPressColor(const QColor &color) { m_pressColor = color; }
    int hoverDuration() const { return m_hoverDuration; }
    void setHoverDuration(int ms) { m_hoverDuration = ms; }
    int pressDuration() const { return m_pressDuration; }
    void setPressDuration(int ms) { m_pressDuration = ms; }
    int clickDuration() const { return m_clickDuration; }
    void setClickDuration(int ms) { m_clickDuration = ms; }
    double iconPaddingProper() const { return m_iconPaddingProper; }
    void setIconPaddingProper(double proportion);
    // With different x and y radii this reports the larger one.
    int radius() const { return qMax(m_radiusX, m_radiusY); }
    void setRadius(int radius);
    void setRadius(int x, int y);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width) { m_borderWidth = width; }
    bool fixedForePos() const { return m_fixedForePos; }
    void setFixedForePos(bool fixed) { m_fixedForePos = fixed; }
    bool textDynamicSize() const { return m_textDynamicSize; }
    void setTextDynamicSize(bool dynamic) { m_textDynamicSize = dynamic; }
    bool leaveAfterClicked() const { return m_leaveAfterClicked; }
    void setLeaveAfterClicked(bool leave) { m_leaveAfterClicked = leave; }
    bool showAnimation() const { return m_showAnimation; }
    void setShowAnimation(bool show) { m_showAnimation = show; }
    bool waterAnimation() const { return m_waterAnimation; }
    void setWaterAnimation(bool water) { m_waterAnimation = water; }
    int fontSize() const { return m_fontSize; }
    void setFontSize(int points);

    // Content.
    PaintMode paintMode() const { return m_paintMode; }
    Qt::Alignment contentAlignment() const { return m_alignment; }
    int contentIconSize() const { return m_iconSize; }
    QPixmap pixmap() const { return m_pixmap; }
    void adjustMinimumSize();

    virtual void setText(const QString &text);
    virtual void setIconPath(const QString &path);
    virtual void setIcon(const QIcon &icon);
    virtual void setPixmapPath(const QString &path);
    virtual void setPixmap(const QPixmap &pixmap);
    virtual void setAddinPixmap(const QPixmap &pixmap, int alignment, QSize size);
    virtual void simulateClick(bool state, bool onlyWhenCursorOutside);
    virtual bool containsPointF(QPointF point) const;
    virtual bool containsPoint(QPoint point) const;

signals:
    void showAniFinished();
    void hideAniFinished();
    // Comes at the end of the click effect, when the click progress has fallen back to 0.
    void pressAppearAniFinished();
    // Comes earlier, at the peak, when the click progress has risen to 100.
    void pressDisappearAniFinished();
    void jitterAniFinished();
    void doubleClicked();
    // Needs a release closer to the press than Qt's drag distance, with no other button held.
    void rightClicked();
    void signalFocusIn();
    void signalFocusOut();
    void signalMouseEnter();
    // Comes when the hover progress reaches 100, not at the moment of entry.
    void signalMouseEnterLater();
    void signalMouseLeave();
    void signalMouseLeaveLater();
    // The event belongs to the caller of the handler and must not be kept after the slot returns.
    void signalMousePress(QMouseEvent *event);
    // Carries a copy made at the press and sent once the press has fully shown. The copy is
    // deleted right after the emission, so a queued slot would get a dangling pointer.
    void signalMousePressLater(QMouseEvent *event);
    void signalMouseRelease(QMouseEvent *event);
    // The same kind of short-lived copy, sent when the trace of the press is gone.
    void signalMouseReleaseLater(QMouseEvent *event);

public slots:
    virtual void anchorTimeOut();
    virtual void slotClicked();
    void slotCloseState();

protected:
    // One water ring: it grows to 100, waits there while the button is held, then fades back to 0
    // and is removed.
    struct Ripple
    {
        QPointF centre;
        int progress = 0;
        qint64 pressTime = 0;
        qint64 releaseTime = 0;   // 0 while the button is still held
        // Set when the fade starts; it has a meaning just while finished is true.
        qint64 finishTime = 0;
        bool finished = false;
    };

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

    virtual QPainterPath backgroundPath() const;
    virtual QPainterPath ripplePath(const Ripple &ripple) const;
    virtual void paintForeImage(QPainter *painter, QRect rect);

    void buildJitter();
    QPixmap tinted(const QPixmap &pixmap) const;
    QColor shownColor(QColor color) const;   // alpha halved while disabled
    QIcon::Mode iconMode() const;
    QPointF ownCentre() const;

    // Content.
    PaintMode m_paintMode = NoneMode;
    QString m_text;
    QIcon m_icon;
    QPixmap m_pixmap;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    int m_iconSize = 16;
    int m_iconTextSpacing = 4;
    int m_paddingLeft = 4;
    int m_paddingTop = 4;
    int m_paddingRight = 4;
    int m_paddingBottom = 4;
    // Zero means the widget's font decides.
    int m_fontSize = 0;

    bool m_addinEnabled = false;
    QPixmap m_addinPixmap;
    Qt::Alignment m_addinAlignment;
    QSize m_addinSize;

    // Switches.
    bool m_selfEnabled = true;
    bool m_parentEnabled = false;
    bool m_foreEnabled = true;
    bool m_fixedForePos = false;
    bool m_textDynamicSize = false;
    // Makes a release count as leaving, even with the mouse still over the button.
    bool m_leaveAfterClicked = false;
    // Chooses between ripples and a plain press tint, and with it what sends the delayed press and
    // release signals.
    bool m_waterAnimation = true;
    bool m_showAnimation = false;
    // While set, iconMode() gives the selected icon unless the button is disabled.
    bool m_stateMark = false;

    // Colours and geometry.
    QColor m_iconColor{0, 0, 0, 255};
    QColor m_textColor{0, 0, 0, 255};
    QColor m_backgroundColor{242, 242, 242, 0};
    QColor m_hoverColor{128, 128, 128, 32};
    QColor m_pressColor{128, 128, 128, 64};
    QColor m_borderColor{0, 0, 0, 0};
    int m_borderWidth = 1;
    int m_radiusX = 0;
    int m_radiusY = 0;
    // Follows the longer side at each resize, so that a ring from a corner can cover the button.
    int m_rippleRadius = 0;
    double m_iconPaddingProper = 0.2;

    // Durations (ms).
    int m_hoverDuration = 300;
    int m_pressDuration = 300;
    // Length of each half of the click effect, so the whole takes twice as long.
    int m_clickDuration = 300;
    // Time to full growth while held. After the release the rest grows at the rate of
    // m_rippleReleasedMs, twice as fast by default.
    int m_rippleHeldMs = 800;
    int m_rippleReleasedMs = 400;
    int m_rippleFadeMs = 300;
    int m_jitterStepMs = 300;
    double m_jitterDecay = 1.2;

    // Interaction.
    bool m_hovering = false;
    // Set by the left button; ends with its release or the loss of focus.
    bool m_pressing = false;
    bool m_focused = false;
    int m_hoverProgress = 0;
    int m_pressProgress = 0;
    // Rising and falling follow each other: the first ends by starting the second.
    bool m_clickRising = false;
    bool m_clickFalling = false;
    int m_clickProgress = 0;
    QPointF m_pressPos;
    QPointF m_releasePos;
    QPoint m_rightPressPos;
    qint64 m_pressTime = 0;
    // The click effect is timed from here, so a mouse release must set it before clicked() is
    // emitted.
    qint64 m_releaseTime = 0;
    // Held until the delayed signal takes it; a new press replaces one that is still waiting.
    std::unique_ptr<QMouseEvent> m_pendingPress;
    std::unique_ptr<QMouseEvent> m_pendingRelease;

    // The floating content.
    QPointF m_targetPoint{-1, -1};
    // Moves towards m_targetPoint on each tick; the timer cannot stop until the two are equal.
    QPointF m_currentPoint;
    QPointF m_foreOffset;
    QPointF m_effectCentre;

    // Newest last; a new press marks the one before it as released.
    QList<Ripple> m_ripples;
    // While this holds steps, they place the content and the trailing of the mouse pauses.
    QList<ButtonMotion::JitterStep> m_jitters;
    QTimer *m_anchorTimer;

private:
    void setUp();
    void paintAddin(QPainter &painter);
    QRect foreRect() const;
    void paintFore(QPainter &painter);
    void paintContent(QPainter &painter, QRect rect);
    void adoptImageMode(PaintMode withText, PaintMode alone);
    void copyContentToStandardButton();
    void advanceProgress();
    void advanceHover();
    void advanceRipples(qint64 now);
    void advanceClick(qint64 now);
    void advanceFore(qint64 now);
    bool isIdle() const;
    void emitPendingPress();
    void emitPendingRelease();
    void markNewestRippleReleased(qint64 time);
    static std::unique_ptr<QMouseEvent> copyOf(const QMouseEvent *event);
};
