#include "shell/uformmain.h"

#include "pages/uframeapdevlist.h"
#include "pages/uframeapinst.h"
#include "pages/uframeapprof.h"
#include "pages/uframeconnectmethod.h"
#include "pages/uframecreatehead.h"
#include "pages/uframecreateprof.h"
#include "pages/uframefinish.h"
#include "pages/uframelicense.h"
#include "pages/uframelinkstatus.h"
#include "pages/uframenewpw.h"
#include "pages/uframeopmode.h"
#include "pages/uframesecurityprof.h"
#include "pages/uframesteps.h"
#include "pages/uframewelcome.h"
#include "pages/uframewnlist.h"
#include "pages/uframewpsproc.h"
#include "platform/shellopen.h"
#include "platform/toplevelwindow.h"
#include "protocol/dispatch/mainrouting.h"
#include "protocol/dispatch/uformudp.h"
#include "protocol/dispatch/wpssession.h"
#include "protocol/uucp.h"
#include "settings/appsettings.h"
#include "settings/passwordvault.h"
#include "settings/records.h"
#include "settings/udebug.h"
#include "settings/userguide.h"
#include "settings/uutility.h"
#include "shell/formdialogs.h"
#include "skin/enterkey.h"
#include "skin/focusring.h"
#include "skin/uformres.h"
#include "skin/utrifacebtn.h"
#include "wizard/skinning.h"
#include "wizard/uformpassword.h"
#include "wizard/uformprogress.h"
#include "wizard/uformsetother.h"
#include "wizard/uformudpconsole.h"
#include "wizard/wizarddialogs.h"

#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kWindowWidth = 750;
constexpr int kWindowHeight = 564;
constexpr int kInstallerFirstPollMs = 10000;
constexpr int kInstallerPollMs = 1000;
constexpr int kInstallerMissingTicks = 3;
// The icon the package installs in the desktop's icon theme (hicolor), also the menu entry's.
const char kAppIconName[] = "adapter-setup";

struct ButtonDesign {
    MainButton id;
    const char* name;
    QPoint position;
    const char* normal;
    const char* over;
    const char* down;
    const char* accessibleName;
};

// Left to right along the bottom, so Tab follows the row as it is seen.
const ButtonDesign kButtons[] = {
    {MainButton::BtnExit1,
     "BtnExit1",
     {23, 478},
     "ImgBtnExit1N",
     "ImgBtnExit1N",
     "ImgBtnExit1H",
     QT_TRANSLATE_NOOP("TFormMain", "Exit")},
    {MainButton::BtnExit2,
     "BtnExit2",
     {28, 442},
     "ImgBtnExit2N",
     "ImgBtnExit2H",
     "ImgBtnExit2H",
     QT_TRANSLATE_NOOP("TFormMain", "Exit")},
    {MainButton::BtnCancel,
     "BtnCancel",
     {28, 376},
     "ImgBtnCancel1N",
     "ImgBtnCancel1H",
     "ImgBtnCancel1H",
     QT_TRANSLATE_NOOP("TFormMain", "Cancel")},
    {MainButton::BtnSave,
     "BtnSave",
     {28, 343},
     "ImgBtnSaveN",
     "ImgBtnSaveH",
     "ImgBtnSaveH",
     QT_TRANSLATE_NOOP("TFormMain", "Save")},
    {MainButton::BtnBack2,
     "BtnBack2",
     {28, 409},
     "ImgBtnBack2N",
     "ImgBtnBack2H",
     "ImgBtnBack2H",
     QT_TRANSLATE_NOOP("TFormMain", "Back")},
    {MainButton::BtnOnlineReg,
     "BtnOnlineReg",
     {111, 478},
     "ImgBtnOnlineRegN",
     "ImgBtnOnlineRegN",
     "ImgBtnOnlineRegH",
     QT_TRANSLATE_NOOP("TFormMain", "Register Online")},
    {MainButton::BtnFinish,
     "BtnFinish",
     {286, 478},
     "ImgBtnFinishN",
     "ImgBtnFinishN",
     "ImgBtnFinishH",
     QT_TRANSLATE_NOOP("TFormMain", "Finish")},
    {MainButton::BtnAdvSetup,
     "BtnAdvSetup",
     {415, 478},
     "ImgAdvSetupN",
     "ImgAdvSetupN",
     "ImgAdvSetupH",
     QT_TRANSLATE_NOOP("TFormMain", "Manual Setup")},
    {MainButton::BtnUG,
     "BtnUG",
     {438, 460},
     "ImgBtnUGN",
     "ImgBtnUGN",
     "ImgBtnUGH",
     QT_TRANSLATE_NOOP("TFormMain", "User Guide")},
    {MainButton::BtnOk,
     "BtnOk",
     {567, 445},
     "ImgBtnOkN",
     "ImgBtnOkN",
     "ImgBtnOkH",
     QT_TRANSLATE_NOOP("TFormMain", "OK")},
    {MainButton::BtnBack,
     "BtnBack",
     {572, 478},
     "ImgBtnBackN",
     "ImgBtnBackN",
     "ImgBtnBackH",
     QT_TRANSLATE_NOOP("TFormMain", "Back")},
    {MainButton::BtnSkip,
     "BtnSkip",
     {660, 445},
     "ImgBtnSkip2N",
     "ImgBtnSkip2N",
     "ImgBtnSkip2H",
     QT_TRANSLATE_NOOP("TFormMain", "Skip")},
    {MainButton::BtnNext,
     "BtnNext",
     {660, 478},
     "ImgBtnNextN",
     "ImgBtnNextN",
     "ImgBtnNextH",
     QT_TRANSLATE_NOOP("TFormMain", "Next")},
};

