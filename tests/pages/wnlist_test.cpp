// The site survey page, the security dialog and the WEP level dialog, driven through their
// widgets on the real main window against the simulated adapter, in virtual time.
#include "pages/uframelicense.h"
#include "pages/uframewelcome.h"
#include "pages/uframewnlist.h"
#include "protocol/dispatch/uformudp.h"
#include "protocol/ucppayload.h"
#include "settings/appsettings.h"
#include "settings/profile.h"
#include "settings/records.h"
#include "settings/uutility.h"
#include "sim/adapterwire.h"
#include "sim/simpacket.h"
#include "wizard/skinning.h"
#include "wizard/uformselsecurity.h"
#include "wizard/uformweplevel.h"
#include "wizard_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <functional>

namespace {

// Drives the wireless survey page, its security dialog and the WEP level dialog through real
// clicks and key presses on the main window, against a simulated adapter in virtual time. The
// WNList fixture walks the wizard to the survey page. It replaces the dialog's modal run with a
// hook that shows the dialog and passes it to the current test's answer. It decodes every
// configuration block sent to the adapter, so tests check what the adapter actually received.
// WEPPassphrase keys one network from a passphrase to test the retry at the other key length.
// kPassword is the stored password, the adapter's password, and the cipher key configurations()
// uses.
const QString kPassword = QStringLiteral("s3cret");

// Turns a passphrase into the first generated WEP key as raw bytes, for comparison with received
// keys; as startWith uses it, kind 1 gives the 64-bit key and kind 2 the 128-bit one.
QByteArray keyBytes(const QString& passphrase, int kind) {
    return HexToBytes(GenerateWEPKeys(passphrase.toLatin1(), kind).second.Keys[0]);
}

// Fixture for the survey page: helpers to reach it, read its rows, pick and connect to networks,
// and read back what the adapter was sent.
class WNList : public WizardFixture {
protected:
    // Runs the base setup first, then replaces the two validation messages with their own
    // bracketed keys, so a test can tell which rule refused the input from the text of the
    // recorded box.
    void SetUp() override {
        WizardFixture::SetUp();
        // Messages show their key, so a recorded box names the rule that spoke.
        for (const char* key : {"ErWEPKey", "ErPassphrase"})
            writeIni("Message", key, QStringLiteral("[%1]").arg(QLatin1String(key)));
        // Resets every display string to its built-in default, so page texts such as the search
        // label start from known values.
        for (size_t i = 0; i < kDisplayStringDefaults.size(); ++i)
            WritableAppSettings().DisplayStrings[i] = QString::fromLatin1(kDisplayStringDefaults[i].text);
    }

    // Reaches the survey page, then waits the full survey time so the list is already filled when
    // the test begins.
    void start(sim::AdapterScenario scenario = sim::defaultScenario()) {
        reachSurvey(std::move(scenario));
        runFor(TFrameWNList::kSurveyWaitMs);
    }
    // On the survey page as it shows, its survey under way.
    void reachSurvey(sim::AdapterScenario scenario = sim::defaultScenario()) {
        // The stored password and the adapter's password must match for the wizard to talk to the
        // adapter, and configurations() decrypts with the same value.
        vault->stored = kPassword;
        scenario.password = kPassword;
        // Kept so configurations() can ignore datagrams whose sender is the adapter itself.
        adapterMac = scenario.mac;
        startAdapter(std::move(scenario));
        openWindow();
        // Only tests that set activeWindow make the window active, which changes where focus goes
        // when a focused button is disabled.
        if (activeWindow)
            QApplication::setActiveWindow(window.get());
        // Start, accept the licence, then six Next clicks lead to the connect method page; Skip
        // from there opens the survey.
        QTest::mouseClick(window->FrameWelcome1->BtnStart, Qt::LeftButton);
        window->FrameLicense1->ChkAccept->click();
        for (int step = 0; step < 6; ++step)
            click(MainButton::BtnNext);
        ASSERT_EQ(page(), "TFrameConnectMethod");
        click(MainButton::BtnSkip);
        ASSERT_EQ(page(), "TFrameWNList");
        // Replaces the modal run with a non-modal show. The current answerDialog drives the dialog
        // and its result is returned as the modal run's would be; with no answer set, the result
        // is whatever the dialog holds when shown.
        survey()->RunSecurityDialog = [this](TFormSelSecurity& dialog) {
            // Owned by the window without being its child: it still shows the window's pictures.
            EXPECT_FALSE(dialog.ImgBG->Image().isNull()) << "the security dialog has no pictures";
            dialog.show();
            dialog.activateWindow();
            if (answerDialog)
                answerDialog(dialog);
            return dialog.result();
        };
    }

    // The main window's focus child: the window is not re-activated after a dialog here.
    bool listHasFocus() const { return window->focusWidget() == list(); }
    // Names the focused widget for messages, or "(none)" when nothing in the window has focus.
    QString focusName() const {
        const QWidget* focused = window->focusWidget();
        return focused ? focused->objectName() : QStringLiteral("(none)");
    }
    // Keys go to the focused widget so they follow the focus chain; with no focus they fall back
    // to the window.
    void press(int key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focused = window->focusWidget();
        QTest::keyClick(focused ? focused : window.get(), Qt::Key(key), modifiers);
    }
    // Null when the frame is not a TFrameWNList, so callers depend on the survey page having been
    // built.
    TFrameWNList* survey() const { return qobject_cast<TFrameWNList*>(window->FrameWNList1); }
    QTableWidget* list() const { return survey()->LvSite; }

