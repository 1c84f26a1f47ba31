#include "printing/FotkyVSeznamuRostlin.h"

#include "databanks/Dreviny.h"
#include "elements/NacteniObrazku.h"
#include "elements/RostlinaObjSeznamy.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {

constexpr double PalecMm = 25.4;
constexpr double BoduTiskuNaPalec = 300;
constexpr double JednotekDokumentuNaPalec = 96;

double MmNaJednotkyDokumentu(double aMm) { return aMm / PalecMm * JednotekDokumentuNaPalec; }

constexpr int VlastnostIndexuPasu = QTextFormat::UserProperty + 41;

}  // namespace

tListOfFotka DejFotkyRostliny(Integer aRostlina, const tDrevinyMale* aProjekt, bool aTvl, bool aJehlicnany,
                              bool aVlastni, tTypyFotekSet aPovolene, const tSeznamBlokovanychFotografii* aBlokovane,
                              Integer aLimit) {
  const tDrevina* d = Dreviny ? Dreviny->RStrom_P(aRostlina, aProjekt) : nullptr;
  if (!d) return {};
  tListOfFotka fotky = DejFotografieRostliny(*d, {aVlastni, aTvl, aJehlicnany});
  std::erase_if(fotky, [&](tFotka* f) {
    const QString soubor = f->Soubor();
    if (aBlokovane && aBlokovane->IndexOf(static_cast<SmallInt>(aRostlina), soubor) >= 0) return true;
    return !aPovolene.Contains(f->fTyp) || !QFileInfo(soubor).isFile();
  });
  if (aLimit > 0 && Integer(fotky.size()) > aLimit) fotky.resize(size_t(aLimit));
  return fotky;
}

