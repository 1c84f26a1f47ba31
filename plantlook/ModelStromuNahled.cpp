// The tree model editor's preview: growing the individual on the interface thread
// (any key or click stops it and it is tried again 400 ms later), drawing a frame off
// screen with the crown outline, nodes, attractors and metre grids, and the view's
// turning, tilting, panning and zoom.
#include "canvas/Platno.h"
#include "core/Barvy.h"
#include "core/Format.h"
#include "core/Nahoda.h"
#include "core/Vyrazy.h"
#include "core/Zpravy.h"
#include "databanks/VelikostRostliny.h"
#include "elements/RustDrevin.h"
#include "gl3d/KontextGl.h"
#include "plantlook/KresleniModeluStromu.h"
#include "plantlook/ModelStromuDefinice.h"
#include "plantlook/ModelStromuForm.h"
#include "plantlook/ModelStromuJedinec.h"
#include "plantlook/ModelStromuPriprava.h"
#include "platform/PreruseniVstupu.h"
#include "widgets/AkceFormulare.h"
#include "widgets/MrizkaBarev.h"

#include <GL/gl.h>

#include <QAction>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// TColor keeps red in its lowest byte, then green, then blue.
void BarvaPaletyGl(Byte aIndex) {
  const TColor c = StandardniPaleta[aIndex];
  glColor3ub(static_cast<GLubyte>(c & 0xFF), static_cast<GLubyte>((c >> 8) & 0xFF),
             static_cast<GLubyte>((c >> 16) & 0xFF));
}

// A grid of n × m cells between the corners a (origin), a + u and a + v.
void MrizkaMezi(const double (&a)[3], const double (&u)[3], const double (&v)[3], int n, int m) {
  glBegin(GL_LINES);
  for (int i = 0; i <= n; ++i) {
    // A cell count of 0 would divide 0 by 0; it draws the single line at the origin side instead.
    const double f = n > 0 ? double(i) / n : 0;
    glVertex3d(a[0] + u[0] * f, a[1] + u[1] * f, a[2] + u[2] * f);
    glVertex3d(a[0] + u[0] * f + v[0], a[1] + u[1] * f + v[1], a[2] + u[2] * f + v[2]);
  }
  for (int j = 0; j <= m; ++j) {
    const double f = m > 0 ? double(j) / m : 0;
    glVertex3d(a[0] + v[0] * f, a[1] + v[1] * f, a[2] + v[2] * f);
    glVertex3d(a[0] + v[0] * f + u[0], a[1] + v[1] * f + u[1], a[2] + v[2] * f + u[2]);
  }
  glEnd();
}

void NastavBodyGl(int aVelikost) {
  if (aVelikost > 1)
    glEnable(GL_POINT_SMOOTH);
  else
    glDisable(GL_POINT_SMOOTH);
  glPointSize(static_cast<GLfloat>(aVelikost));
}

}  // namespace

