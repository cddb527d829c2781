// The page protocol one level down: a container's sub-pages, the veto, and Back retracing the
// path that Next took; the INI names the pages and dialogs answer to.
#include "pages/uframelicense.h"
#include "pages/uframewelcome.h"
#include "settings/runvalues.h"
#include "settings/uthreadini.h"
#include "wizard/uformchangepw.h"
#include "wizard/uformmsgwps.h"
#include "wizard/uformpassword.h"
#include "wizard/uformselsecurity.h"
#include "wizard/uformwarning.h"
#include "wizard/uformweplevel.h"
#include "wizard_fixture.h"

#include <QCheckBox>
#include <QFile>

#include <map>

namespace {

// A sub-page that records its operations and can refuse to be left forward.
class RecordingPage : public TFrameBase {
public:
    RecordingPage(PageHost& host, TRunValues& run, QWidget* parent, QString name, QStringList& journal)
        : TFrameBase(host, run, parent), journal_(journal) {
        setObjectName(std::move(name));
    }
    bool EnterPage(TFrameBase* from, PageDirection direction) override {
        journal_ << objectName() + QStringLiteral(" enter");
        return TFrameBase::EnterPage(from, direction);
    }
    bool LeavePage(TFrameBase* to, PageDirection direction) override {
        journal_ << objectName() + QStringLiteral(" leave");
        if (direction == PageDirection::Forward && vetoForward)
            return false;
        return TFrameBase::LeavePage(to, direction);
    }
    bool vetoForward = false;

private:
    QStringList& journal_;
};

// First -> (Short | Long by `takeLong`) -> Last; Last is the end of the container.
class ThreeStepContainer : public TFrameContainer {
public:
    ThreeStepContainer(PageHost& host, TRunValues& run, QWidget* parent, QStringList& journal)
        : TFrameContainer(host, run, parent) {
        for (const char* name : {"First", "Short", "Long", "Last"}) {
            auto* page = new RecordingPage(host, run, this, QString::fromLatin1(name), journal);
            AddSubPage(page);
            pages << page;
        }
        SetFirstSubPage(pages[0]);
        SetSubPageSteps({
            {pages[0], nullptr, [this]() -> TFrameBase* { return takeLong ? pages[2] : pages[1]; }},
            {pages[1], pages[3]},
            {pages[2], pages[3]},
            {pages[3], nullptr, {}, true},
        });
    }
    QList<RecordingPage*> pages;
    bool takeLong = false;
};

class Containers : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        openWindow();
        container = new ThreeStepContainer(*window, run, window.get(), journal);
        container->setGeometry(0, 0, 750, 564);
        container->InitPage();
        container->hide();
        ASSERT_TRUE(window->ShowPage(container, PageDirection::Forward));
    }
    QString shown() const {
        return container->CurrentSubPage ? container->CurrentSubPage->objectName() : QString();
    }

    ThreeStepContainer* container = nullptr;
    QStringList journal;
};

TEST_F(Containers, ForwardFollowsTheTableAndBackRetracesThePathTaken) {
    struct Case {
        bool takeLong;
        const char* middle;
    };
    for (const Case c : {Case{false, "Short"}, Case{true, "Long"}}) {
        container->takeLong = c.takeLong;
        container->ShowSubPage(container->pages[0], PageDirection::Forward);
        EXPECT_FALSE(container->StepSubPage(true));
        EXPECT_EQ(shown(), c.middle);
        EXPECT_FALSE(container->StepSubPage(true));
        EXPECT_EQ(shown(), "Last");
        EXPECT_TRUE(container->StepSubPage(true)) << "past the last sub-page the container is left";

        EXPECT_FALSE(container->StepSubPage(false));
        EXPECT_EQ(shown(), c.middle) << "Back goes to the page Next came from";
        EXPECT_FALSE(container->StepSubPage(false));
        EXPECT_EQ(shown(), "First");
        EXPECT_TRUE(container->StepSubPage(false)) << "Back on the first sub-page leaves the container";
    }
}

TEST_F(Containers, AVetoKeepsTheSubPageAndOnlyOneSubPageShows) {
    container->pages[0]->vetoForward = true;
    journal.clear();
    EXPECT_FALSE(container->StepSubPage(true));
    EXPECT_EQ(shown(), "First");
    EXPECT_EQ(journal, QStringList{"First leave"}) << "nothing is entered after a veto";
    container->pages[0]->vetoForward = false;
    container->StepSubPage(true);
    int visible = 0;
    for (RecordingPage* page : container->pages)
        visible += page->isVisible();
    EXPECT_EQ(visible, 1);
}

// The page graph gives a container's row per sub-page by the sub-page's name: a name its container
// lacks would leave the container's other row on that sub-page.
class SubPageRowNames : public WizardFixture {};

