// Terrain cross-sections: the parts a section line makes over the triangles, their order
// and merging, the stored display parameters, and the drawing's sizes and labels.
#include "canvas/Platno.h"
#include "core/Konfigurace.h"
#include "core/Proudy.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "terrain3d/TerenPrurez.h"
#include "terrain3d/tests/SitTerenuTestu.h"
#include "terrain3d/tests/ZaznamKresleni.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Three triangles side by side over x 0..30, rising 1, 2 and then 1 m per 10 m.
struct tPasTrojuhelniku : tSitTerenuTestu {
  tPasTrojuhelniku() {
    tBodTerenu *a = Bod(0, -10, 0), *b = Bod(10, -10, 1), *c = Bod(20, 10, 3), *d = Bod(30, 10, 4), *e = Bod(0, 10, 0);
    Uzavri(a, b, e);
    Uzavri(b, c, e);
    Uzavri(b, d, c);
  }
};

TEST(TerenPrurez, CastiNadTrojuhelniky) {
  tPasTrojuhelniku s;
  tTerenPrurezCely p(s.T);
  // Off the terrain: a segment, no part.
  ASSERT_NE(p.PridejSegment(0, 0, 0, 50, 30, 50), nullptr);
  EXPECT_TRUE(p.Casti().empty());
  // Along y = 0 through all three triangles, against the order they were made in.
  p.PridejSegment(1, 30, 20, 0, 1, 0);
  p.Casti().Serad();
  ASSERT_EQ(p.Casti().size(), 3u);
  Double konec = 0;
  for (const auto& c : p.Casti()) {
    EXPECT_EQ(c->fSegmentId, 1);
    EXPECT_NEAR(c->fPoziceOd, konec, 1e-9);
    konec = c->fPoziceDo;
  }
  EXPECT_NEAR(konec, 19, 1e-9);
  EXPECT_DOUBLE_EQ(p.CelkovaDelkaSegmentu(), 49);
  EXPECT_THROW(p.PridejSegment(1, 0, 0, 0, 1, 1), Exception);
  EXPECT_EQ(p.Segmenty().size(), 2u);
  // Without a terrain nothing is added.
  tTerenPrurezCely bezTerenu(nullptr);
  EXPECT_EQ(bezTerenu.PridejSegment(0, 0, 0, 0, 1, 1), nullptr);
  EXPECT_TRUE(bezTerenu.Segmenty().empty());
}

TEST(TerenPrurez, SklonyASpojovani) {
  tTerenPrurezCely p(nullptr);
  // Segment 0: rising 10 %, a gap, rising 10 % again, then falling; segment 1 rising 10 %.
  p.PridejCast(0, 0, 0, 10, 1, 0, 0, 10, 0);
  p.PridejCast(0, 12, 1.2, 20, 2, 12, 0, 20, 0);
  p.PridejCast(0, 20, 2, 25, 1.5, 20, 0, 25, 0);
  p.PridejCast(1, 0, 1.5, 10, 2.5, 25, 0, 25, 10);
  p.PridejCast(1, 10, 2.5, 10.000001, 7, 25, 10, 25, 10.000001);
  tTerenPrurezCasti& c = p.Casti();
  EXPECT_EQ(c[2]->fSklonZnamenko, -1);
  EXPECT_DOUBLE_EQ(c[2]->fSklonProcent, 10);
  EXPECT_EQ(c[4]->fSklonZnamenko, 0);
  EXPECT_EQ(c[4]->fSklonProcent, 0);
  c.SpojStejneSklony();
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0]->fPoziceDo, 20);
  EXPECT_EQ(c[0]->fVyskaDo, 2);
  EXPECT_DOUBLE_EQ(c[0]->fDelka, 20);
  EXPECT_EQ(c[2]->fSegmentId, 1);
  Double min = -1, max = -1;
  c.DejNejmensiANejvetsiVysku(min, max);
  EXPECT_EQ(min, 0);
  EXPECT_EQ(max, 7);
  c.clear();
  c.DejNejmensiANejvetsiVysku(min, max);
  EXPECT_EQ(min, 0);
  EXPECT_EQ(max, 0);
}

