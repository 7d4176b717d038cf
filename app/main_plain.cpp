// mesk-plain: the same program with no colour sequence in what it shows or writes.
#include "app/entry.h"

int main(int argc, char** argv) { return mesk::mesk_main(argc, argv, true); }
