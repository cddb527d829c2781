#pragma once
#include "settings/records.h"
#include "wizard/uframebase.h"

#include <QLabel>

#include <cstdint>
#include <functional>

class ProtocolTimer;

// A meter pair as the page draws it: signal bars and quality bars, 0 to 10 each.
struct LinkMeters {
    int signal = 0;
    int quality = 0;
};

// The quality meter has no measurement of its own: the signal level moved by `offset` (0 to 4,
// taken as -2 to +2); a connected link always shows at least one bar of each.
LinkMeters MetersForSignal(int signalPercent, bool connected, int offset);

// `name` in the quotes of `quoted` ("%1" between them), on at most `lines` lines of `width` pixels
// at `font`: whole where it fits, else cut in the middle with an ellipsis; the quotes always stay.
QString FitQuotedName(const QString& quoted, const QString& name, const QFont& font, int width, int lines);

// The joined network's name, in the language's quotes: on one line, or two where one does not hold
// it. text() keeps the whole quoted name.
class TNetworkNameLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    void SetName(const QString& quoted, const QString& name);
    // What is drawn.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString quoted_;
    QString name_;
};

// After the configuration run or WPS: whether the adapter's link is up, the network it joined and
// its signal, asked again every 6 s while the page is shown. Next is offered only while the link
// is up.
class TFrameLinkStatus : public TFrameBase {
    Q_OBJECT
public:
    // `random` (bound) answers 0 to bound - 1.
    TFrameLinkStatus(PageHost& host, TRunValues& run, QWidget* parent, std::function<int(int bound)> random);

    void InitPage() override;
    void PageShown(TFrameBase* from, PageDirection direction) override;
    bool LeavePage(TFrameBase* to, PageDirection direction) override;

    // Every link-status outcome, whether or not the page is shown.
    void UpdateStatus(const LinkStatusRecord& status);

    TSkinImage* ImgSignal;
    TSkinImage* ImgQuality;
    TNetworkNameLabel* LbSSID;
    ProtocolTimer* TimerCheckStatus;

    bool LinkUp() const { return linkUp_; }

private:
    void TimerCheckStatusTimer();
    bool WPSRunFailed();
    void ShowBackground(const char* holderName);
    void ShowMeters(const LinkMeters& meters);

    std::function<int(int bound)> random_;
    bool connected_ = true;
    bool linkUp_ = true;
    uint8_t lastSignal_ = 100;
};
