#include "core/Konfigurace.h"
#include "elements/Prichytavani.h"
#include "platform/ModalniBeh.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/NastaveniProjektu.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"
#include "project/RozhraniOkna.h"
#include "project/VodiciCary.h"
#include "project/tests/PrekresleniTestu.h"
#include "resources/Vrstvy.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

// A view window as the application's: its form and its state, in the project's list.
class tOknoSVodicimiCarami : public tOkno, public iZobrazeniOkna {
public:
  tOknoSVodicimiCarami(tProjekt& aProjekt, tPlatno& aPlatno, tTypOkna aTyp = toPudorys)
      : fProjekt(aProjekt), fPlatno(aPlatno), fTyp(aTyp) {
    aProjekt.PridejOkno(this);
  }
  ~tOknoSVodicimiCarami() override { fProjekt.OdeberOkno(this); }

  QStringList Zaznam;

  tProjekt* Projekt() const override { return &fProjekt; }
  tVlastnenePrvky* Prvky() const override { return fProjekt.VsechnyPrvky.get(); }
  tPlatno* Platno() const override { return &fPlatno; }
  tTypOkna TypOkna() const override { return fTyp; }
  Integer Ident() const override { return 1; }
  const tZobrazitCastiObrazu* ZobrazitCasti() const override { return nullptr; }
  void VyvolejPrekresleni(tCastiObrazu aOdCasti) override { Zaznam << QStringLiteral("od %1").arg(aOdCasti); }
  void ZobrazObsluhu(tPlatno&) override {}
  void PrepocitejPlatno(Boolean aPrekreslit) override { Zaznam << QStringLiteral("prepocitej %1").arg(aPrekreslit); }
  void Prekresli() override { Zaznam << QStringLiteral("prekresli"); }
  void VytvorJmenoOkna() override {}
  void Uvolni() override {}
  const tInfoOknaObj* InfoOkna() const override { return &Info; }

  tInfoOknaObj Info;

private:
  tProjekt& fProjekt;
  tPlatno& fPlatno;
  tTypOkna fTyp;
};

// A print layout with its own guide lines.
class tRozvrzeniSCarami : public TObject, public iVodiciCaryRozvrzeni {
public:
  tVodiciCary Cary;
  tVodiciCary& VodiciCaryRozvrzeni() override { return Cary; }
};

// The dialog the tests install: it writes down what it was given.
class tTestFormular : public QDialog, public iEditaceVodiciCary {
public:
  void Nastav(tVodiciCara* aVodiciCara, tProjekt* aProjekt) override {
    Cara = aVodiciCara;
    Projekt = aProjekt;
  }
  tVodiciCara* Cara = nullptr;
  tProjekt* Projekt = nullptr;
};

std::unique_ptr<QDialog> TestovaciFormular(tDruhVodiciCary) { return std::make_unique<tTestFormular>(); }
std::unique_ptr<QDialog> FormularBezEditace(tDruhVodiciCary) { return std::make_unique<QDialog>(); }

std::unique_ptr<tVodiciCara> Vodorovna(Double y) {
  auto c = VytvorVodiciCaru(vCaraVodorovnaPrimka);
  c->NastavStred(0, y);
  static_cast<tVodiciCaraOsova&>(*c).ObeStrany = false;
  return c;
}

std::unique_ptr<tVodiciCara> Svisla(Double x) {
  auto c = VytvorVodiciCaru(vCaraSvislaPrimka);
  c->NastavStred(x, 0);
  static_cast<tVodiciCaraOsova&>(*c).ObeStrany = false;
  return c;
}

class ProjektPrichytavani : public ::testing::Test {
protected:
  ProjektPrichytavani() { NastavPlatnoTestu(kde, projekt); }
  ~ProjektPrichytavani() override {
    ZrusModalniKroky();
    NastavTovarnuFormularuVodicichCar(nullptr);
    Konfigurace().VodiciCaryMaxVodorovnychPrimek = fMaxVodorovnych;
  }

