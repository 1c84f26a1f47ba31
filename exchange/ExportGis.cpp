/*
 * Turns plan elements into shapefile shapes with attributes, sorted into one model per kind.
 * PripravExportGis sets up a single coordinate conversion from the project's GPS position and
 * passes each element to ExportujDoEsri, which picks the model by key, converts the geometry, adds
 * the shape and then fills in its attributes. Without a usable GPS position the conversion refuses
 * every point and no shape is added. The keys double as file names, and NazevVrstvyGis translates
 * them for display.
 */
#include "exchange/ExportGis.h"

#include "databanks/Drevina.h"
#include "elements/KodyPrvku.h"
#include "elements/JednoduchePrvky.h"
#include "elements/ProchazeniCar.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/Skupina.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/Vykres.h"
#include "exchange/EsriShp.h"
#include "exchange/SouradniceGps.h"
#include "exchange/SouradniceJtsk.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "resources/Vrstvy.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The multiplier sets the decimals kept: with 1e4, 12.34567 becomes 123456.7, is rounded to 123457
// and returns as 12.3457. In the default rounding mode nearbyint takes exact halves to the even
// neighbour.
Double Zaokrouhli(Double aHodnota, Double aNasobek) { return std::nearbyint(aHodnota * aNasobek) / aNasobek; }

// Colour and layer, as every exported element has them.
void PridejBarvuAVrstvu(tEsriObject& aTvar, const tObjektTV& aPrvek, const tCaraBgra& aCara, const tProjekt& aProjekt) {
  // An element coloured by its category gets no Barva value. Otherwise the top byte is masked off,
  // so 0xFF336699 is written as 0x336699, or 3368601, which fits a signed Integer.
  if (aCara.BarvaBgra != BarvaDleKategorie)
    aTvar.PridejPolozkuTabulkyProExport(QStringLiteral("Barva"),
                                        QVariant::fromValue<Integer>(static_cast<Integer>(aCara.BarvaBgra & 0xFFFFFF)));
  // The index is checked first because an element's layer number may lie outside the layer list;
  // the attribute is then left out.
  if (aPrvek.Vrstva >= 0 && aPrvek.Vrstva < aProjekt.Vrstvy->Count())
    aTvar.PridejPolozkuTabulkyProExport(QStringLiteral("Vrstva"), aProjekt.Vrstvy->NazevVrstvy(aPrvek.Vrstva));
}

// Both names are written even without a species, as empty strings, while an empty InvKod adds no
// attribute.
void PridejNazvyRostliny(tEsriObject& aTvar, const tDrevina* aDrevina, const QString& aInvKod) {
  aTvar.PridejPolozkuTabulkyProExport(QStringLiteral("Nazev1"), aDrevina ? aDrevina->DejNazevVedecky() : QString());
  aTvar.PridejPolozkuTabulkyProExport(QStringLiteral("Nazev2"), aDrevina ? aDrevina->DejNazevCesky() : QString());
  if (!aInvKod.isEmpty()) aTvar.PridejPolozkuTabulkyProExport(QStringLiteral("InvKod"), aInvKod);
}

// The first line placed at the element's position and angle, curves flattened; empty
// when a point cannot be converted.
std::vector<tEsriXYPoint> BodyPrvniCary(const tLomenice& aPrvek, const tPrevodDoJtskGis& aPrevod) {
  if (aPrvek.PocetCar() == 0) return {};
  const tLomenaCara& c = aPrvek.DejLomenouCaru(0);
  tArrayOfBod body;
  ProjdiCaru(nullptr, &body, 0, aPrvek.X, aPrvek.Y, aPrvek.Uhel, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false,
             false, PridejUsekDoBodu, 0.0001);
  std::vector<tEsriXYPoint> vysledek;
  for (const tBod& b : body) {
    tEsriXYPoint p;
    // Conversion depends only on whether the project's position was accepted, so it fails for all
    // points or for none and a partly converted outline cannot arise.
    if (!aPrevod.DejSouradniceBoduVJtsk(b.xx, b.yy, p.X, p.Y)) return {};
    vysledek.push_back(p);
  }
  return vysledek;
}

template <class T>
T* PridejTvar(tEsriShp& aModel, std::unique_ptr<T> aTvar) {
  // The pointer is taken before the move and stays valid because the model now owns the shape.
  // Pridej is told to update the model's extent, so coordinates must be complete by then;
  // attributes can follow.
  T* t = aTvar.get();
  aModel.Pridej(std::move(aTvar), true);
  return t;
}

}  // namespace

tPrevodDoJtskGis::tPrevodDoJtskGis(const tProjekt& aProjekt) {
  tBod jtsk;
  if (!aProjekt.Vykres->JeGpsPoziceZadana() ||
      !PrevedWgs84NaJtsk(aProjekt.Vykres->GpsPoziceSirka, aProjekt.Vykres->GpsPoziceDelka, jtsk))
    return;
  // The angle is the same for the whole plan, so its sine and cosine are computed once here. An
  // early return above leaves fPlatny false.
  const Double c = DejKonvergenciJtsk(jtsk);
  fY = jtsk.xx;
  fX = jtsk.yy;
  fSin = std::sin(-c);
  fCos = std::cos(-c);
  fPlatny = true;
}

