/*
 * Turns view windows into records of the project stream and back, and opens new view windows for a
 * project. Saving copies a window and its frame into a tZaznamOkna and puts that to the stream;
 * loading fills and checks a record first, and only then constructs the window class its tag names
 * and copies the record in. State and bounds are those of the frame, which RamecOkna finds. The
 * functions for new windows give the window its project and number first, then content, caption
 * and state, and finally hand it to the main window's controls if there is a main window.
 */
#include "app/TovarnaOken.h"

#include "app/MainForm.h"
#include "app/ZobrazeniForm.h"
#include "app/ZobrazeniForm3D.h"
#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "canvas/Platno.h"
#include "core/Format.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"

#include <QMdiSubWindow>
#include <QWidget>

#include <functional>

#include <cmath>

namespace {

// The frame that carries the window's state and bounds: its MDI child frame, or the
// window itself without a main window.
QWidget* RamecOkna(const TZobrazeniForm& aOkno) {
  if (auto* podokno = qobject_cast<QMdiSubWindow*>(aOkno.parentWidget())) return podokno;
  return const_cast<TZobrazeniForm*>(&aOkno);
}

// Tells whether the record ends with two further integers. Get must consume them, or whatever
// follows in the stream would be read from the wrong place. Versions 223 and 5010 give true, 222
// and 5011 false.
Boolean MaDvaCislaNavic(const TStream& s) {
  const int32_t v = s.VerzeSouboru();
  return v > 222 && v <= 5010;
}

// Only the low byte counts, so 0x0102 still maximises. A low byte other than 1 or 2, say 7 from a
// damaged record, shows the window normally.
void ZobrazVeStavu(QWidget& aRamec, Word aStav) {
  switch (aStav & 0xFF) {
    case StavOknaMaximalizovane: aRamec.showMaximized(); break;
    case StavOknaIkona: aRamec.showMinimized(); break;
    default: aRamec.showNormal(); break;
  }
}

}  // namespace

// The order and the types are the file format and must match Get field by field. The two extra
// integers that Get skips are not written, so a stream to be read back must report a version
// outside 223 to 5010.
void tZaznamOkna::Put(TStream& s) const {
  s.WriteValue<Cardinal>(CisloOkna);
  s.WriteValue<Double>(Meritko);
  Info.Put(s);
  s.WriteValue<Double>(PosunX);
  s.WriteValue<Double>(PosunY);
  s.WriteValue<Word>(Stav);
  s.WriteValue<Integer>(Left);
  s.WriteValue<Integer>(Top);
  s.WriteValue<Integer>(Width);
  s.WriteValue<Integer>(Height);
}

void tZaznamOkna::Get(TStream& s) {
  CisloOkna = s.ReadValue<Cardinal>();
  Meritko = s.ReadValue<Double>();
  Info.Get(s);
  PosunX = s.ReadValue<Double>();
  PosunY = s.ReadValue<Double>();
  Stav = s.ReadValue<Word>();
  Left = s.ReadValue<Integer>();
  Top = s.ReadValue<Integer>();
  Width = s.ReadValue<Integer>();
  Height = s.ReadValue<Integer>();
  if (MaDvaCislaNavic(s)) {
    s.ReadValue<Integer>();
    s.ReadValue<Integer>();
  }
  // A damaged record must not give the view a scale or offset it cannot draw with.
  if (!std::isfinite(Meritko) || Meritko <= 0) {
    // The limits are not used here; the call is made for its last argument, which replaces the bad
    // scale. It depends on the kind of view, so Info has to be read before this check.
    Double mMin, mMax;
    DejMezeMeritek(Info.TypOkna(), mMin, mMax, Meritko);
  }
  // Both offsets fall back together: a good PosunX is not kept beside a broken PosunY.
  if (!std::isfinite(PosunX) || !std::isfinite(PosunY)) PosunX = PosunY = 0;
  // Bounds no window can have (their far edge would not even be a number of pixels)
  // are dropped: the window keeps the place the frame gives it.
  const auto mimo = [](Integer aHodnota, Integer aOd) { return aHodnota < aOd || aHodnota > QWIDGETSIZE_MAX; };
  // Left and Top may be negative, as for a window partly outside its area, but sizes may not: Left
  // -20 passes, Width -1 fails. One bad value drops all four bounds, and the zero size is the mark
  // NastavZaznam tests before it applies them.
  if (mimo(Left, -QWIDGETSIZE_MAX) || mimo(Top, -QWIDGETSIZE_MAX) || mimo(Width, 0) || mimo(Height, 0))
    Width = Height = 0;
}

