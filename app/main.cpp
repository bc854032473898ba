/*
 * Hands the command line to RunApp and returns its exit code.
 */
#include "app/App.h"

int main(int argc, char** argv) {
    return lw::RunApp(argc, argv);
}
