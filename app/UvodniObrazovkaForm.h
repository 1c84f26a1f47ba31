// The welcome screen: a new project, the projects opened last and the example projects
// that come with the program, and whether the screen appears after the program starts.
// It only tells the choice; its caller opens the project.
#pragma once

#include "platform/ModalniBeh.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QDialog>
#include <QString>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class tOdkazPopisek;

enum tUvodniObrazovkaVysledek { uoNovyProjekt = 0, uoOtevritProjekt = 1, uoOtevritUkazku = 2 };

// An example project of the archive: its entry name, its description and its place.
struct tUvodniObrazovkaUkazka {
  QString Soubor;
  QString Popis;
  int PoradiVZipu = -1;
};

class TUvodniObrazovkaForm : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TUvodniObrazovkaForm)
public:
  explicit TUvodniObrazovkaForm(QWidget* aParent = nullptr);

  // What the screen offers; all three until told otherwise.
  void Nastav(bool aSmiNovy, bool aSmiNedavne, bool aSmiUkazky);
  TModalResult ShowModal();

  // The examples of a ZIP archive: every ".prj" entry with the text of the ".txt" entry of
  // its name (Windows-1250, translated when it is a shipped example's), in ordinal order
  // of the names. Nothing for an archive that
  // cannot be read.
  static std::vector<tUvodniObrazovkaUkazka> NactiUkazky(const QByteArray& aZip);
  // Where the archive of the examples comes from: the program's resource, or a file.
  static QString ZdrojUkazek;

  tUvodniObrazovkaVysledek Vysledek = uoNovyProjekt;
  QString VysledekSoubor;
  QByteArray VysledekData;

  QWidget* eNabidka;
  QCheckBox* eZobrazovatPoSpusteni;
  tOdkazPopisek* xWeb;
  QPushButton* btnZavrit;
  // The offered items' buttons in their order, and the section headings.
  std::vector<QPushButton*> Tlacitka;
  std::vector<QLabel*> Nadpisy;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  void done(int aVysledek) override;

private:
  void Napln();
  void PridejNadpis(const QString& aText);
  QPushButton* PridejPolozku(const QString& aTlacitko, const QString& aTitulek, const QString& aPopis,
                             const QString& aIkona);
  void Zvol(tUvodniObrazovkaVysledek aVysledek, const QString& aSoubor, int aPoradiVZipu);

  QVBoxLayout* fPolozky;
  QByteArray fUkazkyZip;
  std::vector<tUvodniObrazovkaUkazka> fUkazkySeznam;
  bool fSmiNovy = true, fSmiNedavne = true, fSmiUkazky = true;
  bool Programove = false;
};
