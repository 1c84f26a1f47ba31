/*
 * Turns a WMS capabilities document into a tree of layers plus the server's title, map address,
 * formats and size limits, and stores a project's backgrounds in a stream. A background starts
 * unasked; the first call for its address or layers runs Inicializuj, which downloads the document
 * and passes it to NactiSchopnosti. fInicializovan records that an attempt was made, fPripraven
 * that it was read to the end. The chosen layers live as a comma-separated string until the tree
 * exists, then as switches on its layers.
 */
#include "web/WmsUtil.h"

#include "core/Format.h"
#include "core/Proudy.h"
#include "core/Zpravy.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "platform/CekaniSOknem.h"
#include "platform/XmlDom.h"
#include "web/HttpCache.h"

#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <QCoreApplication>

namespace {

// Layers nest far less deeply in any real document; deeper ones are damage.
constexpr int NejvetsiHloubkaVrstev = 100;

// In the order of tWmsEpsg, which indexes it. The surrounding spaces make the search match whole
// codes, so EPSG:4326 is not found in EPSG:43260.
const char* const KodyEpsg[PocetWmsEpsg] = {" EPSG:4326 ", " EPSG:5514 ", " EPSG:32633 ", " EPSG:102067 "};

// The first bytes of an answer as text for an error message; empty when they cannot be
// read as the encoding the document declares.
QString NahledOdpovedi(const QByteArray& aOdpoved) {
  QByteArray b = aOdpoved.left(500);
  // The cut at 500 bytes may split a multi-byte character. Blanking the non-ASCII bytes at the end
  // keeps such a fragment from failing the whole decoding.
  for (qsizetype i = b.size() - 1; i >= 0 && static_cast<uint8_t>(b[i]) >= 128; --i) b[i] = ' ';
  QStringDecoder dekoder(ZjistiKodovaniXml(b).toLatin1().constData(), QStringDecoder::Flag::Stateless);
  if (!dekoder.isValid()) return {};
  QString text = dekoder.decode(b);
  if (dekoder.hasError()) return {};
  while (text.endsWith(QChar(0))) text.chop(1);
  if (text.isEmpty()) return {};
  if (aOdpoved.size() > b.size()) text += QStringLiteral("...");
  return Format(QCoreApplication::translate("WmsUtil", "Odpověd WMS serveru:\r%s"), {text});
}

// Infinity and NaN are refused, but aHodnota may have been overwritten by then, so callers reset
// their values when this returns false.
bool CisloAtributu(const pugi::xml_node& aUzel, const char* aNazev, Double& aHodnota) {
  return TryStrToFloat(AtributXml(aUzel, aNazev).trimmed(), aHodnota, FormatCiselInvariantni) &&
         std::isfinite(aHodnota);
}

Integer CeleCisloNeb512(const pugi::xml_node& aKoren, const char* aCesta) {
  bool ok = false;
  const Integer v = HodnotaUzluXml(aKoren, aCesta).trimmed().toInt(&ok);
  return ok ? v : 512;
}

}  // namespace

// "1.3" gives 1.3.0 and "1.x.2" gives 1.0.2; parts after the third are ignored.
tWmsVersion tWmsVersion::Create(const QString& aVstup) {
  tWmsVersion v;
  const QStringList casti = aVstup.trimmed().split(u'.');
  for (int i = 0; i < 3 && i < casti.size(); ++i) {
    bool ok = false;
    const int32_t c = casti[i].toInt(&ok);
    if (ok) v.Verze[static_cast<size_t>(i)] = c;
  }
  return v;
}

QString tWmsVersion::AsString() const {
  if (Verze == std::array<int32_t, 3>{0, 0, 0}) return {};
  return QStringLiteral("%1.%2.%3").arg(Verze[0]).arg(Verze[1]).arg(Verze[2]);
}

// --- layers ---

tWmsVrstva* tWmsVrstvy::Items(Integer aIndex) const {
  return aIndex >= 0 && aIndex < Count() ? fVrstvy[static_cast<size_t>(aIndex)].get() : nullptr;
}

void tWmsVrstvy::Pridej(std::unique_ptr<tWmsVrstva> aVrstva) { fVrstvy.push_back(std::move(aVrstva)); }

void tWmsVrstvy::Odstran(Integer aIndex) {
  if (aIndex >= 0 && aIndex < Count()) fVrstvy.erase(fVrstvy.begin() + aIndex);
}

