// Shows a VRML 2.0 world (.wrl) in an X_ITE browser. The worlds use three
// extension nodes of the old VRML plug-in; stand-in PROTOs for them are put
// on one line right after the "#VRML V2.0 utf8" header before X_ITE parses
// the text. The file itself stays as it is.
//
// weltErsetzen(adresse) changes the world of a page that already shows one
// without reloading the page: the new scene is built while the old picture
// stays, then swapped in. The user's camera (navigation offsets of the bound
// viewpoint, and the rotation that dragging gave the "Wurfel" transform) is
// carried over unless the new world's view differs from the old one (another
// viewpoint, world rotation or world translation).
(function () {
  "use strict";
  const STELLVERTRETER =
    "PROTO SplineSphere [ field SFFloat radius 1 field SFInt32 distance 0 field MFInt32 quality [] ]" +
    " { Sphere { radius IS radius } }" +
    " PROTO Text3D [ exposedField MFString string [] exposedField SFNode fontStyle NULL" +
    " field SFFloat depth 0 ] { Text { string IS string fontStyle IS fontStyle } }" +
    " PROTO Layer3D [ exposedField MFNode children [] ] { Group { children IS children } }";

  // Viewer options set on every page (a value the user chose in X_ITE's menu
  // would otherwise come back from the browser's storage). Measured with
  // `bench/welt_anzeige --optionen`: lower primitive quality, no multisampling
  // or antialiasing and a smaller content scale save frame time but change
  // the picture (faceted spheres, jagged or blurred edges); flat shading
  // changes it a lot. So these are X_ITE's own defaults.
  const OPTIONEN = { PrimitiveQuality: "MEDIUM", TextureQuality: "MEDIUM", Shading: "GOURAUD" };

  // X_ITE keeps the callbacks interested in a field or node in a Map that it
  // copies whole on every addition (so that a list being worked through does
  // not change under it), and for every collected node it searches the whole
  // Map. Every node of a scene adds itself to the scene's "live" field and
  // every sphere, cone and cylinder to shared browser options, so building
  // and dropping a world of n nodes took n² steps (12 of the 30 s of a
  // 1,000-line world). The same behaviour in linear time: a Map is copied
  // only while it is being worked through, and a collected node's entry is
  // removed by its own key.
  function interessenLinear() {
    const X3DObject = window.X3D && X3D.X3DObject;
    const proto = X3DObject && X3DObject.prototype;
    if (!proto || typeof X3DObject.getInterestId !== "function" || !X3D.SFBool) return false;
    const probe = new X3D.SFBool();
    const leer = probe.getInterests();
    const LISTE = Object.getOwnPropertySymbols(probe).find((s) => probe[s] === leer);
    if (!LISTE) return false;
    const REGISTRATUR = Symbol("Registratur");
    const inArbeit = [];  // the Maps being worked through, innermost last
    proto.addInterest = function (name, objekt, ...args) {
      const callback = objekt[name];
      const id = X3DObject.getInterestId(callback, objekt);
      let liste = this[LISTE];
      if (!liste) liste = this[LISTE] = new Map();
      else if (inArbeit.includes(liste)) liste = this[LISTE] = new Map(liste);
      liste.set(id, { callback: callback, weakRef: new WeakRef(objekt), args: args });
      const registratur = this[REGISTRATUR] ||
        (this[REGISTRATUR] = new FinalizationRegistry((weg) => { if (this[LISTE]) this[LISTE].delete(weg); }));
      registratur.register(objekt, id);
    };
    proto.processInterests = function () {
      const liste = this[LISTE];
      if (!liste || liste.size === 0) return;
      inArbeit.push(liste);
      try {
        for (const { callback, weakRef, args } of liste.values()) {
          const objekt = weakRef.deref();
          if (objekt) callback.call(objekt, ...args, this);
        }
      } finally {
        inArbeit.pop();
      }
    };
    return true;
  }
  const INTERESSEN_LINEAR = interessenLinear();

  // X_ITE computes tangents for every surface it builds (MikkTSpace, a tenth
  // of the build of a large world), which only normal maps use. VRML 2.0 has
  // no normal maps: in its worlds surfaces go without, as X_ITE itself draws
  // them while its tangent code is still loading.
  function tangentenNurFuerX3D() {
    const proto = X3D.X3DGeometryNode && X3D.X3DGeometryNode.prototype;
    if (!proto || typeof proto.generateTangents !== "function") return false;
    const erzeugen = proto.generateTangents;
    proto.generateTangents = function () {
      const kontext = this.getExecutionContext();
      if (kontext && kontext.getSpecificationVersion() === "2.0") return;
      erzeugen.call(this);
    };
    return true;
  }
  const OHNE_TANGENTEN = tangentenNurFuerX3D();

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

  function einrichten(browser) {
    for (const [name, wert] of Object.entries(OPTIONEN)) {
      if (browser.getBrowserOption(name) !== wert) browser.setBrowserOption(name, wert);
    }
  }

  // ---- the view of a world -------------------------------------------------

  const BLICKFELDER = ["position", "orientation", "fieldOfView", "centerOfRotation", "description"];
  const VERSATZ = ["positionOffset", "orientationOffset", "scaleOffset", "scaleOrientationOffset",
                   "centerOfRotationOffset", "fieldOfViewScale"];

  // The viewpoints at the top of a scene (the worlds put them there), as
  // X_ITE's own nodes.
  function blickpunkte(szene) {
    const liste = [];
    for (const wurzel of szene.rootNodes) {
      const knoten = wurzel && wurzel.getValue();
      if (knoten && knoten.getTypeName() === "Viewpoint") liste.push(knoten);
    }
    return liste;
  }

  function benannt(szene, name) {
    try { return szene.getNamedNode(name).getValue(); } catch (e) { return null; }
  }

  // What the world itself says about the view: every viewpoint's fields and
  // the frame around the scene ("Wurfel": translation; its inner transform:
  // the world rotation). Two worlds with the same text here look the same
  // from the same camera.
  function sichtKennung(szene) {
    const teile = blickpunkte(szene).map(
      (p) => BLICKFELDER.map((f) => String(p.getField(f))).join(" "));
    const wurfel = benannt(szene, "Wurfel");
    if (wurfel) {
      teile.push(String(wurfel.getField("translation")));
      const innen = wurfel.getField("children")[0];
      if (innen && innen.getValue().getTypeName() === "Transform")
        teile.push(String(innen.getValue().getField("rotation")));
    }
    return teile.join("|");
  }

  function sichtMerken(browser) {
    const szene = browser.currentScene;
    if (!szene || !browser.getActiveViewpoint) return null;
    const aktiv = browser.getActiveViewpoint();
    const index = blickpunkte(szene).indexOf(aktiv);
    if (index < 0) return null;
    const sicht = { kennung: sichtKennung(szene), index: index, versatz: {} };
    for (const f of VERSATZ) {
      const wert = aktiv["_" + f].getValue();
      sicht.versatz[f] = typeof wert === "object" ? wert.copy() : wert;
    }
    const wurfel = benannt(szene, "Wurfel"), sensor = benannt(szene, "Sensor");
    if (wurfel && sensor) {
      sicht.drehung = wurfel.getField("rotation").getValue().copy();
      sicht.sensorVersatz = sensor.getField("offset").getValue().copy();
    }
    return sicht;
  }

  // Before the new scene is shown: its viewpoint `index` is the one bound
  // first, and when X_ITE resets its offsets while binding it, it takes the
  // old camera's offsets instead; the first frame already shows the old view.
  function sichtUebertragen(sicht, szene) {
    if (!sicht || sichtKennung(szene) !== sicht.kennung) return false;
    const punkt = blickpunkte(szene)[sicht.index];
    if (!punkt) return false;
    punkt._isBound = true;
    const zuruecksetzen = punkt.resetUserOffsets;
    punkt.resetUserOffsets = function () {
      delete this.resetUserOffsets;
      zuruecksetzen.call(this);
      for (const f of VERSATZ) this["_" + f] = sicht.versatz[f];
    };
    const wurfel = benannt(szene, "Wurfel"), sensor = benannt(szene, "Sensor");
    if (sicht.drehung && wurfel && sensor) {
      wurfel.getField("rotation").setValue(sicht.drehung);
      sensor.getField("offset").setValue(sicht.sensorVersatz);
    }
    return true;
  }

  // ---- loading ---------------------------------------------------------------

  // Loads the world at `adresse` into the x3d-canvas element; resolves to its
  // X3D browser.
  async function weltLaden(leinwand, adresse) {
    const url = lokaleUrl(adresse);
    const text = await textLesen(url);
    const browser = X3D.getBrowser(leinwand);
    einrichten(browser);
    browser.baseURL = url;
    const szene = await browser.createX3DFromString(mitStellvertretern(text));
    await browser.replaceWorld(szene);
    return browser;
  }

  const jetzt = () => performance.now();

  // The world change proper; resolves to its times in milliseconds.
  async function ersetzen(leinwand, adresse) {
    const zeiten = { anfang: jetzt() };
    const url = lokaleUrl(adresse);
    const browser = X3D.getBrowser(leinwand);
    const gezeigteWelt = Boolean(browser.currentScene && browser.currentScene.rootNodes.length);
    // The old picture stays from here on; the old world's scene stops
    // running while the new one is read and built (time sensors, scripts).
    const weiterzeichnen = gezeigteWelt ? zeichnenAnhalten(browser) : null;
    const lebt = browser.getLive().getValue();
    if (lebt) browser.endUpdate();
    let text;
    try {
      text = await textLesen(url);
    } catch (fehler) {
      if (weiterzeichnen) weiterzeichnen();
      if (lebt) browser.beginUpdate();
      throw fehler;
    }
    zeiten.lesen = jetzt() - zeiten.anfang;
    einrichten(browser);
    // While a shown world is changed: no notes ("Loading 18 files", the
    // viewpoint's name), they would flash on every update.
    const hinweise = browser.getBrowserOption("Notifications");
    if (gezeigteWelt) browser.setBrowserOption("Notifications", false);
    try {
      return await ersetzenIn(browser, url, text, zeiten, lebt, weiterzeichnen);
    } finally {
      browser.setBrowserOption("Notifications", hinweise);
    }
  }

  // While the world changes, X_ITE still runs frames (replaceWorld waits for
  // one of the old scene and then one of the empty one). Without
  // framebuffers to draw into, those frames draw nothing: the canvas keeps
  // showing the old picture until the new world's first frame, and no frame
  // of the old world is drawn (a large world takes seconds a frame with
  // software WebGL). Returns the function that lets it draw again.
  const KEINE_PUFFER = Object.freeze([]);
  function zeichnenAnhalten(browser) {
    browser.getFramebuffers = function () { return KEINE_PUFFER; };
    return function () { delete browser.getFramebuffers; };
  }

  // The old world goes before the new one is built: building then does not
  // collect around it, and the frames of the change have an empty scene.
  async function alteWeltLeeren(browser) {
    // All at once: removeRootNode filters the whole list for each node.
    browser.currentScene.setRootNodes(new X3D.MFNode());
    await browser.replaceWorld(null);
  }

  // The new world's first frame: drawn once a pixel of it can be read back
  // (reading waits for the drawing, which with software WebGL may run
  // behind the script), on the screen once the task that drew it has handed
  // it over.
  async function ersterFrame(browser) {
    await browser.nextFrame();
    gezeichnetAbwarten(browser);
    await new Promise(function (ja) { setTimeout(ja, 0); });
  }

  // Returns once the GPU has drawn what the browser sent it.
  function gezeichnetAbwarten(browser) {
    const gl = browser.getContext();
    const lesen = gl.getParameter(gl.READ_FRAMEBUFFER_BINDING);
    gl.bindFramebuffer(gl.READ_FRAMEBUFFER, null);
    gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(4));
    gl.bindFramebuffer(gl.READ_FRAMEBUFFER, lesen);
  }

  // Resolves once the page has drawn what it had to: the GPU is done, then
  // two empty tasks in a row run at once (the benchmarks start here, as a
  // user clicks on a picture that is on the screen).
  async function beruhigt(browser) {
    gezeichnetAbwarten(browser);
    for (let ruhig = 0; ruhig < 2;) {
      const t = performance.now();
      await new Promise(function (ja) { setTimeout(ja, 0); });
      ruhig = performance.now() - t < 20 ? ruhig + 1 : 0;
    }
  }

  async function ersetzenIn(browser, url, text, zeiten, lebt, weiterzeichnen) {
    browser.baseURL = url;
    let t = jetzt();
    const sicht = sichtMerken(browser);
    let szene;
    try {
      if (weiterzeichnen) await alteWeltLeeren(browser);
      zeiten.leeren = jetzt() - t;
      t = jetzt();
      szene = await browser.createX3DFromString(mitStellvertretern(text));
      zeiten.bauen = jetzt() - t;
      if (lebt) browser.beginUpdate();
      zeiten.sichtBehalten = sichtUebertragen(sicht, szene);
      t = jetzt();
      await browser.replaceWorld(szene);
      zeiten.ersetzen = jetzt() - t;
    } finally {
      if (lebt) browser.beginUpdate();
      if (weiterzeichnen) weiterzeichnen();
    }
    t = jetzt();
    await ersterFrame(browser);
    zeiten.ersterFrame = jetzt() - t;
    zeiten.gesamt = jetzt() - zeiten.anfang;
    delete zeiten.anfang;
    // Files the new world still loads (fonts) would be noted when they come.
    for (let i = 0; i < 120 && browser._loadCount.getValue(); ++i) await browser.nextFrame();
    return zeiten;
  }

  // One change at a time per page; of the requests that wait meanwhile only
  // the newest runs (a quick series of updates shows the last world).
  let kette = Promise.resolve();
  let nummer = 0;

  // Replaces the world of the page's x3d-canvas by the one at `adresse` (a
  // file URL). Resolves to the times of the change, or to null when a newer
  // request overtook it; the page's address names the new world afterwards.
  // The root element's data-welt says "geladen" or "fehler" for the latest
  // change, data-wechsel is "laeuft" while changes are under way.
  function weltErsetzen(adresse, leinwand) {
    const meine = ++nummer;
    const ziel = leinwand || document.querySelector("x3d-canvas");
    const wurzel = document.documentElement;
    wurzel.dataset.wechsel = "laeuft";
    const lauf = kette.then(async function () {
      if (meine !== nummer) return null;
      try {
        const zeiten = await ersetzen(ziel, adresse);
        window.orvaloBrowser = X3D.getBrowser(ziel);
        window.orvaloZeiten = zeiten;
        if (location.pathname.endsWith("/welt.html"))
          history.replaceState(null, "", "?welt=" + encodeURIComponent(lokaleUrl(adresse)));
        document.title = decodeURIComponent(adresse.replace(/^.*\//, ""));
        wurzel.dataset.welt = "geladen";
        return zeiten;
      } catch (fehler) {
        wurzel.dataset.welt = "fehler";
        console.error("Welt kann nicht geladen werden: " + adresse + ": " + fehler);
        return null;
      }
    });
    kette = lauf.catch(() => null).then(function (z) {
      if (meine === nummer) delete wurzel.dataset.wechsel;
      return z;
    });
    return lauf;
  }

  window.OrvaloWelt = { weltLaden: weltLaden, weltErsetzen: weltErsetzen,
                        mitStellvertretern: mitStellvertretern, STELLVERTRETER: STELLVERTRETER,
                        OPTIONEN: OPTIONEN, INTERESSEN_LINEAR: INTERESSEN_LINEAR,
                        OHNE_TANGENTEN: OHNE_TANGENTEN, beruhigt: beruhigt };
})();
