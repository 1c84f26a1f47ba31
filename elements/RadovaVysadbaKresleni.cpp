// The row planting on the plan: tree symbols along an avenue, the outline of a hedge or
// of climbers, the marks of single plants and the number label.
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "databanks/Dreviny.h"
#include "elements/DokumentPrvku.h"
#include "elements/ObrysVysadby.h"
#include "elements/PravidloSrafovani.h"
#include "elements/ProchazeniCar.h"
#include "elements/RadovaVysadba.h"
#include "elements/RostlinaObj.h"
#include "elements/RustDrevin.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/SymbolyRostlin.h"
#include "elements/Vykres.h"

#include <algorithm>

namespace {
// A side of the hedge: the line offset by the half width and lengthened by it at both
// ends, as plan points.
tArrayOfBod StranaZiveho(tPlatno& Kde, const tLomenaCara& c, Double ax, Double ay, Double au, Double Odsazeni,
                         Boolean Obracene, Boolean Jemne) {
  // The second side is asked for reversed, so that it runs back towards the start of the first and
  // the two can be joined into one loop.
  std::vector<tVrchol> v = OdsadCaru(c.Vrcholy.data(), c.PocetVrcholu(), c.tCary, Odsazeni, Obracene);
  // The offset is negative for one side, hence the absolute value. A 4 m line with a hedge 1 m
  // wide gives sides 5 m long, 0.5 m off the line.
  ProdluzKonceCary(v.data(), static_cast<Integer>(v.size()), std::abs(Odsazeni), true, true);
  tArrayOfBod body;
  // The closed flag is masked out so that the side is walked as an open line with two free ends,
  // which the caller joins.
  ProjdiCaru(&Kde, &body, 0, ax, ay, au, static_cast<Integer>(v.size()), v.data(), c.tCary & ~tcUzavrena, 0, false,
             Jemne, PridejUsekDoBodu);
  return body;
}
}  // namespace

void tRadovaVysadba::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (!Kde.UniCanvas) return;
  iDokumentPrvku* pr = DokumentPrvku(Kde);
  Boolean obrys = true;
  SmallInt kategorie = 0;
  const tDrevina* d = PripravPeroDreviny(Kde, obrys, kategorie, true);
  // Without a plant nothing is drawn, neither the label nor the selection.
  if (!d) return;
  tUniCanvas& uc = *Kde.UniCanvas;

  Single vyska = 0, sirka = 0;
  SpoctiRozmery(*d, r->Vek, r->Vyska, r->Sirka, r->OmezenaVyska, r->KoeficientRustu, pr, vyska, sirka);
  // The limit can only narrow a clipped hedge: 80 cm cuts a computed 1.8 m to 0.8 m, but leaves
  // 0.6 m as it is. It needs the size computed just above.
  if (Typ == 3 && OmezSirka > 0) sirka = std::min<Single>(sirka, OmezSirka / 100.0F);
  const Boolean jemne = pr ? (Sel ? pr->DejVykres().NLQ_Tahne : pr->DejVykres().NLQ_Pudorys) : true;
  const Double uhel = Uhel + au;
  const Double spon = Spon / 100.0;

  if (Typ == 1) {
    // A negative mark is raised to 0 first, because cast to Word it would turn into a large
    // number.
    for (const tBod& b : DejPozice(ax, ay, uhel, spon))
      KresliSymbolRostliny(this, static_cast<Word>(std::max<SmallInt>(r->Znacka, 0)), Kde, b.xx, b.yy, sirka, d,
                           kategorie, obrys, jemne, Sel, Srafovani.get());
  } else if (PocetCar() > 0 && DejLomenouCaru(0).PocetVrcholu() >= 2) {
    // The plain outline is also used while selected and at small scales, where 0.3 m comes out
    // shorter than 5 on the canvas.
    const Boolean jednoduse = JednoduchyObrys || (pr && pr->DejVykres().SkupinyJednoduse) || Sel ||
                              Kde.TransMonXDouble(0.3) < 5;
    // Climbers get a fixed strip 0.08 m wide, 0.04 m to each side of the line, whatever the
    // plant's own width.
    KresliObrysZiveho(Kde, ax, ay, uhel, Typ == 4 ? 0.08 : sirka, jednoduse, d->Cha.Typ, jemne);
    // The range check lets 0 and values outside 1 to 6 draw no marks.
    if (JednotliveRostliny >= 1 && JednotliveRostliny <= 6)
      for (const tBod& b : DejPozice(ax, ay, uhel, spon)) KresliZnackuJednotliveRostliny(Kde, b.xx, b.yy, JednotliveRostliny);
  }

  const tBod prvni = PosunKoty();
  KresliCislo(Kde, kategorie, ax, ay, ax + prvni.xx, ay + prvni.yy, uhel, false);

  if (Sel) {
    // KresliObrysZiveho leaves the pen dashed for a selected hedge, so it is set back before the
    // line itself is drawn.
    uc.XXPen.SetStyle(psSolid);
    KresliCary(Kde, ax, ay, au);
    tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
  }
}

void tRadovaVysadba::KresliObrysZiveho(tPlatno& Kde, Double ax, Double ay, Double au, Double Sirka, Boolean Jednoduse,
                                       Integer TypListu, Boolean Jemne) {
  const tLomenaCara& c = DejLomenouCaru(0);
  tObrysVysadby o(&Kde, Jednoduse ? tObrysVysadby::obRovne : tObrysVysadby::obMotiv, 0.5, Typ != 3);
  if (Typ == 4)
    o.NastavMotiv(MotivPnouciho.data(), static_cast<Integer>(MotivPnouciho.size()) - 1);
  else if (TypListu == 0)
    o.NastavMotiv(MotivJehlicnateho.data(), static_cast<Integer>(MotivJehlicnateho.size()) - 1);
  else
    o.NastavMotiv(MotivListnateho.data(), static_cast<Integer>(MotivListnateho.size()) - 1);

  const tArrayOfBod strana1 = StranaZiveho(Kde, c, ax, ay, au, Sirka / 2, false, Jemne);
  const tArrayOfBod strana2 = StranaZiveho(Kde, c, ax, ay, au, -Sirka / 2, true, Jemne);
  for (const tBod& b : strana1) o.Pokracuj(b);
  // Joins the far ends through Pokracuj, so this end carries the motif even for climbers, whose
  // second side is then added straight.
  if (!strana2.empty()) o.Pokracuj(strana2.front());
  // Climbers keep the far side straight.
  for (const tBod& b : strana2) Typ == 4 ? o.PridejRovne(b) : o.Pokracuj(b);
  if (!strana1.empty()) o.Pokracuj(strana1.front());
  o.Uzavri();

  // Hatching takes the finished points of the loop, so it has to come after Uzavri; drawing the
  // outline afterwards keeps it on top.
  SrafujPodlePravidla(Kde, *this, *Srafovani, [&] {
    Srafovani->VysrafujZadanouOblast(Kde, static_cast<Integer>(o.Body.size()), o.Body.data(), this, 0);
  });
  if (Sel) Kde.UniCanvas->XXPen.SetStyle(psDash);
  o.Kresli(Kde);
}
