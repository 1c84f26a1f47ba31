// The welcome screen: what it offers, the choice it reports, the box that keeps it away
// after the next start, and the main window opening the choice.
#include "app/MainForm.h"
#include "app/UvodniObrazovkaForm.h"
#include "app/ZobrazeniForm.h"
#include "core/ArchivZip.h"
#include "core/PosledniSoubory.h"
#include "core/Proudy.h"
#include "platform/ModalniBeh.h"
#include "platform/Nastaveni.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "platform/Proud.h"
#include "testing/TestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs the welcome screen in its own modal loop and checks its rows, its stored check box, the
// result it reports, and what the main window does with that result. The fixture first clears the
// stored settings and points the form's static examples source at a small archive. Each test then
// plans a step that acts inside the open dialog, and compares the outcome once the dialog has
// closed. Settings, the examples source and the dialog log outlive a single form, so they have to
// be prepared before the form is built and put back afterwards.
const QString KlicUvodniTestu = QStringLiteral("SOFTWARE\\TVL\\WelcomeScreen");

// Goes through a file because the archive writer takes a path. It writes the same ukazky.zip as
// SouborZipu, so a call replaces the archive that SetUp made.
QByteArray ObsahZipu(const std::vector<std::pair<QString, QByteArray>>& aPolozky) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("ukazky.zip");
  ZapisArchivZip(soubor, aPolozky);
  QFile f(soubor);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

QString SouborZipu(const std::vector<std::pair<QString, QByteArray>>& aPolozky) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("ukazky.zip");
  ZapisArchivZip(soubor, aPolozky);
  return soubor;
}

class UvodniObrazovka : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    fZdroj = TUvodniObrazovkaForm::ZdrojUkazek;
    tNastaveni n;
    n.SmazKlic(KlicUvodniTestu);
    n.SmazKlic(QStringLiteral("SOFTWARE\\TVL\\RecentFiles"));
    n.Uloz();
    // The entries are out of order on purpose: B comes before A, so the expected order A, B, c
    // cannot come from the archive's own. The third project has an upper-case extension and no
    // text beside it, and Poznámky.txt has no project, so it must not become an item.
    TUvodniObrazovkaForm::ZdrojUkazek =
        SouborZipu({{QStringLiteral("Ukázka B.prj"), "B"},
                    {QStringLiteral("Ukázka B.txt"), PrevedNa1250(QStringLiteral("Zahrada se skalkou"))},
                    {QStringLiteral("Ukázka A.prj"), "A"},
                    {QStringLiteral("Ukázka A.txt"), PrevedNa1250(QStringLiteral("Předzahrádka\r\ns trávníkem"))},
                    {QStringLiteral("ukázka c.PRJ"), "c"},
                    {QStringLiteral("Poznámky.txt"), "x"}});
  }
  // Planned steps that never ran are dropped first, so they cannot act on a dialog of a later
  // test. Enabled is written as 0 because the box tests can leave it at 1.
  void TearDown() override {
    ZrusModalniKroky();
    TUvodniObrazovkaForm::ZdrojUkazek = fZdroj;
    tNastaveni n;
    n.SmazKlic(QStringLiteral("SOFTWARE\\TVL\\RecentFiles"));
    n.ZapisCislo(KlicUvodniTestu, QStringLiteral("Enabled"), 0);
    n.Uloz();
  }

  // The items' captions, descriptions and buttons, and the headings, as shown.
  struct tObsah {
    QStringList Nadpisy, Polozky;
  };
  // A row is found from its button: the labels xTitulek and xPopis are looked up under the
  // button's parent, and both must exist because the pointers are used unchecked. The texts are
  // copied, so they can be compared after the dialog has closed.
  tObsah Obsah(TUvodniObrazovkaForm& f) {
    tObsah o;
    for (QLabel* n : f.Nadpisy) o.Nadpisy << n->text();
    for (QPushButton* b : f.Tlacitka) {
      QWidget* p = b->parentWidget();
      o.Polozky << p->findChild<QLabel*>(QStringLiteral("xTitulek"))->text() + u'|' +
                       p->findChild<QLabel*>(QStringLiteral("xPopis"))->text() + u'|' + b->text();
    }
    return o;
  }
  // The step has to be planned before ShowModal, which returns only when the dialog closes; so
  // aKrok must itself end the dialog, by Esc or by a button. Capturing f and aKrok by reference
  // works because both outlive that call.
  TModalResult Spust(TUvodniObrazovkaForm& f, const std::function<void(TUvodniObrazovkaForm&)>& aKrok) {
    NaplanujModalniKrok([&](QDialog&) { aKrok(f); });
    return f.ShowModal();
  }

  QString fZdroj;
};