    // Reads the displayed texts of one table column top to bottom; every row is assumed to have an
    // item in that column.
    QStringList column(int index) const {
        QStringList texts;
        for (int row = 0; row < list()->rowCount(); ++row)
            texts << list()->item(row, index)->text();
        return texts;
    }
    // Reads the page's records rather than the table, as "SSID/Band", so two rows with the same
    // name stay apart; e.g. "HomeNet/0" and "HomeNet/1".
    QStringList ssidsWithBand() const {
        QStringList out;
        for (const SiteRecord& site : survey()->Sites())
            out << QStringLiteral("%1/%2").arg(site.SSID).arg(site.Band);
        return out;
    }
    // Sort columns count from 1 as SortState does, while the labels count from 0; sortBy(1) clicks
    // label 0, the name column.
    void sortBy(int column) { QTest::mouseClick(survey()->HeaderLabels[size_t(column - 1)], Qt::LeftButton); }
    // Finds the record by SSID and band, then clicks the centre of its name cell. The assertion
    // relies on Sites() being in the same order as the table rows. When nothing matches, FAIL ends
    // only this helper, not the calling test.
    void pick(const QString& ssid, int band = 0) {
        const QList<SiteRecord>& sites = survey()->Sites();
        for (int row = 0; row < sites.size(); ++row) {
            if (sites[row].SSID == ssid && sites[row].Band == band) {
                const QRect cell = list()->visualItemRect(list()->item(row, 0));
                QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, cell.center());
                ASSERT_EQ(survey()->SelectedRow(), row);
                return;
            }
        }
        FAIL() << ssid.toStdString() << " is not in the list";
    }
    // The answer must be in place before Connect is clicked, because the dialog hook reads
    // answerDialog during the click; settle lets the resulting work finish.
    void connectTo(const QString& ssid, std::function<void(TFormSelSecurity&)> answer, int band = 0) {
        pick(ssid, band);
        answerDialog = std::move(answer);
        QTest::mouseClick(survey()->BtnConnect, Qt::LeftButton);
        settle();
    }

    // The configuration blocks the adapter received, read with the adapter's own decoder.
    QList<sim::AdapterConfiguration> configurations() const {
        QList<sim::AdapterConfiguration> received;
        for (const QByteArray& datagram : sentToAdapter) {
            const sim::Decoded decoded = sim::decode(datagram);
            if (decoded.error != sim::DecodeError::None || decoded.packet.sender == adapterMac ||
                decoded.packet.command != uint8_t(sim::Command::SetConfiguration))
                continue;
            const QByteArray clear = sim::cipher(decoded.packet.payload, kPassword.toLatin1(),
                                                 AppSettings.DefaultCipherKey.toLatin1());
            const auto update = sim::readConfigurationBlock(clear, {});
            EXPECT_TRUE(update.has_value()) << "a configuration block the adapter cannot read";
            if (update)
                received << update->configuration;
        }
        return received;
    }

    // Builds an answer from a pointer to one of the dialog's line edits: type the text into it,
    // then press the dialog's Connect.
    static std::function<void(TFormSelSecurity&)> typing(QLineEdit* TFormSelSecurity::*field,
                                                         const QString& text) {
        return [field, text](TFormSelSecurity& dialog) {
            QTest::keyClicks(dialog.*field, text);
            QTest::mouseClick(dialog.BtnConnect, Qt::LeftButton);
        };
    }

    // Set per connection by connectTo or by the test, and read by the dialog hook installed in
    // reachSurvey.
    std::function<void(TFormSelSecurity&)> answerDialog;
    sim::Mac adapterMac{};
    bool activeWindow = false; // as a desktop has it: the focus moves when a focused button is disabled
};

// ---- Survey and list --------------------------------------------------------------------------

TEST_F(WNList, SurveyWaitsFiveSecondsThenListsStrongestFirst) {
    // The default scenario's four networks arrive sorted by signal, 82% first, with HomeNet once
    // for each band.
    sim::AdapterScenario scenario = sim::defaultScenario();
    start(scenario);
    EXPECT_EQ(ssidsWithBand(), (QStringList{"HomeNet/0", "HomeNet/1", "OldRouter/0", "Cafe Guest/0"}));
    EXPECT_EQ(column(1), (QStringList{"2.4", "5", "2.4", "2.4"}));
    EXPECT_EQ(column(2), (QStringList{"6", "36", "1", "11"}));
    EXPECT_EQ(column(3), (QStringList{"82%", "64%", "45%", "30%"}));
    EXPECT_EQ(column(4), (QStringList{"WPA-Personal", "WPA-Personal", "WEP", "Disabled"}));
    EXPECT_EQ(survey()->SelectedRow(), 0) << "the strongest is chosen";
    EXPECT_TRUE(survey()->BtnConnect->isEnabled());
    EXPECT_TRUE(listHasFocus());
    EXPECT_TRUE(survey()->BtnRefresh->isEnabled());
    EXPECT_FALSE(survey()->PlSearch->isVisible());

    // A refresh clears the rows, shows the search label and disables Refresh until the new survey
    // ends.
    QTest::mouseClick(survey()->BtnRefresh, Qt::LeftButton);
    EXPECT_TRUE(survey()->PlSearch->isVisible());
    EXPECT_EQ(survey()->PlSearch->text(), "Searching...");
    EXPECT_FALSE(survey()->BtnRefresh->isEnabled());
    EXPECT_EQ(list()->rowCount(), 0) << "a refresh empties the list at once";
    // One millisecond short of the wait the list is still empty; the last millisecond fills it, so
    // the wait is exactly kSurveyWaitMs.
    runFor(TFrameWNList::kSurveyWaitMs - 1);
    EXPECT_EQ(list()->rowCount(), 0);
    runFor(1);
    EXPECT_EQ(list()->rowCount(), 4);
    EXPECT_EQ(survey()->SelectedRow(), 0);
    EXPECT_FALSE(survey()->PlSearch->isVisible());
}

