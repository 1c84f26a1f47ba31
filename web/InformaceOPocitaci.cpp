/*
 * Gathers facts about the computer into plain fields, draws two small test animations and moves
 * the fields to and from the report XML. ZjistiInformace fills the processor, memory, monitor and
 * system fields, while opening each graphics test fills the fields of its own group. One table,
 * PrvkyXml, ties element names to fields and drives both writing and reading; the monitors and the
 * list of shading language versions are handled by hand because their length varies. Writing does
 * not gather anything, so the report holds what earlier calls left in the fields. The step
 * counters of both tests outlive closing, so a reopened test carries on from where it was.
 */
#include "web/InformaceOPocitaci.h"

#include "core/Nahoda.h"
#include "gl3d/KontextGl.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "platform/XmlDom.h"

#include <GL/gl.h>
#include <QFile>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>
#include <QThread>
#include <pugixml.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <sstream>
#include <variant>

#ifndef GL_NUM_SHADING_LANGUAGE_VERSIONS
// The system's GL header may stop short of OpenGL 4.3, which brought this name.
#define GL_NUM_SHADING_LANGUAGE_VERSIONS 0x82E9
#endif

namespace {

// Indexed by fCpuArchitektura, so the order is fixed: 0 is Intel, 5 ARM, 9 x64. A code past the
// end gets an empty text.
const char* const NazvyArchitektur[] = {"Intel", "MIPS", "Alpha", "PPC", "SHX", "ARM",
                                        "IA64",  "Alpha 64", "MSIL", "x64", "IA32"};

// "key : value" lines of /proc/cpuinfo and /proc/meminfo; the first occurrence wins.
QString HodnotaProc(const QByteArray& aText, const char* aKlic) {
  // The whole trimmed key is compared, so asking for "model" does not stop at the line "model
  // name". Lines without a colon are passed over.
  for (const QByteArray& radek : aText.split('\n')) {
    const qsizetype dvojtecka = radek.indexOf(':');
    if (dvojtecka > 0 && radek.left(dvojtecka).trimmed() == aKlic) return QString::fromUtf8(radek.mid(dvojtecka + 1).trimmed());
  }
  return {};
}

// A file that cannot be opened reads as empty; the lookups in it then give empty texts, which
// convert to 0.
QByteArray PrectiProc(const char* aSoubor) {
  QFile f(QString::fromLatin1(aSoubor));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// glGetString gives null when it fails, for example without a current context.
QString GlText(GLenum aCo) {
  const auto* t = reinterpret_cast<const char*>(glGetString(aCo));
  return t ? QString::fromLatin1(t) : QString();
}

// ---- the report XML

QString Text(bool aHodnota) { return aHodnota ? QStringLiteral("true") : QStringLiteral("false"); }
// The plain overloads for bool and QString win over this template on an exact match, which keeps a
// Boolean from being written as 1 or 0.
template <typename T>
QString Text(T aHodnota) { return QString::number(aHodnota); }
QString Text(const QString& aHodnota) { return aHodnota; }

// Always appends, so writing the same name twice into one group leaves two elements. Text() picks
// the form by the type of the value.
template <typename T>
void ZapisXml(pugi::xml_node& aSkupina, const char* aNazev, const T& aHodnota) {
  aSkupina.append_child(aNazev).text().set(Text(aHodnota).toUtf8().constData());
}

// A missing element leaves a number or a Boolean as it was and empties a text.
void CtiXml(const pugi::xml_node& aSkupina, const char* aNazev, QString& aCil) {
  aCil = HodnotaUzluXml(aSkupina, aNazev);
}
// Only "true", in any letter case, sets the field; any other content of an existing element clears
// it.
void CtiXml(const pugi::xml_node& aSkupina, const char* aNazev, bool& aCil) {
  const pugi::xml_node u = NajdiUzelXml(aSkupina, aNazev);
  if (u) aCil = HodnotaXml(u, {}).trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}
// One signed 64-bit parse serves every width of number field. Content that is not a whole number
// leaves the field as it was.
template <typename T>
void CtiXml(const pugi::xml_node& aSkupina, const char* aNazev, T& aCil) {
  const pugi::xml_node u = NajdiUzelXml(aSkupina, aNazev);
  if (!u) return;
  bool ok = false;
  const qlonglong c = HodnotaXml(u, {}).trimmed().toLongLong(&ok);
  if (ok) aCil = static_cast<T>(c);
}

}  // namespace

// Defined here, where tObjektOpengl is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
tInformaceOPocitaci::tInformaceOPocitaci() = default;

// Both calls are harmless when the test was never opened.
tInformaceOPocitaci::~tInformaceOPocitaci() {
  OpenGlDeinicializace();
  Direct2DDeinicializace();
}

// These codes stand in NazvyArchitektur for IA64, Alpha 64, x64 and IA32.
bool tInformaceOPocitaci::Cpu64bit() const {
  return fCpuArchitektura == 6 || fCpuArchitektura == 7 || fCpuArchitektura == 9 || fCpuArchitektura == 10;
}

// The names must match exactly; an unknown one gives 0xFFFF and an empty text. fCpuSse is a pair
// of bits, 1 for SSE and 2 for SSE2, and is reset here, so a finer value must be set after this
// call.
void tInformaceOPocitaci::NastavArchitekturu(const QString& aNazev) {
  if (aNazev == QLatin1String("x86_64"))
    fCpuArchitektura = 9;
  else if (aNazev == QLatin1String("i386"))
    fCpuArchitektura = 0;
  else if (aNazev == QLatin1String("arm"))
    fCpuArchitektura = 5;
  else if (aNazev == QLatin1String("arm64") || aNazev == QLatin1String("aarch64"))
    fCpuArchitektura = 12;
  else
    fCpuArchitektura = 0xFFFF;
  fCpuArchitekturaText = fCpuArchitektura < std::size(NazvyArchitektur)
                             ? QString::fromLatin1(NazvyArchitektur[fCpuArchitektura])
                             : QString();
  // SSE and SSE2 belong to every 64-bit x86 processor.
  fCpuSse = fCpuArchitektura == 9 ? 3 : 0;
}

// The architecture comes first because the SSE test and the default address space below depend on
// it. Facts that cannot be read become empty or 0, or, as with the physical memory, keep their
// former value.
void tInformaceOPocitaci::ZjistiInformace() {
  NastavArchitekturu(QSysInfo::currentCpuArchitecture());
  const QByteArray cpu = PrectiProc("/proc/cpuinfo");
  fCpuPocet = static_cast<uint32_t>(std::max(1, QThread::idealThreadCount()));
  fCpuJmeno = HodnotaProc(cpu, "model name");
  fCpuUroven = static_cast<uint16_t>(HodnotaProc(cpu, "cpu family").toUInt());
  const uint32_t model = HodnotaProc(cpu, "model").toUInt();
  const uint32_t stepping = HodnotaProc(cpu, "stepping").toUInt();
  // Model in the high byte, stepping in the low one: model 142 and stepping 10 give 142 * 256 + 10
  // = 36362.
  fCpuRevize = static_cast<uint16_t>((model << 8) | (stepping & 0xFF));
  // Without a processor name the identifier keeps its former value.
  if (!fCpuJmeno.isEmpty())
    fCpuIdentifikator = QStringLiteral("%1 Family %2 Model %3 Stepping %4")
                            .arg(HodnotaProc(cpu, "vendor_id"))
                            .arg(fCpuUroven)
                            .arg(model)
                            .arg(stepping);
  if (fCpuArchitektura == 0) {
    // The flags are compared as whole words, so "ssse3" or "sse2" does not pass for "sse".
    const QStringList priznaky = HodnotaProc(cpu, "flags").split(u' ');
    fCpuSse = (priznaky.contains(QLatin1String("sse")) ? 1 : 0) | (priznaky.contains(QLatin1String("sse2")) ? 2 : 0);
  }

  const QString pamet = HodnotaProc(PrectiProc("/proc/meminfo"), "MemTotal");
  bool ok = false;
  // The line reads like "16384256 kB"; the part before the space times 1024 gives 16777478144
  // bytes.
  const qulonglong kb = pamet.section(u' ', 0, 0).toULongLong(&ok);
  if (ok) fPametFyzickaCelkem = kb * 1024;
  // The address space a process may use: its limit, else what the system gives a
  // 64-bit process (47 bits on x86_64).
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
    fPametVirtualniCelkem = limit.rlim_cur;
  else
    fPametVirtualniCelkem = Cpu64bit() ? (uint64_t{1} << 47) : (uint64_t{1} << 32);

  // Cleared before the test below, so a run without a graphical application reports no monitors
  // instead of old ones.
  fMonitory.clear();
  // The screen functions need a QGuiApplication; a console program has only a QCoreApplication.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    const QScreen* primarni = QGuiApplication::primaryScreen();
    for (const QScreen* s : QGuiApplication::screens()) {
      tMonitorData m;
      m.Primarni = s == primarni;
      // Qt reports sizes in scaled units, and the ratio turns them into device pixels: at 1.5, 96
      // becomes 144 dots per inch and a width of 1280 becomes 1920.
      m.Ppi = static_cast<int32_t>(std::lround(s->logicalDotsPerInch() * s->devicePixelRatio()));
      m.Sirka = static_cast<int32_t>(std::lround(s->geometry().width() * s->devicePixelRatio()));
      m.Vyska = static_cast<int32_t>(std::lround(s->geometry().height() * s->devicePixelRatio()));
      fMonitory.push_back(m);
    }
  }

