/*
 * Holds a placed picture that comes either from a file path or from bytes kept in the project, and
 * decodes it when first asked. Changing the source, by path, by bytes or by reading from a stream,
 * drops the decoded results, so the next request builds them again from the new source. Rasters
 * and metafiles have separate caches but share one lock: a caller takes the picture, uses it and
 * hands the same pointer back to unlock. A second request in between gets null. Long decoding can
 * be done beforehand, which fills the raster cache that later requests read.
 */
#include "elements/VlozenyObrazek.h"

#include "canvas/ChybyPriVykreslovani.h"
#include "canvas/Metafile.h"
#include "canvas/MezObrazku.h"
#include "canvas/Obrazek.h"
#include "core/Obdelnik.h"
#include "core/Proudy.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/Obrazky.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <cmath>

// Tells whether a raster made with one preparation can serve the other. Settings without effect
// are skipped: two different NovaBarva values still match while Prebarvit is off, and Premultiply
// counts only for a picture with transparency.
Boolean tPripravaObrazku::DavaStejnyRastr(const tPripravaObrazku& a, Boolean aPruhledny) const {
  return Invertovat == a.Invertovat && MinJas == a.MinJas && MaxJas == a.MaxJas && Prebarvit == a.Prebarvit &&
         (!Prebarvit || NovaBarva == a.NovaBarva) && (!aPruhledny || Premultiply == a.Premultiply);
}

tVlozenyObrazek::tVlozenyObrazek() = default;

// The copy shares the decoded raster through its shared_ptr but takes over neither the lock nor
// the metafile, which it decodes itself when asked.
tVlozenyObrazek::tVlozenyObrazek(const tVlozenyObrazek& z)
    : AktualizovatPriOtevreni(z.AktualizovatPriOtevreni),
      DodrzetProporce(z.DodrzetProporce),
      fObrazek(z.fObrazek),
      fPripravenoPro(z.fPripravenoPro),
      fRawData(z.fRawData),
      fSoubor(z.fSoubor),
      fUlozitDoProjektu(z.fUlozitDoProjektu),
      fTyp(z.fTyp),
      fZadanaPuvodniSirka(z.fZadanaPuvodniSirka),
      fZadanaPuvodniVyska(z.fZadanaPuvodniVyska) {}

tVlozenyObrazek& tVlozenyObrazek::operator=(const tVlozenyObrazek& z) {
  if (this != &z) {
    // Drops the old metafile too; otherwise the next request would return it instead of decoding
    // the assigned bytes.
    UvolniPripravene();
    fZamceno = false;
    AktualizovatPriOtevreni = z.AktualizovatPriOtevreni;
    DodrzetProporce = z.DodrzetProporce;
    fRawData = z.fRawData;
    fSoubor = z.fSoubor;
    fUlozitDoProjektu = z.fUlozitDoProjektu;
    fTyp = z.fTyp;
    fZadanaPuvodniSirka = z.fZadanaPuvodniSirka;
    fZadanaPuvodniVyska = z.fZadanaPuvodniVyska;
    fObrazek = z.fObrazek;
    fPripravenoPro = z.fPripravenoPro;
  }
  return *this;
}

tVlozenyObrazek::~tVlozenyObrazek() = default;

const std::vector<uint8_t>& tVlozenyObrazek::RawData() const {
  static const std::vector<uint8_t> zadna;
  return fRawData ? *fRawData : zadna;
}

void tVlozenyObrazek::SetSoubor(const QString& aSoubor) {
  if (aSoubor == fSoubor) return;
  UvolniPripravene();
  // Must precede the load: a failed read keeps the present bytes, which would then belong to the
  // previous path.
  fRawData.reset();
  fTyp = tvoZadny;
  fSoubor = aSoubor;
  NactiRawDataZeSouboru();
}

