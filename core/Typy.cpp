#include "core/Typy.h"

#include "platform/Proud.h"

#include <QLocale>

void PutVrchol(TStream& s, const tVrchol& v) {
  s.WriteValue<Double>(v.xx);
  s.WriteValue<Double>(v.yy);
  s.WriteValue<Byte>(v.zp);
}

tVrchol GetVrchol(TStream& s) {
  tVrchol v;
  v.xx = s.ReadFinite<Double>();
  v.yy = s.ReadFinite<Double>();
  v.zp = s.ReadValue<Byte>();
  return v;
}

void tNajitTextData::Init() {
  HledanyText.clear();
  RozlisovatMalaAVelka = false;
  HledatText = true;
  HledatInventarizacniKody = true;
}

void tNajitTextData::PripravNaHledani() {
  HledanyTextPripraveny = RozlisovatMalaAVelka ? HledanyText : QLocale().toUpper(HledanyText);
}

Boolean tNajitTextData::VyhovujeHledani(const QString& aZadani) const {
  if (HledanyTextPripraveny.isEmpty()) return false;
  const QString kde = RozlisovatMalaAVelka ? aZadani : QLocale().toUpper(aZadani);
  return kde.contains(HledanyTextPripraveny);
}

void tDalsiParametryPrvku::Init() {
  VlozitZeSchranky = false;
  TmpObject.reset();
  PuvodniSirkaMm = 0;
  PuvodniVyskaMm = 0;
  NenastavovatSouradnice = false;
}

void tDalsiParametryPrvku::Clear() {
  Init();
}
