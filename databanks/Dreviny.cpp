// Opening, reading, writing and closing the plant databank file.
#include "databanks/Dreviny.h"

#include "core/Datumy.h"
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/Slozky.h"
#include "core/Soubory.h"
#include "core/Zpravy.h"
#include "databanks/DrevinyMale.h"
#include "platform/Proud.h"

#include <QFile>
#include <QFileInfo>
#include <numeric>
#include <QCoreApplication>

std::unique_ptr<tDreviny> Dreviny;

namespace {

// The braces zero the whole header, so UserNr, which is not set here, goes to the file as 0.
tSDrevin NovaHlavicka(Byte aJazyk) {
  tSDrevin h{};
  h.Podpis[0] = 'D';
  h.Podpis[1] = '2';
  h.Podpis[2] = 0x1A;
  h.VerzeDatabanky = VerzeDatabankyDrevin;
  h.RecordSize = VelikostDreviny;
  h.Jazyk = aJazyk;
  return h;
}

// Record 0 starts at byte 10 and record 2 at 10 + 2 * 305 = 620. Index n gives both the place for
// an appended record and the size of a file with n records.
qint64 PoziceZaznamu(Integer aIndex) { return VelikostHlavickyDrevin + qint64{VelikostDreviny} * aIndex; }

}  // namespace

// The header alone is a complete databank: on opening, 10 - 10 bytes of data give a count of 0.
void ZalozDatabankuDrevin(const QString& aSoubor, Byte aJazyk) {
  const tSDrevin h = NovaHlavicka(aJazyk);
  TFileStream soubor(aSoubor, TFileStream::fmCreate);
  soubor.WriteBuffer(&h, sizeof h);
}

tDreviny::tDreviny() : tDreviny(UmisteniDat(), QStringLiteral("Dreviny.dat")) {}

// For a bare file name path() returns ".", so the folder becomes "./" and the file is sought in
// the current directory.
tDreviny::tDreviny(const QString& aSoubor)
    : tDreviny(UmisteniVeSlozce(QFileInfo(aSoubor).path() + u'/'), QFileInfo(aSoubor).fileName()) {}

// Both public constructors end here. When opening throws, the object never comes to exist and its
// destructor does not run, so OtevriDatabanku cleans up after itself.
tDreviny::tDreviny(tUmisteniDat aUmisteni, QString aNazev) : fUmisteni(std::move(aUmisteni)), fNazev(std::move(aNazev)) {
  OtevriDatabanku();
}

// While no stream is open, this is the path that would be read; OtevriDatabanku relies on that for
// its check before opening.
QString tDreviny::NazevSouboru() const { return fSoubor ? fSoubor->Cesta() : fUmisteni.KeCteni(fNazev); }

tDreviny::~tDreviny() {
  // An exception leaving a destructor would terminate the program, so a failed header write ends
  // here.
  try {
    ZavriDatabanku();
  } catch (const std::exception&) {
    // The records are written as they change; only the version stamp can be lost here.
  }
}

