// Stands in for the wait window while a test runs: records the messages shown and
// counts those not yet gone.
#pragma once

#include "core/CekaciHlaseni.h"

#include <QStringList>

class tZaznamCekacichHlaseni {
public:
  tZaznamCekacichHlaseni() {
    NastavCekaciHlaseni([this](const QString& aText) -> std::shared_ptr<void> {
      Texty << aText;
      ++Otevrena;
      return std::shared_ptr<void>(new int(0), [this](void* p) {
        delete static_cast<int*>(p);
        --Otevrena;
      });
    });
  }
  ~tZaznamCekacichHlaseni() { NastavCekaciHlaseni(nullptr); }
  tZaznamCekacichHlaseni(const tZaznamCekacichHlaseni&) = delete;
  tZaznamCekacichHlaseni& operator=(const tZaznamCekacichHlaseni&) = delete;

  QStringList Texty;
  int Otevrena = 0;
};
