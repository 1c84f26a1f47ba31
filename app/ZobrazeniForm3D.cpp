/*
 * Shows a project in 3D, as an axonometry or as a perspective. The common base renders a frame
 * with OpenGL, reads it back into an image and lays the tools' XOR drawing over a copy of it; the
 * two derived windows supply the view parameters, the rendering call, the keys and the button
 * tools. A key, tool or scroll bar changes the parameter object held in Info, and Vykresli passes
 * it to the canvas through PrepocitejPlatno before rendering. NastavOkno_Axon or NastavOkno_Persp
 * must follow construction, as the parameters do not exist before. An accepted close stores the
 * view in the project.
 */
#include "app/ZobrazeniForm3D.h"

#include "app/MainForm.h"
#include "app/Obsluha3D.h"
#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "canvas/Platno.h"
#include "core/Barvy.h"
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "elements/Vykres.h"
#include "elements/ZmenyPrvku.h"
#include "gl3d/KontextGl.h"
#include "gl3d/TexturyCacheGl.h"
#include "platform/Aplikace.h"
#include "platform/Kurzor.h"
#include "platform/ModalniBeh.h"
#include "project/DatumACas.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/Scena3D.h"
#include "terrain3d/VelkyObraz3D.h"
#include "widgets/OpenGLInfoForm.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr Double StupenNaRadian = std::numbers::pi / 180;

// (value + change) brought into 0..360 as the fraction of a full turn.
Double OtocDoKruhu(Double aHodnota, Double aZmena) {
  // 350 + 20 gives 370/360, whose fraction times 360 is 10; 5 - 10 gives -5, which becomes 355.
  // Whole turns drop out, however many there are.
  Double u = (aHodnota + aZmena) / 360;
  u = (u - std::trunc(u)) * 360;
  return u < 0 ? u + 360 : u;
}

// One key of a window's action list: the key with exactly these modifiers, and the step.
struct tKlavesa3D {
  int Klavesa;
  Qt::KeyboardModifiers Modifikatory;
  // The unit is the caller's: 10 is ten degrees for a turn, while the observer's height takes a
  // tenth of it.
  Integer Krok;
};

// The step of the key pressed, none when the table does not hold it.
std::optional<Integer> NajdiKlavesu(const QKeyEvent& aUdalost, std::initializer_list<tKlavesa3D> aTabulka) {
  // The keypad flag is removed so that Page Up on the keypad matches too. The other modifiers must
  // agree exactly, so Ctrl+Shift+Left is not caught by the entry for Ctrl+Left and the order of a
  // table does not matter.
  const Qt::KeyboardModifiers m = aUdalost.modifiers() & ~Qt::KeypadModifier;
  for (const tKlavesa3D& k : aTabulka)
    if (k.Klavesa == aUdalost.key() && k.Modifikatory == m) return k.Krok;
  // An empty result differs from a found step of 0, which the table for Ctrl+Home relies on.
  return std::nullopt;
}

constexpr Qt::KeyboardModifiers Zadne = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;

// A perspective nobody has walked yet stands at the origin, looking north.
Boolean StojiNaPocatku(const tParPerspektiva0Obj* aPar) {
  // The comparison is exact on purpose, as it looks for untouched default values. Height and field
  // of view are left out, so a view in which only those changed still counts as not walked.
  const tParPerspektivaObj vychozi;
  return !aPar || (aPar->StredX == vychozi.StredX && aPar->StredY == vychozi.StredY && aPar->Otoceni == vychozi.Otoceni);
}

// The observer stands south of the garden's elements in the middle of their width, far
// enough back for the field of view to hold that width, and looks north over them.
void NamirNaZahradu(const tProjekt& aProjekt, tParPerspektivaObj& aPar) {
  // With no elements there is no envelope to aim at, and the observer stays where he is.
  if (aProjekt.VsechnyPrvky->GetCount() == 0) return;
  const tObalka o = aProjekt.VsechnyPrvky->DejObalkuVsech();
  // The larger side is taken, so a garden deeper than it is wide also pushes the observer back.
  const Double sirka = std::max(o.x2 - o.x1, o.y2 - o.y1);
  const Double polovinaUhlu = aPar.ZornyUhel() / 2 * StupenNaRadian;
  // For a side of 20 and a field of view of 60 degrees the distance is 10 / tan 30, about 17.3.
  // For a side of 2 it would be 1.7, and the minimum of 5 applies.
  const Double odstup = std::max(sirka / 2 / std::tan(polovinaUhlu), 5.0);
  aPar.StredX = (o.x1 + o.x2) / 2;
  aPar.StredY = o.y1 - odstup;
  aPar.Otoceni = 0;
}

