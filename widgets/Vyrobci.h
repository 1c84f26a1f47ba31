// The outside manufacturers whose textures and ready-made objects the program offers:
// a registry from the manufacturer key to an object that names the manufacturer and
// makes the dialog with information about it.
#pragma once

#include <QString>
#include <memory>
#include <vector>

class QDialog;

class IVyrobce {
public:
  virtual ~IVyrobce() = default;
  virtual QString NazevVyrobce() const = 0;
  virtual QString NazevVyrobceKratky() const = 0;
  // A new dialog without owner; the caller shows it and frees it.
  virtual std::unique_ptr<QDialog> VytvorFormularSInformacemi() const = 0;
};

class tVyrobciFactory {
public:
  using tTrida = std::unique_ptr<IVyrobce> (*)();

  void Registruj(const QString& aNazevVyrobce, tTrida aTrida);
  // Keys compare upper-cased, the first match wins; nullptr for an unknown key.
  tTrida DejTridu(const QString& aNazevVyrobce) const;
  std::unique_ptr<IVyrobce> DejInterface(const QString& aNazevVyrobce) const;
  std::unique_ptr<QDialog> VytvorFormularSInformacemi(const QString& aNazevVyrobce) const;

private:
  struct tData {
    QString NazevVyrobce;
    tTrida Trida;
  };
  std::vector<tData> fData;
};

// DITON, HEROLD and SATERNUS, in that order.
const tVyrobciFactory& VyrobciFactory();

// Opens a web address that came with data only when it is an http or https link, so a
// product table can never start a file or a program; false when nothing was opened.
bool OtevriWebovouStranku(const QString& aAdresa);
