// How plants are drawn in 3D: by the program's settings, shaded, old or new drawings,
// or 3D models. Used by the plant dialogs and the project settings.
#pragma once

#include "core/Typy.h"

#include <QCoreApplication>
#include <QWidget>
#include <vector>

class QComboBox;

class TfrKreslitVe3dVyberFrame : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfrKreslitVe3dVyberFrame)
public:
  explicit TfrKreslitVe3dVyberFrame(QWidget* aParent = nullptr);

  // kr_Nezadano when nothing is chosen.
  tKresleniRostlin Hodnota() const;
  // No item when the list does not offer the value.
  void NastavHodnotu(tKresleniRostlin aHodnota);
  // Whether "- dle nastavení -" is offered; the chosen value stays when it still is.
  void NastavSmiDleNastaveni(Boolean aSmi);
  Boolean JeNastaveno() const { return Hodnota() != kr_Nezadano; }
  void ZrusitNastaveni();

  QComboBox* eKreslit;

private:
  void VytvorSeznam();

  std::vector<tKresleniRostlin> fSeznamHodnot;
  Boolean fSmiDleNastaveni = true;
};
