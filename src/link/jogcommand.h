#pragma once

#include <QString>

// What the jog pad asks of the machine, worked out without the window: the
// held buttons, the jog step and speed, the head position and the work area
// in, one action out.
namespace JogCommand {

// The sum of the held buttons' unit directions; only the sign of each axis
// counts. It is taken from any vector with x(), y() and z(), the window's
// QVector3D among them, so the link needs no Qt GUI module.
struct Direction
{
    float x = 0;
    float y = 0;
    float z = 0;

    Direction() = default;
    template<typename Vector>
    Direction(const Vector &vector)
        : x(vector.x())
        , y(vector.y())
        , z(vector.z())
    {
    }
};

struct Input
{
    Direction direction;
    double step = 0;            // jog step in mm; 0 jogs continuously to the edge
    int moveSpeed = 0;          // jog feed in mm/min
    double posX = 0;            // machine position as last reported
    double posY = 0;
    double maxTravelX = 200;    // "$130"
    double maxTravelY = 200;    // "$131"
    bool centredArea = false;   // the work area is centred on the origin
    bool wifi = false;
    bool hasZAxis = false;
    int workMode = 0;
};

struct Action
{
    enum Kind {
        Nothing,    // step mode with no button held
        CancelJog,  // continuous mode, last button released: drop the waiting jog, write 0x85
        OutOfArea,  // the head already stands at the edge in every pressed direction
        Send,       // send command (raw text; over Wi-Fi it still has to become a request)
    };
    Kind kind = Nothing;
    QString command;
};

// The feed of a continuous jog in film-cutting mode.
constexpr int kFilmContinuousFeed = 2000;

Action jogStep(const Input &input);

} // namespace JogCommand
