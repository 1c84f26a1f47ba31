// The number label frame in the plant dialogs: what a pin puts into the frame when a new
// element's dialog opens also decides which of the frame's settings can be changed.
#include "editors/frKoty.h"
#include "editors/oKvetina.h"
#include "editors/oRostlina.h"
#include "editors/oZahon.h"

#include "editors/tests/RostlinyTestu.h"
#include "elements/Kvetina.h"
#include "elements/SymbolyRostlin.h"
#include "elements/Zahon.h"
#include "project/Spendliky.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace {

class KotyFrame : public ::testing::Test, public tRostlinyTestu {};

}  // namespace

TEST_F(KotyFrame, APinnedPlacedByHandLabelLeavesItsLinesAndAlignmentToBeSet) {
  const struct {
    const char* Dialog;
    std::function<TVecForm*()> Vytvor;
    std::function<tRostlinaObj&()> Pridej;
  } dialogy[] = {
      {"plant", [] { return new TRostlinaForm; }, [this]() -> tRostlinaObj& { return *Pridej(0, 100)->r; }},
      {"flower", [] { return new TKvetinaForm; }, [this]() -> tRostlinaObj& { return *PridejDoVyberu(new tKvetina(Projekt))->r; }},
      {"bed", [] { return new TZahonForm; }, [this]() -> tRostlinaObj& { return *PridejDoVyberu(new tZahon(Projekt))->r; }},
  };
  for (const auto& d : dialogy) {
    for (const Boolean pripnuta : {true, false}) {
      SCOPED_TRACE(std::string(d.Dialog) + (pripnuta ? " pinned ticked" : " pinned unticked"));
      Vyber.Clear();
      // The element says the opposite of the pin, so the enabling must follow the pin.
      tRostlinaObj& r = d.Pridej();
      r.Par = pripnuta ? r.Par & ~rpVynesenaKota : r.Par | rpVynesenaKota;
      Projekt->Spendliky->KotaVynesena.fZapnuty = true;
      Projekt->Spendliky->KotaVynesena.fMinulaHodnota = pripnuta ? 1 : 0;
      std::unique_ptr<TVecForm> f(d.Vytvor());
      f->Nastav(&Vyber, &Okno, true);
      Spust(*f, [&](QDialog& dlg) {
        const TfrKotyFrame* k = nullptr;
        for (QWidget* w : dlg.findChildren<QWidget*>())
          if (!k) k = dynamic_cast<const TfrKotyFrame*>(w);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->eKotaVynesena->isChecked(), pripnuta);
        EXPECT_TRUE(k->aSpendlikKotaVynesena->isChecked());
        EXPECT_EQ(k->eKotaBezVynaseci->isEnabled(), pripnuta);
        EXPECT_EQ(k->eKotaBezPodtrzeni->isEnabled(), pripnuta);
        EXPECT_EQ(k->eKotaZarovnani->isEnabled(), pripnuta);
        dlg.reject();
      });
    }
  }
}
