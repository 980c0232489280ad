#include "jogcommand.h"

#include "gcodenumber.h"

#include <QtGlobal>

namespace JogCommand {
namespace {

int sign(float value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

// Room left between the head and the edge of the work area in the given
// direction. A head reported outside the area has no room towards the edge it
// passed, so a jog can never run against the pressed button.
double roomTowards(int direction, double position, double maxTravel, bool centred)
{
    const double low = centred ? -maxTravel / 2 : 0;
    const double high = centred ? maxTravel / 2 : maxTravel;
    const double room = direction < 0 ? position - low : high - position;
    return qMax(0.0, room);
}

// Distance along one axis: a step clamped to the room left, or, in continuous
// mode, the whole room. Adding 0.0 turns a negative zero into a plain zero.
double axisDistance(int direction, double step, double position, double maxTravel, bool centred)
{
    if (direction == 0)
        return 0;
    const double room = roomTowards(direction, position, maxTravel, centred);
    const double wanted = step > 0 ? qMin(step, room) : room;
    return wanted * direction + 0.0;
}

QString number(double value, int precision)
{
    return GcodeNumber::shortest(value, precision);
}

QString wifiText(double x, double y, double z, int feed, bool hasZ)
{
    QString text = QStringLiteral("$J=G91 G21 F%1 X%2 Y%3").arg(feed).arg(number(x, 6), number(y, 6));
    if (hasZ)
        text += QStringLiteral(" Z") + number(z, 6);
    return text;
}

QString serialContinuousText(double x, double y, double z, int feed, bool hasZ)
{
    const QString xy = QStringLiteral("$J=G21G91X%1Y%2").arg(GcodeNumber::fixed(x, 3), GcodeNumber::fixed(y, 3));
    return (hasZ ? xy + QStringLiteral("Z") + GcodeNumber::fixed(z, 3) : xy) + QStringLiteral("F%1").arg(feed);
}

QString serialStepText(double x, double y, double z, int feed, bool hasZ)
{
    return hasZ ? QStringLiteral("$J=G21G91X%1Y%2Z%3F%4")
                      .arg(number(x, 4), number(y, 4), number(z, 4), QString::number(feed))
                : QStringLiteral("$J=G21G91X%1Y%2F%3")
                      .arg(number(x, 4), number(y, 4), QString::number(feed));
}

} // namespace

Action jogStep(const Input &input)
{
    const int dx = sign(input.direction.x);
    const int dy = sign(input.direction.y);
    const int dz = sign(input.direction.z);
    const double step = qAbs(input.step);
    const bool continuous = step == 0;

    if (dx == 0 && dy == 0 && dz == 0)
        return {continuous ? Action::CancelJog : Action::Nothing, QString()};

    const double x = axisDistance(dx, step, input.posX, input.maxTravelX, input.centredArea);
    const double y = axisDistance(dy, step, input.posY, input.maxTravelY, input.centredArea);
    const double z = continuous ? (input.wifi ? dz : 10 * dz) : step * dz;
    if (x == 0 && y == 0 && z == 0)
        return {Action::OutOfArea, QString()};

    const int feed = continuous && input.workMode == 0 ? kFilmContinuousFeed : input.moveSpeed;
    if (input.wifi)
        return {Action::Send, wifiText(x, y, z, feed, input.hasZAxis)};
    if (continuous)
        return {Action::Send, serialContinuousText(x, y, z, feed, input.hasZAxis)};
    return {Action::Send, serialStepText(x, y, z, feed, input.hasZAxis)};
}

} // namespace JogCommand
