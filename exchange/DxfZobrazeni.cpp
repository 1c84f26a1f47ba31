/*
 * Saves and loads the display settings of an attached drawing in two formats: the project stream,
 * through the single field list in Pole, and the internal one, through explicit reads and writes.
 * No field names are passed in either, so the order of the fields is the format. Version
 * thresholds let older data be read, leaving the fields it lacks at their present values.
 */
#include "exchange/DxfZobrazeni.h"

#include "core/Barvy.h"
#include "core/PoleZaznamu.h"
#include "exchange/DxfInterni.h"

namespace {

// Colour 7 of the program palette, as the plan draws an attached drawing by default.
constexpr size_t IndexVychoziBarvy = 7;

TAlphaColor CtiBarvuIndexem(TStream& s) { return NactiBarvuIndexem(s); }

}  // namespace

tDxfZobrazeni::tDxfZobrazeni() : Barva2DBgra(StandardniPaletaBgra[IndexVychoziBarvy]) {}

template <class P>
void tDxfZobrazeni::Pole(P& p) {
  p(PosunX, PosunY, PosunZ, Delitel, Rotace, Zobrazovat2D, Zobrazovat3D);
  p.Od(4031, PotlacitBarvy2D, PotlacitBarvy3D);
  // Versions up to 4030 hold no colours. From 5092 on they are stored as colour values; those
  // between go through the index reader.
  if (p.Verze() > 4030) {
    p.OdJinak(5092, Barva2DBgra, CtiBarvuIndexem);
    p.OdJinak(5092, Barva3DBgra, CtiBarvuIndexem);
  }
  p.Od(4871, ZobrazitVPoprediVe2D);
  p.Od(6234, MinTloustkaCary2D);
}

void tDxfZobrazeni::Put(TStream& s) const { ZapisPole(s, *this); }

void tDxfZobrazeni::Get(TStream& s) { NactiPole(s, *this); }

void tDxfZobrazeni::InternalRead(tDxfInternalReader& aReader) {
  for (Double* d : {&PosunX, &PosunY, &PosunZ, &Delitel, &Rotace}) aReader.ReadNumber(*d);
  for (Boolean* b : {&Zobrazovat2D, &Zobrazovat3D, &PotlacitBarvy2D, &PotlacitBarvy3D}) aReader.ReadBoolean(*b);
  // The thresholds are those of Pole, written as comparisons: above 4870 means from 4871.
  const SmallInt v = aReader.NacitanaVerze();
  if (v < 5092) {
    aReader.ReadBarva2AlphaColor(Barva2DBgra);
    aReader.ReadBarva2AlphaColor(Barva3DBgra);
  } else {
    aReader.ReadAlphaColor(Barva2DBgra);
    aReader.ReadAlphaColor(Barva3DBgra);
  }
  if (v > 4870) aReader.ReadBoolean(ZobrazitVPoprediVe2D);
  if (v > 6233) aReader.ReadByte(MinTloustkaCary2D);
}

void tDxfZobrazeni::InternalWrite(tDxfInternalWriter& aWriter) const {
  // Writes the newest layout without asking for a version, so reading all of it back takes a
  // version of at least 6234.
  for (Double d : {PosunX, PosunY, PosunZ, Delitel, Rotace}) aWriter.WriteNumber(d);
  for (Boolean b : {Zobrazovat2D, Zobrazovat3D, PotlacitBarvy2D, PotlacitBarvy3D}) aWriter.WriteBoolean(b);
  aWriter.WriteAlphaColor(Barva2DBgra);
  aWriter.WriteAlphaColor(Barva3DBgra);
  aWriter.WriteBoolean(ZobrazitVPoprediVe2D);
  aWriter.WriteByte(MinTloustkaCary2D);
}

void tDxfFile::Put(TStream& s) const {
  ZapisString(s, Soubor);
  ZapisString(s, Komentar);
}

void tDxfFile::Get(TStream& s) {
  Soubor = NactiString(s);
  Komentar = NactiString(s);
}
