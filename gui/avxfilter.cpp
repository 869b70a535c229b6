#include "gui/avxfilter.h"

#include <QCoreApplication>

#include "common/avxzustand.h"

namespace orvalo {
namespace {

class AvxFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent*) override {
    AvxOberhaelftenLeeren();
    return false;
  }
};

}  // namespace

void AvxFilterEinrichten(QCoreApplication& anwendung) {
  // Without AVX there is nothing to clear and no filter to pass.
  if (!AvxVorhanden()) return;
  AvxOberhaelftenLeeren();  // for the work before the event loop runs
  anwendung.installEventFilter(new AvxFilter(&anwendung));
}

}  // namespace orvalo
