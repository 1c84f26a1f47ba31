/*
 * Print layouts are tested from the list that manages them to the finished PDF: finding, deleting,
 * pasting and undoing layouts, sizing print areas, aligning elements, choosing sheet formats,
 * exporting, previewing and printing. The fixture owns the project and puts layouts and lines into
 * it, while modal dialogs are served by steps scheduled before the call that opens them. Page
 * counts follow from the paper and margins, so the printer is set up before a dialog computes its
 * cut. Some tests also touch state outside the fixture, such as the dialog log, the program's
 * printer and the remembered alignment.
 */
#include "core/Format.h"
#include "canvas/TiskarnaProgramu.h"
#include "editors/ExportPdfForm.h"
#include "editors/NahledStranek.h"
#include "editors/OblastTiskuForm.h"
#include "editors/PrikazyRozvrzeni.h"
#include "editors/RozvrzeniForm.h"
#include "editors/RozvrzeniTiskuForm.h"
#include "editors/TiskPudorysuForm.h"
#include "editors/ZarovnaniPrvkuForm.h"
#include "elements/JednoduchePrvky.h"
#include "elements/StavProgramu.h"
#include "platform/ModalniBeh.h"
#include "printing/OblastTiskuVTisku.h"
#include "printing/Ramec.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/RozvrzeniTiskuSeznam.h"
#include "project/Projekt.h"
#include "project/RozhraniOkna.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "project/tests/ProjektTestu.h"
#include "testing/NastrojePdf.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

// A window showing a print layout, as the manager and the undo see it.
class tOknoRozvrzeni : public tTestOknoProjektu {
public:
  tOknoRozvrzeni(tProjekt& aProjekt, tRozvrzeniTisku& aRT, QStringList& aZaznam)
      : tTestOknoProjektu(aProjekt, aRT.Prvky.get(), toRozvrzeniTisku, aZaznam, QStringLiteral("rozvrzeni")) {
    // This info is what makes the layout count as open. While such a window exists, the manager
    // disables removing the layout, and an Undo that would take it away throws EAbort.
    fInfo.NastavRozvrzeniTisku(&aRT, aRT.IdPrvku());
  }
  const tInfoOknaObj* InfoOkna() const override { return &fInfo; }

private:
  tInfoOknaObj fInfo;
};

class Rozvrzeni : public ::testing::Test {
protected:
  Rozvrzeni() : Pr(std::make_unique<tProjekt>()), Okno(*Pr, Pr->VsechnyPrvky.get(), toPudorys, Zaznam, QStringLiteral("plan")) {
    PripravTestovaciProstredi();
  }
  ~Rozvrzeni() override { ZrusModalniKroky(); }

  tRozvrzeniTisku* Pridej(const QString& aNazev) {
    auto rt = std::make_unique<tRozvrzeniTisku>(Pr.get());
    rt->Nazev = aNazev;
    // The id comes from the layout list, not from the plan's elements, and is set before the list
    // takes ownership. Callers get a borrowed pointer.
    rt->SetIdPrvku(Pr->Rozvrzeni->DejVolneIdPrvku());
    return static_cast<tRozvrzeniTisku*>(Pr->Rozvrzeni->Pridej(std::move(rt)));
  }
  // A line from (x, y) to (x + dx, y + dy) in the layout.
  tKresleniUsecka* PridejCaru(tRozvrzeniTisku& rt, Double x, Double y, Double dx, Double dy) {
    auto u = std::make_unique<tKresleniUsecka>(Pr.get());
    u->X = x;
    u->Y = y;
    // The end points are relative to X and Y, so the start is zero and the end is the plain
    // offset.
    u->ZacatekX = u->ZacatekY = 0;
    u->KonecX = dx;
    u->KonecY = dy;
    u->SetIdPrvku(rt.Prvky->DejVolneIdPrvku());
    return static_cast<tKresleniUsecka*>(rt.Prvky->Pridej(std::move(u)));
  }
  // The print dialog on an A4 PDF printer with 5 mm margins, shown large.
  void ZobrazTisk(TTiskPudorysuForm& f, tRozvrzeniTisku* rt) {
    // The printer is set before Nastav, because the cut into pages is made from its paper and
    // margins. With 5 mm margins an A4 sheet leaves about 200 x 287 mm to print on.
    f.Tiskarna().setOutputFormat(QPrinter::PdfFormat);
    f.Tiskarna().setPageSize(QPageSize(QPageSize::A4));
    f.Tiskarna().setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    f.Nastav(rt, Pr.get(), false);
    f.resize(1100, 700);
    f.show();
    // Handles the pending resize and paint events, so that a test can measure widgets and sheets
    // right after this call.
    QApplication::processEvents();
  }
  QStringList Nazvy() const {
    QStringList n;
    for (Integer i = 0; i < Pr->Rozvrzeni->GetCount(); ++i) n << static_cast<tRozvrzeniTisku*>(Pr->Rozvrzeni->GetItem(i))->Nazev;
    return n;
  }

  // Okno is built from Zaznam and Pr, so both stay above it. On destruction the order is reversed
  // and the window goes while the project still exists.
  QStringList Zaznam;
  std::unique_ptr<tProjekt> Pr;
  tTestOknoProjektu Okno;
};

}  // namespace