// Builds the drawing panel and the row of controls below it. The actions aJinyExemplar and
// aJinaRostlina and the layout of pDolni must exist before the call, as the buttons and the row
// are attached to them here.
void TModelStromuForm::VytvorNahled(QWidget* aPanel) {
  pxNahled = new tKresliciPanel(aPanel);
  pxNahled->setObjectName(QStringLiteral("pxNahled"));
  // Moves arrive without a pressed button too; MysNahledu then only records the position.
  pxNahled->setMouseTracking(true);
  pxNahled->Kresli = [this](QPainter& g) {
    const QImage snimek = VykresliSnimek(pxNahled->size());
    if (snimek.isNull())
      g.fillRect(pxNahled->rect(), Qt::black);
    else
      g.drawImage(0, 0, snimek);
  };
  auto* l = new QVBoxLayout(aPanel);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(pxNahled, 1);

  const auto posuvnik = [this](QSlider*& tb, QLineEdit*& e, const char* aPosuvnik, const char* aEdit) {
    tb = new QSlider(Qt::Horizontal);
    tb->setObjectName(QLatin1String(aPosuvnik));
    tb->setMinimumWidth(150);
    e = new QLineEdit;
    e->setObjectName(QLatin1String(aEdit));
    e->setReadOnly(true);
    // Room for a hundred years or per cent with a decimal, however full the row.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000,0")) + 16);
    e->setMaximumWidth(std::max(60, e->minimumWidth()));
  };
  posuvnik(tbZobrazitStari, eZobrazitStari, "tbZobrazitStari", "eZobrazitStari");
  tbZobrazitStari->setRange(0, 100);
  tbZobrazitStari->setPageStep(5);
  posuvnik(tbZobrazitVelikost, eZobrazitVelikost, "tbZobrazitVelikost", "eZobrazitVelikost");
  // The slider counts tenths of a per cent, so 1000 stands for full size, while the age slider
  // counts whole years.
  tbZobrazitVelikost->setRange(0, 1000);
  tbZobrazitVelikost->setSingleStep(10);
  tbZobrazitVelikost->setPageStep(50);
  connect(tbZobrazitStari, &QSlider::valueChanged, this, [this] { ZmenStari(); });
  connect(tbZobrazitVelikost, &QSlider::valueChanged, this, [this] { ZmenVelikost(); });
  // Keeps ZmenStari and ZmenVelikost from reacting to the starting values, which are written
  // straight into the edits.
  Programove = true;
  tbZobrazitStari->setValue(100);
  eZobrazitStari->setText(QStringLiteral("100"));
  tbZobrazitVelikost->setValue(1000);
  eZobrazitVelikost->setText(QStringLiteral("100"));
  Programove = false;

  eRostlinaNazev = new QLabel;
  eRostlinaNazev->setObjectName(QStringLiteral("eRostlinaNazev"));
  QFont tucne = eRostlinaNazev->font();
  tucne.setBold(true);
  eRostlinaNazev->setFont(tucne);
  eRostlinaInfo = new QLabel;
  eRostlinaInfo->setObjectName(QStringLiteral("eRostlinaInfo"));
  eStavModelu = new QLabel;
  eStavModelu->setObjectName(QStringLiteral("eStavModelu"));
  eCasVykresleni = new QLabel(QStringLiteral("-"));
  eCasVykresleni->setObjectName(QStringLiteral("eCasVykresleni"));
  eCasVykresleni->setToolTip(tr("Vykreslení jednoho snímku [ms]"));
  pUkoncil = new QLabel(QStringLiteral("..."));
  pUkoncil->setObjectName(QStringLiteral("pUkoncil"));
  pUkoncil->setToolTip(tr("V kolika krocích byl výpočet dokončen?"));
  pUkoncil->setMinimumWidth(50);
  pUkoncil->setAlignment(Qt::AlignCenter);

  auto* dole = new QWidget;
  auto* d = new QVBoxLayout(dole);
  d->setContentsMargins(0, 0, 0, 0);
  auto* r1 = new QHBoxLayout;
  r1->addWidget(new QLabel(tr("Stáří [roky]:")));
  r1->addWidget(tbZobrazitStari);
  r1->addWidget(eZobrazitStari);
  r1->addWidget(new QLabel(tr("Velikost [%]:")));
  r1->addWidget(tbZobrazitVelikost);
  r1->addWidget(eZobrazitVelikost);
  r1->addWidget(TlacitkoAkce(aJinyExemplar, dole));
  r1->addWidget(TlacitkoAkce(aJinaRostlina, dole));
  r1->addWidget(pUkoncil);
  r1->addWidget(eCasVykresleni);
  d->addLayout(r1);
  auto* r2 = new QHBoxLayout;
  r2->addWidget(eRostlinaNazev);
  r2->addWidget(eRostlinaInfo, 1);
  r2->addWidget(eStavModelu);
  d->addLayout(r2);
  d->addWidget(new QLabel(tr("Levým tlačítkem můžete náhled posunout, pravým naklopit, kolečkem zvětšit/zmenšit.")));
  static_cast<QHBoxLayout*>(pDolni->layout())->insertWidget(0, dole, 1);
}

