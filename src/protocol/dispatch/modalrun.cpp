#include "protocol/dispatch/modalrun.h"

#include "protocol/dispatch/uformprogress.h"

#include <QEventLoop>

void EventLoopRunner::Wait(TProgressChain& chain) {
    if (!chain.IsRunning())
        return;
    QEventLoop loop;
    QObject::connect(&chain, &TProgressChain::Finished, &loop, &QEventLoop::quit);
    loop.exec();
}