TEST_F(UvodniObrazovka, OffersANewProjectTheRecentFilesAndTheExamplesInOrder) {
  tRecentFiles nedavne(QStringLiteral("SOFTWARE\\TVL\\RecentFiles"), 9);
  // Inserted from z9 down to z1, because the file inserted last is listed first. Nine are stored
  // but the screen shows only z1 to z5.
  for (int i = 9; i >= 1; --i) nedavne.InsertFile(QStringLiteral("/zahrady/z%1.prj").arg(i));
  nedavne.Save();
  TUvodniObrazovkaForm f;
  tObsah o;
  Spust(f, [&](TUvodniObrazovkaForm& d) {
    o = Obsah(d);
    StiskniEsc(d);
  });
  EXPECT_EQ(o.Nadpisy, (QStringList{QStringLiteral("Nový projekt"), QStringLiteral("Nedávno otevřené projekty"),
                                    QStringLiteral("Ukázky projektů")}));
  // For a recent file the caption is the bare name and the description the full path. An example's
  // description keeps its CR LF, and the example without a text has nothing between the two bars.
  const QStringList cekane = {
      QStringLiteral("Nový projekt|Vytvořit nový projekt|Nový projekt"),
      QStringLiteral("z1.prj|/zahrady/z1.prj|Otevřít projekt"),
      QStringLiteral("z2.prj|/zahrady/z2.prj|Otevřít projekt"),
      QStringLiteral("z3.prj|/zahrady/z3.prj|Otevřít projekt"),
      QStringLiteral("z4.prj|/zahrady/z4.prj|Otevřít projekt"),
      QStringLiteral("z5.prj|/zahrady/z5.prj|Otevřít projekt"),
      QStringLiteral("Ukázka A.prj|Předzahrádka\r\ns trávníkem|Otevřít ukázku"),
      QStringLiteral("Ukázka B.prj|Zahrada se skalkou|Otevřít ukázku"),
      QStringLiteral("ukázka c.PRJ||Otevřít ukázku"),
  };
  EXPECT_EQ(o.Polozky, cekane);
}

// Without recent files or readable examples their headings stay away; the examples
// command offers the examples alone.
TEST_F(UvodniObrazovka, WhatIsNotThereHasNoHeading) {
  const struct {
    QByteArray Archiv;
    bool Soubor;
    // Passed as the first two arguments of Nastav. SetUp removed the recent files, so even with
    // Nedavne true their heading must not appear.
    bool Novy, Nedavne;
    QStringList Nadpisy;
  } pripady[] = {
      {"PK\x03\x04 poskozeny", true, true, true, {QStringLiteral("Nový projekt")}},
      {{}, true, true, true, {QStringLiteral("Nový projekt")}},
      {{}, false, true, true, {QStringLiteral("Nový projekt")}},
      {ObsahZipu({{QStringLiteral("Ukázka A.prj"), "A"}}), true, false, false, {QStringLiteral("Ukázky projektů")}},
  };
  for (const auto& p : pripady) {
    const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("ukazky.zip");
    if (p.Soubor) {
      // Opening for writing truncates the previous archive, and the end of this block closes the
      // file before the form is built.
      QFile f(soubor);
      f.open(QIODevice::WriteOnly);
      f.write(p.Archiv);
    }
    TUvodniObrazovkaForm::ZdrojUkazek = soubor;
    TUvodniObrazovkaForm f;
    // Examples are requested in every case, so a missing examples heading comes from the archive
    // and not from the request.
    f.Nastav(p.Novy, p.Nedavne, true);
    tObsah o;
    Spust(f, [&](TUvodniObrazovkaForm& d) {
      o = Obsah(d);
      StiskniEsc(d);
    });
    EXPECT_EQ(o.Nadpisy, p.Nadpisy);
  }
}

// The box shows the stored choice; touching it turns "Storno" into "Zavřít", and every
// way out stores it.
TEST_F(UvodniObrazovka, TheBoxDecidesWhetherTheScreenComesAgain) {
  // With 1 stored and a click, the box goes from checked to unchecked, the button reads "Zavřít"
  // and 0 is stored. With nothing stored and no click, 0 is still written on closing.
  const struct {
    int Ulozeno;  // -1 nothing stored
    bool Klik;
    bool Zaskrtnuto, Ulozi;
    const char* Tlacitko;
  } pripady[] = {
      {-1, false, false, false, "Storno"},
      {-1, true, true, true, "Zavřít"},
      {1, false, true, true, "Storno"},
      {1, true, false, false, "Zavřít"},
  };
  for (const auto& p : pripady) {
    tNastaveni n;
    // The case before stored its value on closing, so the key must go or "nothing stored" would
    // not hold.
    n.SmazKlic(KlicUvodniTestu);
    if (p.Ulozeno >= 0) n.ZapisCislo(KlicUvodniTestu, QStringLiteral("Enabled"), p.Ulozeno);
    n.Uloz();
    TUvodniObrazovkaForm f;
    bool zaskrtnuto = false;
    QString tlacitko;
    Spust(f, [&](TUvodniObrazovkaForm& d) {
      EXPECT_EQ(d.btnZavrit->text(), QStringLiteral("Storno"));
      if (p.Klik) d.eZobrazovatPoSpusteni->click();
      zaskrtnuto = d.eZobrazovatPoSpusteni->isChecked();
      tlacitko = d.btnZavrit->text();
      StiskniEsc(d);
    });
    EXPECT_EQ(zaskrtnuto, p.Zaskrtnuto);
    EXPECT_EQ(tlacitko, QString::fromUtf8(p.Tlacitko));
    const tNastaveni po;
    ASSERT_TRUE(po.ExistujeHodnota(KlicUvodniTestu, QStringLiteral("Enabled")));
    // The default -1 is neither 0 nor 1, so a value that cannot be read does not pass as a stored
    // choice.
    EXPECT_EQ(po.CtiCislo(KlicUvodniTestu, QStringLiteral("Enabled"), -1), p.Ulozi ? 1 : 0);
  }
}

