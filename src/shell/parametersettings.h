#pragma once

#include <QPair>
#include <QWidget>

class ParameterSettingAdjustment;
class QLabel;
class QTimer;
namespace Ui {
class parameterSettings;
}

// The motion values the user tunes from the menu bar: preview laser power,
// preview speed, move (jog) speed and move (jog) distance. The panel is where
// they live while the program runs. Hovering a row opens the adjuster beside
// it, and what is set there becomes that row's value.
class parameterSettings : public QWidget
{
    Q_OBJECT

public:
    // Which value the adjuster edits (the distance row is drawn below the speed row).
    enum Row { NoRow = 0, PreviewLaserPowerRow = 1, PreviewSpeedRow = 2, MoveDistanceRow = 3, MoveSpeedRow = 4 };

    static constexpr int kHideDelayMs = 50;

    explicit parameterSettings(QWidget *parent = nullptr);
    ~parameterSettings() override;

    void setAdjustment(ParameterSettingAdjustment *adjustment);

    int previewLaserPower() const { return m_previewLaserPower; }
    int previewSpeed() const { return m_previewSpeed; }
    int moveSpeed() const { return m_moveSpeed; }
    double moveDistance() const { return m_moveDistance; }
    int activeRow() const { return m_activeRow; }

    void setPreviewLaserPower(int percent);
    void setPreviewSpeed(int speed);
    void setMoveSpeed(int speed);
    void setMoveDistance(double distance);

    void setPreviewSpeedMaximum(int maximum);
    void setMoveSpeedMaximum(int maximum);
    void setMoveDistanceMaximum(int maximum);

    void retranslate();

public slots:
    void stopTimer();
    void changeValue(double value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Range = QPair<int, int>;

    int rowCodeOf(const QObject *rowWidget) const;
    QLabel *valueLabel(int row) const;
    Range range(int row) const;
    QString unit(int row) const;
    void openAdjuster(QWidget *rowWidget, int row);
    void onHideTimer();
    void passRange(const Range &range);
    void showValues();
    void showValue(int row);

    Ui::parameterSettings *ui;
    QTimer *m_hideTimer;
    ParameterSettingAdjustment *m_adjustment = nullptr;
    int m_activeRow = NoRow;

    int m_previewLaserPower = 10;
    int m_previewSpeed = 4000;
    double m_moveDistance = 100;
    int m_moveSpeed = 6000;
    Range m_previewLaserPowerRange{0, 100};
    Range m_previewSpeedRange{100, 12000};
    Range m_moveDistanceRange{0, 400};
    Range m_moveSpeedRange{100, 12000};
};
