/*
 * Shows the wireless profile that is about to be sent. One column holds the network name, band,
 * type, channel, security and authentication; another holds the LAN address, subnet, gateway and
 * two DNS servers. On each entry ConfirmTexts turns the run's wireless profile into one string per
 * label, so the page shows the profile as it is at that moment. The caller chooses the background,
 * so the security-profile pages can reuse this layout.
 */
#include "pages/uframeconfirm.h"

#include "pages/pagecontrols.h"
#include "settings/profilefields.h"
#include "settings/runvalues.h"
#include "settings/terminaltext.h"

namespace {

constexpr int kLabelHeight = 16;

// Makes one value label at a fixed 16-pixel height and the given width.
TEllipsisLabel* makeValueLabel(QWidget* page, const char* name, int left, int top, int width) {
    auto* label = new TEllipsisLabel(page);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(left, top, width, kLabelHeight);
    label->setText(QStringLiteral("-")); // always replaced on entering
    return label;
}

} // namespace

// background_ keeps the pointer passed in, so the string must outlive the page; string literals
// such as the default do.
TFrameConfirm::TFrameConfirm(PageHost& host, TRunValues& run, QWidget* parent, const char* background)
    : TFrameBase(host, run, parent), background_(background) {
    // The wireless values take the room up to the address captions: the longest band, network type
    // and security texts of every language show whole. Addresses need little (255.255.255.255).
    constexpr int wireless = 279, address = 568, wirelessWidth = 179, addressWidth = 130;
    // The six wireless rows start at y 285 and are 20 pixels apart.
    LbSSID = makeValueLabel(this, "LbSSID", wireless, 285, wirelessWidth);
    LbWlBand = makeValueLabel(this, "LbWlBand", wireless, 305, wirelessWidth);
    LbWlType = makeValueLabel(this, "LbWlType", wireless, 325, wirelessWidth);
    LbChannel = makeValueLabel(this, "LbChannel", wireless, 345, wirelessWidth);
    LbSecurity = makeValueLabel(this, "LbSecurity", wireless, 365, wirelessWidth);
    LbAuthen = makeValueLabel(this, "LbAuthen", wireless, 385, wirelessWidth);
    // The address column at x 568 uses the same rows as the first five wireless labels.
    LbLanIP = makeValueLabel(this, "LbLanIP", address, 285, addressWidth);
    LbLanSubnet = makeValueLabel(this, "LbLanSubnet", address, 305, addressWidth);
    LbLanGateway = makeValueLabel(this, "LbLanGateway", address, 325, addressWidth);
    LbLanDNS1 = makeValueLabel(this, "LbLanDNS1", address, 345, addressWidth);
    LbLanDNS2 = makeValueLabel(this, "LbLanDNS2", address, 365, addressWidth);
}

void TFrameConfirm::InitPage() {
    SetBackground(background_);
    TFrameBase::InitPage();
}

bool TFrameConfirm::EnterPage(TFrameBase* from, PageDirection direction) {
    // The texts are a local copy, so the SSID can be changed below without touching the profile.
    ConfirmLabels texts = ConfirmTexts(Run().WirelessProfile);
    // Only the SSID goes through TerminalSafe; the other texts are shown as ConfirmTexts made
    // them.
    texts.LbSSID = TerminalSafe(texts.LbSSID); // as the survey list showed it
    const std::pair<TEllipsisLabel*, const QString*> labels[] = {
        {LbSSID, &texts.LbSSID},       {LbWlBand, &texts.LbWlBand},       {LbWlType, &texts.LbWlType},
        {LbChannel, &texts.LbChannel}, {LbSecurity, &texts.LbSecurity},   {LbAuthen, &texts.LbAuthen},
        {LbLanIP, &texts.LbLanIP},     {LbLanSubnet, &texts.LbLanSubnet}, {LbLanGateway, &texts.LbLanGateway},
        {LbLanDNS1, &texts.LbLanDNS1}, {LbLanDNS2, &texts.LbLanDNS2},
    };
    // Every label is overwritten, so the dash from creation never shows once the page has been
    // entered.
    for (const auto& [label, text] : labels)
        label->setText(*text);
    return TFrameBase::EnterPage(from, direction);
}
