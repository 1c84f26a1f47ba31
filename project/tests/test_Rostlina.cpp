// The single plant: its stream, felling and the drawing that follows it, its label
// leader as an editable line, the protection-zone check, identity and search.
#include "core/Konfigurace.h"
#include "core/VerzeSouboru.h"
#include "databanks/CislovaniRostlin.h"
#include "elements/IngSite.h"
#include "elements/KodyPrvku.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/RostlinaOchrannaPasma.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/SymbolyRostlin.h"
#include "elements/TovarnaPrvku.h"
#include "elements/Vykres.h"
#include "elements/tests/RostlinaTestovaciData.h"
#include "elements/tests/TestovaciPrvek.h"
#include "platform/Proud.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <gtest/gtest.h>

namespace {

const std::vector<tDrevina> Rostliny = {
    RostlinaZeVzoru({"Acer platanoides", tpDrevina, 1, 0, 2000, 1500, 60}, 1),
    RostlinaZeVzoru({"Pinus mugo", tpDrevina, 0, 1, 300, 400, 30}, 2),
};

QByteArray Bajty(const tObjektTV& p) {
  TMemoryStream s;
  p.Put(s);
  return QByteArray(reinterpret_cast<const char*>(s.Memory()), static_cast<qsizetype>(s.Size()));
}

// A utility line whose zone is everything left of x = 0.
class tTestovaciSit : public tTestovaciPrvek, public iOchrannePasmo {
public:
  using tTestovaciPrvek::tTestovaciPrvek;
  Boolean PorusujeOchrannePasmo(iDokumentPrvku*, Double x, Double) const override { return x < 0; }
};

}  // namespace

TEST(Rostlina, FactoryMakesItAndItsStreamComesBack) {
  const std::unique_ptr<tObjektTV> o = VytvorPrvekDleKodu(kpRostlina, nullptr);
  auto& p = dynamic_cast<tRostlina&>(*o);
  EXPECT_EQ(p.WhoAmI(nullptr, nullptr), kpRostlina);
  EXPECT_EQ(p.Kreslit, kr_DleNastaveni);
  p.X = 3;
  p.Y = -4;
  p.r->Rost = 1;
  p.r->Par |= rpVynesenaKota;
  p.r->InvKod = QStringLiteral("K-7");
  p.Kreslit = kr_3dModely;
  p.Srafovani->NastavPlneSrafovani();

  TMemoryStream s;
  p.Put(s);
  s.SetPosition(0);
  tRostlina g(nullptr);
  g.Get(s);
  EXPECT_EQ(s.Position(), s.Size());
  EXPECT_EQ(Bajty(g), Bajty(p));
  EXPECT_EQ(g.Kreslit, kr_3dModely);
  EXPECT_EQ(g.Srafovani->Typ, srPlna);

  const std::unique_ptr<tObjektTV> kopie = p.Klonuj();
  EXPECT_EQ(Bajty(*kopie), Bajty(p));
}

TEST(Rostlina, BeforeVersion6180APlantHasNoHatching) {
  tRostlina p(nullptr);
  p.Srafovani->NastavPlneSrafovani();
  p.Kreslit = kr_Stinovane;
  // A file of 617/9: the plan-element head as today, the plant data without the two
  // label flags of 6193 and 6194, the 3D kind and no hatching.
  TMemoryStream hlava, data, upresneni;
  p.tPrvekPudorysu::Put(hlava);
  p.r->Put(data);
  p.r->KotaUpresneni->Put(upresneni);
  QByteArray d(reinterpret_cast<const char*>(data.Memory()), static_cast<qsizetype>(data.Size()));
  d.remove(19 + 8 + static_cast<qsizetype>(upresneni.Size()), 2);
  TMemoryStream s;
  s.WriteBuffer(hlava.Memory(), hlava.Size());
  s.WriteBuffer(d.constData(), d.size());
  s.WriteValue<uint8_t>(kr_Stinovane);
  s.SetPosition(0);
  tRostlina g(nullptr);
  NastavVerziSouboru(s, 617, 9);
  EXPECT_NO_THROW(g.Get(s));
  EXPECT_EQ(s.Position(), s.Size());
  EXPECT_EQ(g.Kreslit, kr_Stinovane);
  EXPECT_EQ(g.Srafovani->Typ, srNic);
}

