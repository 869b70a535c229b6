#pragma once
// Small builders for the controls of the kit's tabs (internal to kit/reiter*.cpp).
#include <QCheckBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <string>
#include <string_view>

namespace orvalo::reiter {

inline QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

inline QLineEdit* Feld(QWidget* seite, const char* name, const QString& text = {}) {
  auto* f = new QLineEdit(text, seite);
  f->setObjectName(QString::fromUtf8(name));
  return f;
}

inline QCheckBox* Haken(QWidget* seite, const char* name, const QString& text, bool an) {
  auto* c = new QCheckBox(text, seite);
  c->setObjectName(QString::fromUtf8(name));
  c->setChecked(an);
  return c;
}

inline QSlider* Regler(QWidget* seite, const char* name, int min, int max, int wert) {
  auto* r = new QSlider(Qt::Horizontal, seite);
  r->setObjectName(QString::fromUtf8(name));
  r->setRange(min, max);
  r->setValue(wert);
  return r;
}

inline QPushButton* Knopf(QWidget* seite, const char* name, const QString& text) {
  auto* k = new QPushButton(text, seite);
  k->setObjectName(QString::fromUtf8(name));
  return k;
}

// The one-line box at the bottom of a tab: the statement form as a template,
// after "Übernehmen" the line just written.
inline QLineEdit* VorlageFeld(QWidget* seite, int nr, const char* text) {
  auto* f = Feld(seite, ("Vorlage" + std::to_string(nr)).c_str(), QString::fromUtf8(text));
  f->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  f->setReadOnly(true);
  return f;
}


}  // namespace orvalo::reiter
