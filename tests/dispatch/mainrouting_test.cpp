/*
 * Tests how TMainRouting, built on the fixture's dispatcher, chooses the next page after a WPS
 * wait or a configuration run, and how DecidePasswordAfterLogin chooses the step after a login.
 * The dispatcher starts in SetUp. startRouting then builds the routing and turns its two page
 * signals into labels appended to shown. Each test drives a run against the simulated adapter and
 * compares shown with the expected pages and ended's last record with the step and result the run
 * should have stopped on.
 */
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
        // The routing was built on a reference to the dispatcher, so it is destroyed before the
        // fixture's own teardown runs.
        routing.reset();
        DispatchFixture::TearDown();
    }

    void startRouting() {
        // Must come after startDispatcher in SetUp, because the routing takes the dispatcher by
        // reference.
        routing = std::make_unique<TMainRouting>(*dispatcher);
        TMainRouting* r = routing.get();
        // The routing is the context object of both connections, so they are dropped when the
        // routing is destroyed and never reach a finished test.
        QObject::connect(r, &TMainRouting::ShowLinkStatus, r,
                         [this] { shown << QStringLiteral("link page"); });
        QObject::connect(r, &TMainRouting::ShowSecurityProfWPSFailure, r,
                         [this] { shown << QStringLiteral("security profile: WPS failed"); });
    }

    void wpaProfile() {
        // Resetting first keeps fields from an earlier case, such as WEP keys or a WPS method, out
        // of this profile.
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
        StepRecord::Ended lastStep;
    } cases[] = {
        {WPSState::Done, QStringLiteral("link page"), {SessionStep::LinkStatus, TaskResult::Success}},
        {WPSState::Failed,
         QStringLiteral("security profile: WPS failed"),
         {SessionStep::WaitForWPS, TaskResult::Failed}},
    };
    startAdapter();
    ASSERT_TRUE(runs().EnsureLoggedIn());
    startRouting();
    // Both cases share one logged-in adapter. StopWPSWatch sets the watch's end state directly, so
    // WPSFinished sees Done or Failed at once without a real WPS exchange.
    for (const auto& c : cases) {
        wpaProfile();
        shown.clear();
        ended->Clear();
        dispatcher->StopWPSWatch(c.state);
        routing->WPSFinished();
        // Lets the run that WPSFinished started end before shown and ended are read.
        settle();
        EXPECT_EQ(shown, QStringList{c.shown});
        ASSERT_FALSE(ended->All().isEmpty());
        EXPECT_EQ(ended->All().last(), c.lastStep);
    }
    // Checked after both cases: the link found by the Done case's run is not lost in the Failed
    // case.
    EXPECT_NE(run.LinkStatus.State, 0);
}

TEST_F(MainRoutingTest, WpsFinishedWhileARunIsGoingDoesNothing) {
    startRouting();
    // Even with the watch already failed, the run started by hand below must make WPSFinished show
    // nothing and start no WPS wait.
    dispatcher->StopWPSWatch(WPSState::Failed);
    dispatcher->Progress().Start(SessionStep::WaitForRestart);
    routing->WPSFinished();
    // Runs the loop for no virtual time, so anything WPSFinished queued has had its chance to show
    // a page.
    runFor(0);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(dispatcher->Progress().Step(), SessionStep::WaitForRestart) << "no WPS wait started";
}

TEST_F(MainRoutingTest, ApplyConfigShowsTheLinkPageOnlyWhenTheConfigurationRunSucceeded) {
    auto failing = homeScenario();
    // The first SetConfiguration request gets a failure answer, so that run stops at Configure and
    // no page is shown.
    failing.faults.fail.insert(sim::Command::SetConfiguration, 1);
    const struct {
        sim::AdapterScenario scenario;
        QStringList shown;
        StepRecord::Ended lastStep;
    } cases[] = {
        {homeScenario(), {QStringLiteral("link page")}, {SessionStep::LinkStatus, TaskResult::Success}},
        {failing, {}, {SessionStep::Configure, TaskResult::Failed}},
    };
    startRouting();
    for (const auto& c : cases) {
        startAdapter(c.scenario);
        // Each case gets a fresh adapter, so the client logs out and logs in again against it.
        dispatcher->Logout();
        ASSERT_TRUE(runs().EnsureLoggedIn());
        wpaProfile();
        shown.clear();
        ended->Clear();
        routing->ApplyConfig();
        settle();
        EXPECT_EQ(shown, c.shown);
        ASSERT_FALSE(ended->All().isEmpty());
        EXPECT_EQ(ended->All().last(), c.lastStep);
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
    // Only logging in with the factory password itself leads to NewPassword and marks the change
    // as required, leaving NewPassword as it was. Any other login, or a different factory
    // password, leads to ConnectMethod, clears the flag, and copies the login password into
    // NewPassword.
    for (const auto& c : cases) {
        WritableAppSettings().FactoryPassword = QString::fromLatin1(c.factory);
        run.LoginPassword = QString::fromLatin1(c.login);
        run.NewPassword = QStringLiteral("before");
        // Starts the flag at the opposite of the expected value, so each case proves that
        // DecidePasswordAfterLogin writes it.
        run.PasswordChangeRequired = !c.changeRequired;
        EXPECT_EQ(DecidePasswordAfterLogin(run), c.next) << c.login;
        EXPECT_EQ(run.PasswordChangeRequired, c.changeRequired) << c.login;
        EXPECT_EQ(run.NewPassword, QString::fromLatin1(c.newPassword)) << c.login;
    }
}

} // namespace
