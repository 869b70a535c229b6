/*
 * Builds the notes window: a line edit where an expression is typed and evaluated, a notes box
 * that collects finished lines, an angle choice and a decimals scroll bar that feed the
 * evaluation, and buttons for clearing, evaluating, collecting and printing. An event filter on
 * the line edit turns "*" into "·", "=" into an evaluation and Enter into collecting. On every
 * resize, Anordnen recomputes each widget's position in twips from the window size.
 */
#include "numbers/fenster/form72.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include "gui/bausteine.h"
#include "gui/lokale.h"
#include "numbers/rechenzeile.h"
#include "gui/fenstermasse.h"
#include "gui/lichtfarben.h"

namespace orvalo {
namespace {

// The window's height in the layout rules counts its title bar and border;
// Qt's resize events give the inner height, so this much is added back.
constexpr int kRahmen = 450;

// Buttons that Enter in the calculation line must not press.
QPushButton* Knopf(QWidget* eltern, const char* name, const char* text) {
  QPushButton* k = orvalo::Knopf(eltern, QString::fromUtf8(name), QString::fromUtf8(text));
  k->setAutoDefault(false);
  return k;
}

}  // namespace

Form72::Form72(QWidget* parent)
    : QWidget(parent), dezimalzeichen_(Dezimalzeichen()) {
  setWindowTitle(QStringLiteral("Notizen"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  QFont gross = font();
  gross.setPointSizeF(12);
  text1_->setFont(gross);
  text1_->setStyleSheet(QStringLiteral("background: %1").arg(kHellWeiss.name()));
  // The filter lets eventFilter see the line edit's key presses before the line edit handles them.
  text1_->installEventFilter(this);

  text2_ = new QPlainTextEdit(this);
  text2_->setObjectName(QStringLiteral("Text2"));
  QFont klein = font();
  klein.setPointSizeF(9.75);
  text2_->setFont(klein);
  text2_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text2_->setStyleSheet(QStringLiteral("background: %1").arg(kHellGelb.name()));

  winkel_ = new QGroupBox(QStringLiteral("Winkel"), this);
  grad_ = new QRadioButton(QStringLiteral("Grad"), winkel_);
  grad_->setObjectName(QStringLiteral("OptionGrad"));
  rad_ = new QRadioButton(QStringLiteral("rad"), winkel_);
  rad_->setObjectName(QStringLiteral("OptionRad"));
  grad_->setChecked(true);
  auto* winkelLayout = new QVBoxLayout(winkel_);
  winkelLayout->setContentsMargins(6, 2, 6, 2);
  winkelLayout->addWidget(grad_);
  winkelLayout->addWidget(rad_);

  runden_ = new QGroupBox(QStringLiteral("Runden"), this);
  stellen_ = new QScrollBar(Qt::Horizontal, runden_);
  stellen_->setObjectName(QStringLiteral("HScroll1"));
  // Values 1 to 6 stay inside the 1 to 8 that RechenzeileErgebnisText accepts.
  stellen_->setRange(1, 6);
  stellen_->setPageStep(1);
  stellen_->setValue(3);
  stellenText_ = new QLabel(runden_);
  stellenText_->setObjectName(QStringLiteral("Label1"));
  auto* rundenLayout = new QVBoxLayout(runden_);
  rundenLayout->setContentsMargins(6, 2, 6, 2);
  rundenLayout->addWidget(stellen_);
  rundenLayout->addWidget(stellenText_);
  // Called once before the connection so the label reads "Stellen: 3" from the start.
  StellenAnzeigen();
  connect(stellen_, &QScrollBar::valueChanged, this, &Form72::StellenAnzeigen);

  loeschen_ = Knopf(this, "Command1", "&Löschen");
  berechnen_ = Knopf(this, "Command2", "&Berechnen");
  sammeln_ = Knopf(this, "Command3", "S&ammeln");
  drucken_ = Knopf(this, "Command4", "&Drucken");
  schliessen_ = Knopf(this, "Command5", "&Schließen");
  html_ = Knopf(this, "Command6", "&Html");
  html_->hide();  // kept from the original layout; it has no effect

  connect(loeschen_, &QPushButton::clicked, this, &Form72::Loeschen);
  connect(berechnen_, &QPushButton::clicked, this, &Form72::Berechnen);
  connect(sammeln_, &QPushButton::clicked, this, &Form72::Sammeln);
  connect(drucken_, &QPushButton::clicked, this, &Form72::Drucken);
  connect(schliessen_, &QPushButton::clicked, this, &QWidget::close);

  // kRahmen is subtracted because Qt's sizes leave out the title bar and border that the twip
  // figures include.
  setMinimumSize(Twips(4720), Twips(5000 - kRahmen));
  resize(Twips(4620), Twips(6225 - kRahmen));
}

void Form72::StellenAnzeigen() {
  stellenText_->setText(QStringLiteral("Stellen: %1").arg(stellen_->value()));
}

void Form72::Berechnen() {
  std::string zeile = text1_->text().toStdString();
  // A checked "Grad" makes the evaluation use degrees, otherwise radians.
  RechenzeileErgebnis ergebnis = RechenzeileAuswerten(zeile, grad_->isChecked());
  std::string anhang = RechenzeileErgebnisText(ergebnis, stellen_->value(), dezimalzeichen_);
  // The result text starts with " = ", so it is appended directly behind what was typed.
  text1_->setText(text1_->text() + QString::fromStdString(anhang));
}

void Form72::Sammeln() {
  // Moving to the end first makes the line land at the bottom even after the user has clicked
  // elsewhere in the notes.
  text2_->moveCursor(QTextCursor::End);
  text2_->insertPlainText(text1_->text() + QLatin1Char('\n'));
}

void Form72::Loeschen() {
  text1_->clear();
  text1_->setFocus();
}

void Form72::NotizenDrucken(QPrinter& drucker) const {
  QTextDocument dokument;
  QFont schrift = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  schrift.setPointSize(12);
  dokument.setDefaultFont(schrift);
  dokument.setPlainText(text2_->toPlainText());
  dokument.print(&drucker);
}

void Form72::Drucken() {
  QPrinterInfo standard = QPrinterInfo::defaultPrinter();
  if (!standard.isNull()) {  // without a printer nothing visible happens
    QPrinter drucker(standard);
    NotizenDrucken(drucker);
  }
  // Focus goes back to the line, printer or not, so typing can continue.
  text1_->setFocus();
}

bool Form72::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Other objects and other event types go to the base filter unchanged.
  if (objekt != text1_ || ereignis->type() != QEvent::KeyPress)
    return QWidget::eventFilter(objekt, ereignis);
  auto* taste = static_cast<QKeyEvent*>(ereignis);
  if (taste->text() == QStringLiteral("*")) {
    text1_->insert(QStringLiteral("·"));
    return true;
  }
  if (taste->text() == QStringLiteral("=")) {
    Berechnen();
    return true;
  }
  if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
    Sammeln();
    return true;
  }
  // Returning false lets the line edit handle every other key itself.
  return false;
}

void Form72::resizeEvent(QResizeEvent* ereignis) {
  // The base handler runs first, then all children are placed for the new size.
  QWidget::resizeEvent(ereignis);
  Anordnen();
}

// Positions in twips, as the window was laid out: expression box on top,
// the frames and the two buttons below it, then the notes box, and the
// bottom buttons at the window's height less 870.
void Form72::Anordnen() {
  auto tw = [this](double t) { return Twips(t, this); };
  // The pixel width is scaled by 1440 over Twips(1440, this), the inverse of tw, to get back to
  // twips.
  int breite = width() * 1440.0 / Twips(1440, this);
  // kRahmen is added back so the height figures below match the outer window height.
  int hoehe = height() * 1440.0 / Twips(1440, this) + kRahmen;
  int innen = breite - 380;
  text1_->setGeometry(tw(120), tw(120), tw(innen), tw(420));
  winkel_->setGeometry(tw(120), tw(600), tw(1300), tw(840));
  runden_->setGeometry(tw(1500), tw(600), tw(1500), tw(840));
  // Starting at 3100 with width innen − 2980, the right edge is innen + 120, the same as Text1's.
  loeschen_->setGeometry(tw(3100), tw(640), tw(innen - 2980), tw(360));
  berechnen_->setGeometry(tw(3100), tw(1060), tw(innen - 2980), tw(360));
  // Text2 runs from 1500 to hoehe − 915, ending 45 twips above the bottom buttons at hoehe − 870.
  text2_->setGeometry(tw(120), tw(1500), tw(innen), tw(hoehe - 2415));
  int unten = hoehe - 870;
  // Three buttons with gaps of 120: the third ends at 360 + 3·knopf = innen + 120, up to the
  // remainder of the division by 3.
  int knopf = (innen - 240) / 3;
  sammeln_->setGeometry(tw(120), tw(unten), tw(knopf), tw(375));
  drucken_->setGeometry(tw(240 + knopf), tw(unten), tw(knopf), tw(375));
  schliessen_->setGeometry(tw(360 + 2 * knopf), tw(unten), tw(knopf), tw(375));
  // The hidden button shares the first bottom button's place.
  html_->setGeometry(tw(120), tw(unten), tw(knopf), tw(375));
}

}  // namespace orvalo
