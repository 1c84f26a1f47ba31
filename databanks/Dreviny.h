// The plant databank Dreviny.dat: a 10-byte header and 305-byte plant records. The
// program opens it once at start-up, keeps every record in memory and the file open,
// and writes each changed record back in place at once.
//
// Plant index: 0..n-1 a record of the databank, 20000 + k record k of the project's
// small plant list (tDrevinyMale), negative no plant. A plant's lasting identity is the
// low 15 bits of Cislo and Zadal; an index is valid only while the databank is open.
#pragma once

#include "core/VlastniData.h"
#include "databanks/Drevina.h"
#include "databanks/DrevinaFiltr.h"
#include "platform/Vyjimky.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

class TFileStream;
class tDrevinyMale;

constexpr Integer MaxDrevin = 6000;
constexpr Integer PocetKlicuDrevin = MaxDrevin + 1;
constexpr Integer PrvniIndexMalychDrevin = 20000;
constexpr Word VerzeDatabankyDrevin = 6250;
constexpr qint64 VelikostHlavickyDrevin = 10;

#pragma pack(push, 1)
struct tSDrevin {
  char Podpis[3];  // "D2", 0x1A
  Word UserNr;
  Word VerzeDatabanky;
  Word RecordSize;
  Byte Jazyk;  // language of the national names: 0 Czech, 1 Slovak
};
static_assert(sizeof(tSDrevin) == VelikostHlavickyDrevin);
#pragma pack(pop)

using tRazeniDrevin = std::array<SmallInt, PocetKlicuDrevin>;
// One bit per plant index: bit i in byte i div 8.
using tVyfiltrovaneDreviny = std::array<Byte, 752>;

class eMnohoDrevin : public Exception {
public:
  using Exception::Exception;
};
class eSpatnaDrevina : public Exception {
public:
  using Exception::Exception;
};

// Writes a new databank with no records (used to build the shipped databank and in tests).
void ZalozDatabankuDrevin(const QString& aSoubor, Byte aJazyk);

class tDreviny {
public:
  // Opens the program's "Dreviny.dat": the user's copy, else the shipped one, which the
  // first change copies into the user's folder.
  tDreviny();
  // Opens and changes aSoubor itself.
  explicit tDreviny(const QString& aSoubor);
  ~tDreviny();
  tDreviny(const tDreviny&) = delete;
  tDreviny& operator=(const tDreviny&) = delete;

  void OtevriDatabanku();
  void ZavriDatabanku();
  // Sets the version to the current one and writes the header at offset 0.
  void ZapisHlavickuDatabanky();
  // Writes the whole databank as it is now, stamped with the current version, through a
  // temporary file that takes the file's place when complete (into the user's copy), so
  // that a crash or a kill loses no record written so far; a failure raises EWriteError
  // and leaves the file as it was.
  void Uloz();

  // Copies the record of aIndex: from aMale for indexes beyond the databank when given,
  // else record 0 for any index outside 0..n-1 (an empty databank gives a zero record).
  void RStrom(Integer aIndex, tDrevina& aDrevina, const tDrevinyMale* aMale = nullptr) const;
  // The record of aIndex (valid until the databank changes), or nullptr.
  const tDrevina* RStrom_P(Integer aIndex, const tDrevinyMale* aMale = nullptr) const;
  // Writes a copy stamped with today's date and the configured user: index n appends,
  // 0..n-1 replaces; any other index raises eSpatnaDrevina.
  void WStrom(Integer aIndex, const tDrevina& aDrevina);
  bool ExistujeDrevina(Integer aIndex) const { return aIndex >= 0 && aIndex < PocetPolozekCelkem(); }
  // First index whose stored Zadal and Cislo equal the words in all 16 bits, or -1.
  Integer Najdi2(Word aZadal, Word aCislo) const;
  Integer PocetPolozekCelkem() const { return static_cast<Integer>(fList.size()); }

  // The file open now (the shipped one until the first change made the user's copy).
  QString NazevSouboru() const;
  // Where the databank and the files beside it are read and saved.
  const tUmisteniDat& Umisteni() const { return fUmisteni; }
  const tSDrevin& Hlavicka() const { return fZaznam; }
  // Language of the national names held in the records.
  Byte Jazyk() const { return fZaznam.Jazyk; }
  void NastavJazyk(Byte aJazyk) { fZaznam.Jazyk = aJazyk; fZapsal = true; }

  // For a perennial its drawing id, its own id (Cislo + 65536 * Zadal) when that is 0;
  // 0 for any other item type.
  static Cardinal IdKresbyTrvalek(const tDrevina& aDrevina);

  // Adding plants from a file in the databank's format: those whose id is missing.
  void PridejRostlinyZeSouboru(const QString& aSoubor, Integer& aPridano, Integer& aExistujicich);

  // Sort orders and the current list (RazeniDrevin.cpp, FiltrDrevin*.cpp).
  bool Seradit() const { return fSeradit; }
  bool RaditCes() const { return fRaditCes; }
  void NastavRaditCes(bool aRaditCes);
  void Serad();
  Integer PocetPolozekAkt() const;
  void DejFiltr(tDrevinaFiltr& aFiltr) const { aFiltr = Filtr; }
  void ZapniFiltr(const tDrevinaFiltr& aFiltr);
  void Prefiltruj();
  bool SplnujeFiltr(Integer aIndex) const;
  void PrepniFiltry(bool aFiltrDr, bool aFiltrTr, bool aSmiDreviny, bool aSmiTrvalky, bool aSmiVlastni,
                    bool aSmiPuvodni);
  bool FiltrNastaven(const tDrevinaFiltr* aFiltr = nullptr) const;
  bool FiltrZapnuty() const { return Filtr.AktivniDr || Filtr.AktivniTr; }
  void PripravAktKey();
  Integer NajdiPrvni(const QString& aText, bool aCes);
  Integer NajdiObecny(const QString& aText, bool aCes);
  Integer NajdiKultivar(const QString& aText, Integer aOd, bool aDolu, bool aPreskocit, const tRazeniDrevin& aKlice);
  Integer NajdiRostlinu(Integer aIndex) const;

  tDrevinaFiltr Filtr = PrazdnyFiltrDrevin();
  bool SmiDreviny = true;
  bool SmiTrvalky = true;
  bool SmiVlastni = true;
  bool SmiPuvodni = true;
  Integer UseKeyPocet = 0;
  tRazeniDrevin LatKey{};
  tRazeniDrevin CesKey{};
  tRazeniDrevin AktKey{};
  tVyfiltrovaneDreviny Filtrovane{};
  // The current list: LatKey, CesKey or AktKey.
  tRazeniDrevin* UseKey = &LatKey;

private:
  void NactiZaznamy(qint64 aPocet);
  void OdstranDuplicity();
  void PrevedStareKodovani();
  void AktualizujDatabanku(Word aPuvodniVerze);
  void OpravData();
  void DoplnKresbyZeSouboru(const QString& aSoubor);
  void NabidniDoplneniRostlin();

  tDreviny(tUmisteniDat aUmisteni, QString aNazev);

  tUmisteniDat fUmisteni;
  QString fNazev;
  tSDrevin fZaznam{};
  std::vector<std::unique_ptr<tDrevina>> fList;
  std::unique_ptr<tSouborDatNaMiste> fSoubor;
  bool fSeradit = true;
  bool fZapsal = false;
  bool fRaditCes = false;
};

// The databank the program works with; created by the program entry.
extern std::unique_ptr<tDreviny> Dreviny;
