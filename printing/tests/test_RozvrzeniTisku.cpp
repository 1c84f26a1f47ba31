#include "core/Proudy.h"
#include "elements/JednoduchePrvky.h"
#include "elements/StavProgramu.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "printing/OblastTiskuVTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/RozvrzeniTiskuSeznam.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

namespace {

tOblastTiskuVTisku* PridejOblast(tRozvrzeniTisku& rt, Double aSirkaMm, Double aVyskaMm) {
  auto o = std::make_unique<tOblastTiskuVTisku>(rt.Projekt());
  o->TypMeritka = tmAutomatickyMaximalni;
  o->SirkaMm = aSirkaMm;
  o->VyskaMm = aVyskaMm;
  o->SetIdPrvku(rt.Prvky->DejVolneIdPrvku());
  return static_cast<tOblastTiskuVTisku*>(rt.Prvky->Pridej(std::move(o)));
}

QByteArray Zaznam(const tObjektTV& p) {
  TMemoryStream s;
  p.Put(s);
  return s.DejByteArray();
}

// A layout with every field away from its default, items, its own layers and guides.
std::unique_ptr<tRozvrzeniTisku> PlneRozvrzeni(tProjekt& pr) {
  auto rt = std::make_unique<tRozvrzeniTisku>(&pr);
  rt->Nazev = QStringLiteral("Plán zahrady – A3");
  rt->Sirka = MmNaDelku(400.1234);
  rt->Vyska = MmNaDelku(277);
  rt->TisknoutRamecek = false;
  rt->RamecekBarvaBgra = 0xFF123456;
  rt->HraniceA4BarvaBgra = 0x80ABCDEF;
  rt->ZobrazithraniceA4 = false;
  rt->MinHorni = MmNaDelku(7);
  rt->MinLevy = MmNaDelku(12.5);
  rt->AzKeKrajum = true;
  rt->ZarovnaniX = 2;
  rt->ZarovnaniY = 1;
  rt->PresahX = MmNaDelku(8);
  rt->PresahZnacky = false;
  rt->PresahZnackyBarvaBgra = 0xFF00FF00;
  rt->ZobrazitPrvkyVykresu = false;
  rt->ViditelneVrstvyPouzit = true;
  rt->ViditelneVrstvy.NastavViditelnost(3, true);
  rt->Poradi = 4;
  rt->Oznaceno = true;
  rt->BarevneOdliseni = 157;
  rt->VodiciCary.Add(VytvorVodiciCaru(1));
  tOblastTiskuVTisku* o = PridejOblast(*rt, 120, 80);
  o->CisloRamce = 17;
  o->ViditelneVrstvyPouzit = true;
  o->ViditelneVrstvy.NastavViditelnost(2, true);
  o->PozadiBarvaBgra = 0x40FFFF00;
  auto t = std::make_unique<tKresleniUsecka>(&pr);
  t->SetIdPrvku(rt->Prvky->DejVolneIdPrvku());
  rt->Prvky->Pridej(std::move(t));
  return rt;
}

// The head of a plan element's record as files before version 5089 hold it.
void ZapisStaryZaklad(TStream& s) {
  s.WriteValue<Integer>(9);     // id
  s.WriteValue<SmallInt>(0);    // layer
  s.WriteValue<Byte>(0);        // byte read no more
  for (int i = 0; i < 3; ++i) s.WriteValue<Double>(0);
  s.WriteValue<Byte>(0);        // line width
  s.WriteValue<Byte>(255);      // line colour as a palette byte
  s.WriteValue<Double>(0);      // base
  s.WriteValue<Double>(0);      // above terrain
}

void ZapisStaryZaznam(TStream& s, Integer aVerze, Byte aBarvaRamecku, Byte aBarvaA4, Byte aBarvaPresahu) {
  s.NastavVerziSouboru(aVerze);
  ZapisStaryZaklad(s);
  if (aVerze < 4900)
    ZapisAnsiString(s, QStringLiteral("Starý plán"));
  else
    ZapisString(s, QStringLiteral("Starý plán"));
  s.WriteValue<Int64>(MmNaDelku(300));
  s.WriteValue<Int64>(MmNaDelku(200));
  s.WriteValue<Byte>(1);
  s.WriteValue<Byte>(aBarvaRamecku);
  s.WriteValue<Byte>(1);
  s.WriteValue<Byte>(aBarvaA4);
  s.WriteValue<Byte>(0);  // A4 marks on screen
  for (int i = 0; i < 4; ++i) s.WriteValue<Int64>(MmNaDelku(6));
  s.WriteValue<Byte>(1);
  s.WriteValue<Byte>(0);
  s.WriteValue<Int64>(MmNaDelku(3));
  s.WriteValue<Int64>(MmNaDelku(4));
  s.WriteValue<Byte>(1);
  s.WriteValue<Byte>(aBarvaPresahu);
  s.WriteValue<Byte>(0);  // to the edges
  s.WriteValue<Byte>(1);  // plan shown
  if (aVerze >= 4602) {
    s.WriteValue<Byte>(0);
    tViditelnostVrstev().Put(s);
  }
  if (aVerze >= 4611) tVodiciCary().Put(s);
  s.WriteValue<Integer>(0);  // no items
  s.SetPosition(0);
}

}  // namespace

