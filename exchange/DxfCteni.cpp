/*
 * Turns the bytes of a DXF file, text or binary, into a stream of typed group-code pairs and
 * creates entities from record names. Vytvor picks the reader by the file's first bytes; each
 * ReadNextValue then replaces the current pair, whose type follows from the group code, and the
 * ValueAs methods convert that one pair on demand. Text values are views into the file data or a
 * reader's buffer, so they hold only until the next read. ReadWholeObject drives an object's
 * ProcessValue and pushes the next record's opening pair back for the caller.
 */
#include "exchange/DxfCteni.h"

#include "core/Format.h"
#include "core/PixelyBarvy.h"
#include "exchange/Dxf.h"
#include "exchange/DxfBloky.h"
#include "exchange/DxfCary.h"
#include "exchange/DxfHladiny.h"
#include "exchange/DxfLomenice.h"
#include "exchange/DxfMtext.h"
#include "exchange/DxfOblouky.h"
#include "exchange/DxfSit.h"
#include "exchange/DxfSrafovani.h"
#include "exchange/DxfText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The length is given explicitly because the sentinel ends in a zero byte, at which a view made
// from the bare literal would stop: 18 letters and spaces, CR, LF, 0x1A and 0x00 make 22.
const std::string_view DxfBinarniZnacka("AutoCAD Binary DXF\r\n\x1a\0", 22);

namespace {

// Only spaces are cut; tabs in a text file never get this far, as CtiRadek drops control bytes.
std::string_view Orizni(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Decimal integer with surrounding spaces and a sign; false for anything else.
bool CtiCele(std::string_view s, Int64& aHodnota) {
  s = Orizni(s);
  // std::from_chars does not accept a leading plus, so it is removed beforehand.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  // Group codes and counts are short: digit by digit, without the general parser.
  const size_t znamenko = !s.empty() && s.front() == '-' ? 1 : 0;
  // Eighteen digits always fit into 64 bits, so the loop needs no overflow test. Longer numbers,
  // empty text and text with a foreign character go on to from_chars, which reports overflow
  // itself.
  if (s.size() > znamenko && s.size() - znamenko <= 18) {
    Int64 v = 0;
    size_t j = znamenko;
    for (; j < s.size(); ++j) {
      // The subtraction is unsigned, so characters below '0' wrap round to huge numbers and one
      // comparison rejects everything that is not a digit.
      const unsigned cislice = static_cast<unsigned char>(s[j]) - unsigned('0');
      if (cislice > 9) break;
      v = v * 10 + cislice;
    }
    if (j == s.size()) {
      aHodnota = znamenko ? -v : v;
      return true;
    }
  }
  // The whole text must be used up. For "12a" the result is false although aHodnota already holds
  // 12, which is why callers put in their own 0 after a failure.
  const auto [konec, chyba] = std::from_chars(s.data(), s.data() + s.size(), aHodnota);
  return chyba == std::errc() && konec == s.data() + s.size() && !s.empty();
}

bool CtiCislo(std::string_view s, Double& aHodnota) {
  s = Orizni(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  // Unlike the C library's parsers, from_chars ignores the locale, so the decimal separator is a
  // point on every system. It also accepts "inf" and "nan", which ValueAsInt64 has to catch.
  const auto [konec, chyba] = std::from_chars(s.data(), s.data() + s.size(), aHodnota);
  return chyba == std::errc() && konec == s.data() + s.size() && !s.empty();
}

// Group code set once the text data has run out. It must not be 0, or ReadWholeObject would take
// the end for the start of another record and push it back.
constexpr SmallInt KodZaKoncem = 10000;

// Read data leaves memory in steps of this size, keeping the last megabyte: values in
// hand (and a pair pushed back) stay where they are.
constexpr std::ptrdiff_t KrokUvolneniPrectenych = 8 << 20;
constexpr std::ptrdiff_t RezervaPredCtenim = 1 << 20;

uintptr_t VelikostStrankyDxf() { return static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE)); }

}  // namespace

