#pragma once
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

class ProtocolClock;
class TSkinImage;
class TTrifaceBtn;
class AdapterRequests;
class TWPSSession;
class WizardDialogs;
class TFrameBase;
struct TRunValues;

enum class PageDirection { Forward = 1, Back = 2 };

// The 13 buttons of the main window.
enum class MainButton {
    BtnNext,
    BtnOk,
    BtnSave,
    BtnSkip,
    BtnBack,
    BtnBack2,
    BtnExit1,
    BtnExit2,
    BtnCancel,
    BtnAdvSetup,
    BtnFinish,
    BtnOnlineReg,
    BtnUG,
};
inline constexpr int kMainButtonCount = 13;

// One button of a row: slot 0 is the right end, slot 1 goes left of the button placed before it,
// a negative slot leaves the button where it is.
struct ButtonPlacement {
    MainButton button;
    int slot;
    bool visible = true;
};
using ButtonRow = std::span<const ButtonPlacement>;

// What a page or the main window asks of the page graph; the graph knows where it leads from the
// page showing, and what runs on the way.
enum class Transition {
    Next,
    Back,
    Start,       // the Welcome page's start button
    ManualSetup, // a profile by hand instead of a surveyed network
    Configured,  // the adapter took a configuration: its link status follows
    WPSEnabled,  // the adapter is in WPS mode: the WPS pages follow
    SecurityProfile,
};

// What a page may ask of the main window.
class PageHost {
public:
    virtual ~PageHost() = default;
    virtual void Request(Transition transition) = 0;
    virtual void PlaceButton(MainButton button, int slot, bool enabled, bool visible) = 0;
    virtual TTrifaceBtn* Button(MainButton button) const = 0;
    virtual WizardDialogs& Dialogs() = 0;
    // What the pages ask of the adapter; the run control stays with the window.
    virtual AdapterRequests& Adapter() = 0;
    // The one WPS run, which the WPS progress page shows and the window routes outcomes to.
    virtual TWPSSession& WPSRun() = 0;
    // The dispatcher's clock, for a page's own timers.
    virtual ProtocolClock& Clock() = 0;
    // The main window's user-guide action.
    virtual void ShowUserGuide() = 0;
    // After a container switched sub-pages: its button row follows the new one.
    virtual void SubPageShown(TFrameBase* container) { (void)container; }
    // After a container switched sub-pages: the keyboard focus goes to the new one's first control.
    virtual void FocusPageStart(QWidget* area) { (void)area; }
};

// Every placement of the row in order, all enabled.
void PlaceRow(PageHost& host, ButtonRow row);

// Every page of the wizard. Pages are switched by hiding one and showing another; nothing is
// created or destroyed while the wizard runs. Overrides end by calling the base version.
class TFrameBase : public QWidget {
    Q_OBJECT
public:
    TFrameBase(PageHost& host, TRunValues& run, QWidget* parent);

    // `run` (the profile and the run-wide values) outlives the page.
    // Once, while the main window is created: captions from the INI section named after the
    // page's class. Overrides set their pictures first.
    virtual void InitPage();
    virtual void ResetPage() {}
    // On the page about to be shown, before anything is hidden; false vetoes.
    virtual bool EnterPage(TFrameBase* from, PageDirection direction);
    virtual void PageShown(TFrameBase* from, PageDirection direction);
    // On the page being left, first of all; false vetoes.
    virtual bool LeavePage(TFrameBase* to, PageDirection direction);
    virtual void PageHidden(TFrameBase* to, PageDirection direction);

    // The page from which this one was last entered forward.
    TFrameBase* PrevPage = nullptr;

    QString ClassName() const;
    TSkinImage* Background() const { return ImgBG; }

protected:
    PageHost& Host() { return host_; }
    TRunValues& Run() { return run_; }
    const TRunValues& Run() const { return run_; }
    void SetBackground(const char* holderName);
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    TSkinImage* ImgBG;

private:
    void KeepOpaqueWhereCovered();

    PageHost& host_;
    TRunValues& run_;
};

// Where Next leads from one sub-page: a fixed sub-page, one picked when Next is pressed (none
// picked: no move), or out of the container.
struct SubPageStep {
    TFrameBase* from;
    TFrameBase* to = nullptr;
    std::function<TFrameBase*()> pick = {};
    bool leaves = false;
};

// A page holding sub-pages (manual profile, WPS, ...): the same operations one level down.
class TFrameContainer : public TFrameBase {
    Q_OBJECT
public:
    TFrameContainer(PageHost& host, TRunValues& run, QWidget* parent, QSize subPageSize = {750, 564});

    void InitPage() override;
    // Forward, the entry sub-page shows first.
    bool EnterPage(TFrameBase* from, PageDirection direction) override;

    // Moves between sub-pages; true only when the container itself is to be left.
    virtual bool StepSubPage(bool forward);
    bool ShowSubPage(TFrameBase* page, PageDirection direction);

    TFrameBase* CurrentSubPage = nullptr;
    const QList<TFrameBase*>& SubPages() const { return subPages_; }

protected:
    // A sub-page at the container's top left, named like the container's field ("FrameWEP1").
    template <typename Page, typename... Extra>
    Page* MakeSubPage(const char* name, QSize size, Extra... extra) {
        auto* page = new Page(Host(), Run(), this, extra...);
        page->setObjectName(QString::fromLatin1(name));
        page->setGeometry(QRect(QPoint(0, 0), size));
        AddSubPage(page);
        return page;
    }
    // The same at the container's own sub-page size.
    template <typename Page> Page* MakeSubPage(const char* name) {
        return MakeSubPage<Page>(name, subPageSize_);
    }
    // Sub-pages are added in the constructor (MakeSubPage adds its own); InitPage initialises and
    // hides them.
    void AddSubPage(TFrameBase* page);

    // The sub-page where Back leaves the container, and the one entered first unless
    // EntrySubPage picks another.
    void SetFirstSubPage(TFrameBase* page) { first_ = page; }
    void SetSubPageSteps(std::initializer_list<SubPageStep> steps) { steps_.assign(steps); }
    // Runs on entering forward; the sub-page to show first (none: the container shows one itself).
    virtual TFrameBase* EntrySubPage() { return first_; }
    // The sub-page after `current` going forward; null with `isLast` when the container is done,
    // null without it when there is no move. By default from the steps set above.
    virtual TFrameBase* NextSubPage(TFrameBase* current, bool& isLast);
    virtual TFrameBase* FirstSubPage() const { return first_; }

private:
    QSize subPageSize_;
    QList<TFrameBase*> subPages_;
    TFrameBase* first_ = nullptr;
    std::vector<SubPageStep> steps_;
};
