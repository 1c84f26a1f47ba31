// The building dialogs and the editor of their wall objects, driven as a user would:
// the editor's result reaches the element only with the dialog's OK, one element only;
// the editor's presets, centring, dragging, clipboard and zoom limits.
#include "constructions/JinaStavba.h"
#include "constructions/Stavby.h"
#include "editors/ObjektNaZdiForm.h"
#include "editors/TovarnaEditoru.h"
#include "editors/frNahled.h"
#include "editors/oStavba.h"
#include "editors/tests/RostlinyTestu.h"
#include "elements/KodyPrvku.h"
#include "elements/StavProgramu.h"
#include "elements/tests/AnotaceTestu.h"
#include "core/SchrankaProudy.h"
#include "platform/Proud.h"
#include "platform/Schranka.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"
#include "resources/Material.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/MaterialVyberForm.h"
#include "widgets/frMaterial.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shared by the building dialogs and, through EditorObjektu, by the wall-object editor. The
// project, window and selection come from the plant test data.
class DialogyStaveb : public ::testing::Test, public tRostlinyTestu {
protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }
  // Lives as long as the test, since the texts typed here use a decimal comma.
  tCeskeCislo Cesky;

  // Creates an element of the given type and puts it into the selection. It hides the plant
  // version of the same name from the base, so here Pridej makes buildings.
  template <class T>
  T* Pridej() { return PridejDoVyberu(new T(Projekt)); }
};

// Builds a window for the given side, one metre from its start unless told otherwise. The caller
// owns it until it is moved into a list.
std::unique_ptr<tObjektNaZdi> NoveOkno(const char* aNazev, Integer aBod = 0, Double x = 1.0) {
  auto o = std::make_unique<tObjektNaZdi>();
  o->Nazev = QString::fromUtf8(aNazev), o->Bod = aBod, o->LevyDolniX = x;
  return o;
}

// A building whose side 0 is 5 m long, from (0, 0) to (0, 5).
void PetMetru(tStavba& b) {
  const tVrchol v[4] = {{0, 0, 0}, {0, 5, 0}, {3, 5, 0}, {3, 0, 0}};
  // The line type has to be read before the lines are removed, because the new outline reuses it.
  const Integer typ = b.DejTypCary(0);
  b.OdstranCary();
  b.VytvorCaru(4, v, typ);
}

}  // namespace

TEST_F(DialogyStaveb, EveryBuildingHasItsDialogWithItsCaption) {
  for (const Word kod : {kpStavba, kpPergola, kpJinaStavba, kpAltan}) {
    std::unique_ptr<iEditorPrvku> e = TovarnaVsechEditoru().VytvorEditor(kod);
    // The factory hands out the editor interface, so the cast checks that there is a dialog behind
    // it. The assertion stops the test before a null pointer is used.
    auto* d = dynamic_cast<QDialog*>(e.get());
    ASSERT_TRUE(d) << kod;
    EXPECT_EQ(d->windowTitle(), QString::fromUtf16(NajdiKodPrvku(static_cast<SmallInt>(kod))->TitulekEditoru));
  }
}