TEST_F(Rozvrzeni, ManagerFindsNamesAndKeepsOpenLayouts) {
  Pridej(QStringLiteral("Plán"));
  Pridej(QStringLiteral("Plán - Kopie"));
  tRozvrzeniTisku* zahrada = Pridej(QStringLiteral("Zahrada"));
  // Keeps Zahrada open until the test ends; this is what blocks its removal in row 3 and puts
  // "ano" in column 4.
  tOknoRozvrzeni otevrene(*Pr, *zahrada, Zaznam);
  TRozvrzeniForm f;
  f.Nastav(Pr.get(), false);
  ASSERT_EQ(f.Seznam().size(), 3u);
  f.eHledanyNazevRozvrzeni->setText(QStringLiteral("kopie"));
  // Row 0 of the grid is its header, so row n shows Seznam()[n - 1] and the subtraction needs a
  // data row to be current. The search ignores case and finds text inside a name; the next one
  // also ignores accents.
  EXPECT_EQ(f.Seznam()[static_cast<size_t>(f.grRozvrzeni->currentRow() - 1)]->Nazev, QStringLiteral("Plán - Kopie"));
  f.eHledanyNazevRozvrzeni->setText(QStringLiteral("plan"));
  EXPECT_EQ(f.Seznam()[static_cast<size_t>(f.grRozvrzeni->currentRow() - 1)]->Nazev, QStringLiteral("Plán"));
  EXPECT_TRUE(f.aOdstranit->isEnabled());
  f.grRozvrzeni->setCurrentCell(3, 1);
  EXPECT_FALSE(f.aOdstranit->isEnabled());
  EXPECT_EQ(f.grRozvrzeni->item(3, 4)->text(), QStringLiteral("ano"));
  EXPECT_EQ(f.grRozvrzeni->item(1, 5)->text(), QStringLiteral("A4, na výšku"));
}

TEST_F(Rozvrzeni, DeleteAndPasteInTheManagerMarkTheProjectAndCanBeUndone) {
  InicializujStavProgramu({});
  tRozvrzeniTisku* plan = Pridej(QStringLiteral("Plán"));
  Pridej(QStringLiteral("Plán - Kopie"));
  PridejCaru(*plan, 0, 0, 20, 10);
  TRozvrzeniForm f;
  f.Nastav(Pr.get(), false);
  f.grRozvrzeni->setCurrentCell(2, 1);
  // The answer is queued first, because the question comes up while trigger is still running.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  f.aOdstranit->trigger();
  EXPECT_EQ(Nazvy(), QStringList{QStringLiteral("Plán")});
  EXPECT_TRUE(Pr->Zmeneno());
  Pr->Undo(Okno);
  EXPECT_EQ(Nazvy(), (QStringList{QStringLiteral("Plán"), QStringLiteral("Plán - Kopie")}));
  Pr->Redo(Okno);
  EXPECT_EQ(Nazvy(), QStringList{QStringLiteral("Plán")});

  // Deleting and undoing have already marked the project, so the flag is cleared here; otherwise
  // the check after the paste would prove nothing.
  Pr->SetZmeneno(false);
  f.grRozvrzeni->setCurrentCell(1, 1);
  f.aSchrankaKopirovat->trigger();
  f.AktualizujAkce();
  ASSERT_TRUE(f.aSchrankaVlozit->isEnabled());
  f.aSchrankaVlozit->trigger();
  // The small k tells the pasted layout from "Plán - Kopie", which the redo has just deleted
  // again.
  EXPECT_EQ(Nazvy(), (QStringList{QStringLiteral("Plán"), QStringLiteral("Plán - kopie")}));
  EXPECT_TRUE(Pr->Zmeneno());
  auto* vlozene = static_cast<tRozvrzeniTisku*>(Pr->Rozvrzeni->GetItem(1));
  // The paste carries the layout's line with it but takes a new id, as two layouts with one id
  // could not be told apart.
  EXPECT_EQ(vlozene->Prvky->GetCount(), 1);
  EXPECT_NE(vlozene->IdPrvku(), plan->IdPrvku());

  // A pasted layout opened in a window cannot be undone from under it.
  {
    tOknoRozvrzeni otevrene(*Pr, *vlozene, Zaznam);
    EXPECT_THROW(Pr->Undo(Okno), EAbort);
    EXPECT_EQ(Pr->Rozvrzeni->GetCount(), 2);
  }
  // The refused Undo has not used up its step: the same call removes the pasted layout now that
  // its window is gone.
  Pr->Undo(Okno);
  EXPECT_EQ(Nazvy(), QStringList{QStringLiteral("Plán")});
}

TEST_F(Rozvrzeni, AreaDialogShowsTheSizeOfTheFrameAtTheScale) {
  auto r = std::make_unique<tRamec>(Pr.get());
  r->Sirka = 25;
  r->Vyska = 12.5;
  r->SetIdPrvku(Pr->VsechnyPrvky->DejVolneIdPrvku());
  tObjektTV* ramec = Pr->VsechnyPrvky->Pridej(std::move(r));
  tRozvrzeniTisku* rt = Pridej(QStringLiteral("Plán"));
  auto* o = static_cast<tOblastTiskuVTisku*>(rt->Prvky->Pridej(std::make_unique<tOblastTiskuVTisku>(Pr.get())));
  tOknoRozvrzeni okno(*Pr, *rt, Zaznam);
  tVyber vyber(Pr.get());
  vyber.Add(o, false);
  TOblastTiskuForm f;
  f.Nastav(&vyber, &okno, false);
  ASSERT_EQ(f.eRamec->count(), 1);
  f.eRamec->setCurrentIndex(0);
  f.eMeritko->setText(QStringLiteral("500"));
  // Called by hand once both the frame and the scale are in place, so that the size is computed
  // from the new pair.
  f.eRamecChange();
  // A frame 25 m wide at 1:500 is 25000 / 500 = 50 mm on paper, and 12.5 m gives 25 mm. The
  // expected text goes through the same Format, so the check holds with any decimal mark.
  EXPECT_EQ(f.eVyslednaSirkaMm->text(), Format(QStringLiteral("%.1n"), {50.0}));
  EXPECT_EQ(f.eVyslednaVyskaMm->text(), Format(QStringLiteral("%.1n"), {25.0}));
  NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("OK")); });
  EXPECT_EQ(f.Zobraz(), mrOk);
  EXPECT_EQ(o->CisloRamce, ramec->IdPrvku());
  EXPECT_EQ(o->Meritko, 500);
}

