/*
 * Adds up the directions of the held buttons and asks for a jog step after each change, while
 * locks and rest timers hold back further presses.
 */
#include "jogpad.h"

#include <QAbstractButton>
#include <QTimer>
#include <QWidget>

JogPad::JogPad(QWidget *pad, std::function<double()> stepDistance, std::function<void()> jogStep, QObject *parent)
    : QObject(parent), m_pad(pad), m_stepDistance(std::move(stepDistance)), m_jogStep(std::move(jogStep))
{
}

void JogPad::press(const QVector3D &direction)
{
    m_direction += direction;
    m_jogStep();
}

void JogPad::release(const QVector3D &direction)
{
    // Must be the same vector the press added, or the sum never returns to zero.
    m_direction -= direction;
    m_jogStep();
}

void JogPad::pressStraight(const QVector3D &direction)
{
    // Counted before the pad locks, because locking releases the button and that release subtracts
    // this direction.
    press(direction);
    if (m_stepDistance() != 0)
        m_pad->setEnabled(false);
}

void JogPad::releaseAndRest(QWidget *button, const QVector3D &direction)
{
    button->setEnabled(false);
    QTimer::singleShot(kReleasedButtonRestMs, button, [button] { button->setEnabled(true); });
    release(direction);
}

void JogPad::restAfterEachClick(QAbstractButton *home)
{
    connect(home, &QAbstractButton::clicked, this, [home] {
        home->setEnabled(false);
        QTimer::singleShot(kClickedHomeRestMs, home, [home] { home->setEnabled(true); });
    });
}