void tWmsVrstvy::NactiZXml(const pugi::xml_node& aZdroj, const tWmsVersion& aVersion, tWmsVrstva* aNadrazenaVrstva,
                           int aHloubka) {
  // Lists and layers read each other recursively, one level deeper each time; the bound keeps a
  // damaged document from exhausting the stack.
  if (aHloubka > NejvetsiHloubkaVrstev)
    throw EReadError(QCoreApplication::translate("WmsUtil", "Vrstvy mapového serveru jsou vnořené příliš hluboko."));
  for (const pugi::xml_node& u : aZdroj.children()) {
    if (u.type() != pugi::node_element || !JeUzelXml(u, "LAYER")) continue;
    auto v = std::make_unique<tWmsVrstva>(aNadrazenaVrstva);
    // The children store a raw pointer to this layer while it is being read. It stays valid
    // afterwards, because moving the unique_ptr into the list does not move the layer itself.
    v->NactiZXml(u, aVersion, aHloubka);
    Pridej(std::move(v));
  }
}

QString tWmsVrstvy::DejNazvyZapnutychVrstev() const {
  QStringList nazvy;
  for (const auto& v : fVrstvy) {
    const QString n = v->DejNazvyZapnutychVrstev();
    // Layers with nothing switched on are left out, so the result has no empty items between
    // commas.
    if (!n.isEmpty()) nazvy << n;
  }
  return nazvy.join(u',');
}

void tWmsVrstvy::ZapniVrstvy(const QString& aZapnoutVrstvy) {
  for (const auto& v : fVrstvy) v->ZapniVrstvy(aZapnoutVrstvy);
}

bool tWmsVrstvy::ZapnuteVrstvyPodporujiEpsg(tWmsEpsg aEpsg) const {
  return std::all_of(fVrstvy.begin(), fVrstvy.end(), [&](const auto& v) { return v->ZapnuteVrstvyPodporujiEpsg(aEpsg); });
}

// Fills one layer from its element and then its sublayers, which receive this layer as their
// parent. Newly read layers are switched on if they have a name; ZapniVrstvy replaces that with
// the actual choice.
void tWmsVrstva::NactiZXml(const pugi::xml_node& aZdroj, const tWmsVersion& aVersion, int aHloubka) {
  if (!aZdroj) return;
  fName = HodnotaUzluXml(aZdroj, "Name");
  fTitle = HodnotaUzluXml(aZdroj, "Title");
  fAbstract = HodnotaUzluXml(aZdroj, "Abstract");
  // WMS 1.3.0 renamed the element SRS to CRS.
  const char* srs = aVersion.IsVersion130Up() ? "CRS" : "SRS";
  for (const QString& t : SeznamHodnotXml(aZdroj, srs)) {
    fVyplnenoSrs = true;
    // One element may list several codes. "EPSG:4326,EPSG:5514" becomes " EPSG:4326 EPSG:5514 ",
    // in which both padded codes are found.
    QString text = (u' ' + t.toUpper() + u' ');
    text.replace(QLatin1String(",EPSG"), QLatin1String(" EPSG"));
    for (int e = 0; e < PocetWmsEpsg; ++e)
      if (text.contains(QLatin1String(KodyEpsg[e]))) fPodpora[static_cast<size_t>(e)] = true;
  }
  fZapnuto = !fName.isEmpty();
  if (const pugi::xml_node s = NajdiUzelXml(aZdroj, "ScaleHint")) {
    // The two limits are valid only as a pair; if either is missing or unreadable, both return to
    // 0.
    if (!CisloAtributu(s, "min", fScaleMin) || !CisloAtributu(s, "max", fScaleMax)) fScaleMin = fScaleMax = 0;
  }
  if (const pugi::xml_node b = NajdiUzelXml(aZdroj, "LatLonBoundingBox")) {
    tWmsLatLonBoundingBox& r = fLatLonBoundingBox;
    fLatLonBoundingBoxZadan = CisloAtributu(b, "miny", r.LatMin) && CisloAtributu(b, "maxy", r.LatMax) &&
                              CisloAtributu(b, "minx", r.LonMin) && CisloAtributu(b, "maxx", r.LonMax);
    if (!fLatLonBoundingBoxZadan) r = {};
  }
  fPodrizeneVrstvy = std::make_unique<tWmsVrstvy>();
  fPodrizeneVrstvy->NactiZXml(aZdroj, aVersion, this, aHloubka + 1);
}