// Hides the pointer while a 3D picture is prepared when the settings ask for it, and
// gives back the cursor it found, also when the drawing fails.
class tSkrytaMys {
public:
  // The cursor is read into fPuvodni before the body replaces it, so the destructor has the right
  // one to give back.
  tSkrytaMys() : fSkryt(Konfigurace().SkryvatMys3D), fPuvodni(KurzorObrazovky()) {
    if (fSkryt) ZmenKurzorObrazovky(Qt::BlankCursor);
  }
  ~tSkrytaMys() {
    if (fSkryt) ZmenKurzorObrazovky(fPuvodni);
  }
  // A copy would restore the cursor a second time, possibly over one set in between.
  tSkrytaMys(const tSkrytaMys&) = delete;
  tSkrytaMys& operator=(const tSkrytaMys&) = delete;

private:
  Boolean fSkryt;
  TKurzor fPuvodni;
};

}  // namespace

// ---- the common 3D window

TZobrazeniForm3D::TZobrazeniForm3D(tProjekt& aProjekt, QWidget* aParent) : TZobrazeniForm(aProjekt, aParent) {}

void TZobrazeniForm3D::UkazStatistiku(const QString& aText) {
  // The text is kept even when there is no main window or no label of that name to show it.
  Statistika = aText;
  if (TMainForm* hlavni = TMainForm::Instance())
    if (auto* panel = hlavni->findChild<QLabel*>(QStringLiteral("eVrstva"))) panel->setText(aText);
}

Boolean TZobrazeniForm3D::Vykresli() {
  // After a failure no further rendering is tried. The result is true because false would mean a
  // frame cut short by input.
  if (ChybaPriKresleni) {
    UkazStatistiku(tr("Chyba - okno zavřete"));
    return true;
  }
  QElapsedTimer cas;
  cas.start();
  // At least 1 x 1, so that the OpenGL target and the image are not empty.
  const QSize velikost = PaintBox->size().expandedTo(QSize(1, 1));
  Boolean prerusil = false;
  try {
    const tSkrytaMys mys;
    // The OpenGL object lives for this one frame and is released at the end of the block, also
    // when an exception leaves it.
    tObjektOpengl gl(velikost.width(), velikost.height());
    if (!gl.Pripraveno())
      throw Exception(tr("Chyba při použití OpenGL - nepodařilo se vytvořit \"rendering context\"."));
    // Reading OpenGL facts needs a current context, so this follows its creation. VykresliGl then
    // uses the depth bits found here.
    ZjistiOpenGlInfo(OpenGlInfo);
    OpenGlInfo.ZapisDoPlatna(Platno());
    // The argument false matters: asking for a redraw from within the drawing would start the next
    // frame again and again.
    PrepocitejPlatno(false);
    VykresliGl(gl.GlRect(), prerusil);
    QImage obraz;
    gl.StahniVysledekRgba(obraz, false);
    // RGB32 is also the format of the XOR layer laid over this image.
    fObraz = obraz.convertToFormat(QImage::Format_RGB32);
    // The picture has the paint box's size: a repaint shows it as it is.
    PaintboxResized = false;
  } catch (...) {
    // One failure is shown; the window then only says it is to be closed.
    ChybaPriKresleni = true;
    // The exception goes on to the caller, while the flag keeps later paints from failing in the
    // same way.
    throw;
  }
  const tMglTexturyCache& cache = MglTexturyCache();
  // The time is in seconds, so 1234 ms reads 1.234 s. The last two numbers are all texture
  // requests and those that loaded one: 95 hits and 5 loads read 100@5.
  UkazStatistiku(Format(tr("%.3f s"), {cas.elapsed() / 1000.0}) +
                 (prerusil ? tr(" (přerušeno)") : tr(" (hotovo)")) +
                 Format(tr(", tex: %.0n %%, %d@%d"),
                        {cache.Stat_Uspesnost(), cache.Stat_PocetNahrati() + cache.Stat_PocetZasahu(),
                         cache.Stat_PocetNahrati()}));
  if (prerusil) {
    // The input that cut the frame short is handled first; the frame is then drawn again.
    QTimer::singleShot(0, PaintBox, [box = QPointer<QWidget>(PaintBox)] {
      // The window may be gone before the timer fires; the guarded pointer is then null.
      if (box) box->update();
    });
  } else {
    // Only a complete frame lowers the redraw flags and notes the state of the element changes.
    // After an interrupted one they stay as they were.
    PrekreslitOdCasti = coPopredi;
    Dokreslit = false;
    fZmenyVObraze = ZmenyPrvku::Konec();
  }
  // The operation number is noted for an interrupted frame too; its repeat is ensured by the
  // update queued above.
  SETSYNC();
  return !prerusil;
}

