/*
 * Builds the network-key dialog over a skin picture. Two full-size panels share the dialog: a WEP
 * panel with a passphrase or one key, and a PSK panel with the pre-shared key. Only the panel the
 * profile's stored fields name is visible. ShowOver centres the dialog over the main window and,
 * where the platform places windows itself, hides that window for the modal run and brings it back
 * where the dialog stood. Connect merges the edits into the stored fields, asks the WEP level when
 * the fields need it, and stores them; a refused store keeps the dialog open with the rule's
 * message. Back and Exit both end with kBack.
 */
#include "wizard/uformselsecurity.h"

#include "platform/windowshape.h"
#include "settings/appsettings.h"
#include "settings/profile.h"
#include "settings/profilefields.h"
#include "skin/utrifacebtn.h"
#include "wizard/skinning.h"
#include "wizard/uformweplevel.h"
#include "wizard/wizarddialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWindow>

namespace {
// The background's design size, which both panels' pictures are drawn to.
constexpr QSize kDesignSize(750, 564);
constexpr int kEditHeight = 22;
} // namespace

TFormSelSecurity::TFormSelSecurity(WizardDialogs& dialogs, TWirelessProfile& profile, QWidget* mainWindow)
    : TSkinDialog(QStringLiteral("FormSelSecurity"), nullptr), dialogs_(dialogs), profile_(profile),
      mainWindow_(mainWindow) {
    // A top-level window of its own (it is placed over the main window, not in it), so the
    // pictures do not come through a parent.
    if (TFormRes* store = SkinStoreOf(mainWindow))
        UseSkinStore(this, store);
    setFont(QFont(QStringLiteral("Tahoma")));
    SetBackground("ImgFrBgSetWEP", kDesignSize);

    // Each panel takes the dialog's rect as SetBackground left it, so the panels are added after
    // the background.
    PlWEP = AddPanel(QStringLiteral("PlWEP"), "ImgFrBgSetWEP", ImgWEP);
    // 26 is the longest key form the accessible text names (26 hex digits).
    EdtWEPPassphrase = AddEdit(PlWEP, QStringLiteral("EdtWEPPassphrase"), {206, 259, 203, kEditHeight}, 16);
    EdtWEPKey1 = AddEdit(PlWEP, QStringLiteral("EdtWEPKey1"), {205, 353, 203, kEditHeight}, 26);
    CmbWEP = new QComboBox(PlWEP);
    CmbWEP->setObjectName(QStringLiteral("CmbWEP"));
    CmbWEP->hide();
    SetAccessibleText(EdtWEPPassphrase, objectName(), tr("Passphrase"), tr("Up to 16 characters"));
    SetAccessibleText(EdtWEPKey1, objectName(), tr("WEP key"),
                      tr("5 or 13 characters, or 10 or 26 hex digits"));
    // textEdited comes only from the user's typing, not from clear(), so emptying one edit does
    // not in turn empty the other.
    connect(EdtWEPPassphrase, &QLineEdit::textEdited, this, [this] { EmptyOther(EdtWEPKey1); });
    connect(EdtWEPKey1, &QLineEdit::textEdited, this, [this] { EmptyOther(EdtWEPPassphrase); });

    PlPSK = AddPanel(QStringLiteral("PlPSK"), "ImgFrBgSetPSK1", ImgPSK);
    EdtPSKKey = AddEdit(PlPSK, QStringLiteral("EdtPSKKey"), {210, 258, 203, kEditHeight}, 63);
    CmbPSKEncryption = new QComboBox(PlPSK);
    CmbPSKEncryption->setObjectName(QStringLiteral("CmbPSKEncryption"));
    CmbPSKEncryption->hide();
    SetAccessibleText(EdtPSKKey, objectName(), tr("Password"),
                      tr("8 to 63 characters, or 64 hexadecimal digits"));
    CmbSecurity = new QComboBox(this);
    CmbSecurity->setObjectName(QStringLiteral("CmbSecurity"));
    CmbSecurity->hide();

    // Left to right along the bottom, so Tab follows the row as it is seen.
    BtnExit1 = MakeSkinButton(this, QStringLiteral("BtnExit1"), {22, 489}, "ImgBtnExit1N", "ImgBtnExit1N",
                              "ImgBtnExit1H");
    BtnCancel = MakeSkinButton(this, QStringLiteral("BtnCancel"), {565, 489}, "ImgBtnBackN", "ImgBtnBackN",
                               "ImgBtnBackH");
    BtnConnect = MakeSkinButton(this, QStringLiteral("BtnConnect"), {651, 489}, "ImgBtnConnect2N",
                                "ImgBtnConnect2N", "ImgBtnConnect2H");
    SetAccessibleText(BtnExit1, objectName(), tr("Exit"));
    SetAccessibleText(BtnCancel, objectName(), tr("Back"));
    SetAccessibleText(BtnConnect, objectName(), tr("Connect"));
    // Enter presses Connect.
    BtnConnect->setDefault(true);
    connect(BtnConnect, &QAbstractButton::clicked, this, &TFormSelSecurity::BtnConnectClick);
    // Back ends like Exit, with kBack, so the result alone does not tell them apart.
    connect(BtnCancel, &QAbstractButton::clicked, this, [this] { done(kBack); });
    connect(BtnExit1, &QAbstractButton::clicked, this, &TFormSelSecurity::BtnExit1Click);

    // The other panel's edits still exist but stay hidden; showEvent picks the focused edit by
    // this same visibility.
    const bool wep = LoadSelSecurityFields(profile_).PlWEP;
    PlWEP->setVisible(wep);
    PlPSK->setVisible(!wep);
    SetRoundedOutline(this);
    setWindowTitle(tr("Network key"));
    ApplySettings();
}