// The buttons that move forward, in the order Enter looks for a visible, enabled one.
constexpr MainButton kForwardButtons[] = {MainButton::BtnNext, MainButton::BtnSkip, MainButton::BtnOk,
                                          MainButton::BtnSave, MainButton::BtnFinish};

// Shown, enabled and on top at its centre: Qt counts a widget under a page as visible, but a
// person cannot see it, so it must neither take the focus nor be pressed by Enter.
bool IsShownToUser(const QWidget* widget) {
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return false;
    const QWidget* window = widget->window();
    const QWidget* top = window->childAt(widget->mapTo(window, widget->rect().center()));
    return top == widget || (top && widget->isAncestorOf(top));
}

bool TakesTabFocus(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) && IsShownToUser(widget);
}

} // namespace

int SystemRandom(int bound) {
    return int(QRandomGenerator::global()->bounded(bound));
}

DesktopServices DesktopServices::System() {
    return {OpenUserGuide, platform::shellOpen, platform::topLevelWindowExists, platform::flushArpCache};
}

TFormMain::TFormMain(WizardServices services, QWidget* parent, PageCreation creation)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), services_(std::move(services)) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(WindowTitle());
    setWindowIcon(QIcon::fromTheme(QString::fromLatin1(kAppIconName)));
    setFont(QFont(QStringLiteral("Tahoma")));
    UseSkinStore(this, services_.skin);

    // Pages cover the window's own background, so it is measured here and decoded only if shown.
    auto* background = new TSkinImage(this);
    background->setObjectName(QStringLiteral("ImgBG"));
    background->SetPicture(QStringLiteral("ImgBgMain1"));
    const QSize clientSize = services_.skin ? services_.skin->PictureSize("ImgBgMain1") : QSize();
    resize(clientSize.isEmpty() ? QSize(kWindowWidth, kWindowHeight) : clientSize);
    background->resize(size());

    if (services_.dialogs) {
        dialogs_ = services_.dialogs;
    } else {
        ownDialogs_ = std::make_unique<FormDialogs>(this, services_.run);
        dialogs_ = ownDialogs_.get();
    }

    DispatcherHooks hooks;
    hooks.promptPassword = [this](const QString& current) { return Dialogs().PromptPassword(current); };
    hooks.loginDialogShowing = [this] { return Dialogs().PasswordPromptShowing(); };
    hooks.showWarning = [this](WarningKind kind) { return Dialogs().Warning(kind); };
    hooks.showMessage = [this](const QString& text) { Dialogs().Information(text); };
    hooks.consoleLine = [this](const QString& line) { Console()->AppendLine(line); };
    if (services_.desktop.flushArp)
        hooks.flushArp = services_.desktop.flushArp;
    if (!services_.vault) {
        ownVault_ = MakeCredentialStoreVault();
        services_.vault = ownVault_.get();
    }
    dispatcher_ = new TFormUDP(services_.run, services_.clock, services_.network, services_.networkInfo,
                               *services_.vault, std::move(hooks), this);
    progress_ = new TFormProgress(dispatcher_->Progress(), this);
    wpsRun_ = new TWPSSession(services_.clock, *dispatcher_, services_.run, this);
    routing_ = new TMainRouting(*dispatcher_, this);

    timerInstAcrobat_ = services_.clock.createTimer(this);
    timerInstAcrobat_->setInterval(2000);
    connect(timerInstAcrobat_, &ProtocolTimer::timeout, this, &TFormMain::TimerInstAcrobatTimer);

    CreateWelcomePage();
    CreateButtons();
    new TFocusRing(this);
    new TEnterGoesOn(this);
    LocalizeFromSettings(this, QStringLiteral("FormMain"));
    ReadButtonAlign();
    InitNewPages();
    currentPage_ = nullptr;
    SetRoundedOutline(this);
    CentreOver(this, nullptr);

    connect(dispatcher_, &TFormUDP::AnotherAdapterAnswered, this, &TFormMain::TellAnotherAdapter);
    connect(routing_, &TMainRouting::ShowLinkStatus, this, [this] { Request(Transition::Configured); });
    connect(routing_, &TMainRouting::ShowSecurityProfWPSFailure, this,
            [this] { FrameSecurityProf1->ShowWPSFailure(); });

    ShowPage(FrameWelcome1, PageDirection::Forward);
    // Tests and tools make the other pages at once, in the same order as the program does after
    // its first frame.
    if (creation == PageCreation::AllAtOnce)
        EnsureAllPages();
}

