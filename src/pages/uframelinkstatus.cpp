/*
 * Shows the adapter's link after configuration or WPS: a status picture, the joined network's name
 * and two bar meters. UpdateStatus turns each link-status record into a background, a name and
 * meter levels, redrawing only what changed. While the page is shown, a timer asks the adapter
 * again. A WPS run that did not finish overrides the record and shows the link as down. The name
 * is fitted to two lines by a binary search that cuts it in the middle.
 */
#include "pages/uframelinkstatus.h"

#include "protocol/clock.h"
#include "protocol/dispatch/adapterrequests.h"
#include "settings/runvalues.h"
#include "settings/terminaltext.h"
#include "wizard/skinning.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr int kCheckStatusMs = 6000;
constexpr int kTopLevel = 10;
constexpr int kOffsetChoices = 5; // -2 to +2

constexpr int kNameLines = 2;

// Measuring and painting share these options, so the line count found by linesNeeded matches what
// paintEvent draws.
QTextOption nameOption() {
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight); // a right-to-left name stays between its quotes
    return option;
}

// Lays the text out in lines of the given pixel width, with no line limit, and returns how many
// lines it takes.
int linesNeeded(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    layout.setTextOption(nameOption());
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// The first `kept` characters of `name` around an ellipsis in its middle; never half a surrogate pair.
QString cutInTheMiddle(const QString& name, qsizetype kept) {
    // The odd character goes to the front: kept 5 gives head 3 and tail 2. Dropping a split
    // surrogate may keep one fewer character on either side.
    qsizetype head = (kept + 1) / 2;
    qsizetype tail = kept - head;
    if (head > 0 && name.at(head - 1).isHighSurrogate())
        --head;
    if (tail > 0 && name.at(name.size() - tail).isLowSurrogate())
        --tail;
    return name.left(head) + QChar(0x2026) + name.right(tail);
}

// The network's name in the quotes of the language.
QString quotedName() {
    return TFrameLinkStatus::tr("“%1”", "the joined network's name in quotes");
}

// What the status image says, for people who cannot see it.
QString describeBackground(const QString& holderName) {
    if (holderName == QLatin1String("ImgFrBgLinkStatus1"))
        return TFrameLinkStatus::tr("The adapter is connected");
    if (holderName == QLatin1String("ImgFrBgLinkStatusFailPIN"))
        return TFrameLinkStatus::tr("WPS PIN setup did not finish");
    if (holderName == QLatin1String("ImgFrBgLinkStatusFailPBC"))
        return TFrameLinkStatus::tr("WPS push-button setup did not finish");
    if (holderName == QLatin1String("ImgFrBgLinkStatusFail2"))
        return TFrameLinkStatus::tr("The network did not let the adapter in");
    return TFrameLinkStatus::tr("The adapter is not connected");
}

// A link that is down after a WPS run blames the WPS method that was tried.
const char* downBackground(int wpsMethod, int security) {
    if (wpsMethod == 1)
        return "ImgFrBgLinkStatusFailPIN";
    if (wpsMethod == 2)
        return "ImgFrBgLinkStatusFailPBC";
    return security != 0 ? "ImgFrBgLinkStatusFail2" : "ImgFrBgLinkStatusFail1";
}

void showLevel(TSkinImage* meter, int level) {
    // Levels outside 0 to 10 are clamped. The pictures run from ImgS0 to ImgS10, and level 0 hides
    // the meter.
    level = std::clamp(level, 0, kTopLevel);
    meter->SetPicture(QStringLiteral("ImgS%1").arg(level));
    meter->setVisible(level != 0);
    meter->setAccessibleDescription(TFrameLinkStatus::tr("%1 of %2 bars").arg(level).arg(kTopLevel));
}

TSkinImage* makeMeter(QWidget* parent, const char* name, QPoint position) {
    auto* meter = new TSkinImage(parent);
    meter->setObjectName(QString::fromLatin1(name));
    meter->setGeometry(QRect(position, QSize(87, 15)));
    return meter;
}

} // namespace

