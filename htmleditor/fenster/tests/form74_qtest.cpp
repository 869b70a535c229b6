// The HTML editor's window driven as a user would: open, edit and store pages
// in their own encoding, live update, the formula block, templates, layouts
// and the splitter, settings kept over a restart, notes, info and the
// outside programs (replaced, so nothing blocks or starts).
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/programmverzeichnis.h"
#include "formula/seitenskript.h"
#include "gui/browser.h"
#include "gui/fenstermasse.h"
#include "gui/webumgebung.h"
#include "htmleditor/einstellungen.h"
#include "htmleditor/fenster/form74.h"
#include "htmleditor/fenster/info.h"
#include "htmleditor/fenster/notizen.h"
#include "htmleditor/speichern.h"
#include "htmleditor/vorlagen.h"

using namespace orvalo;
namespace fs = std::filesystem;

namespace {

std::string Inhalt(const QString& datei) {
  std::ifstream ein(datei.toStdString(), std::ios::binary);
  std::ostringstream s;
  s << ein.rdbuf();
  return s.str();
}

void Schreiben(const QString& datei, const std::string& bytes) {
  std::ofstream(datei.toStdString(), std::ios::binary) << bytes;
}

std::string OhneCr(std::string s) {
  std::erase(s, '\r');
  return s;
}

// Typing any characters (QTest::keyClicks takes ASCII only).
void Tippen(QWidget* w, const QString& text) {
  for (QChar c : text)
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Drags the splitter's handle by `weg` pixels with the left button held.
void Ziehen(QSplitter* s, int weg) {
  QSplitterHandle* griff = s->handle(1);
  const QPoint mitte = griff->rect().center();
  const QPoint ziel = mitte + (s->orientation() == Qt::Vertical ? QPoint(0, weg) : QPoint(weg, 0));
  auto senden = [&](QEvent::Type typ, QPoint p, Qt::MouseButtons gedrueckt) {
    QMouseEvent e(typ, p, griff->mapToGlobal(p), Qt::LeftButton, gedrueckt, Qt::NoModifier);
    QApplication::sendEvent(griff, &e);
  };
  senden(QEvent::MouseButtonPress, mitte, Qt::LeftButton);
  senden(QEvent::MouseMove, ziel, Qt::LeftButton);
  senden(QEvent::MouseButtonRelease, ziel, Qt::NoButton);
}

}  // namespace

class Form74Test : public QObject {
  Q_OBJECT
  QTemporaryDir home_;
  QTemporaryDir arbeit_;
  QString Pfad(const QString& name) const { return arbeit_.filePath(name); }

  struct Gestartet {
    QString programm;
    QStringList argumente;
    QUrl dokument;
  };

  // A window with every outside effect replaced; `gestartet` records them.
  std::unique_ptr<Form74> Neu(Gestartet* gestartet = nullptr) {
    auto f = std::make_unique<Form74>();
    f->verzeichnis = arbeit_.path();
    f->aenderungenFragen = [] { return QMessageBox::No; };
    f->oeffnenDialog = [](const QString&, const QString&, const QString&) { return QString(); };
    f->speichernDialog = f->oeffnenDialog;
    f->drucken = [] {};
    f->starter.programm = [gestartet](const QString& p, const QStringList& a) {
      if (gestartet) gestartet->programm = p, gestartet->argumente = a;
      return true;
    };
    f->starter.dokument = [gestartet](const QUrl& u) {
      if (gestartet) gestartet->dokument = u;
      return true;
    };
    return f;
  }

