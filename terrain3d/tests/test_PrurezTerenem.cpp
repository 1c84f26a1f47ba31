// The section line on the plan and the section item of print layouts: the line's strokes,
// arrows and title, and the item's size, border, stream and the line it finds.
#include "canvas/Platno.h"
#include "core/Obalka.h"
#include "elements/KodyPrvku.h"
#include "elements/Vykres.h"
#include "elements/tests/AnotaceTestu.h"
#include "platform/Proud.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/PrurezTerenem.h"
#include "terrain3d/PrurezTerenemVTisku.h"
#include "terrain3d/tests/SitTerenuTestu.h"
#include "terrain3d/tests/ZaznamKresleni.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct tKresbaCaryTestu {
  tPlatno Kde;
  tZaznamKresleni* Canvas;
  tKresbaCaryTestu() {
    auto c = std::make_unique<tZaznamKresleni>(&Kde);
    Canvas = c.get();
    Kde.NastavUniCanvas(std::move(c));
  }
  Double Delka(const tZaznamKresleni::tCara& c) const { return std::hypot(c.x2 - c.x1, c.y2 - c.y1); }
};

// A section line of the given vertices, drawn unselected.
void NakresliCaru(tProjekt& pr, tKresbaCaryTestu& k, std::initializer_list<tVrchol> aVrcholy) {
  tPrurezTerenem p(&pr);
  p.OdstranCary();
  const std::vector<tVrchol> v(aVrcholy);
  p.VytvorCaru(static_cast<Integer>(v.size()), v.data(), 0xF001);
  p.Zobraz(k.Kde, p.GetX(), p.GetY(), 0);
}

TEST(PrurezTerenem, VychoziTvarAOznaceni) {
  tProjekt pr;
  tPrurezTerenem p(&pr);
  ASSERT_EQ(p.PocetCar(), 1);
  EXPECT_EQ(p.DejTypCary(0), 61441);
  EXPECT_EQ(p.DejAbsBodCary(0, 0), (tBod{0, -2}));
  EXPECT_EQ(p.DejAbsBodCary(0, 1), (tBod{0, 2}));
  EXPECT_EQ(p.VelikostPisma, 1.2);
  tWhoAmi info;
  p.Oznaceni = QStringLiteral("B");
  EXPECT_EQ(p.WhoAmI(&info, &pr), 51);
  EXPECT_EQ(info.Kat, 11);
  EXPECT_EQ(info.KKat, 71);
  EXPECT_EQ(info.Info1, QStringLiteral("B"));
  EXPECT_EQ(p.DejCeleOznaceni(QStringLiteral("Průřez *")), QStringLiteral("Průřez B-B'"));
  EXPECT_EQ(p.DejCeleOznaceni(QStringLiteral("* a *")), QStringLiteral("B-B' a B-B'"));
  p.Oznaceni.clear();
  EXPECT_EQ(p.DejCeleOznaceni(QStringLiteral("Průřez *")), QStringLiteral("Průřez "));
  // Label, font and size go through the stream.
  p.Oznaceni = QStringLiteral("C");
  p.Pismo = QStringLiteral("Liberation Serif");
  p.VelikostPisma = 2;
  TMemoryStream s;
  p.Put(s);
  s.SetPosition(0);
  tPrurezTerenem q(&pr);
  q.Get(s);
  EXPECT_EQ(q.Oznaceni, p.Oznaceni);
  EXPECT_EQ(q.Pismo, p.Pismo);
  EXPECT_EQ(q.VelikostPisma, 2);
  EXPECT_EQ(s.Position(), s.Size());
}

