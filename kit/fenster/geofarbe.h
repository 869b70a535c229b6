#pragma once
// The colour chooser "  Farbwahl": three sliders red, green, blue (0 … 255)
// with value fields and a colour strip. It works on one target at a time
// ("KSFläche", "Kugel", "HG" …); the opener says how the target's colour is
// read and stored. While the opener sets the sliders the chooser stores
// nothing.
#include <QWidget>

#include <array>
#include <functional>
#include <string>

#include "kit/kitfarben.h"

class QLabel;
class QLineEdit;
class QSlider;

namespace orvalo {

class GeoFarbe : public QWidget {
  Q_OBJECT
 public:
  using Lesen = std::function<RgbFarbe(const std::string& ziel)>;
  using Setzen = std::function<void(const std::string& ziel, const RgbFarbe& farbe)>;
  GeoFarbe(Lesen lesen, Setzen setzen, QWidget* eltern = nullptr);

  // Stores the target, shows the chooser and sets the sliders to its colour.
  void Oeffnen(const std::string& ziel);

  std::array<QSlider*, 3> regler{};
  std::array<QLineEdit*, 3> werte{};
  QLabel* streifen = nullptr;

 private:
  void ReglerGeaendert();
  void WertGetippt(int i);

  Lesen lesen_;
  Setzen setzen_;
  std::string ziel_;
  bool setztGerade_ = false;  // 1 while the opener sets the sliders
};

}  // namespace orvalo
