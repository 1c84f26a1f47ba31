/*
 * Follows text through the exchange: control codes and multi-line format codes are first decoded
 * on their own, then drawings made of code and value pairs are read, drawn on the recording canvas
 * of tKresbaDxf and compared by position, and some are written and read again. Expected heights
 * and offsets are computed from the metrics of a default font, not typed in. Attributes are
 * checked both through the INSERT that carries them and against a TEXT with the same values.
 */
#include "DxfTestu.h"
#include "exchange/DxfBloky.h"
#include "exchange/DxfLimity.h"
#include "exchange/DxfMtext.h"
#include "exchange/DxfText.h"
#include "exchange/DxfZapis.h"
#include "platform/Proud.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The version goes both into the header and to the writer, so the two agree. After the split,
// group codes lie at even indexes and their values at the odd index that follows.
QStringList Radky(tDxf& d, tDxfVersion v) {
  d.Header.SetDxfVersion(v);
  TMemoryStream s;
  d.SaveToStream(s, v);
  return QString::fromUtf8(s.DejByteArray()).split(QStringLiteral("\r\n"));
}

}  // namespace

TEST(DxfTexty, ControlCodesOfTheString) {
  // A \U+ code needs four hexadecimal digits, so 00G0 and the short 00B stay as they are. \M+1
  // takes 8140 as Shift-JIS, which is U+3000, while the unknown page 9 drops the whole code. \A
  // and \C vanish only with a single digit and a semicolon, and a doubled backslash keeps A1; from
  // being taken as a code. %%123 loses just its percent signs, and a lone %% at the end stays.
  const struct {
    const char* Vstup;
    QString Vysledek;
  } pripady[] = {
      {"\\U+00B0C", QStringLiteral("°C")},
      {"\\u+00b0", QStringLiteral("°")},
      {"\\U+00G0x", QStringLiteral("\\U+00G0x")},
      {"ab\\U+00B", QStringLiteral("ab\\U+00B")},
      {"\\M+18140x", QString(QChar(0x3000)) + u'x'},
      {"\\M+98140x", QStringLiteral("x")},
      {"\\A1;Dub", QStringLiteral("Dub")},
      {"\\C3;Dub", QStringLiteral("Dub")},
      {"\\A12;Dub", QStringLiteral("\\A12;Dub")},
      {"\\H2.5;Dub", QStringLiteral("\\H2.5;Dub")},
      {"a\\\\A1;b", QStringLiteral("a\\\\A1;b")},
      {"90%%d", QStringLiteral("90°")},
      {"%%p0.5", QStringLiteral("±0.5")},
      {"%%c20", QStringLiteral("Ø20")},
      {"%%123", QStringLiteral("123")},
      {"%%uDub%%U", QStringLiteral("Dub")},
      {"50%%", QStringLiteral("50%%")},
  };
  for (const auto& p : pripady) EXPECT_EQ(DekodujTextDxf(QString::fromUtf8(p.Vstup)), p.Vysledek) << p.Vstup;
}

