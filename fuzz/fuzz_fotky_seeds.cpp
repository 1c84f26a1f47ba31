// Writes the starting corpus of fuzz_fotky into the folder given: each index of the photo
// collections in its current form and with older strings, a cut one, and small pictures.
// The first byte of each seed picks the reader.
#include "fuzz/cile/ProstrediFuzz.h"
#include "fuzz/cile/ZarodkyFuzz.h"

#include "core/Proudy.h"
#include "databanks/PripojeneFotky.h"
#include "platform/Proud.h"
#include "resources/Obrazky.h"

#include <QBuffer>
#include <QImage>

namespace {

// Returns a new array with aVyber at offset 0 and the whole stream behind it; the stream itself
// stays as it was.
QByteArray SVyberem(char aVyber, const TMemoryStream& aObsah) {
  return QByteArray(1, aVyber) + aObsah.DejByteArray();
}

}  // namespace

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  tAdresareFotek adresare;
  adresare.Polozky.push_back(std::make_unique<tAdresarFotekObj>(tAdresarFotekObj{4, 5, QStringLiteral("/atlas/kvety")}));
  TMemoryStream fo1;
  adresare.Put(fo1);
  UlozZarodek(slozka, QStringLiteral("fo1.bin"), SVyberem(0, fo1));

  TMemoryStream fo2;
  // This index is put together field by field, while fo1 and fo3 come from the Put of their
  // collections. The length 4 takes in the 1A byte and leaves out the literal's closing zero.
  fo2.WriteBuffer("FO2\x1A", 4);
  for (Word w : {Word(4891), Word(1), Word(0), Word(0), Word(7), Word(1)}) fo2.WriteValue<Word>(w);
  // Length of the name without its closing zero: ABIES01.JPG has 11 characters, and 12 bytes are
  // written next.
  fo2.WriteValue<Byte>(11);
  fo2.WriteBuffer("ABIES01.JPG\0", 12);
  for (Byte b : {Byte(5), Byte(0), Byte(1)}) fo2.WriteValue<Byte>(b);
  fo2.WriteValue<Word>(0);
  UlozZarodek(slozka, QStringLiteral("fo2.bin"), SVyberem(1, fo2));

  tFotkyVlastni vlastni(QString(), QStringLiteral("Fotky2"), QString());
  // The photo is given a pointer to its collection and then moved into it, so f is empty after
  // AddItem.
  auto f = std::make_unique<tFotkaVlastni>(&vlastni);
  f->NastavVlastnosti(QStringLiteral("javor.jpg"), QStringLiteral("kůra"), tfKura);
  vlastni.AddItem(std::move(f));
  TMemoryStream fo3;
  vlastni.Put(fo3);
  UlozZarodek(slozka, QStringLiteral("fo3.bin"), SVyberem(2, fo3));
  // The cut counts the selector byte too: 25 bytes are the selector and 24 bytes of the index.
  UlozZarodek(slozka, QStringLiteral("fo3-pulka.bin"), SVyberem(2, fo3).left(25));

  TMemoryStream atlas;
  ZapisAnsiString(atlas, QStringLiteral("/media/cdrom/"));
  UlozZarodek(slozka, QStringLiteral("atlas.bin"), SVyberem(3, atlas));

  QImage obraz(40, 30, QImage::Format_RGB888);
  obraz.fill(Qt::darkGreen);
  TMemoryStream jpg;
  UlozJpgDoStreamu(obraz, jpg, 70);
  UlozZarodek(slozka, QStringLiteral("fotka.jpg"), SVyberem(4, jpg));
  QBuffer bmp;
  bmp.open(QIODevice::WriteOnly);
  obraz.save(&bmp, "BMP");
  // The BMP is in a QBuffer and not in a TMemoryStream, so its selector is added here without
  // SVyberem.
  UlozZarodek(slozka, QStringLiteral("fotka.bmp"), QByteArray(1, 5) + bmp.data());
  return 0;
}
