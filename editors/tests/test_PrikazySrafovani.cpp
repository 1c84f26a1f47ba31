// Hatching the selection by its flower colour: flowering elements get the solid fill,
// the others stay, and the whole change is one undo step.
#include "editors/PrikazySrafovani.h"

#include "editors/SrafovaniPodleBarvyKvetuForm.h"
#include "editors/frMichaniBarev.h"
#include "editors/tests/RostlinyTestu.h"
#include "elements/Kvetina.h"
#include "elements/RadovaVysadba.h"
#include "elements/SrafovaniVPudorysu.h"
#include "project/UndoZaznamy.h"
#include "widgets/frKryti.h"

#include <gtest/gtest.h>

namespace {

// Runs the flower-colour hatching command on selected elements of a test project and checks the
// fill and undo count left behind. The command opens its dialog modally, so each test first queues
// the answer, by Potvrd or an Esc step, and only then calls the command. SetUp empties the dialog
// record so that the messages counted later come from the running test alone.
class PrikazSrafovani : public ::testing::Test, public tRostlinyTestu {
 protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }
};

// Only queues the answer, which runs once the command has opened its dialog. Both arguments are
// percentages: 40 for aKryti ends as an opacity of 0.4, and aBile 100 gives white while 0 keeps
// the pure flower colour.
void Potvrd(Integer aKryti, Integer aBile) {
  NaplanujModalniKrok([=](QDialog& d) {
    auto& f = dynamic_cast<TSrafovaniPodleBarvyKvetuForm&>(d);
    f.frKryti->NastavHodnota(aKryti);
    f.frMichaniBarev->NastavHodnota(aBile);
    f.aOkExecute();
  });
}

}  // namespace

TEST_F(PrikazSrafovani, PlnaVyplnVBarveKvetu) {
  const TAlphaColor kvet = Dreviny->RStrom_P(0)->Cha.DejHlavniBarvuKveteniBgra();
  ASSERT_NE(kvet, 0u);
  tRostlina* javor = Pridej(0, 100);
  tRostlina* bezKvetu = Pridej(1, 100);
  tRadovaVysadba* rada = PridejPrvek(new tRadovaVysadba(Projekt), 0);
  for (tObjektTV* p :
       {static_cast<tObjektTV*>(javor), static_cast<tObjektTV*>(bezKvetu), static_cast<tObjektTV*>(rada)})
    Projekt->Select(p, &Okno, true);
  // Taken after the elements are added and selected, so that only the commands count: two
  // confirmed runs give +2, though each run fills two elements.
  const Integer kroky = Projekt->UndoData->Count();

  const struct {
    Integer Bile;
    TAlphaColor Barva;
  } pripady[] = {{100, 0xFFFFFFFFu}, {0, kvet}};
  for (const auto& p : pripady) {
    Potvrd(40, p.Bile);
    SrafovaniPodleBarvyKvetu(*Projekt, &Okno);
    for (const tSrafovaniVPudoryseObj* s : {javor->Srafovani.get(), rada->Srafovani.get()}) {
      EXPECT_EQ(s->Typ, srPlna);
      EXPECT_EQ(s->BarvaBgra, p.Barva) << p.Bile;
      EXPECT_FLOAT_EQ(s->Kryti, 0.4f);
    }
    EXPECT_EQ(bezKvetu->Srafovani->Typ, srNic) << "no flower colour, no fill";
  }
  EXPECT_EQ(Projekt->UndoData->Count(), kroky + 2);

  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  // The confirmed runs left a solid fill here, so it is reset by hand; a fill written despite Esc
  // would then show.
  javor->Srafovani->Typ = srNic;
  SrafovaniPodleBarvyKvetu(*Projekt, &Okno);
  EXPECT_EQ(javor->Srafovani->Typ, srNic) << "Storno changes nothing";
  EXPECT_EQ(Projekt->UndoData->Count(), kroky + 2);

  Projekt->Deselect(&Okno);
  // No answer is queued for an empty selection: the command must report it without opening the
  // dialog.
  SrafovaniPodleBarvyKvetu(*Projekt, &Okno);
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_EQ(ZaznamDialogu().Texty()[0], QStringLiteral("Nejsou vybrané žádné prvky."));
  EXPECT_EQ(PocetModalnichKroku(), 0);
}

// Flowers of two colours share no sample colour, yet each is filled with its own.
TEST_F(PrikazSrafovani, KazdyPrvekVeSveBarveKvetu) {
  const TAlphaColor barvy[] = {0xFFC02020u, 0xFF2040C0u};
  std::vector<tKvetina*> kvetiny;
  for (const TAlphaColor barva : barvy) {
    auto* k = PridejPrvek(new tKvetina(Projekt), 0);
    k->BarvaKvetuBgra = barva;
    Projekt->Select(k, &Okno, true);
    kvetiny.push_back(k);
  }
  Potvrd(100, 0);
  SrafovaniPodleBarvyKvetu(*Projekt, &Okno);
  // Both arrays were filled in the same order, so index i pairs a flower with its colour.
  for (size_t i = 0; i < kvetiny.size(); ++i) {
    EXPECT_EQ(kvetiny[i]->Srafovani->Typ, srPlna);
    EXPECT_EQ(kvetiny[i]->Srafovani->BarvaBgra, barvy[i]);
  }
}
