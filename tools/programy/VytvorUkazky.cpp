// The example projects of the welcome screen: seven gardens of our own, drawn with the
// program's element classes and plants of the shipped databank, each with its plot,
// paths, beds, the buildings and furnishings its description names, a terrain model and
// a print layout, saved as the program saves a project and zipped with their Czech
// descriptions (Windows-1250) for the program's resource:
//   tvl_vytvor_ukazky <data folder> <Ukazky.zip>
// The plot is the ground itself: no surface lies under another, so in 3D none hides one
// or flickers against it.
#include "app/MainForm.h"
#include "app/PopisyUkazek.h"
#include "app/ZobrazeniForm.h"
#include "constructions/Mobiliar.h"
#include "constructions/Ohrady.h"
#include "constructions/Stavby.h"
#include "constructions/TrelazHranice.h"
#include "core/ArchivZip.h"
#include "core/Proudy.h"
#include "core/Slozky.h"
#include "databanks/Drevina.h"
#include "databanks/Dreviny.h"
#include "editors/TovarnaEditoru.h"
#include "editors/TovarnaVsechPrvku.h"
#include "elements/KodyPrvku.h"
#include "elements/Komunikace.h"
#include "elements/Lomenice.h"
#include "elements/Cesta.h"
#include "elements/Plocha0.h"
#include "elements/RadovaVysadba.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/TovarnaPrvku.h"
#include "elements/Vykres.h"
#include "elements/Zahon.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "printing/OblastTiskuVTisku.h"
#include "printing/Ramec.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/PrekresleniOkno.h"
#include "project/RozhraniOkna.h"
#include "project/VlastnenePrvky.h"
#include "resources/Material.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/UseckaTerenu.h"

#include <QApplication>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct tStrom {
  const char* Nazev;
  Double X, Y;
  SmallInt Vek;
};

struct tZahonUkazky {
  std::vector<tVrchol> Obrys;
  TAlphaColor Kvety;
};

// A clipped hedge of one taxon along a line.
struct tPlotRostlin {
  const char* Nazev;
  std::vector<tVrchol> Cara;
  SmallInt SirkaCm, VyskaCm, SponCm, Vek;
};

// A house on a rectangle with a door in one wall: its side (0 north, 1 east, 2 south, 3
// west) and the distance of the door's left edge from the wall's left end, as seen
// from outside.
struct tDum {
  Double X1, Y1, X2, Y2, Vyska;
  Integer StranaDveri;
  Double DvereOd;
};

struct tZahrada {
  char Pismeno;
  Double Sirka, Delka;  // the plot, metres, centred on the origin
  std::vector<tVrchol> Cesta;
  Double SirkaCesty;
  tTypCesty TypCesty;
  Integer MaterialCesty;  // a built-in texture, 0 the path's own
  std::vector<tVrchol> Terasa;  // a paved area; empty for none
  Integer MaterialTerasy;  // a built-in texture, 0 the area's own
  std::vector<tVrchol> Jezirko;  // empty for none
  std::vector<tZahonUkazky> Zahony;
  std::vector<tStrom> Stromy;
  std::vector<tPlotRostlin> Zive;
  std::vector<tDum> Domy;
  std::vector<std::vector<tVrchol>> Oploceni;  // open lines
  std::vector<tBod> Lavicky;
  Double Sklon;  // the terrain's rise from south to north over the plot, metres
};

std::vector<tVrchol> Obdelnik(Double x1, Double y1, Double x2, Double y2) {
  // Clockwise, as the areas keep their outline.
  return {{x1, y2, 0}, {x2, y2, 0}, {x2, y1, 0}, {x1, y1, 0}};
}

// The outline of a bed edged all round, as a line that returns to its start.
std::vector<tVrchol> Lem(Double x1, Double y1, Double x2, Double y2) {
  return {{x1, y1, 0}, {x1, y2, 0}, {x2, y2, 0}, {x2, y1, 0}, {x1, y1, 0}};
}

