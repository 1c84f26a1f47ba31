// The picture frame of the dialogs that hold a picture (an inserted picture, the title
// block's logo): a file to choose, a picture to paste from the clipboard, whether the
// bytes are kept in the project, the proportions kept and the picture refreshed from its
// file. It edits its own copy of the picture holder; the host takes it back on OK.
#pragma once

#include "core/Typy.h"
#include "canvas/MetafileUtil.h"
#include "elements/VlozenyObrazek.h"

#include <QGroupBox>
#include <functional>

class QAction;
class QCheckBox;
class QLineEdit;
class QMimeData;
class QPushButton;
class QTimer;

class TfrObrazekFrame : public QGroupBox {
  Q_OBJECT
public:
  explicit TfrObrazekFrame(QWidget* aParent = nullptr);

  QLineEdit* eSoubor;
  QLineEdit* eSouborVlozeny;
  QCheckBox* eUlozit;
  QCheckBox* eDodrzetProporce;
  QCheckBox* eAktualizovatPriOtevreni;
  QAction* aOtevrit;
  QAction* aVlozit;
  QAction* aAktualizovat;
  QTimer* tmSchranka;

  // After every change of the picture.
  std::function<void()> PoZmene;
  // The host reloads its picture after OK: a picture was opened, pasted or asked to
  // be refreshed.
  Boolean AktualizovatPriZavreni = false;

  void Enable(Boolean aEnabled);
  // Which clipboard contents the paste takes.
  void NastavFormaty(Boolean aSmiVlozitMetafile, Boolean aSmiVlozitBitmapu);
  void Nastav(const tVlozenyObrazek& aZdroj);
  void ZiskejNastaveni(tVlozenyObrazek& aCil) const;
  // The frame's own holder, for the host's preview.
  tVlozenyObrazek& Obrazek() { return fVlozenyObrazek; }
  void PovolAkce();

  void aOtevritExecute();
  // The file the user chose: the holder reads it and the host hears of the change.
  // Storno while a large picture loads, or a picture that fails (said why), keeps the
  // picture before.
  void OtevriSoubor(const QString& aSoubor);
  // Pastes what the clipboard holds, when the paste is enabled.
  void aVlozitExecute();
  void aAktualizovatExecute();
  // A picture the host made (a PDF page): kept as raster bytes with its source size.
  void VlozGraphic(const tZakodovanyObrazek& aZdroj, Double aPuvodniSirkaMm, Double aPuvodniVyskaMm);
  // The clipboard holds something the paste takes.
  Boolean LzeVlozit(const QMimeData* aData) const;

private:
  void ZobrazNastaveni();
  void Zmeneno();
  // The new picture decoded now, a large one while the waiting window shows; Storno, or
  // a picture that fails (said why), brings aPredtim back and raises EAbort.
  void PripravNovy(const tVlozenyObrazek& aPredtim);

  tVlozenyObrazek fVlozenyObrazek;
  Boolean IsEnabled = true;
  Boolean SmiVlozitMetafile = false, SmiVlozitBitmapu = false;
  Boolean Programove = false;
};

// The MIME types under which other programs put a Windows metafile on the clipboard.
QByteArray MetafileZeSchranky(const QMimeData* aData);
