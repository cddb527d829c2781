#include "settings/passwordvault.h"
#include "settings_fixture.h"

#include <QProcessEnvironment>
#include <QUuid>

namespace {

// A vault whose store cannot be reached.
class BrokenVault final : public PasswordVault {
public:
    std::optional<QString> Read() override { return std::nullopt; }
    QString Write(const QString&) override { return QStringLiteral("store locked"); }
    QString Forget() override { return QStringLiteral("store locked"); }
};

class RememberedPasswordTest : public SettingsFixture {
protected:
    // The OS credential store, as the programs make it.
    std::unique_ptr<PasswordVault> system = MakeCredentialStoreVault();
    PasswordStore store{*system};
};

TEST_F(RememberedPasswordTest, FailingStoreGivesFactoryPassword) {
    load("[Setting]\nFactoryPassword=factory1\n");
    BrokenVault broken;
    const PasswordStore brokenStore(broken);
    brokenStore.WriteRemembered(QStringLiteral("x")); // ignored
    brokenStore.ForgetRemembered();
    EXPECT_EQ(brokenStore.ReadRemembered(), QStringLiteral("factory1"));
}

// Round trip through the Secret Service that scripts/test starts on a private session bus.
TEST_F(RememberedPasswordTest, SecretServiceRoundTrip) {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "no session bus: run through scripts/test";
    const QString shortName = QStringLiteral("T") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    load("[Product]\nShortName=" + shortName.toLatin1() + "\n");

    EXPECT_EQ(store.ReadRemembered(), QStringLiteral("pelto")) << "nothing remembered yet";
    store.WriteRemembered(QStringLiteral("s3cret, with comma"));
    EXPECT_EQ(store.ReadRemembered(), QStringLiteral("s3cret, with comma"));
    store.WriteRemembered(QStringLiteral("second"));
    EXPECT_EQ(store.ReadRemembered(), QStringLiteral("second"));
    store.ForgetRemembered();
    EXPECT_EQ(store.ReadRemembered(), QStringLiteral("pelto"));
    store.ForgetRemembered(); // forgetting twice is harmless
    EXPECT_EQ(store.ReadRemembered(), QStringLiteral("pelto"));
}

// The staged password has a key of its own: it and the remembered one come and go apart, and the
// remember choice travels with it (passwords that begin like the stored choice included).
TEST_F(RememberedPasswordTest, StagedPasswordBesideTheRememberedOne) {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "no session bus: run through scripts/test";
    const QString shortName = QStringLiteral("T") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    load("[Product]\nShortName=" + shortName.toLatin1() + "\n");

    EXPECT_FALSE(store.ReadStaged());
    store.WriteRemembered(QStringLiteral("old"));
    for (const StagedPassword& staged :
         {StagedPassword{QStringLiteral("1st"), false}, StagedPassword{QStringLiteral("0pen"), true},
          StagedPassword{{}, true}}) {
        store.WriteStaged(staged);
        EXPECT_EQ(store.ReadStaged(), staged);
    }
    EXPECT_EQ(store.ReadRemembered(), QStringLiteral("old"));
    store.ForgetRemembered();
    EXPECT_TRUE(store.ReadStaged());
    store.ForgetStaged();
    EXPECT_FALSE(store.ReadStaged());
}

} // namespace
