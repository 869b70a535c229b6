// The equation-system pages in headless Chromium:
//   node gls_seite_web.mjs LINALG_TESTSEITE DATENORDNER AUSGABEORDNER
// Every formula of every page must become a real MathML element (natively)
// and be typeset by MathJax (the branch for Qt 6.4's engine), without MathJax
// errors or console errors. Screenshots land beside the pages.
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { browserStarten, seiteOeffnen, pruefen } from "../../web/tests/chromium.mjs";

const [programm, daten, ordner] = process.argv.slice(2);
const seiten = execFileSync(programm, [daten, ordner], { encoding: "utf8" })
  .trim().split("\n").map((z) => z.split(" ")).map(([name, n]) => ({ name, formeln: Number(n) }));

async function zustand(seite) {
  await seite.waitForFunction(() => document.documentElement.dataset.orvaloSeite === "fertig",
                              null, { timeout: 120000 });
  return seite.evaluate(() => {
    const MATHML = "http://www.w3.org/1998/Math/MathML";
    const maths = Array.from(document.getElementsByTagNameNS(MATHML, "math"));
    return {
      darstellung: window.orvaloSeite.darstellung,
      maths: maths.length,
      leer: maths.filter((m) => { const r = m.getBoundingClientRect(); return r.width < 2 || r.height < 2; }).length,
      praefixReste: Array.from(document.body.getElementsByTagName("*")).filter((e) => e.localName.includes(":")).length,
      mjx: document.querySelectorAll("mjx-container mjx-math").length,
      mjxFehler: document.querySelectorAll("mjx-merror").length,
      text: document.body.innerText,
    };
  });
}

const browser = await browserStarten();
try {
  for (const { name, formeln } of seiten) {
    const url = pathToFileURL(join(ordner, name, "gls.htm")).href;
    let { seite, fehler } = await seiteOeffnen(browser);
    await seite.goto(url);
    let z = await zustand(seite);
    // A page without formulas (a singular system) needs no MathML at all.
    const erwartet = formeln === 0 ? "keine" : "nativ";
    pruefen(z.darstellung === erwartet, name + ": Darstellung " + z.darstellung);
    pruefen(z.maths === formeln, name + ": MathML-Elemente " + z.maths + " statt " + formeln);
    pruefen(z.praefixReste === 0, name + ": m:-Elemente übrig: " + z.praefixReste);
    pruefen(z.text.includes("Lösen des Gleichungssystems mittels Gaußverfahren"), name + ": Überschrift");
    await seite.screenshot({ path: join(ordner, name, "nativ.png"), fullPage: true });
    pruefen(fehler.length === 0, name + ": Konsolenfehler " + fehler.join("\n"));
    await seite.close();
    if (formeln === 0) {
      console.log(name + ": ohne Formeln");
      continue;
    }

    ({ seite, fehler } = await seiteOeffnen(browser));
    await seite.goto(url + "?orvalo-mathjax=1");
    z = await zustand(seite);
    pruefen(z.darstellung === "mathjax", name + ": Darstellung " + z.darstellung);
    pruefen(z.mjx === formeln, name + ": MathJax-Ausgaben " + z.mjx + " statt " + formeln);
    pruefen(z.mjxFehler === 0, name + ": MathJax-Fehler " + z.mjxFehler);
    await seite.screenshot({ path: join(ordner, name, "mathjax.png"), fullPage: true });
    pruefen(fehler.length === 0, name + ": Konsolenfehler " + fehler.join("\n"));
    await seite.close();
    console.log(name + ": " + formeln + " Formeln nativ und mit MathJax");
  }
} finally {
  await browser.close();
}
