// The dialogs of the commands that move, turn, resize and reshape the selection, driven
// through the view's commands as the menus send them, and the selected area the
// information bar shows through them.
#include "app/InfoPanel.h"
#include "app/PosilaniPrikazu.h"
#include "app/PrikazyUpravVyberu.h"
#include "app/StavovyRadek.h"
#include "app/VstupZobrazeni.h"
#include "app/tests/HlavniOknoTestu.h"
#include "app/tests/PudorysTestu.h"
#include "constructions/Ohrady.h"
#include "core/Format.h"
#include "elements/Cesta.h"
#include "elements/JednoduchePrvky.h"
#include "elements/VolnyText.h"
#include "elements/Vykres.h"
#include "platform/ModalniBeh.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/NastaveniProjektu.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/Teren.h"
#include "testing/TestSupport.h"
#include "widgets/MnohoUhelnikForm.h"
#include "widgets/PosunOtoceniPrvkuForm.h"
#include "widgets/ZmenaVelikostiForm.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include <cmath>
#include <map>
#include <stdexcept>

namespace {

class PrikazyUpravVyberu : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    ZapomenPravidelnyTvar();
    // An envelope of x 1000..1010, y -20..-10.
    Kruznice.push_back(T.Pridej(new tKresleniKruznice(&T.Pr()), 1001, -19));
    Kruznice.push_back(T.Pridej(new tKresleniKruznice(&T.Pr()), 1009, -11));
    for (tKresleniKruznice* k : Kruznice) {
      k->Polomer = 1;
      T.Pr().Select(k, T.Okno, true);
    }
  }
  void TearDown() override { ZrusModalniKroky(); }

  template <class F, class D>
  void Dialog(Integer aPrikaz, D aKrok) {
    NaplanujModalniKrok([aKrok](QDialog& d) {
      auto* f = dynamic_cast<F*>(&d);
      ASSERT_NE(f, nullptr);
      aKrok(*f);
    });
    PosliPrikazOknu(T.Okno, aPrikaz);
  }

  tPudorysTestu T;
  std::vector<tKresleniKruznice*> Kruznice;
};

}  // namespace

TEST_F(PrikazyUpravVyberu, PosunKPocatkuAOtoceniKolemStreduVyberu) {
  Dialog<TPosunPrvkuForm>(1147, [](TPosunPrvkuForm& f) {
    f.aPosunAutomaticky->trigger();
    EXPECT_EQ(f.ePosunX->text(), QStringLiteral("-1005"));
    EXPECT_EQ(f.ePosunY->text(), QStringLiteral("15"));
    StiskniEsc(f);
  });
  EXPECT_EQ(T.PocetUndo(), 0);
  Dialog<TOtoceniPrvkuForm>(1158, [](TOtoceniPrvkuForm& f) {
    EXPECT_EQ(f.eStredX->text(), QStringLiteral("1005"));
    EXPECT_EQ(f.eStredY->text(), QStringLiteral("-15"));
    f.eUhel->setText(QStringLiteral("180"));
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
  });
  EXPECT_EQ(T.PocetUndo(), 1);
  EXPECT_NEAR(Kruznice[0]->GetX(), 1009, 1e-9);
  EXPECT_NEAR(Kruznice[0]->GetY(), -11, 1e-9);
  Dialog<TPosunPrvkuForm>(1147, [](TPosunPrvkuForm& f) {
    f.ePosunX->setText(QStringLiteral("2*5"));
    f.aOkExecute();
  });
  EXPECT_NEAR(Kruznice[1]->GetX(), 1011, 1e-9);
  EXPECT_EQ(T.PocetUndo(), 2);
}

