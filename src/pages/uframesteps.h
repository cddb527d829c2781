#pragma once
#include "wizard/uframebase.h"

#include <vector>

// A page of picture slides, one step at a time; the main window's Next and Back move between
// them. A step beyond the last is ignored.
class TFrameSteps : public TFrameBase {
    Q_OBJECT
public:
    TFrameSteps(PageHost& host, TRunValues& run, QWidget* parent, std::vector<const char*> pictures);

    bool EnterPage(TFrameBase* from, PageDirection direction) override;
    virtual void SetStep(int step);
    int Step = 0;
    int StepCount() const { return int(pictures_.size()); }

private:
    std::vector<const char*> pictures_;
};

// Five slides before the login; the last has a Review button back to the second.
class TFrameInstruction : public TFrameSteps {
    Q_OBJECT
public:
    TFrameInstruction(PageHost& host, TRunValues& run, QWidget* parent);
    void InitPage() override;
    void SetStep(int step) override;

    TTrifaceBtn* BtnReview;
};

// Two closing slides after the link check.
class TFrameInstLast : public TFrameSteps {
    Q_OBJECT
public:
    TFrameInstLast(PageHost& host, TRunValues& run, QWidget* parent);
    void InitPage() override;
};
