// The project's drawing parameters dialog: the page each command opens, what OK writes
// back and when every element has to be recomputed.
#include "app/NastaveniForm.h"
#include "resources/Material.h"
#include "widgets/MaterialVyberForm.h"
#include "widgets/frMaterial.h"
#include "widgets/BarevnyVzorek.h"
#include "core/Slozky.h"
#include "core/tests/ZaznamSpousteni.h"
#include "elements/NastaveniRostlinAPasem.h"
#include "elements/Vykres.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "testing/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QTableWidget>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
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

// The months are Czech whatever the system's locale.
TEST_F(NastaveniForm, MesiceCesky) {
  Spust(1012, toPudorys, [](TNastaveniForm& f) {
    EXPECT_EQ(f.xAktMesic->count(), 12);
    EXPECT_EQ(f.xAktMesic->itemText(0), QStringLiteral("leden"));
    EXPECT_EQ(f.xAktMesic->itemText(5), QStringLiteral("červen"));
    StiskniEsc(f);
  });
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

// The plot's position shows as degrees, minutes and seconds after the hemisphere letter,
// with the national grid beside it; what is typed or pasted is read back in degrees.
TEST_F(NastaveniForm, PolohaPozemkuVeStupnichAJtsk) {
  const struct {
    double Sirka, Delka;
    const char *TextSirky, *TextDelky;
    bool Jtsk;
  } pripady[] = {
      {0, 0, "", "", false},
      {50.08, 14.42, "N 50° 4' 48,00000\"", "E 14° 25' 12,00000\"", true},
      {-33.5, -70.25, "S 33° 30' 0,00000\"", "W 70° 15' 0,00000\"", false},
  };
  for (const auto& p : pripady) {
    Pr.Vykres->GpsPoziceSirka = p.Sirka;
    Pr.Vykres->GpsPoziceDelka = p.Delka;
    Spust(1012, toRozvrzeniTisku, [&](TNastaveniForm& f) {
      EXPECT_EQ(f.eGpsPoziceSirka->text(), QString::fromUtf8(p.TextSirky));
      EXPECT_EQ(f.eGpsPoziceDelka->text(), QString::fromUtf8(p.TextDelky));
      if (p.Jtsk) {
        EXPECT_TRUE(f.eSouradniceJtsk->text().startsWith(QStringLiteral("Y=-7"))) << f.eSouradniceJtsk->text().toStdString();
        EXPECT_TRUE(f.eSouradniceJtsk->text().contains(QStringLiteral("  X=-10"))) << f.eSouradniceJtsk->text().toStdString();
        EXPECT_FALSE(f.eKonvergenceJtsk->text().isEmpty());
      } else {
        EXPECT_EQ(f.eSouradniceJtsk->text(), QStringLiteral("?"));
        EXPECT_TRUE(f.eKonvergenceJtsk->text().isEmpty());
      }
      f.aOkExecute();
    });
    EXPECT_NEAR(Pr.Vykres->GpsPoziceSirka, p.Sirka, 1e-9);
    EXPECT_NEAR(Pr.Vykres->GpsPoziceDelka, p.Delka, 1e-9);
  }

  // A pasted pair fills both edits and the grid follows; a text that is no pair says why
  // and leaves them.
  QGuiApplication::clipboard()->setText(QStringLiteral("49.2084722, 16.5"));
  Spust(1012, toRozvrzeniTisku, [&](TNastaveniForm& f) {
    f.aVlozitSouradnice->click();
    EXPECT_EQ(f.eGpsPoziceSirka->text(), QStringLiteral("49.2084722"));
    EXPECT_TRUE(f.eSouradniceJtsk->text().startsWith(QStringLiteral("Y=-6"))) << f.eSouradniceJtsk->text().toStdString();
    QGuiApplication::clipboard()->setText(QStringLiteral("Brno"));
    f.aVlozitSouradnice->click();
    EXPECT_EQ(f.eGpsPoziceDelka->text(), QStringLiteral("16.5"));
    f.eGpsPoziceSirka->setText(QStringLiteral("N 49°12'30.5\""));
    f.aOkExecute();
  });
  EXPECT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
  EXPECT_NEAR(Pr.Vykres->GpsPoziceSirka, 49 + 12 / 60.0 + 30.5 / 3600, 1e-9);
  EXPECT_NEAR(Pr.Vykres->GpsPoziceDelka, 16.5, 1e-9);
}

// The two map buttons show the typed place on Mapy.cz (centred, with a search for it) and
// on Google Maps (a labelled pin), with "." in the numbers under Czech settings; without
// a position they open the portals' front pages.
TEST_F(NastaveniForm, PolohaNaWebovychMapach) {
  tZaznamSpousteniVeHre prohlizec;
  Spust(1012, toRozvrzeniTisku, [&](TNastaveniForm& f) {
    f.eGpsPoziceSirka->setText(QStringLiteral("N 50° 4' 48\""));
    f.eGpsPoziceDelka->setText(QStringLiteral("E 14,42"));
    f.aUkazatNaMapyCz->click();
    f.aUkazatNaGoogleCz->click();
    f.eGpsPoziceDelka->clear();
    f.aUkazatNaMapyCz->click();
    f.aUkazatNaGoogleCz->click();
    f.aStornoExecute();
  });
  ASSERT_EQ(prohlizec.Otevrene.size(), 4);
  EXPECT_EQ(QUrl(prohlizec.Otevrene[0]),
            QUrl(QStringLiteral("https://mapy.cz/?x=14.4200000&y=50.0800000&z=15&q=50.0800000N%2C%2014.4200000E")));
  EXPECT_EQ(prohlizec.Otevrene[1], QStringLiteral("https://www.google.com/maps?q=N+50.080000+E+14.420000+(TVL)"));
  EXPECT_EQ(prohlizec.Otevrene.mid(2), (QStringList{"https://mapy.cz/", "https://www.google.com/"}));
}

// Each season's ground texture is chosen in the material picker, which also switches the
// ground to textures; cancel leaves the drawing's materials as they were.
TEST_F(NastaveniForm, TexturyZeme) {
  Pr.Vykres->PodkladTyp = 0;
  const SmallInt zima = Pr.Vykres->PodkladZimaMaterial->TextInt;
  TModalResult r = Spust(1012, toAxonometrie, [](TNastaveniForm& f) {
    NaplanujModalniKrok([](QDialog& d) {
      auto& vyber = static_cast<TMaterialVyberForm&>(d);
      vyber.MatFrame->MatBarva->setChecked(true);
      vyber.MatFrame->tBarva1->NastavBarvaBgra(0xFF204080u);
      vyber.aOkExecute();
    });
    f.MatLeto->btnMaterial->click();
    EXPECT_TRUE(f.eZemeTyp1->isChecked());
    f.aOkExecute();
  });
  ASSERT_EQ(r, mrOk);
  EXPECT_EQ(Pr.Vykres->PodkladTyp, 1);
  EXPECT_EQ(Pr.Vykres->PodkladLetoMaterial->Typ, tmBarva);
  EXPECT_EQ(Pr.Vykres->PodkladLetoMaterial->Barva1Bgra, 0xFF204080u);
  EXPECT_EQ(Pr.Vykres->PodkladZimaMaterial->TextInt, zima);

  r = Spust(1012, toAxonometrie, [](TNastaveniForm& f) {
    NaplanujModalniKrok([](QDialog& d) {
      auto& vyber = static_cast<TMaterialVyberForm&>(d);
      vyber.MatFrame->MatBarva->setChecked(true);
      vyber.MatFrame->tBarva1->NastavBarvaBgra(0xFF00FF00u);
      vyber.aOkExecute();
    });
    f.MatZima->btnMaterial->click();
    StiskniEsc(f);
  });
  EXPECT_EQ(r, mrCancel);
  EXPECT_EQ(Pr.Vykres->PodkladZimaMaterial->TextInt, zima);
  EXPECT_NE(Pr.Vykres->PodkladZimaMaterial->Typ, tmBarva);
}

// The two 3D presets ask first and set the page's controls only on Yes.
TEST_F(NastaveniForm, Presety3D) {
  const auto Rgb = [](TAlphaColor c) { return QColor::fromRgb(c).name(); };
  const struct {
    const char* Tlacitko;
    bool Ano;
    int Min;
    bool Dratene;
    const char *Obloha, *Leto, *Zima;
  } pripady[] = {
      {"btnDratene3D", false, 0, false, nullptr, nullptr, nullptr},
      {"btnDratene3D", true, 150, true, "#ccffff", "#ccffcc", "#eeeeee"},
      {"btnStandardni3D", true, 0, false, "#66cccc", "#339933", "#dddddd"},
  };
  for (const auto& p : pripady) {
    ZaznamDialogu().Vymaz();
    ZaznamDialogu().NastavOdpovedi({p.Ano ? tTlacitko::Ano : tTlacitko::Ne});
    Spust(1012, toPerspektiva, [&](TNastaveniForm& f) {
      const QString obloha = Rgb(f.xOblohaBarva->BarvaBgra());
      for (int i = 0; i < 3; ++i) {
        f.eBarvy[i]->setCurrentIndex(1);
        f.eBarvaMin[i]->setValue(77);
        f.eBarvaMax[i]->setValue(99);
      }
      f.xDratene3D->setChecked(!p.Dratene);
      f.findChild<QPushButton*>(QLatin1String(p.Tlacitko))->click();
      EXPECT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.eBarvy[i]->currentIndex(), p.Ano ? 0 : 1) << p.Tlacitko;
        EXPECT_EQ(f.eBarvaMin[i]->value(), p.Ano ? p.Min : 77) << p.Tlacitko;
        EXPECT_EQ(f.eBarvaMax[i]->value(), p.Ano ? 255 : 99) << p.Tlacitko;
      }
      EXPECT_EQ(f.xDratene3D->isChecked(), p.Ano ? p.Dratene : !p.Dratene);
      EXPECT_EQ(Rgb(f.xOblohaBarva->BarvaBgra()), p.Obloha ? QLatin1String(p.Obloha) : obloha);
      if (p.Leto) EXPECT_EQ(Rgb(f.xPodkladLeto->BarvaBgra()), QLatin1String(p.Leto));
      if (p.Zima) EXPECT_EQ(Rgb(f.xPodkladZima->BarvaBgra()), QLatin1String(p.Zima));
      StiskniEsc(f);
    });
  }
}

