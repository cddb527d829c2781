/*
 * Renders every page, sub-page and extra state of the wizard's main window to PNG files for
 * review, collecting written names and problems in a ReviewResult. RenderReview loads the
 * settings, optionally in a language, builds the window on a manual clock, a memory network, one
 * fake network card and dialogs that never ask, waits until all pages exist, then shows each page
 * in turn, stages it and saves it. The render helpers then cover states no single page shows; most
 * put the run's wireless profile and the settings they change back afterwards. Last, the
 * standalone dialogs are rendered into the same folder.
 */
#include "reviewwindow.h"

#include "controlgeometry.h"

#include "dialogreview.h"
#include "manualclock.h"
#include "pages/maskededit.h"
#include "pages/uframeadhoc.h"
#include "pages/uframeapdevlist.h"
#include "pages/uframeapinst.h"
#include "pages/uframeapprof.h"
#include "pages/uframeconfirm.h"
#include "pages/uframecreatehead.h"
#include "pages/uframecreateprof.h"
#include "pages/uframehprofssid.h"
#include "pages/uframeinternet.h"
#include "pages/uframelicense.h"
#include "pages/uframelinkstatus.h"
#include "pages/uframepsk.h"
#include "pages/uframesecurity.h"
#include "pages/uframesecurityprof.h"
#include "pages/uframessid.h"
#include "pages/uframesteps.h"
#include "pages/uframewep.h"
#include "pages/uframewlmode.h"
#include "pages/uframewnlist.h"
#include "pages/uframewpsproc.h"
#include "platform/networkinfo.h"
#include "protocol/dispatch/uformudp.h"
#include "protocol/memorynetwork.h"
#include "settings/appsettings.h"
#include "settings/passwordvault.h"
#include "settings/profile.h"
#include "settings/profilefields.h"
#include "settings/records.h"
#include "settings/runvalues.h"
#include "shell/uformmain.h"
#include "skin/programlanguage.h"
#include "skin/uformres.h"
#include "wizard/uformselsecurity.h"
#include "wizard/uformweplevel.h"
#include "wizard/wizarddialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// Real milliseconds, not virtual ones: the bound on how long RenderReview pumps events waiting for
// the window's pages.
constexpr int kFirstFrameWaitMs = 10000;

// Nothing is asked in a review: no box is ever shown.
class SilentDialogs final : public WizardDialogs {
public:
    // Keeps the text so that a picture of a refused Next can show it in a message box.
    void Information(const QString& text) override { lastInformation = text; }
    // Every question is answered No and every warning Cancel, so any flow that asks goes no
    // further.
    Answer Question(const QString&) override { return Answer::No; }
    std::optional<QString> PromptPassword(const QString&) override { return std::nullopt; }
    bool PasswordPromptShowing() const override { return false; }
    WarningAnswer Warning(WarningKind) override { return WarningAnswer::Cancel; }
    void AdapterWPSMessage() override {}
    bool AdapterWPSMessageShowing() const override { return false; }
    void CloseAdapterWPSMessage() override {}
    void RouterWPSMessage() override {}

    QString lastInformation; // what a refused Next would have told the user
};

// The review never reaches a credential store.
class SampleVault final : public PasswordVault {
public:
    // Never a stored password; writing and forgetting report nothing.
    std::optional<QString> Read() override { return std::nullopt; }
    QString Write(const QString&) override { return {}; }
    QString Forget() override { return {}; }
};

// The wizard's window with its page switch open: the review shows every page and sub-page, also
// those no transition leads to.
class ReviewWindow final : public TFormMain {
public:
    using TFormMain::ShowPage;
    using TFormMain::TFormMain;
};

const char kSampleLicence[] =
    "END-USER LICENCE AGREEMENT\n\n"
    "Please read this agreement carefully before using the software. By installing or using the\n"
    "software you agree to be bound by the terms of this agreement.\n\n"
    "1. Grant of licence. You may install and use one copy of the software with the adapter.\n"
    "2. Restrictions. You may not rent, lease or lend the software.\n"
    "3. No warranty. The software is provided as is, without warranty of any kind.\n";

