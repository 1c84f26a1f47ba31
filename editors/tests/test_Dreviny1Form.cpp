// The plant record editor driven as a user would: a record shown, controls set, OK,
// Storno or a move, and the databank record and the note read back.
#include "editors/Dreviny1Form.h"

#include "core/Datumy.h"
#include "core/Slozky.h"
#include "plantlook/ModelStromuDefinice.h"
#include "databanks/Dreviny.h"
#include "databanks/NoveKresbyCache.h"
#include "databanks/VlastniUdajeORostlinach.h"
#include "databanks/tests/KvetinaVd2Testu.h"
#include "editors/StrankyDrevin.h"
#include "editors/tests/DatabankaOkna.h"
#include "gl3d/KontextGl.h"
#include "plantlook/ModelStromuForm.h"
#include "plantlook/NoveKresbyVyberForm.h"
#include "plantlook/VzhledKvetinyForm.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/MrizkaBarev.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Opens the plant record editor on records of a test databank and checks what its closing leaves
// behind. Uprav copies a record into fZaznam, loads it into the form, queues the caller's step and
// runs the form modal, so the step acts on the live dialog and must itself lead to OK, Storno or a
// move. Afterwards Ulozena and Poznamka read the record and the note back from the shared databank
// and notes, not from the form. The same form serves repeated calls within a test, so state left
// by one editing session would show in the next.
class Dreviny1Form : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    // The global notes are parked in fPoznamky and replaced by an empty set, so that a test starts
    // without notes and TearDown can hand the former ones back.
    fPoznamky = std::move(VlastniUdajeORostlinach);
    VlastniUdajeORostlinach = std::make_unique<tVlastniUdajeORostlinach>();
  }
  void TearDown() override { VlastniUdajeORostlinach = std::move(fPoznamky); }

  // Edits plant aRost: runs aKrok in the shown dialog and answers how it closed.
  TModalResult Uprav(Integer aRost, std::function<void(TDreviny1Form&)> aKrok, bool aNova = false) {
    // The record is copied into a member, which leaves the databank untouched until the editor
    // saves.
    Dreviny->RStrom(aRost, fZaznam);
    // A new record is given the position just past the last one, so aRost then merely supplies the
    // starting values. The -1 says that no plant's position is passed as the source of a copy.
    f.Nastav(fZaznam, aNova ? Dreviny->PocetPolozekCelkem() : aRost, -1, aNova);
    NaplanujModalniKrok([this, aKrok = std::move(aKrok)](QDialog&) { aKrok(f); });
    return f.ShowModal();
  }
  static const tDrevina& Ulozena(Integer aRost) { return *Dreviny->RStrom_P(aRost); }
  static QString Poznamka(Integer aRost) {
    const tVlastniUdajORostline* u = VlastniUdajeORostlinach->DejUdaj(Ulozena(aRost));
    return u ? u->Popis : QStringLiteral("<none>");
  }

  tDatabankaOkna Databanka;
  std::unique_ptr<tVlastniUdajeORostlinach> fPoznamky;
  tDrevina fZaznam = PrazdnaDrevina();
  TDreviny1Form f;
};

}  // namespace

TEST_F(Dreviny1Form, CaptionNamesTheKindOnce) {
  tDrevina trvalka = *Dreviny->RStrom_P(roAster), drevina = *Dreviny->RStrom_P(roAcer);
  f.Nastav(trvalka, roAster, -1, false);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Vlastnosti rostliny (trvalka/tráva)"));
  EXPECT_FALSE(f.Pages->isTabVisible(0));
  EXPECT_TRUE(f.Pages->isTabVisible(4));
  EXPECT_TRUE(f.Pages->isTabVisible(f.Pages->indexOf(f.pgTrvVzhled)));
  EXPECT_TRUE(f.aTrvalkyVybratVzhled->isEnabled());
  // The same form now switches from a perennial to a woody plant. Each page and action hidden or
  // shown for the first kind has to be set again, and the caption must be rebuilt, not extended
  // with a second kind.
  f.Nastav(drevina, roAcer, -1, false);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Vlastnosti rostliny (dřevina)"));
  EXPECT_TRUE(f.Pages->isTabVisible(0));
  EXPECT_FALSE(f.Pages->isTabVisible(f.Pages->indexOf(f.pgTrvVzhled)));
  EXPECT_FALSE(f.aTrvalkyVybratVzhled->isEnabled());
}

