/*
 * Feeds DXF data, whole, cut and damaged, to the reader and checks which entities, layers and
 * messages come out. Input is written as flat lists of group codes and values, which helpers turn
 * into text or binary bytes; the lines of a loaded drawing are then boiled down to one text, so
 * that whole results compare as strings. Tests that look at a drawing after a failed load call
 * LoadFromMemory or LoadFromFile on a drawing of their own, because what was read before the fault
 * stays in it.
 */
#include "DxfTestu.h"
#include "exchange/DxfCary.h"
#include "exchange/DxfCteni.h"
#include "exchange/DxfLomenice.h"
#include "platform/Vyjimky.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cstring>

namespace {

// One record with a fraction, a negative number and an exponent: 3e2 must come out as 300.
const QStringList Cara = {"0", "LINE", "8", "V", "10", "1.5", "20", "-2", "30", "0", "11", "3e2", "21", "4", "31", "0"};

// The line's end points, or an empty text when the drawing holds something else.
QString PopisCar(const tDxf& d) {
  // Entities of other types are passed over and heights are left out. Numbers are shown to six
  // digits, so values that need more are compared on their own. Cara gives 1.5,-2-300,4@V: start,
  // dash, end, layer.
  QStringList r;
  for (const tDxfEntity* e : d.Entities)
    if (const auto* l = dynamic_cast<const tDxfLine*>(e))
      r << QStringLiteral("%1,%2-%3,%4@%5").arg(l->St.x).arg(l->St.y).arg(l->En.x).arg(l->En.y).arg(l->Layer->Name);
  return r.join(u';');
}

// Binary DXF of the same pairs: R12 style with one-byte codes, R13 style with two.
QByteArray Binarni(const QStringList& aPary, bool aDvaBajty) {
  QByteArray r(DxfBinarniZnacka.data(), static_cast<qsizetype>(DxfBinarniZnacka.size()));
  for (qsizetype i = 0; i + 1 < aPary.size(); i += 2) {
    const int16_t kod = static_cast<int16_t>(aPary[i].toInt());
    if (aDvaBajty) {
      r.append(reinterpret_cast<const char*>(&kod), 2);
    } else if (kod < 255) {
      r.append(static_cast<char>(kod));
    } else {
      // 0xFF announces a two-byte code, so 255 itself cannot be written as a single byte.
      r.append('\xff');
      r.append(reinterpret_cast<const char*>(&kod), 2);
    }
    const QString& v = aPary[i + 1];
    // The code alone decides the value's form: nothing in the data marks its type, so a wrong
    // width here would shift every pair after it.
    switch (TypHodnotyDxf(kod)) {
      case tDxfTypHodnoty::Cislo: {
        const double d = v.toDouble();
        r.append(reinterpret_cast<const char*>(&d), 8);
        break;
      }
      case tDxfTypHodnoty::Cele: {
        const int16_t c = static_cast<int16_t>(v.toInt());
        r.append(reinterpret_cast<const char*>(&c), 2);
        break;
      }
      default:
        r.append(v.toUtf8());
        r.append('\0');
    }
  }
  return r;
}

QStringList SCelymSouborem(const QStringList& aEntity) {
  return QStringList{"0", "SECTION", "2", "ENTITIES"} + aEntity + QStringList{"0", "ENDSEC", "0", "EOF"};
}

}  // namespace

TEST(DxfCteni, TextWithAnyLineEndAndBinaryFormsReadTheSame) {
  const QStringList pary = SCelymSouborem(Cara);
  const QString ocekavano = QStringLiteral("1.5,-2-300,4@V");
  for (const char* konec : {"\r\n", "\n", "\r"})
    EXPECT_EQ(PopisCar(*NactiDxf(DxfText(pary, konec))), ocekavano) << "line end " << std::strlen(konec);
  EXPECT_EQ(PopisCar(*NactiDxf(Binarni(pary, false))), ocekavano) << "R12 binary";
  EXPECT_EQ(PopisCar(*NactiDxf(Binarni(pary, true))), ocekavano) << "R13 binary";
}