TEST(RozvrzeniTisku, NewLayoutMeasures200By250AroundTheOrigin) {
  tProjekt pr;
  tRozvrzeniTisku rt(&pr);
  Double x1, y1, x2, y2;
  rt.DejSouradniceRohu(x1, y1, x2, y2);
  EXPECT_EQ(x1, -100);
  EXPECT_EQ(y1, -125);
  EXPECT_EQ(x2, 100);
  EXPECT_EQ(y2, 125);
  EXPECT_EQ(rt.MinimalniSirka(), MmNaDelku(210));
  EXPECT_EQ(rt.MinimalniVyska(), MmNaDelku(260));
  rt.AzKeKrajum = true;
  EXPECT_EQ(rt.MinimalniSirka(), rt.Sirka);
  EXPECT_EQ(rt.Nazev, QStringLiteral("Rozvržení tisku"));
  EXPECT_EQ(rt.WhoAmI(nullptr, nullptr), 898);
  EXPECT_EQ(rt.HowFar(0, 0), 1e20);
  // No print area: the scale bars and north arrows fall back.
  EXPECT_EQ(rt.DejNejvetsiOblastTisku(), nullptr);
  EXPECT_EQ(rt.DejMeritkoNejvetsiOblasti(), 100);
  EXPECT_EQ(rt.DejUhelOtoceniProSeverkuRad(), 0);
  rt.ViditelneVrstvyPouzit = true;
  EXPECT_EQ(rt.DejViditelneVrstvy(), nullptr);
}

TEST(RozvrzeniTisku, LargestPrintAreaIsTheFirstOfEqualOnes) {
  tProjekt pr;
  tRozvrzeniTisku rt(&pr);
  tOblastTiskuVTisku* prvni = PridejOblast(rt, 100, 50);
  tOblastTiskuVTisku* druha = PridejOblast(rt, 50, 100);
  EXPECT_EQ(rt.DejNejvetsiOblastTisku(), prvni);
  druha->SirkaMm = 51;
  EXPECT_EQ(rt.DejNejvetsiOblastTisku(), druha);
  druha->Uhel = 0.5;
  EXPECT_EQ(rt.DejUhelOtoceniProSeverkuRad(), 0.5);
}

