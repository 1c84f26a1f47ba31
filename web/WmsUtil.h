// The web map (WMS) backgrounds of a project: each names a server, the layers chosen
// and how the pictures are shown, and knows what the server's capabilities document
// told (title, map address, version, formats, size limits, layer tree). The
// capabilities are asked for on first use through the HTTP cache, always as version
// 1.3.0; a server that answers with a 1.1.1 document is read the 1.1.1 way.
#pragma once

#include "core/Typy.h"
#include "project/PripojeneWms.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

#include <pugixml.hpp>

enum tWmsFormatDat : uint8_t { WmsAutomaticky, WmsPng, WmsJpeg };
enum tHttpCacheZdroj : uint8_t;

struct tWmsLatLonBoundingBox {
  Double LatMin = 0, LatMax = 0, LonMin = 0, LonMax = 0;
};

struct tWmsVersion {
  std::array<int32_t, 3> Verze{0, 0, 0};

  tWmsVersion() = default;
  tWmsVersion(int32_t a, int32_t b, int32_t c) : Verze{a, b, c} {}
  // Up to three dot-separated numbers from the left; a part that is no number is 0.
  static tWmsVersion Create(const QString& aVstup);
  auto operator<=>(const tWmsVersion&) const = default;
  bool IsVersion111() const { return *this == tWmsVersion(1, 1, 1); }
  bool IsVersion130() const { return *this == tWmsVersion(1, 3, 0); }
  bool IsVersion130Up() const { return *this >= tWmsVersion(1, 3, 0); }
  // "1.3.0"; empty for 0.0.0.
  QString AsString() const;
};

// The coordinate systems the drawing can ask for.
enum tWmsEpsg { Epsg4326, Epsg5514, Epsg32633, Epsg102067, PocetWmsEpsg };

class tWmsVrstva;

class tWmsVrstvy {
public:
  Integer Count() const { return static_cast<Integer>(fVrstvy.size()); }
  // nullptr outside the list.
  tWmsVrstva* Items(Integer aIndex) const;
  void Clear() { fVrstvy.clear(); }
  void Pridej(std::unique_ptr<tWmsVrstva> aVrstva);
  void Odstran(Integer aIndex);
  // Every child element Layer of aZdroj, in document order.
  void NactiZXml(const pugi::xml_node& aZdroj, const tWmsVersion& aVersion, tWmsVrstva* aNadrazenaVrstva,
                 int aHloubka = 0);
  // The names of the switched-on layers, joined with ",".
  QString DejNazvyZapnutychVrstev() const;
  void ZapniVrstvy(const QString& aZapnoutVrstvy);
  // True when every layer of the list answers true (also for an empty list).
  bool ZapnuteVrstvyPodporujiEpsg(tWmsEpsg aEpsg) const;

private:
  std::vector<std::unique_ptr<tWmsVrstva>> fVrstvy;
};

class tWmsVrstva {
public:
  explicit tWmsVrstva(tWmsVrstva* aNadrazenaVrstva) : fNadrazenaVrstva(aNadrazenaVrstva) {}

  void NactiZXml(const pugi::xml_node& aZdroj, const tWmsVersion& aVersion, int aHloubka = 0);
  void PridejPodrizenouVrstvu(std::unique_ptr<tWmsVrstva> aVrstva);
  QString DejNazvyZapnutychVrstev() const;
  // Whole names, without regard to case; "*" switches on every named layer.
  void ZapniVrstvy(const QString& aZapnoutVrstvy);
  bool ZapnuteVrstvyPodporujiEpsg(tWmsEpsg aEpsg) const;

  const QString& Name() const { return fName; }
  const QString& Title() const { return fTitle; }
  const QString& Popis() const { return fAbstract; }
  tWmsVrstva* NadrazenaVrstva() const { return fNadrazenaVrstva; }
  tWmsVrstvy* PodrizeneVrstvy() const { return fPodrizeneVrstvy.get(); }
  Integer PocetPodrizenychVrstev() const { return fPodrizeneVrstvy ? fPodrizeneVrstvy->Count() : 0; }
  bool VyplnenoSrs() const { return fVyplnenoSrs; }
  // The layer or one of its ancestors lists the system.
  bool Podpora(tWmsEpsg aEpsg) const;
  bool SmiZapnout() const { return !fName.isEmpty(); }
  bool Zapnuto() const { return fZapnuto; }
  void NastavZapnuto(bool aZapnuto) { fZapnuto = aZapnuto; }
  const tWmsLatLonBoundingBox& LatLonBoundingBox() const { return fLatLonBoundingBox; }
  bool LatLonBoundingBoxZadan() const { return fLatLonBoundingBoxZadan; }
  Double ScaleMin() const { return fScaleMin; }
  Double ScaleMax() const { return fScaleMax; }

private:
  std::unique_ptr<tWmsVrstvy> fPodrizeneVrstvy;
  tWmsVrstva* fNadrazenaVrstva;
  QString fName, fTitle, fAbstract;
  tWmsLatLonBoundingBox fLatLonBoundingBox;
  bool fLatLonBoundingBoxZadan = false;
  bool fVyplnenoSrs = false;
  std::array<bool, PocetWmsEpsg> fPodpora{};
  Double fScaleMin = 0, fScaleMax = 0;
  bool fZapnuto = false;
};

