// Form74: the file handlers (start, open, new, store, save as, outside
// programs) and the small windows it opens.
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextDocument>

#include "common/programmverzeichnis.h"
#include "gui/bausteine.h"
#include "gui/browser.h"
#include "htmleditor/fenster/form74.h"
#include "htmleditor/fenster/info.h"
#include "htmleditor/fenster/notizen.h"
#include "htmleditor/speichern.h"
#include "htmleditor/vorlagen.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

QString Text(const fs::path& p) { return QString::fromStdString(p.string()); }

// "neu.htm", or the first of "neu1.htm", "neu2.htm" … that does not exist
// yet, so "&Neu" never overwrites an earlier page.
fs::path FreierName(const fs::path& ordner) {
  fs::path datei = ordner / kNeueSeite;
  std::error_code ec;
  // An error from exists counts as a free name; the search stops at n = 999, so neu999.htm is the
  // last name tried.
  for (int n = 1; fs::exists(datei, ec) && n < 1000; ++n)
    datei = ordner / ("neu" + std::to_string(n) + ".htm");
  return datei;
}

}  // namespace

QString Form74::DialogFilter() {
  QStringList teile;
  // Each filter becomes "description (pattern)", and the entries are joined with ";;" as Qt's file
  // dialogs expect.
  for (const Dateifilter& f : kDateifilter)
    teile << Q(f.beschreibung) + QStringLiteral(" (") + Q(f.muster) + QStringLiteral(")");
  return teile.join(QStringLiteral(";;"));
}

fs::path Form74::Datei() const {
  QString text = Text1->text().trimmed();
  // The text "Dateiname" counts as no name, just like an empty or blank field.
  if (text.isEmpty() || text == QStringLiteral("Dateiname")) return {};
  return fs::path(text.toStdString());
}

void Form74::Starten(const fs::path& datei) {
  // The page is stored and previewed only when the file could be read; a missing file leaves the
  // editor empty and is not created.
  if (Laden(datei)) Aktualisieren();
}

bool Form74::Laden(const fs::path& datei) {
  std::optional<GeleseneDatei> gelesen = SeiteLesen(datei);
  // The field takes the name even when reading fails, so a later "Speichern" writes to that path.
  Text1->setText(Text(datei));
  if (!gelesen) {
    TextSetzen({});
    // With no form read from a file, the next store derives the form from the typed text.
    formAusDatei_ = false;
    std::error_code ec;
    Meldung(fs::exists(datei, ec)
                ? QStringLiteral("Die Datei „%1“ kann nicht gelesen werden – der Editor ist leer.")
                      .arg(Text(datei))
                : QStringLiteral("Die Datei „%1“ gibt es nicht – der Editor ist leer. "
                                 "„Speichern“ legt sie an.")
                      .arg(Text(datei)));
    return false;
  }
  TextSetzen(gelesen->text);
  form_ = gelesen->form;
  formAusDatei_ = true;
  Meldung({});
  return true;
}

bool Form74::Aktualisieren() {
  // A direct call also clears any pending live update.
  ausstehend_ = false;
  const fs::path datei = Datei();
  if (datei.empty()) {
    Meldung(QStringLiteral("Noch kein Dateiname: bitte „Datei – Speichern unter“ wählen."));
    return false;
  }
  const std::string text = EditorText();
  // For a new or unreadable file the form is derived on each store from the current text and name;
  // e.g. a typed <meta charset="utf-8"> gives UTF-8.
  if (!formAusDatei_) form_ = FormFuerNeu(text, datei);
  Speicherergebnis e = SeiteSpeichern(datei, text, form_);
  if (e.fehler) {
    Meldung(QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden; die alte Fassung "
                           "bleibt erhalten.")
                .arg(Text(*e.fehler)));
  } else if (statusBar()->currentMessage().startsWith(QStringLiteral("Die Datei"))) {
    Meldung({});
  }
  // A failure on a file other than the named one, such as the .htm written beside a .htx, still
  // counts as stored and clears the modified flag.
  const bool gespeichert = !e.fehler || *e.fehler != datei;
  if (gespeichert) RichTextBox1->document()->setModified(false);
  const QString ziel = Text(e.ziel);
  // When the preview target is not on disk, the browser is left as it is.
  if (!QFileInfo::exists(ziel)) return gespeichert;
  // The same address is reloaded; a different one is navigated to.
  if (WebBrowser1->url() == Browsersteuerung::AdresseFuer(ziel))
    WebBrowser1->Refresh();
  else
    WebBrowser1->Navigate(ziel);
  return gespeichert;
}