// Layout overrides and InitPage for the pages made since the last call; they start hidden.
void TFormMain::InitNewPages() {
    ApplyLayoutFromSettings(this, QStringLiteral("FormMain"));
    if (initialisedPages_ == 0) // before any row has moved a button
        for (size_t i = 0; i < buttons_.size(); ++i)
            ownPlaces_[i] = buttons_[i]->pos();
    for (qsizetype i = initialisedPages_; i < pages_.size(); ++i) {
        pages_[i]->InitPage();
        pages_[i]->hide();
    }
    initialisedPages_ = pages_.size();
}

void TFormMain::EnsureAllPages() {
    if (allPagesMade_)
        return;
    allPagesMade_ = true;
    CreateOtherPages();
    InitNewPages();
    RouteToSessions();
    for (int i = 0; i < kMainButtonCount; ++i)
        SkinButtonOnce(MainButton(i));
    // The pages made now would otherwise lie over the buttons shown on the Welcome page.
    for (TTrifaceBtn* button : buttons_)
        button->raise();
    dispatcher_->Start();
}

// With the Welcome page first, the rest is made right after the first frame is on screen: the
// Welcome picture is painted then (the window itself may never be, since pages cover it).
bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched == FrameWelcome1->Background() && !allPagesMade_ &&
        !restScheduled_) {
        restScheduled_ = true;
        QTimer::singleShot(0, this, &TFormMain::EnsureAllPages);
    }
    return QWidget::eventFilter(watched, event);
}

TFormMain::~TFormMain() = default;