void tDreviny::OtevriDatabanku() {
  fList.clear();
  fSeradit = true;
  // Valid indexes until the first sort fills the orders.
  std::iota(LatKey.begin(), LatKey.end(), SmallInt{0});
  CesKey = LatKey;
  AktKey = LatKey;
  UseKey = &LatKey;
  try {
    // Opening for writing would create a missing file and leave an empty databank behind.
    if (!QFileInfo(NazevSouboru()).isFile()) {
      throw EFOpenError(QCoreApplication::translate("Dreviny", "Nelze otevřít soubor \"%1\".").arg(NazevSouboru()));
    }
    fSoubor = std::make_unique<tSouborDatNaMiste>(fUmisteni, fNazev);
    TFileStream& soubor = fSoubor->Cteni();
    soubor.SetPosition(0);
    soubor.ReadBuffer(&fZaznam, sizeof fZaznam);
    // Records of another size would be cut or overrun in memory, and a size of 0 would
    // divide by zero: such a file is not a databank this program can use.
    if (fZaznam.RecordSize != VelikostDreviny) {
      throw EReadError(Format(QCoreApplication::translate("Dreviny", "chybná velikost záznamu %d místo %d"),
                              {fZaznam.RecordSize, VelikostDreviny}));
    }
    // Kept aside because ZapisHlavickuDatabanky overwrites the version in fZaznam, while the steps
    // below still need the one the file came with.
    const Word puvodniVerze = fZaznam.VerzeDatabanky;
    // A file of 1010 bytes has 1000 of data: three whole records and a remainder of 85 bytes.
    const qint64 data = soubor.Size() - VelikostHlavickyDrevin;
    qint64 n = data / VelikostDreviny;
    const qint64 zbytek = data % VelikostDreviny;
    if (n > MaxDrevin) {
      const QString otazka =
          Format(QCoreApplication::translate(
                     "Dreviny",
                     "Databanka může obsahovat nejvýše %d rostlin, při načítání jich však bylo nalezeno %d. "
                     "Chcete načíst alespoň povolený počet a pokračovat?"),
                 {MaxDrevin, n});
      if (OtazkaAnoNe(otazka) != 1) {
        throw eMnohoDrevin(
            Format(QCoreApplication::translate("Dreviny", "Databanka obsahuje příliš mnoho rostlin (více než %d)."),
                   {MaxDrevin}));
      }
      n = MaxDrevin;
      // Asking for the writing stream first makes the user's copy if the shipped file is still
      // open, so NazevSouboru below names the copy and the cut falls on that. With 6000 records
      // kept, the file ends at 1830010 bytes.
      fSoubor->Zapis();
      if (!QFile::resize(NazevSouboru(), PoziceZaznamu(MaxDrevin))) {
        throw EWriteError(Format(QCoreApplication::translate("Dreviny", "Soubor %s nelze zkrátit."), {NazevSouboru()}));
      }
    } else if (zbytek != 0) {
      // The file is left as it is. A plant appended at index n starts where the broken tail starts
      // and, being longer, covers it.
      ZobrazZpravu(Format(QCoreApplication::translate("Dreviny",
                                                      "Databanka rostlin %s je neúplná: načteno %d celých záznamů, "
                                                      "neúplný konec souboru (%d B) byl vynechán."),
                          {NazevSouboru(), n, zbytek}));
    }
    NactiZaznamy(n);
    // The order matters: the sort arrays hold indexes into fList, so sorting waits until
    // duplicates are gone and old text is converted.
    OdstranDuplicity();
    if (puvodniVerze < 224) PrevedStareKodovani();
    if (fSeradit) Serad();
    AktualizujDatabanku(puvodniVerze);
  } catch (const Exception& e) {
    ZobrazZpravu(Format(
        QCoreApplication::translate("Dreviny", "Nepodařilo se otevřít databanku rostlin (%s), program bude ukončen."),
        {e.Message}));
    // A half-loaded databank must not stay usable, so the records and the stream are dropped
    // before the exception goes on to the caller. A refusal to shorten the databank also ends up
    // here.
    fList.clear();
    fSoubor.reset();
    throw;
  }
}

void tDreviny::NactiZaznamy(qint64 aPocet) {
  TFileStream& soubor = fSoubor->Cteni();
  soubor.SetPosition(VelikostHlavickyDrevin);
  fList.reserve(static_cast<size_t>(aPocet));
  for (qint64 i = 0; i < aPocet; ++i) {
    auto d = std::make_unique<tDrevina>();
    // The file's bytes go straight into the object, so tDrevina must stay a packed plain record of
    // exactly VelikostDreviny bytes.
    soubor.ReadBuffer(d.get(), VelikostDreviny);
    fList.push_back(std::move(d));
  }
}

void tDreviny::ZavriDatabanku() {
  fList.clear();
  // The header is rewritten only after a change. Without this test, merely reading the shipped
  // databank would ask for the writing stream and so make a user's copy.
  if (fSoubor && fZapsal) ZapisHlavickuDatabanky();
  fSoubor.reset();
}

void tDreviny::ZapisHlavickuDatabanky() {
  if (!fSoubor) return;
  fZaznam.VerzeDatabanky = VerzeDatabankyDrevin;
  TFileStream& soubor = fSoubor->Zapis();
  soubor.SetPosition(0);
  soubor.WriteBuffer(&fZaznam, sizeof fZaznam);
}

