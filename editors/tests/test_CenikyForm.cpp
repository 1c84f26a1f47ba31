// The price page of the plant dialog and the price-list windows driven as a user would:
// the item found for the plant's taxon and height, an item picked from a list into the
// plant, the item and list dialogs checking what is typed, duplicates refused, and the
// lists saved when their window closes.
#include "databanks/Ceniky.h"
#include "databanks/Specifikace.h"
#include "editors/CenikDialogy.h"
#include "editors/CenikyForm.h"
#include "editors/SpecifikaceForm.h"
#include "editors/frCena.h"
#include "editors/oRostlina.h"
#include "editors/tests/RostlinyTestu.h"
#include "core/Slozky.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

tPolozkaCeniku Polozka(SmallInt aRost, SmallInt aSpec, SmallInt aOd, SmallInt aDo, Integer aCena) {
  tPolozkaCeniku p{};
  p.Rost = aRost;
  p.Spec = aSpec;
  p.vOd = aOd;
  p.vDo = aDo;
  p.Cena = aCena;
  p.Hmotnost = 125;
  p.Jama = 250;
  return p;
}

// Price lists and specifications of the test's own in a data folder of its own; the
// program's are put back afterwards.
class tCenikyTestu {
public:
  tCenikyTestu() : fSlozkaDat(SlozkaDat) {
    SlozkaDat = DocasnaSlozkaTestu() + QStringLiteral("ceniky%1/").arg(++fCitac);
    QDir().mkpath(SlozkaDat);
    Specifikace().Nacti(SouborSpecifikaci());
    Specifikace().Pridej({QStringLiteral("K10"), QStringLiteral("kontejner 10 l"), 500});
    Specifikace().Ulozit = false;
    Ceniky().Clear();
    auto c = std::make_unique<tCenik>();
    c->Jmeno = QStringLiteral("Školka u lesa");
    c->Zkratka = QStringLiteral("ŠL");
    c->Pridej(Polozka(0, 1, 100, 125, 45050));
    c->Pridej(Polozka(0, 1, 126, 150, 60000));
    c->Pridej(Polozka(0, 0, 100, 150, 30000));
    Ceniky().Pridej(std::move(c));
    Ceniky().Ulozit = false;
  }
  ~tCenikyTestu() {
    ZrusModalniKroky();
    Ceniky().Clear();
    Specifikace().Nacti(QStringLiteral("/neexistuje/Specifikace.dat"));
    SlozkaDat = fSlozkaDat;
  }
  tCenikyTestu(const tCenikyTestu&) = delete;
  tCenikyTestu& operator=(const tCenikyTestu&) = delete;

private:
  QString fSlozkaDat;
  static inline int fCitac = 0;
};

class CenikRostliny : public ::testing::Test, public tRostlinyTestu, public tCenikyTestu {
protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }
};

class CenikyForm : public ::testing::Test, public tCenikyTestu {
protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }
};

QStringList Nalezeno(const TfrCenaFrame& f) {
  return {f.xCenVelikost->text(), f.xCenCena->text(), f.xCenHmostnost->text(), f.xCenJama->text()};
}

template <class T>
T* Prvek(QWidget& d, const char* aJmeno) {
  return d.findChild<T*>(QString::fromLatin1(aJmeno));
}

void Akce(QWidget& d, const char* aJmeno) { Prvek<QAction>(d, aJmeno)->trigger(); }

}  // namespace

