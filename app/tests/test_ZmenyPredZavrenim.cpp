// Nothing the user changed is lost at closing: after any command that changes what the
// project file holds, Zavřít asks whether to save. Every action the user can reach is
// tried in each kind of window, its dialogs once left by Esc and once confirmed as they
// stand. Left by Esc, a command that changes nothing of the file and makes no undo step
// leaves closing silent; an edit that happened to leave everything as it was, and a
// confirmed dialog, may count as a change, as an OK of the element dialogs does.
#include "app/MainForm.h"
#include "app/PodkladyProRozpocetForm.h"
#include "app/frPodkladyProRozpocet.h"
#include "app/PosilaniPrikazu.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/PodkladDxfTestu.h"
#include "app/tests/ScenyHlavnihoOkna.h"
#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "editors/PripojeneDxfFrmForm.h"
#include "editors/PripojeneWmsFrmForm.h"
#include "editors/RozvrzeniForm.h"
#include "editors/SeznamVsechPrvkuForm.h"
#include "editors/StinyForm.h"
#include "editors/TerenCelyForm.h"
#include "editors/TerenCfgForm.h"
#include "editors/oPripojeneDxf.h"
#include "editors/oPripojeneWms.h"
#include "elements/JednoduchePrvky.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "printing/PrehledKveteniForm.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"
#include "project/UndoZaznamy.h"
#include "terrain3d/BodTerenu.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

const QString OtazkaUlozit = QStringLiteral("není uložen. Chcete jej uložit?");

// What the project file holds of the project, without its windows: how many there are,
// where they stand, which was active last and the view the last 3D window closed with
// are no change of the drawing.
QByteArray UlozenyObsah(tProjekt& p) {
  struct tBezOken {
    tProjekt& p;
    const std::vector<iZobrazeniOkna*> Okna;
    const Integer MinuleOkno;
    std::unique_ptr<tParAxonometrieObj> Axon;
    std::unique_ptr<tParPerspektivaObj> Persp;
    const Boolean Perspektiva;
    explicit tBezOken(tProjekt& aProjekt)
        : p(aProjekt), Okna(aProjekt.Okna()), MinuleOkno(aProjekt.MinuleOkno),
          Axon(std::exchange(aProjekt.LastAxonDataObj, std::make_unique<tParAxonometrieObj>())),
          Persp(std::exchange(aProjekt.LastPerspDataObj, std::make_unique<tParPerspektivaObj>())),
          Perspektiva(aProjekt.LastPerspektiva) {
      for (iZobrazeniOkna* o : Okna) p.OdeberOkno(o);
      p.MinuleOkno = 0;
      p.LastPerspektiva = false;
    }
    ~tBezOken() {
      for (iZobrazeniOkna* o : Okna) p.PridejOkno(o);
      p.MinuleOkno = MinuleOkno;
      p.LastAxonDataObj = std::move(Axon);
      p.LastPerspDataObj = std::move(Persp);
      p.LastPerspektiva = Perspektiva;
    }
  } bezOken(p);
  TMemoryStream s;
  ZapisProjekt(p, s);
  return QByteArray(reinterpret_cast<const char*>(s.Data().data()), static_cast<qsizetype>(s.Data().size()));
}

enum class tKonecDialogu { Esc, Ok };

class ZmenyPredZavrenim : public tScenyHlavnihoOkna,
                          public ::testing::WithParamInterface<std::tuple<tScena, tKonecDialogu>> {
protected:
  void SetUp() override {
    tScenyHlavnihoOkna::SetUp();
    if (std::get<1>(GetParam()) == tKonecDialogu::Ok)
      NastavVychoziModalniKrok([this](QDialog& d) {
        ++fDialogy;
        auto* ok = d.findChild<QPushButton*>(QStringLiteral("btnOk"));
        if (ok && ok->isVisible() && ok->isEnabled())
          ok->click();
        else
          StiskniEsc(d);
      });
  }

  // Whether the project is still open in one of the main window's windows; that window.
  iZobrazeniOkna* OknoProjektu(const tProjekt* p) const {
    for (iZobrazeniOkna* o : Hlavni->SeznamOken)
      if (DejStavOkna(o)->Projekt() == p) return o;
    return nullptr;
  }
};

}  // namespace

namespace {

// Commands that set the grid's origin or turn even where it already is: without an
// active point they reset it, which an empty plan does not show.
const QStringList Nastavuji = {QStringLiteral("aRastrPosunPocatku"), QStringLiteral("aRastrZmenaUhlu")};

}  // namespace

