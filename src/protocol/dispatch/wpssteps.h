#pragma once
#include "protocol/clock.h"
#include "protocol/ucpdefs.h"

#include <QObject>

class TFormUDP;

// The WPS progress page's work without the page: wait until the WPS watch reports done or
// failed, then send the configuration (phase 5), restart the adapter (3), wait and log in
// again (6), and ask for the link status (8). The page shows the meter and presses Next when
// PressNext is emitted; `ucp wps` does the same without a window.
class TWPSSteps : public QObject {
    Q_OBJECT
public:
    TWPSSteps(ProtocolClock& clock, TFormUDP& dispatcher, QObject* parent = nullptr);

    // Entering the page forward: meter reset, WPS time limit armed, waiting for the watch.
    void EnterPage();
    // Leaving forward is allowed only once WPS is done (3) or failed (4); then both timers stop.
    bool LeavePageForward();
    // Leaving back stops the watch with state 0.
    void LeavePageBack();
    void ResetPage();

    // An outcome routed here by the main window: UM_TASK_DONE's result, or 0 for UM_LINK_STATUS.
    void Outcome(int value);

    WPSPhase Phase() const { return phase_; }
    int StepCounter() const { return stepCounter_; }
    int MeterCount() const { return meterCount_; }
    // The meter's width over a base of `baseWidth`: fills in 50 steps, empty again at the 51st.
    int MeterWidth(int baseWidth) const { return int(baseWidth * (meterCount_ % 51) * 0.02); }
    int LoginRetryCount() const { return loginRetries_; }
    bool Working() const;

signals:
    void MeterStepped(int count);
    void PressNext();

private:
    void MeterStep();
    void TimerProgressTimer();
    void TimerSendSetTimer();
    void StopTimers();

    TFormUDP& dispatcher_;
    ProtocolTimer* timerProgress_;
    ProtocolTimer* timerSendSet_;
    WPSPhase phase_ = WPSPhase::Waiting;
    int stepCounter_ = 0;
    int meterCount_ = 0;
    int loginRetries_ = 0; // shared by all runs; reset when a reboot is accepted
};
