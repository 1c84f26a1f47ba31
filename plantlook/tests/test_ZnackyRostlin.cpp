// The user's plant symbols: the file's layout and its older versions, the list's ids,
// copying, the loader's messages and its refusal of damaged files, pictures taken into
// the symbol folder, and how each kind draws.
#include "core/Nahoda.h"
#include "core/Slozky.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/tests/RostlinaTestovaciData.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "plantlook/ZnackyRostlin.h"
#include "plantlook/ZnackySoubor.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TBytes BajtySouboru(const QString& aSoubor) {
  QFile f(aSoubor);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray d = f.readAll();
  return {d.begin(), d.end()};
}

void UlozBajty(const QString& aSoubor, const TBytes& aData) {
  QFile f(aSoubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(reinterpret_cast<const char*>(aData.data()), static_cast<qint64>(aData.size()));
}

// One symbol of each kind with every field away from its default.
tZnacky VzorovyList() {
  tZnacky l;
  auto n = std::make_unique<tNormalniZnacka>();
  n->id = 3;
  n->Popis = QStringLiteral("Kreslená ž");
  n->ZobrazitStred = true;
  auto k = std::make_unique<tElementKruznice>();
  k->Data = {0.1, -0.2, 0.7};
  k->Srafovat = 1;
  k->SrafovaniBarva = 0xFF112233u;
  n->Elementy.Polozky.push_back(std::move(k));
  auto c = std::make_unique<tElementKrivka>();
  c->Body = {{0, 0}, {1, 0}, {0, 1}, {0, 0}};
  n->Elementy.Polozky.push_back(std::move(c));
  l.Pridej(std::move(n));
  auto f = std::make_unique<tFraktalniZnacka>();
  f->id = 7;
  f->Vetve = 5;
  f->Rozvetveni = 60;
  f->Otaceni = false;
  f->VhodnaPro = znJehlicnany | znKere;
  l.Pridej(std::move(f));
  auto o = std::make_unique<tObrazkovaZnacka>();
  o->id = 4;
  o->SetSouborSObrazkem(QStringLiteral("a.png"));
  o->StredX = 0.25;
  o->Polomer = 0.3;
  o->PovolitOtaceni = false;
  o->KotovatDovnitr = true;
  l.Pridej(std::move(o));
  return l;
}

TBytes TeloListu(const tZnacky& l) {
  TMemoryStream m;
  PutZnacky(l, m);
  return m.Data();
}

}  // namespace

TEST(ZnackyRostlin, TheFileStartsWithItsHeaderAndAFractalSymbolTakesItsBytes) {
  tZnacky l;
  l.Pridej(std::make_unique<tFraktalniZnacka>());
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("Znacky.dat");
  ZapisZnacky(l, soubor);
  const TBytes d = BajtySouboru(soubor);
  const TBytes hlavicka = {0x5A, 0x4E, 0x57, 0x1A, 0x71, 0x02, 0, 0, 0, 0};
  ASSERT_GE(d.size(), 15u);
  EXPECT_EQ(TBytes(d.begin(), d.begin() + 10), hlavicka);
  EXPECT_EQ(d[10], 1);  // the count
  EXPECT_EQ(d[14], zn_Fraktalni);
  EXPECT_EQ(d.size(), 10u + 4 + 1 + (1 + 2 + 2 + 1 + 1 + 4 + 16) + (9 * 2 + 8 + 1));
}

TEST(ZnackyRostlin, EveryKindComesBackFromItsFileAsItWasWritten) {
  tZnacky l = VzorovyList();
  l.Zmenen = true;
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("Vzor.dat");
  ZapisZnacky(l, soubor);
  EXPECT_FALSE(l.Zmenen);
  tZnacky nacteny;
  NactiZnacky(nacteny, soubor);
  EXPECT_FALSE(nacteny.Zmenen);
  ASSERT_EQ(nacteny.Pocet(), 3);
  EXPECT_EQ(TeloListu(nacteny), TeloListu(l));
  const auto* n = dynamic_cast<tNormalniZnacka*>(nacteny.Znacka(0));
  ASSERT_TRUE(n);
  EXPECT_EQ(n->Popis, QStringLiteral("Kreslená ž"));
  ASSERT_EQ(n->Elementy.Count(), 2);
  EXPECT_EQ(n->Elementy.Element(0)->SrafovaniBarva, 0xFF112233u);
  EXPECT_EQ(dynamic_cast<tElementKrivka*>(n->Elementy.Element(1))->PocetBodu(), 4);
  EXPECT_EQ(dynamic_cast<tObrazkovaZnacka*>(nacteny.Znacka(2))->SouborSObrazkem(), QStringLiteral("a.png"));
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
}

