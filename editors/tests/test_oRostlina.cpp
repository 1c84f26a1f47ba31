/*
 * Drives the plant properties dialog the way a user does, through its real edits, boxes and
 * buttons. A test puts plants into a project and a selection, loads the dialog with Nastav and
 * lets Spust run it modally while a callback types and presses OK or Esc; then it compares the
 * plants' data and the recorded messages. Commands that open a second dialog need their step
 * scheduled with NaplanujModalniKrok beforehand, since opening it blocks. The central rule is that
 * a value differing within the selection shows as mixed and survives OK, while an entered one goes
 * to all selected plants. Symbols, price lists, specifications and the editor factory are reached
 * through global functions, so the tests that change them put them back.
 */
#include "editors/oRostlina.h"

#include "core/Format.h"
#include "databanks/Ceniky.h"
#include "databanks/Specifikace.h"
#include "editors/frCena.h"

#include "core/Vyrazy.h"
#include "inventory/PrevodyKmene.h"
#include "editors/SrafovaniPodleBarvyKvetuForm.h"
#include "editors/TovarnaEditoru.h"
#include "editors/frMichaniBarev.h"
#include "editors/frSrafovani.h"
#include "elements/SrafovaniVPudorysu.h"
#include "editors/frGps.h"
#include "editors/frKoty.h"
#include "exchange/SouradniceGps.h"
#include "elements/RostlinaObjSeznamy.h"
#include "inventory/frKodInventarizace.h"
#include "elements/RostlinaObjFotografie.h"
#include "inventory/frFotografieKPrvku.h"
#include "inventory/frZasahy.h"
#include "editors/tests/RostlinyTestu.h"
#include "elements/SymbolyRostlin.h"
#include "project/Spendliky.h"
#include "plantlook/ZnackyForm.h"
#include "plantlook/ZnackyRostlin.h"
#include "plantlook/frZnackaRostliny.h"
#include "project/UndoZaznamy.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QFileInfo>
#include <QImage>
#include <QTabWidget>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Gives each test its own project, window and selection. Pridej(databank plant, height in
// centimetres) creates a plant that is also in Vyber, so a test with three calls opens the dialog
// on three plants.
class RostlinaForm : public ::testing::Test, public tRostlinyTestu {
protected:
  // The record of dialogs outlives a single test, and several tests expect exactly one message in
  // it, so it has to start empty.
  void SetUp() override { ZaznamDialogu().Vymaz(); }
};

}  // namespace

// The heights 100, 100 and 120 differ, so their edit starts empty; the shared age of 10 is shown.
// OK on the untouched dialog must not turn the empty height into a value for the plants.
TEST_F(RostlinaForm, SmiseneHodnotyZustavajiAZadanaPlatiProVsechny) {
  Pridej(0, 100);
  Pridej(0, 100);
  Pridej(0, 120);
  TRostlinaForm f;
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Rostlina [3]"));
  EXPECT_TRUE(f.eVyska->text().isEmpty());
  EXPECT_EQ(f.eVek->text(), QStringLiteral("10"));
  EXPECT_TRUE(f.ePlanovana->isTristate()) << "several plants may keep a bit mixed";
  EXPECT_EQ(Spust(f, [](QDialog& d) { KlikniOk(d); }), mrOk);
  EXPECT_EQ(Rostliny[0]->r->Vyska, 100);
  EXPECT_EQ(Rostliny[2]->r->Vyska, 120);

  // The same form object is loaded again. Nastav has to replace what the previous run left in the
  // edits.
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(Spust(f,
                  [](QDialog& d) {
                    // With eSvazat on, sizes and age follow each other, so it is switched off
                    // before a size is typed that must not touch the rest.
                    d.findChild<QCheckBox*>(QStringLiteral("eSvazat"))->setChecked(false);
                    // Lengths are typed in metres and kept in centimetres: 2 becomes 200 in all
                    // three plants, including the one that had 120.
                    Edit(d, "eVyska")->setText(QStringLiteral("2"));
                    KlikniOk(d);
                  }),
            mrOk);
  for (const tRostlina* p : Rostliny) EXPECT_EQ(p->r->Vyska, 200);

  // A second selection over the same project narrows the dialog to one plant without disturbing
  // Vyber. The caption then loses its count.
  tVyber jeden(Projekt);
  jeden.Add(Rostliny[0], false);
  f.Nastav(&jeden, &Okno, false);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Rostlina"));
  EXPECT_FALSE(f.ePlanovana->isTristate()) << "one plant: grey is not clickable";
}

