// The program's life from its entry point to its exit.
#pragma once

namespace mesk {

// Runs the whole program; plain leaves every colour sequence out.
int mesk_main(int argc, char** argv, bool plain);

}  // namespace mesk