namespace {

void ZapisZobrazeniForm(const TZobrazeniForm& aOkno, TStream& s) {
  tZaznamOkna z;
  z.CisloOkna = aOkno.fCisloOkna;
  z.Meritko = aOkno.Meritko;
  z.Info.Assign(&aOkno.Info);
  // Set after Assign, so the record carries the window's own identifier whatever Assign leaves
  // there.
  z.Info.fIdent = aOkno.Info.fIdent;
  z.PosunX = aOkno.Platno()->PosunX;
  z.PosunY = aOkno.Platno()->PosunY;
  const QWidget* ramec = RamecOkna(aOkno);
  // Maximised is tested first, so a frame that reports both states is stored as maximised.
  z.Stav = ramec->isMaximized() ? StavOknaMaximalizovane : ramec->isMinimized() ? StavOknaIkona : StavOknaNormalni;
  const QRect r = ramec->geometry();
  z.Left = r.left();
  z.Top = r.top();
  z.Width = r.width();
  z.Height = r.height();
  z.Put(s);
}

// Shown in the stored state; the bounds of a maximised window are not applied.
void NastavZaznam(TZobrazeniForm& aOkno, const tZaznamOkna& z) {
  aOkno.fCisloOkna = z.CisloOkna;
  aOkno.Meritko = z.Meritko;
  // The identifier is kept as stored; the parts and the content come with binding.
  aOkno.Info.Assign(&z.Info);
  aOkno.Info.fIdent = z.Info.fIdent;
  aOkno.Platno()->PosunX = z.PosunX;
  aOkno.Platno()->PosunY = z.PosunY;
  QWidget* ramec = RamecOkna(aOkno);
  // A minimised frame gets its bounds too, before its state is set. A zero width or height means
  // that Get dropped the bounds.
  if ((z.Stav & 0xFF) != StavOknaMaximalizovane && z.Width > 0 && z.Height > 0)
    ramec->setGeometry(z.Left, z.Top, z.Width, z.Height);
  ZobrazVeStavu(*ramec, z.Stav);
  aOkno.NastavPosuvnikyPodlePosunuti();
}

}  // namespace

tTovarnaOken::tTovarnaOken() = default;

tTovarnaOken::~tTovarnaOken() {
  // Unregisters only itself; a factory installed in its place meanwhile stays registered.
  if (TovarnaOkenProjektu() == this) NastavTovarnuOkenProjektu(nullptr);
}

Word tTovarnaOken::KodOkna(const iZobrazeniOkna& aOkno) const {
  // The 3D classes derive from TZobrazeniForm, so they must be tested before it, or they would be
  // stored under the plain tag 950.
  if (dynamic_cast<const TZobrazeniAxonForm*>(&aOkno)) return KodZobrazeniAxonForm;
  if (dynamic_cast<const TZobrazeniPerspForm*>(&aOkno)) return KodZobrazeniPerspForm;
  if (!dynamic_cast<const TZobrazeniForm*>(&aOkno)) throw Exception(tr("Okno tohoto druhu nelze uložit do projektu."));
  return KodZobrazeniForm;
}

// Writes the record without its class tag: that comes from KodOkna, and NactiOkno gets it back as
// an argument.
void tTovarnaOken::ZapisOkno(const iZobrazeniOkna& aOkno, TStream& s) const {
  const auto* okno = dynamic_cast<const TZobrazeniForm*>(&aOkno);
  if (!okno) throw Exception(tr("Okno tohoto druhu nelze uložit do projektu."));
  ZapisZobrazeniForm(*okno, s);
}

iZobrazeniOkna* tTovarnaOken::NactiOkno(Word aKod, tProjekt& aProjekt, TStream& s) {
  if (aKod != KodZobrazeniForm && aKod != KodZobrazeniAxonForm && aKod != KodZobrazeniPerspForm)
    throw EReadError(Format(tr("Projekt obsahuje okno neznámého druhu (%d)."), {static_cast<Integer>(aKod)}));
  // Read first: a window that joined the project and then failed would stay in it.
  tZaznamOkna z;
  z.Get(s);
  const tTypOkna typ = z.Info.TypOkna();
  // A 3D record must describe its own kind of view, or its parameters are missing.
  const Boolean axon = aKod == KodZobrazeniAxonForm, persp = aKod == KodZobrazeniPerspForm;
  // An axonometric record needs both its kind and its parameters, a perspective one only its kind,
  // since missing parameters are filled in below. Tag 951 with kind toPerspektiva throws; tag 952
  // with that kind and no parameters goes on.
  if ((axon && (typ != toAxonometrie || !z.Info.ParAxonObj())) || (persp && typ != toPerspektiva))
    throw EReadError(tr("Projekt obsahuje poškozený popis prostorového okna."));
  if (persp && !z.Info.ParPerspObj()) {
    // Old files keep no view with a perspective window: it opens with the standard one.
    const Integer ident = z.Info.fIdent;
    // The identifier is saved around this call, so the stored one survives whatever the call sets.
    z.Info.NastavPerspektivu(nullptr, nullptr);
    z.Info.fIdent = ident;
  }
  TZobrazeniForm* okno = axon    ? new TZobrazeniAxonForm(aProjekt)
                         : persp ? static_cast<TZobrazeniForm*>(new TZobrazeniPerspForm(aProjekt))
                                 : new TZobrazeniForm(aProjekt);
  NastavZaznam(*okno, z);
  return okno;
}

