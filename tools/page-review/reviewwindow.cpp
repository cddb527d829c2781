#include "reviewwindow.h"

#include "pages/uframeconfirm.h"
#include "pages/uframecreateprof.h"
#include "pages/uframeinternet.h"
#include "pages/uframelicense.h"
#include "pages/uframelinkstatus.h"
#include "pages/uframepsk.h"
#include "pages/uframesecurity.h"
#include "pages/uframessid.h"
#include "pages/uframesteps.h"
#include "pages/uframewep.h"
#include "pages/uframewlmode.h"
#include "pages/uframewnlist.h"
#include "pages/uframewpsproc.h"
#include "platform/networkinfo.h"
#include "protocol/dispatch/modalrun.h"
#include "protocol/dispatch/uformudp.h"
#include "protocol/manualclock.h"
#include "protocol/memorynetwork.h"
#include "settings/uglobalvar.h"
#include "skin/uformres.h"
#include "wizard/dialogreview.h"
#include "wizard/uformmain.h"
#include "wizard/uformselsecurity.h"
#include "wizard/uformweplevel.h"
#include "wizard/wizarddialogs.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// Nothing is asked in a review: no box is ever shown.
class SilentDialogs final : public WizardDialogs {
public:
    void Information(const QString& text) override { lastInformation = text; }
    Answer Question(const QString&) override { return Answer::No; }
    std::optional<QString> PromptPassword(const QString&) override { return std::nullopt; }
    bool PasswordPromptShowing() const override { return false; }
    int Warning(int) override { return kCancel; }

    QString lastInformation; // what a refused Next would have told the user
};

// The review never reaches a credential store.
class SampleVault final : public PasswordVault {
public:
    std::optional<QString> Read() override { return std::nullopt; }
    QString Write(const QString&) override { return {}; }
    QString Forget() override { return {}; }
};

