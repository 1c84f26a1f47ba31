#include "web/KresleniWms.h"

#include "canvas/Platno.h"
#include "canvas/PreruseniKresleni.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/PixelyBarvy.h"
#include "core/Uhly.h"
#include "core/Zpravy.h"
#include "elements/Vykres.h"
#include "exchange/SouradniceGps.h"
#include "exchange/SouradniceJtsk.h"
#include "platform/CekaniSOknem.h"
#include "platform/Vyjimky.h"
#include "web/HttpCache.h"
#include "web/ImgSupp.h"
#include "web/UtmWgs84.h"
#include "web/WmsCacheUtil.h"
#include "web/WmsUtil.h"

#include <QFileInfo>
#include <QRect>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <optional>
#include <QCoreApplication>

void tWmsPolozkyKNacteni::PridejPolozku(Integer x, Integer y, const QString& aServer, const QString& aPozadavek,
                                        tWmsPodklad* aWmsPodklad, const tUmisteniObrazkuWms& aUmisteni) {
  fPolozky[{x, y}].push_back({aServer, aPozadavek, aWmsPodklad, aUmisteni});
}

const std::vector<tWmsPolozkaKNacteniHodnota>* tWmsPolozkyKNacteni::Dej(Integer x, Integer y) const {
  const auto it = fPolozky.find({x, y});
  return it == fPolozky.end() ? nullptr : &it->second;
}

void tWmsPolozkyKNacteni::PredejPolozkyKeStazeni(tHttpCache& aCache) const {
  for (const auto& [dlazdice, seznam] : fPolozky)
    for (const tWmsPolozkaKNacteniHodnota& h : seznam) {
      if (h.WmsPodklad)
        aCache.ZajistiStazeniDoCache(h.Server, h.Pozadavek,
                                     h.WmsPodklad->ChybaVKomunikaci ? HttpcJenCache : HttpcAutomaticky,
                                     h.WmsPodklad->PlatnostCacheOnline, h.WmsPodklad->PlatnostCacheOffline);
      else
        aCache.ZajistiStazeniDoCache(h.Server, h.Pozadavek, HttpcAutomaticky, 14, 180);
    }
}

bool tWmsPolozkyKNacteni::CekaNaStazeni(const tHttpCache& aCache) const {
  for (const auto& [dlazdice, seznam] : fPolozky)
    for (const tWmsPolozkaKNacteniHodnota& h : seznam)
      if (aCache.CekaNaStazeni(h.Server, h.Pozadavek)) return true;
  return false;
}

tSouradnySystemWms DejSouradnySystemWms(const tWmsVrstvy& aVrstvy) {
  if (aVrstvy.ZapnuteVrstvyPodporujiEpsg(Epsg4326)) return sswEpsg4326;
  if (aVrstvy.ZapnuteVrstvyPodporujiEpsg(Epsg5514)) return sswEpsg5514;
  if (aVrstvy.ZapnuteVrstvyPodporujiEpsg(Epsg102067)) return sswEpsg102067;
  if (aVrstvy.ZapnuteVrstvyPodporujiEpsg(Epsg32633)) return sswEpsg32633;
  return sswNic;
}

QString DejFormatWms(const tWmsPodklad& aPodklad) {
  const QString png = QStringLiteral("image/png"), jpeg = QStringLiteral("image/jpeg");
  QString f = aPodklad.PodporaPng() ? png : aPodklad.PodporaJpeg() ? jpeg : QString();
  if (aPodklad.FormatDat == WmsJpeg && aPodklad.PodporaJpeg()) f = jpeg;
  if (aPodklad.FormatDat == WmsPng && aPodklad.PodporaPng()) f = png;
  return f;
}

QString DejVrstvyDoPozadavku(const QString& aNazvyVrstev) {
  QStringList nazvy = aNazvyVrstev.split(u',');
  for (QString& n : nazvy) n = QString::fromLatin1(QUrl::toPercentEncoding(n)).replace(QLatin1String("%20"), QLatin1String("+"));
  return nazvy.join(u',');
}

