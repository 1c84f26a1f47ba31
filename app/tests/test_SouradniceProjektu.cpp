#include "app/SouradniceProjektu.h"

#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/StavovyRadek.h"
#include "app/ZobrazeniForm.h"
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "elements/JednoduchePrvky.h"
#include "elements/Severka.h"
#include "elements/Vykres.h"
#include "exchange/SeznamVsechPrvku.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/tests/SitTerenuTestu.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The user's number format for the length of a test.
class tFormatCisel {
public:
  tFormatCisel(QChar aDesetinna, QChar aTisice, int aMista) : fPuvodni(FormatSettings()), fMista(Konfigurace().DesMistaSouradnic) {
    FormatSettings().DecimalSeparator = aDesetinna;
    FormatSettings().ThousandSeparator = aTisice;
    Konfigurace().DesMistaSouradnic = static_cast<uint8_t>(aMista);
  }
  ~tFormatCisel() {
    FormatSettings() = fPuvodni;
    Konfigurace().DesMistaSouradnic = fMista;
  }
  tFormatCisel(const tFormatCisel&) = delete;
  tFormatCisel& operator=(const tFormatCisel&) = delete;

private:
  TFormatSettings fPuvodni;
  uint8_t fMista;
};

// A new project's plan window.
struct tNovyPlan {
  TMainForm Hlavni;
  TZobrazeniForm* Okno;
  tNovyPlan() {
    Hlavni.NovyProjekt();
    Okno = dynamic_cast<TZobrazeniForm*>(Hlavni.AktivniOkno());
  }
};

}  // namespace

// Each system in a Czech and an English number format; without the plot's GPS position
// the stored choice stays but local coordinates show.
TEST(SouradniceProjektu, TextBoduVKazdemSystemu) {
  struct tPripad {
    tFormatSouradnic Format;
    double GpsSirka, GpsDelka, x, y;
    const char16_t *Cesky, *Anglicky;
  };
  const tPripad pripady[] = {
      {souLokalni, 0, 0, 1234.5, -6.789, u"X=1 234,50 Y=-6,79", u"X=1,234.50 Y=-6.79"},
      {souJtsk, 0, 0, 1234.5, -6.789, u"X=1 234,50 Y=-6,79", u"X=1,234.50 Y=-6.79"},
      {souJtsk, 50, 14.5, 0, 0, u"Y=-738 542,95 X=-1 053 416,64", u"Y=-738,542.95 X=-1,053,416.64"},
      {souJtsk, 30, 14.5, 0, 0, u"?", u"?"},
      {souWgs84, 49.2084722, -14.5, 0, 0, u"N 49°12'30,49992\" W 14°30'0,00000\"",
       u"N 49°12'30.49992\" W 14°30'0.00000\""},
      {souUtm, 50, 15, 0, 0, u"X=499 999,97 Y=5 538 630,70", u"X=499,999.97 Y=5,538,630.70"},
      {souUtm, 85, 15, 0, 0, u"?", u"?"},
  };
  for (const tPripad& p : pripady) {
    tVykres v;
    v.FormatSouradnic = p.Format;
    v.GpsPoziceSirka = p.GpsSirka;
    v.GpsPoziceDelka = p.GpsDelka;
    {
      tFormatCisel cesky(u',', u' ', 2);
      EXPECT_EQ(PrevedSouradniceNaText(v, p.x, p.y), QString::fromUtf16(p.Cesky)) << int(p.Format);
    }
    tFormatCisel anglicky(u'.', u',', 2);
    EXPECT_EQ(PrevedSouradniceNaText(v, p.x, p.y), QString::fromUtf16(p.Anglicky)) << int(p.Format);
  }
}

