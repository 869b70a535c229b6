#pragma once
// Process set-up that the embedded web engine needs before QApplication
// exists. Every program with a browser control (trivox, quillon) calls
// WebUmgebungEinrichten() first thing in main().
//  - WebGL: Chromium refuses most software GL drivers unless the GPU block
//    list is ignored, so "--ignore-gpu-blocklist" goes into
//    QTWEBENGINE_CHROMIUM_FLAGS when the user has not set that variable.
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
