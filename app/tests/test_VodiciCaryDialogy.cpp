#include "app/VodiciCaryDialogy.h"

#include "core/Format.h"
#include "elements/tests/TestovaciPrvek.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <numbers>
#include <typeinfo>

namespace {

// The user's decimal separator in a number written with a point.
QString Cislo(const char* aText) {
  return QString::fromLatin1(aText).replace(u'.', FormatSettings().DecimalSeparator);
}

// Shows the dialog for the line, lets aKrok play the user and answers the result.
TModalResult Spust(QDialog& f, const std::function<void(QDialog&)>& aKrok) {
  NaplanujModalniKrok(aKrok);
  return SpustModalne(f);
}

void KlikniOk(QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton); }

QLineEdit* Edit(QDialog& d, const char* aJmeno) { return d.findChild<QLineEdit*>(QString::fromLatin1(aJmeno)); }

class VodiciCaryDialogy : public ::testing::Test {
protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }
  void TearDown() override {
    ZrusModalniKroky();
    NastavTovarnuFormularuVodicichCar(nullptr);
  }

  tTestovaciPrvek* Vyber(Double x, Double y, Double uhel, std::vector<tVrchol> aVrcholy = {}) {
    auto* p = new tTestovaciPrvek(&projekt);
    p->X = x;
    p->Y = y;
    p->Uhel = uhel;
    p->Vrcholy = std::move(aVrcholy);
    Boolean ok = false;
    projekt.PridejPrvek(*projekt.VsechnyPrvky, std::unique_ptr<tObjektTV>(p), true, ok);
    projekt.Select(p, nullptr, true);
    return p;
  }

  tProjekt projekt;
};

}  // namespace

TEST_F(VodiciCaryDialogy, EachDialogShowsItsLineAndOkStoresTheTypedValues) {
  struct Pripad {
    tDruhVodiciCary druh;
    const char* titulek;
    const char* skupina;
    std::vector<const char*> edity;
  };
  const Pripad pripady[] = {
      {vCaraVodorovnaPrimka, "Vodicí čára - vodorovná přímka", "Nastavení vodicí čáry:", {"eVzdalenost"}},
      {vCaraSvislaPrimka, "Vodicí čára - svislá přímka", "Nastavení vodicí čáry:", {"eVzdalenost"}},
      {vCaraSikmaPrimka, "Vodicí čára - přímka pod zadaným úhlem", "Nastavení vodicí čáry:", {"eUhel", "eVzdalenost"}},
      {vCaraKruznice, "Vodicí čára - kružnice podle zadané vzdálenosti", "Nastavení vodicí kružnice:", {"ePolomer"}},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.titulek);
    std::unique_ptr<tVodiciCara> cara = VytvorVodiciCaru(p.druh);
    cara->NastavStred(1.5, -2);
    std::unique_ptr<QDialog> f = VytvorFormularVodiciCary(p.druh);
    auto* editace = dynamic_cast<iEditaceVodiciCary*>(f.get());
    ASSERT_NE(editace, nullptr);
    editace->Nastav(cara.get(), &projekt);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8(p.titulek));
    EXPECT_EQ(f->findChildren<QGroupBox*>().at(0)->title(), QString::fromUtf8(p.skupina));
    EXPECT_EQ(Edit(*f, "eStredX")->text(), Cislo("1.5"));
    EXPECT_EQ(Edit(*f, "eStredY")->text(), QStringLiteral("-2"));
    for (const char* e : p.edity) EXPECT_EQ(Edit(*f, e)->text(), QStringLiteral("0")) << e;

    const TModalResult r = Spust(*f, [&](QDialog& d) {
      Edit(d, "eStredX")->setText(QStringLiteral("10"));
      Edit(d, "eStredY")->setText(QStringLiteral("2*3"));
      for (const char* e : p.edity) Edit(d, e)->setText(QStringLiteral("-30"));
      if (auto* obe = d.findChild<QCheckBox*>(QStringLiteral("eObeStrany"))) obe->setChecked(!obe->isChecked());
      KlikniOk(d);
    });
    EXPECT_EQ(r, mrOk);
    EXPECT_EQ(cara->StredX, 10);
    EXPECT_EQ(cara->StredY, 6);
    EXPECT_EQ(Edit(*f, "eStredY")->text(), QStringLiteral("6")) << "the expression is written back";
    switch (p.druh) {
      case vCaraSikmaPrimka: {
        const auto& s = static_cast<tVodiciCaraSikmaPrimka&>(*cara);
        EXPECT_EQ(s.Uhel, -30) << "typed angles are not reduced";
        EXPECT_EQ(s.Vzdalenost, -30);
        EXPECT_TRUE(s.ObeStrany);
        break;
      }
      case vCaraKruznice:
        EXPECT_EQ(static_cast<tVodiciCaraKruznice&>(*cara).Polomer, -30);
        break;
      default:
        EXPECT_EQ(static_cast<tVodiciCaraOsova&>(*cara).Vzdalenost, -30);
        EXPECT_FALSE(static_cast<tVodiciCaraOsova&>(*cara).ObeStrany);
    }
  }
}