void tDreviny::Uloz() {
  if (!fSoubor) return;
  // The stamp goes into a copy; fZaznam takes it over only after the save succeeds, so a failure
  // leaves the header in memory unchanged.
  tSDrevin hlavicka = fZaznam;
  hlavicka.VerzeDatabanky = VerzeDatabankyDrevin;
  TMemoryStream obsah;
  obsah.SetSize(PoziceZaznamu(PocetPolozekCelkem()));
  obsah.WriteBuffer(&hlavicka, sizeof hlavicka);
  for (const auto& d : fList) obsah.WriteBuffer(d.get(), VelikostDreviny);
  // The open stream hands over what it holds to the file it has open, which the save then
  // replaces whole; it is opened again on the new one, failed save or not.
  const QString cesta = fUmisteni.KUlozeni(fNazev);
  fSoubor.reset();
  const auto otevri = [this] { fSoubor = std::make_unique<tSouborDatNaMiste>(fUmisteni, fNazev); };
  try {
    ZapisProudDoSouboru(cesta, obsah);
  } catch (...) {
    otevri();
    throw;
  }
  otevri();
  fZaznam = hlavicka;
  // The new file already carries the current version, so closing need not write the header again.
  fZapsal = false;
}

void tDreviny::RStrom(Integer aIndex, tDrevina& aDrevina, const tDrevinyMale* aMale) const {
  const Integer n = PocetPolozekCelkem();
  // The test is against n, not 20000: when aMale is given, any index past the databank goes to the
  // small list.
  if (aIndex >= n && aMale) {
    aMale->RMStrom(aIndex, aDrevina);
  } else if (aIndex >= 0 && aIndex < n) {
    aDrevina = *fList[aIndex];
  } else if (n > 0) {
    aDrevina = *fList[0];
  } else {
    aDrevina = PrazdnaDrevina();
  }
}

const tDrevina* tDreviny::RStrom_P(Integer aIndex, const tDrevinyMale* aMale) const {
  const Integer n = PocetPolozekCelkem();
  if (aIndex >= n && aMale) return aMale->RMStromP(aIndex);
  if (aIndex < 0 || aIndex >= n) return nullptr;
  // Each record has its own allocation, so appending does not move it, but WStrom on the same
  // index frees it and leaves this pointer dangling.
  return fList[aIndex].get();
}

void tDreviny::WStrom(Integer aIndex, const tDrevina& aDrevina) {
  const Integer n = PocetPolozekCelkem();
  if (aIndex < 0 || aIndex > n)
    throw eSpatnaDrevina(QCoreApplication::translate("Dreviny", "Chybný pokus o zápis rostliny."));
  // The sort and filter arrays have room for MaxDrevin + 1 entries; a larger databank
  // would overrun them.
  if (aIndex == n && n >= MaxDrevin) {
    throw eMnohoDrevin(Format(
        QCoreApplication::translate("Dreviny", "Databanka obsahuje příliš mnoho rostlin (více než %d)."), {MaxDrevin}));
  }
  // Copying before anything changes lets a caller pass a reference to the very record being
  // replaced.
  auto kopie = std::make_unique<tDrevina>(aDrevina);
  kopie->ZmenilDne = DnesniDatum();
  kopie->Zmenil = Konfigurace().usernr & 0x7FFF;
  // The file first: a failed write leaves the records in memory as they are on disk.
  TFileStream& soubor = fSoubor->Zapis();
  soubor.SetPosition(PoziceZaznamu(aIndex));
  soubor.WriteBuffer(kopie.get(), VelikostDreviny);
  if (aIndex == n) {
    fList.push_back(std::move(kopie));
  } else {
    fList[aIndex] = std::move(kopie);
  }
  fZapsal = true;
  // A changed name can alter the order, and an appended plant is not in the sort arrays yet, so
  // they count as stale from here.
  fSeradit = true;
}

Integer tDreviny::Najdi2(Word aZadal, Word aCislo) const {
  for (Integer i = 0; i < PocetPolozekCelkem(); ++i) {
    if (fList[i]->Zadal == aZadal && fList[i]->Cislo == aCislo) return i;
  }
  return -1;
}

Cardinal tDreviny::IdKresbyTrvalek(const tDrevina& aDrevina) {
  if (!aDrevina.JeTrvalka()) return 0;
  if (aDrevina.TrvKresba.IdKresby != 0) return aDrevina.TrvKresba.IdKresby;
  // The unsigned factor matters: for Zadal 40000 a signed 32-bit product would overflow. Zadal 1
  // with Cislo 5 gives 65541.
  return aDrevina.Cislo + 65536u * aDrevina.Zadal;
}