TEST(DxfCteni, ValueLinesAsTheFieldWritesThem) {
  struct tPripad {
    const char* Nazev;
    QStringList Pary;
    QString Ocekavano;
  } pripady[] = {
      {"a tab inside a value disappears", {"0", "LINE", "8", "V", "10", "\t7", "0", "ENDSEC"}, "7,0-0,0@V"},
      {"spaces around code and number", {"0", "LINE", "8", "V", "  10", " 7 ", "0", "ENDSEC"}, "7,0-0,0@V"},
      {"an unknown code reads 1 and reading goes on", {"0", "LINE", "1100", "x", "8", "V", "11", "2", "0", "ENDSEC"},
       "0,0-2,0@V"},
      {"a number that does not parse is 0", {"0", "LINE", "8", "V", "10", "1,5", "11", "2", "0", "ENDSEC"},
       "0,0-2,0@V"},
  };
  // The section is opened by hand and no EOF follows. In the last row 1,5 gives neither 1.5 nor 1:
  // a value that does not parse as a whole is 0, and the code 11 after it still reads.
  for (const auto& p : pripady)
    EXPECT_EQ(PopisCar(*NactiDxf(DxfText(QStringList{"0", "SECTION", "2", "ENTITIES"} + p.Pary))), p.Ocekavano)
        << p.Nazev;

  tDxf d;
  const QByteArray data = DxfText({"0", "SECTION", "2", "ENTITIES", "0", "LINE", "1100", "abc"});
  auto r = tDxfReader::Vytvor(std::span(data.constData(), static_cast<size_t>(data.size())), &d);
  for (int i = 0; i < 4; ++i) r->ReadNextValue();
  EXPECT_EQ(r->GroupCode(), 1100);
  EXPECT_EQ(r->ValueAsInteger(), 1);
}

TEST(DxfCteni, TheEndOfTheDataEndsReadingWithoutLosingWhatCameBefore) {
  // Ctrl-Z ends at once; a file cut without EOF keeps every complete record.
  QByteArray ctrlZ = DxfText(SCelymSouborem(Cara + QStringList{"0", "LINE", "8", "V"}));
  // The mark goes before the last LINE, so that record and the ENDSEC and EOF after it are not
  // read.
  ctrlZ.insert(ctrlZ.lastIndexOf("0\r\nLINE"), '\x1a');
  EXPECT_EQ(NactiDxf(ctrlZ)->Entities.Count(), 1);
  EXPECT_EQ(PopisCar(*NactiDxf(DxfText(QStringList{"0", "SECTION", "2", "ENTITIES"} + Cara + QStringList{"0"}))),
            "1.5,-2-300,4@V");
}

TEST(DxfCteni, ControlBytesAnywhereInALongLineAreDropped) {
  // Line ends are sought 16 bytes at a time: the byte that ends the scan may be the
  // first, the last or the one after a block.
  for (int delka : {15, 16, 17, 31, 32, 33, 40})
    for (int kde : {0, 1, 14, 15, 16, 17, 31, 32, delka - 1}) {
      // Positions beyond a short line are skipped; delka - 1 puts the tab on the last byte at
      // every length.
      if (kde >= delka) continue;
      QString vrstva(delka, u'v');
      vrstva[kde] = u'\t';
      const QStringList pary = SCelymSouborem(QStringList{"0", "LINE", "8", vrstva, "10", "1", "0", "LINE", "8", "V"});
      QString bez = vrstva;
      bez.remove(u'\t');
      EXPECT_EQ(PopisCar(*NactiDxf(DxfText(pary))), QStringLiteral("1,0-0,0@%1;0,0-0,0@V").arg(bez))
          << "length " << delka << ", tab at " << kde;
    }
}

