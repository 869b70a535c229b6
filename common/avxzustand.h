#pragma once
// The upper halves of the AVX registers. Loading Qt WebEngine's library
// leaves them marked as in use, and code that uses them without a
// vzeroupper afterwards does the same; until something clears them, every
// SSE instruction of the ordinary x86-64 code pays for merging them: sin()
// about 20 times slower, a model update of 1,000 lines about 1.25 times
// (bench/avx_webengine_bench.cpp). One vzeroupper ends that.
//
// Harmless anywhere: without AVX (or on other processors) it does nothing,
// with AVX it costs about a nanosecond. trivox calls it first thing in
// main() and, through gui/avxfilter.h, at the start of every event.

namespace orvalo {

void AvxOberhaelftenLeeren();

// True when the processor and the system support AVX (so there is a state
// to clear).
bool AvxVorhanden();

}  // namespace orvalo