  // This system's kernel version in the place of the system version numbers.
  const QStringList jadro = QSysInfo::kernelVersion().split(QRegularExpression(QStringLiteral("[.-]")));
  fWindowsPlatform = 0;
  // The split turns a version such as "1.2.3-4" into 1, 2, 3 and 4. value() gives an empty text
  // for a missing part, which converts to 0.
  fWindowsMajorVersion = jadro.value(0).toInt();
  fWindowsMinorVersion = jadro.value(1).toInt();
  fWindowsBuildNumber = jadro.value(2).toUInt();
  fWindowsIs64bit = QSysInfo::WordSize == 64;
  fWindowsJmeno = (QSysInfo::prettyProductName() + u' ' + QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion()).trimmed();
}

// ---- the OpenGL test

void tInformaceOPocitaci::OpenGlInicializace(const QRect& aRect, int aVerzeMajor, int aVerzeMinor) {
  // Drops a test that is still open, with its picture, before the new context is created.
  OpenGlDeinicializace();
  fOpenGlRect = aRect;
  // A legacy context whatever is asked below version 3: the figure is drawn the old way.
  (void)aVerzeMajor;
  (void)aVerzeMinor;
  // An empty panel still gets a context of one pixel, so the facts can be read.
  fOpenGlContext = std::make_unique<tObjektOpengl>(std::max(1, aRect.width()), std::max(1, aRect.height()));
  if (!fOpenGlContext->Pripraveno()) {
    // Left empty, the pointer makes a later KrokTestuOpenGl do nothing.
    fOpenGlContext.reset();
    throw EOpenGlException(QStringLiteral("Error: Could not create an OpenGL legacy rendering context"));
  }
  ZjistiInformaceOpenGl();
}

