// "O programu": the product name with its shadow, the version, where updates and the
// suggestion pages are, the folders of the configuration and of the data, and the
// libraries the program is built on with their licences. Enter and Esc close it.
#pragma once

#include <QCoreApplication>
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class tOdkazPopisek;

class TAboutForm : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TAboutForm)
public:
  explicit TAboutForm(QWidget* aParent = nullptr);

  QLabel *eProdukt1, *eProdukt2, *nVerze;
  tOdkazPopisek *xWeb, *xPripominky, *eKonfigurace, *eData;
  QPlainTextEdit* eKomponenty;
  QPushButton* btnZavrit;
};

// "verze 6.25 (64bit) z 15. 12. 2026", dated as the build (DatumVerze).
QString TextVerzeProgramu();
