/*
 * Keeps the list of the user's own textures, stores it in a file with a short header, and embeds
 * the textures a project uses in the project's stream. Each definition is identified by the SHA-1
 * of its picture, so lookups, the used-texture register and the project records all work with that
 * identifier instead of names. A picture comes from memory if it was loaded with the definition,
 * otherwise from its file. After loading, DoplnDoTextur enters the definitions into the texture
 * catalogue; a project list stays tied to that catalogue until it is destroyed.
 */
#include "resources/VlastniTextury.h"

#include "core/Bajty.h"
#include "core/Soubory.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/Textury.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace {

const char Znacka[4] = {'V', 'T', '1', 0x1A};
constexpr uint16_t VerzeSouboru = 625;

// The number readers compare with: version × 10 + sub-version from 330 on.
int32_t CisloVerze(uint16_t aVerze, uint8_t aPodverze) {
  // Version 330 with sub-version 0 stays 330, 330 with 1 becomes 3301 and 625 with 0 becomes 6250.
  // Limits such as 4900 in Get are therefore on the multiplied scale.
  if (aVerze < 330 || (aVerze == 330 && aPodverze == 0)) return aVerze;
  return aVerze * 10 + aPodverze;
}

QString VeSlozceVlastnich(const QString& aSoubor) {
  return tSlozkyTextur::MaSlozku(aSoubor) ? aSoubor : SlozkyTextur.VlastniTextury() + aSoubor;
}

}  // namespace

tDefiniceVlastniTextury::tDefiniceVlastniTextury(QString aKategorie, QString aNazev, QString aSoubor, double aSirkaM,
                                                 double aVyskaM)
    : Kategorie(std::move(aKategorie)), Nazev(std::move(aNazev)), Soubor(std::move(aSoubor)), SirkaM(aSirkaM),
      VyskaM(aVyskaM) {}

void tDefiniceVlastniTextury::Put(TStream& s, bool aUlozitObrazek) {
  ZapisString(s, Kategorie);
  ZapisString(s, Nazev);
  ZapisString(s, Soubor);
  s.WriteValue<double>(SirkaM);
  s.WriteValue<double>(VyskaM);
  // Uid() computes a missing identifier here, so it is stored even when the picture itself is left
  // out.
  ZapisPoleBytu(s, Uid());
  std::unique_ptr<TMemoryStream> data = aUlozitObrazek ? DejNactenaDataObrazku() : nullptr;
  // A picture that is not wanted or cannot be read is written as size 0, which keeps the record
  // layout the same for Get.
  const int64_t velikost = data ? data->Size() : 0;
  if (velikost > INT32_MAX) throw EWriteError(tr("Obrázek textury je příliš velký."));
  s.WriteValue<int32_t>(static_cast<int32_t>(velikost));
  if (velikost > 0) s.WriteBuffer(data->Memory(), velikost);
}

void tDefiniceVlastniTextury::Get(TStream& s, int32_t aVerze) {
  const bool ansi = aVerze < 4900;
  Kategorie = NactiString(s, ansi);
  Nazev = NactiString(s, ansi);
  Soubor = NactiString(s, ansi);
  SirkaM = s.ReadValue<double>();
  VyskaM = s.ReadValue<double>();
  fUid = NactiPoleBytu(s);
  // Drops the picture of an earlier load, because a record with size 0 brings none to replace it.
  fObrazek.reset();
  const int32_t velikost = s.ReadValue<int32_t>();
  if (velikost > 0) NahrajObrazek(&s, velikost);
  // These versions wrote a wrong identifier.
  if (aVerze >= 5000 && aVerze <= 5020) fUid = AktualniUid();
}