TEST(DxfTexty, FormatCodesOfMultiLineText) {
  // The first font and the first width win: Arial stands though Times follows, and 0.5 stands
  // though \W2 comes later. A width of 500 is held to 100, and 0,5 with a comma is no number and
  // leaves 1. ^J, ^M and a caret at the end give nothing, and \S1/2; vanishes with its content. An
  // unknown code such as \Q15; loses only its backslash.
  const struct {
    const char* Vstup;
    QString Text;
    const char* Pismo;
    Boolean Tucne, Kurziva;
    Double Sirka;
  } pripady[] = {
      {"Dub\\Pletní", QStringLiteral("Dub\rletní"), "", false, false, 1},
      {"{\\fArial|b1|c238;Dub} {\\fTimes|i1;x}", QStringLiteral("Dub x"), "Arial", true, false, 1},
      {"\\W0.5;a\\W2;b", QStringLiteral("ab"), "", false, false, 0.5},
      {"\\W500;a", QStringLiteral("a"), "", false, false, 100},
      {"\\W0,5;a", QStringLiteral("a"), "", false, false, 1},
      {"a^I", QStringLiteral("a        "), "", false, false, 1},
      {"^Ja^Mb^", QStringLiteral("ab"), "", false, false, 1},
      {"\\S1/2;m\\~\\Lx\\l", QStringLiteral("m") + QChar(160) + u'x', "", false, false, 1},
      {"\\\\\\{\\Q15;\\", QStringLiteral("\\{Q15;"), "", false, false, 1},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Vstup);
    const tFormatMtext f = RozeberFormatMtext(QString::fromUtf8(p.Vstup));
    EXPECT_EQ(f.Text, p.Text);
    // An empty Pismo in the table means that no font is named, which the result must tell apart
    // from a font given.
    EXPECT_EQ(f.FontGiven, *p.Pismo != 0);
    EXPECT_EQ(f.FontName, QString::fromUtf8(p.Pismo));
    EXPECT_EQ(f.Bold, p.Tucne);
    EXPECT_EQ(f.Italic, p.Kurziva);
    EXPECT_EQ(f.WidthFactor, p.Sirka);
  }
}

TEST(DxfTexty, TextIsPlacedByItsJustification) {
  tKresbaDxf k;
  // Four texts share the layout of two points, 1, 2 and 5, 2: one with no justification, one right
  // and top at 90 degrees, one aligned (72 is 3) with width factor 0, and a blank one at 0, 0.
  auto d = NakresliPary({"0", "TEXT", "8", "V", "10", "1", "20", "2", "11", "5", "21", "2", "40", "2", "1", "Dub",
                         "0", "TEXT", "8", "V", "10", "1", "20", "2", "11", "5", "21", "2", "40", "2", "1", "Buk", "72",
                         "2", "73", "3", "50", "90", "0", "TEXT", "8", "V", "10", "1", "20", "2", "11", "5", "21", "2",
                         "40", "2", "1", "Lípa", "72", "3", "41", "0", "0", "TEXT", "8", "V", "10", "0", "20", "0",
                         "1", "   ", "72", "1"},
                        k);
  const auto& t = k.Zaznam->Texty;
  ASSERT_EQ(t.size(), 4u);
  const tDxfMetrikyPisma m = tDxfPismo().Metriky();
  ASSERT_GT(m.CoefficientForCapHeight, 0);
  // The height in the file is that of a capital letter, so the font size is the height divided by
  // the capital's share of it. With a share of 0.7, say, a text 2 high would need size 2.857.
  const Double s = 2 / m.CoefficientForCapHeight;
  // Baseline through the first point: the layout's top lies above it.
  EXPECT_NEAR(t[0].x, 1, 1e-9);
  EXPECT_NEAR(t[0].y, 2 + s * m.OffsetForBaseline, 1e-9);
  EXPECT_NEAR(t[0].Velikost, s, 1e-9);
  EXPECT_EQ(t[0].AlignX, 0);
  EXPECT_EQ(t[0].AlignY, 0);
  EXPECT_EQ(t[0].Zalamovani, zlNezalamovat);
  EXPECT_EQ(t[0].XScale, 1);
  // Right and top justified, turned a quarter: from the second point, the cap line
  // through it.
  EXPECT_NEAR(t[1].x, 5 - s * m.OffsetForCapHeight, 1e-9);
  // The quarter turn sends what would be an upward offset along negative x, so the shift shows in
  // x and y stays at 2.
  EXPECT_NEAR(t[1].y, 2, 1e-9);
  EXPECT_NEAR(t[1].Uhel, M_PI / 2, 1e-9);
  EXPECT_EQ(t[1].AlignX, 2);
  // Aligned text goes from its first point at its own height; width 0 stays as read.
  EXPECT_NEAR(t[2].x, 1, 1e-9);
  EXPECT_EQ(t[2].XScale, 0);
  EXPECT_EQ(t[3].Text, QStringLiteral("   "));

  // The extents hold the points the justification uses, none of the blank text.
  tDxfLimitsWithSum l;
  d->GetLimits(l);
  // The blank text lies at 0, 0, so x1 and y1 would be 0 if it were counted.
  EXPECT_EQ(l.x1, 1);
  EXPECT_EQ(l.x2, 5);
  EXPECT_EQ(l.y1, 2);
}