Boolean TZobrazeniForm3D::PrvkySeZmenily() const { return fZmenyVObraze != ZmenyPrvku::Konec(); }

void TZobrazeniForm3D::PoOperaciProjektu() {
  // An operation that changed no element leaves the picture as it is and saves a whole 3D frame.
  if (PrvkySeZmenily()) VyvolejPrekresleni(coPozadi);
}

QImage TZobrazeniForm3D::ObrazNaObrazovce() const {
  // A layer of another size belongs to the picture before a resize and is not laid over this one.
  if (fXor.isNull() || fXor.size() != fObraz.size()) return fObraz;
  // The layer goes onto a copy, so fObraz keeps the plain frame and the tool's lines can vanish
  // without rendering again.
  QImage obraz = fObraz.copy();
  QPainter p(&obraz);
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.drawImage(0, 0, fXor);
  return obraz;
}

// Adds a drawing to the layer by XOR, so the same drawing made twice cancels itself: 200 XOR 255
// is 55, and 55 XOR 255 is 200 again. A tool moves its lines by repeating the old ones and drawing
// the new.
void TZobrazeniForm3D::KresliXor(const std::function<void(QPainter&)>& aKresba) {
  const QSize velikost = PaintBox->size().expandedTo(QSize(1, 1));
  if (fXor.size() != velikost) {
    fXor = QImage(velikost, QImage::Format_RGB32);
    // Black is the neutral value, since XOR with 0 leaves the picture unchanged.
    fXor.fill(Qt::black);
  }
  {
    // The block ends the painter before the layer is read for the next repaint.
    QPainter p(&fXor);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setBrush(Qt::NoBrush);
    aKresba(p);
  }
  PaintBox->update();
}

void TZobrazeniForm3D::SmazXor() {
  // Without a layer there is nothing to erase, and no repaint is asked for.
  if (fXor.isNull()) return;
  fXor = QImage();
  PaintBox->update();
}

void TZobrazeniForm3D::PrepocitejPlatno(Boolean aPrekreslit) {
  // The base must not redraw yet, because the canvas gets its 3D parameters only below. The one
  // redraw follows when all is set.
  TZobrazeniForm::PrepocitejPlatno(false);
  tPlatno& k = *Platno();
  k.Perspektiva = TypOkna() == toPerspektiva;
  // The canvas only borrows the parameters; Info holds them, so this has to run again when Info
  // gets other ones.
  k.Par3D = k.Perspektiva ? static_cast<tPar3D0Obj*>(Info.ParPerspObj()) : Info.ParAxonObj();
  k.DalsiPosunX = k.DalsiPosunY = nullptr;
  if (aPrekreslit) Prekresli();
}

// With DalsiOkna3D at 0 a window that is not the active one just notes that a redraw is owed, and
// ObnovPoAktivaci makes up for it. Without a main window there is no active one to compare with,
// and the drawing goes ahead.
void TZobrazeniForm3D::VyvolejPrekresleni(tCastiObrazu aOdCasti) {
  const TMainForm* hlavni = TMainForm::Instance();
  if (Konfigurace().DalsiOkna3D == 0 && hlavni && hlavni->AktivniOkno() != this) {
    fPrekreslitPriAktivaci = true;
    return;
  }
  TZobrazeniForm::VyvolejPrekresleni(aOdCasti);
}

void TZobrazeniForm3D::ObnovPoAktivaci() {
  // With no redraw owed and no element changed, the common rule for all view windows decides.
  if (!fPrekreslitPriAktivaci && !PrvkySeZmenily()) {
    TZobrazeniForm::ObnovPoAktivaci();
    return;
  }
  // The main window learns of the activation only after this: drawn anew past the wait.
  fPrekreslitPriAktivaci = false;
  Dokreslit = true;
  TZobrazeniForm::VyvolejPrekresleni(coPozadi);
}