// The terrain models go along only when their box is ticked, every one of them.
TEST_F(PrikazyUpravVyberu, TerenySePosunouOtociAZmeniJenSeZaskrtnutim) {
  std::vector<tBodTerenu*> body;
  for (Integer i = 0; i < 2; ++i) {
    auto* t = static_cast<tTeren*>(T.Pr().Teren->Pridej(std::make_unique<tTeren>(&T.Pr())));
    auto b = std::make_unique<tBodTerenu>(&T.Pr());
    b->X = 10;
    b->Y = 20;
    b->Z = 3;
    b->SetIdPrvku(t->Prvky->DejVolneIdPrvku());
    body.push_back(static_cast<tBodTerenu*>(t->Prvky->Pridej(std::move(b))));
  }
  const auto bodyJsou = [&](Double x, Double y) {
    for (const tBodTerenu* b : body) {
      EXPECT_NEAR(b->X, x, 1e-9);
      EXPECT_NEAR(b->Y, y, 1e-9);
      EXPECT_DOUBLE_EQ(b->Z, 3);
    }
  };
  Dialog<TPosunPrvkuForm>(1147, [](TPosunPrvkuForm& f) {
    f.ePosunX->setText(QStringLiteral("5"));
    f.ePosunY->setText(QStringLiteral("-1"));
    QTest::mouseClick(f.ePosunoutTeren, Qt::LeftButton, {}, QPoint(5, f.ePosunoutTeren->height() / 2));
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
  });
  EXPECT_NEAR(Kruznice[0]->GetX(), 1006, 1e-9);
  bodyJsou(15, 19);
  Dialog<TOtoceniPrvkuForm>(1158, [](TOtoceniPrvkuForm& f) {
    f.eUhel->setText(QStringLiteral("90"));
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
  });
  bodyJsou(15, 19);
  Dialog<TOtoceniPrvkuForm>(1158, [](TOtoceniPrvkuForm& f) {
    f.eUhel->setText(QStringLiteral("90"));
    f.eStredX->setText(QStringLiteral("0"));
    f.eStredY->setText(QStringLiteral("0"));
    f.eOtocitTeren->setChecked(true);
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
  });
  bodyJsou(-19, 15);
  Dialog<TZmenaVelikostiPrvkuForm>(1151, [](TZmenaVelikostiPrvkuForm& f) {
    f.eVelikostNova->setText(QStringLiteral("200"));
    f.eZmenaVelikostiTeren->setChecked(true);
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
  });
  bodyJsou(-38, 30);
  // Undo takes back the elements' last change; the terrain keeps its own.
  EXPECT_EQ(T.PocetUndo(), 4);
}

TEST_F(PrikazyUpravVyberu, ZmenaVelikostiKoeficientZVelikosti) {
  Dialog<TZmenaVelikostiPrvkuForm>(1151, [](TZmenaVelikostiPrvkuForm& f) {
    f.eVelikostNova->setText(QStringLiteral("150"));
    EXPECT_EQ(f.eKoeficient->text(), FloatToStr(1.5));
    f.eKoeficient->setText(QStringLiteral("2"));
    EXPECT_EQ(f.eVelikostNova->text(), QStringLiteral("200"));
    f.eVelikostNova->setText(QStringLiteral("x"));
    EXPECT_EQ(f.eKoeficient->text(), QStringLiteral("0"));
    // A size that gives no usable coefficient keeps the dialog open.
    f.eVelikostPuvodni->setText(QStringLiteral("0"));
    f.eVelikostNova->setText(QStringLiteral("50"));
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    f.eVelikostPuvodni->setText(QStringLiteral("100"));
    f.aOkExecute();
  });
  EXPECT_NEAR(Kruznice[0]->GetX(), 500.5, 1e-9);
  EXPECT_EQ(T.PocetUndo(), 1);
}

TEST_F(PrikazyUpravVyberu, ZmenaVelikostiProcentemAHodnotyMimoRozsah) {
  Dialog<TZmenaVelikostiForm>(1605, [](TZmenaVelikostiForm& f) {
    EXPECT_EQ(f.eHodnotaPosuvnik->value(), 100);
    f.eHodnotaPosuvnik->setValue(200);
    EXPECT_EQ(f.eHodnotaCislo->text(), QStringLiteral("200"));
    for (const char* spatne : {"0", "-5", "1000000"}) {
      f.eHodnotaCislo->setText(QString::fromLatin1(spatne));
      QTest::mouseClick(f.btnOk, Qt::LeftButton);
      EXPECT_TRUE(f.isVisible()) << spatne;
    }
    f.eHodnotaCislo->setText(QStringLiteral("100"));
    f.aOkExecute();
  });
  // 100 % changes nothing.
  EXPECT_EQ(T.PocetUndo(), 0);
  EXPECT_EQ(ZaznamDialogu().Texty().size(), 3);
}