void TFormMain::Place(PageId id, TFrameBase* page, QSize size) {
    page->setGeometry(QRect(QPoint(0, 0), size));
    page->setObjectName(page->ClassName().mid(1) + QLatin1Char('1')); // TFrameWelcome -> FrameWelcome1
    pages_ << page;
    byId_[size_t(id)] = page;
}

std::optional<PageId> TFormMain::IdOf(const TFrameBase* page) const {
    if (!page)
        return std::nullopt;
    const auto found = std::ranges::find(byId_, page);
    return found == byId_.end() ? std::nullopt : std::optional(PageId(found - byId_.begin()));
}

void TFormMain::CreateWelcomePage() {
    FrameWelcome1 = new TFrameWelcome(*this, Run(), this);
    Place(PageId::Welcome, FrameWelcome1);
    FrameWelcome1->Background()->installEventFilter(this);
    connect(FrameWelcome1, &TFrameWelcome::BtnStartClick, this, [this] { Request(Transition::Start); });
}

void TFormMain::CreateOtherPages() {
    // Every field also under its id, for the page graph.
    const auto place = [this](PageId id, auto*& field, auto* page,
                              QSize size = {kWindowWidth, kWindowHeight}) {
        field = page;
        Place(id, page, size);
    };
    const QSize modePage(580, 436);

    place(PageId::License, FrameLicense1, new TFrameLicense(*this, Run(), this));
    place(PageId::Instruction, FrameInstruction1, new TFrameInstruction(*this, Run(), this));
    place(PageId::NewPw, FrameNewPw1, new TFrameNewPw(*this, Run(), this));
    place(PageId::ConnectMethod, FrameConnectMethod1, new TFrameConnectMethod(*this, Run(), this));
    connect(FrameConnectMethod1, &TFrameConnectMethod::BtnSkipClick, this, &TFormMain::BtnNextClick);
    place(PageId::WNList, FrameWNList1, new TFrameWNList(*this, Run(), this));
    place(PageId::CreateProf, FrameCreateProf1, new TFrameCreateProf(*this, Run(), this));
    place(PageId::WPSProc, FrameWPSProc1, new TFrameWPSProc(*this, Run(), this));
    TFrameWPSProgress* wpsProgress = FrameWPSProc1->FrameWPSProgress1;
    connect(wpsProgress, &TFrameWPSProgress::PressNext, this, &TFormMain::BtnNextClick);
    place(PageId::LinkStatus, FrameLinkStatus1, new TFrameLinkStatus(*this, Run(), this, services_.random));
    place(PageId::InstLast, FrameInstLast1, new TFrameInstLast(*this, Run(), this));
    place(PageId::Finish, FrameFinish1, new TFrameFinish(*this, Run(), this));
    place(PageId::SecurityProf, FrameSecurityProf1, new TFrameSecurityProf(*this, Run(), this));
    place(PageId::OperateMode, FrameOperateMode1, new TFrameOperateMode(*this, Run(), this), modePage);
    place(PageId::GamingSetType, FrameGamingSetType1, new TFrameGamingSetType(*this, Run(), this), modePage);
    place(PageId::APInst, FrameAPInst1, new TFrameAPInst(*this, Run(), this), modePage);
    place(PageId::HeadSetOption, FrameHeadSetOption1, new TFrameHeadSetOption(*this, Run(), this), modePage);
    place(PageId::APDevList, FrameAPDevList1, new TFrameAPDevList(*this, Run(), this), modePage);
    place(PageId::CreateAPProf, FrameCreateAPProf1, new TFrameCreateAPProf(*this, Run(), this), modePage);
    place(PageId::CreateHead, FrameCreateHead1, new TFrameCreateHead(*this, Run(), this), modePage);
    FormSetOther = new TFormSetOther(this); // no page offers it yet
}

