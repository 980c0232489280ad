#pragma once

#include <QString>

// What the SD-card drawer needs of the window that holds the link to the
// machine: the Wi-Fi module's address, the HTTP request that starts a job on
// the card, and pause and stop of that job. The main window implements it.
class SdCardHost
{
public:
    virtual ~SdCardHost() = default;

    virtual QString getDeviceIp() const = 0;
    // Sends one GET to the module; true when it was answered.
    virtual bool httpGetRequest(const QString &url) = 0;
    virtual void setSdEngraveStarted(bool started) = 0;
    virtual void pauseOrResume() = 0;
    virtual void interruptLaser() = 0;
};