  tZaznamovyPrvek* Pridej(Integer aId, Double x, Double y, std::vector<tVrchol> aVrcholy = {}) {
    auto* p = new tZaznamovyPrvek(fZaznamPrvku, aId, x, y);
    p->Vrcholy = std::move(aVrcholy);
    Boolean ok = false;
    projekt.PridejPrvek(*projekt.VsechnyPrvky, std::unique_ptr<tObjektTV>(p), false, ok);
    return p;
  }

  tProjekt projekt;
  tPlatno kde;
  tOknoSVodicimiCarami okno{projekt, kde};
  QStringList fZaznamPrvku;
  int32_t fMaxVodorovnych = Konfigurace().VodiciCaryMaxVodorovnychPrimek;
};

}  // namespace

TEST_F(ProjektPrichytavani, GridSnapsHalvesAwayFromZeroOnItsPlacement) {
  struct Pripad {
    const char* popis;
    Double velikost, nasobek, plusX, plusY, otoceni;
    Boolean prichyt;
    Double x, y, ocekavaneX, ocekavaneY;
  };
  const Pripad pripady[] = {
      {"step 0.5 x 2", 0.5, 2, 0, 0, 0, true, 1.49, -1.01, 1, -1},
      {"a half goes away from zero", 0.5, 2, 0, 0, 0, true, -1.5, 0, -2, 0},
      {"positive half", 0.5, 2, 0, 0, 0, true, 2.5, 0.49, 3, 0},
      {"a shifted grid", 1, 1, 0.25, 0, 0, true, 1.6, 0.4, 1.25, 0},
      {"a grid turned by 90 degrees", 1, 1, 0, 0, 90, true, 0.4, 1.6, 0, 2},
      {"snapping off", 0.5, 2, 0, 0, 0, false, 1.49, -1.01, 1.49, -1.01},
      {"a step of 0.0001 does nothing", 0.0001, 2, 0, 0, 0, true, 1.49, -1.01, 1.49, -1.01},
  };
  for (const Pripad& p : pripady) {
    tRastrObj& r = *projekt.Rastr;
    r.Velikost = p.velikost;
    r.PlusX = p.plusX;
    r.PlusY = p.plusY;
    r.OtoceniStupne = p.otoceni;
    r.Prichyt = p.prichyt;
    Double x = p.x, y = p.y;
    projekt.PrichytKRastru(p.nasobek, x, y);
    EXPECT_NEAR(x, p.ocekavaneX, 1e-6) << p.popis;
    EXPECT_NEAR(y, p.ocekavaneY, 1e-6) << p.popis;
  }
}

TEST_F(ProjektPrichytavani, AGuideCrossingWithinReachBeatsANearerGuideLine) {
  tVodiciCary& cary = *projekt.VodiciCary;
  // The horizontal line and the line at 45 degrees cross at (0, 0.3); the vertical
  // line passes 0.1 from the cursor at the origin.
  cary.Add(Vodorovna(0.3));
  auto sikma = VytvorVodiciCaru(vCaraSikmaPrimka);
  sikma->NastavStred(0, 0.3);
  static_cast<tVodiciCaraSikmaPrimka&>(*sikma).Uhel = 45;
  cary.Add(std::move(sikma));
  cary.Add(Svisla(0.1));

  struct Pripad {
    const char* popis;
    Double bx, by, limit;
    Boolean prichytava;
    Double x, y;
  };
  const Pripad pripady[] = {
      {"the crossing 0.3 away wins over the line 0.1 away", 0, 0, 0.5, true, 0, 0.3},
      {"without a crossing in reach the nearest line in reach", 0, 0, 0.25, true, 0.1, 0},
      {"nothing in reach", 3, 5, 0.5, true, 3, 5},
      {"snapping to guide lines off", 0, 0, 0.5, false, 0, 0},
  };
  for (const Pripad& p : pripady) {
    cary.Prichytavat = p.prichytava;
    Double x = p.bx, y = p.by, d = p.limit * p.limit;
    projekt.PrichytKVodicimCaram(&okno, p.bx, p.by, x, y, d);
    EXPECT_NEAR(x, p.x, 1e-12) << p.popis;
    EXPECT_NEAR(y, p.y, 1e-12) << p.popis;
    if (p.x != p.bx || p.y != p.by)
      EXPECT_NEAR(d, (p.x - p.bx) * (p.x - p.bx) + (p.y - p.by) * (p.y - p.by), 1e-12) << p.popis;
    else
      EXPECT_EQ(d, p.limit * p.limit) << p.popis;
  }
  cary.Prichytavat = true;
  Double x = 0, y = 0, d = 1;
  projekt.PrichytKVodicimCaram(nullptr, 0, 0, x, y, d);
  EXPECT_EQ(d, 1) << "without a window";
}

