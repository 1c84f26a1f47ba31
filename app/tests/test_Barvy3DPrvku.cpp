// Elements seen in an axonometry keep their own colours: a bench whatever was drawn
// before it, and the playground catalogue's products those of their drawings.
#include "app/MainForm.h"
#include "app/ZobrazeniForm3D.h"
#include "app/tests/ScenyHlavnihoOkna.h"
#include "canvas/ParAxonometrie.h"
#include "constructions/Mobiliar.h"
#include "elements/KodyPrvku.h"
#include "elements/TovarnaPrvku.h"
#include "elements/VlozenyPrvekDxf.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

namespace {

class Barvy3DPrvku : public tScenyHlavnihoOkna {
protected:
  void SetUp() override {
    tScenyHlavnihoOkna::SetUp();
    SpustHlavni();
    PripravScenu(tScena::Axonometrie);
    Axonometrie = dynamic_cast<TZobrazeniAxonForm*>(Pohled());
    ASSERT_NE(Axonometrie, nullptr);
  }
  tProjekt& Pr() const { return *Axonometrie->Projekt(); }
  // The plan holds only these, in this order; the picture drawn.
  const QImage& Nakresli(std::vector<std::unique_ptr<tObjektTV>> aPrvky) {
    for (tObjektTV* p : Pr().VsechnyPrvky->DejPrvky()) Pr().VsechnyPrvky->Odstran(p);
    for (std::unique_ptr<tObjektTV>& p : aPrvky) {
      Boolean ok = false;
      Pr().PridejPrvek(*Pr().VsechnyPrvky, std::move(p), true, ok);
    }
    EXPECT_TRUE(Axonometrie->Vykresli());
    return Axonometrie->Obraz();
  }
  // Moved to the middle of the picture, or by (dx, dy) from it.
  std::unique_ptr<tObjektTV> Uprostred(std::unique_ptr<tObjektTV> aPrvek, Double dx = 0, Double dy = 0) const {
    aPrvek->Move(Axonometrie->Axon().StredX + dx, Axonometrie->Axon().StredY + dy);
    aPrvek->Changed(chNovy, 0, 0);
    return aPrvek;
  }

  TZobrazeniAxonForm* Axonometrie = nullptr;
};

}  // namespace

// Every kind drawn far away before a large bench in the middle: the bench's seat is the
// colour it has alone.
TEST_F(Barvy3DPrvku, BenchKeepsItsColourWhateverIsDrawnBeforeIt) {
  const auto lavicka = [&] {
    auto l = std::make_unique<tLavicka>(&Pr());
    l->Delka = 8;
    l->Sirka = 4;
    return Uprostred(std::move(l));
  };
  const auto stred = [](const QImage& o) { return o.pixelColor(o.width() / 2, o.height() / 2); };
  std::vector<std::unique_ptr<tObjektTV>> sama;
  sama.push_back(lavicka());
  const QColor barva = stred(Nakresli(std::move(sama)));
  EXPECT_GT(barva.red(), 100) << barva.name().toStdString();
  for (const tKodPrvkuPopis& k : TabulkaKoduPrvku()) {
    std::unique_ptr<tObjektTV> jiny;
    try {
      jiny = VytvorPrvekDleKodu(static_cast<SmallInt>(k.Kod), &Pr());
    } catch (const Exception&) {
      continue;
    }
    if (JeKodPrvkuTerenu(static_cast<SmallInt>(k.Kod)) || !jiny->JeVlozeniPovoleno(toPudorys)) continue;
    std::vector<std::unique_ptr<tObjektTV>> prvky;
    prvky.push_back(Uprostred(std::move(jiny), 60, -60));
    prvky.push_back(lavicka());
    EXPECT_EQ(stred(Nakresli(std::move(prvky))).name(), barva.name()) << "after kind " << k.Kod;
  }
}

// Products of both makers: what they add to the picture is of their drawings' colours
// (wood, steel, plastic), not black.
TEST_F(Barvy3DPrvku, CatalogueProductsShowTheirColours) {
  const QImage prazdny = Nakresli({}).copy();
  for (const auto& [kod, vyrobce, vyrobek] : {std::tuple{kpVlozenyPrvekDxf_Saternus, "Saternus", "SL-440"},
                                              std::tuple{kpVlozenyPrvekDxf_Herold, "Herold", "H-LP350"}}) {
    SCOPED_TRACE(vyrobek);
    std::unique_ptr<tObjektTV> p = VytvorPrvekDleKodu(kod, &Pr());
    auto* dxf = dynamic_cast<tVlozenyPrvekDxf*>(p.get());
    ASSERT_NE(dxf, nullptr);
    dxf->IdVyrobce = QLatin1String(vyrobce);
    dxf->IdVyrobku = QLatin1String(vyrobek);
    std::vector<std::unique_ptr<tObjektTV>> prvky;
    prvky.push_back(Uprostred(std::move(p)));
    const QImage& obraz = Nakresli(std::move(prvky));
    ASSERT_EQ(obraz.size(), prazdny.size());
    int zmenenych = 0, tmavych = 0;
    for (int y = 0; y < obraz.height(); ++y)
      for (int x = 0; x < obraz.width(); ++x) {
        const QRgb c = obraz.pixel(x, y);
        if (c == prazdny.pixel(x, y)) continue;
        ++zmenenych;
        tmavych += std::max({qRed(c), qGreen(c), qBlue(c)}) < 24;
      }
    EXPECT_GT(zmenenych, 200);
    EXPECT_LT(tmavych, zmenenych / 4) << tmavych << " of " << zmenenych << " pixels black";
  }
}