TEST_P(ZmenyPredZavrenim, ZavritSePtaPraveKdyzSeSouborZmenil) {
  SpustHlavni();
  const tScena scena = std::get<0>(GetParam());
  PripravScenu(scena);
  if (HasFatalFailure()) return;
  const QStringList akce = DostupneAkce(*Hlavni);
  QStringList ztracene, zbytecne;
  int vyzkouseno = 0;
  for (const QString& jmeno : akce) {
    // Closing is what the test does after each command; a new or opened project is
    // another project.
    if (jmeno == QLatin1String("aZavrit")) continue;
    PripravScenu(scena);
    if (HasFatalFailure()) return;
    tProjekt* p = Pohled()->Projekt();
    // As saved.
    p->SetZmeneno(false);
    const QByteArray pred = UlozenyObsah(*p);
    const std::pair<Integer, Integer> kroky(p->UndoData->Count(), p->UndoData->AktPozice);
    try {
      Hlavni->Akce(jmeno)->trigger();
    } catch (const EAbort&) {
    }
    ZpracujUdalosti();
    ZavriNabidky();
    iZobrazeniOkna* okno = OknoProjektu(p);
    if (!okno) continue;
    ++vyzkouseno;
    const Boolean zmenil = UlozenyObsah(*p) != pred;
    const Boolean upravil = std::pair<Integer, Integer>(p->UndoData->Count(), p->UndoData->AktPozice) != kroky;
    Hlavni->AktivujOkno(okno);
    ZpracujUdalosti();
    ZaznamDialogu().Vymaz();
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Storno});
    Hlavni->Akce(QStringLiteral("aZavrit"))->trigger();
    ZpracujUdalosti();
    const QStringList texty = ZaznamDialogu().Texty();
    const Boolean ptal = std::any_of(texty.begin(), texty.end(), [](const QString& t) { return t.endsWith(OtazkaUlozit); });
    if (zmenil && !ptal) ztracene << jmeno;
    if (!zmenil && ptal && !upravil && std::get<1>(GetParam()) == tKonecDialogu::Esc && !Nastavuji.contains(jmeno))
      zbytecne << jmeno;
  }
  const QString kde = QString::fromUtf8(NazevSceny(scena));
  EXPECT_GT(vyzkouseno, 10);
  EXPECT_TRUE(ztracene.isEmpty()) << kde.toStdString() << ": changed the file, closing did not ask:\n"
                                  << ztracene.join('\n').toStdString();
  EXPECT_TRUE(zbytecne.isEmpty()) << kde.toStdString() << ": changed nothing, closing asked:\n"
                                  << zbytecne.join('\n').toStdString();
}

namespace {

class ZmenyVDialozich : public tScenyHlavnihoOkna {
protected:
  // The project of the scene as saved, the step, and what Zavřít asks then.
  struct tVysledek {
    Boolean Zmenil = false, Ptal = false;
  };
  tVysledek Proved(tScena aScena, const std::function<void(tProjekt&)>& aPriprava,
                   const std::function<void()>& aKrok) {
    PripravScenu(aScena);
    tProjekt* p = Pohled()->Projekt();
    if (aPriprava) aPriprava(*p);
    ZpracujUdalosti();
    p->SetZmeneno(false);
    fPred = UlozenyObsah(*p);
    try {
      aKrok();
    } catch (const EAbort&) {
    }
    ZpracujUdalosti();
    ZavriNabidky();
    tVysledek v;
    v.Zmenil = UlozenyObsah(*p) != fPred;
    ZaznamDialogu().Vymaz();
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Storno});
    Hlavni->Akce(QStringLiteral("aZavrit"))->trigger();
    ZpracujUdalosti();
    const QStringList texty = ZaznamDialogu().Texty();
    v.Ptal = std::any_of(texty.begin(), texty.end(), [](const QString& t) { return t.endsWith(OtazkaUlozit); });
    return v;
  }
  void Spust(const char* aAkce) { Hlavni->Akce(QLatin1String(aAkce))->trigger(); }
  QByteArray fPred;
};

// A drawn line of six vertices, selected, its third vertex the active one.
void LomenaCaraSAktivnimBodem(tProjekt& pr, TZobrazeniForm& aOkno) {
  auto* k = new tKresleniKrivka(&pr);
  const Integer typ = k->DejTypCary(0) & ~tcUzavrena;
  while (k->DejPocetCar() > 0) k->OdstranCaru(0, true);
  const tVrchol vrcholy[] = {{0, 0, 0}, {2, 1, 0}, {4, 0, 0}, {6, 2, 0}, {8, 0, 0}, {9, 3, 0}};
  k->VytvorCaru(6, vrcholy, typ);
  Boolean ok = false;
  pr.PridejPrvek(*pr.VsechnyPrvky, std::unique_ptr<tObjektTV>(k), true, ok);
  pr.Select(k, &aOkno, true);
  k->AktivujBod(0, 2, &pr, true);
  pr.EndOp();
}