TEST_F(CenikRostliny, PagePricesThePlantAndOkStoresListAndSpecification) {
  const tDesetinnaCarka carka;
  Pridej(0, 110);
  TRostlinaForm f;
  f.Nastav(&Vyber, &Okno, false);
  QStringList prazdne, nalezene, vetsi;
  QString taxon;
  EXPECT_EQ(Spust(f,
                  [&](QDialog& d) {
                    auto& fr = *f.frCena;
                    f.Pages->setCurrentWidget(&fr);
                    EXPECT_EQ(f.Pages->tabText(f.Pages->currentIndex()), QStringLiteral("Cena"));
                    EXPECT_EQ(fr.eCenik->itemText(1), QStringLiteral("ŠL - Školka u lesa"));
                    EXPECT_EQ(fr.eSpecifikace->itemText(1), QStringLiteral("K10 - kontejner 10 l"));
                    fr.VyberSpecifikaci(1);  // no list chosen yet: nothing found
                    prazdne = Nalezeno(fr);
                    fr.VyberCenik(1);
                    nalezene = Nalezeno(fr);
                    taxon = fr.xTaxon->text();
                    EXPECT_EQ(fr.xVelikost->text(), QStringLiteral("110"));
                    f.Pages->setCurrentIndex(0);
                    Edit(d, "eVyska")->setText(QStringLiteral("1,3"));
                    f.Pages->setCurrentWidget(&fr);  // the page looks the new height up
                    vetsi = Nalezeno(fr);
                    KlikniOk(d);
                  }),
            mrOk);
  EXPECT_EQ(prazdne, QStringList(4, QStringLiteral("-")));
  EXPECT_EQ(nalezene[0], QStringLiteral("100 - 125"));
  EXPECT_TRUE(nalezene[1].startsWith(QStringLiteral("450,50"))) << nalezene[1].toStdString();
  EXPECT_EQ(nalezene[2], QStringLiteral("12,5"));
  EXPECT_EQ(nalezene[3], QStringLiteral("0,25"));
  EXPECT_EQ(taxon, QStringLiteral("Acer platanoides"));
  EXPECT_EQ(vetsi[0], QStringLiteral("126 - 150"));
  EXPECT_EQ(Rostliny[0]->r->Cenik, 1);
  EXPECT_EQ(Rostliny[0]->r->Spec, 1);
}

TEST_F(CenikRostliny, DifferingListsStayUnlessOneIsChosen) {
  Pridej(0, 110)->r->Cenik = 1;
  Pridej(0, 110)->r->Cenik = 0;
  for (tRostlina* p : Rostliny) p->r->Spec = 1;
  TRostlinaForm f;
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(f.frCena->eCenik->currentIndex(), -1);
  EXPECT_EQ(f.frCena->VybranaSpecifikace(), 1);
  EXPECT_EQ(Spust(f, [](QDialog& d) { KlikniOk(d); }), mrOk);
  EXPECT_EQ(Rostliny[0]->r->Cenik, 1);
  EXPECT_EQ(Rostliny[1]->r->Cenik, 0);

  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(Spust(f,
                  [&](QDialog& d) {
                    f.frCena->VyberCenik(0);  // the empty item: no price list
                    f.frCena->VyberSpecifikaci(0);
                    KlikniOk(d);
                  }),
            mrOk);
  for (const tRostlina* p : Rostliny) {
    EXPECT_EQ(p->r->Cenik, 0);
    EXPECT_EQ(p->r->Spec, 0);
  }
}

TEST_F(CenikRostliny, PickedItemSetsTaxonHeightSpecificationAndList) {
  const tDesetinnaCarka carka;
  Pridej(1, 300);
  TRostlinaForm f;
  f.Nastav(&Vyber, &Okno, false);
  QString vyska, taxon;
  QStringList nalezene;
  EXPECT_EQ(Spust(f,
                  [&](QDialog& d) {
                    // The catalogue: OK on the only list; the list: OK on the item preselected
                    // for the plant (none of taxon 1: the row chosen by the user).
                    NaplanujModalniKrok([](QDialog& k) {
                      NaplanujModalniKrok([](QDialog& c) {
                        auto& okno = dynamic_cast<TCenikForm&>(c);
                        EXPECT_EQ(okno.Aktualni(), -1);
                        okno.grPolozky->setCurrentCell(1, 0);
                        StiskniTlacitko(c, QStringLiteral("btnOk"));
                      });
                      StiskniTlacitko(k, QStringLiteral("btnOk"));
                    });
                    f.frCena->aVybratZCeniku->click();
                    vyska = Edit(d, "eVyska")->text();
                    taxon = f.eLat->text();
                    nalezene = Nalezeno(*f.frCena);
                    KlikniOk(d);
                  }),
            mrOk);
  EXPECT_EQ(vyska, QStringLiteral("1,38")) << "the middle of 126 to 150 cm";
  EXPECT_EQ(taxon, QStringLiteral("Acer platanoides"));
  EXPECT_EQ(nalezene[0], QStringLiteral("126 - 150"));
  EXPECT_EQ(Rostliny[0]->r->Rost, 0);
  EXPECT_EQ(Rostliny[0]->r->Vyska, 138);
  EXPECT_EQ(Rostliny[0]->r->Cenik, 1);
  EXPECT_EQ(Rostliny[0]->r->Spec, 1);
}

