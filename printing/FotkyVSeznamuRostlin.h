// The photo bands of the printed plant list: which photos of a plant may be printed, how
// they are laid out in rows under the plant's line, and the document object that draws a
// band on the report's pages.
#pragma once

#include "core/Typy.h"
#include "databanks/PripojeneFotky.h"

#include <QImage>
#include <QObject>
#include <QRectF>
#include <QTextObjectInterface>
#include <vector>

class QTextDocument;
class tDrevinyMale;
class tSeznamBlokovanychFotografii;

// The photos of plant aRostlina that may be printed: from the asked collections (the
// program's and the conifer photos also only as the settings allow), without the blocked
// ones, of the allowed categories, with an existing file, the first aLimit when above 0.
tListOfFotka DejFotkyRostliny(Integer aRostlina, const tDrevinyMale* aProjekt, bool aTvl, bool aJehlicnany,
                              bool aVlastni, tTypyFotekSet aPovolene, const tSeznamBlokovanychFotografii* aBlokovane,
                              Integer aLimit);

// A photo placed in its band: the picture resampled to the printed height at 300 dpi and
// its place in millimetres from the band's top left corner (the shadow lies 1 mm lower
// and to the right).
struct tFotkaPasu {
  QImage Obrazek;
  QRectF Misto;
};

struct tPasFotek {
  std::vector<tFotkaPasu> Fotky;
  double VyskaMm = 0;
  double SirkaMm = 0;
};

constexpr double RamecekFotkyMm = 0.2;
constexpr double StinFotkyMm = 1;
constexpr double MezeraFotekMm = 2.5;

// Lays the photos out in rows of aSirkaMm: aVyskaMm high each (the picture 1 mm lower),
// at most aLimitFotek shown and aLimitRadku rows (none below 1); a photo that does not
// load takes no place. aNacti decodes a photo at the asked pixel height.
using tNacteniFotkyPasu = std::function<QImage(const QString& aSoubor, int32_t aVyskaPx)>;
tPasFotek SestavPasFotek(const tListOfFotka& aFotky, double aVyskaMm, double aSirkaMm, Integer aLimitFotek,
                         Integer aLimitRadku, const tNacteniFotkyPasu& aNacti);
// The file decoded at about that height and resampled to exactly it; null when it fails.
QImage NactiFotkuPasu(const QString& aSoubor, int32_t aVyskaPx);

// Draws the bands in a report's document: each band stands in the document as an image
// placeholder named by ZnackaPasu, which VlozPasy turns into this object.
class tPasyFotekVDokumentu : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)
public:
  static constexpr int TypObjektu = QTextFormat::UserObject + 41;

  // The placeholder's name of band aIndex.
  static QString ZnackaPasu(size_t aIndex);
  // Registers this object with the document and replaces the placeholders.
  void VlozPasy(QTextDocument& aDokument);

  QSizeF intrinsicSize(QTextDocument* aDokument, int aPozice, const QTextFormat& aFormat) override;
  void drawObject(QPainter* aKreslic, const QRectF& aObdelnik, QTextDocument* aDokument, int aPozice,
                  const QTextFormat& aFormat) override;

  std::vector<tPasFotek> Pasy;
};
