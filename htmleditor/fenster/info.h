#pragma once
// The window "Info": what the program is (Label1 on a light yellow ground)
// and "&OK" (Command1), which closes it.
#include <QDialog>

class QLabel;
class QPushButton;

namespace orvalo {

class Info : public QDialog {
  Q_OBJECT
 public:
  explicit Info(QWidget* eltern = nullptr);

  QLabel* Label1 = nullptr;
  QPushButton* Command1 = nullptr;
};

}  // namespace orvalo