bool Form74::AenderungenSichern() {
  if (!RichTextBox1->document()->isModified()) return true;
  switch (aenderungenFragen()) {
    // A failed store returns false, so the caller stops just as it does on Cancel.
    case QMessageBox::Yes: return Speichern();
    case QMessageBox::No: return true;
    default: return false;
  }
}

void Form74::Vorlage(const std::string& vorlage) {
  if (!AenderungenSichern()) return;
  // The free name is chosen in the dialog folder before the editor text is replaced.
  const fs::path datei = FreierName(verzeichnis.toStdString());
  std::string text = vorlage;
  // Carriage returns are removed so that the editor holds "\n" line ends, as EditorText expects.
  std::erase(text, '\r');
  TextSetzen(text);
  formAusDatei_ = false;
  Text1->setText(Text(datei));
  Aktualisieren();
}

void Form74::Neu() { Vorlage(SeitenVorlage()); }
void Form74::NeuMathML() { Vorlage(MathMLVorlage()); }

void Form74::Oeffnen() {
  if (!AenderungenSichern()) return;
  const QString datei = oeffnenDialog(QStringLiteral("Öffnen"), DialogFilter(), verzeichnis);
  if (datei.isEmpty()) return;
  // The folder follows the choice even when the file cannot be read.
  verzeichnis = QFileInfo(datei).absolutePath();
  if (!Laden(datei.toStdString())) return;
  Aktualisieren();
  Vormerken();  // once more on the next tick, when the page has settled
}

void Form74::ImNeuenFensterOeffnen() {
  const QString datei = oeffnenDialog(QStringLiteral("Öffnen"), DialogFilter(), verzeichnis);
  if (datei.isEmpty()) return;
  verzeichnis = QFileInfo(datei).absolutePath();
  // The chosen file goes to a second quillon program as its single argument; this window keeps its
  // own page and stores it afterwards.
  ProgrammStarten(starter, QuillonProgramm(Text(ProgrammOrdner())), {datei});
  Aktualisieren();
}

void Form74::ImStandardbrowserOeffnen() {
  if (!Aktualisieren()) return;
  const fs::path datei = Datei();
  // For a .htx page the default browser gets the .htm beside it, which Aktualisieren has just
  // written.
  DokumentOeffnen(starter, Text(IstHtx(datei) ? HtmNeben(datei) : datei));
}

bool Form74::Speichern() {
  if (Datei().empty()) return SpeichernUnter();
  return Aktualisieren();
}

bool Form74::SpeichernUnter() {
  const QString datei =
      speichernDialog(QStringLiteral("Speichern unter"), DialogFilter(), verzeichnis);
  // A cancelled dialog leaves the name field unchanged and reports the page as not stored.
  if (datei.isEmpty()) return false;
  verzeichnis = QFileInfo(datei).absolutePath();
  Text1->setText(datei);
  return Aktualisieren();
}

void Form74::Drucken() { drucken(); }

void Form74::NotizenOeffnen() {
  // notizen_ is a QPointer, and the notes window deletes itself on close, so the pointer turns
  // null and the next call creates a window that reads the file again.
  if (!notizen_) notizen_ = new Notizen(Programmverzeichnis() / kNotizdatei, this);
  notizen_->show();
  notizen_->raise();
  notizen_->activateWindow();
}

Notizen* Form74::NotizFenster() const { return notizen_; }

void Form74::Tipp() { DokumentOeffnen(starter, Text(Programmverzeichnis() / kTippSeite)); }

void Form74::Ueber() {
  // Info deletes itself on close, so each call creates a new dialog owned by this window.
  auto* info = new Info(this);
  info->show();
}

}  // namespace orvalo