// Reads from the current context, so it runs right after the context is created. The four texts
// are taken even when no QOpenGLContext can be had; the version numbers then keep their former
// values.
void tInformaceOPocitaci::ZjistiInformaceOpenGl() {
  fOpenGlVersion = GlText(GL_VERSION);
  fOpenGlVendor = GlText(GL_VENDOR);
  fOpenGlRenderer = GlText(GL_RENDERER);
  fOpenGlShadingLanguageVersion = GlText(GL_SHADING_LANGUAGE_VERSION);
  fOpenGlShadingLanguageVersions.clear();
  QOpenGLContext* kontext = fOpenGlContext ? fOpenGlContext->Kontext() : nullptr;
  if (!kontext) return;
  const QPair<int, int> verze = kontext->format().version();
  fOpenGlMajorVersion = verze.first;
  fOpenGlMinorVersion = verze.second;
  using tGetStringi = const GLubyte* (*)(GLenum, GLuint);
  // glGetStringi arrived with OpenGL 3.0, so its address is asked for at run time. Without it the
  // list of versions stays empty.
  const auto getStringi = reinterpret_cast<tGetStringi>(kontext->getProcAddress("glGetStringi"));
  if (!getStringi) return;
  // Clears errors left by earlier calls, so the check after the query sees only its own. The limit
  // ends the loop if glGetError never returns GL_NO_ERROR.
  for (int i = 0; i < 10000 && glGetError() != GL_NO_ERROR; ++i) {
  }
  GLint pocet = 0;
  glGetIntegerv(GL_NUM_SHADING_LANGUAGE_VERSIONS, &pocet);
  // A context that does not know this query reports an error, which counts as no versions.
  if (glGetError() != GL_NO_ERROR) pocet = 0;
  // Keeps a senseless count from a driver from running the loop away.
  pocet = std::clamp(pocet, 0, 1000);
  for (GLint i = 0; i < pocet; ++i) {
    const auto* t = reinterpret_cast<const char*>(getStringi(GL_SHADING_LANGUAGE_VERSION, static_cast<GLuint>(i)));
    // A null answer is stored as an empty text, so the positions in the list match the driver's
    // indexes.
    fOpenGlShadingLanguageVersions << (t ? QString::fromLatin1(t) : QString());
  }
}

