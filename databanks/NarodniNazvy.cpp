/*
 * Keeps plant names of one language in a file of fixed-size records, held in memory and found by
 * binary search in an index sorted by id. A language must be assigned before records can be
 * written; that opens the file, loads the list and builds the index. A position in the list is
 * also the record's position in the file, so records are never reordered, only the index is.
 * ZmenJazykDatabanky uses two such files in turn to exchange the names in a databank.
 */
#include "databanks/NarodniNazvy.h"

#include "core/Slozky.h"
#include "core/Zpravy.h"
#include "databanks/Dreviny.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <QCoreApplication>

namespace {

QString ChybaNarodnichUdaju() {
  return QCoreApplication::translate("NarodniNazvy", "Chyba při práci s národními údaji.");
}

// Widened before multiplying, so the whole range of both words fits in 32 unsigned bits: aZadal 2
// and aCislo 5 give 131077.
Cardinal KlicUdaju(Word aCislo, Word aZadal) { return Cardinal{aZadal} * 65536u + aCislo; }

}  // namespace

QString KodJazyka(tTvlJazyk aJazyk) {
  // The language may be cast from a databank header's value, so one outside the enumeration has to
  // be stopped before it is used as an offset into the text.
  if (aJazyk != tvlCestina && aJazyk != tvlSlovenstina) throw Exception(ChybaNarodnichUdaju());
  return QStringLiteral("cssk").mid(2 * aJazyk, 2);
}

tNarodniUdaje::tNarodniUdaje(const QString& aSlozka)
    : tNarodniUdaje(aSlozka.isEmpty() ? UmisteniDat() : UmisteniVeSlozce(aSlozka)) {}

tNarodniUdaje::tNarodniUdaje(tUmisteniDat aUmisteni) : fUmisteni(std::move(aUmisteni)) {}

tNarodniUdaje::~tNarodniUdaje() { Zavri(); }

QString tNarodniUdaje::Nazev(tTvlJazyk aJazyk) { return QStringLiteral("Dreviny-") + KodJazyka(aJazyk) + QStringLiteral(".dat"); }

QString tNarodniUdaje::NazevSouboru(tTvlJazyk aJazyk) const { return fUmisteni.KeCteni(Nazev(aJazyk)); }

void tNarodniUdaje::NastavJazyk(tTvlJazyk aJazyk) {
  // Closing comes first because Zavri clears the assignment and Otevri refuses to run while a file
  // is open or no language is assigned.
  Zavri();
  fAktJazyk = aJazyk;
  fJazykPrirazen = true;
  Otevri();
}

void tNarodniUdaje::ZajistiJazyk(tTvlJazyk aJazyk) {
  if (!fJazykPrirazen || fAktJazyk != aJazyk) NastavJazyk(aJazyk);
}

void tNarodniUdaje::Otevri() {
  if (fSoubor || !fJazykPrirazen) throw Exception(ChybaNarodnichUdaju());
  const QString nazev = Nazev(fAktJazyk);
  // The test uses the reading location, so a shipped file is enough to prevent an empty one from
  // being created.
  if (!QFileInfo::exists(fUmisteni.KeCteni(nazev))) {
    // The header takes 3 + 2 + 2 + 3 = 10 bytes, which must equal VelikostHlavickyNarodnichUdaju.
    // The stream is closed at the end of this block, before the file is opened again below.
    TFileStream novy(fUmisteni.KUlozeni(nazev), TFileStream::fmCreate);
    const Byte podpis[3] = {'D', '3', 0x1A};
    novy.WriteBuffer(podpis, sizeof podpis);
    novy.WriteValue<Word>(VerzeNarodnichUdaju);
    novy.WriteValue<Word>(VelikostNarodnichUdaju);
    const Byte nuly[3] = {};
    novy.WriteBuffer(nuly, sizeof nuly);
  }
  fSoubor = std::make_unique<tSouborDatNaMiste>(fUmisteni, nazev);
  TFileStream& soubor = fSoubor->Cteni();
  // The header is not read; a piece of a record at the end is left out.
  const qint64 pocet = std::max<qint64>(0, (soubor.Size() - VelikostHlavickyNarodnichUdaju) / VelikostNarodnichUdaju);
  fList.resize(static_cast<size_t>(pocet));
  if (pocet > 0) {
    soubor.SetPosition(VelikostHlavickyNarodnichUdaju);
    soubor.ReadBuffer(fList.data(), pocet * VelikostNarodnichUdaju);
  }
  SestavIndex();
}

void tNarodniUdaje::Zavri() {
  fList.clear();
  fSoubor.reset();
  fIndex.clear();
  // Without this, ZajistiJazyk would take the closed file for ready when asked for the same
  // language again.
  fJazykPrirazen = false;
}