void TFormMain::CreateButtons() {
    // Faces are put on when a button is first placed (most pages show two or three of them).
    for (const ButtonDesign& design : kButtons) {
        auto* button = new TTrifaceBtn(this);
        button->setObjectName(QString::fromLatin1(design.name));
        button->move(design.position);
        SetAccessibleText(button, QStringLiteral("FormMain"), tr(design.accessibleName));
        buttons_[size_t(design.id)] = button;
    }
    const auto onClick = [this](MainButton id, void (TFormMain::*handler)()) {
        connect(Button(id), &QAbstractButton::clicked, this, handler);
    };
    for (MainButton id : {MainButton::BtnNext, MainButton::BtnOk, MainButton::BtnSave, MainButton::BtnSkip})
        onClick(id, &TFormMain::BtnNextClick);
    onClick(MainButton::BtnBack, &TFormMain::BtnBackClick);
    onClick(MainButton::BtnBack2, &TFormMain::BtnBackClick);
    onClick(MainButton::BtnExit1, &TFormMain::BtnExitClick);
    onClick(MainButton::BtnExit2, &TFormMain::BtnExitClick);
    onClick(MainButton::BtnCancel, &TFormMain::BtnCancelClick);
    onClick(MainButton::BtnAdvSetup, &TFormMain::BtnAdvSetupClick);
    onClick(MainButton::BtnFinish, &TFormMain::BtnFinishClick);
    onClick(MainButton::BtnOnlineReg, &TFormMain::BtnOnlineRegClick);
    onClick(MainButton::BtnUG, &TFormMain::BtnUGClick);
}

void TFormMain::ReadButtonAlign() {
    if (!AppSettings.Ini)
        return;
    const QString align =
        AppSettings.Ini->ReadString(QStringLiteral("FormMain"), QStringLiteral("BtnAlign"), "").trimmed();
    int numbers[2] = {0, 0};
    const int count = ParseIntList(align, numbers, 2);
    if (count >= 1)
        ButtonRowRight = numbers[0];
    if (count >= 2)
        ButtonRowTop = numbers[1];
}

// Made on first use: only the `Debug` setting shows it, and its text fields cost start-up time.
TFormUDPConsole* TFormMain::Console() {
    if (!console_) {
        console_ = new TFormUDPConsole(dispatcher_, this);
    }
    return console_;
}

TFrameBase* TFormMain::PageByClass(const QString& className) {
    EnsureAllPages();
    for (TFrameBase* page : pages_)
        if (page->ClassName() == className)
            return page;
    return nullptr;
}

// ---- Page switch and button row ---------------------------------------------------------------

bool TFormMain::ShowPage(TFrameBase* page, PageDirection direction) {
    if (page == currentPage_)
        return false;
    if (currentPage_ && !currentPage_->LeavePage(page, direction))
        return false;
    if (page && !page->EnterPage(currentPage_, direction))
        return false;
    TFrameBase* old = currentPage_;
    if (old) {
        old->hide();
        old->PageHidden(page, direction);
    }
    for (TTrifaceBtn* button : buttons_) {
        button->setVisible(false);
        button->setEnabled(true);
    }
    LayOutButtons(page);
    if (page) {
        page->show();
        page->PageShown(old, direction);
    }
    currentPage_ = page;
    if (page)
        FocusPageStart(page);
    update();
    return true;
}

void TFormMain::SkinButtonOnce(MainButton id) {
    if (skinned_[size_t(id)])
        return;
    skinned_[size_t(id)] = true;
    for (const ButtonDesign& design : kButtons)
        if (design.id == id)
            SkinButton(Button(id), design.normal, design.over, design.down);
}

void TFormMain::PlaceButton(MainButton id, int slot, bool enabled, bool visible) {
    if (visible)
        SkinButtonOnce(id);
    TTrifaceBtn* button = Button(id);
    button->setVisible(visible);
    button->setEnabled(enabled);
    if (visible)
        button->raise(); // over every page, also when kept at its own place
    if (slot < 0)
        return;
    if (slot == 0)
        NextButtonLeft = ButtonRowRight - button->width();
    else if (slot == 1)
        NextButtonLeft = NextButtonLeft - (button->width() + 2);
    button->move(NextButtonLeft, ButtonRowTop);
}

