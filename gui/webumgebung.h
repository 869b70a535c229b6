#pragma once
// Process set-up that the embedded web engine needs before QApplication
// exists. Every program with a browser control (trivox, quillon) calls
// WebUmgebungEinrichten() first thing in main().
//  - WebGL: Chromium refuses most software GL drivers unless the GPU block
//    list is ignored, so "--ignore-gpu-blocklist" goes into
//    QTWEBENGINE_CHROMIUM_FLAGS when the user has not set that variable.
//  - A world of a thousand script lines builds some hundred thousand
//    JavaScript objects that all live on: with V8's young generation at
//    64 MB ("--js-flags=--max-semi-space-size=64", default 16) they are
//    moved less often (the build of such a world: 9 s → 7.5 s, measured
//    with bench/welt_anzeige). The pages' tests and benchmarks start
//    Chromium with the same flag.
//  - Chromium's sandbox cannot start as root: only then it is switched off.
//  - The web engine shares OpenGL contexts with the widgets.
#include <QString>

namespace orvalo {

void WebUmgebungEinrichten();

// The values WebUmgebungEinrichten() would set, for a given state of the
// environment: empty when the variable is to be left alone.
QString ChromiumFlagsFuer(bool flagsGesetzt);
QString SandboxAbschaltenFuer(bool alsRoot, bool sandboxGesetzt);

}  // namespace orvalo