// One modal run presses OK twice. The first press fails on "abc" and must leave the dialog open
// with the bad text focused and selected; the second, after a correction, closes it.
TEST_F(RostlinaForm, SpatneCisloNicNezmeniAVyrazSeVyhodnoti) {
  for (int i = 0; i < 3; ++i) Pridej(0, 100);
  TRostlinaForm f;
  f.Nastav(&Vyber, &Okno, false);
  // These are filled inside the callback because they describe the moment between the two presses
  // of OK; once Spust returns, the dialog has already closed.
  Boolean otevreny = false;
  QWidget* fokus = nullptr;
  QString oznaceno;
  EXPECT_EQ(Spust(f,
                  [&](QDialog& d) {
                    d.findChild<QCheckBox*>(QStringLiteral("eSvazat"))->setChecked(false);
                    Edit(d, "eVek")->setText(QStringLiteral("5"));
                    Edit(d, "eVyska")->setText(QStringLiteral("abc"));
                    Edit(d, "eSirka")->setText(QStringLiteral("3"));
                    KlikniOk(d);
                    otevreny = d.isVisible();
                    fokus = d.focusWidget();
                    oznaceno = Edit(d, "eVyska")->selectedText();
                    // An edit accepts an expression: 2*0.5 gives 1 m, which is kept as 100.
                    Edit(d, "eVyska")->setText(Cislo("2*0.5"));
                    KlikniOk(d);
                  }),
            mrOk);
  EXPECT_TRUE(otevreny);
  EXPECT_EQ(fokus, f.eVyska);
  EXPECT_EQ(oznaceno, QStringLiteral("abc"));
  // Exactly one message means that the valid age and width raised none and that the second OK
  // passed silently.
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains(QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")));
  for (const tRostlina* p : Rostliny) {
    // The age and the width were typed before the refused OK. They stay in their edits and are
    // written by the second one.
    EXPECT_EQ(p->r->Vek, 5);
    EXPECT_EQ(p->r->Vyska, 100) << "2*0,5 m";
    EXPECT_EQ(p->r->Sirka, 300);
  }
}

// A negative age, a growth coefficient or a size above what a plant keeps is refused with
// the range message on OK; the dialog stays on the box and the plants keep their values.
TEST_F(RostlinaForm, VekAKoeficientMimoRozsahOdmitne) {
  // Each row is the edit, the typed text and the expected message. Sizes are limited in metres by
  // what fits in centimetres, 327.67 m being 32767 cm. The message repeats the number formatted,
  // so 1234,5 comes back as 1 234,50 with a non-breaking space, while whole-number edits show no
  // decimals.
  const struct {
    const char* Edit;
    const char* Text;
    const char* Zprava;
  } pripady[] = {{"eVek", "-3", "Vámi zadaná hodnota (-3) je mimo povolený rozsah (0 - 32767)."},
                 {"eKoef", "500", "Vámi zadaná hodnota (500) je mimo povolený rozsah (0 - 255)."},
                 {"eSirka", "1234,5", "Vámi zadaná hodnota (1\u00a0234,50) je mimo povolený rozsah (0,00 - 327,67)."},
                 {"eVyska", "-1", "Vámi zadaná hodnota (-1,00) je mimo povolený rozsah (0,00 - 327,67)."},
                 {"eMaxVyska", "400", "Vámi zadaná hodnota (400,00) je mimo povolený rozsah (0,00 - 327,67)."}};
  Pridej(0, 100);
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Edit);
    // SetUp runs once for the whole test, not once for each row, so the record is cleared here to
    // keep the count of one message valid.
    ZaznamDialogu().Vymaz();
    TRostlinaForm f;
    f.Nastav(&Vyber, &Okno, false);
    QWidget* fokus = nullptr;
    EXPECT_EQ(Spust(f,
                    [&](QDialog& d) {
                      d.findChild<QCheckBox*>(QStringLiteral("eSvazat"))->setChecked(false);
                      Edit(d, p.Edit)->setText(QString::fromLatin1(p.Text));
                      KlikniOk(d);
                      // The focus is read before Esc closes the dialog. If the value had been
                      // accepted, the dialog would be closed, the pointer null and the comparison
                      // below would fail.
                      fokus = d.isVisible() ? d.focusWidget() : nullptr;
                      StiskniEsc(d);
                    }),
              mrCancel);
    EXPECT_EQ(fokus, Edit(f, p.Edit));
    ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
    EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains(QString::fromUtf8(p.Zprava))) << ZaznamDialogu().Texty()[0].toStdString();
    EXPECT_EQ(Rostliny[0]->r->Vek, 10);
    EXPECT_EQ(Rostliny[0]->r->Vyska, 100);
  }
}

