#pragma once
// Window and control sizes are given in twips, 1/1440 inch. One helper turns
// them into pixels with the screen's logical DPI, so a window keeps its
// physical proportions on every screen (96 DPI: 1440 twips = 96 pixels).
class QWidget;

namespace orvalo {

// Pixels for `twips` on the screen of `fenster` (the primary screen when
// nullptr or not yet shown).
int Twips(double twips, const QWidget* fenster = nullptr);

// The same for a known DPI (tests and printing).
int TwipsBei(double twips, double dpi);

}  // namespace orvalo
