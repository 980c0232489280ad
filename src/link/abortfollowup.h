#pragma once

// How an abort over the serial link ends once the feed hold is out, each step
// once however many status reports follow. The first report after the hold
// decides: a machine in check mode moved nothing and only needs the reset
// that ends the job; an idle machine with nothing left to do needs no reset;
// any other machine is reset. Once it has answered that reset it is unlocked
// and, for an abort (not a stopped preview), sent back to its park position:
// a move sent before the reset would be thrown away by it.
class AbortFollowUp
{
public:
    enum class Step {
        None,             // nothing to do for this report
        Reset,            // reset the machine; the unlock waits for its answer
        EndInCheckMode,   // reset to end the job and tell the user; nothing more
        SendHome,         // idle and unlocked: only the way back, when asked for
        Unlock,           // the reset is answered: unlock, then the way back
    };

    void start(bool sendHome);
    void cancel() { m_stage = Stage::Idle; }
    // From the hold until the unlock and the way back are acknowledged.
    bool isActive() const { return m_stage != Stage::Idle; }
    bool sendsHome() const { return m_sendHome; }

    // nothingOutstanding: no command waits for its answer and no job or list
    // has lines left to send.
    Step onStatusReport(int state, bool nothingOutstanding);
    Step onResetAnswered();

private:
    enum class Stage { Idle, HoldSent, ResetSent, Unlocking };
    Stage m_stage = Stage::Idle;
    bool m_sendHome = false;
};
