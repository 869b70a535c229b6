#include "gui/einzelinstanz.h"

#include <QDir>

namespace orvalo {

EinzelInstanz::EinzelInstanz(const QString& verzeichnis)
    : sperre_(QDir(verzeichnis).filePath(QStringLiteral("trivox.lock"))) {
  // No age limit: a lock counts as stale only when its process is gone, so a
  // long-running first instance is never pushed out.
  sperre_.setStaleLockTime(0);
  erste_ = sperre_.tryLock(0);
}

}  // namespace orvalo
