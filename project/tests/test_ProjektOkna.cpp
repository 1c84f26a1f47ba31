#include "databanks/CislovaniRostlin.h"
#include "elements/Vykres.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"
#include "project/RozhraniOkna.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <vector>

namespace {

// A window with its number and description, noting what the project asks of it.
class tCislovaneOkno : public tOkno, public iZobrazeniOkna {
public:
  tCislovaneOkno(tProjekt& aProjekt, Cardinal aCislo, QStringList& aZaznam, QString aJmeno)
      : fProjekt(&aProjekt), fCislo(aCislo), fZaznam(aZaznam), fJmeno(std::move(aJmeno)) {
    aProjekt.PridejOkno(this);
  }
  ~tCislovaneOkno() override { fProjekt->OdeberOkno(this); }

  tProjekt* Projekt() const override { return fProjekt; }
  tVlastnenePrvky* Prvky() const override { return fProjekt->VsechnyPrvky.get(); }
  tPlatno* Platno() const override { return nullptr; }
  tTypOkna TypOkna() const override { return Info.TypOkna(); }
  Integer Ident() const override { return Info.Ident(); }
  const tZobrazitCastiObrazu* ZobrazitCasti() const override { return &Info.ZobrazitCasti(); }
  void VyvolejPrekresleni(tCastiObrazu aOdCasti) override {
    fZaznam << QStringLiteral("%1 od %2").arg(fJmeno).arg(aOdCasti);
  }
  void ZobrazObsluhu(tPlatno&) override {}
  void PrepocitejPlatno(Boolean) override {}
  void Prekresli() override { fZaznam << fJmeno + QStringLiteral(" prekresleno"); }

  void VytvorJmenoOkna() override {}
  void Uvolni() override { delete this; }
  Cardinal CisloOkna() const override { return fCislo; }
  const tInfoOknaObj* InfoOkna() const override { return &Info; }
  void ZobrazNaPopredi() override { fZaznam << fJmeno + QStringLiteral(" vpredu"); }

  tInfoOknaObj Info;

private:
  tProjekt* fProjekt;
  Cardinal fCislo;
  QStringList& fZaznam;
  QString fJmeno;
};

class ProjektOkna : public ::testing::Test {
protected:
  ~ProjektOkna() override {
    while (!p.Okna().empty()) p.Okna().back()->Uvolni();
  }

  tCislovaneOkno* Okno(Cardinal aCislo, const QString& aJmeno = {}) {
    return new tCislovaneOkno(p, aCislo, Zaznam, aJmeno);
  }

  QStringList Zaznam;
  tProjekt p;
};

}  // namespace

TEST_F(ProjektOkna, VolneCisloJeNejnizsiNepouzite) {
  const struct {
    std::vector<Cardinal> Cisla;
    Integer Volne;
  } pripady[] = {
      {{}, 1},     {{1, 2, 4}, 3}, {{1, 2, 3}, 4}, {{4, 2, 1}, 3},
      {{2, 3}, 1}, {{0, 1}, 2},    {{0}, 1},
  };
  for (const auto& pripad : pripady) {
    while (!p.Okna().empty()) p.Okna().back()->Uvolni();
    for (const Cardinal c : pripad.Cisla) Okno(c);
    EXPECT_EQ(p.VolneCisloOkna(), pripad.Volne) << ::testing::PrintToString(pripad.Cisla);
  }
}

TEST_F(ProjektOkna, CisloZavrenehoOknaSeVrati) {
  Okno(1);
  tCislovaneOkno* druhe = Okno(2);
  Okno(3);
  druhe->Uvolni();
  EXPECT_EQ(p.VolneCisloOkna(), 2);
}

TEST_F(ProjektOkna, OknoSPudorysemJePrvniPudorys) {
  EXPECT_EQ(p.DejOknoSPudorysem(), nullptr);
  tCislovaneOkno* rozvrzeni = Okno(1);
  rozvrzeni->Info.NastavRozvrzeniTisku(nullptr, 1);
  EXPECT_EQ(p.DejOknoSPudorysem(), nullptr);
  tCislovaneOkno* prvni = Okno(2);
  Okno(3);
  EXPECT_EQ(p.DejOknoSPudorysem(), prvni);
}

