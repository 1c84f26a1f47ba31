// Writes the starting corpus of fuzz_dxf into the folder given: one drawing with every
// entity the reader knows, as text, in both binary forms' sentinel and as a compact
// cache, each with its selector byte, and a makers' catalogue.
#include "fuzz/cile/ZarodkyFuzz.h"

#include "exchange/Dxf.h"
#include "exchange/DxfCteni.h"
#include "exchange/DxfInterni.h"
#include "platform/Proud.h"

namespace {

// Puts the one selector byte aVolba before the data and saves both as one file, so the content
// proper starts at offset 1.
void Uloz(const QString& aSlozka, const QString& aNazev, char aVolba, const QByteArray& aData) {
  TMemoryStream s(QByteArray(1, aVolba) + aData);
  s.SaveToFile(aSlozka + QStringLiteral("/") + aNazev);
}

// Lines go in pairs, a group code and then its value, so one added or removed alone shifts the
// meaning of all that follow. Counts inside have to agree with what comes after them: the SPLINE
// states 8 knots and 4 control points for degree 3 (4 + 3 + 1 = 8) and lists just as many. The
// handle 2A of the POINT is named again in SORTENTSTABLE.
const char* Text =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n"
    "0\nLAYER\n2\n0\n62\n7\n0\nLAYER\n2\nV\n62\n-1\n70\n1\n0\nENDTAB\n0\nTABLE\n2\nSTYLE\n0\nSTYLE\n2\nS\n3\n"
    "romans.shx\n1071\n50331648\n0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n"
    "0\nBLOCK\n2\nB\n10\n1\n0\nLINE\n8\n0\n11\n1\n0\nINSERT\n2\nB\n0\nATTDEF\n2\nT\n3\nP\n1\nv\n70\n2\n0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
    "0\nINSERT\n8\nV\n2\nB\n41\n2\n50\n30\n0\nATTRIB\n1\nx\n0\nSEQEND\n0\nPOLYLINE\n70\n64\n0\nVERTEX\n70\n192\n10\n1\n"
    "0\nVERTEX\n70\n128\n71\n1\n72\n-1\n0\nSEQEND\n0\nPOLYLINE\n70\n16\n71\n2\n72\n1\n0\nVERTEX\n0\nVERTEX\n"
    "0\nSEQEND\n0\nLWPOLYLINE\n90\n2\n10\n0\n20\n0\n42\n1\n10\n1\n0\nARC\n40\n1\n50\n350\n51\n10\n0\nCIRCLE\n40\n1\n"
    "210\n0\n220\n0\n230\n-1\n0\nELLIPSE\n11\n2\n40\n0.5\n42\n6.28\n0\nSOLID\n12\n1\n0\n3DFACE\n70\n5\n0\nPOINT\n"
    "5\n2A\n0\nTEXT\n1\n%%d\\U+00B0\\M+18140\n7\nS\n72\n4\n0\nMTEXT\n3\n{\\fArial|b1;a\\W0.5;\n1\n\\Pb^I}\n71\n5\n41\n3\n"
    "0\nSPLINE\n71\n3\n72\n8\n73\n4\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n41\n2\n10\n0\n20\n0\n"
    "10\n1\n20\n2\n10\n3\n20\n2\n10\n4\n20\n0\n0\nHATCH\n70\n1\n91\n2\n92\n2\n72\n1\n73\n1\n93\n3\n10\n0\n20\n0\n"
    "10\n1\n20\n0\n42\n1\n10\n0\n20\n1\n97\n0\n92\n1\n93\n3\n72\n1\n10\n0\n20\n0\n11\n1\n21\n1\n72\n2\n10\n0\n"
    "20\n0\n40\n1\n50\n0\n51\n90\n73\n1\n72\n3\n11\n2\n40\n0.5\n51\n180\n72\n4\n94\n3\n95\n8\n96\n4\n40\n0\n10\n0\n"
    "20\n0\n42\n1\n97\n0\n0\nHATCH\n70\n0\n91\n1\n92\n2\n93\n3\n10\n0\n20\n0\n10\n9\n20\n0\n10\n0\n20\n9\n97\n0\n"
    "78\n1\n53\n45\n43\n0\n44\n0\n45\n1\n46\n1\n79\n2\n49\n1\n49\n-1\n0\nMESH\n92\n3\n10\n0\n10\n1\n10\n2\n93\n4\n"
    "90\n3\n90\n0\n90\n1\n90\n2\n94\n1\n90\n0\n90\n2\n0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n0\nSORTENTSTABLE\n5\n1F\n"
    "331\n2A\n5\n10\n0\nENDSEC\n0\nEOF\n";

}  // namespace

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  // The length is taken up to the first zero byte, so Text must not contain one.
  const QByteArray text(Text);
  Uloz(slozka, "text", 0, text);
  // Replaces in a copy, because replace changes the array it is called on and text is still parsed
  // below.
  Uloz(slozka, "text-crlf", 0, QByteArray(text).replace("\n", "\r\n"));
  tDxf d;
  // The cache seed is made from what the reader gets out of the same text, so an entity added to
  // Text reaches this seed as far as the reader keeps it.
  d.LoadFromMemory(std::span(text.constData(), static_cast<size_t>(text.size())), nullptr, false);
  TMemoryStream cache;
  tDxfInternalWriter w(cache, &d);
  d.InternalWrite(w);
  // The cache is the one seed here with selector 1; the others have 0.
  Uloz(slozka, "cache", 1, cache.DejByteArray());
  QByteArray binarni(DxfBinarniZnacka.data(), static_cast<qsizetype>(DxfBinarniZnacka.size()));
  // The length is given because the literal begins with a zero byte and would otherwise count as
  // empty. Group codes take two bytes here, low byte first, and strings end with a zero: 02 00 and
  // then ENTITIES.
  binarni += QByteArray("\0\0SECTION\0\x02\0ENTITIES\0\0\0LINE\0\x0a\0", 29) + QByteArray(8, '\0');
  Uloz(slozka, "binary", 0, binarni);
  QByteArray katalog("\xEF\xBB\xBF");
  // Cells are separated by tabs and empty ones still need theirs, or later values move to another
  // column. The second row has the word "pět" in the column where the first has 500,5.
  for (const char* r : {"s2d\t1\t2\tcm\tKOTY\tDOPAD\ts3d\t3\t4\tmm\t\tA-1\tSkluzavka\t\t\t\t\t\t\t\tnerez\t\t"
                        "do 3 let\t1\t500,5\t300\t7,5",
                        "x\t0\t0\tm\t\t\tx\t0\t0\tdm\t\tB\t\t\t\t\t\t\t\t\t\t\t\t1\tpět\t0"})
    katalog += QByteArray(r) + "\r\n";
  Uloz(slozka, "katalog", 0, katalog);
  return 0;
}
