#pragma once
// The access point's band and WEP key pages are uses of the shared band and WEP pages.
#include "pages/uframewep.h"
#include "pages/uframewlmode.h"
#include "wizard/uframebase.h"

class QComboBox;
class QLineEdit;
class TEllipsisLabel;
class TFrameIPEdit;

// Access-point basics: the adapter's name and password, and how it gets its LAN address.
class TFrameAPBasicSet : public TFrameBase {
    Q_OBJECT
public:
    TFrameAPBasicSet(PageHost& host, TRunValues& run, QWidget* parent);

    void InitPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;
    bool LeavePage(TFrameBase* to, PageDirection direction) override;

    QLineEdit* EdtDevName;
    QLineEdit* EdtPassword;
    QComboBox* CmbNetwork;
    TFrameIPEdit* IPEditIP;
    TFrameIPEdit* IPEditSubnet;
    TFrameIPEdit* IPEditGateway;

private:
    void NetworkStep();
};

// The access point's network name, channel, broadcast and security. It has no channel list yet
// and stores nothing.
class TFrameAPWirelessA : public TFrameBase {
    Q_OBJECT
public:
    TFrameAPWirelessA(PageHost& host, TRunValues& run, QWidget* parent);

    void InitPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;

    QLineEdit* EdtSSID;
    QComboBox* CmbChannel;
    QComboBox* CmbBroadcast;
    QComboBox* CmbSecurity;
};

// One WEP key for the access point, typed or made from a passphrase. Leaving forward checks the
// key against the WEP key rules; a valid key is not stored.
class TFrameAPWEPA : public TFrameWEPEntry {
    Q_OBJECT
public:
    TFrameAPWEPA(PageHost& host, TRunValues& run, QWidget* parent);

    bool EnterPage(TFrameBase* from, PageDirection direction) override;
    bool LeavePage(TFrameBase* to, PageDirection direction) override;
};

// The chosen adapter's current settings; the new settings' labels stay empty.
class TFrameAPConfirm : public TFrameBase {
    Q_OBJECT
public:
    TFrameAPConfirm(PageHost& host, TRunValues& run, QWidget* parent);

    void InitPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;

    TEllipsisLabel* LbOldDevName;
    TEllipsisLabel* LbOldIP;
    TEllipsisLabel* LbOldSSIDA;
    TEllipsisLabel* LbOldChA;
    TEllipsisLabel* LbOldSecurityA;
    TEllipsisLabel* LbOldSSIDG;
    TEllipsisLabel* LbOldSSIDChG;
    TEllipsisLabel* LbOldSecurityG;
    TEllipsisLabel* LbDevName;
    TEllipsisLabel* LbIP;
    TEllipsisLabel* LbSSIDA;
    TEllipsisLabel* LbChA;
    TEllipsisLabel* LbSecurity;
    TEllipsisLabel* LbSSIDG;
    TEllipsisLabel* LbChG;
    TEllipsisLabel* LbSecurityG;
};

// The WPA form of the access point: an encryption list and a passphrase, with no behaviour of its
// own; no container holds it.
class TFrameAPWPAPSKA : public TFrameBase {
    Q_OBJECT
public:
    TFrameAPWPAPSKA(PageHost& host, TRunValues& run, QWidget* parent);

    void InitPage() override;

    QComboBox* CmbEncryption;
    QLineEdit* EdtPassphrase;
};

// The access-point profile: basics, band, wireless settings, WEP key and confirmation. No step
// leads from one sub-page to another: stepping forward checks the sub-page and stays on it.
class TFrameCreateAPProf : public TFrameContainer {
    Q_OBJECT
public:
    TFrameCreateAPProf(PageHost& host, TRunValues& run, QWidget* parent);

    void InitPage() override;

    TFrameAPBasicSet* FrameAPBasicSet1;
    TFrameAPConfirm* FrameAPConfirm1;
    TFrameAPWirelessA* FrameAPWirelessA1;
    TFrameAPWEPA* FrameAPWEPA1;
    TFrameAPWlMode* FrameAPWlMode1;

protected:
    // Entering forward, the login password becomes the access point's password.
    TFrameBase* EntrySubPage() override;
};
