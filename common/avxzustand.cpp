#include "common/avxzustand.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace orvalo {

#if defined(__x86_64__) || defined(__i386__)

namespace {

// Only this function is compiled for AVX; the rest of the program stays
// generic x86-64 and never runs it on a processor without AVX.
__attribute__((target("avx"))) void VzeroUpper() { _mm256_zeroupper(); }

// libgcc checks that the system saves the AVX state (OSXSAVE and XCR0)
// before it reports AVX.
const bool kAvx = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx") != 0;
}();

}  // namespace

bool AvxVorhanden() { return kAvx; }

void AvxOberhaelftenLeeren() {
  if (kAvx) VzeroUpper();
}

#else

bool AvxVorhanden() { return false; }
void AvxOberhaelftenLeeren() {}

#endif

}  // namespace orvalo
