/*
 * After login, offers two paths: let the adapter take its settings from the router by WPS, or skip
 * WPS. The WPS button asks the adapter dispatcher to enable WPS. A click on the skip button is
 * forwarded straight to the page's BtnSkipClick signal for whatever listens to it.
 */
#include "pages/uframeconnectmethod.h"

#include "protocol/dispatch/adapterrequests.h"
#include "skin/utrifacebtn.h"
#include "wizard/skinning.h"

TFrameConnectMethod::TFrameConnectMethod(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameBase(host, run, parent) {
    BtnUseWPS = MakeSkinButton(this, QStringLiteral("BtnUseWPS"), {119, 385}, "ImgBtnUseWPSN",
                               "ImgBtnUseWPSN", "ImgBtnUseWPSH");
    BtnSkip = MakeSkinButton(this, QStringLiteral("BtnSkip"), {472, 385}, "ImgBtnSkipN", "ImgBtnSkipN",
                             "ImgBtnSkipH");
    // Tab moves from the WPS button to the skip button.
    setTabOrder(BtnUseWPS, BtnSkip);
    connect(BtnUseWPS, &QAbstractButton::clicked, this, &TFrameConnectMethod::BtnUseWPSClick);
    // This connects a signal to a signal: each click re-emits BtnSkipClick, and the page does
    // nothing else with it.
    connect(BtnSkip, &QAbstractButton::clicked, this, &TFrameConnectMethod::BtnSkipClick);
}

void TFrameConnectMethod::InitPage() {
    SetBackground("ImgFrBgConnectMethod");
    const QString section = ClassName();
    SetAccessibleText(BtnUseWPS, section, tr("Use WPS"),
                      tr("The adapter gets the network settings from the router"));
    SetAccessibleText(BtnSkip, section, tr("Skip WPS"), tr("Choose the network from a list"));
    SetAccessibleText(ImgBG, section, tr("How do you want to connect?"));
    TFrameBase::InitPage();
}

// The outcome comes back to the main window, which shows the WPS pages.
void TFrameConnectMethod::BtnUseWPSClick() {
    // The page itself changes nothing; the request goes only through the dispatcher.
    Host().Adapter().EnableWPS();
}
