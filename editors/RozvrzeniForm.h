// "Rozvržení tisku": the project's print layouts in a grid, with the commands on them
// (new, copy, properties, delete, open, print, preview, picture and PDF export, the
// clipboard, marks, highlight colours, order and search). As a chooser it only returns
// the index of the chosen layout in the project's layout list.
#pragma once

#include "core/Typy.h"
#include "printing/RozvrzeniTiskuSeznam.h"

#include <QDialog>
#include <set>

#include "platform/ModalniBeh.h"

class QAction;
class QLineEdit;
class QPushButton;
class QTableWidget;
class tProjekt;
class tRozvrzeniTisku;

class TRozvrzeniForm : public QDialog {
  Q_OBJECT
public:
  explicit TRozvrzeniForm(QWidget* aParent = nullptr);

  void Nastav(tProjekt* aPr, Boolean aVybira);
  TModalResult ShowModal();

  QTableWidget* grRozvrzeni;
  QLineEdit* eHledanyNazevRozvrzeni;
  QAction *aNove, *aKopie, *aUpravit, *aOdstranit, *aSchrankaKopirovat, *aSchrankaVlozit, *aOtevrit, *aTisk, *aNahled,
      *aExportovatObrazek, *aExportovatPdf, *aExportovatOznaceneJednoPdf, *aExportovatOznaceneVicePdf,
      *aPosunoutNahoru, *aPosunoutDolu, *aSeraditAbecedneAZ, *aSeraditAbecedneZA, *aNajitPredchozi, *aNajitNasledujici,
      *aOK, *aStorno, *aZavrit;
  // Highlight colours by palette index; 255 is none.
  std::vector<std::pair<QAction*, Byte>> aBarvy;
  QPushButton* btnZavrit;

  // The layouts in grid order.
  const tRozvrzeniTiskuSeznamSerazeny& Seznam() const { return SeznamRozvrzeni2; }
  // The chooser's result.
  Integer vyb_Rozvrzeni = -1;

  void Najdi(Integer aOd, Boolean aZpet);
  void PrepniOznaceni(Integer aRadek);
  void AktualizujAkce();

protected:
  void keyPressEvent(QKeyEvent* aUdalost) override;

private:
  void NactiSeznam();
  void ObnovRadky();
  tRozvrzeniTisku* Vybrane() const;
  void PresunRozvrzeni(Integer aOdkud, Integer aKam);
  void NastavBarevneOdliseni(Integer aRadek, Byte aBarva);
  void Odstranit();
  void Vlozit();
  void ExportovatOznacene(Boolean aJednotlive);
  void ExportovatObrazek();

  tRozvrzeniTiskuSeznamSerazeny SeznamRozvrzeni2;
  std::set<const tRozvrzeniTisku*> OtevrenaRozvrzeni;
  tProjekt* pr = nullptr;
  Boolean Vybira = false;
  QString HledanyNazevRozvrzeni;
};