// The coordinate system is kept in the project's file: choosing another one from the
// view's commands is a change closing asks about, choosing the one in force is none, and
// a foreign system is refused, changing nothing, until the plot has its position.
TEST(SouradniceProjektu, VolbaSystemuJeZmenouProjektu) {
  ZaznamDialogu().Vymaz();
  TMainForm hlavni;
  hlavni.show();
  hlavni.NovyProjekt();
  auto* okno = dynamic_cast<TZobrazeniForm*>(hlavni.AktivniOkno());
  ASSERT_NE(okno, nullptr);
  tProjekt& p = *okno->Projekt();
  p.SetZmeneno(false);
  const struct {
    const char* Akce;
    Boolean Poloha;
    tFormatSouradnic Format;
    Boolean Zmeneno, Zprava;
  } kroky[] = {
      {"aSouradnySystemUtm", false, souLokalni, false, true},
      {"aSouradnySystemLokalni", true, souLokalni, false, false},
      {"aSouradnySystemUtm", true, souUtm, true, false},
      {"aSouradnySystemJtsk", true, souJtsk, true, false},
  };
  for (const auto& k : kroky) {
    ZaznamDialogu().Vymaz();
    p.SetZmeneno(false);
    p.Vykres->GpsPoziceSirka = k.Poloha ? 50 : 0;
    p.Vykres->GpsPoziceDelka = k.Poloha ? 14 : 0;
    QAction* a = hlavni.Akce(QLatin1String(k.Akce));
    ASSERT_NE(a, nullptr) << k.Akce;
    a->trigger();
    EXPECT_EQ(p.Vykres->FormatSouradnic, k.Format) << k.Akce;
    EXPECT_EQ(p.Zmeneno(), k.Zmeneno) << k.Akce;
    ASSERT_EQ(ZaznamDialogu().Zobrazene.size(), k.Zprava ? 1u : 0u) << k.Akce;
    if (k.Zprava) {
      EXPECT_TRUE(ZaznamDialogu().Zobrazene.front().Text.contains(QStringLiteral("musíte v nastavení zadat pozici pozemku")));
    }
  }
}

// The status bar follows the pointer over the plan.
TEST(SouradniceProjektu, PolohaUkazateleVeStavovemRadku) {
  tFormatCisel format(u',', u' ', 2);
  TMainForm hlavni;
  hlavni.resize(900, 700);
  hlavni.show();
  hlavni.NovyProjekt();
  auto* okno = dynamic_cast<TZobrazeniForm*>(hlavni.AktivniOkno());
  ASSERT_NE(okno, nullptr);
  // The window settles its size and scroll position before the pixel is taken.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
  QCoreApplication::processEvents();
  Integer px = 0, py = 0;
  okno->ProjektNaPixel(2, -1, px, py);
  // Sent straight to the plan: a pointer moved through the display server arrives only
  // when its event is read, which the test cannot wait for reliably.
  const QPointF bod(px, py);
  QMouseEvent pohyb(QEvent::MouseMove, bod, okno->PaintBox->mapToGlobal(bod), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(okno->PaintBox, &pohyb);
  auto* souradnice = hlavni.findChild<QLabel*>(QStringLiteral("xSouradnice"));
  ASSERT_NE(souradnice, nullptr);
  double x = 0, y = 0;
  const QStringList casti = souradnice->text().split(u' ');
  ASSERT_EQ(casti.size(), 2) << souradnice->text().toStdString();
  ASSERT_TRUE(casti[0].startsWith(QStringLiteral("X=")) && casti[1].startsWith(QStringLiteral("Y=")));
  ASSERT_TRUE(TryStrToFloat(casti[0].mid(2), x));
  ASSERT_TRUE(TryStrToFloat(casti[1].mid(2), y));
  // A pixel at 1:100 is about 2.6 cm of the garden.
  EXPECT_NEAR(x, 2, 0.05);
  EXPECT_NEAR(y, -1, 0.05);
}

// What other programs get: rounded local coordinates, JTSK negated, WGS84 unrounded, and
// zeros where a conversion fails.
TEST(SouradniceProjektu, SouradniceProVystupVKazdemSystemu) {
  tFormatCisel format(u',', u' ', 2);
  const struct {
    tFormatSouradnic Format;
    double GpsSirka, GpsDelka, x, y;
    double Prvni, Druha;
  } pripady[] = {
      {souLokalni, 0, 0, 1234.567, -6.789, 1234.57, -6.79},
      {souUtm, 0, 0, 1234.567, -6.789, 1234.57, -6.79},
      {souJtsk, 50, 14.5, 0, 0, -738542.95, -1053416.64},
      {souJtsk, 30, 14.5, 0, 0, 0, 0},
      {souWgs84, 49.2084722, -14.5, 0, 0, 49.2084722, -14.5},
      {souUtm, 50, 15, 0, 0, 499999.97, 5538630.70},
      {souUtm, 85, 15, 0, 0, 0, 0},
  };
  for (const auto& p : pripady) {
    tVykres v;
    v.FormatSouradnic = p.Format;
    v.GpsPoziceSirka = p.GpsSirka;
    v.GpsPoziceDelka = p.GpsDelka;
    const tSouradniceVystupu s = PrevedSouradniceProVystupSTerenem(v, nullptr, p.x, p.y);
    EXPECT_NEAR(s.Prvni, p.Prvni, 1e-7) << int(p.Format);
    EXPECT_NEAR(s.Druha, p.Druha, 1e-7) << int(p.Format);
    EXPECT_EQ(s.Vyska, 0);
  }
}

// The view's commands put the positions, or every vertex, of the selection on the
// clipboard; an element without lines gives its position.
TEST(SouradniceProjektu, KopirovaniSouradnicVybranychPrvku) {
  tFormatCisel format(u',', u' ', 2);
  tNovyPlan plan;
  TZobrazeniForm* okno = plan.Okno;
  ASSERT_NE(okno, nullptr);
  tProjekt& pr = *okno->Projekt();
  auto* usecka = new tKresleniUsecka(&pr);
  usecka->SetX(1.5);
  usecka->SetY(2);
  auto* severka = new tSeverka(&pr);
  severka->SetX(-3);
  severka->SetY(4.25);
  for (tObjektTV* p : {static_cast<tObjektTV*>(usecka), static_cast<tObjektTV*>(severka)}) {
    Boolean ok = false;
    pr.PridejPrvek(*pr.VsechnyPrvky, std::unique_ptr<tObjektTV>(p), true, ok);
    pr.Select(p, okno, true);
  }
  QGuiApplication::clipboard()->clear();
  PosliPrikazOknu(okno, 1162);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1,5\t2\t0\n-3\t4,25\t0\n"));
  PosliPrikazOknu(okno, 1161);
  QString hranice;
  for (Integer i = 0; i < usecka->DejPocetBodu(0); ++i) {
    const tBod b = usecka->DejAbsBodCary(0, i);
    hranice += FloatToStr(std::round(b.xx * 100) / 100) + u'\t' + FloatToStr(std::round(b.yy * 100) / 100) +
               QStringLiteral("\t0\n");
  }
  EXPECT_EQ(QGuiApplication::clipboard()->text(), hranice + QStringLiteral("\n-3\t4,25\t0\n"));
  // Nothing selected: the clipboard keeps what it had.
  pr.Deselect(okno);
  PosliPrikazOknu(okno, 1162);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), hranice + QStringLiteral("\n-3\t4,25\t0\n"));
}

