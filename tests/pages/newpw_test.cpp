// The new-password page on the main path: the two entries must agree, the remember box is stored,
// and a configuration run then changes the adapter's password.
#include "pages/uframelicense.h"
#include "pages/uframenewpw.h"
#include "pages/uframewelcome.h"
#include "protocol/dispatch/uformudp.h"
#include "settings/keyrules.h"
#include "wizard_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QStyle>

namespace {

// Fixture that starts the simulated adapter, walks the main path to the last instruction, and
// presses Next to land on the new-password page.
class NewPasswordPage : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        startAdapter();
        openWindow();
        // The window is made active because the hasFocus checks below hold only for a widget in
        // the active window.
        QApplication::setActiveWindow(window.get());
        walkToLastInstruction();
        click(MainButton::BtnNext);
        ASSERT_EQ(page(), "TFrameNewPw");
        newPw = qobject_cast<TFrameNewPw*>(window->FrameNewPw1);
        ASSERT_NE(newPw, nullptr);
    }
    // Key clicks go through the field's limits as typing would; the rule test uses insert to act
    // as a paste.
    void type(QLineEdit* field, const QString& text) {
        field->clear();
        QTest::keyClicks(field, text);
    }

    TFrameNewPw* newPw = nullptr;
};

TEST_F(NewPasswordPage, EntriesMustAgreeExactly) {
    struct Case {
        const char* password;
        const char* confirm;
        bool accepted;
    };
    // The three cases are a difference in case only, a shorter confirmation, and an exact match. A
    // refusal empties the confirmation and focuses it without any message.
    for (const Case c : {Case{"Secret1", "secret1", false}, Case{"Secret1", "Secret", false},
                         Case{"Secret1", "Secret1", true}}) {
        // Returns to the page if an earlier case moved on; only an accepted case does.
        if (page() != "TFrameNewPw")
            window->ShowPage(window->FrameNewPw1, PageDirection::Back);
        type(newPw->EdtPassword, QString::fromLatin1(c.password));
        type(newPw->EdtConfirmPW, QString::fromLatin1(c.confirm));
        click(MainButton::BtnNext);
        EXPECT_EQ(page(), c.accepted ? "TFrameConnectMethod" : "TFrameNewPw") << c.confirm;
        if (!c.accepted) {
            EXPECT_TRUE(newPw->EdtConfirmPW->text().isEmpty()) << c.confirm;
            EXPECT_TRUE(newPw->EdtConfirmPW->hasFocus()) << c.confirm;
            EXPECT_TRUE(dialogs.informations.isEmpty()) << "refused without a message";
        }
    }
    // Only the agreeing pair reaches the run values.
    EXPECT_EQ(run.NewPassword, "Secret1");
}

// Pasted or typed, a password the adapter cannot take is named by the rule, and the page stays
// before the run could send it.
TEST_F(NewPasswordPage, PasswordOutsideTheRuleIsRefusedWithItsMessage) {
    for (const QString& entry : {QStringLiteral("p\u00E4sswort"), QStringLiteral("p\u20ACss"),
                                 QStringLiteral("\u5BC6\u7801\u5BC6\u7801"), QString()}) {
        SCOPED_TRACE(entry.toStdString());
        dialogs.informations.clear();
        // The count of messages sent to the adapter is taken before Next, so equality afterwards
        // proves nothing was sent.
        const qsizetype sent = sentToAdapter.size();
        const QString before = run.NewPassword;
        for (QLineEdit* field : {newPw->EdtPassword, newPw->EdtConfirmPW}) {
            field->clear();
            // Both fields get the same text, so only the rule, not a mismatch, can refuse it. The
            // expected message is whatever NewDevicePasswordProblem reports for the entry.
            field->insert(entry);
        }
        click(MainButton::BtnNext);
        EXPECT_EQ(page(), "TFrameNewPw");
        EXPECT_EQ(dialogs.informations, QStringList{NewDevicePasswordProblem(entry)->text});
        EXPECT_TRUE(newPw->EdtPassword->hasFocus());
        EXPECT_EQ(run.NewPassword, before);
        EXPECT_EQ(sentToAdapter.size(), sent);
    }
}

