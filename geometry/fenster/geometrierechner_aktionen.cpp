// What the geometry window's buttons do: opening, "&Berechnen", "CE",
// "HTML", "?", printing.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QWebEnginePage>

#include "common/programmverzeichnis.h"
#include "common/textdatei.h"
#include "geometry/aufgaben.h"
#include "geometry/fenster/geometrierechner.h"
#include "geometry/geometrierechner.h"
#include "geometry/grafik.h"
#include "gui/aussenprogramme.h"
#include "gui/bausteine.h"
#include "gui/browser.h"
#include "gui/lokale.h"
#include "numbers/zahltext.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

constexpr const char* kSeite = "geometrierechner.htm";
constexpr const char* kSeiteMarkup = "geometrierechner.htx";

QString Pfad(const fs::path& p) { return Q(p.string()); }

QString OhneCr(const std::string& text) {
  QString t = Q(text);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t;
}

}  // namespace

void GeometrieRechner::AussenwirkungenSetzen() {
  dokumentOeffnen = [](const QString& pfad) { DokumentOeffnen(SystemStarter(), pfad); };
  programmStarten = [](const QString& programm, const QStringList& argumente) {
    ProgrammStarten(SystemStarter(), programm, argumente);
  };
  quillonSuchen = [] { return QuillonProgramm(Pfad(ProgrammOrdner())); };
  drucken = [this] { WebBrowser1->Drucken(); };
  druckvorschau = [this] { WebBrowser1->Druckvorschau(); };
}

fs::path GeometrieRechner::TmpOrdner() const {
  return TmpVerzeichnisPfad(vrml_.tmpSpeicher, Programmverzeichnis());
}

// The empty world and the empty page, shown in both browser controls.
void GeometrieRechner::Oeffnen() {
  const fs::path ordner = TmpOrdner();
  GeometrieOeffnen(ordner, vrml_);
  WebBrowser2->Navigate(Pfad(ordner / "tmp.wrl"));
  WebBrowser1->Navigate(Pfad(ordner / kSeite));
  Text1->setFocus();
}

std::string GeometrieRechner::Aufgabentext() const {
  if (SSTab2->currentIndex() == 0) return MitCrLf(Text1->toPlainText().toStdString());
  std::array<std::string, 18> felder;
  for (int i = 0; i < 18; ++i) felder[i] = S(formfelder[i]);
  return FormularAufgabe(Combo1->currentText().toStdString(), Combo2->currentText().toStdString(),
                         felder);
}

GeometrieOptionen GeometrieRechner::Optionen() const {
  GeometrieOptionen o;
  o.ergebnisuebersicht = Check1->isChecked();
  o.rechenwege = Check2->isChecked();
  o.grafikAnzeigen = Check3->isChecked();
  o.text21 = S(Text21);
  o.dezimalzeichen = Dezimalzeichen();
  return o;
}

// A size outside 2 … 100 (or no number) is shown as the size that is drawn.
void GeometrieRechner::KsBegrenzen() {
  const std::string text = S(Text21);
  const double k = KsGroesse(text);
  if (ZahlLesen(text) != k) Text21->setText(Q(KsText(k)));
}

// The page was rewritten: show it from its top. The browser would bring
// back the scroll position of the earlier page at the same address, also
// after the load has finished (when formulas and worlds have made the page
// long enough): the page's entry asks it not to.
void GeometrieRechner::SeiteZeigen() {
  auto* einmal = new QObject(this);
  connect(WebBrowser1, &QWebEngineView::loadFinished, einmal, [this, einmal] {
    WebBrowser1->page()->runJavaScript(
        QStringLiteral("history.scrollRestoration = 'manual'; window.scrollTo(0, 0)"));
    einmal->deleteLater();
  });
  WebBrowser1->Navigate(Pfad(TmpOrdner() / kSeite));
}

void GeometrieRechner::Berechnen() {
  KsBegrenzen();
  const fs::path ordner = TmpOrdner();
  const GeometrieErgebnis ergebnis =
      GeometrieBerechnen(Aufgabentext(), Optionen(), kit_.objekttabelle, vrml_);
  GeometrieSchreiben(ergebnis, ordner);
  Text2->setPlainText(OhneCr(ergebnis.quelltext));
  SeiteZeigen();
  if (!ergebnis.welten.empty())
    WebBrowser2->Navigate(
        Pfad(ordner / ("tmp" + std::to_string(ergebnis.welten.back().nummer) + ".wrl")));
}

// "CE": the worlds go, the boxes Text1 … Text20 are emptied, the empty page
// and the empty world are shown.
void GeometrieRechner::Leeren() {
  const fs::path ordner = TmpOrdner();
  GeometrieLeeren(ordner, vrml_);
  Text1->clear();
  Text2->clear();
  for (QLineEdit* f : formfelder) f->clear();
  SeiteZeigen();
  WebBrowser2->Navigate(Pfad(ordner / "tmp.wrl"));
}

// The page in quillon (its formula markup, so it can be edited), or the
// shown page in the user's browser when quillon is not there.
void GeometrieRechner::HtmlZeigen() {
  const fs::path ordner = TmpOrdner();
  const QString quillon = quillonSuchen();
  if (!quillon.isEmpty())
    programmStarten(quillon, {Pfad(ordner / kSeiteMarkup)});
  else
    dokumentOeffnen(Pfad(ordner / kSeite));
}

void GeometrieRechner::HilfeZeigen() { dokumentOeffnen(Pfad(Programmverzeichnis() / "html" / "angeo.htm")); }

}  // namespace orvalo