TEST_F(Dreviny1Form, OkWithNothingChangedWritesNothing) {
  for (Integer r : {roAcer, roAster}) {
    // A copy is needed, as Ulozena returns a reference into the databank and would show any change
    // on both sides of the comparison.
    const tDrevina pred = Ulozena(r);
    // OK without a change closes as mrCancel, so a caller does not take it for a save. The byte
    // comparison that follows also catches changes, such as a new date stamp, in fields that no
    // other check reads.
    EXPECT_EQ(Uprav(r, [](TDreviny1Form& d) { d.aOkExecute(); }), mrCancel) << r;
    EXPECT_EQ(std::memcmp(&pred, &Ulozena(r), sizeof pred), 0) << r;
  }
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
}

TEST_F(Dreviny1Form, PagesShowAndTakeTheirValues) {
  tDrevina z = *Dreviny->RStrom_P(roTilia);
  // These two stored values do not survive editing: Sortiment 6 shows the first choice and is
  // saved as 1, and Typ 7 shows the conifer button and is saved as 0.
  z.Cha.Sortiment = 6;
  z.Cha.Typ = 7;
  // Temperatures are kept in hundredths of a degree, so -1550 appears as "-15,5" and must come
  // back unchanged.
  z.Nar.MinT = -1550;
  // Each use takes two bits, four uses to a byte: number 8 falls into bits 0-1 of byte 2. The
  // neighbouring use set through the dialog must leave these bits alone.
  z.Pou.Nastav(8, 2);
  Dreviny->WStrom(roTilia, z);
  QString zobrazeno[3];
  EXPECT_EQ(Uprav(roTilia,
                  [&](TDreviny1Form& d) {
                    zobrazeno[0] = d.zSortiment[0]->isChecked() ? "základní" : "?";
                    // An altitude of 0 is shown as an empty field, hence nothing before the bar in
                    // the expected text, and the empty field is saved as 0 again.
                    zobrazeno[1] = d.nNadmOd->text() + "|" + d.nMinTepl->text();
                    zobrazeno[2] = d.zJehlic->isChecked() ? "jehličnan" : "?";
                    SnimekOkna(d, "-editor.png");
                    // Lengths are typed in metres with a decimal comma and stored in centimetres:
                    // "2,5" becomes 250.
                    d.zVyska->setText(QStringLiteral("2,5"));
                    // The field accepts a sum: 1+1 gives 2 metres, stored as 200.
                    d.zSirka->setText(QStringLiteral("1+1"));
                    // Qt::Checked has the value 2, the same number that ends up in the two bits of
                    // this use: 2 shifted by two is 0b1000, and with the 0b10 already there it
                    // makes 0b1010.
                    d.findChild<QCheckBox*>(QStringLiteral("pNadoby"))->setCheckState(Qt::Checked);
                    // Each soil is one bit, so box 4 alone gives 16.
                    d.Stanoviste->nPuda[4]->setChecked(true);
                    d.aOkExecute();
                  }),
            mrOk);
  EXPECT_EQ(zobrazeno[0], QStringLiteral("základní"));
  EXPECT_EQ(zobrazeno[1], QStringLiteral("|-15,5"));
  EXPECT_EQ(zobrazeno[2], QStringLiteral("jehličnan"));
  const tDrevina& u = Ulozena(roTilia);
  EXPECT_EQ(u.Cha.Sortiment, 1);
  EXPECT_EQ(u.Cha.Typ, 0);
  EXPECT_EQ(u.Cha.Vyska, 250);
  EXPECT_EQ(u.Cha.Sirka, 200);
  EXPECT_EQ(u.Nar.MinT, -1550);
  EXPECT_EQ(u.Nar.NadmOd, 0);
  EXPECT_EQ(u.Pou.p[2], 0b1010) << "Nádoby 2 in bits 2-3, Skalky kept in bits 0-1";
  EXPECT_EQ(u.Nar.Puda, 16);
}

