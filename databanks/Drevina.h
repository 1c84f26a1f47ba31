// The plant record: 305 packed little-endian bytes, stored as they are in Dreviny.dat,
// in the project's conversion table and small plant list, and copied whole wherever a
// plant is drawn, listed or edited. The offsets are part of the file formats.
//
// Value codes: three-state 0 unknown, 1 no, 2 yes; list indexes with 0 the unknown
// entry "- ? -"; palette indexes into StandardniPaleta (0 and 255 in the monthly
// arrays: no colour that month); texts are short strings in Windows-1250.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <cstddef>
#include <cstring>

class QXmlStreamWriter;

constexpr Integer VelikostDreviny = 305;
constexpr Integer PocetKategoriiRostlin = 7;
constexpr Integer PocetPouziti = 22;
constexpr Integer PocetOkruhuTrvalek = 17;

// Item types (TypPolozky).
constexpr Byte tpDrevina = 0;
constexpr Byte tpDrevina1 = 1;
constexpr Byte tpTrvalka = 10;

#pragma pack(push, 1)

// A length byte and N bytes of Windows-1250 text.
template <int N>
struct tShortString {
  Byte Delka;
  char Znaky[N];

  QString Text() const;
  // The first N characters of aText; characters outside the code page become "?".
  void Nastav(const QString& aText);
};

// Crown shape: Pocet points (1 to 5) of x and y in percent.
struct tTvar {
  Byte Pocet;
  Byte x[5];
  Byte y[5];
};
static_assert(sizeof(tTvar) == 11);

struct tCharakt {
  Byte Sortiment;  // bits: 1 basic, 2 common, 4 rare
  Byte Puvod2;
  Byte Typ;       // leaf type: 0 conifer, 1 deciduous, 2 other plant
  Byte Stalezel;  // three-state
  Byte Vzrust;    // growth form: 0 tree, 1 shrub, 2 climber
  SmallInt Vyska; // cm
  SmallInt Sirka; // cm
  SmallInt Vek;   // years
  tTvar Koruna;
  tTvar Koruna0;
  SmallInt KorunaZlom;
  SmallInt Svetlost;
  SmallInt Plnost;
  Byte kListy[12];
  Byte kKvety[12];
  Byte kPlody[12];
  Byte Kura;
  Byte aListy;
  Byte aKvety;
  Byte aPlody;
  Byte aKura;
  Byte KvetyVune;
  SmallInt KvetyOd;
  SmallInt BorkaOd;
  Byte Rust[10];  // heights at the ten growth-curve ages, percent of Vyska

  // Colour of the first month with a flower colour (not 0 or 255); 0 when none.
  TAlphaColor DejHlavniBarvuKveteniBgra() const;
  // First month 1..12 with a flower colour; 0 when none.
  Integer KveteOdMesice() const;
  void SaveToXml(QXmlStreamWriter& aXml) const;
};
static_assert(sizeof(tCharakt) == 95);

struct tNaroky {
  SmallInt NadmOd;
  SmallInt NadmDo;
  SmallInt RocniTOd;  // hundredths of a degree
  SmallInt RocniTDo;
  SmallInt MinT;
  SmallInt RocniSOd;
  SmallInt RocniSDo;
  Byte VegStOd;
  Byte VegStDo;
  Byte Svetlo;  // bits: 1 full sun, 2 half shade, 4 shade
  Byte ZimniPrikr;
  Byte Rez;
  Byte Puda;        // bits: 1 very light .. 16 very heavy
  Byte Stanoviste;  // bits: 1 dry, 2 ordinary, 4 moist, 8 marsh, 16 water
  Byte Ziviny;      // bits: 1 poor, 2 medium, 4 rich
  Byte HodneCa;
  SmallInt PhOd;  // hundredths
  SmallInt PhDo;

  void SaveToXml(QXmlStreamWriter& aXml) const;
};
static_assert(sizeof(tNaroky) == 27);

struct tVlastnosti {
  Byte OdEmise;
  Byte OdZasoleni;
  Byte OdChAS;
  Byte Okus;
  Byte OdVyvraty;
  Byte KorSystem;
  Byte Odnozovani;
  Byte RegSchopnost;
  Byte SnasRezu;
  Byte Presaz;
  Byte Krehkost;
  Byte Lecivy;  // three-state
  Byte Alergeny;
  Byte Jedovatost;
  Byte AtraktJed;
  Byte Trnitost;  // three-state

  void SaveToXml(QXmlStreamWriter& aXml) const;
};
static_assert(sizeof(tVlastnosti) == 16);

// 22 uses, each a two-bit three-state code: use k in bits 2 * (k mod 4) of byte k div 4.
struct tPouziti {
  Byte p[8];

  Byte Dej(Integer aPouziti) const;
  void Nastav(Integer aPouziti, Byte aHodnota);
  void SaveToXml(QXmlStreamWriter& aXml) const {}
};
static_assert(sizeof(tPouziti) == 8);

struct tDrevina_Tvary {
  Byte NovyLetni3D;
  Byte Letni3D;
  Byte Zimni2D;
  Byte Zimni3D;

  void SaveToXml(QXmlStreamWriter& aXml) const {}
};
static_assert(sizeof(tDrevina_Tvary) == 4);

struct tCharaktTrvalky {
  Byte Sortiment;
  Byte Puvod2;
  Byte Typ;  // 0 perennial, 1 grass, 2 bulb or tuber, 3 fern, 4 water or marsh, 5 other
  Byte Stalezel;  // 1 not evergreen, 2 green in winter, 3 evergreen
  SmallInt VyskaOd;
  SmallInt VyskaDo;
  SmallInt KsMOd;
  SmallInt KsMDo;
  Byte BarvaOlisteni;
  Byte KvetyBarvy[5];
  Byte KvetyKombinovatBarvy;  // Boolean
  Byte KvetyMesice[12];       // Booleans
  int8_t KvetyIntenzita;
  Byte rez[18];

