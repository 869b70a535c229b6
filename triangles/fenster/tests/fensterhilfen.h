#pragma once
// What both triangle window tests need: typing into fields, the pixels a
// drawing leaves, a scratch program directory and a starter that records
// instead of starting.
#include <QImage>
#include <QLineEdit>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QUrl>

#include "gui/aussenprogramme.h"

namespace orvalo::testhilfe {

inline void Tippen(QLineEdit* feld, const QString& text) {
  feld->clear();
  QTest::keyClicks(feld, text);
}

// The smallest rectangle holding every pixel darker than light grey; empty
// for a blank picture.
inline QRect DunklerBereich(const QImage& bild) {
  QRect bereich;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (qGray(bild.pixel(x, y)) < 160) bereich |= QRect(x, y, 1, 1);
  return bereich;
}

// Records what would be started.
struct Aufzeichnung {
  QStringList programme;  // "program arg1 arg2"
  QList<QUrl> dokumente;
  orvalo::Starter Aufzeichnender() {
    return {[this](const QString& p, const QStringList& a) {
              programme << (QStringList{p} + a).join(QLatin1Char(' '));
              return true;
            },
            [this](const QUrl& u) {
              dokumente << u;
              return true;
            }};
  }
};

}  // namespace orvalo::testhilfe
