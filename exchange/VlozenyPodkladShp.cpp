/*
 * Draws, picks and measures shapes read from an ESRI file as an element of the plan. Methods that
 * need the shapes first call ZajistiNacteniPodkladu, which fills the mutable cache fNacteny even
 * from const methods, and then test EsriShp(), since loading may have failed. The settings reach
 * the model on each call, either bundled by PripravEsriZobrazeni or as bare shift and rotation, so
 * changing them needs no reload. A changed Soubor does: the old shapes stay until
 * OdstranNactenyPodklad runs.
 */
#include "exchange/VlozenyPodkladShp.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "elements/DokumentPrvku.h"
#include "elements/KodyPrvku.h"
#include "exchange/EsriShp.h"
#include "gl3d/BarvyGl.h"
#include "gl3d/TexturyGl.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"

namespace {

constexpr TAlphaColor CernaBgra = 0xFF000000u;

// The project's switch that hides every GIS background at once; on without a project.
Boolean PovolenoVProjektu(const tPlatno& Kde) {
  // The cast gives null both for a canvas without a document and for a document that is not a
  // tProjekt; either way the background is shown.
  const auto* projekt = dynamic_cast<const tProjekt*>(DokumentPrvku(Kde));
  return !projekt || projekt->PripojeneGisZobrazit;
}

}  // namespace

// Assignment empties the target's cache instead of copying, because the assigned element may name
// another file; the next request loads it.
tVlozenyPodkladShp::tNactenyPodklad& tVlozenyPodkladShp::tNactenyPodklad::operator=(const tNactenyPodklad&) {
  Model.reset();
  Chyba = false;
  return *this;
}

// These members are defined here because the header only forward-declares tEsriShp, and destroying
// the unique_ptr needs the complete type.
tVlozenyPodkladShp::tNactenyPodklad::tNactenyPodklad() = default;
tVlozenyPodkladShp::tNactenyPodklad::tNactenyPodklad(const tNactenyPodklad&) {}
tVlozenyPodkladShp::tNactenyPodklad::~tNactenyPodklad() = default;

tVlozenyPodkladShp::tVlozenyPodkladShp(iDokumentPrvku* pr) : tPrvekPudorysu(pr) {}

tVlozenyPodkladShp::~tVlozenyPodkladShp() = default;

template <class P>
void tVlozenyPodkladShp::Pole(P& p) {
  // The loaded shapes and the failure flag are not in this list, so they are never stored with the
  // element.
  p(Soubor, PoznamkaKPodkladu, Zobrazit2D, Zobrazit3D, PosunX, PosunY, PosunZ, Rotace);
  p.OdJinak(5074, Barva2DBgra, NactiBarvuIndexem);
  p.OdJinak(5074, Barva3DBgra, NactiBarvuIndexem);
  p(SymbolBodu, SymbolBodu2DVelikostPx, SymbolBodu3DVelikostM, KodovaniZnakuVDbf);
}

