#include "project/ProjektSouborCizi.h"

#include "core/Format.h"
#include "core/Proudy.h"
#include "core/Typy.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

namespace {

[[noreturn]] void Odmitni(const QString& aCo) {
  throw Exception(Format(QStringLiteral("Projekt obsahuje %s, které tato verze programu neumí načíst."), {aCo}));
}

void NactiPrazdnySeznam(TStream& s, const QString& aCo) {
  if (s.ReadValue<Integer>() != 0) Odmitni(aCo);
}

// The settings of a new legend, in the order of its record.
struct tVychoziLegenda {
  Byte Rostliny = 0;  // all plants of the project
  Boolean Vykacene = true;
  Byte Nazvoslovi = 2;  // scientific and national names
  Boolean Popisy = true, Nazev = true;
  Boolean TisknoutNove = true, TisknoutStavajici = true, TisknoutCelkem = true, PotlacitNulove = true;
  Boolean NazevProjektuBezCesty = true;
  Boolean TisknoutFotky = false, FotoVlastni = true, FotoTvl = true, FotoJehlicnany = true;
  Byte FotoTypLimitu = 2;
  Integer FotoMaxPocetFotek = 5, FotoMaxPocetRadku = 1;
  Double FotoVyskaMm = 20;
};

constexpr int PocetTypuFotek = 9;

}  // namespace

namespace ProjektSouborCizi {

void ZapisLegendu(TStream& s) {
  const tVychoziLegenda l;
  s.WriteValue<Byte>(l.Rostliny);
  s.WriteValue<Boolean>(l.Vykacene);
  s.WriteValue<Byte>(l.Nazvoslovi);
  for (Boolean b : {l.Popisy, l.Nazev, l.TisknoutNove, l.TisknoutStavajici, l.TisknoutCelkem, l.PotlacitNulove,
                    l.NazevProjektuBezCesty, l.TisknoutFotky, l.FotoVlastni, l.FotoTvl, l.FotoJehlicnany})
    s.WriteValue<Boolean>(b);
  for (int i = 0; i < PocetTypuFotek; ++i) s.WriteValue<Boolean>(true);
  s.WriteValue<Byte>(l.FotoTypLimitu);
  s.WriteValue<Integer>(l.FotoMaxPocetFotek);
  s.WriteValue<Integer>(l.FotoMaxPocetRadku);
  s.WriteValue<Double>(l.FotoVyskaMm);
  s.WriteValue<Integer>(0);  // plants whose photos are left out
  s.WriteValue<Integer>(0);  // single photos left out
  ZapisString(s, QString());  // the report's standard font
}

void NactiLegendu(TStream& s) {
  const int32_t v = s.VerzeSouboru();
  if (v < 4612) PreskocBajty(s, 4 + 3);
  PreskocBajty(s, 3);
  if (v >= 3304) PreskocBajty(s, 1);
  if (v >= 3364) PreskocBajty(s, 1);
  if (v >= 4121) PreskocBajty(s, 3);
  if (v >= 6073) PreskocBajty(s, 1);
  if (v >= 4121) PreskocBajty(s, 1);
  if (v >= 4673) PreskocBajty(s, 4 + PocetTypuFotek + 1 + 4 + 4 + 8);
  if (v >= 4691) {
    const Integer n = s.ReadValue<Integer>();
    s.OverZbyvajici(n, 2);
    PreskocBajty(s, n * 2);
  }
  if (v >= 4692) {
    const Integer n = s.ReadValue<Integer>();
    s.OverZbyvajici(n, 2 + 4);
    for (Integer i = 0; i < n; ++i) {
      s.ReadValue<SmallInt>();
      NactiString(s);
    }
  }
  if (v >= 5030) NactiString(s, false);
}

void ZapisPripojeneDxf(TStream& s) {
  s.WriteValue<Boolean>(true);  // drawing attached drawings is allowed
  s.WriteValue<Integer>(0);
}

void NactiPripojeneDxf(TStream& s) {
  if (s.VerzeSouboru() > 6196) s.ReadValue<Byte>();
  NactiPrazdnySeznam(s, QStringLiteral("připojené výkresy DXF"));
}

void ZapisPripojeneWms(TStream& s) {
  s.WriteValue<Boolean>(false);  // WMS backgrounds are not drawn
  s.WriteValue<Integer>(0);
}

void NactiPripojeneWms(TStream& s) {
  s.ReadValue<Byte>();
  NactiPrazdnySeznam(s, QStringLiteral("podklady WMS"));
}

}  // namespace ProjektSouborCizi
