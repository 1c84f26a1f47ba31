// The attached map of older project files: its record is read field by field at every
// version, and a project holding one opens whole, without it.
#include "core/Proudy.h"
#include "elements/JednoduchePrvky.h"
#include "elements/KodyPrvku.h"
#include "elements/PripojeneMapy.h"
#include "elements/VolnyText.h"
#include "platform/Proud.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/Teren.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// A record as a file of version aVerze stores it, then a word that must be left unread.
QByteArray ZaznamMapy(int32_t aVerze, Byte aZobrazit = 1) {
  // The order of the writes is the record's layout, so it has to follow what Get reads. Versions
  // below 4900 hold 8-bit strings, versions from 3381 add the transparency byte, and versions from
  // 5090 hold a full colour where older ones hold a one-byte palette index.
  TMemoryStream s;
  for (const Double d : {1.0, 2.0, 12.5, 3.0}) s.WriteValue(d);
  for (const char* t : {"mapa.pcx", "sken"}) {
    if (aVerze < 4900)
      ZapisAnsiString(s, QString::fromLatin1(t));
    else
      ZapisString(s, QString::fromLatin1(t));
  }
  s.WriteValue<Double>(500);
  s.WriteValue<Double>(50);
  s.WriteValue<Word>(300);
  s.WriteValue<Word>(300);
  s.WriteValue<Integer>(4000);
  s.WriteValue<Integer>(3000);
  s.WriteValue<Byte>(8);
  s.WriteValue<Byte>(aZobrazit);
  s.WriteValue<Byte>(0);  // not inverted
  if (aVerze >= 5090)
    s.WriteValue<TAlphaColor>(0xFF112233);
  else
    s.WriteValue<Byte>(2);
  if (aVerze >= 3381) s.WriteValue<Byte>(0);  // black not transparent
  s.WriteValue<Byte>(0);
  // Marks the end of the record: if Get took one byte too many or too few, the next word read
  // would not be 0xBEEF.
  s.WriteValue<Word>(0xBEEF);
  return s.DejByteArray();
}

}  // namespace

TEST(PripojenaMapa, RecordReadsTheFieldsOfItsVersion) {
  // The versions stand on both sides of the limits 3381 and 5090, and the 4900 limit lies between
  // 3381 and 5089. The stored bytes say "not inverted" and colour 2 for 3380 as well, yet that
  // version must come back inverted, with transparent black and palette colour 1.
  const struct {
    int32_t Verze;
    Boolean Inverze, PruhlednaCerna;
    TAlphaColor Barva;
  } verze[] = {
      {3380, true, true, StandardniPaletaBgra[1]},  // before the transparency byte: one colouring
      {3381, false, false, StandardniPaletaBgra[2]},
      {5089, false, false, StandardniPaletaBgra[2]},
      {5090, false, false, 0xFF112233},
      {AktualniVerzeSouboru, false, false, 0xFF112233},
  };
  for (const auto& v : verze) {
    SCOPED_TRACE(v.Verze);
    TMemoryStream s(ZaznamMapy(v.Verze));
    // Get picks its branches by the version of the stream, so it must be set before the reading
    // starts.
    s.NastavVerziSouboru(v.Verze);
    tPripojenaMapa m(nullptr);
    m.Get(s);
    EXPECT_EQ(s.ReadValue<Word>(), 0xBEEF);
    EXPECT_EQ(m.Soubor, QStringLiteral("mapa.pcx"));
    EXPECT_EQ(m.Komentar, QStringLiteral("sken"));
    EXPECT_EQ(m.xTotal, 4000);
    EXPECT_EQ(m.BituNaPixel, 8);
    // The record stores 1 here, so false shows that the reading overrides the stored value.
    EXPECT_FALSE(m.Zobrazit) << "never shown";
    EXPECT_EQ(m.Inverze, v.Inverze);
    EXPECT_EQ(m.PruhlednaCerna, v.PruhlednaCerna);
    EXPECT_EQ(m.BarvaBgra, v.Barva);
    // Compared for the current version alone, as that is the layout Put writes. The expected bytes
    // have the display flag 0, because Get has cleared it, and chopped(2) takes off the closing
    // 0xBEEF word, which is not part of the record.
    if (v.Verze == AktualniVerzeSouboru) {
      TMemoryStream zpet;
      m.Put(zpet);
      EXPECT_EQ(zpet.DejByteArray(), ZaznamMapy(v.Verze, 0).chopped(2));
    }
  }
  tWhoAmi info;
  tPripojenaMapa m(nullptr);
  m.Sirka = 12.5;
  m.Vyska = 3;
  m.Komentar = QStringLiteral("sken");
  EXPECT_EQ(m.WhoAmI(&info, nullptr), kpPripojenaMapa);
  EXPECT_EQ(info.Info1, QStringLiteral("sken"));
  EXPECT_EQ(info.Info2, QStringLiteral("Rozměry 12,50 x 3,00"));
  // With so large a distance even at the origin, a search for the nearest element has no reason to
  // settle on the map.
  EXPECT_GE(m.HowFar(0, 0), 1e20);
}

