// Repairs and upgrades that run when the plant databank opens.
#include "databanks/Dreviny.h"

#include "core/Format.h"
#include "core/Proudy.h"
#include "core/Slozky.h"
#include "core/Zpravy.h"

#include <unordered_map>
#include <QCoreApplication>

namespace {

Word Nizsich15(Word aHodnota) { return aHodnota & 0x7FFF; }

uint32_t IdDreviny(const tDrevina& aDrevina) {
  return (uint32_t{Nizsich15(aDrevina.Zadal)} << 16) | Nizsich15(aDrevina.Cislo);
}

template <int N>
void PrevedKamenicky(tShortString<N>& aText) {
  const QByteArray puvodni(aText.Znaky, std::min<int>(aText.Delka, N));
  const QByteArray ansi = PrevedKamenickyNaAnsi(puvodni).left(N);
  std::memset(aText.Znaky, 0, N);
  std::memcpy(aText.Znaky, ansi.constData(), ansi.size());
  aText.Delka = static_cast<Byte>(ansi.size());
}

}  // namespace

// Older versions could leave two records with one id; a project would then find the
// wrong taxon. Every earlier record that shares its id with a later one gets a new
// number above the largest in use.
void tDreviny::OdstranDuplicity() {
  Word nejvetsi = 0;
  for (const auto& d : fList) nejvetsi = std::max(nejvetsi, Nizsich15(d->Cislo));

  // By the time record k is reached, no two of the records before it share an id, so
  // each id maps to one earlier record.
  std::unordered_map<uint32_t, Integer> drive;
  drive.reserve(fList.size() * 2);
  Integer pocet = 0;
  for (Integer k = 0; k < PocetPolozekCelkem(); ++k) {
    const uint32_t id = IdDreviny(*fList[k]);
    if (auto it = drive.find(id); it != drive.end()) {
      const Integer j = it->second;
      tDrevina d = *fList[j];
      nejvetsi = Nizsich15(static_cast<Word>(nejvetsi + 1));
      d.Cislo = static_cast<Word>((d.Cislo & 0x8000) | nejvetsi);
      WStrom(j, d);
      drive[IdDreviny(*fList[j])] = j;
      ++pocet;
    }
    drive[id] = k;
  }
  if (pocet > 0) {
    ZobrazZpravu(
        Format(QCoreApplication::translate(
                   "DrevinyOtevreni",
                   "V databance rostlin byly nalezeny duplicitní záznamy (se stejným identifikačním číslem), k "
                   "jejich vzniku nejspíše došlo chybou některé ze starších verzí TVL. (Nepříznivým projevem "
                   "duplicitních položek mohla být záměna taxonu při otevření projektu.) Duplicity (celkem %d) "
                   "byly nyní odstraněny.\r\n\r\nPokud se toto hlášení zobrazí ještě v budoucnu, prosím "
                   "informujte nás."),
               {pocet}));
  }
}

void tDreviny::PrevedStareKodovani() {
  for (Integer i = 0; i < PocetPolozekCelkem(); ++i) {
    tDrevina d = *fList[i];
    PrevedKamenicky(d.Lat_Win1250);
    PrevedKamenicky(d.Ces_Win1250);
    PrevedKamenicky(d.Autor_Win1250);
    PrevedKamenicky(d.Puvod_Win1250);
    WStrom(i, d);
  }
}

void tDreviny::AktualizujDatabanku(Word aPuvodniVerze) {
  auto krok = [this](auto&& aProvest) {
    aProvest();
    ZapisHlavickuDatabanky();
    fZapsal = true;
  };
  if (aPuvodniVerze < 350) krok([this] { NabidniDoplneniRostlin(); });
  if (aPuvodniVerze < 450) krok([this] { OpravData(); });
  if (aPuvodniVerze < 4702) krok([this] { DoplnKresbyZeSouboru(SlozkaProgramu + QStringLiteral("Dreviny3.dat")); });
  if (aPuvodniVerze <= 4869) krok([this] { DoplnKresbyZeSouboru(SlozkaProgramu + QStringLiteral("Dreviny3.dat")); });
}

// Known faults of the data shipped with old databanks.
void tDreviny::OpravData() {
  struct tOprava {
    Word Cislo;
    bool Vyska;  // else the maximum age
    SmallInt Kdyz;
    SmallInt Nove;
  };
  static const tOprava opravy[] = {{1327, false, 0, 50}, {1328, false, 0, 50}, {1331, false, 0, 50},
                                   {1334, false, 0, 100}, {1335, false, 0, 50}, {372, false, 0, 50},
                                   {1537, false, 0, 50},  {1143, true, 3000, 50}};
  for (const tOprava& o : opravy) {
    const Integer i = Najdi2(0, o.Cislo);
    if (i < 0) continue;
    tDrevina d = *fList[i];
    SmallInt& pole = o.Vyska ? d.Cha.Vyska : d.Cha.Vek;
    if (pole != o.Kdyz) continue;
    pole = o.Nove;
    WStrom(i, d);
  }
}
