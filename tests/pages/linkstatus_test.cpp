// The link status page on the real main window: which picture it shows for which outcome, its two
// meters, its 6 s status poll against the simulated adapter, and Next only while the link is up.
#include "pages/uframelinkstatus.h"
#include "protocol/dispatch/uformudp.h"
#include "sim/simpacket.h"
#include "wizard/skinning.h"
#include "wizard_fixture.h"

#include <QLabel>

namespace {

// Fixture that drives the link status page through the real main window. It replaces the random
// draw behind the quality meter with a list of chosen offsets, and counts the wizard's requests
// among the packets sent to the simulated adapter.
class LinkStatusPage : public WizardFixture {
protected:
    // The window with the quality offsets taken from `offsets` (2, no offset, once they run out).
    void openWindowWithOffsets() {
        // The page asks for offsets below 5. Each call is counted, so the meter test can see from
        // randomCalls whether a report made the page redraw its meters.
        random = [this](int bound) {
            EXPECT_EQ(bound, 5);
            ++randomCalls;
            return offsets.isEmpty() ? 2 : offsets.takeFirst();
        };
        openWindow();
    }

    TFrameLinkStatus* linkPage() const { return window->FrameLinkStatus1; }
    QString background() const { return linkPage()->Background()->PictureName(); }
    QString ssidText() const { return linkPage()->LbSSID->text(); }
    bool nextVisible() const { return button(MainButton::BtnNext)->isVisible(); }
    // The bar picture a meter shows: ImgS0 .. ImgS10.
    static int level(const TSkinImage* meter) { return meter->PictureName().mid(4).toInt(); }

    // An adapter's answer as the dispatcher hands it on to the main window.
    void reportLink(uint8_t state, uint8_t signal, const QString& ssid) {
        // run.LinkStatus is set first because the page compares against, and may rewrite, the
        // run's copy, as the down-link case in the outcome test shows.
        run.LinkStatus = {state, signal, ssid};
        window->Dispatcher().OnLinkStatus(run.LinkStatus);
        runFor(0);
    }

    // Requests of the wizard since `from`; the adapter's answers on the same port are not counted.
    int requests(sim::Command command, qsizetype from) const {
        int count = 0;
        for (qsizetype i = from; i < sentToAdapter.size(); ++i) {
            const sim::Packet packet = sim::decode(sentToAdapter[i]).packet;
            // Packets on this list also include the adapter's own answers, so a packet counts only
            // if its sender is not the adapter's MAC; the bool adds 1 when both tests hold.
            count += packet.sender != adapter->scenario().mac && packet.command == uint8_t(command);
        }
        return count;
    }

    // Logged in, HomeNet configured through the progress run: the link status page follows.
    void configureHomeNet() {
        // A login must come before RunWirelessSet. The transition to Configured then moves the
        // wizard to the link status page.
        ASSERT_TRUE(AwaitRuns(window->Dispatcher(), clock).EnsureLoggedIn());
        run.WirelessProfile.SSID = QStringLiteral("HomeNet");
        // Security 6 with a PSK is a secured network, which is why a lost link later shows
        // ImgFrBgLinkStatusFail2.
        run.WirelessProfile.Security = 6;
        run.WirelessProfile.PSKKey = QStringLiteral("correct horse");
        ASSERT_TRUE(AwaitRuns(window->Dispatcher(), clock).RunWirelessSet());
        window->Request(Transition::Configured);
        ASSERT_EQ(page(), "TFrameLinkStatus");
    }

