// Where the secrets the user types are kept: the desktop keyring, never a file in the
// clear. Without a keyring a secret lives only as long as the run.
#pragma once

#include <QString>
#include <memory>
#include <optional>

class tUlozisteHesel {
public:
  virtual ~tUlozisteHesel() = default;
  // The stored secret; nothing when there is none or no keyring answers.
  virtual std::optional<QString> Nacti(const QString& aKlic) = 0;
  // Answer whether the keyring took the change.
  virtual bool Uloz(const QString& aKlic, const QString& aHeslo) = 0;
  virtual bool Smaz(const QString& aKlic) = 0;
};

// The store in use: the desktop keyring unless one was set.
tUlozisteHesel& UlozisteHesel();
// Replaces the store (tests use one in memory); nullptr returns to the keyring.
void NastavUlozisteHesel(std::unique_ptr<tUlozisteHesel> aUloziste);
