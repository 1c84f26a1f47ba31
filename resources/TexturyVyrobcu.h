// Manufacturers' textures: the product list of one manufacturer, looked up by the
// product id, and the list of "DITON" read from the product table built into the
// program (CP1250 text, TAB-separated, decimal comma).
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

class tTextury;

class tTexturaVyrobce {
public:
  virtual ~tTexturaVyrobce() = default;

  QString Id, Soubor, Kategorie, Nazev;
  double SirkaM = 0, VyskaM = 0, TloustkaM = 0;
  int32_t DelitelnostX = 1, DelitelnostY = 1;
  int32_t MinDelitelnostX = 1, MinDelitelnostY = 1;
  int32_t MinVelikostDilkuPxX = 1, MinVelikostDilkuPxY = 1;
  QString Url;
};

class tTexturaDiton : public tTexturaVyrobce {};

class tTexturyVyrobce {
  Q_DECLARE_TR_FUNCTIONS(tTexturyVyrobce)

public:
  explicit tTexturyVyrobce(const QString& aVyrobce);
  virtual ~tTexturyVyrobce() = default;

  // Raises for an id already in the list and adds nothing.
  void Add(std::unique_ptr<tTexturaVyrobce> aValue);
  void Clear();
  void NastavDelitelnostPosledniTextury(int32_t aDelitelnostX, int32_t aDelitelnostY, int32_t aMinDelitelnostX,
                                        int32_t aMinDelitelnostY, int32_t aMinVelikostDilkuPxX,
                                        int32_t aMinVelikostDilkuPxY);
  void NastavUrlPosledniTextury(const QString& aUrl);
  // Hands the product to the catalogue at aIndex; raises when the list lacks it.
  void Predej(tTextury& aTextury, int32_t aIndex, const QString& aId) const;

  int Count() const { return static_cast<int>(fPolozky.size()); }
  const tTexturaVyrobce* operator[](int i) const { return fPolozky[i].get(); }
  const tTexturaVyrobce* Najdi(const QString& aId) const { return fDictionary.value(aId); }
  const QString& NazevVyrobce() const { return fNazevVyrobce; }
  const QString& NazevVyrobceKratky() const { return fNazevVyrobceKratky; }

protected:
  QString fVyrobce;
  QString fNazevVyrobce;
  QString fNazevVyrobceKratky;
  QString fAktualniUrl;

private:
  std::vector<std::unique_ptr<tTexturaVyrobce>> fPolozky;
  QHash<QString, tTexturaVyrobce*> fDictionary;
};

class tTexturyDiton : public tTexturyVyrobce {
public:
  tTexturyDiton() : tTexturyVyrobce(QStringLiteral("DITON")) {}

  // The table built into the program.
  void NactiData();
  // A table in the same form: a header line, then one product a line.
  void NactiData(const QByteArray& aTabulka);
  void Pridej(const QString& aId, const QString& aSoubor, const QString& aKategorie, const QString& aNazev,
              double aSirkaM, double aVyskaM, double aTloustkaM);
};

// The list of "DITON", read when first asked for.
const tTexturyDiton& TexturyDiton();
// Enters the manufacturers' products at 736 to 881.
void PredejTexturyVyrobcu(tTextury& aTextury);
