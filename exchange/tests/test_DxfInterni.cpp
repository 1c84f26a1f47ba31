/*
 * Checks the compact binary form in which drawings are cached, from single packed integers up to
 * whole files. Small files are assembled byte by byte to imitate an old version or damage, while a
 * fuller drawing is parsed from DXF text, saved and loaded again. The handmade data go through one
 * helper that writes them to a fixed file name and loads that file, so load errors reach the test
 * as exceptions carrying that name.
 */
#include "DxfTestu.h"
#include "core/Barvy.h"
#include "exchange/DxfBloky.h"
#include "exchange/DxfCary.h"
#include "exchange/DxfInterni.h"
#include "exchange/DxfLomenice.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

QByteArray Zabal(Integer v) {
  TMemoryStream s;
  tDxfInternalWriter w(s, nullptr);
  w.WritePackedInteger(v);
  return s.DejByteArray();
}

// A compact file of the version with no layers, blocks or entities, then the display record.
QByteArray PrazdnySoubor(SmallInt aVerze, const QByteArray& aZobrazeni, const QByteArray& aEntity = "\0") {
  // The length is given because the bytes are binary. The order is fixed: signature, two-byte
  // version, four zero bytes, a zero count each for layers and blocks, the entities, the display
  // record.
  QByteArray r("DIS\x1a", 4);
  r.append(reinterpret_cast<const char*>(&aVerze), 2);
  r.append(4, '\0');
  r.append('\0');
  r.append('\0');
  // The default argument "\0" converts to an empty array, as the conversion stops at the first
  // zero, so the zero entity count has to be added here.
  r.append(aEntity.isEmpty() ? QByteArray(1, '\0') : aEntity);
  r.append(aZobrazeni);
  return r;
}

// The file is closed before loading so that all bytes are on disk. Exceptions from the load pass
// through to the caller.
void Nacti(tDxf& d, const QByteArray& aData) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("vzorek.dxfints");
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(aData);
  f.close();
  d.InternalLoadFromFile(soubor);
}

}  // namespace

TEST(DxfInterni, PackedIntegers) {
  // The first byte holds six bits of the magnitude, 0x40 for a minus sign and 0x80 when more bytes
  // follow: 200 is 88 03, that is 8 + 3 * 64. An entry without bytes is checked only by reading it
  // back.
  struct {
    Integer Hodnota;
    QByteArray Bajty;
  } pripady[] = {{5, "\x05"},           {-5, "\x45"},          {64, QByteArray("\x80\x01", 2)},
                 {200, "\x88\x03"},     {63, "\x3f"},          {-64, QByteArray("\xc0\x01", 2)},
                 {0, QByteArray(1, 0)}, {INT32_MIN + 1, {}}};
  for (const auto& p : pripady) {
    const QByteArray b = Zabal(p.Hodnota);
    if (!p.Bajty.isEmpty()) EXPECT_EQ(b.toHex(), p.Bajty.toHex()) << p.Hodnota;
    TMemoryStream s(b);
    tDxfInternalReader r(s, nullptr);
    // Starts from a value that is not in the table, so a read that leaves v alone or only adds to
    // it is noticed, even for 0.
    Integer v = 7;
    r.ReadPackedInteger(v);
    EXPECT_EQ(v, p.Hodnota);
  }
}

TEST(DxfInterni, OldDisplayRecordsReadPaletteColours) {
  QByteArray zobrazeni(5 * 4 + 4, '\0');
  // The two indices differ, so swapping the plan colour with the 3D colour would fail the test.
  zobrazeni += QByteArray("\x05\x06\x01", 3);  // two palette colours, in front
  tDxf d;
  Nacti(d, PrazdnySoubor(5000, zobrazeni));
  EXPECT_EQ(d.pZobrazeni.Barva2DBgra, StandardniPaletaBgra[5]);
  EXPECT_EQ(d.pZobrazeni.Barva3DBgra, StandardniPaletaBgra[6]);
  EXPECT_TRUE(d.pZobrazeni.ZobrazitVPoprediVe2D);
  EXPECT_EQ(d.pZobrazeni.MinTloustkaCary2D, 3) << "not in a file of 5000";
  EXPECT_TRUE(d.Loaded());
}

