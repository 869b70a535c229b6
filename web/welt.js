// Shows a VRML 2.0 world (.wrl) in an X_ITE browser. The worlds use three
// extension nodes of the old VRML plug-in; stand-in PROTOs for them are put
// on one line right after the "#VRML V2.0 utf8" header before X_ITE parses
// the text. The file itself stays as it is.
(function () {
  "use strict";
  const STELLVERTRETER =
    "PROTO SplineSphere [ field SFFloat radius 1 field SFInt32 distance 0 field MFInt32 quality [] ]" +
    " { Sphere { radius IS radius } }" +
    " PROTO Text3D [ exposedField MFString string [] exposedField SFNode fontStyle NULL" +
    " field SFFloat depth 0 ] { Text { string IS string fontStyle IS fontStyle } }" +
    " PROTO Layer3D [ exposedField MFNode children [] ] { Group { children IS children } }";

  function mitStellvertretern(text) {
    const ende = text.indexOf("\n");
    if (ende < 0) return text + "\n" + STELLVERTRETER + "\n";
    return text.slice(0, ende + 1) + STELLVERTRETER + "\n" + text.slice(ende + 1);
  }

  // Only local files are shown: the address comes from a page or a URL
  // parameter, and a world from elsewhere could run its scripts here.
  function lokaleUrl(adresse, basis) {
    const url = new URL(adresse, basis || document.baseURI);
    if (url.protocol !== "file:") throw new Error("Nur lokale Welten: " + url.href);
    return url.href;
  }

  function textLesen(url) {
    return new Promise(function (ja, nein) {
      const anfrage = new XMLHttpRequest();
      anfrage.open("GET", url);
      anfrage.overrideMimeType("text/plain; charset=utf-8");
      anfrage.onload = function () {
        if (anfrage.status === 0 || anfrage.status === 200) ja(anfrage.responseText);
        else nein(new Error("Datei nicht lesbar: " + url));
      };
      anfrage.onerror = function () { nein(new Error("Datei nicht lesbar: " + url)); };
      anfrage.send();
    });
  }

  // Loads the world at `adresse` into the x3d-canvas element; resolves to its
  // X3D browser.
  async function weltLaden(leinwand, adresse) {
    const url = lokaleUrl(adresse);
    const text = await textLesen(url);
    const browser = X3D.getBrowser(leinwand);
    browser.baseURL = url;
    const szene = await browser.createX3DFromString(mitStellvertretern(text));
    await browser.replaceWorld(szene);
    return browser;
  }

  window.OrvaloWelt = { weltLaden: weltLaden, mitStellvertretern: mitStellvertretern,
                        STELLVERTRETER: STELLVERTRETER };
})();