const std::vector<tZahrada>& Zahrady() {
  static const std::vector<tZahrada> zahrady = {
      {'A',
       10, 8, {{0, -4, 0}, {0, 0.5, 0}, {2, 2, 0}, {2, 2.6, 0}}, 1.2, tcSouvisla, 0, Obdelnik(0.8, 2.6, 4.2, 4), 0, {},
       {{Obdelnik(-4.6, -3.6, -1.2, -2.2), 0xFFE05090}, {Obdelnik(1.4, -3.6, 4.6, -2.2), 0xFFF0C020}},
       {{"Malus 'Royalty'", -2.8, 1.5, 8}, {"Taxus baccata", 3.8, 1.2, 6}, {"Taxus baccata", -0.9, 3.2, 6}},
       {},
       {{-5, 4, 5, 10, 6, 2, 6.55}},
       {{{-5, -4, 0}, {-0.6, -4, 0}}, {{0.6, -4, 0}, {5, -4, 0}}},
       {},
       0.3},
      {'B',
       20, 16, {{-9, -4.5, 0}, {-9, 6, 0}, {8, 6, 0}}, 1.5, tcSouvisla, 3, Obdelnik(-9.5, -7.8, -4.5, -4.5), 0, {},
       {{Obdelnik(-3, -7.5, 8, -5.5), 0xFFD03030}, {Obdelnik(5, -3, 9, 3), 0xFFA060E0}},
       {{"Acer campestre", -6, 2, 15}, {"Betula pendula", 2, 3, 12}, {"Malus domestica", 7, -1, 10},
        {"Prunus domestica", 4, -2, 10}, {"Prunus cerasus", 7.5, 3.5, 8}},
       {},
       {{-10, -14, 2, -8, 6, 0, 7.55}},
       {},
       {},
       0.5},
      {'C',
       18, 14, {{-4.2, -3.2, 0}, {-1.5, -1.5, 0}, {2.5, -0.8, 0}}, 1.0, tcSlapakyNepravidelne, 0,
       Obdelnik(-8.5, -6.8, -4, -3.5), 545,
       {{1, 4, 0}, {6, 5, 0}, {7.5, 2, 0}, {5, -1, 0}, {1.5, 0.5, 0}},
       {{Obdelnik(-1.5, 1, 0.9, 4.5), 0xFF4080F0}, {Obdelnik(6.3, -3.5, 8.5, 0.2), 0xFFF0E040}},
       {{"Betula pendula", -5, 4, 12}, {"Acer platanoides 'Globosum'", 3, -4, 10}, {"Cornus alba 'Sibirica'", 8, 5, 5}},
       {},
       {{-9, -13, -3, -7, 5, 0, 2.55}},
       {},
       {},
       0.2},
      {'D',
       16, 20, {{-6, -9, 0}, {0, -2, 0}, {5, 6, 0}}, 1.2, tcSouvisla, 0, Obdelnik(2, 6.5, 7.5, 9.5), 0, {},
       {{Obdelnik(-7, -4, -2.8, -1), 0xFFF08020}, {Obdelnik(1, -8, 6, -5), 0xFFE0E0FF}},
       {{"Pinus mugo 'Gnom'", -5, -2.5, 8}, {"Juniperus communis 'Hibernica'", -3.5, 1, 8},
        {"Carpinus betulus 'Fastigiata'", -6.5, 8, 12}, {"Carpinus betulus 'Fastigiata'", -3.5, 8.5, 12}},
       {},
       {},
       {},
       {{4.7, 8.8}},
       3.0},
      {'E',
       16, 16, {{0, -8, 0}, {0, -2, 0}}, 1.6, tcSouvisla, 0, Obdelnik(-2, -2, 2, 2), 0, {},
       {{Obdelnik(-7, 3, -2.5, 7), 0xFFFF60A0}, {Obdelnik(2.5, 3, 7, 7), 0xFF8060FF},
        {Obdelnik(-7, -7, -2.5, -3), 0xFFFFD040}, {Obdelnik(2.5, -7, 7, -3), 0xFFFFFFFF}},
       {{"Magnolia kobus", -5, 0, 15}},
       {{"Buxus sempervirens", Lem(-7.2, 2.8, -2.3, 7.2), 25, 40, 25, 6},
        {"Buxus sempervirens", Lem(2.3, 2.8, 7.2, 7.2), 25, 40, 25, 6},
        {"Buxus sempervirens", Lem(-7.2, -7.2, -2.3, -2.8), 25, 40, 25, 6},
        {"Buxus sempervirens", Lem(2.3, -7.2, 7.2, -2.8), 25, 40, 25, 6}},
       {},
       {},
       {},
       0.2},
      {'F',
       14, 24, {{0, -11, 0}, {0, 11, 0}}, 1.0, tcSouvisla, 0, Obdelnik(3, 8, 6.5, 11.5), 0, {},
       {{Obdelnik(-6, -10, -1, -6), 0xFF60C040}, {Obdelnik(-6, -5, -1, -1), 0xFFE04040},
        {Obdelnik(-6, 0, -1, 4), 0xFFF0F060}},
       {{"Prunus avium", 4, -8, 12}, {"Malus domestica", 4, -2, 12}, {"Juglans regia", 3.5, 4, 15}},
       {{"Thuja occidentalis 'Smaragd'", {{-6.6, -11.6, 0}, {-6.6, 11.6, 0}}, 60, 180, 50, 6}},
       {},
       {},
       {},
       0.4},
      {'G',
       24, 18, {{-11, -8, 0}, {-4, -2, 0}, {3, 0, 0}, {5, 4.5, 0}, {6, 4.5, 0}}, 0.9, tcSouvisla, 0, Obdelnik(6, 3, 10, 6.5), 0, {},
       {{Obdelnik(-10, 4, -4, 7), 0xFFFF8040}},
       {{"Fagus sylvatica 'Purpurea Pendula'", -9.5, 0, 15}, {"Juglans regia", 8.5, 5.5, 20},
        {"Prunus serrulata 'Kanzan'", -2, 5, 10}, {"Catalpa bignonioides 'Nana'", 3, -6, 10}},
       {},
       {{5, -8.5, 10.5, -3.5, 3.5, 0, 2.05}},
       {},
       {{8, 3.7}},
       1.0},
  };
  return zahrady;
}

