/*
 * Runs one dialog for four picture warnings. The constructor builds the first kind's picture with
 * Cancel, OK and Continue buttons and a check box. PrepareKind then swaps in the picture, the
 * screen-reader text and the set of visible controls for the kind asked. ShowWarning prepares,
 * centres and runs the dialog modally, and every result other than Continue comes back as Cancel.
 * Continue also records, for the open-network kind alone, whether the check box left the warning
 * on.
 */
#include "wizard/uformwarning.h"

#include "settings/appsettings.h"
#include "skin/utrifacebtn.h"
#include "wizard/skinning.h"

#include <QCheckBox>

namespace {

// One warning: its background picture, that picture's design size, and its spoken name and
// description.
struct KindPicture {
    const char* picture;
    QSize designSize;
    const char* name;
    const char* description;
};

// What each picture says, for screen readers (the words are drawn, not typed).
constexpr KindPicture kKinds[] = {
    {"ImgBgWarningSecrity",
     {262, 265},
     "Open network",
     "This network has no security. Anyone nearby can use it and may see what you send over it. "
     "Connect anyway?"},
    {"ImgBgWarningNoAdapter",
     {262, 265},
     "The adapter did not answer",
     "The wizard cannot reach the adapter. Check that it is switched on, that the cable is plugged in at "
     "both ends and that your computer is on the same network. Click Continue to try again."},
    {"ImgBgWarningPW",
     {262, 265},
     "The adapter did not accept the password",
     "Check the password and try again; passwords are case-sensitive. If it is forgotten, reset the "
     "adapter to its factory settings as the user guide describes."},
    {"ImgBgWarningNoAdapter2",
     {205, 205},
     "The adapter did not answer",
     "The wizard cannot reach the adapter. Check its power and its cable, then click Continue."},
};

const KindPicture& KindInfo(WarningKind kind) {
    // The kind's number is clamped to 1..4 and made zero-based: 3 picks kKinds[2], anything below
    // 1 picks the first entry and anything above 4 the last.
    return kKinds[qBound(1, int(kind), 4) - 1];
}

int DialogResult(WarningAnswer answer) {
    // The answer's number is the done() code, so exec()'s result compares directly with it.
    return int(answer);
}

constexpr int kButtonRowGap = 2;

} // namespace

TFormWarning::TFormWarning(QWidget* owner) : TSkinDialog(QStringLiteral("FormWarning"), owner) {
    // The first kind's picture gives the dialog a size for placing the controls; PrepareKind sets
    // each kind's own picture.
    SetBackground(kKinds[0].picture, kKinds[0].designSize);
    BtnCancel = MakeSkinButton(this, QStringLiteral("BtnCancel"), QPoint(55, 234), "ImgBtnCancelN",
                               "ImgBtnCancelN", "ImgBtnCancelH");
    BtnOk =
        MakeSkinButton(this, QStringLiteral("BtnOk"), QPoint(90, 233), "ImgBtnOkN", "ImgBtnOkN", "ImgBtnOkH");
    BtnContinue = MakeSkinButton(this, QStringLiteral("BtnContinue"), QPoint(141, 234), "ImgBtnContinueN",
                                 "ImgBtnContinueN", "ImgBtnContinueH");
    ChkShow = new QCheckBox(this);
    ChkShow->setObjectName(QStringLiteral("ChkShow"));
    ChkShow->setGeometry(14, 152, 16, 17);
    SetAccessibleText(BtnCancel, objectName(), tr("Cancel"));
    SetAccessibleText(BtnOk, objectName(), tr("OK"));
    SetAccessibleText(BtnContinue, objectName(), tr("Continue"));
    SetAccessibleText(ChkShow, objectName(), tr("Don't show this warning again"));
    connect(BtnCancel, &QAbstractButton::clicked, this,
            [this] { done(DialogResult(WarningAnswer::Cancel)); });
    // OK ends like Cancel; only Continue gives Continue.
    connect(BtnOk, &QAbstractButton::clicked, this, [this] { done(DialogResult(WarningAnswer::Cancel)); });
    connect(BtnContinue, &QAbstractButton::clicked, this, &TFormWarning::BtnContinueClick);
    ApplySettings();
    // Taken after ApplySettings, so any position from the settings is kept. PrepareKind puts
    // Continue back here after the compact kind has moved it.
    continueDesignPosition_ = BtnContinue->pos();
}

WarningAnswer TFormWarning::ShowWarning(WarningKind kind) {
    PrepareKind(kind);
    CentreOver(this, parentWidget());
    // Closing the dialog or any other code folds into Cancel.
    return exec() == DialogResult(WarningAnswer::Continue) ? WarningAnswer::Continue : WarningAnswer::Cancel;
}

void TFormWarning::PrepareKind(WarningKind kind) {
    Kind = kind;
    setWindowTitle(AppSettings.AppTitle);
    SetBackground(KindInfo(kind).picture, KindInfo(kind).designSize);
    DescribePicture(kind);
    // Cancel shows only for the open-network kind and the first no-adapter kind. The
    // refused-password kind shows OK in place of Continue, and the compact kind shows Continue
    // alone.
    const bool withCancel = kind == WarningKind::OpenNetwork || kind == WarningKind::NoAdapter;
    const bool refused = kind == WarningKind::PasswordRefused;
    BtnCancel->setVisible(withCancel);
    BtnOk->setVisible(refused);
    BtnContinue->setVisible(!refused);
    ChkShow->setVisible(kind == WarningKind::OpenNetwork);
    // Unticked at each preparation, so a tick from an earlier showing is not carried over.
    ChkShow->setChecked(false);
    if (kind == WarningKind::NoAdapterCompact) {
        // The compact picture has its own button row: Continue alone, right-aligned at the bottom.
        const int rowRight = width();
        // With a 205-pixel square dialog and a 20-pixel-high button, Continue's top is 205 - 20 -
        // 2 = 183 and its right edge meets the dialog's.
        const int rowTop = height() - BtnContinue->height() - kButtonRowGap;
        BtnContinue->move(rowRight - BtnContinue->width(), rowTop);
    } else {
        BtnContinue->move(continueDesignPosition_);
    }
    // The default button is always the visible one of OK and Continue.
    BtnOk->setDefault(refused);
    BtnContinue->setDefault(!refused);
}

void TFormWarning::DescribePicture(WarningKind kind) {
    const KindPicture& info = KindInfo(kind);
    QString name = QString::fromUtf8(info.name);
    QString description = QString::fromUtf8(info.description);
    if (AppSettings.Ini) {
        // For kind number 3 the keys are ImgBG3_Name and ImgBG3_Description in this dialog's
        // section; the built-in words are the fallback.
        const QString key = QStringLiteral("ImgBG%1").arg(int(kind));
        name = AppSettings.Ini->ReadString(objectName(), key + QStringLiteral("_Name"), name);
        description =
            AppSettings.Ini->ReadString(objectName(), key + QStringLiteral("_Description"), description);
    }
    ImgBG->setAccessibleName(name);
    ImgBG->setAccessibleDescription(description);
}

void TFormWarning::BtnContinueClick() {
    if (Kind == WarningKind::OpenNetwork)
        openNetworkWarningStaysOn_ = !ChkShow->isChecked();
    done(DialogResult(WarningAnswer::Continue));
}

void TFormWarning::reject() {
    // Esc and closing end as Cancel.
    done(DialogResult(WarningAnswer::Cancel));
}