// Works on the loaded form without running it modally, because the linked edits recalculate as
// soon as their text changes. Age drives height and width first, then height drives age and width.
TEST_F(RostlinaForm, VelikostiSvazaneRustovouKrivkou) {
  Pridej(0, 0);
  TRostlinaForm f;
  f.Nastav(&Vyber, &Okno, false);
  // Accepts a comma or a point, so the check does not depend on the decimal separator in force; it
  // does insist on exactly two decimals.
  const QRegularExpression dveDesetinna(QStringLiteral("^\\d+[.,]\\d\\d$"));
  f.eVek->setText(QStringLiteral("20"));
  EXPECT_TRUE(dveDesetinna.match(f.eVyska->text()).hasMatch()) << f.eVyska->text().toStdString();
  EXPECT_TRUE(dveDesetinna.match(f.eSirka->text()).hasMatch()) << f.eSirka->text().toStdString();
  const QString vyskaPri100 = f.eVyska->text();
  // Both sizes are read back from text rounded to two decimals, so their ratio can only be
  // compared with a tolerance.
  EXPECT_NEAR(TextNaDouble(f.eSirka->text()) / TextNaDouble(vyskaPri100), 0.75, 0.01) << "the databank's ratio";

  // A coefficient of 10 or less counts as 100 when the sizes follow the age.
  for (const char* koef : {"10", "5"}) {
    f.eKoef->setText(QString::fromLatin1(koef));
    // The detour through 21 makes the age text really change. Writing 20 over 20 changes no text,
    // and the height would still be the one computed with the earlier coefficient.
    f.eVek->setText(QStringLiteral("21"));
    f.eVek->setText(QStringLiteral("20"));
    EXPECT_EQ(f.eVyska->text(), vyskaPri100) << koef;
  }
  // The coefficient returns to 100 before the opposite direction is tried, so the small values
  // from the loop play no part in the age found for 7.3 m.
  f.eKoef->setText(QStringLiteral("100"));
  f.eVyska->setText(Cislo("7.3"));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+$")).match(f.eVek->text()).hasMatch()) << "a whole age";
  EXPECT_TRUE(dveDesetinna.match(f.eSirka->text()).hasMatch());
}

// Databank plant 1 still yields a height for an age, but a typed width cannot be turned back into
// an age. The dialog then empties age and height instead of leaving values that do not belong to
// the width.
TEST_F(RostlinaForm, DatabankaBezSirkyNepadaAVelikostiVyprazdni) {
  Pridej(1, 0);
  TRostlinaForm f;
  f.Nastav(&Vyber, &Okno, false);
  f.eVek->setText(QStringLiteral("10"));
  // The height has to be filled first, otherwise finding it empty at the end would prove nothing.
  ASSERT_FALSE(f.eVyska->text().isEmpty());
  f.eSirka->setText(QStringLiteral("3"));
  EXPECT_TRUE(f.eVek->text().isEmpty());
  EXPECT_TRUE(f.eVyska->text().isEmpty());
}

// Girths are in centimetres and diameters in metres, several trunks being separated by semicolons.
// 64 / 3.1416 is 20.4 cm, written as 0,20, and 0.3 m gives a girth of 94.2 cm, written as 94.
TEST_F(RostlinaForm, ObvodyAPrumeryKmene) {
  const tDesetinnaCarka carka;
  EXPECT_EQ(PrevedObvodyKmeneNaPrumery(QStringLiteral("64;80")), QStringLiteral("0,20;0,25"));
  // A part that is not a number passes through unchanged, and the other parts are still converted.
  EXPECT_EQ(PrevedObvodyKmeneNaPrumery(QStringLiteral("64;x")), QStringLiteral("0,20;x"));
  EXPECT_EQ(PrevedPrumeryKmeneNaObvody(QStringLiteral("0,3;0,45")), QStringLiteral("94;141"));
  Pridej(0, 100)->r->ObvodKmene = QStringLiteral("64;80");
  Rostliny[0]->r->PrumerKorunyM = QStringLiteral("4");
  TRostlinaForm f;
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(f.ePrumerKmene->text(), QStringLiteral("0,20;0,25"));
  EXPECT_EQ(f.eObvodKmene->text(), QStringLiteral("64;80")) << "the crown diameter leaves the girths alone";
  EXPECT_EQ(Spust(f, [](QDialog& d) { KlikniOk(d); }), mrOk);
  // The girths must not be computed back from the displayed diameters: 0,20 m would give 63 and
  // 0,25 m would give 79, so merely confirming the dialog would alter the plant.
  EXPECT_EQ(Rostliny[0]->r->ObvodKmene, QStringLiteral("64;80"));
}