TEST_F(NewPasswordPage, TypingThePasswordAgainEmptiesTheConfirmation) {
    type(newPw->EdtPassword, QStringLiteral("abc"));
    type(newPw->EdtConfirmPW, QStringLiteral("abc"));
    // One more key in the password field empties the confirmation, even though the two had just
    // agreed.
    QTest::keyClicks(newPw->EdtPassword, QStringLiteral("d"));
    EXPECT_TRUE(newPw->EdtConfirmPW->text().isEmpty());
}

TEST_F(NewPasswordPage, FieldsShowStarsAndHoldFifteenCharacters) {
    // Nineteen characters are typed and the first fifteen are kept.
    type(newPw->EdtPassword, QStringLiteral("0123456789abcdefXYZ"));
    EXPECT_EQ(newPw->EdtPassword->text(), "0123456789abcde");
    EXPECT_EQ(newPw->EdtPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(newPw->EdtPassword->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter), '*');
}

TEST_F(NewPasswordPage, TheRememberBoxIsStoredAndShownAgain) {
    type(newPw->EdtPassword, QStringLiteral("Secret1"));
    type(newPw->EdtConfirmPW, QStringLiteral("Secret1"));
    newPw->ChkRemeber->setChecked(true);
    click(MainButton::BtnNext);
    EXPECT_TRUE(run.RememberPassword);
    // Back twice and Next again re-enter the page, which restores the box from
    // run.RememberPassword.
    click(MainButton::BtnBack);
    click(MainButton::BtnBack);
    click(MainButton::BtnNext);
    ASSERT_EQ(page(), "TFrameNewPw");
    EXPECT_TRUE(newPw->ChkRemeber->isChecked());
}

TEST_F(NewPasswordPage, TheConfigurationRunChangesThePasswordAndTheNextLoginUsesIt) {
    struct Case {
        bool remember;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.remember ? "remembered" : "not remembered");
        // The first case left the page, so the window, the adapter and the stored password are
        // rebuilt and the path is walked again.
        if (page() != "TFrameNewPw") {
            window.reset();
            adapter.reset();
            vault->stored.reset();
            startAdapter();
            openWindow();
            walkToLastInstruction();
            click(MainButton::BtnNext);
            newPw = qobject_cast<TFrameNewPw*>(window->FrameNewPw1);
        }
        type(newPw->EdtPassword, QStringLiteral("N3wPass"));
        type(newPw->EdtConfirmPW, QStringLiteral("N3wPass"));
        newPw->ChkRemeber->setChecked(c.remember);
        click(MainButton::BtnNext);
        ASSERT_EQ(page(), "TFrameConnectMethod");
        run.WirelessProfile.SSID = QStringLiteral("HomeNet");
        run.WirelessProfile.Security = 6;
        run.WirelessProfile.PSKKey = QStringLiteral("correct horse");
        // The configuration run sends the new password. After it, logins use N3wPass, and the
        // vault holds it only when the box was checked.
        ASSERT_TRUE(AwaitRuns(window->Dispatcher(), clock).RunWirelessSet());
        EXPECT_EQ(run.LoginPassword, "N3wPass");
        EXPECT_EQ(vault->stored, c.remember ? std::optional<QString>("N3wPass") : std::nullopt);

        // A second wizard run against the same adapter.
        window.reset();
        // The run-wide values are cleared, so the second walk knows the new password only through
        // the vault or the typed answer queued below.
        run.ResetRunWide();
        openWindow();
        // The queued answer serves the login prompt that appears when nothing was remembered.
        dialogs.typedPasswords = {QStringLiteral("N3wPass")};
        dialogs.prompts.clear();
        walkToLastInstruction();
        click(MainButton::BtnNext);
        EXPECT_EQ(page(), "TFrameConnectMethod") << "no new-password page with another password";
        EXPECT_EQ(dialogs.prompts.isEmpty(), c.remember) << "prompted only when nothing was remembered";
    }
}

} // namespace
