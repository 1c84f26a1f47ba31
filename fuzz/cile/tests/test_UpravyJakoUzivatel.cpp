// Random edits of the example gardens through the main window, the way a user makes
// them, each sequence drawn from a seed: after every step, undo and redo, and after
// undoing and redoing everything, the saved project is byte for byte what it was.
#include "app/MainForm.h"
#include "app/ZobrazeniForm.h"
#include "elements/Komunikace.h"
#include "elements/Krizovatka.h"
#include "elements/KodyPrvku.h"
#include "elements/Plocha0.h"
#include "elements/TovarnaPrvku.h"
#include "fuzz/cile/ProstrediFuzz.h"
#include "fuzz/cile/UpravyJakoUzivatel.h"
#include "platform/Proud.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"

#include <gtest/gtest.h>

#include <random>

namespace {

std::vector<uint8_t> Volby(unsigned aSeminko) {
  std::mt19937 nahoda(aSeminko);
  std::vector<uint8_t> volby(300);
  for (uint8_t& b : volby) b = static_cast<uint8_t>(nahoda());
  return volby;
}

}  // namespace

TEST(UpravyJakoUzivatel, ZpetAVpredVraciKazdyStavPresne) {
  PripravProstrediFuzz();
  const std::vector<QByteArray>& zahrady = UkazkoveZahrady();
  ASSERT_FALSE(zahrady.empty());
  TMainForm& hlavni = HlavniOknoFuzz();
  for (unsigned seminko = 1; seminko <= 12; ++seminko) {
    const QByteArray& zahrada = zahrady[seminko % zahrady.size()];
    EXPECT_EQ(UpravujJakoUzivatel(hlavni, zahrada, Volby(seminko)).toStdString(), "") << "seed " << seminko;
  }
}

// The example gardens hold no junction and no stream: a plan of its own joins three paths
// in a junction, one of them to a terrace, and a stream to a pond, all close together so
// that the edits reach them.
TEST(UpravyJakoUzivatel, ZpetAVpredVraciPresneKrizovatkuCestyAVodu) {
  PripravProstrediFuzz();
  TMainForm& hlavni = HlavniOknoFuzz();
  hlavni.NovyProjekt();
  auto* okno = dynamic_cast<TZobrazeniForm*>(hlavni.AktivniOkno());
  ASSERT_TRUE(okno && okno->Projekt());
  tProjekt& pr = *okno->Projekt();
  const auto vloz = [&](tKodPrvku aKod, Double x, Double y) {
    Boolean ok = false;
    tObjektTV* p = pr.PridejPrvek(*pr.VsechnyPrvky, VytvorPrvekDleKodu(aKod, &pr), true, ok);
    p->Move(x, y);
    p->Changed(chPresun, 0, 0);
    return p;
  };
  // A line from one plan point to another: its ends dragged there.
  const auto vedDo = [&](tKodPrvku aKod, Double x1, Double y1, Double x2, Double y2) {
    auto* k = static_cast<tKomunikace0*>(vloz(aKod, 0, 0));
    k->ZmenBodCary(0, 0, {}, {x1, y1, 0});
    k->ZmenBodCary(0, k->DejPocetBodu(0) - 1, {}, {x2, y2, 0});
    k->Changed(chPresunBodu, 0, 0);
    return k;
  };
  auto* terasa = static_cast<tPlocha0*>(vloz(kpZpevnenaPlocha, 0, 0));
  auto* krizovatka = static_cast<tKrizovatka*>(vloz(kpKrizovatka, 7, 0));
  auto* jezirko = static_cast<tPlocha0*>(vloz(kpJezirko, 8, 9));
  const tKomunikace0* k1 = vedDo(kpCesta, 2, 0, 6, 0);
  const tKomunikace0* k2 = vedDo(kpCesta, 7.7, 0.8, 10, 3);
  const tKomunikace0* k3 = vedDo(kpCesta, 7.6, -1, 9, -4.3);
  const tKomunikace0* potok = vedDo(kpPotok, 14, 6, 9.5, 8.5);
  ASSERT_EQ(k1->kr, (std::array<Integer, 2>{terasa->IdPrvku(), krizovatka->IdPrvku()}));
  ASSERT_EQ(k2->kr[0], krizovatka->IdPrvku());
  ASSERT_EQ(k3->kr[0], krizovatka->IdPrvku());
  ASSERT_EQ(potok->kr[1], jezirko->IdPrvku());
  ASSERT_EQ(krizovatka->Cesty.size(), 3u);
  TMemoryStream s;
  ZapisProjekt(pr, s);
  pr.SetZmeneno(false);
  hlavni.ZrusProjekt(&pr);

  for (unsigned seminko = 1; seminko <= 12; ++seminko)
    EXPECT_EQ(UpravujJakoUzivatel(hlavni, s.DejByteArray(), Volby(seminko)).toStdString(), "") << "seed " << seminko;
}
