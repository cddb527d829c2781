/*
 * The site survey page. Refresh asks the adapter for a survey and starts a single-shot timer; when
 * it fires, the adapter's site list is copied into sites_, sorted by sortState_ and drawn into the
 * table. sites_ is kept in row order, so a selected row indexes straight into it for Connect and
 * for manual setup. Clicks on transparent labels laid over the artwork's headings change the sort
 * state, and FitColumns keeps those labels over their columns. Connect fills the run's wireless
 * profile from the selected site, asks for a key or warns of an open network, then runs the
 * configuration and on success requests the Configured transition.
 */
#include "pages/uframewnlist.h"

#include "protocol/clock.h"
#include "protocol/dispatch/adapterrequests.h"
#include "settings/appsettings.h"
#include "settings/profile.h"
#include "settings/profilecodes.h"
#include "settings/runvalues.h"
#include "settings/terminaltext.h"
#include "settings/udebug.h"
#include "settings/uutility.h"
#include "skin/surveycolumns.h"
#include "skin/utrifacebtn.h"
#include "wizard/skinning.h"
#include "wizard/uformselsecurity.h"
#include "wizard/wizarddialogs.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>

#include <algorithm>
#include <numeric>

namespace {

// Table column indexes. The sort state numbers the same columns from one, so SortByColumn receives
// the index plus one (ColSSID is sort column 1). ColumnCount sizes the design and label arrays.
enum Column { ColSSID, ColBand, ColChannel, ColSignal, ColSecurity, ColumnCount };

// One column's design: the caption set as the table's header item, the object name of the click
// area over its heading, its design width and the alignment of its cells.
struct ColumnDesign {
    const char* caption;
    const char* label;
    // The widths the page's artwork draws the headings for (skin/surveycolumns.h); a column
    // grows beyond it when the desktop's font needs more room, and the SSID column gives it.
    int width;
    Qt::Alignment alignment;
};

// kColumns is indexed by Column and takes its widths from the survey layout, so both must count
// the same five columns.
static_assert(survey::kColumnCount == 5);
constexpr ColumnDesign kColumns[ColumnCount] = {
    {QT_TRANSLATE_NOOP("TFrameWNList", "Network name"), "LbSSID", survey::ColumnWidth(ColSSID),
     Qt::AlignLeft | Qt::AlignVCenter},
    {QT_TRANSLATE_NOOP("TFrameWNList", "GHz"), "LbBand", survey::ColumnWidth(ColBand),
     Qt::AlignCenter}, // "5 + 2.4" fits
    {QT_TRANSLATE_NOOP("TFrameWNList", "Channel"), "LbChannel", survey::ColumnWidth(ColChannel),
     Qt::AlignCenter},
    {QT_TRANSLATE_NOOP("TFrameWNList", "Signal"), "LbSignal", survey::ColumnWidth(ColSignal),
     Qt::AlignCenter},
    {QT_TRANSLATE_NOOP("TFrameWNList", "Security"), "LbSecurity", survey::ColumnWidth(ColSecurity),
     Qt::AlignCenter},
};

// The heading bar of the artwork, above the list.
constexpr int kHeaderTop = 240;
// Height of the click areas laid over the artwork's heading bar.
constexpr int kHeaderHeight = 30;
// Every row has this height, because the vertical header is set to fixed sections.
constexpr int kRowHeight = 20;

// Reduces a difference or a compare result to -1, 0 or +1. For example, sign(-7) is 0 - 1 = -1.
int sign(int value) {
    return (value > 0) - (value < 0);
}

// Sorting by security compares these numbers as text, case-insensitively. Under that order, "10"
// comes before "2".
QString securityAsText(const SiteRecord& site) {
    return QString::number(site.Security);
}

// Anyone nearby names a network: its invisible characters show as their numbers, so a name
// can neither read backwards nor pass for another.
QStringList rowTexts(const SiteRecord& site) {
    // The cell texts in Column order. The band and signal are formatted for the current locale and
    // language, and the security code is shown as text.
    return {TerminalSafe(site.SSID), SiteBandText(site.Band, QLocale()), QString::number(site.Channel),
            TFrameWNList::tr("%1%", "signal strength in the survey list").arg(site.Signal),
            SiteSecurityText(site.Security)};
}

// The security codes for which Connect opens the key dialog. Any other code takes the open-network
// path in AskForKey.
bool needsKey(int security) {
    return security == 1 || security == 2 || security == 4 || security == 5 || security == 6;
}

} // namespace

