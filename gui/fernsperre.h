#pragma once
// Keeps every browser control local: a page or world may load local files
// (file:, and what the page makes itself: data:, blob:) but nothing from the
// network. A remote Inline, a Script url, a texture or an image on http is
// blocked before any connection is made; each block is reported.
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

namespace orvalo {

class FernSperre : public QWebEngineUrlRequestInterceptor {
  Q_OBJECT
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

  void interceptRequest(QWebEngineUrlRequestInfo& info) override;

  // True for the schemes a page may load.
  static bool Erlaubt(const QUrl& adresse);

 signals:
  void Gesperrt(const QUrl& adresse);
};

}  // namespace orvalo