TEST_F(WNList, RowTextsOfUnusualRecords) {
    start();
    // Band 2 shows both bands, as "5 + 2.4", and band 1 shows "5". Strength 100 and 0 show as
    // "100%" and "0%", and channel 149 shows unchanged.
    survey()->ShowSites({{"Attic", 2, 149, 100, 1, 0}, {"Cellar", 1, 3, 0, 0, 0}});
    EXPECT_EQ(column(1), (QStringList{"5 + 2.4", "5"}));
    EXPECT_EQ(column(3), (QStringList{"100%", "0%"}));
    EXPECT_EQ(column(2), (QStringList{"149", "3"}));
}

// Anyone nearby names a network: a right-to-left override would show "\u202Elive" as "evil", and
// invisible characters would make two names look alike. The list shows them by their numbers; the
// record keeps the name as it came.
TEST_F(WNList, NamesShowTheirInvisibleCharacters) {
    start();
    const struct {
        QString ssid;
        QString shown;
    } cases[] = {
        {QChar(0x202E) + QStringLiteral("live"), QStringLiteral("\\u202Elive")},
        {QStringLiteral("Home") + QChar(0x200B) + QStringLiteral("Net"), QStringLiteral("Home\\u200BNet")},
        {QStringLiteral("Net") + QChar(0x7F), QStringLiteral("Net\\x7F")},
        {QString::fromUtf8("Caf\xC3\xA9"), QString::fromUtf8("Caf\xC3\xA9")},
    };
    for (const auto& c : cases) {
        // Each case replaces the list with a single record, so column(0) always holds exactly one
        // name.
        survey()->ShowSites({{c.ssid, 0, 6, 80, 0, 0}});
        EXPECT_EQ(column(0), QStringList{c.shown});
        EXPECT_EQ(survey()->Sites().first().SSID, c.ssid);
    }
}

TEST_F(WNList, HeadersSortEachColumnAndKeepTheSelection) {
    start();
    // Records are {SSID, band, channel, strength, security, ...}; the sort steps below order by
    // each of these.
    survey()->ShowSites({{"beta", 1, 11, 50, 2, 0},
                         {"Alpha", 0, 1, 90, 0, 0},
                         {"gamma", 2, 6, 10, 1, 0},
                         {"ALPHA", 1, 36, 70, 1, 0}});
    // The sign of the state is the direction and its size is the column from 1, so -4 means signal
    // strength, strongest first.
    ASSERT_EQ(survey()->SortState(), -4);
    pick("gamma", 2);
    struct Step {
        int column;
        int state;
        QStringList order; // names in lower case: "Alpha" and "ALPHA" compare equal
    };
    // Clicking the current column flips the sign (-1 to 1). A new column keeps the sign: -1 then
    // column 2 gives -2, and 3 then 5 gives 5.
    const Step steps[] = {
        {4, 4, {"gamma/2", "beta/1", "alpha/1", "alpha/0"}}, // weakest first
        {1, 1, {"alpha", "alpha", "beta", "gamma"}},
        {1, -1, {"gamma", "beta", "alpha", "alpha"}},
        {2, -2, {"gamma/2", "beta/1", "alpha/1", "alpha/0"}}, // new column, same direction
        {3, -3, {"alpha/1", "beta/1", "gamma/2", "alpha/0"}},
        {3, 3, {"alpha/0", "gamma/2", "beta/1", "alpha/1"}},
        {5, 5, {"alpha/0", "gamma/2", "alpha/1", "beta/1"}},
    };
    for (const Step& step : steps) {
        sortBy(step.column);
        EXPECT_EQ(survey()->SortState(), step.state) << "column " << step.column;
        QStringList shown = ssidsWithBand();
        for (QString& entry : shown) {
            entry = entry.toLower();
            // Steps written without bands compare names only, because "Alpha" and "ALPHA" tie in a
            // name sort and their relative order is not checked.
            if (!step.order.first().contains(QLatin1Char('/')))
                entry = entry.section(QLatin1Char('/'), 0, 0);
        }
        EXPECT_EQ(shown, step.order) << "column " << step.column;
        const int selected = survey()->SelectedRow();
        ASSERT_GE(selected, 0);
        // "gamma" is unique, so checking both the record and the cell text shows that the
        // selection moved with its row on every sort.
        EXPECT_EQ(survey()->Sites()[selected].SSID, "gamma") << "the selection follows its row";
        EXPECT_EQ(list()->item(selected, 0)->text(), "gamma") << "rows show the records they hold";
    }
    EXPECT_TRUE(survey()->BtnConnect->isEnabled());
}

