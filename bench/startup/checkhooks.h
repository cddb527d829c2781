// A hook for whole-program checks, off unless its environment variable is set.
#pragma once

class QWidget;

// SETUP_CHECK_KEYS: keys in QKeySequence's words ("Escape", "Tab, Return") pressed on the window
// once it is on screen. For window systems that give a check no input of its own: a headless
// Wayland compositor has no seat to drive.
void InstallCheckHooks(QWidget& window);
