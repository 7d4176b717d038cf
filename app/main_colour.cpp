// mesk: the colour program.
#include "app/entry.h"

int main(int argc, char** argv) { return mesk::mesk_main(argc, argv, false); }
