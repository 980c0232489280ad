#include "beamstate.h"

namespace {

bool isLetter(QChar character)
{
    const QChar upper = character.toUpper();
    return upper >= QLatin1Char('A') && upper <= QLatin1Char('Z');
}

bool isNumberCharacter(QChar character)
{
    return character.isDigit() || character == QLatin1Char('.') || character == QLatin1Char('-')
           || character == QLatin1Char('+');
}

} // namespace

bool BeamState::take(const QString &command)
{
    const QString trimmed = command.trimmed();
    if (trimmed.startsWith(QLatin1Char('$')) || trimmed.startsWith(QLatin1Char('[')))
        return false;
    const bool wasOn = isOn();
    const double oldPower = m_power;
    const int size = command.size();
    for (int at = 0; at < size;) {
        const QChar character = command.at(at);
        if (character == QLatin1Char(';'))
            break;
        if (character == QLatin1Char('(')) {
            const int close = command.indexOf(QLatin1Char(')'), at);
            at = close < 0 ? size : close + 1;
            continue;
        }
        ++at;
        if (!isLetter(character))
            continue;
        int end = at;
        while (end < size && (isNumberCharacter(command.at(end)) || command.at(end) == QLatin1Char(' ')))
            ++end;
        bool read = false;
        const double value = command.mid(at, end - at).remove(QLatin1Char(' ')).toDouble(&read);
        if (!read)
            continue;
        at = end;
        const QChar letter = character.toUpper();
        if (letter == QLatin1Char('S'))
            m_power = value;
        else if (letter == QLatin1Char('M') && (value == 3 || value == 4))
            m_spindleOn = true;
        else if (letter == QLatin1Char('M') && (value == 5 || value == 2 || value == 30))
            m_spindleOn = false;
    }
    return isOn() != wasOn || (isOn() && m_power != oldPower);
}

bool BeamState::reset()
{
    const bool wasOn = isOn();
    m_spindleOn = false;
    m_power = 0;
    return wasOn;
}