// The code A1 belongs to a plant of the project that is not selected. Typing a1 must find it, so
// the comparison ignores case and looks beyond the selection.
TEST_F(RostlinaForm, InventarizacniKodJinehoPrvkuVaruje) {
  Pridej(0, 100);
  auto* jina = new tRostlina(Projekt);
  jina->r->InvKod = QStringLiteral("A1");
  Boolean ok = false;
  // The project takes ownership of the plant here; jina is only a plain pointer to it.
  Projekt->PridejPrvek(*Projekt->VsechnyPrvky, std::unique_ptr<tObjektTV>(jina), true, ok);
  TRostlinaForm f;
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_TRUE(f.pInvKodDuplicita->isHidden());
  f.eInvKod->setText(QStringLiteral("a1"));
  EXPECT_FALSE(f.pInvKodDuplicita->isHidden());
  EXPECT_EQ(f.ZjistiDuplicituInvKodu(), 1);

  // Yes (correct it) keeps the dialog open; No confirms.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano, tTlacitko::Ne});
  EXPECT_EQ(Spust(f,
                  [](QDialog& d) {
                    KlikniOk(d);
                    EXPECT_TRUE(d.isVisible());
                    KlikniOk(d);
                  }),
            mrOk);
  // Each press of OK asks again, so two messages are recorded for the two prepared answers.
  EXPECT_EQ(ZaznamDialogu().Texty().size(), 2);
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains(QStringLiteral("inventarizační kód \"a1\"")));
  // The duplicate is only warned about. After No the code is kept exactly as typed, in lower case.
  EXPECT_EQ(Rostliny[0]->r->InvKod, QStringLiteral("a1"));
}

// The inventory code becomes the start of a photo's file name, so whatever is typed must come out
// as part of a single name: no slash or backslash, and no dot at the beginning.
TEST_F(RostlinaForm, PrefixFotografiiJeBezpecnyNazevSouboru) {
  Pridej(0, 100);
  TRostlinaForm f;
  f.Nastav(&Vyber, &Okno, false);
  const QDir slozka(DocasnaSlozkaTestu() + QStringLiteral("foto"));
  for (const char* kod : {"../../etc/x", "a\\b:c*?", "..", "/abs", " 12 "}) {
    f.eInvKod->setText(QString::fromUtf8(kod));
    const QString prefix = f.DejPrefixFotografii(true);
    EXPECT_FALSE(prefix.contains(u'/') || prefix.contains(u'\\') || prefix.startsWith(u'.')) << prefix.toStdString();
    // cleanPath resolves any ".." parts, so a prefix that climbed out of the folder would show up
    // here. Comparing with the slash appended also rejects a neighbouring folder whose name merely
    // begins the same.
    const QString cesta = QDir::cleanPath(slozka.filePath(prefix + QStringLiteral("1.jpg")));
    EXPECT_TRUE(cesta.startsWith(slozka.path() + u'/')) << cesta.toStdString();
  }
  // Spaces alone count as no code. The argument decides what happens then: false returns an empty
  // prefix, true throws, for callers that cannot go on without one.
  f.eInvKod->setText(QStringLiteral("  "));
  EXPECT_TRUE(f.DejPrefixFotografii(false).isEmpty());
  EXPECT_THROW(f.DejPrefixFotografii(true), Exception);
}

// "Bez podtržení" pinned in a confirmed new plant carries to the next new plant of the
// same project, not to another project's and not through a cancelled dialog.
TEST_F(RostlinaForm, SpendlikPrenasiNastaveniDoDalsiNoveRostliny) {
  // Opens a fresh form for a newly added plant, with the last argument of Nastav set to true as
  // for a new element. As the form does not survive the call, a setting can reach the next plant
  // only through the project. The fixture is a parameter so that the same steps can run on another
  // project.
  const auto novy = [](tRostlinyTestu& t, const std::function<void(QDialog&)>& aKrok) {
    tVyber jeden(t.Projekt);
    jeden.Add(t.Pridej(0, 100), false);
    TRostlinaForm f;
    f.Nastav(&jeden, &t.Okno, true);
    return Spust(f, aKrok);
  };
  // Sets both the box and its pin: the box is the value for this plant, the pin asks for it to be
  // carried on.
  const auto zapni = [](QDialog& d) {
    auto* f = dynamic_cast<TRostlinaForm*>(&d);
    f->frKoty->eKotaBezPodtrzeni->setChecked(true);
    f->frKoty->aSpendlikKotaBezPodtrzeni->setChecked(true);
  };
  EXPECT_EQ(novy(*this, [&](QDialog& d) {
    zapni(d);
    StiskniEsc(d);
  }), mrCancel);
  EXPECT_FALSE(Projekt->Spendliky->KotaBezPodtrzeni.fZapnuty) << "a cancelled dialog pins nothing";
  EXPECT_EQ(novy(*this, [&](QDialog& d) {
    zapni(d);
    KlikniOk(d);
  }), mrOk);
  // The box is kept as the bit with value 2 in Kota.par, so it is masked out and other bits do not
  // matter.
  EXPECT_TRUE(Rostliny.back()->r->Kota.par & 2);

  Boolean zaskrtnuto = false, pripnuto = false;
  // Notes what a new dialog offers before anything is touched, then confirms it, so the plant
  // receives just what was carried over.
  const auto precti = [&](QDialog& d) {
    auto* f = dynamic_cast<TRostlinaForm*>(&d);
    zaskrtnuto = f->frKoty->eKotaBezPodtrzeni->isChecked();
    pripnuto = f->frKoty->aSpendlikKotaBezPodtrzeni->isChecked();
    KlikniOk(d);
  };
  novy(*this, precti);
  EXPECT_TRUE(zaskrtnuto);
  EXPECT_TRUE(pripnuto);
  EXPECT_FALSE(Projekt->Spendliky->KotaVynesena.fZapnuty) << "the pins are independent";
  // Nobody clicked the box in this run, yet the new plant has the bit: the pinned value is written
  // on OK and not merely displayed.
  EXPECT_TRUE(Rostliny.back()->r->Kota.par & 2);

  // A second set of test data brings its own project, whose pins have never been set.
  tRostlinyTestu jiny;
  novy(jiny, precti);
  EXPECT_FALSE(zaskrtnuto);
  EXPECT_FALSE(pripnuto);
}

