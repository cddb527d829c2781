#pragma once
#include "protocol/clock.h"
#include "protocol/datagram.h"
#include "settings/records.h"
#include "shell/pageflow.h"
#include "wizard/uframebase.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

namespace platform {
class NetworkInfoSource;
}
class TFormRes;
class PasswordVault;
class TFormUDP;
class TMainRouting;
class TFrameWelcome;
class TFrameLicense;
class TFrameInstruction;
class TFrameInstLast;
class TFrameLinkStatus;
class TFrameFinish;
class TFrameCreateProf;
class TFrameSecurityProf;
class TFrameAPDevList;
class TFrameCreateAPProf;
class TFrameConnectMethod;
class TFrameWPSProc;
class TFormProgress;
class TFormUDPConsole;
class TFormSetOther;
class QAbstractButton;

// The desktop around the wizard; tests replace every call.
struct DesktopServices {
    std::function<int()> openUserGuide;                       // 0 opened, 2 cannot, 3 no viewer
    std::function<bool(const QString&)> shellOpen;            // a file or URL with the desktop's handler
    std::function<bool(const QString&)> topLevelWindowExists; // by exact title
    std::function<void()> flushArp;
    static DesktopServices System();
};

int SystemRandom(int bound);

// What the main window runs on: the run's profile and values (handed on to the dispatcher and
// the pages), the clock, the datagram network, the computer's own cards, the desktop, and the
// dialogs (none: the real ones over this window).
struct WizardServices {
    TRunValues& run;
    ProtocolClock& clock;
    DatagramNetwork& network;
    const platform::NetworkInfoSource& networkInfo;
    DesktopServices desktop;
    WizardDialogs* dialogs = nullptr;
    TFormRes* skin = nullptr; // the pictures of the window and its dialogs; none without one
    // 0 to bound - 1: the link status page's quality offset.
    std::function<int(int bound)> random = SystemRandom;
    // Where the remembered password lives; none: the OS credential store.
    PasswordVault* vault = nullptr;
};

// The wizard's one window: 750 x 564, frameless and rounded, every page placed on it at start and
// switched by ShowPage along the page graph (pageflow.h); the 13 skinned buttons laid out per
// page; the dispatcher's outcomes routed to the pages.
class TFormMain : public QWidget, public PageHost {
    Q_OBJECT
public:
    // The program shows the Welcome page first and makes the other pages right after the first
    // frame (nothing the user does can reach them earlier); tests and tools make all at once.
    enum class PageCreation { AllAtOnce, WelcomeFirst };
    explicit TFormMain(WizardServices services, QWidget* parent = nullptr,
                       PageCreation creation = PageCreation::AllAtOnce);
    ~TFormMain() override;

    // PageHost
    void Request(Transition transition) override;
    void PlaceButton(MainButton button, int slot, bool enabled, bool visible) override;
    TTrifaceBtn* Button(MainButton button) const override { return buttons_[size_t(button)]; }
    WizardDialogs& Dialogs() override { return *dialogs_; }
    // The run control, for the page graph, the tools and tests; pages get Adapter() only.
    TFormUDP& Dispatcher() { return *dispatcher_; }
    AdapterRequests& Adapter() override;
    TWPSSession& WPSRun() override { return *wpsRun_; }
    ProtocolClock& Clock() override { return services_.clock; }
    TRunValues& Run() const { return services_.run; }
    void ShowUserGuide() override { BtnUGClick(); }
    void SubPageShown(TFrameBase* container) override;
    void FocusPageStart(QWidget* area) override;

    int ButtonRowRight = 741;
    int ButtonRowTop = 479;
    int NextButtonLeft = 0;

    // The page showing; null before the first one shows. Pages change only along the graph.
    TFrameBase* CurrentPage() const { return currentPage_; }
    // Every page placed directly on the window, in creation order.
    const QList<TFrameBase*>& Pages() const { return pages_; }
    // By class name ("TFrameLinkStatus"); null when none.
    TFrameBase* PageByClass(const QString& className);
    // Null for a page not made yet.
    TFrameBase* Page(PageId page) const { return byId_[size_t(page)]; }
    std::optional<PageId> IdOf(const TFrameBase* page) const;
    // Makes and initialises the pages not made yet (WelcomeFirst).
    void EnsureAllPages();
    bool AllPagesMade() const { return allPagesMade_; }
    // The dispatcher's protocol console (shown with `Debug`).
    TFormUDPConsole* Console();
    TFormProgress* Progress() const { return progress_; }
    ProtocolTimer* TimerInstAcrobat() const { return timerInstAcrobat_; }
    // Installer-poll ticks without the installer's window.
    int AcrobatPollCount = 0;