// The picture is written through `image`, so the caller's member is set. `name` must carry a
// two-letter prefix, which mid(2) drops.
QWidget* TFormSelSecurity::AddPanel(const QString& name, const char* picture, TSkinImage*& image) {
    auto* panel = new QWidget(this);
    panel->setObjectName(name);
    panel->setGeometry(rect());
    image = new TSkinImage(panel);
    image->setObjectName(QStringLiteral("ImgBG") + name.mid(2)); // ImgBGWEP, ImgBGPSK
    image->SetPicture(QString::fromLatin1(picture));
    image->setGeometry(panel->rect());
    return panel;
}

QLineEdit* TFormSelSecurity::AddEdit(QWidget* panel, const QString& name, QRect geometry, int maxLength) {
    auto* edit = new QLineEdit(panel);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    edit->setMaxLength(maxLength);
    return edit;
}

void TFormSelSecurity::showEvent(QShowEvent* event) {
    TSkinDialog::showEvent(event);
    (PlWEP->isHidden() ? EdtPSKKey : EdtWEPPassphrase)->setFocus(Qt::OtherFocusReason);
}

int TFormSelSecurity::ShowOver() {
    const bool ownerShowing = mainWindow_ && mainWindow_->isVisible();
    // With a null owner the dialog is centred on the screen.
    CentreOver(this, ownerShowing ? mainWindow_ : nullptr);
    // On Wayland the owner stays: the compositor puts the dialog over it, and a window shown again
    // would be placed anew.
    const bool takesOwnersPlace = ownerShowing && platform::windowsPlaceThemselves();
    if (takesOwnersPlace) {
        // The transient parent is cleared before the owner hides, so the dialog does not belong to
        // a hidden window.
        windowHandle()->setTransientParent(nullptr); // no dialog of a hidden window
        mainWindow_->hide();
    }
    const int result = exec();
    if (takesOwnersPlace && mainWindow_) {
        // The main window goes back to where the dialog was left, since the user may have moved
        // it.
        mainWindow_->move(pos());
        mainWindow_->show();
    }
    return result;
}

// A passphrase and a key exclude each other: typing into one empties the other.
void TFormSelSecurity::EmptyOther(QLineEdit* other) {
    // Loading is public: while it is set, by this method or by code filling the edits, nothing is
    // emptied.
    if (Loading)
        return;
    Loading = true;
    other->clear();
    Loading = false;
}

// Whatever closed the level dialog, its radio buttons decide.
bool TFormSelSecurity::AskWEPLevel128() {
    TFormWEPLevel level(this);
    // Any result of the hook is ignored; only the radio button counts.
    if (RunWEPLevel)
        RunWEPLevel(level);
    else
        level.ShowLevel();
    return level.RBtn128->isChecked();
}

void TFormSelSecurity::BtnConnectClick() {
    // The loaded fields keep the panel choice and the stored values; only the three edits and the
    // level flag are replaced before storing.
    SelSecurityFields fields = LoadSelSecurityFields(profile_);
    fields.EdtWEPPassphrase = EdtWEPPassphrase->text();
    fields.EdtWEPKey1 = EdtWEPKey1->text();
    fields.EdtPSKKey = EdtPSKKey->text();
    fields.ShowSelWEPLevel = ReadShowSelWEPLevel();
    if (NeedsWEPLevel(fields, profile_))
        fields.RBtn128 = AskWEPLevel128();
    const std::optional<RuleMessage> message = StoreSelSecurityFields(fields, profile_);
    // No message means the fields were stored.
    if (!message) {
        done(kConnect);
        return;
    }
    if (message->key.isEmpty())
        return; // a security without a rule: nothing to store, nothing to say
    // Focus goes to the key edit of the shown panel, not to the passphrase, before the message
    // box.
    QLineEdit* field = fields.PlWEP ? EdtWEPKey1 : EdtPSKKey;
    field->setFocus(Qt::OtherFocusReason);
    dialogs_.Information(message->text);
}

void TFormSelSecurity::BtnExit1Click() {
    // The message text can come from the settings; the English text is the fallback.
    const QString text =
        ReadMessage(QStringLiteral("MsgExit"), QStringLiteral("Do you want to exit the Setup Wizard?"));
    if (dialogs_.Question(text) == WizardDialogs::Answer::No)
        return;
    // The main window is closed before the dialog ends.
    if (mainWindow_)
        mainWindow_->close();
    done(kBack);
}
