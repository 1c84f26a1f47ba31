// The program as a new user meets it: the welcome screen after the start, an example
// garden opened from it, the plan switched to the light scheme in the settings, the
// About window and the help. Pictures of each step are taken as the user would see them
// (into the test's temporary folder). Also: every shipped example opens, saves and opens
// again unchanged, holds what its description promises with no ground surface over
// another, and the garden with a pond shows its water in both 3D views.
#include "app/AboutForm.h"
#include "app/ConfigForm.h"
#include "app/UvodniObrazovkaForm.h"
#include "app/ZobrazeniForm.h"
#include "app/ZobrazeniForm3D.h"
#include "app/tests/PixelyObrazu.h"
#include "app/tests/SpusteniTestu.h"
#include "app/tests/TemataNapovedy.h"
#include "canvas/ParPerspektiva.h"
#include "core/ArchivZip.h"
#include "core/tests/ZaznamSpousteni.h"
#include "elements/Cesta.h"
#include "elements/KodyPrvku.h"
#include "elements/Lomenice.h"
#include "elements/RadovaVysadba.h"
#include "platform/Proud.h"
#include "printing/OblastTiskuVTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <map>

namespace {

// The plan area of a path, taken by the pen that draws it.
Double Plocha(const QPainterPath& aCesta) {
  Double plocha = 0;
  for (const QPolygonF& p : aCesta.toFillPolygons())
    for (qsizetype i = 0, j = p.size() - 1; i < p.size(); j = i++)
      plocha += (p[j].x() - p[i].x()) * (p[j].y() + p[i].y()) / 2;
  return std::abs(plocha);
}

// What a ground surface covers of the plan: an area's outline, a way's centre line as
// wide as the way; nothing for other elements.
QPainterPath PlochaNaZemi(tObjektTV& aPrvek) {
  QPainterPath cesta;
  auto* l = dynamic_cast<tLomenice*>(&aPrvek);
  const Word kod = aPrvek.WhoAmI(nullptr, nullptr);
  if (!l || l->DejPocetCar() < 1 || (kod != kpCesta && kod != kpZpevnenaPlocha && kod != kpJezirko && kod != kpZahon))
    return cesta;
  QPolygonF body;
  for (Integer i = 0; i < l->DejPocetBodu(0); ++i) {
    const tBod b = l->DejAbsBodCary(0, i);
    body << QPointF(b.xx, b.yy);
  }
  if (auto* c = dynamic_cast<tCesta*>(&aPrvek)) {
    QPainterPath osa;
    osa.addPolygon(body);
    QPainterPathStroker pero;
    pero.setWidth(c->Sirka);
    pero.setCapStyle(Qt::FlatCap);
    pero.setJoinStyle(Qt::MiterJoin);
    return pero.createStroke(osa).simplified();
  }
  cesta.addPolygon(body);
  cesta.closeSubpath();
  return cesta;
}

QString ArchivUkazek() { return SlozkaDatSestaveni() + QStringLiteral("../Ukazky/Ukazky.zip"); }

class UkazkyJakoUzivatel : public tSpusteniTestu {
protected:
  void SetUp() override {
    // The 3D views show the examples' textures.
    fTexturySestaveni = true;
    tSpusteniTestu::SetUp();
    // A new user has opened no project yet, whatever the tests before saved.
    tNastaveni n;
    n.SmazKlic(QStringLiteral("SOFTWARE\\TVL\\RecentFiles"));
    n.Uloz();
    fZdroj = TUvodniObrazovkaForm::ZdrojUkazek;
    TUvodniObrazovkaForm::ZdrojUkazek = ArchivUkazek();
    fObrazky = DocasnaSlozkaTestu();
  }
  void TearDown() override {
    TUvodniObrazovkaForm::ZdrojUkazek = fZdroj;
    tSpusteniTestu::TearDown();
  }
  void Vyfot(QWidget& aOkno, const char* aNazev) {
    QApplication::processEvents();
    const QImage obraz = aOkno.grab().toImage();
    EXPECT_FALSE(obraz.isNull());
    obraz.save(fObrazky + QLatin1String(aNazev));
  }
  // The shipped archive of the examples, empty when it cannot be read.
  static QByteArray Archiv() {
    QFile soubor(ArchivUkazek());
    EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
    return soubor.readAll();
  }
  static QByteArray Zapis(tProjekt& p) {
    TMemoryStream s;
    ZapisProjekt(p, s);
    return QByteArray(reinterpret_cast<const char*>(s.Memory()), static_cast<qsizetype>(s.Size()));
  }

