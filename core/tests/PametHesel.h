// Keyring of the tests: remembers in memory what the configuration stores there.
#pragma once

#include "core/UlozisteHesel.h"

#include <QMap>
#include <QString>
#include <optional>

class tPametHesel : public tUlozisteHesel {
public:
  std::optional<QString> Nacti(const QString& aKlic) override {
    if (!Hesla.contains(aKlic)) return std::nullopt;
    return Hesla.value(aKlic);
  }
  bool Uloz(const QString& aKlic, const QString& aHeslo) override {
    Hesla.insert(aKlic, aHeslo);
    return true;
  }
  bool Smaz(const QString& aKlic) override {
    Hesla.remove(aKlic);
    return true;
  }
  QMap<QString, QString> Hesla;
};
