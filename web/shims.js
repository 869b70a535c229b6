// Small additions that the web engine of Qt 6.4 (Chromium 102) lacks and that
// X_ITE 15 uses: Promise.withResolvers, and fetch() of file: URLs, which
// Chromium refuses; those are read with XMLHttpRequest instead (allowed for
// local pages that may read local files).
(function () {
  "use strict";
  if (!Promise.withResolvers) {
    Promise.withResolvers = function () {
      let resolve, reject;
      const promise = new Promise(function (ja, nein) { resolve = ja; reject = nein; });
      return { promise: promise, resolve: resolve, reject: reject };
    };
  }

  function dateiHolen(url) {
    return new Promise(function (ja, nein) {
      const anfrage = new XMLHttpRequest();
      anfrage.open("GET", url);
      anfrage.responseType = "arraybuffer";
      anfrage.onload = function () {
        if (anfrage.status !== 0 && anfrage.status !== 200) {
          nein(new TypeError("Datei nicht lesbar: " + url));
          return;
        }
        ja(new Response(anfrage.response, { status: 200, statusText: "OK" }));
      };
      anfrage.onerror = function () { nein(new TypeError("Datei nicht lesbar: " + url)); };
      anfrage.send();
    });
  }

  const originalFetch = window.fetch ? window.fetch.bind(window) : null;
  window.fetch = function (eingabe, optionen) {
    const text = typeof eingabe === "string" ? eingabe
      : (eingabe && eingabe.url) ? eingabe.url : String(eingabe);
    let url;
    try { url = new URL(text, document.baseURI); } catch (e) { url = null; }
    if (url && url.protocol === "file:") return dateiHolen(url.href);
    if (!originalFetch) return Promise.reject(new TypeError("fetch fehlt"));
    return originalFetch(eingabe, optionen);
  };
})();
