/*
 * Wraps a QWebEngineView whose page may read local files but no remote ones: settings and injected
 * shims are set once in the constructor, and FernSperre reports each blocked request to
 * FernInhaltGesperrt, which records the first one in status_ and shows it in the bottom label.
 * Navigation maps ".wrl" files onto the world page, and WeltErsetzen reuses that page through
 * JavaScript only while geladen_, kept by the load signals, says it finished. Printing funnels
 * through DruckenAuf, which waits in a local event loop for the asynchronous print.
 */
#include "gui/browser.h"

#include <algorithm>

#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include "common/programmverzeichnis.h"
#include "gui/fernsperre.h"

namespace orvalo {
namespace {

// Qt 6.4 ships Chromium 102. Two things that X_ITE and MathJax expect from a
// newer browser are added to every page before its own scripts run:
// Promise.withResolvers, and fetch() of file: URLs (Chromium refuses those,
// XMLHttpRequest may read them).
constexpr char kShims[] = R"JS(
(function () {
  if (!Promise.withResolvers) {
    Promise.withResolvers = function () {
      let resolve, reject;
      const promise = new Promise((res, rej) => { resolve = res; reject = rej; });
      return { promise, resolve, reject };
    };
  }
  const originalFetch = window.fetch ? window.fetch.bind(window) : null;
  window.fetch = function (input, init) {
    // input may be a string, a URL object or a Request.
    const url = new URL(input instanceof Request ? input.url : String(input), document.baseURI);
    if (url.protocol !== 'file:') return originalFetch(input, init);
    return new Promise((resolve, reject) => {
      const xhr = new XMLHttpRequest();
      xhr.open('GET', url.href);
      xhr.responseType = 'arraybuffer';
      xhr.onload = () => resolve(new Response(xhr.response, {
        status: xhr.status === 0 ? 200 : xhr.status }));
      xhr.onerror = () => reject(new TypeError('Failed to fetch ' + url.href));
      xhr.send();
    });
  };
})();
)JS";

// Injected at document creation, in the main world and in every sub-frame, so the shims exist
// before any page or frame script runs.
void ShimsEinfuegen(QWebEnginePage* seite) {
  QWebEngineScript skript;
  skript.setName(QStringLiteral("orvalo-shims"));
  skript.setSourceCode(QString::fromUtf8(kShims));
  skript.setInjectionPoint(QWebEngineScript::DocumentCreation);
  skript.setWorldId(QWebEngineScript::MainWorld);
  skript.setRunsOnSubFrames(true);
  seite->scripts().insert(skript);
}

void EinstellungenSetzen(QWebEngineSettings* e) {
  // File access stays open while remote access is refused here as well as by the request
  // interceptor.
  e->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
  e->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  e->setAttribute(QWebEngineSettings::WebGLEnabled, true);
  e->setAttribute(QWebEngineSettings::Accelerated2dCanvasEnabled, true);
  e->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
  e->setAttribute(QWebEngineSettings::PluginsEnabled, false);
}

}  // namespace

Browsersteuerung::Browsersteuerung(QWidget* parent) : QWebEngineView(parent) {
  EinstellungenSetzen(page()->settings());
  ShimsEinfuegen(page());
  auto* sperre = new FernSperre(this);
  page()->setUrlRequestInterceptor(sperre);
  connect(sperre, &FernSperre::Gesperrt, this, &Browsersteuerung::FernInhaltGesperrt);
  hinweis_ = new QLabel(this);
  hinweis_->setObjectName(QStringLiteral("Fernhinweis"));
  hinweis_->setWordWrap(true);
  hinweis_->setStyleSheet(QStringLiteral(
      "QLabel { background: rgb(255, 255, 220); color: black; border-top: 1px solid gray; padding: 3px; }"));
  hinweis_->hide();
  // While a load is running geladen_ is false, so ZeigtWeltseite refuses a half-loaded world page.
  connect(this, &QWebEngineView::loadStarted, this, [this] { geladen_ = false; });
  connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) { geladen_ = ok; });
}

void Browsersteuerung::resizeEvent(QResizeEvent* ereignis) {
  QWebEngineView::resizeEvent(ereignis);
  // heightForWidth can give a negative value; clamping to 0 keeps the geometry valid and the
  // hidden label at zero height.
  const int hoehe = hinweis_->heightForWidth(width());
  hinweis_->setGeometry(0, height() - std::max(hoehe, 0), width(), std::max(hoehe, 0));
}

// Each file the caller shows may say it once again.
void Browsersteuerung::StatusLeeren() {
  // Returning early keeps StatusGeaendert from firing when nothing changed.
  if (status_.isEmpty()) return;
  status_.clear();
  setStatusTip(status_);
  hinweis_->hide();
  emit StatusGeaendert(status_);
}