// The 3D page as the dialog opens on it: the line colour swatch as tall as its caption,
// and the button that leads to the sky and ground page.
TEST_F(NastaveniForm, StrankaProstoruUkazeVzorekATlacitkoOblohy) {
  Spust(1012, toPerspektiva, [](TNastaveniForm& f) {
    QApplication::processEvents();
    EXPECT_GE(f.xBarvaObrysu3D->height(), f.xBarvaObrysu3D->fontMetrics().height());
    auto* obloha = f.findChild<QPushButton*>(QStringLiteral("btnOblohaAZeme"));
    ASSERT_TRUE(obloha);
    EXPECT_EQ(obloha->text(), QStringLiteral("Nastavení oblohy a země..."));
    EXPECT_TRUE(obloha->isVisible());
    obloha->click();
    EXPECT_EQ(f.pg->currentWidget(), f.pgObloha);
    StiskniEsc(f);
  });
}

// Each colour group has a menu of five profiles; its sample shows the colours as the
// profile makes them.
TEST_F(NastaveniForm, ProfilyBarev3D) {
  Spust(1012, toPerspektiva, [](TNastaveniForm& f) {
    for (int i = 0; i < 3; ++i) {
      QMenu* menu = f.btnProfil[i]->menu();
      ASSERT_NE(menu, nullptr);
      QStringList polozky;
      for (QAction* a : menu->actions()) polozky << a->text();
      EXPECT_EQ(polozky, (QStringList{"Standardní barvy", "Světlé barvy", "Odstíny šedé barvy",
                                      "Světlé odstíny šedé barvy", "Bílá barva"}));
    }
    const struct {
      int Profil;
      int Rezim, Min;
      int Od, Do;
      bool Sede;
    } pripady[] = {{4, 1, 150, 150, 255, true}, {5, 2, 0, 255, 255, true}, {2, 0, 150, 150, 255, false},
                   {1, 0, 0, 0, 255, false}};
    for (const auto& p : pripady) {
      f.btnProfil[2]->menu()->actions().at(p.Profil - 1)->trigger();
      EXPECT_EQ(f.eBarvy[2]->currentIndex(), p.Rezim);
      EXPECT_EQ(f.eBarvaMin[2]->value(), p.Min);
      EXPECT_EQ(f.eBarvaMax[2]->value(), 255);
      const QImage vzorek = f.eNahledBarev[2]->pixmap().toImage();
      ASSERT_FALSE(vzorek.isNull());
      int nejmene = 255, nejvice = 0;
      bool sede = true;
      for (int y = 0; y < vzorek.height(); ++y)
        for (int x = 0; x < vzorek.width(); ++x) {
          const QColor c = vzorek.pixelColor(x, y);
          for (int k : {c.red(), c.green(), c.blue()}) nejmene = std::min(nejmene, k), nejvice = std::max(nejvice, k);
          sede = sede && c.red() == c.green() && c.green() == c.blue();
        }
      EXPECT_GE(nejmene, p.Od) << p.Profil;
      EXPECT_LE(nejvice, p.Do) << p.Profil;
      EXPECT_EQ(nejmene, p.Od) << p.Profil;
      EXPECT_EQ(sede, p.Sede) << p.Profil;
    }
    // The other groups keep theirs.
    EXPECT_EQ(f.eBarvy[0]->currentIndex(), 0);
    StiskniEsc(f);
  });
}