void TFormMain::LayOutButtons(TFrameBase* page) {
    const std::optional<PageId> id = IdOf(page);
    if (!id)
        return;
    const auto* container = qobject_cast<const TFrameContainer*>(page);
    const ButtonRow row = RowOf(*id, container ? container->CurrentSubPage : nullptr);
    // A button a row keeps at its own place is back there, wherever an earlier row had put it.
    for (const ButtonPlacement& placement : row)
        if (placement.slot < 0)
            Button(placement.button)->move(ownPlaces_[size_t(placement.button)]);
    PlaceRow(*this, row);
}

// A container entered shows its first sub-page before it is the current page; its row follows
// when the window shows it.
void TFormMain::SubPageShown(TFrameBase* container) {
    if (container == currentPage_)
        LayOutButtons(container);
}

// ---- Next, Back and the other transitions -----------------------------------------------------

AdapterRequests& TFormMain::Adapter() {
    return *dispatcher_;
}

void TFormMain::Request(Transition transition) {
    EnsureAllPages();
    if (StepSlides(transition))
        return;
    const PageEdge* edge = FindEdge(IdOf(currentPage_), transition);
    if (!edge)
        return;
    if (!edge->run)
        return Move(*edge, transition, Go::To);
    edge->run(*this, [this, edge, transition, from = QPointer<TFrameBase>(currentPage_)](Go go) {
        if (currentPage_ == from) // a move decided after its run must not act on another page
            Move(*edge, transition, go);
    });
}

void TFormMain::Move(const PageEdge& edge, Transition transition, Go go) {
    if (go != Go::Stay)
        ShowPage(Page(go == Go::ToOther ? *edge.other : edge.to), DirectionOf(transition));
}

// Next and Back move between a slide page's pictures before they leave it.
bool TFormMain::StepSlides(Transition transition) {
    const std::optional<PageId> id = IdOf(currentPage_);
    auto* slides = qobject_cast<TFrameSteps*>(currentPage_);
    if (!id || !LayoutOf(*id).slides || !slides)
        return false;
    if (transition == Transition::Next && slides->Step < slides->StepCount()) {
        slides->SetStep(slides->Step + 1);
        return true;
    }
    if (transition == Transition::Back && slides->Step > 1) {
        slides->SetStep(slides->Step - 1);
        return true;
    }
    return false;
}

void TFormMain::BtnNextClick() {
    Request(Transition::Next);
}

void TFormMain::BtnBackClick() {
    Request(Transition::Back);
}

void TFormMain::BtnAdvSetupClick() {
    Request(Transition::ManualSetup);
}

// ---- Exit, finish, registration, user guide ---------------------------------------------------

// Task lists and Alt+Tab show it: the product's name in the user's language, unless the INI names
// the program otherwise (its default, the executable's name, says nothing to a person).
QString TFormMain::WindowTitle() {
    const bool named =
        AppSettings.Ini &&
        !AppSettings.Ini->ReadString(QStringLiteral("Product"), QStringLiteral("AppTitle"), "").isEmpty();
    return named ? AppSettings.AppTitle : tr("Adapter Setup", "the window's title: the menu entry's name");
}

bool TFormMain::ConfirmExit() {
    const QString text =
        ReadMessage(QStringLiteral("MsgExit"), QStringLiteral("Do you want to exit the Setup Wizard?"));
    return Dialogs().Question(text) != WizardDialogs::Answer::No;
}

// A run on screen goes on to its end, as the progress dialog does not close either.
bool TFormMain::RunShowing() const {
    return progress_->isVisible() || wpsRun_->Running();
}

void TFormMain::BtnExitClick() {
    if (ConfirmExit())
        close();
}

void TFormMain::BtnCancelClick() {
    if (currentPage_ == FrameLicense1)
        BtnExitClick();
}

void TFormMain::BtnFinishClick() {
    close();
}