TEST_F(VodiciCaryDialogy, ABadNumberKeepsTheDialogOpenAndTheLineUnchanged) {
  for (const char* edit : {"eStredX", "eStredY", "eUhel", "eVzdalenost"}) {
    SCOPED_TRACE(edit);
    ZaznamDialogu().Vymaz();
    tVodiciCaraSikmaPrimka cara;
    cara.NastavStred(3, 4);
    cara.Uhel = 20;
    TVodiciCaraSikmaPrimkaForm f;
    f.Nastav(&cara, nullptr);
    Boolean otevreny = false;
    QWidget* fokus = nullptr;
    const TModalResult r = Spust(f, [&](QDialog& d) {
      Edit(d, "eUhel")->setText(QStringLiteral("45"));
      Edit(d, edit)->setText(QStringLiteral("1+"));
      KlikniOk(d);
      otevreny = d.isVisible();
      fokus = d.focusWidget();
      StiskniEsc(d);
    });
    EXPECT_EQ(r, mrCancel) << "Esc closes with Storno";
    EXPECT_TRUE(otevreny);
    EXPECT_EQ(fokus, Edit(f, edit));
    ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
    EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains(QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")))
        << ZaznamDialogu().Texty()[0].toStdString();
    EXPECT_EQ(cara.StredX, 3);
    EXPECT_EQ(cara.Uhel, 20);
  }
}

TEST_F(VodiciCaryDialogy, ALineOfAnotherKindIsRefused) {
  tVodiciCaraSvislaPrimka svisla;
  tVodiciCaraKruznice kruznice;
  TVodiciCaraVodorovnaPrimkaForm vodorovna;
  TVodiciCaraKruzniceForm kruh;
  TVodiciCaraSikmaPrimkaForm sikma;
  EXPECT_THROW(vodorovna.Nastav(&svisla, nullptr), std::bad_cast);
  EXPECT_THROW(kruh.Nastav(&svisla, nullptr), std::bad_cast);
  EXPECT_THROW(sikma.Nastav(&kruznice, nullptr), std::bad_cast);
}

TEST_F(VodiciCaryDialogy, AngleButtonsTakeTheGridOrTheSelectedElement) {
  projekt.Rastr->OtoceniStupne = 370;
  Vyber(0, 0, 0.5);
  tVodiciCaraSikmaPrimka cara;
  TVodiciCaraSikmaPrimkaForm f;
  f.Nastav(&cara, &projekt);
  struct Pripad {
    QAction* akce;
    QString uhel;
  };
  Spust(f, [&](QDialog&) {
    EXPECT_EQ(f.focusWidget(), f.eVzdalenost);
    EXPECT_EQ(f.lPodlePrvku->text(), QStringLiteral("Podle prvku:"));
    EXPECT_TRUE(f.lPodlePrvku->isEnabled());
    EXPECT_EQ(f.imgOtaceni.Obrazky.size(), 4u);
    const Pripad pripady[] = {{f.aPodleRastru0, QStringLiteral("10")},
                              {f.aPodleRastru1, QStringLiteral("100")},
                              {f.aPodlePrvku0, Cislo("28.6478897565412")},
                              {f.aPodlePrvku1, Cislo("118.647889756541")}};
    for (const Pripad& p : pripady) {
      EXPECT_TRUE(p.akce->isEnabled()) << p.akce->objectName().toStdString();
      p.akce->trigger();
      EXPECT_EQ(f.eUhel->text(), p.uhel) << p.akce->objectName().toStdString();
      EXPECT_EQ(f.eUhel->selectedText(), p.uhel);
      EXPECT_EQ(f.focusWidget(), f.eUhel);
    }
    EXPECT_EQ(f.aPodlePrvku0->toolTip(), QStringLiteral("Otočit podle označeného prvku"));
    EXPECT_EQ(f.aPodleRastru1->toolTip(), QStringLiteral("Otočit podle vedlejší osy rastru"));
  });

  // Without a project: no grid buttons and no element candidates.
  TVodiciCaraSikmaPrimkaForm bez;
  bez.Nastav(&cara, nullptr);
  Spust(bez, [&](QDialog&) {
    for (QAction* a : {bez.aPodleRastru0, bez.aPodleRastru1, bez.aPodlePrvku0, bez.aPodlePrvku1})
      EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(bez.lPodlePrvku->isEnabled());
    EXPECT_TRUE(bez.imgOtaceni.Obrazky.empty());
  });
}

TEST_F(VodiciCaryDialogy, CandidateAnglesFromTheActiveVertexOrTheElement) {
  const Double pi = std::numbers::pi;
  struct Pripad {
    const char* popis;
    Integer param;
    Integer typCary;
    Integer bod;  // -1: no active vertex
    Boolean platne0, platne1;
    Double uhel0, uhel1;
    Boolean podleBodu;
  };
  // Vertices (0,0), (2,0), (2,2) at the element's position (10, 10).
  const Pripad pripady[] = {
      {"the element's angle and its perpendicular", prmEditovatelneCary, 0, -1, true, true, 0.25, 0.25 + pi / 2, false},
      {"an element that does not turn offers nothing", prmEditovatelneCary | prmPevnyUhel, 0, -1, false, false, 0, 0, false},
      {"the first vertex of an open line has only its next edge", prmEditovatelneCary, 0, 0, true, false, 0, 0, true},
      {"the first vertex of a closed line: the previous is the last", prmEditovatelneCary, tcUzavrena, 0, true, true,
       pi / 4, 0, true},
      {"a middle vertex: the edge towards the smaller x first", prmEditovatelneCary, 0, 1, true, true, pi, pi / 2, true},
      {"the last vertex of an open line", prmEditovatelneCary, 0, 2, true, false, 3 * pi / 2, 0, true},
      {"a vertex beyond the line", prmEditovatelneCary, 0, 3, false, false, 0, 0, true},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    tProjekt pr;
    auto* prvek = new tTestovaciPrvek(&pr);
    prvek->X = prvek->Y = 10;
    prvek->Parametry = p.param;
    prvek->TypCary = p.typCary;
    prvek->Vrcholy = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
    if (p.bod < 0) prvek->Uhel = 0.25;
    Boolean ok = false;
    pr.PridejPrvek(*pr.VsechnyPrvky, std::unique_ptr<tObjektTV>(prvek), true, ok);
    pr.Select(prvek, nullptr, true);
    if (p.bod >= 0) {
      pr.BodPrvek = prvek;
      pr.BodCara = 0;
      pr.BodBod = p.bod;
    }
    tOtaceniPodlePrvku o;
    o.ZjistiUhlyPodlePrvku(&pr);
    EXPECT_EQ(o.PodleBodu, p.podleBodu);
    EXPECT_EQ(o.UhlyPlatne[0], p.platne0);
    EXPECT_EQ(o.UhlyPlatne[1], p.platne1);
    if (p.platne0) {
      EXPECT_NEAR(o.UhlyRad[0], p.uhel0, 1e-12);
    }
    if (p.platne1) {
      EXPECT_NEAR(o.UhlyRad[1], p.uhel1, 1e-12);
    }
    QLabel l;
    o.NastavPopisek(&l);
    EXPECT_EQ(l.text(), p.podleBodu ? QStringLiteral("Podle stran prvku:") : QStringLiteral("Podle prvku:"));
  }
  tOtaceniPodlePrvku o;
  o.ZjistiUhlyPodlePrvku(nullptr);
  EXPECT_FALSE(o.UhlyPlatne[0] || o.UhlyPlatne[1] || o.PodleBodu);
}

TEST_F(VodiciCaryDialogy, AnglePicturesShowTheLineOrTwoRaysAboveTheValue) {
  const Double pi = std::numbers::pi;
  tSeznamObrazku s;
  QFont pismo;
  pismo.setPixelSize(10);
  PridejObrazekUhlu(s, pismo, pi / 2, Qt::black, 3);
  PridejObrazekUhlu(s, pismo, 0, Qt::black, 3, true, pi / 2, Qt::gray, 1);
  DoplnPrazdneObrazky(&s, 4);
  DoplnPrazdneObrazky(nullptr, 4);
  ASSERT_EQ(s.Obrazky.size(), 4u);
  const int stredY = (48 - QFontMetrics(pismo).height()) / 2;
  auto barva = [&](size_t i, int x, int y) { return s.Obrazky[i].pixel(x, y); };

  // 90 degrees: a vertical line through the centre, up and down.
  EXPECT_EQ(barva(0, 24, 2), qRgb(0, 0, 0));
  EXPECT_EQ(barva(0, 24, stredY + 6), qRgb(0, 0, 0));
  EXPECT_EQ(qAlpha(barva(0, 40, 2)), 0) << "white is transparent";
  // Two rays: 0 degrees to the right only, 90 degrees in grey upwards only.
  EXPECT_EQ(barva(1, 40, stredY), qRgb(0, 0, 0));
  EXPECT_EQ(qAlpha(barva(1, 8, stredY)), 0);
  EXPECT_TRUE(barva(1, 23, 2) == QColor(Qt::gray).rgb() || barva(1, 24, 2) == QColor(Qt::gray).rgb());
  EXPECT_EQ(qAlpha(barva(1, 24, stredY + 6)), 0);
  EXPECT_EQ(qAlpha(barva(1, 0, 47)), 0) << "the bottom-left pixel is white";
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) EXPECT_EQ(qAlpha(barva(3, x, y)), 0);
}

