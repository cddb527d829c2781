/*
 * Starts the program in a fixed order. The language is chosen from the option and the executable's
 * path, and the settings are loaded in that language. Only then is the single-instance lock taken,
 * because its name comes from the loaded settings.
 */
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
    // Only the instance that holds the lock listens for show requests. A later start sends one
    // instead and returns nothing, so its caller exits.
    switch (program.instanceLock->tryAcquire()) {
    case platform::SingleInstanceLock::Result::Acquired:
        program.showRequests = std::make_unique<platform::ShowRequests>(AppSettings.MutexName);
        if (!program.showRequests->listen())
            LogPrint("a later start cannot ask this one to show itself");
        return program;
    case platform::SingleInstanceLock::Result::HeldElsewhere:
        LogPrint("another instance is running");
        if (!platform::askRunningInstanceToShow(AppSettings.MutexName))
            LogPrint("it did not answer the request to show itself");
        return std::nullopt;
    case platform::SingleInstanceLock::Result::Failed:
        LogError(program.instanceLock->lastError(), "can't create instance mutex again");
        return std::nullopt;
    }
    return std::nullopt;
}
