// Headless Chromium for the page tests, with WebGL through SwiftShader,
// local pages allowed to read local files and V8's young generation as in
// the program's browser (gui/webumgebung.cpp).
import { chromium } from "playwright-core";

export async function browserStarten() {
  return chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync",
           "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
           "--allow-file-access-from-files", "--js-flags=--max-semi-space-size=64"],
  });
}

// A page that records console errors and uncaught exceptions.
export async function seiteOeffnen(browser) {
  const seite = await browser.newPage({ viewport: { width: 1000, height: 1400 } });
  const fehler = [];
  seite.on("console", (m) => { if (m.type() === "error") fehler.push(m.text()); });
  seite.on("pageerror", (e) => fehler.push(String(e)));
  return { seite, fehler };
}

export function pruefen(bedingung, meldung) {
  if (!bedingung) throw new Error(meldung);
}
