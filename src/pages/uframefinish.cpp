/*
 * Sets the finish picture and its screen-reader text, then runs the base setup.
 */
#include "pages/uframefinish.h"

#include "wizard/skinning.h"

void TFrameFinish::InitPage() {
    SetBackground("ImgFrBgFinish");
    SetAccessibleText(ImgBG, ClassName(), tr("The adapter is set up"));
    TFrameBase::InitPage();
}
