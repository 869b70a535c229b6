// School formulas in the browser: node schulformeln_test.mjs SCHULSEITE_PROGRAMM AUSGABEORDNER
// Every formula of the page is typeset natively without <merror> and, with
// MathJax forced, without any MathJax error node.
import { execFileSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { browserStarten, seiteOeffnen, pruefen } from "../../web/tests/chromium.mjs";

const [programm, ordner] = process.argv.slice(2);
mkdirSync(ordner, { recursive: true });
const datei = join(ordner, "schulformeln.htm");
execFileSync(programm, [datei]);

async function zustand(seite) {
  await seite.waitForFunction(() => document.documentElement.dataset.orvaloSeite === "fertig",
                              null, { timeout: 120000 });
  return seite.evaluate(() => {
    const MATHML = "http://www.w3.org/1998/Math/MathML";
    const absaetze = document.body.getElementsByTagName("p").length;
    const fehlerText = Array.from(document.querySelectorAll("mjx-merror"))
      .map((e) => (e.getAttribute("data-mjx-error") || e.textContent)).slice(0, 5);
    return {
      darstellung: window.orvaloSeite.darstellung,
      absaetze,
      maths: document.getElementsByTagNameNS(MATHML, "math").length,
      merror: document.getElementsByTagNameNS(MATHML, "merror").length,
      mjx: document.querySelectorAll("mjx-container mjx-math").length,
      mjxFehler: document.querySelectorAll("mjx-merror").length,
      fehlerText,
    };
  });
}

const browser = await browserStarten();
try {
  let { seite, fehler } = await seiteOeffnen(browser);
  await seite.goto(pathToFileURL(datei).href);
  let z = await zustand(seite);
  pruefen(z.maths === z.absaetze && z.maths >= 60, "MathML-Elemente: " + JSON.stringify(z));
  pruefen(z.merror === 0, "merror: " + z.merror);
  pruefen(fehler.length === 0, "Konsolenfehler: " + fehler.join("\n"));

  ({ seite, fehler } = await seiteOeffnen(browser));
  await seite.goto(pathToFileURL(datei).href + "?orvalo-mathjax=1");
  z = await zustand(seite);
  pruefen(z.darstellung === "mathjax", "Darstellung: " + z.darstellung);
  pruefen(z.mjx === z.absaetze, "MathJax-Ausgaben: " + z.mjx + " von " + z.absaetze);
  pruefen(z.mjxFehler === 0, "MathJax-Fehler: " + z.mjxFehler + " " + JSON.stringify(z.fehlerText));
  await seite.screenshot({ path: join(ordner, "mathjax.png"), fullPage: true });
  pruefen(fehler.length === 0, "Konsolenfehler: " + fehler.join("\n"));
  console.log("Schulformeln: " + z.absaetze + " Formeln nativ und mit MathJax ohne Fehler");
} finally {
  await browser.close();
}