void tVlozenyObrazek::SetUlozitDoProjektu(Boolean aHodnota) {
  if (aHodnota == fUlozitDoProjektu) return;
  if (!aHodnota) {
    // Bytes handed in directly have no file to fall back on.
    if (fTyp != tvoZadny) return;
    // With the flag already off, the load below just discards the bytes, and decoding goes to the
    // path.
    fUlozitDoProjektu = false;
    NactiRawDataZeSouboru();
    return;
  }
  fUlozitDoProjektu = true;
  if (!fRawData) NactiRawDataZeSouboru();
  // Embedding stays on only if there are bytes to embed; an unreadable file turns it off again.
  if (!fRawData) fUlozitDoProjektu = false;
}

// Returns true only when new bytes were stored. With aJenObrazek a file that does not decode
// counts as a failure, so it cannot replace good bytes.
Boolean tVlozenyObrazek::NactiRawDataZeSouboru(Boolean aJenObrazek) {
  if (!fUlozitDoProjektu) {
    fRawData.reset();
    return false;
  }
  if (fSoubor.isEmpty()) return false;
  QByteArray b;
  try {
    b = NactiCelySoubor(fSoubor);
  } catch (const Exception&) {
    // A file that cannot be read (or is no regular file, or is too large) leaves the
    // bytes as they were.
    return false;
  }
  if (aJenObrazek) {
    TMemoryStream m(b);
    if (!JeDekodovatelnyObrazek(m)) return false;
  }
  fRawData.emplace(b.begin(), b.end());
  return true;
}

void tVlozenyObrazek::Put(TStream& s) const {
  // The written flag tells the reader whether a length and bytes follow, so it needs both the
  // setting and the bytes. An empty file still writes its length, 0.
  const Boolean ulozit = fUlozitDoProjektu && fRawData;
  ZapisString(s, fSoubor);
  s.WriteValue<uint8_t>(ulozit ? 1 : 0);
  s.WriteValue<uint8_t>(AktualizovatPriOtevreni ? 1 : 0);
  s.WriteValue<uint8_t>(DodrzetProporce ? 1 : 0);
  s.WriteValue(fTyp);
  s.WriteValue(fZadanaPuvodniSirka);
  s.WriteValue(fZadanaPuvodniVyska);
  if (ulozit) {
    s.WriteValue(static_cast<Integer>(fRawData->size()));
    if (!fRawData->empty()) s.WriteBuffer(fRawData->data(), static_cast<int64_t>(fRawData->size()));
  }
}

// Reads the fields in the order Put writes them. Older streams lack some: version 4660 has no
// type, 4661 has one; the given dimensions start after 5030 and are 0 before.
void tVlozenyObrazek::Get(TStream& s) {
  const Integer v = s.VerzeSouboru();
  UvolniPripravene();
  fZamceno = false;
  fAktualizovanPriCteni = false;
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
  fRawData.reset();
  if (fUlozitDoProjektu) {
    const Integer delka = s.ReadValue<Integer>();
    // Comes before the allocation, because the length is read from the stream and sizes the
    // vector.
    s.OverZbyvajici(delka);
    fRawData.emplace(static_cast<size_t>(delka));
    if (delka > 0) s.ReadBuffer(fRawData->data(), delka);
  }
  // Runs last, so that the stored bytes are already there to fall back on when the file cannot be
  // loaded.
  fAktualizovanPriCteni = fUlozitDoProjektu && AktualizovatPriOtevreni && Aktualizuj();
}

// Drops the decoded picture even when nothing was loaded, so a picture that failed earlier gets
// another try.
Boolean tVlozenyObrazek::Aktualizuj() {
  const Boolean nacteno = fUlozitDoProjektu && fTyp == tvoZadny && NactiRawDataZeSouboru(true);
  UvolniPripravene();
  return nacteno;
}