TEST_F(PrikazyUpravVyberu, PravidelnyTvarZDialoguAZapamatovani) {
  Dialog<TMnohoUhelnikForm>(1607, [](TMnohoUhelnikForm& f) {
    EXPECT_EQ(f.Pages->currentWidget(), f.pgMnohouhelnik);
    // Nothing typed: the count reads 0 and no shape can be made.
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    f.eMnPocetVrcholu->setText(QStringLiteral("4"));
    f.eMnPolomer->setText(QStringLiteral("1"));
    f.eMnKruznice->setCurrentIndex(1);
    f.eOtoceni->setText(QStringLiteral("400"));
    f.aOkExecute();
    ASSERT_EQ(f.Tvar.Uzavreny.size(), 4u);
    EXPECT_NEAR(f.Tvar.Uzavreny[0].xx, std::sqrt(2.0), 1e-12);
    EXPECT_DOUBLE_EQ(f.Tvar.Otoceni, 360);
  });
  // The circles have no lines a regular shape replaces.
  EXPECT_EQ(T.PocetUndo(), 0);
  TMnohoUhelnikForm znovu;
  EXPECT_EQ(znovu.eMnPocetVrcholu->text(), QStringLiteral("4"));
  EXPECT_EQ(znovu.eMnKruznice->currentIndex(), 1);
  znovu.Pages->setCurrentWidget(znovu.pgSpirala);
  znovu.eSpiralaDruh->setCurrentIndex(0);
  znovu.eSpiralaPolomer->setText(QStringLiteral("1"));
  znovu.eSpiralaPocetVrcholu->setText(QStringLiteral("4"));
  znovu.eSpiralaPrirustekPolomeru->setText(FloatToStr(0.5));
  znovu.eOtoceni->clear();
  NaplanujModalniKrok([&](QDialog&) { znovu.aOkExecute(); });
  EXPECT_EQ(znovu.ShowModal(), mrOk);
  EXPECT_FALSE(znovu.Tvar.MaUzavreny);
  EXPECT_EQ(znovu.Tvar.Otevreny.size(), 9u);
  EXPECT_EQ(znovu.Tvar.Otoceni, -1);
}

TEST_F(PrikazyUpravVyberu, UhelVyrazemAChybnaHodnota) {
  auto odpovez = [](const char* aText) {
    NaplanujModalniKrok([aText](QDialog& d) {
      auto* dotaz = dynamic_cast<QInputDialog*>(&d);
      ASSERT_NE(dotaz, nullptr);
      EXPECT_EQ(dotaz->windowTitle(), QStringLiteral("Úhel natočení prvků"));
      dotaz->setTextValue(QString::fromLatin1(aText));
      UkonciModalne(d, mrOk);
    });
  };
  odpovez("90/2");
  PosliPrikazOknu(T.Okno, 1089);
  EXPECT_DOUBLE_EQ(Kruznice[0]->GetU(), M_PI / 4);
  EXPECT_DOUBLE_EQ(Kruznice[1]->GetU(), M_PI / 4);
  odpovez("-90");
  PosliPrikazOknu(T.Okno, 1089);
  EXPECT_DOUBLE_EQ(Kruznice[0]->GetU(), 3 * M_PI / 2);
  EXPECT_EQ(T.PocetUndo(), 2);
  odpovez("abc");
  EXPECT_THROW(PosliPrikazOknu(T.Okno, 1089), EAbort);
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")});
  EXPECT_EQ(T.PocetUndo(), 2);
}

// The GPS move needs one element and the plot's own position; without either it says why
// and changes nothing, with them the element goes where the position lies from the plot.
TEST_F(PrikazyUpravVyberu, PresunDleGpsJenSJednimPrvkemAPolohouPozemku) {
  const auto sever = [&] { PresunPrvekDleGps(T.Pr(), T.Okno, 50.0001, 14.0); };
  sever();
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList{QStringLiteral("Přesun pomocí GPS lze použít, jen když je vybraný právě jeden prvek.")});
  T.Pr().Select(Kruznice[1], T.Okno, false);
  ZaznamDialogu().Vymaz();
  sever();
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList{QStringLiteral("Přesun pomocí GPS lze použít, jen když je zadaná GPS pozice pozemku.")});
  EXPECT_DOUBLE_EQ(Kruznice[0]->GetX(), 1001);
  EXPECT_DOUBLE_EQ(Kruznice[0]->GetY(), -19);
  EXPECT_EQ(T.PocetUndo(), 0);

  T.Pr().Vykres->GpsPoziceSirka = 50;
  T.Pr().Vykres->GpsPoziceDelka = 14;
  ZaznamDialogu().Vymaz();
  sever();
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
  // A ten-thousandth of a degree of latitude is about 11.1 m, all of it north-south.
  EXPECT_NEAR(std::hypot(Kruznice[0]->GetX(), Kruznice[0]->GetY()), 11.13, 0.05);
  EXPECT_NEAR(Kruznice[0]->GetX(), 0, 0.05);
  EXPECT_EQ(T.PocetUndo(), 1);
}