SmallInt CisloRostliny(const char* aNazev) {
  const QString nazev = QString::fromUtf8(aNazev);
  for (Integer i = 0; i < Dreviny->PocetPolozekCelkem(); ++i)
    if (Dreviny->RStrom_P(i)->DejNazevVedecky() == nazev) return static_cast<SmallInt>(i);
  throw Exception(QStringLiteral("V databance rostlin chybí %1.").arg(nazev));
}

template <class T>
T& Pridej(tProjekt& p, SmallInt aKod, const std::function<void(T&)>& aNastav) {
  std::unique_ptr<tObjektTV> prvek = VytvorPrvekDleKodu(aKod, &p);
  auto* t = dynamic_cast<T*>(prvek.get());
  if (!t) throw Exception(QStringLiteral("Prvek %1 nelze vytvořit.").arg(aKod));
  aNastav(*t);
  Boolean ok = false;
  tObjektTV* vlozeny = p.PridejPrvek(*p.VsechnyPrvky, std::move(prvek), true, ok);
  if (!ok) throw Exception(QStringLiteral("Prvek %1 nelze vložit.").arg(aKod));
  vlozeny->Changed(chNovy, 0, 0);
  return *t;
}

void Obrys(tLomenice& aPrvek, const std::vector<tVrchol>& aVrcholy) {
  aPrvek.VratitVychoziTvar();
  aPrvek.DejLomenouCaru(0).Vrcholy = aVrcholy;
}

// A terrain of a grid of points 2 m apart inside the plot, rising to the north.
void PridejTeren(tProjekt& p, const tZahrada& z) {
  auto* teren = static_cast<tTeren*>(p.Teren->Pridej(std::make_unique<tTeren>(&p)));
  teren->Nazev = QStringLiteral("Modelace terénu");
  const int nx = static_cast<int>(z.Sirka / 4) + 1, ny = static_cast<int>(z.Delka / 4) + 1;
  std::vector<tBodTerenu*> body;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      auto b = std::make_unique<tBodTerenu>(&p);
      b->X = -z.Sirka / 2 + z.Sirka * i / (nx - 1);
      b->Y = -z.Delka / 2 + z.Delka * j / (ny - 1);
      b->Z = z.Sklon * j / (ny - 1) + 0.1 * ((i + j) % 2);
      b->SetIdPrvku(teren->Prvky->DejVolneIdPrvku());
      body.push_back(static_cast<tBodTerenu*>(teren->Prvky->Pridej(std::move(b))));
    }
  const auto spoj = [&](tBodTerenu* a, tBodTerenu* b) {
    auto u = std::make_unique<tUseckaTerenu>(&p);
    u->b1 = a->IdPrvku();
    u->b2 = b->IdPrvku();
    u->SetIdPrvku(teren->Prvky->DejVolneIdPrvku());
    auto* usecka = static_cast<tUseckaTerenu*>(teren->Prvky->Pridej(std::move(u)));
    a->PridejUseckuDoSeznamu(usecka->IdPrvku(), true);
    b->PridejUseckuDoSeznamu(usecka->IdPrvku(), true);
    usecka->DoplnTrojuhelniky();
  };
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      tBodTerenu* b = body[j * nx + i];
      if (i + 1 < nx) spoj(b, body[j * nx + i + 1]);
      if (j + 1 < ny) spoj(b, body[(j + 1) * nx + i]);
      if (i + 1 < nx && j + 1 < ny) spoj(b, body[(j + 1) * nx + i + 1]);
    }
}

