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

    // Created after whatever a test connects to the dispatcher first.
    void startRouting(MainView view) {
        routing = std::make_unique<TMainRouting>(*dispatcher);
        routing->SetView(view);
        TMainRouting* r = routing.get();
        QObject::connect(r, &TMainRouting::WPSProgressOutcome, r,
                         [this](int value) { shown << QStringLiteral("outcome %1").arg(value); });
        QObject::connect(r, &TMainRouting::ShowWPSProc, r, [this] { shown << QStringLiteral("WPS pages"); });
        QObject::connect(r, &TMainRouting::LinkStatusUpdate, r, [this](const LinkStatusRecord& status) {
            shown << QStringLiteral("link %1/%2 %3").arg(status.State).arg(status.Signal).arg(status.SSID);
        });
        QObject::connect(r, &TMainRouting::SecurityProfWPSEntered, r,
                         [this] { shown << QStringLiteral("security profile: WPS entered"); });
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

enum class Outcome {
    EnableWPSDone,
    EnableWPSNoAnswer,
    EnableWPSRefused,
    ConfigFailed,
    LoginDone,
    Link,
    Entered
};

void deliver(TFormUDP& dispatcher, Outcome outcome) {
    switch (outcome) {
    case Outcome::EnableWPSDone:
        return emit dispatcher.TaskDone(TaskId::EnableWPS, TaskResult::Success);
    case Outcome::EnableWPSNoAnswer:
        return emit dispatcher.TaskDone(TaskId::EnableWPS, TaskResult::NoAnswer);
    case Outcome::EnableWPSRefused:
        return emit dispatcher.TaskDone(TaskId::EnableWPS, TaskResult::Refused);
    case Outcome::ConfigFailed:
        return emit dispatcher.TaskDone(TaskId::WirelessSet, TaskResult::Failed);
    case Outcome::LoginDone:
        return emit dispatcher.TaskDone(TaskId::Login, TaskResult::Success);
    case Outcome::Link:
        return emit dispatcher.LinkStatusReported({3, 70, QStringLiteral("HomeNet")});
    case Outcome::Entered:
        return emit dispatcher.WPSEntered();
    }
}

TEST_F(MainRoutingTest, EachViewTakesTheOutcomesMeantForIt) {
    const QString link = QStringLiteral("link 3/70 HomeNet");
    const struct {
        MainView view;
        Outcome outcome;
        QStringList shown;
    } cases[] = {
        {MainView::WPSProgress, Outcome::ConfigFailed, {QStringLiteral("outcome 1")}},
        {MainView::WPSProgress, Outcome::EnableWPSDone, {QStringLiteral("outcome 0")}},
        {MainView::WPSProgress, Outcome::EnableWPSNoAnswer, {QStringLiteral("outcome 5")}},
        {MainView::WPSProgress, Outcome::Link, {QStringLiteral("outcome 0")}},
        {MainView::WPSProgress, Outcome::Entered, {}},
        {MainView::ConnectMethod, Outcome::EnableWPSDone, {QStringLiteral("WPS pages")}},
        {MainView::ConnectMethod, Outcome::EnableWPSNoAnswer, {}},
        {MainView::ConnectMethod, Outcome::EnableWPSRefused, {}},
        {MainView::ConnectMethod, Outcome::LoginDone, {}},
        {MainView::ConnectMethod, Outcome::Link, {link}},
        {MainView::Other, Outcome::EnableWPSDone, {}},
        {MainView::Other, Outcome::ConfigFailed, {}},
        {MainView::Other, Outcome::Link, {link}},
        {MainView::Other, Outcome::Entered, {}},
        {MainView::SecurityProfWPS, Outcome::Entered, {QStringLiteral("security profile: WPS entered")}},
        {MainView::SecurityProfWPS, Outcome::EnableWPSDone, {}},
        {MainView::SecurityProfWPS, Outcome::Link, {link}},
    };
    startRouting(MainView::Other);
    for (const auto& c : cases) {
        routing->SetView(c.view);
        shown.clear();
        deliver(*dispatcher, c.outcome);
        EXPECT_EQ(shown, c.shown) << int(c.view) << " " << int(c.outcome);
    }
    EXPECT_FALSE(dispatcher->Progress().IsRunning());
}

TEST_F(MainRoutingTest, AdapterThatWouldNotStartWpsIsRestartedAndTheWpsPagesFollow) {
    auto scenario = homeScenario();
    scenario.faults.fail.insert(sim::Command::EnableWPS, 1);
    startAdapter(scenario);
    ASSERT_TRUE(dispatcher->EnsureLoggedIn());
    startRouting(MainView::ConnectMethod);
    dispatcher->EnableWPS();
    runFor(5000);
    EXPECT_EQ(shown, QStringList{QStringLiteral("WPS pages")});
    EXPECT_EQ(adapter->phase(), sim::SimulatedAdapter::Phase::Running) << "back from the restart";
    EXPECT_EQ(log.filter(QStringLiteral("TFormProgress::EndTask 11 0")).size(), 1)
        << "after the re-login run";
}

TEST_F(MainRoutingTest, NoWpsPagesWhenTheAdapterIsNotBackAfterTheRestart) {
    auto scenario = homeScenario();
    scenario.faults.fail.insert(sim::Command::EnableWPS, 1);
    startAdapter(scenario);
    ASSERT_TRUE(dispatcher->EnsureLoggedIn());
    // Gone before the restart request goes out: neither it nor a login is answered.
    QObject::connect(dispatcher.get(), &TFormUDP::TaskDone, adapter.get(), [this](TaskId task, TaskResult) {
        if (task == TaskId::EnableWPS)
            adapter->stop();
    });
    startRouting(MainView::ConnectMethod);
    dispatcher->EnableWPS();
    runFor(5000);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(log.filter(QStringLiteral("TFormProgress::EndTask 11 5")).size(), 61);
    EXPECT_FALSE(dispatcher->Progress().IsRunning());
}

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
    ASSERT_TRUE(dispatcher->EnsureLoggedIn());
    startRouting(MainView::SecurityProfWPS);
    for (const auto& c : cases) {
        wpaProfile();
        shown.clear();
        log.clear();
        dispatcher->StopWPSWatch(c.state);
        routing->WPSFinished();
        EXPECT_EQ(shown, QStringList{c.shown});
        const QStringList steps = log.filter(QStringLiteral("TFormProgress::EndTask"));
        ASSERT_FALSE(steps.isEmpty());
        EXPECT_EQ(steps.last(), c.lastStep);
    }
    EXPECT_NE(run.LinkStatus.State, 0);
}

TEST_F(MainRoutingTest, WpsFinishedWhileARunIsGoingDoesNothing) {
    startRouting(MainView::SecurityProfWPS);
    dispatcher->StopWPSWatch(WPSState::Failed);
    dispatcher->Progress().Start(TASK_PROG_REBOOT_WAIT);
    routing->WPSFinished();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(dispatcher->Progress().Task(), TASK_PROG_REBOOT_WAIT) << "no WPS wait started";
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
    startRouting(MainView::Other);
    for (const auto& c : cases) {
        startAdapter(c.scenario);
        dispatcher->Logout();
        ASSERT_TRUE(dispatcher->EnsureLoggedIn());
        wpaProfile();
        shown.clear();
        log.clear();
        routing->ApplyConfig();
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
        EXPECT_EQ(DecidePasswordAfterLogin(), c.next) << c.login;
        EXPECT_EQ(run.PasswordChangeRequired, c.changeRequired) << c.login;
        EXPECT_EQ(run.NewPassword, QString::fromLatin1(c.newPassword)) << c.login;
    }
}

} // namespace
