#pragma once
#include "pages/uframeinternet.h"
#include "pages/uframepsk.h"
#include "pages/uframesecurity.h"
#include "pages/uframewep.h"

class QComboBox;
class TFrameConfirm;
class TTrifaceBtn;

// ---- Sub-pages that repeat the client pages over their own pictures ---------------------------

class TFrameSPInternet : public TFrameInternet {
    Q_OBJECT
public:
    TFrameSPInternet(PageHost& host, TRunValues& run, QWidget* parent);
    // Next counts as a change of the LAN settings even when the entries are refused.
    bool LeavePage(TFrameBase* to, PageDirection direction) override;
};

class TFrameSPSecurity : public TFrameSecurity {
    Q_OBJECT
public:
    TFrameSPSecurity(PageHost& host, TRunValues& run, QWidget* parent);
};

class TFrameSPWEP : public TFrameWEP {
    Q_OBJECT
public:
    TFrameSPWEP(PageHost& host, TRunValues& run, QWidget* parent);
};

// The WPA passphrase with a choice of encryption.
class TFrameSPWPAPSK : public TFramePSK {
    Q_OBJECT
public:
    TFrameSPWPAPSK(PageHost& host, TRunValues& run, QWidget* parent);

    void InitPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;

    QComboBox* CmbEncryption;

protected:
    std::optional<RuleMessage> StoreFields() override;
};

// ---- WPS sub-pages ------------------------------------------------------------------------------

// WPS or not; the container acts on the two buttons.
class TFrameSPSelectWPS : public TFrameBase {
    Q_OBJECT
public:
    TFrameSPSelectWPS(PageHost& host, TRunValues& run, QWidget* parent);
    void InitPage() override;

    TTrifaceBtn* BtnUseWPS;
    TTrifaceBtn* BtnSkip;
};

// Waits for the adapter to enter WPS; the main window moves on when it does.
class TFrameSPWPS : public TFrameBase {
    Q_OBJECT
public:
    using TFrameBase::TFrameBase;
    void InitPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;
    // Forward is always refused: before the adapter is in WPS the user is told to start it.
    bool LeavePage(TFrameBase* to, PageDirection direction) override;
};

class TFrameSPWPSFail : public TFrameBase {
    Q_OBJECT
public:
    using TFrameBase::TFrameBase;
    void InitPage() override;
};

// ---- The container ------------------------------------------------------------------------------

// A second run of the profile pages with a WPS choice. No Next/Back graph runs through it: only
// the WPS choice buttons and the main window's WPS messages move between its sub-pages.
class TFrameSecurityProf : public TFrameContainer {
    Q_OBJECT
public:
    TFrameSecurityProf(PageHost& host, TRunValues& run, QWidget* parent);

    bool StepSubPage(bool) override { return false; }

    // The WPS wait ended with WPS failed or timed out.
    void ShowWPSFailure();

    TFrameSPInternet* FrameSPInternet1;
    TFrameSPSelectWPS* FrameSPSelectWPS1;
    TFrameSPWPS* FrameSPWPS1;
    TFrameSPSecurity* FrameSPSecurity1;
    TFrameSPWEP* FrameSPWEP1;
    TFrameSPWPAPSK* FrameSPWPAPSK1;
    TFrameConfirm* FrameConfirm1;
    TFrameSPWPSFail* FrameSPWPSFail1;

protected:
    TFrameBase* NextSubPage(TFrameBase*, bool& isLast) override {
        isLast = false;
        return nullptr;
    }

private:
    void BtnUseWPSClick();
    void BtnSkipClick();
};
