/*
 * Renders each wizard dialog to a PNG with pictures from a given store. A never-shown host widget
 * carries the store, and every skinned dialog is made over it; Save shows a dialog, grabs it,
 * hides it and adds the path only when the file was written. The progress dialog gets its own
 * session on a manual clock, with operations that do nothing, advanced five seconds so the
 * animation is past its start.
 */
#include "dialogreview.h"

#include "manualclock.h"
#include "protocol/dispatch/configsession.h"
#include "settings/runvalues.h"
#include "skin/uformres.h"
#include "wizard/skinning.h"
#include "wizard/uformchangepw.h"
#include "wizard/uformmsgwps.h"
#include "wizard/uformpassword.h"
#include "wizard/uformprogress.h"
#include "wizard/uformsetother.h"
#include "wizard/uformudpconsole.h"
#include "wizard/uformwarning.h"

#include <QDir>
#include <QLineEdit>
#include <QPixmap>

namespace {

// A run that only ticks: the review needs the animation, not an adapter.
class IdleOperations final : public ProgressOperations {
public:
    void StartLogin(bool) override {}
    void StartReboot() override {}
    void StartWirelessSet() override {}
    void StartDiscover() override {}
    void StartLinkStatus() override {}
    WPSState CurrentWPSState() const override { return WPSState::Waiting; }
};

// Shown for the grab and hidden afterwards so the next dialog is rendered alone; a failed save is
// only left out of written, which is all the caller learns of it.
bool Save(QWidget* widget, const QDir& dir, const QString& name, QStringList& written) {
    widget->show();
    const QString file = dir.filePath(name + QStringLiteral(".png"));
    const bool saved = widget->grab().save(file);
    widget->hide();
    if (saved)
        written << file;
    return saved;
}

void RenderProgress(QWidget* host, const QDir& dir, QStringList& written) {
    ManualClock clock;
    IdleOperations operations;
    const TRunValues run;
    TConfigSession session(clock, operations, run);
    TFormProgress progress(session, host);
    session.Start(SessionStep::Configure);
    // Advancing 5000 ms of virtual time runs the session's ticks; the clock, session and window
    // all end with this function.
    clock.advance(5 * 1000);
    Save(&progress, dir, QStringLiteral("TFormProgress"), written);
}

} // namespace

QStringList RenderDialogsForReview(const QString& outDir, TFormRes& store) {
    QWidget host; // never shown: the skinned dialogs' owner, which hands them the store
    UseSkinStore(&host, &store);
    QStringList written;
    const QDir dir(outDir);
    // No folder, no files: an empty list comes back.
    if (!dir.mkpath(QStringLiteral(".")))
        return written;

    TFormPassword password(&host);
    password.EdtPassword->setText(QStringLiteral("pelto"));
    Save(&password, dir, QStringLiteral("TFormPassword"), written);

    TFormChangePW changePW(&host);
    changePW.EdtPassword->setText(QStringLiteral("secret"));
    changePW.EdtConfirmPW->setText(QStringLiteral("secret"));
    Save(&changePW, dir, QStringLiteral("TFormChangePW"), written);

    for (const WarningKind kind : kWarningKinds) {
        TFormWarning warning(&host);
        warning.PrepareKind(kind);
        // File names carry the kind's int value, e.g. TFormWarning_2.png for the kind whose value
        // is 2.
        Save(&warning, dir, QStringLiteral("TFormWarning_%1").arg(int(kind)), written);
    }

    TFormSetOther setOther(&host);
    Save(&setOther, dir, QStringLiteral("TFormSetOther"), written);

    RenderProgress(&host, dir, written);

    // Made without the host, unlike the dialogs above.
    TFormMsgAdapterWPS adapterWPS;
    Save(&adapterWPS, dir, QStringLiteral("TFormMsgAdapterWPS"), written);
    TFormMsgRouterWPS routerWPS;
    Save(&routerWPS, dir, QStringLiteral("TFormMsgRouterWPS"), written);

    TFormUDPConsole console;
    // Sample protocol lines and cipher inputs, so the picture shows a filled console.
    console.AppendLine(QStringLiteral("TUCP::Login seq=0 port=5432"));
    console.AppendLine(QStringLiteral("SWP12345 01 00 02 ... 20 bytes header, 36 bytes payload"));
    console.AppendLine(QStringLiteral("TFormUDP::WndProc TASK_PROG_LOGIN"));
    console.Edit1->setText(QStringLiteral("abc"));
    console.Edit2->setText(QStringLiteral("xyz"));
    Save(&console, dir, QStringLiteral("TFormUDPConsole"), written);
    return written;
}
