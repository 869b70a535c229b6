// A compiled world in the world page, clicked like a user would:
//   node welt_klick_test.mjs KOMPILIERER SKRIPT.wrs AUSGABEORDNER
// Compiles the script with `KOMPILIERER --compile` (trivox or the kit's test tool), loads the world through
// web/welt.html?welt=<file URL>, finds the switch button (magenta) and the
// rotation button (cyan) on the screenshot, clicks them on the canvas and
// reads back through X_ITE's scene API that group 1 is hidden and group 2
// turned; once more after the world changed in place.
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { browserStarten, seiteOeffnen, pruefen } from "../../web/tests/chromium.mjs";

const [trivox, skript, ausgabe] = process.argv.slice(2);
const hier = dirname(fileURLToPath(import.meta.url));
const weltSeite = pathToFileURL(join(hier, "..", "..", "web", "welt.html"));
const welt = resolve(ausgabe, "welt_klick.wrl");

execFileSync(trivox, ["--compile", skript, "--output", welt], { stdio: "inherit" });

// Centre of the pixels of one colour on a PNG screenshot, decoded in the page.
async function farbMitte(seite, png, passt) {
  const pixel = await seite.evaluate(async ({ daten, regel }) => {
    const bild = await createImageBitmap(await (await fetch("data:image/png;base64," + daten)).blob());
    const leinwand = new OffscreenCanvas(bild.width, bild.height);
    const k = leinwand.getContext("2d");
    k.drawImage(bild, 0, 0);
    const d = k.getImageData(0, 0, bild.width, bild.height).data;
    const test = new Function("r", "g", "b", "return " + regel);
    let sx = 0, sy = 0, n = 0;
    for (let i = 0; i < d.length; i += 4) {
      if (!test(d[i], d[i + 1], d[i + 2])) continue;
      const p = i / 4;
      sx += p % bild.width; sy += Math.floor(p / bild.width); ++n;
    }
    return n ? { x: sx / n, y: sy / n, n } : null;
  }, { daten: png.toString("base64"), regel: passt });
  return pixel;
}

// An SFVec3f or SFRotation field of a named node as an array of numbers.
async function szenenWert(seite, name, feld, laenge = 3) {
  return seite.evaluate(({ name, feld, laenge }) => {
    const f = window.orvaloBrowser.currentScene.getNamedNode(name)[feld];
    return Array.from({ length: laenge }, (_, i) => f[i]);
  }, { name, feld, laenge });
}

const browser = await browserStarten();
try {
  const { seite, fehler } = await seiteOeffnen(browser);
  await seite.setViewportSize({ width: 1000, height: 700 });
  await seite.goto(weltSeite.href + "?welt=" + encodeURIComponent(pathToFileURL(welt).href));
  await seite.waitForFunction(() => document.documentElement.dataset.welt !== undefined,
                              null, { timeout: 90000 });
  const status = await seite.evaluate(() => document.documentElement.dataset.welt);
  pruefen(status === "geladen", "Welt nicht geladen: " + status + "\n" + fehler.join("\n"));
  const knoten = await seite.evaluate(() => {
    const s = window.orvaloBrowser.currentScene;
    return ["kegel1", "Gruppe1", "Gruppe2", "Schalter1", "BeruehrungEin1", "TasterRotation1", "Drehen2"]
      .map((n) => n + ":" + s.getNamedNode(n).getNodeTypeName());
  });
  console.log("Knoten: " + knoten.join(" "));
  // Switch and rotation button, clicked where they are drawn; `runde` names
  // the screenshots.
  async function klicken(runde) {
    await seite.waitForTimeout(1500);  // let the first frames render
    const vorher = await seite.screenshot({ path: join(ausgabe, `welt_klick_vorher${runde}.png`) });
    pruefen(JSON.stringify(await szenenWert(seite, "Gruppe1", "scale")) === "[1,1,1]", "Gruppe 1 nicht sichtbar");
    const kegel = await farbMitte(seite, vorher, "r > 200 && g > 70 && g < 170 && b < 60");
    pruefen(kegel && kegel.n > 500, "Kegel nicht zu sehen: " + JSON.stringify(kegel));

    // The switch: a real click on the canvas where the magenta button is drawn.
    const knopf = await farbMitte(seite, vorher, "r > 120 && b > 120 && g < 80");
    pruefen(knopf && knopf.n > 50, "Schalter nicht gefunden: " + JSON.stringify(knopf));
    await seite.mouse.click(knopf.x, knopf.y);
    const versteckt = await seite.waitForFunction(() => {
      const s = window.orvaloBrowser.currentScene.getNamedNode("Gruppe1").scale;
      return s[0] === 0 && s[1] === 0 && s[2] === 0;
    }, null, { timeout: 10000 }).then(() => true, () => false);
    pruefen(versteckt, "Schalter hat Gruppe 1 nicht versteckt: " + JSON.stringify(await szenenWert(seite, "Gruppe1", "scale")));

    // The rotation button turns group 2 by 45° about the vertical axis.
    const taster = await farbMitte(seite, vorher, "g > 120 && b > 120 && r < 80");
    pruefen(taster && taster.n > 50, "Drehtaster nicht gefunden: " + JSON.stringify(taster));
    await seite.mouse.click(taster.x, taster.y);
    const gedreht = await seite.waitForFunction(() => {
      const r = window.orvaloBrowser.currentScene.getNamedNode("Gruppe2").rotation;
      return Math.abs(r[3]) > 0.7;
    }, null, { timeout: 10000 }).then(() => true, () => false);
    pruefen(gedreht, "Drehtaster hat Gruppe 2 nicht gedreht: " + JSON.stringify(await szenenWert(seite, "Gruppe2", "rotation", 4)));

    await seite.waitForTimeout(500);
    const nachher = await seite.screenshot({ path: join(ausgabe, `welt_klick_nachher${runde}.png`) });
    const kegelNachher = await farbMitte(seite, nachher, "r > 200 && g > 70 && g < 170 && b < 60");
    pruefen(!kegelNachher || kegelNachher.n < 20, "Kegel noch zu sehen: " + JSON.stringify(kegelNachher));
    return { knopf, taster };
  }
  const { knopf, taster } = await klicken("");

  // The same after the world changed in place (the kit's update): the new
  // world's buttons work at once.
  const zeiten = await seite.evaluate((u) => OrvaloWelt.weltErsetzen(u), pathToFileURL(welt).href);
  pruefen(zeiten && zeiten.sichtBehalten, "Welt nicht am Ort ersetzt: " + JSON.stringify(zeiten));
  await klicken("_ersetzt");
  pruefen(fehler.length === 0, "Konsolenfehler:\n" + fehler.join("\n"));
  writeFileSync(join(ausgabe, "welt_klick_ergebnis.txt"),
                `Schalter bei ${knopf.x.toFixed(0)},${knopf.y.toFixed(0)}; Taster bei ${taster.x.toFixed(0)},${taster.y.toFixed(0)}\n`);
  console.log("Schalter versteckt Gruppe 1, Taster dreht Gruppe 2, keine Konsolenfehler");
} finally {
  await browser.close();
}
