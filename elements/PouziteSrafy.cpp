/*
 * Keeps the recent hatchings in memory and moves them to and from a small file with a 10-byte
 * header. Adding puts a copy in front, removes its equals and trims the tail. Loading and saving
 * both end by handing the serialised list to fStav, and Zmenen later compares a fresh
 * serialisation with it, so ObsahSouboru must give the same bytes for the same list.
 */
#include "elements/PouziteSrafy.h"

#include "core/Format.h"
#include "core/VerzeSouboru.h"
#include "platform/ChybySouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QFileInfo>
#include <QtEndian>
#include <QSaveFile>
#include <array>
#include <cstring>

tPouziteSrafy PouziteSrafy;

namespace {

constexpr std::array<char, 4> Znacka = {'S', 'S', 'r', 0x1A};
constexpr Integer DelkaHlavicky = 10;
// The shortest stored hatching: type, a 16-bit angle and the scale of the oldest files.
constexpr Integer NejkratsiSrafovani = 1 + 2 + 8;

}  // namespace

// Takes over ownership and destroys the previous entry. A bad index raises, a negative one too,
// because the cast makes it huge.
void tPouziteSrafy::SetItem(Integer aIndex, std::unique_ptr<tSrafovaniVPudoryseObj> aValue) {
  fSeznam.at(static_cast<size_t>(aIndex)) = std::move(aValue);
}

void tPouziteSrafy::Zkrat() {
  if (Count() > MaxPocet) fSeznam.resize(MaxPocet);
}

// The copy is made first and used for the comparison, so NoveSrafy may point to an entry of this
// very list that the erase destroys. The reference stays valid through the insert, since only the
// pointers move. With 41 entries and no equal, the list grows to 42 and the oldest is dropped.
void tPouziteSrafy::PridejPouziteSrafy(const tSrafovaniVPudoryseObj* NoveSrafy) {
  if (!NoveSrafy) return;
  auto kopie = std::make_unique<tSrafovaniVPudoryseObj>(*NoveSrafy);
  const tSrafovaniVPudoryseObj& nove = *kopie;
  fSeznam.insert(fSeznam.begin(), std::move(kopie));
  std::erase_if(fSeznam, [&](const auto& s) { return s.get() != &nove && !s->JeOdlisne(&nove); });
  Zkrat();
}

void tPouziteSrafy::Put(TStream& s) const {
  s.WriteValue<Integer>(Count());
  for (const auto& sr : fSeznam) sr->Put(s);
}

void tPouziteSrafy::Get(TStream& s) {
  fSeznam.clear();
  const Integer n = s.ReadValue<Integer>();
  // Checks the count against the bytes left, at no less than 11 per entry, before any entry is
  // read.
  s.OverZbyvajici(n, NejkratsiSrafovani);
  for (Integer i = 0; i < n; ++i) {
    auto sr = std::make_unique<tSrafovaniVPudoryseObj>();
    sr->Get(s);
    fSeznam.push_back(std::move(sr));
  }
}

void tPouziteSrafy::TryToRead(const QString& Soubor) {
  NactiSoubor(Soubor);
  fStav.PoCteni(Soubor, ObsahSouboru());
}

void tPouziteSrafy::NactiSoubor(const QString& Soubor) {
  fSeznam.clear();
  if (!QFileInfo(Soubor).isFile()) return;
  TFileStream s(Soubor, TFileStream::fmOpenRead);
  std::array<char, DelkaHlavicky> hlavicka{};
  if (s.Read(hlavicka.data(), DelkaHlavicky) != DelkaHlavicky ||
      std::memcmp(hlavicka.data(), Znacka.data(), Znacka.size()) != 0)
    return;
  Word verze;
  std::memcpy(&verze, hlavicka.data() + 4, sizeof verze);
  // The version must be set before Get, because the stored form of a hatching depends on it.
  NastavVerziSouboru(s, qFromLittleEndian(verze), static_cast<Byte>(hlavicka[6]));
  Get(s);
  Zkrat();
}

QByteArray tPouziteSrafy::ObsahSouboru() const {
  TMemoryStream data;
  data.WriteBuffer(Znacka.data(), Znacka.size());
  data.WriteValue<Word>(625);
  data.WriteValue<Byte>(0);
  const std::array<Byte, 3> nuly{};
  data.WriteBuffer(nuly.data(), nuly.size());
  Put(data);
  return data.DejByteArray();
}

void tPouziteSrafy::TryToWrite(const QString& Soubor) const {
  const QByteArray data = ObsahSouboru();
  // A crash or a full disk mid-save leaves the previous list whole.
  QSaveFile soubor(Soubor);
  if (!soubor.open(QIODevice::WriteOnly))
    throw EFOpenError(Format(tr("Nelze vytvořit soubor \"%s\". %s"), {Soubor, PopisChybySouboru(soubor)}));
  if (soubor.write(data) != data.size() || !soubor.commit())
    throw EWriteError(Format(tr("Nelze zapsat soubor \"%s\". %s"), {Soubor, PopisChybySouboru(soubor)}));
  // Reached only after a successful commit, so a failed save does not record the list as written.
  fStav.PoZapisu(data);
}
