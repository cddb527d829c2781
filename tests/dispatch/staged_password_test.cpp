// A new password the adapter accepted but applies only at its next restart: kept as staged,
// tried by the login procedure, settled once a login shows it in effect. Virtual time against
// the simulated adapter.
#include "dispatch_fixture.h"
#include "settings/passwordvault.h"
#include "settings/profile.h"

namespace {

const QString kFactory = QStringLiteral("pelto");
const QString kNew = QStringLiteral("n3w-secret");

class StagedPasswordTest : public DispatchFixture {
protected:
    void SetUp() override {
        DispatchFixture::SetUp();
        startDispatcher();
        watchLoginAttempts();
    }

    // The password in use whenever a login run starts.
    void watchLoginAttempts() {
        QObject::connect(&dispatcher->Progress(), &TConfigSession::StepChanged, dispatcher.get(),
                         [this](SessionStep step) {
                             if (step == SessionStep::Login)
                                 tried << run.LoginPassword;
                         });
    }

    // The next wizard run: a fresh window with the remembered password, the adapter as it is.
    void nextRun() {
        dispatcher.reset();
        run.ResetRunWide();
        startDispatcher();
        watchLoginAttempts();
        tried.clear();
        prompts.clear();
    }

    // The new-password page's answers, then the configuration run.
    int configureWithNewPassword(bool remember) {
        ResetProfile(run.WirelessProfile);
        run.WirelessProfile.SSID = QStringLiteral("HomeNet");
        run.WirelessProfile.Security = 6;
        run.WirelessProfile.PSKKey = QStringLiteral("correct horse");
        run.PasswordChangeRequired = true;
        run.NewPassword = kNew;
        run.RememberPassword = remember;
        return int(runs().RunProgressTask(SessionStep::Configure).value_or(TaskResult::Failed));
    }

    QString adapterPassword() const { return adapter->storedState()["password"].toString(); }

