// Drives the world that the solid tool's lines make in headless Chromium:
// loads it through the program's world page web/welt.html?welt=<file URL>
// (the same stand-ins and shims as the program), clicks the two switches, the
// rotation button and drags the slider, and checks that each acts on its
// group or object.
//   node werkzeugszene_web.mjs WELT.wrl BILDORDNER
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { browserStarten, seiteOeffnen } from '../../web/tests/chromium.mjs';

const [welt, bilder] = process.argv.slice(2);
const hier = path.dirname(fileURLToPath(import.meta.url));
const weltSeite = pathToFileURL(path.join(hier, '..', '..', 'web', 'welt.html'));
fs.mkdirSync(bilder, { recursive: true });

const browser = await browserStarten();
const { seite: page, fehler } = await seiteOeffnen(browser);
await page.setViewportSize({ width: 800, height: 600 });
await page.goto(weltSeite.href + '?welt=' + encodeURIComponent(pathToFileURL(path.resolve(welt)).href));
await page.waitForFunction(() => document.documentElement.dataset.welt !== undefined, null,
                           { timeout: 90000 });
const status = await page.evaluate(() => document.documentElement.dataset.welt);
if (status !== 'geladen') {
  console.error('Welt nicht geladen: ' + status + '\n' + fehler.join('\n'));
  await browser.close();
  process.exit(1);
}
await page.evaluate(() => {
  window.knoten = (name) => window.orvaloBrowser.currentScene.getNamedNode(name);
});
await page.waitForTimeout(3000);

// Pixels of a colour class in a screenshot, read back through a 2D canvas.
async function finde(name, bedingung) {
  const bild = (await page.screenshot({ path: path.join(bilder, name + '.png') })).toString('base64');
  return page.evaluate(async ([bild, bedingung]) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + bild;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const passt = new Function('r', 'g', 'b', 'return ' + bedingung);
    const treffer = [];
    for (let y = 0; y < c.height; y += 2)
      for (let x = 0; x < c.width; x += 2) {
        const i = 4 * (y * c.width + x);
        if (passt(d[i], d[i + 1], d[i + 2])) treffer.push([x, y]);
      }
    return treffer;
  }, [bild, bedingung]);
}
const mitte = (p) => p[Math.floor(p.length / 2)];
const wert = (js) => page.evaluate(js);
function pruefe(bedingung, meldung) {
  if (!bedingung) { fehler.push(meldung); console.error('FEHLT: ' + meldung); } else console.log('ok: ' + meldung);
}

// Switches: the white faces; each click shows its group.
// (the top strip holds X_ITE's viewpoint menu)
const weiss = (await finde('1-start',
  'r > 150 && Math.abs(r - g) < 6 && Math.abs(g - b) < 6 && !(r > 250 && b < 245)')).filter((p) => p[1] > 60);
pruefe(weiss.length > 0, 'Schalterflächen sichtbar');
pruefe((await wert('knoten("Gruppe1").scale.x')) === 0, 'Gruppe 1 zu Beginn verborgen');
// Click white pixels until both groups show; a click that hides a group
// again (its face was hit twice) is undone by one more click.
const gruppen = () => wert('[knoten("Gruppe1").scale.x, knoten("Gruppe2").scale.x]');
// The world answers a click a frame or more later (slower on a busy machine):
// poll until the condition holds or the time is up.
async function warteBis(bedingung, ms) {
  const ende = Date.now() + ms;
  while (Date.now() < ende) {
    if (await bedingung()) return true;
    await page.waitForTimeout(50);
  }
  return bedingung();
}
const geaendert = (alt) => async () => JSON.stringify(await gruppen()) !== JSON.stringify(alt);
const schritt = Math.max(1, Math.floor(weiss.length / 80));
for (let i = 0; i < weiss.length; i += schritt) {
  const vorher = await gruppen();
  await page.mouse.click(...weiss[i]);
  await warteBis(geaendert(vorher), 150);
  const nachher = await gruppen();
  if (nachher.some((s, k) => s < vorher[k])) {
    await page.mouse.click(...weiss[i]);
    await warteBis(geaendert(nachher), 1500);
  }
  if ((await gruppen()).every((s) => s === 1)) break;
}
pruefe((await wert('knoten("Gruppe1").scale.x')) === 1, 'Schalter 1 zeigt die Kugel');
pruefe((await wert('knoten("Gruppe2").scale.x')) === 1, 'Schalter 2 zeigt den Kegel');
const rot = await finde('2-schalter-an', 'r > 150 && g < 60 && b < 60');
pruefe(rot.length > 0, 'rote Kugel im Bild');

// Rotation button: the yellow sphere turns group 3 by 45° per click.
const gelb = await finde('3-vor-drehung', 'r > 150 && g > 120 && b < 60');
pruefe(gelb.length > 0, 'gelber Drehknopf sichtbar');
// (the sweep over the switches may have hit its highlight already)
const drehung = 'knoten("Gruppe3").rotation.angle';
const vorher = await wert(drehung);
if (gelb.length) await page.mouse.click(...mitte(gelb));
await warteBis(async () => Math.abs((await wert(drehung)) - vorher) > 0.01, 5000);
const winkel = (await wert(drehung)) - vorher;
pruefe(Math.abs(Math.abs(winkel) - Math.PI / 4) < 0.01, `Taster dreht Gruppe 3 um 45° (${winkel})`);

// Slider: dragging the blue knob fades the cylinder z1.
const knopf = await finde('4-gedreht', 'b > 120 && r < 30 && g < 30');
pruefe(knopf.length > 0, 'Schieberknopf sichtbar');
if (knopf.length) {
  const [x, y] = mitte(knopf);
  await page.mouse.move(x, y);
  await page.mouse.down();
  for (let i = 1; i <= 10; ++i) await page.mouse.move(x + 8 * i, y, { steps: 2 });
  await page.mouse.up();
}
await warteBis(async () => (await wert('knoten("z1").transparency')) > 0.05, 5000);
const durchsicht = await wert('knoten("z1").transparency');
pruefe(durchsicht > 0.05, `Schieberegler macht den Zylinder durchsichtig (${durchsicht})`);
await page.screenshot({ path: path.join(bilder, '5-schieber.png') });

await browser.close();
if (fehler.length) {
  console.error(fehler.join('\n'));
  process.exit(1);
}