// Every field changed from its default.
tTerenPrurezParametryZobrazeni JinePrametry() {
  tTerenPrurezParametryZobrazeni p;
  p.VnitrniOkraj = 3;
  p.PouzitNadmorskouVysku = true;
  p.PevneMeritkoDelka = false;
  p.MeritkoDelka = 500;
  p.PevneMeritkoVyska = false;
  p.MeritkoVyska = 100;
  p.Pismo = QStringLiteral("Liberation Serif");
  p.VelikostPisma = 3;
  p.BarvaPismaBgra = 0xFF112233;
  p.Tucne = p.Kurziva = true;
  p.Nadpis = QStringLiteral("Řez *");
  p.NadpisVelikostPisma = 6;
  p.NadpisZarovnani = 2;
  p.PopisKotaTerenu = QStringLiteral("a");
  p.PopisSrovnavaciRovina = QStringLiteral("b");
  p.PopisStaniceni = QStringLiteral("c");
  p.PopisDelkaUseku = QStringLiteral("d");
  p.PopisSklonVProcentech = QStringLiteral("e");
  p.ZobrazitBarevnyPrechod = false;
  p.PrechodKryti = 20;
  p.HlavniCaraBarvaBgra = 0xFF0000FF;
  p.OstatniCaryBarvaBgra = 0xFF00FF00;
  p.ZobrazitVyskuNaKoncich = p.ZobrazitKotyTerenu = p.ZobrazitSrovnavaciRovinu = p.ZobrazitStaniceni =
      p.ZobrazitSklonVProcentech = p.ZobrazitDelkyUseku = false;
  return p;
}

// A stream of parameters as a file of the version holds it: the fields of 6008 and 6009
// are missing from older ones.
void ZapisStareParametry(TStream& s, const tTerenPrurezParametryZobrazeni& p, Integer aVerze) {
  const auto text = [&](const QString& t) { ZapisString(s, t); };
  const auto bajt = [&](Boolean b) { s.WriteValue<Byte>(b ? 1 : 0); };
  s.WriteValue<Double>(p.VnitrniOkraj);
  bajt(p.PouzitNadmorskouVysku);
  bajt(p.PevneMeritkoDelka);
  s.WriteValue<Double>(p.MeritkoDelka);
  bajt(p.PevneMeritkoVyska);
  s.WriteValue<Double>(p.MeritkoVyska);
  text(p.Pismo);
  s.WriteValue<Double>(p.VelikostPisma);
  if (aVerze >= 6008) s.WriteValue<TAlphaColor>(p.BarvaPismaBgra);
  bajt(p.Tucne);
  bajt(p.Kurziva);
  if (aVerze >= 6008) {
    text(p.Nadpis);
    s.WriteValue<Double>(p.NadpisVelikostPisma);
  }
  if (aVerze >= 6009) s.WriteValue<Byte>(p.NadpisZarovnani);
  for (const QString* t : {&p.PopisKotaTerenu, &p.PopisSrovnavaciRovina, &p.PopisStaniceni, &p.PopisDelkaUseku,
                           &p.PopisSklonVProcentech})
    text(*t);
  bajt(p.ZobrazitBarevnyPrechod);
  s.WriteValue<Double>(p.PrechodKryti);
  s.WriteValue<TAlphaColor>(p.HlavniCaraBarvaBgra);
  if (aVerze >= 6008) s.WriteValue<TAlphaColor>(p.OstatniCaryBarvaBgra);
  for (Boolean b : {p.ZobrazitVyskuNaKoncich, p.ZobrazitKotyTerenu, p.ZobrazitSrovnavaciRovinu, p.ZobrazitStaniceni,
                    p.ZobrazitSklonVProcentech, p.ZobrazitDelkyUseku})
    bajt(b);
}