void tVlozenyObrazek::NastavRawData(tTypVlozenehoObrazku aTyp, const std::vector<uint8_t>& aData) {
  UvolniPripravene();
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

// Stored bytes win over the path. The result is null only when there is neither; a broken source
// still gives an object, which carries its error.
std::shared_ptr<tObrazek> tVlozenyObrazek::VytvorObrazek(const tPripravaObrazku& p) const {
  if (fUlozitDoProjektu && fRawData) {
    // Stored bytes of length 0 are an empty file: the picture fails like any broken one.
    TMemoryStream m(*fRawData);
    return std::make_shared<tObrazek>(m, p.Premultiply, p.SirkaNeproporcniho, p.VyskaNeproporcniho, p.Invertovat,
                                      p.MinJas, p.MaxJas, p.Prebarvit, p.NovaBarva);
  }
  if (fSoubor.isEmpty()) return nullptr;
  return std::make_shared<tObrazek>(fSoubor, p.Premultiply, p.SirkaNeproporcniho, p.VyskaNeproporcniho, p.Invertovat,
                                    p.MinJas, p.MaxJas, p.Prebarvit, p.NovaBarva);
}

Boolean tVlozenyObrazek::JePripravenPro(const tPripravaObrazku& aPriprava) const {
  // A picture that failed stays failed until the cache is dropped.
  return fObrazek && (fObrazek->Chyba() || aPriprava.DavaStejnyRastr(fPripravenoPro, fObrazek->Pruhlednost()));
}

// Null means locked, being decoded, a metafile or no source. The lock is taken even in the
// no-source case, so callers pass the result to OdemkniObrazek even when it is null. An error is
// reported to aChyby only on a fresh decode, not when a failed picture comes from the cache.
tObrazek* tVlozenyObrazek::DejObrazekAZamkni(Boolean aDalsiParametryNepodstatne, tPlatnoChybyPriVykreslovani* aChyby,
                                             const tPripravaObrazku& aPriprava) {
  if (fZamceno || fDekoduje || fTyp == tvoMetafile) return nullptr;
  fZamceno = true;
  // A caller that doesn't care about the parameters gets whatever is cached, or a decode with the
  // last ones used.
  const tPripravaObrazku priprava = aDalsiParametryNepodstatne ? fPripravenoPro : aPriprava;
  if (fObrazek && (aDalsiParametryNepodstatne || JePripravenPro(priprava))) return fObrazek.get();
  fObrazek = VytvorObrazek(priprava);
  if (fObrazek && aChyby && fObrazek->Chyba()) aChyby->PoznamenejChybu(fObrazek->ChybaText());
  fPripravenoPro = priprava;
  return fObrazek.get();
}

void tVlozenyObrazek::PripravSCekanim(const tPripravaObrazku& aPriprava) {
  if (fZamceno || fDekoduje || fTyp == tvoMetafile || JePripravenPro(aPriprava)) return;
  tHlavickaObrazku hlavicka;
  int64_t bajtu = 0;
  DejHlavicku(hlavicka, bajtu);
  std::shared_ptr<tObrazek> obrazek;
  // While this is set, a nested request for the picture returns null and a nested preparation
  // returns at once. Each way out must clear it.
  fDekoduje = true;
  try {
    DekodujSCekanim(hlavicka, bajtu, TextCekaniNaObrazek(fSoubor), [&] { obrazek = VytvorObrazek(aPriprava); });
  } catch (const EAbort&) {
    fDekoduje = false;
    // After a cancel the cache holds a picture with this text instead of a decoded one. Other
    // exceptions leave the cache as it was.
    fObrazek = std::make_shared<tObrazek>(fSoubor, QCoreApplication::translate("VlozenyObrazek", "načítání bylo zrušeno"));
    fPripravenoPro = aPriprava;
    throw;
  } catch (...) {
    fDekoduje = false;
    throw;
  }
  fDekoduje = false;
  fObrazek = std::move(obrazek);
  fPripravenoPro = aPriprava;
}

void tVlozenyObrazek::DejHlavicku(tHlavickaObrazku& aHlavicka, int64_t& aBajtu) const {
  aHlavicka = {};
  aBajtu = 0;
  if (fTyp == tvoMetafile) return;
  if (fUlozitDoProjektu && fRawData) {
    const QByteArrayView data(reinterpret_cast<const char*>(fRawData->data()), qsizetype(fRawData->size()));
    aBajtu = data.size();
    CtiHlavickuObrazku(data, aHlavicka);
  } else {
    HlavickaObrazkuSouboru(fSoubor, aHlavicka, &aBajtu);
  }
}

Boolean tVlozenyObrazek::DekodujeChvili() const {
  tHlavickaObrazku hlavicka;
  int64_t bajtu = 0;
  DejHlavicku(hlavicka, bajtu);
  return PracnostDekodovani(hlavicka, bajtu) >= PracnostVelkehoObrazku;
}

// Unlocks only for the pointer now cached, so a caller refused with null cannot release a lock
// held on a picture.
void tVlozenyObrazek::OdemkniObrazek(const tObrazek* aObrazek) {
  if (aObrazek == fObrazek.get()) fZamceno = false;
}

TMetafile* tVlozenyObrazek::DejMetafileAZamkni() {
  if (fZamceno || fTyp != tvoMetafile) return nullptr;
  if (!fMetafileDekodovan) {
    // Set before the attempt, so broken bytes are tried once and not again until UvolniPripravene.
    // Unlike the raster request, this one locks only when it returns a metafile.
    fMetafileDekodovan = true;
    if (fRawData) {
      try {
        fMetafile = std::make_unique<TMetafile>(
            QByteArray(reinterpret_cast<const char*>(fRawData->data()), qsizetype(fRawData->size())));
      } catch (const Exception&) {
        fMetafile.reset();
      }
    }
  }
  if (!fMetafile) return nullptr;
  fZamceno = true;
  return fMetafile.get();
}

void tVlozenyObrazek::OdemkniMetafile(const TMetafile* aMetafile) {
  if (aMetafile == fMetafile.get()) fZamceno = false;
}

void tVlozenyObrazek::Obnov() { fObrazek.reset(); }

void tVlozenyObrazek::UvolniPripravene() {
  fObrazek.reset();
  fMetafile.reset();
  fMetafileDekodovan = false;
}

// Gives 0 and 0 when no size can be had, also while the picture is locked. For a metafile the
// given dimensions count only if both are positive: 800 and 0 fall back to the metafile's own
// size.
void tVlozenyObrazek::DejPuvodniRozmery(Integer& aSirka, Integer& aVyska) {
  aSirka = aVyska = 0;
  if (fTyp == tvoMetafile) {
    if (fZadanaPuvodniSirka > 0 && fZadanaPuvodniVyska > 0) {
      aSirka = fZadanaPuvodniSirka;
      aVyska = fZadanaPuvodniVyska;
      return;
    }
    if (TMetafile* m = DejMetafileAZamkni()) {
      aSirka = m->Width();
      aVyska = m->Height();
      OdemkniMetafile(m);
    }
    return;
  }
  tObrazek* o = DejObrazekAZamkni(true, nullptr, {});
  if (o && o->JePlatny()) {
    aSirka = o->Width();
    aVyska = o->Height();
  }
  OdemkniObrazek(o);
}

Integer tVlozenyObrazek::PuvodniSirka() {
  Integer w, h;
  DejPuvodniRozmery(w, h);
  return w;
}

Integer tVlozenyObrazek::PuvodniVyska() {
  Integer w, h;
  DejPuvodniRozmery(w, h);
  return h;
}

void tVlozenyObrazek::NakresliNahled(QPainter& aPainter, const QRect& aObdelnik, Integer aZarovnaniX,
                                     Integer aZarovnaniY) {
  aPainter.fillRect(aObdelnik, Qt::white);
  // QRect's right and bottom are inclusive: left 0 and width 100 give right 99, so 1 is added to
  // make r - l the width.
  Integer l = aObdelnik.left(), t = aObdelnik.top(), r = aObdelnik.right() + 1, b = aObdelnik.bottom() + 1;
  if (fTyp == tvoMetafile) {
    TMetafile* m = DejMetafileAZamkni();
    if (!m) return;
    UpravTRectNaPomerStran(l, t, r, b, m->Width(), m->Height(), aZarovnaniX, aZarovnaniY);
    m->Play(aPainter, QRectF(l, t, r - l, b - t));
    OdemkniMetafile(m);
    return;
  }
  tObrazek* o = DejObrazekAZamkni(false, nullptr, {});
  if (o && o->JePlatny()) {
    UpravTRectNaPomerStran(l, t, r, b, o->Width(), o->Height(), aZarovnaniX, aZarovnaniY);
    o->DrawToDc(aPainter, QRect(l, t, r - l, b - t));
  }
  OdemkniObrazek(o);
}
