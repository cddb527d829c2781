/*
 * Gives every wizard page a skinned background picture, INI captions and a PrevPage link, and lets
 * a container page run its sub-pages with the same enter, shown, leave and hidden calls. Entering
 * forward records where a page came from, and leaving back forgets it, so Back retraces the
 * forward path. A container keeps a list of sub-pages and a table of steps, shows one sub-page at
 * a time through ShowSubPage, and tells through StepSubPage when the container itself is to be
 * left.
 */
#include "wizard/uframebase.h"

#include "settings/uutility.h"
#include "wizard/skinning.h"

TFrameBase::TFrameBase(PageHost& host, TRunValues& run, QWidget* parent)
    : QWidget(parent), host_(host), run_(run) {
    ImgBG = new TSkinImage(this);
    ImgBG->setObjectName(QStringLiteral("ImgBG"));
    SetOwnsComponents(this);
}

QString TFrameBase::ClassName() const {
    const QVariant placeholder = property("pageClass");
    // When a "pageClass" property is set, it replaces the C++ class name, so a page can read its
    // captions from an INI section other than its class's.
    return placeholder.isValid() ? placeholder.toString() : QString::fromLatin1(metaObject()->className());
}

void TFrameBase::SetBackground(const char* holderName) {
    ImgBG->SetPicture(QString::fromLatin1(holderName));
    // The picture is sized to the page only here, and a later resize does not follow it. The
    // opacity check therefore runs again on resize, and lower() keeps the picture beneath the
    // page's controls.
    ImgBG->setGeometry(rect());
    ImgBG->lower();
    KeepOpaqueWhereCovered();
}

// A page whose background covers it is opaque to the window: what lies under it, the window's
// own background among it, is then neither painted nor decoded (a full-window picture, 30 ms at
// scale 2).
void TFrameBase::KeepOpaqueWhereCovered() {
    // A 750x564 page whose picture was placed at 750x564 counts as covered. Grown to 800 wide, or
    // with no picture name, it does not, and the window shows through again.
    const bool covered = !ImgBG->PictureName().isEmpty() && ImgBG->geometry().contains(rect());
    if (testAttribute(Qt::WA_OpaquePaintEvent) != covered)
        setAttribute(Qt::WA_OpaquePaintEvent, covered);
}

void TFrameBase::showEvent(QShowEvent* event) {
    KeepOpaqueWhereCovered();
    QWidget::showEvent(event);
}

void TFrameBase::resizeEvent(QResizeEvent* event) {
    KeepOpaqueWhereCovered();
    QWidget::resizeEvent(event);
}

void TFrameBase::InitPage() {
    LocalizeFromSettings(this, ClassName());
}

bool TFrameBase::EnterPage(TFrameBase* from, PageDirection direction) {
    // Only forward entries record PrevPage, so coming back into a page keeps the page it was first
    // reached from.
    if (direction == PageDirection::Forward)
        PrevPage = from;
    return true;
}

void TFrameBase::PageShown(TFrameBase*, PageDirection) {}

bool TFrameBase::LeavePage(TFrameBase*, PageDirection direction) {
    if (direction == PageDirection::Back)
        PrevPage = nullptr;
    return true;
}

void TFrameBase::PageHidden(TFrameBase*, PageDirection) {}

void PlaceRow(PageHost& host, ButtonRow row) {
    for (const ButtonPlacement& placement : row)
        host.PlaceButton(placement.button, placement.slot, true, placement.visible);
}

// ---- Containers ----------------------------------------------------------------------------

TFrameContainer::TFrameContainer(PageHost& host, TRunValues& run, QWidget* parent, QSize subPageSize)
    : TFrameBase(host, run, parent), subPageSize_(subPageSize) {}

// Containers that add their pages themselves after MakeSubPage would list them twice.
void TFrameContainer::AddSubPage(TFrameBase* page) {
    if (!subPages_.contains(page))
        subPages_ << page;
}

void TFrameContainer::InitPage() {
    for (TFrameBase* page : std::as_const(subPages_)) {
        page->InitPage();
        page->hide();
    }
    CurrentSubPage = nullptr;
    TFrameBase::InitPage();
}

bool TFrameContainer::EnterPage(TFrameBase* from, PageDirection direction) {
    if (direction == PageDirection::Forward)
        if (TFrameBase* entry = EntrySubPage())
            ShowSubPage(entry, PageDirection::Forward);
    return TFrameBase::EnterPage(from, direction);
}

// The first step whose from matches wins, and pick, when set, takes precedence over to. With steps
// {A to B} and {B, leaves}: from A this gives B with isLast false, from B it gives null with
// isLast true, and from C it gives null with no move.
TFrameBase* TFrameContainer::NextSubPage(TFrameBase* current, bool& isLast) {
    isLast = false;
    for (const SubPageStep& step : steps_) {
        if (step.from != current)
            continue;
        isLast = step.leaves;
        return step.pick ? step.pick() : step.to;
    }
    return nullptr;
}

bool TFrameContainer::ShowSubPage(TFrameBase* page, PageDirection direction) {
    // The veto is checked before anything is hidden. A null page hides the current sub-page and
    // leaves none current.
    if (page && !page->EnterPage(CurrentSubPage, direction))
        return false;
    TFrameBase* old = CurrentSubPage;
    if (old) {
        old->hide();
        old->PageHidden(page, direction);
    }
    if (page) {
        page->show();
        page->raise();
        page->update();
        page->PageShown(old, direction);
    }
    CurrentSubPage = page;
    Host().SubPageShown(this);
    if (page)
        Host().FocusPageStart(page);
    return true;
}

bool TFrameContainer::StepSubPage(bool forward) {
    if (!CurrentSubPage)
        return true;
    if (forward) {
        if (!CurrentSubPage->LeavePage(nullptr, PageDirection::Forward))
            return false;
        bool isLast = false;
        TFrameBase* next = NextSubPage(CurrentSubPage, isLast);
        if (isLast)
            return true;
        if (next)
            ShowSubPage(next, PageDirection::Forward);
        return false;
    }
    // PrevPage is read first because LeavePage going back clears it.
    TFrameBase* previous = CurrentSubPage->PrevPage;
    if (!CurrentSubPage->LeavePage(nullptr, PageDirection::Back))
        return false;
    // Back from the first sub-page, or from one never entered forward, leaves the container.
    if (!previous || CurrentSubPage == FirstSubPage())
        return true;
    ShowSubPage(previous, PageDirection::Back);
    return false;
}
