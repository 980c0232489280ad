/*
 * Creates the do-nothing progress object; the caller owns it.
 */
#include "taskbarprogress.h"

TaskbarProgress *TaskbarProgress::create()
{
    return new NullTaskbarProgress;
}