// A file is mapped and what was read leaves memory as reading goes on: a file of some
// megabytes must read as the same bytes from memory do, up to a fault near its end
// reported at the same position and line. Its entities live in the drawing's memory,
// beside an entity made by hand, until the drawing is emptied.
TEST(DxfCteni, ALargeFileReadsAsItsBytesFromMemory) {
  constexpr int Car = 200000;
  QByteArray data = DxfText({"0", "SECTION", "2", "ENTITIES"});
  for (int i = 0; i < Car; ++i)
    data += QStringLiteral("0\r\nLINE\r\n8\r\nVrstva%1\r\n10\r\n%2\r\n20\r\n%3\r\n11\r\n%4\r\n21\r\n3\r\n")
                .arg(i % 7)
                .arg(i * 0.25, 0, 'f', 2)
                .arg(-i)
                .arg(i + 0.125)
                .toLatin1();
  data += DxfText({"0", "LWPOLYLINE", "8", "V", "90", "2", "10", "1", "20", "2", "10", "3", "20", "4", "0", "FOO", "x1", "5"});
  // The code x1 after FOO is no number and ends both loads. It stands on the last line but one, so
  // the error must name line radku - 1.
  const qsizetype radku = data.count('\n');
  ASSERT_GT(data.size(), 12 << 20);
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("velky.dxf");
  {
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(data), data.size());
  }
  tDxf zPameti, zeSouboru;
  QString chybaZPameti, chybaZeSouboru;
  try {
    zPameti.LoadFromMemory(std::span(data.constData(), static_cast<size_t>(data.size())), nullptr, false);
  } catch (const Exception& e) {
    chybaZPameti = e.Message;
  }
  try {
    zeSouboru.LoadFromFile(soubor, nullptr, false);
  } catch (const Exception& e) {
    chybaZeSouboru = e.Message;
  }
  EXPECT_TRUE(chybaZPameti.contains(QStringLiteral("řádek %1.").arg(radku - 1))) << chybaZPameti.toStdString();
  EXPECT_EQ(chybaZeSouboru, chybaZPameti);
  ASSERT_EQ(zeSouboru.Entities.Count(), Car + 1);
  EXPECT_EQ(PopisCar(zeSouboru), PopisCar(zPameti));
  const auto* l = dynamic_cast<const tDxfLine*>(zeSouboru.Entities.GetItem(Car - 1));
  ASSERT_NE(l, nullptr);
  // Written with two decimals, enough for any quarter, so 199999 * 0.25 = 49999.75 comes back
  // exactly.
  EXPECT_EQ(l->St.x, (Car - 1) * 0.25);
  EXPECT_EQ(l->Layer->Name, QStringLiteral("Vrstva%1").arg((Car - 1) % 7));
  const auto* lw = dynamic_cast<const tDxfLwPolyLine*>(zeSouboru.Entities.GetItem(Car));
  ASSERT_NE(lw, nullptr);
  ASSERT_EQ(lw->Vertices.size(), 2u);
  EXPECT_EQ(lw->Vertices[1].vy, 4);

  EXPECT_GT(zeSouboru.Pamet().VelikostBloku(), size_t{Car} * sizeof(tDxfLine));
  auto rucne = std::make_unique<tDxfLine>(&zeSouboru.Entities, &zeSouboru);
  rucne->En = {7, 8, 0};
  zeSouboru.Entities.Add(std::move(rucne));
  // Clear has to release the entities in the blocks and the one made by hand alike. It ends the
  // life of what l and lw point to, so their checks come first.
  zeSouboru.Clear();
  EXPECT_EQ(zeSouboru.Entities.Count(), 0);
  EXPECT_EQ(zeSouboru.Pamet().VelikostBloku(), 0u);
  QFile::remove(soubor);
}

TEST(DxfCteni, AByteOrderMarkFailsAtTheFirstLineWithThePosition) {
  tDxf d;
  // The mark becomes part of the first line, which then is no number, so the very first code
  // fails.
  const QByteArray data = "\xEF\xBB\xBF" + DxfText(SCelymSouborem(Cara));
  try {
    d.LoadFromMemory(std::span(data.constData(), static_cast<size_t>(data.size())), nullptr, false);
    FAIL() << "a byte-order mark must not be skipped";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message.startsWith(QStringLiteral("Při načítání DXF došlo k chybě ("))) << e.Message.toStdString();
    EXPECT_TRUE(e.Message.endsWith(QStringLiteral("řádek 1."))) << e.Message.toStdString();
  }
  EXPECT_TRUE(d.ErrorLoading());
  EXPECT_FALSE(d.Loaded());
}

