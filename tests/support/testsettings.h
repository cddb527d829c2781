#pragma once
// The settings a protocol or window test runs with: an INI file of its own, the built-in factory
// password and cipher key, a credential store in memory to hand in, and the log's lines collected. Undone
// when it goes.
#include "settings/appsettings.h"
#include "settings/passwordvault.h"
#include "settings/udebug.h"
#include "testdoubles.h"

#include <QStringList>

class TestSettings {
public:
    explicit TestSettings(const QString& iniPath) {
        WritableAppSettings().Ini = std::make_unique<ThreadIni>(iniPath);
        WritableAppSettings().FactoryPassword = QString::fromLatin1(kFactoryPasswordDefault);
        WritableAppSettings().DefaultCipherKey = QString::fromLatin1(kDefaultCipherKeyDefault);
        DebugLog::SetObserver(
            [this](std::string_view line) { log << QString::fromUtf8(line.data(), qsizetype(line.size())); });
    }
    ~TestSettings() {
        DebugLog::SetObserver(nullptr);
        WritableAppSettings().Ini.reset();
    }
    TestSettings(const TestSettings&) = delete;
    TestSettings& operator=(const TestSettings&) = delete;

    // The credential store of the test, handed to what keeps passwords.
    MemoryVault memoryVault;
    MemoryVault* vault = &memoryVault;
    QStringList log;
};
