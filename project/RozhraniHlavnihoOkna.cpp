#include "project/RozhraniHlavnihoOkna.h"

namespace {
class tBezHlavnihoOkna : public iHlavniOkno {
public:
  void UkazZmeneno(Boolean) override {}
  void UpravMenu() override {}
  void UkazVrstvy() override {}
  void ObnovStatus(tProjekt*, tOkno*) override {}
  tProjekt* InfoPrj() const override { return nullptr; }
  Boolean VyberSouborProUlozeni(const QString&, const QString&, QString&) override { return false; }
  void PridejNaposledyOtevreny(const QString&) override {}
};

tBezHlavnihoOkna BezHlavnihoOkna;
iHlavniOkno* Nainstalovane = nullptr;
}  // namespace

iHlavniOkno& HlavniOkno() { return Nainstalovane ? *Nainstalovane : BezHlavnihoOkna; }

void NastavHlavniOkno(iHlavniOkno* aOkno) { Nainstalovane = aOkno; }