TEST_F(WNList, HeaderLabelsCoverTheirColumns) {
    start();
    for (int column = 0; column < 5; ++column) {
        const QRect label = survey()->HeaderLabels[size_t(column)]->geometry();
        // A label's left edge is the list's left plus its frame plus the column's offset in the
        // viewport, so labels line up with the columns as laid out.
        const int left = list()->x() + list()->frameWidth() + list()->columnViewportPosition(column);
        EXPECT_EQ(label.left(), left) << column;
        EXPECT_EQ(label.width(), list()->columnWidth(column)) << column;
        EXPECT_LT(label.bottom(), list()->y()) << "above the list";
    }
}

TEST_F(WNList, LeavingWhileSearchingCancelsAndBackKeepsTheList) {
    start();
    // OldRouter is the WEP network, so manual setup should arrive with security 1.
    pick("OldRouter");
    click(MainButton::BtnAdvSetup);
    ASSERT_EQ(page(), "TFrameCreateProf");
    EXPECT_EQ(run.WirelessProfile.SSID, "OldRouter") << "manual setup starts from the selected network";
    EXPECT_EQ(run.WirelessProfile.Security, 1);
    EXPECT_EQ(run.WirelessProfile.OpMode, 1);

    click(MainButton::BtnBack);
    ASSERT_EQ(page(), "TFrameWNList");
    EXPECT_EQ(list()->rowCount(), 4) << "Back keeps the old list";
    EXPECT_FALSE(survey()->PlSearch->isVisible());
    EXPECT_EQ(survey()->Sites()[survey()->SelectedRow()].SSID, "OldRouter");
    EXPECT_TRUE(listHasFocus()) << "the kept selection gets the focus";

    // Refresh starts a new survey; leaving before it ends must stop the timer and re-enable
    // Refresh for the next visit.
    QTest::mouseClick(survey()->BtnRefresh, Qt::LeftButton);
    click(MainButton::BtnBack);
    EXPECT_EQ(page(), "TFrameConnectMethod");
    EXPECT_TRUE(survey()->BtnRefresh->isEnabled());
    EXPECT_FALSE(survey()->TimerSurvey->isActive()) << "the wait is cancelled";
    // A stale SSID is planted so the last check shows that manual setup without a selection clears
    // it instead of keeping it.
    run.WirelessProfile.SSID = QStringLiteral("typed earlier");
    click(MainButton::BtnSkip);
    EXPECT_TRUE(survey()->PlSearch->isVisible()) << "Next starts a new survey";
    click(MainButton::BtnAdvSetup);
    EXPECT_TRUE(run.WirelessProfile.SSID.isEmpty()) << "no selection: the defaults only";
}

// ---- By keyboard ------------------------------------------------------------------------------

