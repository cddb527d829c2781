/*
 * Tests for the wizard's skinned dialogs: the password prompt, the change-password form, the
 * warning dialog in each of its kinds, the two WPS messages, and the FormDialogs front that
 * creates and runs them. Each test builds a dialog over the fixture's skinOwner or a skinned main
 * window, drives it with QTest mouse and key events, and checks result codes, visibility, focus,
 * size against the skin picture and accessible words. Modal runs are driven by a callback given to
 * whenModal before the blocking call (exec, ShowWarning, PromptPassword and so on), so the
 * callback acts while the dialog is up. Table-driven tests label every case with SCOPED_TRACE.
 */
#include "settings/keyrules.h"
#include "shell/formdialogs.h"
#include "skin/utrifacebtn.h"
#include "wizard/skinning.h"
#include "wizard/uformchangepw.h"
#include "wizard/uformmsgwps.h"
#include "wizard/uformpassword.h"
#include "wizard/uformwarning.h"
#include "wizard_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

using DialogsTest = WizardFixture;

// rect() starts at (0,0), so this is the centre in the widget's own coordinates, the form
// QTest::mouseClick expects; a 20x10 button gives (9,4), because QRect's right edge is left +
// width - 1.
QPoint centreOf(const QWidget* widget) {
    return widget->rect().center();
}

// Sends a real press and release with no modifiers, so the button's own mouse handling decides
// whether it fires.
void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, centreOf(button));
}

// ---- TFormPassword ---------------------------------------------------------------------------

TEST_F(DialogsTest, PasswordDialogIsSizedToItsPictureAndMasksWithStars) {
    // Built without show(), so size, flags and title are already set by the constructor.
    TFormPassword dialog(skinOwner);
    EXPECT_EQ(dialog.size(), skin.Picture("ImgBgPassword").size());
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Adapter password"));
    dialog.show();
    QTest::keyClicks(dialog.EdtPassword, QStringLiteral("a-very-long-password-indeed"));
    // Typing goes past the limit; only the first 15 characters "a-very-long-pas" are kept and the
    // rest are dropped.
    EXPECT_EQ(dialog.EdtPassword->text(), QStringLiteral("a-very-long-pas")) << "at most 15 characters";
    // displayText is what the user sees: one star per kept character, here 15.
    EXPECT_EQ(dialog.EdtPassword->displayText(), QString(15, QLatin1Char('*')));
}

