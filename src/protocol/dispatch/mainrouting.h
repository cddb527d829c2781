#pragma once
#include "protocol/ucpdefs.h"
#include "settings/records.h"

#include <QObject>

class TFormUDP;
struct TRunValues;

// The main window's own configuration and WPS messages, without the window: the wizard shows
// pages on these signals.
class TMainRouting : public QObject {
    Q_OBJECT
public:
    explicit TMainRouting(TFormUDP& dispatcher, QObject* parent = nullptr);

    // Runs the configuration; on success the link status page follows.
    void ApplyConfig();
    // Waits for WPS in a progress run, then the failure page or the link status page. Does
    // nothing while a progress run is already going.
    void WPSFinished();

signals:
    void ShowLinkStatus();
    void ShowSecurityProfWPSFailure();

private:
    TFormUDP& dispatcher_;
};

// Next on the last instruction step, after a successful login: the factory password must be
// changed on the new-password page; any other password stays and the connect-method page follows.
enum class AfterLogin { NewPassword, ConnectMethod };
AfterLogin DecidePasswordAfterLogin(TRunValues& run);
