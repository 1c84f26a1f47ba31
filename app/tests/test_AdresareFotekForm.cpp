// The conifer atlas's photo folders: a folder edited or all of them moved to another
// place, kept on OK and dropped on Storno, and the Data menu's atlas commands.
#include "app/AdresareFotekForm.h"

#include "testing/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// Braces evaluate their parts from left to right, so typ - 1 is read before typ++ raises it: the
// first folder gets 0 and 1, the second 1 and 2.
tAdresareFotek SlozkyAtlasu(std::initializer_list<const char*> aCesty) {
  tAdresareFotek a;
  Byte typ = 1;
  for (const char* c : aCesty)
    a.Polozky.push_back(std::make_unique<tAdresarFotekObj>(tAdresarFotekObj{Byte(typ - 1), typ++, c}));
  return a;
}

QStringList Cesty(const tAdresareFotek& a) {
  QStringList c;
  for (const auto& p : a.Polozky) c << p->Cesta;
  return c;
}

}  // namespace

// Each case compares the whole list, so paths that must stay as they are get checked too. With
// "d:\" both "D:\ATLAS\KURA\" and "d:\atlas\Kvety\" move to E:, while "C:\zaloha\d:\" keeps its
// later "d:\".
TEST(AdresareFotek, ReplacingAPrefixIgnoresCaseAndOnlyAtTheStart) {
  struct tPripad {
    const char* Puvodni;
    const char* Novy;
    QStringList Ocekavano;
  };
  for (const tPripad& p : {
           tPripad{"d:\\", "E:\\", {"E:\\ATLAS\\KURA\\", "E:\\atlas\\Kvety\\", "C:\\zaloha\\d:\\", "/media/cd/atlas/"}},
           tPripad{"", "/mnt/", {"/mnt/D:\\ATLAS\\KURA\\", "/mnt/d:\\atlas\\Kvety\\", "/mnt/C:\\zaloha\\d:\\",
                                 "/mnt//media/cd/atlas/"}},
           tPripad{"/MEDIA/CD/", "/home/u/atlas-kopie/",
                   {"D:\\ATLAS\\KURA\\", "d:\\atlas\\Kvety\\", "C:\\zaloha\\d:\\", "/home/u/atlas-kopie/atlas/"}},
       }) {
    // The replacement changes the collection in place, so each case builds it anew.
    tAdresareFotek a = SlozkyAtlasu({"D:\\ATLAS\\KURA\\", "d:\\atlas\\Kvety\\", "C:\\zaloha\\d:\\", "/media/cd/atlas/"});
    ZamenSlozkyFotek(a, QString::fromUtf8(p.Puvodni), QString::fromUtf8(p.Novy));
    EXPECT_EQ(Cesty(a), p.Ocekavano) << p.Puvodni;
  }
  EXPECT_EQ(ZacatekSlozkyFotek("D:\\ATLAS\\KURA\\"), "D:\\");
  // The test's folder differs between machines, so only the shape of its beginning is checked: it
  // ends in a slash and the folder starts with it.
  EXPECT_EQ(ZacatekSlozkyFotek(DocasnaSlozkaTestu()).right(1), "/");
  EXPECT_TRUE(DocasnaSlozkaTestu().startsWith(ZacatekSlozkyFotek(DocasnaSlozkaTestu())));
}

// The same edits run twice, closed first by Storno and then by OK, on a fresh collection each
// time.
TEST(AdresareFotek, EditsGoToTheCollectionOnlyOnOk) {
  ZaznamDialogu().Vymaz();
  for (bool ok : {false, true}) {
    tAdresareFotek sbirka = SlozkyAtlasu({"/media/cd/kura/", "/media/cd/kvety/"});
    TAdresareFotekForm f;
    f.Nastav(&sbirka);
    ASSERT_EQ(f.Grid->rowCount(), 2);
    EXPECT_EQ(f.Grid->item(1, 2)->text(), "Větvička");
    f.Grid->setCurrentCell(1, 1);
    // The step is planned first because aUpravitExecute does not return until its modal dialog
    // closes.
    NaplanujModalniKrok([](QDialog& d) {
      auto& e = static_cast<TAdresarFotekForm&>(d);
      EXPECT_EQ(e.eSlozka->text(), "/media/cd/kvety/");
      // The spaces round the path are dropped and the missing slash is added, as the grid shows
      // afterwards.
      e.eSlozka->setText("  /srv/atlas/kvety ");
      e.eTyp->setCurrentIndex(tfKvety);
      e.aOkExecute();
    });
    f.aUpravitExecute();
    EXPECT_EQ(f.Grid->item(1, 1)->text(), "/srv/atlas/kvety/");
    EXPECT_EQ(f.Grid->item(1, 2)->text(), "Květ");
    NaplanujModalniKrok([](QDialog& d) {
      auto& z = static_cast<TAdresareFotekZamenaForm&>(d);
      EXPECT_EQ(z.Puvodni->text(), z.Novy->text());
      z.Puvodni->setText("/MEDIA/CD/");
      z.Novy->setText("/mnt/atlas/");
      z.aOkExecute();
    });
    // "/media/cd/kura/" becomes "/mnt/atlas/kura/"; the row already edited to "/srv/atlas/kvety/"
    // does not start with the replaced text and stays.
    f.aZmenitSlozkyExecute();
    if (ok) f.aOkExecute();
    else f.aStornoExecute();
    EXPECT_EQ(Cesty(sbirka), ok ? QStringList({"/mnt/atlas/kura/", "/srv/atlas/kvety/"})
                                : QStringList({"/media/cd/kura/", "/media/cd/kvety/"}));
    if (ok) EXPECT_EQ(sbirka.Polozky[1]->Typ, tfKvety);
  }
  // An empty list offers nothing to edit.
  tAdresareFotek prazdna;
  TAdresareFotekForm f;
  f.Nastav(&prazdna);
  EXPECT_FALSE(f.aUpravit->isEnabled());
  // No modal step is planned here, so both commands must return without opening a dialog.
  f.aUpravitExecute();
  f.aZmenitSlozkyExecute();
}