// Clicking the column already sorted flips its direction, and a new column keeps the current
// direction. From -4 (signal, descending): clicking 4 gives 4, and clicking 2 gives -2 (band,
// still descending).
int NextSortState(int state, int column) {
    if (column == std::abs(state))
        return -state;
    return state > 0 ? column : -column;
}

// |state| picks the key. 1 and any unknown value fall to the case-insensitive SSID comparison. A
// negative state negates the result. Example under -4: signals 60 and 80 give sign(-20) = -1,
// negated to +1, so the 80 network sorts first.
int CompareSites(const SiteRecord& a, const SiteRecord& b, int state) {
    int result = 0;
    switch (std::abs(state)) {
    case 2:
        result = sign(int(a.Band) - int(b.Band));
        break;
    case 3:
        result = sign(int(a.Channel) - int(b.Channel));
        break;
    case 4:
        result = sign(int(a.Signal) - int(b.Signal));
        break;
    case 5:
        result = sign(securityAsText(a).compare(securityAsText(b), Qt::CaseInsensitive));
        break;
    default:
        result = sign(a.SSID.compare(b.SSID, Qt::CaseInsensitive));
    }
    return state > 0 ? result : -result;
}

// The list is built before the heading labels, because BuildHeaderLabels reads the list's position
// and frame width.
TFrameWNList::TFrameWNList(PageHost& host, TRunValues& run, QWidget* parent) : TFrameBase(host, run, parent) {
    BuildList();
    BuildHeaderLabels();
    BtnRefresh = MakeSkinButton(this, QStringLiteral("BtnRefresh"), {588, 338}, "ImgBtnRefreshN",
                                "ImgBtnRefreshN", "ImgBtnRefreshH");
    BtnConnect = MakeSkinButton(this, QStringLiteral("BtnConnect"), {588, 396}, "ImgBtnConnectN",
                                "ImgBtnConnectN", "ImgBtnConnectH");
    SkinSmallDisabledFace(BtnRefresh, "ImgBtnRefreshD");
    SkinSmallDisabledFace(BtnConnect, "ImgBtnConnectD");
    connect(BtnRefresh, &QAbstractButton::clicked, this, &TFrameWNList::BtnRefreshClick);
    connect(BtnConnect, &QAbstractButton::clicked, this, &TFrameWNList::BtnConnectClick);

    PlSearch = new QLabel(tr("Searching..."), this);
    PlSearch->setObjectName(QStringLiteral("PlSearch"));
    PlSearch->setGeometry(246, 384, 185, 25);
    PlSearch->setAlignment(Qt::AlignCenter);
    PlSearch->setAutoFillBackground(true);
    QPalette white = PlSearch->palette();
    white.setColor(QPalette::Window, Qt::white);
    PlSearch->setPalette(white);
    // It lies over the list's middle; the list under it keeps the focus while the survey runs.
    PlSearch->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The timer comes from the host's clock. It is single-shot: it fires once, kSurveyWaitMs after
    // a survey request, and TimerSurveyTimer then reads the results.
    TimerSurvey = Host().Clock().createTimer(this);
    TimerSurvey->setInterval(kSurveyWaitMs);
    TimerSurvey->setSingleShot(true);
    connect(TimerSurvey, &ProtocolTimer::timeout, this, &TFrameWNList::TimerSurveyTimer);

    setTabOrder(LvSite, BtnRefresh);
    setTabOrder(BtnRefresh, BtnConnect);
    // Focus given to the page goes to the list.
    setFocusProxy(LvSite);
}