TEST_F(DialogsTest, PasswordDialogResultsByKey) {
    struct Case {
        const char* name;
        Qt::Key key;
        int result;
    };
    const Case cases[] = {
        {"Enter presses BtnEnter", Qt::Key_Return, QDialog::Accepted},
        {"Esc closes without OK", Qt::Key_Escape, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFormPassword dialog(skinOwner);
        // The callback must be registered before exec(), which blocks until the dialog is closed.
        whenModal([&](QWidget*) {
            EXPECT_EQ(dialog.focusWidget(), dialog.EdtPassword) << "the field has the focus when shown";
            QTest::keyClicks(dialog.EdtPassword, QStringLiteral("x"));
            // The key goes to the line edit, so Enter and Esc reach the dialog only by passing
            // through the field.
            QTest::keyClick(dialog.EdtPassword, c.key);
        });
        // Each case uses a fresh dialog, so one case's result cannot carry over to the next.
        EXPECT_EQ(dialog.exec(), c.result);
    }
}

TEST_F(DialogsTest, PasswordDialogClickOnEnterIsOk) {
    TFormPassword dialog(skinOwner);
    // Clicking rather than calling accept() also checks that BtnEnter is wired to acceptance.
    whenModal([&](QWidget*) { click(dialog.BtnEnter); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.BtnEnter->accessibleName(), QStringLiteral("Enter"));
}

// ---- TFormChangePW ---------------------------------------------------------------------------

TEST_F(DialogsTest, ChangePasswordAcceptsOnlyExactlyEqualEntries) {
    // password and confirm are typed into the two fields, and accepted is whether OK should end
    // the dialog.
    struct Case {
        const char* password;
        const char* confirm;
        bool accepted;
    };
    const Case cases[] = {
        {"Secret", "Secret", true},
        {"Secret", "secret", false}, // letter case counts
        {"Secret", "Secret2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.password) + " / " + c.confirm);
        TFormChangePW dialog(skinOwner);
        dialog.show();
        QTest::keyClicks(dialog.EdtPassword, QString::fromLatin1(c.password));
        QTest::keyClicks(dialog.EdtConfirmPW, QString::fromLatin1(c.confirm));
        click(dialog.BtnEnter);
        // An accepted dialog hides itself; a refused one stays on screen.
        EXPECT_EQ(dialog.isVisible(), !c.accepted);
        // A refused entry never finishes the dialog, so result() keeps QDialog's initial value,
        // Rejected.
        EXPECT_EQ(dialog.result(), c.accepted ? QDialog::Accepted : QDialog::Rejected);
        if (!c.accepted) {
            // On a mismatch only the confirmation is cleared and gets focus, so the user retypes
            // just that field.
            EXPECT_TRUE(dialog.EdtConfirmPW->text().isEmpty());
            EXPECT_EQ(dialog.focusWidget(), dialog.EdtConfirmPW);
            EXPECT_EQ(dialog.EdtPassword->text(), QString::fromLatin1(c.password)) << "the first entry stays";
            // No modal widget after the click proves a mismatch is refused silently, unlike a rule
            // break.
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "refused without a message";
        }
    }
}

// Three entries, each with code points beyond ASCII; the change-password and login prompt tests
// both use them.
const QString kOutsideTheRule[] = {QStringLiteral("p\u00E4sswort"), QStringLiteral("p\u20ACss"),
                                   QStringLiteral("\u5BC6\u7801\u5BC6\u7801")};

TEST_F(DialogsTest, ChangePasswordRefusesWhatTheAdapterCannotTakeWithTheRule) {
    QStringList entries(std::begin(kOutsideTheRule), std::end(kOutsideTheRule));
    // The empty string is added, so an empty password must also be refused with a message.
    entries << QString();
    for (const QString& entry : entries) {
        SCOPED_TRACE(entry.toStdString());
        TFormChangePW dialog(skinOwner);
        QStringList shown;
        // RuleBroken carries the message text; collecting it shows the dialog reports through the
        // signal rather than a box.
        QObject::connect(&dialog, &TFormChangePW::RuleBroken,
                         [&shown](const QString& text) { shown << text; });
        dialog.show();
        // insert() puts the whole string in at once, without simulated keystrokes.
        dialog.EdtPassword->insert(entry);
        dialog.EdtConfirmPW->insert(entry);
        click(dialog.BtnEnter);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        // Exactly one message per attempt, and NewDevicePasswordProblem is dereferenced, so it
        // must return a problem for every entry here, the empty one included.
        EXPECT_EQ(shown, QStringList{NewDevicePasswordProblem(entry)->text});
        // After a rule break focus returns to the first field, unlike a mismatch, which focuses
        // the confirmation.
        EXPECT_EQ(dialog.focusWidget(), dialog.EdtPassword);
    }
}

TEST_F(DialogsTest, ChangePasswordFieldsAreLimitedAndMasked) {
    TFormChangePW dialog(skinOwner);
    EXPECT_EQ(dialog.size(), skin.Picture("ImgBgChangePW").size());
    // Both fields keep the same 15-character limit and masking as TFormPassword.
    for (QLineEdit* edit : {dialog.EdtPassword, dialog.EdtConfirmPW}) {
        EXPECT_EQ(edit->maxLength(), 15);
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    }
}

// ---- TFormWarning ----------------------------------------------------------------------------

struct WarningLayout {
    // One row per warning kind: its background picture, then whether Cancel, OK, Continue and the
    // check box show.
    WarningKind kind;
    const char* picture;
    bool cancel;
    bool ok;
    bool cont;
    bool check;
};
// Only OpenNetwork offers the check box; only PasswordRefused shows OK, with neither Cancel nor
// Continue.
const WarningLayout kWarningLayouts[] = {
    {WarningKind::OpenNetwork, "ImgBgWarningSecrity", true, false, true, true},
    {WarningKind::NoAdapter, "ImgBgWarningNoAdapter", true, false, true, false},
    {WarningKind::PasswordRefused, "ImgBgWarningPW", false, true, false, false},
    {WarningKind::NoAdapterCompact, "ImgBgWarningNoAdapter2", false, false, true, false},
};

TEST_F(DialogsTest, WarningKindsShowTheirPictureAndButtons) {
    for (const WarningLayout& k : kWarningLayouts) {
        SCOPED_TRACE(int(k.kind));
        TFormWarning warning(skinOwner);
        warning.PrepareKind(k.kind);
        // isVisible() is true only once the dialog itself is shown, so the button checks need
        // show().
        warning.show();
        EXPECT_EQ(warning.Kind, k.kind);
        EXPECT_EQ(warning.ImgBG->PictureName(), QString::fromLatin1(k.picture));
        EXPECT_EQ(warning.size(), skin.Picture(k.picture).size());
        EXPECT_EQ(warning.BtnCancel->isVisible(), k.cancel);
        EXPECT_EQ(warning.BtnOk->isVisible(), k.ok);
        EXPECT_EQ(warning.BtnContinue->isVisible(), k.cont);
        EXPECT_EQ(warning.ChkShow->isVisible(), k.check);
        // Every kind must give its picture both an accessible name and a description.
        EXPECT_FALSE(warning.ImgBG->accessibleName().isEmpty());
        EXPECT_FALSE(warning.ImgBG->accessibleDescription().isEmpty());
    }
}

TEST_F(DialogsTest, WarningResultsByButtonAndKey) {
    struct Case {
        WarningKind kind;
        // Esc and Enter are keys sent to the dialog; any other value is a button's object name.
        const char* control; // a button to click, or "Esc" / "Enter"
        WarningAnswer result;
    };
    // Esc always answers Cancel; Enter answers Continue when the kind shows Continue;
    // PasswordRefused answers Cancel whatever ends it.
    const Case cases[] = {
        {WarningKind::OpenNetwork, "BtnContinue", WarningAnswer::Continue},
        {WarningKind::OpenNetwork, "BtnCancel", WarningAnswer::Cancel},
        {WarningKind::NoAdapter, "BtnContinue", WarningAnswer::Continue},
        {WarningKind::NoAdapter, "BtnCancel", WarningAnswer::Cancel},
        {WarningKind::PasswordRefused, "BtnOk", WarningAnswer::Cancel},
        {WarningKind::NoAdapterCompact, "BtnContinue", WarningAnswer::Continue},
        {WarningKind::OpenNetwork, "Esc", WarningAnswer::Cancel},
        {WarningKind::PasswordRefused, "Esc", WarningAnswer::Cancel},
        {WarningKind::NoAdapterCompact, "Esc", WarningAnswer::Cancel},
        {WarningKind::NoAdapter, "Enter", WarningAnswer::Continue},
        {WarningKind::PasswordRefused, "Enter", WarningAnswer::Cancel},
        {WarningKind::NoAdapterCompact, "Enter", WarningAnswer::Continue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.kind)) + " " + c.control);
        TFormWarning warning(skinOwner);
        whenModal([&](QWidget* modal) {
            // ASSERT inside the lambda returns only from the lambda, so an unexpected modal gets
            // no input.
            ASSERT_EQ(modal, &warning);
            const QString control = QString::fromLatin1(c.control);
            if (control == QStringLiteral("Esc"))
                QTest::keyClick(modal, Qt::Key_Escape);
            else if (control == QStringLiteral("Enter"))
                QTest::keyClick(modal, Qt::Key_Return);
            else
                click(modal->findChild<TTrifaceBtn*>(control));
        });
        // ShowWarning takes the kind itself and blocks until the callback has closed the dialog,
        // then returns the answer.
        EXPECT_EQ(warning.ShowWarning(c.kind), c.result);
    }
}

TEST_F(DialogsTest, CompactWarningPutsContinueAtTheBottomRight) {
    TFormWarning warning(skinOwner);
    warning.PrepareKind(WarningKind::NoAdapterCompact);
    const QRect button = warning.BtnContinue->geometry();
    // Flush right: the button's right edge is exactly the dialog's width.
    EXPECT_EQ(button.x() + button.width(), warning.width());
    // Two pixels stay between the button's bottom and the dialog's bottom edge.
    EXPECT_EQ(button.y(), warning.height() - button.height() - 2);
    // Reusing one dialog checks that PrepareKind resets the position the compact kind moved.
    warning.PrepareKind(WarningKind::NoAdapter); // the same dialog prepared again puts it back
    EXPECT_EQ(warning.BtnContinue->pos(), QPoint(133, 234));
}

TEST_F(DialogsTest, DontShowAgainCountsOnlyWithContinue) {
    struct Case {
        bool ticked;
        const char* button;
        bool warningStaysOn;
    };
    // Only a ticked box together with Continue turns the open-network warning off; Cancel ignores
    // the tick.
    const Case cases[] = {
        {true, "BtnContinue", false},
        {true, "BtnCancel", true},
        {false, "BtnContinue", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ticked ? "ticked " : "clear ") + c.button);
        TFormWarning warning(skinOwner);
        whenModal([&](QWidget*) {
            if (c.ticked)
                QTest::mouseClick(warning.ChkShow, Qt::LeftButton, {}, centreOf(warning.ChkShow));
            click(warning.findChild<TTrifaceBtn*>(QString::fromLatin1(c.button)));
        });
        warning.ShowWarning(WarningKind::OpenNetwork);
        EXPECT_EQ(warning.OpenNetworkWarningStaysOn(), c.warningStaysOn);
    }
}