TEST_F(Dreviny1Form, RefusesWhatTheFieldsCannotHold) {
  struct tPripad {
    const char* Edit;
    const char* Text;
    const char* Zprava;
  };
  // The limits come from the stored type: 327,67 metres is 32767 centimetres, the largest signed
  // 16-bit value, and the age has the full signed 16-bit range. An empty age is refused as a
  // malformed number, not read as 0.
  const tPripad pripady[] = {
      {"dLat", " ", "Zadejte vědecký název rostliny."},
      {"zVyska", "-1", "Vámi zadaná hodnota (-1) je mimo povolený rozsah (0 - 327,67)."},
      {"zSirka", "400", "Vámi zadaná hodnota (400) je mimo povolený rozsah (0 - 327,67)."},
      {"zVek", "70000", "Vámi zadaná hodnota (70000) je mimo povolený rozsah (-32768 - 32767)."},
      {"zVek", "", "Hodnota (celé číslo) je chybně zadána."},
  };
  const tDrevina pred = Ulozena(roAcer);
  for (const tPripad& p : pripady) {
    // Emptied for each case, so that the first text belongs to this refusal; the question asked by
    // the cancel below comes after it.
    ZaznamDialogu().Vymaz();
    bool otevreny = false;
    Uprav(roAcer, [&](TDreviny1Form& d) {
      d.findChild<QLineEdit*>(QString::fromLatin1(p.Edit))->setText(QString::fromLatin1(p.Text));
      d.btnOk->click();
      // Noted right after the click: a refused OK must leave the dialog open with the user's input
      // still in it.
      otevreny = d.isVisible();
      // The rejected text still counts as a change, so cancelling asks for confirmation, and the
      // answer has to be prepared beforehand.
      ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
      d.aStornoExecute();
    });
    EXPECT_TRUE(otevreny) << p.Edit;
    ASSERT_FALSE(ZaznamDialogu().Texty().isEmpty()) << p.Edit;
    EXPECT_EQ(ZaznamDialogu().Texty()[0], QString::fromUtf8(p.Zprava)) << p.Edit;
  }
  EXPECT_EQ(std::memcmp(&pred, &Ulozena(roAcer), sizeof pred), 0);
}

// What the user confirmed is in the files at once, not first when the program ends: a
// crash or a kill afterwards loses nothing. Fresh readers of the files find the record
// and its note.
TEST_F(Dreviny1Form, AConfirmedRecordIsInTheDatabankFileAtOnce) {
  EXPECT_EQ(Uprav(roTilia,
                  [](TDreviny1Form& d) {
                    d.zVyska->setText(QStringLiteral("7,5"));
                    d.ePopis->setPlainText(QStringLiteral("u plotu"));
                    d.aOkExecute();
                  }),
            mrOk);
  // A second databank object is built from the file, so the comparison sees what was written and
  // not what the running program holds in memory.
  const tDreviny zDisku(Dreviny->NazevSouboru());
  ASSERT_EQ(zDisku.PocetPolozekCelkem(), Dreviny->PocetPolozekCelkem());
  EXPECT_EQ(zDisku.RStrom_P(roTilia)->Cha.Vyska, 750);
  // Comparing the whole record shows that the file holds everything the memory does, not just the
  // height that was typed.
  EXPECT_EQ(std::memcmp(zDisku.RStrom_P(roTilia), &Ulozena(roTilia), sizeof(tDrevina)), 0);
  tVlastniUdajeORostlinach poznamky;
  poznamky.Nacti(SouborPoznamekKRostlinam());
  const tVlastniUdajORostline* u = poznamky.DejUdaj(Ulozena(roTilia));
  ASSERT_TRUE(u) << SouborPoznamekKRostlinam().toStdString();
  EXPECT_EQ(u->Popis, Poznamka(roTilia));
  // The start is compared because the saved note may carry a line end after the typed text; the
  // exact ending is covered by the test of notes.
  EXPECT_TRUE(u->Popis.startsWith(QStringLiteral("u plotu")));
  // The databank stays usable, and the next confirmation is saved too.
  EXPECT_EQ(Uprav(roAcer,
                  [](TDreviny1Form& d) {
                    d.zVyska->setText(QStringLiteral("3"));
                    d.aOkExecute();
                  }),
            mrOk);
  // Read from the file once more, for another plant, to show that the first save left the databank
  // able to write again.
  EXPECT_EQ(tDreviny(Dreviny->NazevSouboru()).RStrom_P(roAcer)->Cha.Vyska, 300);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
}

TEST_F(Dreviny1Form, NoteAloneSavesAndBlanksDeleteIt) {
  EXPECT_EQ(Uprav(roAcer,
                  [](TDreviny1Form& d) {
                    // Trailing empty lines are dropped and a single line end is stored: three line
                    // feeds after the text become one "\r\n".
                    d.ePopis->setPlainText(QStringLiteral("pod oknem\n\n\n"));
                    d.aOkExecute();
                  }),
            mrOk);
  EXPECT_EQ(Poznamka(roAcer), QStringLiteral("pod oknem\r\n"));
  // The note lives outside the plant record, yet changing it alone also stamps the record with
  // today's date.
  EXPECT_EQ(Ulozena(roAcer).ZmenilDne, DnesniDatum());
  // A lone empty line stays in the memo; blanks delete the note.
  QString memo;
  EXPECT_EQ(Uprav(roAcer,
                  [&](TDreviny1Form& d) {
                    // The stored line end is taken off again for display, so opening and closing
                    // the editor does not make the note grow.
                    EXPECT_EQ(d.ePopis->toPlainText(), QStringLiteral("pod oknem"));
                    d.ePopis->setPlainText(QStringLiteral("\n"));
                    d.PrevezmiZmeny(d.w);
                    memo = d.ePopis->toPlainText();
                    d.ePopis->setPlainText(QStringLiteral("   "));
                    d.aOkExecute();
                  }),
            mrOk);
  EXPECT_EQ(memo, QString());
  EXPECT_EQ(Poznamka(roAcer), QStringLiteral("<none>"));
}

