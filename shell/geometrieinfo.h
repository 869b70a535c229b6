#pragma once
// Program information `GeometrieInfo` ("Programminfo Orvalo 3D"): three tabs
// about the program, its help and its parts, each with "&Schließen".
#include <QDialog>

class QPushButton;

namespace orvalo {

class GeometrieInfo : public QDialog {
  Q_OBJECT
 public:
  explicit GeometrieInfo(QWidget* parent = nullptr);

 private:
  QPushButton* erstesSchliessen_ = nullptr;
};

}  // namespace orvalo