// While the survey runs both buttons are disabled and the list is empty: the focus stays on the
// list, where Enter does nothing, instead of moving on to Exit.
TEST_F(WNList, WhileSearchingTheFocusStaysOnTheListWhereEnterDoesNoHarm) {
    // The window must be active for focus to move as it does on a desktop when the focused Refresh
    // button is disabled.
    activeWindow = true;
    reachSurvey();
    const struct {
        const char* how;
        int key; // pressed on Refresh; 0: the survey the page starts as it shows
    } searches[] = {
        {"page shown", 0}, {"Space on Refresh", Qt::Key_Space}, {"Enter on Refresh", Qt::Key_Return}};
    for (const auto& search : searches) {
        SCOPED_TRACE(search.how);
        if (search.key) {
            // Each refresh waits until the previous survey has finished, so Refresh is enabled and
            // can take focus.
            runFor(TFrameWNList::kSurveyWaitMs);
            survey()->BtnRefresh->setFocus(Qt::TabFocusReason);
            press(search.key);
        }
        ASSERT_TRUE(survey()->PlSearch->isVisible());
        EXPECT_EQ(focusName(), "LvSite");
        // Enter on the empty list must neither ask a question nor leave the page or close the
        // window.
        press(Qt::Key_Return);
        EXPECT_TRUE(dialogs.questions.isEmpty())
            << "Enter asked: " << dialogs.questions.join(' ').toStdString();
        EXPECT_EQ(page(), "TFrameWNList");
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(WNList, KeysOnTheListMoveTheChoice) {
    activeWindow = true;
    start();
    const struct {
        Qt::Key key;
        int row; // from OldRouter, row 2 of 4
    } keys[] = {{Qt::Key_Home, 0}, {Qt::Key_End, 3}, {Qt::Key_Down, 3}, {Qt::Key_Up, 1}};
    for (const auto& k : keys) {
        pick("OldRouter");
        press(k.key);
        EXPECT_EQ(survey()->SelectedRow(), k.row) << QKeySequence(k.key).toString().toStdString();
        EXPECT_TRUE(survey()->BtnConnect->isEnabled());
    }
}

TEST_F(WNList, EnterOnARowConnectsToIt) {
    activeWindow = true;
    start();
    pick("Cafe Guest");
    // Both Return and keypad Enter trigger a connect; the first is cancelled at the open-network
    // warning.
    dialogs.warningAnswers = {WarningAnswer::Cancel};
    press(Qt::Key_Return);
    EXPECT_EQ(dialogs.warnings, QList<WarningKind>{WarningKind::OpenNetwork});
    EXPECT_TRUE(listHasFocus()) << "cancelled: back on the list";

    dialogs.warningAnswers = {WarningAnswer::Continue};
    // Continue lets the connection go through, so the link status page follows and exactly one
    // configuration is sent.
    press(Qt::Key_Enter);
    settle();
    EXPECT_EQ(page(), "TFrameLinkStatus");
    ASSERT_EQ(configurations().size(), 1);
    EXPECT_EQ(configurations()[0].ssid, "Cafe Guest");
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(WNList, TabGoesLeftToRightTopToBottom) {
    activeWindow = true;
    start();
    ASSERT_TRUE(listHasFocus());
    QStringList forward;
    QStringList backward;
    // Six stops make a full cycle from the list back to the list, in each direction.
    for (int stop = 0; stop < 6; ++stop) {
        press(Qt::Key_Tab);
        forward << focusName();
    }
    for (int stop = 0; stop < 6; ++stop) {
        press(Qt::Key_Backtab);
        backward << focusName();
    }
    EXPECT_EQ(forward,
              (QStringList{"BtnRefresh", "BtnConnect", "BtnExit1", "BtnBack", "BtnAdvSetup", "LvSite"}));
    EXPECT_EQ(backward,
              (QStringList{"BtnAdvSetup", "BtnBack", "BtnExit1", "BtnConnect", "BtnRefresh", "LvSite"}));
}

// Whether `shown` holds the middle of `face` (its label, away from its outline) pixel for pixel.
bool showsMiddleOf(const QImage& shown, const QImage& face) {
    // Cuts an eighth of the width from each side and a quarter of the height from top and bottom;
    // for an 80x40 face that leaves the 60x20 block at (10,10). Both images are converted to RGB32
    // so format differences do not affect equality. Every offset is tried until a pixel-exact
    // match is found.
    const QRect middle =
        face.rect().adjusted(face.width() / 8, face.height() / 4, -face.width() / 8, -face.height() / 4);
    const QImage wanted = face.copy(middle).convertToFormat(QImage::Format_RGB32);
    const QImage in = shown.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y + wanted.height() <= in.height(); ++y)
        for (int x = 0; x + wanted.width() <= in.width(); ++x)
            if (in.copy(x, y, wanted.width(), wanted.height()) == wanted)
                return true;
    return false;
}

TEST_F(WNList, DisabledButtonsShowTheirGreyFaces) {
    start();
    pick("HomeNet");
    // The enabled looks and shapes are grabbed before the refresh that disables both buttons.
    const struct {
        TTrifaceBtn* button;
        const char* face;
        QImage enabled;
        QRegion shape;
    } buttons[] = {
        {survey()->BtnRefresh, "ImgBtnRefreshD", survey()->BtnRefresh->grab().toImage(),
         survey()->BtnRefresh->Shape()},
        {survey()->BtnConnect, "ImgBtnConnectD", survey()->BtnConnect->grab().toImage(),
         survey()->BtnConnect->Shape()},
    };
    QTest::mouseClick(survey()->BtnRefresh, Qt::LeftButton); // searching: neither can be pressed
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.face);
        ASSERT_FALSE(b.button->isEnabled());
        const QImage shown = b.button->grab().toImage();
        EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) !=
                    b.enabled.convertToFormat(QImage::Format_RGB32))
            << "it looks as it does enabled";
        EXPECT_TRUE(showsMiddleOf(shown, formRes.Picture(b.face))) << "the skin's disabled face";
        EXPECT_EQ(b.button->Shape(), b.shape) << "the outline stays";
    }
}

// ---- Connect ----------------------------------------------------------------------------------

TEST_F(WNList, WPANetworkWithItsKeyIsConfiguredAndLinkStatusShown) {
    start();
    // Sorting by name puts HomeNet's two records together; band 1 picks its 5 GHz entry.
    sortBy(1);
    connectTo("HomeNet", typing(&TFormSelSecurity::EdtPSKKey, QStringLiteral("correct horse")), 1);
    EXPECT_EQ(page(), "TFrameLinkStatus");
    EXPECT_NE(run.LinkStatus.State, 0) << "the adapter joined HomeNet";
    // Security 6 is the profile value for the network listed as WPA-Personal.
    EXPECT_EQ(run.WirelessProfile.Security, 6);
    EXPECT_EQ(run.WirelessProfile.PSKKey, "correct horse");
    EXPECT_TRUE(dialogs.informations.isEmpty());
    // The typed key must not appear in any log line.
    for (const QString& line : std::as_const(log))
        EXPECT_FALSE(line.contains(QStringLiteral("correct horse"))) << line.toStdString();
}

TEST_F(WNList, TheAdapterReceivesTheProfileFieldByField) {
    start();
    // The band default is written before connecting, so the received band can be checked against
    // the INI value.
    writeIni("Setting", "DefaultWlBand", "0");
    connectTo("OldRouter", typing(&TFormSelSecurity::EdtWEPKey1, QStringLiteral("0102030405")));
    ASSERT_EQ(page(), "TFrameLinkStatus");
    const QList<sim::AdapterConfiguration> received = configurations();
    ASSERT_EQ(received.size(), 1) << "explicit keys: one run";
    const sim::AdapterConfiguration& got = received.first();
    const TWirelessProfile& typed = run.WirelessProfile;
    EXPECT_EQ(got.ssid, typed.SSID.toLatin1());
    EXPECT_EQ(got.security, typed.Security);
    EXPECT_EQ(got.security, 1);
    EXPECT_EQ(got.wepKeyIndex, typed.WEPKeyIndex);
    EXPECT_EQ(got.wepAuthentication, typed.WEPAuthen);
    EXPECT_EQ(got.wepKeys[0], HexToBytes(typed.WEPKey1));
    // Ten hex digits give five key bytes; only the first of the four key slots is filled.
    EXPECT_EQ(got.wepKeys[0], QByteArray::fromHex("0102030405"));
    EXPECT_TRUE(got.wepKeys[1].isEmpty() && got.wepKeys[2].isEmpty() && got.wepKeys[3].isEmpty());
    EXPECT_EQ(got.channel, typed.Channel);
    EXPECT_EQ(got.channel, 0);
    EXPECT_EQ(got.band, typed.WlBand);
    EXPECT_EQ(got.band, 0) << "the band keeps its INI default";
    EXPECT_EQ(got.wirelessType, typed.WlType);
    EXPECT_NE(run.LinkStatus.State, 0);
}

