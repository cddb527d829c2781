#include "dispatch_fixture.h"

#include "protocol/dispatch/mainrouting.h"
#include "settings/appsettings.h"
#include "settings/profile.h"
#include "settings/records.h"

namespace {

class MainRoutingTest : public DispatchFixture {
protected:
    void SetUp() override {
        DispatchFixture::SetUp();
        startDispatcher();
    }
    void TearDown() override {
        routing.reset();
        DispatchFixture::TearDown();
    }

    void startRouting() {
        routing = std::make_unique<TMainRouting>(*dispatcher);
        TMainRouting* r = routing.get();
        QObject::connect(r, &TMainRouting::ShowLinkStatus, r,
                         [this] { shown << QStringLiteral("link page"); });
        QObject::connect(r, &TMainRouting::ShowSecurityProfWPSFailure, r,
                         [this] { shown << QStringLiteral("security profile: WPS failed"); });
    }

    void wpaProfile() {
        ResetProfile(run.WirelessProfile);
        run.WirelessProfile.SSID = QStringLiteral("HomeNet");
        run.WirelessProfile.Security = 6;
        run.WirelessProfile.PSKKey = QStringLiteral("correct horse");
        run.NewPassword = run.LoginPassword;
    }

    std::unique_ptr<TMainRouting> routing;
    QStringList shown;
};

TEST_F(MainRoutingTest, WpsFinishedWaitsForWpsThenShowsWhereItEnded) {
    const struct {
        WPSState state;
        QString shown;
        QString lastStep;
    } cases[] = {
        {WPSState::Done, QStringLiteral("link page"), QStringLiteral("TFormProgress::EndTask 8 0")},
        {WPSState::Failed, QStringLiteral("security profile: WPS failed"),
         QStringLiteral("TFormProgress::EndTask 9 1")},
    };
    startAdapter();
    ASSERT_TRUE(runs().EnsureLoggedIn());
    startRouting();
    for (const auto& c : cases) {
        wpaProfile();
        shown.clear();
        log.clear();
        dispatcher->StopWPSWatch(c.state);
        routing->WPSFinished();
        settle();
        EXPECT_EQ(shown, QStringList{c.shown});
        const QStringList steps = log.filter(QStringLiteral("TFormProgress::EndTask"));
        ASSERT_FALSE(steps.isEmpty());
        EXPECT_EQ(steps.last(), c.lastStep);
    }
    EXPECT_NE(run.LinkStatus.State, 0);
}

TEST_F(MainRoutingTest, WpsFinishedWhileARunIsGoingDoesNothing) {
    startRouting();
    dispatcher->StopWPSWatch(WPSState::Failed);
    dispatcher->Progress().Start(SessionStep::WaitForRestart);
    routing->WPSFinished();
    runFor(0);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(dispatcher->Progress().Step(), SessionStep::WaitForRestart) << "no WPS wait started";
}

TEST_F(MainRoutingTest, ApplyConfigShowsTheLinkPageOnlyWhenTheConfigurationRunSucceeded) {
    auto failing = homeScenario();
    failing.faults.fail.insert(sim::Command::SetConfiguration, 1);
    const struct {
        sim::AdapterScenario scenario;
        QStringList shown;
        QString lastStep;
    } cases[] = {
        {homeScenario(), {QStringLiteral("link page")}, QStringLiteral("TFormProgress::EndTask 8 0")},
        {failing, {}, QStringLiteral("TFormProgress::EndTask 5 1")},
    };
    startRouting();
    for (const auto& c : cases) {
        startAdapter(c.scenario);
        dispatcher->Logout();
        ASSERT_TRUE(runs().EnsureLoggedIn());
        wpaProfile();
        shown.clear();
        log.clear();
        routing->ApplyConfig();
        settle();
        EXPECT_EQ(shown, c.shown);
        const QStringList steps = log.filter(QStringLiteral("TFormProgress::EndTask"));
        ASSERT_FALSE(steps.isEmpty());
        EXPECT_EQ(steps.last(), c.lastStep);
        runFor(20000); // the restart of the first adapter is over before the next one starts
    }
}

TEST_F(MainRoutingTest, PasswordAfterLogin) {
    const struct {
        const char* factory;
        const char* login;
        AfterLogin next;
        bool changeRequired;
        const char* newPassword; // run.NewPassword afterwards ("before" when untouched)
    } cases[] = {
        {"pelto", "pelto", AfterLogin::NewPassword, true, "before"},
        {"pelto", "secret9", AfterLogin::ConnectMethod, false, "secret9"},
        {"other-factory", "pelto", AfterLogin::ConnectMethod, false, "pelto"},
    };
    for (const auto& c : cases) {
        AppSettings.FactoryPassword = QString::fromLatin1(c.factory);
        run.LoginPassword = QString::fromLatin1(c.login);
        run.NewPassword = QStringLiteral("before");
        run.PasswordChangeRequired = !c.changeRequired;
        EXPECT_EQ(DecidePasswordAfterLogin(run), c.next) << c.login;
        EXPECT_EQ(run.PasswordChangeRequired, c.changeRequired) << c.login;
        EXPECT_EQ(run.NewPassword, QString::fromLatin1(c.newPassword)) << c.login;
    }
}

} // namespace