// ---- Regeneration ------------------------------------------------------------------

void TModelStromuForm::RestartujObnovu() {
  tmObnov->stop();
  tmObnov->start();
}

void TModelStromuForm::tmObnovTimer() {
  // Stopped before growing, so that an exception leaves the timer off. The restart below is
  // reached only on a normal return, which is how an interrupted growth is retried and a failed
  // one is not.
  tmObnov->stop();
  aJinyExemplarExecute();
  if (!AktModelPripravaJedince || AktModelPripravaJedince->ByloPreruseno) RestartujObnovu();
}

void TModelStromuForm::aJinyExemplarExecute() {
  // Each call takes a new seed, so the retry after an interruption grows a different individual
  // rather than resuming the old one.
  Seminko = static_cast<Integer>(Random(1000000000));
  SpocitejJedince();
}

// The growth calls this as it goes. Input newer than the mark taken at its start both sets the
// flag and returns true.
Boolean TModelStromuForm::ZjistiPreruseni(Boolean& aByloPreruseno) {
  if (!BylVstupOd(fZnackaVstupu)) return false;
  aByloPreruseno = true;
  return true;
}

// Grows one individual from the current controls and the present Seminko, then reports the counts
// and the time. It blocks the interface thread until the growth ends or is interrupted; an
// exception passes on to the caller.
void TModelStromuForm::SpocitejJedince() {
  FormularDoDefinice(*AktModelDefinice);
  eInfo->clear();
  ePrubeh->setValue(0);
  ePrubeh->show();
  // While this is set, VykresliSnimek returns a null image, so a repaint during the growth does
  // not draw a tree that is still being built.
  ProbihaVypocet = true;
  const tPresypaciHodiny hodiny;
  QElapsedTimer cas;
  cas.start();
  // The destructor runs on an exception as well; otherwise the flag would stay set and the preview
  // would remain black.
  struct tKonec {
    TModelStromuForm& f;
    ~tKonec() {
      f.ProbihaVypocet = false;
      f.ePrubeh->hide();
    }
  } konec{*this};
  // The plant's sizes are in centimetres, so 150 becomes 1.5 m; without a plant the tree grows in
  // a space of 1 by 1.
  const Single sirka = Drevinap ? Drevinap->Cha.Sirka / 100.0F : 1;
  const Single vyska = Drevinap ? Drevinap->Cha.Vyska / 100.0F : 1;
  AktModelPripravaJedince = std::make_unique<tModelStromuPripravaJedince>();
  ZapniSledovaniVstupu();
  // Taken right before the growth, so that the click or key which started it does not count as an
  // interruption.
  fZnackaVstupu = ZnackaVstupu();
  try {
    AktModelPripravaJedince->PripravCelyModel(
        *AktModelDefinice, *AktModelJedinec, TvarKoruny, sirka, vyska, Seminko,
        [this](Single aProcent) {
          // The growth holds the event loop, so the gauge shows its steps at once.
          const int pozice = static_cast<int>(std::nearbyint(aProcent * 10));
          // Positions are tenths of a per cent: 12.34 gives 123. Reports that round to the
          // position already shown cost no repaint.
          if (pozice == ePrubeh->value()) return;
          ePrubeh->setValue(pozice);
          ePrubeh->repaint();
        },
        [this](Boolean& aByloPreruseno) { return ZjistiPreruseni(aByloPreruseno); });
  } catch (...) {
    // Dropping the failed preparation also keeps VykresliScenu from drawing its crown grid and
    // attractors.
    AktModelPripravaJedince.reset();
    throw;
  }
  const tModelStromuPripravaJedince& g = *AktModelPripravaJedince;
  // An interrupted growth still reports its step and node counts below.
  if (g.ByloPreruseno) eInfo->appendPlainText(tr("Výpočet přerušen!"));
  pUkoncil->setText(QString::number(g.GenerovaniPoradi));
  pUkoncil->setStyleSheet(g.Ukoncil ? QStringLiteral("background-color: #00c000; color: white")
                                    : QStringLiteral("background-color: #e00000; color: white"));
  eInfo->appendPlainText(tr("Původní počet uzlů: %1").arg(g.PuvodniPocetUzlu));
  // From 1000 nodes reduced to 250 this shows 25.0 %; an original count of 0 shows 0 instead of
  // dividing by it.
  eInfo->appendPlainText(Format(tr("Počet uzlů po optimalizaci: %d (%.1n %%)"),
                                {Integer(g.OptimalizovanyPocetUzlu),
                                 g.PuvodniPocetUzlu ? g.OptimalizovanyPocetUzlu * 100.0 / g.PuvodniPocetUzlu : 0.0}));
  eInfo->appendPlainText(Format(tr("Čas: %.3n s"), {cas.elapsed() / 1000.0}));
  // The new nodes need diameters even if the size slider has not moved; -1 makes the next frame
  // compute them.
  MinulaVelikost = -1;
  pxNahled->update();
}

