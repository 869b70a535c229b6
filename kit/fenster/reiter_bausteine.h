#pragma once
// Small builders for the controls of the kit's tabs (internal to kit/reiter*.cpp).
#include <QFontDatabase>
#include <QLineEdit>
#include <string>

#include "gui/bausteine.h"

namespace orvalo::reiter {

// The one-line box at the bottom of a tab: the statement form as a template,
// after "Übernehmen" the line just written.
inline QLineEdit* VorlageFeld(QWidget* seite, int nr, const char* text) {
  auto* f = Feld(seite, QString::fromStdString("Vorlage" + std::to_string(nr)), QString::fromUtf8(text));
  f->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  f->setReadOnly(true);
  return f;
}


}  // namespace orvalo::reiter
