/*
 * Carries an abort from event to event: start() arms it, the next status report picks the ending,
 * and a reset's answer leads to the unlock.
 */
#include "abortfollowup.h"

#include "grblprotocol.h"

using namespace GrblProtocol;

void AbortFollowUp::start(bool sendHome)
{
    m_stage = Stage::HoldSent;
    m_sendHome = sendHome;
}

AbortFollowUp::Step AbortFollowUp::onStatusReport(int state, bool nothingOutstanding)
{
    switch (m_stage) {
    case Stage::HoldSent:
        if (state == StateCheck) {
            m_stage = Stage::Idle;
            return Step::EndInCheckMode;
        }
        // Idle alone is not enough: with a command still unanswered, the reset below is taken.
        if (state == StateIdle && nothingOutstanding) {
            m_stage = Stage::Idle;
            return Step::SendHome;
        }
        m_stage = Stage::ResetSent;
        return Step::Reset;
    case Stage::Unlocking:
        if (nothingOutstanding)
            m_stage = Stage::Idle;
        return Step::None;
    case Stage::ResetSent:
    case Stage::Idle:
        break;
    }
    return Step::None;
}

AbortFollowUp::Step AbortFollowUp::onResetAnswered()
{
    // A reset answered in any other stage unlocks nothing.
    if (m_stage != Stage::ResetSent)
        return Step::None;
    m_stage = Stage::Unlocking;
    return Step::Unlock;
}