// The quick scales are clicked as the user does: each shows the size it gives at once,
// they go with the scale box when an automatic mode takes its place, and come back with it.
TEST_F(Rozvrzeni, AreaDialogQuickScalesFollowTheScaleMode) {
  auto r = std::make_unique<tRamec>(Pr.get());
  r->Sirka = 18;
  r->Vyska = 22;
  r->SetIdPrvku(Pr->VsechnyPrvky->DejVolneIdPrvku());
  const Integer idRamce = Pr->VsechnyPrvky->Pridej(std::move(r))->IdPrvku();
  tRozvrzeniTisku* rt = Pridej(QStringLiteral("Plán"));
  auto* o = static_cast<tOblastTiskuVTisku*>(rt->Prvky->Pridej(std::make_unique<tOblastTiskuVTisku>(Pr.get())));
  o->CisloRamce = idRamce;
  o->Meritko = 130;
  tOknoRozvrzeni okno(*Pr, *rt, Zaznam);
  tVyber vyber(Pr.get());
  vyber.Add(o, false);
  TOblastTiskuForm f;
  f.Nastav(&vyber, &okno, false);
  NaplanujModalniKrok([&](QDialog& d) {
    const auto tlacitko = [&](Integer n) {
      // A button is found by the object name of its default action, for example aMeritko500, so
      // renaming an action breaks the lookup.
      for (auto* b : d.findChildren<QToolButton*>())
        if (b->defaultAction() && b->defaultAction()->objectName() == QStringLiteral("aMeritko%1").arg(n)) return b;
      return static_cast<QToolButton*>(nullptr);
    };
    const auto velikost = [&] { return f.eVyslednaSirkaMm->text() + QStringLiteral(" x ") + f.eVyslednaVyskaMm->text(); };
    const auto mm = [](Double w, Double h) {
      return Format(QStringLiteral("%.1n"), {w}) + QStringLiteral(" x ") + Format(QStringLiteral("%.1n"), {h});
    };
    const auto popisek = [&](const char* aText) {
      for (auto* l : d.findChildren<QLabel*>())
        if (l->text() == QString::fromUtf8(aText)) return l->isVisibleTo(&d);
      // A label that is not found is a failure in itself. A bare false would let the checks for a
      // hidden label pass on a misspelt text.
      ADD_FAILURE() << aText;
      return false;
    };
    // The area starts at 1:130: 18000 / 130 = 138.46 and 22000 / 130 = 169.23, shown with one
    // decimal place. At 1:500 the same frame gives 36 x 44 mm, and at 1:200 it gives 90 x 110 mm.
    EXPECT_EQ(velikost(), mm(138.5, 169.2));
    QTest::mouseClick(tlacitko(500), Qt::LeftButton);
    EXPECT_EQ(f.eMeritko->text(), QStringLiteral("500"));
    EXPECT_EQ(velikost(), mm(36, 44));

    // In both automatic modes input and result change places: the width becomes a field to fill in
    // and the scale is shown as the outcome. isVisibleTo is asked about the dialog, so a control
    // hidden through its parent counts as hidden too.
    for (const Integer typ : {tmAutomatickyZaokrouhlene, tmAutomatickyMaximalni}) {
      SCOPED_TRACE(typ);
      QTest::mouseClick(f.eTypMeritka->button(typ), Qt::LeftButton);
      for (const Integer n : {50, 100, 150, 200, 250, 500, 1000, 1500, 2000, 2500})
        EXPECT_FALSE(tlacitko(n)->isEnabled()) << n;
      EXPECT_FALSE(f.eMeritko->isVisibleTo(&d));
      EXPECT_FALSE(popisek("&Měřítko 1 : xxx"));
      EXPECT_TRUE(f.eVysledneMeritko->isVisibleTo(&d));
      EXPECT_TRUE(popisek("Měřítko:"));
      EXPECT_TRUE(f.eSirkaMm->isVisibleTo(&d));
      EXPECT_FALSE(f.eVyslednaSirkaMm->isVisibleTo(&d));
    }

    QTest::mouseClick(f.eTypMeritka->button(tmZadane), Qt::LeftButton);
    EXPECT_TRUE(f.eMeritko->isVisibleTo(&d));
    EXPECT_TRUE(popisek("&Měřítko 1 : xxx"));
    EXPECT_FALSE(popisek("Měřítko:"));
    for (const Integer n : {50, 100, 150, 200, 250, 500, 1000, 1500, 2000, 2500}) EXPECT_TRUE(tlacitko(n)->isEnabled()) << n;
    QTest::mouseClick(tlacitko(200), Qt::LeftButton);
    EXPECT_EQ(f.eMeritko->text(), QStringLiteral("200"));
    EXPECT_EQ(velikost(), mm(90, 110));
    StiskniTlacitko(d, QStringLiteral("OK"));
  });
  EXPECT_EQ(f.Zobraz(), mrOk);
  EXPECT_EQ(o->Meritko, 200);
}

