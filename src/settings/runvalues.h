#pragma once
#include "settings/profile.h"
#include "settings/records.h"

// The profile and the run-wide values of one wizard run, held together so that a run (or a
// test) can start from a fresh set.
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
};

// The process-wide set; the names below are its members.
TRunValues& RunValues();

extern TWirelessProfile& WirelessProfile;
extern QString& LoginPassword;
extern QString& NewPassword;
extern QString& APPassword;
extern LinkStatusRecord& LinkStatus;
extern MacAddress& TargetMAC;
extern MacAddress& LocalMAC;
extern APDeviceRecord& SelectedAPDevice;
extern std::array<uint8_t, 128>& Channels24;
extern std::array<uint8_t, 128>& Channels5;
extern quint32& WPSPin;
extern bool& PasswordChangeRequired;
extern bool& RememberPassword;
extern bool& PasswordChangeAccepted;
extern bool& ShowOpenNetworkWarning;

// Puts every run-wide value back to its initial state; the profile is kept.
void ResetRunWideValues();

// Gives the process-wide set fresh initial values for its lifetime and puts the previous values
// back afterwards. The set stays at one address, so the names above stay bound to it.
class FreshRunValues {
public:
    FreshRunValues();
    ~FreshRunValues();
    FreshRunValues(const FreshRunValues&) = delete;
    FreshRunValues& operator=(const FreshRunValues&) = delete;

private:
    TRunValues saved_;
};
