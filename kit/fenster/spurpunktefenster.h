#pragma once
// The window "Spurpunkte": where the line of the kit's "Gerade" tab meets the
// coordinate planes, exactly (kit/spurpunkte.h).
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <utility>

class QLineEdit;

namespace orvalo {

class SpurPunkte : public QWidget {
  Q_OBJECT
 public:
  // Gives the support vector a and the direction u as typed in the kit.
  using Gerade = std::function<std::pair<std::array<std::string, 3>, std::array<std::string, 3>>()>;
  explicit SpurPunkte(Gerade gerade, QWidget* eltern = nullptr);

  void Berechnen();
  QLineEdit *syz = nullptr, *sxz = nullptr, *sxy = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  Gerade gerade_;
};

}  // namespace orvalo
