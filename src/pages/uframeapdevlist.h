#pragma once
#include "settings/records.h"
#include "wizard/uframebase.h"

#include <QList>

class QListWidget;
class TEllipsisLabel;
class TTrifaceBtn;

// The adapters found on the LAN: pick one to set up as an access point; its current settings
// show beside the list.
class TFrameAPDevList : public TFrameBase {
    Q_OBJECT
public:
    TFrameAPDevList(PageHost& host, TRunValues& run, QWidget* parent);

    void InitPage() override;
    void ResetPage() override;
    void PageShown(TFrameBase* from, PageDirection direction) override;
    bool LeavePage(TFrameBase* to, PageDirection direction) override;

    void BtnRefreshClick();
    // Empties the list, then lists these records by device name, none selected.
    void ShowDevices(const QList<APDeviceRecord>& devices);
    // The selected item's record; null without a selection.
    const APDeviceRecord* SelectedDevice() const;

    QListWidget* LBoxDev;
    TTrifaceBtn* BtnRefresh;
    TEllipsisLabel* LbDomain;
    TEllipsisLabel* LbFWVer;
    TEllipsisLabel* LbMAC;
    TEllipsisLabel* LbSSIDA;
    TEllipsisLabel* LbChannelA;
    TEllipsisLabel* LbSecurityA;
    TEllipsisLabel* LbSSIDN;
    TEllipsisLabel* LbChannelN;
    TEllipsisLabel* LbSecurityN;

private:
    void ClearList();
    void Refill();
    void SelectionStep();
    void ShowDetails(const APDeviceRecord* device);

    QList<APDeviceRecord> devices_; // one per item, in item order
};