TEST_F(Dreviny1Form, MovesSaveFirstAndDoNothingOnANewRecord) {
  // A move on an unchanged record saves nothing and closes as mrCancel, the same result as a real
  // cancel. Whoever opened the editor has to look at PosunVDatabance to learn that a neighbour is
  // wanted: -1 for up, 1 for down.
  EXPECT_EQ(Uprav(roTilia, [](TDreviny1Form& d) { d.aPosunNahoru->trigger(); }), mrCancel);
  EXPECT_EQ(f.PosunVDatabance, -1);
  EXPECT_EQ(Uprav(roTilia,
                  [](TDreviny1Form& d) {
                    d.zVek->setText(QStringLiteral("90"));
                    // The key is sent to an edit field, not to the window: Page Down there has to
                    // act as a move, and the age just typed must be saved before the editor
                    // closes.
                    QTest::keyClick(d.zVek, Qt::Key_PageDown);
                  }),
            mrOk);
  EXPECT_EQ(f.PosunVDatabance, 1);
  EXPECT_EQ(Ulozena(roTilia).Cha.Vek, 90);
  // A new record: the moves are off and Page Up in the memo only moves the caret.
  bool povoleno = true;
  EXPECT_EQ(Uprav(
                roTilia,
                [&](TDreviny1Form& d) {
                  povoleno = d.aPosunNahoru->isEnabled() || d.aPosunDolu->isEnabled();
                  QTest::keyClick(d.zVek, Qt::Key_PageUp);
                  EXPECT_TRUE(d.isVisible());
                  d.Pages->setCurrentWidget(d.pgPoznamky);
                  // The text is three characters long, so the caret at the end stands at position
                  // 3; any smaller position afterwards proves that Page Up reached the memo and
                  // did not leave the record.
                  d.ePopis->setPlainText(QStringLiteral("a\nb"));
                  d.ePopis->moveCursor(QTextCursor::End);
                  d.ePopis->setFocus();
                  QTest::keyClick(d.ePopis, Qt::Key_PageUp);
                  EXPECT_TRUE(d.isVisible());
                  EXPECT_LT(d.ePopis->textCursor().position(), 3);
                  // The memo text is a change, so cancelling the new record asks first. The count
                  // at the end of the test confirms that nothing was appended.
                  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
                  d.aStornoExecute();
                },
                true),
            mrCancel);
  EXPECT_FALSE(povoleno);
  EXPECT_EQ(Dreviny->PocetPolozekCelkem(), roPocet);
}

TEST_F(Dreviny1Form, CancelAsksAndRestoreBringsBackTheRecordNotTheNote) {
  EXPECT_EQ(Uprav(roTilia,
                  [](TDreviny1Form& d) {
                    d.zVyska->setText(QStringLiteral("3"));
                    // Answering No returns to the editor with the input intact, so the OK that
                    // follows still saves the height of 3 metres.
                    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
                    d.aStornoExecute();
                    EXPECT_TRUE(d.isVisible());
                    d.aOkExecute();
                  }),
            mrOk);
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList({QStringLiteral("Opravdu chcete zrušit provedené změny?")}));
  EXPECT_EQ(Ulozena(roTilia).Cha.Vyska, 300);

  // Copied by value, because the record in the databank is written again before the comparison.
  const tTvar koruna = Ulozena(roTilia).Cha.Koruna;
  EXPECT_EQ(Uprav(roTilia,
                  [](TDreviny1Form& d) {
                    d.zVyska->setText(QStringLiteral("5"));
                    // The crown is changed directly in d.w, with no control involved, so restoring
                    // must bring back the whole record and not just refill the fields.
                    d.w.Cha.Koruna.x[0] = 77;
                    d.ePopis->setPlainText(QStringLiteral("nová"));
                    // Takes the fields over into d.w before the restore, so the restore is tested
                    // against changes already accepted and not merely typed.
                    d.PrevezmiZmeny(d.w);
                    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
                    d.aVratitZmenyExecute();
                    // Restoring goes back to the state at opening, which is the 3 metres saved by
                    // the first part of the test. The note is kept apart from the record and stays
                    // as typed, so it alone makes the following OK a save.
                    EXPECT_EQ(d.zVyska->text(), QStringLiteral("3"));
                    EXPECT_EQ(d.ePopis->toPlainText(), QStringLiteral("nová"));
                    d.aOkExecute();
                  }),
            mrOk);
  EXPECT_EQ(Ulozena(roTilia).Cha.Vyska, 300);
  EXPECT_EQ(std::memcmp(&Ulozena(roTilia).Cha.Koruna, &koruna, sizeof koruna), 0);
  EXPECT_EQ(Poznamka(roTilia), QStringLiteral("nová\r\n"));
}

