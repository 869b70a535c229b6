#pragma once
// The user's decimal separator at the Qt boundary: QLocale::system() by the
// one rule of common/lokale.h (the comma for the C locale).
#include <QLocale>
#include <string>

#include "common/lokale.h"

namespace orvalo {

inline std::string Dezimalzeichen(const QLocale& ort = QLocale::system()) {
  return DezimalzeichenFuer(ort.language() == QLocale::C, ort.decimalPoint().toStdString());
}

}  // namespace orvalo