TEST_F(CenikyForm, PerennialsArePricedWhateverTheirHeight) {
  tTestovaciDatabanka databanka({RostlinaZeVzoru({"Acer campestre", 0, 1, 0, 800, 600, 40}, 1),
                                 RostlinaZeVzoru({"Aster alpinus", tpTrvalka, 0, 0, 30, 20, 2}, 2)});
  Ceniky()[0].Pridej(Polozka(1, 0, 10, 20, 1500));
  TfrCenaFrame fr;
  QLineEdit vyska(QStringLiteral("5"));
  SmallInt rost = 1;
  fr.Nastav(nullptr, &rost, &vyska, false, nullptr);
  fr.Priprav();
  fr.VyberSpecifikaci(0);
  fr.VyberCenik(1);
  EXPECT_EQ(fr.xTaxon->text(), QStringLiteral("Aster alpinus"));
  EXPECT_EQ(fr.xCenVelikost->text(), QStringLiteral("10 - 20"));
  rost = 0;
  fr.VyhledejVCeniku();
  EXPECT_EQ(fr.xCenVelikost->text(), QStringLiteral("-")) << "a tree of 5 m has no item";
  vyska.setText(QStringLiteral("abc"));
  fr.VyhledejVCeniku();
  EXPECT_EQ(fr.xVelikost->text(), QString());
  EXPECT_EQ(Nalezeno(fr), QStringList(4, QStringLiteral("-")));
}

TEST_F(CenikyForm, ItemDialogOrdersHeightsAndPairsStakes) {
  tPolozkaCeniku p = Polozka(0, 0, 0, 0, 0);
  TCenikPolozkaForm d;
  d.Nastav(&p, false);
  d.eSpecifikace->setCurrentIndex(-1);
  NaplanujModalniKrok([&](QDialog& k) {
    StiskniTlacitko(k, QStringLiteral("btnOk"));  // no specification: refused
    EXPECT_TRUE(k.isVisible());
    d.eSpecifikace->setCurrentIndex(1);
    d.evOd->setText(QStringLiteral("80"));
    d.evDo->setText(QStringLiteral("60"));
    d.eCena->setText(Cislo("12.5"));
    d.eJama->setEditText(Cislo("0.125"));
    d.ePocetKulu->setValue(2);
    d.eDelkaKulu->setCurrentIndex(0);
    StiskniTlacitko(k, QStringLiteral("btnOk"));
  });
  EXPECT_EQ(d.ShowModal(), mrOk);
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Vyberte specifikaci.")});
  EXPECT_EQ(p.Spec, 1);
  EXPECT_EQ(p.vOd, 60);
  EXPECT_EQ(p.vDo, 80);
  EXPECT_EQ(p.Cena, 1250);
  EXPECT_EQ(p.Jama, 125);
  EXPECT_EQ(p.PocetKulu, 0) << "stakes without a length are none";
  EXPECT_EQ(p.DelkaKulu, 0);
}

