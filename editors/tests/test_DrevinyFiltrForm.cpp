// The databank's filter dialog driven as a user would: set up from a filter, controls
// set, OK or Storno, and the filter record read back byte by byte.
#include "editors/DrevinyFiltrForm.h"

#include "editors/StrankyDrevin.h"
#include "editors/tests/DatabankaOkna.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// Every test hands a filter record to the dialog, acts on the controls while the dialog is modal,
// and then compares the record with expected bytes or fields. Spust carries this path: it loads
// the dialog from the record, queues the step, and returns the modal result once the step has
// closed the dialog. The record goes in by reference, so what OK wrote or Storno left alone can be
// read straight from the caller's variable. Messages are cleared before each test because some
// tests compare the whole list, and steps that did not run are dropped afterwards.
class DrevinyFiltrForm : public ::testing::Test {
protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }
  void TearDown() override { ZrusModalniKroky(); }

  // A filter with conditions of both kinds.
  static tDrevinaFiltr ObaDruhy() {
    // Numbers are stored as hundredths where the dialog shows decimals: VyskaOd 500 appears as 5,
    // and MinT -1550 stands for -15,5.
    tDrevinaFiltr f = PrazdnyFiltrDrevin();
    f.Lat.Nastav(QStringLiteral("Tilia"));
    f.Cha.VyskaOd = 500;
    f.Nar.MinT = -1550;
    f.Vla.OdEmise = 2;
    f.Pou.Nastav(9, 2);
    f.TrvCha.Typ = 4;
    f.TrvCha.VyskaDo = 80;
    f.TrvStan.NastavOkruh(3, true);
    return f;
  }

  // Shows the dialog for the filter, runs aKrok inside it and answers how it closed.
  TModalResult Spust(tDrevinaFiltr& aFiltr, bool aDrevina, std::function<void(TDrevinyFiltrForm&)> aKrok) {
    f.Nastav(aFiltr, false, aDrevina);
    // The step has to be queued before ShowModal, which does not return until something closes the
    // dialog. The step works on the fixture's own f, so it sees the state that Nastav has just
    // loaded.
    NaplanujModalniKrok([this, aKrok = std::move(aKrok)](QDialog&) { aKrok(f); });
    return f.ShowModal();
  }

  // Compares the half-open byte range from aOd up to but not including aDo, so neighbouring ranges
  // can share a bound without overlapping.
  static bool Stejne(const void* a, const void* b, size_t aOd, size_t aDo) {
    return std::memcmp(static_cast<const Byte*>(a) + aOd, static_cast<const Byte*>(b) + aOd, aDo - aOd) == 0;
  }

  // Declared before the dialog, so it is constructed first and destroyed last; the tests type and
  // expect numbers with a decimal comma.
  tDesetinnaCarka fCarka;
  TDrevinyFiltrForm f;
};

}  // namespace

TEST_F(DrevinyFiltrForm, OkWithoutChangesCancelsUnlessAFlagWasSet) {
  tDrevinaFiltr filtr = ObaDruhy();
  // OK on an untouched filter answers mrCancel, which tells the caller that there is nothing to
  // take over.
  EXPECT_EQ(Spust(filtr, true, [](TDrevinyFiltrForm& d) { d.aOkExecute(); }), mrCancel);
  // A set flag is enough to make OK write, even though no control was touched.
  filtr.AktivniDr = 1;
  EXPECT_EQ(Spust(filtr, true, [](TDrevinyFiltrForm& d) { d.aOkExecute(); }), mrOk);
  tDrevinaFiltr ocekavany = ObaDruhy();
  EXPECT_EQ(std::memcmp(&filtr, &ocekavany, sizeof filtr), 0) << "written back with both flags 0";
}