TEST_F(ProjektPrichytavani, APrintLayoutWindowSnapsToTheLayoutsOwnLines) {
  tRozvrzeniSCarami rozvrzeni;
  rozvrzeni.Cary.Add(Vodorovna(5));
  projekt.VodiciCary->Add(Vodorovna(1));
  tPlatno kdeRT;
  tOknoSVodicimiCarami oknoRT(projekt, kdeRT, toRozvrzeniTisku);
  oknoRT.Info.fRozvrzeniTisku_RT = &rozvrzeni;
  EXPECT_EQ(projekt.DejVodiciCaryOkna(&oknoRT), &rozvrzeni.Cary);
  EXPECT_EQ(projekt.DejVodiciCaryOkna(&okno), projekt.VodiciCary.get());
  Double x = 0, y = 4, d = 100;
  projekt.PrichytKVodicimCaram(&oknoRT, 0, 4, x, y, d);
  EXPECT_EQ(y, 5);
  oknoRT.Info.fRozvrzeniTisku_RT = nullptr;
  EXPECT_EQ(projekt.DejVodiciCaryOkna(&oknoRT), projekt.VodiciCary.get()) << "a layout window without a layout";
  okno.Info.fRozvrzeniTisku_RT = &rozvrzeni;
  EXPECT_EQ(projekt.DejVodiciCaryOkna(&okno), projekt.VodiciCary.get()) << "a plan window";
}

TEST_F(ProjektPrichytavani, ElementsSnapUnlessSelectedOrHiddenAndGripsOnlyWhenSelected) {
  auto druha = std::make_unique<tVrstvaObj>();
  druha->Vis = false;
  projekt.Vrstvy->Add(std::move(druha));
  // Vertices at x = 1, 0.1 and 0.2; the positions lie out of reach.
  Pridej(1, 5, 0, {{-4, 0, 0}});
  tZaznamovyPrvek* skryty = Pridej(2, 5, 0, {{-4.9, 0, 0}});
  skryty->Vrstva = 1;
  tZaznamovyPrvek* vybrany = Pridej(3, 5, 0, {{-4.8, 0, 0}});
  projekt.Select(vybrany, &okno, true);

  Double x = 0, y = 0, d = 4;
  tPrichytavaniCil cil = pcCara;
  projekt.PrichytKPrvkum(&okno, 0, 0, x, y, d, cil);
  EXPECT_EQ(cil, pcVrchol);
  EXPECT_DOUBLE_EQ(x, 1) << "the hidden and the selected element are passed over";
  EXPECT_DOUBLE_EQ(d, 1);

  x = y = 0;
  d = 4;
  projekt.PrichytUchopeni(&okno, 0, 0, x, y, d, cil);
  EXPECT_EQ(cil, pcVrchol);
  EXPECT_NEAR(x, 0.2, 1e-12);

  projekt.Deselect(&okno);
  d = 4;
  projekt.PrichytUchopeni(&okno, 0, 0, x, y, d, cil);
  EXPECT_EQ(cil, pcNic) << "nothing selected";
  EXPECT_EQ(d, 4);
  projekt.PrichytKPrvkum(nullptr, 0, 0, x, y, d, cil);
  EXPECT_EQ(d, 4);
}

