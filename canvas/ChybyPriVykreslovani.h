// Error texts met while drawing, shown together once the paint is over instead of
// interrupting it.
#pragma once

#include <QString>
#include <QStringList>

class tPlatnoChybyPriVykreslovani : public QStringList {
public:
  // Records the text as one line: every line break becomes a single space.
  void PoznamenejChybu(const QString& aText);
  // The non-empty lines, trimmed, separated by an empty line.
  QString TextProZobrazeni() const;
};
