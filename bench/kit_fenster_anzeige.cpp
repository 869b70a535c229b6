// How long the kit window takes from a click on "Modell aktualisieren" to the
// new world's first frame on the screen, with Qt WebEngine under Xvfb, for
// data/Script/haus.wrs and a 100- and a 1,000-line mixed script (the mix of
// bench/welt_anzeige.mjs):
//   kalt: the world view shows another page, the update loads the world page
//         with the new world (as every update did before it changed in place)
//   warm: the world page stays and changes its world (web/welt.js)
// Phases: "übersetzen" is the window's own part of the click (compiling the
// script, writing tmp.wrl, handing it to the page); the others are the
// page's (reading, dropping the old world, building, replacing, first frame);
// "gesamt" is click → first frame; "fertig" is until the page reports the
// change done. Each warm update starts on a settled page (a user clicks on a
// world that is on the screen).
//   xvfb-run -a -s "-screen 0 1366x768x24" build/bench/kit_fenster_anzeige
//            [--runden N] [--welten haus,gemischt100,gemischt1000]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "bench/kit_skripte.h"
#include "common/avxzustand.h"
#include "common/programmverzeichnis.h"
#include "gui/avxfilter.h"
#include "gui/browser.h"
#include "gui/webumgebung.h"
#include "kit/dateinamen.h"
#include "kit/fenster/baukasten.h"

using namespace orvalo;
namespace fs = std::filesystem;

namespace {

void Warten(int ms) {
  QEventLoop schleife;
  QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
  schleife.exec();
}

// Runs `js` in the page and returns its result (waits for it).
QVariant Auswerten(QWebEnginePage* seite, const QString& js) {
  QVariant ergebnis;
  bool fertig = false;
  QEventLoop schleife;
  seite->runJavaScript(js, [&](const QVariant& wert) {
    ergebnis = wert;
    fertig = true;
    schleife.quit();
  });
  if (!fertig) schleife.exec();
  return ergebnis;
}

// The page's times of the latest change once it is done, polled every 10 ms.
QJsonObject ZeitenAbwarten(QWebEnginePage* seite) {
  const QString abfrage = QStringLiteral(
      "(function () { const w = document.documentElement.dataset;"
      " return w.welt === 'geladen' && !w.wechsel && window.orvaloZeiten"
      " ? JSON.stringify(window.orvaloZeiten) : ''; })()");
  for (;;) {
    const QString antwort = Auswerten(seite, abfrage).toString();
    if (!antwort.isEmpty()) return QJsonDocument::fromJson(antwort.toUtf8()).object();
    Warten(10);
  }
}

// A page that has drawn what it had to (OrvaloWelt.beruhigt). runJavaScript
// does not wait for a promise: a flag is polled.
void Beruhigen(QWebEnginePage* seite) {
  Auswerten(seite, QStringLiteral("window.orvaloRuhig = false;"
                                  " OrvaloWelt.beruhigt(window.orvaloBrowser).then(() => { window.orvaloRuhig = true; })"));
  while (!Auswerten(seite, QStringLiteral("window.orvaloRuhig === true")).toBool()) Warten(10);
}

// The mixed script of bench/welt_anzeige.mjs: the head lines, whole rounds of
// the statement lines (without the second group's switch lines, which that
// round never opens), the rest with lines that open no block.
std::string Gemischt(int anzahl) {
  std::vector<std::string> zeilen;
  for (const auto& z : kitskripte::kZeilen)
    if (z.find("SchalterEin") == std::string::npos && z.find("SchalterAus") == std::string::npos)
      zeilen.push_back(z);
  const std::regex block("anfang|ende", std::regex::icase), anfang("anfang", std::regex::icase);
  std::vector<std::string> einzeln;
  for (std::size_t i = 0; i < zeilen.size(); ++i)
    if (!std::regex_search(zeilen[i], block) && (i == 0 || !std::regex_search(zeilen[i - 1], anfang)))
      einzeln.push_back(zeilen[i]);
  std::string skript = kitskripte::kKopfzeilen;
  int n = 2;
  for (; n + static_cast<int>(zeilen.size()) <= anzahl; n += static_cast<int>(zeilen.size()))
    for (const auto& z : zeilen) skript += z + "\r\n";
  for (int i = 0; n < anzahl; ++i, ++n) skript += einzeln[i % einzeln.size()] + "\r\n";
  return skript;
}

struct Messung {
  std::map<std::string, double> phase;  // seconds
};

const std::vector<std::string> kPhasen = {"übersetzen", "seite", "lesen", "leeren", "bauen",
                                          "ersetzen", "ersterFrame", "gesamt", "fertig"};

// One update by a click; `kalt`: the view shows another page.
Messung Klick(baukasten& k, bool kalt) {
  QWebEnginePage* seite = k.WebBrowser1->page();
  QElapsedTimer uhr;
  uhr.start();
  k.Command3->click();
  const double uebersetzen = uhr.nsecsElapsed() / 1e9;
  QJsonObject z = ZeitenAbwarten(seite);
  const double fertig = uhr.nsecsElapsed() / 1e9;
  Messung m;
  for (const char* p : {"lesen", "leeren", "bauen", "ersetzen", "ersterFrame"})
    m.phase[p] = z.value(QLatin1String(p)).toDouble() / 1000;
  m.phase["übersetzen"] = uebersetzen;
  m.phase["fertig"] = fertig;
  // After a page load the page's clock started late: the rest is the load.
  const double seitenteil = z.value(QStringLiteral("gesamt")).toDouble() / 1000;
  m.phase["gesamt"] = std::min(fertig, uebersetzen + seitenteil);
  if (kalt) {
    double rest = fertig - uebersetzen;
    for (const char* p : {"lesen", "leeren", "bauen", "ersetzen", "ersterFrame"}) rest -= m.phase[p];
    m.phase["seite"] = std::max(0.0, rest);
    m.phase["gesamt"] = fertig;
  }
  return m;
}

double Median(std::vector<double> werte) {
  std::sort(werte.begin(), werte.end());
  return werte[werte.size() / 2];
}

void Zeile(const std::string& name, const char* art, const std::vector<Messung>& liste) {
  std::printf("%-24s %-5s", name.c_str(), art);
  for (const auto& p : kPhasen) {
    std::vector<double> w;
    for (const auto& m : liste) w.push_back(m.phase.count(p) ? m.phase.at(p) : 0);
    std::printf(" %7.2f", Median(w));
  }
  double kleinste = 1e9;
  for (const auto& m : liste) kleinste = std::min(kleinste, m.phase.at("gesamt"));
  std::printf("   min %6.2f\n", kleinste);
}

std::string Wert(const std::vector<std::string>& argumente, const std::string& name, const std::string& vorgabe) {
  auto it = std::find(argumente.begin(), argumente.end(), name);
  return it != argumente.end() && it + 1 != argumente.end() ? *(it + 1) : vorgabe;
}

}  // namespace