  QString fZdroj, fObrazky;
};

TEST_F(UkazkyJakoUzivatel, ANewUserOpensAnExampleLightensThePlanAndReadsAboutAndHelp) {
  tZaznamSpousteniVeHre spousteni;
  QString nabidnuto;
  NaplanujModalniKrok([&](QDialog& d) {
    auto& uvodni = dynamic_cast<TUvodniObrazovkaForm&>(d);
    d.resize(760, 640);
    Vyfot(d, "uvodni-obrazovka.png");
    EXPECT_FALSE(uvodni.eZobrazovatPoSpusteni->isChecked());
    for (QPushButton* b : uvodni.Tlacitka)
      nabidnuto += b->parentWidget()->findChild<QLabel*>(QStringLiteral("xTitulek"))->text() + u';';
    // Nový projekt, then the examples A to G: C is the fourth item.
    uvodni.Tlacitka.at(3)->click();
  });
  TMainForm hlavni;
  hlavni.resize(1200, 800);
  Spust(hlavni, {});
  EXPECT_EQ(nabidnuto, QStringLiteral("Nový projekt;Ukázka A.prj;Ukázka B.prj;Ukázka C.prj;Ukázka D.prj;"
                                      "Ukázka E.prj;Ukázka F.prj;Ukázka G.prj;"));
  auto* plan = dynamic_cast<TZobrazeniForm*>(hlavni.AktivniOkno());
  ASSERT_NE(plan, nullptr);
  tProjekt* ukazka = plan->Projekt();
  // Under its own name, as it was: closing it asks nothing, saving it asks where.
  EXPECT_FALSE(ukazka->ZadalNazevSouboru);
  EXPECT_EQ(ukazka->NazevSouboru, QStringLiteral("Ukázka C.prj"));
  EXPECT_EQ(plan->windowTitle(), QStringLiteral("Ukázka C - půdorys"));
  EXPECT_GT(ukazka->VsechnyPrvky->GetCount(), 8);
  EXPECT_EQ(ukazka->Rozvrzeni->GetCount(), 1);
  EXPECT_EQ(ukazka->Teren->GetCount(), 1);
  // The untouched empty project of the start went when the example came.
  EXPECT_EQ(hlavni.SeznamOken.size(), 1u);

  NaplanujModalniKrok([&](QDialog& d) {
    auto& f = dynamic_cast<TConfigForm&>(d);
    f.pg->setCurrentIndex(1);
    d.resize(900, 640);
    Vyfot(d, "moznosti-barvy.png");
    f.eBarevneSchemaPudorys->setCurrentIndex(1);
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
  });
  hlavni.Akce(QStringLiteral("aMoznosti"))->trigger();
  EXPECT_EQ(Konfigurace().BarevneSchemaPudorys, 1);
  plan->Vykresli();
  EXPECT_EQ(QColor(plan->Obraz().pixel(2, 2)), QColor(Qt::white));
  Vyfot(hlavni, "svetly-plan.png");

  NaplanujModalniKrok([&](QDialog& d) {
    EXPECT_NE(dynamic_cast<TAboutForm*>(&d), nullptr);
    Vyfot(d, "o-programu.png");
    QTest::keyClick(&d, Qt::Key_Escape);
  });
  hlavni.Akce(QStringLiteral("HelpAboutItem"))->trigger();
  SlozkaProgramu = SlozkaDatSestaveni() + QStringLiteral("../");
  hlavni.Akce(QStringLiteral("HelpContentsItem"))->trigger();
  TNapovedaForm* napoveda = OknoNapovedy();
  ASSERT_TRUE(napoveda);
  EXPECT_EQ(napoveda->Stranka(), QStringLiteral("obsah.html"));
  EXPECT_TRUE(spousteni.Otevrene.isEmpty());
  Vyfot(*napoveda, "napoveda-obsah.png");
  napoveda->close();
  EXPECT_FALSE(ukazka->Zmeneno());
  EXPECT_TRUE(hlavni.close());
}

TEST_F(UkazkyJakoUzivatel, EveryExampleOpensSavesAndOpensAgainUnchanged) {
  const QByteArray zip = Archiv();
  const std::vector<tUvodniObrazovkaUkazka> ukazky = TUvodniObrazovkaForm::NactiUkazky(zip);
  ASSERT_EQ(ukazky.size(), 7u);
  tArchivZip archiv(&zip);
  TMainForm hlavni;
  Spust(hlavni, {});
  for (size_t i = 0; i < ukazky.size(); ++i) {
    const tUvodniObrazovkaUkazka& u = ukazky[i];
    EXPECT_EQ(u.Soubor, QStringLiteral("Ukázka %1.prj").arg(QChar(u'A' + int(i))));
    EXPECT_GT(u.Popis.size(), 60) << u.Soubor.toStdString();
    QByteArray bajty;
    ASSERT_EQ(archiv.PrectiPolozku(u.PoradiVZipu, 64 << 20, bajty), tArchivZip::tStav::Ok);
    // The file holds the project's name; the example's is its own, the opened one is a
    // new "Projekt N" that the user names when saving.
    const QString nazev = u.Soubor.chopped(4);
    hlavni.FileOpen0({}, false, bajty);
    tProjekt* p = DejStavOkna(hlavni.AktivniOkno())->Projekt();
    EXPECT_TRUE(p->NazevSouboru.startsWith(QStringLiteral("Projekt ")));
    p->NazevSouboru = nazev;
    const QByteArray ulozeny = Zapis(*p);
    hlavni.FileOpen0({}, false, ulozeny);
    tProjekt* znovu = DejStavOkna(hlavni.AktivniOkno())->Projekt();
    EXPECT_NE(znovu, p);
    znovu->NazevSouboru = nazev;
    EXPECT_EQ(Zapis(*znovu), ulozeny) << u.Soubor.toStdString();
    // Only the plan window's place on the screen differs from what the tool saved.
    EXPECT_EQ(ulozeny.size(), bajty.size()) << u.Soubor.toStdString();
    p->SetZmeneno(false);
    znovu->SetZmeneno(false);
  }
  QStringList zpravy = ZaznamDialogu().Texty();
  zpravy.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("Verze Tarvolin, kterou používáte")); });
  EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'\n').toStdString();
  EXPECT_TRUE(hlavni.close());
}

}  // namespace