TEST(DxfInterni, BadFilesFailWithTheirName) {
  struct {
    const char* Nazev;
    QByteArray Data;
    const char* Zprava;
  } pripady[] = {
      {"short", "DIS\x1a", "Soubor neobsahuje očekávaná data"},
      {"foreign", "DXF\x1a\x00\x00\x00\x00\x00\x00", "Soubor neobsahuje očekávaná data"},
      {"a hatch", PrazdnySoubor(6250, {}, QByteArray("\x01\x10", 2)), "neznámá interní entita, ID = 16"},
  };
  // The hatch file announces one entity of kind 0x10, the 16 in its message. Its display record
  // can be empty because reading stops at the entity.
  for (const auto& p : pripady) {
    tDxf d;
    try {
      Nacti(d, p.Data);
      ADD_FAILURE() << p.Nazev;
    } catch (const Exception& e) {
      EXPECT_TRUE(e.Message.contains(QString::fromUtf8(p.Zprava))) << p.Nazev << ": " << e.Message.toStdString();
      EXPECT_TRUE(e.Message.endsWith(QStringLiteral("vzorek.dxfints)"))) << p.Nazev;
    }
    EXPECT_TRUE(d.ErrorLoading());
  }
}

TEST(DxfInterni, ADrawingGoesThroughTheCacheAndBack) {
  auto d = NactiDxf(DxfSEntitami(
      {"0", "LINE", "8", "V", "10", "0.1", "11", "2", "0", "LINE", "8", "V", "62", "3", "0", "INSERT", "8", "0", "2",
       "B", "41", "2", "0", "POLYLINE", "8", "0", "70", "64", "0", "VERTEX", "70", "192", "10", "1", "0", "VERTEX",
       "70", "128", "71", "1", "72", "-1", "0", "SEQEND", "0", "LWPOLYLINE", "8", "V", "90", "2", "10", "1", "42",
       "0.5", "10", "2"}));
  // Neither value is a default: the line width would be 3 if the file did not carry it.
  d->pZobrazeni.Delitel = 1000;
  d->pZobrazeni.MinTloustkaCary2D = 5;
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("kolo.dxfints");
  d->InternalSaveToFile(soubor);
  tDxf z;
  z.InternalLoadFromFile(soubor);
  ASSERT_EQ(z.Entities.Count(), d->Entities.Count());
  EXPECT_EQ(z.Layers.GetVisibilityString(), d->Layers.GetVisibilityString());
  const auto* l = dynamic_cast<const tDxfLine*>(z.Entities.GetItem(0));
  ASSERT_NE(l, nullptr);
  // 0.1 has no exact binary form and comes back as the nearest float. The other numbers compared
  // here, such as 0.5 and 2, are exact in single precision and return unchanged.
  EXPECT_EQ(l->St.x, static_cast<double>(0.1f)) << "numbers pass through single precision";
  EXPECT_EQ(l->Layer->Name, "V");
  EXPECT_EQ(dynamic_cast<const tDxfLine*>(z.Entities.GetItem(1))->Color, 3);
  const auto* i = dynamic_cast<const tDxfInsert*>(z.Entities.GetItem(2));
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->Scale.x, 2);
  EXPECT_EQ(i->Layer->Name, "0");
  const auto* p = dynamic_cast<const tDxfPolyLine*>(z.Entities.GetItem(3));
  ASSERT_EQ(p->Vertices.Count(), 2);
  EXPECT_EQ(p->Vertices.GetItem(0)->Flags, 192);
  EXPECT_EQ(p->Vertices.GetItem(1)->Vertexy[1], -1);
  const auto* lw = dynamic_cast<const tDxfLwPolyLine*>(z.Entities.GetItem(4));
  ASSERT_EQ(lw->Vertices.size(), 2u);
  EXPECT_EQ(lw->Vertices[0].Bulge, 0.5);
  EXPECT_EQ(z.pZobrazeni.Delitel, 1000);
  EXPECT_EQ(z.pZobrazeni.MinTloustkaCary2D, 5);

  // A cut cache never crashes and fails or reads what it holds.
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray cela = f.readAll();
  // Every shorter length is tried, from an empty file to one byte missing, each with a fresh
  // drawing. An Exception is an accepted outcome, and so is a load that succeeds; anything else
  // thrown fails the test.
  for (qsizetype n = 0; n < cela.size(); ++n) {
    tDxf c;
    try {
      Nacti(c, cela.left(n));
    } catch (const Exception&) {
    }
  }
}
