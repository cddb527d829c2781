#pragma once
#include "pages/pagecontrols.h"

class QRadioButton;

// Where a band page is used; each use has its own picture, positions and rules.
enum class BandPageUse { Client, AccessPoint, HeadToHead };

// The band a network sends on: either, 5 GHz or 2.4 GHz. The options keep this order on every use.
class TFrameBandChoice : public TFrameRadioChoice {
    Q_OBJECT
public:
    QRadioButton* RBtnMix;
    QRadioButton* RBtn5GHz;
    QRadioButton* RBtn2GHz;
    TRadioLabel* LbMix;
    TRadioLabel* Lb5GHz;
    TRadioLabel* Lb2GHz;

protected:
    TFrameBandChoice(PageHost& host, QWidget* parent, BandPageUse use);
};

// The manual profile's band: the stored band is checked, the checked one stored.
class TFrameWlMode : public TFrameBandChoice {
    Q_OBJECT
public:
    TFrameWlMode(PageHost& host, QWidget* parent) : TFrameBandChoice(host, parent, BandPageUse::Client) {}
};

// The access point's band. It reads and stores nothing.
class TFrameAPWlMode : public TFrameBandChoice {
    Q_OBJECT
public:
    TFrameAPWlMode(PageHost& host, QWidget* parent)
        : TFrameBandChoice(host, parent, BandPageUse::AccessPoint) {}
};

// The band of a head-to-head link; the either-band option is kept hidden.
class TFrameHProfWlMode : public TFrameBandChoice {
    Q_OBJECT
public:
    TFrameHProfWlMode(PageHost& host, QWidget* parent)
        : TFrameBandChoice(host, parent, BandPageUse::HeadToHead) {}
};
