/*
 * The WPS pages and their container. The method page stores the chosen method in the wireless
 * profile, and NextSubPage reads it to go to either the PIN page or the push-button page. Both of
 * those start the adapter's WPS watch and lead to the progress page, the last sub-page. The
 * progress page drives the host's shared WPS session: it starts it on forward entry, redraws the
 * meter on Progressed, and presses Next on Ended. Next is refused until the session's Finish
 * succeeds, and Back gives the run up.
 */
#include "pages/uframewpsproc.h"

#include "pages/pagecontrols.h"
#include "protocol/dispatch/adapterrequests.h"
#include "protocol/dispatch/wpssession.h"
#include "settings/appsettings.h"
#include "settings/profile.h"
#include "settings/profilecodes.h"
#include "settings/runvalues.h"
#include "settings/uutility.h"
#include "wizard/skinning.h"
#include "wizard/uformprogress.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

namespace {

// Size given to each of the four sub-pages.
constexpr QSize kSubPageSize(750, 564);
// The meter base and the meter bar share this place. Only the bar's width changes with progress.
constexpr QRect kMeterPlace(120, 409, 238, 23);
constexpr QRect kTimeLeftPlace(120, 436, 238, 18);
constexpr int kTimeLeftPixelSize = 13;

// An invisible button over a link the artwork draws; only keyboard focus is drawn.
class TArtworkLink final : public QAbstractButton {
public:
    // The pointing cursor marks the artwork's link for the mouse, and strong focus lets Tab reach
    // it.
    explicit TArtworkLink(QWidget* parent) : QAbstractButton(parent) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // Draws nothing unless focused, then a dotted rectangle in the highlight colour. The rectangle
    // is shrunk by one pixel so the 1-pixel pen stays inside the widget.
    void paintEvent(QPaintEvent*) override {
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

TSkinImage* makeMeterImage(QWidget* parent, const char* name) {
    auto* image = new TSkinImage(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setGeometry(kMeterPlace);
    return image;
}

} // namespace

// ---- Method --------------------------------------------------------------------------------

TFrameWPSMethod::TFrameWPSMethod(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameBase(host, run, parent) {
    // The radio and its label at their places on the method artwork.
    const RadioOption pbc =
        MakeRadioOption(this, QStringLiteral("RBtnPBC"), {192, 256}, QStringLiteral("LbPBC"), {215, 253});
    const RadioOption pin =
        MakeRadioOption(this, QStringLiteral("RBtnPIN"), {192, 345}, QStringLiteral("LbPIN"), {215, 340});
    RBtnPBC = pbc.radio;
    LbPBC = pbc.label;
    RBtnPIN = pin.radio;
    LbPIN = pin.label;
}

void TFrameWPSMethod::InitPage() {
    SetBackground("ImgFrBgWPSMethod");
    const QString section = ClassName();
    SetAccessibleText(RBtnPBC, section, tr("Push button"), tr("Press the WPS button on your router"));
    SetAccessibleText(RBtnPIN, section, tr("PIN"), tr("Type the adapter's PIN into your router's settings"));
    TFrameBase::InitPage();
}

bool TFrameWPSMethod::EnterPage(TFrameBase* from, PageDirection direction) {
    // Any stored method other than PIN checks push button.
    if (Run().WirelessProfile.WPSMethod == CodeOf(WPSMethodCode::PIN))
        RBtnPIN->setChecked(true);
    else
        RBtnPBC->setChecked(true);
    return TFrameBase::EnterPage(from, direction);
}

// WPS brings its own network settings: the profile starts again from the defaults.
bool TFrameWPSMethod::LeavePage(TFrameBase* to, PageDirection direction) {
    // Only Next resets the profile and stores the choice; Back leaves the profile untouched.
    if (direction == PageDirection::Forward) {
        ResetProfile(Run().WirelessProfile);
        // Written after ResetProfile, so the choice is not lost to the reset.
        Run().WirelessProfile.WPSMethod =
            CodeOf(RBtnPIN->isChecked() ? WPSMethodCode::PIN : WPSMethodCode::PushButton);
    }
    return TFrameBase::LeavePage(to, direction);
}

// ---- Push button and PIN -------------------------------------------------------------------

bool TFrameWPSWatch::EnterPage(TFrameBase* from, PageDirection direction) {
    // The watch is started on every entry to the push-button or PIN page.
    Host().Adapter().StartWPSWatch();
    return TFrameBase::EnterPage(from, direction);
}

bool TFrameWPSWatch::LeavePage(TFrameBase* to, PageDirection direction) {
    // Only going back stops the watch, setting it to Waiting. Going forward leaves it running into
    // the progress page.
    if (direction == PageDirection::Back)
        Host().Adapter().StopWPSWatch(WPSState::Waiting);
    return TFrameBase::LeavePage(to, direction);
}

TFrameWPSPBC::TFrameWPSPBC(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameWPSWatch(host, run, parent) {
    LbInfo = new TArtworkLink(this);
    LbInfo->setObjectName(QStringLiteral("LbInfo"));
    LbInfo->setGeometry(131, 432, 38, 21);
    // Clicking or activating the link opens the user guide.
    connect(LbInfo, &QAbstractButton::clicked, this, [this] { Host().ShowUserGuide(); });
}

void TFrameWPSPBC::InitPage() {
    SetBackground("ImgFrBgWPSPBC");
    SetAccessibleText(LbInfo, ClassName(), tr("Help"), tr("Open the user guide"));
    SetAccessibleText(ImgBG, ClassName(), tr("Press the WPS button on your router"));
    TFrameBase::InitPage();
}

TFrameWPSPIN::TFrameWPSPIN(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameWPSWatch(host, run, parent) {
    EdtPIN = new QLineEdit(this);
    EdtPIN->setObjectName(QStringLiteral("EdtPIN"));
    EdtPIN->setGeometry(400, 242, 193, 24);
    // Shown for the user to copy into the router; it is never typed into.
    EdtPIN->setReadOnly(true);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(13);
    EdtPIN->setFont(tahoma);
}

void TFrameWPSPIN::InitPage() {
    SetBackground("ImgFrBgWPSPIN");
    SetAccessibleText(EdtPIN, ClassName(), tr("Adapter PIN"));
    SetAccessibleText(ImgBG, ClassName(), tr("Enter the adapter's PIN in your router"));
    TFrameBase::InitPage();
}

// The PIN arrives as four bytes that are stored signed; they are the unsigned number.
bool TFrameWPSPIN::EnterPage(TFrameBase* from, PageDirection direction) {
    // When FormatWPSPin gives no PIN, the message read as MsgNoWPSPin is shown, with the given
    // text as its default.
    const std::optional<QString> pin = FormatWPSPin(Run().WPSPin);
    EdtPIN->setText(
        pin ? *pin : ReadMessage(QStringLiteral("MsgNoWPSPin"), QStringLiteral("No valid PIN reported")));
    return TFrameWPSWatch::EnterPage(from, direction);
}

// ---- Progress ------------------------------------------------------------------------------

TFrameWPSProgress::TFrameWPSProgress(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameBase(host, run, parent), session_(&host.WPSRun()) {
    ImgMeterBase = makeMeterImage(this, "ImgMeterBase");
    ImgMeter = makeMeterImage(this, "ImgMeter");
    LbTimeLeft = new QLabel(this);
    LbTimeLeft->setObjectName(QStringLiteral("LbTimeLeft"));
    LbTimeLeft->setGeometry(kTimeLeftPlace);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kTimeLeftPixelSize);
    LbTimeLeft->setFont(font);
    connect(session_, &TWPSSession::Progressed, this, &TFrameWPSProgress::ShowMeter);
    connect(session_, &TWPSSession::Ended, this, &TFrameWPSProgress::PressNext);
}

void TFrameWPSProgress::InitPage() {
    SetBackground("ImgFrBgWPSProgress");
    ImgMeterBase->SetPicture(QStringLiteral("ImgWPSMeterbase"));
    ImgMeter->SetPicture(QStringLiteral("ImgWPSMeter"));
    ImgMeter->raise();
    // Halts any earlier run, then draws the meter for the halted session.
    session_->Halt();
    ShowMeter();
    SetAccessibleText(ImgMeter, ClassName(), tr("Progress"));
    LbTimeLeft->setAccessibleName(tr("Time left"));
    SetAccessibleText(ImgBG, ClassName(), tr("Connecting with WPS"));
    TFrameBase::InitPage();
}

void TFrameWPSProgress::ResetPage() {
    session_->Halt();
    TFrameBase::ResetPage();
}

bool TFrameWPSProgress::EnterPage(TFrameBase* from, PageDirection direction) {
    // Only forward entry starts a run; coming back to this page does not restart one.
    if (direction == PageDirection::Forward)
        session_->Start();
    return TFrameBase::EnterPage(from, direction);
}

// Next stays until WPS has ended; Back gives up on this WPS run.
bool TFrameWPSProgress::LeavePage(TFrameBase* to, PageDirection direction) {
    // Next stays on this page while Finish returns false.
    if (direction == PageDirection::Forward && !session_->Finish())
        return false;
    if (direction == PageDirection::Back)
        session_->GiveUp();
    return TFrameBase::LeavePage(to, direction);
}

// The meter and the time left follow the run's estimate; nothing is said of a run not going.
void TFrameWPSProgress::ShowMeter() {
    const SessionProgress progress = session_->Progress();
    // Example: a base 238 pixels wide at fraction 0.5 gives a 119-pixel bar, described as 119 *
    // 100 / 238 = 50 percent in integer division.
    const int width = int(ImgMeterBase->width() * progress.fraction);
    ImgMeter->resize(width, ImgMeterBase->height());
    ImgMeter->setAccessibleDescription(tr("%1 percent").arg(width * 100 / ImgMeterBase->width()));
    // The running flag is passed so the time-left label can reflect a session that is not running.
    TFormProgress::ShowTimeLeft(LbTimeLeft, progress.secondsLeft, session_->Running());
}

// ---- Container -----------------------------------------------------------------------------

TFrameWPSProc::TFrameWPSProc(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameContainer(host, run, parent) {
    // All four sub-pages are built at the same size, then added, and the method page is made
    // first.
    FrameWPSMethod1 = MakeSubPage<TFrameWPSMethod>("FrameWPSMethod1", kSubPageSize);
    FrameWPSPBC1 = MakeSubPage<TFrameWPSPBC>("FrameWPSPBC1", kSubPageSize);
    FrameWPSPIN1 = MakeSubPage<TFrameWPSPIN>("FrameWPSPIN1", kSubPageSize);
    FrameWPSProgress1 = MakeSubPage<TFrameWPSProgress>("FrameWPSProgress1", kSubPageSize);
    AddSubPage(FrameWPSMethod1);
    AddSubPage(FrameWPSPBC1);
    AddSubPage(FrameWPSPIN1);
    AddSubPage(FrameWPSProgress1);
    SetFirstSubPage(FrameWPSMethod1);
}

// Method goes to PIN or push button by the stored method, and both go to progress. isLast is set
// only when current is the progress page, and any other page gives nullptr.
TFrameBase* TFrameWPSProc::NextSubPage(TFrameBase* current, bool& isLast) {
    isLast = current == FrameWPSProgress1;
    if (current == FrameWPSMethod1)
        return Run().WirelessProfile.WPSMethod == CodeOf(WPSMethodCode::PIN)
                   ? static_cast<TFrameBase*>(FrameWPSPIN1)
                   : FrameWPSPBC1;
    if (current == FrameWPSPBC1 || current == FrameWPSPIN1)
        return FrameWPSProgress1;
    return nullptr;
}
