#include "elements/VlozenyObrazek.h"

#include "canvas/ChybyPriVykreslovani.h"
#include "canvas/Obrazek.h"
#include "core/Proudy.h"
#include "platform/Proud.h"

#include <QFile>

tVlozenyObrazek::tVlozenyObrazek() = default;

tVlozenyObrazek::tVlozenyObrazek(const tVlozenyObrazek& z)
    : AktualizovatPriOtevreni(z.AktualizovatPriOtevreni),
      DodrzetProporce(z.DodrzetProporce),
      fRawData(z.fRawData),
      fSoubor(z.fSoubor),
      fUlozitDoProjektu(z.fUlozitDoProjektu),
      fTyp(z.fTyp),
      fZadanaPuvodniSirka(z.fZadanaPuvodniSirka),
      fZadanaPuvodniVyska(z.fZadanaPuvodniVyska) {}

tVlozenyObrazek& tVlozenyObrazek::operator=(const tVlozenyObrazek& z) {
  if (this != &z) {
    fObrazek.reset();
    fZamceno = false;
    AktualizovatPriOtevreni = z.AktualizovatPriOtevreni;
    DodrzetProporce = z.DodrzetProporce;
    fRawData = z.fRawData;
    fSoubor = z.fSoubor;
    fUlozitDoProjektu = z.fUlozitDoProjektu;
    fTyp = z.fTyp;
    fZadanaPuvodniSirka = z.fZadanaPuvodniSirka;
    fZadanaPuvodniVyska = z.fZadanaPuvodniVyska;
  }
  return *this;
}

tVlozenyObrazek::~tVlozenyObrazek() = default;

void tVlozenyObrazek::SetSoubor(const QString& aSoubor) {
  if (aSoubor == fSoubor) return;
  fObrazek.reset();
  fRawData.clear();
  fTyp = tvoZadny;
  fSoubor = aSoubor;
  NactiRawDataZeSouboru();
}

void tVlozenyObrazek::SetUlozitDoProjektu(Boolean aHodnota) {
  if (aHodnota == fUlozitDoProjektu) return;
  if (!aHodnota) {
    // Bytes handed in directly have no file to fall back on.
    if (fTyp != tvoZadny) return;
    fUlozitDoProjektu = false;
    NactiRawDataZeSouboru();
    return;
  }
  fUlozitDoProjektu = true;
  if (fRawData.empty()) NactiRawDataZeSouboru();
  if (fRawData.empty()) fUlozitDoProjektu = false;
}

void tVlozenyObrazek::NactiRawDataZeSouboru() {
  if (!fUlozitDoProjektu) {
    fRawData.clear();
    return;
  }
  if (fSoubor.isEmpty()) return;
  QFile f(fSoubor);
  // A file that cannot be read leaves the bytes as they were.
  if (!f.open(QIODevice::ReadOnly)) return;
  const QByteArray b = f.readAll();
  fRawData.assign(b.begin(), b.end());
}

void tVlozenyObrazek::Put(TStream& s) const {
  const Boolean ulozit = fUlozitDoProjektu && !fRawData.empty();
  ZapisString(s, fSoubor);
  s.WriteValue<uint8_t>(ulozit ? 1 : 0);
  s.WriteValue<uint8_t>(AktualizovatPriOtevreni ? 1 : 0);
  s.WriteValue<uint8_t>(DodrzetProporce ? 1 : 0);
  s.WriteValue(fTyp);
  s.WriteValue(fZadanaPuvodniSirka);
  s.WriteValue(fZadanaPuvodniVyska);
  if (ulozit) {
    s.WriteValue(static_cast<Integer>(fRawData.size()));
    s.WriteBuffer(fRawData.data(), static_cast<int64_t>(fRawData.size()));
  }
}

void tVlozenyObrazek::Get(TStream& s) {
  const Integer v = s.VerzeSouboru();
  fObrazek.reset();
  fZamceno = false;
  fSoubor = NactiString(s);
  fUlozitDoProjektu = s.ReadValue<uint8_t>() != 0;
  AktualizovatPriOtevreni = s.ReadValue<uint8_t>() != 0;
  DodrzetProporce = s.ReadValue<uint8_t>() != 0;
  fTyp = v > 4660 ? s.ReadValue<tTypVlozenehoObrazku>() : tvoZadny;
  if (fTyp > tvoMetafile) fTyp = tvoZadny;
  if (v > 5030) {
    fZadanaPuvodniSirka = s.ReadValue<Integer>();
    fZadanaPuvodniVyska = s.ReadValue<Integer>();
  } else {
    fZadanaPuvodniSirka = fZadanaPuvodniVyska = 0;
  }
  fRawData.clear();
  if (fUlozitDoProjektu) {
    const Integer delka = s.ReadValue<Integer>();
    s.OverZbyvajici(delka);
    fRawData.resize(static_cast<size_t>(delka));
    if (delka > 0) s.ReadBuffer(fRawData.data(), delka);
    if (AktualizovatPriOtevreni) Aktualizuj();
  }
}

void tVlozenyObrazek::Aktualizuj() {
  if (fUlozitDoProjektu) NactiRawDataZeSouboru();
  fObrazek.reset();
}

void tVlozenyObrazek::NastavRawData(tTypVlozenehoObrazku aTyp, const std::vector<uint8_t>& aData) {
  fObrazek.reset();
  fTyp = aTyp;
  fSoubor.clear();
  AktualizovatPriOtevreni = false;
  fUlozitDoProjektu = true;
  fRawData = aData;
}

void tVlozenyObrazek::NastavPuvodniRozmery(Integer aSirka, Integer aVyska) {
  fZadanaPuvodniSirka = aSirka;
  fZadanaPuvodniVyska = aVyska;
}

tObrazek* tVlozenyObrazek::DejObrazekAZamkni(tPlatnoChybyPriVykreslovani* aChyby, Boolean aPremultiply) {
  if (fZamceno || fTyp == tvoMetafile) return nullptr;
  fZamceno = true;
  // A picture that failed stays failed until the cache is dropped.
  if (fObrazek && (fObrazek->Chyba() || fPripravenoProPremultiply == aPremultiply)) return fObrazek.get();
  fObrazek.reset();
  if (fUlozitDoProjektu && !fRawData.empty()) {
    TMemoryStream m(fRawData);
    fObrazek = std::make_unique<tObrazek>(m, aPremultiply, 0, 0, false, 0, 255, false, 0);
  } else if (!fSoubor.isEmpty()) {
    fObrazek = std::make_unique<tObrazek>(fSoubor, aPremultiply, 0, 0, false, 0, 255, false, 0);
  }
  if (fObrazek && aChyby && fObrazek->Chyba()) aChyby->PoznamenejChybu(fObrazek->ChybaText());
  fPripravenoProPremultiply = aPremultiply;
  return fObrazek.get();
}

void tVlozenyObrazek::OdemkniObrazek(const tObrazek* aObrazek) {
  if (aObrazek == fObrazek.get()) fZamceno = false;
}

void tVlozenyObrazek::Obnov() { fObrazek.reset(); }

void tVlozenyObrazek::DejPuvodniRozmery(Integer& aSirka, Integer& aVyska) {
  aSirka = aVyska = 0;
  tObrazek* o = DejObrazekAZamkni(nullptr, fPripravenoProPremultiply);
  if (o && o->JePlatny()) {
    aSirka = o->Width();
    aVyska = o->Height();
  }
  OdemkniObrazek(o);
}