QImage NactiFotkuPasu(const QString& aSoubor, int32_t aVyskaPx) {
  QImage nactena;
  int32_t sirka = 0, vyska = 0;
  if (!NactiObrazekDoBitmapy(aSoubor, nactena, 0, aVyskaPx, sirka, vyska)) return {};
  if (nactena.isNull() || nactena.width() == 0 || nactena.height() == 0) return {};
  const int sirkaPx = int(int64_t(aVyskaPx) * nactena.width() / nactena.height());
  if (sirkaPx < 1) return {};
  // Opaque, so the PDF carries the photo alone, without a mask.
  return nactena.convertToFormat(QImage::Format_RGB32)
      .scaled(sirkaPx, aVyskaPx, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

tPasFotek SestavPasFotek(const tListOfFotka& aFotky, double aVyskaMm, double aSirkaMm, Integer aLimitFotek,
                         Integer aLimitRadku, const tNacteniFotkyPasu& aNacti) {
  tPasFotek pas;
  pas.SirkaMm = aSirkaMm;
  const auto vyskaPx = static_cast<int32_t>(std::nearbyint(aVyskaMm / PalecMm * BoduTiskuNaPalec));
  const double vyskaObrazku = aVyskaMm - StinFotkyMm;
  double x = 0, y = 0, spodekRadku = 0;
  Integer radku = 1, umisteno = 0;
  for (tFotka* f : aFotky) {
    if (aLimitFotek >= 1 && umisteno >= aLimitFotek) continue;
    QImage obrazek = vyskaPx > 0 ? aNacti(f->Soubor(), vyskaPx) : QImage();
    if (obrazek.isNull() || obrazek.width() == 0 || obrazek.height() == 0) continue;
    const double sirka =
        (vyskaObrazku - RamecekFotkyMm) * obrazek.width() / obrazek.height() + RamecekFotkyMm;
    if (x + sirka + StinFotkyMm > aSirkaMm) {
      if (aLimitRadku < 1 || radku < aLimitRadku) {
        x = 0;
        y = spodekRadku;
        ++radku;
      } else {
        // The row is full; narrower photos later in the list still fit while enough is left.
        if (aSirkaMm - x < std::min(aVyskaMm / 2, 20.0)) break;
        continue;
      }
    }
    pas.Fotky.push_back({std::move(obrazek), QRectF(x, y, sirka, vyskaObrazku)});
    x += sirka + MezeraFotekMm;
    spodekRadku = y + vyskaObrazku + MezeraFotekMm;
    ++umisteno;
  }
  pas.VyskaMm = spodekRadku;
  return pas;
}

QString tPasyFotekVDokumentu::ZnackaPasu(size_t aIndex) { return QStringLiteral("tvl-pas-fotek:%1").arg(aIndex); }

void tPasyFotekVDokumentu::VlozPasy(QTextDocument& aDokument) {
  aDokument.documentLayout()->registerHandler(TypObjektu, this);
  const QString predpona = ZnackaPasu(0).chopped(1);
  struct tZnacka {
    int Pozice, Delka, Index;
  };
  std::vector<tZnacka> znacky;
  for (QTextBlock b = aDokument.begin(); b != aDokument.end(); b = b.next())
    for (auto i = b.begin(); !i.atEnd(); ++i) {
      const QTextFragment kus = i.fragment();
      if (!kus.charFormat().isImageFormat()) continue;
      const QString nazev = kus.charFormat().toImageFormat().name();
      if (nazev.startsWith(predpona)) znacky.push_back({kus.position(), kus.length(), nazev.mid(predpona.size()).toInt()});
    }
  // From the end, so the places of the others stay as found.
  for (auto z = znacky.rbegin(); z != znacky.rend(); ++z) {
    QTextCharFormat objekt;
    objekt.setObjectType(TypObjektu);
    objekt.setProperty(VlastnostIndexuPasu, z->Index);
    QTextCursor kurzor(&aDokument);
    kurzor.setPosition(z->Pozice);
    kurzor.setPosition(z->Pozice + z->Delka, QTextCursor::KeepAnchor);
    kurzor.insertText(QString(QChar::ObjectReplacementCharacter), objekt);
  }
}

QSizeF tPasyFotekVDokumentu::intrinsicSize(QTextDocument*, int, const QTextFormat& aFormat) {
  const auto index = static_cast<size_t>(aFormat.intProperty(VlastnostIndexuPasu));
  if (index >= Pasy.size()) return {};
  return {MmNaJednotkyDokumentu(Pasy[index].SirkaMm), MmNaJednotkyDokumentu(Pasy[index].VyskaMm)};
}

void tPasyFotekVDokumentu::drawObject(QPainter* aKreslic, const QRectF& aObdelnik, QTextDocument*, int,
                                      const QTextFormat& aFormat) {
  const auto index = static_cast<size_t>(aFormat.intProperty(VlastnostIndexuPasu));
  if (index >= Pasy.size()) return;
  const auto misto = [&aObdelnik](const QRectF& aMm) {
    return QRectF(aObdelnik.left() + MmNaJednotkyDokumentu(aMm.left()), aObdelnik.top() + MmNaJednotkyDokumentu(aMm.top()),
                  MmNaJednotkyDokumentu(aMm.width()), MmNaJednotkyDokumentu(aMm.height()));
  };
  aKreslic->save();
  aKreslic->setRenderHint(QPainter::SmoothPixmapTransform);
  const double ramecek = MmNaJednotkyDokumentu(RamecekFotkyMm);
  for (const tFotkaPasu& f : Pasy[index].Fotky) {
    aKreslic->fillRect(misto(f.Misto.translated(StinFotkyMm, StinFotkyMm)), QColor(128, 128, 128));
    const QRectF obrazek = misto(f.Misto);
    aKreslic->fillRect(obrazek, Qt::black);
    aKreslic->drawImage(obrazek.adjusted(ramecek / 2, ramecek / 2, -ramecek / 2, -ramecek / 2), f.Obrazek);
  }
  aKreslic->restore();
}