// The plan window's terrain gives the height of copied coordinates, of the status bar and
// of the element list, rounded as the coordinates; outside its triangles there is none.
TEST(SouradniceProjektu, VyskaTerenuOkna) {
  tFormatCisel format(u',', u' ', 2);
  tNovyPlan plan;
  TZobrazeniForm* okno = plan.Okno;
  ASSERT_NE(okno, nullptr);
  tProjekt& pr = *okno->Projekt();
  tSitTerenuProjektu s(pr);
  s.Uzavri(s.Bod(0, 0, 1), s.Bod(10, 0, 1), s.Bod(0, 10, 1.472));
  s.T->SeradTrojuhelniky();
  const struct {
    double x, y, Vyska;
    const char* Text;
  } pripady[] = {{0, 5, 1.24, " Z=1,24"}, {2, 0, 1, " Z=1,00"}, {20, 20, 0, ""}};
  for (const auto& p : pripady) {
    EXPECT_DOUBLE_EQ(PrevedSouradniceProVystup(pr, okno, p.x, p.y).Vyska, p.Vyska) << p.x;
    EXPECT_EQ(PrevedVyskuNaText(pr, okno, p.x, p.y), QString::fromUtf8(p.Text)) << p.x;
    auto* severka = new tSeverka(&pr);
    severka->SetX(p.x);
    severka->SetY(p.y);
    Boolean ok = false;
    pr.PridejPrvek(*pr.VsechnyPrvky, std::unique_ptr<tObjektTV>(severka), true, ok);
    tSeznamVsechPrvkuZaznam zaznam;
    zaznam.NastavPrvek(severka);
    zaznam.DoplnUdajePodleProjektu(&pr);
    EXPECT_DOUBLE_EQ(zaznam.Vyska, p.Vyska) << p.x;
    pr.Deselect(okno);
    pr.Select(severka, okno, true);
    PosliPrikazOknu(okno, 1162);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              FloatToStr(p.x) + u'\t' + FloatToStr(p.y) + u'\t' + FloatToStr(p.Vyska) + u'\n');
  }
  // Without a terrain model the window has no height.
  pr.Vykres->AktTerenIndex = 1;
  EXPECT_EQ(PrevedVyskuNaText(pr, okno, 0, 5), QString());
  EXPECT_EQ(PrevedSouradniceProVystup(pr, okno, 0, 5).Vyska, 0);
}
