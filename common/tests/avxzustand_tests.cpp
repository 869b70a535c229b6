// Clearing the upper halves of the AVX registers: after a 256-bit write the
// processor reports them in use (XINUSE bit 2), after the call no longer.
#include <gtest/gtest.h>

#include "common/avxzustand.h"

#if defined(__x86_64__)
#include <cpuid.h>

namespace orvalo {
namespace {

bool XInUseLesbar() {
  unsigned a, b, c, d;
  return AvxVorhanden() && __get_cpuid_count(0xD, 1, &a, &b, &c, &d) && (a & 4);
}

unsigned XInUse() {
  unsigned lo, hi;
  asm volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
  return lo;
}

// One 256-bit write without a vzeroupper after it (in a function not
// compiled for AVX, so that the compiler adds none).
void ObereHaelfteBenutzen() {
  asm volatile("vpcmpeqd %%xmm9, %%xmm9, %%xmm9\n\tvinsertf128 $1, %%xmm9, %%ymm8, %%ymm8" ::
                   : "xmm8", "xmm9");
}

TEST(AvxZustand, LeerenBeendetDieBenutzung) {
  if (!XInUseLesbar()) GTEST_SKIP() << "Prozessor ohne AVX oder ohne XINUSE";
  ObereHaelfteBenutzen();
  EXPECT_TRUE(XInUse() & 4);
  AvxOberhaelftenLeeren();
  EXPECT_FALSE(XInUse() & 4);
}

}  // namespace
}  // namespace orvalo

#endif