// Adds networks keyed from a passphrase, to test which key length the wizard tries first and when
// it retries.
class WEPPassphrase : public WNList {
protected:
    // OldRouter, keyed with the 64-bit key of "letmein" when `keyed64`, else its 128-bit key.
    void startWith(bool keyed64) {
        sim::AdapterScenario scenario = sim::defaultScenario();
        for (sim::NetworkInRange& network : scenario.networks)
            if (network.ssid == "OldRouter")
                network.wepKey = keyBytes(QStringLiteral("letmein"), keyed64 ? 1 : 2);
        start(scenario);
    }
    // Counts the log lines that mark a second try with 64-bit keys.
    int triesLogged() const { return int(log.filter("TFrameWNList::BtnConnectClick try WEP64").size()); }
};

TEST_F(WEPPassphrase, A128BitAttemptThatDoesNotConnectIsRetriedWith64BitKeys) {
    // With the level dialog switched off, the wizard tries 128-bit first (security 2). Here that
    // fails on a 64-bit network, so it sends a second block with security 1 and the 64-bit key.
    writeIni("Setting", "ShowSelWEPLevel", "0");
    startWith(true);
    connectTo("OldRouter", typing(&TFormSelSecurity::EdtWEPPassphrase, QStringLiteral("letmein")));
    const QList<sim::AdapterConfiguration> received = configurations();
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0].security, 2);
    EXPECT_EQ(received[0].wepKeys[0], keyBytes(QStringLiteral("letmein"), 2));
    EXPECT_EQ(received[1].security, 1);
    EXPECT_EQ(received[1].wepKeys[0], keyBytes(QStringLiteral("letmein"), 1));
    EXPECT_EQ(triesLogged(), 1);
    EXPECT_EQ(page(), "TFrameLinkStatus");
    EXPECT_NE(run.LinkStatus.State, 0);
}

TEST_F(WEPPassphrase, A128BitAttemptThatConnectsIsNotRetried) {
    writeIni("Setting", "ShowSelWEPLevel", "0");
    // Keyed 128-bit, the first attempt connects, so there is one block and no retry line.
    startWith(false);
    connectTo("OldRouter", typing(&TFormSelSecurity::EdtWEPPassphrase, QStringLiteral("letmein")));
    EXPECT_EQ(configurations().size(), 1);
    EXPECT_EQ(triesLogged(), 0);
    EXPECT_EQ(page(), "TFrameLinkStatus");
}

TEST_F(WEPPassphrase, TheLevelDialogDecidesAndThereIsNoRetry) {
    // ShowSelWEPLevel is not written here, and the level dialog does appear, opening with 64-bit
    // checked.
    startWith(true); // keyed 64-bit, the user says 128-bit: it does not connect
    connectTo("OldRouter", [](TFormSelSecurity& dialog) {
        QTest::keyClicks(dialog.EdtWEPPassphrase, QStringLiteral("letmein"));
        dialog.RunWEPLevel = [](TFormWEPLevel& level) {
            EXPECT_TRUE(level.RBtn64->isChecked()) << "64-bit at start";
            QTest::mouseClick(level.RBtn128, Qt::LeftButton);
            QTest::mouseClick(level.BtnOk, Qt::LeftButton);
            return level.result();
        };
        QTest::mouseClick(dialog.BtnConnect, Qt::LeftButton);
    });
    EXPECT_EQ(run.WirelessProfile.Security, 2);
    EXPECT_TRUE(run.WirelessProfile.WEPPassphrase.isEmpty()) << "the passphrase is not kept";
    const QList<sim::AdapterConfiguration> received = configurations();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].wepKeys[0], keyBytes(QStringLiteral("letmein"), 2));
    EXPECT_EQ(triesLogged(), 0);
    // The user's 128-bit choice is sent once without falling back to 64-bit, so the link fails and
    // the state stays 0.
    EXPECT_EQ(run.LinkStatus.State, 0);
    EXPECT_EQ(page(), "TFrameLinkStatus") << "the link status page reports the failure";
}