TEST_F(UvodniObrazovka, ReportsTheChoice) {
  tRecentFiles nedavne(QStringLiteral("SOFTWARE\\TVL\\RecentFiles"), 9);
  nedavne.InsertFile(QStringLiteral("/zahrady/dvur.prj"));
  nedavne.Save();
  // Tlacitko counts the buttons across all groups: 0 is the new project, 1 the single recent file,
  // 2 to 4 the examples A, B and c. A recent project is reported by path with no data, an example
  // by its name in the archive together with its bytes.
  const struct {
    int Tlacitko;
    tUvodniObrazovkaVysledek Vysledek;
    const char* Soubor;
    QByteArray Data;
  } pripady[] = {{0, uoNovyProjekt, "", {}},
                 {1, uoOtevritProjekt, "/zahrady/dvur.prj", {}},
                 {2, uoOtevritUkazku, "Ukázka A.prj", "A"},
                 {4, uoOtevritUkazku, "ukázka c.PRJ", "c"}};
  for (const auto& p : pripady) {
    TUvodniObrazovkaForm f;
    const TModalResult r = Spust(f, [&](TUvodniObrazovkaForm& d) { d.Tlacitka.at(p.Tlacitko)->click(); });
    EXPECT_EQ(r, mrOk) << p.Tlacitko;
    EXPECT_EQ(f.Vysledek, p.Vysledek);
    EXPECT_EQ(f.VysledekSoubor, QString::fromUtf8(p.Soubor));
    EXPECT_EQ(f.VysledekData, p.Data);
  }
}

// The main window opens what the screen reports: an example under its own name, unchanged
// and closed without a question, though saving it asks where; a recent project already
// open is only said to be open.
TEST_F(UvodniObrazovka, TheMainWindowOpensTheChoice) {
  NastavVychoziModalniKrok([](QDialog& d) { StiskniEsc(d); });
  TMainForm hlavni;
  hlavni.NovyProjekt();
  tProjekt* prvni = DejStavOkna(hlavni.SeznamOken.front())->Projekt();
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("zahrada.prj");
  {
    // The inner block closes the stream, so the file is complete before FileOpen0 reads it below.
    TFileStream s(soubor, TFileStream::fmCreate);
    ZapisProjekt(*prvni, s);
  }
  // The window really loads the example, so the archive needs a whole project here, not the
  // one-letter contents from SetUp.
  TMemoryStream pamet;
  ZapisProjekt(*prvni, pamet);
  const QByteArray bajty(reinterpret_cast<const char*>(pamet.Memory()), static_cast<qsizetype>(pamet.Size()));
  TUvodniObrazovkaForm::ZdrojUkazek = SouborZipu({{QStringLiteral("Ukázka A.prj"), bajty}});

  // Only the examples are requested, so index 0 is the first example and not the new project.
  NaplanujModalniKrok([](QDialog& d) { static_cast<TUvodniObrazovkaForm&>(d).Tlacitka.at(0)->click(); });
  hlavni.UkazUvodniObrazovku(false, false, true);
  tProjekt* ukazka = DejStavOkna(hlavni.AktivniOkno())->Projekt();
  EXPECT_NE(ukazka, prvni);
  EXPECT_FALSE(ukazka->ZadalNazevSouboru);
  EXPECT_FALSE(ukazka->Zmeneno());
  EXPECT_EQ(ukazka->NazevSouboru, QStringLiteral("Ukázka A.prj"));
  EXPECT_EQ(dynamic_cast<QWidget*>(hlavni.AktivniOkno())->windowTitle(), QStringLiteral("Ukázka A - půdorys"));

  hlavni.FileOpen0(soubor, false);
  tRecentFiles nedavne(QStringLiteral("SOFTWARE\\TVL\\RecentFiles"), 9);
  // Inserted last, so it heads the recent files and is button 1, right after the new project.
  nedavne.InsertFile(soubor);
  nedavne.Save();
  // The count is taken and the log cleared only after the file is open, so the checks below see
  // just the effect of choosing it a second time: no further window and exactly one message.
  const size_t oken = hlavni.SeznamOken.size();
  ZaznamDialogu().Vymaz();
  NaplanujModalniKrok([](QDialog& d) { static_cast<TUvodniObrazovkaForm&>(d).Tlacitka.at(1)->click(); });
  hlavni.UkazUvodniObrazovku(true, true, false);
  EXPECT_EQ(hlavni.SeznamOken.size(), oken);
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Soubor %1 je již otevřen").arg(soubor)});
  NastavVychoziModalniKrok([](QDialog&) {});
}

}  // namespace