class tWmsPodklad {
public:
  tWmsPodklad();
  ~tWmsPodklad();

  const QString& Server() const { return fServer; }
  // A changed address resets the background, so that its next use asks the new server.
  void SetServer(const QString& aServer);
  const QString& Nazev() const { return fNazev; }
  const QString& ZapnuteVrstvy() const { return fZapnuteVrstvy; }
  void SetZapnuteVrstvy(const QString& aZapnuteVrstvy);
  // Both ask for the capabilities first.
  const QString& Url();
  tWmsVrstvy& Vrstvy();
  bool PodporaPng() const { return fPodporaPng; }
  bool PodporaJpeg() const { return fPodporaJpeg; }
  bool PodporaExceptionInImage() const { return fPodporaExceptionInImage; }
  const tWmsVersion& Version() const { return fVersion; }
  Integer MaxWidth() const { return fMaxWidth; }
  Integer MaxHeight() const { return fMaxHeight; }
  bool Inicializovan() const { return fInicializovan; }
  bool Pripraven() const { return fPripraven; }
  void NastavKryti(Single aKryti);
  Single Kryti() const { return fKryti; }

  Double PlatnostCacheOnline = 14;
  Double PlatnostCacheOffline = 180;
  Boolean Zobrazovat2D = true;
  tWmsFormatDat FormatDat = WmsAutomaticky;
  Boolean OpravaProporcionality = false;
  Integer Jas = 0;
  // Communication with the server is interrupted: only pictures already cached are used.
  Boolean ChybaVKomunikaci = false;
  // The capabilities were handed to the background downloads by a drawing, which does
  // not wait for them; until the background is initialised again.
  Boolean SchopnostiVeFronte = false;

  // Asks the server for its capabilities unless it was asked already; the parsed
  // document, or nullptr when there was nothing to ask. A failure raises with its message
  // and leaves the background initialised and not ready. aZdroj as the cache's
  // StahniSoubor takes it (the cache only: no waiting for the network).
  std::unique_ptr<pugi::xml_document> Inicializuj(tHttpCacheZdroj aZdroj);
  std::unique_ptr<pugi::xml_document> Inicializuj();
  // Asks the server on a thread of its own while the interface waits in a window with
  // Storno, which raises EAbort and leaves the background as a failure would.
  std::unique_ptr<pugi::xml_document> InicializujSOknem();
  // The same, a failure shown to the user instead of raised (Storno still raises).
  void InicializujSHlasenim(tHttpCacheZdroj aZdroj);
  void InicializujSHlasenim();
  void InicializujSOknemSHlasenim();
  // Reads a capabilities document; what Inicializuj does with the server's answer.
  std::unique_ptr<pugi::xml_document> NactiSchopnosti(const QByteArray& aOdpoved);
  void ZrusInicializaci();
  // The address with "?" or "&" as the request text that follows it needs.
  static QString ZakladniAdresa(const QString& aServer);

  void Put(TStream& s) const;
  void Get(TStream& s);

private:
  QString fServer, fNazev;
  QString fZapnuteVrstvy = QStringLiteral("*");
  Single fKryti = 1;
  QString fUrl;
  bool fPodporaPng = false, fPodporaJpeg = false, fPodporaExceptionInImage = false;
  tWmsVrstvy fVrstvy;
  tWmsVersion fVersion;
  Integer fMaxWidth = 0, fMaxHeight = 0;
  bool fInicializovan = false, fPripraven = false;
};

// The request text of the capabilities.
inline constexpr const char* PozadavekGetCapabilities = "SERVICE=WMS&VERSION=1.3.0&REQUEST=GetCapabilities";

class tWmsPodklady : public iPripojeneWms {
public:
  // In drawing order: index 0 is drawn first, lowest.
  std::vector<std::unique_ptr<tWmsPodklad>> Podklady;

  void Put(TStream& s) override;
  void Get(TStream& s) override;
  Integer PocetPodkladu() const override { return static_cast<Integer>(Podklady.size()); }
  Boolean ZobrazitPodklady() const override { return fZobrazitPodklady; }
  void NastavZobrazitPodklady(Boolean aHodnota) override { fZobrazitPodklady = aHodnota; }
  Boolean JeTrebaZobrazit2D() const override;
  void KresliWmsPodklady(tPlatno& Kde, const tVykres& aVykres, const QRect& Rect, const uint64_t* aZnackaPreruseni,
                         Boolean& Prerusil) override;

private:
  Boolean fZobrazitPodklady = false;
};

// The factory the application installs (NastavTovarnuPripojenychWms).
std::unique_ptr<iPripojeneWms> VytvorWmsPodklady();
