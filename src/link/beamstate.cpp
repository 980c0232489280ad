/*
 * Folds a command's words into a spindle flag and a power that outlast the line.
 */
#include "beamstate.h"

void BeamState::take(const GcodeWords &line)
{
    if (!line.valid())
        return;
    for (const GcodeWord &word : line.words) {
        if (word.letter == 'S')
            m_power = word.value;
        else if (word.letter == 'M' && (word.value == 3 || word.value == 4))
            m_spindleOn = true;
        else if (word.letter == 'M' && word.value == 5)
            m_spindleOn = false;
    }
    // The power is kept: after "S500 M3" and "M2", a bare "M3" is on at 500.
    if (gcodeEndsProgram(line))
        m_spindleOn = false;
}

void BeamState::reset()
{
    m_spindleOn = false;
    m_power = 0;
}
