// The property dialogs of saved 3D views and of a 3D window's own view.
#include "editors/PohledForm.h"
#include "editors/TovarnaEditoru.h"
#include "elements/EditorPrvku.h"
#include "elements/KodyPrvku.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "terrain3d/Pohled.h"
#include "testing/TestSupport.h"
#include "widgets/OvladaciPrvky.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class PohledForm : public ::testing::Test {
protected:
  PohledForm() {
    PripravTestovaciProstredi();
    ZaznamDialogu().Vymaz();
  }
  ~PohledForm() override { ZrusModalniKroky(); }

  template <class T>
  T* Pridej(const QString& aJmeno) {
    auto p = std::make_unique<T>(&Pr);
    p->Jmeno = aJmeno;
    p->SetIdPrvku(Pr.VsechnyPrvky->DejVolneIdPrvku());
    auto* r = static_cast<T*>(Pr.VsechnyPrvky->Pridej(std::move(p)));
    Vyber.Add(r, false);
    return r;
  }
  // The dialog the editor factory gives for the selection, served by aKrok.
  template <class F>
  TModalResult Uprav(Word aKod, const std::function<void(F&)>& aKrok) {
    const std::unique_ptr<iEditorPrvku> editor = TovarnaVsechEditoru().VytvorEditor(aKod);
    auto* f = dynamic_cast<F*>(editor.get());
    EXPECT_NE(f, nullptr);
    if (!f) return mrNone;
    f->Nastav(&Vyber, nullptr, false);
    NaplanujModalniKrok([&](QDialog&) { aKrok(*f); });
    return f->Zobraz();
  }

  tProjekt Pr;
  tVyber Vyber{&Pr};
};

}  // namespace

// Two perspective views show what they share and keep what differs unless filled in;
// the field of view is clamped and the symbol follows the observer.
TEST_F(PohledForm, DvePerspektivy) {
  auto* a = Pridej<tPohledPerspektiva>(QStringLiteral("Jih"));
  auto* b = Pridej<tPohledPerspektiva>(QStringLiteral("Sever"));
  a->DataPohledu.StredZ = 1.6;
  b->DataPohledu.StredZ = 2.5;
  b->DataPohledu.MlhaObj.Hustota = 40;
  b->DataPohledu.VyskaDleTerenu = false;
  EXPECT_EQ(Uprav<TPohledPerspektivaForm>(kpPohledPerspektiva,
                                          [](TPohledPerspektivaForm& f) {
                                            EXPECT_EQ(f.windowTitle(), QStringLiteral("Pohled v perspektivě [2]"));
                                            EXPECT_TRUE(f.eJmeno->text().isEmpty());
                                            EXPECT_TRUE(f.eVyska->text().isEmpty());
                                            EXPECT_EQ(f.eZornyUhel->text(), QStringLiteral("60"));
                                            EXPECT_EQ(f.eVyskaDleTerenu->checkState(), Qt::PartiallyChecked);
                                            EXPECT_TRUE(JePosuvnikSkryty(f.eMlhaHustota));
                                            EXPECT_EQ(f.eHustotaV->text(), QStringLiteral("-"));
                                            f.eZornyUhel->setText(QStringLiteral("200"));
                                            f.eStredX->setText(QStringLiteral("7"));
                                            f.OK->click();
                                          }),
            mrOk);
  for (const tPohledPerspektiva* p : {a, b}) {
    EXPECT_EQ(p->DataPohledu.ZornyUhel(), 120);
    EXPECT_EQ(p->X, 7);
  }
  EXPECT_EQ(a->Jmeno, QStringLiteral("Jih"));
  EXPECT_EQ(b->DataPohledu.StredZ, 2.5);
  EXPECT_EQ(b->DataPohledu.MlhaObj.Hustota, 40);
  EXPECT_FALSE(b->DataPohledu.VyskaDleTerenu);
  EXPECT_TRUE(a->DataPohledu.VyskaDleTerenu);

  // A bad number changes nothing and keeps the dialog open.
  Uprav<TPohledPerspektivaForm>(kpPohledPerspektiva, [](TPohledPerspektivaForm& f) {
    f.eVyska->setText(QStringLiteral("1,2,3x"));
    f.eJmeno->setText(QStringLiteral("Nový"));
    f.OK->click();
    EXPECT_EQ(f.ModalResult(), mrNone);
    f.Storno->click();
  });
  EXPECT_EQ(a->Jmeno, QStringLiteral("Jih"));
  EXPECT_EQ(ZaznamDialogu().Texty().value(0), QStringLiteral("Hodnota (desetinné číslo) je chybně zadána."));
}