TEST_F(DrevinyFiltrForm, ShowsOneKindsPagesAndKeepsTheOtherKindsBytes) {
  struct tPripad {
    bool Drevina;
    // The bytes that belong to the other kind and must survive whatever is done to the shown kind.
    size_t CiziOd, CiziDo;
  };
  // The offsets rely on the record's order: the names first, then the woody plants' part from Cha,
  // then the perennials' part from TrvCha to the end.
  for (const tPripad p : {tPripad{true, offsetof(tDrevinaFiltr, TrvCha), sizeof(tDrevinaFiltr)},
                          tPripad{false, offsetof(tDrevinaFiltr, Cha), offsetof(tDrevinaFiltr, TrvCha)}}) {
    tDrevinaFiltr filtr = ObaDruhy();
    const tDrevinaFiltr puvodni = filtr;
    bool zakladniViditelna = false;
    EXPECT_EQ(Spust(filtr, p.Drevina,
                    [&](TDrevinyFiltrForm& d) {
                      zakladniViditelna = d.Stranky->isTabVisible(0);
                      SnimekOkna(d, p.Drevina ? "-filtr-dreviny.png" : "-filtr-trvalky.png");
                      // Clearing first makes the filter differ from the one given, so OK really
                      // writes and the comparison below shows how far the clearing reached.
                      d.aVymazatExecute();
                      d.aOkExecute();
                    }),
              mrOk);
    EXPECT_EQ(zakladniViditelna, p.Drevina);
    EXPECT_TRUE(Stejne(&filtr, &puvodni, p.CiziOd, p.CiziDo)) << p.Drevina;
    // The shown kind's own range is the other of the two parts, and it must come back equal to an
    // empty filter.
    const size_t vlastniOd = p.Drevina ? offsetof(tDrevinaFiltr, Cha) : offsetof(tDrevinaFiltr, TrvCha);
    const size_t vlastniDo = p.Drevina ? offsetof(tDrevinaFiltr, TrvCha) : sizeof(tDrevinaFiltr);
    const tDrevinaFiltr nuly = PrazdnyFiltrDrevin();
    EXPECT_TRUE(Stejne(&filtr, &nuly, 0, offsetof(tDrevinaFiltr, Cha))) << "names cleared too";
    EXPECT_TRUE(Stejne(&filtr, &nuly, vlastniOd, vlastniDo)) << p.Drevina;
  }
}

TEST_F(DrevinyFiltrForm, ControlsTakeTheirValues) {
  struct tPripad {
    bool Drevina;
    const char* Edit;
    const char* Text;
    // Reads the field that the edit is expected to fill; Hodnota is the stored value, not the
    // typed one.
    std::function<int(const tDrevinaFiltr&)> Pole;
    int Hodnota;
  };
  // Most rows check scaling by 100: "2,5" gives 250 and "-15,5" gives -1550. "1+1" is evaluated
  // before scaling and gives 200, an age is rounded to a whole number so "12,6" gives 13, and an
  // empty text stands for 0.
  const tPripad pripady[] = {
      {true, "zVyskaOd", "2,5", [](const tDrevinaFiltr& t) { return t.Cha.VyskaOd; }, 250},
      {true, "zSirkaDo", "1+1", [](const tDrevinaFiltr& t) { return t.Cha.SirkaDo; }, 200},
      {true, "zVekOd", "12,6", [](const tDrevinaFiltr& t) { return t.Cha.VekOd; }, 13},
      {true, "nMinTepl", "-15,5", [](const tDrevinaFiltr& t) { return t.Nar.MinT; }, -1550},
      {true, "nPH", "6,5", [](const tDrevinaFiltr& t) { return t.Nar.Ph; }, 650},
      {false, "eTrvVyskaOd", "", [](const tDrevinaFiltr& t) { return t.TrvCha.VyskaOd; }, 0},
      {false, "eTrvVyskaDo", "0,8", [](const tDrevinaFiltr& t) { return t.TrvCha.VyskaDo; }, 80},
      {false, "eTrvKsMOd", "9", [](const tDrevinaFiltr& t) { return t.TrvCha.KsMOd; }, 9},
  };
  for (const tPripad& p : pripady) {
    tDrevinaFiltr filtr = PrazdnyFiltrDrevin();
    // The row with the empty text leaves an empty filter as it was, so OK answers mrCancel there
    // and mrOk in the other rows.
    EXPECT_EQ(Spust(filtr, p.Drevina,
                    [&](TDrevinyFiltrForm& d) {
                      // The edit is looked up by its object name, so renaming a control in the
                      // form breaks its row here.
                      d.findChild<QLineEdit*>(QString::fromLatin1(p.Edit))->setText(QString::fromUtf8(p.Text));
                      d.aOkExecute();
                    }),
              p.Hodnota == 0 ? mrCancel : mrOk)
        << p.Edit;
    EXPECT_EQ(p.Pole(filtr), p.Hodnota) << p.Edit;
  }
  // Bits, lists, names and the shared pages.
  tDrevinaFiltr filtr = PrazdnyFiltrDrevin();
  Spust(filtr, true, [](TDrevinyFiltrForm& d) {
    // Ten characters more than the field keeps: 60 go in and 50 come back.
    d.dLat->setText(QString(60, u'a'));
    d.zListnac->setChecked(true);
    d.zVzrustPopinava->setChecked(true);
    // The index of the check box is the number of the bit, so box 3 sets 1 << 3 = 8 in Puda.
    d.Stanoviste->nPuda[3]->setChecked(true);
    d.zAtrKvet->setCurrentIndex(2);
    d.dToleranceBarev->setValue(40);
    // Unchecking is a condition of its own, not the same as leaving the box alone: use 9 becomes
    // 1, while the untouched use 8 stays 0.
    d.findChild<QCheckBox*>(QStringLiteral("pNadoby"))->setCheckState(Qt::Unchecked);
    d.aOkExecute();
  });
  EXPECT_EQ(filtr.Lat.Text(), QString(50, u'a'));
  EXPECT_EQ(filtr.Cha.Typ, 2);
  EXPECT_EQ(filtr.Cha.Vzrust, 4);
  EXPECT_EQ(filtr.Nar.Puda, 8);
  EXPECT_EQ(filtr.Cha.aKvety, 2);
  EXPECT_EQ(filtr.ToleranceBarev, 40);
  EXPECT_EQ(filtr.Pou.Dej(9), 1);
  EXPECT_EQ(filtr.Pou.Dej(8), 0);
}

