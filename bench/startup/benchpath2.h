#pragma once
#include <functional>

class TFormMain;

// SETUP_BENCH_PATH2: from the Welcome page, the wizard driven through its buttons as a user
// goes: licence, instruction steps, login, new password, connect method, survey, HomeNet with
// its passphrase, the configuration run, until the link status page shows the link up. Prints
// "path2 <ms> peak-rss-kb <KiB> longest-gap-ms <ms>" and the time each step began, then `then`;
// a step that does not come within its time ends the program with status 1.
void RunPath2(TFormMain& window, std::function<void()> then);