void TZobrazeniForm3D::NastavBarvuPozadi() {
  // The base sets the canvas colours first; after that the ground colour of the season replaces
  // the scheme's colour in the palette.
  TZobrazeniForm::NastavBarvuPozadi();
  const tProjekt* p = Projekt();
  if (!p || !p->Vykres) return;
  const TAlphaColor bgra = JeZima(*p) ? p->Vykres->PodkladZimaBarvaBgra : p->Vykres->PodkladLetoBarvaBgra;
  const TColor barva = PrevedBgraNaBarvu(bgra);
  QPalette paleta = palette();
  // TColor holds red in the lowest byte: 0x204060 gives red 0x60, green 0x40 and blue 0x20.
  paleta.setColor(QPalette::Window, QColor(barva & 0xFF, (barva >> 8) & 0xFF, (barva >> 16) & 0xFF));
  setPalette(paleta);
}

void TZobrazeniForm3D::OpenGl_Info() {
  TOpenGLInfoForm f(this);
  // The facts come from the last frame that reached ZjistiOpenGlInfo in Vykresli.
  f.Nastav(OpenGlInfo);
  SpustModalne(f);
}

// Passes a mouse event to the tool, in pixels or in project units as the tool asks. The callers
// make sure there is a tool.
void TZobrazeniForm3D::PredejMysi(QMouseEvent& aUdalost) {
  const QPointF b = aUdalost.position();
  Double x = b.x(), y = b.y();
  if (Obsluha && Obsluha->ChceSouradniceProjektu()) PixelNaProjekt(Integer(b.x()), Integer(b.y()), x, y);
  switch (aUdalost.type()) {
    case QEvent::MouseButtonPress: Obsluha->MouseDown(aUdalost.button(), aUdalost.modifiers(), x, y); break;
    case QEvent::MouseMove: Obsluha->MouseMove(aUdalost.modifiers(), x, y); break;
    default: Obsluha->MouseUp(aUdalost.button(), aUdalost.modifiers(), x, y); break;
  }
}

bool TZobrazeniForm3D::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aObjekt != PaintBox || Zaviram) return TZobrazeniForm::eventFilter(aObjekt, aUdalost);
  return ObsluhaSHlasenimChyb([&] {
    switch (aUdalost->type()) {
      case QEvent::MouseButtonPress: {
        auto& e = *static_cast<QMouseEvent*>(aUdalost);
        if (TMainForm* hlavni = TMainForm::Instance(); hlavni && hlavni->AktivniOkno() != this) hlavni->AktivujOkno(this);
        setFocus();
        // A further button pressed while a tool is at work is swallowed, so the running drag keeps
        // its tool.
        if (ObsluhaAktivni()) return true;
        // The release branch gives the mouse back under the same condition on the button; the two
        // have to stay in step.
        if (e.button() != Qt::LeftButton) PaintBox->grabMouse();
        // ObsluhaTlacitka returns an empty maker for the left button, and NastavObsluhu then takes
        // NovaObsluha.
        NastavObsluhu(ObsluhaTlacitka(e.button()));
        if (Obsluha) PredejMysi(e);
        return true;
      }
      case QEvent::MouseMove:
        if (ObsluhaAktivni()) PredejMysi(*static_cast<QMouseEvent*>(aUdalost));
        return true;
      case QEvent::MouseButtonRelease: {
        auto& e = *static_cast<QMouseEvent*>(aUdalost);
        if (e.button() != Qt::LeftButton) PaintBox->releaseMouse();
        if (ObsluhaAktivni()) PredejMysi(e);
        return true;
      }
      // Unlike in the plan, the second press of a double click is not taken as a press and starts
      // no tool.
      case QEvent::MouseButtonDblClick: return true;
      default: return TZobrazeniForm::eventFilter(aObjekt, aUdalost);
    }
  });
}

void TZobrazeniForm3D::closeEvent(QCloseEvent* aUdalost) {
  // The base decides first, so a refused close leaves the project's stored view alone. The window
  // is still whole here because its deletion is deferred.
  TZobrazeniForm::closeEvent(aUdalost);
  // The next window of this kind starts from this view.
  if (aUdalost->isAccepted() && Projekt()) PredejPohledProjektu(*Projekt());
}

void TZobrazeniForm3D::keyPressEvent(QKeyEvent* aUdalost) {
  // The window's own keys work only while no tool is active; during a drag the keys go straight to
  // the common handling.
  if (!ObsluhaAktivni() && ObsluhaSHlasenimChyb([&] { return KlavesaOkna(*aUdalost); })) return;
  TZobrazeniForm::keyPressEvent(aUdalost);
}

