#pragma once

#include <QDialog>

namespace Ui {
class switchModeTips;
}

// Shown before the work mode changes: how to swap the knife module and the
// laser module. exec() gives 1 when the user confirmed, 0 otherwise. The
// dialog rises into place while it fades in, and sinks away to close.
class switchModeTips : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kAnimationMs = 150;

    explicit switchModeTips(QWidget *parent = nullptr);
    ~switchModeTips() override;

    // 0 film cutting (knife), 1 glue removal and 2 engraving (laser). The
    // work-mode switch passes no other; anything else is a laser mode too.
    void setMode(int mode);

    void animateOpen(int duration);
    void animateClose(int duration);

public slots:
    int exec() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The form's places, which a longer text moves up.
    static constexpr int kInstructionsHeight = 161;
    static constexpr int kHeadingAboveText = 35;
    static constexpr int kPictureBelowHeading = 41;
    static constexpr int kPictureLeft = 60;
    static constexpr QSize kPictureSize{691, 461};

    void fitInstructions();
    void startAnimations(const QRect &from, const QRect &to, qreal fromOpacity, qreal toOpacity, int duration);
    QRect hiddenGeometry() const;

    Ui::switchModeTips *ui;
    int m_confirmed = 0;
    bool m_closing = false;
};