// The parent pointer is not set here: aVrstva has to be constructed with this layer as its parent,
// or Podpora will not find inherited systems.
void tWmsVrstva::PridejPodrizenouVrstvu(std::unique_ptr<tWmsVrstva> aVrstva) {
  if (!fPodrizeneVrstvy) fPodrizeneVrstvy = std::make_unique<tWmsVrstvy>();
  fPodrizeneVrstvy->Pridej(std::move(aVrstva));
}

QString tWmsVrstva::DejNazvyZapnutychVrstev() const {
  // A switched-on named layer stands for its whole subtree. With "roads" on, the result is "roads"
  // whatever its children say; with it off, the children are asked and may give "major,minor".
  if (fZapnuto && !fName.isEmpty()) return fName;
  return fPodrizeneVrstvy ? fPodrizeneVrstvy->DejNazvyZapnutychVrstev() : QString();
}

void tWmsVrstva::ZapniVrstvy(const QString& aZapnoutVrstvy) {
  if (fName.isEmpty())
    fZapnuto = false;
  else
    fZapnuto = aZapnoutVrstvy == QLatin1String("*") ||
               (u',' + aZapnoutVrstvy.toUpper() + u',').contains(u',' + fName.toUpper() + u',');
  if (fPodrizeneVrstvy) fPodrizeneVrstvy->ZapniVrstvy(aZapnoutVrstvy);
}

bool tWmsVrstva::Podpora(tWmsEpsg aEpsg) const {
  // Coordinate systems are inherited in WMS, so the search climbs through the parents until one
  // lists the system.
  for (const tWmsVrstva* v = this; v; v = v->fNadrazenaVrstva)
    if (v->fPodpora[static_cast<size_t>(aEpsg)]) return true;
  return false;
}

// Follows the same rule as DejNazvyZapnutychVrstev: a switched-on layer answers for itself and its
// children are not asked. A subtree with nothing switched on answers true, so it does not block
// the others.
bool tWmsVrstva::ZapnuteVrstvyPodporujiEpsg(tWmsEpsg aEpsg) const {
  if (fZapnuto) return Podpora(aEpsg);
  return !fPodrizeneVrstvy || fPodrizeneVrstvy->ZapnuteVrstvyPodporujiEpsg(aEpsg);
}

// --- one background ---

tWmsPodklad::tWmsPodklad() = default;
tWmsPodklad::~tWmsPodklad() = default;

void tWmsPodklad::SetServer(const QString& aServer) {
  if (aServer == fServer) return;
  fServer = aServer;
  ZrusInicializaci();
}

void tWmsPodklad::SetZapnuteVrstvy(const QString& aZapnuteVrstvy) {
  if (aZapnuteVrstvy == fZapnuteVrstvy) return;
  fZapnuteVrstvy = aZapnuteVrstvy;
  // Before the tree is read the string alone is kept; NactiSchopnosti applies it later.
  if (fInicializovan) fVrstvy.ZapniVrstvy(fZapnuteVrstvy);
}

const QString& tWmsPodklad::Url() {
  Inicializuj();
  return fUrl;
}

tWmsVrstvy& tWmsPodklad::Vrstvy() {
  if (!fInicializovan) Inicializuj();
  return fVrstvy;
}

void tWmsPodklad::NastavKryti(Single aKryti) { fKryti = std::clamp(aKryti, 0.0f, 1.0f); }

// The server address and the layer choice survive, so the next initialisation can ask again and
// restore the same selection.
void tWmsPodklad::ZrusInicializaci() {
  fNazev.clear();
  fUrl.clear();
  fVrstvy.Clear();
  fInicializovan = fPripraven = fPodporaPng = fPodporaJpeg = SchopnostiVeFronte = false;
}

// "host/wms" becomes "host/wms?" and "host/wms?map=a" becomes "host/wms?map=a&", so the request
// text can be appended directly.
QString tWmsPodklad::ZakladniAdresa(const QString& aServer) {
  QString a = aServer.trimmed();
  if (!a.contains(u'?'))
    a += u'?';
  else if (!a.endsWith(u'&'))
    a += u'&';
  return a;
}

std::unique_ptr<pugi::xml_document> tWmsPodklad::Inicializuj() { return Inicializuj(HttpcAutomaticky); }