TEST(Rostlina, AFelledPlantIsDrawnAsTheProjectSays) {
  const tTestovaciDatabanka db(Rostliny);
  struct tPripad {
    Word Stari;
    Byte Vykacene;
    Boolean Obrys, Znacka;
  };
  const tPripad pripady[] = {
      {4, 0, true, true}, {5, 0, false, false}, {5, 1, false, true}, {5, 2, true, true}, {9, 1, false, true},
  };
  for (const tPripad& p : pripady) {
    SCOPED_TRACE(testing::Message() << p.Stari << " " << int(p.Vykacene));
    tProjekt pr;
    pr.Vykres->Realna = true;
    pr.Vykres->Stari = p.Stari;
    pr.Vykres->Vykacene = p.Vykacene;
    tPocitaciKontext k;
    k.Platno.Projekt = &pr;
    // Ten pixels a metre, so that the crown is drawn with its full outline.
    k.Platno.fKX = k.Platno.fKY = 10;
    tRostlina r(&pr);
    r.r->Rost = 0;
    r.r->Kacet = 5;
    r.Zobraz(k.Platno, 0, 0, 0);
    // The deciduous outline is curve pieces; the centre mark a small circle.
    EXPECT_EQ(!k.Canvas->Useky.empty(), p.Obrys);
    EXPECT_EQ(!k.Canvas->Kruhy.empty(), p.Znacka);
    tWhoAmi info;
    r.WhoAmI(&info, &pr);
    EXPECT_EQ(info.KKat, p.Stari >= 5 ? katVykacena : katListnatyStromStavajici + 1);
  }
}

TEST(Rostlina, NoPlantOrNoRecordDrawsNothing) {
  const tTestovaciDatabanka db(Rostliny);
  tPocitaciKontext k;
  tRostlina r(nullptr);
  r.Zobraz(k.Platno, 0, 0, 0);
  r.r->Rost = 2;
  r.Zobraz(k.Platno, 0, 0, 0);
  EXPECT_TRUE(k.Canvas->Useky.empty());
  EXPECT_TRUE(k.Canvas->Kruhy.empty());
  r.r->Rost = 1;
  r.Zobraz(k.Platno, 0, 0, 0);
  EXPECT_FALSE(k.Canvas->Useky.empty());
}

TEST(Rostlina, TheSymbolHasThePlantsWidthAtTheDrawingsAge) {
  const tTestovaciDatabanka db(Rostliny);
  tProjekt pr;
  pr.Vykres->Realna = true;
  pr.Vykres->Stari = 0;
  tPocitaciKontext k;
  k.Platno.Projekt = &pr;
  tRostlina r(&pr);
  r.r->Rost = 1;  // a conifer shrub, drawn high quality
  r.r->Vek = 100;
  pr.Vykres->NLQ_Pudorys = false;
  r.Zobraz(k.Platno, 0, 0, 0);
  // The plain conifer: a circle of the full width (4 m) and four strokes.
  ASSERT_EQ(k.Canvas->Kruhy.size(), 1u);
  EXPECT_NEAR(k.Canvas->Kruhy[0].r, 2.0, 1e-6);
}

TEST(Rostlina, TheLabelLeaderIsTheEditableLine) {
  tRostlina r(nullptr);
  EXPECT_EQ(r.DejPocetCar(), 0);
  EXPECT_EQ(r.Param(), 8);
  r.r->Par |= rpVynesenaKota;
  EXPECT_EQ(r.DejPocetCar(), 1);
  EXPECT_EQ(r.Param(), 9);
  EXPECT_EQ(r.DejPocetBodu(0), Konfigurace().PudorysOtaceniKot ? 3 : 2);
  EXPECT_EQ(r.DejPocetBodu(1), -1);
  EXPECT_FALSE(r.PovolenoOrto(0, 0));
  const tBodCary b = r.DejBodCary(0, 1);
  EXPECT_DOUBLE_EQ(b.v.xx, 2);
  EXPECT_EQ(b.kat, 1);
  r.ZmenBodCary(0, 1, {}, {4, 5, 0});
  EXPECT_DOUBLE_EQ(r.r->Kota.x2, 4);
  EXPECT_DOUBLE_EQ(r.r->Kota.y2, 5);
}