TEST_F(Dreviny1Form, AgeSetsTheGrowthCurvesAges) {
  Uprav(roTilia, [](TDreviny1Form& d) {
    d.zVek->setText(QStringLiteral("25"));
    // Called directly, it takes the typed age and spreads it over ten growth steps. For 25 the
    // first five steps are 2 years and the last five are 3, as 5 x 2 + 5 x 3 = 25, so the last
    // value equals the age.
    d.PrevezmiRozmery();
    EXPECT_EQ(d.stari, (tVekyRustoveKrivky{2, 4, 6, 8, 10, 13, 16, 19, 22, 25}));
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
    d.aStornoExecute();
  });
}

// Without OpenGL (ctest runs this once more on Qt's offscreen platform without GLX) the
// old drawing's preview cannot be drawn: the editor tells so once, and painting it again
// tells nothing more, where every paint used to raise the message anew, each box
// repainting the preview beneath it and raising the next.
TEST_F(Dreviny1Form, WithoutOpenGlThePreviewTellsItsFailureOnce) {
  // The failure can be provoked only where no OpenGL context can be created, so a machine with a
  // working one skips the test.
  if (tObjektOpengl(1, 1).Pripraveno()) GTEST_SKIP() << "OpenGL works here";
  Dreviny->RStrom(roAcer, fZaznam);
  f.Nastav(fZaznam, roAcer, -1, false);
  // The window goes through showing and painting without appearing on the screen.
  f.setAttribute(Qt::WA_DontShowOnScreen);
  f.show();
  // Each grab forces a full paint, so three of them would give three messages if the failure were
  // not remembered.
  for (int i = 0; i < 3; ++i) f.grab();
  f.hide();
  ASSERT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
  EXPECT_TRUE(ZaznamDialogu().Zobrazene[0].Text.contains(QStringLiteral("OpenGL")));
}

TEST(MixBarevTrvalky, SharesFollowTheIntensity) {
  struct tPripad {
    Integer Intenzita;
    bool Kombinovat;
    std::array<Byte, 5> Barvy;
    std::vector<Byte> Podily;
  };
  // The first two shares are followed by the flower colours. At intensity 60 the flowers take
  // everything; at -40 they get nothing, and the first two split 92 to 8. Combined, the flowers'
  // part is divided by the number of swatches in use: 100 / 3 gives 33 each, and at intensity 0
  // the remaining 40 gives 13 each. Whole-number division may leave the sum at 99, and an empty
  // swatch gets 0.
  const tPripad pripady[] = {
      {60, false, {14, 0, 0, 0, 0}, {0, 0, 100}},
      {-40, false, {14, 0, 0, 0, 0}, {92, 8, 0}},
      {60, true, {14, 20, 0, 30, 0}, {0, 0, 33, 33, 0, 33, 0}},
      {0, true, {14, 20, 0, 30, 0}, {55, 5, 13, 13, 0, 13, 0}},
  };
  for (const tPripad& p : pripady)
    EXPECT_EQ(MixBarevTrvalky(2, p.Barvy, p.Kombinovat, p.Intenzita, 0).Podily, p.Podily) << p.Intenzita;
  // Combining off: the swatch changed last, or "Barva 1" when that one is empty.
  EXPECT_EQ(MixBarevTrvalky(2, {14, 20, 0, 0, 0}, false, 0, 1).Barvy.back(), DejBarvuPalety(20));
  // Swatch 2 is empty here, so the first one, with colour 14, takes its place.
  EXPECT_EQ(MixBarevTrvalky(2, {14, 20, 0, 0, 0}, false, 0, 2).Barvy.back(), DejBarvuPalety(14));
}

