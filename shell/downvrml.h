#pragma once
// `DownVRML` ("Download Plugin"): where the viewer components come from. This
// program ships them (X_ITE for worlds, MathJax for formulas); the button
// opens the local page that describes them, with their real addresses.
#include <QDialog>
#include <QString>

namespace orvalo {

// The local page about the shipped viewer components.
QString PluginSeite();

class DownVRML : public QDialog {
  Q_OBJECT
 public:
  explicit DownVRML(QWidget* parent = nullptr);
};

}  // namespace orvalo
