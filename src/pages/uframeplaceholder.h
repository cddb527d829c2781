#pragma once
#include "wizard/uframebase.h"

// A page of the page graph whose controls are not built yet: its class name (for its INI section
// and review picture) and its background, nothing else.
class TFramePlaceholder : public TFrameBase {
    Q_OBJECT
public:
    TFramePlaceholder(PageHost& host, QWidget* parent, const char* className, const char* background);
    void InitPage() override;

private:
    const char* background_;
};

// The same for a container page: no sub-pages yet, so Next stays and Back leaves it.
class TFramePlaceholderContainer : public TFrameContainer {
    Q_OBJECT
public:
    TFramePlaceholderContainer(PageHost& host, QWidget* parent, const char* className,
                               const char* background);
    void InitPage() override;
    bool StepSubPage(bool forward) override { return !forward; }

protected:
    TFrameBase* NextSubPage(TFrameBase*, bool& isLast) override {
        isLast = false;
        return nullptr;
    }
    TFrameBase* FirstSubPage() const override { return nullptr; }

private:
    const char* background_;
};