// Older files: no chance of forking before 5211, and up to 6178 the element list with
// two skipped words and elements without their hatching.
TEST(ZnackyRostlin, OlderVersionsReadTheirOwnLayouts) {
  tFraktalniZnacka f;
  f.Rozvetveni = 40;
  TMemoryStream m;
  m.WriteValue<Integer>(1);
  m.WriteValue<Byte>(zn_Fraktalni);
  f.Put(m);
  // A 5200 file lacks Rozvetveni: take it out of the bytes.
  TBytes b = m.Data();
  const size_t poziceRozvetveni = 4 + 1 + 27 + 7 * 2;
  b.erase(b.begin() + static_cast<long>(poziceRozvetveni), b.begin() + static_cast<long>(poziceRozvetveni) + 2);
  tZnacky l;
  TMemoryStream stary(b);
  GetZnacky(l, stary, 5200);
  ASSERT_EQ(l.Pocet(), 1);
  EXPECT_EQ(dynamic_cast<tFraktalniZnacka*>(l.Znacka(0))->Rozvetveni, 100);
  EXPECT_EQ(dynamic_cast<tFraktalniZnacka*>(l.Znacka(0))->Nahoda, f.Nahoda);

  for (const Integer verze : {6178, 6179}) {
    SCOPED_TRACE(verze);
    const Boolean stare = verze <= 6178;
    TMemoryStream s;
    s.WriteValue<Integer>(1);
    s.WriteValue<Byte>(zn_Normalni);
    tNormalniZnacka prazdna;
    prazdna.tZnacka::Put(s);
    if (stare) s.WriteValue<int32_t>(99);
    s.WriteValue<Integer>(1);
    s.WriteValue<Byte>(ElemCara);
    if (stare) s.WriteValue<int32_t>(98);
    s.WriteValue<Byte>(ElemCara);
    if (!stare) {
      s.WriteValue<Byte>(1);
      s.WriteValue<TAlphaColor>(5);
    }
    s.WriteValue<Integer>(2);
    for (const Double v : {0.0, 0.0, 0.5, -0.5}) s.WriteValue<Double>(v);
    s.SetPosition(0);
    tZnacky v;
    GetZnacky(v, s, verze);
    EXPECT_EQ(s.Zbyva(), 0);
    const auto* n = dynamic_cast<tNormalniZnacka*>(v.Znacka(0));
    ASSERT_TRUE(n);
    ASSERT_EQ(n->Elementy.Count(), 1);
    EXPECT_EQ(n->Elementy.Element(0)->Srafovat, stare ? 0 : 1);
    EXPECT_EQ(dynamic_cast<tElementCara*>(n->Elementy.Element(0))->Body[1].yy, -0.5);
  }
}

TEST(ZnackyRostlin, IdsCopiesAndLookUps) {
  tZnacky l;
  EXPECT_EQ(l.DejNoveID(), 1);
  for (const SmallInt id : {3, 7}) {
    auto z = std::make_unique<tFraktalniZnacka>();
    z->id = id;
    l.Pridej(std::move(z));
  }
  EXPECT_EQ(l.DejNoveID(), 8);
  l.Odeber(0);  // 3 is gone; 7 is still the largest
  EXPECT_EQ(l.DejNoveID(), 8);
  EXPECT_EQ(l.NajdiZnacku(0), nullptr);
  l.Pridej(std::make_unique<tObrazkovaZnacka>());
  EXPECT_EQ(l.NajdiZnacku(0), l.Znacka(1));

  tFraktalniZnacka f;
  f.id = 9;
  f.Vetve = 8;
  tNormalniZnacka n;
  n.CopyFrom(f);
  EXPECT_EQ(n.id, 0);
  tFraktalniZnacka kopie;
  kopie.CopyFrom(f);
  EXPECT_EQ(kopie.id, 9);
  EXPECT_EQ(kopie.DejData(), f.DejData());
}

