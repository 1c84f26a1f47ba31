// Small types shared by nearly every part of the program: points, vertices, the
// enumerations that travel between views, elements and editors, and two small records.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class TStream;

using Integer = int32_t;
using Cardinal = uint32_t;
using SmallInt = int16_t;
using Word = uint16_t;
using Byte = uint8_t;
using Int64 = int64_t;
using Single = float;
using Double = double;
using Boolean = bool;
using TColor = int32_t;
using TAlphaColor = uint32_t;

// Root of the polymorphic objects that are handed around without their exact type.
class TObject {
public:
  virtual ~TObject() = default;
};

// A set over an enumeration with at most 32 values; the bits are the stored form.
template <typename E>
class TSet {
public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> aPrvky) {
    for (E e : aPrvky) Include(e);
  }
  constexpr bool Contains(E e) const { return (Bity & Bit(e)) != 0; }
  constexpr void Include(E e) { Bity |= Bit(e); }
  constexpr void Exclude(E e) { Bity &= ~Bit(e); }
  constexpr bool Empty() const { return Bity == 0; }
  constexpr uint32_t Bits() const { return Bity; }
  static constexpr TSet FromBits(uint32_t aBity) {
    TSet s;
    s.Bity = aBity;
    return s;
  }
  constexpr bool operator==(const TSet&) const = default;

private:
  static constexpr uint32_t Bit(E e) { return uint32_t{1} << static_cast<uint32_t>(e); }
  uint32_t Bity = 0;
};

struct tBod {
  Double xx = 0, yy = 0;
  constexpr bool operator==(const tBod&) const = default;
};

struct tBodFlt {
  Single xx = 0, yy = 0;
  constexpr bool operator==(const tBodFlt&) const = default;
};

struct tBod3 {
  Double xx = 0, yy = 0, zz = 0;
  constexpr bool operator==(const tBod3&) const = default;
};

#pragma pack(push, 1)
// Polyline vertex with one flag byte; project streams store exactly these 17 bytes.
struct tVrchol {
  Double xx = 0, yy = 0;
  Byte zp = 0;
  constexpr bool operator==(const tVrchol&) const = default;
};
#pragma pack(pop)
static_assert(sizeof(tVrchol) == 17);

void PutVrchol(TStream& s, const tVrchol& v);
tVrchol GetVrchol(TStream& s);

struct tBodCary {
  tVrchol v;
  Byte kat = 0;
};

struct tDoublePoint {
  Double x = 0, y = 0;
  constexpr bool operator==(const tDoublePoint&) const = default;
};

using tArrayOfBod = std::vector<tBod>;
using tArray4OfBod = std::array<tBod, 4>;
using tRez = std::array<tBod, 2>;
using tBounds3D = std::array<tBod3, 4>;
using tDoublePoints4 = std::array<tDoublePoint, 4>;
using tArrayOfDoublePoint = std::vector<tDoublePoint>;
using tWideTabSingle = std::array<Single, 12>;
using tSign4 = std::array<char, 4>;

// Views of point storage that an owner allocates for the count it keeps.
using tBodyp = std::span<tBod>;
using tBodyFltp = std::span<tBodFlt>;
using tVrcholyp = std::span<tVrchol>;
using tDoublePointsp = std::span<tDoublePoint>;

// Out-codes of a point set against an envelope: -1, 0 or 1 per axis.
struct tKlasifikaceBodu {
  SmallInt X = 0, Y = 0;
  // Both codes as one value, as the overlaid Integer held them; 0 exactly when inside.
  Integer Celkova() const {
    return static_cast<Integer>(static_cast<uint32_t>(static_cast<Word>(X)) |
                                (static_cast<uint32_t>(static_cast<Word>(Y)) << 16));
  }
};

enum tTypOkna : Byte { toPudorys, toRozvrzeniTisku, toTeren, toAxonometrie, toPerspektiva };
enum tTypAkce : Byte { aNic, aVyber, aPresun, aOtoceni, aBodPresun, aBodNovy };
enum tZobrazitCast : Byte { zcPovrch, zc3D, zcStin };
using tZobrazitCasti = TSet<tZobrazitCast>;
enum tRezimBarev0 : Byte { trbStandardni, trbSeda, trbBila };
enum tZadavaniTerenu : Byte { ztNic, ztBod, ztUseckaHrana, ztUseckaOblouk };
enum tTypVlozenehoObrazku : Byte { tvoZadny, tvoRastr, tvoMetafile };
enum tTypMeritka : Byte { tmZadane, tmAutomatickyZaokrouhlene, tmAutomatickyMaximalni };
enum tTypyFotek : Byte {
  tfRuzne, tfHabitus, tfVetve, tfPupeny, tfJehlice, tfKvety, tfSistice, tfKura, tfPuvod
};
using tTypyFotekSet = TSet<tTypyFotek>;
enum tKresleniRostlin : Byte {
  kr_DleNastaveni, kr_Stinovane, kr_StareKresby, kr_3dModely, kr_NoveKresby, kr_Nezadano
};
enum tZobrazeniOtvoruVPudorysu : Byte { zopAutomaticky, zopZobrazit, zopNezobrazit };
enum tSmerOteviraniDveri : Byte { sodDovnitr, sodVen };
enum tZpusobOteviraniDveri : Byte {
  zodZadne, zodOtocneDvereLeve, zodOtocneDverePrave, zodPosuvneDoleva, zodPosuvneDoprava
};

// Converts S-JTSK coordinates to local project coordinates; false when it cannot.
using tPrevodSouradnicZJtskNaLokalni =
    std::function<bool(Double VstupVodorovne, Double VstupSvisle, Double& VystupX, Double& VystupY)>;

// One OpenGL drawing step.
using tGlProceduraKresleni = std::function<void(void* Data)>;

// Common base of the saved axonometric and perspective view parameters.
class tPar3D0Obj : public TObject {};

// A find-text request handed to every element's text test.
struct tNajitTextData {
  QString HledanyText;
  QString HledanyTextPripraveny;
  Boolean RozlisovatMalaAVelka = false;
  Boolean HledatText = true;
  Boolean HledatInventarizacniKody = true;

  void Init();
  // Builds the prepared text once before a search over all elements.
  void PripravNaHledani();
  Boolean VyhovujeHledani(const QString& aZadani) const;
};

// Extra parameters of a newly inserted element.
struct tDalsiParametryPrvku {
  Boolean VlozitZeSchranky = false;
  // Owned here until the new element takes it (moves it out).
  std::unique_ptr<TObject> TmpObject;
  Double PuvodniSirkaMm = 0;
  Double PuvodniVyskaMm = 0;
  Boolean NenastavovatSouradnice = false;

  void Init();
  void Clear();
};
