/*
 * Exercises the plant number list and the irrigation label settings through their lookups, their
 * defaults and their stream form. Records are written with Put or by hand, the stream is rewound,
 * and Get reads them into an object that often already holds other values, so leftovers would
 * show. For old records NastavVerziSouboru marks the stream before Get, because the version
 * decides which fields are read.
 */
#include "core/Barvy.h"
#include "core/VerzeSouboru.h"
#include "elements/CislaRostlin.h"
#include "elements/SrafovaniVPudorysu.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "elements/PopiskyZavlahy.h"

#include <gtest/gtest.h>

namespace {

}  // namespace

TEST(CislaRostlin, ZapisCteniAHledani) {
  tCislaRostlin c;
  c.PridejPolozku(3, 7);
  c.PridejPolozku(10, 2);
  c.PridejPolozku(42, 5);
  c.GetItem(1)->Zkratka = QStringLiteral("Bet pen");
  c.GetItem(1)->PocetCelkem = 7;
  // Set only to show that Put leaves this field out: the list read back has it empty.
  c.GetItem(1)->PoleProTrideni = QStringLiteral("neukládá se");
  EXPECT_EQ(c.DejCisloRostliny(10), 2);
  EXPECT_EQ(c.DejCisloRostliny(11), -1);
  EXPECT_EQ(c.DejZkratkuRostliny(10), "Bet pen");
  EXPECT_EQ(c.DejZkratkuRostliny(4), "?");
  EXPECT_EQ(c.DejRostlinuCislo(5), 42);
  EXPECT_EQ(c.DejRostlinuCislo(6), -1);
  EXPECT_EQ(c.DejNejvyssiCislo(), 7);

  TMemoryStream s;
  c.Put(s);
  s.SetPosition(0);
  tCislaRostlin n;
  // Get must replace the contents: with this item kept, the count after reading would be 4 instead
  // of 3.
  n.PridejPolozku(99, 99);
  n.Get(s);
  EXPECT_EQ(s.Zbyva(), 0);
  ASSERT_EQ(n.Count(), 3);
  EXPECT_EQ(n.GetItem(1)->Zkratka, "Bet pen");
  EXPECT_EQ(n.GetItem(1)->PocetCelkem, 7);
  EXPECT_TRUE(n.GetItem(1)->PoleProTrideni.isEmpty());

  // Files of 3531 and older have no abbreviations.
  TMemoryStream stary;
  stary.WriteValue<Integer>(1);
  stary.WriteValue<SmallInt>(8);
  for (Integer x : {4, 1, 2}) stary.WriteValue<Integer>(x);
  stary.SetPosition(0);
  {
    NastavVerziSouboru(stary, 353, 1);
    n.Get(stary);
  }
  ASSERT_EQ(n.Count(), 1);
  EXPECT_EQ(n.GetItem(0)->Cislo, 4);
  EXPECT_TRUE(n.GetItem(0)->Zkratka.isEmpty());

  n.CopyFrom(c);
  n.OdstranRostlinu(3);
  // Removing a plant that is not listed changes nothing. After plant 3 is gone, numbers 2 and 5
  // remain, so the highest is 5, while the source of the copy keeps its three items.
  n.OdstranRostlinu(1000);
  EXPECT_EQ(n.Count(), 2);
  EXPECT_EQ(c.Count(), 3);
  EXPECT_EQ(n.DejNejvyssiCislo(), 5);
}

TEST(CislaRostlin, PocetPolozekNadZbytkemProuduSeOdmitne) {
  TMemoryStream s;
  // The count claims a million items, but only two bytes follow it. Get has to fail with
  // EReadError and leave the list empty.
  s.WriteValue<Integer>(1000000);
  s.WriteValue<SmallInt>(1);
  s.SetPosition(0);
  tCislaRostlin c;
  EXPECT_THROW(c.Get(s), EReadError);
  EXPECT_EQ(c.Count(), 0);
}

