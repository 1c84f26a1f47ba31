// Every message and question box of the program passes through one service, so that
// tests can replace it with a sink that records the boxes and answers for the user.
#pragma once

#include <QString>
#include <vector>

enum class tTlacitko { Zadne, OK, Ano, Ne, Storno, Opakovat, AnoVse };
enum class tIkona { Zadna, Otazka, Informace, Varovani, Chyba };

struct tZpravaDialogu {
  QString Text;
  QString Titulek;
  std::vector<tTlacitko> Tlacitka;
  tIkona Ikona = tIkona::Zadna;
  // The help topic F1 opens in the box; 0: that of the window the box belongs to.
  int KontextNapovedy = 0;
};

class iDialogovaSluzba {
public:
  virtual ~iDialogovaSluzba() = default;
  // Shows the box modally; answers the button that closed it, Zadne when it was closed
  // another way (Esc, the window's close button).
  virtual tTlacitko Zobraz(const tZpravaDialogu& aZprava) = 0;
  virtual void Pipni() = 0;
};

iDialogovaSluzba& DialogovaSluzba();
// Replaces the service (not owned); nullptr restores the boxes on screen.
void NastavDialogovouSluzbu(iDialogovaSluzba* aSluzba);
