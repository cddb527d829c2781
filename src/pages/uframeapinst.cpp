/*
 * A four-slide instruction page on setting the adapter up as an access point, built on the step
 * pages with one background picture per slide, plus a Review button that jumps back to the first
 * slide.
 */
#include "pages/uframeapinst.h"

#include "skin/utrifacebtn.h"
#include "wizard/skinning.h"

TFrameAPInst::TFrameAPInst(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameSteps(host, run, parent,
                  {"ImgFrBgAPInst2", "ImgFrBgAPInst3", "ImgFrBgAPInst4", "ImgFrBgAPInst5"}) {
    BtnReview = MakeSkinButton(this, QStringLiteral("BtnReview"), {74, 332}, "ImgBtnReviewN", "ImgBtnReviewH",
                               "ImgBtnReviewH");
    BtnReview->hide();
    // SetStep(1) returns to the first slide, so the steps count from 1.
    connect(BtnReview, &QAbstractButton::clicked, this, [this] { SetStep(1); });
}

void TFrameAPInst::InitPage() {
    SetBackground("ImgFrBgAPInst2");
    SetAccessibleText(BtnReview, ClassName(), tr("Review Steps"), tr("Show the set-up steps again"));
    SetAccessibleText(ImgBG, ClassName(), tr("How to set up the adapter as an access point"));
    TFrameSteps::InitPage();
}

void TFrameAPInst::SetStep(int step) {
    TFrameSteps::SetStep(step);
    // The button is visible only on the last step, where Step equals StepCount.
    BtnReview->setVisible(Step == StepCount());
    // It is raised so that the newly set slide does not lie over it.
    BtnReview->raise();
}