TEST(OznaceniZavlah, VychoziHodnotyBarvySekciAZapis) {
  tOznaceniZavlah o;
  EXPECT_TRUE(o.PostrikovacModel);
  EXPECT_TRUE(o.PostrikovacDosah);
  EXPECT_TRUE(o.PotrubiPrumer && o.PotrubiDelka && o.ZobrazitBarvySekci);
  EXPECT_EQ(o.Pismo, "Arial");
  EXPECT_EQ(o.VelikostPisma, 0.7);
  EXPECT_EQ(o.PostrikovacSrafovani->Typ, srPlna);
  EXPECT_TRUE(o.PostrikovacPopisky());
  // The reach flag stays true here, so PostrikovacPopisky does not count it as a label.
  o.PostrikovacModel = false;
  EXPECT_FALSE(o.PostrikovacPopisky());

  o.PridejBarvuSekce(QStringLiteral("Trávník"), 0xFF00FF00);
  o.PridejBarvuSekce(QStringLiteral("Záhon"), 0xFF0000FF);
  o.PridejBarvuSekce(QStringLiteral("alej"), 0xFFFF0000);
  // Section names match regardless of case, so this replaces both colour and spelling of the first
  // entry, and three entries remain. They are kept in order of name: alej 0, TRÁVNÍK 1, Záhon 2.
  o.PridejBarvuSekce(QStringLiteral("TRÁVNÍK"), 0xFF112233);
  ASSERT_EQ(o.BarvySekci.size(), 3u);
  EXPECT_EQ(o.BarvySekci[0]->Sekce, "alej");
  EXPECT_EQ(o.DejIndexSekce(QStringLiteral("trávník")), 1);
  EXPECT_EQ(o.BarvySekci[1]->Sekce, "TRÁVNÍK");
  EXPECT_EQ(o.DejBarvuSekceBgra(QStringLiteral("Trávník")), 0xFF112233u);
  EXPECT_EQ(o.DejBarvuSekceBgra(QStringLiteral("Bez barvy")), 0u);

  TMemoryStream s;
  o.Put(s);
  s.SetPosition(0);
  tOznaceniZavlah c;
  c.Get(s);
  EXPECT_EQ(s.Zbyva(), 0);
  TMemoryStream znovu;
  c.Put(znovu);
  // Comparing the bytes of a second write covers the stored fields without naming each one.
  EXPECT_EQ(znovu.Data(), s.Data());

  tOznaceniZavlah kopie;
  kopie.Assign(&o);
  EXPECT_EQ(kopie.DejIndexSekce(QStringLiteral("Záhon")), 2);
  EXPECT_FALSE(kopie.PostrikovacModel);
}

TEST(OznaceniZavlah, StareVerzeNechavajiVychoziHodnoty) {
  // Version 4108: no reach, no hatching, no section colours.
  TMemoryStream s;
  for (Byte b : {1, 0, 1, 1}) s.WriteValue<Byte>(b);
  for (Byte b : {1, 0, 0}) s.WriteValue<Byte>(b);
  const QByteArray pismo = "Tahoma";
  s.WriteValue<Integer>(pismo.size());
  s.WriteBuffer(pismo.constData(), pismo.size());
  s.WriteValue<Double>(1.25);
  s.SetPosition(0);
  tOznaceniZavlah o;
  // Moved off its default of true, so the later check proves that Get leaves a field alone when
  // the version lacks it.
  o.ZobrazitBarvySekci = false;
  NastavVerziSouboru(s, 410, 8);
  o.Get(s);
  EXPECT_EQ(s.Zbyva(), 0);
  EXPECT_TRUE(o.PostrikovacDosah);
  EXPECT_FALSE(o.ZobrazitBarvySekci);
  EXPECT_EQ(o.Pismo, "Tahoma");
  EXPECT_TRUE(o.PotrubiSekce);
  EXPECT_FALSE(o.PotrubiPrumer);
  EXPECT_TRUE(o.BarvySekci.empty());
}