// Goes through the project's own EDIT command, which creates the dialog by itself. The factory of
// editors therefore has to be registered first, and it is taken away again after the last EDIT so
// that later tests do not inherit it.
TEST_F(RostlinaForm, VlastnostiVyberuJedenKrokZpetStornoNic) {
  const tTestHlavniOkno hlavni;
  NastavTovarnuEditoruPrvku(&TovarnaVsechEditoru());
  for (int i = 0; i < 3; ++i) Projekt->Select(Pridej(0, 100), &Okno, true);
  // Taken after the plants were added and selected, so steps which that may have recorded do not
  // disturb the comparison.
  const Integer kroky = Projekt->UndoData->Count();

  // Must be scheduled before EDIT, which returns only after the dialog has closed.
  NaplanujModalniKrok([](QDialog& d) {
    Edit(d, "eKacet")->setText(QStringLiteral("7"));
    StiskniEsc(d);
  });
  Projekt->EDIT(&Okno);
  EXPECT_EQ(Projekt->UndoData->Count(), kroky);
  for (const tRostlina* p : Rostliny) EXPECT_EQ(p->r->Kacet, -1);

  NaplanujModalniKrok([](QDialog& d) {
    Edit(d, "eKacet")->setText(QStringLiteral("7"));
    KlikniOk(d);
  });
  Projekt->EDIT(&Okno);
  NastavTovarnuEditoruPrvku(nullptr);
  // Three plants changed but the history grew by one, so a single undo takes the whole edit back.
  EXPECT_EQ(Projekt->UndoData->Count(), kroky + 1);
  for (const tRostlina* p : Rostliny) EXPECT_EQ(p->r->Kacet, 7);
}

TEST_F(RostlinaForm, SrafovaniPodleBarvyKvetu) {
  Pridej(0, 100);
  const TAlphaColor kvet = Dreviny->RStrom_P(0)->Cha.DejHlavniBarvuKveteniBgra();
  // The second case expects this very colour, so the test is pointless unless the databank plant
  // has one.
  ASSERT_NE(kvet, 0u);
  TRostlinaForm f;
  f.Nastav(&Vyber, &Okno, false);
  // The share of white runs from 0 to 100: at 100 the result is opaque white, at 0 the flower's
  // colour unchanged.
  const struct {
    int Bila;
    TAlphaColor Barva;
  } pripady[] = {{100, 0xFFFFFFFFu}, {0, kvet}};
  for (const auto& p : pripady) {
    // The callback is scheduled first because the command below opens its dialog modally. A
    // coverage of 40 entered there arrives as 0.4 in the hatching.
    NaplanujModalniKrok([&](QDialog& d) {
      auto& s = dynamic_cast<TSrafovaniPodleBarvyKvetuForm&>(d);
      s.frKryti->NastavHodnota(40);
      s.frMichaniBarev->NastavHodnota(p.Bila);
      s.aOkExecute();
    });
    f.aSrafovaniPodleBarvyKvetuExecute();
    EXPECT_EQ(f.frSrafovani->PrvniNastaveni().Typ, srPlna);
    EXPECT_EQ(f.frSrafovani->PrvniNastaveni().BarvaBgra, p.Barva) << p.Bila;
    EXPECT_FLOAT_EQ(f.frSrafovani->PrvniNastaveni().Kryti, 0.4f);
  }
  EXPECT_FLOAT_EQ(Projekt->MinuleSrafovaniPodleBarvyKvetuKryti, 0.4f) << "offered the next time";
  EXPECT_EQ(Rostliny[0]->Srafovani->Typ, srNic) << "the plant gets it only with the dialog's OK";
}

