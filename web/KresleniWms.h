// Web map backgrounds in a plan redraw: the visible area is cut into tiles of a fixed
// grid anchored at the project origin; a first pass builds a GetMap request for every
// tile and background and queues them all for download, a second pass draws the tiles
// found in the memory picture cache or the disk cache. A window's drawing never waits for
// the network: what is still on its way is drawn when the program redraws after it
// arrives (NastavPoStazeniNaPozadi). An output (print, preview, PDF, picture) is drawn
// once, so it waits for its tiles in a window with Storno and names the tiles it could
// not get.
#pragma once

#include "core/Typy.h"

#include <QString>

#include <map>
#include <utility>
#include <vector>

class tHttpCache;
class tVykres;
class tWmsPodklad;
class tWmsVrstvy;

// Where the picture of a request lies in the plan: its top-left corner, its width and
// height in project metres and its turn (radians, counter-clockwise) about that corner.
// A picture of a grid turned against the plan (S-JTSK, UTM) covers more than its tile
// and is drawn turned and cut to the tile (Otoceny); one in WGS84 fills its tile.
struct tUmisteniObrazkuWms {
  Double x1 = 0, y1 = 0, Sirka = 0, Vyska = 0, Uhel = 0;
  Boolean Otoceny = false;
};

// One request of a tile: the trimmed server address, the text that follows it.
struct tWmsPolozkaKNacteniHodnota {
  QString Server, Pozadavek;
  tWmsPodklad* WmsPodklad = nullptr;
  tUmisteniObrazkuWms Umisteni;
};

// The requests of one drawing, per tile (column and row counters) in the order added.
class tWmsPolozkyKNacteni {
public:
  void PridejPolozku(Integer x, Integer y, const QString& aServer, const QString& aPozadavek, tWmsPodklad* aWmsPodklad,
                     const tUmisteniObrazkuWms& aUmisteni);
  // nullptr for a tile without requests.
  const std::vector<tWmsPolozkaKNacteniHodnota>* Dej(Integer x, Integer y) const;
  // Every request to the cache for background download; a background whose
  // communication is interrupted asks the cache only, for the screen and for output alike.
  void PredejPolozkyKeStazeni(tHttpCache& aCache) const;
  // Whether a request still waits in the background queue or is being downloaded.
  bool CekaNaStazeni(const tHttpCache& aCache) const;
  bool Prazdne() const { return fPolozky.empty(); }

private:
  std::map<std::pair<Integer, Integer>, std::vector<tWmsPolozkaKNacteniHodnota>> fPolozky;
};

// The coordinate system asked for: the first that every switched-on layer supports.
enum tSouradnySystemWms : uint8_t { sswNic = 1, sswEpsg4326, sswEpsg32633, sswEpsg102067, sswEpsg5514 };
tSouradnySystemWms DejSouradnySystemWms(const tWmsVrstvy& aVrstvy);

// "image/png", "image/jpeg" or empty when the server offers neither.
QString DejFormatWms(const tWmsPodklad& aPodklad);
// The switched-on layers for LAYERS: each name encoded for a URL (a blank as "+"), the
// commas between them kept.
QString DejVrstvyDoPozadavku(const QString& aNazvyVrstev);

// A tile of the plan, in project metres, tied to the earth by the drawing's GPS position.
struct tDlazdiceWms {
  Double x1, y1, x2, y2;  // x1 < x2, y1 < y2
  Integer Sirka, Vyska;   // pixels asked for
};

// The GetMap request text (starting with its separator) of a tile; empty when the
// tile cannot be asked for in that system. aUmisteni, when given, gets where the
// answer's picture lies in the plan.
QString SestavPozadavekGetMap(const tWmsPodklad& aPodklad, const QString& aVrstvy, tSouradnySystemWms aSystem,
                              const QString& aFormat, const tDlazdiceWms& aDlazdice, const tVykres& aVykres,
                              TColor aPozadi, tUmisteniObrazkuWms* aUmisteni = nullptr);
