/*
 * Placeholder pages keep only a class name, kept as the "pageClass" property, and a background
 * picture name that InitPage applies before the base class's own InitPage runs.
 */
#include "pages/uframeplaceholder.h"

TFramePlaceholder::TFramePlaceholder(PageHost& host, QWidget* parent, const char* className,
                                     const char* background)
    : TFrameBase(host, parent), background_(background) {
    setProperty("pageClass", QString::fromLatin1(className));
}

void TFramePlaceholder::InitPage() {
    // The background is set first, and then the base InitPage runs.
    SetBackground(background_);
    TFrameBase::InitPage();
}

TFramePlaceholderContainer::TFramePlaceholderContainer(PageHost& host, QWidget* parent, const char* className,
                                                       const char* background)
    : TFrameContainer(host, parent), background_(background) {
    setProperty("pageClass", QString::fromLatin1(className));
}

void TFramePlaceholderContainer::InitPage() {
    SetBackground(background_);
    TFrameContainer::InitPage();
}
