/*
 * Converts twips, 1440 per inch, to pixels at the logical dpi of the window's screen, else the
 * primary screen, else 96; e.g. 1440 twips at 96 dpi gives 96 pixels.
 */
#include "gui/fenstermasse.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace orvalo {

int TwipsBei(double twips, double dpi) {
  return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

int Twips(double twips, const QWidget* fenster) {
  QScreen* bildschirm = fenster ? fenster->screen() : nullptr;
  if (!bildschirm) bildschirm = QGuiApplication::primaryScreen();
  double dpi = bildschirm ? bildschirm->logicalDotsPerInch() : 96.0;
  return TwipsBei(twips, dpi);
}

}  // namespace orvalo