// The position typed or pasted: a shared one shows in degrees, minutes and seconds and
// comes back as it was; a pasted pair fills both edits; positions that differ stay.
TEST_F(RostlinaForm, GpsSouradnice) {
  tRostlina* a = Pridej(0, 100);
  a->r->GpsPoziceSirkaRucne = 49.2084722;
  a->r->GpsPoziceDelkaRucne = -14.5;
  tVyber jeden(Projekt);
  jeden.Add(a, false);
  TRostlinaForm f;
  f.Nastav(&jeden, &Okno, false);
  EXPECT_EQ(f.frGpsSouradnice->eGpsSirka->text(), QStringLiteral("N ") + PrevedStupneNaText(49.2084722, 3));
  // The sign turns into a letter: -14.5 is shown as W and 14.5, and has to become negative again
  // on OK.
  EXPECT_EQ(f.frGpsSouradnice->eGpsDelka->text(), QStringLiteral("W ") + PrevedStupneNaText(14.5, 3));
  EXPECT_EQ(Spust(f, [](QDialog& d) { KlikniOk(d); }), mrOk);
  // 49.2084722 degrees are 49 degrees 12 minutes 30.49992 seconds. Reading them back from seconds
  // rounded to three decimals would be off by about 2e-8, which this tolerance does not allow, so
  // an untouched position must keep its full precision.
  EXPECT_NEAR(a->r->GpsPoziceSirkaRucne, 49.2084722, 1e-9);
  EXPECT_NEAR(a->r->GpsPoziceDelkaRucne, -14.5, 1e-9);

  f.Nastav(&jeden, &Okno, false);
  // This text is refused with one message, and the edits keep the position they had.
  QApplication::clipboard()->setText(QStringLiteral("49.5S 14.5"));
  f.frGpsSouradnice->aGpsVlozitExecute();
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_TRUE(f.frGpsSouradnice->eGpsSirka->text().startsWith(QStringLiteral("N 49")));
  QApplication::clipboard()->setText(QStringLiteral("GPS: 50.25, 14.75"));
  // Only the longitude is locked. The paste skips the label before the numbers, fills the latitude
  // and leaves the locked edit alone.
  f.frGpsSouradnice->eGpsDelka->setReadOnly(true);
  f.frGpsSouradnice->aGpsVlozitExecute();
  EXPECT_EQ(f.frGpsSouradnice->eGpsSirka->text(), QStringLiteral("50.25"));
  EXPECT_TRUE(f.frGpsSouradnice->eGpsDelka->text().startsWith(QStringLiteral("W 14"))) << "read-only stays";
  EXPECT_EQ(Spust(f, [](QDialog& d) { KlikniOk(d); }), mrOk);
  EXPECT_DOUBLE_EQ(a->r->GpsPoziceSirkaRucne, 50.25);

  Pridej(0, 100)->r->GpsPoziceSirkaRucne = 48;
  // Pridej has also put its plants into Vyber, so the selection is rebuilt to hold exactly the two
  // plants with latitudes 50.25 and 48.
  Vyber.Clear();
  Vyber.Add(a, false);
  Vyber.Add(Rostliny.back(), false);
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_TRUE(f.frGpsSouradnice->eGpsSirka->text().isEmpty());
  EXPECT_EQ(Spust(f, [](QDialog& d) { KlikniOk(d); }), mrOk);
  EXPECT_DOUBLE_EQ(a->r->GpsPoziceSirkaRucne, 50.25);
  EXPECT_DOUBLE_EQ(Rostliny.back()->r->GpsPoziceSirkaRucne, 48);
}