// No progress run starts while pages are only shown.
class NoWait final : public ModalRunner {
public:
    void Wait(TProgressChain&) override {}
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

bool save(QWidget& widget, const QDir& out, const QString& name, ReviewResult& result) {
    const QString file = name + QStringLiteral(".png");
    if (!widget.grab().save(out.filePath(file), "PNG")) {
        result.problems << QStringLiteral("%1: not written").arg(file);
        return false;
    }
    result.written << file;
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
    survey.ShowSites(kSampleSites);
    survey.SortByColumn(1);
    survey.LvSite->selectRow(2);
}

// The typical state a reviewer wants to see on a page after it is shown.
void stage(TFormMain& window, TFrameBase* page) {
    if (page == window.FrameLicense1) {
        window.FrameLicense1->ChkAccept->click();
    } else if (page == window.FrameLinkStatus1) {
        window.FrameLinkStatus1->UpdateStatus({1, 73, QStringLiteral("HomeNet")});
    } else if (auto* survey = qobject_cast<TFrameWNList*>(page)) {
        stageSurvey(*survey);
    }
}

struct LinkDownState {
    const char* name;
    int wpsMethod;
    int security;
};

// Each picture of a link that is down: open or secured network, WPS by push button or by PIN.
void renderLinkDownStates(TFormMain& window, const QDir& out, ReviewResult& result) {
    const LinkDownState states[] = {{"Fail1", 0, 0}, {"Fail2", 0, 6}, {"FailPBC", 2, 0}, {"FailPIN", 1, 0}};
    const TWirelessProfile kept = WirelessProfile;
    window.ShowPage(window.FrameLinkStatus1, PageDirection::Forward);
    for (const LinkDownState& state : states) {
        WirelessProfile.WPSMethod = state.wpsMethod;
        WirelessProfile.Security = state.security;
        window.FrameLinkStatus1->UpdateStatus({});
        save(window, out, QStringLiteral("TFrameLinkStatus_%1").arg(QLatin1String(state.name)), result);
    }
    WirelessProfile = kept;
}

// The survey page while it waits, and the dialogs it opens.
void renderSurveyExtras(TFormMain& window, WizardDialogs& dialogs, const QDir& out, ReviewResult& result) {
    auto* survey = qobject_cast<TFrameWNList*>(window.FrameWNList1);
    if (!survey)
        return;
    window.ShowPage(nullptr, PageDirection::Back);
    window.ShowPage(survey, PageDirection::Forward);
    save(window, out, QStringLiteral("TFrameWNList_searching"), result);

    const TWirelessProfile saved = WirelessProfile;
    WirelessProfile.Security = 1;
    {
        TFormSelSecurity dialog(dialogs, nullptr);
        dialog.EdtWEPKey1->setText(QStringLiteral("0102030405"));
        save(dialog, out, QStringLiteral("TFormSelSecurity_WEP"), result);
        TFormWEPLevel level(&dialog);
        level.RBtn128->setChecked(true);
        save(level, out, QStringLiteral("TFormWEPLevel"), result);
    }
    WirelessProfile.Security = 6;
    {
        TFormSelSecurity dialog(dialogs, nullptr);
        dialog.EdtPSKKey->setText(QStringLiteral("correct horse"));
        save(dialog, out, QStringLiteral("TFormSelSecurity_WPA"), result);
    }
    WirelessProfile = saved;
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
    painter.drawPixmap((picture.width() - boxPicture.width()) / 2,
                       (picture.height() - boxPicture.height()) / 2, boxPicture);
    painter.end();
    const QString file = name + QStringLiteral(".png");
    if (!picture.save(out.filePath(file), "PNG")) {
        result.problems << QStringLiteral("%1: not written").arg(file);
        return false;
    }
    result.written << file;
    return true;
}

// The manual profile's sub-pages, each with a sample profile behind it.
void renderCreateProf(TFormMain& window, SilentDialogs& dialogs, const QDir& out, ReviewResult& result) {
    TFrameCreateProf& container = *window.FrameCreateProf1;
    const auto enter = [&] {
        window.ShowPage(nullptr, PageDirection::Back);
        window.ShowPage(&container, PageDirection::Forward);
    };
    const auto show = [&](TFrameBase* page, const QString& name) {
        container.ShowSubPage(page, PageDirection::Forward);
        save(window, out, name, result);
    };
    ResetProfile(WirelessProfile);
    WirelessProfile.LanType = 0;
    WirelessProfile.LanIP = QStringLiteral("192.168.1.50");
    WirelessProfile.LanSubnet = QStringLiteral("255.255.255.0");
    WirelessProfile.LanGateway = QStringLiteral("192.168.1.1");
    WirelessProfile.SSID = QStringLiteral("HomeNet");
    WirelessProfile.Security = 1;
    WirelessProfile.WEPKeyIndex = 0;
    WirelessProfile.WEPPassphrase = QStringLiteral("old phrase");
    WirelessProfile.WEPKey1 = QStringLiteral("0102030405");
    WirelessProfile.WEPKey2 = QStringLiteral("A1B2C3D4E5");
    WirelessProfile.PSKKey = QStringLiteral("correct horse");
    enter();
    save(window, out, QStringLiteral("TFrameInternet"), result);
    show(container.FrameSSID1, QStringLiteral("TFrameSSID"));
    show(container.FrameSecurity1, QStringLiteral("TFrameSecurity"));
    show(container.FrameWEP1, QStringLiteral("TFrameWEP"));
    show(container.FramePSK1, QStringLiteral("TFramePSK"));
    show(container.FrameWlMode1, QStringLiteral("TFrameWlMode"));
    WirelessProfile.Security = 6;
    WirelessProfile.WPAEncry = 3;
    WirelessProfile.LanDNS1 = QStringLiteral("192.168.1.1");
    show(container.FrameConfirm1, QStringLiteral("TFrameConfirm"));

    // A gateway outside the address's subnet, refused by Next.
    WirelessProfile.LanGateway = QStringLiteral("192.168.2.1");
    enter();
    dialogs.lastInformation.clear();
    window.BtnNextClick();
    saveWithMessage(window, dialogs.lastInformation, out, QStringLiteral("TFrameInternet_badGateway"),
                    result);
    ResetProfile(WirelessProfile);
}

// The WPS sub-pages after the method page: push button, the PIN (a real one and one no PIN can
// be), and the progress page half-way through its meter.
void renderWPS(TFormMain& window, ManualClock& clock, const QDir& out, ReviewResult& result) {
    TFrameWPSProc& container = *window.FrameWPSProc1;
    const auto show = [&](TFrameBase* page, const QString& name) {
        container.ShowSubPage(page, PageDirection::Forward);
        save(window, out, name, result);
    };
    window.ShowPage(nullptr, PageDirection::Back);
    window.ShowPage(&container, PageDirection::Forward);
    show(container.FrameWPSPBC1, QStringLiteral("TFrameWPSPBC"));
    const int32_t keptPin = WPSPin;
    WPSPin = 4096;
    show(container.FrameWPSPIN1, QStringLiteral("TFrameWPSPIN"));
    WPSPin = int32_t(4000000000u);
    show(container.FrameWPSPIN1, QStringLiteral("TFrameWPSPIN_noPIN"));
    WPSPin = keptPin;
    container.ShowSubPage(container.FrameWPSProgress1, PageDirection::Forward);
    clock.advance(25000); // 25 of the meter's 50 steps
    save(window, out, QStringLiteral("TFrameWPSProgress"), result);
    container.StepSubPage(false); // stops the progress page's timers
    window.Dispatcher().StopWPSWatch(WPSState::Waiting);
    window.ShowPage(nullptr, PageDirection::Back);
}

} // namespace