// A sample licence beside nothing else; the licence page reads it while it is created.
QString writeSampleLicence(const QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("EULA.txt"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(kSampleLicence);
    return path;
}

// On success records the bare file name, not the path; on failure a problem. With
// PAGE_REVIEW_GEOMETRY set, the control geometry JSON is written beside the picture, its own
// failure unreported.
bool save(QWidget& widget, const QDir& out, const QString& name, ReviewResult& result) {
    const QString file = name + QStringLiteral(".png");
    if (!widget.grab().save(out.filePath(file), "PNG")) {
        result.problems << QStringLiteral("%1: not written").arg(file);
        return false;
    }
    result.written << file;
    if (ControlGeometryWanted())
        WriteControlGeometry(widget, out, name);
    return true;
}

// A survey as a home might see it: more networks than the list shows at once.
const QList<SiteRecord> kSampleSites = {
    {QStringLiteral("HomeNet"), 0, 6, 82, 2, 0},
    {QStringLiteral("HomeNet"), 1, 36, 64, 2, 0},
    {QStringLiteral("OldRouter"), 0, 1, 45, 1, 0},
    {QStringLiteral("Cafe Guest"), 0, 11, 30, 0, 0},
    {QStringLiteral("Neighbour-5G"), 2, 149, 100, 2, 0},
    {QStringLiteral("PrinterSetup"), 0, 3, 12, 0, 0},
    {QStringLiteral("a very long network name ok"), 1, 44, 57, 2, 0},
};

void stageSurvey(TFrameWNList& survey) {
    survey.TimerSurveyTimer(); // the wait ends with nothing collected
    // Then the sample sites fill the list, sorted by column 1; row 2 is selected after the sort,
    // so it is the third row in sorted order.
    survey.ShowSites(kSampleSites);
    survey.SortByColumn(1);
    survey.LvSite->selectRow(2);
}

// Two adapters on the LAN: one set up as an access point, one fresh from the box.
QList<APDeviceRecord> sampleAdapters() {
    APDeviceRecord den{QStringLiteral("Den"),
                       QStringLiteral("WORKGRP"),
                       QStringLiteral("1.0.0"),
                       {0x01, 0x60, 0x26, 0x43, 0x0C, 0x00},
                       QStringLiteral("HomeNet"),
                       6,
                       6};
    // The second adapter has an empty network name and zeros where the first has 6.
    APDeviceRecord attic{QStringLiteral("GameAdapter"),
                         QStringLiteral("WORKGRP"),
                         QStringLiteral("1.0.0"),
                         {0x02, 0x60, 0x26, 0x43, 0x0C, 0x00},
                         QString(),
                         0,
                         0};
    return {den, attic};
}

// The typical state a reviewer wants to see on a page after it is shown.
void stage(TFormMain& window, TFrameBase* page) {
    // The licence and link-status pages are matched by pointer, the survey and adapter list by
    // type, so a page of either type is staged wherever it sits.
    if (page == window.FrameLicense1) {
        window.FrameLicense1->ChkAccept->click();
    } else if (page == window.FrameLinkStatus1) {
        window.FrameLinkStatus1->UpdateStatus({1, 73, QStringLiteral("HomeNet")});
    } else if (auto* survey = qobject_cast<TFrameWNList*>(page)) {
        stageSurvey(*survey);
    } else if (auto* adapters = qobject_cast<TFrameAPDevList*>(page)) {
        adapters->ShowDevices(sampleAdapters());
        // The first adapter is selected.
        adapters->LBoxDev->setCurrentRow(0);
    }
}

// Beside a translated licence, the binding English text in the same box.
void renderLicenceInEnglish(ReviewWindow& window, const QDir& out, ReviewResult& result) {
    QAbstractButton* english = window.FrameLicense1->BtnEnglish;
    window.ShowPage(window.FrameLicense1, PageDirection::Forward);
    // Without a visible English button nothing is saved.
    if (english->isHidden())
        return;
    english->click();
    save(window, out, QStringLiteral("TFrameLicense_english"), result);
    english->click();
}

struct LinkDownState {
    const char* name;
    int wpsMethod;
    int security;
};

// A network name of the full 32 characters, and each picture of a link that is down: open or
// secured network, WPS by push button or by PIN.
void renderLinkStates(ReviewWindow& window, const QDir& out, ReviewResult& result) {
    // Each entry is a file suffix and the WPS method and security values written into the profile
    // before the empty status update.
    const LinkDownState states[] = {{"Fail1", 0, 0}, {"Fail2", 0, 6}, {"FailPBC", 2, 0}, {"FailPIN", 1, 0}};
    // Copied here and restored at the end, since the states below overwrite WPSMethod and
    // Security.
    const TWirelessProfile kept = window.Run().WirelessProfile;
    window.ShowPage(window.FrameLinkStatus1, PageDirection::Forward);
    window.FrameLinkStatus1->UpdateStatus({1, 73, QStringLiteral("Marlo Corvane Gaming Lounge 5GHz")});
    save(window, out, QStringLiteral("TFrameLinkStatus_longName"), result);
    for (const LinkDownState& state : states) {
        window.Run().WirelessProfile.WPSMethod = state.wpsMethod;
        window.Run().WirelessProfile.Security = state.security;
        // An empty status: the page draws the down link for the profile values just set.
        window.FrameLinkStatus1->UpdateStatus({});
        save(window, out, QStringLiteral("TFrameLinkStatus_%1").arg(QLatin1String(state.name)), result);
    }
    window.Run().WirelessProfile = kept;
}

// The survey page while it waits, and the dialogs it opens.
void renderSurveyExtras(ReviewWindow& window, WizardDialogs& dialogs, const QDir& out, ReviewResult& result) {
    auto* survey = qobject_cast<TFrameWNList*>(window.FrameWNList1);
    if (!survey)
        return;
    // Leaves whatever page is up first, as the main loop does, so the survey is entered anew and
    // the picture catches it before any sites arrive.
    window.ShowPage(nullptr, PageDirection::Back);
    window.ShowPage(survey, PageDirection::Forward);
    save(window, out, QStringLiteral("TFrameWNList_searching"), result);

    const TWirelessProfile saved = window.Run().WirelessProfile;
    // Security 1 while the dialog saved as _WEP is built, 6 for the one saved as _WPA; each dialog
    // is given the profile when it is constructed.
    window.Run().WirelessProfile.Security = 1;
    {
        // Each dialog lives in its own block, so the first, and the level dialog made over it, are
        // destroyed before the second is built.
        TFormSelSecurity dialog(dialogs, window.Run().WirelessProfile, &window);
        dialog.EdtWEPKey1->setText(QStringLiteral("0102030405"));
        save(dialog, out, QStringLiteral("TFormSelSecurity_WEP"), result);
        TFormWEPLevel level(&dialog);
        level.RBtn128->setChecked(true);
        save(level, out, QStringLiteral("TFormWEPLevel"), result);
    }
    window.Run().WirelessProfile.Security = 6;
    {
        TFormSelSecurity dialog(dialogs, window.Run().WirelessProfile, &window);
        dialog.EdtPSKKey->setText(QStringLiteral("correct horse"));
        save(dialog, out, QStringLiteral("TFormSelSecurity_WPA"), result);
    }
    window.Run().WirelessProfile = saved;
}

// A page as the user sees it right after a refused Next: the message box over the window.
bool saveWithMessage(QWidget& window, const QString& text, const QDir& out, const QString& name,
                     ReviewResult& result) {
    QPixmap picture = window.grab();
    QMessageBox box(QMessageBox::Information, AppSettings.MsgTitle, text, QMessageBox::Ok, &window);
    box.show();
    const QPixmap boxPicture = box.grab();
    box.hide();
    QPainter painter(&picture);
    // The box is grabbed on its own and painted centred onto the window picture: a 751 by 565
    // window and a 300 by 120 box put it at (225, 222).
    painter.drawPixmap((picture.width() - boxPicture.width()) / 2,
                       (picture.height() - boxPicture.height()) / 2, boxPicture);
    painter.end();
    // No geometry JSON is written for these composite pictures.
    const QString file = name + QStringLiteral(".png");
    if (!picture.save(out.filePath(file), "PNG")) {
        result.problems << QStringLiteral("%1: not written").arg(file);
        return false;
    }
    result.written << file;
    return true;
}

// A fixed address on 192.168.1.0/24 and the WPA network HomeNet, behind the profile pages' pictures.
void setSampleProfile(TRunValues& run) {
    // Reset first so nothing from an earlier render stays in the profile.
    ResetProfile(run.WirelessProfile);
    run.WirelessProfile.LanType = 0;
    run.WirelessProfile.LanIP = QStringLiteral("192.168.1.50");
    run.WirelessProfile.LanSubnet = QStringLiteral("255.255.255.0");
    run.WirelessProfile.LanGateway = QStringLiteral("192.168.1.1");
    run.WirelessProfile.SSID = QStringLiteral("HomeNet");
    run.WirelessProfile.PSKKey = QStringLiteral("correct horse");
}

// The manual profile's sub-pages, each with a sample profile behind it.
void renderCreateProf(ReviewWindow& window, SilentDialogs& dialogs, const QDir& out, ReviewResult& result) {
    TFrameCreateProf& container = *window.FrameCreateProf1;
    // Leaves the current page and shows the container again; the picture taken right after
    // entering is saved as TFrameInternet.
    const auto enter = [&] {
        window.ShowPage(nullptr, PageDirection::Back);
        window.ShowPage(&container, PageDirection::Forward);
    };
    const auto show = [&](TFrameBase* page, const QString& name) {
        container.ShowSubPage(page, PageDirection::Forward);
        save(window, out, name, result);
    };
    setSampleProfile(window.Run());
    // Security 1 with a passphrase and two keys fills the key sub-pages' fields; Security and
    // WPAEncry change again before the confirm page.
    window.Run().WirelessProfile.Security = 1;
    window.Run().WirelessProfile.WEPKeyIndex = 0;
    window.Run().WirelessProfile.WEPPassphrase = QStringLiteral("old phrase");
    window.Run().WirelessProfile.WEPKey1 = QStringLiteral("0102030405");
    window.Run().WirelessProfile.WEPKey2 = QStringLiteral("A1B2C3D4E5");
    enter();
    save(window, out, QStringLiteral("TFrameInternet"), result);
    // Sub-pages are shown one after another with ShowSubPage, not through the Next button.
    show(container.FrameSSID1, QStringLiteral("TFrameSSID"));
    show(container.FrameSecurity1, QStringLiteral("TFrameSecurity"));
    show(container.FrameWEP1, QStringLiteral("TFrameWEP"));
    show(container.FramePSK1, QStringLiteral("TFramePSK"));
    show(container.FrameWlMode1, QStringLiteral("TFrameWlMode"));
    window.Run().WirelessProfile.Security = 6;
    window.Run().WirelessProfile.WPAEncry = 3;
    window.Run().WirelessProfile.LanDNS1 = QStringLiteral("192.168.1.1");
    show(container.FrameConfirm1, QStringLiteral("TFrameConfirm"));

    // A gateway outside the address's subnet, refused by Next.
    window.Run().WirelessProfile.LanGateway = QStringLiteral("192.168.2.1");
    // Re-entering shows the first sub-page again, now with the bad gateway, and lastInformation is
    // cleared so only the message from this Next is pictured.
    enter();
    dialogs.lastInformation.clear();
    // SilentDialogs keeps Next's message instead of showing a box.
    window.BtnNextClick();
    saveWithMessage(window, dialogs.lastInformation, out, QStringLiteral("TFrameInternet_badGateway"),
                    result);
    // The profile is reset rather than put back to what it was before.
    ResetProfile(window.Run().WirelessProfile);
}

// The access-point slides beyond the first, and the head-to-head sub-pages with the channels an
// adapter reports at login.
void renderModePages(ReviewWindow& window, SilentDialogs& dialogs, const QDir& out, ReviewResult& result) {
    if (auto* slides = qobject_cast<TFrameAPInst*>(window.FrameAPInst1)) {
        window.ShowPage(slides, PageDirection::Forward);
        // Starts at 2: the main loop already saved the first slide with the page.
        for (int step = 2; step <= slides->StepCount(); ++step) {
            slides->SetStep(step);
            save(window, out, QStringLiteral("TFrameAPInst_%1").arg(step), result);
        }
    }
    auto* head = qobject_cast<TFrameCreateHead*>(window.FrameCreateHead1);
    if (!head)
        return;
    const TWirelessProfile keptProfile = window.Run().WirelessProfile;
    const auto kept24 = window.Run().Channels24;
    const auto kept5 = window.Run().Channels5;
    const bool keptAdHocA = AppSettings.SupportAdHocA;
    // All slots are set to 255 first; then 2.4 GHz slots 0 to 10 get channels 1 to 11 and the
    // first eight 5 GHz slots the list below. Both arrays must hold at least that many slots.
    window.Run().Channels24.fill(255);
    window.Run().Channels5.fill(255);
    for (uint8_t channel = 1; channel <= 11; ++channel)
        window.Run().Channels24[channel - 1] = channel;
    const uint8_t channels5[] = {36, 40, 44, 48, 149, 153, 157, 161};
    std::copy(std::begin(channels5), std::end(channels5), window.Run().Channels5.begin());
    const auto enter = [&] {
        window.ShowPage(nullptr, PageDirection::Back);
        window.ShowPage(head, PageDirection::Forward);
    };

    // With ad-hoc A support on and WlBand 1, entering gives the picture saved as
    // TFrameHProfWlMode; the SSID sub-page is then shown with SSID and channel 40 set.
    WritableAppSettings().SupportAdHocA = true;
    window.Run().WirelessProfile.WlBand = 1;
    enter();
    save(window, out, QStringLiteral("TFrameHProfWlMode"), result);
    window.Run().WirelessProfile.SSID = QStringLiteral("GameNight");
    window.Run().WirelessProfile.Channel = 40;
    head->ShowSubPage(head->FrameHProfSSID1, PageDirection::Forward);
    save(window, out, QStringLiteral("TFrameHProfSSID"), result);

    // With support off and the SSID cleared, re-entering gives the picture saved as _24GHz;
    // stepping on with the empty SSID produces the refusal message pictured next.
    WritableAppSettings().SupportAdHocA = false;
    window.Run().WirelessProfile.SSID.clear();
    enter();
    save(window, out, QStringLiteral("TFrameHProfSSID_24GHz"), result);
    dialogs.lastInformation.clear();
    head->StepSubPage(true);
    saveWithMessage(window, dialogs.lastInformation, out, QStringLiteral("TFrameHProfSSID_noSSID"), result);

    // Restored before the manual profile's ad-hoc page, so that page is drawn with the program's
    // own setting.
    WritableAppSettings().SupportAdHocA = keptAdHocA;
    // The ad-hoc band and channel page of the manual profile, which none of its steps shows.
    TFrameCreateProf& manual = *window.FrameCreateProf1;
    window.ShowPage(nullptr, PageDirection::Back);
    window.ShowPage(&manual, PageDirection::Forward);
    window.Run().WirelessProfile.WlBand = 0;
    window.Run().WirelessProfile.Channel = 6;
    manual.ShowSubPage(manual.FrameAdHoc1, PageDirection::Forward);
    save(window, out, QStringLiteral("TFrameAdHoc"), result);

    // Channels and profile copied back from the values kept at the start.
    window.Run().Channels24 = kept24;
    window.Run().Channels5 = kept5;
    window.Run().WirelessProfile = keptProfile;
}

// The security-profile container's sub-pages, each with a sample profile behind it.
void renderSecurityProf(ReviewWindow& window, const QDir& out, ReviewResult& result) {
    TFrameSecurityProf& container = *window.FrameSecurityProf1;
    const auto show = [&](TFrameBase* page, const QString& name) {
        container.ShowSubPage(page, PageDirection::Forward);
        save(window, out, name, result);
    };
    const TWirelessProfile kept = window.Run().WirelessProfile;
    setSampleProfile(window.Run());
    // Key index 1 with WEPKey2 set and WPAEncry 2 fill the sub-pages in turn; Security changes to
    // 5 just before the confirm page.
    window.Run().WirelessProfile.Security = 2;
    window.Run().WirelessProfile.WEPKeyIndex = 1;
    window.Run().WirelessProfile.WEPKey2 = QStringLiteral("0102030405060708090A0B0C0D");
    window.Run().WirelessProfile.WPAEncry = 2;
    window.ShowPage(nullptr, PageDirection::Back);
    window.ShowPage(&container, PageDirection::Forward);
    save(window, out, QStringLiteral("TFrameSPInternet"), result);
    show(container.FrameSPSelectWPS1, QStringLiteral("TFrameSPSelectWPS"));
    show(container.FrameSPWPS1, QStringLiteral("TFrameSPWPS"));
    show(container.FrameSPSecurity1, QStringLiteral("TFrameSPSecurity"));
    show(container.FrameSPWEP1, QStringLiteral("TFrameSPWEP"));
    show(container.FrameSPWPAPSK1, QStringLiteral("TFrameSPWPAPSK"));
    window.Run().WirelessProfile.Security = 5;
    show(container.FrameConfirm1, QStringLiteral("TFrameConfirm_securityProf"));
    show(container.FrameSPWPSFail1, QStringLiteral("TFrameSPWPSFail"));
    window.Dispatcher().StopWPSWatch(WPSState::Waiting); // the WPS sub-page started a watch
    window.Run().WirelessProfile = kept;
}

// The access-point profile's sub-pages, and the WPA form that no container holds.
void renderAPProf(ReviewWindow& window, SilentDialogs& dialogs, const QDir& out, ReviewResult& result) {
    TFrameCreateAPProf& container = *window.FrameCreateAPProf1;
    const auto show = [&](TFrameBase* page) {
        container.ShowSubPage(page, PageDirection::Forward);
        // Each file is named after the sub-page's ClassName.
        save(window, out, page->ClassName(), result);
    };
    const TWirelessProfile kept = window.Run().WirelessProfile;
    window.Run().WirelessProfile.DevName = QStringLiteral("Den");
    window.Run().WirelessProfile.LanType = 0;
    window.Run().WirelessProfile.LanIP = QStringLiteral("192.168.1.60");
    window.Run().WirelessProfile.LanSubnet = QStringLiteral("255.255.255.0");
    window.Run().WirelessProfile.LanGateway = QStringLiteral("192.168.1.1");
    window.Run().LoginPassword = QStringLiteral("s3cret");
    window.Run().SelectedAPDevice = sampleAdapters().first();
    window.ShowPage(nullptr, PageDirection::Back);
    window.ShowPage(&container, PageDirection::Forward);
    save(window, out, QStringLiteral("TFrameAPBasicSet"), result);
    show(container.FrameAPWlMode1);
    container.ShowSubPage(container.FrameAPWirelessA1, PageDirection::Forward);
    // Text set after the sub-page is shown, so the picture holds it.
    container.FrameAPWirelessA1->EdtSSID->setText(QStringLiteral("DenAP"));
    save(window, out, QStringLiteral("TFrameAPWirelessA"), result);
    container.ShowSubPage(container.FrameAPWEPA1, PageDirection::Forward);
    container.FrameAPWEPA1->EdtPassphrase->SetField({QStringLiteral("den phrase"), false});
    save(window, out, QStringLiteral("TFrameAPWEPA"), result);
    // A four-character key: StepSubPage(true) refuses it and the message is pictured over the
    // page.
    container.FrameAPWEPA1->EdtKey1->SetField({QStringLiteral("0102"), false});
    dialogs.lastInformation.clear();
    container.StepSubPage(true);
    saveWithMessage(window, dialogs.lastInformation, out, QStringLiteral("TFrameAPWEPA_shortKey"), result);
    show(container.FrameAPConfirm1);

    // Built standalone with no parent, sized by hand and initialised by calling InitPage, since no
    // container shows it.
    TFrameAPWPAPSKA form(window, window.Run(), nullptr);
    form.resize(580, 436);
    form.InitPage();
    save(form, out, form.ClassName(), result);
    window.Run().WirelessProfile = kept;
}

// The WPS sub-pages after the method page: push button, the PIN (a real one and one no PIN can
// be), and the progress page half-way through its meter.
void renderWPS(ReviewWindow& window, ManualClock& clock, const QDir& out, ReviewResult& result) {
    TFrameWPSProc& container = *window.FrameWPSProc1;
    const auto show = [&](TFrameBase* page, const QString& name) {
        container.ShowSubPage(page, PageDirection::Forward);
        save(window, out, name, result);
    };
    window.ShowPage(nullptr, PageDirection::Back);
    window.ShowPage(&container, PageDirection::Forward);
    save(window, out, QStringLiteral("TFrameWPSMethod"), result);
    show(container.FrameWPSPBC1, QStringLiteral("TFrameWPSPBC"));
    // The kept PIN is put back once both PIN pictures are taken.
    const quint32 keptPin = window.Run().WPSPin;
    window.Run().WPSPin = 4096;
    show(container.FrameWPSPIN1, QStringLiteral("TFrameWPSPIN"));
    window.Run().WPSPin = 4000000000u;
    show(container.FrameWPSPIN1, QStringLiteral("TFrameWPSPIN_noPIN"));
    window.Run().WPSPin = keptPin;
    // The clock is virtual, so the progress sub-page's meter moves without real waiting.
    container.ShowSubPage(container.FrameWPSProgress1, PageDirection::Forward);
    clock.advance(25000); // 25 of the meter's 50 steps
    save(window, out, QStringLiteral("TFrameWPSProgress"), result);
    container.StepSubPage(false); // stops the progress page's timers
    window.Dispatcher().StopWPSWatch(WPSState::Waiting);
    // Leaves the WPS page.
    window.ShowPage(nullptr, PageDirection::Back);
}

} // namespace

