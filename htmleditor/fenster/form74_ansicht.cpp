// Form74: the four layouts, the splitter between browser area and text, and
// the window's size and position from and to quillon.txt (in twips).
#include <QGuiApplication>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>

#include <algorithm>
#include <cmath>

#include "gui/fenstermasse.h"
#include "htmleditor/fenster/form74.h"

namespace orvalo {
namespace {

// The splitter stops where the original's sizer stopped: the browser area
// keeps at least 330 twips, the text at least 105.
constexpr int kMinBrowser = 330;
constexpr int kMinText = 105;

}  // namespace

int Form74::AlsPixel(int twips) const { return Twips(twips, this); }

int Form74::AlsTwips(int px) const {
  const int zoll = Twips(1440, this);
  return zoll > 0 ? static_cast<int>(std::lround(px * 1440.0 / zoll)) : px * 15;
}

void Form74::AnsichtAnwenden(Ansicht ansicht, int browserPx) {
  einstellungen_.ansicht = ansicht;
  const bool nebeneinander = ansicht == Ansicht::Nebeneinander;
  splitter->setOrientation(nebeneinander ? Qt::Horizontal : Qt::Vertical);
  Picture1->setMinimumSize(nebeneinander ? AlsPixel(kMinBrowser) : 0,
                           nebeneinander ? 0 : AlsPixel(kMinBrowser));
  RichTextBox1->setMinimumSize(nebeneinander ? AlsPixel(kMinText) : 0,
                               nebeneinander ? 0 : AlsPixel(kMinText));
  Picture1->setVisible(ansicht != Ansicht::NurText);
  RichTextBox1->setVisible(ansicht != Ansicht::NurBrowser);
  if (ansicht == Ansicht::NurBrowser || ansicht == Ansicht::NurText) return;
  // Before the window is laid out the splitter has no size yet: lay it out
  // first so that the browser area gets exactly its share.
  centralWidget()->layout()->activate();
  const int gesamt = (nebeneinander ? splitter->width() : splitter->height()) -
                     splitter->handleWidth();
  splitter->setSizes({browserPx, std::max(1, gesamt - browserPx)});
}

void Form74::AnsichtWaehlen(Ansicht ansicht) {
  int px = 0;
  if (ansicht == Ansicht::Uebereinander) px = height() / 2 - AlsPixel(30);
  if (ansicht == Ansicht::Nebeneinander) px = width() / 2 - AlsPixel(30);
  AnsichtAnwenden(ansicht, px);
  BereichMerken();
}

void Form74::BereichMerken() {
  if (!Picture1->isVisibleTo(this) || !RichTextBox1->isVisibleTo(this)) return;
  const int twips = AlsTwips(splitter->sizes().value(0));
  if (einstellungen_.ansicht == Ansicht::Nebeneinander)
    einstellungen_.browserBreite = twips;
  else
    einstellungen_.browserHoehe = twips;
}

QuillonEinstellungen Form74::EinstellungenJetzt() const {
  QuillonEinstellungen e = einstellungen_;
  const bool normal = !isMaximized() && !isMinimized();
  e.fensterzustand = isMaximized() ? 2 : isMinimized() ? 1 : 0;
  const QRect rahmen = normal ? QRect(pos(), size()) : normalGeometry();
  e.breite = AlsTwips(rahmen.width());
  e.hoehe = AlsTwips(rahmen.height());
  e.oben = AlsTwips(rahmen.y());
  e.links = AlsTwips(rahmen.x());
  if (Picture1->isVisibleTo(this) && RichTextBox1->isVisibleTo(this)) {
    const int twips = AlsTwips(splitter->sizes().value(0));
    (e.ansicht == Ansicht::Nebeneinander ? e.browserBreite : e.browserHoehe) = twips;
  }
  return e;
}

void Form74::Zeigen() {
  // A window stored on a screen that is gone comes back onto this one.
  QScreen* schirm = QGuiApplication::screenAt(pos());
  if (!schirm) schirm = QGuiApplication::primaryScreen();
  if (schirm) {
    const QRect frei = schirm->availableGeometry();
    resize(std::min(width(), frei.width()), std::min(height(), frei.height()));
    if (!frei.intersects(QRect(pos(), size()))) move(frei.topLeft());
  }
  // A window closed while minimised opens normally.
  if (einstellungen_.fensterzustand == 2)
    showMaximized();
  else
    show();
  AnsichtAnwenden(einstellungen_.ansicht, GespeicherterBereich());
}

int Form74::GespeicherterBereich() const {
  return AlsPixel(einstellungen_.ansicht == Ansicht::Nebeneinander ? einstellungen_.browserBreite
                                                                    : einstellungen_.browserHoehe);
}

}  // namespace orvalo