    // Button handlers.
    void BtnNextClick();
    void BtnBackClick();
    void BtnExitClick();
    void BtnCancelClick();
    void BtnAdvSetupClick();
    void BtnFinishClick();
    void BtnOnlineRegClick();
    void BtnUGClick();

protected:
    // The page switch itself; transitions go through Request. Open to windows built on this one
    // that show a page no transition leads to (the review tool, tests that start on one page).
    bool ShowPage(TFrameBase* page, PageDirection direction);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void CreateButtons();
    void SkinButtonOnce(MainButton button);
    void Place(PageId id, TFrameBase* page, QSize size = {750, 564});
    void CreateWelcomePage();
    void CreateOtherPages();
    void InitNewPages();
    void ReadButtonAlign();
    void LayOutButtons(TFrameBase* page);
    bool StepSlides(Transition transition);
    void Move(const PageEdge& edge, Transition transition, Go go);
    void RouteToSessions();
    bool SecurityProfWPSShowing() const;
    void SecurityProfWPSEntered();
    void PostWPSFinished();
    void PostWPSEntered();
    void TimerInstAcrobatTimer();
    void TellAnotherAdapter(const MacAddress& other);
    static QString WindowTitle();
    bool ConfirmExit();
    bool RunShowing() const;
    void ActivateDefault();
    QAbstractButton* DefaultButton() const;

    WizardServices services_;
    std::unique_ptr<WizardDialogs> ownDialogs_;
    std::unique_ptr<PasswordVault> ownVault_;
    WizardDialogs* dialogs_ = nullptr;
    std::array<TTrifaceBtn*, kMainButtonCount> buttons_{};
    std::array<QPoint, kMainButtonCount> ownPlaces_{}; // designed, or set by the INI file
    std::array<bool, kMainButtonCount> skinned_{};
    QList<TFrameBase*> pages_;
    std::array<TFrameBase*, kPageCount> byId_{};
    TFrameBase* currentPage_ = nullptr;
    TFormProgress* progress_ = nullptr;
    TWPSSession* wpsRun_ = nullptr;
    TFormUDP* dispatcher_ = nullptr;
    TMainRouting* routing_ = nullptr;
    TFormUDPConsole* console_ = nullptr;
    ProtocolTimer* timerInstAcrobat_ = nullptr;
    qsizetype initialisedPages_ = 0;
    bool allPagesMade_ = false;
    bool restScheduled_ = false;

public:
    TFrameWelcome* FrameWelcome1 = nullptr;
    TFrameLicense* FrameLicense1 = nullptr;
    TFrameInstruction* FrameInstruction1 = nullptr;
    TFrameBase* FrameNewPw1 = nullptr;
    TFrameConnectMethod* FrameConnectMethod1 = nullptr;
    TFrameBase* FrameWNList1 = nullptr;
    TFrameCreateProf* FrameCreateProf1 = nullptr;
    TFrameWPSProc* FrameWPSProc1 = nullptr;
    TFrameLinkStatus* FrameLinkStatus1 = nullptr;
    TFrameInstLast* FrameInstLast1 = nullptr;
    TFrameFinish* FrameFinish1 = nullptr;
    TFrameSecurityProf* FrameSecurityProf1 = nullptr;
    TFrameBase* FrameOperateMode1 = nullptr;
    TFrameBase* FrameGamingSetType1 = nullptr;
    TFrameBase* FrameAPInst1 = nullptr;
    TFrameBase* FrameHeadSetOption1 = nullptr;
    TFrameAPDevList* FrameAPDevList1 = nullptr;
    TFrameCreateAPProf* FrameCreateAPProf1 = nullptr;
    TFrameContainer* FrameCreateHead1 = nullptr;
    TFormSetOther* FormSetOther = nullptr;
};