TEST_F(VodiciCaryDialogy, TheProjectsCommandAddsTheLineTypedInItsDialog) {
  InstalujFormulareVodicichCar();
  Vyber(4, 5, 0);
  NaplanujModalniKrok([](QDialog& d) {
    EXPECT_NE(dynamic_cast<TVodiciCaraKruzniceForm*>(&d), nullptr);
    EXPECT_EQ(Edit(d, "eStredX")->text(), QStringLiteral("4"));
    Edit(d, "ePolomer")->setText(QStringLiteral("2*3"));
    KlikniOk(d);
  });
  projekt.PridejVodiciCaru(nullptr, nullptr, vCaraKruznice);
  ASSERT_EQ(projekt.VodiciCary->Count(), 1);
  const auto& k = static_cast<const tVodiciCaraKruznice&>(*projekt.VodiciCary->Items(0));
  EXPECT_EQ(k.Polomer, 6);
  EXPECT_EQ(k.StredY, 5);
}

// The usual entry is one number: the dialog opens in its distance box with the value
// selected, and Enter there is OK.
TEST_F(VodiciCaryDialogy, OpensInTheDistanceBoxAndEnterIsOk) {
  InstalujFormulareVodicichCar();
  const struct {
    tDruhVodiciCary Druh;
    const char* Edit;
  } pripady[] = {{vCaraVodorovnaPrimka, "eVzdalenost"}, {vCaraSvislaPrimka, "eVzdalenost"}, {vCaraSikmaPrimka, "eVzdalenost"},
                 {vCaraKruznice, "ePolomer"}};
  for (const auto& p : pripady) {
    tProjekt pr;
    NaplanujModalniKrok([&](QDialog& d) {
      QLineEdit* e = Edit(d, p.Edit);
      EXPECT_EQ(d.focusWidget(), e) << p.Edit;
      EXPECT_EQ(e->selectedText(), e->text()) << p.Edit;
      e->setText(QStringLiteral("2,5").replace(u',', FormatSettings().DecimalSeparator));
      QTest::keyClick(e, Qt::Key_Return);
    });
    pr.PridejVodiciCaru(nullptr, nullptr, p.Druh);
    EXPECT_EQ(pr.VodiciCary->Count(), 1) << "Enter pressed OK in " << p.Edit;
  }
}