// What the loader says and keeps: nothing for a missing file, a message for a DOS or a
// foreign file, an exception for a damaged body; the list is empty and unchanged after
// each, so shutting down does not write over the file.
TEST(ZnackyRostlin, TheLoaderRefusesForeignAndDamagedFiles) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("Spatne.dat");
  tZnacky l = VzorovyList();
  NactiZnacky(l, soubor + QStringLiteral("x"));
  EXPECT_EQ(l.Pocet(), 0);
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());

  const struct {
    TBytes Data;
    const char* Zprava;
  } pripady[] = {
      {{'Z', 'N', 'A', 0x1A, 1, 2, 0, 0, 0, 0}, "z DOSu nelze importovat"},
      {{'Z', 'N', 'X', 0x1A, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0}, "je zřejmě poškozen"},
      {{'Z', 'N', 'W'}, "je zřejmě poškozen"},
  };
  for (const auto& p : pripady) {
    ZaznamDialogu().Vymaz();
    UlozBajty(soubor, p.Data);
    NactiZnacky(l, soubor);
    EXPECT_EQ(l.Pocet(), 0);
    ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
    EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains(QString::fromUtf8(p.Zprava))) << ZaznamDialogu().Texty()[0].toStdString();
  }
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains(soubor));

  // A whole file cut anywhere in its body, and a count no file can hold.
  const QString dobry = DocasnaSlozkaTestu() + QStringLiteral("Dobry.dat");
  tZnacky vzor = VzorovyList();
  ZapisZnacky(vzor, dobry);
  const TBytes cely = BajtySouboru(dobry);
  for (size_t delka = 11; delka < cely.size(); delka += 7) {
    UlozBajty(soubor, TBytes(cely.begin(), cely.begin() + static_cast<long>(delka)));
    EXPECT_THROW(NactiZnacky(l, soubor), EStreamError) << delka;
    EXPECT_EQ(l.Pocet(), 0);
    EXPECT_FALSE(l.Zmenen);
  }
  TBytes obrovsky(cely.begin(), cely.begin() + 10);
  for (const Byte b : {0xFF, 0xFF, 0xFF, 0x7F}) obrovsky.push_back(b);
  UlozBajty(soubor, obrovsky);
  EXPECT_THROW(NactiZnacky(l, soubor), EStreamError);
}

TEST(ZnackyRostlin, WritingKeepsTheOldFileAsBackup) {
  const QString slozka = DocasnaSlozkaTestu();
  const QString soubor = slozka + QStringLiteral("Zaloha.dat");
  tZnacky l = VzorovyList();
  ZapisZnacky(l, soubor);
  const TBytes prvni = BajtySouboru(soubor);
  l.Odeber(0);
  ZapisZnacky(l, soubor);
  EXPECT_EQ(BajtySouboru(slozka + QStringLiteral("Zaloha.bak")), prvni);
  tZnacky nacteny;
  NactiZnacky(nacteny, soubor);
  EXPECT_EQ(nacteny.Pocet(), 2);
}

TEST(ZnackyRostlin, APictureIsTakenIntoTheSymbolFolderOnce) {
  const QString puvodni = SlozkaDat;
  SlozkaDat = DocasnaSlozkaTestu() + QStringLiteral("DataObrazku/");
  QImage obrazek(4, 2, QImage::Format_ARGB32);
  obrazek.fill(Qt::transparent);
  const QString zdroj = DocasnaSlozkaTestu() + QStringLiteral("puvodni.png");
  ASSERT_TRUE(obrazek.save(zdroj));
  const QString nazev = PrevezmiObrazekDoSlozky(zdroj);
  EXPECT_EQ(nazev.size(), 47);
  EXPECT_TRUE(nazev.endsWith(QStringLiteral(".png")));
  EXPECT_EQ(PrevezmiObrazekDoSlozky(zdroj), nazev);
  EXPECT_EQ(QDir(SlozkaZnacek()).entryList(QDir::Files).size(), 1);
  EXPECT_EQ(PrevezmiObrazekDoSlozky(zdroj + QStringLiteral("x")), QString());
  SlozkaDat = puvodni;
}

