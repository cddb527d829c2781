#pragma once
#include "settings/profile.h"
#include "settings/records.h"

#include <array>

// The profile and the run-wide values of one wizard (or `ucp`) run. One object per run, handed to
// the engine, the dispatcher and the pages; nothing else holds these values.
struct TRunValues {
    TWirelessProfile WirelessProfile;
    QString LoginPassword;
    QString NewPassword;
    QString APPassword;
    LinkStatusRecord LinkStatus;
    MacAddress TargetMAC = kAnyMAC;
    MacAddress LocalMAC{};
    APDeviceRecord SelectedAPDevice;
    std::array<uint8_t, 128> Channels24{};
    std::array<uint8_t, 128> Channels5{};
    quint32 WPSPin = 0;
    bool PasswordChangeRequired = false;
    bool RememberPassword = false;
    bool PasswordChangeAccepted = false;
    bool ShowOpenNetworkWarning = true;

    // Puts every run-wide value back to its initial state; the profile is kept.
    void ResetRunWide();
};
