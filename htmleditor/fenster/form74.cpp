/*
 * Builds the HTML editor's main window: a toolbar, then a vertical splitter with the browser view
 * above a plain-text editor, plus menus and an F5 action. With live updating on, an edit only
 * marks a refresh as pending and starts a 10 ms single-shot timer, and the timeout calls
 * Aktualisieren, so a burst of keystrokes leads to one refresh. File dialogs, the save question,
 * the starter and printing are assignable function members, and VorgabenSetzen fills them.
 * Settings are loaded in the constructor and written back on close, after unsaved text and the
 * notes window have been dealt with.
 */
#include "htmleditor/fenster/form74.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include "common/programmverzeichnis.h"
#include "gui/bausteine.h"
#include "gui/browser.h"
#include "htmleditor/fenster/notizen.h"
#include "htmleditor/vorlagen.h"

namespace orvalo {

Form74::Form74(QWidget* eltern) : QMainWindow(eltern) {
  setObjectName(QStringLiteral("Form74"));
  setWindowTitle(Q(kQuillonTitel));
  verzeichnis = QDir::currentPath();
  // The default callbacks capture this and read members such as WebBrowser1 only when they are
  // invoked, so they can be assigned before the widgets exist.
  VorgabenSetzen();

  auto* mitte = new QWidget(this);
  auto* spalte = new QVBoxLayout(mitte);
  spalte->setContentsMargins(2, 2, 2, 2);
  spalte->addWidget(Werkzeugleiste());
  spalte->addWidget(BrowserUndText(mitte), 1);
  setCentralWidget(mitte);
  // statusBar() creates the status bar on its first call, so Meldung has a bar to write into from
  // the start.
  statusBar();
  MenusBauen();

  takt_.setSingleShot(true);
  takt_.setInterval(10);
  connect(&takt_, &QTimer::timeout, this, [this] {
    if (ausstehend_) Aktualisieren();
  });
  connect(RichTextBox1, &QPlainTextEdit::textChanged, this, [this] {
    // laden_ is true while TextSetzen replaces the whole text, so loading a file is not taken as
    // an edit that needs a refresh.
    if (live_ && !laden_) Vormerken();
  });
  connect(WebBrowser1, &QWebEngineView::loadFinished, this, [this] {
    setWindowTitle(Q(kQuillonTitel) + QStringLiteral("  ") + WebBrowser1->LocationName());
  });
  connect(splitter, &QSplitter::splitterMoved, this, [this] { BereichMerken(); });

  // The stored sizes and positions are in twips and are converted to pixels here. The saved layout
  // is applied last, because it needs the splitter to exist.
  einstellungen_ = EinstellungenLaden(Programmverzeichnis() / kEinstellungsdatei);
  resize(AlsPixel(einstellungen_.breite), AlsPixel(einstellungen_.hoehe));
  move(AlsPixel(einstellungen_.links), AlsPixel(einstellungen_.oben));
  AnsichtAnwenden(einstellungen_.ansicht, GespeicherterBereich());
}

Form74::~Form74() = default;

void Form74::VorgabenSetzen() {
  oeffnenDialog = [this](const QString& titel, const QString& filter, const QString& ordner) {
    return QFileDialog::getOpenFileName(this, titel, ordner, filter);
  };
  speichernDialog = [this](const QString& titel, const QString& filter, const QString& ordner) {
    return QFileDialog::getSaveFileName(this, titel, ordner, filter);
  };
  aenderungenFragen = [this] {
    QMessageBox frage(QMessageBox::Question, Q(kQuillonTitel),
                      QStringLiteral("Der Text wurde geändert. Sollen die Änderungen gespeichert "
                                     "werden?"),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    // The buttons get German labels with their own mnemonics. exec() returns the pressed standard
    // button, and the cast turns that back into the enum.
    frage.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    frage.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    frage.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    return static_cast<QMessageBox::StandardButton>(frage.exec());
  };
  starter = SystemStarter();
  drucken = [this] {
    // With no default printer set up, the user gets a status message and the browser's Drucken is
    // not called.
    if (QPrinterInfo::defaultPrinter().isNull())
      Meldung(QStringLiteral("Es ist kein Drucker eingerichtet."));
    else
      WebBrowser1->Drucken();
  };
}

QSplitter* Form74::BrowserUndText(QWidget* eltern) {
  splitter = new QSplitter(Qt::Vertical, eltern);
  splitter->setObjectName(QStringLiteral("Splitter"));
  // Dragging cannot shrink either pane to zero size, so neither the browser nor the text can
  // disappear.
  splitter->setChildrenCollapsible(false);
  Picture1 = new QWidget(splitter);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  auto* bereich = new QVBoxLayout(Picture1);
  bereich->setContentsMargins(0, 0, 0, 0);
  WebBrowser1 = new Browsersteuerung(Picture1);
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  bereich->addWidget(WebBrowser1);
  RichTextBox1 = new QPlainTextEdit(splitter);
  RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
  RichTextBox1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  splitter->addWidget(Picture1);
  splitter->addWidget(RichTextBox1);
  // On resizing, the browser area keeps its size and the text takes the rest.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  return splitter;
}

QWidget* Form74::Werkzeugleiste() {
  auto* leiste = new QWidget(this);
  auto* zeile = new QHBoxLayout(leiste);
  zeile->setContentsMargins(0, 0, 0, 0);
  Command1 = Knopf(leiste, QStringLiteral("Command1"), QStringLiteral("&Aktualisieren"));
  Command1->setToolTip(QStringLiteral(" aktualisiert Browseransicht "));
  // Alt+A belongs to the menu "&Ansicht" (two owners would make it do
  // nothing); the button has F5 instead.
  Command1->setShortcut(QKeySequence());
  // The filter lets a right-click on this button switch live updating on or off (see eventFilter).
  Command1->installEventFilter(this);
  Command2 = Knopf(leiste, QStringLiteral("Command2"), QStringLiteral("MathML"));
  Command2->setToolTip(QStringLiteral(" fügt markiertenText als Formel (MathML) ein "));
  Command3 = Knopf(leiste, QStringLiteral("Command3"), QStringLiteral("Rückgängig"));
  Command3->setToolTip(QStringLiteral(" löscht letzte Änderung "));
  Command4 = Knopf(leiste, QStringLiteral("Command4"), QString());
  Command4->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
  Command4->setToolTip(QStringLiteral("zurück"));
  Command5 = Knopf(leiste, QStringLiteral("Command5"), QString());
  Command5->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
  Command5->setToolTip(QStringLiteral("vorwärts"));
  Text1 = Feld(leiste, QStringLiteral("Text1"), QStringLiteral("Dateiname"));
  for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2),
                     static_cast<QWidget*>(Command3), static_cast<QWidget*>(Command4),
                     static_cast<QWidget*>(Command5)})
    zeile->addWidget(w);
  // The buttons keep their natural width. Stretch 1 gives the file name field all the remaining
  // toolbar width.
  zeile->addWidget(Text1, 1);
  connect(Command1, &QPushButton::clicked, this, [this] { Aktualisieren(); });
  connect(Command2, &QPushButton::clicked, this, &Form74::MathML);
  connect(Command3, &QPushButton::clicked, this, [this] { RichTextBox1->undo(); });
  connect(Command4, &QPushButton::clicked, this, [this] { WebBrowser1->GoBack(); });
  connect(Command5, &QPushButton::clicked, this, [this] { WebBrowser1->GoForward(); });
  return leiste;
}

