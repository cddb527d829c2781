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
    void SetUp() override { SetPasswordVault(nullptr); }
    void TearDown() override { SetPasswordVault(nullptr); }
};

TEST_F(RememberedPasswordTest, FailingStoreGivesFactoryPassword) {
    load("[Setting]\nFactoryPassword=factory1\n");
    SetPasswordVault(std::make_unique<BrokenVault>());
    WriteRememberedPassword(QStringLiteral("x")); // ignored
    ForgetRememberedPassword();
    EXPECT_EQ(ReadRememberedPassword(), QStringLiteral("factory1"));
}

// Round trip through the Secret Service that scripts/test starts on a private session bus.
TEST_F(RememberedPasswordTest, SecretServiceRoundTrip) {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "no session bus: run through scripts/test";
    const QString shortName = QStringLiteral("T") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    load("[Product]\nShortName=" + shortName.toLatin1() + "\n");

    EXPECT_EQ(ReadRememberedPassword(), QStringLiteral("pelto")) << "nothing remembered yet";
    WriteRememberedPassword(QStringLiteral("s3cret, with comma"));
    EXPECT_EQ(ReadRememberedPassword(), QStringLiteral("s3cret, with comma"));
    WriteRememberedPassword(QStringLiteral("second"));
    EXPECT_EQ(ReadRememberedPassword(), QStringLiteral("second"));
    ForgetRememberedPassword();
    EXPECT_EQ(ReadRememberedPassword(), QStringLiteral("pelto"));
    ForgetRememberedPassword(); // forgetting twice is harmless
    EXPECT_EQ(ReadRememberedPassword(), QStringLiteral("pelto"));
}

// The staged password has a key of its own: it and the remembered one come and go apart, and the
// remember choice travels with it (passwords that begin like the stored choice included).
TEST_F(RememberedPasswordTest, StagedPasswordBesideTheRememberedOne) {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "no session bus: run through scripts/test";
    const QString shortName = QStringLiteral("T") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    load("[Product]\nShortName=" + shortName.toLatin1() + "\n");

    EXPECT_FALSE(ReadStagedPassword());
    WriteRememberedPassword(QStringLiteral("old"));
    for (const StagedPassword& staged :
         {StagedPassword{QStringLiteral("1st"), false}, StagedPassword{QStringLiteral("0pen"), true},
          StagedPassword{{}, true}}) {
        WriteStagedPassword(staged);
        EXPECT_EQ(ReadStagedPassword(), staged);
    }
    EXPECT_EQ(ReadRememberedPassword(), QStringLiteral("old"));
    ForgetRememberedPassword();
    EXPECT_TRUE(ReadStagedPassword());
    ForgetStagedPassword();
    EXPECT_FALSE(ReadStagedPassword());
}

} // namespace
