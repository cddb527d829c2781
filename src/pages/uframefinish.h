#pragma once
#include "wizard/uframebase.h"

// The last page: its buttons (Finish, online registration) belong to the main window.
class TFrameFinish : public TFrameBase {
    Q_OBJECT
public:
    using TFrameBase::TFrameBase;
    void InitPage() override;
};
