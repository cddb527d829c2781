#include "pages/uframelinkstatus.h"

#include "protocol/clock.h"
#include "protocol/dispatch/adapterrequests.h"
#include "settings/runvalues.h"
#include "settings/terminaltext.h"
#include "wizard/skinning.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kCheckStatusMs = 6000;
constexpr int kTopLevel = 10;
constexpr int kOffsetChoices = 5; // -2 to +2

// An SSID may be longer than its place: the end gives way to an ellipsis, and an "&" in it is
// only a character.
class TEllipsisLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect area = contentsRect();
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(area, int(alignment()), shown);
    }
};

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

    LbSSID = new TEllipsisLabel(this);
    LbSSID->setObjectName(QStringLiteral("LbSSID"));
    LbSSID->setGeometry(520, 237, 217, 28);
    LbSSID->setTextFormat(Qt::PlainText);
    LbSSID->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(16);
    LbSSID->setFont(tahoma);
    LbSSID->setAutoFillBackground(false);

    TimerCheckStatus = Host().Clock().createTimer(this);
    TimerCheckStatus->setInterval(kCheckStatusMs);
    connect(TimerCheckStatus, &ProtocolTimer::timeout, this, &TFrameLinkStatus::TimerCheckStatusTimer);
}

void TFrameLinkStatus::InitPage() {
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
    UpdateStatus(Run().LinkStatus);
    TFrameBase::PageShown(from, direction);
}

bool TFrameLinkStatus::LeavePage(TFrameBase* to, PageDirection direction) {
    TimerCheckStatus->stop();
    return TFrameBase::LeavePage(to, direction);
}

void TFrameLinkStatus::TimerCheckStatusTimer() {
    Host().Adapter().LinkStatusRequest();
}

bool TFrameLinkStatus::WPSRunFailed() {
    return Run().WirelessProfile.WPSMethod != 0 && Host().Adapter().WPSState() != WPSState::Done;
}

void TFrameLinkStatus::UpdateStatus(const LinkStatusRecord& status) {
    connected_ = status.State != 0;
    int signal = status.Signal;
    const char* background = nullptr;
    QString text;
    if (WPSRunFailed()) {
        background =
            Run().WirelessProfile.WPSMethod == 1 ? "ImgFrBgLinkStatusFailPIN" : "ImgFrBgLinkStatusFailPBC";
        connected_ = false;
        linkUp_ = false;
    } else if (connected_) {
        background = "ImgFrBgLinkStatus1";
        text = QStringLiteral("\"%1\"").arg(TerminalSafe(status.SSID)); // no override turns the quotes
        linkUp_ = true;
    } else {
        background = downBackground(Run().WirelessProfile.WPSMethod, Run().WirelessProfile.Security);
        linkUp_ = false;
    }
    if (!linkUp_) {
        signal = 0;
        Run().LinkStatus.Signal = 0;
    }
    // Another page's Next is not this page's to hide.
    if (!isHidden())
        Host().PlaceButton(MainButton::BtnNext, -1, true, linkUp_);

    ShowBackground(background);
    if (LbSSID->text() != text)
        LbSSID->setText(text);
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
