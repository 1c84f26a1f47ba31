// The user's own photos of a plant on the page "Vlastní fotografie" of the plant record
// editor, and the dialog that links one photo file. Only links are kept (file, caption,
// type); changes go to the own-photo collection at once, whatever the editor's OK.
#pragma once

#include "core/Typy.h"
#include "editors/VecForm.h"

#include <QCoreApplication>
#include <QWidget>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class tFotkaVlastni;

class ToVlastniFotkaForm : public TVecForm {
  Q_DECLARE_TR_FUNCTIONS(ToVlastniFotkaForm)
public:
  explicit ToVlastniFotkaForm(QWidget* aParent = nullptr);

  // Fills the dialog with the photo's link; the caller then shows it, and OK means the
  // photo's file, caption and type were set.
  void Nastav2(tFotkaVlastni* aVlastniFotka, bool aNovy, const QString& aLat, const QString& aCes);
  void aNajitSouborExecute();
  // Whether the preview of the named file could be loaded; why not, when the file is there.
  bool NacteniOK = false;
  QString ChybaNacteni;

  QLabel *eLat, *eCes, *imgNahled;
  QLineEdit *eSoubor, *ePopis;
  QComboBox* eTyp;

protected:
  void OKClick() override;
  void showEvent(QShowEvent* aUdalost) override;

private:
  void Nahled();

  tFotkaVlastni* VlastniFotka = nullptr;
  bool Programove = false;
  bool fNovy = false;
};

class TfrVlastniFotkaFrame : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfrVlastniFotkaFrame)
public:
  explicit TfrVlastniFotkaFrame(QWidget* aParent = nullptr);
  ~TfrVlastniFotkaFrame() override;

  // The plant by its group (10 perennial, else 0) and the low 15 bits of its number and
  // author id; refills the list.
  void NASTAV(Byte aSkupina, SmallInt aCislo, SmallInt aZadal, const QString& aLat, const QString& aCes);
  void aPridatExecute();
  void aUpravitExecute();
  void aOdstranitExecute();

  QTableWidget* Grid;
  QAction *aPridat, *aUpravit, *aOdstranit;
  std::unique_ptr<ToVlastniFotkaForm> fForm;

private:
  void Obnov();
  void PovolAkce();
  tFotkaVlastni* FotkaRadku() const;

  Byte Skupina = 0;
  SmallInt Cislo = 0, Zadal = 0;
  QString Lat, Ces;
};