TEST_F(PrikazyUpravVyberu, SchrankaADuplikovaniPrikazy) {
  PosliPrikazOknu(T.Okno, 1023);
  PosliPrikazOknu(T.Okno, 1041);
  EXPECT_EQ(T.Pr().VsechnyPrvky->GetCount(), 4);
  PosliPrikazOknu(T.Okno, 1024);
  EXPECT_EQ(T.Pr().VsechnyPrvky->GetCount(), 2);
  PosliPrikazOknu(T.Okno, 1025);
  EXPECT_EQ(T.Pr().VsechnyPrvky->GetCount(), 4);
  EXPECT_EQ(T.Pr().Vyber->GetCount(), 2);
  EXPECT_EQ(T.PocetUndo(), 3);
}

TEST_F(PrikazyUpravVyberu, TextKOznacenymPrvkumZDialogu) {
  const Integer pred = T.Pr().VsechnyPrvky->GetCount();
  Dialog<TTextKPrvkumForm>(1200, [](TTextKPrvkumForm& f) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Text k označeným prvkům"));
    EXPECT_EQ(f.eVelikostPisma->text(), QStringLiteral("1"));
    f.eText->setText(QStringLiteral("  Lípa  "));
    f.eVelikostPisma->setText(QStringLiteral("1,5"));
    EXPECT_EQ(f.btnOk->shortcut(), QKeySequence(Qt::Key_F9));
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
  });
  ASSERT_EQ(T.Pr().VsechnyPrvky->GetCount(), pred + 2);
  ASSERT_EQ(T.Pr().Vyber->GetCount(), 2);
  const auto* text = dynamic_cast<const tVolnyText*>(T.Pr().Vyber->GetItem(0));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text, QStringLiteral("Lípa"));
  EXPECT_DOUBLE_EQ(text->Velikost, 1.5);
  EXPECT_EQ(T.PocetUndo(), 1);

  // Cancel and an empty text add nothing; without a selection the command only says so.
  Dialog<TTextKPrvkumForm>(1200, [](TTextKPrvkumForm& f) { StiskniEsc(f); });
  Dialog<TTextKPrvkumForm>(1200, [](TTextKPrvkumForm& f) {
    f.eText->setText(QStringLiteral("   "));
    f.aOkExecute();
  });
  EXPECT_EQ(T.Pr().VsechnyPrvky->GetCount(), pred + 2);
  EXPECT_EQ(T.PocetUndo(), 1);
  T.Pr().Deselect(T.Okno);
  PosliPrikazOknu(T.Okno, 1200);
  EXPECT_EQ(ZaznamDialogu().Texty().value(0), QStringLiteral("Nejsou vybrané žádné prvky."));
}

