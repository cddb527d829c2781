#pragma once
// The dialogs on the offscreen platform with the built-in skin; an INI file per test.
#include "settings/appsettings.h"
#include "settings/runvalues.h"
#include "settings/uthreadini.h"
#include "skin/uformres.h"
#include "wizard/skinning.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

class WizardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        WritableAppSettings().AppTitle = QStringLiteral("Setup");
        WritableAppSettings().MsgTitle = QStringLiteral("Gaming Adapter");
        useIni({});
    }
    void TearDown() override {
        WritableAppSettings().Ini.reset();
        WritableAppSettings().AppTitle.clear();
        WritableAppSettings().MsgTitle.clear();
    }

    void useIni(const QByteArray& text) {
        const QString path = iniFolder.filePath(QStringLiteral("Setup.ini"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        WritableAppSettings().Ini = std::make_unique<ThreadIni>(path);
    }

    // Acts on the modal window once the event loop of its exec() runs.
    static void whenModal(std::function<void(QWidget*)> action) {
        QTimer::singleShot(0, qApp, [action] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr) << "no modal window is showing";
            action(modal);
        });
    }

    // `window` hands the fixture's store to what is made in or over it.
    QWidget* skinned(QWidget* window) {
        UseSkinStore(window, &skin);
        return window;
    }

    QTemporaryDir iniFolder;
    TRunValues run; // the one the main-window dialogs write to
    TFormRes skin;
    QWidget dialogOwner{nullptr, Qt::FramelessWindowHint}; // never shown; hands on the store
    QWidget* skinOwner = skinned(&dialogOwner);
};
