/*
 * Gives each test a fresh temporary program folder: load writes the optional Setup.ini there,
 * resets the global settings to their defaults and then runs LoadAppSettings on the folder's Setup
 * path, so a test calls load before it reads any setting.
 */
#pragma once
#include "settings/appsettings.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

// A program folder with an optional Setup.ini; LoadAppSettings runs as if Setup lived there.
class SettingsFixture : public ::testing::Test {
protected:
    void load(const QByteArray& ini = {}, uint16_t langId = 0x0409, const QString& textLanguage = {}) {
        if (!ini.isNull()) {
            QFile file(dir.filePath(QStringLiteral("Setup.ini")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(ini);
        }
        WritableAppSettings() = TAppSettings{};
        ASSERT_TRUE(LoadAppSettings(dir.filePath(QStringLiteral("Setup")), langId, textLanguage));
    }
    QString folder() const { return dir.path() + QLatin1Char('/'); }
    QTemporaryDir dir;
};
