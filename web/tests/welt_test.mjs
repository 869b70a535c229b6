// The world page: node welt_test.mjs WELT.wrl BILD.png
// Loads the world through welt.html?welt=…, reads nodes back through X_ITE's
// scene API, and checks that the Script ran and no error was reported.
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { browserStarten, seiteOeffnen, pruefen } from "./chromium.mjs";

const [welt, bild] = process.argv.slice(2);
const weltSeite = pathToFileURL(join(dirname(fileURLToPath(import.meta.url)), "..", "welt.html"));

async function laden(seite, adresse) {
  await seite.goto(weltSeite.href + "?welt=" + encodeURIComponent(adresse));
  await seite.waitForFunction(() => document.documentElement.dataset.welt !== undefined,
                              null, { timeout: 90000 });
  return seite.evaluate(() => document.documentElement.dataset.welt);
}

const browser = await browserStarten();
try {
  const { seite, fehler } = await seiteOeffnen(browser);
  const status = await laden(seite, pathToFileURL(resolve(welt)).href);
  pruefen(status === "geladen", "Status: " + status + " " + fehler.join("\n"));
  const z = await seite.evaluate(async () => {
    const b = window.orvaloBrowser;
    const szene = b.currentScene;
    // The script sets the colour in initialize(); give the event cascade a frame.
    await new Promise((ja) => requestAnimationFrame(() => requestAnimationFrame(ja)));
    const farbe = szene.getNamedNode("FARBE").diffuseColor;
    const kanvas = document.querySelector("x3d-canvas");
    return {
      kugel: szene.getNamedNode("KUGEL").getNodeTypeName(),
      sensor: szene.getNamedNode("SENSOR").getNodeTypeName(),
      farbe: [farbe.r, farbe.g, farbe.b],
      wurzeln: szene.rootNodes.length,
      protos: szene.protos.length,
      breite: kanvas.getBoundingClientRect().width,
      fensterBreite: window.innerWidth,
      rollbar: document.documentElement.scrollHeight > window.innerHeight,
    };
  });
  pruefen(z.kugel === "Transform" && z.sensor === "TouchSensor", "Knoten: " + JSON.stringify(z));
  pruefen(JSON.stringify(z.farbe) === "[0,0,1]", "Skript lief nicht: " + JSON.stringify(z.farbe));
  pruefen(z.protos === 3, "Stellvertreter: " + z.protos);
  pruefen(z.breite === z.fensterBreite && !z.rollbar, "Fenster: " + JSON.stringify(z));
  await seite.screenshot({ path: bild });

  // Interactive: a click on the sphere fires the TouchSensor, the script turns it red.
  await seite.mouse.click(500, 700);
  const rot = await seite.waitForFunction(() => {
    const f = window.orvaloBrowser.currentScene.getNamedNode("FARBE").diffuseColor;
    return f.r === 1 && f.b === 0;
  }, null, { timeout: 10000 }).then(() => true, () => false);
  pruefen(rot, "TouchSensor hat nicht ausgelöst");

  // The shims: fetch of a file: URL and Promise.withResolvers.
  const shims = await seite.evaluate(async () => {
    const text = await (await fetch(location.href.replace(/\?.*$/, ""))).text();
    return text.includes("x3d-canvas") && typeof Promise.withResolvers === "function";
  });
  pruefen(shims, "shims.js wirkt nicht");

  // X_ITE's interest lists in linear time, with its own order of events: an
  // interest added while the list is worked through waits for the next
  // round, one removed meanwhile is not called any more.
  const interessen = await seite.evaluate(() => {
    const feld = new X3D.SFBool(), aufrufe = [];
    const spaet = { melden() { aufrufe.push("spät"); } };
    const weg = { melden() { aufrufe.push("weg"); } };
    const erst = { melden() { aufrufe.push("erst"); feld.removeInterest("melden", weg); feld.addInterest("melden", spaet); } };
    feld.addInterest("melden", erst);
    feld.addInterest("melden", weg);
    feld.processInterests();
    aufrufe.push("|");
    feld.processInterests();
    return { linear: OrvaloWelt.INTERESSEN_LINEAR, aufrufe: aufrufe.join(" ") };
  });
  pruefen(interessen.linear, "Interessenlisten nicht ersetzt (andere X_ITE-Fassung?)");
  pruefen(interessen.aufrufe === "erst | erst spät", "Reihenfolge der Interessen: " + interessen.aufrufe);

  // Tangents only where normal maps can be: none for a VRML 2.0 face set, as
  // ever for an X3D one (X_ITE loads its tangent code on first use).
  const tangenten = await seite.evaluate(async () => {
    const b = window.orvaloBrowser;
    const kasten = async (kopf) => (await b.createX3DFromString(kopf + "\nShape { geometry DEF G IndexedFaceSet" +
      " { coord Coordinate { point [ 0 0 0, 1 0 0, 1 1 0 ] } coordIndex [ 0 1 2 -1 ] } }")).getNamedNode("G").getValue();
    const vrml = await kasten("#VRML V2.0 utf8"), x3d = await kasten("#X3D V3.3 utf8");
    for (let i = 0; i < 100 && !x3d.tangents.length; ++i) await new Promise((ja) => setTimeout(ja, 50));
    return { vrml: vrml.tangents.length, x3d: x3d.tangents.length, ecken: vrml.vertices.length };
  });
  pruefen(tangenten.ecken > 0 && tangenten.vrml === 0 && tangenten.x3d > 0, "Tangenten: " + JSON.stringify(tangenten));
  pruefen(fehler.length === 0, "Konsolenfehler: " + fehler.join("\n"));

  // Only local files: an http address is refused.
  const { seite: fremd, fehler: fremdFehler } = await seiteOeffnen(browser);
  const fremdStatus = await laden(fremd, "http://127.0.0.1:9/welt.wrl");
  pruefen(fremdStatus === "fehler" && fremdFehler.some((t) => t.includes("Nur lokale Welten")),
          "fremde Adresse: " + fremdStatus);
  console.log("Weltseite: Knoten gelesen, Skript lief, 3 Stellvertreter");
} finally {
  await browser.close();
}