void TFormMain::BtnOnlineRegClick() {
    if (services_.desktop.shellOpen)
        services_.desktop.shellOpen(AppSettings.WebUrl);
}

void TFormMain::BtnUGClick() {
    const int result = services_.desktop.openUserGuide ? services_.desktop.openUserGuide() : 2;
    if (result == 2) {
        Dialogs().Information(
            ReadMessage(QStringLiteral("MsgNoUG"), QStringLiteral("Can't open user guide.")));
    } else if (result == 3 && !UserGuideDocument().endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        // The guide is a web page: a reader would not open it, a browser the user picks will.
        Dialogs().Information(ReadMessage(QStringLiteral("MsgNoBrowser"),
                                          tr("No web browser was found to open the user guide. You can "
                                             "open it yourself in a browser: %1"))
                                  .arg(QDir::toNativeSeparators(UserGuideDocument())));
    } else if (result == 3 && !timerInstAcrobat_->isActive()) {
        const QString offer = ReadMessage(QStringLiteral("MsgInstAcrobat"),
                                          QStringLiteral("Acrobat Reader is not installed. Would you like to "
                                                         "install it now?"));
        if (Dialogs().Question(offer) != WizardDialogs::Answer::Yes)
            return;
        const bool started = !AppSettings.AcrobatReaderPath.isEmpty() && services_.desktop.shellOpen &&
                             services_.desktop.shellOpen(AppSettings.AcrobatReaderPath);
        if (started) {
            timerInstAcrobat_->setInterval(kInstallerFirstPollMs);
            timerInstAcrobat_->start();
        } else {
            Dialogs().Information(ReadMessage(QStringLiteral("MsgNoAcrobat"),
                                              QStringLiteral("Unable to find Acrobat Reader setup file.")));
        }
    }
}

// Which adapter answered first decides which one is set up: the user is told, and how to pick.
void TFormMain::TellAnotherAdapter(const MacAddress& other) {
    const TUCP* engine = dispatcher_->Engine();
    if (!engine)
        return;
    Dialogs().Information(tr("Two adapters answered. The wizard sets up the one with the MAC address %1; %2 "
                             "stays as it is. To set up the other one instead, switch this one off and start "
                             "the wizard again.")
                              .arg(FormatMAC(engine->PeerMAC().data()), FormatMAC(other.data())));
}

void TFormMain::TimerInstAcrobatTimer() {
    if (services_.desktop.topLevelWindowExists &&
        services_.desktop.topLevelWindowExists(AppSettings.AcrobatReaderTitle)) {
        timerInstAcrobat_->setInterval(kInstallerPollMs);
        timerInstAcrobat_->start();
        return;
    }
    if (AcrobatPollCount++ >= kInstallerMissingTicks) {
        timerInstAcrobat_->stop();
        AcrobatPollCount = 0;
        if (services_.desktop.openUserGuide)
            services_.desktop.openUserGuide();
    }
}

// ---- Posted messages and routing --------------------------------------------------------------

void TFormMain::PostWPSFinished() {
    QMetaObject::invokeMethod(routing_, &TMainRouting::WPSFinished, Qt::QueuedConnection);
}

// The dispatcher's own message, posted again: it goes through the same routing as the first.
void TFormMain::PostWPSEntered() {
    QMetaObject::invokeMethod(
        dispatcher_, [dispatcher = dispatcher_] { emit dispatcher->WPSEntered(); }, Qt::QueuedConnection);
}

// The adapter entered WPS while its WPS sub-page shows. If the user is still being asked to start
// WPS on the adapter, that message is closed and this runs again; then the user is asked to start
// WPS on the router, and the WPS wait follows.
void TFormMain::SecurityProfWPSEntered() {
    if (Dialogs().AdapterWPSMessageShowing()) {
        Dialogs().CloseAdapterWPSMessage();
        PostWPSEntered();
        return;
    }
    Dialogs().RouterWPSMessage();
    PostWPSFinished();
}