// Checks two stages of confirming: the editor's OK changes only the dialog's working list, and the
// dialog's OK copies that list to the building. With two buildings the command is off, and OK must
// not level their lists, which hold one object and none.
TEST_F(DialogyStaveb, TheWindowsCommandServesOneBuildingAndReachesItOnlyWithTheDialogsOk) {
  tStavba* a = Pridej<tStavba>();
  tStavba* b = Pridej<tStavba>();
  a->ObjektyNaZdi.Pridej(NoveOkno("Okno 1"), 0);
  {
    TStavbaForm f;
    f.Nastav(&Vyber, &Okno, false);
    EXPECT_FALSE(f.aOkna->isEnabled());
    EXPECT_FALSE(f.AdvGlowButton2->isEnabled());
    EXPECT_EQ(Spust(f, [](QDialog& d) { KlikniOk(d); }), mrOk);
  }
  EXPECT_EQ(a->ObjektyNaZdi.Count(), 1);
  EXPECT_EQ(b->ObjektyNaZdi.Count(), 0);

  // One building: the editor adds a door and confirms, the dialog is cancelled.
  Vyber.Clear();
  Vyber.Add(a, false);
  // Runs the same edit twice, differing only in how the outer dialog ends. The editor's step is
  // scheduled before the command is triggered, because the command blocks until the editor closes.
  const auto spustEditor = [&](Boolean aPotvrdit) {
    TStavbaForm f;
    f.Nastav(&Vyber, &Okno, false);
    EXPECT_TRUE(f.aOkna->isEnabled());
    return Spust(f, [&](QDialog& d) {
      NaplanujModalniKrok([](QDialog& e) {
        auto& editor = dynamic_cast<TObjektNaZdiForm&>(e);
        // The editor takes the height of the walls from the building, 2.5 m here.
        EXPECT_EQ(editor.VyskaStran, 2.5);
        // The argument chooses the preset: 0 is a window, 1 a door and 2 a strip.
        editor.NovyObjekt(1);
        KlikniOk(editor);
      });
      f.aOkna->trigger();
      // One original window and the new door, whichever way the dialog is about to end.
      EXPECT_EQ(f.PracObjektyNaZdi.Count(), 2);
      if (aPotvrdit)
        KlikniOk(d);
      else
        d.reject();
    });
  };
  EXPECT_EQ(spustEditor(false), mrCancel);
  // Cancelling threw the working list away, so the second run starts from one object again.
  ASSERT_EQ(a->ObjektyNaZdi.Count(), 1);
  EXPECT_EQ(spustEditor(true), mrOk);
  ASSERT_EQ(a->ObjektyNaZdi.Count(), 2);
  // Sorted by the editor: the door stands lower at the same place along the side.
  EXPECT_EQ(a->ObjektyNaZdi[0].Nazev, QStringLiteral("Dveře 1"));
}

// Three dialogs with different rules for numbers that do not fit: the roof pitch is refused, the
// gazebo's walls are lowered to its height and a negative roof thickness becomes zero.
TEST_F(DialogyStaveb, RoofPitchGazeboWallsAndShedSizesAreWrittenAsDesigned) {
  tStavba* s = Pridej<tStavba>();
  const struct {
    const char* Text;
    Boolean Prijato;
    // The pitch expected afterwards. The same building serves all rows, so the order matters: 45
    // comes last, because the rows before it rely on the initial 35. An empty text is accepted and
    // keeps the pitch.
    Double Sklon;
  } sklony[] = {{"90", false, 35}, {"-1", false, 35}, {"", true, 35}, {"45", true, 45}};
  for (const auto& p : sklony) {
    SCOPED_TRACE(p.Text);
    ZaznamDialogu().Vymaz();
    TStavbaForm f;
    f.Nastav(&Vyber, &Okno, false);
    const TModalResult v = Spust(f, [&](QDialog& d) {
      Edit(d, "eSklonStrechy")->setText(QString::fromLatin1(p.Text));
      Edit(d, "eVyska")->setText(QStringLiteral("3"));
      KlikniOk(d);
      // A refused OK leaves the dialog open, so it has to be closed here for the modal run to end.
      if (d.isVisible()) d.reject();
    });
    EXPECT_EQ(v == mrOk, p.Prijato);
    EXPECT_EQ(s->SklonStrechy, p.Sklon);
    // The height of 3 was typed together with the pitch. If the pitch is refused, the height must
    // not be written either.
    EXPECT_EQ(s->Vyska, p.Prijato ? 3.0 : 2.5);
    EXPECT_EQ(ZaznamDialogu().Zobrazene.empty(), p.Prijato);
    s->Vyska = 2.5;
  }

  Vyber.Clear();
  tAltan* a = Pridej<tAltan>();
  // The gazebo carries its values from row to row. Walls of 3 are cut to the height of 2.5; with
  // the height left empty, walls of 2 fit; lowering the height to 1.5 with the walls left empty
  // keeps them at 2, as only typed walls are limited.
  for (const auto& [vyska, steny, ocekavane] : {std::tuple{"2,5", "3", 2.5}, {"", "2", 2.0}, {"1,5", "", 2.0}}) {
    TAltanForm f;
    f.Nastav(&Vyber, &Okno, false);
    EXPECT_EQ(Spust(f, [&](QDialog& d) {
                Edit(d, "eVyska")->setText(QString::fromUtf8(vyska));
                Edit(d, "eVyskaSten")->setText(QString::fromUtf8(steny));
                KlikniOk(d);
              }),
              mrOk);
    EXPECT_EQ(a->VyskaSten, ocekavane) << vyska << " " << steny;
  }

  Vyber.Clear();
  tJinaStavba* j = Pridej<tJinaStavba>();
  j->Sirka = 1234.5;
  TJinaStavbaForm f;
  f.Nastav(&Vyber, &Okno, false);
  // A value above a thousand is shown with a group separator, and the OK below must read that text
  // back as 1234.5.
  EXPECT_EQ(Edit(f, "eSirka")->text(), Format(QStringLiteral("%.3n"), {1234.5}));
  EXPECT_EQ(Spust(f, [](QDialog& d) {
              Edit(d, "eTloustkaStrechy")->setText(QStringLiteral("-0,1"));
              KlikniOk(d);
            }),
            mrOk);
  EXPECT_EQ(j->Sirka, 1234.5);
  EXPECT_EQ(j->TloustkaStrechy, 0.0);
}