TEST_F(Rozvrzeni, AlignmentMovesTheSelectionToTheCornerAsOneUndoStep) {
  // The last alignment is remembered outside the fixture. Without this call, the default checked
  // in the first step would depend on the tests that ran before.
  ZapomenZarovnaniPrvku();
  tRozvrzeniTisku* rt = Pridej(QStringLiteral("Plán"));
  tKresleniUsecka* cara = PridejCaru(*rt, 0, 0, 20, 10);
  tOknoRozvrzeni okno(*Pr, *rt, Zaznam);
  Pr->Select(cara, &okno, true);
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TZarovnaniPrvkuForm&>(d);
    EXPECT_TRUE(f.aDopravaDolu->isChecked());
    f.aDolevaNahoru->trigger();
    f.eVodorovne->setText(QStringLiteral("5"));
    // Only the horizontal offset was typed; the vertical one follows it.
    EXPECT_EQ(f.eSvisle->text(), QStringLiteral("5"));
    f.aOkExecute();
  });
  ZarovnaniPrvkuVRozvrzeni(*Pr, &okno, rt);
  // The element is read from the layout again, so the check does not rely on the move keeping the
  // same object.
  auto* posunuta = static_cast<tKresleniUsecka*>(rt->Prvky->GetItem(0));
  // The line's left end is at X and its upper end at Y + 10 = 120. With the offset of 5 on both
  // axes, this puts it in the corner at x = -100, y = 125.
  EXPECT_DOUBLE_EQ(posunuta->X, -95);
  EXPECT_DOUBLE_EQ(posunuta->Y, 110);
  Pr->Undo(okno);
  tObjektTV* vracena = rt->Prvky->GetItem(0);
  // The box has to be prepared before Obalka is read. One Undo brings back both axes: the left
  // side at 0 and the top at 10, as the line was added.
  vracena->PripravObalku();
  EXPECT_NEAR(vracena->Obalka.x1, 0, 1e-9);
  EXPECT_NEAR(vracena->Obalka.y2, 10, 1e-9);

  // The choice is offered again.
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TZarovnaniPrvkuForm&>(d);
    EXPECT_TRUE(f.aDolevaNahoru->isChecked());
    // The upper left corner joins a choice for each axis. Centring horizontally replaces one of
    // them and leaves the other, so aNahoru ends up checked.
    f.aNaStredVodorovne->trigger();
    EXPECT_TRUE(f.aNahoru->isChecked());
    EXPECT_FALSE(f.aDolevaNahoru->isChecked());
    StiskniEsc(d);
  });
  ZarovnaniPrvkuVRozvrzeni(*Pr, &okno, rt);
}

TEST_F(Rozvrzeni, PdfExportNamesAFileALayoutAndAsksBeforeOverwriting) {
  const QString slozka = DocasnaSlozkaTestu();
  Pr->NazevSouboru = slozka + QStringLiteral("Zahrada.prj");
  Pr->ZadalNazevSouboru = true;
  tRozvrzeniTiskuSeznamSerazeny seznam;
  // A slash cannot be part of a file name; the second layout is expected as "Řez_detail".
  for (const char* n : {"Plán", "Řez/detail"}) {
    tRozvrzeniTisku* rt = Pridej(QString::fromUtf8(n));
    PridejCaru(*rt, -50, 0, 100, 0);
    seznam.push_back(rt);
  }
  QStringList nabidnute;
  // Stands in for the file dialog: it notes each name offered and accepts it unchanged.
  auto vyber = [&](const QString& aSlozka, const QString& aNazev, QString& aVybrany) {
    nabidnute << aNazev;
    aVybrany = aSlozka + QStringLiteral("/") + aNazev;
    return true;
  };
  // A new step is scheduled for each export, as one step serves one dialog.
  auto export_ = [&] {
    NaplanujModalniKrok([](QDialog& d) {
      auto& f = static_cast<TExportPdfForm&>(d);
      EXPECT_FALSE(f.ePoExportuOtevrit->isChecked());
      EXPECT_FALSE(f.ePredmet->isVisibleTo(&f));
      f.ePouzitRozliseni->setCurrentText(QStringLiteral("20"));
      f.aExport->trigger();
    });
    Export_Pdf2(*Pr, seznam, true, vyber);
  };
  export_();
  // Two files are written but a name is asked for once: the second goes into the same folder under
  // its layout's own name.
  EXPECT_EQ(nabidnute, QStringList{QStringLiteral("Zahrada - Plán.pdf")});
  EXPECT_TRUE(QFile::exists(slozka + QStringLiteral("Zahrada - Plán.pdf")));
  EXPECT_TRUE(QFile::exists(slozka + QStringLiteral("Zahrada - Řez_detail.pdf")));
  EXPECT_EQ(ZaznamDialogu().Texty().value(0),
            QStringLiteral("Export do .PDF dokončen.\n\nPočet rozvržení tisku: 2\nPočet vytvořených souborů: 2"));
  // Reported as done, not as a warning.
  EXPECT_EQ(ZaznamDialogu().Zobrazene.front().Titulek, QStringLiteral("Informace"));

  // No asks for a name again, Yes to All writes over the rest without asking.
  ZaznamDialogu().Vymaz();
  nabidnute.clear();
  // Both files exist by now. The first name is offered, refused with No and offered again, which
  // makes two names; the log holds the two questions and the closing message, three texts in all.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne, tTlacitko::AnoVse});
  export_();
  EXPECT_EQ(nabidnute.size(), 2);
  EXPECT_EQ(ZaznamDialogu().Texty().size(), 3);

  // Cancel ends the export without its message.
  ZaznamDialogu().Vymaz();
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Storno});
  export_();
  // The single entry is the overwrite question.
  EXPECT_EQ(ZaznamDialogu().Texty().size(), 1);
}

// An empty layout says how to fill it and opens no print dialog; the selection goes.
TEST_F(Rozvrzeni, PrintingAnEmptyLayoutExplainsHowToAddAnArea) {
  tRozvrzeniTisku* rt = Pridej(QStringLiteral("Plán"));
  // The raw pointer is kept because the project takes ownership below, and the line still has to
  // be selected afterwards.
  auto* u = new tKresleniUsecka(Pr.get());
  Boolean ok = false;
  Pr->PridejPrvek(*Pr->VsechnyPrvky, std::unique_ptr<tObjektTV>(u), true, ok);
  Pr->Select(u, &Okno, true);
  ZaznamDialogu().Vymaz();
  NastavVychoziModalniKrok([](QDialog&) { ADD_FAILURE() << "no dialog for an empty layout"; });
  for (const Boolean nahled : {false, true}) Tisk_RT(*Pr, &Okno, *rt, nahled);
  // The default step is replaced again, so that the failing one does not serve a dialog opened
  // later.
  NastavVychoziModalniKrok([](QDialog&) {});
  const QString zprava = QStringLiteral(
      "Rozvržení tisku je prázdné - není co tisknout.\n\nPřidejte prosím nejprve jednotlivé oblasti tisku příkazem "
      "Rozvržení tisku, Přidat oblast tisku.");
  EXPECT_EQ(ZaznamDialogu().Texty(), (QStringList{zprava, zprava}));
  EXPECT_EQ(Pr->Vyber->GetCount(), 0);
}

