// The offset buttons of the work-area view: each changes the asked offsets
// of the selected increment set and has the main window shift the job.
#include "mygraphicsview.h"

#include "globalerrortips.h"
#include "workareahost.h"

// Picks the set that the offset buttons act on, or null when the mode names neither set.
IncrementSet *myGraphicsView::selectedSet()
{
    // setIncrementMode stores any number unchecked, so this test keeps the index below inside the
    // two-element array.
    if (m_incrementMode != PhoneSet && m_incrementMode != PaperSet)
        return nullptr;
    return &m_sets[m_incrementMode];
}

// Adds the step to the asked offsets only; the held ones stay untouched here. Two presses of +10
// and one of -1 in X leave curX at 19.
void myGraphicsView::nudge(double dx, double dy, double dz)
{
    WorkAreaHost *mainWindow = host();
    // Asked before the sums change, so that a refused press leaves no offset behind that the job
    // never received.
    if (mainWindow && mainWindow->loadRefusedWhileSending())
        return;
    if (IncrementSet *set = selectedSet()) {
        set->curX += dx;
        set->curY += dy;
        set->curZ += dz;
    }
    if (mainWindow)
        mainWindow->applyJobOffset();
}

// Moves the job back by the asked X and Y offsets and clears them; Z stays.
void myGraphicsView::handleBtnDefalut()
{
    WorkAreaHost *mainWindow = host();
    IncrementSet *set = selectedSet();
    if (!set || (mainWindow && mainWindow->loadRefusedWhileSending()))
        return;
    // The asked offset is turned round against a held offset of zero: with curX at 10 the main
    // window is asked for -10.
    set->curX = -set->curX;
    set->curY = -set->curY;
    set->hisX = 0;
    set->hisY = 0;
    if (mainWindow)
        mainWindow->applyJobOffset();
    // Cleared only after the shift has used them; otherwise the next nudge would start from -10
    // instead of 0.
    set->hisX = 0;
    set->hisY = 0;
    set->curX = 0;
    set->curY = 0;
    if (mainWindow)
        GlobalErrorTips::instance(window())->showTips(QStringLiteral("[ %1 , %2 ]").arg(set->curX).arg(set->curY));
}

void myGraphicsView::handleBtnUpCM() { nudge(0, 10, 0); }
void myGraphicsView::handleBtnUpMM() { nudge(0, 1, 0); }
void myGraphicsView::handleBtnUpUM() { nudge(0, 0.1, 0); }
void myGraphicsView::handleBtnDownCM() { nudge(0, -10, 0); }
void myGraphicsView::handleBtnDownMM() { nudge(0, -1, 0); }
void myGraphicsView::handleBtnDownUM() { nudge(0, -0.1, 0); }
void myGraphicsView::handleBtnLeftCM() { nudge(-10, 0, 0); }
void myGraphicsView::handleBtnLeftMM() { nudge(-1, 0, 0); }
void myGraphicsView::handleBtnLeftUM() { nudge(-0.1, 0, 0); }
void myGraphicsView::handleBtnRightCM() { nudge(10, 0, 0); }
void myGraphicsView::handleBtnRightMM() { nudge(1, 0, 0); }
void myGraphicsView::handleBtnRightUM() { nudge(0.1, 0, 0); }
void myGraphicsView::handleBtnZPlusMM() { nudge(0, 0, -1); }
void myGraphicsView::handleBtnZPlusUM() { nudge(0, 0, -0.1); }
void myGraphicsView::handleBtnZReduMM() { nudge(0, 0, 1); }
void myGraphicsView::handleBtnZReduUM() { nudge(0, 0, 0.1); }
