#pragma once
#include "wizard/uframebase.h"

#include <cstdint>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QRadioButton;
class TRadioLabel;
class TWPSSession;

// Push button or PIN.
class TFrameWPSMethod : public TFrameBase {
    Q_OBJECT
public:
    TFrameWPSMethod(PageHost& host, TRunValues& run, QWidget* parent);
    void InitPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;
    bool LeavePage(TFrameBase* to, PageDirection direction) override;

    QRadioButton* RBtnPBC;
    QRadioButton* RBtnPIN;
    TRadioLabel* LbPBC;
    TRadioLabel* LbPIN;
};

// A page shown while the user starts WPS at the router: entering it starts watching the adapter
// afresh, going back gives up the watch.
class TFrameWPSWatch : public TFrameBase {
    Q_OBJECT
public:
    using TFrameBase::TFrameBase;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;
    bool LeavePage(TFrameBase* to, PageDirection direction) override;
};

// The push-button instructions.
class TFrameWPSPBC : public TFrameWPSWatch {
    Q_OBJECT
public:
    TFrameWPSPBC(PageHost& host, TRunValues& run, QWidget* parent);
    void InitPage() override;

    // Over the artwork's help link: opens the user guide.
    QAbstractButton* LbInfo;
};

// The adapter's PIN for the user to type into the router.
class TFrameWPSPIN : public TFrameWPSWatch {
    Q_OBJECT
public:
    TFrameWPSPIN(PageHost& host, TRunValues& run, QWidget* parent);
    void InitPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;

    QLineEdit* EdtPIN;
};

// Waits for WPS, then configures, restarts and asks the adapter for its link; the work is the WPS
// session's, this page shows its meter and moves on when the session has ended.
class TFrameWPSProgress : public TFrameBase {
    Q_OBJECT
public:
    TFrameWPSProgress(PageHost& host, TRunValues& run, QWidget* parent);
    void InitPage() override;
    void ResetPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;
    bool LeavePage(TFrameBase* to, PageDirection direction) override;

    TWPSSession& Session() const { return *session_; }

    TSkinImage* ImgMeterBase;
    TSkinImage* ImgMeter;
    // Under the meter while the run goes on.
    QLabel* LbTimeLeft;

signals:
    // Does what the main window's Next does.
    void PressNext();

private:
    void ShowMeter();

    TWPSSession* session_;
};

// WPS: method -> push button or PIN -> progress; Next on the progress page leads to the link
// status page once WPS has ended.
class TFrameWPSProc : public TFrameContainer {
    Q_OBJECT
public:
    TFrameWPSProc(PageHost& host, TRunValues& run, QWidget* parent);

    TFrameWPSMethod* FrameWPSMethod1;
    TFrameWPSPBC* FrameWPSPBC1;
    TFrameWPSPIN* FrameWPSPIN1;
    TFrameWPSProgress* FrameWPSProgress1;

protected:
    TFrameBase* NextSubPage(TFrameBase* current, bool& isLast) override;
};
