#include "app/Obsluha3D.h"

#include "app/ZobrazeniForm3D.h"
#include "canvas/Platno.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

void tObsluha3D::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, Double X, Double Y) {
  if (AktButtons == Qt::NoButton) {
    PrvneX = LastX = X;
    PrvneY = LastY = Y;
    Zacni(Button, Shift);
  }
  AktButtons |= Button;
  Aktivni = true;
  Pouzij(X, Y);
}

void tObsluha3D::MouseMove(Qt::KeyboardModifiers, Double X, Double Y) {
  if (AktButtons == Qt::NoButton || (X == LastX && Y == LastY)) return;
  LastX = X;
  LastY = Y;
  Pouzij(X, Y);
}

void tObsluha3D::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers, Double X, Double Y) {
  AktButtons &= ~Qt::MouseButtons(Button);
  Aktivni = AktButtons != Qt::NoButton;
  Pouzij(X, Y);
}

Integer tObsluha3D::SirkaOkna() const { return std::max(1, Rodic->PaintBox->width()); }
Integer tObsluha3D::VyskaOkna() const { return std::max(1, Rodic->PaintBox->height()); }

namespace {

Double DoKruhu(Double aUhel) {
  const Double u = std::fmod(aUhel, 360);
  return u < 0 ? u + 360 : u;
}

}  // namespace

void tOtaceniPerspektiva::Zacni(Qt::MouseButton Button, Qt::KeyboardModifiers Shift) {
  auto& okno = static_cast<TZobrazeniPerspForm&>(*Rodic);
  fStart.Assign(&okno.Persp());
  const Boolean ctrl = Shift.testFlag(Qt::ControlModifier);
  if (Button == Qt::RightButton)
    fRezim = ctrl ? tRezim::Horizont : tRezim::Vyska;
  else
    fRezim = ctrl ? tRezim::Sklon : tRezim::Otoceni;
}

void tOtaceniPerspektiva::Pouzij(Double X, Double Y) {
  auto& okno = static_cast<TZobrazeniPerspForm&>(*Rodic);
  tParPerspektivaObj& p = okno.Persp();
  const Integer w2 = SirkaOkna() / 2, h2 = std::max(1, VyskaOkna() / 2);
  switch (fRezim) {
    case tRezim::Otoceni: p.Otoceni = DoKruhu(fStart.Otoceni + (X - w2) * fStart.ZornyUhel() / SirkaOkna()); break;
    case tRezim::Vyska: p.StredZ = std::max(0.0, fStart.StredZ + (h2 - Y) * 5 / h2); break;
    case tRezim::Sklon: p.SetSklonPohledu(fStart.SklonPohledu() + (Y - PrvneY) * 45 / h2); break;
    case tRezim::Horizont: p.SetHorizont(Y * 50 / h2); break;
  }
  okno.PrepocitejPlatno(true);
}

void tOtaceniAxonometrie::Zacni(Qt::MouseButton, Qt::KeyboardModifiers) {
  fStart.Assign(&static_cast<TZobrazeniAxonForm&>(*Rodic).Axon());
}

void tOtaceniAxonometrie::Pouzij(Double X, Double Y) {
  auto& okno = static_cast<TZobrazeniAxonForm&>(*Rodic);
  tParAxonometrieObj& a = okno.Axon();
  const Double otoceni = DoKruhu(fStart.Otoceni + (X - PrvneX) * 180 / SirkaOkna());
  okno.OtocAxonometrii(otoceni, false);
  a.SetNadhled(fStart.Nadhled() + (Y - PrvneY) * 90 / VyskaOkna());
  okno.PrepocitejPlatno(true);
}

void tPosunVykresuAxonometrie::Zacni(Qt::MouseButton, Qt::KeyboardModifiers) {
  const tParAxonometrieObj& a = static_cast<TZobrazeniAxonForm&>(*Rodic).Axon();
  fStredX = a.StredX;
  fStredY = a.StredY;
}

void tPosunVykresuAxonometrie::Pouzij(Double X, Double Y) {
  auto& okno = static_cast<TZobrazeniAxonForm&>(*Rodic);
  tParAxonometrieObj& a = okno.Axon();
  const Double m = MetruNaPixelAxonometrie(okno);
  a.StredX = fStredX - (X - PrvneX) * m;
  a.StredY = fStredY + (Y - PrvneY) * m;
  a.RezZapnout = false;
  okno.PrepocitejPlatno(true);
}

void tZmenaMeritkaAxonometrie::Zacni(Qt::MouseButton, Qt::KeyboardModifiers) { fMeritko = Rodic->Meritko; }

void tZmenaMeritkaAxonometrie::Pouzij(Double, Double Y) {
  Double mMin = 0, mMax = 0, mStd = 0;
  Rodic->DejMezeMeritek(mMin, mMax, mStd);
  Rodic->Meritko = std::clamp(fMeritko * std::exp2((Y - PrvneY) / 100), mMin, mMax);
  Rodic->Platno()->Meritko = Rodic->Meritko;
  Rodic->PrepocitejPlatno(true);
  Rodic->UKAZ_STAV();
}

Double MetruNaPixelAxonometrie(const TZobrazeniForm& aOkno) { return 1 / aOkno.Platno()->fKX; }
