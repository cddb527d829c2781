#pragma once
#include "pages/pagecontrols.h"
// The head-to-head band page is one of the band pages.
#include "pages/uframewlmode.h"

class QRadioButton;

// Access point or gaming adapter.
class TFrameOperateMode : public TFrameRadioChoice {
    Q_OBJECT
public:
    TFrameOperateMode(PageHost& host, QWidget* parent);

    QRadioButton* RBtnAP;
    QRadioButton* RBtnGaming;
    TRadioLabel* LbAP;
    TRadioLabel* LbGaming;
};

// Head-to-head or console to the internet.
class TFrameGamingSetType : public TFrameRadioChoice {
    Q_OBJECT
public:
    TFrameGamingSetType(PageHost& host, QWidget* parent);

    QRadioButton* RBtnHtoH;
    QRadioButton* RBtnCtoI;
    TRadioLabel* LbHtoH;
    TRadioLabel* LbCtoI;
};

// How a head-to-head link gets its settings: from this adapter or by hand. The second-adapter
// option is kept hidden and never stored.
class TFrameHeadSetOption : public TFrameRadioChoice {
    Q_OBJECT
public:
    TFrameHeadSetOption(PageHost& host, QWidget* parent);

    QRadioButton* RBtnAdapter1;
    QRadioButton* RBtnAdapter2;
    QRadioButton* RBtnManual;
    TRadioLabel* LbAdapter1;
    TRadioLabel* LbAdapter2;
    TRadioLabel* LbManual;
};