// ---- axonometry

TZobrazeniAxonForm::TZobrazeniAxonForm(tProjekt& aProjekt, QWidget* aParent) : TZobrazeniForm3D(aProjekt, aParent) {
  // Replaces the maker that the base constructor chose by the setting for plans.
  NastavVychoziObsluhu();
}

void TZobrazeniAxonForm::NastavVychoziObsluhu() {
  switch (Konfigurace().Leve3D) {
    case 1: NovaObsluha = &VytvorObsluhu<tZmenaMeritkaAxonometrie>; break;
    case 2: NovaObsluha = &VytvorObsluhu<tPosunVykresuAxonometrie>; break;
    default: NovaObsluha = &VytvorObsluhu<tOtaceniAxonometrie>; break;
  }
}

// Valid only once Info holds an axonometry. Code that can run earlier, such as PrepocitejPlatno,
// tests Info.ParAxonObj() first.
tParAxonometrieObj& TZobrazeniAxonForm::Axon() const { return *Info.ParAxonObj(); }

void TZobrazeniAxonForm::NastavOkno_Axon(const tParAxonometrie0Obj* aPar) {
  tProjekt& p = *Projekt();
  // Without a given view the one last stored in the project is used, and this can be null as well.
  const tParAxonometrie0Obj* par = aPar ? aPar : p.LastAxonDataObj.get();
  Info.NastavAxonometrii(par, p.Teren && p.Teren->GetCount() > 0 ? p.Teren->GetItem(0) : nullptr);
  xxINICIALIZACE();
  // The scale goes from the view to the window before the recalculation, because PrepocitejPlatno
  // copies it the other way and would overwrite the view with the window's old scale.
  Meritko = Axon().Meritko();
  Platno()->Meritko = Meritko;
  PrepocitejPlatno(true);
}

void TZobrazeniAxonForm::PrepocitejPlatno(Boolean aPrekreslit) {
  // A resize can call this before the view is set up, so the parameters may still be missing.
  if (Info.ParAxonObj()) {
    // A pixel of the window is a point of the picture plane, whose centre is the view's.
    Platno()->PosunX = Axon().StredX;
    Platno()->PosunY = Axon().StredY;
  }
  TZobrazeniForm3D::PrepocitejPlatno(false);
  if (!Info.ParAxonObj()) return;
  tParAxonometrieObj& a = Axon();
  // The window's scale is the view's.
  if (Meritko > 0) a.SetMeritko(Meritko);
  if (Projekt()) Projekt()->PrepocitejAxon(a);
  tPlatno& k = *Platno();
  // The functions refer to the canvas that stores them, so the reference lasts as long as they do.
  k.TransMonXyz = [&k](Double x, Double y, Double z, Integer& nx, Integer& ny) { k._TRANSMONXYZ_AXON(x, y, z, nx, ny); };
  k.OTOCXYZ = [&k](Double& x, Double& y, Double& z) { k._OTOC_AXON(x, y, z); };
  if (aPrekreslit) Prekresli();
}

void TZobrazeniAxonForm::VykresliGl(const QRect& aRect, Boolean& aPrerusil) {
  tPlatno& k = *Platno();
  // The picture's width on the screen in metres, which the scale makes plan metres.
  const Double sirkaM = aRect.width() / k.fKX / k.Meritko;
  Prekresli_GL_Axon(*Projekt(), k, aRect, aRect, sirkaM, aRect, Axon(), true, aPrerusil,
                    OpenGlInfo.UsedPfd.HloubkaBitu, nullptr, false);
}

