// The building blocks of the reports' documents: a title, a part heading and a table
// with a heading row repeated on every page, optional colour cells and a sum row. The
// font family is the report's; each helper takes Arial unless told otherwise.
#pragma once

#include "core/Barvy.h"

#include <QSizeF>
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
  // Line breaks start new lines in the cell.
  QString Text;
  // A cell filled with the colour; none below 0.
  TColor Pozadi = -1;
  // The text's colour; the table's below 0.
  TColor Pismo = -1;
  // A cell spanning this many columns (the row then has fewer cells).
  int Sloupcu = 1;
  // Bold like the heading row.
  bool Nadpis = false;
  // A picture of the document named so, after the text, in layout units (1/96 inch); a
  // report may stand its own drawing in for it.
  QString Obrazek;
  QSizeF VelikostObrazku;
};

using tRadekReportu = std::vector<tBunkaReportu>;

extern const QString PismoReportu;

QString HtmlTitulReportu(const QString& aTitul, const QString& aPismo = PismoReportu);
QString HtmlNadpisReportu(const QString& aNadpis, const QString& aPismo = PismoReportu);
// A paragraph of plain text in the report's font.
QString HtmlOdstavecReportu(const QString& aText, const QString& aPismo = PismoReportu);
// aSouhrn empty: no sum row; no heading row when no column has a title.
QString HtmlTabulkaReportu(const std::vector<tSloupecReportu>& aSloupce, const std::vector<tRadekReportu>& aRadky,
                           const tRadekReportu& aSouhrn = {}, const QString& aPismo = PismoReportu);
// A table cell of a BGRA colour; none for 0 (a section without a colour).
tBunkaReportu BunkaBarvyBgra(TAlphaColor aBarva);
