#pragma once

// The send progress beside the window's own progress strip. Desktops here
// have no common taskbar progress, so the default one shows nothing; the
// window's progress strip carries the figure.
class TaskbarProgress
{
public:
    virtual ~TaskbarProgress() = default;
    virtual void setRange(int minimum, int maximum) = 0;
    virtual void setValue(int value) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void reset() = 0;

    static TaskbarProgress *create();
};

class NullTaskbarProgress : public TaskbarProgress
{
public:
    void setRange(int, int) override {}
    void setValue(int) override {}
    void setVisible(bool) override {}
    void reset() override {}
};