QString FitQuotedName(const QString& quoted, const QString& name, const QFont& font, int width, int lines) {
    const QString whole = quoted.arg(name);
    if (linesNeeded(whole, font, width) <= lines)
        return whole;
    // The whole name did not fit, so the kept length is binary-searched: fits is always known to
    // fit (0 is assumed to) and tooMany is known not to (the whole name). A 20-character name
    // tries 10, then 5 or 15, and so on until the two differ by 1. If nothing fits, only the
    // quotes around an ellipsis remain.
    qsizetype fits = 0; // characters of the name kept
    qsizetype tooMany = name.size();
    while (tooMany - fits > 1) {
        const qsizetype kept = (fits + tooMany) / 2;
        (linesNeeded(quoted.arg(cutInTheMiddle(name, kept)), font, width) <= lines ? fits : tooMany) = kept;
    }
    return quoted.arg(cutInTheMiddle(name, fits));
}

// Keeps the template and the bare name so paintEvent can fit them again at the label's current
// width; text() keeps the whole quoted name.
void TNetworkNameLabel::SetName(const QString& quoted, const QString& name) {
    quoted_ = quoted;
    name_ = name;
    setText(quoted.arg(name));
}

QString TNetworkNameLabel::ShownText() const {
    // An empty text, as left by clear(), draws nothing even though the last name is still kept.
    if (text().isEmpty())
        return {};
    return FitQuotedName(quoted_, name_, font(), contentsRect().width(), kNameLines);
}

void TNetworkNameLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRectF(contentsRect()), ShownText(), nameOption());
}

// Integer division gives 0 to 10 bars. For example, 47 percent with offset 2 gives signal 4 and
// quality 4; with offset 0, quality is 2. A link that is down shows quality 0 but keeps its signal
// bars. A connected link at 5 percent still shows one signal bar and at least one quality bar.
LinkMeters MetersForSignal(int signalPercent, bool connected, int offset) {
    LinkMeters meters;
    meters.signal = signalPercent / 10;
    meters.quality = meters.signal + offset - 2;
    if (meters.quality < 0 || !connected)
        meters.quality = 0;
    if (connected) {
        meters.signal = std::max(meters.signal, 1);
        meters.quality = std::max(meters.quality, 1);
    }
    return meters;
}

TFrameLinkStatus::TFrameLinkStatus(PageHost& host, TRunValues& run, QWidget* parent,
                                   std::function<int(int bound)> random)
    : TFrameBase(host, run, parent), random_(std::move(random)) {
    ImgSignal = makeMeter(this, "ImgSignal", {260, 428});
    ImgQuality = makeMeter(this, "ImgQuality", {453, 428});

    LbSSID = new TNetworkNameLabel(this);
    LbSSID->setObjectName(QStringLiteral("LbSSID"));
    LbSSID->setGeometry(493, 225, 211, 52); // a second line within the card
    LbSSID->setTextFormat(Qt::PlainText);
    LbSSID->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(16);
    LbSSID->setFont(tahoma);
    LbSSID->setAutoFillBackground(false);

    // The timer comes from the host's clock and is only started in PageShown.
    TimerCheckStatus = Host().Clock().createTimer(this);
    TimerCheckStatus->setInterval(kCheckStatusMs);
    connect(TimerCheckStatus, &ProtocolTimer::timeout, this, &TFrameLinkStatus::TimerCheckStatusTimer);
}

void TFrameLinkStatus::InitPage() {
    // lastSignal_ is set to 100 to match the full meters drawn below, so a first record at 100
    // does not redraw them.
    connected_ = true;
    linkUp_ = true;
    lastSignal_ = 100;
    ShowBackground("ImgFrBgLinkStatus1");
    LbSSID->clear();
    ShowMeters({kTopLevel, kTopLevel});
    TimerCheckStatus->stop();
    SetAccessibleText(ImgSignal, ClassName(), tr("Signal strength"));
    SetAccessibleText(ImgQuality, ClassName(), tr("Link quality"));
    SetAccessibleText(LbSSID, ClassName(), tr("Network"));
    TFrameBase::InitPage();
}