// Downloads and reads the document at most once until ZrusInicializaci. An empty address also
// counts as an attempt and returns nullptr; a missing cache is treated like a failed download.
// After a failure fPripraven stays false, and later calls return nullptr without raising again.
std::unique_ptr<pugi::xml_document> tWmsPodklad::Inicializuj(tHttpCacheZdroj aZdroj) {
  if (fInicializovan) return nullptr;
  ZrusInicializaci();
  // Whatever happens below, the server is not asked again until its address changes.
  fInicializovan = true;
  if (fServer.trimmed().isEmpty()) return nullptr;
  const QString pozadavek = QLatin1String(PozadavekGetCapabilities);
  QByteArray odpoved;
  tHttpCache* cache = HttpCacheProgramu();
  if (!cache || !cache->StahniSoubor(ZakladniAdresa(fServer), pozadavek, odpoved, aZdroj, PlatnostCacheOnline,
                                     PlatnostCacheOffline))
    throw Exception(Format(
        QCoreApplication::translate("WmsUtil", "Nepodařilo se připojit k WMS serveru a získat informace o poskytovaných mapách (požadavek: %s)."),
        {fServer + pozadavek}));
  return NactiSchopnosti(odpoved);
}

std::unique_ptr<pugi::xml_document> tWmsPodklad::InicializujSOknem() {
  std::unique_ptr<pugi::xml_document> dokument;
  CekejNaVlakno(QCoreApplication::translate("WmsUtil", "Zjišťují se informace o mapách WMS serveru %1...").arg(fServer),
                [&] { dokument = Inicializuj(HttpcAutomaticky); });
  return dokument;
}

namespace {

// The failure of aInicializace shown to the user; Storno goes on as the silent abort.
template <class F>
void SHlasenim(F aInicializace) {
  try {
    aInicializace();
  } catch (const EAbort&) {
    // Passed on ahead of the general handler, so that a cancellation is not shown as an error
    // message.
    throw;
  } catch (const Exception& e) {
    ZobrazZpravu(e.Message);
  }
}

}  // namespace

void tWmsPodklad::InicializujSHlasenim() { InicializujSHlasenim(HttpcAutomaticky); }

void tWmsPodklad::InicializujSHlasenim(tHttpCacheZdroj aZdroj) { SHlasenim([&] { Inicializuj(aZdroj); }); }

void tWmsPodklad::InicializujSOknemSHlasenim() { SHlasenim([&] { InicializujSOknem(); }); }

// Can also be called directly with a document, hence its own reset and flag. Any failure is raised
// again with the cause and the beginning of the answer, which helps when a server sends an error
// page instead of XML.
std::unique_ptr<pugi::xml_document> tWmsPodklad::NactiSchopnosti(const QByteArray& aOdpoved) {
  ZrusInicializaci();
  fInicializovan = true;
  auto dokument = std::make_unique<pugi::xml_document>();
  try {
    const pugi::xml_parse_result r = dokument->load_buffer(aOdpoved.constData(), static_cast<size_t>(aOdpoved.size()));
    if (!r) throw EReadError(QCoreApplication::translate("WmsUtil", "Odpověď serveru není platný dokument XML: %1.").arg(PopisChybyXml(r)));
    const pugi::xml_node koren = dokument->document_element();
    if (!koren) throw EReadError(QCoreApplication::translate("WmsUtil", "Dokument nemá kořenový prvek."));
    fNazev = HodnotaUzluXml(koren, "Service\\Title");
    fUrl = AtributXml(NajdiUzelXml(koren, "Capability\\Request\\GetMap\\DcpType\\Http\\Get\\OnlineResource"), "href");
    const QString verze = AtributXml(koren, "version");
    // A document without a version is read as 1.1.1. This has to be settled before the layers,
    // which choose between SRS and CRS by it.
    fVersion = tWmsVersion::Create(verze.isNull() ? QStringLiteral("1.1.1") : verze);
    fMaxWidth = CeleCisloNeb512(koren, "Service\\MaxWidth");
    fMaxHeight = CeleCisloNeb512(koren, "Service\\MaxHeight");
    fVrstvy.Clear();
    fVrstvy.NactiZXml(NajdiUzelXml(koren, "Capability"), fVersion, nullptr);
    // Replaces the state left by reading, where all named layers are on, with the stored choice.
    fVrstvy.ZapniVrstvy(fZapnuteVrstvy);
    for (const QString& f : SeznamHodnotXml(NajdiUzelXml(koren, "Capability\\Request\\GetMap"), "Format")) {
      const QString t = f.trimmed().toUpper();
      if (t == QLatin1String("IMAGE/PNG")) fPodporaPng = true;
      if (t == QLatin1String("IMAGE/JPEG")) fPodporaJpeg = true;
    }
    for (const QString& f : SeznamHodnotXml(NajdiUzelXml(koren, "Capability\\Exception"), "Format"))
      if (f.trimmed().toUpper() == QLatin1String("INIMAGE")) fPodporaExceptionInImage = true;
    // Set last, so it is true only if nothing above raised.
    fPripraven = true;
  } catch (const Exception& e) {
    // Layers read before the error are dropped, so no partial tree is offered.
    fVrstvy.Clear();
    throw Exception(Format(QCoreApplication::translate("WmsUtil", "Chyba \"%0:s\" při zpracování informací o mapách.\r\r%1:s"),
                           {e.Message, NahledOdpovedi(aOdpoved)}));
  }
  return dokument;
}

