// A label that opens what it shows with the desktop's handler when clicked: a web
// address in the browser, a folder in the file manager. Without a target it is plain
// text and a click does nothing.
#pragma once

#include <QLabel>
#include <QUrl>

class tOdkazPopisek : public QLabel {
public:
  explicit tOdkazPopisek(QWidget* aParent = nullptr);

  void NastavOdkaz(const QString& aText, const QUrl& aCil);
  QUrl Cil() const { return fCil; }
  // What a click does.
  void Otevri();

protected:
  void mouseReleaseEvent(QMouseEvent* aUdalost) override;

private:
  QUrl fCil;
};