void Form74::MenusBauen() {
  QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
  datei->addAction(QStringLiteral("&Neu"), QKeySequence::New, this, &Form74::Neu);
  datei->addAction(QStringLiteral("Neu &MathML"), this, &Form74::NeuMathML);
  datei->addAction(QStringLiteral("&Öffnen"), QKeySequence::Open, this, &Form74::Oeffnen);
  datei->addAction(QStringLiteral("&im neuen Fenster öffnen"), this, &Form74::ImNeuenFensterOeffnen);
  datei->addAction(QStringLiteral("im Standardbrowser öffnen"), this,
                   &Form74::ImStandardbrowserOeffnen);
  datei->addAction(QStringLiteral("&Speichern"), QKeySequence::Save, this, [this] { Speichern(); });
  datei->addAction(QStringLiteral("&Speichern unter"), this, [this] { SpeichernUnter(); });
  datei->addAction(QStringLiteral("&Drucken"), this, &Form74::Drucken);
  datei->addAction(QStringLiteral("&Beenden"), this, &QWidget::close);
  QMenu* ansicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
  const std::pair<const char*, Ansicht> eintraege[] = {
      {"übereinander", Ansicht::Uebereinander},
      {"nebeneinander", Ansicht::Nebeneinander},
      {"nur Browser - Fenster", Ansicht::NurBrowser},
      {"nur Text - Fenster", Ansicht::NurText}};
  for (const auto& [text, typ] : eintraege)
    ansicht->addAction(QString::fromUtf8(text), this, [this, typ = typ] { AnsichtWaehlen(typ); });
  menuBar()->addAction(QStringLiteral("&Formeleditor"), this, [this] {
    // The formula editor opens only if formeleditorOeffnen has been assigned; otherwise this menu
    // entry does nothing.
    if (formeleditorOeffnen) formeleditorOeffnen();
  });
  menuBar()->addAction(QStringLiteral("&Notizen"), this, &Form74::NotizenOeffnen);
  menuBar()->addAction(QStringLiteral("&Tipp"), this, &Form74::Tipp);
  QMenu* info = menuBar()->addMenu(QStringLiteral("&Info"));
  info->addAction(QStringLiteral("&Über"), this, &Form74::Ueber);
  auto* f5 = new QAction(this);
  // As a window action, F5 works whichever child has focus. It takes the place of the Alt+A
  // shortcut that the button gave up.
  f5->setShortcut(QKeySequence::Refresh);
  connect(f5, &QAction::triggered, this, [this] { Aktualisieren(); });
  addAction(f5);
}

