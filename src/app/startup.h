#pragma once
#include "platform/singleinstance.h"

#include <memory>
#include <optional>
#include <QString>

// What the program holds from start to exit.
struct StartedProgram {
    std::unique_ptr<platform::SingleInstanceLock> instanceLock;
    // Where a later start asks this one to show itself.
    std::unique_ptr<platform::ShowRequests> showRequests;
};

// Chooses the language (the command line's `languageOption` first, see ProgramLanguage), loads the
// settings in it and takes the single-instance lock. Empty when another instance runs (which is
// asked to show itself) or the lock cannot be had; the reason is logged.
std::optional<StartedProgram> StartProgram(const QString& languageOption = QString());
