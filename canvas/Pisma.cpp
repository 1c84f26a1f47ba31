/*
 * Finds fonts through fontconfig, reads their design metrics and turns a wanted line height into a
 * QFont. FillData lists the faces without opening their files; GetMetrics reads a face's file when
 * it is first asked for and keeps the result. tPainterFont::Handle joins the two: it settles the
 * family, takes its metrics, derives the font size from them and keeps the font until a setter
 * changes something it depends on. Font matches and metrics are cached under separate mutexes, and
 * the metrics are keyed by a hash of name, weight, stretch and style.
 */
#include "canvas/Pisma.h"

#include <fontconfig/fontconfig.h>

#include <cmath>

#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>

#include "canvas/Zarizeni.h"

// --- lookup3 ---

namespace {

// k must lie within 1..31, as a shift by 32 is undefined.
inline uint32_t Rot(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Stirs a block of 12 bytes into the state. The order of steps and the rotations belong to
// lookup3; changing one changes the hashes.
inline void Mix(uint32_t& a, uint32_t& b, uint32_t& c) {
  a -= c; a ^= Rot(c, 4);  c += b;
  b -= a; b ^= Rot(a, 6);  a += c;
  c -= b; c ^= Rot(b, 8);  b += a;
  a -= c; a ^= Rot(c, 16); c += b;
  b -= a; b ^= Rot(a, 19); a += c;
  c -= b; c ^= Rot(b, 4);  b += a;
}

inline void Final(uint32_t& a, uint32_t& b, uint32_t& c) {
  c ^= b; c -= Rot(b, 14);
  a ^= c; a -= Rot(c, 11);
  b ^= a; b -= Rot(a, 25);
  c ^= b; c -= Rot(b, 16);
  a ^= c; a -= Rot(c, 4);
  b ^= a; b -= Rot(a, 14);
  c ^= b; c -= Rot(b, 24);
}

}  // namespace

// Takes 12 bytes at a time into three words, then the rest. aPocatek lets one hash continue
// another, which is how GetHashCode chains its fields.
uint32_t HashLittle(const void* aData, size_t aDelka, uint32_t aPocatek) {
  const auto* k = static_cast<const uint8_t*>(aData);
  uint32_t a, b, c;
  a = b = c = 0xdeadbeef + static_cast<uint32_t>(aDelka) + aPocatek;
  // Built from single bytes, so the data need not be aligned and the result does not depend on the
  // machine's byte order.
  auto slovo = [&](size_t i) {
    return uint32_t{k[i]} | (uint32_t{k[i + 1]} << 8) | (uint32_t{k[i + 2]} << 16) |
           (uint32_t{k[i + 3]} << 24);
  };
  // Strictly more than 12: the last full block is left for the switch and Final. Of 24 bytes, 12
  // go through Mix and 12 remain.
  while (aDelka > 12) {
    a += slovo(0);
    b += slovo(4);
    c += slovo(8);
    Mix(a, b, c);
    aDelka -= 12;
    k += 12;
  }
  // Falls through from the last byte to the first: with 5 left, k[4] goes to b and k[3] to k[0] to
  // a.
  switch (aDelka) {
    case 12: c += uint32_t{k[11]} << 24; [[fallthrough]];
    case 11: c += uint32_t{k[10]} << 16; [[fallthrough]];
    case 10: c += uint32_t{k[9]} << 8; [[fallthrough]];
    case 9: c += k[8]; [[fallthrough]];
    case 8: b += uint32_t{k[7]} << 24; [[fallthrough]];
    case 7: b += uint32_t{k[6]} << 16; [[fallthrough]];
    case 6: b += uint32_t{k[5]} << 8; [[fallthrough]];
    case 5: b += k[4]; [[fallthrough]];
    case 4: a += uint32_t{k[3]} << 24; [[fallthrough]];
    case 3: a += uint32_t{k[2]} << 16; [[fallthrough]];
    case 2: a += uint32_t{k[1]} << 8; [[fallthrough]];
    case 1: a += k[0]; break;
    // Reached only for empty input, since the loop leaves 1 to 12 bytes of anything longer.
    case 0: return c;
  }
  Final(a, b, c);
  return c;
}

// --- keys ---

tPainterFontProperties tPainterFontProperties::Create(const QString& aName, Integer aWeight,
                                                      Integer aStretch, Integer aStyle) {
  // The upper-case name serves as the key, while the spelling given is kept for showing and
  // mapping.
  return {aName.toUpper(), aName, aWeight, aStretch, aStyle};
}

void tPainterFontProperties::Clear() { *this = tPainterFontProperties{}; }

bool tPainterFontPropertiesComparer::Equals(const tPainterFontProperties& a,
                                            const tPainterFontProperties& b) {
  // NameOrig takes no part, so different spellings of a name find the same face.
  return a.Weight == b.Weight && a.Stretch == b.Stretch && a.Style == b.Style &&
         a.Name.compare(b.Name, Qt::CaseInsensitive) == 0;
}

uint32_t tPainterFontPropertiesComparer::GetHashCode(const tPainterFontProperties& a) {
  // Equal keys must hash alike, and names compare ignoring case.
  const QString jmeno = a.Name.toUpper();
  // size() counts UTF-16 units of two bytes, hence the doubling.
  uint32_t h = HashLittle(jmeno.utf16(), static_cast<size_t>(jmeno.size()) * 2, 0);
  h = HashLittle(&a.Weight, 4, h);
  h = HashLittle(&a.Stretch, 4, h);
  return HashLittle(&a.Style, 4, h);
}

// --- metrics ---

void tPainterFontMetrics::ComputeOtherData() {
  // The line gap counts as lying above the ascent, so the offsets below, measured from the top of
  // the line as fractions of its height, begin with lineGap + ascent.
  TotalDesignUnits = lineGap + ascent + descent;
  // Without an em size there is nothing to divide by, so neutral ratios are set.
  if (designUnitsPerEm == 0) {
    TotalHeight = 1.0f;
    CoefficientForCapHeight = 1.0f;
    OffsetForCapHeight = 0;
    OffsetForBaseline = 0.5f;
    OffsetForMiddle = 0;
    return;
  }
  const double celkem = TotalDesignUnits;
  TotalHeight = static_cast<Single>(celkem / designUnitsPerEm);
  // A negative line gap can bring the total to zero or below, which must not be divided by either.
  if (capHeight != 0 && TotalDesignUnits > 0) {
    CoefficientForCapHeight = static_cast<Single>(capHeight / celkem);
    OffsetForCapHeight = static_cast<Single>((lineGap + ascent - capHeight) / celkem);
    // The middle is half the height of the capitals above the baseline, not half the line.
    OffsetForMiddle = static_cast<Single>((lineGap + ascent - capHeight / 2.0) / celkem);
  } else {
    CoefficientForCapHeight = 1.0f;
    OffsetForCapHeight = 0;
    OffsetForMiddle = 0;
  }
  OffsetForBaseline = TotalDesignUnits > 0 ? static_cast<Single>((lineGap + ascent) / celkem) : 0.5f;
}

void tPainterFontMetrics::Clear() {
  *this = tPainterFontMetrics{};
  designUnitsPerEm = 1024;
  ascent = 768;
  descent = 256;
  capHeight = 600;
  xHeight = 400;
  ComputeOtherData();
}

tPainterFontMetrics tPainterFontMetrics::Create(Word aUnitsPerEm, Word aAscent, Word aDescent,
                                                SmallInt aLineGap, Word aCapHeight, Word aXHeight,
                                                Integer aWeight, Integer aStretch, Integer aStyle) {
  tPainterFontMetrics m;
  m.designUnitsPerEm = aUnitsPerEm;
  m.ascent = aAscent;
  m.descent = aDescent;
  m.lineGap = aLineGap;
  m.capHeight = aCapHeight;
  m.xHeight = aXHeight;
  m.RealWeight = aWeight;
  m.RealStretch = aStretch;
  m.RealStyle = aStyle;
  // Has to come last, as the ratios are worked out from the fields set above. FileName stays empty
  // for the caller to fill.
  m.ComputeOtherData();
  return m;
}

// --- fontconfig ---

namespace {

// Fontconfig has its own scale of weights, where regular is 80 and bold 200; these become 400 and
// 700. A weight it can't convert counts as regular.
Integer VahaZFc(int aFcVaha) {
  const double v = FcWeightToOpenTypeDouble(aFcVaha);
  return v > 0 ? static_cast<Integer>(std::nearbyint(v)) : 400;
}

// Picks the class with the nearest percentage: 90 is 3 from 87 and 10 from 100, so it gives class
// 4. On a tie the narrower one stays, as 81 gives class 3.
Integer SirkaZFc(int aFcSirka) {
  static const int kSirky[] = {50, 63, 75, 87, 100, 113, 125, 150, 200};
  Integer nejlepsi = 5;
  int rozdil = 1 << 30;
  for (int i = 0; i < 9; ++i) {
    if (std::abs(kSirky[i] - aFcSirka) < rozdil) {
      rozdil = std::abs(kSirky[i] - aFcSirka);
      nejlepsi = i + 1;
    }
  }
  return nejlepsi;
}

Integer StylZFc(int aFcSklon) {
  if (aFcSklon == FC_SLANT_ITALIC) return 2;
  if (aFcSklon == FC_SLANT_OBLIQUE) return 1;
  return 0;
}

int FcVaha(Integer aVaha) { return FcWeightFromOpenType(aVaha); }

// Owns the pattern and destroys it on leaving the scope. It must not be copied, or the pattern
// would be destroyed twice.
struct tFcVzor {
  FcPattern* p;
  ~tFcVzor() {
    if (p) FcPatternDestroy(p);
  }
};

// Reads the first value only; a missing one, or one that is no number, gives aVychozi.
int DejInt(FcPattern* p, const char* aObjekt, int aVychozi) {
  int v;
  return FcPatternGetInteger(p, aObjekt, 0, &v) == FcResultMatch ? v : aVychozi;
}

// The string belongs to the pattern, and fromUtf8 copies it, so the result may outlive the
// pattern.
QString DejRetezec(FcPattern* p, const char* aObjekt) {
  FcChar8* s = nullptr;
  return FcPatternGetString(p, aObjekt, 0, &s) == FcResultMatch
             ? QString::fromUtf8(reinterpret_cast<const char*>(s))
             : QString();
}

// Design metrics read from the font file itself; loaded at the em size they come in
// design units.
tPainterFontMetrics MetrikyZeSouboru(const QString& aSoubor, Integer aVaha, Integer aSirka,
                                     Integer aStyl) {
  QRawFont f(aSoubor, 1000, QFont::PreferNoHinting);
  // An unreadable file gives metrics with TotalHeight 0, for which Handle uses the line height
  // itself as the font size.
  if (!f.isValid()) return {};
  const int em = f.unitsPerEm() > 0 ? static_cast<int>(f.unitsPerEm()) : 1000;
  // The size of 1000 served only to open the file; with a font of 2048 units per em the size
  // becomes 2048 and a pixel equals a unit.
  f.setPixelSize(em);
  // Keeps the rounded value within what a Word can hold.
  auto w = [](qreal v) { return static_cast<Word>(std::clamp<qreal>(std::nearbyint(v), 0, 65535)); };
  return tPainterFontMetrics::Create(static_cast<Word>(em), w(f.ascent()), w(f.descent()),
                                     static_cast<SmallInt>(std::nearbyint(f.leading())),
                                     w(f.capHeight()), w(f.xHeight()), aVaha, aSirka, aStyl);
}

}  // namespace

tPainterFontData::tPainterFontData() { FillData(); }

void tPainterFontData::ClearData() {
  {
    const std::lock_guard zamek(fDataZamek);
    fData.clear();
  }
  // The families and fHasCollection are read elsewhere without a lock, so clearing or refilling
  // needs that no other thread is asking meanwhile.
  fFamilies.clear();
  {
    const std::lock_guard zamek(fShodyZamek);
    fShody.clear();
  }
  fHasCollection = false;
}

void tPainterFontData::FillData() {
  ClearData();
  // On failure the collection stays empty and GetMetrics answers false.
  if (!FcInit()) return;
  tFcVzor vzor{FcPatternCreate()};
  FcObjectSet* objekty =
      FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, FC_WIDTH, FC_SLANT, FC_FILE, FC_INDEX, nullptr);
  // An empty pattern matches every font. The listed patterns carry just the properties named in
  // the object set, so one read below must be named there.
  FcFontSet* sada = FcFontList(nullptr, vzor.p, objekty);
  FcObjectSetDestroy(objekty);
  if (!sada) return;
  fHasCollection = true;
  for (int i = 0; i < sada->nfont; ++i) {
    FcPattern* f = sada->fonts[i];
    const QString rodina = DejRetezec(f, FC_FAMILY);
    if (rodina.isEmpty()) continue;
    fFamilies.insert(rodina.toUpper(), rodina);
    const Integer vaha = VahaZFc(DejInt(f, FC_WEIGHT, FC_WEIGHT_REGULAR));
    const Integer sirka = SirkaZFc(DejInt(f, FC_WIDTH, FC_WIDTH_NORMAL));
    const Integer styl = StylZFc(DejInt(f, FC_SLANT, FC_SLANT_ROMAN));
    tRez rez;
    rez.Metriky.RealWeight = vaha;
    rez.Metriky.RealStretch = sirka;
    rez.Metriky.RealStyle = styl;
    // The path is kept for Metriky, which opens the file later; until then Precteno stays false
    // and the design values are empty.
    rez.Metriky.FileName = DejRetezec(f, FC_FILE).trimmed();
    const std::lock_guard zamek(fDataZamek);
    // Of faces with the same key the one listed last remains.
    fData[tPainterFontProperties::Create(rodina, vaha, sirka, styl)] = rez;
  }
  FcFontSetDestroy(sada);
}