TEST_F(DialogsTest, WarningCentresOverTheOwnerOnlyWhileItShows) {
    // With a 300-pixel-wide warning the expected left is 101 + (751 - 300) / 2 = 101 + 225 = 326,
    // the half pixel dropped.
    const QRect ownerArea(101, 51, 751, 565); // odd sizes: the halves are rounded down
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const bool ownerShowing : {true, false}) {
        SCOPED_TRACE(ownerShowing ? "owner showing" : "owner hidden");
        // Frameless, so the owner's geometry has no decoration around it and is exactly ownerArea.
        QWidget shownOwner(nullptr, Qt::FramelessWindowHint);
        shownOwner.setGeometry(ownerArea);
        // A hidden owner makes the warning centre on the primary screen's available area instead.
        shownOwner.setVisible(ownerShowing);
        TFormWarning warning(skinned(&shownOwner));
        QPoint shownAt;
        whenModal([&](QWidget* modal) {
            // The position is read while the dialog is up, before Esc closes it.
            shownAt = modal->pos();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        warning.ShowWarning(WarningKind::NoAdapter);
        const QRect area = ownerShowing ? ownerArea : screen;
        EXPECT_EQ(shownAt, QPoint(area.left() + (area.width() - warning.width()) / 2,
                                  area.top() + (area.height() - warning.height()) / 2));
    }
}

TEST_F(DialogsTest, WarningWordsForScreenReadersComeFromTheIni) {
    // Only the NoAdapter picture's words, Continue's name and the form's own key are given; the
    // other kinds keep their built-in words.
    useIni("[FormWarning]\nImgBG2_Name=Kein Adapter\nImgBG2_Description=Der Adapter antwortet nicht.\n"
           "BtnContinue_Name=Weiter\nFormWarning=Einrichtung\n");
    TFormWarning warning(skinOwner);
    warning.PrepareKind(WarningKind::NoAdapter);
    EXPECT_EQ(warning.ImgBG->accessibleName(), QStringLiteral("Kein Adapter"));
    EXPECT_EQ(warning.ImgBG->accessibleDescription(), QStringLiteral("Der Adapter antwortet nicht."));
    EXPECT_EQ(warning.BtnContinue->accessibleName(), QStringLiteral("Weiter"));
    // Switching kind must replace the ini words with PasswordRefused's built-in name, so one
    // kind's words do not stay on another.
    warning.PrepareKind(WarningKind::PasswordRefused);
    EXPECT_EQ(warning.ImgBG->accessibleName(), QStringLiteral("Wrong password"));
}

// ---- WPS messages ----------------------------------------------------------------------------

TEST_F(DialogsTest, WPSMessagesTakeTheirWordsFromTheirOwnSections) {
    // The adapter section gives no BtnOk, so its button keeps the default caption while the
    // router's takes "Fine".
    useIni("[FormMsgAdapterWPS]\nLbMsg=Press WPS on the adapter.\n"
           "[FormMsgRouterWPS]\nLbMsg=Now press WPS on your router.\nBtnOk=Fine\n");
    TFormMsgAdapterWPS adapter;
    TFormMsgRouterWPS router;
    EXPECT_EQ(adapter.LbMsg->text(), QStringLiteral("Press WPS on the adapter."));
    EXPECT_EQ(adapter.BtnOk->text(), QStringLiteral("OK"));
    EXPECT_EQ(router.LbMsg->text(), QStringLiteral("Now press WPS on your router."));
    EXPECT_EQ(router.BtnOk->text(), QStringLiteral("Fine"));
    // Both forms share the TFormMsgWPS base: title, border, fixed size and icon are checked on
    // each.
    for (const TFormMsgWPS* form :
         {static_cast<TFormMsgWPS*>(&adapter), static_cast<TFormMsgWPS*>(&router)}) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("WPS"));
        EXPECT_FALSE(form->windowFlags() & Qt::FramelessWindowHint) << "a dialog border";
        EXPECT_EQ(form->size(), QSize(324, 108));
        EXPECT_FALSE(form->ImgIcon->pixmap().isNull()) << "the icon survives the captions";
    }

    // With an empty ini the router message falls back to its built-in text.
    useIni({});
    EXPECT_EQ(TFormMsgRouterWPS().LbMsg->text(), QStringLiteral("Press the button on your Gaming Adapter."));
}