// ---- drawing

namespace {

class tPngPlatno : public tPocitaciPlatno {
public:
  using tPocitaciPlatno::tPocitaciPlatno;
  struct tPng {
    Double x, y, w, h, a;
  };
  std::vector<tPng> Png;
  void DrawPng(const QImage*, Double x1, Double y1, Double w, Double h, Double a, std::unique_ptr<QImage>&) override {
    Png.push_back({x1, y1, w, h, a});
  }
};

using tKontextPng = tKontextSPlatnem<tPngPlatno>;

}  // namespace

TEST(ZnackyRostlinKresleni, AFractalSymbolGrowsTheSameForOneSeed) {
  tFraktalniZnacka f;
  f.Plochost = 100;
  f.Urovne = 4;
  f.Rozvetveni = 0;
  f.Vetve = 1;
  f.Nahoda = 0;
  f.Otaceni = false;
  f.Tloustka = 0;
  f.UpravKoef();
  // No forking, no randomness: one straight path of four equal segments down from the
  // centre, reaching one radius.
  EXPECT_NEAR(f.VlastniKoef, 1.0, 1e-6);
  tPocitaciKontext k;
  f.Zobraz(k.Platno, 0, 0, 100, true, true, nullptr);
  ASSERT_EQ(k.Canvas->Useky.size(), 4u);
  EXPECT_NEAR(k.Canvas->Useky[0].y1, -25, 1e-4);
  EXPECT_NEAR(k.Canvas->Useky[3].y1, -100, 1e-3);

  tFraktalniZnacka v;  // the defaults fork and turn at random
  const auto kresli = [&](Boolean NLQ) {
    tPocitaciKontext kk;
    RandSeed = 4242;
    v.Zobraz(kk.Platno, 10, 20, 50, NLQ, true, nullptr);
    std::vector<Double> x;
    for (const auto& u : kk.Canvas->Useky) x.push_back(u.x1 + u.y2);
    for (const auto& p : kk.Canvas->Polygony) x.push_back(p.Body[0].x);
    return std::pair{x, kk.Canvas->Polygony.size()};
  };
  EXPECT_EQ(kresli(true), kresli(true));
  // Reduced quality draws plain lines only; full quality fills the thick trunk.
  EXPECT_EQ(kresli(false).second, 0u);
  EXPECT_GT(kresli(true).second, 0u);
  // Every branch point lies within about one radius.
  tPocitaciKontext kk;
  v.Zobraz(kk.Platno, 0, 0, 50, false, true, nullptr);
  for (const auto& u : kk.Canvas->Useky) EXPECT_LE(std::hypot(u.x1, u.y1), 50 * 1.0001);
}

TEST(ZnackyRostlinKresleni, ForkingFollowsItsChance) {
  const auto useku = [](SmallInt aRozvetveni) {
    tFraktalniZnacka f;
    f.Rozvetveni = aRozvetveni;
    f.Urovne = 5;
    f.Vetve = 1;
    f.Plochost = 100;
    tPocitaciKontext k;
    RandSeed = 1;
    f.Zobraz(k.Platno, 0, 0, 100, false, true, nullptr);
    return k.Canvas->Useky.size();
  };
  EXPECT_EQ(useku(100), 1u + 2 + 4 + 8 + 16);
  // Without forking a path still forks once steps since the last fork reach a third of
  // the levels, so only a chance of 0 keeps it straight.
  EXPECT_EQ(useku(0), 5u);
}

