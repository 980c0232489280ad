#pragma once

#include <QCoreApplication>
#include <QObject>

#include <functional>

class BufferGauge;
class QLabel;
class QPointF;
class QStatusBar;

// The main window's status bar: the cursor over the layout canvas, the
// program's row count, the gauge of GRBL's receive buffer and a passing
// message that clears itself after the status poll time.
class StatusBarView : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(frmMain)

public:
    // messageTimeMs: how long a passing message stays, read when it is shown.
    StatusBarView(QStatusBar *bar, std::function<int()> messageTimeMs);

    BufferGauge *bufferGauge() const { return m_bufferBar; }
    QLabel *messageLabel() const { return m_messageLabel; }
    void showCursor(const QPointF &scenePos);
    void showRows(int rows);
    void showMessage(const QString &text);
    void retranslate();

private:
    void fitCaptions();

    static constexpr int kRowsLabelWidth = 80;
    static constexpr int kBufferLabelWidth = 35;
    std::function<int()> m_messageTimeMs;
    QLabel *m_mousePosLabel;
    QLabel *m_rowsLabel;
    QLabel *m_bufferLabel;
    BufferGauge *m_bufferBar;
    QLabel *m_messageLabel;
};