// A file that cannot be opened is named with the cause in Czech, not in the system's
// English ("No such file or directory", "Is a directory").
TEST(DxfCteni, AFileThatCannotBeOpenedSaysWhyInCzech) {
  // The folder itself is the second case: its path exists, so it must get a cause of its own and
  // not the one for a missing file.
  const QString slozka = DocasnaSlozkaTestu();
  struct {
    QString Soubor;
    QString Pricina;
  } pripady[] = {
      {slozka + QStringLiteral("chybi.dxf"), QStringLiteral("Soubor nebyl nalezen.")},
      {slozka, QStringLiteral("Je to složka, ne soubor.")},
  };
  for (const auto& p : pripady) {
    tDxf d;
    try {
      d.LoadFromFile(p.Soubor, nullptr, false);
      ADD_FAILURE() << p.Soubor.toStdString();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, QStringLiteral("Nelze otevřít soubor \"%1\". %2").arg(p.Soubor, p.Pricina));
    }
  }
}

TEST(DxfCteni, ABadCodeInsideARecordDropsOnlyThatRecord) {
  // Between records it ends the load, and what was read stays.
  const QByteArray vZaznamu =
      DxfText(SCelymSouborem(QStringList{"0", "LINE", "8", "V", "x1", "5"} + Cara));
  EXPECT_EQ(PopisCar(*NactiDxf(vZaznamu)), "1.5,-2-300,4@V");

  tDxf d;
  // FOO opens no known record, so x1 stands between records. The first Cara is kept and the second
  // is never reached, hence 1 entity and not 2.
  const QByteArray mezi = DxfText(SCelymSouborem(Cara + QStringList{"0", "FOO", "x1", "5"} + Cara));
  EXPECT_THROW(d.LoadFromMemory(std::span(mezi.constData(), static_cast<size_t>(mezi.size())), nullptr, false),
               Exception);
  EXPECT_EQ(d.Entities.Count(), 1);
}

TEST(DxfCteni, UnknownEntitiesAreNamedOnceAndPaperSpaceIsDropped) {
  tDxf d;
  QStringList nezname;
  // Entity names match by case, so circle is unknown although CIRCLE is an entity the reader
  // knows. Cara is the one entity left, as 67 = 1 puts the POINT in paper space.
  const QByteArray data = DxfText(SCelymSouborem(QStringList{"0", "circle", "10", "1", "0", "circle", "10", "2"} +
                                                  Cara + QStringList{"0", "POINT", "8", "V", "67", "1"}));
  d.LoadFromMemory(std::span(data.constData(), static_cast<size_t>(data.size())), &nezname, false);
  EXPECT_EQ(nezname, QStringList{"circle"});
  EXPECT_EQ(d.Entities.Count(), 1);
}

TEST(DxfCteni, LayersFromTheTableAndFromEntities) {
  // Flag 70 = 1 freezes a layer and a negative colour switches it off, with -5 still giving colour
  // 5. Layer names match in any case: vypnuta counts for Vypnuta, and Nova, made by its first
  // POINT, keeps that spelling when NOVA joins it.
  const QByteArray data = DxfText(
      {"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "0", "LAYER", "2", "ZMRAZENA", "62", "3", "70", "1",
       "0", "LAYER", "2", "Vypnuta", "62", "-5", "0", "ENDTAB", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0",
       "POINT", "8", "vypnuta", "0", "POINT", "8", "Nova", "0", "POINT", "8", "NOVA", "0", "ENDSEC", "0", "EOF"});
  auto d = NactiDxf(data);
  ASSERT_EQ(d->Layers.Count(), 3);
  EXPECT_FALSE(d->Layers.GetItem(0)->Visible2D);
  EXPECT_TRUE(d->Layers.GetItem(0)->IsFrozen);
  EXPECT_FALSE(d->Layers.GetItem(1)->Visible2D);
  EXPECT_EQ(d->Layers.GetItem(1)->Color2, AciPalette[5]);
  EXPECT_EQ(d->Layers.GetItem(1)->PocetEntit, 1);
  EXPECT_EQ(d->Layers.GetItem(2)->Name, "Nova");
  EXPECT_EQ(d->Layers.GetItem(2)->PocetEntit, 2);
  EXPECT_EQ(d->Layers.GetVisibilityString(), "0ZMRAZENA\t0Vypnuta\t1Nova");
  // Names match in any case here too; Zmizela is no layer and is passed over, and ZMRAZENA, not
  // mentioned, keeps its 0.
  d->Layers.UseVisibilityString("1VYPNUTA\t0Zmizela\t0nova");
  EXPECT_EQ(d->Layers.GetVisibilityString(), "0ZMRAZENA\t1Vypnuta\t0Nova");
}

