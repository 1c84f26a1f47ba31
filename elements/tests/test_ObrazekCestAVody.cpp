// Draws a garden of every way, water and ground element through the painter canvas,
// 30 pixels to the metre: a path from a paved terrace through a junction to a second
// path, a stream into a pond, stepping stones, steps, a footbridge, a pool, a fountain,
// a sandpit and a rock. The picture is left in the test folder for a look.
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "elements/Kamen.h"
#include "elements/Mustek.h"
#include "elements/PrvkySOkrajem.h"
#include "elements/Schody.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/tests/CestyTestu.h"
#include "elements/tests/ObrazekTestu.h"
#include "elements/tests/SeznamPrvkuTestu.h"
#include "testing/TestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr Double PixeluNaMetr = 30;

int Tmavych(const QImage& aObraz, Double x, Double y, Double r) {
  return TmavychPixelu(aObraz, PixeluNaMetr, x, y, r);
}

// Vertices are relative to the element's own X and Y, so the position set here shifts the whole
// shape. The list takes ownership, and the returned reference is used for later settings.
template <class T>
T& Umisti(tTestSeznam& s, std::unique_ptr<T> p, Double x, Double y) {
  p->X = x;
  p->Y = y;
  // Opaque black, so that the outlines count as dark pixels for the probes at the end.
  p->CaraBgra.BarvaBgra = 0xFF000000u;
  return s.Pridej(std::move(p));
}

}  // namespace

TEST(ObrazekCestAVody, EveryFamilyInOneGarden) {
  // 900 × 600 pixels at 30 to the metre show 30 × 20 m; elements and probes have to stay within
  // that.
  QImage obraz(900, 600, QImage::Format_ARGB32_Premultiplied);
  tPlatno platno;
  PripravPlatnoObrazku(platno, obraz, PixeluNaMetr);
  tUniCanvas& c = *platno.UniCanvas;

  tTestSeznam s;
  auto& terasa = Umisti(s, ObdelnikovaPlocha<tZpevnenaPlocha>(-2.5, -2, 2.5, 2), 4, 14);
  terasa.Srafovani->NastavPlnouBarvu(0xFFB0B0B0u, 1);
  // Runs from (7, 14) to (13, 14): 0.5 m off the terrace's edge at x = 6.5 and 1 m short of the
  // junction's centre. Joining has to bridge such gaps.
  auto& cesta = Umisti(s, PrimaKomunikace<tCesta>(0, 0, 6, 0, 1.2), 7, 14);
  auto& kri = Umisti(s, KrizovatkaV(0, 0), 14, 14);
  auto& dalsi = Umisti(s, PrimaKomunikace<tCesta>(0, 0, 0, -5, 1.2), 14, 13);
  auto& jezirko = Umisti(s, ObdelnikovaPlocha<tJezirko>(-3, -2, 3, 2), 24, 14);
  auto& potok = Umisti(s, PrimaKomunikace<tPotok>(0, 0, 5, -1, 0.8), 14.5, 16.5);
  // The third value 1 makes this a control vertex, which bends the stream on its way to (19.5,
  // 15.5), 1.5 m short of the pond's edge at x = 21.
  potok.DejLomenouCaru(0).Vrcholy.insert(potok.DejLomenouCaru(0).Vrcholy.begin() + 1, {2.5, 1.5, 1});
  // Joining needs the neighbours in the list, so Changed is called only after the terrace,
  // junction and pond have been added.
  for (tKomunikace0* k : {static_cast<tKomunikace0*>(&cesta), static_cast<tKomunikace0*>(&dalsi),
                          static_cast<tKomunikace0*>(&potok)})
    k->Changed(chPresunBodu, 0, 0);
  kri.Changed(chPresun, 0, 0);
  // kr[0] holds the element joined at a way's first vertex, kr[1] the one at its last.
  ASSERT_EQ(cesta.kr[0], terasa.IdPrvku());
  ASSERT_EQ(cesta.kr[1], kri.IdPrvku());
  ASSERT_EQ(dalsi.kr[0], kri.IdPrvku());
  ASSERT_EQ(potok.kr[1], jezirko.IdPrvku());

  // Added after the joining calls and given no Changed of its own, so it is just drawn.
  auto& slapaky = Umisti(s, PrimaKomunikace<tCesta>(0, 0, 0, -4), 4, 11.5);
  slapaky.Typ = tcSlapakyNepravidelne;
  auto& schody = Umisti(s, std::make_unique<tSchody>(nullptr), 8, 5);
  schody.NadZemiKonec = 0.8;
  auto& mustek = Umisti(s, std::make_unique<tMustek>(nullptr), 20, 8);
  mustek.ZabradliVlevo = 1;
  Umisti(s, std::make_unique<tBazen>(nullptr), 3, 3);
  Umisti(s, std::make_unique<tKasna>(nullptr), 26, 5);
  Umisti(s, std::make_unique<tPiskoviste>(nullptr), 14, 3);
  Umisti(s, std::make_unique<tKamen>(nullptr), 28, 17);

  for (tObjektTV* p : s.DejPrvky()) p->Zobraz(platno, p->GetX(), p->GetY(), 0);
  c.EndDraw();
  obraz.save(DocasnaSlozkaTestu() + "cesty_a_voda.png");

  // Probes in metres, several on an outline: the path's side is at 14 + 1.2 / 2 = 14.6, the pond's
  // right edge at 24 + 3 = 27.
  const struct {
    Double x, y;
    const char* Co;
  } sondy[] = {{4, 14, "terasa"},     {10, 14.6, "cesta"},    {14, 14, "krizovatka"}, {14.6, 10, "dalsi"},
               {27, 14, "jezirko"},   {14.5, 16.5, "potok"},       {4, 10, "slapaky"},       {8, 5, "schody"},
               {20, 8, "mustek"},     {1.5, 3, "bazen"},         {26, 6.5, "kasna"},       {14, 4.5, "piskoviste"},
               {28, 17.5, "kamen"}};
  for (const auto& p : sondy) EXPECT_GT(Tmavych(obraz, p.x, p.y, 0.5), 3) << p.Co;
}