bool tPainterFontData::FontExists(const QString& aName) const {
  return fFamilies.contains(aName.toUpper());
}

void tPainterFontData::GetGdiFontData(const QString& aName, bool aBold, bool aItalic,
                                      QString& aFamily, Integer& aWeight, Integer& aStretch,
                                      Integer& aStyle, bool& aFound) const {
  // The answer for the case without a match is set first, so that the early returns below can
  // leave it as it is.
  aFamily = QStringLiteral("Arial");
  aWeight = aBold ? 700 : 400;
  aStretch = 5;
  aStyle = aItalic ? 2 : 0;
  aFound = false;
  // Just the first 31 characters are matched and cached, so longer names that agree in them share
  // one answer.
  const QString jmeno = aName.left(31);
  // Arial in bold gives "ArialB-". The ending is two characters long in every case, so different
  // questions can't run together.
  const QString klic = jmeno + (aBold ? u'B' : u'-') + (aItalic ? u'I' : u'-');
  {
    const std::lock_guard zamek(fShodyZamek);
    if (const auto i = fShody.constFind(klic); i != fShody.cend()) {
      aFamily = i->Family;
      aWeight = i->Weight;
      aStretch = i->Stretch;
      aStyle = i->Style;
      aFound = i->Found;
      return;
    }
  }
  // Its destructor stores whatever the outputs hold when the method ends, so a failed match is
  // remembered as well and not asked again. It is declared after the lookup so that a hit is not
  // written back.
  struct tZapis {
    const tPainterFontData& Data;
    const QString& Klic;
    QString& Family;
    Integer &Weight, &Stretch, &Style;
    bool& Found;
    ~tZapis() {
      const std::lock_guard zamek(Data.fShodyZamek);
      Data.fShody.insert(Klic, {Family, Weight, Stretch, Style, Found});
    }
  } zapis{*this, klic, aFamily, aWeight, aStretch, aStyle, aFound};
  if (!FcInit()) return;
  tFcVzor vzor{FcPatternCreate()};
  FcPatternAddString(vzor.p, FC_FAMILY, reinterpret_cast<const FcChar8*>(jmeno.toUtf8().constData()));
  FcPatternAddInteger(vzor.p, FC_WEIGHT, FcVaha(aWeight));
  FcPatternAddInteger(vzor.p, FC_SLANT, aItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // FcFontMatch expects both substitutions to have been applied to the pattern, the
  // configuration's before the defaults.
  FcConfigSubstitute(nullptr, vzor.p, FcMatchPattern);
  FcDefaultSubstitute(vzor.p);
  FcResult r;
  tFcVzor shoda{FcFontMatch(nullptr, vzor.p, &r)};
  if (!shoda.p) return;
  const QString rodina = DejRetezec(shoda.p, FC_FAMILY);
  aFamily = rodina.isEmpty() ? aName : rodina;
  // The fallback is worked out from the weight asked for, before aWeight is overwritten.
  aWeight = VahaZFc(DejInt(shoda.p, FC_WEIGHT, FcVaha(aWeight)));
  aStretch = SirkaZFc(DejInt(shoda.p, FC_WIDTH, FC_WIDTH_NORMAL));
  aStyle = StylZFc(DejInt(shoda.p, FC_SLANT, FC_SLANT_ROMAN));
  // Found means that fontconfig offered some font, which may be of another family; a caller who
  // needs this very name compares aFamily, as GetMetrics does.
  aFound = true;
}

bool tPainterFontData::FontExistsInGdi(const QString& aName, QString& aUseName) const {
  Integer w, s, st;
  bool nalezeno;
  GetGdiFontData(aName, false, false, aUseName, w, s, st, nalezeno);
  return nalezeno;
}

const tPainterFontMetrics& tPainterFontData::Metriky(tRez& aRez) {
  if (!aRez.Precteno) {
    // A reference into aRez, so the file name has to be carried over before the assignment below
    // replaces what it refers to.
    const tPainterFontMetrics& m = aRez.Metriky;
    tPainterFontMetrics zeSouboru = MetrikyZeSouboru(m.FileName, m.RealWeight, m.RealStretch, m.RealStyle);
    zeSouboru.FileName = m.FileName;
    aRez.Metriky = zeSouboru;
    // Set even when the file could not be read, so that it is not tried again at each text.
    aRez.Precteno = true;
  }
  return aRez.Metriky;
}

bool tPainterFontData::GetMetrics(const QString& aName, Integer aWeight, Integer aStretch,
                                  Integer aStyle, tPainterFontMetrics& aMetrics) {
  aMetrics.Clear();
  if (aName.isEmpty() || !fHasCollection) return false;
  const auto klic = tPainterFontProperties::Create(aName, aWeight, aStretch, aStyle);
  {
    const std::lock_guard zamek(fDataZamek);
    if (auto it = fData.find(klic); it != fData.end()) {
      aMetrics = Metriky(it->second);
      return true;
    }
  }
  if (!FontExists(aName)) return false;
  // The family's nearest face stands in, stored under the key asked for.
  QString rodina;
  Integer w, s, st;
  bool nalezeno;
  // The match knows only bold or not and italic or not: a weight of 500 asks for regular, 600 for
  // bold, and oblique asks for italic.
  GetGdiFontData(aName, aWeight >= 600, aStyle != 0, rodina, w, s, st, nalezeno);
  // A substitute from another family is refused, as its metrics would be kept under the wrong
  // name.
  if (!nalezeno || rodina.compare(aName, Qt::CaseInsensitive) != 0) return false;
  // Taken anew, since the lock was let go while fontconfig searched.
  const std::lock_guard zamek(fDataZamek);
  for (auto& [k, rez] : fData) {
    if (k.Name == klic.Name && k.Weight == w && k.Stretch == s && k.Style == st) {
      aMetrics = Metriky(rez);
      // Inserting may rehash the map and invalidate the loop's iterators, so the method returns at
      // once; rez itself stays valid. Copying after Metriky spares the new entry a second reading
      // of the file.
      fData[klic] = rez;
      return true;
    }
  }
  return false;
}

void tPainterFontData::PrepareFontFilesMapping(QHash<QString, QString>& aDest) const {
  aDest.clear();
  const std::lock_guard zamek(fDataZamek);
  for (const auto& [k, rez] : fData) {
    const QString soubor = QFileInfo(rez.Metriky.FileName).fileName().toUpper();
    if (!aDest.contains(soubor)) aDest.insert(soubor, k.NameOrig);
  }
}

// --- font ---

QPaintDevice* PainterTextDevice() {
  // Built at the first call and kept to the end of the program, so the pointer stays valid. 72
  // dots per inch over 0.0254 m make about 2835 per metre.
  static QImage zarizeni = [] {
    QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
    i.setDotsPerMeterX(2835);  // 72 dpi
    i.setDotsPerMeterY(2835);
    return i;
  }();
  return &zarizeni;
}

QFont PismoVCelychPixelech(const QFont& aPismo) {
  QFont f = aPismo;
  // Rounding to hundredths first matters near a half: 10.496 becomes 10.50 and then 11, where
  // rounding at once would give 10. A font sized in pixels reports -1 and comes back unchanged.
  const int pixelu = qRound(std::floor(aPismo.pointSizeF() * 100 + 0.5) / 100);
  if (pixelu >= 1) f.setPixelSize(pixelu);
  return f;
}

tPainterFont::tPainterFont() {
  const QFont vychozi = QGuiApplication::font();
  FName = vychozi.family();
  // QFontInfo gives the size in pixels even where the default font is set in points.
  const QFontInfo info(vychozi);
  FHeight = static_cast<Single>(info.pixelSize());
  FBold = vychozi.bold();
  FItalic = vychozi.italic();
}

const QFont& tPainterFont::Handle() {
  if (FHandle) return *FHandle;
  tPainterFontData& data = GetPainterFontData();
  QString rodina = FName;
  Integer vaha = FBold ? 700 : 400, sirka = 5, styl = FItalic ? 2 : 0;
  // A known family keeps the style asked for; an unknown one takes both family and style from the
  // match.
  if (!data.FontExists(FName)) {
    bool nalezeno;
    data.GetGdiFontData(FName, FBold, FItalic, rodina, vaha, sirka, styl, nalezeno);
  }
  if (data.GetMetrics(rodina, vaha, sirka, styl, FMetrics)) {
    // Has to be set before EmSize is called below. A total of 1200 units on an em of 1000 gives
    // 1.2, so a line of 24 needs a font size of 20.
    FEmHeight = FMetrics.TotalHeight > 0 ? FMetrics.TotalHeight : 0;
    const double celkem = FMetrics.ascent + FMetrics.descent + FMetrics.lineGap;
    FBaseline = celkem > 0 ? static_cast<Single>((FMetrics.ascent + FMetrics.lineGap) / celkem) : 0.8f;
  } else {
    // With no metrics EmSize returns the height unchanged.
    FEmHeight = 0;
    FBaseline = 0.8f;
    FMetrics.Clear();
  }
  // Percentages for stretch classes 1 to 9, so class 5 reads element 4, which is 100.
  static const int kRoztazeni[] = {50, 62, 75, 87, 100, 112, 125, 150, 200};
  QFont f(rodina);
  // Pixel sizes are whole numbers; texts are laid out against a 72 dpi reference
  // (PainterTextDevice), where a point is a pixel.
  f.setPointSizeF(std::max(EmSize(FHeight), 0.01));
  f.setWeight(static_cast<QFont::Weight>(std::clamp(vaha, 100, 900)));
  f.setStyle(styl == 2 ? QFont::StyleItalic : styl == 1 ? QFont::StyleOblique : QFont::StyleNormal);
  f.setStretch(kRoztazeni[std::clamp(sirka, 1, 9) - 1]);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(true);
  FHandle = f;
  return *FHandle;
}

QFont tPainterFont::HandleOfHeight(Single aHeight) {
  // Handle also sets FEmHeight, which EmSize needs. The change is made to a copy, so the font kept
  // and FHeight stay as they were.
  QFont f = Handle();
  f.setPointSizeF(std::max(EmSize(aHeight), 0.01));
  return f;
}

void tPainterFont::SetHeight(Single aHeight) {
  // A difference too small to matter keeps the font already built, though the new height is still
  // noted.
  if (std::abs(aHeight - FHeight) > 0.00001f) FHandle.reset();
  FHeight = aHeight;
}

void tPainterFont::SetName(const QString& aName) {
  // A change of case alone names the same family, so the font is kept.
  if (aName.compare(FName, Qt::CaseInsensitive) != 0) FHandle.reset();
  FName = aName;
}

void tPainterFont::SetStyle(bool aBold, bool aItalic) {
  if (aBold != FBold || aItalic != FItalic) FHandle.reset();
  FBold = aBold;
  FItalic = aItalic;
}

void tPainterFont::Assign(const tPainterFont& aSource) {
  // Through the setters: a font built for other settings must not survive the copy.
  SetHeight(aSource.FHeight);
  SetName(aSource.FName);
  // The source's built font is not taken over; where a setting differed, Handle builds a new one
  // at the next use.
  SetStyle(aSource.FBold, aSource.FItalic);
}