TEST_F(Dreviny1Form, ASavedCopyTakesOverTheModelOfItsPlant) {
  const QString puvodni = SlozkaDat;
  SlozkaDat = DocasnaSlozkaTestu() + QStringLiteral("kopie-modelu/");
  // Leftovers of an earlier run are removed, because QFile::copy refuses to overwrite an existing
  // file and an old copy of a model would make the result look right.
  QDir(SlozkaDat).removeRecursively();
  QDir().mkpath(SlozkaDat + QStringLiteral("Modely01"));
  // The lime tree's own model: one of the shipped models under its id.
  ASSERT_TRUE(QFile::copy(SlozkaDatSestaveni() + QStringLiteral("../Modely00/00000001.dat"),
                          SlozkaDat + QStringLiteral("Modely01/") +
                              tModelStromuDefinice::NazevSouboruSModelem(0, roTilia + 1)));
  // One plant has a model file of its own and the other has none. The second case shows that
  // saving still succeeds and creates no file.
  for (const auto& [vzor, model] : {std::pair{roTilia, true}, std::pair{roBetulaVlastni, false}}) {
    tDrevina kopie = Ulozena(vzor);
    // The author and the number differ from those of the source, so the copy's model belongs under
    // a file name of its own.
    kopie.Zadal = 9;
    kopie.Cislo = static_cast<Word>(100 + vzor);
    // The third argument is the position of the source plant, which the editor needs to find the
    // model when the record is saved.
    f.Nastav(kopie, Dreviny->PocetPolozekCelkem(), vzor, true);
    NaplanujModalniKrok([](QDialog& d) {
      auto& e = dynamic_cast<TDreviny1Form&>(d);
      e.dLat->setText(e.dLat->text() + QStringLiteral(" 'Kopie'"));
      e.aOkExecute();
    });
    EXPECT_EQ(f.ShowModal(), mrOk);
    // The source position is cleared by the save, so a later save from the same form does not copy
    // the model again.
    EXPECT_EQ(f.PolozkaZkopirovanaZPoradi, -1);
    EXPECT_EQ(QFile::exists(SlozkaDat + QStringLiteral("Modely01/") + tModelStromuDefinice::NazevSouboruSModelem(kopie)),
              model)
        << vzor;
  }
  SlozkaDat = puvodni;
}

TEST_F(Dreviny1Form, The3DModelIsEditedForTheSavedRecordOnly) {
  // Shown for the plant as saved; with changes only once they are saved.
  struct {
    const char* Vyska;
    tTlacitko Odpoved;
    bool Editor;
    SmallInt UlozenaVyska;
  } const pripady[] = {{"12", tTlacitko::Ne, true, 1200}, {"5", tTlacitko::Ne, false, 1200}, {"5", tTlacitko::Ano, true, 500}};
  // The cases run in this order on one databank. "12" equals the saved height, so no question is
  // asked and the editor opens. "5" answered with No opens nothing and leaves 1200; answered with
  // Yes it saves 500 first, and the model editor then shows that height.
  for (const auto& p : pripady) {
    ZaznamDialogu().Vymaz();
    bool editor = false;
    SmallInt vyskaVEditoru = 0;
    Uprav(roTilia, [&](TDreviny1Form& d) {
      d.zVyska->setText(QString::fromLatin1(p.Vyska));
      NaplanujModalniKrok([&](QDialog& m) {
        auto& e = dynamic_cast<TModelStromuForm&>(m);
        // The model editor must be locked to this plant as well as showing it, since it was opened
        // for one particular record.
        editor = e.NesmiZmenitRostlinu && e.Drevinap && e.Drevinap->Cislo == Ulozena(roTilia).Cislo;
        vyskaVEditoru = e.Drevinap ? e.Drevinap->Cha.Vyska : 0;
        StiskniEsc(m);
      });
      ZaznamDialogu().NastavOdpovedi({p.Odpoved});
      d.aModel3D->trigger();
      // With the save refused no dialog opens and the queued step is still waiting; it has to be
      // dropped, or the next dialog would run it.
      if (!p.Editor) ZrusModalniKroky();
      // Prepared for every case, though the question comes only when unsaved changes remain.
      ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
      d.aStornoExecute();
    });
    EXPECT_EQ(editor, p.Editor) << p.Vyska;
    EXPECT_EQ(Ulozena(roTilia).Cha.Vyska, p.UlozenaVyska) << p.Vyska;
    if (p.Editor) EXPECT_EQ(vyskaVEditoru, p.UlozenaVyska) << p.Vyska;
    EXPECT_EQ(ZaznamDialogu().Texty().contains(QStringLiteral(
                  "Než budete pokračovat, musí být uloženy právě provedené změny. Mohu změny uložit?")),
              QByteArray(p.Vyska) == "5")
        << p.Vyska;
  }
}