TEST(DxfTexty, MultiLineTextAndAttributes) {
  tKresbaDxf k;
  // At 250 characters a chunk, 600 need two full chunks and a rest of 100.
  const QString dlouhy(600, u'a');
  auto d = NakresliPary(
      {"0", "MTEXT", "8", "V", "10", "3", "20", "4", "40", "1", "41", "10", "71", "5", "3", "Dub ", "1",
       "letni\\Pstrom", "0", "MTEXT", "8", "V", "11", "0", "21", "0", "31", "1", "1", "svislý", "0", "MTEXT", "8", "V",
       "50", "90", "40", "1", "1", dlouhy, "0", "INSERT", "8", "V", "2", "B", "66", "1", "0", "ATTRIB", "8", "V", "2", "DRUH",
       "1", "Javor", "10", "7", "20", "8", "40", "1", "41", "1", "70", "0", "0", "ATTRIB", "8", "V", "2", "SKRYTY",
       "1", "x", "70", "257", "0", "SEQEND", "8", "V"},
      k);
  // Three MTEXT and one INSERT; the attributes up to SEQEND belong to the insert and are not
  // entities of the drawing.
  ASSERT_EQ(d->Entities.Count(), 4);
  const auto* m = dynamic_cast<const tDxfMtext*>(d->Entities.GetItem(0));
  ASSERT_NE(m, nullptr);
  // The chunk in group 3 comes before the one in group 1, and they are joined with nothing between
  // them. Text keeps the raw \P, which becomes a line break only for drawing.
  EXPECT_EQ(m->Text, QStringLiteral("Dub letni\\Pstrom"));
  const auto* vlozeni = dynamic_cast<const tDxfInsert*>(d->Entities.GetItem(3));
  ASSERT_NE(vlozeni, nullptr);
  ASSERT_EQ(vlozeni->Attributes.Count(), 2);
  const auto* skryty = dynamic_cast<const tDxfAttrib*>(vlozeni->Attributes.GetItem(1));
  EXPECT_EQ(skryty->Tag, QStringLiteral("SKRYTY"));
  // The file has 257, which is 256 + 1, and only the 1 is kept.
  EXPECT_EQ(skryty->Flag, 1);

  // The vertical text is not drawn; the insert has no block and draws nothing.
  const auto& t = k.Zaznam->Texty;
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].Text, QStringLiteral("Dub letni\rstrom"));
  // Attachment point 5 is the middle centre and gives AlignX 1 with AlignY 2; the long text below
  // has no group 71 and gets AlignY 1.
  EXPECT_EQ(t[0].AlignX, 1);
  EXPECT_EQ(t[0].AlignY, 2);
  // Group 41 gives a box 10 wide, which turns wrapping on. The long text has no width and stays on
  // one line.
  EXPECT_EQ(t[0].SirkaPole, 10);
  EXPECT_NE(t[0].Zalamovani, zlNezalamovat);
  EXPECT_NEAR(t[1].Uhel, M_PI / 2, 1e-9);
  EXPECT_EQ(t[1].Zalamovani, zlNezalamovat);
  EXPECT_EQ(t[1].AlignY, 1);

  // Long texts are written in chunks of 250 characters.
  const QStringList r = Radky(*d, Dxf2000);
  // From the first chunk the items run: 3 before it, 3 and the second chunk after it, then 1 and
  // the last 100 characters. The final chunk alone has code 1, which ends the text.
  const qsizetype i = r.indexOf(QString(250, u'a'));
  ASSERT_GT(i, 0);
  EXPECT_EQ(r[i - 1], QStringLiteral("3"));
  EXPECT_EQ(r[i + 1], QStringLiteral("3"));
  EXPECT_EQ(r[i + 3], QStringLiteral("1"));
  EXPECT_EQ(r[i + 4], QString(100, u'a'));
}

