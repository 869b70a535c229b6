#pragma once
// Small builders for the controls of every window. One argument order for
// all of them: the parent, the object name (as the other code and the tests
// find the control), then caption and values.
//   auto* ok = Knopf(seite, "Command3", "Modell aktualisieren");
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <string>
#include <string_view>

namespace orvalo {

// UTF-8 text of the logic as a QString and back.
inline QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
inline std::string S(const QLineEdit* feld) { return feld->text().toStdString(); }

inline QLineEdit* Feld(QWidget* eltern, const QString& name, const QString& text = {}) {
  auto* f = new QLineEdit(text, eltern);
  f->setObjectName(name);
  return f;
}

inline QCheckBox* Haken(QWidget* eltern, const QString& name, const QString& text, bool an = false) {
  auto* c = new QCheckBox(text, eltern);
  c->setObjectName(name);
  c->setChecked(an);
  return c;
}

inline QSlider* Regler(QWidget* eltern, const QString& name, int min, int max, int wert) {
  auto* r = new QSlider(Qt::Horizontal, eltern);
  r->setObjectName(name);
  r->setRange(min, max);
  r->setValue(wert);
  return r;
}

inline QPushButton* Knopf(QWidget* eltern, const QString& name, const QString& text) {
  auto* k = new QPushButton(text, eltern);
  k->setObjectName(name);
  return k;
}

}  // namespace orvalo
