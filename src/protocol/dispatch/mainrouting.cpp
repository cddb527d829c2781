#include "protocol/dispatch/mainrouting.h"

#include "protocol/dispatch/uformudp.h"
#include "settings/appsettings.h"
#include "settings/runvalues.h"

TMainRouting::TMainRouting(TFormUDP& dispatcher, QObject* parent) : QObject(parent), dispatcher_(dispatcher) {
    connect(&dispatcher_, &TFormUDP::TaskDone, this, &TMainRouting::OnTaskDone);
    connect(&dispatcher_, &TFormUDP::LinkStatusReported, this, &TMainRouting::OnLinkStatus);
    connect(&dispatcher_, &TFormUDP::WPSEntered, this, &TMainRouting::OnWPSEntered);
}

void TMainRouting::OnTaskDone(TaskId task, TaskResult result) {
    if (view_ == MainView::WPSProgress)
        emit WPSProgressOutcome(int(result));
    else if (view_ == MainView::ConnectMethod && task == TaskId::EnableWPS)
        OnEnableWPS(result);
}

// An adapter that would not start WPS is restarted and logged in to again first.
void TMainRouting::OnEnableWPS(TaskResult result) {
    if (result == TaskResult::Success) {
        emit ShowWPSProc();
    } else if (result == TaskResult::Failed) {
        dispatcher_.Reboot();
        if (dispatcher_.RunRelogin())
            emit ShowWPSProc();
    }
}

void TMainRouting::OnLinkStatus(const LinkStatusRecord& status) {
    if (view_ == MainView::WPSProgress)
        emit WPSProgressOutcome(0);
    else
        emit LinkStatusUpdate(status);
}

void TMainRouting::OnWPSEntered() {
    if (view_ == MainView::SecurityProfWPS)
        emit SecurityProfWPSEntered();
}

void TMainRouting::ApplyConfig() {
    if (dispatcher_.RunWirelessSet())
        emit ShowLinkStatus();
}

void TMainRouting::WPSFinished() {
    if (!dispatcher_.RunWPSWait())
        return;
    if (dispatcher_.WPSState() == WPSState::Failed)
        emit ShowSecurityProfWPSFailure();
    else
        emit ShowLinkStatus();
}

AfterLogin DecidePasswordAfterLogin(TRunValues& run) {
    if (run.LoginPassword == AppSettings.FactoryPassword) {
        run.PasswordChangeRequired = true;
        return AfterLogin::NewPassword;
    }
    run.PasswordChangeRequired = false;
    run.NewPassword = run.LoginPassword;
    return AfterLogin::ConnectMethod;
}