void tInformaceOPocitaci::OpenGlDeinicializace() {
  fOpenGlContext.reset();
  fObrazOpenGl = QImage();
}

// Draws one frame of a body with twenty faces, using the fixed-function pipeline, and copies it
// into fObrazOpenGl. The angle comes from the step counter alone, so the speed of the animation
// depends on how often this is called.
void tInformaceOPocitaci::KrokTestuOpenGl() {
  if (!fOpenGlContext) return;
  fOpenGlContext->Aktivuj();
  // One degree a step around z and a fifth of that around x: step 90 turns the body by 90 and 18
  // degrees.
  const float uhel = static_cast<float>(fKrokTestuOpenGl);
  glClearColor(0, 0, 0, 1);
  glClearDepth(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Lets glColor set the material; with lighting on, the colours given below would otherwise have
  // no effect.
  glEnable(GL_COLOR_MATERIAL);
  glDisable(GL_BLEND);
  glDisable(GL_FOG);
  glEnable(GL_LIGHTING);
  // The light goes through the model-view matrix of the step before.
  glPushMatrix();
  glRotatef(uhel, 0, 0, 1);
  glRotatef(uhel / 5, 1, 0, 0);
  // The fourth value 0 makes this a direction, not a place: the light falls evenly on the whole
  // body.
  const GLfloat pozice[] = {1, -1, 1, 0};
  const GLfloat difuzni[] = {0.6f, 0.6f, 0.6f, 1};
  const GLfloat okolni[] = {0.4f, 0.4f, 0.4f, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, pozice);
  glPopMatrix();
  glLightfv(GL_LIGHT0, GL_DIFFUSE, difuzni);
  glLightfv(GL_LIGHT0, GL_AMBIENT, okolni);
  glEnable(GL_LIGHT0);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glShadeModel(GL_SMOOTH);
  glLineWidth(2);
  glMatrixMode(GL_PROJECTION);
  // With no projection, x, y and z from −1 to 1 are visible and a smaller z is nearer. The order
  // of corners in Trojuhelniky depends on this.
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(uhel, 0, 0, 1);
  glRotatef(uhel / 5, 1, 0, 0);

  // Two poles and a ring of ten points between them, 36 degrees apart and in turn above and below
  // the middle: point 1 is about (0.81, 0.59, 0.5), point 2 about (0.31, 0.95, −0.5).
  std::array<std::array<float, 3>, 12> v{};
  v[0] = {0, 0, 1};
  for (int i = 1; i <= 10; ++i) {
    const double a = i * 2 * M_PI / 10;
    v[i] = {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)), i % 2 ? 0.5f : -0.5f};
  }
  v[11] = {0, 0, -1};
  // The ring points lie about 1.12 from the centre; scaled they reach 0.89, so no turn pushes a
  // corner out of the visible cube.
  for (auto& b : v)
    for (float& s : b) s *= 0.8f;
  // Each row runs counterclockwise on the screen when its face is on the viewer's side. Swapping
  // two corners would turn the normal round and make culling drop the face just when it should be
  // seen.
  static constexpr int Trojuhelniky[20][3] = {
      {0, 3, 1},  {0, 5, 3},  {0, 7, 5},  {0, 9, 7},   {0, 1, 9},   {1, 3, 2},   {3, 5, 4},
      {5, 7, 6},  {7, 9, 8},  {9, 1, 10}, {4, 2, 3},   {6, 4, 5},   {8, 6, 7},   {10, 8, 9},
      {2, 10, 1}, {11, 2, 4}, {11, 4, 6}, {11, 6, 8},  {11, 8, 10}, {11, 10, 2}};
  for (const auto& t : Trojuhelniky) {
    const auto& a = v[t[0]];
    const auto& b = v[t[1]];
    const auto& c = v[t[2]];
    const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const float w[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    // The cross product of two edges, brought to length 1 below, since lighting expects unit
    // normals. One normal for the whole triangle gives it a flat shade.
    float n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
    const float d = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (d > 0)
      for (float& s : n) s /= d;
    glPushMatrix();
    glNormal3fv(n);
    // Has to be set again for each face, because the outline of the previous one left the range
    // shortened.
    glDepthRange(0, 1);
    glColor3ub(128, 255, 128);
    glBegin(GL_TRIANGLES);
    for (const auto* p : {&a, &b, &c}) glVertex3fv(p->data());
    glEnd();
    glDepthRange(0, 0.9);
    glColor3ub(64, 128, 64);
    glBegin(GL_LINE_STRIP);
    for (const auto* p : {&a, &b, &c, &a}) glVertex3fv(p->data());
    glEnd();
    glPopMatrix();
  }
  ++fKrokTestuOpenGl;
  // Fetches the finished frame, so ObrazOpenGl() shows the step just drawn.
  fOpenGlContext->StahniVysledekRgba(fObrazOpenGl, false);
}

