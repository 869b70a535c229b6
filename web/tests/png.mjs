// Reads the PNG pictures that the browser's screenshots give (8 bits per
// channel, grey, RGB or RGBA, not interlaced) into RGBA pixels, and says
// how many colours a picture has, so tests can tell a blank frame.
import { inflateSync } from "node:zlib";

const KANAELE = { 0: 1, 2: 3, 4: 2, 6: 4 };

function paeth(a, b, c) {
  const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

export function pngLesen(puffer) {
  let pos = 8, breite = 0, hoehe = 0, art = 0;
  const daten = [];
  while (pos < puffer.length) {
    const laenge = puffer.readUInt32BE(pos), typ = puffer.toString("latin1", pos + 4, pos + 8);
    const inhalt = puffer.subarray(pos + 8, pos + 8 + laenge);
    if (typ === "IHDR") {
      breite = inhalt.readUInt32BE(0); hoehe = inhalt.readUInt32BE(4); art = inhalt[9];
      if (inhalt[8] !== 8 || inhalt[12] !== 0 || !(art in KANAELE)) throw new Error("PNG-Art nicht lesbar");
    } else if (typ === "IDAT") daten.push(inhalt);
    pos += 12 + laenge;
  }
  const k = KANAELE[art], zeile = breite * k, roh = inflateSync(Buffer.concat(daten));
  const bild = Buffer.alloc(zeile * hoehe);
  for (let y = 0; y < hoehe; ++y) {
    const filter = roh[y * (zeile + 1)], quelle = y * (zeile + 1) + 1, ziel = y * zeile;
    for (let x = 0; x < zeile; ++x) {
      const a = x >= k ? bild[ziel + x - k] : 0, b = y > 0 ? bild[ziel - zeile + x] : 0;
      const c = x >= k && y > 0 ? bild[ziel - zeile + x - k] : 0;
      const v = roh[quelle + x];
      bild[ziel + x] = (filter === 0 ? v : filter === 1 ? v + a : filter === 2 ? v + b
                        : filter === 3 ? v + ((a + b) >> 1) : v + paeth(a, b, c)) & 255;
    }
  }
  const rgba = Buffer.alloc(breite * hoehe * 4);
  for (let i = 0; i < breite * hoehe; ++i) {
    const q = i * k;
    rgba[i * 4] = bild[q]; rgba[i * 4 + 1] = bild[k >= 3 ? q + 1 : q]; rgba[i * 4 + 2] = bild[k >= 3 ? q + 2 : q];
    rgba[i * 4 + 3] = k === 4 ? bild[q + 3] : k === 2 ? bild[q + 1] : 255;
  }
  return { breite, hoehe, rgba };
}

// Number of different colours (RGB), counting up to `grenze`.
export function farbAnzahl(bild, grenze = 1000) {
  const farben = new Set();
  for (let i = 0; i < bild.rgba.length && farben.size < grenze; i += 4)
    farben.add((bild.rgba[i] << 16) | (bild.rgba[i + 1] << 8) | bild.rgba[i + 2]);
  return farben.size;
}

// Share of pixels (0 … 1) whose colour differs by more than `schwelle` in
// some channel between two pictures of the same size.
export function abweichung(a, b, schwelle = 24) {
  if (a.breite !== b.breite || a.hoehe !== b.hoehe) return 1;
  let anders = 0;
  for (let i = 0; i < a.rgba.length; i += 4) {
    if (Math.abs(a.rgba[i] - b.rgba[i]) > schwelle || Math.abs(a.rgba[i + 1] - b.rgba[i + 1]) > schwelle ||
        Math.abs(a.rgba[i + 2] - b.rgba[i + 2]) > schwelle) ++anders;
  }
  return anders / (a.rgba.length / 4);
}