namespace {

// Notes what the print dialog shows each time it is painted: the sheets still blank in its
// preview, and the sheets already drawn when the dialog itself first shows.
class tSledovaniTisku : public QObject {
public:
  // A filter on the application sees events for all widgets, and sees them before the widgets do.
  // The numbers noted are therefore those from just before each painting.
  tSledovaniTisku() { qApp->installEventFilter(this); }
  ~tSledovaniTisku() override { qApp->removeEventFilter(this); }
  tSledovaniTisku(const tSledovaniTisku&) = delete;
  tSledovaniTisku& operator=(const tSledovaniTisku&) = delete;

  std::vector<Integer> PrazdnychPriMalovani;
  Integer NakreslenychPriZobrazeni = -1;

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override {
    auto* w = qobject_cast<QWidget*>(aObjekt);
    // f stays null unless the event is a paint inside a print dialog; the other events pass
    // without being looked at.
    auto* f = w && aUdalost->type() == QEvent::Paint ? qobject_cast<TTiskPudorysuForm*>(w->window()) : nullptr;
    if (!f) return false;
    const tNahledStranek& n = *f->JvNahled;
    if (w == n.viewport() && n.PocetStranek() > 0) PrazdnychPriMalovani.push_back(n.PocetNenakreslenych());
    // The -1 means "not painted yet", so only the dialog's first painting is recorded.
    if (w == f && NakreslenychPriZobrazeni < 0) NakreslenychPriZobrazeni = n.PocetStranek() - n.PocetNenakreslenych();
    // False lets the event go on; returning true would swallow the painting being watched.
    return false;
  }
};

}  // namespace

