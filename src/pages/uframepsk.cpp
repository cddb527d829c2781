/*
 * The WPA passphrase page loads the stored passphrase into a masked edit on entry and focuses it
 * when shown. On Next it calls StoreFields, and a returned rule message makes PassesRule refuse
 * the move. StoreFields is virtual, so a subclass can check and store more fields in the same
 * step.
 */
#include "pages/uframepsk.h"

#include "pages/maskededit.h"
#include "pages/pagecontrols.h"
#include "settings/profilefields.h"
#include "settings/runvalues.h"
#include "settings/uutility.h"
#include "wizard/skinning.h"

namespace {
constexpr int kMaxPassphraseLength = 63;
}

TFramePSK::TFramePSK(PageHost& host, TRunValues& run, QWidget* parent, const char* background)
    : TFrameBase(host, run, parent), background_(background) {
    EdtPassphrase = new TMaskedEdit(this);
    EdtPassphrase->setObjectName(QStringLiteral("EdtPassphrase"));
    EdtPassphrase->setGeometry(193, 325, 153, 22);
    EdtPassphrase->setMaxLength(kMaxPassphraseLength);
}

void TFramePSK::InitPage() {
    SetBackground(background_);
    SetAccessibleText(EdtPassphrase, ClassName(), tr("Network password"));
    TFrameBase::InitPage();
}

bool TFramePSK::EnterPage(TFrameBase* from, PageDirection direction) {
    // This reloads on every entry in either direction. Because Back stores nothing, typing that
    // was left by Back is replaced by the stored value on return.
    EdtPassphrase->SetField(LoadPSKFields(Run().WirelessProfile).EdtPassphrase);
    return TFrameBase::EnterPage(from, direction);
}

void TFramePSK::PageShown(TFrameBase* from, PageDirection direction) {
    FocusIfPossible(EdtPassphrase);
    TFrameBase::PageShown(from, direction);
}

bool TFramePSK::LeavePage(TFrameBase* to, PageDirection direction) {
    // Only Next checks and stores; Back leaves without either.
    if (direction == PageDirection::Forward) {
        // A message from StoreFields makes PassesRule fail, and the page stays.
        if (!PassesRule(Host().Dialogs(), StoreFields(), EdtPassphrase))
            return false;
    }
    return TFrameBase::LeavePage(to, direction);
}

std::optional<RuleMessage> TFramePSK::StoreFields() {
    return StorePSKFields({EdtPassphrase->Field()}, Run().WirelessProfile);
}