// The dispatcher's outcomes that a page showing now waits for: the enable request of the
// connect-method page, the link status page's updates (not while the WPS session asks for the
// link itself), and the adapter entering WPS on the security-profile container's WPS page.
void TFormMain::RouteToSessions() {
    TWPSSession& wps = *wpsRun_;
    connect(dispatcher_, &TFormUDP::TaskDone, this, [this, &wps](TaskId task, TaskResult result) {
        if (task == TaskId::EnableWPS && currentPage_ == FrameConnectMethod1)
            wps.EnableAnswered(result);
    });
    connect(&wps, &TWPSSession::EnableEnded, this, [this](TaskResult result) {
        if (result == TaskResult::Success)
            Request(Transition::WPSEnabled);
    });
    connect(dispatcher_, &TFormUDP::LinkStatusReported, this, [this, &wps](const LinkStatusRecord& status) {
        if (!wps.Running())
            FrameLinkStatus1->UpdateStatus(status);
    });
    connect(dispatcher_, &TFormUDP::WPSEntered, this, [this] {
        if (SecurityProfWPSShowing())
            SecurityProfWPSEntered();
    });
}

bool TFormMain::SecurityProfWPSShowing() const {
    return currentPage_ == FrameSecurityProf1 &&
           FrameSecurityProf1->CurrentSubPage == FrameSecurityProf1->FrameSPWPS1;
}

// ---- Keyboard ---------------------------------------------------------------------------------

// The page's forward button: Start on the Welcome page, else the first of the row's forward
// buttons that a person can see and press.
QAbstractButton* TFormMain::DefaultButton() const {
    if (currentPage_ == FrameWelcome1)
        return IsShownToUser(FrameWelcome1->BtnStart) ? FrameWelcome1->BtnStart : nullptr;
    for (MainButton id : kForwardButtons)
        if (IsShownToUser(Button(id)))
            return Button(id);
    return nullptr;
}

void TFormMain::ActivateDefault() {
    if (QAbstractButton* button = DefaultButton())
        button->click();
}

// A page keeps the focus it gave one of its controls when shown; otherwise its first control in
// Tab order takes it, or the page's forward button.
void TFormMain::FocusPageStart(QWidget* area) {
    QWidget* focused = focusWidget();
    if (focused && area->isAncestorOf(focused) && IsShownToUser(focused))
        return;
    for (QWidget* widget = nextInFocusChain(); widget && widget != this;
         widget = widget->nextInFocusChain()) {
        if (area->isAncestorOf(widget) && TakesTabFocus(widget)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    if (QAbstractButton* button = DefaultButton())
        button->setFocus(Qt::TabFocusReason);
}

void TFormMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (currentPage_)
        FocusPageStart(currentPage_);
}

// Qt's own chain would stop on a widget that a page covers; such stops are passed over.
bool TFormMain::focusNextPrevChild(bool next) {
    QWidget* const start = focusWidget();
    const qsizetype bound = findChildren<QWidget*>().size();
    for (qsizetype step = 0; step <= bound; ++step) {
        if (!QWidget::focusNextPrevChild(next))
            return false;
        QWidget* now = focusWidget();
        if (!now || now == start || IsShownToUser(now))
            return true;
    }
    return true;
}

void TFormMain::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Check boxes and radio buttons leave Enter to the page's forward button.
        auto* pushButton = qobject_cast<QPushButton*>(focusWidget());
        if (pushButton && IsShownToUser(pushButton))
            pushButton->click();
        else
            ActivateDefault();
        return;
    }
    case Qt::Key_Escape:
        BtnExitClick();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// Alt+F4 and the window manager's Close come from the platform: they ask as Exit does. The
// wizard's own close (Exit answered, Finish) comes from the code and has asked or need not.
void TFormMain::closeEvent(QCloseEvent* event) {
    if (event->spontaneous() && (RunShowing() || !ConfirmExit())) {
        event->ignore();
        return;
    }
    timerInstAcrobat_->stop();
    event->accept();
}
