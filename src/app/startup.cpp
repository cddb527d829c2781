#include "app/startup.h"

#include "settings/appsettings.h"
#include "settings/udebug.h"

std::optional<StartedProgram> StartProgram() {
    LoadAppSettings();
    StartedProgram program;
    program.instanceLock = std::make_unique<platform::SingleInstanceLock>(AppSettings.MutexName);
    switch (program.instanceLock->tryAcquire()) {
    case platform::SingleInstanceLock::Result::Acquired:
        return program;
    case platform::SingleInstanceLock::Result::HeldElsewhere:
        LogPrint("another instance is running");
        return std::nullopt;
    case platform::SingleInstanceLock::Result::Failed:
        LogError(program.instanceLock->lastError(), "can't create instance mutex again");
        return std::nullopt;
    }
    return std::nullopt;
}