// ---- the 2D test

void tInformaceOPocitaci::Direct2DInicializace(const QRect& aRect) {
  fDirect2DRect = aRect;
  fDirect2DPodporovano = false;
  // A trial painter on a scratch picture, at least one pixel in size, shows whether drawing works.
  // The picture is declared first because it must outlive the painter.
  QImage zkouska(std::max(1, aRect.width()), std::max(1, aRect.height()), QImage::Format_ARGB32_Premultiplied);
  QPainter p(&zkouska);
  if (!p.isActive()) return;
  fDirect2DContext = true;
  fDirect2DPodporovano = true;
  fDirectXVerze = QStringLiteral("QPainter %1").arg(QString::fromLatin1(qVersion()));
}

// The start value and seed of the curve are kept, so a reopened test continues the same curve.
void tInformaceOPocitaci::Direct2DDeinicializace() {
  fDirect2DContext = false;
  fObrazDirect2D = QImage();
}

void tInformaceOPocitaci::Direct2DKrok() {
  if (!fDirect2DContext) return;
  const int w = fDirect2DRect.width();
  const int h = fDirect2DRect.height();
  // A panel without room for a line draws nothing.
  if (w <= 1 || h <= 0) return;
  // The curve is computed anew in each step and never stored. Starting from the second value with
  // the seed as it was after one draw yields the same values shifted by one, which looks like
  // scrolling; this needs Seminko to hold the whole state of the generator.
  tGeneratorNahody nahoda(fDirect2DKrok);
  std::vector<double> v(static_cast<size_t>(w));
  v[0] = fDirect2DStart;
  for (int i = 1; i < w; ++i) {
    // For Random() from 0 to 1 the value moves by at most 1/64, which is 5 pixels on a panel 320
    // high. Clamping keeps the curve inside the picture.
    v[i] = std::clamp(v[i - 1] + (nahoda.Random() / 32 - 1.0 / 64), 0.0, 1.0);
    // The next step repeats this curve one pixel further on.
    if (i == 1) {
      fDirect2DStart = v[1];
      fDirect2DKrok = nahoda.Seminko;
    }
  }
  QImage obraz(w, h, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so the background must be filled.
  obraz.fill(Qt::black);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x80, 0xFF, 0x80), 2));
  for (int i = 0; i + 1 < w; ++i) p.drawLine(QPointF(i, h * v[i]), QPointF(i + 1, h * v[i + 1]));
  // The painter has to let go of the picture before it is shared with fObrazDirect2D.
  p.end();
  fObrazDirect2D = obraz;
}

// ---- the report

// One value element of the report and the field it carries; the report reads back only
// those marked so.
struct tInformaceOPocitaci::tPrvekXml {
  const char* Skupina;
  const char* Nazev;
  // A field of another type needs its own alternative here, and Text and CtiXml must accept that
  // type.
  std::variant<uint16_t tInformaceOPocitaci::*, int32_t tInformaceOPocitaci::*, uint32_t tInformaceOPocitaci::*,
               uint64_t tInformaceOPocitaci::*, bool tInformaceOPocitaci::*, QString tInformaceOPocitaci::*>
      Pole;
  bool Cte = true;
};

