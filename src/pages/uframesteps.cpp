/*
 * A slide page keeps an ordered list of picture names, and SetStep(n) shows picture n-1 and
 * records n in Step. TFrameInstruction overrides SetStep so its Review button shows only on the
 * fifth slide, and clicking the button goes back to slide 2.
 */
#include "pages/uframesteps.h"

#include "skin/utrifacebtn.h"
#include "wizard/skinning.h"

TFrameSteps::TFrameSteps(PageHost& host, TRunValues& run, QWidget* parent, std::vector<const char*> pictures)
    : TFrameBase(host, run, parent), pictures_(std::move(pictures)) {}

bool TFrameSteps::EnterPage(TFrameBase* from, PageDirection direction) {
    // Entering forward restarts at slide 1; entering backward keeps the current Step and picture.
    if (direction == PageDirection::Forward)
        SetStep(1);
    return TFrameBase::EnterPage(from, direction);
}

void TFrameSteps::SetStep(int step) {
    // The valid range is 1 to the picture count. With five pictures, SetStep(0) or SetStep(6)
    // leaves both Step and the background as they were.
    if (step < 1 || step > StepCount())
        return;
    Step = step;
    // Step 3 shows pictures_[2].
    SetBackground(pictures_[size_t(step - 1)]);
}

TFrameInstruction::TFrameInstruction(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameSteps(host, run, parent,
                  {"ImgFrBgInstruction1", "ImgFrBgInstruction2", "ImgFrBgInstruction3", "ImgFrBgInstruction4",
                   "ImgFrBgInstruction5"}) {
    BtnReview = MakeSkinButton(this, QStringLiteral("BtnReview"), {44, 420}, "ImgBtnReviewN", "ImgBtnReviewN",
                               "ImgBtnReviewH");
    // The button stays hidden until SetStep reaches slide 5.
    BtnReview->hide();
    // SetStep is virtual, so this calls TFrameInstruction::SetStep, which hides the button again
    // on slide 2.
    connect(BtnReview, &QAbstractButton::clicked, this, [this] { SetStep(2); });
}

void TFrameInstruction::InitPage() {
    // InitPage shows the first picture while Step is still 0; a forward entry then sets it to 1.
    SetBackground("ImgFrBgInstruction1");
    SetAccessibleText(BtnReview, ClassName(), tr("Review Steps"), tr("Show the connection steps again"));
    SetAccessibleText(ImgBG, ClassName(), tr("How to connect the adapter"));
    TFrameSteps::InitPage();
}

void TFrameInstruction::SetStep(int step) {
    TFrameSteps::SetStep(step);
    // This reads Step after the base call, so an ignored out-of-range step keeps the button as it
    // was. raise() puts the button above its sibling widgets after the background changes.
    BtnReview->setVisible(Step == 5);
    BtnReview->raise();
}

TFrameInstLast::TFrameInstLast(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameSteps(host, run, parent, {"ImgFrBgInstruction10", "ImgFrBgInstruction11"}) {}

void TFrameInstLast::InitPage() {
    SetBackground("ImgFrBgInstruction10");
    SetAccessibleText(ImgBG, ClassName(), tr("Connect the adapter to the console"));
    TFrameSteps::InitPage();
}