// ---- Age, size and view ------------------------------------------------------------

void TModelStromuForm::ZmenStari() {
  if (!Drevinap || Programove) return;
  eZobrazitStari->setText(QString::number(tbZobrazitStari->value()));
  // Moving the size slider fires ZmenVelikost, which writes the per cent edit and asks for the
  // repaint. If the size stays the same, no signal comes and nothing is redrawn.
  tbZobrazitVelikost->setValue(DejVyskuVeVeku(*Drevinap, tbZobrazitStari->value(), false, nullptr));
}

void TModelStromuForm::ZmenVelikost() {
  if (Programove) return;
  // Position 855 is shown as 85.5.
  eZobrazitVelikost->setText(FloatToStrF(tbZobrazitVelikost->value() / 10.0, ffGeneral, 7, 0));
  PozadejPrekresleni();
}

void TModelStromuForm::PozadejPrekresleni() {
  // While the model turns, the next turn repaints anyway.
  if (!aOtacetModel->isChecked()) pxNahled->update();
}

void TModelStromuForm::NastavZoom(double aZoom) {
  // Clamped before the comparison, so turning the wheel further at either end of the range causes
  // no repaint.
  aZoom = std::clamp(aZoom, 0.1, 10.0);
  if (aZoom == NahledZoom) return;
  NahledZoom = aZoom;
  PozadejPrekresleni();
}

// One step of the automatic turning. The early return comes before the timer is touched, so with
// no tree or an inactive window its state stays as it was.
void TModelStromuForm::OtocNahled() {
  if (!AktModelJedinec->JeZadany() || !isActiveWindow()) return;
  tmOtocNahled->stop();
  // During a tilt with the right button the mouse sets the angle, so the automatic step pauses,
  // but the frame is still drawn.
  if (!NaklapiNahled) {
    NahledOtoceni += 0.4;
    if (NahledOtoceni > 360) NahledOtoceni -= 360;
  }
  // Draws at once, unlike update, so the timer starts again only after the frame is finished and
  // slow frames do not pile up.
  pxNahled->repaint();
  if (aOtacetModel->isChecked()) tmOtocNahled->start();
}

// Expects a mouse event, as the cast is unchecked; eventFilter passes only presses, moves and
// releases here.
void TModelStromuForm::MysNahledu(QEvent* aUdalost) {
  const auto* m = static_cast<QMouseEvent*>(aUdalost);
  const QPoint b = m->position().toPoint();
  if (aUdalost->type() == QEvent::MouseButtonPress) {
    TahneNahled = m->button() == Qt::LeftButton;
    NaklapiNahled = m->button() == Qt::RightButton;
    MysPuvodneX = b.x();
    MysPuvodneY = b.y();
    pNahled->setFocus();
    return;
  }
  const int dx = b.x() - MysPuvodneX, dy = b.y() - MysPuvodneY;
  if (TahneNahled) {
    PosunNahleduX += dx;
    PosunNahleduY += dy;
  }
  if (NaklapiNahled) {
    // Tilt 0 looks from the side and 90 straight down. At 30, dragging down by 80 pixels would
    // give 110 and stops at 90.
    NahledNaklon = std::clamp(NahledNaklon + dy, 0.0, 90.0);
    NahledOtoceni += dx / 2.0;
  }
  if (TahneNahled || NaklapiNahled) PozadejPrekresleni();
  // Stored after each event, so dx and dy measure the step since the last one and not since the
  // press.
  MysPuvodneX = b.x();
  MysPuvodneY = b.y();
  // Cleared last, so the movement up to the release still counts.
  if (aUdalost->type() == QEvent::MouseButtonRelease) TahneNahled = NaklapiNahled = false;
}

