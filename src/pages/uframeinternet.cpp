/*
 * Edits how the adapter gets its LAN address, using two radio buttons and five address fields, two
 * of which (DNS) are hidden. Entering loads the profile's values, and the radio rule enables the
 * fields only for a static address. Next stores the typed octets back through the address rules,
 * which may refuse them with a message. Focusing the subnet mask while it is empty proposes one
 * from the first octet of the address.
 */
#include "pages/uframeinternet.h"

#include "pages/pagecontrols.h"
#include "settings/addressrules.h"
#include "settings/profilefields.h"
#include "settings/runvalues.h"
#include "skin/centeredit.h"
#include "skin/uframeipedit.h"
#include "wizard/skinning.h"
#include "wizard/wizarddialogs.h"

#include <QEvent>
#include <QRadioButton>

namespace {

TFrameIPEdit* makeAddressField(QWidget* page, const char* name, QPoint at) {
    auto* field = new TFrameIPEdit(page);
    field->setObjectName(QString::fromLatin1(name));
    field->move(at);
    return field;
}

// The octets as typed, so that an empty octet is still seen as missing by the address rules
// (the field's own address reading would count it as 0).
QString typedAddress(const TFrameIPEdit& field) {
    QStringList octets;
    bool any = false;
    for (int n = 1; n <= 4; ++n) {
        octets << field.GetOctet(n).trimmed();
        any = any || !octets.last().isEmpty();
    }
    // For example, octets "192", "168", "", "1" give "192.168..1", while four empty octets give an
    // empty string rather than "...".
    return any ? octets.join(QLatin1Char('.')) : QString();
}

} // namespace

TFrameInternet::TFrameInternet(PageHost& host, TRunValues& run, QWidget* parent, const char* background)
    : TFrameBase(host, run, parent), background_(background) {
    const RadioOption dhcp =
        MakeRadioOption(this, QStringLiteral("RBtnDHCP"), {119, 236}, QStringLiteral("LbDHCP"), {146, 236});
    const RadioOption fixed = MakeRadioOption(this, QStringLiteral("RBtnStaticIP"), {119, 287},
                                              QStringLiteral("LbStaticIP"), {146, 287});
    RBtnDHCP = dhcp.radio;
    LbDHCP = dhcp.label;
    RBtnStaticIP = fixed.radio;
    LbStaticIP = fixed.label;
    IPEditIP = makeAddressField(this, "IPEditIP", {240, 349});
    IPEditSubnet = makeAddressField(this, "IPEditSubnet", {240, 387});
    IPEditGateway = makeAddressField(this, "IPEditGateway", {240, 425});
    IPEditDNS1 = makeAddressField(this, "IPEditDNS1", {510, 349});
    IPEditDNS2 = makeAddressField(this, "IPEditDNS2", {510, 387});
    // The DNS fields stay hidden but are still loaded on entry and read back on Next.
    IPEditDNS1->hide();
    IPEditDNS2->hide();

    for (QRadioButton* radio : {RBtnDHCP, RBtnStaticIP})
        connect(radio, &QRadioButton::clicked, this, &TFrameInternet::ApplyRadioRule);
    // The filter sits on each of the subnet field's four octet edits, so focus entering any of
    // them can trigger the mask proposal.
    for (int i = 0; i < 4; ++i)
        IPEditSubnet->Field(i)->installEventFilter(this);
}

void TFrameInternet::InitPage() {
    SetBackground(background_);
    const QString section = ClassName();
    SetAccessibleText(RBtnDHCP, section, tr("Get an address automatically (DHCP)"));
    SetAccessibleText(RBtnStaticIP, section, tr("Use a fixed address"));
    SetAccessibleText(IPEditIP, section, tr("IP address"));
    SetAccessibleText(IPEditSubnet, section, tr("Subnet mask"));
    SetAccessibleText(IPEditGateway, section, tr("Default gateway"));
    TFrameBase::InitPage();
}

std::array<TFrameIPEdit*, 5> TFrameInternet::AddressFields() const {
    return {IPEditIP, IPEditSubnet, IPEditGateway, IPEditDNS1, IPEditDNS2};
}

bool TFrameInternet::EnterPage(TFrameBase* from, PageDirection direction) {
    const InternetFields fields = LoadInternetFields(Run().WirelessProfile);
    (fields.RBtnDHCP ? RBtnDHCP : RBtnStaticIP)->setChecked(true);
    // Checking a radio from code does not emit clicked, so the rule is applied here by hand. It
    // runs before the addresses are loaded, so under DHCP the stored addresses are still written
    // into the disabled fields.
    ApplyRadioRule();
    // Kept in the same order as AddressFields, which the loop below relies on.
    const QString* addresses[5] = {&fields.IPEditIP, &fields.IPEditSubnet, &fields.IPEditGateway,
                                   &fields.IPEditDNS1, &fields.IPEditDNS2};
    const auto edits = AddressFields();
    for (size_t i = 0; i < edits.size(); ++i)
        edits[i]->SetAddress(*addresses[i]);
    return TFrameBase::EnterPage(from, direction);
}

InternetFields TFrameInternet::CurrentFields() const {
    return {RBtnDHCP->isChecked(),        typedAddress(*IPEditIP),   typedAddress(*IPEditSubnet),
            typedAddress(*IPEditGateway), typedAddress(*IPEditDNS1), typedAddress(*IPEditDNS2)};
}

bool TFrameInternet::LeavePage(TFrameBase* to, PageDirection direction) {
    // Only Next validates and stores; Back keeps nothing typed on this page.
    if (direction == PageDirection::Forward) {
        const std::optional<RuleMessage> message =
            StoreInternetFields(CurrentFields(), Run().WirelessProfile);
        if (!PassesRule(Host().Dialogs(), message, nullptr))
            return false;
    }
    return TFrameBase::LeavePage(to, direction);
}

void TFrameInternet::ApplyRadioRule() {
    const bool fixed = RBtnStaticIP->isChecked();
    for (TFrameIPEdit* field : AddressFields()) {
        field->SetEnabled(fixed);
        // Choosing DHCP empties all five fields, the hidden DNS ones included.
        if (!fixed)
            field->SetAddress(QString());
    }
}

void TFrameInternet::ProposeSubnetMask() {
    // Proposes a mask only into an empty mask field and only once an address has been entered; a
    // mask already typed is never replaced.
    if (!IPEditSubnet->GetAddress().isEmpty() || IPEditIP->GetAddress().isEmpty())
        return;
    IPEditSubnet->SetAddress(ProposedSubnetMask(TFrameIPEdit::OctetValue(IPEditIP->GetOctet(1))));
}

bool TFrameInternet::eventFilter(QObject* watched, QEvent* event) {
    // Only the subnet octets carry this filter, so any FocusIn here means focus entering the mask;
    // the event is still passed on to the base.
    if (event->type() == QEvent::FocusIn)
        ProposeSubnetMask();
    return TFrameBase::eventFilter(watched, event);
}