// After a WPS run that did not succeed there is no link worth asking about again.
void TFrameLinkStatus::PageShown(TFrameBase* from, PageDirection direction) {
    if (!WPSRunFailed())
        TimerCheckStatus->start();
    // The stored record is shown at once rather than after waiting 6 s for the first poll.
    UpdateStatus(Run().LinkStatus);
    TFrameBase::PageShown(from, direction);
}

bool TFrameLinkStatus::LeavePage(TFrameBase* to, PageDirection direction) {
    // Stops polling, so no requests are sent while another page is shown.
    TimerCheckStatus->stop();
    return TFrameBase::LeavePage(to, direction);
}

void TFrameLinkStatus::TimerCheckStatusTimer() {
    // Only sends the request; the reply is not handled here.
    Host().Adapter().LinkStatusRequest();
}

bool TFrameLinkStatus::WPSRunFailed() {
    // True when a WPS method was chosen and the adapter's WPS state has not reached Done.
    return Run().WirelessProfile.WPSMethod != 0 && Host().Adapter().WPSState() != WPSState::Done;
}

void TFrameLinkStatus::UpdateStatus(const LinkStatusRecord& status) {
    connected_ = status.State != 0;
    int signal = status.Signal;
    const char* background = nullptr;
    QString name;
    // Checked first, so a failed WPS run shows as down even when the record says connected. Method
    // 1 selects the PIN picture, and any other nonzero method the PBC picture.
    if (WPSRunFailed()) {
        background =
            Run().WirelessProfile.WPSMethod == 1 ? "ImgFrBgLinkStatusFailPIN" : "ImgFrBgLinkStatusFailPBC";
        connected_ = false;
        linkUp_ = false;
    } else if (connected_) {
        background = "ImgFrBgLinkStatus1";
        name = TerminalSafe(status.SSID); // no override turns the quotes
        linkUp_ = true;
    } else {
        background = downBackground(Run().WirelessProfile.WPSMethod, Run().WirelessProfile.Security);
        linkUp_ = false;
    }
    if (!linkUp_) {
        // A link that is down also writes 0 back into the stored record, so later readers see an
        // empty signal.
        signal = 0;
        Run().LinkStatus.Signal = 0;
    }
    // Another page's Next is not this page's to hide.
    if (!isHidden())
        Host().PlaceButton(MainButton::BtnNext, -1, true, linkUp_);

    ShowBackground(background);
    // With the link down, the template is plain "%1" and the name is empty, so the label is
    // cleared.
    const QString quoted = linkUp_ ? quotedName() : QStringLiteral("%1");
    if (LbSSID->text() != quoted.arg(name))
        LbSSID->SetName(quoted, name);
    // Meters are recomputed only when the signal changes, so the random quality offset is drawn
    // once per change rather than on every poll.
    if (signal != lastSignal_) {
        lastSignal_ = uint8_t(signal);
        ShowMeters(MetersForSignal(signal, connected_, random_(kOffsetChoices)));
    }
}

// Only a change is drawn: repeated answers do not flicker.
void TFrameLinkStatus::ShowBackground(const char* holderName) {
    const QString name = QString::fromLatin1(holderName);
    if (ImgBG->PictureName() == name)
        return;
    SetBackground(holderName);
    SetAccessibleText(ImgBG, ClassName(), tr("Link status"), describeBackground(name));
}

void TFrameLinkStatus::ShowMeters(const LinkMeters& meters) {
    showLevel(ImgSignal, meters.signal);
    showLevel(ImgQuality, meters.quality);
}
