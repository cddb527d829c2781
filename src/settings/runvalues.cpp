#include "settings/runvalues.h"

void TRunValues::ResetRunWide() {
    TWirelessProfile profile = std::move(WirelessProfile);
    *this = TRunValues{};
    WirelessProfile = std::move(profile);
}
