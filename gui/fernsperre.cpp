#include "gui/fernsperre.h"

#include <QMetaObject>
#include <array>

namespace orvalo {

bool FernSperre::Erlaubt(const QUrl& adresse) {
  static const std::array<QString, 5> kLokal{QStringLiteral("file"), QStringLiteral("data"),
                                             QStringLiteral("blob"), QStringLiteral("qrc"),
                                             QStringLiteral("about")};
  const QString schema = adresse.scheme().toLower();
  for (const QString& s : kLokal)
    if (schema == s) return true;
  return false;
}

void FernSperre::interceptRequest(QWebEngineUrlRequestInfo& info) {
  if (Erlaubt(info.requestUrl())) return;
  info.block(true);
  // The engine may call from its own thread: the report goes through the queue.
  QMetaObject::invokeMethod(
      this, [this, adresse = info.requestUrl()] { emit Gesperrt(adresse); }, Qt::QueuedConnection);
}

}  // namespace orvalo