void tWmsPodklad::Put(TStream& s) const {
  ZapisString(s, fServer);
  ZapisString(s, fNazev);
  // Once the tree is read its switches are the current choice, since NastavZapnuto changes them
  // without touching the string. Otherwise the string is written back, so an unreachable server
  // does not lose the user's selection.
  ZapisString(s, fInicializovan && fPripraven ? fVrstvy.DejNazvyZapnutychVrstev() : fZapnuteVrstvy);
  s.WriteValue<Boolean>(Zobrazovat2D);
  s.WriteValue<Double>(PlatnostCacheOnline);
  s.WriteValue<Double>(PlatnostCacheOffline);
  s.WriteValue<Byte>(FormatDat);
  s.WriteValue<Boolean>(OpravaProporcionality);
  s.WriteValue<Integer>(Jas);
  s.WriteValue<Single>(fKryti);
}

void tWmsPodklad::Get(TStream& s) {
  // Has to come before the strings are read, because it clears fNazev. It also resets
  // fInicializovan, so SetZapnuteVrstvy merely stores its text.
  ZrusInicializaci();
  fServer = NactiString(s);
  fNazev = NactiString(s);
  SetZapnuteVrstvy(NactiString(s));
  Zobrazovat2D = s.ReadValue<Byte>() != 0;
  PlatnostCacheOnline = s.ReadFinite<Double>();
  PlatnostCacheOffline = s.ReadFinite<Double>();
  const Byte f = s.ReadValue<Byte>();
  // A byte above WmsJpeg falls back to automatic instead of becoming an invalid enum value.
  FormatDat = f <= WmsJpeg ? static_cast<tWmsFormatDat>(f) : WmsAutomaticky;
  OpravaProporcionality = s.ReadValue<Byte>() != 0;
  // Brightness is present only in files newer than version 4600 and opacity only in those newer
  // than 6230. The defaults are set first so that older files do not keep values from earlier use
  // of the object.
  Jas = 0;
  fKryti = 1;
  if (s.VerzeSouboru() > 4600) Jas = std::clamp<Integer>(s.ReadValue<Integer>(), -100, 100);
  if (s.VerzeSouboru() > 6230) NastavKryti(s.ReadFinite<Single>());
}

// --- the project's list ---

void tWmsPodklady::Put(TStream& s) {
  s.WriteValue<Boolean>(fZobrazitPodklady);
  s.WriteValue<Integer>(static_cast<Integer>(Podklady.size()));
  for (const auto& p : Podklady) p->Put(s);
}

void tWmsPodklady::Get(TStream& s) {
  Podklady.clear();
  fZobrazitPodklady = s.ReadValue<Byte>() != 0;
  const Integer n = s.ReadValue<Integer>();
  // A record holds at least its three string lengths and 19 bytes of values.
  s.OverZbyvajici(n, 3 * 4 + 19);
  for (Integer i = 0; i < n; ++i) {
    auto p = std::make_unique<tWmsPodklad>();
    // Read before it is added, so an exception leaves only complete backgrounds in the list.
    p->Get(s);
    Podklady.push_back(std::move(p));
  }
}

Boolean tWmsPodklady::JeTrebaZobrazit2D() const {
  // The common switch overrides the individual ones, and an empty list gives false.
  return fZobrazitPodklady && std::any_of(Podklady.begin(), Podklady.end(), [](const auto& p) { return p->Zobrazovat2D; });
}

std::unique_ptr<iPripojeneWms> VytvorWmsPodklady() { return std::make_unique<tWmsPodklady>(); }
