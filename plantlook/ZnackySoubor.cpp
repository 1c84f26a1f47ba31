/*
 * Saves and loads the list of user plant symbols and keeps copies of their pictures. Both
 * directions go through a memory stream: saving completes the header and list there before the
 * file is written, and loading checks the header there before GetZnacky reads the rest. PutZnacky
 * and GetZnacky must keep the same field order.
 */
#include "plantlook/ZnackySoubor.h"

#include "core/VlastniData.h"
#include "core/Bajty.h"
#include "core/Format.h"
#include "core/Slozky.h"
#include "core/Soubory.h"
#include "core/Zpravy.h"
#include "elements/SymbolyRostlinZnacky.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "plantlook/ZnackyRostlin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>
#include <QCoreApplication>

namespace {

constexpr std::array<char, 4> Podpis = {'Z', 'N', 'W', 0x1A};
constexpr std::array<char, 4> PodpisDos = {'Z', 'N', 'A', 0x1A};
constexpr int DelkaHlavickyZnacek = 10;

}  // namespace

QString SouborZnacek() { return DataKUlozeni(QStringLiteral("Znacky.dat")); }
QString SlozkaZnacek() { return UmisteniDat().Vlastni + QStringLiteral("Znacky/"); }

// An empty entry is written as its kind byte alone and is not added on reading, so the entries
// after it move up by one.
void PutZnacky(const tZnacky& aZnacky, TStream& s) {
  s.WriteValue<Integer>(aZnacky.Pocet());
  for (Integer i = 0; i < aZnacky.Pocet(); ++i) {
    const tZnacka* z = aZnacky.Znacka(i);
    s.WriteValue<Byte>(z ? z->TypZnacky : zn_Zadna);
    if (z) z->Put(s);
  }
}

void GetZnacky(tZnacky& aZnacky, TStream& s, Integer aVerze) {
  // The version has to be set before the symbols read themselves from the stream.
  s.NastavVerziSouboru(aVerze);
  // The symbols are gathered aside and exchanged only at the end, so an exception while reading
  // leaves aZnacky as it was.
  tZnacky nove;
  const Integer n = s.ReadValue<Integer>();
  // Each symbol takes at least its kind byte, so the count is checked against one byte apiece
  // before the loop relies on it.
  s.OverZbyvajici(n, 1);
  for (Integer i = 0; i < n; ++i) {
    std::unique_ptr<tZnacka> z = VytvorZnacku(s.ReadValue<Byte>());
    if (!z) continue;
    z->Get(s);
    nove.Pridej(std::move(z));
  }
  aZnacky.Vymen(nove);
  aZnacky.Zmenen = false;
}

void NactiZnacky(tZnacky& aZnacky, const QString& aSoubor) {
  // Clearing first means that each early return, and an exception from GetZnacky, leaves an empty
  // list.
  aZnacky.Vymaz();
  aZnacky.Zmenen = false;
  if (!QFileInfo::exists(aSoubor)) return;
  // Read whole: the file is closed on every path and a short one is no special case.
  TMemoryStream s;
  try {
    s.LoadFromFile(aSoubor);
  } catch (const Exception& e) {
    ZobrazZpravu(e.Message);
    return;
  }
  std::array<char, DelkaHlavickyZnacek> hlavicka{};
  // A shorter file leaves the header zeroed, which matches neither signature and ends in the
  // message about damage.
  if (s.Size() >= DelkaHlavickyZnacek) s.ReadBuffer(hlavicka.data(), DelkaHlavickyZnacek);
  if (std::equal(PodpisDos.begin(), PodpisDos.end(), hlavicka.begin())) {
    ZobrazZpravu(
        QCoreApplication::translate("ZnackySoubor", "Soubor s uživatelskými značkami z DOSu nelze importovat."));
    return;
  }
  if (!std::equal(Podpis.begin(), Podpis.end(), hlavicka.begin())) {
    ZobrazZpravu(Format(QCoreApplication::translate("ZnackySoubor",
                                                    "Soubor s uživatelskými značkami dřevin (%s) je zřejmě poškozen. "
                                                    "Značky se nepodařilo načíst."),
                        {aSoubor}));
    return;
  }
  // The low byte comes first: 0x71, 0x02 and sub-version 0 give 625 * 10 + 0 = 6250.
  const Integer verze = (static_cast<Byte>(hlavicka[4]) | static_cast<Byte>(hlavicka[5]) << 8) * 10 +
                        static_cast<Byte>(hlavicka[6]);
  GetZnacky(aZnacky, s, verze);
}

void ZapisZnacky(tZnacky& aZnacky, const QString& aSoubor) {
  ZalohujSoubor(aSoubor, false, false);
  TMemoryStream obsah;
  obsah.WriteBuffer(Podpis.data(), static_cast<int64_t>(Podpis.size()));
  obsah.WriteValue<Word>(VerzeSouboruZnacek);
  for (int i = 0; i < 4; ++i) obsah.WriteValue<Byte>(0);  // the sub-version and three zero bytes
  PutZnacky(aZnacky, obsah);
  ZapisProudDoSouboru(aSoubor, obsah);
  // Cleared only after the write, so a failure that raises leaves the list marked as changed.
  aZnacky.Zmenen = false;
}

QString PrevezmiObrazekDoSlozky(const QString& aZdroj) {
  if (!QFileInfo::exists(aZdroj)) return {};
  const QString slozka = SlozkaZnacek();
  if (!QDir().mkpath(slozka)) return {};
  QFile zdroj(aZdroj);
  if (!zdroj.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = zdroj.readAll();
  if (data.isEmpty()) return {};
  const QString nazev =
      HashNaText(Sha1ZBufferu(data.constData(), static_cast<int>(data.size()))) + QStringLiteral(".png");
  const QString cil = slozka + nazev;
  // The name stands for the content, so an existing file need not be written again. QSaveFile puts
  // the target in place only on commit, so a partial write leaves no file and the check below
  // returns an empty name.
  if (!QFileInfo::exists(cil)) {
    QSaveFile soubor(cil);
    if (soubor.open(QIODevice::WriteOnly) && soubor.write(data) == data.size()) soubor.commit();
  }
  return QFileInfo::exists(cil) ? nazev : QString();
}
