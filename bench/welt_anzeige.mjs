// How long the kit's world view takes from "Modell aktualisieren" to the
// first frame of the new world, in headless Chromium through web/welt.html:
//   cold: the page is loaded again with the new world (the old way)
//   warm: the loaded page changes its world in place (OrvaloWelt.weltErsetzen)
// for data/Script/haus.wrs and a 100- and a 1,000-line mixed script, split
// into phases, with the ratio cold / warm. `--optionen` instead measures warm
// updates of the 100-line world under X_ITE's speed-related browser options
// and how much each changes the picture.
//   node bench/welt_anzeige.mjs [--trivox build/bin/trivox] [--runden N] [--optionen]
//                               [--welten haus,gemischt100,gemischt1000]
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync, mkdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { browserStarten } from "../web/tests/chromium.mjs";
import { pngLesen, abweichung } from "../web/tests/png.mjs";

const quelle = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const argumente = process.argv.slice(2);
const wert = (name, vorgabe) => {
  const i = argumente.indexOf(name);
  return i >= 0 ? argumente[i + 1] : vorgabe;
};
const trivox = resolve(wert("--trivox", join(quelle, "build/bin/trivox")));
const runden = Number(wert("--runden", 3));
const seiteUrl = pathToFileURL(join(quelle, "web/welt.html")).href;

// One line of each kind the kit writes, as a teacher's scene mixes them
// (bench/kit_bench.cpp's set without the switch lines for group 2, which that
// set never opens: X_ITE refuses a route to a missing group).
const ZEILEN = [
  'Text Position=(1,2,3),Farbe=rgb(0,0,0),Größe=12,DreiD=0,Textnummer=1,Text="Hallo"',
  'Kugel Mittelpunkt=(A),Kugelfarbe=rgb( 255, 0, 0),Radius=0.5,Stütze= 1,Transparenz=0.00,Name="k1"',
  'Kegel (0,0,0),(0,0,2),rgb(0,255,0),1,1,1,0.5,"kegel"',
  'Zylinder (1,0,0),(1,0,3),rgb(0,0,255),0.5,1,1,0,"#Z1"',
  'NEck 4,rgb(255,0,0),rgb(0,0,0),0.5,1,1,1,(0,0,0),(1,0,0),(1,1,1),(0,1,0),(0,0,0),(0,0,0),' +
    '(0,0,0),(0,0,0),(0,0,0),(0,0,0),"F1"',
  'Vektor (1,1,1),(1,1,-2),rgb(0,0,0),1,1,0.05,1,1,1,1,0.01,2,"t"',
  "3DLayerAnfang 1", "Punkt (0,0,1),0.2,1,0,rgb(0,0,0)", "3DLayerEnde 1",
  'SchiebereglerTransparenz 1,rgb(255,0,0),rgb(0,0,255),4,0.11,0,1,0,6,3,1,"k1"',
  'SchiebereglerVerschiebung 2,rgb(255,0,0),rgb(0,0,255),4,0.11,0,1,0,6,-3,1,"1;1,0,0"',
  "g: Gerade Stützvektor=(0,0,0),Richtungsvektor=(1,1,1),Farbe=rgb(0,0,200),tmin=-5,tmax=5," +
    "Stütze=1,Stützfläche=1,Zylinderradius=0.025,Transparenz=0.00",
  'TasterTransparenzAnfang1 1 , 0.5 , 0.01, 0 , 1 , 1 "F1"', "Kugel (-3,-3,0),rgb(255,0,0),0.2,0,0",
  'TasterTransparenzAnfang2 1 , 0.5 , 0.01, 0 , 1 , 1 "F1"', "TasterTransparenzEnde 1",
  'TasterVektorAnfang1 Nummer=1""', 'TasterVektorAnfang2 Nummer=1""', "TasterVektorEnde 1",
  'TasterTranslationAnfang1 3 , 1 , 0 , 0 , 1 , 10, 0 , 1 , 1 ""',
  'TasterTranslationAnfang2 3 ,  , 10, 0 , 1 , 1 ""', "TasterTranslationEnde 3",
  "DefiniertePunkteZeichnen (0.1,0.1,0.1),0.2,1,1 , rgb(0,0,0), rgb(0,0,0), 6",
  "gruppeanfang 1", "Strecke (1,1,1),(2,2,-1),rgb(0,0,0),1,1,0.05,0", "gruppeende 1",
  "SchalterAnfang 1", "SchalterEnde 1",
  "TasterRotationAnfang 1,Drehvektor=(0,0,1),Drehwinkel=45,DrehwinkelMax=0,Art=1,Objekte=1",
  "TasterRotationEnde 1",
  "KS Farbe=rgb(0,0,255),Transparenz=0.80,KSGröße=4,xyEbene=1,xzEbene=0,yzEbene=0," +
    "xyRaster=1,xzRaster=0,yzRaster=0,Schriftgröße=8,DreiD=0",
  "Spat (0,0,0),(1,0,0),(0,1,0),(0,0,1),rgb(255,0,0),rgb(0,0,0),0.5,1,1,1,1,0",
  "Fläche (0,0,0),(1,0,0),(1,1,0),(0,1,0),rgb(1,2,3),rgb(4,5,6),0.5,1,1",
  "Ebene (1,1,1,-2),(-3,-3),(3,-3),(3,3),(-3,3),rgb(255,255,0),rgb(255,150,0),0.8,1,1,1",
  "// Kommentar",
];