// The inventory grades follow the mixed-value rule; the interventions are one tree's
// list, edited only with one plant and written back on OK.
TEST_F(RostlinaForm, InventarizacniKodyAZasahy) {
  // Grades 2, 2 and 3 give a mixed value, reported as -1. The health grade was not set on any
  // plant and reads 0, which is a common value and not a mixed one.
  for (Byte stari : {2, 2, 3}) Pridej(0, 100)->r->FyziologickeStariKod = stari;
  TRostlinaForm f;
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(f.frFyziologickeStari->AktHodnota(), -1);
  EXPECT_EQ(f.frZdravotniStav->AktHodnota(), 0);
  EXPECT_TRUE(f.frZasahy->isHidden()) << "several trees share no list";
  EXPECT_EQ(Spust(f,
                  [](QDialog& d) {
                    dynamic_cast<TRostlinaForm&>(d).frZdravotniStav->Nastav(4);
                    KlikniOk(d);
                  }),
            mrOk);
  // Repeats the grades from the beginning: the mixed grade survives the same OK that gives health
  // grade 4 to all three plants.
  const Byte stari[] = {2, 2, 3};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Rostliny[i]->r->FyziologickeStariKod, stari[i]);
    EXPECT_EQ(Rostliny[i]->r->ZdravotniStavKod, 4);
  }

  tVyber jeden(Projekt);
  jeden.Add(Rostliny[0], false);
  f.Nastav(&jeden, &Okno, false);
  EXPECT_FALSE(f.frZasahy->isHidden());
  EXPECT_EQ(f.frFyziologickeStari->AktHodnota(), 2);
  EXPECT_EQ(Spust(f,
                  [](QDialog& d) {
                    auto& r = dynamic_cast<TRostlinaForm&>(d);
                    auto z = std::make_unique<tRostlinaInventarizaceZasah>();
                    z->ZasahKod = 81;
                    // The intervention goes into the form's working list, which takes ownership of
                    // it. The plant's own list is filled by the OK that follows.
                    r.frZasahy->ZasahyPracovni->Pridej(std::move(z));
                    KlikniOk(d);
                  }),
            mrOk);
  ASSERT_EQ(Rostliny[0]->r->Zasahy->Count(), 1);
  EXPECT_EQ(Rostliny[0]->r->Zasahy->GetItem(0)->ZasahKod, 81);
  EXPECT_EQ(Rostliny[1]->r->Zasahy->Count(), 0);
}

// The user symbol of the plants: a differing one stays, a chosen one goes to all of them,
// "Standardní" gives them back their built-in symbol.
TEST_F(RostlinaForm, UzivatelskaZnackaPlatiProVsechnyVybrane) {
  // The list of user symbols is global. The destructor empties it even when a check ends the test
  // early, and being declared before the form it runs after the form is gone.
  struct tUklid {
    ~tUklid() { UzivatelskeZnacky().Vymaz(); }
  } uklid;
  auto znacka = std::make_unique<tFraktalniZnacka>();
  znacka->id = 5;
  UzivatelskeZnacky().Pridej(std::move(znacka));
  for (int i = 0; i < 3; ++i) Pridej(0, 100);
  Rostliny[2]->r->Znacka = 5;
  TRostlinaForm f;
  f.Nastav(&Vyber, &Okno, false);
  // Plants with symbols 0, 0 and 5 have no common one, which the frame reports as -1.
  EXPECT_EQ(f.frZnacka->AktZnacka(), -1);
  EXPECT_EQ(Spust(f, [](QDialog& d) { KlikniOk(d); }), mrOk);
  EXPECT_EQ(Rostliny[0]->r->Znacka, 0);
  EXPECT_EQ(Rostliny[2]->r->Znacka, 5);

  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(Spust(f,
                  [](QDialog& d) {
                    // Three levels deep: the step for the symbol list must be scheduled inside the
                    // dialog's own step, before the button that opens the list is pressed.
                    NaplanujModalniKrok([](QDialog& seznam) {
                      // Takes the position in the list, not the id: the symbol with id 5 is the
                      // first one there.
                      dynamic_cast<TZnackyForm&>(seznam).NastavVybrany(0);
                      StiskniTlacitko(seznam, QStringLiteral("btnOk"));
                    });
                    StiskniTlacitko(d, QStringLiteral("aVybrat"));
                    KlikniOk(d);
                  }),
            mrOk);
  for (const tRostlina* p : Rostliny) EXPECT_EQ(p->r->Znacka, 5);

  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(f.frZnacka->AktZnacka(), 5);
  EXPECT_EQ(Spust(f,
                  [](QDialog& d) {
                    StiskniTlacitko(d, QStringLiteral("aStandardni"));
                    KlikniOk(d);
                  }),
            mrOk);
  for (const tRostlina* p : Rostliny) EXPECT_EQ(p->r->Znacka, 0);
}