// "Náhled" of a layout: the print dialog is on the screen before any sheet is drawn; the
// sheets show blank and are drawn one by one, each shown as it is done.
TEST_F(Rozvrzeni, PreviewCommandShowsTheDialogFirstAndDrawsTheSheetsOneByOne) {
  tRozvrzeniTisku* rt = Pridej(QStringLiteral("Plán"));
  // The layout has to be wide enough for at least three sheets, or there would be no state between
  // all blank and all drawn to observe.
  rt->Sirka = MmNaDelku(600);
  PridejCaru(*rt, -250, 0, 300, 0);
  const tSledovaniTisku sledovani;
  Integer stranek = 0;
  NaplanujModalniKrok([&](QDialog& d) {
    const tNahledStranek& n = *static_cast<TTiskPudorysuForm&>(d).JvNahled;
    QElapsedTimer cas;
    cas.start();
    // Sheets are drawn while events are handled, so the step has to keep them running. The page
    // count is tested as well, because before the cut there are no undrawn sheets either. The 30
    // second limit turns a stalled drawing into a failure instead of a hang.
    while ((n.PocetStranek() == 0 || n.PocetNenakreslenych() > 0) && cas.elapsed() < 30000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    stranek = n.PocetStranek();
    EXPECT_EQ(n.PocetNenakreslenych(), 0);
  });
  Tisk_RT(*Pr, &Okno, *rt, true);
  ASSERT_GE(stranek, 3);
  EXPECT_EQ(sledovani.NakreslenychPriZobrazeni, 0);
  const std::vector<Integer>& p = sledovani.PrazdnychPriMalovani;
  // Some painting must have seen at least one sheet done and at least one still blank. Drawing all
  // sheets in one go would leave only the two extremes.
  EXPECT_TRUE(std::any_of(p.begin(), p.end(), [&](Integer n) { return n > 0 && n < stranek; }))
      << "no sheet was shown before the last one was drawn";
  // back() on an empty vector is undefined, so -1 is used there and fails the comparison. The last
  // painting must show no blank sheet.
  EXPECT_EQ(p.empty() ? -1 : p.back(), 0);
}

TEST_F(Rozvrzeni, PrintDialogCutsTheLayoutAndRefusesAnEmptyRange) {
  tRozvrzeniTisku* rt = Pridej(QStringLiteral("Plán"));
  rt->Sirka = MmNaDelku(400);
  PridejCaru(*rt, -150, 0, 300, 0);
  TTiskPudorysuForm f;
  f.Tiskarna().setOutputFormat(QPrinter::PdfFormat);
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("tisk.pdf");
  // The file is set in advance, so a print that was not refused would leave it behind for the last
  // check to find.
  f.Tiskarna().setOutputFileName(soubor);
  f.Tiskarna().setPageSize(QPageSize(QPageSize::A4));
  f.Tiskarna().setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
  f.Nastav(rt, Pr.get(), false);
  EXPECT_EQ(f.xVodorovne->text(), QStringLiteral("3"));
  EXPECT_EQ(f.xSvisle->text(), QStringLiteral("1"));
  EXPECT_EQ(f.eStranky->text(), QStringLiteral("1-3"));
  f.ePouzitRozliseni->setCurrentText(QStringLiteral("600"));
  // An A4 sheet at 600 dots per inch is about 4961 x 7016 pixels, and 4 bytes for each make 139.2
  // million bytes.
  EXPECT_EQ(f.ePametMB->text(), Format(QStringLiteral("%.1n"), {139.2}));
  f.aNahled->trigger();
  EXPECT_EQ(f.JvNahled->PocetStranek(), 3);
  // The cut has pages 1-3, so the range "5" can be read but selects nothing.
  f.eStranky->setText(QStringLiteral("5"));
  f.aTisk->trigger();
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Vámi zadaný rozsah tisku (stránky '5') je prázdný.")});
  EXPECT_FALSE(QFile::exists(soubor));
}

// New parameters of the layout or another paper cut the layout anew: the pages shown
// before are gone, and the preview shows the new cut when asked again.
TEST_F(Rozvrzeni, PrintDialogDropsThePreviewWhenTheLayoutOrThePaperChanges) {
  tRozvrzeniTisku* rt = Pridej(QStringLiteral("Plán"));
  rt->Sirka = MmNaDelku(400);
  PridejCaru(*rt, -150, 0, 300, 0);
  TTiskPudorysuForm f;
  ZobrazTisk(f, rt);
  f.aNahled->trigger();
  ASSERT_EQ(f.JvNahled->PocetStranek(), 3);

  // At 150 mm the layout fits within the 200 mm printable width, so three pages across become one.
  NaplanujModalniKrok([](QDialog& d) {
    auto& vlastnosti = dynamic_cast<TRozvrzeniTiskuForm&>(d);
    vlastnosti.eSirka->setText(QStringLiteral("150"));
    vlastnosti.aOkExecute();
  });
  f.aParametryRozvrzeni->trigger();
  ASSERT_EQ(f.xVodorovne->text(), QStringLiteral("1"));
  EXPECT_EQ(f.JvNahled->PocetStranek(), 0);
  EXPECT_FALSE(f.aZvetsit->isEnabled()) << "nothing to zoom in an empty preview";
  f.aNahled->trigger();
  EXPECT_EQ(f.JvNahled->PocetStranek(), 1);

  NaplanujModalniKrok([&](QDialog& d) {
    ASSERT_NE(dynamic_cast<QPrintDialog*>(&d), nullptr);
    // The step acts for the user: it turns the paper on the printer itself and then confirms the
    // system dialog.
    f.Tiskarna().setPageOrientation(QPageLayout::Landscape);
    UkonciModalne(d, mrOk);
  });
  f.aNastavitTiskarnu->trigger();
  EXPECT_EQ(f.JvNahled->PocetStranek(), 0);
  f.aNahled->trigger();
  EXPECT_EQ(f.JvNahled->PocetStranek(), f.xCelkem->text().toInt());
  const QRect list = f.JvNahled->MistoStranky(0);
  EXPECT_GT(list.width(), list.height()) << "the sheet lies on its side";

  // The confirmed paper is the program's: the next print dialog starts from it.
  TTiskPudorysuForm dalsi;
  // ZobrazTisk sets the format, paper size and margins but not the orientation, so Landscape can
  // only have come from the program's printer.
  ZobrazTisk(dalsi, rt);
  EXPECT_EQ(dalsi.Tiskarna().pageLayout().orientation(), QPageLayout::Landscape);
  // The program's printer outlives this test and is turned back for those that follow.
  TiskarnaProgramu().setPageOrientation(QPageLayout::Portrait);
}

// The printer's facts in the user's number format, every row of the dialog's groups at
// its full height when the dialog opens on a small screen, the printer button readable.
TEST_F(Rozvrzeni, PrintDialogShowsThePrinterFactsWholeInTheUsersNumberFormat) {
  tRozvrzeniTisku* rt = Pridej(QStringLiteral("Plán"));
  PridejCaru(*rt, -50, 0, 50, 0);
  TTiskPudorysuForm f;
  ZobrazTisk(f, rt);
  // The window shrinks from 1100 x 700 to 910 x 530, and the new layout has to be processed before
  // heights are measured.
  f.resize(910, 530);
  QApplication::processEvents();
  // The width is 210 - 5 - 5 = 200 mm. The decimal commas are written out, so these checks need a
  // number format that uses them.
  EXPECT_EQ(f.xPlocha->text(), QStringLiteral("200,0 x 286,9 mm"));
  EXPECT_EQ(f.xMinOkrajeTiskarnaX->text(), QStringLiteral("levý = 5,0 mm; pravý = 5,0 mm"));
  EXPECT_EQ(f.xPapir->text(), QStringLiteral("210,0 x 297,0 mm"));
  for (const QGroupBox* g : f.findChildren<QGroupBox*>())
    for (const QWidget* w : g->findChildren<QWidget*>())
      if (w->isVisibleTo(&f) && (qobject_cast<const QLabel*>(w) || qobject_cast<const QToolButton*>(w))) {
        // A row squeezed below its minimum hint would have its text cut off. Hidden widgets are
        // skipped, since their size says nothing about what the user sees.
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << g->title().toStdString() << " " << w->objectName().toStdString();
      }
}

// Without a printer of the system the program's printer is a PDF one with no file: Tisk!
// asks for the file, Storno there prints nothing and keeps the dialog, and a printer that
// refused to start still takes the next file chosen.
TEST_F(Rozvrzeni, PrintingToPdfAsksForTheFileAndARefusedStartLeavesThePrinterUsable) {
  tRozvrzeniTisku* rt = Pridej(QStringLiteral("Plán"));
  rt->Sirka = MmNaDelku(400);
  PridejCaru(*rt, -150, 0, 300, 0);
  TTiskPudorysuForm f;
  f.Tiskarna().setOutputFormat(QPrinter::PdfFormat);
  f.Tiskarna().setPageSize(QPageSize(QPageSize::A4));
  f.Nastav(rt, Pr.get(), false);
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("vykres.pdf");
  // The folder "neni" is not created, so the printer cannot open this file.
  const QString nejde = DocasnaSlozkaTestu() + QStringLiteral("neni/vykres.pdf");
  // Prints page 2; an empty aSoubor is Storno in the file dialog. The print dialog's result.
  const auto tiskni = [&](const QString& aSoubor) {
    NaplanujModalniKrok([&](QDialog&) {
      f.eStranky->setText(QStringLiteral("2"));
      f.aTisk->trigger();
    });
    // Both steps are scheduled before ShowModal. The file dialog opens from aTisk inside the first
    // step, while that step is still running, and takes the second one.
    NaplanujModalniKrok([&](QDialog& d) {
      auto& dialog = static_cast<QFileDialog&>(d);
      EXPECT_EQ(QFileInfo(dialog.selectedFiles().value(0)).fileName(), QStringLiteral("Plán.pdf"));
      if (aSoubor.isEmpty()) return UkonciModalne(d, mrCancel);
      dialog.selectFile(aSoubor);
      UkonciModalne(d, mrOk);
    });
    return f.ShowModal();
  };
  EXPECT_EQ(tiskni(QString()), mrCancel);
  EXPECT_TRUE(f.Tiskarna().outputFileName().isEmpty());
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());

  try {
    // The exception passes out of ShowModal to this test; getting to the next line means the print
    // was accepted.
    tiskni(nejde);
    ADD_FAILURE() << "a file in a missing folder was printed";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Tiskárna tisk nepřijala."));
  }
  // QPrinter ignores a new file name while it is active. A refused start that left it active would
  // show here, and again in the name that could not be cleared.
  EXPECT_NE(f.Tiskarna().printerState(), QPrinter::Active);
  f.Tiskarna().setOutputFileName(QString());
  EXPECT_TRUE(f.Tiskarna().outputFileName().isEmpty()) << "the printer kept the refused file";

  EXPECT_EQ(tiskni(soubor), mrOk);
  ASSERT_TRUE(QFile::exists(soubor));
  // The cut has three pages and only page 2 was asked for, so the file holds one. The check needs
  // the pdfinfo tool on the machine.
  EXPECT_EQ(Radek(Spust(QStringLiteral("pdfinfo"), {soubor}), QStringLiteral("Pages")), QStringLiteral("1"));
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
}