TEST_F(DrevinyFiltrForm, BadNumbersKeepTheDialogOpenAndStornoAsks) {
  tDrevinaFiltr filtr = ObaDruhy();
  const tDrevinaFiltr puvodni = filtr;
  bool otevreny = false;
  EXPECT_EQ(Spust(filtr, true,
                  [&](TDrevinyFiltrForm& d) {
                    // Text that is not a number stops OK with a message, and the focus goes to the
                    // offending edit.
                    d.zVekDo->setText(QStringLiteral("deset"));
                    d.btnOk->click();
                    EXPECT_EQ(d.focusWidget(), d.zVekDo);
                    // A height that its 16-bit field cannot hold is refused, not wrapped.
                    d.zVekDo->setText(QStringLiteral("10"));
                    // 400 would be stored as 40000, beyond the 32767 that a signed 16-bit field
                    // can hold, hence the limit of 327,67 in the message.
                    d.zVyskaDo->setText(QStringLiteral("400"));
                    d.btnOk->click();
                    otevreny = d.isVisible();
                    // Storno asks; No keeps the dialog, Yes closes it.
                    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne, tTlacitko::Ano});
                    d.aStornoExecute();
                    EXPECT_TRUE(d.isVisible());
                    d.aStornoExecute();
                  }),
            mrCancel);
  EXPECT_TRUE(otevreny);
  // Neither the refused OKs nor the confirmed Storno may have touched any byte of the caller's
  // record.
  EXPECT_EQ(std::memcmp(&filtr, &puvodni, sizeof filtr), 0);
  // The order matters: two refusals from OK, then one question for each Storno.
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList({QStringLiteral("Hodnota (desetinné číslo) je chybně zadána."),
                         QStringLiteral("Vámi zadaná hodnota (400) je mimo povolený rozsah (-327,68 - 327,67)."),
                         QStringLiteral("Opravdu chcete zrušit provedené změny filtru?"),
                         QStringLiteral("Opravdu chcete zrušit provedené změny filtru?")}));
  // Without changes Storno closes at once, whatever the activity flags.
  ZaznamDialogu().Vymaz();
  // A flag makes OK write but does not count as a change for Storno, so no question is expected.
  filtr.AktivniTr = 1;
  EXPECT_EQ(Spust(filtr, false, [](TDrevinyFiltrForm& d) { d.aStornoExecute(); }), mrCancel);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
}

TEST_F(DrevinyFiltrForm, ObnovitBringsBackTheFilterAsGiven) {
  tDrevinaFiltr filtr = ObaDruhy();
  filtr.AktivniDr = 1;
  // Obnovit asks before it discards the edits; this answer lets it go on.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  EXPECT_EQ(Spust(filtr, true,
                  [](TDrevinyFiltrForm& d) {
                    d.aVymazatExecute();
                    EXPECT_TRUE(d.dLat->text().isEmpty());
                    d.aObnovitExecute();
                    EXPECT_EQ(d.dLat->text(), QStringLiteral("Tilia"));
                    EXPECT_EQ(d.zVyskaOd->text(), QStringLiteral("5"));
                    // After the restore the contents match the given filter again, so mrOk comes
                    // from AktivniDr having been 1. Writing back resets that flag to 0.
                    d.aOkExecute();
                  }),
            mrOk);
  EXPECT_EQ(filtr.AktivniDr, 0);
  EXPECT_EQ(filtr.Cha.VyskaOd, 500);
}
