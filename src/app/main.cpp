/*
 * Runs the wizard with no hooks and returns its exit status.
 */
#include "app/runsetup.h"

int main(int argc, char** argv) {
    return RunSetup(argc, argv);
}
