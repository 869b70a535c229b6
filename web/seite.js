// Page script of the result pages. The pages carry their formulas as
// "m:"-prefixed MathML elements (for a MathML plug-in that bound the prefix)
// and their worlds as <embed src="….wrl">. This script
//  (a) rebuilds every "m:" element as a real MathML element,
//  (b) loads MathJax (mml-chtml) from the installed web folder when the
//      browser cannot show MathML itself, and
//  (c) replaces each <embed> of a .wrl file by an embedded world view.
// A page may force MathJax with "?orvalo-mathjax=1" (used by the tests).
(function () {
  "use strict";
  const MATHML = "http://www.w3.org/1998/Math/MathML";
  const basis = new URL(".", document.currentScript.src).href;
  let fertigMelden;
  const zustand = window.orvaloSeite = {
    darstellung: null, welten: [], fertig: new Promise(function (ja) { fertigMelden = ja; })
  };

  function istPraefixiert(knoten) {
    return knoten.nodeType === 1 && knoten.localName.startsWith("m:");
  }

  // The HTML parser keeps "m:mfrac" as an unknown HTML element; build the
  // same tree in the MathML namespace.
  function nachbauen(knoten) {
    if (!istPraefixiert(knoten)) return knoten.cloneNode(true);
    const neu = document.createElementNS(MATHML, knoten.localName.slice(2));
    for (const attribut of Array.from(knoten.attributes)) {
      if (!attribut.name.startsWith("xmlns")) neu.setAttribute(attribut.name, attribut.value);
    }
    for (const kind of Array.from(knoten.childNodes)) neu.appendChild(nachbauen(kind));
    return neu;
  }

  function mathmlAufbauen() {
    const wurzeln = Array.from(document.body.getElementsByTagName("*")).filter(function (e) {
      return istPraefixiert(e) && !istPraefixiert(e.parentNode);
    });
    for (const alt of wurzeln) alt.replaceWith(nachbauen(alt));
    return wurzeln.length;
  }

  // Feature test: a MathML mspace of known width takes that width only where
  // the browser lays out MathML.
  function mathmlNativ() {
    const math = document.createElementNS(MATHML, "math");
    const raum = document.createElementNS(MATHML, "mspace");
    raum.setAttribute("width", "77px");
    raum.setAttribute("height", "23px");
    math.appendChild(raum);
    math.style.position = "absolute";
    math.style.visibility = "hidden";
    document.body.appendChild(math);
    const breite = raum.getBoundingClientRect().width;
    math.remove();
    return Math.abs(breite - 77) < 1;
  }

  function skriptLaden(url) {
    return new Promise(function (ja, nein) {
      const skript = document.createElement("script");
      skript.src = url;
      skript.onload = ja;
      skript.onerror = function () { nein(new Error("Skript nicht ladbar: " + url)); };
      document.head.appendChild(skript);
    });
  }

  async function mathJaxLaden() {
    const mathjax = basis + "node_modules/mathjax/es5/";
    window.MathJax = {
      loader: { paths: { mathjax: mathjax.replace(/\/$/, "") } },
      chtml: { fontURL: mathjax + "output/chtml/fonts/woff-v2" },
      startup: { typeset: false }
    };
    await skriptLaden(mathjax + "mml-chtml.js");
    await window.MathJax.startup.promise;
    await window.MathJax.typesetPromise();
  }

  async function weltenEinbetten() {
    const einbettungen = Array.from(document.getElementsByTagName("embed")).filter(function (e) {
      return /\.wrl$/i.test((e.getAttribute("src") || "").trim());
    });
    if (einbettungen.length === 0) return;
    if (!window.X3D) {
      await skriptLaden(basis + "shims.js");
      await skriptLaden(basis + "node_modules/x_ite/dist/x_ite.min.js");
    }
    if (!window.OrvaloWelt) await skriptLaden(basis + "welt.js");
    for (const einbettung of einbettungen) {
      const leinwand = document.createElement("x3d-canvas");
      leinwand.setAttribute("splashScreen", "false");
      const breite = einbettung.getAttribute("width") || "100%";
      const hoehe = einbettung.getAttribute("height") || "350";
      leinwand.style.display = "block";
      leinwand.style.width = /^\d+$/.test(breite) ? breite + "px" : breite;
      leinwand.style.height = /^\d+$/.test(hoehe) ? hoehe + "px" : hoehe;
      const adresse = new URL(einbettung.getAttribute("src").trim(), document.baseURI).href;
      einbettung.replaceWith(leinwand);
      try {
        zustand.welten.push(await window.OrvaloWelt.weltLaden(leinwand, adresse));
      } catch (fehler) {
        console.error("Welt kann nicht geladen werden: " + adresse + ": " + fehler);
        leinwand.replaceWith(weltHinweis(leinwand, adresse, fehler));
      }
    }
  }

  // In place of a world that cannot be shown (not a local file, unreadable):
  // a German note of the same size instead of a silent black box.
  function weltHinweis(leinwand, adresse, fehler) {
    const hinweis = document.createElement("div");
    hinweis.className = "orvalo-welt-hinweis";
    hinweis.style.cssText = "box-sizing:border-box;border:1px solid #999;background:#f4f4f4;" +
      "color:#333;padding:1em;font:14px sans-serif;overflow:auto";
    hinweis.style.width = leinwand.style.width;
    hinweis.style.height = leinwand.style.height;
    const lokal = /^file:/i.test(adresse);
    hinweis.textContent = lokal
      ? "Die 3D-Welt kann nicht angezeigt werden: " + adresse + " ist nicht lesbar."
      : "Diese 3D-Welt wird nicht angezeigt: Es werden nur Welten aus Dateien dieses Rechners geladen (" +
        adresse + ").";
    hinweis.dataset.fehler = String(fehler);
    return hinweis;
  }

  // Native MathML stretches brackets, bars and arrows only with a maths font.
  function mathSchriftSetzen() {
    const stil = document.createElement("style");
    stil.textContent = 'math { font-family: "DejaVu Math TeX Gyre", "STIX Two Math", math; }';
    document.head.appendChild(stil);
  }

  // The object element of the old MathML plug-in shows as an empty box.
  function pluginVerbergen() {
    for (const objekt of Array.from(document.getElementsByTagName("object"))) {
      if (/^MathPlayer$/i.test(objekt.id)) objekt.style.display = "none";
    }
  }

  async function seiteAufbereiten() {
    pluginVerbergen();
    const anzahl = mathmlAufbauen();
    const erzwungen = new URLSearchParams(location.search).get("orvalo-mathjax") === "1";
    zustand.darstellung = anzahl === 0 ? "keine" : (!erzwungen && mathmlNativ()) ? "nativ" : "mathjax";
    if (zustand.darstellung === "nativ") mathSchriftSetzen();
    const arbeiten = [weltenEinbetten()];
    if (zustand.darstellung === "mathjax") arbeiten.push(mathJaxLaden());
    const ergebnisse = await Promise.allSettled(arbeiten);
    for (const e of ergebnisse) if (e.status === "rejected") console.error(String(e.reason));
    document.documentElement.dataset.orvaloSeite = "fertig";
    fertigMelden();
  }

  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", seiteAufbereiten);
  } else {
    seiteAufbereiten();
  }
})();