TEST(PrurezTerenem, CarkyASipky) {
  tProjekt pr;
  // 5 m: one full line and the two arrows' shafts.
  {
    tKresbaCaryTestu k;
    NakresliCaru(pr, k, {{0, 0, 0}, {5, 0, 0}});
    ASSERT_EQ(k.Canvas->Cary.size(), 3u);
    EXPECT_DOUBLE_EQ(k.Delka(k.Canvas->Cary[0]), 5);
    ASSERT_EQ(k.Canvas->Mnohouhelniky.size(), 2u);
    // Tips 0.6 m in from the ends, the arrows pointing left of the direction (up).
    EXPECT_NEAR(k.Canvas->Mnohouhelniky[0][0].x, 0.6, 1e-12);
    EXPECT_NEAR(k.Canvas->Mnohouhelniky[1][0].x, 4.4, 1e-12);
    for (const auto& sipka : k.Canvas->Mnohouhelniky) EXPECT_LT(sipka[1].y, sipka[0].y);
  }
  // 5.4 m: three strokes at each end, nothing across the middle.
  {
    tKresbaCaryTestu k;
    NakresliCaru(pr, k, {{0, 0, 0}, {5.4, 0, 0}});
    EXPECT_EQ(k.Canvas->Cary.size(), 6u + 2u);
    for (const auto& c : k.Canvas->Cary) EXPECT_FALSE(std::min(c.x1, c.x2) < 2.7 && std::max(c.x1, c.x2) > 2.7);
  }
  // A middle vertex gets a dash of 1.6 m on both sides; arrows only at the ends.
  {
    tKresbaCaryTestu k;
    NakresliCaru(pr, k, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    Integer u = 0;
    for (const auto& c : k.Canvas->Cary)
      if (std::abs(k.Delka(c) - 1.6) < 1e-9 && (std::hypot(c.x1 - 10, c.y1) < 1e-9 || std::hypot(c.x2 - 10, c.y2) < 1e-9))
        ++u;
    EXPECT_EQ(u, 2);
    EXPECT_EQ(k.Canvas->Mnohouhelniky.size(), 2u);
  }
  // The tip lies L / 3 in on a 1.2 m segment.
  {
    tKresbaCaryTestu k;
    NakresliCaru(pr, k, {{0, 0, 0}, {0, 1.2, 0}});
    ASSERT_EQ(k.Canvas->Mnohouhelniky.size(), 2u);
    EXPECT_NEAR(k.Canvas->Mnohouhelniky[0][0].y, 0.4, 1e-12);
    EXPECT_NEAR(k.Canvas->Mnohouhelniky[1][0].y, 0.8, 1e-12);
  }
}

// A terrain rising 10 % along x and a section line A across it, in one project.
struct tPrurezVProjektu : tSitTerenuTestu {
  tPrurezTerenem* Cara;
  tPrurezVProjektu() {
    Uzavri(Bod(0, -10, 0), Bod(40, -10, 4), Bod(0, 10, 0));
    Uzavri(Bod(40, -10, 4), Bod(40, 10, 4), Bod(0, 10, 0));
    auto c = std::make_unique<tPrurezTerenem>(&Pr);
    c->Oznaceni = QStringLiteral("A");
    c->OdstranCary();
    const tVrchol v[2] = {{0, 0, 0}, {20, 0, 0}};
    c->VytvorCaru(2, v, 0xF001);
    c->SetIdPrvku(Pr.VsechnyPrvky->DejVolneIdPrvku());
    Cara = static_cast<tPrurezTerenem*>(Pr.VsechnyPrvky->Pridej(std::move(c)));
  }
  // A layout item in a list of the project, where it finds its line.
  tPrurezTerenemVTisku& Polozka() {
    auto p = std::make_unique<tPrurezTerenemVTisku>(&Pr);
    p->SetIdPrvku(Pr.VsechnyPrvky->DejVolneIdPrvku());
    return *static_cast<tPrurezTerenemVTisku*>(Pr.VsechnyPrvky->Pridej(std::move(p)));
  }
};

TEST(PrurezTerenemVTisku, NovaPolozkaAKresleni) {
  tPrurezVProjektu s;
  tPrurezTerenemVTisku& p = s.Polozka();
  EXPECT_EQ(p.Sirka, 150);
  EXPECT_EQ(p.Vyska, 80);
  EXPECT_TRUE(p.Ramecek);
  EXPECT_FALSE(p.JeVlozeniPovoleno(toPudorys));
  EXPECT_TRUE(p.JeVlozeniPovoleno(toRozvrzeniTisku));
  tKresbaCaryTestu bezCary;
  p.Zobraz(bezCary.Kde, 0, 0, 0);
  // Only the frame: no line found, no border (its colour has no alpha).
  EXPECT_EQ(bezCary.Canvas->Cary.size(), 0u);
  EXPECT_EQ(p.SirkaVUzivani(), 150);
  tWhoAmi info;
  EXPECT_EQ(p.WhoAmI(&info, &s.Pr), 52);
  EXPECT_EQ(info.KKat, 72);
  EXPECT_EQ(info.Info1, QString());

  p.CisloPrurezuTerenem = s.Cara->IdPrvku();
  p.WhoAmI(&info, &s.Pr);
  EXPECT_EQ(info.Info1, QStringLiteral("Průřez A-A'"));
  tKresbaCaryTestu k;
  p.Zobraz(k.Kde, 10, 200, 0);
  // 20 m at 1:200 and 2 m at 1:50 decide the size, which the frame and the hit test follow.
  EXPECT_GT(p.SpocitanaSirka, 100);
  EXPECT_LT(p.SpocitanaSirka, 150);
  EXPECT_EQ(p.SirkaVUzivani(), p.SpocitanaSirka);
  p.SetX(10);
  p.SetY(200);
  EXPECT_NEAR(p.HowFar(10 + p.SpocitanaSirka, 200 - p.SpocitanaVyska / 2), 0, 1e-9);
  p.PripravObalku();
  EXPECT_NEAR(p.Obalka.x2, 10 + p.SpocitanaSirka, 1e-9);
  // An id naming an element of another kind finds nothing.
  p.CisloPrurezuTerenem = s.T->IdPrvku();
  EXPECT_EQ(p.DohledejPrurezTerenem(), nullptr);
}

TEST(PrurezTerenemVTisku, OkrajVBarvePozadi) {
  tPrurezVProjektu s;
  tPrurezTerenemVTisku& p = s.Polozka();
  p.VnejsiOkrajBarvaBgra = 0xFFFFFFFF;
  tKresbaCaryTestu k;
  k.Kde.Pozadi = 0x203040;
  p.Zobraz(k.Kde, 0, 0, 0);
  ASSERT_EQ(k.Canvas->BarvyVyplne.size(), 4u);
  EXPECT_EQ(k.Canvas->BarvyVyplne[0], 0x203040);
  p.VnejsiOkrajBarvaBgra = 0x00FFFFFF;
  p.VnejsiOkrajSirka = 50;
  tKresbaCaryTestu bez;
  p.Zobraz(bez.Kde, 0, 0, 0);
  EXPECT_TRUE(bez.Canvas->Mnohouhelniky.empty());
}

TEST(PrurezTerenemVTisku, ProudAVlozeniDoJinehoProjektu) {
  tPrurezVProjektu s;
  tPrurezTerenemVTisku& p = s.Polozka();
  p.CisloPrurezuTerenem = s.Cara->IdPrvku();
  p.Sirka = 120;
  p.PozadiBarvaBgra = 0xFF102030;
  p.Ramecek = false;
  p.Parametry.Nadpis = QStringLiteral("Řez *");
  ASSERT_EQ(p.DohledejPrurezTerenem(), s.Cara);
  TMemoryStream zapis;
  p.Put(zapis);
  zapis.SetPosition(0);
  tPrurezTerenemVTisku q(&s.Pr);
  q.Get(zapis);
  EXPECT_EQ(zapis.Position(), zapis.Size());
  EXPECT_EQ(q.CisloPrurezuTerenem, p.CisloPrurezuTerenem);
  EXPECT_EQ(q.Sirka, 120);
  EXPECT_EQ(q.PozadiBarvaBgra, 0xFF102030u);
  EXPECT_FALSE(q.Ramecek);
  EXPECT_EQ(q.Parametry.Nadpis, p.Parametry.Nadpis);
  // Pasted into another project, the item looks up the line with the same id there.
  tPrurezVProjektu jiny;
  auto* vlozena = static_cast<tPrurezTerenemVTisku*>(jiny.Pr.VsechnyPrvky->Pridej(p.Klonuj()));
  vlozena->Changed(chVlozil, 0, 0);
  EXPECT_EQ(vlozena->PrurezTerenem, nullptr);
  EXPECT_EQ(vlozena->DohledejPrurezTerenem(), jiny.Cara);
}

// Files of versions 6004 and 6005 hold the item's line and size only; 6004 keeps 12
// reserved bytes after the line's id.
TEST(PrurezTerenemVTisku, StarsiVerzeJenSCarouAVelikosti) {
  for (const Integer verze : {6004, 6005}) {
    tPrurezVProjektu s;
    TMemoryStream zapis;
    ZapisZakladVeVerzi(zapis, verze);
    zapis.WriteValue<SmallInt>(0);
    zapis.WriteValue<Integer>(s.Cara->IdPrvku());
    if (verze == 6004)
      for (int i = 0; i < 12; ++i) zapis.WriteValue<Byte>(0xAB);
    zapis.WriteValue<Double>(120);
    zapis.WriteValue<Double>(60);
    zapis.SetPosition(0);
    zapis.NastavVerziSouboru(verze);
    // Read into a layout item of the project, where it looks its line up.
    tPrurezTerenemVTisku& p = s.Polozka();
    p.Get(zapis);
    EXPECT_EQ(zapis.Zbyva(), 0) << verze;
    EXPECT_EQ(p.IdPrvku(), 7) << verze;
    EXPECT_EQ(p.Sirka, 120) << verze;
    EXPECT_EQ(p.Vyska, 60) << verze;
    EXPECT_EQ(p.DohledejPrurezTerenem(), s.Cara) << verze;
    // What the version lacks keeps the new item's values.
    const tPrurezTerenemVTisku nova(&s.Pr);
    EXPECT_EQ(p.PozadiBarvaBgra, nova.PozadiBarvaBgra) << verze;
    EXPECT_EQ(p.VnejsiOkrajBarvaBgra, nova.VnejsiOkrajBarvaBgra) << verze;
    EXPECT_EQ(p.VnejsiOkrajSirka, 5) << verze;
    EXPECT_TRUE(p.Ramecek) << verze;
    TMemoryStream nactene, vychozi;
    p.Parametry.Put(nactene);
    nova.Parametry.Put(vychozi);
    EXPECT_EQ(nactene.DejByteArray(), vychozi.DejByteArray()) << verze;
  }
}

}  // namespace