void TFrameWNList::BuildList() {
    // Starts with no rows. ShowSites and FillRows set the row count from sites_.
    LvSite = new QTableWidget(0, ColumnCount, this);
    LvSite->setObjectName(QStringLiteral("LvSite"));
    LvSite->setGeometry(survey::kList.x, survey::kList.y, survey::kList.width, survey::kList.height);
    LvSite->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LvSite->setSelectionBehavior(QAbstractItemView::SelectRows);
    LvSite->setSelectionMode(QAbstractItemView::SingleSelection);
    LvSite->setShowGrid(true);
    LvSite->setWordWrap(false);
    LvSite->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The artwork draws the headings, so the table's own header stays hidden even though captions
    // are set on it below.
    LvSite->horizontalHeader()->hide();
    LvSite->verticalHeader()->hide();
    LvSite->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    LvSite->verticalHeader()->setDefaultSectionSize(kRowHeight);
    LvSite->setTabKeyNavigation(false);
    for (int column = 0; column < ColumnCount; ++column) {
        LvSite->setHorizontalHeaderItem(column, new QTableWidgetItem(tr(kColumns[column].caption)));
        // Design widths only. FitColumns widens columns for the font and gives the rest to the
        // SSID column.
        LvSite->setColumnWidth(column, kColumns[column].width);
    }
    // The table's filter handles font and style changes and key presses. The viewport's filter
    // sees resizes. Both are handled in eventFilter.
    LvSite->installEventFilter(this);
    LvSite->viewport()->installEventFilter(this);
    // The chosen network stays marked while the focus is on a button.
    QPalette palette = LvSite->palette();
    // Copies the active highlight colours into the inactive group, so a selected row looks the
    // same when the list loses focus.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    LvSite->setPalette(palette);
    connect(LvSite, &QTableWidget::itemSelectionChanged, this, &TFrameWNList::LvSiteSelectionChanged);
}

// Transparent click areas over the artwork's headings, one per column and as wide as it.
void TFrameWNList::BuildHeaderLabels() {
    // The left edge of the viewport in page coordinates, where the first column starts.
    const int left = LvSite->x() + LvSite->frameWidth();
    int x = left;
    for (int column = 0; column < ColumnCount; ++column) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(kColumns[column].label));
        label->setGeometry(x, kHeaderTop, kColumns[column].width, kHeaderHeight);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        // A label's index equals its Column, so eventFilter can turn the clicked label into a sort
        // column.
        HeaderLabels[size_t(column)] = label;
        x += kColumns[column].width;
    }
}

// Font or style changes of the table, or a resize of its viewport, refit the columns, and the
// event still goes on. A key press on the table is consumed only when ListKeyPressed handles it. A
// left-button release on a heading label sorts by its index plus one: LbSignal at index 3 sorts by
// column 4.
bool TFrameWNList::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((watched == LvSite && (type == QEvent::FontChange || type == QEvent::StyleChange)) ||
        (watched == LvSite->viewport() && type == QEvent::Resize))
        FitColumns();
    if (watched == LvSite && type == QEvent::KeyPress && ListKeyPressed(*static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const auto found = std::find(HeaderLabels.begin(), HeaderLabels.end(), watched);
        if (found != HeaderLabels.end()) {
            SortByColumn(int(found - HeaderLabels.begin()) + 1);
            return true;
        }
    }
    return TFrameBase::eventFilter(watched, event);
}

// Rebuilds the page's texts and starts from an idle, empty list: no survey wait, no searching
// notice, Connect disabled.
void TFrameWNList::InitPage() {
    SetBackground("ImgFrBgWNList");
    // Manual Setup lies right of Back on this page only: Tab follows the row as it is seen.
    setTabOrder(Host().Button(MainButton::BtnBack), Host().Button(MainButton::BtnAdvSetup));
    SetAccessibleText(LvSite, ClassName(), tr("Wireless networks"));
    SetAccessibleText(BtnRefresh, ClassName(), tr("Refresh"), tr("Look for wireless networks again"));
    SetAccessibleText(BtnConnect, ClassName(), tr("Connect"), tr("Connect to the selected network"));
    const char* headings[ColumnCount] = {QT_TR_NOOP("Sort by network name"), QT_TR_NOOP("Sort by band"),
                                         QT_TR_NOOP("Sort by channel"), QT_TR_NOOP("Sort by signal"),
                                         QT_TR_NOOP("Sort by security")};
    for (int column = 0; column < ColumnCount; ++column)
        SetAccessibleText(HeaderLabels[size_t(column)], ClassName(), tr(headings[column]));
    TimerSurvey->stop();
    PlSearch->hide();
    ClearList();
    TFrameBase::InitPage();
}

// Stops a pending survey wait and empties the list. sortState_ is kept, so the next survey shows
// in the last chosen order.
void TFrameWNList::ResetPage() {
    TimerSurvey->stop();
    ClearList();
    TFrameBase::ResetPage();
}

// Arriving forward starts a survey unless one is already waiting (Refresh disabled). Arriving back
// with a network still selected puts the focus on the list.
void TFrameWNList::PageShown(TFrameBase* from, PageDirection direction) {
    if (direction == PageDirection::Forward) {
        if (BtnRefresh->isEnabled())
            BtnRefreshClick();
    } else if (SelectedRow() >= 0) {
        FocusIfPossible(LvSite);
    }
    TFrameBase::PageShown(from, direction);
}

