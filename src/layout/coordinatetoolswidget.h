#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;
class QPropertyAnimation;

namespace Ui {
class CoordinateToolsWidget;
}

// The origin tool at the right edge of the canvas: a tab that slides out six
// buttons, one per origin corner. Checking a button shows the grid and
// chooses that origin; clicking the checked one again hides the grid and
// keeps the origin.
class CoordinateToolsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CoordinateToolsWidget(QWidget *parent = nullptr);
    ~CoordinateToolsWidget() override;

    // Clicks the button of an origin (0 to 5) as the user would, so that it
    // ends up checked and applied; other values do nothing.
    void clickCoordinateButton(int index);
    // Width of the tab that shows while the buttons are slid in.
    int tabWidth() const;
    bool isEjected() const { return ejected; }
    QPropertyAnimation *getSlideAnimation() const { return slideAnimation; }

signals:
    void originChecked(int origin);
    void originUnchecked(int origin);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void handleOriginButton(int origin, bool checked);
    void slide(bool out);

    Ui::CoordinateToolsWidget *ui;
    QList<QAbstractButton *> originButtons;
    bool ejected = false;
    QPropertyAnimation *slideAnimation;
};