// Turns the view about the middle of the window by turning the centre along with it. At a tilt of
// 30 degrees the centre (10, 5) is (10, 10) on the plan; a turn by 90 makes it (10, -10), stored
// as (10, -5). Nothing is redrawn here; the caller does that with PrepocitejPlatno.
void TZobrazeniAxonForm::OtocAxonometrii(Double x, Boolean Relativne) {
  tParAxonometrieObj& a = Axon();
  const Double s = std::sin(a.Nadhled() * StupenNaRadian);
  // The centre is a point of the tilted picture: on the plan its y is stretched.
  Double cx = a.StredX, cy = a.StredY;
  // Below 0.03, a tilt of about 1.7 degrees, the division would throw the centre far away, so
  // StredY is neither stretched here nor changed below.
  if (s >= 0.03) cy /= s;
  const Double otoceni = (Relativne ? x : x - a.Otoceni) * StupenNaRadian;
  const Double nx = cx * std::cos(-otoceni) - cy * std::sin(-otoceni);
  const Double ny = cx * std::sin(-otoceni) + cy * std::cos(-otoceni);
  // Adding ten turns keeps the sum positive for ordinary steps: 5 - 10 becomes 3595, and its
  // fraction of a turn gives 355.
  Double nove = (Relativne ? a.Otoceni + x : x) + 3600;
  if (nove >= 360) nove = (nove / 360 - std::trunc(nove / 360)) * 360;
  a.Otoceni = nove;
  a.StredX = nx;
  if (s >= 0.03) a.StredY = ny * s;
  a.RezZapnout = false;
}

void TZobrazeniAxonForm::Naklop(Double aKrok) {
  tParAxonometrieObj& a = Axon();
  // 85 + 10 stops at 90. At a limit the angle stays equal and the method returns without drawing a
  // frame.
  const Double nadhled = std::clamp(a.Nadhled() + aKrok, 0.0, 90.0);
  if (nadhled == a.Nadhled()) return;
  a.SetNadhled(nadhled);
  a.RezZapnout = false;
  PrepocitejPlatno(true);
}

void TZobrazeniAxonForm::PosunZobrazeni(Double dx, Double dy) {
  tParAxonometrieObj& a = Axon();
  a.StredX += dx;
  a.StredY += dy;
  a.RezZapnout = false;
  // The canvas learns the new centre from PrepocitejPlatno, which Vykresli calls before it
  // renders.
  Prekresli();
}

void TZobrazeniAxonForm::CentrClick() {
  Axon().Vynuluj();
  // The reset scale is taken over at once; otherwise the next PrepocitejPlatno would write the old
  // scale of the window back into the view.
  Meritko = Axon().Meritko();
  Platno()->Meritko = Meritko;
  TZobrazeniForm3D::CentrClick();
}

tTridaObsluhy TZobrazeniAxonForm::ObsluhaTlacitka(Qt::MouseButton aTlacitko) const {
  switch (aTlacitko) {
    case Qt::RightButton: return &VytvorObsluhu<tOtaceniAxonometrie>;
    case Qt::MiddleButton: return &VytvorObsluhu<tPosunVykresuAxonometrie>;
    // Covers the left button and any extra ones of the mouse, which all start NovaObsluha.
    default: return {};
  }
}

Boolean TZobrazeniAxonForm::KlavesaOkna(const QKeyEvent& aUdalost) {
  // Esc gives the left button back its tool from the settings, and the tool menu shows it.
  if (aUdalost.key() == Qt::Key_Escape) {
    NastavVychoziObsluhu();
    if (TMainForm* hlavni = TMainForm::Instance()) hlavni->NastavOvladaciPrvky(this);
    return true;
  }
  const std::optional<Integer> otoc = NajdiKlavesu(aUdalost, {{Qt::Key_Left, Ctrl, -10},
                                                   {Qt::Key_Right, Ctrl, 10},
                                                   {Qt::Key_Left, Ctrl | Shift, -1},
                                                   {Qt::Key_Right, Ctrl | Shift, 1}});
  if (otoc) {
    OtocAxonometrii(*otoc, true);
    // OtocAxonometrii changes only the parameters, so the canvas and the picture are refreshed
    // here.
    PrepocitejPlatno(true);
    return true;
  }
  const std::optional<Integer> naklon = NajdiKlavesu(aUdalost, {{Qt::Key_PageUp, Zadne, 10},
                                                     {Qt::Key_PageDown, Zadne, -10},
                                                     {Qt::Key_PageUp, Shift, 1},
                                                     {Qt::Key_PageDown, Shift, -1}});
  if (naklon) Naklop(*naklon);
  // The key counts as used even when the tilt was already at its limit.
  return naklon.has_value();
}

// Keeps a copy of the view in the project, since this window and its Info are about to go.
// LastPerspektiva records that an axonometry was the last kind stored.
void TZobrazeniAxonForm::PredejPohledProjektu(tProjekt& aProjekt) const {
  if (!Info.ParAxonObj()) return;
  if (!aProjekt.LastAxonDataObj) aProjekt.LastAxonDataObj = std::make_unique<tParAxonometrieObj>();
  aProjekt.LastAxonDataObj->Assign(&Axon());
  aProjekt.LastPerspektiva = false;
}