// Stops the wait so the timer cannot fill the list after the page is left. Refresh is re-enabled,
// so the next forward arrival surveys again.
bool TFrameWNList::LeavePage(TFrameBase* to, PageDirection direction) {
    TimerSurvey->stop();
    BtnRefresh->setEnabled(true);
    PlSearch->hide();
    return TFrameBase::LeavePage(to, direction);
}

// ---- Survey -----------------------------------------------------------------------------------

void TFrameWNList::BtnRefreshClick() {
    // Refresh stays disabled until the timer fires, so a second request cannot be made while one
    // is waiting.
    Host().Adapter().SiteSurvey();
    // A focused button that is disabled hands the focus on along the row, to Exit: Enter would
    // then ask to leave. The empty list takes it instead.
    if (QWidget* focused = window()->focusWidget(); focused == BtnRefresh || focused == BtnConnect)
        FocusIfPossible(LvSite);
    BtnRefresh->setEnabled(false);
    // Emptying the list also disables Connect until results arrive.
    ClearList();
    PlSearch->show();
    PlSearch->raise();
    TimerSurvey->start();
}

// Reads whatever the adapter has collected by the end of the wait; an empty result leaves an empty
// list.
void TFrameWNList::TimerSurveyTimer() {
    TimerSurvey->stop();
    QList<SiteRecord> found;
    Host().Adapter().CopySiteList(&found);
    ShowSites(found);
    BtnRefresh->setEnabled(true);
    PlSearch->hide();
    FocusIfPossible(LvSite);
}

// ClearList leaves no selection, so SortList reselects nothing. SelectRow then picks the first
// row; on an empty list it does nothing and Connect stays disabled.
void TFrameWNList::ShowSites(const QList<SiteRecord>& sites) {
    ClearList();
    sites_ = sites;
    SortList();
    // The first network (the strongest, unless sorted otherwise) is chosen: Enter or Connect at once.
    SelectRow(0);
}

void TFrameWNList::ClearList() {
    sites_.clear();
    LvSite->setRowCount(0);
    BtnConnect->setEnabled(false);
}

// Signals are blocked, so clearing the selection and rebuilding the rows does not run
// LvSiteSelectionChanged midway. SortList calls it afterwards.
void TFrameWNList::FillRows() {
    const QSignalBlocker quiet(LvSite);
    LvSite->clearSelection();
    LvSite->setRowCount(int(sites_.size()));
    for (int row = 0; row < sites_.size(); ++row) {
        const QStringList texts = rowTexts(sites_[row]);
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setTextAlignment(kColumns[column].alignment);
            LvSite->setItem(row, column, item);
        }
    }
    FitColumns();
}

// Every column but the SSID is as wide as its heading in the artwork or as its widest text in
// the list's font, whichever is more (a substituted desktop font can be wider than the design's);
// the SSID column takes the rest of the list's width.
void TFrameWNList::FitColumns() {
    const QAbstractItemView* view = LvSite; // where the measure is public
    int others = 0;
    // Example: with a 500-pixel viewport and the other four columns needing 300, the SSID column
    // gets 200. If the others need more than the viewport, the SSID column width is clamped to 0.
    for (int column = ColSSID + 1; column < ColumnCount; ++column) {
        const int width = std::max(kColumns[column].width, view->sizeHintForColumn(column));
        LvSite->setColumnWidth(column, width);
        others += width;
    }
    LvSite->setColumnWidth(ColSSID, std::max(0, LvSite->viewport()->width() - others));
    // The click areas over the artwork's headings follow their columns.
    const int left = LvSite->x() + LvSite->frameWidth();
    for (int column = 0; column < ColumnCount; ++column) {
        // Labels can be null here, because the filters installed in BuildList can call FitColumns
        // before BuildHeaderLabels has run.
        if (QLabel* label = HeaderLabels[size_t(column)])
            label->setGeometry(left + LvSite->columnViewportPosition(column), kHeaderTop,
                               LvSite->columnWidth(column), kHeaderHeight);
    }
}

// ---- Sorting ----------------------------------------------------------------------------------

void TFrameWNList::SortByColumn(int column) {
    sortState_ = NextSortState(sortState_, column);
    SortList();
}

