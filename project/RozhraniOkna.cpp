#include "project/RozhraniOkna.h"

#include "project/PrekresleniOkno.h"
#include "project/Prvky.h"

void tInfoOknaObj::Assign(const tInfoOknaObj& aSource) {
  fIdent = aSource.fIdent;
  fTypOkna = aSource.fTypOkna;
  fTer = aSource.fTer;
  fRozvrzeniTisku_RT = aSource.fRozvrzeniTisku_RT;
}

void tInfoOknaObj::Nastav(const tOkno& aOkno) {
  fIdent = aOkno.Ident();
  fTypOkna = aOkno.TypOkna();
  const tPrvky* prvky = aOkno.Prvky();
  fTer = fTypOkna == toTeren && prvky ? prvky->Teren() : nullptr;
  fRozvrzeniTisku_RT = fTypOkna == toRozvrzeniTisku && prvky ? prvky->RozvrzeniTisku() : nullptr;
}

Boolean tInfoOknaObj::JeStejneOkno(const tOkno& aOkno) const {
  tInfoOknaObj jine;
  jine.Nastav(aOkno);
  return jine.fTypOkna == fTypOkna && jine.fTer == fTer && jine.fRozvrzeniTisku_RT == fRozvrzeniTisku_RT;
}

QString tInfoOknaObj::DejTypOknaSlovne() const {
  switch (fTypOkna) {
    case toPudorys: return QStringLiteral("půdorys");
    case toRozvrzeniTisku: return QStringLiteral("rozvržení");
    case toTeren: return QStringLiteral("terén");
    case toAxonometrie: return QStringLiteral("axonometrie");
    case toPerspektiva: return QStringLiteral("perspektiva");
  }
  return {};
}