// An axonometric view raised from 30° to 60° keeps its symbol on the same plan point.
TEST_F(PohledForm, AxonometrieDrziPolohuPriZmeneNadhledu) {
  auto* a = Pridej<tPohledAxonometrie>(QStringLiteral("Celek"));
  a->X = 3;
  a->Y = 4;
  a->Changed(chNovy, 0, 0);
  const Double stredX = a->DataPohledu.StredX;
  EXPECT_EQ(Uprav<TPohledAxonometrieForm>(kpPohledAxonometrie,
                                          [](TPohledAxonometrieForm& f) {
                                            EXPECT_EQ(f.eNadhled->text(), QStringLiteral("30"));
                                            EXPECT_EQ(f.eRezZapnout->checkState(), Qt::Unchecked);
                                            f.eNadhled->setText(QStringLiteral("60"));
                                            f.eJmeno->setText(QStringLiteral("  Celek shora "));
                                            f.OK->click();
                                          }),
            mrOk);
  EXPECT_EQ(a->Jmeno, QStringLiteral("Celek shora"));
  EXPECT_EQ(a->DataPohledu.Nadhled(), 60);
  EXPECT_NEAR(a->X, 3, 1e-9);
  EXPECT_NEAR(a->Y, 4, 1e-9);
  EXPECT_NEAR(a->DataPohledu.StredX, stredX, 1e-9);
  EXPECT_EQ(a->u1, 0);
}

// A 3D window's own axonometry: no name, no arrow, and OK switches the section off.
TEST_F(PohledForm, OknoAxonometrie) {
  tParAxonometrieObj ax;
  ax.RezZapnout = true;
  ax.SetMeritko(250);
  TPohledAxonometrieForm f;
  f.Nastav2(&ax);
  EXPECT_FALSE(f.eJmeno->isEnabled());
  EXPECT_FALSE(f.eRezX1->isEnabled());
  EXPECT_EQ(f.eMeritko->text(), QStringLiteral("250"));
  NaplanujModalniKrok([&](QDialog&) {
    f.eOtoceni->setText(QStringLiteral("370"));
    f.OK->click();
  });
  EXPECT_EQ(f.Zobraz(), mrOk);
  EXPECT_FALSE(ax.RezZapnout);
  EXPECT_EQ(ax.Otoceni, 10);
  EXPECT_EQ(ax.Meritko(), 250);

  tParPerspektivaObj per;
  TPohledPerspektivaForm g;
  g.Nastav2(&per, &Pr);
  NaplanujModalniKrok([&](QDialog&) {
    g.eMlhaZapnuta->setChecked(true);
    g.eSklonPohledu->setText(QStringLiteral("-100"));
    g.OK->click();
  });
  EXPECT_EQ(g.Zobraz(), mrOk);
  EXPECT_TRUE(per.MlhaObj.Zapnuta);
  EXPECT_EQ(per.SklonPohledu(), -90);
}

// A 3D window turned by the mouse holds its rotation with every digit of the division;
// the boxes of both views show it to the thousandth of a degree, and OK untouched keeps
// the view turned within that.
TEST_F(PohledForm, OtoceniZMysiUkazujeNaTisicinyStupne) {
  const struct {
    Double Otoceni;
    const char* Text;
  } pripady[] = {{37.123456789012345, "37,123"}, {359.99987654321, "360"}, {12.5, "12,5"}, {0.0004999, "0"}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Text);
    tParPerspektivaObj per;
    per.Otoceni = p.Otoceni;
    TPohledPerspektivaForm f;
    f.Nastav2(&per, &Pr);
    EXPECT_EQ(f.eOtoceni->text(), QString::fromUtf8(p.Text));
    NaplanujModalniKrok([&](QDialog&) { f.OK->click(); });
    EXPECT_EQ(f.Zobraz(), mrOk);
    EXPECT_NEAR(std::remainder(per.Otoceni - p.Otoceni, 360.0), 0, 0.0005);

    tParAxonometrieObj ax;
    ax.Otoceni = p.Otoceni;
    TPohledAxonometrieForm g;
    g.Nastav2(&ax);
    EXPECT_EQ(g.eOtoceni->text(), QString::fromUtf8(p.Text));
  }
}

// A photograph without EXIF data is taken, with a message to fill in its field of view.
TEST_F(PohledForm, FotografieBezExif) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("zahrada.jpg");
  QImage obraz(16, 16, QImage::Format_RGB32);
  obraz.fill(Qt::green);
  ASSERT_TRUE(obraz.save(soubor, "JPEG"));
  TPohledPerspektivaForm f;
  tParPerspektivaObj per;
  f.Nastav2(&per, &Pr);
  f.VybratFotografii(soubor);
  EXPECT_EQ(f.eFotografieSoubor->text(), soubor);
  EXPECT_TRUE(ZaznamDialogu().Texty().value(0).startsWith(QStringLiteral("Soubor neobsahuje dodatečné informace")));
}