// The picture in memory takes precedence over the file. Returns null when there is no such file or
// reading throws an Exception, so callers must test the result; the stream is returned rewound to
// its start.
std::unique_ptr<TMemoryStream> tDefiniceVlastniTextury::DejNactenaDataObrazku() const {
  auto data = std::make_unique<TMemoryStream>();
  try {
    if (fObrazek) {
      data->WriteBuffer(fObrazek->Memory(), fObrazek->Size());
    } else {
      const QString soubor = VeSlozceVlastnich(Soubor);
      if (Soubor.isEmpty() || !QFileInfo(soubor).isFile()) return nullptr;
      TFileStream f(soubor, TFileStream::fmOpenRead);
      data->CopyFrom(f, 0);
    }
  } catch (const Exception&) {
    return nullptr;
  }
  data->SetPosition(0);
  return data;
}

// A null source only removes the picture. The new one is attached after it has been read
// completely, so a failed read leaves the definition without a picture. fUid is not touched, which
// Get relies on, having read it just before.
void tDefiniceVlastniTextury::NahrajObrazek(TStream* aZdroj, int64_t aVelikost) {
  fObrazek.reset();
  if (!aZdroj) return;
  auto data = std::make_unique<TMemoryStream>();
  if (aVelikost > 0) aZdroj->OverZbyvajici(aVelikost);
  data->CopyFrom(*aZdroj, aVelikost);
  data->SetPosition(0);
  fObrazek = std::move(data);
}

// Computed on first use and then kept. While the picture is unavailable the result stays empty and
// the next call tries again.
const TBytes& tDefiniceVlastniTextury::Uid() {
  if (fUid.empty()) fUid = AktualniUid();
  return fUid;
}

// Hashes only the picture bytes, so two definitions with the same picture but different names or
// dimensions share one identifier.
TBytes tDefiniceVlastniTextury::AktualniUid() const {
  std::unique_ptr<TMemoryStream> data = DejNactenaDataObrazku();
  if (!data || data->Size() == 0 || data->Size() > INT32_MAX) return {};
  return Sha1ZBufferu(data->Memory(), static_cast<int>(data->Size()));
}

// Keeps the items sorted by identifier without duplicates, which the binary search in DejIndex
// needs. An insertion shifts the later items, so indexes obtained earlier no longer hold.
void tVlastniTexturyPouziteVProjektu::PridejTexturu(const TBytes& aTexturaUid) {
  auto it = std::lower_bound(fPolozky.begin(), fPolozky.end(), aTexturaUid,
                             [](const tPolozka& p, const TBytes& u) { return PorovnejPoleBytu(p.TexturaUid, u) < 0; });
  if (it != fPolozky.end() && it->TexturaUid == aTexturaUid) return;
  fPolozky.insert(it, tPolozka{aTexturaUid, false});
}

int tVlastniTexturyPouziteVProjektu::DejIndex(const TBytes& aHledaneUid) const {
  auto it = std::lower_bound(fPolozky.begin(), fPolozky.end(), aHledaneUid,
                             [](const tPolozka& p, const TBytes& u) { return PorovnejPoleBytu(p.TexturaUid, u) < 0; });
  return it != fPolozky.end() && it->TexturaUid == aHledaneUid ? static_cast<int>(it - fPolozky.begin()) : -1;
}

const tVlastniTexturyPouziteVProjektu::tPolozka& tVlastniTexturyPouziteVProjektu::Polozka(int Index) const {
  if (Index < 0 || Index >= Count()) throw Exception(tr("Index seznamu mimo rozsah (%1).").arg(Index));
  return fPolozky[Index];
}

bool tVlastniTexturyPouziteVProjektu::JizUlozeno(int Index) const { return Polozka(Index).JizUlozeno; }

void tVlastniTexturyPouziteVProjektu::NastavUlozeno(int Index) {
  // Called only for its range check, which throws on a bad index.
  Polozka(Index);
  fPolozky[Index].JizUlozeno = true;
}

tDefiniceVlastnichTextur::~tDefiniceVlastnichTextur() {
  // The project's textures in the catalogue were created with a pointer to this list, so they have
  // to go before it does. The catalogue must still exist at this point.
  if (fProjektu && fKatalog) fKatalog->OdstranVsechnyVlastniZProjektu(this);
}