  void Oeffnen(Form74& f, const QString& datei) {
    f.oeffnenDialog = [datei](const QString& titel, const QString& filter, const QString&) {
      return titel == QStringLiteral("Öffnen") && filter == Form74::DialogFilter() ? datei
                                                                                   : QString();
    };
    f.Oeffnen();
  }

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid() && arbeit_.isValid());
    qputenv("TRIVOX_HOME", home_.path().toUtf8());
    QVERIFY(ProgrammverzeichnisEinrichten());
  }

  // Opening and storing an unchanged file gives its bytes back, in either
  // encoding and either line end; a typed "ä" goes in the file's encoding.
  void oeffnenUndSpeichernBytegenau() {
    const std::pair<QString, std::string> dateien[] = {
        {QStringLiteral("alt.htm"), "<p>M\xE4rz\xA0" "5\x80</p>\r\n<p>\tx</p>\r\n"},
        {QStringLiteral("neu.htm"), "<p>M\xC3\xA4rz\xC2\xA0\xE2\x86\x92</p>\n"},
        {QStringLiteral("welt.wrl"), "#VRML V2.0 utf8\nShape {}\n"},
    };
    for (const auto& [name, bytes] : dateien) {
      Schreiben(Pfad(name), bytes);
      auto f = Neu();
      Oeffnen(*f, Pfad(name));
      QCOMPARE(f->Text1->text(), Pfad(name));
      QVERIFY(f->Speichern());
      QCOMPARE(Inhalt(Pfad(name)), bytes);
    }
    auto f = Neu();
    Oeffnen(*f, Pfad(QStringLiteral("alt.htm")));
    f->RichTextBox1->moveCursor(QTextCursor::End);
    Tippen(f->RichTextBox1, QStringLiteral("ä→"));
    QVERIFY(f->RichTextBox1->document()->isModified());
    QVERIFY(f->Speichern());
    QVERIFY(!f->RichTextBox1->document()->isModified());
    QCOMPARE(Inhalt(Pfad(QStringLiteral("alt.htm"))), std::string("<p>M\xE4rz\xA0" "5\x80</p>\r\n"
                                                                   "<p>\tx</p>\r\n\xE4&#8594;"));
  }

  // Storing seite.htx writes the markup and seite.htm with MathML and shows
  // seite.htm; a plain .htm keeps its dollar signs.
  void htxSpeichernUndVorschau() {
    const std::string htx = "<HTML>\r\n<BODY>\r\n<p>$x^2$ und $(1)/(2)$</p>\r\n</BODY>\r\n</HTML>\r\n";
    Schreiben(Pfad("seite.htx"), htx);
    auto f = Neu();
    Oeffnen(*f, Pfad("seite.htx"));
    QCOMPARE(Inhalt(Pfad("seite.htm")), HtmAusHtx(htx, "\r\n"));
    QTRY_COMPARE(f->WebBrowser1->url(), Browsersteuerung::AdresseFuer(Pfad("seite.htm")));
    QCOMPARE(Inhalt(Pfad("seite.htx")), htx);

    Schreiben(Pfad("preise.htm"), "<p>5 $ und 10 $</p>\r\n");
    Oeffnen(*f, Pfad("preise.htm"));
    QVERIFY(f->Aktualisieren());
    QCOMPARE(Inhalt(Pfad("preise.htm")), std::string("<p>5 $ und 10 $</p>\r\n"));
  }

  // Right click on "&Aktualisieren" switches live update: then every change
  // stores the file within a tick; switched off again, typing stores nothing.
  void liveAktualisierungPerRechtsklick() {
    Schreiben(Pfad("live.htx"), "<p>a</p>\r\n");
    auto f = Neu();
    Oeffnen(*f, Pfad("live.htx"));
    QVERIFY(!f->LiveAktualisierung());
    QTest::mouseClick(f->Command1, Qt::RightButton);
    QVERIFY(f->LiveAktualisierung());
    f->RichTextBox1->moveCursor(QTextCursor::End);
    QTest::keyClicks(f->RichTextBox1, QStringLiteral("$y$"));
    QTRY_COMPARE(Inhalt(Pfad("live.htx")), std::string("<p>a</p>\r\n$y$"));
    QTRY_COMPARE(Inhalt(Pfad("live.htm")), HtmAusHtx("<p>a</p>\r\n$y$", "\r\n"));
    QTest::mouseClick(f->Command1, Qt::RightButton);
    QVERIFY(!f->LiveAktualisierung());
    QTest::keyClicks(f->RichTextBox1, QStringLiteral("zz"));
    QTest::qWait(50);
    QCOMPARE(Inhalt(Pfad("live.htx")), std::string("<p>a</p>\r\n$y$"));
  }

  // "MathML" turns the selection into the formula block, through the
  // clipboard; without a selection nothing changes.
  void mathmlFormelblock() {
    auto f = Neu();
    f->Text1->setText(Pfad("formel.htm"));
    f->RichTextBox1->setPlainText(QStringLiteral("<p>(a)/(b)</p>"));
    QTextCursor c = f->RichTextBox1->textCursor();
    c.setPosition(3);
    c.setPosition(10, QTextCursor::KeepAnchor);
    f->RichTextBox1->setTextCursor(c);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    const std::string block = OhneCr(FormelBlock("(a)/(b)"));
    QCOMPARE(f->EditorText(), "<p>" + block + "</p>");
    QCOMPARE(QApplication::clipboard()->text().toStdString(), block);
    QCOMPARE(Inhalt(Pfad("formel.htm")), MitZeilenende("<p>" + block + "</p>", "\r\n"));

    f->RichTextBox1->moveCursor(QTextCursor::End);
    const std::string vorher = f->EditorText();
    f->MathML();
    QCOMPARE(f->EditorText(), vorher);
    QVERIFY(QApplication::clipboard()->text().isEmpty());
    QVERIFY(f->statusBar()->currentMessage().contains(QStringLiteral("markieren")));
  }

  // "&Neu" and "Neu &MathML" write their template into the folder, as neu.htm
  // or, when that exists, the next free name.
  void vorlagenNeuUndNeuMathML() {
    QTemporaryDir ordner;
    auto f = Neu();
    f->verzeichnis = ordner.path();
    f->Neu();
    QCOMPARE(f->Text1->text(), ordner.filePath("neu.htm"));
    QCOMPARE(Inhalt(ordner.filePath("neu.htm")), SeitenVorlage());
    QCOMPARE(f->EditorText(), OhneCr(SeitenVorlage()));
    f->NeuMathML();
    QCOMPARE(f->Text1->text(), ordner.filePath("neu1.htm"));
    // The MathML page is shown with the page script that renders formulas.
    QCOMPARE(Inhalt(ordner.filePath("neu1.htm")), MathMLSeite(MathMLVorlage()));
    QCOMPARE(Inhalt(ordner.filePath("neu.htm")), SeitenVorlage());
  }

  // The four layouts, and the splitter that never leaves its bounds.
  void ansichtenUndSplitter() {
    auto f = Neu();
    f->Zeigen();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    f->AnsichtWaehlen(Ansicht::Uebereinander);
    QCOMPARE(f->splitter->orientation(), Qt::Vertical);
    QCOMPARE(f->Picture1->height(), f->height() / 2 - Twips(30, f.get()));
    f->AnsichtWaehlen(Ansicht::Nebeneinander);
    QCOMPARE(f->splitter->orientation(), Qt::Horizontal);
    QCOMPARE(f->Picture1->width(), f->width() / 2 - Twips(30, f.get()));
    QVERIFY(f->Picture1->isVisible() && f->RichTextBox1->isVisible());
    f->AnsichtWaehlen(Ansicht::NurBrowser);
    QVERIFY(f->Picture1->isVisible() && !f->RichTextBox1->isVisible());
    f->AnsichtWaehlen(Ansicht::NurText);
    QVERIFY(!f->Picture1->isVisible() && f->RichTextBox1->isVisible());

    for (Ansicht a : {Ansicht::Uebereinander, Ansicht::Nebeneinander}) {
      f->AnsichtWaehlen(a);
      auto groesse = [&](QWidget* w) {
        return a == Ansicht::Nebeneinander ? w->width() : w->height();
      };
      const int vorher = groesse(f->Picture1);
      Ziehen(f->splitter, 40);
      QCOMPARE(groesse(f->Picture1), vorher + 40);
      Ziehen(f->splitter, 5000);
      QVERIFY(groesse(f->RichTextBox1) >= Twips(105, f.get()));
      QVERIFY(groesse(f->RichTextBox1) < Twips(105, f.get()) + 10);
      Ziehen(f->splitter, -5000);
      QVERIFY(groesse(f->Picture1) >= Twips(330, f.get()));
      QVERIFY(groesse(f->Picture1) < Twips(330, f.get()) + 10);
    }
  }

  // Closing writes quillon.txt; the next start has the same layout, size
  // and browser area.
  void einstellungenUeberNeustart() {
    const fs::path datei = Programmverzeichnis() / "quillon.txt";
    QuillonEinstellungen gespeichert;
    {
      auto f = Neu();
      f->Zeigen();
      QVERIFY(QTest::qWaitForWindowExposed(f.get()));
      f->resize(700, 500);
      f->AnsichtWaehlen(Ansicht::Nebeneinander);
      Ziehen(f->splitter, -60);
      gespeichert = f->EinstellungenJetzt();
      QVERIFY(f->close());
    }
    QCOMPARE(EinstellungenLaden(datei), gespeichert);
    QCOMPARE(gespeichert.ansicht, Ansicht::Nebeneinander);
    auto f = Neu();
    f->Zeigen();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QCOMPARE(f->AnsichtTyp(), Ansicht::Nebeneinander);
    QCOMPARE(f->size(), QSize(700, 500));
    QCOMPARE(f->EinstellungenJetzt().browserBreite, gespeichert.browserBreite);
    QVERIFY(f->close());
    fs::remove(datei);
  }

  // A page that does not exist: empty editor, a message, no file made.
  void fehlendeSeite() {
    auto f = Neu();
    f->Starten(Pfad("gibtsnicht.htm").toStdString());
    QVERIFY(f->RichTextBox1->toPlainText().isEmpty());
    QVERIFY(f->statusBar()->currentMessage().contains(QStringLiteral("gibt es nicht")));
    QVERIFY(!QFile::exists(Pfad("gibtsnicht.htm")));
    QCOMPARE(f->Text1->text(), Pfad("gibtsnicht.htm"));
    // Storing creates it, in the encoding that the typed page declares.
    Tippen(f->RichTextBox1, QStringLiteral("<meta charset=\"utf-8\">ä"));
    QVERIFY(f->Speichern());
    QCOMPARE(Inhalt(Pfad("gibtsnicht.htm")), std::string("<meta charset=\"utf-8\">\xC3\xA4"));
  }

  // Closing with unsaved changes asks; "Abbrechen" keeps the window, "Ja"
  // that cannot store keeps it too, "Nein" closes.
  void schliessenMitAenderungen() {
    auto f = Neu();
    f->show();
    f->Text1->setText(arbeit_.filePath("fehlt/x.htm"));
    QTest::keyClicks(f->RichTextBox1, QStringLiteral("Text"));
    int gefragt = 0;
    QMessageBox::StandardButton antwort = QMessageBox::Cancel;
    f->aenderungenFragen = [&] { ++gefragt; return antwort; };
    QVERIFY(!f->close());
    antwort = QMessageBox::Yes;
    QVERIFY(!f->close());
    QVERIFY(f->statusBar()->currentMessage().contains(QStringLiteral("nicht gespeichert")));
    QVERIFY(f->RichTextBox1->document()->isModified());
    antwort = QMessageBox::No;
    QVERIFY(f->close());
    QCOMPARE(gefragt, 3);
  }

  // Outside programs: a second quillon with the file as one argument, the
  // default browser with the .htm of a .htx page, the tip page.
  void neuesFensterStandardbrowserTipp() {
    QTemporaryDir bin;
    const QString quillon = bin.filePath("quillon");
    Schreiben(quillon, "#!/bin/sh\n");
    QFile::setPermissions(quillon, QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray altPfad = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ":" + altPfad);
    Schreiben(Pfad("mit blank.htx"), "$a$\r\n");
    Gestartet g;
    auto f = Neu(&g);
    Oeffnen(*f, Pfad("mit blank.htx"));
    f->ImNeuenFensterOeffnen();
    QCOMPARE(g.argumente, QStringList{Pfad("mit blank.htx")});
    QVERIFY(g.programm.endsWith(QStringLiteral("quillon")));
    f->ImStandardbrowserOeffnen();
    QCOMPARE(g.dokument, QUrl::fromLocalFile(Pfad("mit blank.htm")));
    f->Tipp();
    QCOMPARE(g.dokument.toLocalFile(), home_.filePath("html/tipp.htm"));
    qputenv("PATH", altPfad);
  }

  // The menus with their items; "&Formeleditor" and "&Drucken" call the
  // window's members.
  void menus() {
    auto f = Neu();
    QStringList punkte;
    for (QAction* a : f->menuBar()->actions()) {
      punkte << a->text();
      if (a->menu())
        for (QAction* b : a->menu()->actions()) punkte << QStringLiteral("  ") + b->text();
    }
    const QStringList erwartet = {
        "&Datei", "  &Neu", "  Neu &MathML", "  &Öffnen", "  &im neuen Fenster öffnen",
        "  im Standardbrowser öffnen", "  &Speichern", "  &Speichern unter", "  &Drucken",
        "  &Beenden", "&Ansicht", "  übereinander", "  nebeneinander", "  nur Browser - Fenster",
        "  nur Text - Fenster", "&Formeleditor", "&Notizen", "&Tipp", "&Info", "  &Über"};
    QCOMPARE(punkte, erwartet);
    int formeleditor = 0, gedruckt = 0;
    f->formeleditorOeffnen = [&] { ++formeleditor; };
    f->drucken = [&] { ++gedruckt; };
    for (QAction* a : f->menuBar()->actions()) {
      if (a->text() == QStringLiteral("&Formeleditor")) a->trigger();
      if (a->menu())
        for (QAction* b : a->menu()->actions())
          if (b->text() == QStringLiteral("&Drucken")) b->trigger();
    }
    QCOMPARE(formeleditor, 1);
    QCOMPARE(gedruckt, 1);
    QCOMPARE(f->windowTitle(), QStringLiteral("Orvalo 3D HTML-Editor"));
  }

  // " Notizen" reads qnotiz.txt when it opens and writes it on "Speichern".
  void notizen() {
    const QString datei = home_.filePath("qnotiz.txt");
    Schreiben(datei, "Termin: M\xE4rz\r\n");
    auto f = Neu();
    f->NotizenOeffnen();
    QPointer<Notizen> n = f->NotizFenster();
    QVERIFY(n);
    QCOMPARE(n->windowTitle(), QStringLiteral(" Notizen"));
    QCOMPARE(n->Text1->toPlainText(), QStringLiteral("Termin: März\n"));
    n->Text1->moveCursor(QTextCursor::End);
    Tippen(n->Text1, QStringLiteral("Übung"));
    QTest::mouseClick(n->Command1, Qt::LeftButton);
    QCOMPARE(Inhalt(datei), std::string("Termin: M\xE4rz\r\n\xDC" "bung"));
    QTest::mouseClick(n->Command2, Qt::LeftButton);
    QTRY_VERIFY(!n);
    std::remove(datei.toStdString().c_str());
  }

  void info() {
    auto f = Neu();
    f->Ueber();
    auto* i = f->findChild<Info*>();
    QVERIFY(i);
    QCOMPARE(i->Label1->text().toStdString(), std::string(kQuillonInfo));
    QVERIFY(i->Label1->text().contains(QStringLiteral("'Orvalo 3D'")));
    QCOMPARE(i->Label1->palette().color(QPalette::Window), QColor(252, 254, 207));
    QCOMPARE(i->Command1->text(), QStringLiteral("&OK"));
    QPointer<Info> zeiger = i;
    QTest::mouseClick(i->Command1, Qt::LeftButton);
    QTRY_VERIFY(!zeiger);
  }
};

int main(int argc, char** argv) {
  WebUmgebungEinrichten();
  QApplication app(argc, argv);
  Form74Test test;
  return QTest::qExec(&test, argc, argv);
}

#include "form74_qtest.moc"