// The rows of one group are written in the order they stand here. A new row is enough to add a
// value to both the writing and the reading, as long as its group is one the two report methods
// already name.
const std::vector<tInformaceOPocitaci::tPrvekXml>& tInformaceOPocitaci::PrvkyXml() {
  using T = tInformaceOPocitaci;
  static const std::vector<tPrvekXml> prvky{
      {"Cpu", "CpuArchitektura", &T::fCpuArchitektura},
      {"Cpu", "CpuArchitekturaText", &T::fCpuArchitekturaText},
      {"Cpu", "CpuUroven", &T::fCpuUroven},
      {"Cpu", "CpuRevize", &T::fCpuRevize},
      {"Cpu", "CpuSse", &T::fCpuSse},
      {"Cpu", "CpuPocet", &T::fCpuPocet},
      {"Cpu", "CpuJmeno", &T::fCpuJmeno},
      {"Cpu", "CpuIdentifikator", &T::fCpuIdentifikator},
      {"Pamet", "PametFyzickaCelkem", &T::fPametFyzickaCelkem},
      {"Pamet", "PametVirtualniCelkem", &T::fPametVirtualniCelkem},
      {"Windows", "WindowsPlatform", &T::fWindowsPlatform},
      {"Windows", "WindowsMajorVersion", &T::fWindowsMajorVersion},
      {"Windows", "WindowsMinorVersion", &T::fWindowsMinorVersion},
      {"Windows", "WindowsBuildNumber", &T::fWindowsBuildNumber},
      {"Windows", "WindowsIs64bit", &T::fWindowsIs64bit},
      {"Windows", "WindowsJmeno", &T::fWindowsJmeno},
      {"OpenGl", "OpenGlVersion", &T::fOpenGlVersion},
      {"OpenGl", "OpenGlVendor", &T::fOpenGlVendor},
      {"OpenGl", "OpenGlRenderer", &T::fOpenGlRenderer},
      {"OpenGl", "OpenGlShadingLanguageVersion", &T::fOpenGlShadingLanguageVersion},
      {"OpenGl", "OpenGlMajorVersion", &T::fOpenGlMajorVersion},
      {"OpenGl", "OpenGlMinorVersion", &T::fOpenGlMinorVersion},
      {"Direct2D", "Direct2DPodporovano", &T::fDirect2DPodporovano},
      {"Direct2D", "DirectXVerze", &T::fDirectXVerze, false},
      {"Direct2D", "Direct2DDeviceContext", &T::fDirect2DDeviceContext, false},
  };
  return prvky;
}

// std::visit recovers the real type of the field, so the matching Text overload formats it.
void tInformaceOPocitaci::ZapisSkupinuXml(pugi::xml_node& aKoren, const char* aSkupina) const {
  pugi::xml_node skupina = aKoren.append_child(aSkupina);
  for (const tPrvekXml& p : PrvkyXml())
    if (std::strcmp(p.Skupina, aSkupina) == 0)
      std::visit([&](auto pole) { ZapisXml(skupina, p.Nazev, this->*pole); }, p.Pole);
}

// Elements are looked up by name, so their order in the document does not matter.
void tInformaceOPocitaci::CtiSkupinuXml(const pugi::xml_node& aKoren, const char* aSkupina) {
  const pugi::xml_node skupina = NajdiUzelXml(aKoren, aSkupina);
  for (const tPrvekXml& p : PrvkyXml())
    if (p.Cte && std::strcmp(p.Skupina, aSkupina) == 0)
      std::visit([&](auto pole) { CtiXml(skupina, p.Nazev, this->*pole); }, p.Pole);
}

