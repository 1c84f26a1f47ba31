/*
 * Holds one surface material, where Typ decides which of the other fields count, and paints,
 * compares, recolours and streams it. A texture kind stores just an index or an identifier;
 * DejTexturu looks the texture up in the shared catalogue at each use, so painting and the queries
 * for transparency and colour each cope with a missing one. Put and Get must keep the same field
 * order, and Get also branches on the file version. Put reports user textures to a thread-local
 * collector, which tSberPouzitychTextur installs for its lifetime.
 */
#include "resources/Material.h"

#include "core/HsvUtil.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"
#include "resources/Textury.h"
#include "resources/VlastniTextury.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr TColor SedaNahrada = 0x808080;

const TBytes& Bajty(const std::shared_ptr<const std::vector<uint8_t>>& aPole) {
  // Stands in for an identifier that was never set, so callers can compare and write the bytes
  // without testing the pointer; static, because a reference to it is returned.
  static const TBytes prazdne;
  return aPole ? *aPole : prazdne;
}

// The platform's brush styles 0..7 as the painter's patterns.
Qt::BrushStyle StylSrafy(Byte aSrafy) {
  static const Qt::BrushStyle styly[] = {Qt::SolidPattern, Qt::NoBrush,    Qt::HorPattern,   Qt::VerPattern,
                                         Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  // Srafy comes unchecked from a stream, so a value above 7 paints solid instead of indexing past
  // the table.
  return aSrafy < 8 ? styly[aSrafy] : Qt::SolidPattern;
}

QColor BarvaPlatna(TAlphaColor aBarva) {
  const TColor c = PrevedBgraNaBarvu(aBarva);
  // TColor holds red in its lowest byte and blue in the third. Alpha is not passed on, so swatches
  // are painted opaque.
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

}  // namespace

void tMaterial::Assign(const tMaterial* aSource) {
  if (!aSource) return;
  Typ = aSource->Typ;
  Srafy = aSource->Srafy;
  Barva1Bgra = aSource->Barva1Bgra;
  Barva2Bgra = aSource->Barva2Bgra;
  TextInt = aSource->TextInt;
  TextExt = aSource->TextExt;
  Odstin = aSource->Odstin;
  Sytost = aSource->Sytost;
  Jas = aSource->Jas;
  Meritko = aSource->Meritko;
  Natoceni = aSource->Natoceni;
}

void tMaterial::SetBarva(Byte aBarva, Byte aStylSrafovani, int8_t aMeritko) {
  SetBarvaBgra(StandardniPaletaBgra[aBarva], aStylSrafovani, aMeritko);
}

void tMaterial::SetBarvaBgra(TAlphaColor aBarvaBgra, Byte aStylSrafovani, int8_t aMeritko) {
  Barva1Bgra = aBarvaBgra;
  // With the background colour cleared, a hatch set through here has transparent gaps.
  Barva2Bgra = 0;
  Typ = tmBarva;
  Srafy = aStylSrafovani;
  Meritko = aMeritko;
}

void tMaterial::SetTextInt(SmallInt aTextura) {
  TextInt = aTextura;
  Typ = tmTextInt;
}

void tMaterial::SetTextExt(const TBytes& aExtTexturaUid) {
  // Makes a new array rather than changing the old one, whose bytes other materials may share
  // through Assign.
  TextExt = std::make_shared<const std::vector<uint8_t>>(aExtTexturaUid);
  Typ = tmTextExt;
}

void tMaterial::SetText(const tTextura* t) {
  if (!t) return;
  if (t->ID().Umisteni() == utVestavena)
    SetTextInt(static_cast<SmallInt>(t->ID().InterniTexturaId()));
  else if (t->ID().Umisteni() == utVlastni)
    SetTextExt(t->ID().ExterniTexturaUid());
}

bool tMaterial::JeTatoTextura(const tTextura* t) const {
  if (!t) return false;
  if (t->ID().Umisteni() == utVestavena) return Typ == tmTextInt && t->ID().InterniTexturaId() == TextInt;
  return Typ == tmTextExt && PorovnejPoleBytu(t->ID().ExterniTexturaUid(), Bajty(TextExt)) == 0;
}

void tMaterial::SetUpravyTextury(int8_t aMeritko, SmallInt aNatoceni, SmallInt aOdstin, int8_t aSytost, int8_t aJas) {
  Meritko = aMeritko;
  Natoceni = aNatoceni;
  Odstin = aOdstin;
  Sytost = aSytost;
  Jas = aJas;
}

void tMaterial::ResetUpravyTextury() { SetUpravyTextury(0, 0, 0, 0, 0); }

bool tMaterial::JeTextura() const {
  return Typ == tmTextInt || Typ == tmTextExt || (Typ == tmBarva && Srafy > 1);
}

tTextura* tMaterial::DejTexturu() const {
  tTextury& katalog = Textury();
  // The index may come from a file made with another catalogue, so it is checked against the
  // current count.
  if (Typ == tmTextInt) return TextInt >= 0 && TextInt < katalog.Count() ? katalog.Dej(TextInt) : nullptr;
  if (Typ == tmTextExt) return katalog.DejExtTexturu(Bajty(TextExt));
  return nullptr;
}

bool tMaterial::JePruhledny() const {
  switch (Typ) {
    // Solid colour covers everything; any other style lets the surface below show unless a
    // background colour fills its gaps.
    case tmBarva: return Barva2Bgra == 0 && Srafy != 0;
    case tmTextInt:
    case tmTextExt: {
      tTextura* t = DejTexturu();
      return t && t->TexturaJePruhledna();
    }
    default: return false;
  }
}

bool tMaterial::JeJenPruhledny() const { return Typ == tmBarva && Barva2Bgra == 0 && Srafy == 1; }

TColor tMaterial::NahradniBarva() const {
  if (Typ == tmBarva) return PrevedBgraNaBarvu(Barva1Bgra);
  if (Typ == tmTextInt) {
    tTextura* t = DejTexturu();
    // The texture's substitute colour gets the same hue, saturation and brightness shifts that
    // FillRect passes on when painting.
    return t ? UpravHsvBarvy(t->NahradniBarva(), Odstin, Sytost, Jas) : SedaNahrada;
  }
  return SedaNahrada;
}

bool tMaterial::JeOdlisny(const tMaterial* aMaterial) const {
  if (!aMaterial) return true;
  const tMaterial& m = *aMaterial;
  if (Typ != m.Typ || Meritko != m.Meritko || Natoceni != m.Natoceni) return true;
  switch (Typ) {
    case tmBarva: return Srafy != m.Srafy || Barva1Bgra != m.Barva1Bgra || Barva2Bgra != m.Barva2Bgra;
    case tmTextInt: return TextInt != m.TextInt || Odstin != m.Odstin || Sytost != m.Sytost || Jas != m.Jas;
    case tmTextExt: return PorovnejPoleBytu(Bajty(TextExt), Bajty(m.TextExt)) != 0;
    default: return false;
  }
}

void tMaterial::Kombinuj(const tMaterial* aMaterial) {
  // Once unset, the kind stays unset through all further calls, since nothing here restores it.
  // The other fields keep this material's own values.
  if (JeOdlisny(aMaterial)) Typ = tmNezadany;
}

void tMaterial::PridejPouzitouExtTexturu(tVlastniTexturyPouziteVProjektu& Kam) const {
  if (Typ == tmTextExt) Kam.PridejTexturu(Bajty(TextExt));
}

void tMaterial::PridejPouziteExtTextury(const std::vector<const tMaterial*>& Materialy,
                                        tVlastniTexturyPouziteVProjektu& Kam) {
  for (const tMaterial* m : Materialy)
    if (m) m->PridejPouzitouExtTexturu(Kam);
}

Double tMaterial::Meritko2Koef(int32_t aMeritko) {
  // Codes m and -m give reciprocal factors: 10 gives 2, -10 gives 1 / (1 + 1) = 0.5, and 0 gives
  // 1. The ends 90 and -90 give 10 and 0.1.
  return aMeritko >= 0 ? 1 + aMeritko / 10.0 : 1 / (1 - aMeritko / 10.0);
}

int32_t tMaterial::Koef2Meritko(Double aKoef) {
  // Inverts Meritko2Koef to the nearest code: 2.5 gives 25 - 10 = 15 and 0.4 gives 10 - 25 = -15.
  // A zero factor skips the division and yields code 0, the same as factor 1.
  double m = 0;
  if (aKoef >= 1)
    m = std::nearbyint(10 * aKoef - 10);
  else if (aKoef != 0)
    m = std::nearbyint(10 - 10 / aKoef);
  // A huge or non-finite factor must not overflow the conversion.
  if (std::isnan(m)) return 0;
  // Clamping turns infinity into 90, but NaN would pass through it, hence the separate test
  // before.
  return static_cast<int32_t>(std::clamp(m, -90.0, 90.0));
}

void tMaterial::SpocitejNovyHsvPosun(TColor aPuvodniBarva, TColor aNovaBarva) {
  if (aPuvodniBarva == aNovaBarva) return;
  const tHsvPixel stara = PrevedRgbNaHsv(aPuvodniBarva);
  const tHsvPixel nova = PrevedRgbNaHsv(aNovaBarva);
  // Hue is a circle of 65536 steps, so the difference is wrapped to be non-negative: from 60000 to
  // 1000 it is 6536, not -59000.
  const int32_t dH = (int32_t(HsvH(nova)) - int32_t(HsvH(stara)) + 65536) % 65536;
  const int32_t dS = int32_t(HsvS(nova)) - int32_t(HsvS(stara));
  const int32_t dV = int32_t(HsvV(nova)) - int32_t(HsvV(stara));
  // The new shift adds to the one already set. A negative Odstin needs the second wrap because %
  // keeps the sign: -90 degrees becomes -16383, then 49153, and is stored back as 270.
  const int64_t h = ((int64_t(std::trunc(Odstin * 65535.0 / 360)) + dH) % 65536 + 65536) % 65536;
  Odstin = static_cast<SmallInt>(std::trunc(h * 360.0 / 65535));
  auto posun = [](int8_t aHodnota, int32_t aRozdil) {
    // Converts percent to the 255 scale, adds the difference and converts back: 20 % is 51, plus
    // 51 makes 102, which is 40 %. The clamp keeps the result within -100..100, so it fits int8_t.
    const double d = std::clamp<double>(std::trunc(aHodnota * 255.0 / 100) + aRozdil, -255, 255);
    return static_cast<int8_t>(std::trunc(d * 100 / 255));
  };
  Jas = posun(Jas, dV);
  Sytost = posun(Sytost, dS);
}

void tMaterial::FillRect(QPainter& aCanvas, const QRect& aRect) const {
  if (Typ == tmBarva) {
    aCanvas.save();
    // Styles other than solid leave part of the area unpainted, so something must be laid down
    // first: the background colour, or a tiled bitmap that marks the gaps as transparent.
    if (Srafy != 0) {
      if (Barva2Bgra != 0)
        aCanvas.fillRect(aRect, BarvaPlatna(Barva2Bgra));
      else
        aCanvas.fillRect(aRect, QBrush(VytvorBitmapuSachovnice()));
    }
    aCanvas.setBrush(QBrush(BarvaPlatna(Barva1Bgra), StylSrafy(Srafy)));
    aCanvas.setPen(QPen(Qt::black, 1));
    aCanvas.setBackgroundMode(Qt::TransparentMode);
    // The frame lies inside the rectangle, as the platform's Rectangle draws it.
    aCanvas.drawRect(aRect.adjusted(0, 0, -1, -1));
    aCanvas.restore();
  } else if (Typ == tmTextInt || Typ == tmTextExt) {
    // When the catalogue lacks the texture, the painter's current brush fills the area, so the
    // caller's brush matters here. An unset kind paints nothing.
    if (tTextura* t = DejTexturu())
      t->FillRect(aCanvas, aRect, Odstin, Sytost, Jas);
    else
      aCanvas.fillRect(aRect, aCanvas.brush());
  }
}

namespace {
thread_local tVlastniTexturyPouziteVProjektu* gSberTextur = nullptr;
}  // namespace

// Remembering the previous collector lets scopes nest: the inner one receives the textures until
// its destructor puts the outer one back. They must therefore end in reverse order of creation, on
// the thread that made them.
tSberPouzitychTextur::tSberPouzitychTextur(tVlastniTexturyPouziteVProjektu& aKam) : fPredchozi(gSberTextur) {
  gSberTextur = &aKam;
}

tSberPouzitychTextur::~tSberPouzitychTextur() { gSberTextur = fPredchozi; }

void tMaterial::Put(TStream& s) const {
  if (gSberTextur) PridejPouzitouExtTexturu(*gSberTextur);
  s.WriteValue<Byte>(Typ);
  s.WriteValue<Byte>(Srafy);
  s.WriteValue<int8_t>(Meritko);
  s.WriteValue<SmallInt>(Natoceni);
  // The first four fields are written for every kind; what follows depends on Typ, so an unset
  // material ends after the rotation.
  switch (Typ) {
    case tmBarva:
      ZapisInteger(s, static_cast<int32_t>(Barva1Bgra));
      ZapisInteger(s, static_cast<int32_t>(Barva2Bgra));
      break;
    case tmTextInt:
    case tmTextExt:
      if (Typ == tmTextInt)
        s.WriteValue<SmallInt>(TextInt);
      else
        ZapisPoleBytu(s, Bajty(TextExt));
      s.WriteValue<SmallInt>(Odstin);
      s.WriteValue<int8_t>(Sytost);
      s.WriteValue<int8_t>(Jas);
      break;
    default:
      break;
  }
}

void tMaterial::Get(TStream& s) {
  const int32_t v = s.VerzeSouboru();
  Typ = static_cast<tTypMaterialu>(s.ReadValue<Byte>());
  Srafy = s.ReadValue<Byte>();
  // A version below 3361 has neither scale nor rotation, and one from 3361 to 3630 only the scale.
  // Fields that are not read keep their current values, so a fresh object is needed to get the
  // defaults.
  if (v >= 3361) Meritko = s.ReadValue<int8_t>();
  if (v >= 3631) Natoceni = s.ReadValue<SmallInt>();
  switch (Typ) {
    case tmBarva:
      if (v >= 5080) {
        Barva1Bgra = static_cast<TAlphaColor>(NactiInteger(s));
        Barva2Bgra = static_cast<TAlphaColor>(NactiInteger(s));
      } else {
        // Older files store both colours in another form. Both are read even for a solid fill,
        // which leaves the stream at the start of the next item.
        Barva1Bgra = NactiBarvuIndexem(s);
        Barva2Bgra = NactiBarvuIndexem(s);
      }
      break;
    case tmTextInt:
    case tmTextExt:
      if (Typ == tmTextInt)
        TextInt = s.ReadValue<SmallInt>();
      else
        TextExt = std::make_shared<const std::vector<uint8_t>>(NactiPoleBytu(s));
      if (v >= 3361) {
        Odstin = s.ReadValue<SmallInt>();
        Sytost = s.ReadValue<int8_t>();
        Jas = s.ReadValue<int8_t>();
      }
      break;
    // An unset kind has no further fields, and a kind byte outside the enum is treated the same
    // way.
    default:
      break;
  }
}