// Sorts a permutation of indexes rather than the records, so the old selection can be found again.
// stable_sort keeps equal keys in their previous order. Example: row 2 selected and order [2, 0,
// 1] gives indexOf(2) = 0, so row 0 is reselected. The final explicit call updates Connect when no
// row is reselected, since FillRows cleared the selection with signals blocked.
void TFrameWNList::SortList() {
    const int selected = SelectedRow();
    QList<int> order(sites_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return CompareSites(sites_[a], sites_[b], sortState_) < 0; });
    QList<SiteRecord> sorted;
    for (int index : std::as_const(order))
        sorted << sites_[index];
    sites_ = sorted;
    FillRows();
    SelectRow(selected < 0 ? -1 : int(order.indexOf(selected)));
    LvSiteSelectionChanged();
}

// ---- Selection --------------------------------------------------------------------------------

int TFrameWNList::SelectedRow() const {
    // With single, whole-row selection, the first selected item's row is the selected row; -1
    // means none.
    const QList<QTableWidgetItem*> items = LvSite->selectedItems();
    return items.isEmpty() ? -1 : items.first()->row();
}

void TFrameWNList::SelectRow(int row) {
    // Out-of-range rows are ignored, so SelectRow(0) on an empty list and End (row -1) on an empty
    // list do nothing.
    if (row < 0 || row >= LvSite->rowCount())
        return;
    LvSite->selectRow(row);
    LvSite->setCurrentCell(row, 0);
    LvSite->scrollToItem(LvSite->item(row, 0));
}

// Home and End choose the first and the last network (the table's own go to the first and the
// last cell of the same row); Enter on a network is Connect.
bool TFrameWNList::ListKeyPressed(const QKeyEvent& key) {
    // Any modifier other than the keypad's leaves the key to the table's own handling.
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Home:
        SelectRow(0);
        return true;
    case Qt::Key_End:
        SelectRow(LvSite->rowCount() - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without a selection, Enter is left to the table.
        if (SelectedRow() < 0)
            return false;
        BtnConnectClick();
        return true;
    default:
        return false;
    }
}

void TFrameWNList::LvSiteSelectionChanged() {
    // Connect is enabled exactly while a row is selected.
    BtnConnect->setEnabled(SelectedRow() >= 0);
}

bool TFrameWNList::SelectedSiteToProfile() {
    const int row = SelectedRow();
    if (row < 0)
        return false;
    // The profile is reset first, so nothing from an earlier network or run remains in it.
    ResetProfile(Run().WirelessProfile);
    FillProfileFromSite(sites_[row], Run().WirelessProfile);
    return true;
}

// ---- Connect ----------------------------------------------------------------------------------

bool TFrameWNList::AskForKey() {
    // Returns whether to go on connecting. The key dialog is run through RunSecurityDialog when it
    // is set, otherwise over the main window, and only kConnect continues. For other security
    // codes, the open-network warning is shown only when the run asks for it.
    if (needsKey(Run().WirelessProfile.Security)) {
        TFormSelSecurity dialog(Host().Dialogs(), Run().WirelessProfile, window());
        const int result = RunSecurityDialog ? RunSecurityDialog(dialog) : dialog.ShowOver();
        return result == TFormSelSecurity::kConnect;
    }
    if (Run().ShowOpenNetworkWarning)
        return Host().Dialogs().Warning(WarningKind::OpenNetwork) == WarningAnswer::Continue;
    return true;
}

void TFrameWNList::BtnConnectClick() {
    if (!SelectedSiteToProfile())
        return;
    // A cancelled dialog or warning puts the focus back on the list, and nothing is configured.
    if (!AskForKey()) {
        FocusIfPossible(LvSite);
        return;
    }
    // A passphrase typed for WEP gives 128-bit keys first; 64-bit ones if those do not connect.
    const bool fallback = Run().WirelessProfile.Security == CodeOf(SecurityCode::WEP128) &&
                          !Run().WirelessProfile.WEPPassphrase.isEmpty();
    // Under fallback, the profile's keys are generated from the passphrase as 128-bit before the
    // run starts.
    if (fallback)
        UseWEPPassphrase(Run().WirelessProfile, SecurityCode::WEP128);
    // The fallback flag goes to the adapter. The last callback only logs when the 64-bit attempt
    // is made, and only a successful result moves on to the link status.
    Host().Adapter().RunConfiguration(
        fallback, this,
        [this](TaskResult result) {
            if (result == TaskResult::Success)
                ShowLinkStatus();
        },
        [] { LogPrint("TFrameWNList::BtnConnectClick try WEP64"); });
}

void TFrameWNList::ShowLinkStatus() {
    Host().Request(Transition::Configured);
}