namespace {

// The limits rise from line to line, so each test needs only its upper bound: code 40 fails the
// test for 9 and passes the one for 59, giving Cislo. The tests written with < cover the gaps
// between ranges, such as 80 to 89. A new range has to go in at its place in this order.
constexpr tDxfTypHodnoty TypPodleKodu(Integer k) {
  using T = tDxfTypHodnoty;
  if (k < 0) return T::Jedna;
  if (k <= 9) return T::Text;
  if (k <= 59) return T::Cislo;
  if (k <= 79) return T::Cele;
  if (k < 90) return T::Jedna;
  if (k <= 99) return T::Cele;
  if (k == 100 || k == 101 || k == 102 || k == 105) return T::Text;
  if (k < 110) return T::Jedna;
  if (k <= 149) return T::Cislo;
  if (k < 160) return T::Jedna;
  if (k <= 169) return T::Cele64;
  if (k <= 179) return T::Cele;
  if (k < 210) return T::Jedna;
  if (k <= 239) return T::Cislo;
  if (k < 270) return T::Jedna;
  if (k <= 289) return T::Cele;
  if (k <= 299) return T::Logicka;
  if (k <= 309) return T::Text;
  if (k <= 319) return T::Bajty;
  if (k <= 369) return T::Text;
  if (k <= 389) return T::Cele;
  if (k <= 399) return T::Text;
  if (k <= 409) return T::Cele;
  if (k <= 419) return T::Text;
  if (k <= 429) return T::Cele;
  if (k <= 439) return T::Text;
  if (k <= 459) return T::Cele;
  if (k <= 469) return T::Cislo;
  if (k <= 481) return T::Text;
  if (k == 999) return T::Text;
  if (k < 1000) return T::Jedna;
  if (k <= 1009) return T::Text;
  if (k <= 1059) return T::Cislo;
  if (k <= 1071) return T::Cele;
  return T::Jedna;
}

// Codes past the last range are all of one kind.
constexpr Integer PocetKoduSTypem = 1072;

}  // namespace

tDxfTypHodnoty TypHodnotyDxf(Integer k) {
  // Every pair asks: the answer of the ranges above, looked up.
  static constexpr auto tabulka = [] {
    std::array<tDxfTypHodnoty, PocetKoduSTypem> t{};
    for (Integer i = 0; i < PocetKoduSTypem; ++i) t[static_cast<size_t>(i)] = TypPodleKodu(i);
    return t;
  }();
  // Codes come from the file and may be negative or as large as 32767, so the bounds are checked
  // before indexing; outside the table the answer is Jedna, as in TypPodleKodu.
  return k >= 0 && k < PocetKoduSTypem ? tabulka[static_cast<size_t>(k)] : tDxfTypHodnoty::Jedna;
}

tDxfReader::tDxfReader(std::span<const char> aData, tDxf* aDxf)
    : fZdroj(aData.data()), fZacatek(aData.data()), fKonec(aData.data() + aData.size()), fDxf(aDxf) {}

void tDxfReader::UvolnujPrectene() {
  const uintptr_t stranka = VelikostStrankyDxf();
  // The start is rounded up to a whole page, since madvise works on pages and the first one may
  // also hold bytes from before the data. With 4096-byte pages, 0x1010 becomes 0x2000. The mask
  // relies on the page size being a power of two.
  fUvolnenoDo = reinterpret_cast<const char*>((reinterpret_cast<uintptr_t>(fZacatek) + stranka - 1) & ~(stranka - 1));
  fDalsiUvolneni = fZacatek + KrokUvolneniPrectenych;
}

void tDxfReader::UvolniPrectene() {
  // The next check is scheduled first, so that the early returns below also wait another full step
  // instead of being tried again at every pair.
  fDalsiUvolneni = fZdroj + KrokUvolneniPrectenych;
  if (fZdroj - fZacatek <= RezervaPredCtenim) return;
  const uintptr_t stranka = VelikostStrankyDxf();
  // Rounded down, so the page holding the start of the reserve stays. With data starting on a page
  // boundary and reading at 8 MB, the first 7 MB go; at 16 MB it is the range from 7 to 15 MB.
  const char* po = reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(fZdroj - RezervaPredCtenim) & ~(stranka - 1));
  // MADV_DONTNEED discards the pages at once. That suits only memory mapped from a file, which is
  // read in again when touched; ordinary allocated memory would come back as zeros.
  if (po <= fUvolnenoDo) return;
  ::madvise(const_cast<char*>(fUvolnenoDo), static_cast<size_t>(po - fUvolnenoDo), MADV_DONTNEED);
  fUvolnenoDo = po;
}