    QStringList tried;
};

// The case the staged password is kept for: the configuration fails after the password change
// was accepted (or its answer never comes), and a power cut later applies the new password.
TEST_F(StagedPasswordTest, AfterAFailedConfigurationAndARestartTheStagedPasswordLogsIn) {
    enum Fault { Refused, Unanswered, AnswerLost };
    const struct {
        const char* name;
        sim::Command command;
        Fault fault;
    } failures[] = {
        {"the configuration is refused", sim::Command::SetConfiguration, Refused},
        {"the configuration is never answered", sim::Command::SetConfiguration, Unanswered},
        {"the password change is carried out, its answer lost", sim::Command::ChangePassword, AnswerLost},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        vault->stored.reset();
        vault->ForgetStaged();
        auto scenario = homeScenario();
        QMap<sim::Command, int>* faults[] = {&scenario.faults.fail, &scenario.faults.ignore,
                                             &scenario.faults.lose};
        (*faults[failure.fault])[failure.command] = -1;
        startAdapter(scenario);
        nextRun();
        ASSERT_TRUE(runs().EnsureLoggedIn());
        EXPECT_NE(configureWithNewPassword(true), 0);
        EXPECT_EQ(vault->ReadStaged(), (StagedPassword{kNew, true}));
        EXPECT_FALSE(vault->stored) << "nothing proven yet";

        adapter->powerCut();
        runFor(20000);
        ASSERT_EQ(adapterPassword(), kNew);

        nextRun();
        EXPECT_TRUE(runs().EnsureLoggedIn());
        EXPECT_TRUE(prompts.isEmpty());
        EXPECT_TRUE(warnings.isEmpty());
        EXPECT_EQ(tried, (QStringList{kFactory, kNew}));
        EXPECT_EQ(dispatcher->LastLoginSource(), TFormUDP::LoginSource::Staged);
        EXPECT_EQ(run.LoginPassword, kNew);
        EXPECT_EQ(vault->stored, kNew) << "remembered, as the user chose";
        EXPECT_FALSE(vault->ReadStaged()) << "settled";
        EXPECT_FALSE(log.filter(kNew).size()) << "the password never reaches the log";
    }
}

// Before the restart the adapter still answers to the old password and holds the new one staged:
// that login proves nothing about the staged one, which must still be there after the restart.
TEST_F(StagedPasswordTest, ALoginWithTheOldPasswordBeforeTheRestartKeepsTheStagedOne) {
    auto scenario = homeScenario();
    scenario.faults.fail[sim::Command::SetConfiguration] = -1;
    startAdapter(scenario);
    ASSERT_TRUE(runs().EnsureLoggedIn());
    ASSERT_NE(configureWithNewPassword(false), 0);

    nextRun();
    ASSERT_TRUE(runs().EnsureLoggedIn());
    EXPECT_EQ(tried, QStringList{kFactory});
    EXPECT_EQ(vault->ReadStaged(), (StagedPassword{kNew, false}));

    dispatcher->Reboot(); // any restart applies it, asked for or not
    runFor(20000);
    nextRun();
    EXPECT_TRUE(runs().EnsureLoggedIn());
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_EQ(tried, (QStringList{kFactory, kNew}));
    EXPECT_FALSE(vault->stored) << "not remembered: the user did not ask for it";
    EXPECT_FALSE(vault->ReadStaged());
}

// A run that ends with the new password in effect (restart, then the login with it) leaves
// nothing staged behind.
TEST_F(StagedPasswordTest, ASuccessfulRunSettlesItsOwnPasswordChange) {
    startAdapter();
    ASSERT_TRUE(runs().EnsureLoggedIn());
    ASSERT_EQ(configureWithNewPassword(true), 0);
    EXPECT_EQ(adapterPassword(), kNew);
    EXPECT_FALSE(vault->ReadStaged());
    EXPECT_EQ(vault->stored, kNew);
}

// The order of the silent attempts before the prompt, each password once, and what a login
// settles.
TEST_F(StagedPasswordTest, LoginTriesInUseThenStagedThenFactoryThenAsks) {
    const QString remembered = QStringLiteral("rem3mbered");
    const QString staged = QStringLiteral("st4ged");
    const QString typed = QStringLiteral("typ3d");
    const struct {
        const char* name;
        QString adapterHas;
        std::optional<QString> remembered;
        std::optional<StagedPassword> staged;
        // Silent attempts (the first once more at the end, for a slow adapter), then what was typed.
        QStringList tried;
        int prompts;
        std::optional<QString> rememberedAfter;
        bool stagedKept;
    } cases[] = {
        {"the remembered one works",
         remembered,
         remembered,
         StagedPassword{staged, true},
         {remembered},
         0,
         remembered,
         true},
        {"the staged one works and is remembered",
         staged,
         remembered,
         StagedPassword{staged, true},
         {remembered, staged},
         0,
         staged,
         false},
        {"the staged one works, not to be remembered",
         staged,
         remembered,
         StagedPassword{staged, false},
         {remembered, staged},
         0,
         remembered,
         false},
        {"the factory one works after both",
         kFactory,
         remembered,
         StagedPassword{staged, true},
         {remembered, staged, kFactory},
         0,
         remembered,
         true},
        {"nothing remembered: factory, then staged",
         staged,
         std::nullopt,
         StagedPassword{staged, true},
         {kFactory, staged},
         0,
         staged,
         false},
        {"staged equal to the remembered one has no attempt of its own",
         typed,
         remembered,
         StagedPassword{remembered, true},
         {remembered, kFactory, remembered, typed},
         1,
         remembered,
         true},
        {"none works: the prompt, then the typed one",
         typed,
         remembered,
         StagedPassword{staged, true},
         {remembered, staged, kFactory, remembered, typed},
         1,
         remembered,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vault->stored = c.remembered;
        if (c.staged)
            vault->WriteStaged(*c.staged);
        else
            vault->ForgetStaged();
        auto scenario = homeScenario();
        scenario.password = c.adapterHas;
        startAdapter(scenario);
        nextRun();
        typedPasswords = {typed};
        EXPECT_TRUE(runs().EnsureLoggedIn());
        EXPECT_EQ(tried, c.tried);
        EXPECT_EQ(prompts.size(), c.prompts);
        if (c.prompts) {
            EXPECT_EQ(prompts.first(), c.tried.first()) << "the prompt shows the password in use";
        }
        EXPECT_EQ(vault->stored, c.rememberedAfter);
        EXPECT_EQ(vault->ReadStaged().has_value(), c.stagedKept);
    }
}

TEST_F(StagedPasswordTest, ARefusedLoginStopsTheAttempts) {
    vault->WriteStaged({kNew, true});
    auto scenario = homeScenario();
    scenario.faults.refuseLogin = true;
    startAdapter(scenario);
    EXPECT_FALSE(runs().EnsureLoggedIn());
    EXPECT_EQ(tried, QStringList{kFactory});
    EXPECT_EQ(warnings, QList<WarningKind>{WarningKind::PasswordRefused});
    EXPECT_TRUE(vault->ReadStaged());
}

// A password the user named is the only one tried (ucp with --password-file).
TEST_F(StagedPasswordTest, OnlyThePasswordInUseWhenStoredOnesAreOff) {
    vault->WriteStaged({kNew, true});
    auto scenario = homeScenario();
    scenario.password = kNew;
    startAdapter(scenario);
    dispatcher->SetTryStoredPasswords(false);
    EXPECT_FALSE(runs().EnsureLoggedIn());
    EXPECT_EQ(tried, (QStringList{kFactory, kFactory}));
}

} // namespace
