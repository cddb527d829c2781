// The setup wizard's start: log, settings, single instance, skin, then the main window.
// `Setup --language <identifier or code>` speaks that language whatever the locale (e.g. 0407, de,
// ja_JP); `Setup --demo [SCENARIO.json]` runs it against a simulated adapter inside this process.
#pragma once
#include <functional>

class TFormMain;

// What a program built on the wizard adds to it (the start-up benchmark's measurements); the
// shipped Setup adds nothing.
struct SetupHooks {
    // Runs once the main window is made, before it is shown.
    std::function<void(TFormMain&)> beforeShow;
};

// The whole program: returns its exit status.
int RunSetup(int argc, char** argv, const SetupHooks& hooks = {});