TEST(ZnackyRostlinKresleni, DrawnSymbolParts) {
  tPocitaciKontext k;
  tElementKrivka dva;
  dva.Body = {{0, 0}, {1, 1}};
  dva.Zobraz(k.Platno, 5, 5, 10, true, nullptr, -1);
  ASSERT_FALSE(k.Canvas->Useky.empty());
  for (const auto& u : k.Canvas->Useky) EXPECT_NEAR(u.x1 - 5, u.y1 - 5, 1e-9);  // straight along y = x
  EXPECT_NEAR(k.Canvas->Useky.back().x2, 15, 1e-9);

  // A closed loop of three vertices passes through the midpoints of its sides.
  k.Canvas->Vymaz();
  tElementKrivka smycka;
  smycka.Body = {{0, 0}, {1, 0}, {0, 0}};
  smycka.Zobraz(k.Platno, 0, 0, 10, true, nullptr, -1);
  ASSERT_FALSE(k.Canvas->Useky.empty());
  EXPECT_NEAR(k.Canvas->Useky.front().x1, 5, 1e-9);
  EXPECT_NEAR(k.Canvas->Useky.back().x2, 5, 1e-9);

  // Hatching of kind 0 leaves a hatched circle an outline.
  k.Canvas->Vymaz();
  tSrafovaniVPudoryseObj zadne;
  tElementKruznice kruh;
  kruh.Srafovat = 1;
  kruh.Zobraz(k.Platno, 0, 0, 10, true, &zadne, -1);
  EXPECT_EQ(k.Canvas->Kruhy.size(), 1u);
  EXPECT_TRUE(k.Canvas->Polygony.empty());
  tSrafovaniVPudoryseObj plne;
  plne.NastavPlnouBarvu(0xFF00FF00u, 1);
  kruh.Zobraz(k.Platno, 0, 0, 10, true, &plne, -1);
  EXPECT_EQ(k.Canvas->Polygony.size(), 1u);
}

// A symbol file of a few hundred bytes once gave a curve so large that each of its
// pieces was halved 65,536 times: only the visible part is divided finely, so the
// pieces drawn stay few however large the curve, and where it is visible it is as fine.
TEST(ZnackyRostlinKresleni, AHugeCurveDrawsInFewPieces) {
  tElementKrivka obrovska;
  for (Integer i = 0; i < 16; ++i) obrovska.Body.push_back({i % 2 ? 1e9 : -1e9, i % 4 < 2 ? 1e9 : -1e9});
  obrovska.Body.push_back(obrovska.Body.front());
  for (const bool srafovat : {false, true}) {
    tPocitaciKontext k;
    k.Platno.BezierNLQ1 = 1;  // a pixel
    tSrafovaniVPudoryseObj plne;
    plne.NastavPlnouBarvu(0xFF00FF00u, 1);
    obrovska.Srafovat = srafovat;
    obrovska.Zobraz(k.Platno, 0, 0, 10, true, srafovat ? &plne : nullptr, -1);
    EXPECT_LT(k.Canvas->Useky.size() + (k.Canvas->Polygony.empty() ? 0 : k.Canvas->Polygony[0].Body.size()), 20000u);
  }
  // Within the limits nothing changes.
  tElementKrivka mala;
  mala.Body = {{0, 0}, {50, 80}, {100, 0}};
  tPocitaciKontext cela;
  cela.Platno.BezierNLQ1 = 0.01;
  mala.Zobraz(cela.Platno, 0, 0, 1, true, nullptr, -1);
  tPocitaciKontext orezana;
  orezana.Platno.BezierNLQ1 = 0.01;
  orezana.Platno.LimX1 = 60;
  mala.Zobraz(orezana.Platno, 0, 0, 1, true, nullptr, -1);
  EXPECT_GT(cela.Canvas->Useky.size(), 8u);
  ASSERT_LT(orezana.Canvas->Useky.size(), cela.Canvas->Useky.size());
  EXPECT_EQ(orezana.Canvas->Useky.back().x2, 100);
}