std::unique_ptr<tDxfReader> tDxfReader::Vytvor(std::span<const char> aData, tDxf* aDxf) {
  // The size test must come first, as it keeps memcmp inside data shorter than the sentinel.
  if (aData.size() >= DxfBinarniZnacka.size() &&
      std::memcmp(aData.data(), DxfBinarniZnacka.data(), DxfBinarniZnacka.size()) == 0)
    return std::make_unique<tDxfBinaryReader>(aData, aDxf);
  return std::make_unique<tDxfAsciiReader>(aData, aDxf);
}

// Uses fDxf without a check, so a reader whose text gets decoded needs a drawing.
QString tDxfReader::Dekoduj(std::string_view aBajty) const { return fDxf->Header.Dekoduj(aBajty); }

QString tDxfReader::ValueAsString() const {
  switch (fTyp) {
    case tDxfTypHodnoty::Text:
      return Dekoduj(fText);
    case tDxfTypHodnoty::Bajty:
      // Binary data comes out as upper-case hexadecimal, two digits a byte: bytes 0x0A 0xFF give
      // "0AFF".
      return QString::fromLatin1(QByteArray(fText.data(), static_cast<qsizetype>(fText.size())).toHex().toUpper());
    case tDxfTypHodnoty::Cislo:
      return FloatToStr(fCislo, FormatCiselInvariantni);
    default:
      return QString::number(fCele);
  }
}

// The comparison is exact, with regard to case and without trimming, so "LINE " is not "LINE".
Boolean tDxfReader::ValueIs(std::string_view aText) const { return fTyp == tDxfTypHodnoty::Text && fText == aText; }

Double tDxfReader::ValueAsDouble() const {
  if (fTyp == tDxfTypHodnoty::Cislo) return fCislo;
  if (fTyp == tDxfTypHodnoty::Text || fTyp == tDxfTypHodnoty::Bajty) {
    Double d = 0;
    return CtiCislo(fText, d) ? d : 0;
  }
  return static_cast<Double>(fCele);
}

Int64 tDxfReader::ValueAsInt64() const {
  // Rounds to the nearest whole number, in the default mode with halves going to the even one: 2.5
  // gives 2 and 3.5 gives 4. Infinity, NaN and anything from 9e18 up give 0, because converting a
  // double beyond the Int64 range is undefined.
  if (fTyp == tDxfTypHodnoty::Cislo) return std::isfinite(fCislo) && std::abs(fCislo) < 9e18 ? static_cast<Int64>(std::nearbyint(fCislo)) : 0;
  if (fTyp == tDxfTypHodnoty::Text || fTyp == tDxfTypHodnoty::Bajty) {
    Int64 i = 0;
    return CtiCele(fText, i) ? i : 0;
  }
  return fCele;
}

Integer tDxfReader::ValueAsInteger() const { return static_cast<Integer>(ValueAsInt64()); }

TColor tDxfReader::ValueAsTrueColor() const {
  // Red and blue change places: 0x00FF8000 becomes 0x000080FF.
  return static_cast<TColor>(ProhodRB(static_cast<uint32_t>(ValueAsInteger())));
}

uint64_t tDxfReader::ValueAsHandle() const {
  if (fTyp != tDxfTypHodnoty::Text) return 0;
  const std::string_view s = Orizni(fText);
  uint64_t h = 0;
  // With base 16, from_chars takes no prefix: "1F" gives 31, while "0x1F" stops at the x and so
  // yields 0.
  const auto [konec, chyba] = std::from_chars(s.data(), s.data() + s.size(), h, 16);
  return chyba == std::errc() && konec == s.data() + s.size() && !s.empty() ? h : 0;
}