namespace {

// A fence along three sides of a 20 x 10 m plot and a 3 x 3 m bed, both drawn the way
// round whose outline has a negative area, a circle and a straight path, in the main
// window's plan, for the area the information bar shows of what is selected.
class PlochaOznacenych : public tKresbaVHlavnimOkne {
protected:
  void SetUp() override {
    tKresbaVHlavnimOkne::SetUp();
    tProjekt& p = *Plan->Projekt();
    auto* plot = new tPlot(&p);
    plot->DejLomenouCaru(0).Vrcholy = {{0, 0, 0}, {20, 0, 0}, {20, 10, 0}, {0, 10, 0}};
    Pridej(plot, 0, 0);
    auto* zahon = new tKresleniKrivka(&p);
    zahon->Uzavrit = true;
    zahon->VratitVychoziTvar();
    zahon->DejLomenouCaru(0).Vrcholy = {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}};
    Pridej(zahon, 25, 0);
    auto* kruznice = new tKresleniKruznice(&p);
    kruznice->Polomer = 2;
    Pridej(kruznice, 35, 5);
    auto* cesta = new tCesta(&p);
    cesta->DejLomenouCaru(0).Vrcholy = {{0, 0, 0}, {16, 0, 0}};
    Pridej(cesta, 2, -5);
    p.EndOp();
    // Everything brought into view, as the user does with F3.
    Spust("aVybratVse");
    Spust("aZobrazitVybrane");
    Spust("aVybratNic");
  }
  void Pridej(tObjektTV* aPrvek, Double x, Double y) const {
    aPrvek->SetX(x);
    aPrvek->SetY(y);
    Boolean ok = false;
    Plan->Projekt()->PridejPrvek(*Plan->Projekt()->VsechnyPrvky, std::unique_ptr<tObjektTV>(aPrvek), true, ok);
  }
  // The action's command with its dialog filled in and confirmed.
  template <class F, class V>
  void SDialogem(const char* aAkce, V aVyplnit) const {
    NaplanujModalniKrok([aVyplnit](QDialog& d) {
      auto* f = dynamic_cast<F*>(&d);
      ASSERT_NE(f, nullptr);
      aVyplnit(*f);
      QTest::mouseClick(f->btnOk, Qt::LeftButton);
    });
    Spust(aAkce);
  }
  // The right button selects the element under it alone.
  void Klikni(Double x, Double y) const { QTest::mouseClick(Plan->PaintBox, Qt::RightButton, {}, Pixel(x, y)); }
  // The plan's only element of that kind.
  template <class T>
  T& Najdi() const {
    const tPrvky& s = *Plan->Projekt()->VsechnyPrvky;
    for (Integer i = 0; i < s.GetCount(); ++i)
      if (auto* p = dynamic_cast<T*>(s.GetItem(i))) return *p;
    throw std::logic_error("none");
  }
  // What each element of the plan writes, with its id, in drawing order.
  std::vector<std::pair<Integer, std::vector<uint8_t>>> Zapsane() const {
    std::vector<std::pair<Integer, std::vector<uint8_t>>> r;
    const tPrvky& s = *Plan->Projekt()->VsechnyPrvky;
    for (Integer i = 0; i < s.GetCount(); ++i) {
      TMemoryStream m;
      s.GetItem(i)->Put(m);
      r.emplace_back(s.GetItem(i)->IdPrvku(), m.Data());
    }
    return r;
  }
  // "Plocha označených" as the information bar shows it once it has been repainted.
  static QString Plocha() {
    QLabel* l = TStavovyRadek::Instance()->Info->eKratke2;
    l->window()->repaint();
    QCoreApplication::processEvents();
    return l->text();
  }
};

}  // namespace

TEST_F(PlochaOznacenych, KazdyPrvekCelyAStejnaPoOtoceniTazeniIZpet) {
  const struct {
    const char* Co;
    Double X, Y;
    QString Plocha;
  } prvky[] = {
      {"the fence", 20, 5, QStringLiteral("200,00 m²")},
      {"the bed", 25, 1.5, QStringLiteral("9,00 m²")},
      {"the circle", 37, 5, QStringLiteral("12,57 m²")},
      {"the path", 10, -5, QStringLiteral("16,00 m²")},
  };
  for (const auto& prvek : prvky) {
    SCOPED_TRACE(prvek.Co);
    Klikni(prvek.X, prvek.Y);
    ASSERT_EQ(Plan->Projekt()->Vyber->GetCount(), 1);
    EXPECT_EQ(Plocha(), prvek.Plocha);
  }

  Spust("aVybratVse");
  const QString vse = QStringLiteral("237,57 m²");
  EXPECT_EQ(Plocha(), vse);
  SDialogem<TOtoceniPrvkuForm>("aOtoceniPrvku", [](TOtoceniPrvkuForm& f) { f.eUhel->setText(QStringLiteral("30")); });
  ASSERT_EQ(Plan->Projekt()->UndoData->AktPozice, 1);
  EXPECT_EQ(Plocha(), vse) << "turned by 30°";
  Spust("aUndo");
  ASSERT_EQ(Plan->Projekt()->Vyber->GetCount(), 4);
  EXPECT_EQ(Plocha(), vse) << "turned back";
  // Gripped on the bed's edge between its vertices, where the pointer shows the hand,
  // and dragged away.
  const Double x = 25, y = 1.5;
  Mys(QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton);
  ASSERT_EQ(Plan->Vstup().Kurzor(), kzRuka);
  Tahni(x, y, x, y + 3);
  ASSERT_EQ(Plan->Projekt()->UndoData->AktPozice, 1);
  ASSERT_NEAR(Najdi<tKresleniKruznice>().GetY(), 8, 0.1);
  EXPECT_EQ(Plocha(), vse) << "dragged";
  Spust("aUndo");
  EXPECT_EQ(Plocha(), vse) << "dragged back";

  // Twice the size is four times the area: the area follows a change of the selected.
  const struct {
    const char* Co;
    Double X, Y;
    QString Pred, Po;
  } zvetseni[] = {{"the bed", 25, 1.5, QStringLiteral("9,00 m²"), QStringLiteral("36,00 m²")},
                  {"the circle", 37, 5, QStringLiteral("12,57 m²"), QStringLiteral("50,27 m²")}};
  for (const auto& z : zvetseni) {
    SCOPED_TRACE(z.Co);
    Klikni(z.X, z.Y);
    SDialogem<TZmenaVelikostiPrvkuForm>("aZmenaVelikostiPrvku",
                                        [](TZmenaVelikostiPrvkuForm& f) { f.eVelikostNova->setText(QStringLiteral("200")); });
    EXPECT_EQ(Plocha(), z.Po);
    Spust("aUndo");
    EXPECT_EQ(Plocha(), z.Pred);
  }
  Klikni(25, 1.5);
  // A corner dragged 2 m up makes the bed larger, and the step goes back and forth.
  const Integer kroku = Plan->Projekt()->UndoData->AktPozice;
  Tahni(28, 3, 28, 5);
  ASSERT_EQ(Plan->Projekt()->UndoData->AktPozice, kroku + 1);
  const QString lichobeznik = Plocha();
  EXPECT_NE(lichobeznik, QStringLiteral("9,00 m²"));
  Spust("aUndo");
  EXPECT_EQ(Plocha(), QStringLiteral("9,00 m²"));
  Spust("aRedo");
  EXPECT_EQ(Plocha(), lichobeznik);
}

