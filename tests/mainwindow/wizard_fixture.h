#pragma once
// The real main window against the simulated adapter on the in-memory medium, in virtual time,
// on the offscreen platform.
#include "manualclock.h"
#include "pages/uframelicense.h"
#include "pages/uframewelcome.h"
#include "protocol/memorynetwork.h"
#include "scripteddialogs.h"
#include "settings/appsettings.h"
#include "settings/runvalues.h"
#include "settings/udebug.h"
#include "shell/uformmain.h"
#include "sim/simulatedadapter.h"
#include "skin/uformres.h"
#include "skin/utrifacebtn.h"
#include "testdoubles.h"
#include "testsettings.h"
#include "virtualtime.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The window with its page switch open: a test starts on the page it is about, also one that no
// transition leads to.
class TestWindow : public TFormMain {
public:
    using TFormMain::ShowPage;
    using TFormMain::TFormMain;
};

class WizardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        WritableAppSettings().AppPath = folder.path() + QLatin1Char('/');
        WritableAppSettings().AppTitle = QStringLiteral("Setup");
        WritableAppSettings().MsgTitle = QStringLiteral("Setup Message");
        WritableAppSettings().AcrobatReaderTitle = QStringLiteral("Reader Setup");
    }
    void TearDown() override {
        window.reset();
        adapter.reset();
    }

    QString iniPath() const { return folder.filePath(QStringLiteral("Setup.ini")); }
    void writeIni(const QString& section, const QString& key, const QString& value) {
        AppSettings.Ini->WriteString(section, key, value);
    }

    void startAdapter(sim::AdapterScenario scenario = sim::defaultScenario()) {
        sim::AdapterOptions options;
        options.bindAddresses = {QHostAddress(QStringLiteral("10.0.0.2"))};
        adapter = std::make_unique<sim::SimulatedAdapter>(std::move(scenario), network, clock, options);
        network.setTap([this](const MemoryNetwork::Transmission& t) {
            if (t.toPort == 5432 || t.to == QHostAddress::Broadcast)
                sentToAdapter << t.datagram;
        });
        ASSERT_TRUE(adapter->start());
    }

    void openWindow(TFormMain::PageCreation creation = TFormMain::PageCreation::AllAtOnce) {
        DesktopServices desktop;
        desktop.openUserGuide = [this] { return userGuideResult; };
        desktop.shellOpen = [this](const QString& target) {
            opened << target;
            return shellOpenWorks;
        };
        desktop.topLevelWindowExists = [this](const QString& title) {
            lookedUp << title;
            return installerWindowShowing;
        };
        desktop.flushArp = NoArpFlush;
        WizardServices services{run, clock, network, cards, desktop, &dialogs, &formRes};
        services.vault = vault;
        if (random)
            services.random = random;
        window = std::make_unique<TestWindow>(services, nullptr, creation);
        window->show();
    }

    TTrifaceBtn* button(MainButton which) const { return window->Button(which); }
    void click(MainButton which) {
        TTrifaceBtn* b = button(which);
        ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString() << " is hidden";
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString() << " is disabled";
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        settle();
    }
    // Until the run a click or a message started (and any login) has ended and its result was
    // delivered.
    void settle() { SettleRuns(window->Dispatcher(), clock); }
    QString page() const { return window->CurrentPage() ? window->CurrentPage()->ClassName() : QString(); }
    // Visible buttons, by object name.
    QStringList visibleButtons() const {
        QStringList names;
        for (int i = 0; i < kMainButtonCount; ++i)
            if (window->Button(MainButton(i))->isVisible())
                names << window->Button(MainButton(i))->objectName();
        names.sort();
        return names;
    }
    void runFor(qint64 milliseconds) { clock.advance(milliseconds); }

    // Welcome -> licence (accepted) -> instruction step 5.
    void walkToLastInstruction() {
        QTest::mouseClick(window->FrameWelcome1->BtnStart, Qt::LeftButton);
        window->FrameLicense1->ChkAccept->click();
        click(MainButton::BtnNext);
        for (int step = 1; step < 5; ++step)
            click(MainButton::BtnNext);
    }

    TRunValues run; // first member: it outlives the window
    QTemporaryDir folder;
    TestSettings settings{iniPath()};
    MemoryVault*& vault = settings.vault;
    QStringList& log = settings.log;
    TFormRes formRes;
    ManualClock clock;
    MemoryNetwork network{clock};
    OneCardNetworkInfo cards;
    ScriptedDialogs dialogs;
    std::unique_ptr<sim::SimulatedAdapter> adapter;
    std::unique_ptr<TestWindow> window;
    QList<QByteArray> sentToAdapter;
    QStringList opened;
    QStringList lookedUp;
    int userGuideResult = 0;
    bool shellOpenWorks = true;
    bool installerWindowShowing = false;
    std::function<int(int)> random; // the window's random source when set (quality meter offsets)
};
