// The XML form of a plant record, written by the databank's XML export: child elements
// of the current element, each holding a number or a text. Unknown values (byte 0,
// int16 0 or below) are left out.
#include "databanks/Drevina.h"

#include "core/Format.h"

#include <QXmlStreamWriter>

namespace {

// A missing element is the only trace of a 0, so a reader of the export must take a missing Typ,
// for example, as 0.
void Bajt(QXmlStreamWriter& aXml, const char* aNazev, Byte aHodnota) {
  if (aHodnota != 0) aXml.writeTextElement(QLatin1String(aNazev), IntToStr(aHodnota));
}

void Cislo(QXmlStreamWriter& aXml, const char* aNazev, SmallInt aHodnota) {
  if (aHodnota > 0) aXml.writeTextElement(QLatin1String(aNazev), IntToStr(aHodnota));
}

// Dividing by 100.0 keeps the fraction: 250 becomes 2.5, where a whole-number division would give
// 2.
void Metry(QXmlStreamWriter& aXml, const char* aNazev, SmallInt aCentimetry) {
  if (aCentimetry > 0) {
    aXml.writeTextElement(QLatin1String(aNazev), FloatToStr(aCentimetry / 100.0, FormatCiselInvariantni));
  }
}

// The name is a QString, unlike in the other helpers, because callers also pass names built with a
// number. False leaves no element rather than a negative answer.
void Ano(QXmlStreamWriter& aXml, const QString& aNazev, bool aAno) {
  if (aAno) aXml.writeTextElement(aNazev, QStringLiteral("Ano"));
}

}  // namespace

// The element names are literals that differ from the field names in places, such as Stalezeleny
// for Stalezel, so renaming a field does not change the export. Vyska and Sirka leave in metres;
// the other numbers leave as stored.
void tCharakt::SaveToXml(QXmlStreamWriter& aXml) const {
  Bajt(aXml, "Sortiment", Sortiment);
  Bajt(aXml, "Puvod2", Puvod2);
  Bajt(aXml, "Typ", Typ);
  Bajt(aXml, "Stalezeleny", Stalezel);
  Bajt(aXml, "Vzrust", Vzrust);
  Metry(aXml, "Vyska", Vyska);
  Metry(aXml, "Sirka", Sirka);
  Cislo(aXml, "Vek", Vek);
  Bajt(aXml, "Kura", Kura);
  Bajt(aXml, "AtraktivitaListy", aListy);
  Bajt(aXml, "AtraktivitaKvety", aKvety);
  Bajt(aXml, "AtraktivitaPlody", aPlody);
  Bajt(aXml, "AtraktivitaKura", aKura);
  Bajt(aXml, "KvetyVune", KvetyVune);
  Cislo(aXml, "KvetyOd", KvetyOd);
  Cislo(aXml, "BorkaOd", BorkaOd);
}

// The two ends of a range are written independently: RocniSOd 500 with RocniSDo 0 gives
// RocniSrazkyOd alone, which leaves the range open at the top. No value is converted to another
// unit.
void tNaroky::SaveToXml(QXmlStreamWriter& aXml) const {
  Cislo(aXml, "NadmorskaVyskaOd", NadmOd);
  Cislo(aXml, "NadmorskaVyskaDo", NadmDo);
  Cislo(aXml, "RocniTeplotaOd", RocniTOd);
  Cislo(aXml, "RocniTeplotaDo", RocniTDo);
  Cislo(aXml, "MinTeplota", MinT);
  Cislo(aXml, "RocniSrazkyOd", RocniSOd);
  Cislo(aXml, "RocniSrazkyDo", RocniSDo);
  Bajt(aXml, "VegetacniStupenOd", VegStOd);
  Bajt(aXml, "VegetacniStupenDo", VegStDo);
  Bajt(aXml, "Svetlo", Svetlo);
  Bajt(aXml, "ZimniPrikryvka", ZimniPrikr);
  Bajt(aXml, "Rez", Rez);
  Bajt(aXml, "Puda", Puda);
  Bajt(aXml, "Stanoviste", Stanoviste);
  Bajt(aXml, "Ziviny", Ziviny);
  Bajt(aXml, "HodneVapniku", HodneCa);
  Cislo(aXml, "PhOd", PhOd);
  Cislo(aXml, "PhDo", PhDo);
}

