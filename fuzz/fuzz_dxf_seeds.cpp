// Writes the starting corpus of fuzz_dxf into the folder given: one drawing with every
// entity the reader knows, as text, in both binary forms' sentinel and as a compact
// cache, each with its selector byte.
#include "fuzz/cile/ZarodkyFuzz.h"

#include "exchange/Dxf.h"
#include "exchange/DxfCteni.h"
#include "exchange/DxfInterni.h"
#include "platform/Proud.h"

namespace {

void Uloz(const QString& aSlozka, const QString& aNazev, char aVolba, const QByteArray& aData) {
  TMemoryStream s(QByteArray(1, aVolba) + aData);
  s.SaveToFile(aSlozka + QStringLiteral("/") + aNazev);
}

const char* Text =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n"
    "0\nLAYER\n2\n0\n62\n7\n0\nLAYER\n2\nV\n62\n-1\n70\n1\n0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n"
    "0\nBLOCK\n2\nB\n10\n1\n0\nLINE\n8\n0\n11\n1\n0\nINSERT\n2\nB\n0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
    "0\nINSERT\n8\nV\n2\nB\n41\n2\n50\n30\n0\nATTRIB\n1\nx\n0\nSEQEND\n0\nPOLYLINE\n70\n64\n0\nVERTEX\n70\n192\n10\n1\n"
    "0\nVERTEX\n70\n128\n71\n1\n72\n-1\n0\nSEQEND\n0\nPOLYLINE\n70\n16\n71\n2\n72\n1\n0\nVERTEX\n0\nVERTEX\n"
    "0\nSEQEND\n0\nLWPOLYLINE\n90\n2\n10\n0\n20\n0\n42\n1\n10\n1\n0\nARC\n40\n1\n50\n350\n51\n10\n0\nCIRCLE\n40\n1\n"
    "210\n0\n220\n0\n230\n-1\n0\nELLIPSE\n11\n2\n40\n0.5\n42\n6.28\n0\nSOLID\n12\n1\n0\n3DFACE\n70\n5\n0\nPOINT\n"
    "0\nENDSEC\n0\nEOF\n";

}  // namespace

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  const QByteArray text(Text);
  Uloz(slozka, "text", 0, text);
  Uloz(slozka, "text-crlf", 0, QByteArray(text).replace("\n", "\r\n"));
  tDxf d;
  d.LoadFromMemory(std::span(text.constData(), static_cast<size_t>(text.size())), nullptr, false);
  TMemoryStream cache;
  tDxfInternalWriter w(cache, &d);
  d.InternalWrite(w);
  Uloz(slozka, "cache", 1, cache.DejByteArray());
  QByteArray binarni(DxfBinarniZnacka.data(), static_cast<qsizetype>(DxfBinarniZnacka.size()));
  binarni += QByteArray("\0\0SECTION\0\x02\0ENTITIES\0\0\0LINE\0\x0a\0", 29) + QByteArray(8, '\0');
  Uloz(slozka, "binary", 0, binarni);
  return 0;
}
