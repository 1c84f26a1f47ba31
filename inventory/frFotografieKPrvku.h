// The photos attached to one element in its property dialog: a list with thumbnails,
// date and note; photos are added from JPEG files into the project's photo folder,
// removed (with their file when no other element uses it) and viewed at full size.
#pragma once

#include "core/Typy.h"
#include "resources/FotoCache.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <functional>

class QPushButton;
class QTreeWidget;
class tFotografieKPrvkuSeznam;
class tProjekt;

class TfrFotografieKPrvkuFrame : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfrFotografieKPrvkuFrame)
public:
  // aChybaPriPrazdnem: an empty prefix raises.
  using tDejPrefix = std::function<QString(Boolean aChybaPriPrazdnem)>;

  explicit TfrFotografieKPrvkuFrame(QWidget* aParent = nullptr);

  // Binds the element's list (not owned); project and list may be none.
  void Nastav(tProjekt* aProjekt, tFotografieKPrvkuSeznam* aSeznam, tDejPrefix aDejPrefix,
              std::function<void()> aPovolAkceRodice);
  // "Vyfotit...": a photo taken with the camera window joins the list.
  void aPridatZFotoaparatuExecute();
  // "Ze souboru...": asks for a JPEG file (PridejZeSouboru).
  void aPridatZeSouboruExecute();
  void PridejZeSouboru(const QString& aSoubor);
  // "Odstranit": the selected photo, after a question.
  void aOdstranitExecute();
  // The selected photo at full size.
  void Zobraz(Integer aPoradi);
  // The project's photo folder, ending with "/".
  QString SlozkaFotografii() const;

  QTreeWidget* eFotky;
  QPushButton* btnPridatZFotoaparatu;
  QPushButton* btnPridatZeSouboru;
  QPushButton* btnOdstranit;

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  void Obnov();
  void PovolAkce();
  // The thumbnail of a photo file no larger than the cell; a null image when missing.
  QImage Nahled(const QString& aSoubor, const QSize& aVelikost);
  // A project with a file: photos have a folder to go to.
  void OverZacatek();

  tProjekt* fProjekt = nullptr;
  tFotografieKPrvkuSeznam* fSeznam = nullptr;
  tDejPrefix fDejPrefix;
  std::function<void()> fPovolAkceRodice;
  tFotoCache fNahledy;

  friend class tKresleniFotografie;
};