TEST_F(SubPageRowNames, EachNamesASubPageOfItsContainer) {
    openWindow();
    for (const SubPageRow& row : SubPageRows()) {
        SCOPED_TRACE(row.subPage);
        const auto* container = qobject_cast<const TFrameContainer*>(window->Page(row.page));
        ASSERT_NE(container, nullptr);
        QStringList names;
        for (const TFrameBase* page : container->SubPages())
            names << page->objectName();
        EXPECT_TRUE(names.contains(QLatin1String(row.subPage)));
    }
}

// ---- INI overrides reach every page -------------------------------------------------------------

class PageOverrides : public WizardFixture {};

TEST_F(PageOverrides, CaptionsAndPositionsOfPageControlsComeFromTheIni) {
    writeIni("TFrameLicense", "ChkAccept", "Einverstanden");
    writeIni("FormMain_FrameWelcome1_CtrlPos", "BtnStart", "100,120");
    openWindow();
    EXPECT_EQ(window->FrameLicense1->ChkAccept->text(), "Einverstanden");
    EXPECT_EQ(window->FrameWelcome1->BtnStart->pos(), QPoint(100, 120));
}

// ---- The names a user's INI can set ------------------------------------------------------------

// Section and key names follow class and object names, so renaming one silently drops what a
// user's file sets under the old name. The list holds every name looked up while the window, its
// pages and the dialogs are built; INI_NAMES_UPDATE=1 writes it anew after a deliberate change.
class IniNames : public WizardFixture {
protected:
    struct Name {
        QString section;
        QString key;
    };
    // By section and key folded to one case, as the INI compares them; grouped by section.
    using NameSet = std::map<QString, Name>;

    static QString Folded(const Name& name) {
        return (name.section + QLatin1Char('\n') + name.key).toCaseFolded();
    }
    static constexpr char kListHeader[] =
        "; Every INI section and key looked up while the wizard's window, pages and dialogs are built\n"
        "; (container_test.cpp, IniNames). A name that goes drops what users set under it.\n";

    // "[section]" lines, each followed by its keys; ";" starts a comment line.
    static NameSet ReadList(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(path);
        NameSet names;
        QString section;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
                section = line.mid(1, line.size() - 2);
            else if (!line.isEmpty() && !line.startsWith(QLatin1Char(';')))
                names.emplace(Folded({section, line}), Name{section, line});
        }
        return names;
    }
    static void WriteList(const QString& path, const NameSet& names) {
        QString text = QString::fromLatin1(kListHeader);
        QString section;
        for (const auto& [folded, name] : names) {
            if (section.isEmpty() || name.section.toCaseFolded() != section.toCaseFolded())
                text += QLatin1Char('[') + name.section + QStringLiteral("]\n");
            section = name.section;
            text += name.key + QLatin1Char('\n');
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
        file.write(text.toUtf8());
    }
    static QString Lines(const NameSet& names) {
        QString text;
        for (const auto& [folded, name] : names)
            text += QStringLiteral("  [%1] %2\n").arg(name.section, name.key);
        return text;
    }

    // Every dialog the wizard opens, as it makes them; the window made the progress dialog and
    // the one for another device itself.
    void BuildTheDialogs() {
        window->Console();
        TFormPassword password(window.get());
        TFormChangePW changePassword(window.get());
        for (const WarningKind kind : kWarningKinds) {
            TFormWarning warning(window.get());
            warning.PrepareKind(kind);
        }
        TFormMsgAdapterWPS adapterWPS(window.get());
        TFormMsgRouterWPS routerWPS(window.get());
        TFormSelSecurity security(dialogs, run.WirelessProfile, window.get());
        TFormWEPLevel wepLevel(&security);
    }
};

TEST_F(IniNames, NoNameTheIniCouldSetDisappearsOrAppearsUnlisted) {
    NameSet seen;
    ThreadIni::Locked(*AppSettings.Ini)
        .file()
        .SetLookupObserver([&](const QString& section, const QString& key) {
            // An unnamed control cannot be named by a file; Qt's own children are named by Qt.
            if (!key.isEmpty() && !key.startsWith(QLatin1String("qt_")))
                seen.emplace(Folded({section, key}), Name{section, key});
        });
    openWindow();
    BuildTheDialogs();
    ThreadIni::Locked(*AppSettings.Ini).file().SetLookupObserver(nullptr);
    ASSERT_FALSE(seen.empty());

    const QString path = QString::fromUtf8(INI_NAMES_FILE);
    if (qEnvironmentVariableIsSet("INI_NAMES_UPDATE"))
        WriteList(path, seen);
    const NameSet listed = ReadList(path);
    NameSet gone;
    NameSet added;
    for (const auto& [folded, name] : listed)
        if (!seen.contains(folded))
            gone.emplace(folded, name);
    for (const auto& [folded, name] : seen)
        if (!listed.contains(folded))
            added.emplace(folded, name);
    EXPECT_TRUE(gone.empty()) << "no longer looked up, so what a user's INI sets under them is lost "
                                 "(keep the old name, or take it off the list on purpose):\n"
                              << qPrintable(Lines(gone));
    EXPECT_TRUE(added.empty()) << "looked up but not on the list " << qPrintable(path) << ":\n"
                               << qPrintable(Lines(added));
}

} // namespace