void tDefiniceVlastnichTextur::Nacti(const QString& aSoubor) {
  // The old content goes first, so a missing file gives an empty list and no error.
  fPolozky.clear();
  const QString soubor = VeSlozceVlastnich(aSoubor);
  if (!QFileInfo(soubor).isFile()) return;
  TFileStream s(soubor, TFileStream::fmOpenRead);
  char hlavicka[10] = {};
  if (s.Read(hlavicka, 10) != 10 || std::memcmp(hlavicka, Znacka, 4) != 0)
    throw Exception(tr("Soubor %1 neobsahuje popis vlastních textur.").arg(soubor));
  // Low byte first: 0x71 and 0x02 give 625. Without the casts a char of 0x80 or more could be
  // sign-extended and spoil the result.
  const uint16_t verze = static_cast<uint8_t>(hlavicka[4]) | (static_cast<uint8_t>(hlavicka[5]) << 8);
  Get(s, CisloVerze(verze, static_cast<uint8_t>(hlavicka[6])));
}

void tDefiniceVlastnichTextur::Uloz(const QString& aSoubor) {
  QDir().mkpath(SlozkyTextur.VlastniTextury());
  const QString soubor = VeSlozceVlastnich(aSoubor);
  // The backup has to precede fmCreate, which starts the file afresh.
  if (QFileInfo::exists(soubor)) ZalohujSoubor(soubor, false, false);
  TFileStream s(soubor, TFileStream::fmCreate);
  s.WriteBuffer(Znacka, 4);
  s.WriteValue<uint16_t>(VerzeSouboru);
  s.WriteValue<uint8_t>(0);
  // Fills the header up to the 10 bytes that Nacti reads: 4 + 2 + 1 + 3.
  const uint8_t nuly[3] = {};
  s.WriteBuffer(nuly, 3);
  Put(s);
}

void tDefiniceVlastnichTextur::Put(TStream& s) {
  s.WriteValue<int32_t>(Count());
  // Pictures are not embedded here; the list refers to them by file name.
  for (auto& d : fPolozky) d->Put(s, false);
}

void tDefiniceVlastnichTextur::Get(TStream& s, int32_t aVerze) {
  fPolozky.clear();
  const int32_t pocet = s.ReadValue<int32_t>();
  // Each record holds at least its three string lengths, two sizes and two counts.
  s.OverZbyvajici(pocet, 32);
  for (int32_t i = 0; i < pocet; ++i) {
    auto d = std::make_unique<tDefiniceVlastniTextury>();
    d->Get(s, aVerze);
    fPolozky.push_back(std::move(d));
  }
}

// Writes a 1 before each record and a 0 at the end, so two used textures give 1, record, 1,
// record, 0. The marks in Pouzite make a second definition with the same picture, or a later call
// with the same register, skip what is already written.
void tDefiniceVlastnichTextur::PutUsed(TStream& s, tVlastniTexturyPouziteVProjektu& Pouzite) {
  for (auto& d : fPolozky) {
    const int i = Pouzite.DejIndex(d->Uid());
    if (i < 0 || Pouzite.JizUlozeno(i)) continue;
    s.WriteValue<uint8_t>(1);
    d->Put(s, true);
    Pouzite.NastavUlozeno(i);
  }
  s.WriteValue<uint8_t>(0);
}

// Appends to the list without clearing it.
void tDefiniceVlastnichTextur::GetUsed(TStream& s, int32_t aVerze, const tDefiniceVlastnichTextur* aSmazatDefinice) {
  while (s.ReadValue<uint8_t>() != 0) {
    auto d = std::make_unique<tDefiniceVlastniTextury>();
    d->Get(s, aVerze);
    d->Soubor = BezpecneJmenoVlastniTextury(d->Soubor);
    // Tested only after the whole record has been read, since the stream must stand at the next
    // marker byte.
    if (aSmazatDefinice && aSmazatDefinice->NajdiPodleUid(d->Uid())) continue;
    fPolozky.push_back(std::move(d));
  }
}

