#pragma once
// The settings a protocol or window test runs with: an INI file of its own, the built-in factory
// password and cipher key, a credential store in memory and the log's lines collected. Undone when
// it goes.
#include "settings/appsettings.h"
#include "settings/passwordvault.h"
#include "settings/udebug.h"
#include "testdoubles.h"

#include <QStringList>

class TestSettings {
public:
    explicit TestSettings(const QString& iniPath) {
        AppSettings.Ini = std::make_unique<ThreadIni>(iniPath);
        AppSettings.FactoryPassword = QString::fromLatin1(kFactoryPasswordDefault);
        AppSettings.DefaultCipherKey = QString::fromLatin1(kDefaultCipherKeyDefault);
        auto vaultOwner = std::make_unique<MemoryVault>();
        vault = vaultOwner.get();
        SetPasswordVault(std::move(vaultOwner));
        DebugLog::SetObserver(
            [this](std::string_view line) { log << QString::fromUtf8(line.data(), qsizetype(line.size())); });
    }
    ~TestSettings() {
        DebugLog::SetObserver(nullptr);
        SetPasswordVault(nullptr);
        AppSettings.Ini.reset();
    }
    TestSettings(const TestSettings&) = delete;
    TestSettings& operator=(const TestSettings&) = delete;

    MemoryVault* vault = nullptr;
    QStringList log;
};