// Photos belong to one plant: the page shows for one, and a photo needs the inventory
// code as its file-name prefix, which then cannot change.
TEST_F(RostlinaForm, FotografieJenUJednohoPrvkuSKodemJakoPrefixem) {
  Pridej(0, 100);
  Pridej(0, 100);
  TRostlinaForm f;
  // Asks the tab widget, because a page's own isVisible is false as long as the form has not been
  // shown.
  const auto strankaViditelna = [&] { return f.Pages->isTabVisible(f.Pages->indexOf(f.pgFotografieKPrvku)); };
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_FALSE(strankaViditelna());
  tVyber jeden(Projekt);
  jeden.Add(Rostliny[0], false);
  f.Nastav(&jeden, &Okno, false);
  EXPECT_TRUE(strankaViditelna());

  const QString slozka = DocasnaSlozkaTestu();
  // The photo folder is given relative to the project file, so the project needs a file name; the
  // copy is then looked for in foto beside it.
  Projekt->NazevSouboru = slozka + QStringLiteral("zahrada.prj");
  Projekt->ZadalNazevSouboru = true;
  Projekt->SlozkaFotografieKPrvku = QStringLiteral("foto");
  QImage foto(16, 16, QImage::Format_RGB32);
  foto.fill(Qt::darkGreen);
  ASSERT_TRUE(foto.save(slozka + QStringLiteral("f.jpg"), "JPEG"));
  f.eInvKod->setText(QString());
  // Without a code there is no prefix, so adding throws, and the code stays editable for the user
  // to fill in.
  EXPECT_THROW(f.frFotografieKPrvku->PridejZeSouboru(slozka + QStringLiteral("f.jpg")), Exception);
  EXPECT_FALSE(f.eInvKod->isReadOnly());
  f.eInvKod->setText(QStringLiteral("J/7"));
  f.frFotografieKPrvku->PridejZeSouboru(slozka + QStringLiteral("f.jpg"));
  // The plant already has the photo although OK was never pressed: adding a photo takes effect at
  // once, unlike the edits of the dialog.
  ASSERT_EQ(Rostliny[0]->DejFotografieKPrvkuSeznam()->Count(), 1);
  EXPECT_TRUE(QFileInfo::exists(slozka + QStringLiteral("foto/") +
                                Rostliny[0]->DejFotografieKPrvkuSeznam()->GetItem(0)->NazevSouboru));
  EXPECT_TRUE(f.eInvKod->isReadOnly());
}

// The page "Cena" looks the plant up in the chosen price list and specification; OK keeps
// both in the plant.
TEST_F(RostlinaForm, CenaZCenikuPodleTaxonuAVysky) {
  // Price lists and specifications are global. Clearing the specifications also removes the
  // default one, so it is added again for the tests that follow.
  struct tUklid {
    ~tUklid() {
      Ceniky().Clear();
      Specifikace().Clear();
      Specifikace().PridejVychoziSpecifikaci();
    }
  } uklid;
  Specifikace().Pridej({QStringLiteral("K9"), QStringLiteral("kontejner"), 0});
  auto c = std::make_unique<tCenik>(&Ceniky());
  c->Zkratka = QStringLiteral("S");
  c->Jmeno = QStringLiteral("Školka");
  tPolozkaCeniku p;
  p.Rost = 0;
  // Index 1 is the K9 entry added above, after the default specification at index 0.
  p.Spec = 1;
  // The item covers heights from 100 to 125 cm, so the plant of 110 cm falls into it. The weight
  // is kept in tenths, 25 being displayed as 2.5.
  p.vOd = 100;
  p.vDo = 125;
  p.Cena = 39950;
  p.Hmotnost = 25;
  p.Jama = 50;
  c->Pridej(p);
  Ceniky().Pridej(std::move(c));

  Pridej(0, 110);
  TRostlinaForm f;
  f.Nastav(&Vyber, &Okno, false);
  // The new list plus an empty first entry, so index 0 stands for no price list.
  EXPECT_EQ(f.frCena->eCenik->count(), 2);
  EXPECT_EQ(f.frCena->VybranyCenik(), 0) << "the plant has no price list yet";
  f.frCena->eSpecifikace->setCurrentIndex(1);
  EXPECT_EQ(f.frCena->xCenVelikost->text(), QStringLiteral("-")) << "the empty first list";
  EXPECT_EQ(Spust(f,
                  [](QDialog& d) {
                    auto& r = dynamic_cast<TRostlinaForm&>(d);
                    r.frCena->eCenik->setCurrentIndex(1);
                    EXPECT_EQ(r.frCena->xTaxon->text(), QStringLiteral("Acer platanoides"));
                    EXPECT_EQ(r.frCena->xVelikost->text(), QStringLiteral("110"));
                    EXPECT_EQ(r.frCena->xCenVelikost->text(), QStringLiteral("100 - 125"));
                    EXPECT_EQ(r.frCena->xCenCena->text(), TextCeny(39950));
                    EXPECT_EQ(r.frCena->xCenHmostnost->text(), FloatToStr(2.5));
                    r.eVyska->setText(QStringLiteral("3"));
                    // Repeats the lookup with the height just typed: 3 m is 300 cm, beyond the
                    // item's 125, so the price changes to a dash.
                    r.frCena->VyhledejVCeniku();
                    EXPECT_EQ(r.frCena->xCenCena->text(), QStringLiteral("-")) << "no item of 300 cm";
                    // Returns to 110 cm before OK, as the height in this edit is written to the
                    // plant too.
                    r.eVyska->setText(Cislo("1.1"));
                    KlikniOk(d);
                  }),
            mrOk);
  EXPECT_EQ(Rostliny[0]->r->Cenik, 1);
  EXPECT_EQ(Rostliny[0]->r->Spec, 1);
}