void tVlozenyPodkladShp::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tVlozenyPodkladShp::Get(TStream& s) {
  // The settings about to be read may name another file, so shapes or a failure from the old one
  // must not survive.
  OdstranNactenyPodklad();
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tVlozenyPodkladShp::Klonuj() const { return std::make_unique<tVlozenyPodkladShp>(*this); }

void tVlozenyPodkladShp::ZajistiNacteniPodkladu() const {
  // A failure is remembered, so a missing file is not tried again at every redraw or mouse move.
  if (fNacteny.Chyba) return;
  if (!fNacteny.Model) {
    try {
      // An empty name takes the same path as a failed load and sets Chyba.
      if (Soubor.isEmpty()) throw Exception(QString());
      auto model = std::make_unique<tEsriShp>();
      model->NactiZeSouboru(Soubor);
      // The model is handed over only after reading succeeds, so an exception leaves Model null,
      // never half-filled.
      fNacteny.Model = std::move(model);
    } catch (const Exception&) {
      fNacteny.Chyba = true;
      return;
    }
  }
  // Passed on at every call, so a new encoding reaches a model that is already loaded.
  fNacteny.Model->SetDbfKodovani(KodovaniZnakuVDbf);
}

void tVlozenyPodkladShp::OdstranNactenyPodklad() {
  fNacteny.Model.reset();
  fNacteny.Chyba = false;
}

std::unique_ptr<tEsriZobrazeni> tVlozenyPodkladShp::PripravEsriZobrazeni() const {
  auto z = std::make_unique<tEsriZobrazeni>();
  z->PosunX = PosunX;
  z->PosunY = PosunY;
  z->PosunZ = PosunZ;
  z->Rotace = Rotace;
  z->SymbolBodu = SymbolBodu;
  z->SymbolBodu2DVelikostPx = SymbolBodu2DVelikostPx;
  z->SymbolBodu3DVelikostM = SymbolBodu3DVelikostM;
  return z;
}

void tVlozenyPodkladShp::Zobraz(tPlatno& Kde, Double, Double, Double) {
  if (!Zobrazit2D || !PovolenoVProjektu(Kde)) return;
  ZajistiNacteniPodkladu();
  if (!EsriShp()) return;
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  tCaraBgra cara;
  // Only the value 0 is replaced, by 0xFF000000; any other colour goes through unchanged, its
  // alpha included.
  cara.Init_BarvaBgra(Barva2DBgra ? Barva2DBgra : CernaBgra);
  UniBarvaBgra(Kde, 75, &cara, 0);
  const std::unique_ptr<tEsriZobrazeni> z = PripravEsriZobrazeni();
  Boolean prerusil = false;
  EsriShp()->Zobraz(Kde, z.get(), 0, 0, 0, nullptr, prerusil);
  if (iDokumentPrvku* d = DokumentPrvku(Kde)) {
    SmallInt c = 0;
    Integer b = 0;
    // The selected point is marked only when this element holds it; c and b are then its line and
    // its index in that line.
    if (d->DejAktivniBod(c, b) == this) ZobrazBodCary(Kde, c, b, 0, 0, 0);
  }
}

void tVlozenyPodkladShp::Zobraz_GL(tPlatno& Kde) {
  if (!Zobrazit3D || !PovolenoVProjektu(Kde)) return;
  ZajistiNacteniPodkladu();
  if (!EsriShp()) return;
  GlBarvaAlfa(Kde, Barva3DBgra ? Barva3DBgra : CernaBgra);
  const std::unique_ptr<tEsriZobrazeni> z = PripravEsriZobrazeni();
  // The destructor turns texturing off on leaving the method, even when drawing throws.
  struct tVypniTexturovani {
    ~tVypniTexturovani() { PovolTexturovani(false); }
  } vypni;
  Boolean prerusil = false;
  EsriShp()->Zobraz_GL(Kde, z.get(), nullptr, prerusil);
}

Double tVlozenyPodkladShp::HowFar(Double ax, Double ay) {
  if (!Zobrazit2D) return HowFarSubNic;
  ZajistiNacteniPodkladu();
  return EsriShp() ? EsriShp()->HowFar(PosunX, PosunY, PosunZ, Rotace, ax, ay) : HowFarSubNic;
}

SmallInt tVlozenyPodkladShp::DejPocetCar() const {
  ZajistiNacteniPodkladu();
  return EsriShp() ? EsriShp()->DejPocetCar() : 0;
}

Integer tVlozenyPodkladShp::DejPocetBodu(SmallInt cara) const {
  ZajistiNacteniPodkladu();
  return EsriShp() ? EsriShp()->DejPocetBodu(cara) : 0;
}

tBodCary tVlozenyPodkladShp::DejBodCary(SmallInt cara, Integer poradi) const {
  ZajistiNacteniPodkladu();
  return EsriShp() ? EsriShp()->DejBodCary(PosunX, PosunY, PosunZ, Rotace, cara, poradi) : tBodCary{};
}

Integer tVlozenyPodkladShp::DejTypCary(SmallInt Cara) const {
  ZajistiNacteniPodkladu();
  return EsriShp() ? EsriShp()->DejTypCary(Cara) : EsriTypCaryZadna;
}

Word tVlozenyPodkladShp::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 15;
    info->KKat = 75;
    info->Info1 = Format(tr("Poznámka: %s, soubor: %s"), {PoznamkaKPodkladu, Soubor});
    SmallInt c = 0;
    Integer b = 0;
    // Details of the selected shape are added only if this element holds the active point, so a
    // plain query does not load the file.
    if (pr && pr->DejAktivniBod(c, b) == this) {
      ZajistiNacteniPodkladu();
      if (EsriShp()) {
        QStringList radek;
        EsriShp()->DejDoplnujiciInformace(c, b, radek);
        // A row "NAME\tPraha" becomes "NAME = Praha", and the rows are then joined by "; ".
        for (QString& r : radek) r.replace(QLatin1Char('\t'), QStringLiteral(" = "));
        info->Info2 = radek.join(QStringLiteral("; "));
      }
    }
  }
  return kpVlozenyPodkladShp;
}

void tVlozenyPodkladShp::PripravObalku() {
  ZajistiNacteniPodkladu();
  // Without shapes the envelope comes from the base class, so Obalka is not left to a null model.
  if (!EsriShp()) {
    tPrvekPudorysu::PripravObalku();
    return;
  }
  const std::unique_ptr<tEsriZobrazeni> z = PripravEsriZobrazeni();
  Obalka = EsriShp()->DejObalku(z.get());
}

void tVlozenyPodkladShp::PrichytKPrvku(const tPrichytavani* aPrichytavani, Double PuvodniX, Double PuvodniY,
                                       Double& NoveX, Double& NoveY, Double& MinVzdalenostSqr,
                                       tPrichytavaniCil& Cil) const {
  // When hidden in 2D, the new position, the smallest distance and the target keep what earlier
  // elements put there.
  if (Zobrazit2D)
    tPrvekPudorysu::PrichytKPrvku(aPrichytavani, PuvodniX, PuvodniY, NoveX, NoveY, MinVzdalenostSqr, Cil);
}