TEST_F(Rozvrzeni, PreviewLaysTheSheetsAsTheyGoTogetherAndOffersEveryMode) {
  tRozvrzeniTisku* rt = Pridej(QStringLiteral("Plán"));
  rt->Sirka = MmNaDelku(400);
  rt->Vyska = MmNaDelku(500);
  PridejCaru(*rt, -150, 0, 300, 0);
  TTiskPudorysuForm f;
  ZobrazTisk(f, rt);
  const Integer x = f.Stranka().PocetX, y = f.Stranka().PocetY;
  ASSERT_EQ(x, 3);
  ASSERT_GE(y, 2);
  tNahledStranek& n = *f.JvNahled;
  f.aNahled->trigger();
  ASSERT_EQ(n.PocetStranek(), x * y);
  EXPECT_TRUE(f.aNahledViceStranek->isChecked());
  // Three across, row by row, all in view.
  const QRect prvni = n.MistoStranky(0);
  EXPECT_EQ(n.MistoStranky(1).top(), prvni.top());
  EXPECT_GT(n.MistoStranky(2).left(), n.MistoStranky(1).right());
  EXPECT_GT(n.MistoStranky(x).top(), prvni.bottom());
  EXPECT_EQ(n.MistoStranky(x).left(), prvni.left());
  // The last sheet is the furthest right and down, so if it is in view, the whole grid is.
  EXPECT_TRUE(n.viewport()->rect().contains(n.MistoStranky(x * y - 1)));
  // The plan's line crosses the first row of sheets: grey pixels inside the first sheet.
  const QImage obraz = n.viewport()->grab().toImage();
  Boolean cara = false;
  // Four pixels are left out on each side, so that the edge of the sheet is not taken for the
  // line.
  const QRect vnitrek = prvni.adjusted(4, 4, -4, -4);
  for (Integer py = vnitrek.top(); py <= vnitrek.bottom() && !cara; ++py)
    for (Integer px = vnitrek.left(); px <= vnitrek.right() && !cara; ++px) {
      // A pixel counts as the line when it is darker than the paper and nearly without colour; the
      // first one found ends both loops.
      const QColor c = obraz.pixelColor(px, py);
      cara = c.value() < 180 && c.saturation() < 40;
    }
  EXPECT_TRUE(cara);

  // One whole sheet, then the sheet's width, each in one column.
  f.aNahledCelaStranka->trigger();
  EXPECT_TRUE(f.aNahledCelaStranka->isChecked());
  const QRect cela = n.MistoStranky(0), okno = n.viewport()->rect();

  EXPECT_TRUE(okno.contains(cela));
  // Fitting inside is not enough: the sheet must also use more than 85 % of the height, or a tiny
  // one would pass.
  EXPECT_GT(cela.height(), okno.height() * 0.85);
  EXPECT_GT(n.MistoStranky(1).top(), cela.bottom());
  f.aNahledSirkaStranky->trigger();
  EXPECT_TRUE(f.aNahledSirkaStranky->isChecked());
  EXPECT_GT(n.MistoStranky(0).width(), okno.width() * 0.85);
  // A sheet no wider than the viewport needs no sideways scrolling.
  EXPECT_LE(n.MistoStranky(0).width(), okno.width());

  // A fixed scale that the zoom steps change; zooming from another mode fixes it first.
  f.aNahledSkalovani->trigger();
  EXPECT_DOUBLE_EQ(n.Meritko(), 1);
  f.aZvetsit->trigger();
  EXPECT_NEAR(n.Meritko(), 1.1, 1e-9);
  f.aZmensit->trigger();
  EXPECT_NEAR(n.Meritko(), 1, 1e-9);
  f.aNahledViceStranek->trigger();
  f.aZmensit->trigger();
  EXPECT_TRUE(f.aNahledSkalovani->isChecked());
  // Several sheets stood side by side before the zoom; one below the other shows that the fixed
  // scale has its own single column.
  EXPECT_GT(n.MistoStranky(1).top(), n.MistoStranky(0).bottom());
}