// ---- perspective

TZobrazeniPerspForm::TZobrazeniPerspForm(tProjekt& aProjekt, QWidget* aParent) : TZobrazeniForm3D(aProjekt, aParent) {
  NovaObsluha = &VytvorObsluhu<tOtaceniPerspektiva>;
}

// Valid only after Info.NastavPerspektivu has created the parameters.
tParPerspektivaObj& TZobrazeniPerspForm::Persp() const { return *Info.ParPerspObj(); }

void TZobrazeniPerspForm::NastavOkno_Persp(const tParPerspektiva0Obj* aPar) {
  tProjekt& p = *Projekt();
  const tParPerspektiva0Obj* par = aPar ? aPar : p.LastPerspDataObj.get();
  Info.NastavPerspektivu(par, p.Teren && p.Teren->GetCount() > 0 ? p.Teren->GetItem(0) : nullptr);
  // Only a view that was not asked for is moved, and only while it still has the default position.
  // The aim is written into Persp(), so NastavPerspektivu has to come first.
  if (!aPar && StojiNaPocatku(par)) NamirNaZahradu(p, Persp());
  xxINICIALIZACE();
  PrepocitejPlatno(true);
}

void TZobrazeniPerspForm::VykresliGl(const QRect& aRect, Boolean& aPrerusil) {
  Prekresli_GL_Persp(*Projekt(), *Platno(), aRect, aRect, aRect, Persp(), true, aPrerusil,
                     OpenGlInfo.UsedPfd.HloubkaBitu, nullptr, false);
}

// Changes just the angle; the caller has to ask for the redraw.
void TZobrazeniPerspForm::ProvedOtoceni(Double aZmena) { Persp().Otoceni = OtocDoKruhu(Persp().Otoceni, aZmena); }

void TZobrazeniPerspForm::ZmenVyskuPozorovatele(Double x) {
  tParPerspektivaObj& p = Persp();
  // From 0.5 a step of -1 ends at 0, not below the ground level. When the height does not change,
  // no frame is drawn.
  const Double vyska = std::clamp(p.StredZ + x, 0.0, 200.0);
  if (vyska == p.StredZ) return;
  p.StredZ = vyska;
  Prekresli();
}

// These three setters only store the value; KlavesaOkna and Kolecko follow them with
// PrepocitejPlatno(true).
void TZobrazeniPerspForm::ZmenHorizont(Double x) { Persp().SetHorizont(Persp().Horizont() + x); }
void TZobrazeniPerspForm::ZmenSklonPohledu(Double x) { Persp().SetSklonPohledu(Persp().SklonPohledu() + x); }
void TZobrazeniPerspForm::ZmenZornyUhel(Double x) { Persp().SetZornyUhel(Persp().ZornyUhel() + x); }

void TZobrazeniPerspForm::PosunZobrazeni(Double dx, Double dy) {
  tParPerspektivaObj& p = Persp();
  // The scroll bars walk in the direction of view.
  const Double o = p.Otoceni * StupenNaRadian;
  // Looking north, at 0 degrees, dy adds to StredY and dx to StredX. At 90 degrees dy adds to
  // StredX and dx is taken from StredY, so forward stays forward on the screen.
  const Double x = dx * std::cos(o) + dy * std::sin(o), y = dx * std::sin(o) - dy * std::cos(o);
  p.StredX += x;
  p.StredY -= y;
  Prekresli();
}

void TZobrazeniPerspForm::CentrClick() {
  Persp().Vynuluj();
  TZobrazeniForm3D::CentrClick();
}

tTridaObsluhy TZobrazeniPerspForm::ObsluhaTlacitka(Qt::MouseButton aTlacitko) const {
  if (aTlacitko == Qt::RightButton) return &VytvorObsluhu<tOtaceniPerspektiva>;
  return {};
}