TEST(RozvrzeniTisku, StreamCopyAndClipboardKeepEveryFieldAndItem) {
  tProjekt pr;
  const std::unique_ptr<tRozvrzeniTisku> rt = PlneRozvrzeni(pr);
  const QByteArray puvodni = Zaznam(*rt);

  TMemoryStream s(puvodni);
  tRozvrzeniTisku prectene(&pr);
  prectene.Get(s);
  EXPECT_EQ(s.Zbyva(), 0);
  EXPECT_EQ(Zaznam(prectene), puvodni);
  ASSERT_EQ(prectene.Prvky->GetCount(), 2);
  EXPECT_EQ(prectene.Prvky->GetItem(0)->Rodic(), prectene.Prvky.get());
  EXPECT_EQ(RozvrzeniSeznamu(prectene.Prvky.get()), &prectene);

  const std::unique_ptr<tObjektTV> kopie = rt->Klonuj();
  EXPECT_EQ(Zaznam(*kopie), puvodni);
  auto& k = static_cast<tRozvrzeniTisku&>(*kopie);
  EXPECT_NE(k.Prvky->GetItem(0), rt->Prvky->GetItem(0));
  EXPECT_EQ(RozvrzeniSeznamu(k.Prvky.get()), &k);

  PripravTestovaciProstredi();
  InicializujStavProgramu({});
  rt->KopirujDoSchranky();
  tRozvrzeniTisku vlozene(&pr);
  ASSERT_TRUE(vlozene.VlozZeSchranky());
  EXPECT_EQ(Zaznam(vlozene), puvodni);
}

TEST(RozvrzeniTisku, OldStreamsLackVisibilityGuidesOrderAndKeepPaletteColours) {
  tProjekt pr;
  TMemoryStream s;
  ZapisStaryZaznam(s, 4600, 255, 254, 12);
  tRozvrzeniTisku rt(&pr);
  rt.Poradi = 0;
  rt.Get(s);
  EXPECT_EQ(s.Zbyva(), 0);
  EXPECT_EQ(rt.Nazev, QStringLiteral("Starý plán"));
  EXPECT_EQ(rt.Sirka, MmNaDelku(300));
  EXPECT_EQ(rt.RamecekBarvaBgra, 0u);
  EXPECT_EQ(rt.HraniceA4BarvaBgra, 1u);
  EXPECT_EQ(rt.PresahZnackyBarvaBgra, StandardniPaletaBgra[12]);
  EXPECT_FALSE(rt.ViditelneVrstvyPouzit);
  EXPECT_EQ(rt.VodiciCary.Count(), 0);
  EXPECT_EQ(rt.Poradi, 0);
  EXPECT_EQ(rt.BarevneOdliseni, 255);

  TMemoryStream s2;
  ZapisStaryZaznam(s2, 5078, 253, 0, 0);
  tRozvrzeniTisku rt2(&pr);
  rt2.Get(s2);
  EXPECT_EQ(rt2.RamecekBarvaBgra, 2u);
}

TEST(RozvrzeniTisku, CutOrNestedRecordFailsWithAReadError) {
  tProjekt pr;
  QByteArray zaznam = Zaznam(*PlneRozvrzeni(pr));
  for (const qsizetype delka : {qsizetype{3}, zaznam.size() / 2, zaznam.size() - 1}) {
    TMemoryStream s(zaznam.left(delka));
    tRozvrzeniTisku rt(&pr);
    EXPECT_THROW(rt.Get(s), Exception) << delka;
  }
  // A layout among the items of a layout.
  tRozvrzeniTisku vnejsi(&pr);
  vnejsi.Prvky->Pridej(std::make_unique<tRozvrzeniTisku>(&pr));
  TMemoryStream s(Zaznam(vnejsi));
  tRozvrzeniTisku rt(&pr);
  EXPECT_THROW(rt.Get(s), EReadError);
  // The reader is whole again for the next record.
  TMemoryStream dobry(zaznam);
  EXPECT_NO_THROW(rt.Get(dobry));
}