TEST_F(WNList, OpenNetworkWarnsUntilTheWarningIsSwitchedOff) {
    start();
    // With no answer function, the open network never reaches the security dialog; the warning is
    // the only question.
    dialogs.warningAnswers = {WarningAnswer::Cancel};
    connectTo("Cafe Guest", nullptr);
    EXPECT_EQ(dialogs.warnings, QList<WarningKind>{WarningKind::OpenNetwork});
    EXPECT_EQ(page(), "TFrameWNList");
    EXPECT_TRUE(configurations().isEmpty()) << "cancelled: nothing sent";
    EXPECT_TRUE(listHasFocus());

    dialogs.warningAnswers = {WarningAnswer::Continue};
    QTest::mouseClick(survey()->BtnConnect, Qt::LeftButton);
    settle();
    EXPECT_EQ(dialogs.warnings, (QList<WarningKind>{WarningKind::OpenNetwork, WarningKind::OpenNetwork}));
    EXPECT_EQ(page(), "TFrameLinkStatus");
    ASSERT_EQ(configurations().size(), 1);
    EXPECT_EQ(configurations()[0].security, 0);
    EXPECT_EQ(configurations()[0].ssid, "Cafe Guest");

    // Back, Next and Skip return to the survey page, and the wait refills the list before the next
    // connect.
    click(MainButton::BtnBack); // logs out, back to the instructions
    click(MainButton::BtnNext);
    click(MainButton::BtnSkip);
    runFor(TFrameWNList::kSurveyWaitMs);
    run.ShowOpenNetworkWarning = false; // what the warning's ticked box leaves behind
    connectTo("Cafe Guest", nullptr);
    EXPECT_EQ(dialogs.warnings.size(), 2) << "no warning once it is switched off";
    EXPECT_EQ(page(), "TFrameLinkStatus");
    EXPECT_EQ(configurations().size(), 2);
}

// ---- Names that are not ASCII ------------------------------------------------------------------

const QString kCafe = QString::fromUtf8("Caf\xC3\xA9");

// An open network's survey record with the SSID bytes as its router sends them.
SiteRecord recordNamed(const QByteArray& ssid, int band) {
    // Builds a zero-filled raw record with the SSID bytes at its start and the band at offset 33,
    // and parses it through the same reader the survey uses.
    QByteArray record(ucp::kSiteRecordSize, '\0');
    record.replace(0, ssid.size(), ssid);
    record[33] = char(band);
    record[34] = 6;
    record[35] = 90;
    return ucp::ReadSiteRecord(record.constData());
}

TEST_F(WNList, ANameInUTF8ShowsAsItselfAndJoiningSendsItsBytes) {
    sim::AdapterScenario scenario = sim::defaultScenario();
    // Signal 95 beats HomeNet's 82, so the UTF-8 name becomes the first row.
    scenario.networks.append({kCafe, 0, 1, 95, 0, 0, {}, {}, 0});
    start(scenario);
    EXPECT_EQ(column(0).first(), kCafe) << "the strongest";
    run.ShowOpenNetworkWarning = false;
    connectTo(kCafe, nullptr);
    ASSERT_EQ(configurations().size(), 1);
    // The SSID goes out as the UTF-8 bytes it arrived as, not as a re-encoded form.
    EXPECT_EQ(configurations()[0].ssid, QByteArray("Caf\xC3\xA9"));
    EXPECT_NE(run.LinkStatus.State, 0) << "the adapter joined";
    EXPECT_EQ(run.LinkStatus.SSID, kCafe);
}

// An older router's name in Latin-1 reads the same, yet goes back as the bytes it came as.
TEST_F(WNList, ANameInLatin1ShowsReadableAndGoesBackAsItsOwnBytes) {
    start();
    // The Latin-1 byte E9 and the UTF-8 pair C3 A9 both display as "Café"; only the band (0 versus
    // 1) tells the records apart.
    survey()->ShowSites({recordNamed("Caf\xE9", 0), recordNamed("Caf\xC3\xA9", 1)});
    EXPECT_EQ(column(0), (QStringList{kCafe, kCafe}));
    run.ShowOpenNetworkWarning = false;
    connectTo(kCafe, nullptr, 0);
    ASSERT_EQ(configurations().size(), 1);
    // Joining the band-0 record sends its single Latin-1 byte, so each record keeps its own raw
    // bytes.
    EXPECT_EQ(configurations()[0].ssid, QByteArray("Caf\xE9"));
}

// ---- The security dialog ----------------------------------------------------------------------

struct Refusal {
    const char* network;
    QLineEdit* TFormSelSecurity::*field;
    const char* typed;
    const char* messageKey;
};

TEST_F(WNList, EveryRefusedKeyShowsItsMessageAndSendsNothing) {
    start();
    // WEP keys of 0, 4 and 11 characters are refused, as are 10 and 26 characters that include
    // non-hex letters. A PSK of 0 or 7 characters is refused, while the 13 of "correct horse"
    // above pass.
    const Refusal refusals[] = {
        {"OldRouter", &TFormSelSecurity::EdtWEPKey1, "", "ErWEPKey"},
        {"OldRouter", &TFormSelSecurity::EdtWEPKey1, "abcd", "ErWEPKey"},
        {"OldRouter", &TFormSelSecurity::EdtWEPKey1, "abcdefghijk", "ErWEPKey"},
        {"OldRouter", &TFormSelSecurity::EdtWEPKey1, "01234567zz", "ErWEPKey"},
        {"OldRouter", &TFormSelSecurity::EdtWEPKey1, "0123456789abcdef012345678g", "ErWEPKey"},
        {"HomeNet", &TFormSelSecurity::EdtPSKKey, "", "ErPassphrase"},
        {"HomeNet", &TFormSelSecurity::EdtPSKKey, "1234567", "ErPassphrase"},
    };
    for (const Refusal& refusal : refusals) {
        const QString typed = QString::fromLatin1(refusal.typed);
        SCOPED_TRACE(typed.toStdString());
        dialogs.informations.clear();
        bool stayedOpen = false;
        QWidget* focused = nullptr;
        // The dialog's state is read inside the answer, while it is still shown. ADD_FAILURE is
        // used because an assertion cannot end the test from inside the lambda.
        connectTo(QString::fromLatin1(refusal.network), [&](TFormSelSecurity& dialog) {
            QTest::keyClicks(dialog.*refusal.field, typed);
            QTest::mouseClick(dialog.BtnConnect, Qt::LeftButton);
            stayedOpen = dialog.isVisible();
            focused = dialog.focusWidget();
            if (focused != dialog.*refusal.field)
                ADD_FAILURE() << "the refused field gets the focus";
        });
        // Exactly one box, whose text is the bracketed key set in SetUp.
        EXPECT_EQ(dialogs.informations, QStringList{QStringLiteral("[%1]").arg(refusal.messageKey)});
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(page(), "TFrameWNList");
    }
    EXPECT_TRUE(configurations().isEmpty());
}