TEST_F(CenikyForm, ListAndSpecificationDialogsKeepTheirLimits) {
  tCenik c;
  TCenikDetForm d;
  d.Nastav(&c);
  NaplanujModalniKrok([&](QDialog& k) {
    d.ePorizNaklady->setText(QStringLiteral("400"));
    d.eMinOdber->setText(QStringLiteral("-50"));
    StiskniTlacitko(k, QStringLiteral("btnOk"));  // no code nor name: refused
    d.eZkratka->setText(QStringLiteral(" ŠL "));
    d.eJmeno->setText(QStringLiteral("Školka"));
    StiskniTlacitko(k, QStringLiteral("btnOk"));
  });
  EXPECT_EQ(d.ShowModal(), mrOk);
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Zkratka i jméno musí být vyplněny.")});
  EXPECT_EQ(c.Zkratka, QStringLiteral("ŠL"));
  EXPECT_EQ(c.PorizNaklady, 30000) << "costs of 400 % are stored as 300 %";
  EXPECT_EQ(c.MinOdber, 0);

  tSpecifikaceObj s;
  TSpecifikaceDetForm ds;
  ds.Nastav(&s);
  NaplanujModalniKrok([&](QDialog& k) {
    ds.eZkratka->setText(QStringLiteral("PK"));
    ds.eNazev->setText(QStringLiteral("prostokořenné"));
    ds.eZtratne->setText(QStringLiteral("150"));
    StiskniTlacitko(k, QStringLiteral("btnOk"));
  });
  EXPECT_EQ(ds.ShowModal(), mrOk);
  EXPECT_EQ(s.Ztratne, 10000);
}

TEST_F(CenikyForm, DuplicateItemsAreRefusedAndAPreparedItemIsOfferedOnce) {
  tTestovaciDatabanka databanka({RostlinaZeVzoru({"Acer campestre", 0, 1, 0, 800, 600, 40}, 1)});
  tCenik& cenik = Ceniky()[0];
  TCenikForm okno;
  const tPolozkaCeniku pripravena = Polozka(0, 0, 200, 250, 0);
  okno.Nastav(&cenik, &pripravena, true);
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Ceník (Školka u lesa, ŠL)"));
  Boolean fokusNaCene = false;
  Integer pocetPoPrvnim = 0;
  NaplanujModalniKrok([&](QDialog& c) {
    // The prepared item, the focus on its price.
    NaplanujModalniKrok([&](QDialog& d) {
      auto& p = dynamic_cast<TCenikPolozkaForm&>(d);
      fokusNaCene = d.focusWidget() == p.eCena;
      p.eCena->setText(QStringLiteral("99"));
      StiskniTlacitko(d, QStringLiteral("btnOk"));
    });
    Akce(c, "aPridat");
    pocetPoPrvnim = cenik.Count();
    // A second add asks for a plant; cancelled, nothing is added.
    NaplanujModalniKrok([](QDialog& v) { StiskniEsc(v); });
    Akce(c, "aPridat");
    // A copy of an existing item unchanged: refused, the existing one selected.
    okno.grPolozky->setCurrentCell(0, 0);
    NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); });
    Akce(c, "aPridatKopii");
    // Edited into another item: refused; edited without changing its key: accepted.
    okno.grPolozky->setCurrentCell(0, 0);
    NaplanujModalniKrok([](QDialog& d) {
      auto& p = dynamic_cast<TCenikPolozkaForm&>(d);
      p.evOd->setText(QStringLiteral("126"));
      p.evDo->setText(QStringLiteral("150"));
      p.eSpecifikace->setCurrentIndex(1);
      StiskniTlacitko(d, QStringLiteral("btnOk"));
    });
    Akce(c, "aUpravit");
    okno.grPolozky->setCurrentCell(0, 0);
    NaplanujModalniKrok([](QDialog& d) {
      dynamic_cast<TCenikPolozkaForm&>(d).eCena->setText(QStringLiteral("7"));
      StiskniTlacitko(d, QStringLiteral("btnOk"));
    });
    Akce(c, "aUpravit");
    StiskniEsc(c);
  });
  okno.ShowModal();
  EXPECT_EQ(pocetPoPrvnim, 4);
  EXPECT_EQ(cenik.Count(), 4);
  EXPECT_TRUE(fokusNaCene);
  const QStringList zpravy = ZaznamDialogu().Texty();
  ASSERT_EQ(zpravy.size(), 2);
  for (const QString& z : zpravy)
    EXPECT_EQ(z, QStringLiteral("Tato položka již v ceníku existuje - není možné ji přidat podruhé."));
  EXPECT_EQ(cenik.Dej(cenik.Najdi(0, 0, 200, 250)).Cena, 9900);
  const Integer prvni = cenik.Najdi(0, 1, 100, 125);
  ASSERT_GE(prvni, 0);
  EXPECT_EQ(cenik.Dej(prvni).Cena, 700);
  EXPECT_TRUE(Ceniky().Ulozit);
}