TEST(DxfTexty, AttributesOfABlockAreDrawnWhereTheyLie) {
  tKresbaDxf k;
  const QByteArray data = DxfText(
      {"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "B", "10", "0", "20", "0", "0", "ATTDEF", "2", "DRUH", "3",
       "Druh?", "1", "vychozi", "0", "ATTDEF", "2", "KONST", "3", "Konstanta?", "1", "pevny", "10", "1", "20", "1",
       "70", "2", "0", "ENDBLK", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "INSERT", "2", "B", "10", "100",
       "20", "100", "66", "1", "0", "ATTRIB", "2", "DRUH", "1", "Javor", "10", "7", "20", "8", "40", "1", "0",
       "ATTRIB", "2", "SKRYTY", "1", "x", "70", "1", "0", "SEQEND", "0", "ENDSEC", "0", "EOF"});
  auto d = NactiDxf(data);
  Boolean prerusil = false;
  d->Zobraz(k.Platno, 0, 0, 0, nullptr, prerusil);
  // The block's constant definition through the insert, then the visible attribute
  // where it lies; the definition of DRUH gives way to the insert's attribute.
  const auto& t = k.Zaznam->Texty;
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].Text, QStringLiteral("pevny"));
  // The definition lies at 1 within the block and the insert at 100, so it is drawn at 101.
  EXPECT_EQ(t[0].x, 101);
  EXPECT_EQ(t[1].Text, QStringLiteral("Javor"));
  // An attribute is already in drawing coordinates: adding the insert's 100 would put it at 107.
  EXPECT_EQ(t[1].x, 7);
  // Its baseline through its point, as a TEXT's.
  tKresbaDxf text;
  NakresliPary({"0", "TEXT", "1", "Javor", "10", "7", "20", "8", "40", "1"}, text);
  ASSERT_EQ(text.Zaznam->Texty.size(), 1u);
  EXPECT_DOUBLE_EQ(t[1].y, text.Zaznam->Texty[0].y);
  // Both heights could agree by leaving out the baseline offset; a y other than 8 shows that it
  // was applied.
  EXPECT_NE(t[1].y, 8);
}

