// Writes the starting corpus of fuzz_rozvrzeni into the folder given: a new layout and
// one with a print area and guide lines, at the current version, and a page range.
#include "fuzz/cile/ZarodkyFuzz.h"

#include "platform/Proud.h"
#include "printing/OblastTiskuVTisku.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

namespace {
void Uloz(const QString& aSlozka, const QString& aNazev, const tRozvrzeniTisku& aRT) {
  TMemoryStream s;
  s.WriteValue<uint16_t>(AktualniVerzeSouboru - 200);
  aRT.Put(s);
  s.SaveToFile(aSlozka + QStringLiteral("/") + aNazev);
}
}  // namespace

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  tProjekt projekt;
  tRozvrzeniTisku novy(&projekt);
  Uloz(slozka, QStringLiteral("novy"), novy);
  tRozvrzeniTisku plny(&projekt);
  plny.ViditelneVrstvyPouzit = true;
  plny.ViditelneVrstvy.NastavViditelnost(2, true);
  plny.VodiciCary.Add(VytvorVodiciCaru(1));
  auto o = std::make_unique<tOblastTiskuVTisku>(&projekt);
  o->SetIdPrvku(1);
  plny.Prvky->Pridej(std::move(o));
  Uloz(slozka, QStringLiteral("plny"), plny);
  TMemoryStream rozsah;
  rozsah.WriteValue<uint16_t>(0);
  rozsah.WriteBuffer("1-3, 6", 6);
  rozsah.SaveToFile(slozka + QStringLiteral("/rozsah"));
  return 0;
}