void tDefiniceVlastnichTextur::DoplnDoTextur(tTextury& aTextury) {
  if (!fProjektu) aTextury.OdstranVsechnyVlastni();
  // Remembered for the destructor.
  fKatalog = &aTextury;
  for (auto& d : fPolozky)
    aTextury.PridejVlastni(std::make_unique<tTextura>(d->Uid(), fProjektu ? this : nullptr, d->Soubor, d->Kategorie,
                                                      d->Nazev, d->SirkaM, d->VyskaM));
}

// Compares addresses, not content, and destroys the definition found, so d must not be used
// afterwards.
void tDefiniceVlastnichTextur::Odstran(const tDefiniceVlastniTextury* d) {
  std::erase_if(fPolozky, [d](const std::unique_ptr<tDefiniceVlastniTextury>& p) { return p.get() == d; });
}

tDefiniceVlastniTextury* tDefiniceVlastnichTextur::NajdiPodleUid(const TBytes& aHledaneUid) const {
  for (auto& d : fPolozky)
    if (d->Uid() == aHledaneUid) return d.get();
  return nullptr;
}

void tDefiniceVlastnichTextur::DejKategorie(QStringList* aCil) const {
  if (!aCil) return;
  aCil->clear();
  // Of spellings differing only in case, the first one met is kept.
  for (auto& d : fPolozky)
    if (!aCil->contains(d->Kategorie, Qt::CaseInsensitive)) aCil->append(d->Kategorie);
  QCollator razeni;
  razeni.setCaseSensitivity(Qt::CaseInsensitive);
  std::sort(aCil->begin(), aCil->end(), [&](const QString& a, const QString& b) { return razeni.compare(a, b) < 0; });
}

tDefiniceVlastnichTextur& DefiniceVlastnichTextur() {
  static tDefiniceVlastnichTextur seznam;
  return seznam;
}

bool ExistujeSouborSLibovolnouPriponou(const QString& aSoubor) {
  const QFileInfo f(aSoubor);
  // The dot ends the compared part: for "cihla.jpg" the entry "Cihla.png" counts as a match,
  // "cihla2.jpg" does not.
  const QString zaklad = f.completeBaseName() + QLatin1Char('.');
  const QStringList soubory = f.absoluteDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  return std::any_of(soubory.begin(), soubory.end(),
                     [&](const QString& s) { return s.startsWith(zaklad, Qt::CaseInsensitive); });
}

QString DejVolneJmenoVlastniTextury(const QString& aSoubor) {
  const QFileInfo f(aSoubor);
  const QString slozka = SlozkyTextur.VlastniTextury();
  QString jmeno = f.fileName();
  const QString pripona = f.suffix().isEmpty() ? QString() : QLatin1Char('.') + f.suffix();
  // Each attempt starts from the original base name: "cihla.jpg", then "cihla-2.jpg", then
  // "cihla-3.jpg". The name is not reserved, so it is free only until someone creates such a file.
  for (int i = 2; ExistujeSouborSLibovolnouPriponou(slozka + jmeno); ++i)
    jmeno = f.completeBaseName() + QLatin1Char('-') + QString::number(i) + pripona;
  return jmeno;
}

// Accepts a bare file name only. A name with a folder part is refused whole, not shortened, and
// comes back empty; GetUsed still keeps such a definition along with any picture embedded in its
// record.
QString BezpecneJmenoVlastniTextury(const QString& aSoubor) {
  if (aSoubor.isEmpty() || aSoubor == QLatin1String(".") || aSoubor == QLatin1String("..") ||
      aSoubor.contains(QLatin1Char('/')) || aSoubor.contains(QLatin1Char('\\')) || aSoubor.contains(QChar(0)))
    return {};
  return aSoubor;
}
