#pragma once
#include "wizard/uframebase.h"

class TEllipsisLabel;

// The profile as it will be sent, for a last look before the configuration runs.
class TFrameConfirm : public TFrameBase {
    Q_OBJECT
public:
    // `background`: the skin picture; the security-profile pages repeat this page over their own.
    TFrameConfirm(PageHost& host, TRunValues& run, QWidget* parent,
                  const char* background = "ImgFrBgConfirm");

    void InitPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;

    TEllipsisLabel* LbSSID;
    TEllipsisLabel* LbWlBand;
    TEllipsisLabel* LbWlType;
    TEllipsisLabel* LbChannel;
    TEllipsisLabel* LbSecurity;
    TEllipsisLabel* LbAuthen;
    TEllipsisLabel* LbLanIP;
    TEllipsisLabel* LbLanSubnet;
    TEllipsisLabel* LbLanGateway;
    TEllipsisLabel* LbLanDNS1;
    TEllipsisLabel* LbLanDNS2;

private:
    const char* background_;
};
