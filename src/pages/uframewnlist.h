#pragma once
#include "settings/records.h"
#include "wizard/uframebase.h"

#include <QList>

#include <array>
#include <functional>

class QKeyEvent;
class QLabel;
class QTableWidget;
class ProtocolTimer;
class TFormSelSecurity;
class TTrifaceBtn;

// Sort state of the survey list: |state| is the column (1 SSID, 2 band, 3 channel, 4 signal,
// 5 security), its sign the direction (positive ascending).
int NextSortState(int state, int column);
// -1, 0 or +1 for `a` against `b` under `state`.
int CompareSites(const SiteRecord& a, const SiteRecord& b, int state);

// The site survey: the networks the adapter sees, sortable by any column; Connect asks for the
// network's key, runs the configuration and shows the link status.
class TFrameWNList : public TFrameBase {
    Q_OBJECT
public:
    static constexpr int kSurveyWaitMs = 5000;
    static constexpr int kInitialSortState = -4; // strongest signal first

    TFrameWNList(PageHost& host, TRunValues& run, QWidget* parent);

    void InitPage() override;
    void ResetPage() override;
    void PageShown(TFrameBase* from, PageDirection direction) override;
    bool LeavePage(TFrameBase* to, PageDirection direction) override;

    // For manual setup: false without a selection, else the profile reset and filled from the
    // selected network.
    bool SelectedSiteToProfile();

    void BtnRefreshClick();
    void TimerSurveyTimer();
    void BtnConnectClick();
    void SortByColumn(int column);
    // The rows for these records, in this order, then sorted by the current state.
    void ShowSites(const QList<SiteRecord>& sites);
    // The records in row order.
    const QList<SiteRecord>& Sites() const { return sites_; }
    int SortState() const { return sortState_; }
    int SelectedRow() const;

    // How the security dialog is run: by default modally over the main window. Tests answer
    // the real dialog through its widgets.
    std::function<int(TFormSelSecurity&)> RunSecurityDialog;

    QTableWidget* LvSite;
    std::array<QLabel*, 5> HeaderLabels{}; // LbSSID, LbBand, LbChannel, LbSignal, LbSecurity
    TTrifaceBtn* BtnRefresh;
    TTrifaceBtn* BtnConnect;
    QLabel* PlSearch;
    ProtocolTimer* TimerSurvey;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildList();
    void BuildHeaderLabels();
    void ClearList();
    void FillRows();
    void FitColumns();
    void SortList();
    void SelectRow(int row);
    bool ListKeyPressed(const QKeyEvent& key);
    void LvSiteSelectionChanged();
    bool AskForKey();
    void ShowLinkStatus();

    QList<SiteRecord> sites_;
    int sortState_ = kInitialSortState;
};