tDxfLayer* tDxfReader::ValueAsLayer() {
  if (fTyp != tDxfTypHodnoty::Text) return fDxf->Layers.DejNeboVytvor(ValueAsString());
  // The cache is searched by the raw bytes, so a name met before costs neither decoding nor a new
  // string. It keeps plain pointers, so layers must not be removed from the drawing while this
  // reader is in use.
  if (const auto i = fHladiny.find(fText); i != fHladiny.end()) return i->second;
  tDxfLayer* h = fDxf->Layers.DejNeboVytvor(ValueAsString());
  // The key is a copy of the name, as fText changes with the next pair.
  fHladiny.emplace(fText, h);
  return h;
}

std::unique_ptr<tDxfEntity> tDxfReader::CreateEntity(tDxfObject* aParent) {
  if (fTyp != tDxfTypHodnoty::Text) return nullptr;
  const std::string_view n = fText;
  if (n == "LINE") return tDxfEntity::VytvorVeVykresu<tDxfLine>(aParent, fDxf);
  if (n == "CIRCLE") return tDxfEntity::VytvorVeVykresu<tDxfCircle>(aParent, fDxf);
  if (n == "ARC") return tDxfEntity::VytvorVeVykresu<tDxfArc>(aParent, fDxf);
  if (n == "ELLIPSE") return tDxfEntity::VytvorVeVykresu<tDxfEllipse>(aParent, fDxf);
  if (n == "SOLID") return tDxfEntity::VytvorVeVykresu<tDxfSolid>(aParent, fDxf);
  if (n == "POINT") return tDxfEntity::VytvorVeVykresu<tDxfPoint>(aParent, fDxf);
  if (n == "POLYLINE") return tDxfEntity::VytvorVeVykresu<tDxfPolyLine>(aParent, fDxf);
  if (n == "LWPOLYLINE") return tDxfEntity::VytvorVeVykresu<tDxfLwPolyLine>(aParent, fDxf);
  if (n == "INSERT") return tDxfEntity::VytvorVeVykresu<tDxfInsert>(aParent, fDxf);
  if (n == "DIMENSION") return tDxfEntity::VytvorVeVykresu<tDxfDimension>(aParent, fDxf);
  if (n == "3DFACE") return tDxfEntity::VytvorVeVykresu<tDxf3DFace>(aParent, fDxf);
  if (n == "TEXT") return tDxfEntity::VytvorVeVykresu<tDxfText>(aParent, fDxf);
  if (n == "MTEXT") return tDxfEntity::VytvorVeVykresu<tDxfMtext>(aParent, fDxf);
  if (n == "ATTRIB") return tDxfEntity::VytvorVeVykresu<tDxfAttrib>(aParent, fDxf);
  if (n == "ATTDEF") return tDxfEntity::VytvorVeVykresu<tDxfAttDef>(aParent, fDxf);
  if (n == "MESH") return tDxfEntity::VytvorVeVykresu<tDxfMesh>(aParent, fDxf);
  if (n == "SPLINE") return tDxfEntity::VytvorVeVykresu<tDxfSpline>(aParent, fDxf);
  if (n == "HATCH") return tDxfEntity::VytvorVeVykresu<tDxfHatch>(aParent, fDxf);
  // ENDSEC closes a section and is no entity, so it is not recorded as unknown. The result is
  // nullptr either way; a caller that must tell them apart has to look at the value.
  if (n != "ENDSEC") AddUnknownEntity(Dekoduj(n));
  return nullptr;
}

void tDxfReader::ReadWholeObject(tDxfObject& o) {
  Boolean predavat = true;
  do {
    // The pair is handled before the end is tested, because fEOF may be set together with a last
    // pair that is still valid. The closing group-0 pair is handed to o as well, unless a group
    // 101 came before it.
    ReadNextValue();
    if (fGroupCode == 101) predavat = false;
    if (predavat) o.ProcessValue(*this);
  } while (fGroupCode != 0 && !fEOF);
  // At the end of the data the code is not 0, so nothing is pushed back. A final "0, EOF" pair is,
  // and ReadNextValue hands it out again in spite of fEOF.
  if (fGroupCode == 0) Back();
}