  // First month 1..12 marked as flowering; 0 when none.
  Integer KveteOdMesice() const;
  void SaveToXml(QXmlStreamWriter& aXml) const;
};
static_assert(sizeof(tCharaktTrvalky) == 50);

// The classes are Booleans stored as bytes: a stored file may hold any value, and any
// value other than 0 counts as set.
struct tStanovisteTrvalky {
  Byte G;
  Byte GR;
  Byte Fr1;
  Byte Fr2;
  Byte Fr3;
  Byte SH;
  Byte H;
  Byte FS;
  Byte M;
  Byte SF;
  Byte A;
  Byte B;
  Byte WR1;
  Byte WR2;
  Byte W1;
  Byte W2;
  Byte W3;
  Byte Nepouzito[19];

  // Class aOkruh in the order above, G first (0 to 16).
  bool Okruh(Integer aOkruh) const { return reinterpret_cast<const Byte*>(this)[aOkruh] != 0; }
  void NastavOkruh(Integer aOkruh, bool aAno) { reinterpret_cast<Byte*>(this)[aOkruh] = aAno ? 1 : 0; }
  bool IsEqual(const tStanovisteTrvalky& aJine) const;
  // Codes of the set classes joined by ", "; empty when none is set.
  QString OkruhyZkratkami() const;
  void SaveToXml(QXmlStreamWriter& aXml) const;
};
static_assert(sizeof(tStanovisteTrvalky) == 36);

struct tKresbaTrvalky {
  Cardinal IdKresby;  // 0: the perennial's own id

  void SaveToXml(QXmlStreamWriter& aXml) const {}
};
static_assert(sizeof(tKresbaTrvalky) == 4);

struct tDrevina {
  Word Cislo;      // low 15 bits with those of Zadal identify the plant
  Word Zadal;      // author id, 0 for the plants that came with the databank
  Word ZadalDne;   // packed DOS date
  Word Zmenil;
  Word ZmenilDne;
  Byte TypPolozky; // 0 or 1 woody plant, 10 perennial or grass
  tShortString<50> Lat_Win1250;
  tShortString<50> Ces_Win1250;
  tShortString<20> Autor_Win1250;
  tShortString<20> Puvod_Win1250;
  union {
    struct {  // woody plant
      tCharakt Cha;
      tNaroky Nar;
      tVlastnosti Vla;
      tPouziti Pou;
      tDrevina_Tvary Tva;
    };
    struct {  // perennial
      tCharaktTrvalky TrvCha;
      tStanovisteTrvalky TrvStan;
      tKresbaTrvalky TrvKresba;
      Byte TrvNepouzito[60];
    };
  };

  bool JeDrevina() const { return TypPolozky == tpDrevina || TypPolozky == tpDrevina1; }
  bool JeTrvalka() const { return TypPolozky == tpTrvalka; }

  QString DejNazevVedecky() const { return Lat_Win1250.Text(); }
  QString DejNazevCesky() const { return Ces_Win1250.Text(); }
  QString DejAutora() const { return Autor_Win1250.Text(); }
  QString DejPuvod() const { return Puvod_Win1250.Text(); }
  void NastavNazevVedecky(const QString& aText) { Lat_Win1250.Nastav(aText); }
  void NastavNazevCesky(const QString& aText) { Ces_Win1250.Nastav(aText); }
  void NastavAutora(const QString& aText) { Autor_Win1250.Nastav(aText); }
  void NastavPuvod(const QString& aText) { Puvod_Win1250.Nastav(aText); }

  // Eight upper-case hex digits: the author's low 15 bits, then the number's.
  QString DejKod() const;
  // 0 to 6, see NazevKategorieRostlin.
  Integer DejKategorii() const;
  QString DejNazevKategorie() const;
  // Orders plants by kind: conifers, deciduous, other plants, then perennials.
  Integer DejKlicKategorie() const;
  // The flower colour of most months (woody plants) or the first flower colour
  // (perennials), BGRA; 0 when none.
  TAlphaColor DejHlavniBarvuKvetuBgra() const;

  void SaveToXml(QXmlStreamWriter& aXml) const;
};
static_assert(sizeof(tDrevina) == VelikostDreviny);
static_assert(offsetof(tDrevina, Lat_Win1250) == 11);
static_assert(offsetof(tDrevina, Ces_Win1250) == 62);
static_assert(offsetof(tDrevina, Autor_Win1250) == 113);
static_assert(offsetof(tDrevina, Puvod_Win1250) == 134);
static_assert(offsetof(tDrevina, Cha) == 155);
static_assert(offsetof(tDrevina, Nar) == 250);
static_assert(offsetof(tDrevina, Vla) == 277);
static_assert(offsetof(tDrevina, Pou) == 293);
static_assert(offsetof(tDrevina, Tva) == 301);
static_assert(offsetof(tDrevina, TrvStan) == 205);
static_assert(offsetof(tDrevina, TrvKresba) == 241);

#pragma pack(pop)

// An all-zero record.
inline tDrevina PrazdnaDrevina() {
  tDrevina d;
  std::memset(&d, 0, sizeof d);
  return d;
}

QString DejKodRostliny(Word aZadal, Word aCislo);
// Category names in the configured report language; empty for an unknown category.
QString NazevKategorieRostlin(Integer aKategorie);
