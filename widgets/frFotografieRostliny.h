// The strip of photo thumbnails of one plant in the plant databank, the quiz and the
// legend window. A worker thread decodes and shrinks the photos; each finished one is
// added at the right end at once, so a long list fills while the user works.
#pragma once

#include "core/Typy.h"
#include "databanks/PripojeneFotky.h"

#include <QImage>
#include <QMutex>
#include <QThread>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>
#include <QCoreApplication>

class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class tProjekt;

// Decodes one photo into the box; a null image for a missing or damaged file.
using tNacitaniFotky = std::function<QImage(const QString& aSoubor, int32_t aMaxSirka, int32_t aMaxVyska)>;

// One loading run. Announces every finished entry and the end of the run to the frame
// through queued calls, with its id, so calls of an older run are recognised.
class tFotoReader : public QThread {
public:
  tFotoReader(QObject* aOkno, Integer aIdReaderu, tNacitaniFotky aNacitani);
  ~tFotoReader() override;

  void PozadovaneRozmery(Integer aMaxSirka, Integer aMaxVyska);
  // Only entries added before the start are loaded.
  void PridejKNacteni(const QString& aSoubor, tFotka* aData);
  // A copy of the picture of entry aPoradi; null when it failed or is not done yet.
  QImage DejNactenouFotku(Integer aPoradi) const;
  tFotka* DejDataFotky(Integer aPoradi) const;
  Integer PraveNacteneFoto() const;
  // Asks the run to stop before its next photo (no waiting).
  void Ukonci() { requestInterruption(); }

protected:
  void run() override;

private:
  mutable QMutex cs;
  std::vector<std::pair<QString, tFotka*>> fNacist;
  std::vector<QImage> fNactene;
  Integer fMaxSirka = 256;
  Integer fMaxVyska = 256;
  Integer fPraveNacteneFoto = -1;
  QObject* fOkno;
  Integer fIdReaderu;
  tNacitaniFotky fNacitani;
};

class TfrFotografieRostlinyFrame : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfrFotografieRostlinyFrame)
public:
  using tKliknutiNaFotku = std::function<void(tFotka*)>;
  // The host's marks over the thumbnails, asked for each thumbnail as it appears.
  using tOverlayFotky = std::function<void(tFotka*)>;

  explicit TfrFotografieRostlinyFrame(QWidget* aParent = nullptr);
  ~TfrFotografieRostlinyFrame() override;

  // Once by the host: the reaction to a click on a thumbnail, and whether the first
  // thumbnail is clicked as soon as it appears.
  void Nastav(tKliknutiNaFotku aFotkyKliknuti, bool aAutoKliknoutNaPrvni);
  void NastavOverlayFotky(tOverlayFotky aOverlayFotky) { fOverlayFotky = std::move(aOverlayFotky); }
  // Lays aOverlay centred over thumbnail aPoradi; a null picture removes the mark.
  void NastavOverlay(Integer aPoradi, const QImage& aOverlay);
  // The mark over the thumbnail; null without one.
  QImage Overlay(Integer aPoradi) const;
  // The plant's photos from the allowed collections (only the types in aPovoleneTypy,
  // all when it is empty); a negative plant empties the strip.
  void NechNacistFotky(Integer aRostlina, const tProjekt* aProjekt, bool aVynutitNacteniStejneRostliny,
                       tZdrojeFotek aZdroje, tTypyFotekSet aPovoleneTypy);
  // The host's own list of photos of the plant.
  void NechNacistFotky(Integer aRostlina, const tListOfFotka& aSeznamFotek);
  // Empties the strip; with aNacistNove the photos load again after the strip's timer.
  void ObnovFotky(bool aNacistNove);
  void UkonciNacitaniFotek();
  // Clicks the thumbnail aPosun places after the one of aAktualniFotka, round the strip.
  void KlikniNaDalsiFotku(tFotka* aAktualniFotka, Integer aPosun);

  // For tests: the decoder of the worker, by default NactiZmensenouFotku.
  void NastavNacitani(tNacitaniFotky aNacitani) { fNacitani = std::move(aNacitani); }
  // The photos of the thumbnails, left to right.
  tListOfFotka ZobrazeneFotky() const;
  QLabel* Nahled(Integer aPoradi) const { return FotkyObj[static_cast<size_t>(aPoradi)]; }
  Integer PocetNahledu() const { return static_cast<Integer>(FotkyObj.size()); }
  bool NacitaSe() const { return FotoReader && FotoReader->isRunning(); }
  // Copies the photo of a thumbnail at up to 4000 × 4000 pixels.
  void KopirujDoSchranky(tFotka* aFotka);

  Integer FotkyNactenyPro = -1;
  Integer fMezeraMeziFotkami = 10;
  QWidget* pFoto;
  QWidget* FotoAreaOuter;
  QWidget* FotoArea;
  QToolButton *btnFotkyDoleva, *btnFotkyDoprava;
  QTimer* TimerFoto;
  QMenu* mObrazek;

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  friend class tFotoReader;

  void NactiFotky(bool aVynutit);
  void ZastavReader();
  void OdstranNahledy();
  void FotkaNactena(Integer aPoradi, Integer aIdReaderu);
  void KonecNacitani(Integer aIdReaderu);
  void UpravSipky();
  void Posun(Integer aO);

  std::unique_ptr<tFotoReader> FotoReader;
  // Stopped runs still decoding their last photo.
  std::vector<std::unique_ptr<tFotoReader>> fVyrazene;
  Integer FotoReaderId = 0;
  Integer FotkySeNacitajiPro = -1;
  Integer FotkyX = 0;
  std::vector<QLabel*> FotkyObj;
  std::unique_ptr<tListOfFotka> FotkyVstupniSeznam;
  Integer fRostlina = -1;
  const tProjekt* fProjekt = nullptr;
  tZdrojeFotek fZdroje;
  tTypyFotekSet fPovoleneTypy;
  tKliknutiNaFotku fFotkyKliknuti;
  tOverlayFotky fOverlayFotky;
  bool fFotkyAutoKliknoutNaPrvni = false;
  Integer OldPanelHeight = 0;
  tNacitaniFotky fNacitani;
  tFotka* fFotkaMenu = nullptr;
};