std::string_view tDxfAsciiReader::CtiRadek(std::string& aBuffer) {
  const char* zacatek = fZdroj;
  const char* p = fZdroj;
  // The common line holds only printable bytes and stays a span of the file. Its end
  // is sought 16 bytes at a time.
#ifdef __SSE2__
  const __m128i ridici = _mm_set1_epi8(31);
  // SSE2 has no unsigned byte comparison: a byte is at most 31 exactly when its maximum with 31 is
  // 31. Bytes from 128 up, as in UTF-8, thus count as printable, and the lowest set bit of the
  // mask gives the first control byte.
  while (fKonec - p >= 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int maska = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(x, ridici), ridici));
    if (maska) {
      p += __builtin_ctz(static_cast<unsigned>(maska));
      break;
    }
    p += 16;
  }
  // Finishes the tail shorter than 16 bytes. If a control byte was already found there, the loop
  // stops at once.
  if (fKonec - p < 16)
#endif
    while (p < fKonec && static_cast<unsigned char>(*p) >= 32) ++p;
  std::string_view radek(zacatek, static_cast<size_t>(p - zacatek));
  if (p < fKonec && *p != '\r' && *p != '\n') {
    // Control bytes are dropped; Ctrl-Z ends the data.
    aBuffer.assign(zacatek, static_cast<size_t>(p - zacatek));
    // A line "AB", tab, "C" comes out as "ABC". The result then points into aBuffer, which is why
    // ReadNextValue uses separate buffers for the code and the value.
    while (p < fKonec && *p != '\r' && *p != '\n') {
      const unsigned char c = static_cast<unsigned char>(*p);
      if (c == 26) {
        fEOF = true;
        break;
      }
      if (c >= 32) aBuffer.push_back(static_cast<char>(c));
      ++p;
    }
    radek = aBuffer;
  }
  if (!fEOF) {
    if (p >= fKonec) {
      fEOF = true;
    } else if (*p == '\r') {
      ++p;
      // CR LF counts as one line end; taken as two, it would add an empty line and swap codes and
      // values from there on.
      if (p < fKonec && *p == '\n') ++p;
    } else {
      ++p;
    }
  }
  fZdroj = p;
  ++fCurrentLine;
  return radek;
}

void tDxfAsciiReader::ReadNextValue() {
  // Comes before the test of fEOF, so that a pushed-back last pair can still be fetched.
  if (fNemusiCist) {
    fNemusiCist = false;
    return;
  }
  if (fEOF) return;
  PredHodnotou();
  auto konec = [this] {
    fGroupCode = KodZaKoncem;
    fTyp = tDxfTypHodnoty::Text;
    fText = {};
  };
  // If the StrToInt below leaves by an exception, the flag stays set for GetCurrentLine; it is
  // cleared here when reading goes on.
  fChybnyKod = false;
  const std::string_view kod = Orizni(CtiRadek(fBufferKodu));
  const std::string_view hodnota = fEOF ? std::string_view() : CtiRadek(fBufferHodnoty);
  if (fEOF) return konec();
  Int64 k = 0;
  if (!CtiCele(kod, k) || k < -32768 || k > 32767) {
    // Both lines are read, so that reading goes on in step after a bad record; the
    // error names the code's line.
    fChybnyKod = true;
    k = StrToInt(QString::fromLatin1(kod.data(), static_cast<qsizetype>(kod.size())));
    fChybnyKod = false;
  }
  fGroupCode = static_cast<SmallInt>(k);
  fTyp = TypHodnotyDxf(fGroupCode);
  switch (fTyp) {
    case tDxfTypHodnoty::Text:
    case tDxfTypHodnoty::Bajty:
      // Hexadecimal binary data of a text file stays text.
      fTyp = tDxfTypHodnoty::Text;
      fText = hodnota;
      // The pair stays current although fEOF is set, so the caller still sees it.
      if (fGroupCode >= 0 && fGroupCode <= 9 && hodnota == "EOF") fEOF = true;
      break;
    case tDxfTypHodnoty::Cislo:
      if (!CtiCislo(hodnota, fCislo)) fCislo = 0;
      break;
    case tDxfTypHodnoty::Jedna:
      // Jedna is turned into a whole number 1 in both readers, so the ValueAs methods never meet
      // that type.
      fTyp = tDxfTypHodnoty::Cele;
      fCele = 1;
      break;
    default:
      if (!CtiCele(hodnota, fCele)) fCele = 0;
      // Only Cele is narrowed to Integer; Cele64 keeps its full width.
      if (fTyp == tDxfTypHodnoty::Cele) fCele = static_cast<Integer>(fCele);
      break;
  }
}