TEST_F(ProjektPrichytavani, ANewGuideLineStartsAtTheCurrentPositionAndIsKeptOnOk) {
  NastavTovarnuFormularuVodicichCar(TestovaciFormular);
  Konfigurace().VodiciCaryMaxVodorovnychPrimek = 1;
  projekt.VodiciCary->Add(Vodorovna(1));
  projekt.VodiciCary->Add(Svisla(2));
  tZaznamovyPrvek* p = Pridej(1, 7, 8, {{1, 0, 0}, {3, 0, 0}});
  projekt.Select(p, &okno, true);

  // The dialog is freed once it closes: what it showed is noted while it is open.
  Boolean videny = false;
  tProjekt* projektDialogu = nullptr;
  NaplanujModalniKrok([&](QDialog& d) {
    auto* f = dynamic_cast<tTestFormular*>(&d);
    videny = f != nullptr;
    if (!f) return;
    projektDialogu = f->Projekt;
    static_cast<tVodiciCaraOsova*>(f->Cara)->Vzdalenost = 4;
    UkonciModalne(d, mrOk);
  });
  okno.Zaznam.clear();
  projekt.PridejVodiciCaru(&okno, nullptr, vCaraVodorovnaPrimka);
  ASSERT_TRUE(videny);
  EXPECT_EQ(projektDialogu, &projekt);
  const tVodiciCary& cary = *projekt.VodiciCary;
  ASSERT_EQ(cary.Count(), 2) << "a maximum of 1 drops the older horizontal line";
  EXPECT_EQ(cary.Items(0)->DejDruh(), vCaraSvislaPrimka);
  const tVodiciCara& nova = *cary.Items(1);
  EXPECT_EQ(nova.StredX, 7) << "the last selected element's position";
  EXPECT_EQ(nova.StredY, 8);
  EXPECT_EQ(static_cast<const tVodiciCaraOsova&>(nova).Vzdalenost, 4);
  EXPECT_EQ(okno.Zaznam, (QStringList{QStringLiteral("prepocitej 1"), QStringLiteral("prekresli")}));

  // With the active vertex the line starts there.
  projekt.BodPrvek = p;
  projekt.BodCara = 0;
  projekt.BodBod = 1;
  NaplanujModalniKrok([](QDialog& d) { UkonciModalne(d, mrOk); });
  projekt.PridejVodiciCaru(&okno, nullptr, vCaraKruznice);
  EXPECT_EQ(cary.Items(2)->StredX, 10);
  EXPECT_EQ(cary.Items(2)->StredY, 8);
}

TEST_F(ProjektPrichytavani, ACancelledOrMissingDialogAddsNothing) {
  projekt.VodiciCary->Add(Vodorovna(1));
  struct Pripad {
    const char* popis;
    tTovarnaFormularuVodicichCar tovarna;
    Boolean krok;
  };
  const Pripad pripady[] = {
      {"cancelled", TestovaciFormular, true},
      {"no dialogs installed", nullptr, false},
      {"a dialog that cannot edit guide lines", FormularBezEditace, false},
  };
  for (const Pripad& p : pripady) {
    NastavTovarnuFormularuVodicichCar(p.tovarna);
    if (p.krok) NaplanujModalniKrok([](QDialog& d) { UkonciModalne(d, mrCancel); });
    okno.Zaznam.clear();
    EXPECT_THROW(projekt.PridejVodiciCaru(&okno, nullptr, vCaraVodorovnaPrimka), EAbort) << p.popis;
    EXPECT_EQ(projekt.VodiciCary->Count(), 1) << p.popis;
    EXPECT_TRUE(okno.Zaznam.isEmpty()) << p.popis;
    EXPECT_EQ(PocetModalnichKroku(), 0) << p.popis;
  }
  NastavTovarnuFormularuVodicichCar(TestovaciFormular);
  projekt.PridejVodiciCaru(&okno, nullptr, 9);
  EXPECT_EQ(projekt.VodiciCary->Count(), 1) << "an unknown kind does nothing";
}

