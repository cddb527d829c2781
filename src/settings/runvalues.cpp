/*
 * Keeps one process-wide TRunValues and binds each exported reference to one of its members;
 * resets change the set's contents in place, never its address, so those references stay valid.
 */
#include "settings/runvalues.h"

namespace {
TRunValues runValues;
} // namespace

TRunValues& RunValues() {
    return runValues;
}

TWirelessProfile& WirelessProfile = runValues.WirelessProfile;
QString& LoginPassword = runValues.LoginPassword;
QString& NewPassword = runValues.NewPassword;
QString& APPassword = runValues.APPassword;
LinkStatusRecord& LinkStatus = runValues.LinkStatus;
MacAddress& TargetMAC = runValues.TargetMAC;
MacAddress& LocalMAC = runValues.LocalMAC;
APDeviceRecord& SelectedAPDevice = runValues.SelectedAPDevice;
std::array<uint8_t, 128>& Channels24 = runValues.Channels24;
std::array<uint8_t, 128>& Channels5 = runValues.Channels5;
quint32& WPSPin = runValues.WPSPin;
bool& PasswordChangeRequired = runValues.PasswordChangeRequired;
bool& RememberPassword = runValues.RememberPassword;
bool& PasswordChangeAccepted = runValues.PasswordChangeAccepted;
bool& ShowOpenNetworkWarning = runValues.ShowOpenNetworkWarning;

void ResetRunWideValues() {
    // The profile is moved out before the set is reassigned and moved back after, so only it
    // survives the reset.
    TWirelessProfile profile = std::move(runValues.WirelessProfile);
    runValues = TRunValues{};
    runValues.WirelessProfile = std::move(profile);
}

FreshRunValues::FreshRunValues() {
    // saved_ starts at initial values, so this swap both saves the running set and leaves it
    // fresh; the destructor swaps back.
    std::swap(saved_, runValues);
}

FreshRunValues::~FreshRunValues() {
    std::swap(saved_, runValues);
}
