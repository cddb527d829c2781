#pragma once
#include "protocol/ucpdefs.h"
#include "settings/records.h"

#include <QObject>

class TFormUDP;
struct TRunValues;

// What the main window shows, as far as the dispatcher's outcomes care.
enum class MainView { Other, ConnectMethod, WPSProgress, SecurityProfWPS };

// The main window's handling of the dispatcher's outcomes and of its own WPS and configuration
// messages, without the window: the wizard shows pages on these signals, `ucp` waits for them.
class TMainRouting : public QObject {
    Q_OBJECT
public:
    explicit TMainRouting(TFormUDP& dispatcher, QObject* parent = nullptr);

    // The window (or `ucp`) says what is showing.
    void SetView(MainView view) { view_ = view; }

    // Runs the configuration; on success the link status page follows.
    void ApplyConfig();
    // Waits for WPS in a progress run, then the failure page or the link status page. Does
    // nothing while a progress run is already going.
    void WPSFinished();

signals:
    // A task's result, or 0 for a link status, while the WPS progress sub-page is visible.
    void WPSProgressOutcome(int value);
    void ShowWPSProc();
    void LinkStatusUpdate(LinkStatusRecord status);
    void SecurityProfWPSEntered();
    void ShowLinkStatus();
    void ShowSecurityProfWPSFailure();

private:
    void OnTaskDone(TaskId task, TaskResult result);
    void OnLinkStatus(const LinkStatusRecord& status);
    void OnWPSEntered();
    void OnEnableWPS(TaskResult result);

    TFormUDP& dispatcher_;
    MainView view_ = MainView::Other;
};

// Next on the last instruction step, after a successful login: the factory password must be
// changed on the new-password page; any other password stays and the connect-method page follows.
enum class AfterLogin { NewPassword, ConnectMethod };
AfterLogin DecidePasswordAfterLogin(TRunValues& run);