// A sheet with the whole plot at a scale that fits it.
void PridejRozvrzeni(tProjekt& p, const tZahrada& z) {
  auto& ramec = Pridej<tRamec>(p, kpRamec, [&](tRamec& r) {
    r.Nazev = QStringLiteral("Celá zahrada");
    r.X = -z.Sirka / 2 - 1;
    r.Y = z.Delka / 2 + 1;
    r.Sirka = z.Sirka + 2;
    r.Vyska = z.Delka + 2;
  });
  auto rt = std::make_unique<tRozvrzeniTisku>(&p);
  rt->Nazev = QStringLiteral("Výkres zahrady");
  rt->Sirka = 277 * JedenMm;
  rt->Vyska = 190 * JedenMm;
  rt->SetIdPrvku(p.Rozvrzeni->DejVolneIdPrvku());
  auto* list = static_cast<tRozvrzeniTisku*>(p.Rozvrzeni->Pridej(std::move(rt)));
  auto oblast = std::make_unique<tOblastTiskuVTisku>(&p);
  oblast->CisloRamce = ramec.IdPrvku();
  oblast->TypMeritka = tmZadane;
  oblast->Meritko = tOblastTiskuVTisku::DejMaximalniMeritko(ramec.Sirka, ramec.Vyska, 250, 170, true);
  // In the middle of the sheet, where the layout's coordinates start; the area hangs
  // below its upper left corner.
  oblast->X = -ramec.Sirka * 1000 / oblast->Meritko / 2;
  oblast->Y = ramec.Vyska * 1000 / oblast->Meritko / 2;
  oblast->SetIdPrvku(list->Prvky->DejVolneIdPrvku());
  list->Prvky->Pridej(std::move(oblast));
}

QByteArray Zapis(tProjekt& p) {
  TMemoryStream s;
  ZapisProjekt(p, s);
  return QByteArray(reinterpret_cast<const char*>(s.Memory()), static_cast<qsizetype>(s.Size()));
}

// A house of two storeys: a hipped roof, windows either side of its door.
void PridejDum(tProjekt& p, const tDum& d) {
  Pridej<tStavba>(p, kpStavba, [&](tStavba& s) {
    Obrys(s, Obdelnik(d.X1, d.Y1, d.X2, d.Y2));
    s.Vyska = d.Vyska;
    s.TypStrechy = 2;
    const Integer n = static_cast<Integer>(s.DejLomenouCaru(0).Vrcholy.size());
    const tVrchol& a = s.DejLomenouCaru(0).Vrcholy[size_t(d.StranaDveri)];
    const tVrchol& b = s.DejLomenouCaru(0).Vrcholy[size_t((d.StranaDveri + 1) % n)];
    const Double delka = std::hypot(b.xx - a.xx, b.yy - a.yy);
    const auto objekt = [&](Double od, Double y, Double sirka, Double vyska) {
      auto o = std::make_unique<tObjektNaZdi>();
      o->Bod = d.StranaDveri;
      o->LevyDolniX = od, o->LevyDolniY = y, o->Sirka = sirka, o->Vyska = vyska;
      return o;
    };
    auto dvere = objekt(d.DvereOd, 0, 0.9, 2.0);
    dvere->PrickyPocetSvislych = 0;
    dvere->VyplnMaterial->SetBarva(179, 0, 0);
    dvere->PudorysZpusobOteviraniDveri = zodOtocneDvereLeve;
    s.ObjektyNaZdi.Pridej(std::move(dvere), 1);
    for (const Double od : {d.DvereOd - 2.2, d.DvereOd + 1.8})
      if (od > 0.3 && od + 1.2 < delka - 0.3) s.ObjektyNaZdi.Pridej(objekt(od, 0.9, 1.2, 1.2), 0);
  });
}

