#include "pages/uframeconfirm.h"

#include "pages/pagecontrols.h"
#include "settings/profilefields.h"
#include "settings/runvalues.h"
#include "settings/terminaltext.h"

namespace {

constexpr int kLabelHeight = 16;

TEllipsisLabel* makeValueLabel(QWidget* page, const char* name, int left, int top, int width) {
    auto* label = new TEllipsisLabel(page);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(left, top, width, kLabelHeight);
    label->setText(QStringLiteral("-")); // always replaced on entering
    return label;
}

} // namespace

TFrameConfirm::TFrameConfirm(PageHost& host, TRunValues& run, QWidget* parent, const char* background)
    : TFrameBase(host, run, parent), background_(background) {
    constexpr int wireless = 279, address = 508, narrow = 118, wide = 194;
    LbSSID = makeValueLabel(this, "LbSSID", wireless, 285, narrow);
    LbWlBand = makeValueLabel(this, "LbWlBand", wireless, 305, narrow);
    LbWlType = makeValueLabel(this, "LbWlType", wireless, 325, narrow);
    LbChannel = makeValueLabel(this, "LbChannel", wireless, 345, wide);
    LbSecurity = makeValueLabel(this, "LbSecurity", wireless, 365, wide);
    LbAuthen = makeValueLabel(this, "LbAuthen", wireless, 385, wide);
    LbLanIP = makeValueLabel(this, "LbLanIP", address, 285, wide);
    LbLanSubnet = makeValueLabel(this, "LbLanSubnet", address, 305, wide);
    LbLanGateway = makeValueLabel(this, "LbLanGateway", address, 325, wide);
    LbLanDNS1 = makeValueLabel(this, "LbLanDNS1", address, 345, wide);
    LbLanDNS2 = makeValueLabel(this, "LbLanDNS2", address, 365, wide);
}

void TFrameConfirm::InitPage() {
    SetBackground(background_);
    TFrameBase::InitPage();
}

bool TFrameConfirm::EnterPage(TFrameBase* from, PageDirection direction) {
    ConfirmLabels texts = ConfirmTexts(Run().WirelessProfile);
    texts.LbSSID = TerminalSafe(texts.LbSSID); // as the survey list showed it
    const std::pair<TEllipsisLabel*, const QString*> labels[] = {
        {LbSSID, &texts.LbSSID},       {LbWlBand, &texts.LbWlBand},       {LbWlType, &texts.LbWlType},
        {LbChannel, &texts.LbChannel}, {LbSecurity, &texts.LbSecurity},   {LbAuthen, &texts.LbAuthen},
        {LbLanIP, &texts.LbLanIP},     {LbLanSubnet, &texts.LbLanSubnet}, {LbLanGateway, &texts.LbLanGateway},
        {LbLanDNS1, &texts.LbLanDNS1}, {LbLanDNS2, &texts.LbLanDNS2},
    };
    for (const auto& [label, text] : labels)
        label->setText(*text);
    return TFrameBase::EnterPage(from, direction);
}