function gemischt(anzahl) {
  const zeilen = ["Global rgb(1,1,1),rgb(200,200,200),rgb(100,100,100),0.8,1 , rgb(255,255,255),0 , 1",
                  "Definition Punkte A(1|2|3) # B(0;0,5;1) # C(4|5|6)"];
  // Whole rounds of the list; the rest with the lines that open no block,
  // so every group, switch and button is closed.
  while (zeilen.length + ZEILEN.length <= anzahl) zeilen.push(...ZEILEN);
  const einzeln = ZEILEN.filter((z, i) => !/anfang|ende/i.test(z) && !/anfang/i.test(ZEILEN[i - 1] || ""));
  for (let i = 0; zeilen.length < anzahl; ++i) zeilen.push(einzeln[i % einzeln.length]);
  return zeilen.join("\r\n") + "\r\n";
}

// The worlds, compiled by the program with the shipped settings.
function weltenBauen(ordner) {
  const heim = join(ordner, "heim");
  mkdirSync(heim, { recursive: true });
  const skripte = {
    "haus.wrs": readFileSync(join(quelle, "data/Script/haus.wrs")),
    "gemischt100.wrs": Buffer.from(gemischt(100), "latin1"),
    "gemischt1000.wrs": Buffer.from(gemischt(1000), "latin1"),
  };
  const welten = [];
  for (const [name, inhalt] of Object.entries(skripte)) {
    const wrs = join(ordner, name), wrl = wrs.replace(/\.wrs$/, ".wrl");
    writeFileSync(wrs, inhalt);
    execFileSync(trivox, ["--compile", wrs, "--output", wrl], { env: { ...process.env, TRIVOX_HOME: heim } });
    welten.push({ name, url: pathToFileURL(wrl).href, kb: readFileSync(wrl).length / 1024 });
  }
  return welten;
}

const PHASEN = ["seite", "lesen", "leeren", "bauen", "ersetzen", "ersterFrame", "gesamt"];

async function geladen(seite) {
  await seite.waitForFunction(() => document.documentElement.dataset.welt && !document.documentElement.dataset.wechsel,
                              null, { timeout: 600000, polling: 20 });
  const status = await seite.evaluate(() => document.documentElement.dataset.welt);
  if (status !== "geladen") throw new Error("Welt nicht geladen: " + status);
}

// Cold: the page loads again; "seite" is the page and viewer start.
async function kalt(seite, url) {
  const anfang = Date.now();
  await seite.goto(seiteUrl + "?welt=" + encodeURIComponent(url));
  await geladen(seite);
  const z = await seite.evaluate(() => window.orvaloZeiten);
  z.gesamt = Date.now() - anfang;
  z.leeren = z.leeren || 0;
  z.seite = z.gesamt - z.lesen - z.leeren - z.bauen - z.ersetzen - z.ersterFrame;
  return z;
}

// A user clicks on a world that is on the screen: the clock starts once the
// frames drawn before have reached it (OrvaloWelt.beruhigt).
async function warm(seite, url) {
  const z = await seite.evaluate(async (u) => {
    await OrvaloWelt.beruhigt(window.orvaloBrowser);
    return OrvaloWelt.weltErsetzen(u);
  }, url);
  z.seite = 0;
  z.leeren = z.leeren || 0;
  return z;
}

const median = (l) => [...l].sort((a, b) => a - b)[Math.floor(l.length / 2)];
const s = (ms) => (ms / 1000).toFixed(2).padStart(6);

function zeile(name, art, messungen) {
  const teile = PHASEN.map((p) => s(median(messungen.map((m) => m[p]))));
  const kleinste = s(Math.min(...messungen.map((m) => m.gesamt)));
  console.log(`${name.padEnd(17)} ${art.padEnd(5)} ${teile.join(" ")}   min ${kleinste}`);
}

