// "Informace o výrobci": a manufacturer's description, e-mail, web address and logo.
// The three manufacturers differ only in what the dialog shows.
#pragma once

#include "widgets/VzorBezPaneluOkForm.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QCoreApplication>

class QLabel;
class QPixmap;
class QPlainTextEdit;

struct tInformaceOVyrobci {
  QString Nazev, NazevKratky;
  QString Titulek;
  QString Email, Web;
  QString Popis;
  // The logo is drawn: the short name in white on the firm's colour.
  QColor BarvaLoga;
  QSize Velikost;
  // A resizable dialog can be made this small; empty: a fixed size.
  QSize NejmensiVelikost;
};

// The manufacturer's logo as the dialogs show it.
QPixmap LogoVyrobce(const tInformaceOVyrobci& aInformace);

const tInformaceOVyrobci& InformaceDiton();
const tInformaceOVyrobci& InformaceHerold();
const tInformaceOVyrobci& InformaceSaternus();

class TInformaceOVyrobciForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TInformaceOVyrobciForm)
public:
  explicit TInformaceOVyrobciForm(const tInformaceOVyrobci& aInformace, QWidget* aParent = nullptr);

  QPlainTextEdit* eInfo;
  QLabel* eEmail;
  QLabel* eWeb;
  QLabel* imgLogo;

  // A click on the e-mail label writes to it, on the web label or the logo opens the page.
  void eEmailClick();
  void eWebClick();
};
