// The setup wizard's entry: log, settings, single instance, then the event loop.
#include "app/startup.h"
#include "platform/executable.h"
#include "platform/terminationsignals.h"
#include "settings/udebug.h"
#include "skin/uformres.h"

#include <QApplication>

int main(int argc, char** argv) {
    DebugLog log(platform::executablePath());
    DebugLog::SetInstance(&log);

    QApplication app(argc, argv);
    const auto program = StartProgram();
    if (!program)
        return 0;
    // Pictures are decoded when first shown, so the store costs start-up next to nothing.
    TFormRes formRes;
    // SIGINT/SIGTERM end the event loop normally, so everything is torn down in order.
    platform::OnTerminationSignal(&app, [](int) { QCoreApplication::quit(); });
    return app.exec();
}
