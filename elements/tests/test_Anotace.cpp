// What every annotation owes the project file: a record that reads back as written and
// a cut record that fails as a read error, never as a crash or a half-read element.
#include "elements/Anotace.h"
#include "elements/KodyPrvku.h"
#include "elements/KotaVykresu.h"
#include "elements/MerickaPrimka.h"
#include "elements/MeritkoVykresu.h"
#include "elements/PopisovePole.h"
#include "elements/Severka.h"
#include "elements/TovarnaPrvku.h"
#include "elements/VolnyText.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Puts each annotation kind through the factory: an element is made by its code, changed, written,
// read into a fresh element and written again, and the two records are compared as bytes. No field
// is compared by itself, so a new kind needs only a row in Pripady. The same record is then cut at
// each shorter length. The last test stands apart and asks PismoNeboArial for font names.
struct tPripad {
  Word Kod;
  // Moves the element away from its defaults, so that each field counts.
  std::function<void(tObjektTV&)> Zmen;
};

// The cast to a reference throws std::bad_cast when the factory makes another class for the code,
// so a mismatch fails the test at once. A field left at its default here would read back equal
// even if Get skipped it.
const tPripad Pripady[] = {
    {kpVolnyText,
     [](tObjektTV& p) {
       auto& t = dynamic_cast<tVolnyText&>(p);
       t.Text = QStringLiteral("Žluťoučký kůň\r\npěl");
       t.ZarovnaniY = 2;
       t.ZnackaNaKonciCary = skTeckaPlna;
       t.PozadiBarvaBgra = 0x80FF0000u;
       t.Radkovani = 150;
     }},
    {kpSeverka,
     [](tObjektTV& p) {
       auto& s = dynamic_cast<tSeverka&>(p);
       s.Typ = 3;
       s.OznaceniSeveru = QStringLiteral("N");
       s.RozvrzeniTiskuPrizpusobitSmer = false;
     }},
    {kpMeritko,
     [](tObjektTV& p) {
       auto& m = dynamic_cast<tMeritko&>(p);
       m.Sirka = 25;
       m.Umisteni = 1;
       m.PouzitMeritko = 250;
     }},
    {kpKotaVykresu,
     [](tObjektTV& p) {
       auto& k = dynamic_cast<tKotaVykresu&>(p);
       k.Druh = dkSvisla;
       k.BodyKoty[3] = {5, 6};
       k.PriponaTextu = QStringLiteral(" m²");
       k.ZarovnaniVertikalni = 1;
     }},
    {kpMerickaPrimka,
     [](tObjektTV& p) {
       auto& m = dynamic_cast<tMerickaPrimka&>(p);
       m.PocetDesetinnychMist = 3;
       m.PridejOrtoBod(-1.5, 2, QStringLiteral("dub"));
       m.PridejOrtoBod(0.5, 1, QString());
     }},
    {kpPopisovePole,
     [](tObjektTV& p) {
       auto& t = dynamic_cast<tPopisovePole&>(p);
       t.Typ = 3;
       t.Natoceni = 1;
       t.BunkyObj.Bunka(16, 2).Text = QStringLiteral("1 : 200");
       t.BunkyObj.Bunka(10, 2).AlignY = 1;
       t.PoziceRadku[2][3] = 55;
       t.Logo.NastavRawData(tvoRastr, {1, 2, 3, 4, 5});
     }},
};

std::vector<uint8_t> Zapis(const tObjektTV& p) {
  TMemoryStream s;
  p.Put(s);
  return s.Data();
}

}  // namespace

TEST(Anotace, RecordsReadBackAsWrittenAndCutOnesFailAsReadErrors) {
  tTovarnaZakladnichPrvku tovarna;
  for (const tPripad& pripad : Pripady) {
    SCOPED_TRACE(pripad.Kod);
    std::unique_ptr<tObjektTV> p = tovarna.Vytvor(static_cast<SmallInt>(pripad.Kod), nullptr);
    // Leaves the test on null, since the element is dereferenced next.
    ASSERT_TRUE(p);
    pripad.Zmen(*p);
    const std::vector<uint8_t> zaznam = Zapis(*p);

    TMemoryStream s(zaznam);
    std::unique_ptr<tObjektTV> k = tovarna.Vytvor(static_cast<SmallInt>(pripad.Kod), nullptr);
    k->Get(s);
    // Get must take as many bytes as Put wrote; the comparison below could miss an unread last
    // field that equals its default.
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_EQ(Zapis(*k), zaznam);
    // The clone is made from the element read back, so a written field that copying leaves behind
    // changes these bytes.
    EXPECT_EQ(Zapis(*k->Klonuj()), zaznam);

    // Runs from the empty record to one byte short of the whole, so a record of 40 bytes gives 40
    // cuts.
    for (size_t delka = 0; delka < zaznam.size(); ++delka) {
      TMemoryStream kratky(std::vector<uint8_t>(zaznam.begin(), zaznam.begin() + static_cast<ptrdiff_t>(delka)));
      // A fresh element for each cut, so that nothing a previous partial read left behind affects
      // the next.
      std::unique_ptr<tObjektTV> c = tovarna.Vytvor(static_cast<SmallInt>(pripad.Kod), nullptr);
      EXPECT_THROW(c->Get(kratky), EReadError) << delka;
    }
  }
}

// The answer is kept per name: a missing font asked first must not stand for one the
// system has, nor the other way round.
TEST(Anotace, FontFallsBackToArialOnlyWhereTheSystemLacksIt) {
  // The rows naming DejaVu Sans and Liberation Sans hold only where those fonts are installed. An
  // empty name counts as a missing font.
  const std::pair<QString, QString> pripady[] = {
      {QStringLiteral("Pismo, ktere nikde neni"), QStringLiteral("Arial")},
      {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans")},
      {QString(), QStringLiteral("Arial")},
      {QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Sans")},
  };
  // The second round asks for the same names once their answers are already kept, and must get the
  // same results.
  for (int kolo = 0; kolo < 2; ++kolo)
    for (const auto& [pismo, ocekavane] : pripady) EXPECT_EQ(PismoNeboArial(pismo), ocekavane) << pismo.toStdString();
}