TEST_F(ProjektPrichytavani, TurningRemovingAndTogglingWorkOnTheChosenList) {
  tRozvrzeniSCarami rozvrzeni;
  tVodiciCary& cary = *projekt.VodiciCary;
  cary.Add(Vodorovna(1));
  cary.Add(Svisla(1));
  projekt.OtocVodiciCaru(&okno, nullptr);
  EXPECT_TRUE(okno.Zaznam.isEmpty()) << "horizontal and vertical lines do not turn";

  cary.Add(VytvorVodiciCaru(vCaraSikmaPrimka));
  cary.Add(VytvorVodiciCaru(vCaraKruznice));
  cary.Add(Svisla(3));
  projekt.Select(Pridej(1, 3, 4), &okno, true);
  okno.Zaznam.clear();
  projekt.OtocVodiciCaru(&okno, nullptr);
  EXPECT_EQ(static_cast<tVodiciCaraKruznice&>(*cary.Items(3)).Polomer, 5) << "the newest circle";
  EXPECT_EQ(static_cast<tVodiciCaraSikmaPrimka&>(*cary.Items(2)).Uhel, 0);
  EXPECT_EQ(okno.Zaznam.size(), 2);

  rozvrzeni.Cary.Add(Vodorovna(2));
  projekt.VodiciCaryPrepniPrichytavani(&okno, &rozvrzeni);
  EXPECT_FALSE(rozvrzeni.Cary.Prichytavat);
  EXPECT_TRUE(cary.Prichytavat);
  projekt.OdstranVodiciCary(&okno, &rozvrzeni);
  EXPECT_EQ(rozvrzeni.Cary.Count(), 0);
  EXPECT_EQ(cary.Count(), 5);
  projekt.OdstranVodiciCary(&okno, nullptr);
  EXPECT_EQ(cary.Count(), 0);

  TObject bezCar;
  projekt.OdstranVodiciCary(&okno, &bezCar);
  projekt.VodiciCaryPrepniPrichytavani(&okno, &bezCar);
  EXPECT_TRUE(cary.Prichytavat) << "a layout without guide lines changes nothing";
}

// The snap settings are saved with the project: a toggle marks it changed, with no
// undo step and no redraw.
TEST_F(ProjektPrichytavani, SnapSettingTogglesInvertOneFlagAndMarkTheProjectChanged) {
  tPrichytavani& p = *projekt.Prichytavani;
  struct Pripad {
    void (tProjekt::*prepni)();
    Boolean tPrichytavani::*priznak;
  };
  const Pripad pripady[] = {{&tProjekt::PrichytavatVrcholPrepni, &tPrichytavani::PrichytavatVrcholy},
                            {&tProjekt::PrichytavatObloukPrepni, &tPrichytavani::PrichytavatOblouky},
                            {&tProjekt::PrichytavatBodVlozeniPrepni, &tPrichytavani::PrichytavatBodyVlozeni},
                            {&tProjekt::PrichytavatCaruPrepni, &tPrichytavani::PrichytavatCaru}};
  const int operace = projekt.CisloPosledniOperace;
  for (const Pripad& c : pripady) {
    projekt.SetZmeneno(false);
    const Boolean pred[] = {p.PrichytavatVrcholy, p.PrichytavatOblouky, p.PrichytavatBodyVlozeni, p.PrichytavatCaru};
    const Boolean puvodni = p.*c.priznak;
    (projekt.*c.prepni)();
    EXPECT_NE(p.*c.priznak, puvodni);
    const Boolean po[] = {p.PrichytavatVrcholy, p.PrichytavatOblouky, p.PrichytavatBodyVlozeni, p.PrichytavatCaru};
    int zmen = 0;
    for (int i = 0; i < 4; ++i) zmen += pred[i] != po[i];
    EXPECT_EQ(zmen, 1);
    EXPECT_TRUE(projekt.Zmeneno());
  }
  EXPECT_EQ(projekt.CisloPosledniOperace, operace);
  EXPECT_TRUE(okno.Zaznam.isEmpty());
}

