// The page protocol one level down: a container's sub-pages, the veto, and Back retracing the
// path that Next took.
#include "pages/uframelicense.h"
#include "pages/uframewelcome.h"
#include "settings/runvalues.h"
#include "wizard_fixture.h"

#include <QCheckBox>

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

} // namespace
