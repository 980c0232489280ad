/*
 * Fills a status bar with a cursor position, a row count, a buffer gauge and a passing message.
 * The bar owns this object and the labels, so they go together. The numbers are not stored apart
 * from the labels: after a language change the row count is read back from its own text. Caption
 * widths are measured from the translated words, so retranslate fits them again.
 */
#include "statusbarview.h"

#include "buffergauge.h"
#include "languages.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

StatusBarView::StatusBarView(QStatusBar *bar, std::function<int()> messageTimeMs)
    : QObject(bar)
    , m_messageTimeMs(std::move(messageTimeMs))
    , m_mousePosLabel(new QLabel(bar))
    , m_rowsLabel(new QLabel(tr("rows %1").arg(0), bar))
    , m_bufferLabel(new QLabel(tr("buffer"), bar))
    , m_bufferBar(new BufferGauge(bar))
    , m_messageLabel(new QLabel(bar))
{
    bar->setStyleSheet(QStringLiteral("QStatusBar::item{border: 0px}"));
    m_mousePosLabel->setObjectName(QStringLiteral("mousePosLabel"));
    m_mousePosLabel->setMinimumWidth(100);
    m_mousePosLabel->setStyleSheet(QStringLiteral("font: 10pt \"微软雅黑\";"));
    m_mousePosLabel->setAlignment(Qt::AlignCenter);
    m_rowsLabel->setObjectName(QStringLiteral("rowsLabel"));
    m_rowsLabel->setFixedWidth(kRowsLabelWidth);
    m_rowsLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_bufferLabel->setFixedWidth(kBufferLabelWidth);
    m_bufferLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_bufferBar->setFixedWidth(200);
    m_messageLabel->setObjectName(QStringLiteral("statusMessageLabel"));

    QFont small = QApplication::font();
    small.setPointSize(10);
    for (QWidget *widget : std::initializer_list<QWidget *>{m_rowsLabel, m_bufferLabel, m_bufferBar, m_messageLabel})
        widget->setFont(small);
    // Has to follow the font loop, since it measures the captions with each label's current font.
    fitCaptions();
    int position = 0;
    for (QWidget *widget : std::initializer_list<QWidget *>{m_mousePosLabel, m_rowsLabel, m_bufferLabel, m_bufferBar,
                                                            m_messageLabel})
        bar->insertWidget(position++, widget);
    bar->setMaximumHeight(bar->height());
    bar->setContentsMargins(0, 0, 0, 0);
}

// Scene Y grows downwards and the shown Y upwards, so the sign is turned: a scene point (12.5,
// -30) reads "(12.50,30.00)".
void StatusBarView::showCursor(const QPointF &scenePos)
{
    // Adding 0 turns a negative zero into 0: no "-0.00".
    m_mousePosLabel->setText(
        QStringLiteral("(%1,%2)").arg(scenePos.x() + 0.0, 0, 'f', 2).arg(0.0 - scenePos.y(), 0, 'f', 2));
}

void StatusBarView::showRows(int rows)
{
    m_rowsLabel->setText(tr("rows %1").arg(rows));
}

void StatusBarView::showMessage(const QString &text)
{
    // Every text gets its own timer; whichever fires first clears the label.
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    // The timer is still emitting timeout when this runs, so it is freed with deleteLater rather
    // than deleted on the spot.
    connect(timer, &QTimer::timeout, this, [this, timer] {
        m_messageLabel->clear();
        timer->deleteLater();
    });
    timer->start(m_messageTimeMs());
    m_messageLabel->setText(text);
}

void StatusBarView::retranslate()
{
    // The label still holds the old language's text here, so the count must be taken from it
    // before showRows overwrites it.
    showRows(Languages::rowCountOfText(m_rowsLabel->text()));
    m_bufferLabel->setText(tr("buffer"));
    fitCaptions();
    // An empty label is left alone, because showing a text again starts a new timer.
    if (!m_messageLabel->text().isEmpty())
        showMessage(QCoreApplication::translate("frmMain", m_messageLabel->text().toUtf8().constData()));
}

// The row count and buffer captions keep their designed widths unless a
// language needs more room for its words (and for a row count of millions).
void StatusBarView::fitCaptions()
{
    // Measures the widest expected text plus 4 pixels and never goes below the designed width.
    // With a design of 80, a text of 70 pixels needs 74 and keeps 80, while one of 90 widens the
    // label to 94. Measuring a seven-digit count keeps the width steady while the real count
    // grows.
    auto fit = [](QLabel *label, int designedWidth, const QString &widestText) {
        const int needed = label->fontMetrics().horizontalAdvance(widestText) + 4;
        label->setFixedWidth(qMax(designedWidth, needed));
    };
    fit(m_rowsLabel, kRowsLabelWidth, tr("rows %1").arg(9999999));
    fit(m_bufferLabel, kBufferLabelWidth, tr("buffer"));
}