TEST(TerenPrurez, ParametryVProudu) {
  const tTerenPrurezParametryZobrazeni jine = JinePrametry(), vychozi;
  TMemoryStream zapis;
  jine.Put(zapis);
  for (const Integer verze : {AktualniVerzeSouboru, 6008, 6007}) {
    TMemoryStream s;
    ZapisStareParametry(s, jine, verze);
    s.SetPosition(0);
    s.NastavVerziSouboru(verze);
    tTerenPrurezParametryZobrazeni p;
    p.Get(s);
    EXPECT_EQ(s.Position(), s.Size()) << verze;
    // The fields the version lacks keep their defaults; the others come back.
    const Boolean s6008 = verze >= 6008, s6009 = verze >= 6009;
    EXPECT_EQ(p.BarvaPismaBgra, s6008 ? jine.BarvaPismaBgra : vychozi.BarvaPismaBgra) << verze;
    EXPECT_EQ(p.Nadpis, s6008 ? jine.Nadpis : vychozi.Nadpis) << verze;
    EXPECT_EQ(p.NadpisVelikostPisma, s6008 ? jine.NadpisVelikostPisma : vychozi.NadpisVelikostPisma) << verze;
    EXPECT_EQ(p.OstatniCaryBarvaBgra, s6008 ? jine.OstatniCaryBarvaBgra : vychozi.OstatniCaryBarvaBgra) << verze;
    EXPECT_EQ(p.NadpisZarovnani, s6009 ? jine.NadpisZarovnani : vychozi.NadpisZarovnani) << verze;
    EXPECT_EQ(p.Pismo, jine.Pismo);
    EXPECT_EQ(p.PopisSklonVProcentech, jine.PopisSklonVProcentech);
    EXPECT_EQ(p.ZobrazitDelkyUseku, jine.ZobrazitDelkyUseku);
    EXPECT_EQ(p.HlavniCaraBarvaBgra, jine.HlavniCaraBarvaBgra);
    if (verze == AktualniVerzeSouboru) {
      // The record writes what the current format holds, and reads it back whole.
      EXPECT_EQ(zapis.Size(), s.Size());
      EXPECT_EQ(0, std::memcmp(zapis.Memory(), s.Memory(), static_cast<size_t>(s.Size())));
      TMemoryStream znovu;
      p.Put(znovu);
      EXPECT_EQ(0, std::memcmp(znovu.Memory(), s.Memory(), static_cast<size_t>(s.Size())));
    }
  }
  // A font the system lacks gives Arial.
  const QString pismo = Konfigurace().PismoText;
  Konfigurace().PismoText = QStringLiteral("Písmo, které není");
  EXPECT_EQ(tTerenPrurezParametryZobrazeni().Pismo, QStringLiteral("Arial"));
  Konfigurace().PismoText = pismo;
}

struct tKresbaPrurezuTestu {
  tSitTerenuTestu Sit;
  tPlatno Kde;
  tZaznamKresleni* Canvas;
  tTerenPrurezCely Prurez{Sit.T};
  tTerenPrurezParametryZobrazeni P;
  Double Sirka = 123, Vyska = 45;

  tKresbaPrurezuTestu() {
    auto c = std::make_unique<tZaznamKresleni>(&Kde);
    Canvas = c.get();
    Kde.NastavUniCanvas(std::move(c));
    Kde.Pozadi = 0xFFFFFF;
  }
  void Zobraz() { Prurez.Zobraz(Kde, 0, 0, 300, -200, P, 0, QStringLiteral("A"), Sirka, Vyska); }
  // The terrain line is the only one in the main colour, black.
  std::vector<tZaznamKresleni::tCara> TerenniCara() const {
    std::vector<tZaznamKresleni::tCara> v;
    for (const auto& c : Canvas->Cary)
      if (c.Barva == 0) v.push_back(c);
    return v;
  }
};

TEST(TerenPrurez, KresleniVeZvolenemMeritku) {
  tKresbaPrurezuTestu t;
  t.Prurez.PridejSegment(0, 0, 0, 0, 20, 0);
  t.Prurez.PridejCast(0, 0, 1, 10, 2, 0, 0, 10, 0);
  t.Prurez.PridejCast(0, 10, 2, 20, 3, 10, 0, 20, 0);
  t.Zobraz();
  const auto cara = t.TerenniCara();
  ASSERT_EQ(cara.size(), 2u);
  // 20 m at 1:200 and 2 m at 1:50.
  EXPECT_NEAR(cara[1].x2 - cara[0].x1, 100, 1e-9);
  EXPECT_NEAR(cara[1].y2 - cara[0].y1, 40, 1e-9);
  EXPECT_GT(t.Sirka, 100 + 4);
  EXPECT_GT(t.Vyska, 40 + 4);
  EXPECT_TRUE(t.Canvas->Texty.contains(QStringLiteral("Průřez A-A'")));
}