async function messen(browser, welten) {
  const seite = await browser.newPage({ viewport: { width: 800, height: 600 } });
  seite.on("pageerror", (e) => console.error("Seitenfehler: " + e));
  const ZIELE = { "haus.wrs": 0.5, "gemischt100.wrs": 2, "gemischt1000.wrs": 15 };
  console.log(`Welt (KB)         Art   ${PHASEN.map((p) => p.padStart(6)).join(" ")}   (Sekunden, Median)`);
  const auswahl = wert("--welten", "");
  for (const w of welten.filter((x) => !auswahl || auswahl.split(",").some((a) => x.name.startsWith(a)))) {
    const n = w.name.includes("1000") ? Math.min(runden, 2) : runden;
    const k = [], m = [];
    for (let i = 0; i < n; ++i) k.push(await kalt(seite, w.url));
    for (let i = 0; i < n; ++i) m.push(await warm(seite, w.url));
    const name = `${w.name} (${w.kb.toFixed(0)})`;
    zeile(name, "kalt", k);
    zeile(name, "warm", m);
    const mk = median(k.map((x) => x.gesamt)), mw = median(m.map((x) => x.gesamt));
    console.log(`${"".padEnd(17)} kalt/warm ${(mk / mw).toFixed(2)}   Ziel ≤ ${ZIELE[w.name]} s: ` +
                `${mw / 1000 <= ZIELE[w.name] ? "erreicht" : "nicht erreicht"}`);
  }
  await seite.close();
}

// Each option alone against the shipped settings: warm updates of one world
// and the share of pixels that differ from the picture with the shipped ones.
async function optionenMessen(browser, welt) {
  const VARIANTEN = [
    ["Vorgabe", {}],
    ["PrimitiveQuality LOW", { PrimitiveQuality: "LOW" }],
    ["PrimitiveQuality HIGH", { PrimitiveQuality: "HIGH" }],
    ["Multisampling 0", { Multisampling: 0 }],
    ["Antialiased aus", { Antialiased: false }],
    ["Shading FLAT", { Shading: "FLAT" }],
    ["Shading PHONG", { Shading: "PHONG" }],
    ["TextureQuality LOW", { TextureQuality: "LOW" }],
    ["ContentScale 0.75", { ContentScale: 0.75 }],
    ["Timings/Dashboard", { Dashboard: false }],
  ];
  const seite = await browser.newPage({ viewport: { width: 800, height: 600 } });
  await seite.goto(seiteUrl + "?welt=" + encodeURIComponent(welt.url));
  await geladen(seite);
  let vorgabeBild = null;
  console.log(`Optionen, warme Aktualisierung von ${welt.name}, ${runden} Runden (Sekunden, Median):`);
  console.log(`${"Option".padEnd(22)} ${["bauen", "ersetzen", "ersterFrame", "gesamt"].map((p) => p.padStart(11)).join("")}  Bild anders`);
  for (const [name, optionen] of VARIANTEN) {
    const alt = await seite.evaluate((o) => {
      const b = window.orvaloBrowser, alt = {};
      for (const [k, v] of Object.entries(o)) { alt[k] = b.getBrowserOption(k); OrvaloWelt.OPTIONEN[k] = v; b.setBrowserOption(k, v); }
      return alt;
    }, optionen);
    const m = [];
    for (let i = 0; i < runden; ++i) m.push(await warm(seite, welt.url));
    await seite.waitForTimeout(500);
    const bild = pngLesen(await seite.screenshot());
    if (!vorgabeBild) vorgabeBild = bild;
    const werte = ["bauen", "ersetzen", "ersterFrame", "gesamt"].map((p) => s(median(m.map((x) => x[p]))).padStart(11));
    console.log(`${name.padEnd(22)} ${werte.join("")}  ${(abweichung(vorgabeBild, bild) * 100).toFixed(2)} %`);
    await seite.evaluate((a) => {
      const b = window.orvaloBrowser;
      for (const [k, v] of Object.entries(a)) {
        b.setBrowserOption(k, v);
        if (k in OrvaloWelt.OPTIONEN) OrvaloWelt.OPTIONEN[k] = v; else delete OrvaloWelt.OPTIONEN[k];
      }
    }, alt);
  }
  await seite.close();
}

const ordner = mkdtempSync(join(tmpdir(), "welt_anzeige-"));
const welten = weltenBauen(ordner);
const browser = await browserStarten();
try {
  if (argumente.includes("--optionen")) await optionenMessen(browser, welten[1]);
  else await messen(browser, welten);
} finally {
  await browser.close();
}