QByteArray Vytvor(TMainForm& aHlavni, const tZahrada& z, const QString& aNazev) {
  aHlavni.NovyProjekt();
  tProjekt& p = *DejStavOkna(aHlavni.SeznamOken.back())->Projekt();
  p.NazevSouboru = aNazev;
  // The plot's lawn: green on the plan, the ground of the 3D views.
  Pridej<tHranice>(p, kpHranice, [&](tHranice& h) {
    Obrys(h, Obdelnik(-z.Sirka / 2, -z.Delka / 2, z.Sirka / 2, z.Delka / 2));
    h.Srafovani->NastavPlnouBarvu(0xFF78B45Au, 0.35f);
  });
  p.Vykres->PodkladTyp = 1;
  p.Vykres->PodkladLetoMaterial->SetTextInt(117);  // lawn
  for (const tDum& d : z.Domy) PridejDum(p, d);
  if (!z.Terasa.empty())
    Pridej<tZpevnenaPlocha>(p, kpZpevnenaPlocha, [&](tZpevnenaPlocha& t) {
      Obrys(t, z.Terasa);
      if (z.MaterialTerasy) t.Material->SetTextInt(z.MaterialTerasy);
    });
  if (!z.Jezirko.empty()) Pridej<tJezirko>(p, kpJezirko, [&](tJezirko& j) { Obrys(j, z.Jezirko); });
  Pridej<tCesta>(p, kpCesta, [&](tCesta& c) {
    Obrys(c, z.Cesta);
    c.Sirka = z.SirkaCesty;
    c.Typ = z.TypCesty;
    if (z.MaterialCesty) c.Material->SetTextInt(z.MaterialCesty);
  });
  for (const tZahonUkazky& zahon : z.Zahony)
    Pridej<tZahon>(p, kpZahon, [&](tZahon& t) {
      Obrys(t, zahon.Obrys);
      t.BarvyKvetuBgra[0] = zahon.Kvety;
    });
  for (const tPlotRostlin& zivy : z.Zive)
    Pridej<tRadovaVysadba>(p, kpRadovaVysadba, [&](tRadovaVysadba& r) {
      Obrys(r, zivy.Cara);
      r.Typ = 3;
      r.OmezSirka = zivy.SirkaCm;
      r.r->OmezenaVyska = zivy.VyskaCm;
      r.Spon = zivy.SponCm;
      r.r->Rost = CisloRostliny(zivy.Nazev);
      r.r->Vek = zivy.Vek;
    });
  for (const std::vector<tVrchol>& cara : z.Oploceni) Pridej<tPlot>(p, kpPlot, [&](tPlot& o) { Obrys(o, cara); });
  for (const tBod& b : z.Lavicky)
    Pridej<tLavicka>(p, kpLavicka, [&](tLavicka& l) {
      l.X = b.xx;
      l.Y = b.yy;
    });
  for (const tStrom& s : z.Stromy)
    Pridej<tRostlina>(p, kpRostlina, [&](tRostlina& r) {
      r.r->Rost = CisloRostliny(s.Nazev);
      r.r->Vek = s.Vek;
      r.X = s.X;
      r.Y = s.Y;
    });
  PridejTeren(p, z);
  // A hillside garden shows its slope in 3D.
  p.Vykres->Teren3D = z.Sklon > 1;
  PridejRozvrzeni(p, z);
  const QByteArray prvni = Zapis(p);
  p.SetZmeneno(false);
  // Shipped as the program saves the opened project: reading derives what drawing the
  // elements did not (plant counts of the beds, the terrain's triangles).
  aHlavni.FileOpen0({}, false, prvni);
  tProjekt& otevreny = *DejStavOkna(aHlavni.AktivniOkno())->Projekt();
  // The whole garden in the plan window.
  if (auto* plan = dynamic_cast<TZobrazeniForm*>(aHlavni.AktivniOkno())) plan->NastavMeritko(250);
  otevreny.NazevSouboru = aNazev;
  const QByteArray bajty = Zapis(otevreny);
  otevreny.SetZmeneno(false);
  return bajty;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication aplikace(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data folder> <Ukazky.zip>\n", argv[0]);
    return 2;
  }
  try {
    SlozkaDat = QString::fromLocal8Bit(argv[1]) + u'/';
    SlozkaTextur = SlozkaDat;
    NastavTovarnuPrvku(&TovarnaVsechPrvku());
    NastavTovarnuEditoruPrvku(&TovarnaVsechEditoru());
    Dreviny = std::make_unique<tDreviny>(SlozkaDat + QStringLiteral("Dreviny.dat"));
    TMainForm hlavni;
    std::vector<std::pair<QString, QByteArray>> polozky;
    for (const tZahrada& z : Zahrady()) {
      const QString nazev = QStringLiteral("Ukázka %1").arg(QLatin1Char(z.Pismeno));
      polozky.emplace_back(nazev + QStringLiteral(".prj"), Vytvor(hlavni, z, nazev));
      for (const tPopisUkazky& popis : PopisyUkazek)
        if (popis.Pismeno == z.Pismeno)
          polozky.emplace_back(nazev + QStringLiteral(".txt"), PrevedNa1250(QString::fromUtf8(popis.Popis)));
    }
    ZapisArchivZip(QString::fromLocal8Bit(argv[2]), polozky);
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.Message.toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
