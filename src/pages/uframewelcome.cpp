/*
 * The welcome page shows a start button whose click is passed straight on as the page's
 * BtnStartClick signal. InitPage sets the background and the accessible texts.
 */
#include "pages/uframewelcome.h"

#include "skin/utrifacebtn.h"
#include "wizard/skinning.h"

TFrameWelcome::TFrameWelcome(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameBase(host, run, parent) {
    BtnStart = MakeSkinButton(this, QStringLiteral("BtnStart"), {484, 336}, "ImgBtnStartN", "ImgBtnStartN",
                              "ImgBtnStartH");
    // The button's clicked signal is connected to the page's signal, so listeners connect to the
    // page, not to the button.
    connect(BtnStart, &QAbstractButton::clicked, this, &TFrameWelcome::BtnStartClick);
}

void TFrameWelcome::InitPage() {
    SetBackground("ImgFrBgWelcome");
    SetAccessibleText(BtnStart, ClassName(), tr("Start Setup"), tr("Start setting up the adapter"));
    SetAccessibleText(ImgBG, ClassName(), tr("Welcome to the adapter's Setup Wizard"));
    TFrameBase::InitPage();
}
