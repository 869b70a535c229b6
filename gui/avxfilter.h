#pragma once
// Every event of the window thread starts with the upper halves of the AVX
// registers cleared (common/avxzustand.h). Whatever leaves them in use on
// the window thread (the web engine's library when it loads, a GL driver or
// plug-in that runs there), a click, key or timer that then starts a model
// update, an evaluation or a result page runs its SSE code at full speed.
// One filter instead of a call in every window: it also covers windows and
// entry points added later; it costs about 7 ns per event.
class QCoreApplication;

namespace orvalo {

// Clears them now (the web engine's library leaves them in use when it
// loads) and at the start of every event of the application.
void AvxFilterEinrichten(QCoreApplication& anwendung);

}  // namespace orvalo
