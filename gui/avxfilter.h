#pragma once
// Every event of the window thread starts with the upper halves of the AVX
// registers cleared (common/avxzustand.h). The web engine runs on the window
// thread and leaves them in use; a click, key or timer that then starts a
// model update, an evaluation or a result page would run its SSE code
// several times slower. Cleared once per event, every window gets that
// without a call of its own; the cost is about a nanosecond per event.
class QCoreApplication;

namespace orvalo {

void AvxFilterEinrichten(QCoreApplication& anwendung);

}  // namespace orvalo