void BodyTerenu(tProjekt& pr, TZobrazeniForm& aOkno) {
  for (int i = 0; i < 3; ++i) {
    auto* b = new tBodTerenu(&pr);
    b->X = 10 * i;
    b->Y = 5 * (i % 2);
    b->Z = i;
    Boolean ok = false;
    pr.PridejPrvek(*aOkno.Prvky(), std::unique_ptr<tObjektTV>(b), true, ok);
  }
  pr.EndOp();
}

}  // namespace

// The commands and dialogs the walk above cannot change anything with, each with a change
// the user makes: every one of them leaves the file changed and Zavřít asks.
TEST_F(ZmenyVDialozich, KazdaZmenaSeZeptaPriZavreni) {
  SpustHlavni();
  const tModalniKrok ok = [](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); };
  const auto lomena = [this](tProjekt& pr) { LomenaCaraSAktivnimBodem(pr, *Pohled()); };
  const auto teren = [this](tProjekt& pr) { BodyTerenu(pr, *Pohled()); };
  const QString dxf = SouborDxfTestu();
  const struct {
    const char* Co;
    tScena Scena;
    std::function<void(tProjekt&)> Priprava;
    const char* Akce;
    // The user's part in the dialogs the action opens, in the order they show.
    std::vector<tModalniKrok> Kroky;
  } pripady[] = {
      {"Stíny: jiná hodina", tScena::Pudorys, nullptr, "aStiny",
       {[](QDialog& d) {
         auto& f = dynamic_cast<TStinyForm&>(d);
         f.eHodiny->setValue((f.eHodiny->value() + 3) % 24);
         f.btnOk->click();
       }}},
      {"Přehled kvetení: nastavení", tScena::Pudorys, nullptr, "aPrehledKveteni",
       {[](QDialog& d) {
         dynamic_cast<TPrehledKveteniForm&>(d).eUvadetVysku->click();
         StiskniTlacitko(d, QStringLiteral("btnOk"));
       }}},
      {"Seznam prvků: nastavení", tScena::Pudorys, nullptr, "aSeznamVsechPrvku",
       {[](QDialog& d) {
         auto& f = dynamic_cast<TSeznamVsechPrvkuForm&>(d);
         (f.eRazeniPodleSouradnic->isChecked() ? f.eRazeniPodleAbecedy : f.eRazeniPodleSouradnic)->click();
         f.btnOk->click();
       }}},
      {"Rozvržení tisku: Výběr", tScena::Rozvrzeni, nullptr, "aRTPrace",
       {[](QDialog& d) {
         auto& f = dynamic_cast<TRozvrzeniForm&>(d);
         const QRect bunka = f.grRozvrzeni->visualRect(f.grRozvrzeni->model()->index(1, 0));
         QTest::mouseClick(f.grRozvrzeni->viewport(), Qt::LeftButton, {}, bunka.center());
         f.aZavrit->trigger();
       }}},
      // The file is chosen as soon as the dialog of the new background shows.
      {"Připojit podklad DXF", tScena::Pudorys, nullptr, "aPripojenePodkladyDxf",
       KrokyPripojeniDxf([](QDialog& d) { dynamic_cast<TPripojeneDxfFrmForm&>(d).aPridat->trigger(); }, dxf)},
      // A server that does not answer: the background is attached all the same.
      {"Připojit podklad WMS", tScena::Pudorys, nullptr, "aPripojenePodkladyWms",
       {[](QDialog& d) { dynamic_cast<TPripojeneWmsFrmForm&>(d).aPridat->trigger(); },
        [](QDialog& d) {
          dynamic_cast<ToPripojeneWmsForm&>(d).eWmsServer->setText(QStringLiteral("http://127.0.0.1:9/wms"));
          StiskniTlacitko(d, QStringLiteral("btnOk"));
        }}},
      {"Vodicí čára: přidat", tScena::Pudorys, nullptr, "aVodiciCaryX", {ok}},
      // The line turns towards the selected element: made at the second circle, turned
      // towards the first.
      {"Vodicí čára: otočit", tScena::PudorysSVyberem,
       [&](tProjekt& pr) {
         NaplanujModalniKrok(ok);
         Spust("aVodiciCaryU");
         pr.Deselect(Pohled());
         pr.Select(pr.VsechnyPrvky->GetItem(0), Pohled(), true);
         pr.EndOp();
       },
       "aVodiciCaryV", {}},
      {"Odstranit bod čáry", tScena::Pudorys, lomena, "aPrvekVymazatBod", {}},
      {"Rozdělení prvku", tScena::Pudorys, lomena, "aPrvekNuzky", {}},
      {"Obrácení čáry", tScena::Pudorys, lomena, "aPrvekObraceniCary", {}},
      {"Překlopit vodorovně", tScena::Pudorys, lomena, "aPrvekPreklopitVodorovne", {}},
      {"Překlopit svisle", tScena::Pudorys, lomena, "aPrvekPreklopitSvisle", {}},
      {"Výchozí tvar", tScena::Pudorys, lomena, "aPrvekVratitVychoziTvar", {}},
      {"Otočit celý terén", tScena::Teren, teren, "aTerenOtocitCely",
       {[](QDialog& d) {
         dynamic_cast<TTerenOtocitCelyForm&>(d).eUhel->setText(QStringLiteral("30"));
         StiskniTlacitko(d, QStringLiteral("btnOk"));
       }}},
      {"Posunout celý terén", tScena::Teren, teren, "aTerenPosunoutCely",
       {[](QDialog& d) {
         dynamic_cast<TTerenPosunoutCelyForm&>(d).ePosunX->setText(QStringLiteral("5"));
         StiskniTlacitko(d, QStringLiteral("btnOk"));
       }}},
  };
  for (const auto& p : pripady) {
    const tVysledek v = Proved(p.Scena, p.Priprava, [&] {
      for (const tModalniKrok& k : p.Kroky) NaplanujModalniKrok(k);
      Spust(p.Akce);
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(v.Zmenil) << p.Co << ": the step changed nothing";
    EXPECT_TRUE(v.Ptal) << p.Co << ": closing did not ask";
    EXPECT_EQ(PocetModalnichKroku(), 0) << p.Co;
    ZrusModalniKroky();
  }
}

// The budget window's options are kept by the project file: changed and closed, they are
// a change to save.
TEST_F(ZmenyVDialozich, VolbyPodkladuProRozpocetSeZeptajiPriZavreni) {
  SpustHlavni();
  const tVysledek v = Proved(tScena::Pudorys, nullptr, [&] {
    Spust("aPodkladyProRozpocet");
    ZpracujUdalosti();
    TPodkladyProRozpocetForm* okno = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TPodkladyProRozpocetForm*>(w); f && f->isVisible()) okno = f;
    ASSERT_NE(okno, nullptr);
    okno->frPodklady->eZtratne->click();
    okno->Zavri();
  });
  EXPECT_TRUE(v.Zmenil);
  EXPECT_TRUE(v.Ptal);
}