tDxfBinaryReader::tDxfBinaryReader(std::span<const char> aData, tDxf* aDxf) : tDxfReader(aData, aDxf) {
  // Skips the sentinel without checking for it: Vytvor has already found it there.
  fZdroj += DxfBinarniZnacka.size();
  // A file normally opens with group 0 and "SECTION". With two-byte codes the second byte is 0,
  // with one-byte codes it is already the letter S.
  Groupcode2B = fKonec - fZdroj > 2 && fZdroj[1] == 0;
  fEOF = fZdroj >= fKonec;
}

template <typename T>
T tDxfBinaryReader::Cti() {
  T v{};
  // With too few bytes left the value is 0 and the position moves to the end, which makes
  // ReadNextValue set fEOF.
  if (fKonec - fZdroj < static_cast<std::ptrdiff_t>(sizeof(T))) {
    fZdroj = fKonec;
    return v;
  }
  // Copied byte by byte because values lie in the file at arbitrary addresses, where a direct
  // access through a T pointer would be undefined.
  std::memcpy(&v, fZdroj, sizeof(T));
  fZdroj += sizeof(T);
  return v;
}

std::string_view tDxfBinaryReader::CtiText() {
  // Texts of a binary file are short (handles, names, markers): a plain loop beats a
  // call per text.
  const char* konec = fZdroj;
  while (konec < fKonec && *konec) ++konec;
  std::string_view s(fZdroj, static_cast<size_t>(konec - fZdroj));
  // Steps over the closing zero; a text that lacks one reaches to the end of the data.
  fZdroj = konec < fKonec ? konec + 1 : fKonec;
  return s;
}

void tDxfBinaryReader::ReadNextValue() {
  if (fNemusiCist) {
    fNemusiCist = false;
    return;
  }
  if (fEOF) return;
  PredHodnotou();
  if (Groupcode2B) {
    fGroupCode = Cti<int16_t>();
  } else {
    const uint8_t b = Cti<uint8_t>();
    // In the one-byte form 255 announces a two-byte code: FF E9 03 is group 1001.
    fGroupCode = b == 255 ? Cti<int16_t>() : b;
  }
  fTyp = TypHodnotyDxf(fGroupCode);
  switch (fTyp) {
    case tDxfTypHodnoty::Text:
      fText = CtiText();
      if (fGroupCode >= 0 && fGroupCode <= 9 && fText == "EOF") fEOF = true;
      break;
    case tDxfTypHodnoty::Bajty: {
      const uint8_t n = Cti<uint8_t>();
      // The length byte allows up to 255 bytes; the minimum keeps the view inside the data when
      // the file is cut short.
      const size_t k = std::min<size_t>(n, static_cast<size_t>(fKonec - fZdroj));
      fText = std::string_view(fZdroj, k);
      fZdroj += k;
      break;
    }
    case tDxfTypHodnoty::Cislo:
      fCislo = Cti<double>();
      break;
    case tDxfTypHodnoty::Cele64:
      fCele = Cti<int64_t>();
      break;
    case tDxfTypHodnoty::Logicka:
      fCele = Cti<uint8_t>() != 0;
      break;
    case tDxfTypHodnoty::Jedna:
      fTyp = tDxfTypHodnoty::Cele;
      fCele = 1;
      break;
    case tDxfTypHodnoty::Cele:
      // These codes hold four bytes, the other Cele codes two. A wrong width here would shift
      // every pair that follows.
      if ((fGroupCode >= 90 && fGroupCode <= 99) || (fGroupCode >= 420 && fGroupCode <= 459) || fGroupCode == 1071)
        fCele = Cti<int32_t>();
      else
        fCele = Cti<int16_t>();
      break;
  }
  // Set along with the last pair, which is still valid, so callers must use the pair before they
  // stop at Eof.
  if (fZdroj >= fKonec) fEOF = true;
}