namespace {

// The editor with the shipped new-style drawings registered and two flower drawings,
// 0x2A and 0x2B, in the drawing folder.
class Dreviny1Form3D : public Dreviny1Form {
protected:
  void SetUp() override {
    // The base fixture goes first here and last in TearDown, so the drawings are set up and
    // released while the databank and the notes of the test are in place.
    Dreviny1Form::SetUp();
    NoveKresby().NastavZakladniSlozku(SlozkaDatSestaveni() + QStringLiteral("../Textury/"));
    // A smaller loading size is set for these tests; TearDown returns it to 1024, as the store of
    // drawings is shared.
    NoveKresby().SetNacitatVelikost(256);
    for (Integer id : IdyDodavanychNovychKreseb()) NoveKresby().DefinujKresbu(id);
    const QString slozka = DocasnaSlozkaTestu() + QStringLiteral("kvetiny-editoru/");
    QDir().mkpath(slozka);
    // The file name is made from the drawing's id, so the chooser can find the two drawings in the
    // folder by their names alone.
    for (Cardinal id : {0x2Au, 0x2Bu}) ZapisKvetinuVd2(slozka + KodKresbyVdf2(id) + QStringLiteral(".vd2"));
    KresbyVdf2().NastavSlozku(slozka);
  }
  void TearDown() override {
    KresbyVdf2().NastavSlozku(QString());
    NoveKresby().SetNacitatVelikost(1024);
    NoveKresby().OdstranNacteneKresby();
    Dreviny1Form::TearDown();
  }
};

// How many pixels of the widget differ from its top-left one.
int PixeluMimoPozadi(QWidget& aPrvek) {
  // Grabbing renders the widget anew, so the count reflects its present state. The top left pixel
  // is taken as background: 0 means one plain colour, and callers ask for more than 500 to tell a
  // picture from a few stray pixels.
  const QImage obraz = aPrvek.grab().toImage();
  int pocet = 0;
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x) pocet += obraz.pixel(x, y) != obraz.pixel(0, 0);
  return pocet;
}

}  // namespace

TEST_F(Dreviny1Form3D, TheNewDrawingIsChosenForThePlantAsShownAndSaved) {
  // Index 5 has to match the cell picked below, column 0 of row 1, which holds when the chooser
  // lays the drawings out five to a row.
  const Integer zvolena = IdyDodavanychNovychKreseb()[5];
  TNoveKresbyVyberForm* vyber = nullptr;
  Integer vyskaVVyberu = 0;
  EXPECT_EQ(Uprav(roTilia,
                  [&](TDreviny1Form& d) {
                    EXPECT_EQ(PixeluMimoPozadi(*d.imgNovaKresba), 0);
                    // A crown and leaves for the drawing to show.
                    d.w.Cha.Koruna = {5, {40, 90, 100, 85, 35}, {3, 20, 40, 60, 72}};
                    // Without a crown and leaves there would be too little to paint for the pixel
                    // check after the choice.
                    std::fill(std::begin(d.w.Cha.kListy), std::end(d.w.Cha.kListy), Byte(46));
                    d.zVyska->setText(QStringLiteral("3"));
                    NaplanujModalniKrok([&](QDialog& v) {
                      vyber = &dynamic_cast<TNoveKresbyVyberForm&>(v);
                      // The height typed but not yet saved has to reach the chooser: "3" metres
                      // gives 300, while -1 would mean that no plant was handed over.
                      vyskaVVyberu = vyber->fDrevinap ? vyber->fDrevinap->Cha.Vyska : -1;
                      vyber->VyberBunku(0, 1);
                      vyber->aPouzitExecute();
                    });
                    QTest::mouseClick(d.imgNovaKresba, Qt::LeftButton);
                    EXPECT_EQ(d.w.Tva.NovyLetni3D, zvolena);
                    EXPECT_GT(PixeluMimoPozadi(*d.imgNovaKresba), 500);
                    SnimekOkna(d, "-nova-kresba.png");
                    d.aOkExecute();
                  }),
            mrOk);
  // The chooser shows the plant with the height typed, not yet saved.
  EXPECT_EQ(vyskaVVyberu, 300);
  EXPECT_EQ(Ulozena(roTilia).Tva.NovyLetni3D, zvolena);

  // The chooser is kept; Zavřít changes nothing, and removing the drawing is saved.
  EXPECT_EQ(Uprav(roTilia,
                  [&](TDreviny1Form& d) {
                    NaplanujModalniKrok([&](QDialog& v) {
                      // The same form object means the chooser is reused, so its selection must be
                      // set from the plant at each opening; the next check reads it back from the
                      // current cell.
                      EXPECT_EQ(&v, vyber);
                      EXPECT_EQ(vyber->NahledBunky(vyber->AktSloupec, vyber->AktRadek)->IdKresby, zvolena);
                      vyber->aZavrit->trigger();
                    });
                    d.aNovaKresbaVybrat->trigger();
                    EXPECT_EQ(d.w.Tva.NovyLetni3D, zvolena);
                    // Removing the drawing takes effect in the preview at once, but the databank
                    // changes only with the OK below.
                    d.aNovaKresbaOdstranit->trigger();
                    EXPECT_EQ(PixeluMimoPozadi(*d.imgNovaKresba), 0);
                    d.aOkExecute();
                  }),
            mrOk);
  EXPECT_EQ(Ulozena(roTilia).Tva.NovyLetni3D, 0);
  // No step may be left over: one still waiting would mean that an expected dialog never opened.
  EXPECT_EQ(PocetModalnichKroku(), 0);
}