Boolean tPrevodDoJtskGis::DejSouradniceBoduVJtsk(Double x, Double y, Double& aVychod, Double& aSever) const {
  if (!fPlatny) return false;
  // Turns the point about the plan origin, then subtracts the plot's position. S-JTSK counts
  // positive to the west and south, hence the minus signs: with fY 740000 and fX 1040000 the
  // origin comes out at east -740000, north -1040000.
  aVychod = x * fCos - y * fSin - fY;
  aSever = x * fSin + y * fCos - fX;
  return true;
}

void ExportujDoEsri(tObjektTV& aPrvek, tEsriExport& aCil, const tProjekt& aProjekt, const tPrevodDoJtskGis& aPrevod) {
  switch (aPrvek.WhoAmI(nullptr, nullptr)) {
    case kpRostlina: {
      auto& r = static_cast<tRostlina&>(aPrvek);
      tEsriShp& m = *aCil.DejShp(QStringLiteral("Rostlina"), true);  // NOI18N: the shapefile's name
      // Count is read before the shape is added, so the record number equals the shape's index in
      // its model, 0 for the first.
      auto bod = std::make_unique<tEsriPoint>(m.Count());
      if (!aPrevod.DejSouradniceBoduVJtsk(r.X, r.Y, bod->CoordX, bod->CoordY)) return;
      tEsriPoint* t = PridejTvar(m, std::move(bod));
      PridejNazvyRostliny(*t, r.DejDrevinu(), r.r->InvKod);
      PridejBarvuAVrstvu(*t, r, r.CaraBgra, aProjekt);
      break;
    }
    case kpSkupina: {
      auto& s = static_cast<tSkupina&>(aPrvek);
      tEsriShp& m = *aCil.DejShp(QStringLiteral("Skupinová výsadba"), true);  // NOI18N: the shapefile's name
      const std::vector<tEsriXYPoint> body = BodyPrvniCary(s, aPrevod);
      if (body.empty()) return;
      auto polygon = std::make_unique<tEsriPolygon>(m.Count());
      polygon->PridejBody(body);
      tEsriPolygon* t = PridejTvar(m, std::move(polygon));
      PridejNazvyRostliny(*t, s.DejDrevinu(), s.r->InvKod);
      PridejBarvuAVrstvu(*t, s, s.CaraBgra, aProjekt);
      break;
    }
    case kpKresleniKrivka: {
      auto& k = static_cast<tKresleniKrivka&>(aPrvek);
      const Boolean uzavrena = k.PocetCar() > 0 && (k.DejLomenouCaru(0).tCary & tcUzavrena) != 0;
      // Being closed and being an area are decided separately. A closed curve without hatching is
      // a line with Obvod_m and Plocha_m2, an open unhatched one has only Delka_m, and a hatched
      // one needs more than two vertices to count as an area.
      const Boolean plocha = k.Srafovani->Typ != srNic && k.PocetCar() > 0 && k.DejLomenouCaru(0).PocetVrcholu() > 2;
      // A shapefile holds shapes of one type, so areas and lines need separate keys.
      tEsriShp& m = *aCil.DejShp(plocha ? QStringLiteral("Křivka (plocha)") : QStringLiteral("Křivka (hranice)"), true);  // NOI18N: the shapefiles' names
      const std::vector<tEsriXYPoint> body = BodyPrvniCary(k, aPrevod);
      if (body.empty()) return;
      std::unique_ptr<tEsriPolygon> tvar =
          plocha ? std::make_unique<tEsriPolygon>(m.Count()) : std::make_unique<tEsriPolyline>(m.Count());
      tvar->PridejBody(body);
      tEsriPolygon* t = PridejTvar(m, std::move(tvar));
      t->PridejPolozkuTabulkyProExport(uzavrena ? QStringLiteral("Obvod_m") : QStringLiteral("Delka_m"),
                                       Zaokrouhli(k.SpocitejDelku(false), 1e4));
      // An outline's area is positive whichever way it runs.
      if (uzavrena || plocha)
        t->PridejPolozkuTabulkyProExport(QStringLiteral("Plocha_m2"), Zaokrouhli(std::abs(k.SpocitejPlochu()), 1e6));
      PridejBarvuAVrstvu(*t, k, k.CaraBgra, aProjekt);
      break;
    }
    default: break;
  }
}

void PripravExportGis(const tProjekt& aProjekt, tEsriExport& aCil) {
  const tPrevodDoJtskGis prevod(aProjekt);
  for (tObjektTV* p : aProjekt.VsechnyPrvky->DejPrvky()) ExportujDoEsri(*p, aCil, aProjekt, prevod);
}

QString NazevVrstvyGis(const QString& aKlic) {
  static const char* const nazvy[] = {
      QT_TRANSLATE_NOOP("ExportGis", "Rostlina"), QT_TRANSLATE_NOOP("ExportGis", "Skupinová výsadba"),
      QT_TRANSLATE_NOOP("ExportGis", "Křivka (plocha)"), QT_TRANSLATE_NOOP("ExportGis", "Křivka (hranice)")};
  // The names must match the keys used in ExportujDoEsri letter for letter. A key absent from the
  // list is returned untranslated.
  for (const char* nazev : nazvy)
    if (aKlic == QString::fromUtf8(nazev)) return QCoreApplication::translate("ExportGis", nazev);
  return aKlic;
}