TEST(Rostlina, MovingAPlantRechecksTheProtectionZonesDeletingDoesNot) {
  tProjekt pr;
  Boolean ok = false;
  auto* sit = new tTestovaciSit(&pr);
  pr.PridejPrvek(*pr.VsechnyPrvky, std::unique_ptr<tObjektTV>(sit), true, ok);
  auto* r = new tRostlina(&pr);
  pr.PridejPrvek(*pr.VsechnyPrvky, std::unique_ptr<tObjektTV>(r), true, ok);
  ASSERT_TRUE(ok);

  r->Move(-1, 0);
  r->Changed(chPresun, -1, 0);
  EXPECT_TRUE(r->r->Par & rpChybneUmistena);
  r->Move(1, 0);
  r->Changed(chMazani, 2, 0);
  EXPECT_TRUE(r->r->Par & rpChybneUmistena);
  r->Changed(chPresun, 2, 0);
  EXPECT_FALSE(r->r->Par & rpChybneUmistena);

  // Not checked, or a project that does not mark wrong places: never wrong.
  r->Move(-1, 0);
  pr.Vykres->OdlisitChybne = false;
  r->Changed(chPresun, -2, 0);
  EXPECT_FALSE(r->r->Par & rpChybneUmistena);
  pr.Vykres->OdlisitChybne = true;
  r->r->Par &= ~rpKontrolovat;
  Boolean puvodne = true, chyba = true;
  r->Zkontroluj(&pr, nullptr, puvodne, chyba);
  EXPECT_FALSE(puvodne);
  EXPECT_FALSE(chyba);
}

// A gas main's standard zone is 1 m: a plant 1.2 m from it is placed well, one 0.9 m or
// exactly 1 m away is not.
TEST(Rostlina, APlantWithinAGasMainsZoneIsMarked) {
  tProjekt pr;
  pr.Vykres->OdlisitChybne = true;
  Boolean ok = false;
  auto* sit = new tIngSite(&pr);
  sit->Typ = 3;
  pr.PridejPrvek(*pr.VsechnyPrvky, std::unique_ptr<tObjektTV>(sit), true, ok);
  auto* r = new tRostlina(&pr);
  pr.PridejPrvek(*pr.VsechnyPrvky, std::unique_ptr<tObjektTV>(r), true, ok);
  r->r->Par |= rpKontrolovat;
  for (const auto& [x, chybne] : {std::pair{1.2, false}, {0.9, true}, {1.0, true}, {-1.2, false}}) {
    r->Move(x, 0.5);
    r->Changed(chPresun, 0, 0);
    EXPECT_EQ((r->r->Par & rpChybneUmistena) != 0, chybne) << x;
  }
}

TEST(Rostlina, IdentityBoxMulchAndSearch) {
  const tTestovaciDatabanka db(Rostliny);
  tProjekt pr;
  tRostlina r(&pr);
  r.r->Rost = 0;
  r.r->Vek = 12;
  r.r->Par = rpChybneUmistena;
  tWhoAmi info;
  EXPECT_EQ(r.WhoAmI(&info, &pr), kpRostlina);
  EXPECT_EQ(info.Kat, 2);
  EXPECT_EQ(info.Info1, QStringLiteral("Acer platanoides, 12 let, porušuje ochranná pásma"));

  r.X = 1000;
  r.Y = -20;
  r.PripravBBox2D();
  EXPECT_EQ(r.BBox2DState, bbsReady);
  EXPECT_FLOAT_EQ(r.BBox2D.x2 - r.BBox2D.x1, 100);
  EXPECT_FLOAT_EQ(r.BBox2D.y1, -70);

  r.r->MulcovaniTloustka = 100;
  r.r->MulcovaniPolomer = 1;
  QString material;
  Double plocha = 0, objem = 0;
  r.DejVlastnostiMulce(material, plocha, objem);
  EXPECT_NEAR(objem, 0.1 * 3.14159265, 1e-6);

  r.r->InvKod = QStringLiteral("JV-015");
  tNajitTextData h;
  h.HledanyText = QStringLiteral("jv-0");
  h.PripravNaHledani();
  EXPECT_TRUE(r.VyhovujeHledani(h));
  h.HledatInventarizacniKody = false;
  EXPECT_FALSE(r.VyhovujeHledani(h));
}

