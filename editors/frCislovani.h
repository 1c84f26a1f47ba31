// One label style of the plant numbers: pattern, colours of the text and the leader
// line, font, size and the four font styles, for existing or for new plants, general or
// for one plant category. The style goes to and comes from the clipboard as one record.
#pragma once

#include "core/Typy.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QString>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class tBarva;
class tCislovaniRostlinUpresneni;
class tCislovaniRostlinUpresneni0;

class TfrCislovaniFrame : public QGroupBox {
  Q_DECLARE_TR_FUNCTIONS(TfrCislovaniFrame)
public:
  explicit TfrCislovaniFrame(QWidget* aParent = nullptr);

  // aKategorie 0 or more also captions the frame with the category's name.
  void Nastav(Boolean aVzdyZapnuto, Boolean aSmiMenitZapnuti, Boolean aStavajici, SmallInt aKategorie);
  // The installed fonts, once.
  void Init();
  // Without a style a default one, switched off. aPovolitZapnuti false leaves "Povolit"
  // unticked whatever the style says.
  void NastavData(const tCislovaniRostlinUpresneni0* aData, Boolean aPovolitZapnuti);
  // A font size that is no number raises the number message with the focus on it and
  // writes nothing. Nothing without a style.
  void ZiskejData(tCislovaniRostlinUpresneni0* aData);
  // A category frame stores its style, switched on or off, under its category; a general
  // frame stores nothing.
  void ZiskejDataProUpresneni(tCislovaniRostlinUpresneni& aUpresneni);
  void PovolAkce();

  void aKopirovatExecute();
  // Nothing unless the clipboard holds a label style and the frame may take one. A short
  // or damaged record raises the read error and leaves the frame as it was.
  void aVlozitExecute();
  void aOpravaPopisuExecute();

  // "*'s" for existing plants, "*" for new ones: a pattern without "*" gets one in front.
  static QString OpravenyPopis(const QString& aPopis, Boolean aStavajici);

  Boolean SmiMenitZapnuti() const { return fSmiMenitZapnuti; }
  Boolean VzdyZapnuto() const { return fVzdyZapnuto; }
  Boolean Stavajici() const { return fStavajici; }
  SmallInt Kategorie() const { return fKategorie; }

  QCheckBox* ePovolit;
  QLineEdit* eOznaceni;
  tBarva* eBarvaPisma;
  tBarva* eBarvaCary;
  QLineEdit* eVelikostPisma;
  QComboBox* ePismo;
  QAction* aTucne;
  QAction* aKurziva;
  QAction* aPodtrzene;
  QAction* aSkrtnute;
  QAction* aKopirovat;
  QAction* aVlozit;
  QAction* aOpravaPopisu;

private:
  Boolean JeZapnuto() const;

  Boolean fSmiMenitZapnuti = true;
  Boolean fVzdyZapnuto = false;
  Boolean fStavajici = false;
  SmallInt fKategorie = -1;
  // The labels that are enabled together with their controls.
  std::vector<std::pair<QLabel*, QWidget*>> fPopisky;
};