TEST_F(ProjektOkna, PrepnutiDoOknaRozvrzeniPrinesePrvniTakove) {
  TObject a, b;
  Okno(1, QStringLiteral("pudorys"));
  Okno(2, QStringLiteral("a"))->Info.NastavRozvrzeniTisku(&a, 1);
  Okno(3, QStringLiteral("b1"))->Info.NastavRozvrzeniTisku(&b, 2);
  Okno(4, QStringLiteral("b2"))->Info.NastavRozvrzeniTisku(&b, 2);
  // A terrain window holding the layout's pointer as its terrain does not count.
  Okno(5, QStringLiteral("teren"))->Info.NastavTeren(&b, 2);

  p.PrepniDoOkna_RT(&b);
  EXPECT_EQ(Zaznam, QStringList{QStringLiteral("b1 vpredu")});
  Zaznam.clear();
  TObject jine;
  p.PrepniDoOkna_RT(&jine);
  EXPECT_TRUE(Zaznam.isEmpty());
}

TEST_F(ProjektOkna, PrekresleniVsechOkenJenVyzada) {
  Okno(1, QStringLiteral("1"));
  Okno(2, QStringLiteral("2"));
  p.VyvolejPrekresleniVsech(coPrvkyNevybrane);
  EXPECT_EQ(Zaznam, (QStringList{QStringLiteral("1 od %1").arg(coPrvkyNevybrane),
                                 QStringLiteral("2 od %1").arg(coPrvkyNevybrane)}));
}

TEST_F(ProjektOkna, NovyPudorysDelaTovarnaAProjektNemeni) {
  p.VytvorNoveOkno_Pudorys();
  EXPECT_TRUE(p.Okna().empty());
  EXPECT_FALSE(p.Zmeneno());

  class tTovarna : public tTovarnaOkenProjektu {
  public:
    explicit tTovarna(QStringList& aZaznam) : fZaznam(aZaznam) { NastavTovarnuOkenProjektu(this); }
    ~tTovarna() override { NastavTovarnuOkenProjektu(nullptr); }
    Word KodOkna(const iZobrazeniOkna&) const override { return 950; }
    void ZapisOkno(const iZobrazeniOkna&, TStream&) const override {}
    iZobrazeniOkna* NactiOkno(Word, tProjekt&, TStream&) override { return nullptr; }
    Boolean InicializujOkno(iZobrazeniOkna&) override { return false; }
    Boolean JeOknoPudorysu(const iZobrazeniOkna&) const override { return true; }
    void VytvorOknoPudorysu(tProjekt& aProjekt) override {
      new tCislovaneOkno(aProjekt, static_cast<Cardinal>(aProjekt.VolneCisloOkna()), fZaznam, {});
    }
    void ZobrazPrvniOkno(tProjekt&) override {}

  private:
    QStringList& fZaznam;
  } tovarna(Zaznam);
  Okno(1);
  p.VytvorNoveOkno_Pudorys();
  ASSERT_EQ(p.Okna().size(), 2u);
  EXPECT_EQ(p.Okna().back()->CisloOkna(), 2u);
  EXPECT_FALSE(p.Zmeneno()) << "a second view is no change to save";
}

// The switches are saved with the project: each marks it changed.
TEST_F(ProjektOkna, PrepinaceZobrazeniPrekresliVseAOznaciZmenu) {
  Okno(1, QStringLiteral("1"));
  Okno(2, QStringLiteral("2"));
  const struct {
    Integer Pred, Po;
  } srafy[] = {{-1, 0}, {-7, 0}, {0, -1}, {5, -1}};
  for (const auto& pripad : srafy) {
    p.Vykres->ZobrazeneSrafovaniXXX = pripad.Pred;
    p.ZobrazeniSrafovaniPrepni();
    EXPECT_EQ(p.Vykres->ZobrazeneSrafovaniXXX, pripad.Po) << pripad.Pred;
  }
  const Boolean zony = p.Vykres->ZobrazitBezpecnostniZony;
  p.ZobrazeniBezpecnostnichZonPrepni();
  EXPECT_NE(p.Vykres->ZobrazitBezpecnostniZony, zony);
  // Without attached drawings the switch only redraws.
  p.ZobrazeniDxfPrepni();
  p.Cislovani->PovolitZobrazeni = false;
  p.ZobrazeniCiselRostlinPrepni();
  EXPECT_TRUE(p.Cislovani->PovolitZobrazeni);
  p.ZobrazeniCiselRostlinPrepni();
  EXPECT_FALSE(p.Cislovani->PovolitZobrazeni);
  EXPECT_EQ(Zaznam.count(QStringLiteral("1 prekresleno")), 8);
  EXPECT_EQ(Zaznam.count(QStringLiteral("2 prekresleno")), 8);
  EXPECT_TRUE(p.Zmeneno());
}
