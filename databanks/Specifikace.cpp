/*
 * Keeps the list of specifications shared by the program and stores it in one data file. Nacti
 * replaces the whole list and falls back to the single default entry when the file is missing or
 * damaged; Uloz writes the current format. The Ulozit flag connects them: it tells
 * UlozSpecifikaceJsouLiZmeny whether there is something to save.
 */
#include "databanks/Specifikace.h"

#include "core/VlastniData.h"
#include "core/Format.h"
#include "core/Proudy.h"
#include "core/Slozky.h"
#include "core/Soubory.h"
#include "core/VerzeSouboru.h"
#include "databanks/Ceniky.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <limits>
#include <QCoreApplication>

namespace {

constexpr std::array<char, 4> Podpis = {'S', 'P', 'C', 0x1A};
// Signature 4 bytes, version 2, count 2, then a last digit of the stream version and one byte that
// is not used.
constexpr Integer DelkaHlavicky = 10;
// The last stream versions of the fixed 49-byte entries and of the 8-bit strings.
constexpr Integer PosledniPevnaVerze = 4872;
// The default entry's description as the file keeps it.
const QString NazevVychoziSpecifikace = QStringLiteral("(Bez specifikace)");  // NOI18N

}  // namespace

void tSpecifikaceObj::Get(TStream& s, Integer aVerze) {
  // The fixed entry adds up to 49 bytes: 1 + 8 for Zkratka, 2 skipped, 1 + 35 for Nazev and 2 for
  // Ztratne. The skipped bytes have to be passed or Nazev would start too early.
  if (aVerze <= PosledniPevnaVerze) {
    Zkratka = NactiShortString(s, 8);
    PreskocBajty(s, 2);
    Nazev = NactiShortString(s, 35);
  } else {
    const bool ansi = JeVerzeSAnsiRetezci(static_cast<uint16_t>(aVerze));
    Zkratka = NactiString(s, ansi);
    Nazev = NactiString(s, ansi);
  }
  Ztratne = s.ReadValue<SmallInt>();
}

void tSpecifikaceObj::Put(TStream& s) const {
  ZapisString(s, Zkratka);
  ZapisString(s, Nazev);
  s.WriteValue<SmallInt>(Ztratne);
}

// The file keeps the untranslated text, so the default entry is recognised in any interface
// language and translated only for display.
QString tSpecifikaceObj::NazevKZobrazeni() const {
  return Nazev == NazevVychoziSpecifikace ? QCoreApplication::translate("Specifikace", "(Bez specifikace)") : Nazev;
}

tSpecifikaceList::tSpecifikaceList() { PridejVychoziSpecifikaci(); }

// An index outside the list gives an empty string, so callers need no range check.
QString tSpecifikaceList::DejZkratku(Integer i) const {
  return i >= 0 && i < Count() ? fPolozky[static_cast<size_t>(i)].Zkratka : QString();
}

void tSpecifikaceList::PridejVychoziSpecifikaci() { Pridej({QStringLiteral("BS"), NazevVychoziSpecifikace, 0}); }

void tSpecifikaceList::Clear() {
  fPolozky.clear();
  Ulozit = false;
}

void tSpecifikaceList::Nacti(const QString& aSoubor) {
  Clear();
  auto vychozi = [this](Boolean aUlozit) {
    Clear();
    PridejVychoziSpecifikaci();
    Ulozit = aUlozit;
  };
  if (!QFileInfo(aSoubor).isFile()) {
    // A missing file marks the list for saving, so the file gets created. A damaged one, below,
    // does not, which keeps it from being overwritten by the default entry.
    vychozi(true);
    return;
  }
  try {
    TMemoryStream s;
    s.LoadFromFile(aSoubor);
    std::array<char, DelkaHlavicky> h{};
    // A shorter file leaves the header zeroed, and the signature test then rejects it.
    if (s.Size() >= DelkaHlavicky) s.ReadBuffer(h.data(), DelkaHlavicky);
    if (!std::equal(Podpis.begin(), Podpis.end(), h.begin()))
      throw EReadError(QCoreApplication::translate("Specifikace", "Soubor neobsahuje seznam specifikací."));
    const Word verze = static_cast<Byte>(h[4]) | static_cast<Word>(static_cast<Byte>(h[5]) << 8);
    // Version 487 with digit 2 gives 4872, still the fixed form; 488 with 0 gives 4880 and the
    // string form.
    const Integer verzeProudu = static_cast<Word>(verze * 10 + static_cast<Byte>(h[8]));
    Integer pocet = static_cast<SmallInt>(static_cast<Byte>(h[6]) | static_cast<Byte>(h[7]) << 8);
    // Files before version 300 store one less than the number of entries: a stored 4 means 5.
    if (verze < 300) ++pocet;
    // Every form of an entry takes at least 10 bytes.
    s.OverZbyvajici(pocet, 10);
    // Sized only after the check above, since the count comes from the file.
    std::vector<tSpecifikaceObj> nacteno(static_cast<size_t>(pocet));
    for (tSpecifikaceObj& o : nacteno) o.Get(s, verzeProudu);
    fPolozky = std::move(nacteno);
    Ulozit = false;
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    vychozi(false);
    throw EReadError(Format(QCoreApplication::translate("Specifikace",
                                                        "Seznam specifikací (%s) je poškozený: %s Do opravy se používá "
                                                        "jen výchozí specifikace."),
                            {aSoubor, e.Message}));
  }
}

void tSpecifikaceList::Uloz(const QString& aSoubor) {
  // The count field holds 16 bits; a longer list would write a file that reads wrong.
  if (Count() > std::numeric_limits<SmallInt>::max())
    throw EWriteError(
        QCoreApplication::translate("Specifikace", "Specifikací je příliš mnoho, soubor %1 je nepojme.").arg(aSoubor));
  ZalohujSoubor(aSoubor, false, false);
  // Built in memory first, so a failure while composing the entries does not touch the file.
  TMemoryStream s;
  s.WriteBuffer(Podpis.data(), static_cast<int64_t>(Podpis.size()));
  s.WriteValue<Word>(VerzeSouboruSpecifikaci);
  s.WriteValue<SmallInt>(static_cast<SmallInt>(Count()));
  s.WriteValue<Byte>(0);
  s.WriteValue<Byte>(0);
  for (const tSpecifikaceObj& o : fPolozky) o.Put(s);
  ZapisProudDoSouboru(aSoubor, s);
  // Reached only after a successful write; an exception leaves the list marked as changed.
  Ulozit = false;
}

// Created at the first call, already holding the default entry.
tSpecifikaceList& Specifikace() {
  static tSpecifikaceList seznam;
  return seznam;
}

QString SouborSpecifikaci() { return DataKUlozeni(QStringLiteral("Specifikace.dat")); }

void UlozSpecifikaceJsouLiZmeny() {
  UlozZmeneneSeZpravou(Specifikace().Ulozit, [] { Specifikace().Uloz(SouborSpecifikaci()); });
}