TEST_F(WNList, KeyAndPassphraseEmptyEachOther) {
    start();
    // Typing in either WEP field empties the other, so only one of key and passphrase is ever
    // sent.
    connectTo("OldRouter", [](TFormSelSecurity& dialog) {
        EXPECT_TRUE(dialog.PlWEP->isVisible());
        EXPECT_FALSE(dialog.PlPSK->isVisible());
        QTest::keyClicks(dialog.EdtWEPKey1, QStringLiteral("0102030405"));
        QTest::keyClicks(dialog.EdtWEPPassphrase, QStringLiteral("pass"));
        EXPECT_TRUE(dialog.EdtWEPKey1->text().isEmpty());
        QTest::keyClicks(dialog.EdtWEPKey1, QStringLiteral("abcde"));
        EXPECT_TRUE(dialog.EdtWEPPassphrase->text().isEmpty());
        EXPECT_EQ(dialog.EdtWEPKey1->text(), "abcde");
        QTest::mouseClick(dialog.BtnConnect, Qt::LeftButton);
    });
    EXPECT_EQ(run.WirelessProfile.Security, 1);
    // Five characters of text become their character codes in hex: "abcde" gives 61 62 63 64 65.
    EXPECT_EQ(run.WirelessProfile.WEPKey1, "6162636465") << "five characters of text as hex";
    EXPECT_TRUE(run.WirelessProfile.WEPPassphrase.isEmpty());
}

TEST_F(WNList, BackLeavesTheProfileAsTheSiteFilledItAndExitAsks) {
    start();
    // Cancel returns kBack. The profile keeps what the selected site filled in, but not the key
    // typed into the dialog.
    connectTo("HomeNet", [](TFormSelSecurity& dialog) {
        EXPECT_TRUE(dialog.PlPSK->isVisible());
        QTest::keyClicks(dialog.EdtPSKKey, QStringLiteral("not stored"));
        QTest::mouseClick(dialog.BtnCancel, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), TFormSelSecurity::kBack);
    });
    EXPECT_EQ(page(), "TFrameWNList");
    EXPECT_EQ(run.WirelessProfile.SSID, "HomeNet");
    EXPECT_EQ(run.WirelessProfile.Security, 6);
    EXPECT_EQ(run.WirelessProfile.WPAEncry, 3);
    EXPECT_TRUE(run.WirelessProfile.PSKKey.isEmpty());
    EXPECT_TRUE(listHasFocus());

    // Exit asks twice: No leaves the dialog open, and Yes closes the whole wizard with nothing
    // sent.
    dialogs.answers = {WizardDialogs::Answer::No, WizardDialogs::Answer::Yes};
    bool openAfterNo = false;
    answerDialog = [&](TFormSelSecurity& dialog) {
        QTest::mouseClick(dialog.BtnExit1, Qt::LeftButton);
        openAfterNo = dialog.isVisible();
        QTest::mouseClick(dialog.BtnExit1, Qt::LeftButton);
    };
    QTest::mouseClick(survey()->BtnConnect, Qt::LeftButton);
    settle();
    EXPECT_EQ(dialogs.questions.size(), 2);
    EXPECT_TRUE(openAfterNo);
    EXPECT_FALSE(window->isVisible()) << "Exit closes the wizard";
    EXPECT_TRUE(configurations().isEmpty());
}

TEST_F(WNList, TheDialogTakesTheMainWindowsPlaceWhileItIsOpen) {
    start();
    // Without the hook the dialog runs modally, so the check has to run from inside its event
    // loop.
    survey()->RunSecurityDialog = nullptr; // the real modal run
    const QPoint windowAt = window->pos();
    bool mainHidden = false;
    QPoint dialogAt;
    // A zero-delay single shot fires once the modal loop is running. It records the window's
    // visibility and the dialog's place, moves the dialog 30 right and 20 down, and cancels.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TFormSelSecurity*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        mainHidden = !window->isVisible();
        dialogAt = dialog->pos();
        EXPECT_EQ(dialog->size(), window->size());
        dialog->move(dialogAt + QPoint(30, 20)); // dragged
        QTest::mouseClick(dialog->BtnCancel, Qt::LeftButton);
    });
    connectTo("HomeNet", nullptr);
    EXPECT_TRUE(mainHidden);
    EXPECT_EQ(dialogAt, windowAt);
    EXPECT_TRUE(window->isVisible());
    // The window reappears where the dialog was moved to, not where it started.
    EXPECT_EQ(window->pos(), windowAt + QPoint(30, 20)) << "the window comes back where the dialog was";
}

} // namespace