void tNarodniUdaje::SestavIndex() {
  fIndex.clear();
  fIndex.reserve(fList.size());
  for (size_t i = 0; i < fList.size(); ++i)
    fIndex.push_back({KlicUdaju(fList[i].Cislo, fList[i].Zadal), static_cast<Integer>(i)});
  // A stable sort keeps records with the same id in file order, so NajdiPolozku finds the earliest
  // of them.
  std::stable_sort(fIndex.begin(), fIndex.end(), [](const tPolozkaIndexu& a, const tPolozkaIndexu& b) { return a.Klic < b.Klic; });
}

Integer tNarodniUdaje::NajdiPolozku(Word aCislo, Word aZadal) const {
  const Cardinal klic = KlicUdaju(aCislo, aZadal);
  const auto it = std::lower_bound(fIndex.begin(), fIndex.end(), klic,
                                   [](const tPolozkaIndexu& a, Cardinal k) { return a.Klic < k; });
  return it != fIndex.end() && it->Klic == klic ? it->Pozice : -1;
}

// The pointer leads into fList: it is valid until the file is closed, another language is assigned
// or ZapisUdaje appends a record.
const tNarodniUdajeRec* tNarodniUdaje::DejUdajeP(Word aCislo, Word aZadal) const {
  const Integer pozice = NajdiPolozku(aCislo, aZadal);
  return pozice < 0 ? nullptr : &fList[static_cast<size_t>(pozice)];
}

tNarodniUdajeRec tNarodniUdaje::DejUdaje(Word aCislo, Word aZadal) const {
  if (const tNarodniUdajeRec* udaje = DejUdajeP(aCislo, aZadal)) return *udaje;
  tNarodniUdajeRec prazdne;
  std::memset(&prazdne, 0, sizeof prazdne);
  return prazdne;
}

void tNarodniUdaje::ZapisUdaje(const tNarodniUdajeRec& aUdaje) {
  if (!fSoubor) throw Exception(ChybaNarodnichUdaju());
  Integer pozice = NajdiPolozku(aUdaje.Cislo, aUdaje.Zadal);
  if (pozice < 0) {
    pozice = static_cast<Integer>(fList.size());
    fList.push_back(aUdaje);
    // Filling a new side file adds every plant in turn: insert in place, no full re-sort.
    const tPolozkaIndexu polozka{KlicUdaju(aUdaje.Cislo, aUdaje.Zadal), pozice};
    fIndex.insert(std::upper_bound(fIndex.begin(), fIndex.end(), polozka,
                                   [](const tPolozkaIndexu& a, const tPolozkaIndexu& b) { return a.Klic < b.Klic; }),
                  polozka);
  } else {
    fList[static_cast<size_t>(pozice)] = aUdaje;
  }
  TFileStream& soubor = fSoubor->Zapis();
  // The offset follows from the list position: record 2 starts at 10 + 255 * 2 = 520. An appended
  // record therefore overwrites an incomplete piece left at the end of the file.
  soubor.SetPosition(VelikostHlavickyNarodnichUdaju + qint64{VelikostNarodnichUdaju} * pozice);
  soubor.WriteBuffer(&aUdaje, VelikostNarodnichUdaju);
}

void ZmenJazykDatabanky(tDreviny& aDreviny, tTvlJazyk aNovyJazyk) {
  if (aNovyJazyk == aDreviny.Jazyk()) return;
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  struct tObnovKurzor {
    TKurzor k;
    // Restoring in a destructor brings the cursor back even when an exception leaves the function.
    ~tObnovKurzor() { NastavKurzorObrazovky(k); }
  } obnov{kurzor};

  const Integer n = aDreviny.PocetPolozekCelkem();
  {
    // The old names must be saved before the second pass overwrites them in the records. The block
    // closes this side file before the other is opened.
    tNarodniUdaje stare(aDreviny.Umisteni());
    stare.NastavJazyk(static_cast<tTvlJazyk>(aDreviny.Jazyk()));
    for (Integer i = 0; i < n; ++i) {
      const tDrevina* d = aDreviny.RStrom_P(i);
      tNarodniUdajeRec udaje;
      // Clears the reserve too, so that no stray memory contents get into the file.
      std::memset(&udaje, 0, sizeof udaje);
      udaje.Cislo = d->Cislo;
      udaje.Zadal = d->Zadal;
      udaje.Nazev_Win1250 = d->Ces_Win1250;
      stare.ZapisUdaje(udaje);
    }
  }
  {
    tNarodniUdaje nove(aDreviny.Umisteni());
    nove.NastavJazyk(aNovyJazyk);
    for (Integer i = 0; i < n; ++i) {
      tDrevina d;
      aDreviny.RStrom(i, d);
      const tNarodniUdajeRec* udaje = nove.DejUdajeP(d.Cislo, d.Zadal);
      if (!udaje) continue;
      d.Ces_Win1250 = udaje->Nazev_Win1250;
      aDreviny.WStrom(i, d);
    }
  }
  // The header's language changes only after the records have been gone through, and sorting comes
  // last because the names have changed.
  aDreviny.NastavJazyk(aNovyJazyk);
  aDreviny.ZapisHlavickuDatabanky();
  aDreviny.Serad();
}
