/*
 * Paints a toast and times its end. Both timers start in the constructor: the first runs
 * startFade(), the second emits deleteWidget(), which leaves the removal to the receiver. The look
 * rests on two animated properties, opacity and box size, whose setters repaint. Both start at
 * zero, so nothing can be seen until they are raised from outside.
 */
#include "prompterrorwidget.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QTimer>

void promptErrorWidget::animate(QObject *target, const QByteArray &property, const QVariant &to, int durationMs)
{
    // The target is also the parent, so a toast deleted midway takes its running animations with
    // it.
    auto *animation = new QPropertyAnimation(target, property, target);
    animation->setDuration(durationMs);
    // Starting from the present value avoids a jump when an earlier change had not finished.
    animation->setStartValue(target->property(property.constData()));
    animation->setEndValue(to);
    animation->setEasingCurve(QEasingCurve::OutQuad);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

promptErrorWidget::promptErrorWidget(QWidget *parent)
    : QWidget(parent)
    , m_fadeTimer(new QTimer(this))
    , m_removalTimer(new QTimer(this))
{
    // Clicks go through the toast to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_fadeTimer->setSingleShot(true);
    m_removalTimer->setSingleShot(true);
    connect(m_fadeTimer, &QTimer::timeout, this, [this] {
        startFade();
        // The timer is still sending its signal here, so it is deleted later, from the event loop.
        m_fadeTimer->deleteLater();
        m_fadeTimer = nullptr;
    });
    connect(m_removalTimer, &QTimer::timeout, this, [this] {
        emit deleteWidget();
        m_removalTimer->deleteLater();
        m_removalTimer = nullptr;
    });
    m_fadeTimer->start(kDisplayTimeMs);
    // Removal is signalled at 3200 ms, while the fade begun at 3000 would run to 3400 and the
    // shrinking to 3700.
    m_removalTimer->start(kDisplayTimeMs + kRemovalDelayMs);
}

QFont promptErrorWidget::toastFont()
{
    QFont font(QStringLiteral("等线"), 11);
    font.setBold(true);
    return font;
}

void promptErrorWidget::setText(const QString &text)
{
    m_text = text;
    update();
}

void promptErrorWidget::setWidth(int width)
{
    m_width = width;
    setFixedSize(width, kHeight);
}

void promptErrorWidget::setTransparencyValue(int value)
{
    m_transparencyValue = qBound(0, value, 255);
    update();
}

void promptErrorWidget::setDrawSize(const QSize &size)
{
    m_drawSize = size;
    update();
}

void promptErrorWidget::startFade()
{
    // These names must match the Q_PROPERTY names exactly, as the animation finds the setters by
    // them.
    animate(this, "m_transparencyValue", 0, 400);
    animate(this, "m_drawSize", QSize(0, 0), 700);
}

void promptErrorWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    QRectF box(QPointF(0, 0), QSizeF(m_drawSize));
    // The box is centred on the widget, so it shrinks towards the middle while the widget keeps
    // its size.
    box.moveCenter(QRectF(rect()).center());
    QPainterPath path;
    path.addRoundedRect(box, m_radius, m_radius);
    painter.fillPath(path, QColor(0, 0, 0, m_transparencyValue));

    const QFont font = toastFont();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, m_transparencyValue));
    const int x = int(box.center().x() - metrics.horizontalAdvance(m_text) / 2);
    const int y = int(box.center().y() + metrics.height() / 2);
    painter.drawText(x, y, m_text);
}