namespace {

QString Cislo(Double v) { return FloatToStr(v, FormatCiselInvariantni); }

// The box of a w × h rectangle centred at (cx, cy) and turned about it by aUhel.
void OtocenyObdelnik(Double cx, Double cy, Double w, Double h, Double aUhel, Double& x1, Double& y1, Double& x2,
                     Double& y2) {
  x1 = y1 = INFINITY;
  x2 = y2 = -INFINITY;
  for (const auto& [dx, dy] : {std::pair{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}) {
    Double x = cx + dx * w, y = cy + dy * h;
    OtocBodKolemStredu(cx, cy, x, y, aUhel);
    x1 = std::min(x1, x);
    y1 = std::min(y1, y);
    x2 = std::max(x2, x);
    y2 = std::max(y2, y);
  }
}

QString Rozmery(Integer aSirka, Integer aVyska, const QString& aFormat, const QString& aParametr,
                const QString& aKod) {
  return QStringLiteral("&WIDTH=%1&HEIGHT=%2&FORMAT=%3&STYLES=&%4=EPSG:%5&BBOX=")
      .arg(aSirka)
      .arg(aVyska)
      .arg(aFormat, aParametr, aKod);
}

Integer PixeluBoxu(Integer aPixeluDlazdice, Double aDelkaBoxu, Double aDelkaDlazdice) {
  return std::max<Integer>(1, static_cast<Integer>(std::nearbyint(aPixeluDlazdice * aDelkaBoxu / aDelkaDlazdice)));
}

// A point of the plan (metres east and north of the GPS position) in the grid's own
// east and north: UTM as it is, S-JTSK as EPSG:5514 gives it (both axes negated).
bool DoMrizky(tSouradnySystemWms aSystem, const tVykres& aVykres, Double x, Double y, Double& aVychod,
              Double& aSever) {
  Double sirka = 0, delka = 0;
  if (!PrevedLokalniSouradniceNaGps(aVykres.GpsPoziceSirka, aVykres.GpsPoziceDelka, x, y, sirka, delka)) return false;
  if (aSystem == sswEpsg32633) {
    tUtmPoloha utm;
    if (!tWgs84Poloha{sirka, delka}.PrevedNaUtm(utm)) return false;
    aVychod = utm.X;
    aSever = utm.Y;
    return true;
  }
  tBod b{};
  if (!PrevedWgs84NaJtsk(sirka, delka, b)) return false;
  aVychod = -b.xx;
  aSever = -b.yy;
  return true;
}

// Where the picture of the grid's box (east aE1..aE2, north aN1..aN2) lies in the plan.
// Over a tile the grid is the plan turned and scaled: the map is taken from the grid
// positions of the tile's centre and of two points a tile away from it, then inverted.
// The tile itself, unturned, where the grid cannot be reached.
tUmisteniObrazkuWms UmisteniVMrizce(tSouradnySystemWms aSystem, const tDlazdiceWms& d, const tVykres& aVykres,
                                    Double aE1, Double aN1, Double aE2, Double aN2) {
  const tUmisteniObrazkuWms dlazdice{d.x1, d.y2, d.x2 - d.x1, d.y2 - d.y1, 0, false};
  const Double cx = (d.x1 + d.x2) / 2, cy = (d.y1 + d.y2) / 2, krok = std::max(d.x2 - d.x1, d.y2 - d.y1);
  Double e0 = 0, n0 = 0, ex = 0, nx = 0, ey = 0, ny = 0;
  if (!DoMrizky(aSystem, aVykres, cx, cy, e0, n0) || !DoMrizky(aSystem, aVykres, cx + krok, cy, ex, nx) ||
      !DoMrizky(aSystem, aVykres, cx, cy + krok, ey, ny))
    return dlazdice;
  // The grid's change per plan metre east (a, c) and north (b, e).
  const Double a = (ex - e0) / krok, c = (nx - n0) / krok, b = (ey - e0) / krok, e = (ny - n0) / krok;
  const Double det = a * e - b * c;
  if (!std::isfinite(det) || !(det > 0)) return dlazdice;
  const auto doPlanu = [&](Double aVychod, Double aSever, Double& x, Double& y) {
    const Double dv = aVychod - e0, ds = aSever - n0;
    x = cx + (e * dv - b * ds) / det;
    y = cy + (a * ds - c * dv) / det;
  };
  Double x1 = 0, y1 = 0, xp = 0, yp = 0, xd = 0, yd = 0;
  doPlanu(aE1, aN2, x1, y1);  // the picture's top-left corner
  doPlanu(aE2, aN2, xp, yp);  // top-right
  doPlanu(aE1, aN1, xd, yd);  // bottom-left
  return {x1, y1, std::hypot(xp - x1, yp - y1), std::hypot(xd - x1, yd - y1), std::atan2(yp - y1, xp - x1), true};
}

}  // namespace

QString SestavPozadavekGetMap(const tWmsPodklad& aPodklad, const QString& aVrstvy, tSouradnySystemWms aSystem,
                              const QString& aFormat, const tDlazdiceWms& d, const tVykres& aVykres, TColor aPozadi,
                              tUmisteniObrazkuWms* aUmisteni) {
  if (aSystem == sswNic) return {};
  const QString server = aPodklad.Server().trimmed();
  QString p = !server.contains(u'?') ? QStringLiteral("?") : server.endsWith(u'&') ? QString() : QStringLiteral("&");
  p += QStringLiteral("SERVICE=WMS&VERSION=") + aPodklad.Version().AsString() + QStringLiteral("&REQUEST=GetMap&LAYERS=") +
       aVrstvy;
  const bool v130 = aPodklad.Version().IsVersion130Up();
  const QString parametr = v130 ? QStringLiteral("CRS") : QStringLiteral("SRS");
  const Double gpsS = aVykres.GpsPoziceSirka, gpsD = aVykres.GpsPoziceDelka;
  const Double tw = d.x2 - d.x1, th = d.y2 - d.y1;
  Double stredSirka = 0, stredDelka = 0;
  PrevedLokalniSouradniceNaGps(gpsS, gpsD, (d.x1 + d.x2) / 2, (d.y1 + d.y2) / 2, stredSirka, stredDelka);
  switch (aSystem) {
    case sswEpsg4326: {
      Double sirkaA = 0, delkaA = 0, sirkaB = 0, delkaB = 0;
      PrevedLokalniSouradniceNaGps(gpsS, gpsD, d.x1, d.y2, sirkaA, delkaA);
      PrevedLokalniSouradniceNaGps(gpsS, gpsD, d.x2, d.y1, sirkaB, delkaB);
      p += Rozmery(d.Sirka, d.Vyska, aFormat, parametr, QStringLiteral("4326"));
      const QStringList box = v130 ? QStringList{Cislo(sirkaB), Cislo(delkaA), Cislo(sirkaA), Cislo(delkaB)}
                                   : QStringList{Cislo(delkaA), Cislo(sirkaB), Cislo(delkaB), Cislo(sirkaA)};
      p += box.join(u',');
      if (aUmisteni) *aUmisteni = {d.x1, d.y2, tw, th, 0, false};
      break;
    }
    case sswEpsg32633: {
      const tWgs84Poloha stred{stredSirka, stredDelka};
      tUtmPoloha utm;
      if (!stred.PrevedNaUtm(utm)) return {};
      Double x1, y1, x2, y2;
      OtocenyObdelnik(utm.X, utm.Y, tw, th, stred.DejKonvergenciUtm(), x1, y1, x2, y2);
      p += Rozmery(PixeluBoxu(d.Sirka, x2 - x1, tw), PixeluBoxu(d.Vyska, y2 - y1, th), aFormat, parametr,
                   QStringLiteral("32633"));
      p += QStringList{Cislo(x1), Cislo(y1), Cislo(x2), Cislo(y2)}.join(u',');
      if (aUmisteni) *aUmisteni = UmisteniVMrizce(aSystem, d, aVykres, x1, y1, x2, y2);
      break;
    }
    case sswEpsg102067:
    case sswEpsg5514: {
      // A failed conversion still asks, as the grid's own origin.
      tBod b{};
      PrevedWgs84NaJtsk(stredSirka, stredDelka, b);
      Double x1, y1, x2, y2;
      OtocenyObdelnik(b.xx, b.yy, tw, th, DejKonvergenciJtsk(b), x1, y1, x2, y2);
      p += Rozmery(PixeluBoxu(d.Sirka, x2 - x1, tw), PixeluBoxu(d.Vyska, y2 - y1, th), aFormat, parametr,
                   aSystem == sswEpsg5514 ? QStringLiteral("5514") : QStringLiteral("102067"));
      p += QStringList{Cislo(-x2), Cislo(-y2), Cislo(-x1), Cislo(-y1)}.join(u',');
      if (aUmisteni) *aUmisteni = UmisteniVMrizce(aSystem, d, aVykres, -x2, -y2, -x1, -y1);
      break;
    }
    case sswNic:
      return {};
  }
  if (aPodklad.PodporaExceptionInImage()) p += QStringLiteral("&EXCEPTIONS=INIMAGE");
  p += QStringLiteral("&TRANSPARENT=true&BGCOLOR=0x") +
       QStringLiteral("%1").arg(ProhodRB(static_cast<uint32_t>(aPozadi)) & 0xFFFFFF, 6, 16, QChar(u'0')).toUpper();
  return p;
}

namespace {

// What one drawing keeps per background.
struct tPodkladVKresleni {
  tSouradnySystemWms System = sswNic;
  bool SystemZjisten = false;
  std::optional<tTabulkaUrovni> Jas;
};

// The background's capabilities for this drawing. A window's drawing does not wait for
// the network: from the cache when there, else handed to the background downloads (a
// later drawing takes them); a request that ended without an answer is told as any
// failure. An output (aCekat) waits for them in a window with Storno.
bool MaSchopnosti(tHttpCache& aCache, tWmsPodklad& p, bool aCekat) {
  if (p.Inicializovan()) return true;
  if (aCekat) {
    p.InicializujSOknemSHlasenim();
    return true;
  }
  const QString server = tWmsPodklad::ZakladniAdresa(p.Server()), pozadavek = QLatin1String(PozadavekGetCapabilities);
  if (!p.Server().trimmed().isEmpty() && aCache.CekaNaStazeni(server, pozadavek)) return false;
  if (!p.Server().trimmed().isEmpty() && !p.SchopnostiVeFronte) {
    tHttpCache::OdstranPrestarlySouborCache(aCache.CestaNaPolozku(server, pozadavek), p.PlatnostCacheOnline);
    if (!QFileInfo::exists(aCache.CestaNaPolozku(server, pozadavek))) {
      aCache.ZajistiStazeniDoCache(server, pozadavek, HttpcAutomaticky, p.PlatnostCacheOnline, p.PlatnostCacheOffline);
      p.SchopnostiVeFronte = true;
      return false;
    }
  }
  p.InicializujSHlasenim(HttpcJenCacheBezKontrolyStari);
  return true;
}

// A message box opened in the middle of a drawing would stop it, as the key or click that
// closes the box counts as the user's wish to stop, and the map would stay unfinished with
// nothing to draw it again: the message shows once the drawing is done.
void OznamPoKresleni(const QString& aText) {
  QCoreApplication* aplikace = QCoreApplication::instance();
  if (!aplikace) return ZobrazZpravu(aText);
  QMetaObject::invokeMethod(aplikace, [aText] { ZobrazZpravu(aText); }, Qt::QueuedConnection);
}

QImage ObrazekDlazdice(tHttpCache& aCache, const tWmsPolozkaKNacteniHodnota& h) {
  const QString klic = h.Server + h.Pozadavek;
  QImage obraz = WmsCache().DejPolozku(klic);
  if (!obraz.isNull()) return obraz;
  // A tile still on its way is drawn by the drawing after it arrives.
  if (aCache.CekaNaStazeni(h.Server, h.Pozadavek)) return {};
  tWmsPodklad& podklad = *h.WmsPodklad;
  QByteArray data;
  if (!aCache.StahniSoubor(h.Server, h.Pozadavek, data, HttpcJenCacheBezKontrolyStari, podklad.PlatnostCacheOnline,
                           podklad.PlatnostCacheOffline)) {
    if (!podklad.ChybaVKomunikaci) {
      podklad.ChybaVKomunikaci = true;
      OznamPoKresleni(Format(QCoreApplication::translate("KresleniWms", "Při komunikaci s WMS serverem došlo k chybě. Další části mapy z tohoto serveru "
                                         "nebudou stahovány, dokud komunikaci znovu nepovolíte (příkazem Projekt, "
                                         "Webová mapová služba).\r\rPodrobnosti:\rServer: %0:s\r\rPožadavek: %1:s"),
                          {h.Server, klic}));
    }
    return {};
  }
  // An answer that is no picture, or a damaged one, leaves the tile empty.
  try {
    Integer w = 0, v = 0;
    QString format;
    NactiObrazekDleSignatury(data, obraz, 0, 0, w, v, format);
  } catch (...) {
    return {};
  }
  if (!obraz.isNull()) WmsCache().ZkusPridatPolozku(klic, obraz);
  return obraz;
}

// The tiles an output could not get, by their full addresses, told in one message.
void HlasChybejiciDlazdice(const QStringList& aAdresy) {
  constexpr qsizetype Vypsat = 5;
  QString text = Format(QCoreApplication::translate("KresleniWms", "Tyto části mapy se z WMS serveru nepodařilo získat, ve výstupu chybí:\r\r%s"),
                        {aAdresy.first(std::min(Vypsat, aAdresy.size())).join(QStringLiteral("\r\r"))});
  if (aAdresy.size() > Vypsat)
    text += QStringLiteral("\r\r") + Format(QCoreApplication::translate("KresleniWms", "Dalších chybějících částí mapy: %d."),
                                            {static_cast<Integer>(aAdresy.size() - Vypsat)});
  ZobrazZpravu(text);
}

// An output is drawn in parts (tiles of the page, sheets, print areas), each of which
// draws its own map: the tiles they could not get wait here and are told together when
// the output has ended, and meanwhile are not asked for again.
QStringList& ChybejiciDlazdiceVystupu() {
  static QStringList adresy;
  return adresy;
}
int CekajiciVystupy = 0;

void HlasChybejiciDlazdicePoVystupu() {
  QTimer::singleShot(CekajiciVystupy > 0 ? 100 : 0, QCoreApplication::instance(), [] {
    if (CekajiciVystupy > 0) return HlasChybejiciDlazdicePoVystupu();
    QStringList adresy;
    adresy.swap(ChybejiciDlazdiceVystupu());
    if (!adresy.isEmpty()) HlasChybejiciDlazdice(adresy);
  });
}

void PridejChybejiciDlazdici(const QString& aAdresa) {
  QStringList& adresy = ChybejiciDlazdiceVystupu();
  if (adresy.isEmpty()) HlasChybejiciDlazdicePoVystupu();
  if (!adresy.contains(aAdresa)) adresy << aAdresa;
}

// An output waits until every request of its tiles has been processed; Storno stops the
// output.
void PockejNaDlazdice(const tHttpCache& aCache, const tWmsPolozkyKNacteni& aFronta) {
  if (!aFronta.CekaNaStazeni(aCache)) return;
  struct tCekani {
    tCekani() { ++CekajiciVystupy; }
    ~tCekani() { --CekajiciVystupy; }
  } cekaniVystupu;
  tCekaniSOknem cekani(QCoreApplication::translate("KresleniWms", "Stahují se mapy z WMS serverů..."));
  QTimer kontrola;
  QObject::connect(&kontrola, &QTimer::timeout, [&] {
    if (!aFronta.CekaNaStazeni(aCache)) cekani.Skonci();
  });
  kontrola.start(20);
  if (!cekani.Cekej()) Abort();
}

// An output takes a tile that did not come as missing, without the window's message
// that stops the downloads.
bool MaOdpoved(const tHttpCache& aCache, const tWmsPolozkaKNacteniHodnota& h) {
  return !WmsCache().DejPolozku(h.Server + h.Pozadavek).isNull() ||
         QFileInfo::exists(aCache.CestaNaPolozku(h.Server, h.Pozadavek));
}

}  // namespace

void tWmsPodklady::KresliWmsPodklady(tPlatno& Kde, const tVykres& aVykres, const QRect& Rect,
                                     const uint64_t* aZnackaPreruseni, Boolean& Prerusil) {
  tHttpCache* cache = HttpCacheProgramu();
  const Integer wp = Rect.right() - Rect.left() + 1, hp = Rect.bottom() - Rect.top() + 1;
  if (!cache || Podklady.empty() || !aVykres.JeGpsPoziceZadana() || wp <= 0 || hp <= 0 || !Kde.UniCanvas) return;
  Double x1, y1, x2, y2;
  Kde.TransPrjXy(Rect.left(), Rect.top(), x1, y1);
  Kde.TransPrjXy(Rect.right() + 1, Rect.bottom() + 1, x2, y2);
  const Double w = x2 - x1, h = y1 - y2;
  // An output is drawn once: it waits for its map.
  const bool vystup = Kde.Tisk;
  Double f = 1;
  if (vystup) f = std::max(1.0, std::abs(Kde.dpiX / static_cast<Double>(std::clamp(Konfigurace().TiskWmsRozliseni, 50, 800))));

  std::vector<tWmsPodklad*> kreslene;
  Integer tileW = 512, tileH = 512;
  for (const auto& p : Podklady) {
    if (!p->Zobrazovat2D || !MaSchopnosti(*cache, *p, vystup)) continue;
    if (p->MaxWidth() > 0) tileW = std::min(tileW, p->MaxWidth());
    if (p->MaxHeight() > 0) tileH = std::min(tileH, p->MaxHeight());
    kreslene.push_back(p.get());
  }
  const Double tw = tileW * w / wp * f, th = tileH * h / hp * f;
  if (kreslene.empty() || !(tw > 0) || !(th > 0)) return;
  const Integer prvniRadek = static_cast<Integer>(std::floor(y2 / th));
  const Integer prvniSloupec = static_cast<Integer>(std::floor(x1 / tw));
  const auto prerusit = [&] { return aZnackaPreruseni && ZjistiPreruseniKresleni(*aZnackaPreruseni, Prerusil); };
  // Both passes walk the same tiles, row by row.
  const auto proDlazdice = [&](auto aTelo) {
    for (Integer r = prvniRadek; th * r < y1; ++r)
      for (Integer c = prvniSloupec; tw * c < x2; ++c) {
        aTelo(tDlazdiceWms{tw * c, th * r, tw * (c + 1), th * (r + 1), tileW, tileH}, c - prvniSloupec, r - prvniRadek);
        if (prerusit()) return false;
      }
    return true;
  };

  std::map<tWmsPodklad*, tPodkladVKresleni> stav;
  tWmsPolozkyKNacteni fronta;
  const bool hotovo = proDlazdice([&](const tDlazdiceWms& d, Integer sx, Integer sy) {
    for (tWmsPodklad* p : kreslene) {
      const QString vrstvy = p->Vrstvy().DejNazvyZapnutychVrstev();
      if (vrstvy.isEmpty()) continue;
      tPodkladVKresleni& s = stav[p];
      if (!s.SystemZjisten) {
        s.System = DejSouradnySystemWms(p->Vrstvy());
        s.SystemZjisten = true;
      }
      const QString format = DejFormatWms(*p);
      if (format.isEmpty()) continue;
      tUmisteniObrazkuWms umisteni;
      const QString pozadavek =
          SestavPozadavekGetMap(*p, DejVrstvyDoPozadavku(vrstvy), s.System, format, d, aVykres, Kde.Pozadi, &umisteni);
      // A tile the output could not get is not asked for again by its other parts.
      if (vystup && ChybejiciDlazdiceVystupu().contains(p->Server().trimmed() + pozadavek)) continue;
      if (!pozadavek.isEmpty()) {
        fronta.PridejPolozku(sx, sy, p->Server().trimmed(), pozadavek, p, umisteni);
      } else if (s.System == sswNic && !p->ChybaVKomunikaci) {
        p->ChybaVKomunikaci = true;
        OznamPoKresleni(Format(QCoreApplication::translate("KresleniWms", "Stažení podkladů z WMS serveru %s se nezdařilo, nebyly nalezeny žádné "
                                           "společné souřadnicové systémy."),
                            {p->Server()}));
      }
    }
  });
  if (!hotovo) return;
  fronta.PredejPolozkyKeStazeni(*cache);
  if (vystup) PockejNaDlazdice(*cache, fronta);

  tUniCanvas& platno = *Kde.UniCanvas;
  proDlazdice([&](const tDlazdiceWms& d, Integer sx, Integer sy) {
    const auto* polozky = fronta.Dej(sx, sy);
    if (!polozky) return;
    for (const tWmsPolozkaKNacteniHodnota& h : *polozky) {
      QImage obraz = vystup && !MaOdpoved(*cache, h) ? QImage() : ObrazekDlazdice(*cache, h);
      if (obraz.width() <= 0 || obraz.height() <= 0) {
        if (vystup) PridejChybejiciDlazdici(h.Server + h.Pozadavek);
        continue;
      }
      tWmsPodklad& p = *h.WmsPodklad;
      if (p.Jas != 0) {
        std::optional<tTabulkaUrovni>& tabulka = stav[&p].Jas;
        if (!tabulka) VytvorTabulkuJasu(tabulka.emplace(), p.Jas);
        PouzijTabulkuUrovni(obraz, *tabulka);
      }
      const Single puvodni = platno.OpacityMultiply(p.Kryti());
      const tUmisteniObrazkuWms& u = h.Umisteni;
      // A turned picture covers more than its tile; its neighbours draw the rest.
      if (u.Otoceny) platno.ClipSet({{d.x1, d.y1}, {d.x2, d.y1}, {d.x2, d.y2}, {d.x1, d.y2}});
      platno.DrawBitmap(obraz, u.x1, u.y1, u.Sirka, u.Vyska, u.Uhel);
      if (u.Otoceny) platno.ClipReset();
      platno.SetOpacity(puvodni);
    }
  });
}
