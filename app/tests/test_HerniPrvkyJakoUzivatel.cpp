// "Prvky dětského hřiště" of both makers, placed in the plan as a user does: the dialog
// offers the products of the catalogue the program ships, each with its name, details
// and preview, and the chosen one is drawn with its safety zone.
#include "app/MainForm.h"
#include "app/tests/ScenyHlavnihoOkna.h"
#include "editors/oVlozenyPrvekDxf.h"
#include "elements/VlozenyPrvekDxf.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

class HerniPrvkyJakoUzivatel : public tScenyHlavnihoOkna {};

}  // namespace

TEST_F(HerniPrvkyJakoUzivatel, BothMakersOfferTheShippedProducts) {
  SpustHlavni();
  for (const auto& [akce, vyrobce] : {std::pair{"aPrvekDetskeHristeSaternus", "Saternus"},
                                      std::pair{"aPrvekDetskeHristeHerold", "Herold"}}) {
    SCOPED_TRACE(vyrobce);
    PripravScenu(tScena::Pudorys);
    if (HasFatalFailure()) return;
    TZobrazeniForm* plan = Pohled();
    int vyrobku = 0;
    QString nazev, podrobnosti;
    Boolean nahled = false;
    NaplanujModalniKrok([&](QDialog& d) {
      auto* f = dynamic_cast<TVlozenyPrvekDxfForm*>(&d);
      ASSERT_NE(f, nullptr);
      vyrobku = f->eIdVyrobku->count();
      f->eIdVyrobku->setCurrentIndex(0);
      nazev = f->eNazev->text();
      podrobnosti = f->eVlastnosti->toPlainText();
      nahled = !f->imgNahled->pixmap().isNull();
      StiskniTlacitko(d, QStringLiteral("OK"));
    });
    Hlavni->UpravMenu();
    Hlavni->Akce(QLatin1String(akce))->trigger();
    QTest::mouseClick(plan->PaintBox, Qt::LeftButton, {}, plan->PaintBox->rect().center());
    ZpracujUdalosti();
    EXPECT_GE(vyrobku, 5);
    EXPECT_FALSE(nazev.isEmpty());
    EXPECT_TRUE(podrobnosti.contains(QStringLiteral("cena"))) << podrobnosti.toStdString();
    EXPECT_TRUE(nahled);
    const tVlozenyPrvekDxf* prvek = nullptr;
    for (tObjektTV* e : plan->Projekt()->VsechnyPrvky->DejPrvky())
      if (auto* p = dynamic_cast<tVlozenyPrvekDxf*>(e)) prvek = p;
    ASSERT_NE(prvek, nullptr);
    EXPECT_EQ(prvek->IdVyrobce, QLatin1String(vyrobce));
    EXPECT_FALSE(prvek->IdVyrobku.isEmpty());
    plan->Projekt()->SetZmeneno(false);
  }
}
