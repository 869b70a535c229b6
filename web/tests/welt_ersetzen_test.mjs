// The world page changes its world in place (OrvaloWelt.weltErsetzen):
//   node welt_ersetzen_test.mjs KOMPILIERER SKRIPT.wrs AUSGABEORDNER
// Compiles the lesson scene and the same scene with one more sphere, turns
// the camera and the scene with the mouse, then changes the world while it
// takes screenshots: no screenshot may be blank (one colour), the camera and
// the scene's turn stay, the new sphere is there. A world whose viewpoint
// differs starts from its own viewpoint; of two quick requests the last wins.
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { browserStarten, seiteOeffnen, pruefen } from "./chromium.mjs";
import { pngLesen, farbAnzahl } from "./png.mjs";

const [kompilierer, skript, ausgabe] = process.argv.slice(2);
const weltSeite = pathToFileURL(join(dirname(fileURLToPath(import.meta.url)), "..", "welt.html"));

function welt(name, text) {
  const wrs = resolve(ausgabe, name + ".wrs"), wrl = resolve(ausgabe, name + ".wrl");
  writeFileSync(wrs, text);
  execFileSync(kompilierer, ["--compile", wrs, "--output", wrl], { stdio: "inherit" });
  return wrl;
}
const grund = readFileSync(skript, "utf8");
const alt = welt("ersetzen_alt", grund);
const neu = welt("ersetzen_neu", grund + 'Kugel Mittelpunkt=(0,-3,1),Kugelfarbe=rgb(0,160,0),Radius=0.5,Transparenz=0,Name="neu"\r\n');
// The same world seen from another viewpoint.
const anders = resolve(ausgabe, "ersetzen_anders.wrl");
writeFileSync(anders, readFileSync(alt, "utf8").replace(" position 0.0 0.0 10.0", " position 0.0 0.0 14.0"));
const url = (datei) => pathToFileURL(datei).href;

// The camera (user position and orientation) and the turn of the scene.
const sicht = (seite) => seite.evaluate(() => {
  const b = window.orvaloBrowser, v = b.getActiveViewpoint();
  const wurfel = b.currentScene.getNamedNode("Wurfel");
  return { position: [...v.getUserPosition()], orientierung: [...v.getUserOrientation()],
           drehung: [...wurfel.rotation] };
});
const nah = (a, b) => a.every((x, i) => Math.abs(x - b[i]) < 1e-4);

