#pragma once

#include <QStringList>

// A console that keeps what was echoed, with errors asked about: what the
// link's hosts in these tests need beside their own link.
template <class Host>
class QuietConsole : public Host
{
public:
    QStringList console;

    int echoCommand(const QString &text) override
    {
        console.append(text);
        return console.size() - 1;
    }
    bool showProgramCommands() const override { return false; }
    bool ignoreErrors() const override { return false; }
};
