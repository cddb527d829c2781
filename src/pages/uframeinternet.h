#pragma once
#include "wizard/uframebase.h"

#include <array>

class QRadioButton;
class TFrameIPEdit;
class TRadioLabel;
struct InternetFields;

// How the adapter gets its own LAN address: automatically, or a static address, mask and
// gateway that must make sense together before the page lets the user on.
class TFrameInternet : public TFrameBase {
    Q_OBJECT
public:
    // `background`: the skin picture; the security-profile pages repeat this page over their own.
    TFrameInternet(PageHost& host, TRunValues& run, QWidget* parent,
                   const char* background = "ImgFrBgInternet");

    void InitPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;
    bool LeavePage(TFrameBase* to, PageDirection direction) override;

    QRadioButton* RBtnDHCP;
    QRadioButton* RBtnStaticIP;
    TRadioLabel* LbDHCP;
    TRadioLabel* LbStaticIP;
    TFrameIPEdit* IPEditIP;
    TFrameIPEdit* IPEditSubnet;
    TFrameIPEdit* IPEditGateway;
    TFrameIPEdit* IPEditDNS1; // not shown; carried along unchanged
    TFrameIPEdit* IPEditDNS2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<TFrameIPEdit*, 5> AddressFields() const;
    InternetFields CurrentFields() const;
    void ApplyRadioRule();
    void ProposeSubnetMask();
    const char* background_;
};