TEST_F(Dreviny1Form3D, APerennialsLookForThe3DViewIsChosenShownAndRemoved) {
  bool predvybrana = true;
  Byte barvaListu = 0;
  EXPECT_EQ(Uprav(roAster,
                  [&](TDreviny1Form& d) {
                    d.Pages->setCurrentWidget(d.pgTrvVzhled);
                    // The leaf colour is set but not saved; the chooser has to receive it from the
                    // editor, which barvaListu proves.
                    d.eTrvBarvaOlisteni->NastavBarva(46);
                    // No drawing under the perennial's own id: the boxes stay empty.
                    EXPECT_EQ(PixeluMimoPozadi(*d.pxTrvalka[0]), 0);
                    EXPECT_FALSE(d.aTrvalkyOdstranitVzhled->isEnabled());
                    NaplanujModalniKrok([&](QDialog& v) {
                      auto& k = dynamic_cast<TVzhledKvetinyForm&>(v);
                      predvybrana = k.AktualniIndex() >= 0;
                      barvaListu = k.BarvaListu;
                      // Index 1 is the second of the two drawings in the folder, 0x2B.
                      k.VyberIndex(1);
                      k.aOKExecute();
                    });
                    // A click on the third box is used here, and the loop below expects the chosen
                    // look in each of the boxes, not just in the clicked one.
                    QTest::mouseClick(d.pxTrvalka[2], Qt::LeftButton);
                    EXPECT_EQ(d.w.TrvKresba.IdKresby, 0x2Bu);
                    EXPECT_TRUE(d.aTrvalkyOdstranitVzhled->isEnabled());
                    for (tKresliciPanel* p : d.pxTrvalka) EXPECT_GT(PixeluMimoPozadi(*p), 500);
                    SnimekOkna(d, "-vzhled-3d.png");
                    d.aOkExecute();
                  }),
            mrOk);
  EXPECT_FALSE(predvybrana);
  EXPECT_EQ(barvaListu, 46);
  EXPECT_EQ(Ulozena(roAster).TrvKresba.IdKresby, 0x2Bu);

  // Next time the chosen drawing is preselected; removing it asks first.
  Cardinal vychozi = 0;
  EXPECT_EQ(Uprav(roAster,
                  [&](TDreviny1Form& d) {
                    NaplanujModalniKrok([&](QDialog& v) {
                      auto& k = dynamic_cast<TVzhledKvetinyForm&>(v);
                      // With nothing preselected the index is negative; raising it to 0 keeps the
                      // access within bounds and yields the other drawing, 0x2A, so the check
                      // fails cleanly.
                      vychozi = k.KresbyId[size_t(std::max(0, k.AktualniIndex()))];
                      k.aStorno->trigger();
                    });
                    d.aTrvalkyVybratVzhled->trigger();
                    // The answers are used up in order: No leaves the drawing assigned, and Yes on
                    // the second attempt removes it. Both questions must appear in the record of
                    // messages.
                    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne, tTlacitko::Ano});
                    d.aTrvalkyOdstranitVzhled->trigger();
                    EXPECT_EQ(d.w.TrvKresba.IdKresby, 0x2Bu);
                    d.aTrvalkyOdstranitVzhled->trigger();
                    EXPECT_EQ(d.w.TrvKresba.IdKresby, 0u);
                    EXPECT_FALSE(d.aTrvalkyOdstranitVzhled->isEnabled());
                    EXPECT_EQ(PixeluMimoPozadi(*d.pxTrvalka[0]), 0);
                    d.aOkExecute();
                  }),
            mrOk);
  EXPECT_EQ(vychozi, 0x2Bu);
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList(2, QStringLiteral("Opravdu chcete odstranit přiřazený vzhled pro 3D?")));
  EXPECT_EQ(Ulozena(roAster).TrvKresba.IdKresby, 0u);

  // A woody plant's chooser of new drawings is not offered for a perennial.
  bool zobrazen = false;
  Uprav(roAster, [&](TDreviny1Form& d) {
    // This step is expected never to run; it is there to notice a chooser that opens by mistake,
    // and it is removed again before the editor closes.
    NaplanujModalniKrok([&](QDialog&) { zobrazen = true; });
    d.aNovaKresbaVybrat->trigger();
    ZrusModalniKroky();
  });
  EXPECT_FALSE(zobrazen);
}