ReviewResult RenderReview(const QDir& out, const QString& language) {
    ReviewResult result;
    // Holds the sample licence; it lives until RenderReview returns, past the window's creation,
    // when the licence page reads it.
    QTemporaryDir folder;
    if (language.isEmpty()) {
        LoadAppSettings();
        WritableAppSettings().EULAPath = writeSampleLicence(folder);
    } else {
        // Language files are looked for in a Setup folder beside this executable.
        const QString setup = QCoreApplication::applicationDirPath() + QStringLiteral("/Setup");
        const ProgramLanguage chosen = UseProgramLanguage(language, setup);
        LoadAppSettings(setup, chosen.id, chosen.TextLanguage());
    }
    SampleVault vault;
    TFormRes store;

    ManualClock clock;
    MemoryNetwork network(clock);
    // One network card for the window to find, with one address and mask.
    platform::OneCardInfo cards({QStringLiteral("review0"),
                                 {0x02, 0, 0, 0, 0, 1},
                                 {{QStringLiteral("192.0.2.10"), QStringLiteral("255.255.255.0")}},
                                 {}});
    SilentDialogs dialogs;
    TRunValues run;
    DesktopServices desktop;
    // A no-op, so nothing outside the process is flushed.
    desktop.flushArp = [] {};
    // Built as the program builds it: the Welcome page first, the others after the first frame.
    WizardServices services{run, clock, network, cards, desktop, &dialogs, &store};
    services.vault = &vault;
    // WelcomeFirst makes only the Welcome page now; the others are made after the first frame,
    // hence the loop below.
    ReviewWindow window(services, nullptr, TFormMain::PageCreation::WelcomeFirst);
    window.show();
    QElapsedTimer waited;
    waited.start();
    // Pumps events up to 50 ms at a time until every page exists or 10 s of real time pass.
    while (!window.AllPagesMade() && waited.elapsed() < kFirstFrameWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Nothing is saved then: the problem is reported and the result returned at once.
    if (!window.AllPagesMade()) {
        result.problems << QStringLiteral("the window was never painted: its pages were not made");
        return result;
    }

    for (TFrameBase* page : window.Pages()) {
        // Leaves the current page before each one, so every page is entered fresh.
        window.ShowPage(nullptr, PageDirection::Back);
        // A page that refuses to show is reported and skipped; the others still render.
        if (!window.ShowPage(page, PageDirection::Forward)) {
            result.problems << QStringLiteral("%1: could not be shown").arg(page->ClassName());
            continue;
        }
        stage(window, page);
        save(window, out, page->ClassName(), result);
    }
    // The steps of the slide pages beyond their first.
    window.ShowPage(window.FrameInstruction1, PageDirection::Forward);
    // Slide 5 of the instruction page and slide 2 of the last page, beyond the first slides that
    // the loop saved.
    window.FrameInstruction1->SetStep(5);
    save(window, out, QStringLiteral("TFrameInstruction_5"), result);
    window.ShowPage(window.FrameInstLast1, PageDirection::Forward);
    window.FrameInstLast1->SetStep(2);
    save(window, out, QStringLiteral("TFrameInstLast_2"), result);
    renderLicenceInEnglish(window, out, result);
    renderLinkStates(window, out, result);

    renderSurveyExtras(window, dialogs, out, result);
    renderCreateProf(window, dialogs, out, result);
    renderSecurityProf(window, out, result);
    renderAPProf(window, dialogs, out, result);
    renderModePages(window, dialogs, out, result);
    renderWPS(window, clock, out, result);

    // The dialogs go to the same folder with the same store; they come back as full paths, while
    // save records bare names.
    for (const QString& file : RenderDialogsForReview(out.path(), store))
        result.written << file;
    // Problems only hold what save, saveWithMessage and the page loop reported; a dialog that
    // failed to save is only absent from written.
    return result;
}
