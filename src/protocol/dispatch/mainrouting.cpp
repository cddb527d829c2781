/*
 * Relays the dispatcher's configuration and WPS runs as page signals, and decides after login
 * whether the factory password must be replaced.
 */
#include "protocol/dispatch/mainrouting.h"

#include "protocol/dispatch/uformudp.h"
#include "settings/appsettings.h"
#include "settings/runvalues.h"

TMainRouting::TMainRouting(TFormUDP& dispatcher, QObject* parent)
    : QObject(parent), dispatcher_(dispatcher) {}

void TMainRouting::ApplyConfig() {
    dispatcher_.RunWirelessSet(this, [this](bool configured) {
        if (configured)
            emit ShowLinkStatus();
    });
}

void TMainRouting::WPSFinished() {
    dispatcher_.RunWPSWait(this, [this](bool waited) {
        // When the wait didn't take place or didn't succeed, no page is shown.
        if (!waited)
            return;
        if (dispatcher_.WPSState() == WPSState::Failed)
            emit ShowSecurityProfWPSFailure();
        else
            emit ShowLinkStatus();
    });
}

AfterLogin DecidePasswordAfterLogin(TRunValues& run) {
    if (run.LoginPassword == AppSettings.FactoryPassword) {
        run.PasswordChangeRequired = true;
        return AfterLogin::NewPassword;
    }
    run.PasswordChangeRequired = false;
    // Keeping the login password as the new one means later runs see no password change, since
    // that is judged by comparing the two.
    run.NewPassword = run.LoginPassword;
    return AfterLogin::ConnectMethod;
}
