// The plant filter record (272 packed bytes), held by the databank. A value of 0 in any
// field means the field is not asked for.
#pragma once

#include "databanks/Drevina.h"

#pragma pack(push, 1)

struct tCharaktFiltr {
  Byte Sortiment;
  Byte Puvod2;
  Byte Typ;     // bits: 1 conifer, 2 deciduous, 4 other plant
  Byte Stalezel;
  Byte Vzrust;  // bits: 1 tree, 2 shrub, 4 climber
  SmallInt VyskaOd;
  SmallInt VyskaDo;
  SmallInt SirkaOd;
  SmallInt SirkaDo;
  SmallInt VekOd;
  SmallInt VekDo;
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
};
static_assert(sizeof(tCharaktFiltr) == 63);

// Values of the site, in the units of the record's fields.
struct tNarokyFiltr {
  SmallInt Nadm;
  SmallInt RocniT;
  SmallInt MinT;
  SmallInt RocniS;
  Byte VegSt;
  Byte Svetlo;
  Byte ZimniPrikr;
  Byte Rez;
  Byte Puda;
  Byte Stanoviste;
  Byte Ziviny;
  Byte HodneCa;
  SmallInt Ph;
};
static_assert(sizeof(tNarokyFiltr) == 18);

struct tCharaktTrvalkyFiltr {
  Byte Typ;  // bit 1 shl kind
  Byte Stalezel;
  SmallInt VyskaOd;
  SmallInt VyskaDo;
  SmallInt KsMOd;
  SmallInt KsMDo;
  Byte BarvaOlisteni;
  Byte BarvaKvetu;
  Byte KvetyMesice[12];  // Booleans
};
static_assert(sizeof(tCharaktTrvalkyFiltr) == 24);

struct tDrevinaFiltr {
  Byte AktivniDr;  // Booleans stored as bytes
  Byte AktivniTr;
  Byte Nejiste;  // an unknown value passes the tests that allow it
  SmallInt ToleranceBarev;
  tShortString<50> Lat;
  tShortString<50> Ces;
  tCharaktFiltr Cha;
  tNarokyFiltr Nar;
  tVlastnosti Vla;
  tPouziti Pou;
  tCharaktTrvalkyFiltr TrvCha;
  tStanovisteTrvalky TrvStan;
};
static_assert(sizeof(tDrevinaFiltr) == 272);
static_assert(offsetof(tDrevinaFiltr, Cha) == 107);
static_assert(offsetof(tDrevinaFiltr, Nar) == 170);
static_assert(offsetof(tDrevinaFiltr, TrvCha) == 212);
static_assert(offsetof(tDrevinaFiltr, TrvStan) == 236);

#pragma pack(pop)

inline tDrevinaFiltr PrazdnyFiltrDrevin() {
  tDrevinaFiltr f;
  std::memset(&f, 0, sizeof f);
  return f;
}