// A symbol file of 200 bytes once held a fractal symbol of ten branches, twelve levels and
// thickening branches at a scale a million times its preview: 40,000 branch polygons, each
// far larger than the preview, kept the rasteriser busy for over 20 s. Branches outside
// the view are left out and those far wider than it are cut to its surroundings, while the
// random forks follow the same sequence whatever the view.
TEST(ZnackyRostlinKresleni, AFractalSymbolDrawsOnlyAroundTheView) {
  struct tVysledek {
    size_t Kusu = 0;
    Double NejdaleOdStredu = 0;
    int32_t SeminkoPotom = 0;
  };
  const auto kresli = [](tFraktalniZnacka& f, Double aPolovinaPohledu) {
    tPocitaciKontext k;
    k.Platno.LimX1 = k.Platno.LimY1 = -aPolovinaPohledu;
    k.Platno.LimX2 = k.Platno.LimY2 = aPolovinaPohledu;
    RandSeed = 7;
    f.Zobraz(k.Platno, 0, 0, 24, true, true, nullptr);
    tVysledek v{k.Canvas->Polygony.size() + k.Canvas->Useky.size(), 0, RandSeed};
    for (const auto& p : k.Canvas->Polygony)
      for (const auto& b : p.Body) v.NejdaleOdStredu = std::max({v.NejdaleOdStredu, std::fabs(b.x), std::fabs(b.y)});
    return v;
  };
  tFraktalniZnacka obri;
  obri.Vetve = 10;
  obri.Urovne = 12;
  obri.Tloustka = 200;
  obri.Ztenceni = 110;
  obri.Rozvetveni = 100;
  obri.Plochost = 150;
  obri.Vidlice = 100;
  obri.Vidlice2 = 150;
  obri.VlastniKoef = 1e6;
  const tVysledek vse = kresli(obri, 1e12), nahled = kresli(obri, 24);
  EXPECT_EQ(vse.Kusu, 10u * ((1u << 12) - 1));
  EXPECT_EQ(nahled.SeminkoPotom, vse.SeminkoPotom);
  EXPECT_GT(nahled.Kusu, 0u);
  EXPECT_LE(nahled.NejdaleOdStredu, 3 * 24 + 1e-6);

  tFraktalniZnacka tenka = obri;
  tenka.Tloustka = 10;
  tenka.Ztenceni = 70;
  tenka.VlastniKoef = 1e3;
  const tVysledek tenkaVse = kresli(tenka, 1e12), tenkaNahled = kresli(tenka, 24);
  EXPECT_EQ(tenkaNahled.SeminkoPotom, tenkaVse.SeminkoPotom);
  EXPECT_GT(tenkaNahled.Kusu, 0u);
  EXPECT_LT(tenkaNahled.Kusu, tenkaVse.Kusu / 20);

  QImage obrazek(48, 48, QImage::Format_ARGB32_Premultiplied);
  obrazek.fill(Qt::white);
  QElapsedTimer cas;
  cas.start();
  obri.ZobrazProNahled(&obrazek, obrazek.rect(), nullptr);
  EXPECT_LT(cas.elapsed(), 3000);
  EXPECT_NE(obrazek.pixel(24, 24), QColor(Qt::white).rgb());
}

TEST(ZnackyRostlinKresleni, APictureSymbolSpansItsRadius) {
  const QString puvodni = SlozkaDat;
  SlozkaDat = DocasnaSlozkaTestu() + QStringLiteral("DataPng/");
  QDir().mkpath(SlozkaZnacek());
  QImage obrazek(200, 100, QImage::Format_ARGB32);
  obrazek.fill(Qt::transparent);
  ASSERT_TRUE(obrazek.save(SlozkaZnacek() + QStringLiteral("p.png")));
  ASSERT_TRUE(obrazek.save(SlozkaDat + QStringLiteral("venku.png")));

  tObrazkovaZnacka o;
  o.PovolitOtaceni = false;
  o.ZobrazitStred = true;
  o.SetSouborSObrazkem(QStringLiteral("p.png"));
  tKontextPng k;
  o.Zobraz(k.Platno, 3, 4, 10, true, true, nullptr);
  ASSERT_EQ(k.Canvas->Png.size(), 1u);
  EXPECT_DOUBLE_EQ(k.Canvas->Png[0].x, 3 - 10);
  EXPECT_DOUBLE_EQ(k.Canvas->Png[0].y, 4 + 5);
  EXPECT_DOUBLE_EQ(k.Canvas->Png[0].w, 20);
  EXPECT_DOUBLE_EQ(k.Canvas->Png[0].h, 10);
  EXPECT_EQ(k.Canvas->Kruhy.size(), 1u);  // the centre mark

  // A missing file, or a name reaching out of the folder, draws only the centre mark.
  for (const char* nazev : {"chybi.png", "../venku.png"}) {
    o.SetSouborSObrazkem(QString::fromUtf8(nazev));
    k.Canvas->Png.clear();
    o.Zobraz(k.Platno, 3, 4, 10, true, true, nullptr);
    EXPECT_TRUE(k.Canvas->Png.empty()) << nazev;
  }
  SlozkaDat = puvodni;
}