// Surveyors' blocks carry the tree's number and species as attributes, centred under
// the symbol and with the usual width factor of 1.
TEST(DxfTexty, AnAttributeIsOneLineJustifiedAsAText) {
  // The first is placed by its first point alone. The second is centred (72 is 1) on its second
  // point, 20, 20, and has a width factor of 0.8.
  const QStringList atributy[] = {
      {"1", "Jasan ztepilý", "10", "7", "20", "8", "40", "0.5", "41", "1"},
      {"1", "Lípa 12", "10", "18", "20", "20", "40", "1", "50", "0", "41", "0.8", "72", "1", "11", "20", "21", "20",
       "31", "0", "74", "2"}};
  // The insert stands at 0, 0 and its block is empty, so nothing but the attributes comes from it.
  QStringList pary = {"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "B", "10", "0", "20", "0", "0", "ENDBLK",
                      "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "INSERT", "2", "B", "10", "0", "20", "0",
                      "66", "1"};
  for (const QStringList& a : atributy) pary << QStringList{"0", "ATTRIB", "2", "T"} << a;
  pary << QStringList{"0", "SEQEND"};
  // The same lines as TEXT, whose vertical justification is group 73.
  for (QStringList a : atributy) {
    // The loop works on a copy, so the attributes themselves keep 74. An even index is the place
    // of a group code; a value of 74 would have an odd one and must not be changed.
    if (const qsizetype i = a.indexOf(QStringLiteral("74")); i >= 0 && i % 2 == 0) a[i] = QStringLiteral("73");
    pary << QStringList{"0", "TEXT"} << a;
  }
  pary << QStringList{"0", "ENDSEC", "0", "EOF"};
  auto d = NactiDxf(DxfText(pary));
  tKresbaDxf k;
  Boolean prerusil = false;
  d->Zobraz(k.Platno, 0, 0, 0, nullptr, prerusil);
  const auto& t = k.Zaznam->Texty;
  ASSERT_EQ(t.size(), 4u);
  // The insert's two attributes are drawn before the two TEXT entities, so each attribute is
  // paired with the text two places later.
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(t[i].Text.toStdString());
    const auto& a = t[i];
    const auto& b = t[i + 2];
    EXPECT_EQ(a.Text, b.Text);
    EXPECT_EQ(a.Zalamovani, zlNezalamovat) << "one line, not wrapped at one drawing unit";
    EXPECT_DOUBLE_EQ(a.Uhel, 0) << "the alignment point is no direction";
    EXPECT_DOUBLE_EQ(a.x, b.x);
    EXPECT_DOUBLE_EQ(a.y, b.y);
    EXPECT_DOUBLE_EQ(a.Velikost, b.Velikost);
    EXPECT_EQ(a.AlignX, b.AlignX);
    EXPECT_EQ(a.AlignY, b.AlignY);
    EXPECT_DOUBLE_EQ(a.XScale, b.XScale);
  }
  EXPECT_EQ(t[1].AlignX, 1);
  // The centre comes from the alignment point at 20, not from the first point at 18.
  EXPECT_DOUBLE_EQ(t[1].x, 20);
  EXPECT_DOUBLE_EQ(t[1].XScale, 0.8);

  // Written and read again, the centred attribute keeps its place.
  auto znovu = NactiDxf(Radky(*d, Dxf2000).join(QStringLiteral("\r\n")).toUtf8());
  tKresbaDxf k2;
  znovu->Zobraz(k2.Platno, 0, 0, 0, nullptr, prerusil);
  ASSERT_EQ(k2.Zaznam->Texty.size(), 4u);
  EXPECT_DOUBLE_EQ(k2.Zaznam->Texty[1].x, t[1].x);
  EXPECT_DOUBLE_EQ(k2.Zaznam->Texty[1].y, t[1].y);
  EXPECT_DOUBLE_EQ(k2.Zaznam->Texty[1].XScale, 0.8);
}

TEST(DxfTexty, CzechTextComesBackInEveryVersion) {
  const QString cesky = QStringLiteral("Žluťoučký kůň №1 ± 5°");
  // The versions before 2007 write an 8-bit code page and the last one UTF-8. The numero sign is
  // not in the Czech page, so there it must survive as a \U+ code.
  for (tDxfVersion v : {DxfR12, Dxf2000, Dxf2004, Dxf2018}) {
    SCOPED_TRACE(int(v));
    tDxf d;
    d.CreateStandardValues();
    d.Layers.CreateLayer0();
    auto t = std::make_unique<tDxfText>(&d.Entities, &d);
    t->Text = cesky;
    t->Height = 2;
    t->Layer = d.Layers.DejNeboVytvor(QStringLiteral("Zeleň"));
    d.Entities.Add(std::move(t));
    auto m = std::make_unique<tDxfMtext>(&d.Entities, &d);
    // The stored text holds \P as a code, so the comparison after reading is of raw codes, not of
    // decoded lines.
    m->Text = cesky + QStringLiteral("\\P") + cesky;
    m->AttachmentPoint = 1;
    d.Entities.Add(std::move(m));
    d.Header.SetDxfVersion(v);
    TMemoryStream s;
    d.SaveToStream(s, v);
    auto znovu = NactiDxf(s.DejByteArray());
    ASSERT_EQ(znovu->Entities.Count(), 2);
    EXPECT_EQ(dynamic_cast<const tDxfText*>(znovu->Entities.GetItem(0))->Text, cesky);
    EXPECT_EQ(dynamic_cast<const tDxfMtext*>(znovu->Entities.GetItem(1))->Text, cesky + QStringLiteral("\\P") + cesky);
  }
}
