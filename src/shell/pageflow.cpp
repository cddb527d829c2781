// The wizard's page graph in one place: every page's button row, where Next, Back and the other
// transitions lead from it, and what runs on the way.
#include "shell/pageflow.h"

#include "pages/uframewnlist.h"
#include "protocol/dispatch/mainrouting.h"
#include "protocol/dispatch/uformudp.h"
#include "settings/appsettings.h"
#include "settings/profile.h"
#include "settings/runvalues.h"
#include "settings/udebug.h"
#include "shell/uformmain.h"

#include <algorithm>

namespace {

// ---- Button rows --------------------------------------------------------------------------------

constexpr ButtonPlacement kGuideExit[] = {{MainButton::BtnUG, 0}, {MainButton::BtnExit1, -1}};
// In each placement the number is the button's slot and a trailing false hides the button while it
// keeps that slot.
constexpr ButtonPlacement kNextBackExit[] = {
    {MainButton::BtnNext, 0}, {MainButton::BtnBack, 1}, {MainButton::BtnExit1, -1}};
constexpr ButtonPlacement kSkipBackExit[] = {
    {MainButton::BtnSkip, 0}, {MainButton::BtnBack, 1}, {MainButton::BtnExit1, -1}};
constexpr ButtonPlacement kManualBackExit[] = {
    {MainButton::BtnAdvSetup, 0}, {MainButton::BtnBack, 1}, {MainButton::BtnExit1, -1}};
// The finish row has neither Back nor Exit.
constexpr ButtonPlacement kFinishRegister[] = {{MainButton::BtnFinish, 0}, {MainButton::BtnOnlineReg, 1}};
constexpr ButtonPlacement kNextBack[] = {{MainButton::BtnNext, 0}, {MainButton::BtnBack, 1}};

// Rows that change with a container's sub-page also hide what another of its sub-pages shows.
constexpr ButtonPlacement kWPSNext[] = {{MainButton::BtnNext, 0},
                                        {MainButton::BtnBack, 1},
                                        {MainButton::BtnExit1, -1},
                                        {MainButton::BtnOk, -1, false}};
// In the push-button sub-page Ok takes slot 0 and Next is hidden; the other WPS rows hide Ok
// again.
constexpr ButtonPlacement kWPSPushButton[] = {{MainButton::BtnOk, 0},
                                              {MainButton::BtnBack, 1},
                                              {MainButton::BtnExit1, -1},
                                              {MainButton::BtnNext, -1, false}};
// Next keeps its slot but stays hidden: the progress sub-page presses it itself once WPS has ended.
constexpr ButtonPlacement kWPSProgress[] = {{MainButton::BtnNext, 0, false},
                                            {MainButton::BtnBack, 1},
                                            {MainButton::BtnExit1, -1},
                                            {MainButton::BtnOk, -1, false}};
// The profile pages hide both Save and Exit until one of their sub-pages brings them back.
constexpr ButtonPlacement kProfileNext[] = {{MainButton::BtnNext, 0},
                                            {MainButton::BtnBack, 1},
                                            {MainButton::BtnSave, -1, false},
                                            {MainButton::BtnExit1, -1, false}};
// The WPS failure keeps Exit.
constexpr ButtonPlacement kProfileNextExit[] = {{MainButton::BtnNext, 0},
                                                {MainButton::BtnBack, 1},
                                                {MainButton::BtnSave, -1, false},
                                                {MainButton::BtnExit1, -1}};
// The confirmation saves instead of going on.
constexpr ButtonPlacement kProfileSave[] = {{MainButton::BtnSave, 0},
                                            {MainButton::BtnBack, 1},
                                            {MainButton::BtnNext, -1, false},
                                            {MainButton::BtnExit1, -1}};
// Exit goes left of Back.
constexpr ButtonPlacement kAPSave[] = {{MainButton::BtnSave, 0},
                                       {MainButton::BtnBack, 1},
                                       {MainButton::BtnExit1, 1},
                                       {MainButton::BtnNext, -1, false}};

// LayoutOf indexes this array by PageId, so there must be exactly one entry per page, in enum
// order. The true flag marks Instruction and InstLast as pages whose Next and Back first step
// through slides.
constexpr PageLayout kLayouts[] = {
    {PageId::Welcome, kGuideExit},
    {PageId::License, kNextBackExit},
    {PageId::Instruction, kNextBackExit, true},
    {PageId::NewPw, kNextBack},
    {PageId::ConnectMethod, kSkipBackExit},
    {PageId::WNList, kManualBackExit},
    {PageId::CreateProf, kNextBackExit},
    {PageId::WPSProc, kWPSNext},
    {PageId::LinkStatus, kNextBackExit},
    {PageId::InstLast, kNextBackExit, true},
    {PageId::Finish, kFinishRegister},
    {PageId::SecurityProf, kProfileNext},
    {PageId::OperateMode, kNextBack},
    {PageId::GamingSetType, kNextBack},
    {PageId::APInst, kNextBackExit},
    {PageId::HeadSetOption, kNextBack},
    {PageId::APDevList, kNextBack},
    {PageId::CreateAPProf, kProfileNext},
    {PageId::CreateHead, kNextBackExit},
};

// RowOf consults these only when a sub-page is given; a sub-page not listed shows its container's
// row from kLayouts.
constexpr SubPageRow kSubPageRows[] = {
    {PageId::WPSProc, "FrameWPSPBC1", kWPSPushButton},
    {PageId::WPSProc, "FrameWPSProgress1", kWPSProgress},
    {PageId::SecurityProf, "FrameConfirm1", kProfileSave},
    {PageId::SecurityProf, "FrameSPWPSFail1", kProfileNextExit},
    {PageId::CreateAPProf, "FrameAPConfirm1", kAPSave},
};

// Fails the build unless entry i names page i and the count equals kPageCount; swapping the
// License and Instruction entries would break it.
constexpr bool OneLayoutPerPageInOrder() {
    for (int i = 0; i < kPageCount; ++i)
        if (kLayouts[i].page != PageId(i))
            return false;
    return std::size(kLayouts) == kPageCount;
}
static_assert(OneLayoutPerPageInOrder());

// ---- What runs on the way -----------------------------------------------------------------------

void ResetProfileToDefaults(TFormMain& window, const GoThen& then) {
    // Always moves on, with the wireless profile back at its defaults.
    ResetProfile(window.Run().WirelessProfile);
    then(Go::To);
}

// The factory password must be changed first (the other target).
void LogIn(TFormMain& window, const GoThen& then) {
    // The answer comes later, so `then` is copied into the callback. A failed login keeps the
    // page; after a login the password decision picks between the two targets.
    window.Dispatcher().EnsureLoggedIn(std::nullopt, &window, [&window, then](bool loggedIn) {
        if (!loggedIn)
            return then(Go::Stay);
        then(DecidePasswordAfterLogin(window.Run()) == AfterLogin::NewPassword ? Go::ToOther : Go::To);
    });
}

void LogOut(TFormMain& window, const GoThen& then) {
    // Logs out and always moves on.
    window.Dispatcher().Logout();
    then(Go::To);
}

// Still on the factory password the new-password page comes back (the other target), logged in.
void LogOutUnlessFactoryPassword(TFormMain& window, const GoThen& then) {
    // When the login password still equals the factory one, the page goes to the other target
    // without logging out.
    if (window.Run().LoginPassword == AppSettings.FactoryPassword)
        return then(Go::ToOther);
    LogOut(window, then);
}

void ProfileFromSelectedSite(TFormMain& window, const GoThen& then) {
    // A frame that is not a TFrameWNList, or a selection that yields no profile, leaves the
    // default profile instead; the move happens either way.
    auto* survey = qobject_cast<TFrameWNList*>(window.FrameWNList1);
    if (!survey || !survey->SelectedSiteToProfile())
        ResetProfile(window.Run().WirelessProfile);
    then(Go::To);
}

bool StepSubPages(TFormMain& window, bool forward) {
    // A current page that is not a TFrameContainer gives false, so the edges below keep the page.
    auto* container = qobject_cast<TFrameContainer*>(window.CurrentPage());
    return container && container->StepSubPage(forward);
}

void ConfigureAfterLastSubPage(TFormMain& window, const GoThen& then) {
    // The wireless settings are only sent once the container's step returns true, and a failed
    // configuration keeps the page.
    if (!StepSubPages(window, true))
        return then(Go::Stay);
    window.Dispatcher().RunWirelessSet(&window,
                                       [then](bool configured) { then(configured ? Go::To : Go::Stay); });
}

void WPSSubPagesForward(TFormMain& window, const GoThen& then) {
    // A true step leaves WPSProc for the link status page; either way a log line records which
    // happened.
    if (StepSubPages(window, true)) {
        LogPrint("TFormMain::BtnNextClick FrameWPSProc1=>FrameLinkStatus1");
        return then(Go::To);
    }
    LogPrint("TFormMain::BtnNextClick FrameWPSProc1");
    then(Go::Stay);
}

void SubPagesBack(TFormMain& window, const GoThen& then) {
    // Back moves only when the container's backward step returns true.
    then(StepSubPages(window, false) ? Go::To : Go::Stay);
}

// ---- The graph ----------------------------------------------------------------------------------

constexpr std::optional<PageId> kAnyPage;
using enum PageId;
using enum Transition;

// Pages without an edge for a transition ignore it. Back from the link check and the closing
// slides starts over from the instruction.
constexpr PageEdge kEdges[] = {
    // from       on               to             run                          other
    {Welcome, Start, License},
    {License, Next, Instruction, ResetProfileToDefaults},
    {License, Back, Welcome},
    {Instruction, Next, ConnectMethod, LogIn, NewPw},
    {Instruction, Back, License},
    {NewPw, Next, ConnectMethod},
    {NewPw, Back, Instruction, LogOut},
    {ConnectMethod, Next, WNList},
    {ConnectMethod, Back, Instruction, LogOutUnlessFactoryPassword, NewPw},
    {WNList, ManualSetup, CreateProf, ProfileFromSelectedSite},
    {WNList, Back, ConnectMethod},
    {CreateProf, Next, LinkStatus, ConfigureAfterLastSubPage},
    {CreateProf, Back, WNList, SubPagesBack},
    {WPSProc, Next, LinkStatus, WPSSubPagesForward},
    {WPSProc, Back, ConnectMethod, SubPagesBack},
    {LinkStatus, Next, InstLast, LogOut},
    {LinkStatus, Back, Instruction, LogOut},
    {InstLast, Next, Finish},
    {InstLast, Back, Instruction},
    {kAnyPage, Configured, LinkStatus},
    {kAnyPage, WPSEnabled, WPSProc},
    {kAnyPage, SecurityProfile, SecurityProf},
};

} // namespace

