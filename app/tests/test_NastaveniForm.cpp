// The project's drawing parameters dialog: the page each command opens, what OK writes
// back and when every element has to be recomputed.
#include "app/NastaveniForm.h"
#include "widgets/BarevnyVzorek.h"
#include "core/Slozky.h"
#include "elements/NastaveniRostlinAPasem.h"
#include "elements/Vykres.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "testing/TestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class NastaveniForm : public ::testing::Test {
protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }
  void TearDown() override { ZrusModalniKroky(); }

  // Opens the dialog for the command and window kind, runs aKrok inside and answers how
  // it closed.
  template <class F>
  TModalResult Spust(Integer aPrikaz, tTypOkna aTyp, F aKrok) {
    TNastaveniForm f;
    f.Nastav(&Pr, aPrikaz, aTyp);
    NaplanujModalniKrok([&](QDialog&) { aKrok(f); });
    const TModalResult r = f.ShowModal();
    Aktualizovat = f.AktualizovatPrvky;
    return r;
  }

  tProjekt Pr;
  Boolean Aktualizovat = false;
};

}  // namespace

TEST_F(NastaveniForm, StrankaPodlePrikazuAOkna) {
  const struct {
    Integer Prikaz;
    tTypOkna Typ;
    const char* Stranka;
  } pripady[] = {{1012, toTeren, "pgPudorys"},       {1012, toPerspektiva, "pg3D"},
                 {1012, toRozvrzeniTisku, "pgObecne"}, {1030, toPudorys, "pgObecne"},
                 {1048, toPudorys, "pgObecne"}};
  for (const auto& p : pripady) {
    QString stranka;
    Spust(p.Prikaz, p.Typ, [&](TNastaveniForm& f) {
      stranka = f.pg->currentWidget()->objectName();
      StiskniEsc(f);
    });
    EXPECT_EQ(stranka, QString::fromLatin1(p.Stranka)) << p.Prikaz;
  }
}

TEST_F(NastaveniForm, OkZapiseAZaokrouhleniVyzadaPrepocet) {
  Spust(1012, toPudorys, [](TNastaveniForm& f) {
    f.xAktMesic->setCurrentIndex(2);
    f.xZobrazitSrafovani->setChecked(false);
    f.aOkExecute();
  });
  EXPECT_EQ(Pr.Vykres->AktMesic, 3);
  EXPECT_EQ(Pr.Vykres->ZobrazeneSrafovaniXXX, -1);
  EXPECT_FALSE(Aktualizovat);

  Spust(1012, toPudorys, [](TNastaveniForm& f) {
    EXPECT_FALSE(f.xZobrazitSrafovani->isChecked());
    f.xZobrazitSrafovani->setChecked(true);
    f.eZaokrouhlovaniHranice[0]->setText(QStringLiteral("10"));
    f.aOkExecute();
  });
  EXPECT_EQ(Pr.Vykres->ZobrazeneSrafovaniXXX, 0);
  EXPECT_DOUBLE_EQ(Pr.Vykres->ZaokrouhlovaniRostlin->Nastaveni[0].Hranice, 10);
  EXPECT_TRUE(Aktualizovat);

  // A bad planting age keeps the dialog open and the project as it was.
  const TModalResult r = Spust(1030, toPudorys, [](TNastaveniForm& f) {
    f.xStari->setText(QStringLiteral("x"));
    f.xAktMesic->setCurrentIndex(7);
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    StiskniEsc(f);
  });
  EXPECT_EQ(r, mrCancel);
  EXPECT_EQ(Pr.Vykres->AktMesic, 3);
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Hodnota (celé číslo) je chybně zadána.")});
}

TEST_F(NastaveniForm, VychoziNastaveniUlozitANacist) {
  const QString puvodni = SlozkaDat;
  SlozkaDat = DocasnaSlozkaTestu();
  QFile::remove(SlozkaDat + QStringLiteral("Projekt.dat"));
  Spust(1012, toPudorys, [](TNastaveniForm& f) {
    f.aNacistVychoziExecute();
    EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Žádné výchozí nastavení dosud nebylo uloženo.")});
    f.xStari->setText(QStringLiteral("35"));
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
    f.aUlozitVychoziExecute();
    f.xStari->setText(QStringLiteral("5"));
    f.aNacistVychoziExecute();
    EXPECT_EQ(f.xStari->text(), QStringLiteral("35"));
    StiskniEsc(f);
  });
  EXPECT_EQ(Pr.Vykres->Stari, tVykres().Stari);
  SlozkaDat = puvodni;
}

// The sky and ground page: a picture chosen in the list shows in the preview and turns
// the sky to pictures; OK writes both kinds and the colours.
TEST_F(NastaveniForm, OblohaAZeme) {
  const QString puvodni = SlozkaTextur;
  SlozkaTextur = DocasnaSlozkaTestu();
  QImage nebe(512, 128, QImage::Format_RGB32);
  nebe.fill(QColor(20, 60, 220));
  ASSERT_TRUE(nebe.save(SlozkaTextur + QStringLiteral("Nebe04.jpg"), "JPEG"));
  Pr.Vykres->OblohaTyp = 0;
  Pr.Vykres->PodkladTyp = 0;
  Boolean nahled = false;
  const TModalResult r = Spust(1048, toPudorys, [&](TNastaveniForm& f) {
    f.pg->setCurrentWidget(f.pgObloha);
    f.xOblohaNebe->setCurrentIndex(3);
    nahled = !f.eNahledOblohy->pixmap().isNull();
    f.eZemeTyp1->setChecked(true);
    f.xPodkladZima->NastavBarvaBgra(0xFFEEEEFF);
    f.btnOk->click();
  });
  SlozkaTextur = puvodni;
  ASSERT_EQ(r, mrOk);
  EXPECT_TRUE(nahled);
  EXPECT_EQ(Pr.Vykres->OblohaTyp, 1);
  EXPECT_EQ(Pr.Vykres->OblohaNebe, 3);
  EXPECT_EQ(Pr.Vykres->PodkladTyp, 1);
  EXPECT_EQ(Pr.Vykres->PodkladZimaBarvaBgra, 0xFFEEEEFFu);
}