// The height of a section's start, written above its highest point, stands under the
// title, whichever way the title is aligned; without a title the band stays as small.
TEST(TerenPrurez, VyskaNaZacatkuPodNadpisem) {
  for (const Byte zarovnani : {0, 1, 2}) {
    tKresbaPrurezuTestu t;
    t.P.NadpisZarovnani = zarovnani;
    t.Prurez.PridejSegment(0, 0, 0, 0, 6, 0);
    t.Prurez.PridejCast(0, 0, 3, 6, 1, 0, 0, 6, 0);
    t.Zobraz();
    const QStringList& texty = t.Canvas->Texty;
    const auto& nadpis = t.Canvas->Rozmery[static_cast<size_t>(texty.indexOf(QStringLiteral("Průřez A-A'")))];
    const auto& vyska = t.Canvas->Rozmery[static_cast<size_t>(texty.lastIndexOf(QStringLiteral("3,00")))];
    EXPECT_LE(vyska.Top, nadpis.Top - nadpis.Height) << int(zarovnani);
  }
  tKresbaPrurezuTestu bezNadpisu;
  bezNadpisu.P.Nadpis.clear();
  bezNadpisu.Prurez.PridejSegment(0, 0, 0, 0, 6, 0);
  bezNadpisu.Prurez.PridejCast(0, 0, 3, 6, 1, 0, 0, 6, 0);
  bezNadpisu.Zobraz();
  const Double pas = 1.236 * 2.5 + 2.5, terenANadpis = 2 * 1000 / 50.0 + pas + 2 * 2;
  EXPECT_GT(bezNadpisu.Vyska, terenANadpis);
  EXPECT_LT(bezNadpisu.Vyska, terenANadpis + 40) << "table only";
}

TEST(TerenPrurez, NulovaDelkaNekresliNic) {
  tKresbaPrurezuTestu t;
  t.Prurez.PridejSegment(0, 0, 5, 5, 5, 5);
  t.Zobraz();
  EXPECT_TRUE(t.Canvas->Cary.empty());
  EXPECT_TRUE(t.Canvas->Texty.isEmpty());
  EXPECT_EQ(t.Sirka, 123);
  EXPECT_EQ(t.Vyska, 45);
}

TEST(TerenPrurez, PopiskyStaniceniAVysek) {
  tKresbaPrurezuTestu t;
  // Two segments; on the first a part of 5 cm and one ending 0.2 m (1 mm) after another.
  t.Prurez.PridejSegment(0, 0, 0, 0, 20, 0);
  t.Prurez.PridejSegment(1, 20, 20, 0, 32, 0);
  t.Prurez.PridejCast(0, 0, 1, 0.05, 1.1, 0, 0, 0.05, 0);
  t.Prurez.PridejCast(0, 0.05, 1.1, 10, 2, 0.05, 0, 10, 0);
  t.Prurez.PridejCast(0, 10, 2, 10.2, 2.5, 10, 0, 10.2, 0);
  t.Prurez.PridejCast(0, 10.2, 2.5, 20, 1.9, 10.2, 0, 20, 0);
  t.Prurez.PridejCast(1, 0, 1.5, 12, 2.3, 20, 0, 32, 0);
  t.Zobraz();
  const QStringList& texty = t.Canvas->Texty;
  // No length or slope for the 5 cm part, no length wider than its 1 mm part; the other
  // lengths and slopes are there.
  for (const char* c : {"0,05", "200,00", "0,20"}) EXPECT_FALSE(texty.contains(QString::fromLatin1(c))) << c;
  for (const char* c : {"9,95", "9,05", "9,80", "6,12", "12,00", "6,67"})
    EXPECT_TRUE(texty.contains(QString::fromLatin1(c))) << c;
  // Each chainage once; 10.20 lies too close to 10.00 and loses its height label too.
  for (const char* c : {"0,00", "10,00", "20,00", "32,00"})
    EXPECT_EQ(texty.count(QString::fromLatin1(c)), 1) << c;
  EXPECT_FALSE(texty.contains(QStringLiteral("10,20")));
  EXPECT_FALSE(texty.contains(QStringLiteral("2,50")));
  for (const char* c : {"2,00", "1,90"}) EXPECT_EQ(texty.count(QString::fromLatin1(c)), 1) << c;
  // The ends' heights in the row and at the end marks.
  for (const char* c : {"1,00", "2,30"}) EXPECT_EQ(texty.count(QString::fromLatin1(c)), 2) << c;
  // The break of the section line is marked on the datum.
  EXPECT_EQ(t.Canvas->Kruznic, 1);
}

}  // namespace