bool Form74::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == Command1 && ereignis->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(ereignis)->button() == Qt::RightButton) {
    LiveUmschalten();
    // Returning true consumes the right-button press, so the button never receives it.
    return true;
  }
  return QMainWindow::eventFilter(objekt, ereignis);
}

void Form74::LiveUmschalten() {
  live_ = !live_;
  QFont schrift = Command1->font();
  // Bold text on the button shows that live updating is on.
  schrift.setBold(live_);
  Command1->setFont(schrift);
  Meldung(live_ ? QStringLiteral("Live-Aktualisierung an: jede Änderung wird gespeichert und "
                                 "angezeigt (rechte Maustaste auf „Aktualisieren“ schaltet sie aus).")
                : QStringLiteral("Live-Aktualisierung aus."));
}

void Form74::Vormerken() {
  ausstehend_ = true;
  // The timer starts only when it is idle, so the 10 ms delay counts from the first change of a
  // burst and later keystrokes do not push it back.
  if (!takt_.isActive()) takt_.start();
}

void Form74::Meldung(const QString& text) { statusBar()->showMessage(text); }

std::string Form74::EditorText() const {
  // The raw text keeps non-breaking spaces; blocks are separated by U+2029.
  QString roh = RichTextBox1->document()->toRawText();
  for (QChar& c : roh)
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
  // toStdString() encodes the text as UTF-8.
  return roh.toStdString();
}

void Form74::TextSetzen(const std::string& text) {
  // setPlainText emits textChanged at once, so laden_ has to enclose the call. The modified flag
  // is cleared afterwards, so a freshly loaded text does not count as changed.
  laden_ = true;
  RichTextBox1->setPlainText(Q(text));
  laden_ = false;
  RichTextBox1->document()->setModified(false);
}

void Form74::MathML() {
  QClipboard* ablage = QApplication::clipboard();
  // The clipboard is emptied first. On success it ends up holding the inserted block; on failure
  // it stays empty.
  ablage->clear();
  QTextCursor cursor = RichTextBox1->textCursor();
  QString auswahl = cursor.selectedText();
  if (auswahl.isEmpty()) {
    Meldung(QStringLiteral("Bitte zuerst den Text der Formel markieren, z. B. x^2 + (1)/(2)."));
    return;
  }
  // selectedText() separates lines with U+2029, and these become \n before the text is converted.
  for (QChar& c : auswahl)
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
  try {
    QString block = Q(FormelBlock(auswahl.toStdString()));
    // Any CR LF in the block becomes \n, to match the editor's own line breaks.
    block.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ablage->setText(block);
    cursor.insertText(block);
  } catch (const std::exception&) {
    ablage->clear();
    Meldung(QStringLiteral("Die Formel konnte nicht umgewandelt werden."));
    return;
  }
  // The refresh runs only after a successful insertion, so the browser shows the new formula.
  Aktualisieren();
}

void Form74::closeEvent(QCloseEvent* ereignis) {
  // Order matters: unsaved text is handled first, then the notes window may refuse to close.
  // Either refusal cancels the close, and the settings are then not written.
  if (!AenderungenSichern()) {
    ereignis->ignore();
    return;
  }
  if (notizen_ && !notizen_->close()) {
    ereignis->ignore();
    return;
  }
  // Settings are saved only once both checks have passed, and closing goes ahead whether or not
  // the write succeeds.
  EinstellungenSpeichern(Programmverzeichnis() / kEinstellungsdatei, EinstellungenJetzt());
  ereignis->accept();
}

}  // namespace orvalo