TEST(PripojenaMapa, AProjectHoldingOneOpensWholeWithoutIt) {
  // Emptied first, so that the empty record checked after reading proves that opening raised no
  // message.
  ZaznamDialogu().Vymaz();
  tProjekt p;
  auto usecka = std::make_unique<tKresleniUsecka>(&p);
  usecka->SetIdPrvku(1);
  p.VsechnyPrvky->Pridej(std::move(usecka));
  // The map is placed between the line and the text on purpose: if its record were skipped by a
  // wrong length, the text, the print layout and the terrain stored after it would come out
  // damaged.
  p.VsechnyPrvky->Pridej(std::make_unique<tPripojenaMapa>(&p));
  auto text = std::make_unique<tVolnyText>(&p);
  text->Text = QStringLiteral("Za mapou");
  text->SetIdPrvku(3);
  p.VsechnyPrvky->Pridej(std::move(text));
  auto rt = std::make_unique<tRozvrzeniTisku>(&p);
  rt->Nazev = QStringLiteral("A3 na výšku");
  rt->Prvky->Pridej(std::make_unique<tVolnyText>(&p));
  p.Rozvrzeni->Pridej(std::move(rt));
  auto teren = std::make_unique<tTeren>(&p);
  teren->Nazev = QStringLiteral("Svah");
  p.Teren->Pridej(std::move(teren));
  TMemoryStream s;
  ZapisProjekt(p, s);

  tProjekt n;
  n.NazevSouboru = QStringLiteral("/projekty/mapa.prj");
  TMemoryStream cteni(s.DejByteArray());
  NactiProjekt(n, cteni, false);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty()) << ZaznamDialogu().Texty().join(u'\n').toStdString();
  // Three elements were written and two are expected. The check stops the test on failure, since
  // the lines below index the list.
  ASSERT_EQ(n.VsechnyPrvky->GetCount(), 2);
  EXPECT_EQ(n.VsechnyPrvky->GetItem(0)->WhoAmI(nullptr, nullptr), kpKresleniUsecka);
  // The kind must be certain before the static_cast below, which checks nothing itself.
  ASSERT_EQ(n.VsechnyPrvky->GetItem(1)->WhoAmI(nullptr, nullptr), kpVolnyText);
  EXPECT_EQ(static_cast<tVolnyText*>(n.VsechnyPrvky->GetItem(1))->Text, QStringLiteral("Za mapou"));
  ASSERT_EQ(n.Rozvrzeni->GetCount(), 1);
  EXPECT_EQ(static_cast<tRozvrzeniTisku*>(n.Rozvrzeni->GetItem(0))->Nazev, QStringLiteral("A3 na výšku"));
  EXPECT_EQ(static_cast<tRozvrzeniTisku*>(n.Rozvrzeni->GetItem(0))->Prvky->GetCount(), 1);
  ASSERT_EQ(n.Teren->GetCount(), 1);
  EXPECT_EQ(static_cast<tTeren*>(n.Teren->GetItem(0))->Nazev, QStringLiteral("Svah"));
}