// False comes both for a window of another class, which is left alone, and for one whose
// xxINICIALIZACE gave false, which then gets ZmenilaSeKonfigurace.
Boolean tTovarnaOken::InicializujOkno(iZobrazeniOkna& aOkno) {
  auto* okno = dynamic_cast<TZobrazeniForm*>(&aOkno);
  if (!okno) return false;
  if (okno->xxINICIALIZACE()) return true;
  okno->ZmenilaSeKonfigurace();
  return false;
}

Boolean tTovarnaOken::JeOknoPudorysu(const iZobrazeniOkna& aOkno) const {
  const auto* okno = dynamic_cast<const TZobrazeniForm*>(&aOkno);
  return okno && okno->TypOkna() == toPudorys;
}

void tTovarnaOken::VytvorOknoPudorysu(tProjekt& aProjekt) {
  auto* okno = new TZobrazeniForm(aProjekt);
  okno->NastavProjekt(aProjekt, static_cast<Cardinal>(aProjekt.VolneCisloOkna()));
  okno->VytvorJmenoOkna();
  okno->NastavMeritko(100);
  // The count is taken after the new window was given to the project, so 1 means that it is the
  // only one.
  ZobrazVeStavu(*RamecOkna(*okno),
                aProjekt.Okna().size() == 1 ? StavOknaMaximalizovane : StavOknaNormalni);
  if (TMainForm* hlavni = TMainForm::Instance()) hlavni->NastavOvladaciPrvky(okno);
}

namespace {

// A window of the project bound to its layout or terrain by aNastav, at the scale given.
void VytvorOknoObsahu(tProjekt& aProjekt, const std::function<void(tInfoOknaObj&)>& aNastav, Double aMeritko) {
  auto* okno = new TZobrazeniForm(aProjekt);
  okno->NastavProjekt(aProjekt, static_cast<Cardinal>(aProjekt.VolneCisloOkna()));
  // The content is bound before xxINICIALIZACE and before the caption is made, so both work with
  // the layout or terrain already in place.
  aNastav(okno->Info);
  okno->xxINICIALIZACE();
  okno->ZmenilaSeKonfigurace();
  okno->VytvorJmenoOkna();
  okno->NastavMeritko(aMeritko);
  ZobrazVeStavu(*RamecOkna(*okno), StavOknaNormalni);
  if (TMainForm* hlavni = TMainForm::Instance()) hlavni->NastavOvladaciPrvky(okno);
}

}  // namespace

void tTovarnaOken::VytvorOknoRozvrzeni(tProjekt& aProjekt, TObject* aRT) {
  // A null or an object of another class gives null here, and no window is made.
  auto* rt = dynamic_cast<tRozvrzeniTisku*>(aRT);
  if (!rt) return;
  VytvorOknoObsahu(aProjekt, [rt](tInfoOknaObj& i) { i.NastavRozvrzeniTisku(rt, rt->IdPrvku()); }, 1);
}

void tTovarnaOken::VytvorOknoTerenu(tProjekt& aProjekt, TObject* aTeren) {
  auto* t = dynamic_cast<tObjektTV*>(aTeren);
  if (!t) return;
  VytvorOknoObsahu(aProjekt, [t](tInfoOknaObj& i) { i.NastavTeren(t, t->IdPrvku()); }, 100);
  aProjekt.EndOp();
}

// Takes the first window in the project's order whose frame is not minimised. When all are
// minimised, nothing is brought forward.
void tTovarnaOken::ZobrazPrvniOkno(tProjekt& aProjekt) {
  for (iZobrazeniOkna* o : aProjekt.Okna()) {
    auto* okno = dynamic_cast<TZobrazeniForm*>(o);
    if (okno && !RamecOkna(*okno)->isMinimized()) {
      okno->ZobrazNaPopredi();
      return;
    }
  }
}

TZobrazeniForm3D* VytvorNoveOkno3D(tProjekt& aProjekt, Boolean aPerspektiva, const tPar3D0Obj* aPar) {
  TZobrazeniForm3D* okno = nullptr;
  if (aPerspektiva) {
    auto* persp = new TZobrazeniPerspForm(aProjekt);
    persp->NastavProjekt(aProjekt, static_cast<Cardinal>(aProjekt.VolneCisloOkna()));
    // Parameters of the other kind become null in the cast and count as none given: axonometric
    // ones passed with aPerspektiva true are ignored.
    persp->NastavOkno_Persp(dynamic_cast<const tParPerspektiva0Obj*>(aPar));
    okno = persp;
  } else {
    auto* axon = new TZobrazeniAxonForm(aProjekt);
    axon->NastavProjekt(aProjekt, static_cast<Cardinal>(aProjekt.VolneCisloOkna()));
    axon->NastavOkno_Axon(dynamic_cast<const tParAxonometrie0Obj*>(aPar));
    okno = axon;
  }
  okno->VytvorJmenoOkna();
  ZobrazVeStavu(*RamecOkna(*okno), StavOknaNormalni);
  if (TMainForm* hlavni = TMainForm::Instance()) hlavni->NastavOvladaciPrvky(okno);
  return okno;
}
