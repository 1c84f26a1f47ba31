/*
 * Checks the list of recent files in memory, in the settings store and in a menu. Inserting puts a
 * name at the top and drops the oldest above the maximum; saving writes a key that another list
 * object can load. A list given menu actions also updates their texts and enabled state on every
 * insertion tested here. Each test works under its own keys, so that stored lists do not mix.
 */
#include "core/PosledniSoubory.h"

#include "platform/Nastaveni.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

QString Klic(const char* aNazev) { return QStringLiteral("SOFTWARE\\TVL\\Test\\") + QString::fromLatin1(aNazev); }

// Both ends are included. Inserted in this order, the name with the highest number ends up at
// index 0.
QStringList Jmena(int aOd, int aDo) {
  QStringList jmena;
  for (int i = aOd; i <= aDo; ++i) jmena << QStringLiteral("/projekty/p%1.prj").arg(i);
  return jmena;
}

}  // namespace

TEST(PosledniSoubory, InsertingKeepsTheNewestNineOnceEach) {
  tRecentFiles seznam(Klic("Vkladani"), 9);
  for (const QString& jmeno : Jmena(1, 9)) seznam.InsertFile(jmeno);
  ASSERT_EQ(seznam.Count(), 9);
  EXPECT_EQ(seznam.Get(0), "/projekty/p9.prj");
  EXPECT_EQ(seznam.Get(8), "/projekty/p1.prj");

  seznam.InsertFile(QStringLiteral("/projekty/p10.prj"));
  EXPECT_EQ(seznam.Count(), 9);
  EXPECT_EQ(seznam.Get(0), "/projekty/p10.prj");
  EXPECT_EQ(seznam.Get(8), "/projekty/p2.prj");  // the oldest went

  // The same name in other letters moves to the top as newly written.
  seznam.InsertFile(QStringLiteral("/PROJEKTY/P5.PRJ"));
  // The old p5 is taken out before the new one goes on top, so the count stays nine and p2 is not
  // pushed off the end.
  EXPECT_EQ(seznam.Count(), 9);
  EXPECT_EQ(seznam.Get(0), "/PROJEKTY/P5.PRJ");
  EXPECT_EQ(seznam.Soubory().filter(QStringLiteral("p5.prj"), Qt::CaseInsensitive).size(), 1);
  EXPECT_EQ(seznam.Get(8), "/projekty/p2.prj");
}

TEST(PosledniSoubory, SaveAndLoadThroughTheSettingsStore) {
  tRecentFiles ulozeny(Klic("Ukladani"), 9);
  for (const QString& jmeno : Jmena(1, 4)) ulozeny.InsertFile(jmeno);
  ulozeny.Save();

  // A second object on the same key shows that the names come from the store and not from memory.
  tRecentFiles nacteny(Klic("Ukladani"), 9);
  nacteny.Load();
  EXPECT_EQ(nacteny.Soubory(), ulozeny.Soubory());

  // The welcome screen reads the same key with room for five.
  tRecentFiles uvitani(Klic("Ukladani"), 2);
  // Of the four saved names, a maximum of 2 keeps the newest, p4 and p3.
  uvitani.Load();
  EXPECT_EQ(uvitani.Soubory(), ulozeny.Soubory().mid(0, 2));
}

TEST(PosledniSoubory, LoadStopsAtCountAndTheMaximum) {
  struct tPripad {
    const char* Nazev;
    int Count;  // -1: no Count value at all
    int Ulozeno;
    int Nacteno;
  };
  // The smaller of Count and the maximum decides: 12 stored names give 9, and a Count of 3 gives 3
  // of 6. A missing or negative Count gives an empty list even though File values exist.
  const tPripad pripady[] = {
      {"Count12", 12, 12, 9}, {"Count3", 3, 6, 3}, {"BezCount", -1, 4, 0}, {"Zaporny", -5, 2, 0}};
  for (const tPripad& p : pripady) {
    SCOPED_TRACE(p.Nazev);
    {
      // The settings are saved and their object is gone before the list reads the key.
      tNastaveni nastaveni;
      if (p.Count != -1) nastaveni.ZapisCislo(Klic(p.Nazev), QStringLiteral("Count"), p.Count);
      for (int i = 1; i <= p.Ulozeno; ++i) {
        nastaveni.ZapisRetezec(Klic(p.Nazev), QStringLiteral("File%1").arg(i), QStringLiteral("/f%1").arg(i));
      }
      nastaveni.Uloz();
    }
    tRecentFiles seznam(Klic(p.Nazev), 9);
    seznam.Load();
    ASSERT_EQ(seznam.Count(), p.Nacteno);
    if (p.Nacteno > 0) {
      // File values are numbered from 1 and the list from 0, so the last loaded entry, at index
      // Nacteno - 1, is File with the number Nacteno.
      EXPECT_EQ(seznam.Get(p.Nacteno - 1), QStringLiteral("/f%1").arg(p.Nacteno));
    }
  }

  tRecentFiles chybi(Klic("NeexistujiciKlic"), 9);
  chybi.Load();
  EXPECT_EQ(chybi.Count(), 0);
}

TEST(PosledniSoubory, MenuShowsEntriesAndDisablesTheRest) {
  // akce owns the actions and menu holds plain pointers to them. Being declared before the list,
  // the actions outlive it.
  std::vector<std::unique_ptr<QAction>> akce;
  std::vector<QAction*> menu;
  for (int i = 0; i < 5; ++i) {
    akce.push_back(std::make_unique<QAction>(QStringLiteral("puvodni")));
    menu.push_back(akce.back().get());
  }
  tRecentFiles seznam(Klic("Menu"), 9, menu);
  for (const QString& jmeno : Jmena(1, 3)) seznam.InsertFile(jmeno);
  const struct {
    QString Text;
    bool Povoleno;
  } ocekavano[] = {{"&1. /projekty/p3.prj", true}, {"&2. /projekty/p2.prj", true}, {"&3. /projekty/p1.prj", true},
                   {"&4. -", false}, {"&5. -", false}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(menu[i]->text(), ocekavano[i].Text);
    EXPECT_EQ(menu[i]->isEnabled(), ocekavano[i].Povoleno);
  }

  // Nine entries in five items: the first five show.
  for (const QString& jmeno : Jmena(4, 9)) seznam.InsertFile(jmeno);
  // The list now runs from p9 down to p1, so index 4 is p5, and the item disabled above is enabled
  // again.
  EXPECT_EQ(menu[4]->text(), "&5. /projekty/p5.prj");
  EXPECT_TRUE(menu[4]->isEnabled());
}