// A material is chosen through its button's "Výběr materiálu": its OK gives the material
// to every selected building on the dialog's OK, its Storno leaves buildings of different
// walls with their own, and the materials not chosen stay as they were.
TEST_F(DialogyStaveb, AMaterialButtonOpensTheChooserWhoseChoiceReachesEveryBuilding) {
  tStavba* a = Pridej<tStavba>();
  tStavba* b = Pridej<tStavba>();
  a->MaterialSten->SetTextInt(3);
  b->MaterialSten->SetTextInt(5);
  const TAlphaColor strecha = a->MaterialStrechy->Barva1Bgra;
  // The cancelled run comes first, while the two buildings still have their different textures;
  // the confirmed run overwrites both.
  for (const bool vybrat : {false, true}) {
    SCOPED_TRACE(vybrat);
    TStavbaForm f;
    f.Nastav(&Vyber, &Okno, false);
    EXPECT_EQ(Spust(f, [&](QDialog& d) {
                NaplanujModalniKrok([&](QDialog& vyber) {
                  EXPECT_EQ(vyber.windowTitle(), QStringLiteral("Výběr materiálu"));
                  if (!vybrat) return StiskniEsc(vyber);
                  TfrMaterialFrame& ramec = *static_cast<TMaterialVyberForm&>(vyber).MatFrame;
                  // Switches the frame from a texture to a plain colour, which is why the type of
                  // the material is checked later along with the colour.
                  ramec.MatBarva->click();
                  ramec.tBarva1->NastavBarvaBgra(0xFF204080u);
                  QTest::mouseClick(vyber.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
                });
                auto* tlacitko = d.findChild<TfrMaterialUkazkaFrame*>(QStringLiteral("MatSten"))->btnMaterial;
                EXPECT_EQ(tlacitko->text(), QStringLiteral("Materiál stěn..."));
                // The chooser opens and closes within this click, so the OK on the next line
                // already belongs to the building dialog.
                QTest::mouseClick(tlacitko, Qt::LeftButton);
                KlikniOk(d);
              }),
              mrOk);
    for (const tStavba* s : {a, b}) {
      EXPECT_EQ(s->MaterialSten->Typ, vybrat ? tmBarva : tmTextInt);
      EXPECT_EQ(s->MaterialStrechy->Barva1Bgra, strecha);
    }
    if (vybrat) {
      EXPECT_EQ(a->MaterialSten->Barva1Bgra, 0xFF204080u);
      EXPECT_EQ(b->MaterialSten->Barva1Bgra, 0xFF204080u);
    } else {
      EXPECT_EQ(a->MaterialSten->TextInt, 3);
      EXPECT_EQ(b->MaterialSten->TextInt, 5);
    }
  }
}

TEST_F(DialogyStaveb, PergolasOfDifferentColoursKeepThem) {
  tPergola* a = Pridej<tPergola>();
  tPergola* b = Pridej<tPergola>();
  b->BarvaKonstrukce = 20, b->Base = 0.5;
  TPergolaForm f;
  f.Nastav(&Vyber, &Okno, false);
  // Colours 8 and 20 differ, and the colour box shows 255 for that. It must not be written to
  // either pergola on OK.
  EXPECT_EQ(f.eBarvaKonstrukce->Barva(), 255);
  EXPECT_TRUE(Edit(f, "eBase")->text().isEmpty());
  EXPECT_EQ(Spust(f, [](QDialog& d) { KlikniOk(d); }), mrOk);
  EXPECT_EQ(a->BarvaKonstrukce, 8);
  EXPECT_EQ(b->BarvaKonstrukce, 20);
  EXPECT_EQ(b->Base, 0.5);
}

// ---- the wall-object editor

class EditorObjektu : public DialogyStaveb {
protected:
  void SetUp() override {
    DialogyStaveb::SetUp();
    // The clipboard format is a global registered once and kept, so it is registered only if
    // nobody has done so yet.
    if (!CFObjektyNaZdi) CFObjektyNaZdi = ZaregistrujFormatSchranky(QStringLiteral("Tarvolin - okna"));
    // The outline has to be in place before the editor is loaded, as the editor works with the
    // length of the chosen side.
    PetMetru(Stavba);
    Editor.resize(900, 530);
    Editor.Nastav2(Projekt, &Stavba, &Stavba.ObjektyNaZdi, 2.5, 0, 0);
  }
  // The line of the object in the list selected and the object current.
  void VyberRadek(Integer aRadek) {
    Editor.eObjekty->setCurrentRow(aRadek);
    Editor.VyberObjektZeSeznamu();
  }
  // Declared before the editor, which is given a pointer to it: members are destroyed in reverse
  // order, so the building outlives the editor.
  tStavba Stavba{nullptr};
  TObjektNaZdiForm Editor;
};

TEST_F(EditorObjektu, PresetsRaiseAWindowAndPutADoorOnTheGround) {
  // A window is raised to at least 0.8 m, so 0.5 becomes 0.8 while 1.2 stays. A door goes to 0
  // from either height.
  for (const auto& [y, okno, dvere] : {std::tuple{0.5, 0.8, 0.0}, {1.2, 1.2, 0.0}}) {
    // This object never enters the editor's list, so the numbering gives 1 in both rows.
    tObjektNaZdi o;
    o.LevyDolniY = y;
    Editor.NastavOkno(o);
    EXPECT_EQ(o.LevyDolniY, okno);
    EXPECT_EQ(o.Nazev, QStringLiteral("Okno 1"));
    Editor.NastavDvere(o);
    EXPECT_EQ(o.LevyDolniY, dvere);
    EXPECT_EQ(o.Vyska, 2.0);
    EXPECT_EQ(o.PrickyPocetSvislych, 0);
  }
  // Changing the current object by a preset asks first.
  Editor.NovyObjekt(0);
  // The answer must be prepared before the call, which asks at once. No leaves the window at 0.8;
  // Yes turns it into a door on the ground.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  Editor.ZmenNaPredvolbu(1);
  EXPECT_EQ(Editor.PracObjektyNaZdi[0].LevyDolniY, 0.8);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  Editor.ZmenNaPredvolbu(1);
  EXPECT_EQ(Editor.PracObjektyNaZdi[0].LevyDolniY, 0.0);
  EXPECT_EQ(Editor.PracObjektyNaZdi[0].Nazev, QStringLiteral("Dveře 1"));
}

TEST_F(EditorObjektu, TheListsPopupGroupsItsCommandsAndTheButtonsShowTheCaptions) {
  QStringList nabidka;
  for (const QAction* a : Editor.eObjekty->actions()) nabidka << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(nabidka.join(QLatin1Char('|')),
            QStringLiteral("Okno|Dveře|Pruh|-|Vyjmout|Kopírovat|Vložit|Odstranit|-|Z archivu..."));
  QStringList tlacitka;
  // Buttons are found by the action they carry, so the test sees the caption actually displayed
  // and also that exactly one button has it.
  for (const QToolButton* b : Editor.findChildren<QToolButton*>())
    if (b->defaultAction() == Editor.DejAkci("aZArchivu")) tlacitka << b->text();
  EXPECT_EQ(tlacitka, QStringList{QStringLiteral("Z archivu...")});
  // With no object current the moves are off, but the archive and the centring stay on.
  ASSERT_EQ(Editor.AktObjekt, nullptr);
  EXPECT_FALSE(Editor.DejAkci("aZarovnatDoprava")->isEnabled());
  for (const char* a : {"aZArchivu", "aZarovnatVodorovneStred", "aZarovnatSvisleStred"})
    EXPECT_TRUE(Editor.DejAkci(a)->isEnabled()) << a;
}

TEST_F(EditorObjektu, CentringAndStretchingAlongTheSide) {
  Editor.NovyObjekt(0);
  ASSERT_EQ(Editor.DelkaStrany, 5.0);
  Editor.ZarovnatNaStred(0);
  // The window is 1.2 m wide on a side of 5 m, so (5 - 1.2) / 2 = 1.9.
  EXPECT_EQ(Editor.PracObjektyNaZdi[0].LevyDolniX, 1.9);
  Editor.Cislo("eSirka")->setText(QStringLiteral("6"));
  Editor.ZarovnatNaStred(0);
  // A width of 6 would centre at -0.5, but the position is held at the start of the side.
  EXPECT_EQ(Editor.PracObjektyNaZdi[0].LevyDolniX, 0.0);

  // A second window at 3.5: stretching the first to the right stops at it, moving the
  // second to the right brings it to the end of the side.
  Editor.Cislo("eSirka")->setText(QStringLiteral("1"));
  Editor.Cislo("eLevyDolniX")->setText(QStringLiteral("0,5"));
  Editor.NovyObjekt(0);
  Editor.Cislo("eLevyDolniX")->setText(QStringLiteral("3,5"));
  // The second argument is the direction, true for right; the third stretches instead of moving.
  // The window of 1.2 m ends at 5 when it starts at 3.8.
  Editor.RoztahniNeboPosun(0, true, false);
  EXPECT_DOUBLE_EQ(Editor.AktObjekt->LevyDolniX, 3.8);
  VyberRadek(0);
  Editor.RoztahniNeboPosun(0, true, true);
  // From 0.5 to the neighbour at 3.8 leaves a width of 3.3.
  EXPECT_DOUBLE_EQ(Editor.AktObjekt->Sirka, 3.3);
  // Now touching its neighbour: no room to move on.
  Editor.RoztahniNeboPosun(0, true, false);
  EXPECT_DOUBLE_EQ(Editor.AktObjekt->LevyDolniX, 0.5);
  Editor.RoztahniNeboPosun(0, false, false);
  EXPECT_DOUBLE_EQ(Editor.AktObjekt->LevyDolniX, 0.0);
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
}

TEST_F(EditorObjektu, DraggingMovesInTenthsOnlyPastFourPixels) {
  Editor.NovyObjekt(0);
  Editor.show();
  // The preview gets its real size only once the layout has been processed; without that the pixel
  // positions below would be computed for a different canvas.
  QApplication::processEvents();
  tPlatno& p = Editor.frNahledStrana->Platno;
  Editor.frNahledStrana->PrepocitejPlatno();
  Integer px = 0, py = 0;
  // Turns a point in metres into pixels. It lies inside the new window, which starts at 1.0 and
  // 0.8, so the press takes hold of it.
  p.TransMonXy(1.5, 1.5, px, py);
  Editor.StranaStisk(Qt::LeftButton, {px, py});
  Editor.StranaPohyb(Qt::LeftButton, {px + 3, py - 3});
  EXPECT_EQ(Editor.AktObjekt->LevyDolniX, 1.0);
  EXPECT_EQ(Editor.AktObjekt->LevyDolniY, 0.8);
  EXPECT_FALSE(Editor.StranaTahne);
  Editor.StranaPohyb(Qt::LeftButton, {px + 5, py});
  EXPECT_TRUE(Editor.StranaTahne);
  // Five pixels to the right, written with one decimal.
  const Double x = Editor.AktObjekt->LevyDolniX;
  // Five pixels divided by the pixels per metre give the shift. At 50 pixels per metre, for
  // example, it would be 0.1 and the window would move to 1.1.
  EXPECT_NEAR(x, std::round((1.0 + 5 / p.fKX) * 10) / 10, 1e-9);
  EXPECT_EQ(Editor.AktObjekt->LevyDolniY, 0.8);
  Editor.StranaUvolneni();
  // The button is still reported as pressed, but after the release the movement no longer belongs
  // to a drag.
  Editor.StranaPohyb(Qt::LeftButton, {px + 50, py});
  EXPECT_EQ(Editor.AktObjekt->LevyDolniX, x);
}

TEST_F(EditorObjektu, PastingKeepsNameAndPlaceAndADamagedBlockIsRefused) {
  Editor.NovyObjekt(2);
  Editor.Cislo("eLevyDolniX")->setText(QStringLiteral("2,2"));
  Editor.Kopirovat();
  // Changing the side before pasting shows which values are kept: name and position come from the
  // copy, the side from the editor.
  Editor.VyberStranu(1);
  Editor.Vlozit();
  ASSERT_EQ(Editor.PracObjektyNaZdi.Count(), 2);
  const tObjektNaZdi& vlozeny = *Editor.AktObjekt;
  EXPECT_EQ(vlozeny.Nazev, QStringLiteral("Pruh 1"));
  EXPECT_EQ(vlozeny.LevyDolniX, 2.2);
  EXPECT_EQ(vlozeny.Bod, 1);

  // The block ends right after these three values, nine bytes in all, so reading the object data
  // runs past its end and throws.
  TMemoryStream poskozeny;
  poskozeny.WriteValue<int32_t>(0);
  poskozeny.WriteValue<uint8_t>(0);
  poskozeny.WriteValue<int32_t>(1000);
  ZkopirujProudDoSchranky(CFObjektyNaZdi, poskozeny);
  EXPECT_THROW(Editor.Vlozit(), EReadError);
  // The failed paste must not leave a half-read object in the list.
  EXPECT_EQ(Editor.PracObjektyNaZdi.Count(), 2);
}

TEST_F(EditorObjektu, OkWritesTheSortedCopyBackAndStornoNothing) {
  // Added in the wrong order on purpose, side 1 before side 0, so that sorting is visible.
  Stavba.ObjektyNaZdi.Pridej(NoveOkno("Okno 2", 1, 0.5), 0);
  Stavba.ObjektyNaZdi.Pridej(NoveOkno("Okno 1", 0, 2.0), 0);
  {
    TObjektNaZdiForm e;
    e.Nastav2(Projekt, &Stavba, &Stavba.ObjektyNaZdi, 2.5, 0, 0);
    e.NovyObjekt(1);
    // No step is scheduled for this run and it ends as cancelled. The door added above disappears
    // with the editor's copy, and the building keeps even its unsorted order.
    EXPECT_EQ(SpustModalne(e), mrCancel);
  }
  ASSERT_EQ(Stavba.ObjektyNaZdi.Count(), 2);
  EXPECT_EQ(Stavba.ObjektyNaZdi[0].Nazev, QStringLiteral("Okno 2"));
  TObjektNaZdiForm e;
  e.Nastav2(Projekt, &Stavba, &Stavba.ObjektyNaZdi, 2.5, 0, 0);
  NaplanujModalniKrok([](QDialog& d) { KlikniOk(d); });
  EXPECT_EQ(SpustModalne(e), mrOk);
  // The side decides the order before the position along it: the window at 2.0 on side 0 precedes
  // the one at 0.5 on side 1.
  EXPECT_EQ(Stavba.ObjektyNaZdi[0].Nazev, QStringLiteral("Okno 1"));
  EXPECT_EQ(Stavba.ObjektyNaZdi[1].Nazev, QStringLiteral("Okno 2"));
}

// Needs no project, as the frame is tested alone. The empty rectangle is widened by the margin of
// 1 on each side, giving -1 to 1 instead of a zero size.
TEST(NahledFrame, ZoomStaysWithinItsLimitsAndAnEmptyRectangleShowsTheMargin) {
  TfrNahledFrame f;
  f.resize(239, 216);
  f.NASTAV_ROZMERY(nullptr, 0, 0, 0, 0, 1);
  EXPECT_EQ(f.Obalka.x1, -1);
  EXPECT_EQ(f.Obalka.y2, 1);
  // Far more clicks than needed, so the zoom must stop at its limits of 100 and 0.1 exactly.
  for (int i = 0; i < 100; ++i) f.aZvetsit->click();
  EXPECT_EQ(f.MKoef, 100);
  for (int i = 0; i < 200; ++i) f.aZmensit->click();
  EXPECT_EQ(f.MKoef, 0.1);
  // The scroll bar is moved away first, so that the command has to restore the position as well as
  // the zoom.
  f.HorizScroll->setValue(15000);
  f.aLupaAkorat->click();
  EXPECT_EQ(f.MKoef, 1);
  EXPECT_EQ(f.HorizScroll->value(), f.hs);
}
