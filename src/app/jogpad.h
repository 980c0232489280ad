#pragma once

#include <QObject>
#include <QVector3D>

#include <functional>

class QAbstractButton;
class QWidget;

// The jog pad as the user holds its buttons: a press adds the button's unit
// direction to the held sum and its release takes it off again, and every
// change asks for a jog step. A straight X or Y button pressed at a step
// distance locks the whole pad until the machine is idle again; disabling
// the pad releases the held button at once, so every press stays balanced.
// A released straight or Z button rests a moment, so a quick second press
// does not start a jog before the machine has taken the cancel of the first.
class JogPad : public QObject
{
    Q_OBJECT

public:
    // stepDistance: the jog step in mm, 0 for continuous jogging.
    JogPad(QWidget *pad, std::function<double()> stepDistance, std::function<void()> jogStep, QObject *parent);

    // The sum of the directions of the buttons held down.
    QVector3D jogDirection() const { return m_direction; }

    void press(const QVector3D &direction);
    void release(const QVector3D &direction);
    void pressStraight(const QVector3D &direction);
    void releaseAndRest(QWidget *button, const QVector3D &direction);
    // The pad's home button rests after each click, so a double click homes once.
    void restAfterEachClick(QAbstractButton *home);

    static constexpr int kReleasedButtonRestMs = 150;
    static constexpr int kClickedHomeRestMs = 1000;

private:
    QWidget *m_pad;
    std::function<double()> m_stepDistance;
    std::function<void()> m_jogStep;
    QVector3D m_direction;
};
