// Writes the starting corpus of fuzz_textury into the folder given: a small picture in
// each format the readers take (the JPEG with EXIF data, also scrambled), a section of
// user texture definitions and a product line, each with its reader's selector byte.
#include "fuzz/cile/ZarodkyFuzz.h"

#include "platform/Proud.h"
#include "resources/Obrazky.h"
#include "resources/SimpleCrypto.h"
#include "resources/VlastniTextury.h"

#include <QBuffer>

namespace {

void Uloz(const QString& aSlozka, const QString& aNazev, char aVolba, const QByteArray& aData) {
  TMemoryStream s(QByteArray(1, aVolba) + aData);
  s.SaveToFile(aSlozka + QStringLiteral("/") + aNazev);
}

QByteArray Obsah(TMemoryStream& s) { return QByteArray(reinterpret_cast<const char*>(s.Memory()), s.Size()); }

}  // namespace

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  QImage o(24, 16, QImage::Format_RGB888);
  o.fill(QColor(120, 80, 40));
  TMemoryStream jpg;
  UlozJpgDoStreamu(o, jpg, 80);
  Uloz(slozka, "jpg", 0, Obsah(jpg));
  TMemoryStream kontejner;
  ZakodujJpg(jpg, kontejner, std::array<uint8_t, 64>{});
  Uloz(slozka, "kontejner", 1, Obsah(kontejner));
  TMemoryStream webp;
  UlozWebpDoStreamu(o.convertToFormat(QImage::Format_ARGB32), webp, true, 0);
  Uloz(slozka, "webp", 2, Obsah(webp));
  QByteArray png;
  QBuffer b(&png);
  b.open(QIODevice::WriteOnly);
  o.save(&b, "PNG");
  Uloz(slozka, "png", 3, png);
  Uloz(slozka, "exif", 4, Obsah(jpg));
  tDefiniceVlastnichTextur seznam;
  auto d = std::make_unique<tDefiniceVlastniTextury>("Zdi", "Zeď", "a.png", 1, 1);
  TMemoryStream obrazek(png);
  d->NahrajObrazek(&obrazek, 0);
  seznam.Pridej(std::move(d));
  tVlastniTexturyPouziteVProjektu pouzite;
  pouzite.PridejTexturu(seznam[0]->Uid());
  TMemoryStream sekce;
  seznam.PutUsed(sekce, pouzite);
  Uloz(slozka, "definice", 5, Obsah(sekce));
  Uloz(slozka, "vyrobce", 6,
       "Platny\tId\r\nA\t22249010101\tKombi\tDlazby\ta.webp\t4,800\t3,600\t0,06\t4\t4\tA\thttps://x\r\n");
  return 0;
}