const PageLayout& LayoutOf(PageId page) {
    // No bounds check here; the static_assert above keeps every PageId inside the array.
    return kLayouts[int(page)];
}

std::span<const SubPageRow> SubPageRows() {
    return kSubPageRows;
}

ButtonRow RowOf(PageId page, const QObject* subPage) {
    // The first matching sub-page row wins; with no sub-page, or none listed, the page's own row
    // is used.
    if (subPage)
        for (const SubPageRow& row : kSubPageRows)
            if (row.page == page && subPage->objectName() == QLatin1String(row.subPage))
                return row.buttons;
    return LayoutOf(page).buttons;
}

std::span<const PageEdge> PageEdges() {
    return kEdges;
}

const PageEdge* FindEdge(std::optional<PageId> page, Transition on) {
    // Finds the first edge leaving `wanted` on `on`, with kAnyPage matching only the edges that
    // have no `from`.
    const auto from = [&](std::optional<PageId> wanted) {
        return std::ranges::find_if(kEdges,
                                    [&](const PageEdge& e) { return e.from == wanted && e.on == on; });
    };
    // A page's own edge wins over a kAnyPage edge. With no page given the first search would find
    // the kAnyPage edges themselves, so `page &&` defers to the second search. FindEdge(WNList,
    // Configured) has no WNList edge and falls back to the one leading to LinkStatus;
    // FindEdge(WNList, Start) returns null.
    if (const auto* edge = from(page); page && edge != std::end(kEdges))
        return edge;
    if (const auto* edge = from(kAnyPage); edge != std::end(kEdges))
        return edge;
    return nullptr;
}