TEST_F(CenikyForm, ListsAndSpecificationsAreSavedWhenTheirWindowCloses) {
  {
    TDbfCenikyForm okno;
    NaplanujModalniKrok([&](QDialog& k) {
      NaplanujModalniKrok([](QDialog& d) {
        auto& det = dynamic_cast<TCenikDetForm&>(d);
        det.eZkratka->setText(QStringLiteral("ZS"));
        det.eJmeno->setText(QStringLiteral("Zahradní svět"));
        StiskniTlacitko(d, QStringLiteral("btnOk"));
      });
      Akce(k, "aPridat");
      EXPECT_EQ(okno.Aktualni(), 1);
      EXPECT_EQ(okno.grCeniky->item(1, 1)->text(), QStringLiteral("ZS"));
      StiskniTlacitko(k, QStringLiteral("btnStorno"));
    });
    okno.ShowModal();
  }
  EXPECT_FALSE(Ceniky().Ulozit);
  tCeniky nactene;
  nactene.NactiCeniky(SouborCeniku());
  ASSERT_EQ(nactene.Count(), 2);
  EXPECT_EQ(nactene[1].Jmeno, QStringLiteral("Zahradní svět"));
  EXPECT_EQ(nactene[0].Count(), 3);

  {
    TDbfSpecifikaceForm okno;
    NaplanujModalniKrok([&](QDialog& k) {
      NaplanujModalniKrok([](QDialog& d) {
        auto& det = dynamic_cast<TSpecifikaceDetForm&>(d);
        det.eZkratka->setText(QStringLiteral("PK"));
        det.eNazev->setText(QStringLiteral("prostokořenné"));
        StiskniTlacitko(d, QStringLiteral("btnOk"));
      });
      Akce(k, "aPridat");
      StiskniTlacitko(k, QStringLiteral("btnStorno"));
    });
    okno.ShowModal();
  }
  tSpecifikaceList s;
  s.Nacti(SouborSpecifikaci());
  ASSERT_EQ(s.Count(), 3);
  EXPECT_EQ(s[2].Zkratka, QStringLiteral("PK"));
}

TEST_F(CenikyForm, ItemsGoToAWorkbookWithNumbersAsNumbers) {
  tCenik& cenik = Ceniky()[0];
  TCenikForm okno;
  okno.Nastav(&cenik, nullptr, false);
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("cenik.xlsx");
  okno.ExportujDoExcelu(soubor);
  const QJsonArray radky = PrectiXlsx(soubor)[QStringLiteral("rows")].toArray();
  ASSERT_EQ(radky.size(), 1 + cenik.Count());
  EXPECT_EQ(radky[0].toArray()[0].toArray()[1].toString(), QStringLiteral("Název"));
  const QJsonArray prvni = radky[1].toArray();
  ASSERT_EQ(prvni.size(), 8);
  EXPECT_EQ(prvni[1].toArray()[1].toString(), QStringLiteral("100-125"));
  EXPECT_EQ(prvni[2].toArray()[1].toString(), QStringLiteral("K10"));
  EXPECT_EQ(prvni[3].toArray()[0].toString(), QStringLiteral("n"));
  EXPECT_DOUBLE_EQ(prvni[3].toArray()[1].toDouble(), 450.5);
  EXPECT_DOUBLE_EQ(prvni[4].toArray()[1].toDouble(), 0.25);
  EXPECT_DOUBLE_EQ(prvni[5].toArray()[1].toDouble(), 12.5);
}