    QList<int> offsets;
    int randomCalls = 0;
};

// wpsMethod: 0 means no WPS, 1 a PIN run, 2 a push-button run. polls tells whether
// TimerCheckStatus runs once the page is shown.
struct BackgroundCase {
    const char* what;
    int wpsMethod;
    WPSState wps;
    int security;
    uint8_t state;
    const char* background;
    bool linkUp;
    bool polls;
};

TEST_F(LinkStatusPage, PictureNextAndPollFollowTheOutcome) {
    openWindowWithOffsets();
    const BackgroundCase cases[] = {
        {"PIN run failed, adapter reports a link", 1, WPSState::Failed, 0, 1, "ImgFrBgLinkStatusFailPIN",
         false, false},
        {"push-button run never finished", 2, WPSState::Waiting, 6, 1, "ImgFrBgLinkStatusFailPBC", false,
         false},
        {"push-button run done, link up", 2, WPSState::Done, 6, 1, "ImgFrBgLinkStatus1", true, true},
        {"PIN run done, link down", 1, WPSState::Done, 6, 0, "ImgFrBgLinkStatusFailPIN", false, true},
        {"push-button run done, link down", 2, WPSState::Done, 0, 0, "ImgFrBgLinkStatusFailPBC", false, true},
        {"no WPS, link up", 0, WPSState::Failed, 6, 1, "ImgFrBgLinkStatus1", true, true},
        {"no WPS, open network down", 0, WPSState::Waiting, 0, 0, "ImgFrBgLinkStatusFail1", false, true},
        {"no WPS, secured network down", 0, WPSState::Failed, 2, 0, "ImgFrBgLinkStatusFail2", false, true},
    };
    for (const BackgroundCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaving the page first makes every case a fresh forward entry, so what it shows comes
        // from the values set below.
        window->ShowPage(nullptr, PageDirection::Back);
        run.WirelessProfile.WPSMethod = c.wpsMethod;
        run.WirelessProfile.Security = c.security;
        // Sets the WPS outcome the page reads. In the first case it overrides a reported link:
        // state 1 with a failed PIN run still gives FailPIN, hides Next and stops the poll.
        window->Dispatcher().StopWPSWatch(c.wps);
        // Every case reports signal 60. Only a case with the link up keeps it; the others must end
        // with 0.
        run.LinkStatus = {c.state, 60, QStringLiteral("HomeNet")};

        ASSERT_TRUE(window->ShowPage(linkPage(), PageDirection::Forward));
        EXPECT_EQ(background(), c.background);
        EXPECT_EQ(nextVisible(), c.linkUp);
        EXPECT_TRUE(button(MainButton::BtnBack)->isVisible());
        EXPECT_EQ(linkPage()->TimerCheckStatus->isActive(), c.polls);
        EXPECT_EQ(ssidText(), c.linkUp ? "“HomeNet”" : "");
        EXPECT_EQ(run.LinkStatus.Signal, c.linkUp ? 60 : 0) << "a down link is shown and kept as no signal";
        EXPECT_EQ(linkPage()->ImgSignal->isHidden(), !c.linkUp);
        EXPECT_EQ(linkPage()->ImgQuality->isHidden(), !c.linkUp);
    }
}

struct MeterStep {
    uint8_t state;
    uint8_t signal;
    int offset;
    int signalBars;
    int qualityBars;
    bool redrawn;
};

TEST_F(LinkStatusPage, MetersFollowTheSignalWithAQualityOffsetDrawnOnlyOnChange) {
    openWindowWithOffsets();
    run.LinkStatus = {1, 50, QStringLiteral("HomeNet")};
    window->ShowPage(linkPage(), PageDirection::Forward);
    // Bars are the signal divided by ten, at least one. Quality is that plus the offset minus 2,
    // kept within 1..10. So 99 with offset 0 gives 9 and 7; 100 with offset 4 gives 12, shown as
    // 10. A repeated signal (100, then 37) draws no offset and keeps the old quality bars.
    const MeterStep steps[] = {
        {1, 5, 0, 1, 1, true},     // a weak link still shows one bar of each
        {1, 100, 4, 10, 10, true}, // 12 quality bars are ten
        {1, 100, 0, 10, 10, false}, {1, 99, 0, 9, 7, true}, {1, 100, 0, 10, 8, true}, {1, 37, 3, 3, 4, true},
        {1, 37, 4, 3, 4, false},    {0, 37, 4, 0, 0, true}, // link down: no signal, both meters gone
    };
    for (const MeterStep& step : steps) {
        SCOPED_TRACE(testing::Message() << "state " << int(step.state) << " signal " << int(step.signal));
        // One offset per step. The list empties after a redraw, so an unexpected second draw would
        // fall back to 2.
        offsets = {step.offset};
        randomCalls = 0;
        reportLink(step.state, step.signal, QStringLiteral("HomeNet"));
        EXPECT_EQ(level(linkPage()->ImgSignal), step.signalBars);
        EXPECT_EQ(level(linkPage()->ImgQuality), step.qualityBars);
        EXPECT_EQ(linkPage()->ImgSignal->isHidden(), step.signalBars == 0);
        EXPECT_EQ(linkPage()->ImgQuality->isHidden(), step.qualityBars == 0);
        EXPECT_EQ(randomCalls, step.redrawn ? 1 : 0);
    }
}

TEST_F(LinkStatusPage, NetworkNameInQuotes) {
    openWindowWithOffsets();
    window->ShowPage(linkPage(), PageDirection::Forward);
    // An empty name still gets its quotes.
    reportLink(1, 70, QString());
    EXPECT_EQ(ssidText(), "“”");
    reportLink(1, 70, QStringLiteral("Tom & Jerry's <b>net</b>"));
    EXPECT_EQ(ssidText(), "“Tom & Jerry's <b>net</b>”");
    EXPECT_EQ(linkPage()->LbSSID->textFormat(), Qt::PlainText) << "an SSID is never markup";
    // The right-to-left override and right-to-left mark are shown as escapes. This keeps them from
    // reordering the closing quote.
    reportLink(1, 70, QStringLiteral("up") + QChar(0x202E) + QChar(0x200F));
    EXPECT_EQ(ssidText(), "“up\\u202E\\u200F”") << "a name cannot turn its quotes around";
    // A down link clears the name, whatever the adapter reports.
    reportLink(0, 0, QStringLiteral("Tom & Jerry's <b>net</b>"));
    EXPECT_EQ(ssidText(), "");
}

struct LongName {
    const char* what;
    QString name;
    bool cut; // too long for the label even on two lines
};

// A long name takes the room it needs, a second line where one is too short; only a name that
// two lines cannot hold is cut, in the middle, and it keeps both its quotes.
TEST_F(LinkStatusPage, ALongNameIsShownWholeAndOnlyCutWhereItCannotFit) {
    openWindowWithOffsets();
    window->ShowPage(linkPage(), PageDirection::Forward);
    // Each U+202E is escaped to six characters, so 24 of them become 144 characters plus quotes.
    // Only that name is too long for two lines.
    const LongName names[] = {
        {"32 characters with spaces", QStringLiteral("Marlo Corvane Gaming Lounge 5GHz"), false},
        {"32 characters without a space", QStringLiteral("MARLOCORVANEGAMINGLOUNGE5GHZWXYZ"), false},
        {"ASCII and UTF-8", QStringLiteral("Café Zürich — 東京 Gäste WLAN"), false},
        {"shown escaped", QString(24, QChar(0x202E)), true},
    };
    for (const LongName& c : names) {
        SCOPED_TRACE(c.what);
        reportLink(1, 70, c.name);
        const QString quoted = ssidText();
        const QString shown = linkPage()->LbSSID->ShownText();
        EXPECT_TRUE(shown.startsWith(u'“') && shown.endsWith(u'”')) << shown.toStdString();
        if (!c.cut) {
            EXPECT_EQ(shown, quoted);
            continue;
        }
        EXPECT_LT(shown.size(), quoted.size());
        // The cut is marked by an ellipsis character. It must sit after at least one kept
        // character.
        const qsizetype ellipsis = shown.indexOf(QChar(0x2026));
        ASSERT_GT(ellipsis, 0) << shown.toStdString();
        EXPECT_EQ(shown.left(ellipsis), quoted.left(ellipsis)) << "the start kept";
        EXPECT_TRUE(quoted.endsWith(shown.mid(ellipsis + 1))) << "and the end";
        // The ellipsis must lie within three characters of the shown text's midpoint.
        EXPECT_NEAR(double(ellipsis), double(shown.size()) / 2, 3) << "cut in the middle";
    }
}

TEST_F(LinkStatusPage, UpdatedWhileAnotherPageIsShownWithoutTouchingThatPagesButtons) {
    openWindowWithOffsets();
    ASSERT_EQ(page(), "TFrameWelcome");
    const QStringList welcomeButtons = visibleButtons();
    // The page is updated even though the welcome page is showing. Signal 80 gives 8 bars.
    reportLink(1, 80, QStringLiteral("Cafe Guest"));
    EXPECT_EQ(ssidText(), "“Cafe Guest”");
    EXPECT_EQ(level(linkPage()->ImgSignal), 8);
    EXPECT_TRUE(linkPage()->LinkUp());
    reportLink(0, 0, QString());
    EXPECT_EQ(background(), "ImgFrBgLinkStatusFail1");
    // The buttons stay those of the welcome page.
    EXPECT_EQ(visibleButtons(), welcomeButtons);
}

TEST_F(LinkStatusPage, AsksTheAdapterEverySixSecondsUntilNextLogsOut) {
    startAdapter();
    openWindowWithOffsets();
    configureHomeNet();
    EXPECT_EQ(background(), "ImgFrBgLinkStatus1");
    EXPECT_EQ(ssidText(), "“HomeNet”");
    EXPECT_EQ(level(linkPage()->ImgSignal), 8) << "HomeNet at 82 %";
    EXPECT_TRUE(nextVisible());

    const qsizetype before = sentToAdapter.size();
    // The first poll comes 6000 ms after the page is shown, not before: none at 5999 ms, one at
    // 6000 ms, a second at 12000 ms.
    runFor(5999);
    EXPECT_EQ(requests(sim::Command::GetLinkStatus, before), 0);
    runFor(1);
    EXPECT_EQ(requests(sim::Command::GetLinkStatus, before), 1);
    runFor(6000);
    EXPECT_EQ(requests(sim::Command::GetLinkStatus, before), 2);
    EXPECT_TRUE(nextVisible()) << "the answers keep the link up";

    click(MainButton::BtnNext);
    EXPECT_EQ(page(), "TFrameInstLast");
    // Next sends exactly one Logout. After that, 30 s pass without any status request.
    EXPECT_EQ(requests(sim::Command::Logout, before), 1);
    const qsizetype left = sentToAdapter.size();
    runFor(30000);
    EXPECT_EQ(requests(sim::Command::GetLinkStatus, left), 0);
}

TEST_F(LinkStatusPage, AnAdapterThatStopsAnsweringShowsTheLinkDown) {
    startAdapter();
    openWindowWithOffsets();
    configureHomeNet();
    adapter->stop();
    runFor(6000 + 1000 + 1500); // the tick, the status time-out, the silent re-login's time-out
    // HomeNet is secured and configured without WPS, so the lost link shows Fail2.
    EXPECT_EQ(background(), "ImgFrBgLinkStatusFail2");
    EXPECT_FALSE(nextVisible());
    EXPECT_TRUE(linkPage()->ImgSignal->isHidden());
    EXPECT_TRUE(linkPage()->ImgQuality->isHidden());
    EXPECT_EQ(ssidText(), "");

    click(MainButton::BtnBack);
    EXPECT_EQ(page(), "TFrameInstruction");
    // Going back stops the poll as well as leaving the page.
    EXPECT_FALSE(linkPage()->TimerCheckStatus->isActive());
}

} // namespace
