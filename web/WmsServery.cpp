/*
 * Reads and writes a list of server records in a binary file: a ten-byte header, a count, then
 * three strings for each record. Saving and change detection both go through the same serialised
 * bytes, which fStav receives after a complete read or write.
 */
#include "web/WmsServery.h"

#include "core/VlastniData.h"
#include "core/Proudy.h"
#include "core/Slozky.h"
#include "core/Soubory.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

constexpr char Podpis[4] = {'W', 'M', 'S', 0x1A};
constexpr uint16_t VerzeZapisuServeru = 6250;
// Older files hold 8-bit strings and a word before each record.
constexpr uint16_t VerzeUtf16 = 4900;

}  // namespace

// A read error ends here, so construction still succeeds. Get appends a record only once it is
// complete, so no half-read one remains.
tWmsServeryInfo::tWmsServeryInfo(const QString& aSoubor) : fSoubor(aSoubor) {
  try {
    NactiZeSouboru();
  } catch (const Exception&) {
  }
}

QByteArray tWmsServeryInfo::ObsahSouboru() const {
  TMemoryStream s;
  s.WriteBuffer(Podpis, 4);
  s.WriteValue<uint16_t>(VerzeZapisuServeru);
  // Fills the header up to the ten bytes that reading expects: 4 + 2 + 4.
  s.WriteValue<int32_t>(0);
  Put(s);
  return s.DejByteArray();
}

void tWmsServeryInfo::NactiZeSouboru() {
  Servery.clear();
  if (!QFileInfo::exists(fSoubor)) {
    fStav.PoCteni(fSoubor, ObsahSouboru());
    return;
  }
  TFileStream s(fSoubor, TFileStream::fmOpenRead);
  char hlavicka[10] = {};
  if (s.Read(hlavicka, 10) < 10 || !std::equal(Podpis, Podpis + 4, hlavicka)) return;
  uint16_t verze = 0;
  std::memcpy(&verze, hlavicka + 4, 2);
  verze = qFromLittleEndian(verze);
  s.NastavVerziSouboru(verze);
  Get(s, verze);
  fStav.PoCteni(fSoubor, ObsahSouboru());
}

void tWmsServeryInfo::Get(TStream& s, uint16_t aVerze) {
  Servery.clear();
  const int32_t n = s.ReadValue<int32_t>();
  // Three string lengths of 4 bytes are the least a record can take, so a damaged count is caught
  // before the loop.
  s.OverZbyvajici(n, 12);
  for (int32_t i = 0; i < n; ++i) {
    auto server = std::make_unique<tWmsServerInfo>();
    const bool ansi = aVerze < VerzeUtf16;
    if (ansi) s.ReadValue<uint16_t>();
    server->Nazev = NactiString(s, ansi);
    server->Adresa = NactiString(s, ansi);
    server->Poznamka = NactiString(s, ansi);
    Servery.push_back(std::move(server));
  }
}

void tWmsServeryInfo::Put(TStream& s) const {
  s.WriteValue<int32_t>(static_cast<int32_t>(Servery.size()));
  for (const auto& server : Servery) {
    ZapisString(s, server->Nazev);
    ZapisString(s, server->Adresa);
    ZapisString(s, server->Poznamka);
  }
}

void tWmsServeryInfo::UlozDoSouboru() const {
  if (QFileInfo(fSoubor).size() > 0) {
    // A failed backup does not prevent the save.
    try {
      ZalohujSoubor(fSoubor, false, false);
    } catch (const Exception&) {
    }
  }
  // Serialised before fmCreate opens the file; fStav learns of the new content only after the
  // write went through, since an exception skips that step.
  const QByteArray obsah = ObsahSouboru();
  TFileStream s(fSoubor, TFileStream::fmCreate);
  s.WriteBuffer(obsah.constData(), obsah.size());
  fStav.PoZapisu(obsah);
}

tWmsServeryInfo& WmsServeryInfo() {
  static tWmsServeryInfo seznam(DataKUlozeni(QStringLiteral("WmsSrvrs.dat")));
  return seznam;
}
