// The folders of the conifer atlas's photos, for when its disc or copy moves: the list of
// folders with the kind of photos each holds, the editor of one folder and the bulk
// replacement of a path prefix. Edits go to a working copy; OK of the list copies it back.
#pragma once

#include "databanks/PripojeneFotky.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>

class QAction;
class QComboBox;
class QLineEdit;
class QTableWidget;

class TAdresarFotekForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TAdresarFotekForm)
public:
  explicit TAdresarFotekForm(QWidget* aParent = nullptr);
  void Nastav(tAdresarFotekObj* pAdresar);
  // The trimmed folder with a trailing delimiter, and the kind.
  void aOkExecute() override;

  QLineEdit* eSlozka;
  QComboBox* eTyp;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  tAdresarFotekObj* Adresar = nullptr;
};

class TAdresareFotekZamenaForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TAdresareFotekZamenaForm)
public:
  explicit TAdresareFotekZamenaForm(QWidget* aParent = nullptr);
  QLineEdit *Puvodni, *Novy;
};

class TAdresareFotekForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TAdresareFotekForm)
public:
  explicit TAdresareFotekForm(QWidget* aParent = nullptr);
  void Nastav(tAdresareFotek* aAdresare);
  void aOkExecute() override;
  void aUpravitExecute();
  void aZmenitSlozkyExecute();

  QTableWidget* Grid;
  QAction *aUpravit, *aZmenitSlozky;
  tAdresareFotek Adresare;

private:
  void Obnov();
  tAdresarFotekObj* AdresarRadku() const;

  tAdresareFotek* OrigAdresare = nullptr;
};

// Every folder beginning with aPuvodni (letter case aside) begins with aNovy instead; an
// empty aPuvodni puts aNovy in front of every folder.
void ZamenSlozkyFotek(tAdresareFotek& aAdresare, const QString& aPuvodni, const QString& aNovy);
// Where a replacement starts: a drive as "D:\", else the mount point of the folder.
QString ZacatekSlozkyFotek(const QString& aCesta);

// The Data menu's atlas commands: the conifer atlas's folders, and the folder of the maple
// atlas or of the atlas Lesvir; a collection changed here is saved at exit.
void UpravAtlasJehlicnanu(QWidget& aRodic);
void UpravSlozkuAtlasu(QWidget& aRodic, const QAction& aAkce, bool aLesvir);
