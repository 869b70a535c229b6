// The geometry page in headless Chromium: node seite_web.mjs TESTSEITE ORDNER
// Every formula becomes a real MathML element (natively and through MathJax,
// without MathJax errors) and each of the ten worlds is loaded.
import { execFileSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { browserStarten, seiteOeffnen, pruefen } from "../../web/tests/chromium.mjs";

const [programm, ordner] = process.argv.slice(2);
mkdirSync(ordner, { recursive: true });
execFileSync(programm, [ordner]);
const adresse = pathToFileURL(join(ordner, "geometrierechner.htm")).href;
const WELTEN = 10;

async function zustand(seite) {
  await seite.waitForFunction(() => document.documentElement.dataset.orvaloSeite === "fertig",
                              null, { timeout: 180000 });
  return seite.evaluate(() => {
    const MATHML = "http://www.w3.org/1998/Math/MathML";
    return {
      darstellung: window.orvaloSeite.darstellung,
      welten: window.orvaloSeite.welten.length,
      maths: document.getElementsByTagNameNS(MATHML, "math").length,
      praefixReste: Array.from(document.body.getElementsByTagName("*"))
        .filter((e) => e.localName.includes(":")).length,
      dollar: document.body.innerText.includes("$"),
      mjx: document.querySelectorAll("mjx-container mjx-math").length,
      mjxFehler: document.querySelectorAll("mjx-merror").length,
    };
  });
}

const browser = await browserStarten();
try {
  let { seite, fehler } = await seiteOeffnen(browser);
  await seite.goto(adresse);
  let z = await zustand(seite);
  pruefen(z.darstellung === "nativ", "Darstellung: " + z.darstellung);
  pruefen(z.maths > 200, "MathML-Elemente: " + z.maths);
  pruefen(z.praefixReste === 0 && !z.dollar, "Reste: " + JSON.stringify(z));
  pruefen(z.welten === WELTEN, "Welten: " + z.welten);
  await seite.screenshot({ path: join(ordner, "geometrie_nativ.png"), fullPage: true });
  pruefen(fehler.length === 0, "Konsolenfehler: " + fehler.join("\n"));

  ({ seite, fehler } = await seiteOeffnen(browser));
  await seite.goto(adresse + "?orvalo-mathjax=1");
  const mathjax = await zustand(seite);
  pruefen(mathjax.mjx === z.maths && mathjax.mjxFehler === 0, "MathJax: " + JSON.stringify(mathjax));
  pruefen(fehler.length === 0, "Konsolenfehler: " + fehler.join("\n"));
  console.log("Geometrieseite: " + z.maths + " Formeln nativ und mit MathJax, " + z.welten + " Welten");
} finally {
  await browser.close();
}