void tInformaceOPocitaci::DejHodnotyXml(TStream* aCil) const {
  if (!aCil) return;
  pugi::xml_document doc;
  auto deklarace = doc.append_child(pugi::node_declaration);
  deklarace.append_attribute("version") = "1.0";
  deklarace.append_attribute("encoding") = "UTF-8";
  pugi::xml_node koren = doc.append_child("Export");
  // The reader turns away only a negative version.
  ZapisXml(koren, "Verze", 1);
  ZapisSkupinuXml(koren, "Cpu");
  ZapisSkupinuXml(koren, "Pamet");
  pugi::xml_node monitor = koren.append_child("Monitor");
  ZapisXml(monitor, "Pocet", static_cast<qulonglong>(fMonitory.size()));
  for (size_t i = 0; i < fMonitory.size(); ++i) {
    // The elements are numbered from 0 as Monitor0, Monitor1 and so on; the reader builds the same
    // names from Pocet, so the two must change together.
    pugi::xml_node m = monitor.append_child(("Monitor" + std::to_string(i)).c_str());
    ZapisXml(m, "Primarni", fMonitory[i].Primarni);
    ZapisXml(m, "Ppi", fMonitory[i].Ppi);
    ZapisXml(m, "Sirka", fMonitory[i].Sirka);
    ZapisXml(m, "Vyska", fMonitory[i].Vyska);
  }
  ZapisSkupinuXml(koren, "Windows");
  ZapisSkupinuXml(koren, "OpenGl");
  // The list goes inside the OpenGl group, so that group must have been written already.
  pugi::xml_node verze = koren.child("OpenGl").append_child("OpenGlShadingLanguageVersions");
  ZapisXml(verze, "Pocet", static_cast<qulonglong>(fOpenGlShadingLanguageVersions.size()));
  for (qsizetype i = 0; i < fOpenGlShadingLanguageVersions.size(); ++i)
    ZapisXml(verze, ("OpenGlShadingLanguageVersions" + std::to_string(i)).c_str(), fOpenGlShadingLanguageVersions[i]);
  ZapisSkupinuXml(koren, "Direct2D");
  std::ostringstream text;
  // The text is built in memory and handed over in one write; its encoding matches the one named
  // in the declaration.
  doc.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  const std::string s = text.str();
  aCil->Write(s.data(), static_cast<int64_t>(s.size()));
}

void tInformaceOPocitaci::NactiHodnotyZXml(TStream* aZdroj) {
  if (!aZdroj) return;
  TMemoryStream pamet;
  pamet.LoadFromStream(*aZdroj);
  QByteArray data = pamet.DejByteArray();
  // Works on the raw bytes, so it must come before the parser sees them.
  NahradRidiciZnaky(data);
  pugi::xml_document doc;
  const pugi::xml_parse_result r = doc.load_buffer(data.constData(), static_cast<size_t>(data.size()));
  // Thrown before any field is touched, so a report that cannot be parsed leaves the object as it
  // was.
  if (!r)
    throw Exception(tr("Diagnostické informace nelze přečíst: %1.").arg(PopisChybyXml(r)));
  const pugi::xml_node koren = doc.document_element();
  if (!koren) return;
  int32_t verze = 0;
  CtiXml(koren, "Verze", verze);
  // A missing version stays 0 and is accepted; a negative one ends the reading with all fields
  // unchanged.
  if (verze < 0) return;
  CtiSkupinuXml(koren, "Cpu");
  CtiSkupinuXml(koren, "Pamet");
  const pugi::xml_node monitor = NajdiUzelXml(koren, "Monitor");
  // The monitors are replaced, not added to, so a report that lists none empties the list.
  fMonitory.clear();
  int32_t pocet = 0;
  CtiXml(monitor, "Pocet", pocet);
  // Bounds the loop when the document gives a senseless count.
  pocet = std::clamp(pocet, 0, 1000);
  for (int32_t i = 0; i < pocet; ++i) {
    const pugi::xml_node m = NajdiUzelXml(monitor, ("Monitor" + std::to_string(i)).c_str());
    // A gap in the numbering is skipped and the later monitors move up.
    if (!m) continue;
    // Starts from the defaults, so a monitor without a Ppi element gets 96.
    tMonitorData d;
    CtiXml(m, "Primarni", d.Primarni);
    CtiXml(m, "Ppi", d.Ppi);
    CtiXml(m, "Sirka", d.Sirka);
    CtiXml(m, "Vyska", d.Vyska);
    fMonitory.push_back(d);
  }
  CtiSkupinuXml(koren, "Windows");
  CtiSkupinuXml(koren, "OpenGl");
  CtiSkupinuXml(koren, "Direct2D");
}
