#pragma once
// Only one trivox runs per program directory. The first start holds a lock
// file there; a second start finds it held and ends at once. A lock left by
// a crashed run (its process is gone) is taken over.
#include <QLockFile>
#include <QString>

namespace orvalo {

class EinzelInstanz {
 public:
  explicit EinzelInstanz(const QString& verzeichnis);
  bool Erste() const { return erste_; }

 private:
  QLockFile sperre_;
  bool erste_ = false;
};

}  // namespace orvalo
