#pragma once
// The upper halves of the AVX registers. Code that uses them and does not
// clear them afterwards (the web engine on the window thread does so) leaves
// them marked as in use; from then on every SSE instruction of the ordinary
// x86-64 code pays for merging them: sin() about 30 times slower, a model
// update of 1,000 lines about 1.5 times. One vzeroupper ends that.
//
// Call AvxOberhaelftenLeeren() where the window thread starts heavy numeric
// work. Harmless anywhere: without AVX (or on other processors) it does
// nothing, with AVX it costs about a nanosecond.

namespace orvalo {

void AvxOberhaelftenLeeren();

// True when the processor and the system support AVX (so there is a state
// to clear).
bool AvxVorhanden();

}  // namespace orvalo