TEST(Rostlina, OldFormatRecord) {
  tImportInfo ii;
  ii.OpeningVer = 210;
  TMemoryStream s;
  s.WriteValue<uint16_t>(9);   // id
  s.WriteValue<uint8_t>(0);    // layer
  s.WriteValue<uint16_t>(0);
  s.WriteValue<int16_t>(10);   // x
  s.WriteValue<int16_t>(20);   // y
  s.WriteValue<int16_t>(33);   // plant
  s.WriteValue<int16_t>(7);    // age
  s.WriteValue<uint16_t>(rpNovaVysadba | 128);
  s.WriteValue<uint32_t>(0);
  s.WriteValue<int16_t>(250);  // height
  for (uint8_t b : {4, 2, 1, 3}) s.WriteValue<uint8_t>(b);
  s.WriteValue<uint16_t>(0);
  s.WriteValue<int16_t>(0);
  s.WriteValue<int16_t>(15);   // felling age
  s.SetPosition(0);
  tRostlina r(nullptr);
  r.ImportZeStareVerze_Get(s, ii);
  r.ImportZeStareVerze_Get2(s, ii);
  EXPECT_EQ(s.Position(), s.Size());
  EXPECT_EQ(r.r->Rost, 33);
  EXPECT_EQ(r.r->Vek, 7);
  EXPECT_EQ(r.r->Vyska, 250);
  EXPECT_EQ(r.r->Spec, 4);
  EXPECT_EQ(r.r->Znacka, 2);
  EXPECT_EQ(r.r->Cenik, 1);
  EXPECT_EQ(r.r->SadHodnota, 3);
  EXPECT_EQ(r.r->Kacet, 15);
  EXPECT_DOUBLE_EQ(r.Y, -20);
}

// Among hundreds of elements a plant asks only the zones near it, through their own
// index: a line far down the list, one appended later and one whose own zone is wider
// than the standard ones are all found, and nothing beyond their reach is.
TEST(Rostlina, ZonesAreFoundAmongManyElementsThroughTheirIndex) {
  tProjekt pr;
  pr.Vykres->OdlisitChybne = true;
  Boolean ok = false;
  const auto sit = [&](Double x, Boolean aVlastniPasmo) {
    auto* s = new tIngSite(&pr);
    s->Typ = 3;  // a gas main, standard zone 1 m
    s->StdOchrPasmo = !aVlastniPasmo;
    s->OchrPasmo = 10;
    pr.PridejPrvek(*pr.VsechnyPrvky, std::unique_ptr<tObjektTV>(s), true, ok);
    s->Move(x, 0);
    s->Changed(chPresun, 0, 0);
  };
  const auto rostlina = [&](Double x) {
    auto* r = new tRostlina(&pr);
    r->r->Par |= rpKontrolovat;
    pr.PridejPrvek(*pr.VsechnyPrvky, std::unique_ptr<tObjektTV>(r), true, ok);
    r->Move(x, 0.5);
    r->Changed(chPresun, 0, 0);
    return (r->r->Par & rpChybneUmistena) != 0;
  };
  for (int i = 0; i < 300; ++i) rostlina(3000 + i);
  sit(500, false);
  sit(800, true);
  for (const auto& [x, chybne] : {std::pair{500.9, true}, {501.2, false}, {499.5, true}, {808.0, true}, {812.0, false},
                                  {2000.5, false}, {650.0, false}}) {
    EXPECT_EQ(rostlina(x), chybne) << x;
  }
  sit(2000, false);
  EXPECT_TRUE(rostlina(2000.5));
  EXPECT_EQ(pr.ZkontrolujVsechnyPrvky(), 5) << "the check of all elements agrees";
}