const browser = await browserStarten();
try {
  const { seite, fehler } = await seiteOeffnen(browser);
  await seite.setViewportSize({ width: 640, height: 480 });
  await seite.goto(weltSeite.href + "?welt=" + encodeURIComponent(url(alt)));
  await seite.waitForFunction(() => document.documentElement.dataset.welt === "geladen", null, { timeout: 120000 });

  // Drag on the background turns the camera, drag on the scene turns it
  // (SphereSensor "Sensor" → "Wurfel").
  const ziehen = async (x, y, dx, dy) => {
    await seite.mouse.move(x, y); await seite.mouse.down();
    await seite.mouse.move(x + dx, y + dy, { steps: 8 }); await seite.mouse.up();
  };
  await ziehen(600, 30, -80, 40);
  await ziehen(320, 300, 40, 0);
  await seite.waitForTimeout(1500);
  const vorher = await sicht(seite);
  pruefen(!nah(vorher.position, [0, 0, 10]), "Kamera nicht gedreht: " + JSON.stringify(vorher));
  pruefen(!nah(vorher.drehung, [0, 0, 1, 0]), "Szene nicht gedreht: " + JSON.stringify(vorher));
  const bildVorher = await seite.screenshot({ path: resolve(ausgabe, "ersetzen_vorher.png") });

  // The change, with every frame the page shows meanwhile (screencast) and
  // screenshots while it runs.
  const cdp = await seite.context().newCDPSession(seite);
  const frames = [];
  cdp.on("Page.screencastFrame", (f) => {
    frames.push(Buffer.from(f.data, "base64"));
    cdp.send("Page.screencastFrameAck", { sessionId: f.sessionId }).catch(() => {});
  });
  await cdp.send("Page.startScreencast", { format: "png", everyNthFrame: 1 });
  // Every picture X_ITE hands to the canvas meanwhile, with the scene it
  // shows (screenshots may miss a frame that is there only briefly).
  await seite.evaluate((u) => {
    const b = window.orvaloBrowser, gl = b.getContext(), blit = gl.blitFramebuffer;
    const mitNeu = () => { try { return !!b.currentScene.getNamedNode("neu"); } catch (e) { return false; } };
    window.uebergaben = [];
    gl.blitFramebuffer = function (...a) {
      if (gl.getParameter(gl.DRAW_FRAMEBUFFER_BINDING) === b.getDefaultFramebuffer())
        uebergaben.push(b.currentScene.rootNodes.length === 0 ? "leer"
                        : mitNeu() ? "neu" : "alt");
      return blit.apply(this, a);
    };
    window.lauf = OrvaloWelt.weltErsetzen(u);
  }, url(neu));
  let bilder = 0;
  while (await seite.evaluate(() => document.documentElement.dataset.wechsel === "laeuft")) {
    frames.push(await seite.screenshot());
    ++bilder;
  }
  const zeiten = await seite.evaluate(() => window.lauf);
  await seite.waitForTimeout(300);
  await cdp.send("Page.stopScreencast");
  const uebergaben = await seite.evaluate(() => window.uebergaben);
  pruefen(uebergaben.length > 0 && uebergaben.every((u) => u === "neu"),
          "Bilder zwischen alter und neuer Welt: " + uebergaben.join(" "));
  pruefen(frames.length >= 2, "zu wenige Bilder während des Wechsels: " + frames.length);
  frames.forEach((png, i) => pruefen(farbAnzahl(pngLesen(png), 20) >= 20, `Bild ${i + 1} während des Wechsels ist leer`));
  bilder = frames.length;
  const nachher = await sicht(seite);
  pruefen(zeiten && zeiten.sichtBehalten, "Sicht nicht behalten: " + JSON.stringify(zeiten));
  pruefen(nah(nachher.position, vorher.position) && nah(nachher.orientierung, vorher.orientierung),
          "Kamera verloren: " + JSON.stringify({ vorher, nachher }));
  pruefen(nah(nachher.drehung, vorher.drehung), "Drehung der Szene verloren: " + JSON.stringify({ vorher, nachher }));
  pruefen(await seite.evaluate(() => !!orvaloBrowser.currentScene.getNamedNode("neu")), "neue Kugel fehlt");
  pruefen(decodeURIComponent(await seite.evaluate(() => location.search)).endsWith("ersetzen_neu.wrl"),
          "Adresse der Seite nennt die neue Welt nicht");
  const bildNachher = pngLesen(await seite.screenshot({ path: resolve(ausgabe, "ersetzen_nachher.png") }));
  pruefen(farbAnzahl(bildNachher, 20) >= 20 && bildVorher.length > 0, "Bild nach dem Wechsel ist leer");

  // Another viewpoint: the new world starts from it.
  const z2 = await seite.evaluate((u) => OrvaloWelt.weltErsetzen(u), url(anders));
  const eigene = await sicht(seite);
  pruefen(!z2.sichtBehalten && nah(eigene.position, [0, 0, 14]) && nah(eigene.drehung, [0, 0, 1, 0]),
          "anderer Blickpunkt: " + JSON.stringify({ z2, eigene }));

  // Two quick requests: the first gives way, the second is shown.
  const [erste, zweite] = await seite.evaluate((u) => Promise.all(u.map((a) => OrvaloWelt.weltErsetzen(a))),
                                               [url(alt), url(neu)]);
  pruefen(erste === null && zweite !== null, "Reihenfolge: " + JSON.stringify([erste, zweite]));
  pruefen(await seite.evaluate(() => !!orvaloBrowser.currentScene.getNamedNode("neu")), "letzte Welt nicht gezeigt");
  pruefen(fehler.length === 0, "Konsolenfehler: " + fehler.join("\n"));
  console.log(`Welt in der Seite gewechselt: ${bilder} Bilder während des Wechsels, keins leer; ` +
              `Kamera und Drehung behalten (${(zeiten.gesamt / 1000).toFixed(2)} s)`);
} finally {
  await browser.close();
}
