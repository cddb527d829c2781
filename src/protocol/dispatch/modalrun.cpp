/*
 * Blocks in a nested event loop until the session emits Finished; a session that isn't running
 * returns at once, because no Finished would come.
 */
#include "protocol/dispatch/modalrun.h"

#include "protocol/dispatch/configsession.h"

#include <QEventLoop>

void EventLoopRunner::Wait(TConfigSession& session) {
    if (!session.IsRunning())
        return;
    QEventLoop loop;
    QObject::connect(&session, &TConfigSession::Finished, &loop, &QEventLoop::quit);
    loop.exec();
}