bool TModelStromuForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  const QEvent::Type t = aUdalost->type();
  if (aObjekt == pxNahled &&
      (t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease)) {
    MysNahledu(aUdalost);
    // Not consumed, so the panel also gets the event.
    return false;
  }
  // The wheel zooms over the whole window and is consumed, so it does not change a slider or spin
  // box under the cursor. The factors 0.9 and 1/0.9 cancel out, so one step each way restores the
  // zoom, unless it hit a limit.
  if (t == QEvent::Wheel) {
    auto* w = qobject_cast<QWidget*>(aObjekt);
    if (w && w->window() == this) {
      const int krok = static_cast<QWheelEvent*>(aUdalost)->angleDelta().y();
      if (krok < 0) NastavZoom(NahledZoom * 0.9);
      if (krok > 0) NastavZoom(NahledZoom / 0.9);
      return true;
    }
  }
  return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}

// ---- The frame ---------------------------------------------------------------------

void TModelStromuForm::NastavVelikostModelu(double e) {
  tModelStromuJedinec& j = *AktModelJedinec;
  const tModelStromuDefinice& d = *AktModelDefinice;
  // Scales a plant dimension to the shown size: 250 cm at 40 per cent gives 100. The bounds turn a
  // negative size into 0 and keep the result within 32767.
  const auto cm = [e](SmallInt v) { return static_cast<Word>(std::clamp<long>(std::lround(v * e / 100), 0, 0x7FFF)); };
  if (Drevinap && j.AktualniDelitelVelikosti != 0)
    j.NastavVelikost(DejVelikostniFaktorRostliny(cm(Drevinap->Cha.Sirka), cm(Drevinap->Cha.Vyska)) * d.fKmenyTloustka,
                     d.fSpojovaniVetviKoeficient, static_cast<Single>(e));
  else {
    // No plant: the diameters as grown from a tip of 0.001, unscaled.
    SpocitejCelkovyPrumer(j.Koren, 0.001F, d.fSpojovaniVetviKoeficient, static_cast<Single>(e));
    j.MinulaVelikost = static_cast<Single>(e);
  }
  // The form's own copy, which VykresliSnimek compares to decide whether the diameters are still
  // valid.
  MinulaVelikost = e;
}

QImage TModelStromuForm::VykresliSnimek(QSize aVelikost) {
  FormularDoDefinice(*AktModelDefinice);
  if (ProbihaVypocet || aVelikost.isEmpty()) return {};
  double a;
  if (!TryZadaneCislo(eZobrazitVelikost->text(), a)) {
    eZobrazitVelikost->setFocus();
    return {};
  }
  if (!GlPlatno || GlPlatno->GlRect().size() != aVelikost) {
    const tPresypaciHodiny hodiny;
    // The old canvas is released before the new one is created, so the two do not exist at the
    // same time.
    GlPlatno.reset();
    GlPlatno = std::make_unique<tObjektOpengl>(aVelikost.width(), aVelikost.height());
  }
  if (!GlPlatno->Pripraveno()) return {};
  // Makes the canvas current; the OpenGL calls in VykresliScenu rely on it.
  GlPlatno->Aktivuj();
  double e, s;
  SpocitejZobrazeniVelikosti(a, AktModelDefinice->fOpravdovyRust, e, s);
  // Stored before the drawing, because VykresliScenu takes its size limit and scale from these two
  // fields.
  PosledniVelikost = e;
  PosledniMeritko = s;
  // Turning, tilting and zooming leave e alone and reuse the diameters; only a new effective size
  // computes them again.
  if (e != MinulaVelikost) NastavVelikostModelu(e);
  VykresliScenu(GlPlatno->GlRect().width(), GlPlatno->GlRect().height());
  QImage obraz;
  GlPlatno->StahniVysledekRgba(obraz, false);
  return obraz;
}