// A section over five terrain points, each stretch between two of them of its own slope,
// running along the edges the triangles share: every stretch shows its length and slope.
TEST(PrurezTerenem, KazdyUsekUkazujeSvujSklon) {
  tSitTerenuTestu s;
  const Double z[5] = {0, 1.2, 3.7, 3.0, 3.25};
  std::vector<tBodTerenu*> stred, nahore, dole;
  for (Integer i = 0; i < 5; ++i) {
    stred.push_back(s.Bod(10 * i, 0, z[i]));
    nahore.push_back(s.Bod(10 * i, 10, z[i]));
    dole.push_back(s.Bod(10 * i, -10, z[i]));
  }
  for (size_t i = 0; i < 4; ++i) {
    s.Uzavri(stred[i], stred[i + 1], nahore[i]);
    s.Uzavri(stred[i + 1], nahore[i + 1], nahore[i]);
    s.Uzavri(stred[i], dole[i], stred[i + 1]);
    s.Uzavri(stred[i + 1], dole[i], dole[i + 1]);
  }
  tPrurezTerenem cara(&s.Pr);
  cara.OdstranCary();
  const tVrchol v[5] = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}};
  cara.VytvorCaru(5, v, 0xF001);
  const std::unique_ptr<tTerenPrurezCely> prurez = cara.PripravCelyPrurez(s.T);
  tKresbaCaryTestu k;
  const tTerenPrurezParametryZobrazeni P;
  Double sirka = 0, vyska = 0;
  prurez->Zobraz(k.Kde, 0, 0, 300, -200, P, 0, QStringLiteral("A"), sirka, vyska);
  for (const char* sklon : {"12,00", "25,00", "7,00", "2,50"})
    EXPECT_EQ(k.Canvas->Texty.count(QString::fromLatin1(sklon)), 1) << sklon << " in " << k.Canvas->Texty.join(u'|').toStdString();
  EXPECT_EQ(k.Canvas->Texty.count(QStringLiteral("10,00")), 4 + 1) << "four lengths and the chainage at 10 m";
}