// Turning or shifting the whole terrain model is one step that Zpět takes back whole.
TEST_F(ZmenyVDialozich, CelyTerenSeVraciZpet) {
  SpustHlavni();
  for (const char* akce : {"aTerenOtocitCely", "aTerenPosunoutCely"}) {
    PripravScenu(tScena::Teren);
    if (HasFatalFailure()) return;
    tProjekt& pr = *Pohled()->Projekt();
    BodyTerenu(pr, *Pohled());
    const QByteArray pred = UlozenyObsah(pr);
    NaplanujModalniKrok([](QDialog& d) {
      if (auto* f = dynamic_cast<TTerenOtocitCelyForm*>(&d)) f->eUhel->setText(QStringLiteral("45"));
      if (auto* f = dynamic_cast<TTerenPosunoutCelyForm*>(&d)) f->ePosunY->setText(QStringLiteral("-2"));
      StiskniTlacitko(d, QStringLiteral("btnOk"));
    });
    Spust(akce);
    ZpracujUdalosti();
    ASSERT_NE(UlozenyObsah(pr), pred) << akce;
    QAction* zpet = Hlavni->Akce(QStringLiteral("aUndo"));
    Hlavni->UpravMenu();
    ASSERT_TRUE(zpet->isEnabled()) << akce;
    zpet->trigger();
    ZpracujUdalosti();
    EXPECT_EQ(UlozenyObsah(pr), pred) << akce;
  }
}

// Opening a terrain model's window from the terrain manager changes nothing to save.
TEST_F(ZmenyVDialozich, OknoTerenuNicNemeni) {
  SpustHlavni();
  const tVysledek v = Proved(
      tScena::Teren,
      [&](tProjekt&) {
        PosliPrikazOknu(Pohled(), 1051);
        ZpracujUdalosti();
        ASSERT_EQ(Pohled()->TypOkna(), toPudorys);
      },
      [&] {
        NaplanujModalniKrok([](QDialog& d) {
          auto& f = dynamic_cast<TTerenCfgForm&>(d);
          f.eSeznam->setCurrentRow(0);
          f.aUpravitExecute();
        });
        Spust("aTeren");
        ASSERT_EQ(Pohled()->TypOkna(), toTeren);
      });
  EXPECT_FALSE(v.Zmenil);
  EXPECT_FALSE(v.Ptal);
}

INSTANTIATE_TEST_SUITE_P(Sceny, ZmenyPredZavrenim,
                         ::testing::Combine(::testing::Values(tScena::Pudorys, tScena::PudorysSVyberem,
                                                              tScena::Rozvrzeni, tScena::Teren,
                                                              tScena::Axonometrie, tScena::Perspektiva),
                                            ::testing::Values(tKonecDialogu::Esc, tKonecDialogu::Ok)));
