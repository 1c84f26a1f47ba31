// The building blocks of the reports' documents: a title, a part heading and a table
// with a heading row repeated on every page, optional colour cells and a sum row.
#pragma once

#include "core/Barvy.h"

#include <QString>
#include <vector>

struct tSloupecReportu {
  QString Nadpis;
  // Numbers right, texts left.
  bool Vpravo = false;
  // Share of the table width in per cent; 0 leaves it to the layout.
  int Sirka = 0;
};

struct tBunkaReportu {
  QString Text;
  // A cell filled with the colour; none below 0.
  TColor Pozadi = -1;
  // The text's colour; the table's below 0.
  TColor Pismo = -1;
};

using tRadekReportu = std::vector<tBunkaReportu>;

QString HtmlTitulReportu(const QString& aTitul);
QString HtmlNadpisReportu(const QString& aNadpis);
// aSouhrn empty: no sum row.
QString HtmlTabulkaReportu(const std::vector<tSloupecReportu>& aSloupce, const std::vector<tRadekReportu>& aRadky,
                           const tRadekReportu& aSouhrn = {});
// A table cell of a BGRA colour; none for 0 (a section without a colour).
tBunkaReportu BunkaBarvyBgra(TAlphaColor aBarva);
