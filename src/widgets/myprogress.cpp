#include "myprogress.h"

#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

namespace {

// The texts lie over the bar (the time from the start, the count as the job
// nears its end): where the bar runs under a text it is white, so it reads on
// the blue as it does on the white track.
class BarTextLabel : public QLabel
{
public:
    BarTextLabel(const QLabel *bar, QWidget *parent)
        : QLabel(parent)
        , m_bar(bar)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const int barEnd = qBound(0, m_bar->geometry().right() + 1 - x(), width());
        paintText(painter, QRect(barEnd, 0, width() - barEnd, height()), palette().color(QPalette::WindowText));
        if (barEnd > 0)
            paintText(painter, QRect(0, 0, barEnd, height()), Qt::white);
    }

private:
    void paintText(QPainter &painter, const QRect &clip, const QColor &color) const
    {
        painter.setClipRect(clip);
        painter.setPen(color);
        painter.drawText(contentsRect(), int(alignment()), text());
    }

    const QLabel *m_bar;
};

} // namespace

myProgress::myProgress(QWidget *parent)
    : QWidget(parent)
    , m_track(new QLabel(this))
    , m_bar(new QLabel(this))
    , m_countText(new BarTextLabel(m_bar, this))
    , m_leftText(new BarTextLabel(m_bar, this))
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_track->setObjectName(QStringLiteral("backgress"));
    m_track->setStyleSheet(QStringLiteral("background-color: white;"));
    m_bar->setObjectName(QStringLiteral("gress"));
    m_bar->setStyleSheet(QStringLiteral("background-color: #3A7AFB;"));
    m_countText->setStyleSheet(QStringLiteral("background: transparent;"));
    m_countText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_leftText->setStyleSheet(QStringLiteral("background: transparent;"));
    m_leftText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_bar->resize(0, 0);
}

void myProgress::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QWidget *owner = parentWidget();
    if (!owner)
        return;
    m_referenceWidth = owner->width();
    resize(owner->size());
    const int w = owner->width();
    const int h = owner->height();
    m_track->setGeometry(0, 0, w, h);
    m_bar->setGeometry(0, 0, 0, h);
    m_countText->setGeometry(w - kTextWidth, 0, kTextWidth, h);
    m_leftText->setGeometry(0, 0, kTextWidth, h);
}

void myProgress::setCurrent(int current)
{
    m_current = current;
    showCounts();
}

void myProgress::setTotal(int total)
{
    m_total = total;
    showCounts();
}

void myProgress::showCounts()
{
    m_countText->setText(tr("切割次数: %1/%2").arg(m_current).arg(m_total));
}

void myProgress::setValue(int percent)
{
    const int clamped = qBound(0, percent, 100);
    const int width = int(float(m_referenceWidth) / 100.0f * float(clamped));
    // Called for every acknowledged line of a job: the texts over the bar
    // are painted again only when the bar under them moved.
    if (width == m_bar->width())
        return;
    m_bar->resize(width, m_bar->height());
    m_countText->update();
    m_leftText->update();
}

void myProgress::setLeftText(const QString &text)
{
    m_leftText->setText(text);
}

QString myProgress::leftText() const
{
    return m_leftText->text();
}

int myProgress::barWidth() const
{
    return m_bar->width();
}

QString myProgress::countText() const
{
    return m_countText->text();
}
