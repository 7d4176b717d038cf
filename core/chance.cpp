/*
 * Passes the program's seeds and draws straight to srand and rand.
 */
#include "core/chance.h"

#include <cstdlib>

namespace mesk {

void mesk_srand(int64_t seed) { std::srand(static_cast<unsigned>(seed)); }

int mesk_rand() { return std::rand(); }

}  // namespace mesk
