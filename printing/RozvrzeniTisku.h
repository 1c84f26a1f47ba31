// A print layout: a composition in millimetres, origin in its centre and y up, printed
// on one sheet or cut over several. It owns its items (print areas and the annotations a
// layout accepts) and lives in the project's layout list, never in the plan.
//
// The layout copies by construction like any element (Klonuj): the items are copied
// with their ids, the layer set and the guide lines too. Its record in a stream is
// described once in Pole (RozvrzeniTisku.cpp); the clipboard carries that record alone.
#pragma once

#include "elements/DokumentPrvku.h"
#include "elements/PrvekPudorysu.h"
#include "printing/InfoOStrance.h"
#include "project/PrekresleniRozvrzeni.h"
#include "project/RozhraniOkna.h"
#include "project/RozvrzeniVrstvy.h"
#include "project/VodiciCary.h"
#include "resources/VrstvyViditelnost.h"

#include <QCoreApplication>
#include <QString>
#include <memory>

class tProjekt;
class tPrvky;
class tVlastnenePrvky;
class tOblastTiskuVTisku;

class tRozvrzeniTisku : public tPrvekPudorysu,
                        public iRozvrzeniTiskuList,
                        public iRozvrzeniVrstvy,
                        public iVodiciCaryRozvrzeni,
                        public iObsahOkna,
                        public iRozvrzeniPrvku {
public:
  explicit tRozvrzeniTisku(iDokumentPrvku* pr);
  tRozvrzeniTisku(const tRozvrzeniTisku& aZdroj);
  ~tRozvrzeniTisku() override;

  tProjekt* Projekt() const { return fProjekt; }

  QString Nazev = QCoreApplication::translate("RozvrzeniTisku", "Rozvržení tisku");
  tDelkaMm Sirka = 200 * JedenMm;
  tDelkaMm Vyska = 250 * JedenMm;
  Boolean TisknoutRamecek = true;
  TAlphaColor RamecekBarvaBgra = 0xFF000000;
  Boolean TisknoutHraniceA4 = true;
  Boolean ZobrazithraniceA4 = true;
  TAlphaColor HraniceA4BarvaBgra = 0xFF000000;
  tDelkaMm MinHorni = 5 * JedenMm, MinDolni = 5 * JedenMm, MinLevy = 5 * JedenMm, MinPravy = 5 * JedenMm;
  // Outer margins and the printer's margins ignored.
  Boolean AzKeKrajum = false;
  // 0 left or top, 1 centred, 2 right or bottom.
  Byte ZarovnaniX = 0, ZarovnaniY = 0;
  tDelkaMm PresahX = 5 * JedenMm, PresahY = 5 * JedenMm;
  Boolean PresahZnacky = true;
  TAlphaColor PresahZnackyBarvaBgra = 0xFFFF0000;
  // Print areas show the plan in the layout window; output always shows it.
  Boolean ZobrazitPrvkyVykresu = true;
  // Bound to the project and to this layout.
  std::unique_ptr<tVlastnenePrvky> Prvky;
  Boolean ViditelneVrstvyPouzit = false;
  tViditelnostVrstev ViditelneVrstvy;
  // Place in the project's ordered layout list.
  Integer Poradi = 0;
  // Marked in the layout manager for a batch export.
  Boolean Oznaceno = false;
  // Palette index of the manager's highlight, 255 none.
  Byte BarevneOdliseni = 255;
  tVodiciCary VodiciCary;

  tDelkaMm MinimalniSirka() const { return AzKeKrajum ? Sirka : Sirka + MinLevy + MinPravy; }
  tDelkaMm MinimalniVyska() const { return AzKeKrajum ? Vyska : Vyska + MinHorni + MinDolni; }

  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  // A layout is never the element nearest to a click.
  Double HowFar(Double ax, Double ay) override { return 1e20; }
  // The layout window draws the items; the layout itself draws nothing.
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override {}
  void Inicializace(iDokumentPrvku* pr) override;
  void Oprav(Boolean& Opravil, Boolean& Odstranil) override;
  void NahradVrstvu(Integer PuvodniVrstva, Integer NovaVrstva) override;
  void AktualizovatSeznamRostlin() override;
  void DejPouziteVlozeneDxf(QStringList& aKam) override;

  // The layout's own set when it uses one that lists any layer; else nullptr, and the
  // project's visibility decides.
  const tViditelnostVrstev* DejViditelneVrstvy() const override;
  // The print area of the largest size in the layout; the first wins a tie; none of
  // zero size.
  tOblastTiskuVTisku* DejNejvetsiOblastTisku() const;
  // Its scale denominator, 100 without one.
  Double DejMeritkoNejvetsiOblasti() const override;
  // Its angle in radians, 0 without one.
  Double DejUhelOtoceniProSeverkuRad() const override;
  void DejSouradniceRohu(Double& x1, Double& y1, Double& x2, Double& y2) const;

  // Fits the sheet to the items in the chosen directions, aMinOkraj on each side, and
  // centres them. An empty layout shows "Rozvržení tisku je prázdné." and stays.
  void PrizpusobVelikost(tDelkaMm aMinOkraj, Boolean aPrizpusobitVodorovne, Boolean aPrizpusobitSvisle);

  void KopirujDoSchranky() const;
  // False, and the layout untouched, when the clipboard holds no layout.
  Boolean VlozZeSchranky();
  // Makes the name unique among the other layouts of aNadrazenePrvky (case and accents
  // ignored): appends aTextKopie, then numbers 2 … 1000.
  void VytvorJedinecnyNazev(const tPrvky* aNadrazenePrvky, const QString& aTextKopie);

  template <class P>
  void Pole(P& p);

private:
  Double SirkaListuMm() const override { return DelkaNaMm(Sirka); }
  Double VyskaListuMm() const override { return DelkaNaMm(Vyska); }
  Boolean ZobrazitHraniceA4NaObrazovce() const override { return ZobrazithraniceA4; }
  bool PouzivaVlastniVrstvy() const override { return ViditelneVrstvyPouzit; }
  tViditelnostVrstev& VlastniViditelnostVrstev() override { return ViditelneVrstvy; }
  void OdstranVrstvuZViditelnosti(int32_t aCisloVrstvy) override;
  tVodiciCary& VodiciCaryRozvrzeni() override { return VodiciCary; }
  QString DejNazevObsahu() const override { return Nazev; }

  tProjekt* fProjekt;
};

// The layout that holds the element list, nullptr outside a layout.
tRozvrzeniTisku* RozvrzeniSeznamu(const tPrvky* aSeznam);
