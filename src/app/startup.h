#pragma once
#include "platform/singleinstance.h"

#include <memory>

// What the program holds from start to exit.
struct StartedProgram {
    std::unique_ptr<platform::SingleInstanceLock> instanceLock;
};

// Loads the settings and takes the single-instance lock. Empty when another instance runs or
// the lock cannot be had; the reason is logged.
std::optional<StartedProgram> StartProgram();