TEST_F(DialogsTest, WPSMessagesCloseWithOk) {
    QWidget mainWindow;
    // One FormDialogs serves all three cases, so each case also checks the previous close left it
    // reusable.
    FormDialogs dialogs(skinned(&mainWindow), run);
    const struct {
        const char* name;
        std::function<void(QWidget*)> close;
    } cases[] = {
        {"OK clicked",
         [](QWidget* modal) { click(modal->findChild<QPushButton*>(QStringLiteral("BtnOk"))); }},
        {"Enter", [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); }},
        {"closed from outside", [&](QWidget*) { dialogs.CloseAdapterWPSMessage(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool showing = false;
        whenModal([&](QWidget* modal) {
            EXPECT_NE(qobject_cast<TFormMsgAdapterWPS*>(modal), nullptr);
            // Read while the dialog is up; afterwards the flag must be false again.
            showing = dialogs.AdapterWPSMessageShowing();
            c.close(modal);
        });
        dialogs.AdapterWPSMessage();
        EXPECT_TRUE(showing);
        EXPECT_FALSE(dialogs.AdapterWPSMessageShowing());
        // The message is still a child of the main window after closing, which lets its result be
        // read.
        EXPECT_EQ(mainWindow.findChild<TFormMsgAdapterWPS*>()->result(), QDialog::Accepted);
    }

    whenModal([&](QWidget* modal) {
        EXPECT_NE(qobject_cast<TFormMsgRouterWPS*>(modal), nullptr);
        // The router message does not count as the adapter message showing.
        EXPECT_FALSE(dialogs.AdapterWPSMessageShowing());
        click(modal->findChild<QPushButton*>(QStringLiteral("BtnOk")));
    });
    dialogs.RouterWPSMessage();
    EXPECT_EQ(mainWindow.findChild<TFormMsgRouterWPS*>()->result(), QDialog::Accepted);
}

// ---- FormDialogs -----------------------------------------------------------------------------

TEST_F(DialogsTest, PromptPasswordIsPrefilledAndTakenOverOnlyOnOk) {
    QWidget mainWindow;
    FormDialogs dialogs(skinned(&mainWindow), run);
    EXPECT_FALSE(dialogs.PasswordPromptShowing());
    whenModal([&](QWidget* modal) {
        EXPECT_TRUE(dialogs.PasswordPromptShowing());
        auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("EdtPassword"));
        // The dialog opens with the password passed to PromptPassword already in the field.
        EXPECT_EQ(edit->text(), QStringLiteral("pelto"));
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("hunter2"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(dialogs.PromptPassword(QStringLiteral("pelto")), QStringLiteral("hunter2"));
    EXPECT_FALSE(dialogs.PasswordPromptShowing());

    whenModal([&](QWidget* modal) {
        QTest::keyClicks(modal->findChild<QLineEdit*>(QStringLiteral("EdtPassword")), QStringLiteral("zzz"));
        // Esc discards what was typed: the call returns nullopt, not "zzz".
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    EXPECT_EQ(dialogs.PromptPassword(QStringLiteral("pelto")), std::nullopt);
    // FormPassword returns the prompt's dialog, which must be the main window's child.
    EXPECT_EQ(dialogs.FormPassword()->parentWidget(), &mainWindow) << "one dialog, owned by the main window";
}

// The login prompt keeps a password the adapter cannot take: the rule's message shows over it,
// and only OK with a password that passes (or Esc) ends it.
TEST_F(DialogsTest, PromptPasswordRefusesWhatTheAdapterCannotTakeWithTheRule) {
    QWidget mainWindow;
    FormDialogs dialogs(skinned(&mainWindow), run);
    for (const QString& entry : kOutsideTheRule) {
        SCOPED_TRACE(entry.toStdString());
        QString shown;
        whenModal([&](QWidget* modal) {
            auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("EdtPassword"));
            edit->clear();
            edit->insert(entry);
            // Registered before Enter, so this inner callback answers the message box the refused
            // entry raises.
            whenModal([&](QWidget* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                ASSERT_NE(message, nullptr);
                shown = message->text();
                message->accept();
            });
            // Enter with a refused password shows the box; once it is accepted the prompt is still
            // up.
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_TRUE(dialogs.PasswordPromptShowing());
            edit->clear();
            QTest::keyClicks(edit, QStringLiteral("hunter2"));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        EXPECT_EQ(dialogs.PromptPassword(QStringLiteral("pelto")), QStringLiteral("hunter2"));
        // The login prompt's text comes from DevicePasswordProblem, while the change form uses
        // NewDevicePasswordProblem.
        EXPECT_EQ(shown, DevicePasswordProblem(entry)->text);
    }
}

TEST_F(DialogsTest, QuestionAnswersWithTheClickedButtonUnderTheMessageTitle) {
    QWidget mainWindow;
    FormDialogs dialogs(skinned(&mainWindow), run);
    struct Case {
        QMessageBox::StandardButton button; // NoButton: Enter pressed on the box
        WizardDialogs::Answer answer;
    };
    // Enter pressed on the box must answer No, the default, so an accidental Enter keeps the
    // wizard open.
    for (const Case c : {Case{QMessageBox::Yes, WizardDialogs::Answer::Yes},
                         Case{QMessageBox::No, WizardDialogs::Answer::No},
                         Case{QMessageBox::NoButton, WizardDialogs::Answer::No}}) {
        whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Gaming Adapter"));
            EXPECT_EQ(box->text(), QStringLiteral("Do you want to exit the Setup Wizard?"));
            if (c.button == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Return); // the default keeps the wizard open
            else
                box->button(c.button)->click();
        });
        EXPECT_EQ(dialogs.Question(QStringLiteral("Do you want to exit the Setup Wizard?")), c.answer);
    }
}

TEST_F(DialogsTest, EachWarningIsANewDialogGoneAfterUse) {
    QWidget mainWindow;
    FormDialogs dialogs(skinned(&mainWindow), run);
    whenModal([](QWidget* modal) {
        auto* warning = qobject_cast<TFormWarning*>(modal);
        ASSERT_NE(warning, nullptr);
        // setChecked sets the tick without a click, so only Continue's effect is under test.
        warning->ChkShow->setChecked(true);
        click(warning->BtnContinue);
    });
    EXPECT_EQ(dialogs.Warning(WarningKind::OpenNetwork), WarningAnswer::Continue);
    // The tick plus Continue is written back to the shared run state.
    EXPECT_FALSE(run.ShowOpenNetworkWarning);
    // No TFormWarning is left under the main window once Warning returns, so each call builds a
    // fresh dialog.
    EXPECT_TRUE(mainWindow.findChildren<TFormWarning*>().isEmpty());

    whenModal([](QWidget* modal) {
        auto* warning = qobject_cast<TFormWarning*>(modal);
        ASSERT_NE(warning, nullptr);
        // The PasswordRefused kind never offers the don't-show-again box.
        EXPECT_FALSE(warning->ChkShow->isVisible());
        click(warning->BtnOk);
    });
    EXPECT_EQ(dialogs.Warning(WarningKind::PasswordRefused), WarningAnswer::Cancel);
}

} // namespace