ReviewResult RenderReview(const QDir& out) {
    ReviewResult result;
    LoadAppSettings();
    QTemporaryDir folder;
    AppSettings.EULAPath = writeSampleLicence(folder);
    SetPasswordVault(std::make_unique<SampleVault>());
    TFormRes store;

    ManualClock clock;
    MemoryNetwork network(clock);
    platform::OneCardInfo cards({QStringLiteral("review0"),
                                 {0x02, 0, 0, 0, 0, 1},
                                 {{QStringLiteral("192.0.2.10"), QStringLiteral("255.255.255.0")}},
                                 {}});
    SilentDialogs dialogs;
    NoWait noWait;
    DesktopServices desktop;
    desktop.flushArp = [] {};
    TFormMain window(WizardServices{clock, network, cards, noWait, desktop, &dialogs});
    window.show();

    for (TFrameBase* page : window.Pages()) {
        window.ShowPage(nullptr, PageDirection::Back);
        if (!window.ShowPage(page, PageDirection::Forward)) {
            result.problems << QStringLiteral("%1: could not be shown").arg(page->ClassName());
            continue;
        }
        stage(window, page);
        save(window, out, page->ClassName(), result);
    }
    // The steps of the slide pages beyond their first.
    window.ShowPage(window.FrameInstruction1, PageDirection::Forward);
    window.FrameInstruction1->SetStep(5);
    save(window, out, QStringLiteral("TFrameInstruction_5"), result);
    window.ShowPage(window.FrameInstLast1, PageDirection::Forward);
    window.FrameInstLast1->SetStep(2);
    save(window, out, QStringLiteral("TFrameInstLast_2"), result);
    renderLinkDownStates(window, out, result);

    renderSurveyExtras(window, dialogs, out, result);
    renderCreateProf(window, dialogs, out, result);
    renderWPS(window, clock, out, result);

    for (const QString& file : RenderDialogsForReview(out.path()))
        result.written << file;
    SetPasswordVault(nullptr);
    return result;
}
