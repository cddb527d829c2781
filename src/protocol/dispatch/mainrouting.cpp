#include "protocol/dispatch/mainrouting.h"

#include "protocol/dispatch/uformudp.h"

TMainRouting::TMainRouting(TFormUDP& dispatcher, QObject* parent)
    : QObject(parent), dispatcher_(dispatcher) {}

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

AfterLogin DecidePasswordAfterLogin() {
    if (LoginPassword == AppSettings.FactoryPassword) {
        PasswordChangeRequired = true;
        return AfterLogin::NewPassword;
    }
    PasswordChangeRequired = false;
    NewPassword = LoginPassword;
    return AfterLogin::ConnectMethod;
}