TEST(DxfCteni, PolylineVerticesAndTheSeqEndRecord) {
  auto d = NactiDxf(DxfSEntitami({"0", "POLYLINE", "8", "0", "66", "1", "70", "1", "0", "VERTEX", "8", "0", "10", "1",
                                  "20", "2", "42", "0.5", "0", "VERTEX", "10", "3", "0", "SEQEND", "5", "A1", "8", "V",
                                  "0", "LWPOLYLINE", "8", "V", "90", "3", "10", "1", "20", "2", "10", "3", "20", "4",
                                  "10", "5", "10", "6", "10", "7"}));
  ASSERT_EQ(d->Entities.Count(), 2);
  const auto* p = dynamic_cast<const tDxfPolyLine*>(d->Entities.GetItem(0));
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->Vertices.Count(), 2);
  EXPECT_EQ(p->Vertices.GetItem(0)->Bulge, 0.5);
  // Handles are hexadecimal. The codes of SEQEND go to the polyline, so its layer changes from 0
  // to V as well.
  EXPECT_EQ(p->Handle, 0xA1u);
  EXPECT_EQ(p->Layer->Name, "V");
  const auto* lw = dynamic_cast<const tDxfLwPolyLine*>(d->Entities.GetItem(1));
  ASSERT_NE(lw, nullptr);
  // Each code 10 starts a vertex, and five come, but code 90 says three: 1, 3 and 5 stay, and 6
  // and 7 neither add nor overwrite.
  ASSERT_EQ(lw->Vertices.size(), 3u);
  EXPECT_EQ(lw->Vertices[2].vx, 5);
}

// The counts in the data (999999, 2147483647, 100000 × 100000) stand far above the vertices that
// follow, the indices -7 and 99 point at no vertex, and block B inserts itself, so loading,
// drawing and measuring all have to keep within what was really read.
TEST(DxfCteni, BadInputNeverCrashes) {
  // Every cut of a drawing with blocks, inserts and polylines, and the same bytes
  // shuffled: the reader fails or reads, nothing else.
  const QByteArray celek = DxfText(
      {"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "B", "0", "INSERT", "2", "B", "0", "POLYLINE", "70", "64",
       "71", "999999", "72", "9", "0", "VERTEX", "71", "-7", "72", "99", "70", "128", "0", "SEQEND", "0", "ENDBLK",
       "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "INSERT", "2", "B", "0", "LWPOLYLINE", "90",
       "2147483647", "10", "1", "0", "POLYLINE", "70", "16", "71", "100000", "72", "100000", "0", "ENDSEC"});
  for (qsizetype n = 0; n <= celek.size(); ++n) {
    tDxf d;
    try {
      d.LoadFromMemory(std::span(celek.constData(), static_cast<size_t>(n)), nullptr, false);
    } catch (const Exception&) {
    }
    // Drawn and measured after a failed load too, since a drawing keeps what came before the
    // fault.
    tKresbaDxf k;
    Boolean prerusil = false;
    d.Zobraz(k.Platno, 0, 0, 0, nullptr, prerusil);
    tDxfLimitsWithSum l;
    d.GetLimitsWithSum(l);
  }
  QByteArray binarni = Binarni(QStringList{"0", "SECTION", "2", "ENTITIES"} + Cara, true);
  for (qsizetype n = static_cast<qsizetype>(DxfBinarniZnacka.size()); n <= binarni.size(); ++n) {
    tDxf d;
    // Stricter than the loop over the text: a cut binary file must not throw wherever it ends,
    // even inside a number.
    EXPECT_NO_THROW(d.LoadFromMemory(std::span(binarni.constData(), static_cast<size_t>(n)), nullptr, false));
  }
}