int main(int argc, char** argv) {
  AvxOberhaelftenLeeren();
  const std::vector<std::string> argumente(argv + 1, argv + argc);
  const int runden = std::stoi(Wert(argumente, "--runden", "3"));
  const std::string auswahl = Wert(argumente, "--welten", "");
  QTemporaryDir heim;
  qputenv("TRIVOX_HOME", heim.path().toUtf8());
  WebUmgebungEinrichten();
  QApplication app(argc, argv);
  AvxFilterEinrichten(app);
  if (!ProgrammverzeichnisEinrichten()) {
    std::fprintf(stderr, "Programmverzeichnis nicht eingerichtet\n");
    return 1;
  }

  std::vector<std::pair<std::string, std::string>> welten;
  if (auto haus = SkriptDateiLaden(Programmverzeichnis() / "Script" / "haus.wrs")) welten.emplace_back("haus.wrs", *haus);
  welten.emplace_back("gemischt100.wrs", Gemischt(100));
  welten.emplace_back("gemischt1000.wrs", Gemischt(1000));

  VrmlZustand vrml;
  KitZustand kit;
  KitFarben farben;
  baukasten k(vrml, kit, farben);
  k.schliessenFragen = [] { return true; };
  k.resize(1366, 768);
  k.show();
  Warten(3000);
  const QSize ansicht = k.WebBrowser1->size();
  std::printf("Baukastenfenster 1366×768, Weltansicht %d×%d; %d Runden (1.000 Zeilen: höchstens 2)\n",
              ansicht.width(), ansicht.height(), runden);
  std::printf("%-24s %-5s", "Welt (KB)", "Art");
  for (const auto& p : kPhasen) std::printf(" %7.7s", p.c_str());
  std::printf("   (Sekunden, Median)\n");

  const std::map<std::string, double> ziele = {{"haus.wrs", 0.5}, {"gemischt100.wrs", 2}, {"gemischt1000.wrs", 15}};
  for (const auto& [name, skript] : welten) {
    if (!auswahl.empty() && ("," + auswahl + ",").find("," + name.substr(0, name.size() - 4) + ",") == std::string::npos)
      continue;
    const int n = name.find("1000") != std::string::npos ? std::min(runden, 2) : runden;
    k.SkriptSetzen(skript);
    std::vector<Messung> kalt, warm;
    for (int i = 0; i < n; ++i) {
      // Another page in the view: the update loads the world page.
      QEventLoop geladen;
      QObject::connect(k.WebBrowser1, &QWebEngineView::loadFinished, &geladen, &QEventLoop::quit);
      k.WebBrowser1->setHtml(QStringLiteral("<html><body></body></html>"));
      geladen.exec();
      kalt.push_back(Klick(k, true));
    }
    for (int i = 0; i < n; ++i) {
      Beruhigen(k.WebBrowser1->page());
      warm.push_back(Klick(k, false));
    }
    const auto kb = fs::file_size(k.AktuelleWelt().toStdString()) / 1024;
    const std::string titel = name + " (" + std::to_string(kb) + ")";
    Zeile(titel, "kalt", kalt);
    Zeile(titel, "warm", warm);
    std::vector<double> gk, gw;
    for (const auto& m : kalt) gk.push_back(m.phase.at("gesamt"));
    for (const auto& m : warm) gw.push_back(m.phase.at("gesamt"));
    const double mk = Median(gk), mw = Median(gw);
    std::printf("%-24s kalt/warm %.2f   Ziel ≤ %g s: %s\n", "", mk / mw, ziele.at(name),
                mw <= ziele.at(name) ? "erreicht" : "nicht erreicht");
    std::fflush(stdout);
  }
  return 0;
}
