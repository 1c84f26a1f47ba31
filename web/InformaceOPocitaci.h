// Facts about the computer that matter for the program's graphics and requirements
// (processor, memory, monitors, system, OpenGL, 2D drawing), written as the XML of the
// diagnostics report and read back; and the two small live graphics tests the report
// dialog shows while the user decides. Everything runs on the user-interface thread.
// The "Windows" group of the report carries this system's name and kernel version; the
// "Direct2D" group tells about the 2D drawing the program does through QPainter.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>
#include <QCoreApplication>

class TStream;
class tObjektOpengl;
namespace pugi {
class xml_node;
}

class tInformaceOPocitaci {
  Q_DECLARE_TR_FUNCTIONS(tInformaceOPocitaci)
public:
  struct tMonitorData {
    bool Primarni = false;
    int32_t Ppi = 96;
    int32_t Sirka = 0;
    int32_t Vyska = 0;
    void Clear() { *this = tMonitorData(); }
  };
  using tPoleTextu = QStringList;

  tInformaceOPocitaci();
  ~tInformaceOPocitaci();
  tInformaceOPocitaci(const tInformaceOPocitaci&) = delete;
  tInformaceOPocitaci& operator=(const tInformaceOPocitaci&) = delete;

  // Processor, memory, monitors and system.
  void ZjistiInformace();

  // Opens the OpenGL test on a panel of that size (a legacy context when the version is
  // 2 or less) and collects the OpenGL facts; a failure raises EOpenGlException.
  void OpenGlInicializace(const QRect& aRect, int aVerzeMajor, int aVerzeMinor);
  // One frame of the turning figure; ObrazOpenGl() then holds it.
  void KrokTestuOpenGl();
  void OpenGlDeinicializace();
  const QImage& ObrazOpenGl() const { return fObrazOpenGl; }

  // Opens the 2D test on a panel of that size and records whether 2D drawing works.
  void Direct2DInicializace(const QRect& aRect);
  // One frame of the scrolling curve; ObrazDirect2D() then holds it.
  void Direct2DKrok();
  void Direct2DDeinicializace();
  const QImage& ObrazDirect2D() const { return fObrazDirect2D; }

  // The report XML at the stream's position (nothing without a stream).
  void DejHodnotyXml(TStream* aCil) const;
  // Reads a report; a document that cannot be parsed raises with a Czech message.
  void NactiHodnotyZXml(TStream* aZdroj);

  // Architectures 6, 7, 9 and 10 are 64-bit.
  bool Cpu64bit() const;

  uint16_t CpuArchitektura() const { return fCpuArchitektura; }
  const QString& CpuArchitekturaText() const { return fCpuArchitekturaText; }
  uint16_t CpuUroven() const { return fCpuUroven; }
  uint16_t CpuRevize() const { return fCpuRevize; }
  int32_t CpuSse() const { return fCpuSse; }
  uint32_t CpuPocet() const { return fCpuPocet; }
  const QString& CpuJmeno() const { return fCpuJmeno; }
  const QString& CpuIdentifikator() const { return fCpuIdentifikator; }
  uint64_t PametFyzickaCelkem() const { return fPametFyzickaCelkem; }
  uint64_t PametVirtualniCelkem() const { return fPametVirtualniCelkem; }
  const std::vector<tMonitorData>& Monitory() const { return fMonitory; }
  uint32_t WindowsPlatform() const { return fWindowsPlatform; }
  int32_t WindowsMajorVersion() const { return fWindowsMajorVersion; }
  int32_t WindowsMinorVersion() const { return fWindowsMinorVersion; }
  uint32_t WindowsBuildNumber() const { return fWindowsBuildNumber; }
  bool WindowsIs64bit() const { return fWindowsIs64bit; }
  const QString& WindowsJmeno() const { return fWindowsJmeno; }
  const QString& OpenGlVersion() const { return fOpenGlVersion; }
  const QString& OpenGlVendor() const { return fOpenGlVendor; }
  const QString& OpenGlRenderer() const { return fOpenGlRenderer; }
  const QString& OpenGlShadingLanguageVersion() const { return fOpenGlShadingLanguageVersion; }
  int32_t OpenGlMajorVersion() const { return fOpenGlMajorVersion; }
  int32_t OpenGlMinorVersion() const { return fOpenGlMinorVersion; }
  const tPoleTextu& OpenGlShadingLanguageVersions() const { return fOpenGlShadingLanguageVersions; }
  bool Direct2DPodporovano() const { return fDirect2DPodporovano; }
  const QString& DirectXVerze() const { return fDirectXVerze; }

  // The architecture as QSysInfo names it ("x86_64", "i386", "arm", "arm64", ...).
  void NastavArchitekturu(const QString& aNazev);
  // For the tests: a list of monitors as if the screen reported it.
  void NastavMonitory(std::vector<tMonitorData> aMonitory) { fMonitory = std::move(aMonitory); }

private:
  struct tPrvekXml;
  static const std::vector<tPrvekXml>& PrvkyXml();
  void ZapisSkupinuXml(pugi::xml_node& aKoren, const char* aSkupina) const;
  void CtiSkupinuXml(const pugi::xml_node& aKoren, const char* aSkupina);
  void ZjistiInformaceOpenGl();

  uint16_t fCpuArchitektura = 0;
  QString fCpuArchitekturaText;
  uint16_t fCpuUroven = 0;
  uint16_t fCpuRevize = 0;
  int32_t fCpuSse = 0;
  uint32_t fCpuPocet = 0;
  QString fCpuJmeno;
  QString fCpuIdentifikator;
  uint64_t fPametFyzickaCelkem = 0;
  uint64_t fPametVirtualniCelkem = 0;
  std::vector<tMonitorData> fMonitory;
  uint32_t fWindowsPlatform = 0;
  int32_t fWindowsMajorVersion = 0;
  int32_t fWindowsMinorVersion = 0;
  uint32_t fWindowsBuildNumber = 0;
  bool fWindowsIs64bit = false;
  QString fWindowsJmeno;
  QString fOpenGlVersion, fOpenGlVendor, fOpenGlRenderer, fOpenGlShadingLanguageVersion;
  int32_t fOpenGlMajorVersion = 0;
  int32_t fOpenGlMinorVersion = 0;
  tPoleTextu fOpenGlShadingLanguageVersions;
  bool fDirect2DPodporovano = false;
  QString fDirectXVerze;
  bool fDirect2DDeviceContext = false;

  std::unique_ptr<tObjektOpengl> fOpenGlContext;
  QRect fOpenGlRect;
  int32_t fKrokTestuOpenGl = 0;
  QImage fObrazOpenGl;

  bool fDirect2DContext = false;
  int32_t fDirect2DKrok = 0;
  double fDirect2DStart = 0.5;
  QRect fDirect2DRect;
  QImage fObrazDirect2D;
};
