#pragma once
// Everything the wizard shares, for the units that still take it all at once.
#include "settings/appsettings.h"
#include "settings/passwordvault.h"
#include "settings/profile.h"
#include "settings/records.h"
#include "settings/runvalues.h"
#include "settings/userguide.h"
