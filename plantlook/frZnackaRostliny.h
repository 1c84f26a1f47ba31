// The plant dialog's frame "Uživatelská značka:": a preview of the plant's user symbol
// and the choice of another one or of the standard symbol.
#pragma once

#include "core/Typy.h"

#include <QCoreApplication>
#include <QGroupBox>

class tNahledUzivatelskeZnacky;

class TZnackaRostlinyFrame : public QGroupBox {
  Q_DECLARE_TR_FUNCTIONS(TZnackaRostlinyFrame)
public:
  explicit TZnackaRostlinyFrame(QWidget* aParent = nullptr);

  // 0 the standard symbol, −1 differing among the edited plants, else a user symbol.
  SmallInt AktZnacka() const { return fAktZnacka; }
  void NastavZnacku(SmallInt aId);
  // "&Vybrat značku...": the symbol list in choosing mode.
  void aVybratExecute();
  // "&Standardní": the plant's built-in symbol.
  void aStandardniExecute();

  tNahledUzivatelskeZnacky* pxZnacka;

private:
  SmallInt fAktZnacka = 0;
};
