#pragma once
#include "protocol/clock.h"
#include "protocol/ucpdefs.h"

#include <QObject>

class ModalRunner;
struct TRunValues;

// What the progress chain asks of the task dispatcher.
class ProgressOperations {
public:
    virtual ~ProgressOperations() = default;
    virtual void StartLogin(bool forgetPeer) = 0;
    virtual void StartReboot() = 0;
    virtual void StartWirelessSet() = 0;
    virtual void StartDiscover() = 0;
    virtual void StartLinkStatus() = 0;
    virtual WPSState CurrentWPSState() const = 0;
};

// The progress dialog's task chain without the dialog: one task at a time, advanced by a
// one-second tick and ended step by step through EndTask. Some tasks chain into others in the
// same run (configuration, reboot, wait for the adapter, link status), so the caller gets one
// result for the whole sequence. The dialog (and `ucp`) show it; this class decides.
class TProgressChain : public QObject {
    Q_OBJECT
public:
    TProgressChain(const TRunValues& run, ProtocolClock& clock, ProgressOperations& operations,
                   QObject* parent = nullptr);

    // Runs `task` to its end through `runner` and returns the result.
    int RunTask(int task, ModalRunner& runner);
    // Starts a run without waiting (RunTask's first half).
    void Start(int task);
    void EndTask(int result);

    bool IsRunning() const { return running_; }
    int Task() const { return m_iTask; }
    int Tick() const { return tick_; }
    int Step() const { return step_; }
    // Animation picture 1..8 and meter width 0..130 for the current step.
    int StepPicture() const { return step_ % 8 + 1; }
    int MeterWidth() const { return step_ % 11 * 13; }
    int LoginRetryCount() const { return loginRetries_; }
    int StatusRetryCount() const { return statusRetries_; }
    // Title picture for the running task ("" keeps what the title shows).
    static const char* TitleFor(int task);

signals:
    void TaskChanged(int task);
    void Stepped(int step); // repaint the animation
    void Finished(int result);

private:
    void TimerProgressTimer();
    void Continue(int task, int tick);
    void Close(int result);

    const TRunValues& run_;
    ProtocolClock& clock_;
    ProgressOperations& operations_;
    ProtocolTimer* timerProgress_;
    int m_iTask = 0;
    int result_ = 1;
    int tick_ = 0;
    int step_ = 0;
    bool running_ = false;
    // Shared by all runs; both go back to 0 whenever a run ends.
    int loginRetries_ = 0;
    int statusRetries_ = 0;
};
