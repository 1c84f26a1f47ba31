// What the tests of the plant databank window and its dialogs share: a small databank of
// named plants installed as the program's one, Czech collation and a comma as the
// decimal separator for the test's lifetime.
#pragma once

#include "databanks/tests/DatabankaProHledani.h"
#include "editors/tests/RostlinyTestu.h"

#include <QApplication>
#include <QWidget>
#include <memory>

// Woody plants 1200 x 800 cm unless said; the perennial 30 to 50 cm.
enum tRostlinaOkna { roAcer, roTilia, roTiliaGreen, roTiliaRancho, roTiliaPlat, roAster, roBetulaVlastni, roPocet };

inline std::vector<tDrevina> RostlinyOkna() {
  std::vector<tDrevina> r = {
      RostlinaHledani("Acer campestre", "javor babyka"),
      RostlinaHledani("Tilia cordata", "lípa srdčitá"),
      RostlinaHledani("Tilia cordata 'Greenspire'", "lípa srdčitá"),
      RostlinaHledani("Tilia cordata 'Rancho'", "lípa srdčitá"),
      RostlinaHledani("Tilia platyphyllos", "lípa velkolistá"),
      RostlinaHledani("Aster alpinus", "hvězdnice alpská", tpTrvalka),
      RostlinaHledani("Betula pendula", "bříza bělokorá", tpDrevina1, 5),
  };
  for (tDrevina& d : r)
    if (d.JeDrevina()) {
      d.Cha.Vyska = 1200;
      d.Cha.Sirka = 800;
      d.Cha.Sortiment = 1;
    }
  r[roAster].TrvCha.VyskaOd = 30;
  r[roAster].TrvCha.VyskaDo = 50;
  return r;
}

// Installs the databank as the program's own and puts the previous one back.
class tDatabankaOkna {
public:
  explicit tDatabankaOkna(Byte aJazyk = 0) : fPuvodni(std::move(Dreviny)) {
    Dreviny = DatabankaSRostlinami(RostlinyOkna(), aJazyk);
  }
  ~tDatabankaOkna() {
    ZrusModalniKroky();
    Dreviny = std::move(fPuvodni);
  }
  tDatabankaOkna(const tDatabankaOkna&) = delete;
  tDatabankaOkna& operator=(const tDatabankaOkna&) = delete;

private:
  tCeskeRazeni fRazeni;
  tDesetinnaCarka fCarka;
  std::unique_ptr<tDreviny> fPuvodni;
};

// The window as the user sees it into the PNG named by TVL_SNIMEK and aKonec, when set.
inline void SnimekOkna(QWidget& aOkno, const char* aKonec) {
  if (qEnvironmentVariableIsEmpty("TVL_SNIMEK")) return;
  aOkno.show();
  QApplication::processEvents();
  aOkno.grab().save(qEnvironmentVariable("TVL_SNIMEK") + QString::fromLatin1(aKonec));
}