// The codes go out as bare numbers, without their meaning. When all of them are 0, the caller
// still writes the enclosing element, only empty.
void tVlastnosti::SaveToXml(QXmlStreamWriter& aXml) const {
  Bajt(aXml, "OdolnostEmise", OdEmise);
  Bajt(aXml, "OdolnostZasoleni", OdZasoleni);
  Bajt(aXml, "OdolnostChorobyASkudci", OdChAS);
  Bajt(aXml, "Okus", Okus);
  Bajt(aXml, "OdolnostVyvraty", OdVyvraty);
  Bajt(aXml, "KorenovySystem", KorSystem);
  Bajt(aXml, "Odnozovani", Odnozovani);
  Bajt(aXml, "RegeneracniSchopnost", RegSchopnost);
  Bajt(aXml, "SnasenlivostRezu", SnasRezu);
  Bajt(aXml, "Presazovani", Presaz);
  Bajt(aXml, "Krehkost", Krehkost);
  Bajt(aXml, "Lecivy", Lecivy);
  Bajt(aXml, "Alergeny", Alergeny);
  Bajt(aXml, "Jedovatost", Jedovatost);
  Bajt(aXml, "AtraktivitaJedovatychCasti", AtraktJed);
  Bajt(aXml, "Trnitost", Trnitost);
}

// This part does not follow tCharakt in every detail: the heights are written as stored, not in
// metres, and Stalezel keeps its short name.
void tCharaktTrvalky::SaveToXml(QXmlStreamWriter& aXml) const {
  Bajt(aXml, "Typ", Typ);
  Bajt(aXml, "Stalezel", Stalezel);
  Cislo(aXml, "VyskaOd", VyskaOd);
  Cislo(aXml, "VyskaDo", VyskaDo);
  Cislo(aXml, "KsMOd", KsMOd);
  Cislo(aXml, "KsMDo", KsMDo);
  Bajt(aXml, "BarvaOlisteni", BarvaOlisteni);
  // The number in the name is the array index counted from 0, so a gap shows which slot is empty:
  // a colour in slot 2 alone gives only KvetyBarvy2.
  for (int i = 0; i < 5; ++i) {
    if (KvetyBarvy[i] != 0) aXml.writeTextElement(QStringLiteral("KvetyBarvy%1").arg(i), IntToStr(KvetyBarvy[i]));
  }
  // Months are numbered from 1, unlike the colours above: slot 0 becomes KvetyMesice1 and slot 11
  // KvetyMesice12. Any byte other than 0 counts as set.
  for (int m = 0; m < 12; ++m) Ano(aXml, QStringLiteral("KvetyMesice%1").arg(m + 1), KvetyMesice[m] != 0);
  if (KvetyIntenzita > 0) aXml.writeTextElement(QStringLiteral("KvetyIntenzita"), IntToStr(KvetyIntenzita));
}

void tStanovisteTrvalky::SaveToXml(QXmlStreamWriter& aXml) const {
  // The names must stand in the order in which Okruh numbers its bits. Raising PocetOkruhuTrvalek
  // without adding a name would leave a null entry at the end.
  static const char* const nazvy[PocetOkruhuTrvalek] = {
      "OkruhG",  "OkruhGR", "OkruhFr1", "OkruhFr2", "OkruhFr3", "OkruhSH",  "OkruhH",   "OkruhFS", "OkruhM",
      "OkruhSF", "OkruhA",  "OkruhB",   "OkruhWR1", "OkruhWR2", "OkruhW1",  "OkruhW2",  "OkruhW3"};
  for (int i = 0; i < PocetOkruhuTrvalek; ++i) Ano(aXml, QLatin1String(nazvy[i]), Okruh(i));
}

// The five leading elements bypass the helpers above, so they are written even when empty or 0.
void tDrevina::SaveToXml(QXmlStreamWriter& aXml) const {
  aXml.writeTextElement(QStringLiteral("TypPolozky"), IntToStr(TypPolozky));
  aXml.writeTextElement(QStringLiteral("NazevVedecky"), DejNazevVedecky());
  aXml.writeTextElement(QStringLiteral("NazevCesky"), DejNazevCesky());
  aXml.writeTextElement(QStringLiteral("Autor"), DejAutora());
  aXml.writeTextElement(QStringLiteral("Puvod"), DejPuvod());
  // The parts need no common base class; a const SaveToXml is enough. writeEndElement closes the
  // element opened last, so a part must close whatever it opens itself.
  auto cast = [&aXml](const char* aNazev, const auto& aCast) {
    aXml.writeStartElement(QLatin1String(aNazev));
    aCast.SaveToXml(aXml);
    aXml.writeEndElement();
  };
  // The record holds both groups of parts, but only the one that matches the item type is
  // exported: types above 9 give the two perennial parts, the rest the four others.
  if (TypPolozky > 9) {
    cast("TrvalkyCharakteristika", TrvCha);
    cast("TrvalkyStanoviste", TrvStan);
  } else {
    cast("Charakteristika", Cha);
    cast("Naroky", Nar);
    cast("Vlastnosti", Vla);
    cast("Pouziti", Pou);
  }
}
