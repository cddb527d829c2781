// setup-bench: Setup with the start-up benchmark's measurements and the whole-program checks'
// key hook, each off unless its environment variable is set (bench/startup/README.md).
#include "app/runsetup.h"
#include "bench.h"
#include "checkhooks.h"
#include "shell/uformmain.h"

int main(int argc, char** argv) {
    return RunSetup(argc, argv, {[](TFormMain& window) {
                        InstallBenchHooks(window);
                        InstallCheckHooks(window);
                    }});
}