// The printer's unprintable margins, 5 mm on each side of an A4 sheet, outlined on request.
TEST_F(Rozvrzeni, PreviewOutlinesThePrintableAreaOnRequest) {
  tRozvrzeniTisku* rt = Pridej(QStringLiteral("Plán"));
  PridejCaru(*rt, -50, 0, 50, 0);
  TTiskPudorysuForm f;
  ZobrazTisk(f, rt);
  f.aNahled->trigger();
  tNahledStranek& n = *f.JvNahled;
  ASSERT_EQ(n.PocetStranek(), 1);
  EXPECT_TRUE(f.aZobrazitOkraje->isEnabled());
  EXPECT_FALSE(f.aZobrazitOkraje->isChecked());
  // The picture without the outline is the reference: it is compared pixel by pixel with the
  // outlined one, and must come back unchanged when the outline is off.
  const QImage bez = n.viewport()->grab().toImage();
  f.aZobrazitOkraje->trigger();
  EXPECT_TRUE(f.aZobrazitOkraje->isChecked());
  const QImage s = n.viewport()->grab().toImage();
  const QRect list = n.MistoStranky(0);
  // Changed pixels down a column: the left edge of the printable area, the sheet's middle.
  const auto zmenenych = [&](Integer aX) {
    Integer pocet = 0;
    for (Integer y = list.top(); y <= list.bottom(); ++y)
      for (Integer x = aX - 1; x <= aX + 1; ++x) pocet += bez.pixel(x, y) != s.pixel(x, y);
    return pocet;
  };
  // The edge lies 5 of 210 mm from the left: on a sheet drawn 420 pixels wide, that is 10 pixels
  // in. A quarter of the height is enough, which allows for gaps in the line.
  EXPECT_GT(zmenenych(list.left() + static_cast<Integer>(std::lround(list.width() * 5 / 210.0))), list.height() / 4);
  // One-pixel edges at the top and bottom change 2 x 3 = 6 pixels in three columns, so 20 leaves a
  // margin and still rules out a vertical line.
  EXPECT_LT(zmenenych(list.center().x()), 20) << "only where the top and bottom edges cross it";
  f.aZobrazitOkraje->trigger();
  EXPECT_FALSE(f.aZobrazitOkraje->isChecked());
  EXPECT_EQ(n.viewport()->grab().toImage(), bez);
}

TEST_F(Rozvrzeni, PropertiesRecogniseFormatsAndRefuseAnEmptySheet) {
  tRozvrzeniTisku* rt = Pridej(QStringLiteral("Plán"));
  rt->Sirka = MmNaDelku(277);
  rt->Vyska = MmNaDelku(190);
  TRozvrzeniTiskuForm f;
  f.Nastav2(rt, Pr.get(), false);
  // With the 20 mm reserve added, 277 x 190 becomes 297 x 210, an A4 sheet on its side. The index
  // in aFormat is the number of the A format.
  EXPECT_TRUE(f.aFormat[4]->isChecked());
  EXPECT_TRUE(f.aFormatRezerva20->isChecked());
  EXPECT_TRUE(f.aFormatNaSirku->isChecked());
  f.aFormat[3]->trigger();
  // A3 on its side is 420 x 297 mm, so the width is 400 with the reserve on and 420 once it is
  // switched off.
  EXPECT_EQ(f.eSirka->text(), QStringLiteral("400"));
  f.aFormatRezerva20->trigger();
  EXPECT_EQ(f.eSirka->text(), QStringLiteral("420"));
  EXPECT_EQ(f.eVyska->text(), QStringLiteral("297"));
  f.eSirka->setText(QStringLiteral("0"));
  f.aOkExecute();
  EXPECT_EQ(f.ModalResult(), mrNone);
  // The layout still has its first width: neither the formats tried above nor the refused zero are
  // written to it.
  EXPECT_EQ(rt->Sirka, MmNaDelku(277));
  EXPECT_EQ(ZaznamDialogu().Texty().size(), 1);
}

// A layout set to A3 in its properties (the 20 mm reserve on, as it opens) or to the
// whole sheet is exported on an A3 page: the default margins make up the paper.
TEST_F(Rozvrzeni, PdfPageOfAnA3LayoutIsA3) {
  const QString slozka = DocasnaSlozkaTestu();
  for (const Boolean rezerva : {true, false}) {
    tRozvrzeniTisku* rt = Pridej(rezerva ? QStringLiteral("S rezervou") : QStringLiteral("Celý list"));
    PridejCaru(*rt, -50, 0, 100, 0);
    TRozvrzeniTiskuForm vlastnosti;
    vlastnosti.Nastav2(rt, Pr.get(), false);
    ASSERT_TRUE(vlastnosti.aFormatRezerva20->isChecked());
    // The reserve is switched off before the format is chosen, so the sizes are set from the whole
    // sheet.
    if (!rezerva) vlastnosti.aFormatRezerva20->trigger();
    vlastnosti.aFormat[3]->trigger();
    vlastnosti.aFormatNaSirku->trigger();
    vlastnosti.aOkExecute();
    ASSERT_EQ(rt->Sirka, MmNaDelku(rezerva ? 400 : 420));
    const QString soubor = slozka + rt->Nazev + QStringLiteral(".pdf");
    NaplanujModalniKrok([&](QDialog& d) {
      auto& f = static_cast<TExportPdfForm&>(d);
      // The margins make up for the reserve: 10 + 400 + 10 = 420 mm. A layout of the full 420 mm
      // gets none, and both pages come out the same.
      EXPECT_EQ(f.eOkrajLevy->text(), rezerva ? QStringLiteral("10") : QString());
      f.ePouzitRozliseni->setCurrentText(QStringLiteral("20"));
      f.ePoExportuOtevrit->setChecked(false);
      f.aExport->trigger();
    });
    tRozvrzeniTiskuSeznamSerazeny seznam;
    seznam.push_back(rt);
    Export_Pdf2(*Pr, seznam, false, [&](const QString&, const QString&, QString& aVybrany) {
      aVybrany = soubor;
      return true;
    });
    // In points of 1/72 inch, 420 mm is 420 / 25.4 x 72 = 1190.55 and 297 mm is 841.89.
    EXPECT_EQ(Radek(Spust(QStringLiteral("pdfinfo"), {soubor}), QStringLiteral("Page size")),
              QStringLiteral("1190.55 x 841.89 pts (A3)"))
        << rt->Nazev.toStdString();
  }
}
