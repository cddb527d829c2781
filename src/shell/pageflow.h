#pragma once
#include "wizard/uframebase.h"

#include <functional>
#include <optional>
#include <span>

class TFormMain;

// Every page placed on the main window, in the order the window makes them.
enum class PageId {
    Welcome,
    License,
    Instruction,
    NewPw,
    ConnectMethod,
    WNList,
    CreateProf,
    WPSProc,
    LinkStatus,
    InstLast,
    Finish,
    SecurityProf,
    OperateMode,
    GamingSetType,
    APInst,
    HeadSetOption,
    APDevList,
    CreateAPProf,
    CreateHead,
};
inline constexpr int kPageCount = 19;

// A page's row on the main window, and whether Next and Back first move between its picture
// slides.
struct PageLayout {
    PageId page;
    ButtonRow buttons; // a container's while a sub-page without a row of its own shows
    bool slides = false;
};

// A container's row while one of its sub-pages (by object name) shows.
struct SubPageRow {
    PageId page;
    const char* subPage;
    ButtonRow buttons;
};

// What runs on the way decides whether the move happens and to which of its two targets.
enum class Go { Stay, To, ToOther };
using GoThen = std::function<void(Go)>;

// One edge of the page graph. Without `from` it leads the same way from whichever page shows.
struct PageEdge {
    std::optional<PageId> from;
    Transition on;
    PageId to;
    // None: always to `to`. A run that must ask the adapter first says later.
    void (*run)(TFormMain& window, const GoThen& then) = nullptr;
    std::optional<PageId> other = {}; // where Go::ToOther leads
};

const PageLayout& LayoutOf(PageId page);
std::span<const SubPageRow> SubPageRows();
// The row while `page` shows with `subPage` (null for none) on it.
ButtonRow RowOf(PageId page, const QObject* subPage);
std::span<const PageEdge> PageEdges();
// The edge from `page` (none before the first page shows) for `on`; null when it goes nowhere.
const PageEdge* FindEdge(std::optional<PageId> page, Transition on);

inline PageDirection DirectionOf(Transition transition) {
    return transition == Transition::Back ? PageDirection::Back : PageDirection::Forward;
}