void TModelStromuForm::VykresliScenu(int w, int h) {
  const tModelStromuDefinice& def = *AktModelDefinice;
  const tModelStromuJedinec& j = *AktModelJedinec;
  const double s = PosledniMeritko, e = PosledniVelikost;
  glViewport(0, 0, w, h);
  glMatrixMode(GL_TEXTURE);
  glLoadIdentity();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The view is 1.4 units high, and the half width follows the panel's proportions so that shapes
  // are not stretched: 800 by 400 pixels gives 1.4 to each side. The ground, at 0, lies a quarter
  // of the way up.
  const double l = w * 1.4 / h / 2;
  glOrtho(-l, l, -0.35, 1.05, -100, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  const double k = 1.4 / (h + 1);
  // Converts the shift from pixels to view units; at h = 699 one pixel is 0.002. The sign of Y
  // flips because the mouse counts downward and OpenGL upward.
  glTranslated(PosunNahleduX * k, -PosunNahleduY * k, 0);
  glDisable(GL_STENCIL_TEST);
  // glClear obeys the write masks and the scissor, so they are opened before it; an earlier frame
  // may have left them restricted.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  const TColor pozadi = StandardniPaleta[eBarvaPozadi->Barva()];
  glClearColor((pozadi & 0xFF) / 255.0F, ((pozadi >> 8) & 0xFF) / 255.0F, ((pozadi >> 16) & 0xFF) / 255.0F, 1);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glClearDepth(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  // Drawn before the rotations and the zoom, so these axes follow only the panning and stay
  // parallel to the screen.
  if (aZobrazitKorunu->isChecked()) {
    glColor3ub(80, 200, 80);
    glBegin(GL_LINES);
    for (int osa = 0; osa < 3; ++osa) {
      double a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
      a[osa] = -10;
      b[osa] = 10;
      glVertex3dv(a);
      glVertex3dv(b);
    }
    glEnd();
  }
  // OpenGL applies these to a point in reverse order: zoom, turn about the vertical axis, then
  // tilt. Swapping the rotations would turn the tree about a tilted axis.
  glRotated(NahledNaklon, 1, 0, 0);
  glRotated(NahledOtoceni, 0, 1, 0);
  glScaled(NahledZoom, NahledZoom, NahledZoom);
  // Saves the view without the scale s. The metre grid is drawn after the matching pop, so it
  // keeps its size while the tree shrinks.
  glPushMatrix();
  if (s != 1) glScaled(s, s, s);
  const GLfloat pozice[] = {-100, 0, 100, 0}, difuzni[] = {0.6F, 0.6F, 0.6F, 1}, odlesk[] = {1, 1, 1, 1},
                okolni[] = {0.4F, 0.4F, 0.4F, 1};
  // The fourth value 0 makes the light directional. It is set after the rotations, so it turns
  // with the tree and the same side stays lit.
  glLightfv(GL_LIGHT0, GL_POSITION, pozice);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, difuzni);
  glLightfv(GL_LIGHT0, GL_SPECULAR, odlesk);
  glLightfv(GL_LIGHT0, GL_AMBIENT, okolni);
  glEnable(GL_LIGHT0);
  // Zoom and s also scale the normals; without this the brightness would change with them.
  glEnable(GL_NORMALIZE);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
  glEnable(GL_LIGHTING);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_COLOR_MATERIAL);
  glEnable(GL_CULL_FACE);
  glDisable(GL_LINE_SMOOTH);
  if (s > 0 && j.JeZadany()) {
    tPlatno platno;
    platno.fKX = platno.fKY = platno.fKoef = 1000;
    platno.dpiX = platno.dpiY = 300;
    platno.Pozadi = clWhite;
    platno.LimX1 = platno.LimY1 = -1000000;
    platno.LimX2 = platno.LimY2 = 1000000;
    const tTexturyKresleniModelu textury;
    tModelStromuVykreslovani v;
    // Branches and leaves are cut at the same effective size that the diameters were computed for.
    v.MaxVelikost = static_cast<Single>(e);
    QElapsedTimer cas;
    cas.start();
    KresliKmenModeluStromu(platno, def, j, v, 8, Drevinap ? Drevinap->Cha.Kura : 0,
                           ZakladniPrumerKmene * def.fKmenyTloustka, !Drevinap);
    if (aZobrazitOlisteni->isChecked())
      KresliOlisteniModeluStromu(platno, def, j, v, static_cast<Single>(j.AktualniDelitelVelikosti * s), 0);
    eCasVykresleni->setText(Format(QStringLiteral("%15.3f"), {cas.nsecsElapsed() / 1e6}).trimmed());
    glDisable(GL_TEXTURE_2D);
  }
  // The overlays use plain colours, so lighting has to be off; they are still inside the scale s
  // and match the tree.
  glDisable(GL_LINE_SMOOTH);
  glDisable(GL_LIGHTING);
  // Empty after a failed growth; the nodes, the crown grid and the attractors are then left out.
  if (const tModelStromuPripravaJedince* g = AktModelPripravaJedince.get()) {
    if (aZobrazitKorunu->isChecked() && !eBarvaMrizky->JeBezBarvy()) g->GlVykresliMrizku(eBarvaMrizky->Barva());
    if (aZobrazitUzly->isChecked()) {
      NastavBodyGl(eVelikostUzlu->value());
      BarvaPaletyGl(eBarvaUzlu->Barva());
      // GlVykresliUzlyFast sends bare vertices and needs this bracket.
      glBegin(GL_POINTS);
      j.GlVykresliUzlyFast();
      glEnd();
    }
    if (aZobrazitAtraktory->isChecked()) {
      NastavBodyGl(eVelikostAtraktoru->value());
      g->GlVykresliAtraktory();
    }
  }
  glPopMatrix();
  if (aZobrazitMrizku->isChecked()) VykresliMetrovouMrizku();
}

