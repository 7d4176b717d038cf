// The random generator of the program; every draw goes through here so that
// tests can fix it.
#pragma once
#include <cstdint>

namespace mesk {

void mesk_srand(int64_t seed);  // keeps the low 32 bits, as srand does
int mesk_rand();

}  // namespace mesk
