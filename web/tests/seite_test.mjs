// The page script on a result page: node seite_test.mjs TESTSEITE_PROGRAMM AUSGABEORDNER WELT.wrl
// Writes the page with the program, opens it in headless Chromium and checks
// that every formula became a real MathML element (natively and through
// MathJax) and that the embedded world was loaded.
import { execFileSync } from "node:child_process";
import { mkdirSync, copyFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { browserStarten, seiteOeffnen, pruefen } from "./chromium.mjs";

const [programm, ordner, welt] = process.argv.slice(2);
mkdirSync(ordner, { recursive: true });
copyFileSync(welt, join(ordner, "tmp1.wrl"));
const datei = join(ordner, "formeln.htm");
execFileSync(programm, [datei, "tmp1.wrl"]);
const FORMELN = 12;

async function zustand(seite) {
  await seite.waitForFunction(() => document.documentElement.dataset.orvaloSeite === "fertig",
                              null, { timeout: 90000 });
  return seite.evaluate(() => {
    const MATHML = "http://www.w3.org/1998/Math/MathML";
    const maths = Array.from(document.getElementsByTagNameNS(MATHML, "math"));
    const praefix = Array.from(document.body.getElementsByTagName("*"))
      .filter((e) => e.localName.includes(":"));
    return {
      darstellung: window.orvaloSeite.darstellung,
      welten: window.orvaloSeite.welten.length,
      maths: maths.length,
      groessen: maths.map((m) => { const r = m.getBoundingClientRect(); return [r.width, r.height]; }),
      bruch: document.getElementsByTagNameNS(MATHML, "mfrac").length,
      wurzel: document.getElementsByTagNameNS(MATHML, "mroot").length,
      tabellen: document.getElementsByTagNameNS(MATHML, "mtable").length,
      summe: document.getElementsByTagNameNS(MATHML, "munderover").length,
      praefixReste: praefix.length,
      mjx: document.querySelectorAll("mjx-container mjx-math").length,
      mjxFehler: document.querySelectorAll("mjx-merror").length,
    };
  });
}

const browser = await browserStarten();
try {
  // Native MathML (Chromium ≥ 109).
  let { seite, fehler } = await seiteOeffnen(browser);
  await seite.goto(pathToFileURL(datei).href);
  let z = await zustand(seite);
  pruefen(z.darstellung === "nativ", "Darstellung: " + z.darstellung);
  pruefen(z.maths === FORMELN, "MathML-Elemente: " + z.maths);
  pruefen(z.praefixReste === 0, "m:-Elemente übrig: " + z.praefixReste);
  pruefen(z.groessen.every(([b, h]) => b > 5 && h > 5), "leere Formel: " + JSON.stringify(z.groessen));
  pruefen(z.bruch >= 4 && z.wurzel === 1 && z.tabellen === 3 && z.summe === 1,
          "Konstrukte: " + JSON.stringify(z));
  pruefen(z.welten === 1, "eingebettete Welten: " + z.welten);
  await seite.screenshot({ path: join(ordner, "nativ.png"), fullPage: true });
  pruefen(fehler.length === 0, "Konsolenfehler: " + fehler.join("\n"));

  // The branch for browsers without MathML (Qt 6.4): MathJax typesets.
  ({ seite, fehler } = await seiteOeffnen(browser));
  await seite.goto(pathToFileURL(datei).href + "?orvalo-mathjax=1");
  z = await zustand(seite);
  pruefen(z.darstellung === "mathjax", "Darstellung: " + z.darstellung);
  pruefen(z.mjx === FORMELN, "MathJax-Ausgaben: " + z.mjx);
  pruefen(z.mjxFehler === 0, "MathJax-Fehler: " + z.mjxFehler);
  await seite.screenshot({ path: join(ordner, "mathjax.png"), fullPage: true });
  pruefen(fehler.length === 0, "Konsolenfehler: " + fehler.join("\n"));

  // A world from elsewhere than this computer is not loaded: a German note
  // takes its box. Native MathML gets a maths font for stretchy brackets.
  const skript = pathToFileURL(join(dirname(fileURLToPath(import.meta.url)), "..", "seite.js")).href;
  const fremd = join(ordner, "fremd.htm");
  writeFileSync(fremd, '<html XMLNS:m="http://www.w3.org/1998/Math/MathML"><head><script src="' + skript +
    '"></script></head><body><p><m:math><m:msup><m:mi>x</m:mi><m:mn>2</m:mn></m:msup></m:math></p><embed WIDTH="300" HEIGHT="200" SRC="http://beispiel.invalid/welt.wrl"></body></html>');
  ({ seite } = await seiteOeffnen(browser));
  await seite.goto(pathToFileURL(fremd).href);
  await seite.waitForFunction(() => document.documentElement.dataset.orvaloSeite === "fertig",
                              null, { timeout: 90000 });
  const hinweis = await seite.evaluate(() => {
    const h = document.querySelector(".orvalo-welt-hinweis");
    const m = document.getElementsByTagNameNS("http://www.w3.org/1998/Math/MathML", "math")[0];
    return { text: h ? h.textContent : "", breite: h ? h.getBoundingClientRect().width : 0,
             schrift: m ? getComputedStyle(m).fontFamily : "" };
  });
  pruefen(hinweis.text.startsWith("Diese 3D-Welt wird nicht angezeigt"), "Hinweis: " + hinweis.text);
  pruefen(Math.round(hinweis.breite) === 300, "Breite des Hinweises: " + hinweis.breite);
  pruefen(hinweis.schrift.includes("DejaVu Math TeX Gyre"), "Formelschrift: " + hinweis.schrift);
  console.log("Seitenskript: " + FORMELN + " Formeln nativ und mit MathJax, 1 Welt, fremde Welt mit Hinweis");
} finally {
  await browser.close();
}