// Draws three grids of one metre cells, two upright and one on the ground. The width is halved
// because c reaches to each side of the trunk: 350 cm gives c = 2, a grid 4 m wide, and a height
// of 450 cm gives b = 5.
void TModelStromuForm::VykresliMetrovouMrizku() {
  const tModelStromuJedinec& j = *AktModelJedinec;
  if (!Drevinap || !(j.AktualniDelitelVelikosti > 0)) return;
  // A size not given (or under a metre) still shows one metre each way.
  const int c = std::max(1, static_cast<int>(std::ceil(std::max<int>(Drevinap->Cha.Sirka, 0) / 200.0)));
  const int b = std::max(1, static_cast<int>(std::ceil(std::max<int>(Drevinap->Cha.Vyska, 0) / 100.0)));
  glPushMatrix();
  // The divisor is metres per model unit, so at 6 m per unit one metre is 1/6 of a unit, and the
  // grids below can use whole metres.
  const double m = 1 / j.AktualniDelitelVelikosti;
  glScaled(m, m, m);
  glColor3ub(255, 200, 200);
  MrizkaMezi({double(-c), 0, 0}, {2.0 * c, 0, 0}, {0, double(b), 0}, 2 * c, b);
  glColor3ub(200, 200, 255);
  MrizkaMezi({0, 0, double(-c)}, {0, 0, 2.0 * c}, {0, double(b), 0}, 2 * c, b);
  glColor3ub(100, 200, 100);
  MrizkaMezi({double(-c), 0, double(-c)}, {2.0 * c, 0, 0}, {0, 0, 2.0 * c}, 2 * c, 2 * c);
  glPopMatrix();
}
