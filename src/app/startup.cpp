#include "app/startup.h"

#include "platform/executable.h"
#include "settings/appsettings.h"
#include "settings/udebug.h"
#include "skin/programlanguage.h"

std::optional<StartedProgram> StartProgram(const QString& languageOption) {
    const QString executable = platform::executablePath();
    const ProgramLanguage language = UseProgramLanguage(languageOption, executable);
    LoadAppSettings(executable, language.id, language.TextLanguage());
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