TEST(RozvrzeniTisku, UniqueNamesWithTheCopyText) {
  tProjekt pr;
  tVlastnenePrvky seznam(&pr);
  auto pridej = [&](const char* aNazev) {
    auto r = std::make_unique<tRozvrzeniTisku>(&pr);
    r->Nazev = QString::fromUtf8(aNazev);
    return static_cast<tRozvrzeniTisku*>(seznam.Pridej(std::move(r)));
  };
  const QString kopie = QStringLiteral(" - kopie");
  pridej("Plán");
  tRozvrzeniTisku* novy = pridej("Plán");
  novy->VytvorJedinecnyNazev(&seznam, kopie);
  EXPECT_EQ(novy->Nazev, QStringLiteral("Plán - kopie"));
  tRozvrzeniTisku* dalsi = pridej("PLÁN");
  dalsi->VytvorJedinecnyNazev(&seznam, kopie);
  EXPECT_EQ(dalsi->Nazev, QStringLiteral("PLÁN - kopie 2"));
  tRozvrzeniTisku* treti = pridej("Plán");
  treti->VytvorJedinecnyNazev(&seznam, kopie);
  EXPECT_EQ(treti->Nazev, QStringLiteral("Plán - kopie 3"));

  pridej("Plán 7");
  pridej("Plán 7 - kopie");
  tRozvrzeniTisku* sedm = pridej("Plán 7");
  sedm->VytvorJedinecnyNazev(&seznam, kopie);
  EXPECT_EQ(sedm->Nazev, QStringLiteral("Plán 7 - kopie 2"));
  tRozvrzeniTisku* volny = pridej("Zahrada");
  volny->VytvorJedinecnyNazev(&seznam, kopie);
  EXPECT_EQ(volny->Nazev, QStringLiteral("Zahrada"));
}

TEST(RozvrzeniTisku, FitGrowsToWholeMillimetresAndCentresTheItems) {
  PripravTestovaciProstredi();
  tProjekt pr;
  tRozvrzeniTisku rt(&pr);
  rt.PrizpusobVelikost(MmNaDelku(5), true, true);
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Rozvržení tisku je prázdné.")});
  EXPECT_EQ(rt.Sirka, MmNaDelku(200));

  for (const auto& [x, y] : {std::pair{10.0, 40.0}, std::pair{100.0, -20.0}}) {
    auto u = std::make_unique<tKresleniUsecka>(&pr);
    u->X = x;
    u->Y = y;
    u->ZacatekX = 0;
    u->KonecX = x == 10 ? 0 : 10.2;
    u->SetIdPrvku(rt.Prvky->DejVolneIdPrvku());
    rt.Prvky->Pridej(std::move(u));
  }
  rt.PrizpusobVelikost(MmNaDelku(5), true, true);
  EXPECT_EQ(rt.Sirka, MmNaDelku(111));
  EXPECT_EQ(rt.Vyska, MmNaDelku(70));
  EXPECT_DOUBLE_EQ(rt.Prvky->GetItem(0)->GetX(), 10 - 60.1);
  EXPECT_DOUBLE_EQ(rt.Prvky->GetItem(0)->GetY(), 40 - 10);
}

TEST(RozvrzeniTiskuSeznam, OrderByPlaceThenNameAndRenumber) {
  tProjekt pr;
  tVlastnenePrvky seznam(&pr);
  for (const auto& [nazev, poradi] : {std::pair{"beta", 0}, std::pair{"Alfa", 0}, std::pair{"gama", -1}}) {
    auto r = std::make_unique<tRozvrzeniTisku>(&pr);
    r->Nazev = QString::fromLatin1(nazev);
    r->Poradi = poradi;
    seznam.Pridej(std::move(r));
  }
  tRozvrzeniTiskuSeznamSerazeny s;
  s.Napln(seznam);
  EXPECT_EQ(s.NejvyssiPoradi(), 0);
  s.Serad(false);
  EXPECT_EQ(s[0]->Nazev, QStringLiteral("gama"));
  EXPECT_EQ(s[1]->Nazev, QStringLiteral("Alfa"));
  s.Serad(true);
  EXPECT_EQ(s[0]->Nazev, QStringLiteral("beta"));
  s.SeradAbecedne(true);
  EXPECT_EQ(s[0]->Nazev, QStringLiteral("gama"));
  s.PoznamenejPoradi();
  EXPECT_EQ(s.NejvyssiPoradi(), 2);
  EXPECT_EQ(s[2]->Poradi, 2);
}
