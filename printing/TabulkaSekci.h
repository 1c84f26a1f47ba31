// The tables of the irrigation windows: a row number, a cell that shows a section's
// colour as a framed rectangle, text and number columns, and a cell with a bar for a
// share of the greatest value. Column widths are given at 96 dpi and follow the screen.
#pragma once

#include "core/Barvy.h"

#include <QString>
#include <vector>

class QTableWidget;
class QWidget;

struct tSloupecTabulkySekci {
  QString Nadpis;
  int Sirka = 80;
  // Numbers are right-aligned.
  bool Cislo = false;
};

// Column 0 must be the row number, which NastavPocetRadku fills.
QTableWidget* VytvorTabulkuSekci(const QString& aJmeno, const std::vector<tSloupecTabulkySekci>& aSloupce,
                                 QWidget* aRodic);
void NastavPocetRadku(QTableWidget* aTabulka, int aPocet);
void NastavBunku(QTableWidget* aTabulka, int aRadek, int aSloupec, const QString& aText);
// 0: no colour, nothing is drawn.
void NastavBarvuBunky(QTableWidget* aTabulka, int aRadek, int aSloupec, TAlphaColor aBarvaBgra);
// A bar of the share (0 to 1) in the left half of the cell, the text right-aligned in the right half.
void NastavPruhBunky(QTableWidget* aTabulka, int aRadek, int aSloupec, double aPodil);