// Each example holds what its description names, its ground surfaces (ways, paved areas,
// ponds and beds) lie side by side, so that in 3D none hides another or flickers against
// it, and the garden with a pond shows the pond's water in both 3D views.
TEST_F(UkazkyJakoUzivatel, EveryExampleShowsWhatItsDescriptionSays) {
  const QByteArray zip = Archiv();
  const std::vector<tUvodniObrazovkaUkazka> ukazky = TUvodniObrazovkaForm::NactiUkazky(zip);
  ASSERT_EQ(ukazky.size(), 7u);
  tArchivZip archiv(&zip);
  // The elements each description names, by their kind.
  const std::map<QChar, std::map<Word, int>> obsah{
      {u'A', {{kpStavba, 1}, {kpPlot, 2}, {kpCesta, 1}, {kpZahon, 2}, {kpRostlina, 3}}},
      {u'B', {{kpStavba, 1}, {kpCesta, 1}, {kpZahon, 2}, {kpRostlina, 5}}},
      {u'C', {{kpStavba, 1}, {kpZpevnenaPlocha, 1}, {kpJezirko, 1}, {kpCesta, 1}, {kpZahon, 2}, {kpRostlina, 3}}},
      {u'D', {{kpZpevnenaPlocha, 1}, {kpCesta, 1}, {kpZahon, 2}, {kpRostlina, 4}}},
      {u'E', {{kpZpevnenaPlocha, 1}, {kpZahon, 4}, {kpRadovaVysadba, 4}, {kpRostlina, 1}}},
      {u'F', {{kpZpevnenaPlocha, 1}, {kpCesta, 1}, {kpZahon, 3}, {kpRadovaVysadba, 1}, {kpRostlina, 3}}},
      {u'G', {{kpStavba, 1}, {kpLavicka, 1}, {kpCesta, 1}, {kpZahon, 1}, {kpRostlina, 4}}},
  };
  TMainForm hlavni;
  hlavni.resize(1200, 800);
  Spust(hlavni, {});
  for (const tUvodniObrazovkaUkazka& u : ukazky) {
    SCOPED_TRACE(u.Soubor.toStdString());
    const QChar pismeno = u.Soubor.at(u.Soubor.size() - 5);
    QByteArray bajty;
    ASSERT_EQ(archiv.PrectiPolozku(u.PoradiVZipu, 64 << 20, bajty), tArchivZip::tStav::Ok);
    hlavni.FileOpen0({}, false, bajty);
    auto* plan = dynamic_cast<TZobrazeniForm*>(hlavni.AktivniOkno());
    ASSERT_NE(plan, nullptr);
    tProjekt& p = *plan->Projekt();
    std::map<Word, int> pocty;
    std::vector<std::pair<Word, QPainterPath>> povrchy;
    tObjektTV* cesta = nullptr;
    for (tObjektTV* e : p.VsechnyPrvky->DejPrvky()) {
      const Word kod = e->WhoAmI(nullptr, nullptr);
      ++pocty[kod];
      if (kod == kpCesta) cesta = e;
      if (QPainterPath plocha = PlochaNaZemi(*e); !plocha.isEmpty()) povrchy.emplace_back(kod, plocha);
    }
    for (const auto& [kod, pocet] : obsah.at(pismeno)) EXPECT_EQ(pocty[kod], pocet) << "kind " << kod;
    // Every print area lies on its sheet, whose middle is where the layout's coordinates start.
    Integer oblasti = 0;
    for (Integer i = 0; i < p.Rozvrzeni->GetCount(); ++i) {
      const auto* rt = static_cast<const tRozvrzeniTisku*>(p.Rozvrzeni->GetItem(i));
      const Double sx = DelkaNaMm(rt->Sirka) / 2, sy = DelkaNaMm(rt->Vyska) / 2;
      for (tObjektTV* e : rt->Prvky->DejPrvky())
        if (const auto* o = dynamic_cast<const tOblastTiskuVTisku*>(e)) {
          ++oblasti;
          ASSERT_NE(o->DejRamec(), nullptr);
          for (const tDoublePoint& b : o->DejObrysOblasti(o->X, o->Y)) {
            EXPECT_GE(b.x, -sx) << rt->Nazev.toStdString();
            EXPECT_LE(b.x, sx) << rt->Nazev.toStdString();
            EXPECT_GE(b.y, -sy) << rt->Nazev.toStdString();
            EXPECT_LE(b.y, sy) << rt->Nazev.toStdString();
          }
        }
    }
    EXPECT_GT(oblasti, 0);
    for (size_t i = 0; i < povrchy.size(); ++i)
      for (size_t j = i + 1; j < povrchy.size(); ++j)
        EXPECT_LT(Plocha(povrchy[i].second.intersected(povrchy[j].second)), 0.01)
            << "kinds " << povrchy[i].first << " and " << povrchy[j].first << " overlap";
    if (pismeno == u'C') {
      ASSERT_NE(cesta, nullptr);
      EXPECT_NE(static_cast<tCesta*>(cesta)->Typ, tcSouvisla) << "a path of stepping stones";
      // The pond's water, from the plan's 3D actions.
      const auto voda = [](QRgb c) { return qBlue(c) > qRed(c) + 40 && qBlue(c) > qGreen(c) + 10; };
      for (const char* akce : {"aNoveOknoAxonometrie", "aNoveOknoPerspektiva"}) {
        hlavni.AktivujOkno(plan);
        hlavni.UpravMenu();
        hlavni.Akce(QLatin1String(akce))->trigger();
        auto* okno = dynamic_cast<TZobrazeniForm3D*>(hlavni.AktivniOkno());
        ASSERT_NE(okno, nullptr) << akce;
        if (auto* persp = dynamic_cast<TZobrazeniPerspForm*>(okno)) {
          // From the terrace's corner, 3 m up, looking down at the pond.
          persp->Persp().StredX = -4;
          persp->Persp().StredY = -4;
          persp->Persp().StredZ = 3;
          persp->Persp().Otoceni = 55;
          for (int i = 0; i < 2; ++i) QTest::keyClick(persp, Qt::Key_PageDown, Qt::AltModifier);
        }
        ASSERT_TRUE(okno->Vykresli());
        okno->Obraz().save(fObrazky + QStringLiteral("ukazka-c-") + QLatin1String(akce) + QStringLiteral(".png"));
        EXPECT_GT(Pixelu(okno->Obraz(), voda), 3000) << akce;
      }
    }
    p.SetZmeneno(false);
  }
  EXPECT_TRUE(hlavni.close());
}