Boolean TZobrazeniPerspForm::KlavesaOkna(const QKeyEvent& aUdalost) {
  if (const std::optional<Integer> k = NajdiKlavesu(aUdalost, {{Qt::Key_Left, Ctrl, -10},
                                                    {Qt::Key_Right, Ctrl, 10},
                                                    {Qt::Key_Left, Ctrl | Shift, -1},
                                                    {Qt::Key_Right, Ctrl | Shift, 1}})) {
    // A step turns by the same part of the picture whatever the field of view.
    ProvedOtoceni(*k * Persp().ZornyUhel() / 60);
    Prekresli();
    return true;
  }
  if (const std::optional<Integer> k = NajdiKlavesu(aUdalost, {{Qt::Key_PageUp, Zadne, 10},
                                                    {Qt::Key_PageDown, Zadne, -10},
                                                    {Qt::Key_PageUp, Shift, 1},
                                                    {Qt::Key_PageDown, Shift, -1}})) {
    // Page Up raises the observer by 1, and with Shift by 0.1.
    ZmenVyskuPozorovatele(*k / 10.0);
    return true;
  }
  if (const std::optional<Integer> k = NajdiKlavesu(aUdalost, {{Qt::Key_PageUp, Ctrl, -10},
                                                    {Qt::Key_PageDown, Ctrl, 10},
                                                    {Qt::Key_PageUp, Ctrl | Shift, -1},
                                                    {Qt::Key_PageDown, Ctrl | Shift, 1}})) {
    ZmenHorizont(*k);
  } else if (const std::optional<Integer> k = NajdiKlavesu(aUdalost, {{Qt::Key_PageUp, Alt, -10},
                                                           {Qt::Key_PageDown, Alt, 10},
                                                           {Qt::Key_PageUp, Alt | Shift, -1},
                                                           {Qt::Key_PageDown, Alt | Shift, 1}})) {
    ZmenSklonPohledu(*k);
  } else if (const std::optional<Integer> k = NajdiKlavesu(aUdalost, {{Qt::Key_Home, Zadne, -10},
                                                           {Qt::Key_End, Zadne, 10},
                                                           {Qt::Key_Home, Shift, -1},
                                                           {Qt::Key_End, Shift, 1}})) {
    ZmenZornyUhel(*k);
  } else if (NajdiKlavesu(aUdalost, {{Qt::Key_Home, Ctrl, 0}})) {
    Persp().SetZornyUhel(60);
  } else {
    // The key goes on to the common handling of view windows.
    return false;
  }
  // Shared by the branches above that changed a parameter without drawing.
  PrepocitejPlatno(true);
  return true;
}

void TZobrazeniPerspForm::Kolecko(const QWheelEvent& aUdalost) {
  // The horizontal delta stands in when the vertical one is 0, as with a sideways wheel.
  const Integer delta = aUdalost.angleDelta().y() != 0 ? aUdalost.angleDelta().y() : aUdalost.angleDelta().x();
  if (aUdalost.modifiers().testFlag(Qt::ControlModifier)) {
    // One usual notch of 120 forward narrows the field of view by 3 degrees.
    ZmenZornyUhel(-delta / 40.0);
    PrepocitejPlatno(true);
    return;
  }
  // A notch of 120 makes three moves of the scroll bars, each with the divisor 3; a positive delta
  // moves them by -1.
  const Integer q = delta / 40;
  const Integer smer = q >= 0 ? -1 : 1;
  for (Integer i = 0; i < std::abs(q); ++i) {
    if (aUdalost.modifiers().testFlag(Qt::ShiftModifier))
      PosunPosuvniky(smer, 0, 3);
    else
      PosunPosuvniky(0, smer, 3);
  }
}

bool TZobrazeniPerspForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  // The wheel is taken here before the filters of the base classes, which would hand it to the
  // common input handler.
  if (aObjekt == PaintBox && !Zaviram && aUdalost->type() == QEvent::Wheel) {
    auto& e = *static_cast<QWheelEvent*>(aUdalost);
    if (ObsluhaAktivni()) {
      // During a drag the wheel does not move the view; returning false lets the event go on to
      // the paint box.
      e.ignore();
      return false;
    }
    ObsluhaSHlasenimChyb([&] {
      Kolecko(e);
      return true;
    });
    e.accept();
    return true;
  }
  return TZobrazeniForm3D::eventFilter(aObjekt, aUdalost);
}

void TZobrazeniPerspForm::PredejPohledProjektu(tProjekt& aProjekt) const {
  if (!Info.ParPerspObj()) return;
  // The store is created at the first close and overwritten by later ones, so the project keeps
  // only the latest perspective.
  if (!aProjekt.LastPerspDataObj) aProjekt.LastPerspDataObj = std::make_unique<tParPerspektivaObj>();
  aProjekt.LastPerspDataObj->Assign(&Persp());
  aProjekt.LastPerspektiva = true;
}