void Browsersteuerung::FernInhaltGesperrt(const QUrl& adresse) {
  // Only the first blocked address per shown file is reported; later ones are ignored until
  // StatusLeeren runs on the next Navigate, Refresh or WeltErsetzen.
  if (!status_.isEmpty()) return;
  status_ = QStringLiteral("Entfernte Inhalte wurden nicht geladen: ") +
            adresse.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
  setStatusTip(status_);
  hinweis_->setText(status_);
  const int hoehe = hinweis_->heightForWidth(width());
  hinweis_->setGeometry(0, height() - hoehe, width(), hoehe);
  hinweis_->show();
  hinweis_->raise();
  emit StatusGeaendert(status_);
}

bool Browsersteuerung::IstWelt(const QString& pfad) {
  return pfad.endsWith(QStringLiteral(".wrl"), Qt::CaseInsensitive);
}

QUrl Browsersteuerung::AdresseFuer(const QString& pfad) {
  QUrl datei = QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath());
  if (!IstWelt(pfad)) return datei;
  QString seite = QString::fromStdString((WebVerzeichnis() / "welt.html").string());
  QUrl welt = QUrl::fromLocalFile(seite);
  QByteArray wert = QUrl::toPercentEncoding(QString::fromUtf8(datei.toEncoded()));
  welt.setQuery(QStringLiteral("welt=") + QString::fromLatin1(wert), QUrl::StrictMode);
  return welt;
}

void Browsersteuerung::Navigate(const QString& pfad) {
  StatusLeeren();
  load(AdresseFuer(pfad));
}

bool Browsersteuerung::ZeigtWeltseite() const {
  // Any ".wrl" name yields the world page address; query and fragment are dropped on both sides so
  // whichever world is shown still matches.
  const QUrl seite = AdresseFuer(QStringLiteral("x.wrl"));
  return geladen_ && url().adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment) ==
                         seite.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
}

bool Browsersteuerung::WeltErsetzen(const QString& pfad) {
  // A non-world file or a world page that is not loaded falls back to a full navigation.
  if (!IstWelt(pfad) || !ZeigtWeltseite()) {
    Navigate(pfad);
    return false;
  }
  StatusLeeren();
  // The file URL as a JavaScript string (JSON quotes and escapes it).
  const QString datei = QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath()).toString(QUrl::FullyEncoded);
  const QString argumente = QString::fromUtf8(QJsonDocument(QJsonArray{datei}).toJson(QJsonDocument::Compact));
  page()->runJavaScript(QStringLiteral("OrvaloWelt.weltErsetzen.apply(null, %1);").arg(argumente));
  return true;
}

void Browsersteuerung::Refresh() {
  // The caller has just rewritten the file: never show a cached copy.
  StatusLeeren();
  page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
}

void Browsersteuerung::GoBack() { back(); }
void Browsersteuerung::GoForward() { forward(); }

QString Browsersteuerung::LocationName() const {
  QUrl adresse = url();
  // The world page carries the world's file in its query.
  if (adresse.fileName() == QStringLiteral("welt.html") && adresse.hasQuery()) {
    // Reverses AdresseFuer: mid(5) drops "welt=", decoding restores the file URL, and its file
    // name (e.g. tmp.wrl) is returned.
    QString query = adresse.query(QUrl::FullyEncoded);
    if (query.startsWith(QStringLiteral("welt="))) {
      QUrl welt(QUrl::fromPercentEncoding(query.mid(5).toLatin1()));
      return welt.fileName();
    }
  }
  QString titel = title();
  // A title equal to the address or its path is treated as no title, so the file name is shown
  // instead.
  if (!titel.isEmpty() && titel != adresse.toString() && titel != adresse.path()) return titel;
  return adresse.fileName();
}

bool Browsersteuerung::DruckenAuf(QPrinter& drucker) {
  // print is asynchronous; the local loop blocks here until printFinished while still delivering
  // events, and disconnecting afterwards keeps a later signal from reaching the destroyed loop.
  QEventLoop warten;
  bool erfolg = false;
  auto verbindung = connect(this, &QWebEngineView::printFinished, &warten, [&](bool ok) {
    erfolg = ok;
    warten.quit();
  });
  print(&drucker);
  warten.exec();
  disconnect(verbindung);
  return erfolg;
}

void Browsersteuerung::Drucken() {
  QPrinterInfo standard = QPrinterInfo::defaultPrinter();
  if (standard.isNull()) return;  // no printer: nothing visible happens
  QPrinter drucker(standard, QPrinter::HighResolution);
  DruckenAuf(drucker);
}

void Browsersteuerung::Druckvorschau() {
  QPrinter drucker(QPrinter::HighResolution);
  QPrintPreviewDialog vorschau(&drucker, this);
  connect(&vorschau, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
    // When printing into the preview fails, a short message is drawn so the preview is not left
    // blank.
    if (DruckenAuf(*p)) return;
    QPainter maler;
    if (maler.begin(p)) maler.drawText(QPointF(50, 50), QStringLiteral("Keine Vorschau möglich."));
  });
  vorschau.exec();
}

// Renders the widget as currently drawn into a pixmap and converts it.
QImage Browsersteuerung::Bild() { return grab().toImage(); }

}  // namespace orvalo