TEST_F(ProjektPrichytavani, GuideLinesAreStoredInTheProjectFileAndDrawnInTheirPart) {
  auto sikma = VytvorVodiciCaru(vCaraSikmaPrimka);
  sikma->NastavStred(50, 50);
  static_cast<tVodiciCaraSikmaPrimka&>(*sikma).Uhel = 30;
  static_cast<tVodiciCaraSikmaPrimka&>(*sikma).Vzdalenost = 2;
  projekt.VodiciCary->Add(std::move(sikma));
  projekt.VodiciCary->Add(Vodorovna(40));

  tProjekt bezOken;
  bezOken.NazevSouboru = QStringLiteral("/projekty/vodici.prj");
  bezOken.VodiciCary->Assign(projekt.VodiciCary.get());
  TMemoryStream prvni;
  ZapisProjekt(bezOken, prvni);
  tProjekt nacteny;
  nacteny.NazevSouboru = QStringLiteral("/projekty/vodici.prj");
  prvni.SetPosition(0);
  NactiProjekt(nacteny, prvni, false);
  ASSERT_EQ(nacteny.VodiciCary->Count(), 2);
  EXPECT_EQ(static_cast<tVodiciCaraSikmaPrimka&>(*nacteny.VodiciCary->Items(0)).Vzdalenost, 2);
  TMemoryStream druhy;
  ZapisProjekt(nacteny, druhy);
  EXPECT_EQ(druhy.DejByteArray(), prvni.DejByteArray()) << "write, read, write gives the same bytes";

  Boolean prerusil = false;
  const QRect rect(0, 0, 100, 100);
  projekt.VykresliCast(kde, coVodiciCary, zoPudorys, rect, false, prerusil, nullptr, false, false, 1, false);
  EXPECT_EQ(ZaznamPlatna(kde).size(), 2 + 1);
  EXPECT_TRUE(ZaznamPlatna(kde).contains(QStringLiteral("Line 0,40 100,40")));

  // A print layout draws its own lines, and none without a layout.
  ZaznamPlatna(kde).clear();
  projekt.VykresliCast(kde, coVodiciCary, zoRozvrzeniTisku, rect, false, prerusil, nullptr, false, false, 1, false);
  EXPECT_TRUE(ZaznamPlatna(kde).isEmpty());
  tRozvrzeniSCarami rozvrzeni;
  rozvrzeni.Cary.Add(Vodorovna(60));
  kde.AktRT = &rozvrzeni;
  projekt.VykresliCast(kde, coVodiciCary, zoRozvrzeniTisku, rect, false, prerusil, nullptr, false, false, 1, false);
  EXPECT_EQ(ZaznamPlatna(kde), QStringList{QStringLiteral("Line 0,60 100,60")});
}

TEST_F(ProjektPrichytavani, TheGridMovesToTheCurrentPositionAndTurnsTowardsIt) {
  tZaznamovyPrvek* p = Pridej(1, 3, 4, {{0, 0, 0}, {1, 1, 0}});
  projekt.Select(p, &okno, true);
  projekt.PosunRastr(true);
  EXPECT_EQ(projekt.Rastr->PlusX, 3);
  EXPECT_EQ(projekt.Rastr->PlusY, 4);
  EXPECT_TRUE(projekt.Zmeneno());
  EXPECT_TRUE(okno.Zaznam.contains(QStringLiteral("prepocitej 1")));
  // Towards the active vertex (4, 5): 45 degrees from the origin at (3, 4).
  projekt.NastavAktivniBod(p, 0, 1);
  projekt.PosunRastr(false);
  EXPECT_NEAR(projekt.Rastr->OtoceniStupne, 45, 1e-9);
  // With nothing selected both go back.
  projekt.Deselect(&okno);
  projekt.PosunRastr(false);
  EXPECT_EQ(projekt.Rastr->OtoceniStupne, 0);
  projekt.PosunRastr(true);
  EXPECT_EQ(projekt.Rastr->PlusX, 0);
  EXPECT_EQ(projekt.Rastr->PlusY, 0);
}