// A drag of everything and one of a part taken back and done again: every element
// writes exactly what it wrote before, and every element keeps its place in the drawing
// order.
TEST_F(PlochaOznacenych, TazeniVsehoICastiZpetAZnovuPresne) {
  tProjekt& p = *Plan->Projekt();
  // Each element as drawing leaves it, told of its shape (the bed's outline turned to
  // run the usual way round), as an undo tells the elements it brings back.
  for (Integer i = 0; i < p.VsechnyPrvky->GetCount(); ++i) p.VsechnyPrvky->GetItem(i)->Changed(chPresunBodu, 0, 0);
  const auto predTazenim = Zapsane();
  Spust("aVybratVse");
  // Painted, so that the view's scale is the one the user sees.
  Plocha();
  // Gripped on the bed's edge between its corners.
  Mys(QEvent::MouseMove, 26.5, 0, Qt::NoButton, Qt::NoButton);
  ASSERT_EQ(Plan->Vstup().Kurzor(), kzRuka);
  Tahni(26.5, 0, 28.5, 3);
  ASSERT_EQ(p.UndoData->AktPozice, 1);
  const auto poTazeni = Zapsane();
  ASSERT_NE(poTazeni, predTazenim);
  for (int kolo = 0; kolo < 2; ++kolo) {
    SCOPED_TRACE(kolo);
    Spust("aUndo");
    EXPECT_EQ(Zapsane(), predTazenim);
    EXPECT_EQ(p.Vyber->GetCount(), 4);
    Spust("aRedo");
    EXPECT_EQ(Zapsane(), poTazeni);
  }
  Spust("aUndo");

  // The fence (at the bottom) and the circle, the bed between them.
  Klikni(20, 5);
  QTest::mouseClick(Plan->PaintBox, Qt::RightButton, Qt::ShiftModifier, Pixel(37, 5));
  ASSERT_EQ(p.Vyber->GetCount(), 2);
  // Gripped on the fence.
  Tahni(10, 0, 12, 3);
  ASSERT_EQ(p.UndoData->AktPozice, 1);
  const auto castPoTazeni = Zapsane();
  const std::map<Integer, std::vector<uint8_t>> puvodni(predTazenim.begin(), predTazenim.end()),
      posunute(castPoTazeni.begin(), castPoTazeni.end());
  ASSERT_NE(posunute, puvodni);
  const auto id = [](const auto& aZapsane) {
    std::vector<Integer> r;
    for (const auto& [i, data] : aZapsane) r.push_back(i);
    return r;
  };
  const std::vector<Integer> poradi = id(predTazenim);
  for (int kolo = 0; kolo < 2; ++kolo) {
    SCOPED_TRACE(kolo);
    Spust("aUndo");
    const auto zpet = Zapsane();
    EXPECT_EQ((std::map<Integer, std::vector<uint8_t>>(zpet.begin(), zpet.end())), puvodni);
    EXPECT_EQ(id(zpet), poradi);
    EXPECT_EQ(p.Vyber->GetCount(), 2);
    Spust("aRedo");
    const auto znovu = Zapsane();
    EXPECT_EQ((std::map<Integer, std::vector<uint8_t>>(znovu.begin(), znovu.end())), posunute);
    EXPECT_EQ(id(znovu), poradi);
  }
}
