// The project document: its element lists, layers, selection and drawing settings.
#pragma once

#include "core/Typy.h"
#include "project/ProjektStiny.h"
// --- guide lines and snapping ---
#include "elements/DokumentPrvku.h"
#include "elements/Prichytavani.h"
#include "project/VodiciCary.h"
// --- end of guide lines and snapping ---

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>
#include <QCoreApplication>

class tVykres;
class iVyskaTerenu;
class tParAxonometrieObj;
class tParPerspektivaObj;
class tVrstvySeznam;
class tVrstvaObj;
class tPrvky;
class tPrvkyOptimalizovane;
class tVlastnenePrvky;
class tVyber;
class tObjektTV;
class tCaryKategoriiObj;
class tSadHodnotyObj;
class tPrichytavani;
class tMaterial;
class tRastrObj;
class tProjektSlozky;
class tCislovaniRostlin;
class tCislaRostlin;
class tRostlinaObj;
class tInventarizaceNastaveni;
class tOznaceniZavlah;
class tPodkladyProRozpocet_Nastaveni;
class tPrehledKveteni_Nastaveni;
class tSeznamPrvku_Nastaveni;
class tLegenda;
class tRostlinyFiltr;
class tSpendlikyProjektu;
class tDefiniceVlastnichTextur;
class iPripojeneDxf;
class iPripojeneWms;
class tDrevinyMale;
class tUndoZaznam;
class tUndoZaznamy;
struct tSlunce;
class tOkno;
class iZobrazeniOkna;
class iPomocneOknoProjektu;
class tPlatno;
class tViditelnostVrstev;
class QRect;
class TStream;
struct tPravidelnyTvar;
enum tCastiObrazu : Byte;
enum tZobrazovanyObsah : Byte;

// How ZarovnaniPrvkuNavzajem aligns: edges left, right, centres horizontally, top,
// bottom, centres vertically.
enum tZpusobZarovnani : Byte {
  zzZarovnaniDoleva, zzZarovnaniDoprava, zzZarovnaniVodorovneNaStred, zzZarovnaniNahoru, zzZarovnaniDolu,
  zzZarovnaniSvisleNaStred
};

// Answers of the save-before-close question, as the platform's dialog results.
constexpr Integer idUlozit = 6;
constexpr Integer idNeukladat = 7;
constexpr Integer idStorno = 2;

class tProjekt : public TObject, public iDokumentPrvku {
  Q_DECLARE_TR_FUNCTIONS(tProjekt)
public:
  tProjekt();
  // Frees the elements of its three lists and deletes its autosave file.
  ~tProjekt() override;
  tProjekt(const tProjekt&) = delete;
  tProjekt& operator=(const tProjekt&) = delete;

  // The full name of the project file, or the provisional name of a new project.
  QString NazevSouboru;
  // The name stored inside the file.
  QString NazevSouboruPuvodni;
  // Opened from or saved to a named file; otherwise saving asks for a name first.
  Boolean ZadalNazevSouboru = false;
  // Counted up by EndOp; views compare it with the value of their last refresh.
  Integer CisloPosledniOperace = 0;
  Boolean Loading = false;
  Word AktVerze = 625;
  Byte AktVerzeSub = 0;
  Integer MinuleOkno = 0;
  // No more save questions: the user declined, or the project is going.
  Boolean Zaviram_Neukladat = false;
  struct tAutoSave {
    // The last save, autosave or load.
    QDateTime Cas;
    // Chosen at the first autosave and kept for the project's life.
    QString Soubor;
  } fAutoSave;

  std::unique_ptr<tVykres> Vykres;
  // Starts with the one layer "Základní vrstva".
  std::unique_ptr<tVrstvySeznam> Vrstvy;
  // New elements go there; -1 none.
  SmallInt PracovniVrstva = 0;
  std::unique_ptr<tPrvkyOptimalizovane> VsechnyPrvky;
  std::unique_ptr<tVlastnenePrvky> Rozvrzeni;
  std::unique_ptr<tVlastnenePrvky> Teren;
  // Refers to elements of the lists above.
  std::unique_ptr<tVyber> Vyber;
  // The line style of each element category.
  std::unique_ptr<tCaryKategoriiObj> CaryObj;
  std::unique_ptr<tSadHodnotyObj> SadHodnotyObj;
  std::unique_ptr<tPrichytavani> Prichytavani;
  // At most 50 records.
  std::unique_ptr<tUndoZaznamy> UndoData;
  std::unique_ptr<tParAxonometrieObj> LastAxonDataObj;
  std::unique_ptr<tParPerspektivaObj> LastPerspDataObj;
  // Defaults offered for new paths, low walls and fences with plinths.
  std::unique_ptr<tMaterial> Cesta_Material, Zidka_MaterialZidky, Zidka_MaterialVrsku,
      Podezdeny_MaterialZdi, Podezdeny_VrsekZdi, Podezdeny_MaterialSloupku, Podezdeny_VrsekSloupku;

  QString SlozkaFotografieKPrvku;
  Boolean PripojeneGisZobrazit = true;
  tStiny Stiny;
  Boolean AnimaceStinuAktivni = false;
  QDateTime AnimaceStinuMinulyKrok;
  // The plot's GPS position, or the place of the sun settings, in degrees.
  void DejZemepisnouPolohuProStiny(Double& Sirka, Double& Delka) const;
  // The sun and its shadows at the shown date, time and place (none while switched off).
  void PrepocitejPolohuSlunce(tSlunce& Slunce) const;
  Boolean MaOtevrene3D() const;
  // One step of the running shadow animation once its pause is over; it stops without
  // a 3D window and after the step that takes the sun below the horizon.
  void AnimaceStinuDalsiKrok();
  QString MinulyMulcovaciMaterial;
  Boolean LastPerspektiva = false;
  Integer LastPohledID = 0;
  Boolean LastTerenVrstevnice = false;
  Boolean LastTerenVyhladit = false;
  Double LastTerenMinUhel = 5.0;
  Single MinuleSrafovaniPodleBarvyKvetuKryti = 0.6f;
  Single MinuleSrafovaniPodleBarvyKvetuPomerBile = 0.6f;
  // Backgrounds were attached or terrain points imported; only stored.
  Boolean PouzityRozsireneFunkce = false;
  // Settings records and plant numbers kept in the project file.
  std::unique_ptr<tRastrObj> Rastr;
  std::unique_ptr<tProjektSlozky> Slozky;
  std::unique_ptr<tCislovaniRostlin> Cislovani;
  // Fixed by hand, and computed.
  std::unique_ptr<tCislaRostlin> CislaVlastni, Cisla;
  std::unique_ptr<tInventarizaceNastaveni> InventarizaceNastaveni;
  std::unique_ptr<tOznaceniZavlah> OznaceniZavlah;
  // The plant legend: its settings are stored, its rows rebuilt when needed.
  std::unique_ptr<tLegenda> Legenda;
  std::unique_ptr<tPodkladyProRozpocet_Nastaveni> PodkladyRozpoctu;
  std::unique_ptr<tPrehledKveteni_Nastaveni> PrehledKveteni;
  std::unique_ptr<tSeznamPrvku_Nastaveni> SeznamPrvku;
  std::unique_ptr<tRostlinyFiltr> RostlinyFiltr;
  std::unique_ptr<tSpendlikyProjektu> Spendliky;
  // The attached DXF drawings; none where no factory makes the list (PripojeneDxf.h).
  std::unique_ptr<iPripojeneDxf> PripojeneDXF;
  // The web map backgrounds; none where no factory makes the list (PripojeneWms.h).
  std::unique_ptr<iPripojeneWms> PripojeneWms;
  // Records of the plants the project uses, carried in its file.
  std::unique_ptr<tDrevinyMale> DrevinyMale;
  // The user textures the project brought in its file that this program lacked; they stay
  // in the texture catalogue while the project is open.
  std::unique_ptr<tDefiniceVlastnichTextur> VlastniTextury;
  // The vertex being edited: element, line and point.
  tObjektTV* BodPrvek = nullptr;
  SmallInt BodCara = 0;
  Integer BodBod = 0;

  // What the elements and the drawing context ask of their document.
  Boolean SilneCaryZapnute(Boolean aTisk) const override;
  Double SilneCaryNepouzivatPod() const override;
  void RezimBarev3D(Integer aKategorie, tRezimBarev0& aRezim, Byte& aMin, Byte& aMax) const override;
  Double DejSever() const override;
  tVrstvySeznam& DejVrstvy() const override { return *Vrstvy; }
  SmallInt DejPracovniVrstvu() const override { return PracovniVrstva; }
  const tCaryKategoriiObj& DejCaryKategorii() const override { return *CaryObj; }
  const tVykres& DejVykres() const override { return *Vykres; }
  const tCislovaniRostlin* DejCislovani() const override { return Cislovani.get(); }
  const tCislaRostlin& DejCislaRostlin() const override { return *Cisla; }
  const tDrevinyMale* DejDrevinyMale() const override { return DrevinyMale.get(); }
  const iSeznamPrvku* DejPrvkyPudorysu() const override;
  Integer DejCisloPosledniOperace() const override { return CisloPosledniOperace; }
  void OcislujNoveRostliny() override;
  tObjektTV* DejAktivniBod(SmallInt& aCara, Integer& aBod) const override;
  void NastavAktivniBod(tObjektTV* aPrvek, SmallInt aCara, Integer aBod) override;
  Boolean TahneSeBod() const override;
  Boolean PorusujeOchrannaPasma(tPrvky* aPrvky, Double x, Double y) override;
  const tMaterial* DejMaterialCesty() const override { return Cesta_Material.get(); }
  // Heights and slopes of the active terrain model (ProjektTeren.cpp).
  Double ZjistiVysku(Double ax, Double ay, Boolean aAbsolutni) const override;
  Double ZjistiSklon(Double ax, Double ay, Integer& LastTroj) const override;
  // The active terrain model when it answers heights, else nullptr.
  const iVyskaTerenu* AktivniTeren() const;
  Boolean PrevedNaJtsk(Double ax, Double ay, tBod& aJtsk) const override;
  const tOznaceniZavlah& DejOznaceniZavlah() const override { return *OznaceniZavlah; }
  const tSadHodnotyObj& DejSadHodnoty() const override { return *SadHodnotyObj; }
  void PrekresliOdNevybranych() override;
  void ZkontrolujPrvkyVPasmech() override;
  // Adds the section names of the irrigation elements and, when asked, of the section
  // colours, each once whatever its letter case.
  void DejNazvySekciZavlah(QStringList& aCil, Boolean aDefinovane) const;
  Double OznacilX = 0, OznacilY = 0;
  Integer HledatTextOdPrvku = 0;
  tNajitTextData HledatText;
  tTypAkce VynutitTypAkce = aNic;
  // The open budget-documents and plant-overview windows of the project; not owned.
  iPomocneOknoProjektu* fPodklady = nullptr;
  iPomocneOknoProjektu* fPrehled = nullptr;

  Boolean Zmeneno() const { return fZmeneno; }
  // The status bar hears of it only when the flag really changes.
  void SetZmeneno(Boolean aZmeneno);
  // Turns over a switch that the project file keeps, and marks the project changed.
  void PrepniUlozenouVolbu(Boolean& aVolba);
  // Ends an editing command: counts it and refreshes the main window's actions.
  void EndOp();

  // The view windows in the order they were made. The windows add and remove
  // themselves; the list does not own them.
  const std::vector<iZobrazeniOkna*>& Okna() const { return fOkna; }
  void PridejOkno(iZobrazeniOkna* aOkno);
  void OdeberOkno(iZobrazeniOkna* aOkno);
  // Captions every window anew.
  void POJMENUJOKNA();
  // --- view windows ---
  // The lowest number no window of the project has; closed windows' numbers come back.
  Integer VolneCisloOkna() const;
  // Opens a new plan window through the application's window factory; nothing without one.
  void VytvorNoveOkno_Pudorys();
  // The first plan window, nullptr when none.
  iZobrazeniOkna* DejOknoSPudorysem() const;
  // Brings forward the first window that shows the print layout aRT.
  void PrepniDoOkna_RT(const TObject* aRT);
  // Every window schedules a redraw from aOdCasti up; nothing is drawn at once.
  void VyvolejPrekresleniVsech(tCastiObrazu aOdCasti) override;
  // Display switches of the whole project; every window redraws, and the project does
  // not count as changed.
  void ZobrazeniSrafovaniPrepni();
  void ZobrazeniBezpecnostnichZonPrepni();
  void ZobrazeniDxfPrepni();
  // Only a project with at least one web map background switches them.
  void ZobrazeniWmsPrepni();
  // Turned on, the plants are numbered anew and every list of plants refreshed first.
  void ZobrazeniCiselRostlinPrepni();
  // --- end of view windows ---

  // North becomes aSever reduced into (-360, 360), keeping its sign; the window, when
  // given, redraws its elements.
  void ZMENASEVERU(tOkno* aOkno, Double aSever);
  // idUlozit, idNeukladat or idStorno; asks only when there is something to lose.
  Integer MamNejprveUlozit();
  // Closing one of several windows never asks; the last one asks whether to save.
  Boolean MOHUZAVRITOKNO();
  // Closes the project with all its windows, which frees it. A cancelled question or
  // a failed save ends the command with the silent abort.
  void Zavri();

  // With aNoveID the element first gets a free id of the list. Ok tells whether the
  // list took it; then the project is marked changed.
  // The element, now the list's.
  tObjektTV* PridejPrvek(tVlastnenePrvky& aSeznam, std::unique_ptr<tObjektTV> aPrvek, Boolean aNoveID, Boolean& Ok);
  // Takes every element of v out of the selection and the plan, frees those the plan
  // held, empties v and marks the project changed.
  void Delete(tPrvky& v);
  // Appends to aPrvky a copy of each of its elements on aPuvodniVrstva that may be
  // copied, on aNovaVrstva with a free id (references among the copies follow); marks
  // the project changed when it copied any.
  void DuplikovatPrvkyVeVrstve(tVlastnenePrvky& aPrvky, Integer aPuvodniVrstva, Integer aNovaVrstva);
  // Appends the layer and, with aKopieZ >= 0, a copy of every element of layer aKopieZ
  // in it; its number. Marks the project changed.
  Integer PridejVrstvu(std::unique_ptr<tVrstvaObj> aVrstva, Integer aKopieZ);
  // Removes layer aCislo with its elements, or moves them into layer aNahraditCim when
  // that is 0 or more. The layers after it and their elements are renumbered, the
  // print layouts forget it and every undo step goes. True when it was the working
  // layer, which leaves none.
  Boolean OdstranVrstvu(Integer aCislo, Integer aNahraditCim);
  // Names of the inserted DXF drawings that the plan and the print layouts use.
  void DejPouziteVlozeneDxf(QStringList& aKam) const;
  // The mulch materials that the plan's plants use.
  void DejNazvyMulcovacihoMaterialu(QStringList& aKam) const;
  // An empty name changes nothing.
  void PouzilMulcovaciMaterial(const QString& aMaterial);

  // Undo steps come from operations (tOperace, Operace.h).
  void VymazUndoRedo();
  // A beep when there is nothing to undo or redo.
  void Undo(tOkno& aOkno);
  void Redo(tOkno& aOkno);

  // Saves through a temporary file, keeping the previous file as ".bak". With aSaveAs,
  // or when the file has no name yet, the user chooses it first; cancelling leaves
  // the project changed.
  void Uloz(Boolean aSaveAs);
  // Writes the autosave copy when more than aPoKolikaMinutach minutes have passed
  // since the last save or autosave; 0 or less never.
  void AutoUloz(Integer aPoKolikaMinutach);

  // Recomputes the sines and cosines of an axonometric view from its elevation and
  // turn, and its sun.
  void PrepocitejAxon(tParAxonometrieObj& Axon) const;

  // --- guide lines and snapping ---
  // The plan's guide lines; a print layout keeps its own.
  std::unique_ptr<tVodiciCary> VodiciCary = std::make_unique<tVodiciCary>();
  // The guide lines of a print-layout window showing a layout, else the project's.
  tVodiciCary* DejVodiciCaryOkna(tOkno* aOkno) const;
  // The active vertex, else the last selected element's position; (0, 0) and false
  // with nothing selected.
  void ZjistiAktualniPozici(Double& x, Double& y, Boolean& Nasel) const;
  // The grid's origin goes to the current position (aPosunPocatek), or the grid turns
  // towards it; with nothing selected the origin goes back to (0, 0) or the turn to 0.
  void PosunRastr(Boolean aPosunPocatek);
  // Redraws every window, recomputing its drawing context first when asked.
  void PrekresliVsechny(Boolean Prepocitej);
  // The snapping operations below replace the point only with a candidate nearer than
  // MinVzdalenostSqr (squared plan distance) and then lower it, so the caller chains
  // them with one running limit.
  // To a multiple NasobekRastru of the grid step, when grid snapping is on.
  void PrichytKRastru(Double NasobekRastru, Double& x, Double& y) const;
  // A crossing of two guide lines within reach wins over a nearer guide line.
  void PrichytKVodicimCaram(tOkno* AktOkno, Double BodX, Double BodY, Double& NoveX, Double& NoveY,
                            Double& MinVzdalenostSqr) const;
  // The visible unselected elements of the window's list, by the project's settings.
  void PrichytKPrvkum(tOkno* AktOkno, Double PuvodniX, Double PuvodniY, Double& NoveX, Double& NoveY,
                      Double& MinVzdalenostSqr, tPrichytavaniCil& Cil);
  // The grips of the selected elements, by the program's settings for moving.
  void PrichytUchopeni(tOkno* AktOkno, Double PuvodniX, Double PuvodniY, Double& NoveX, Double& NoveY,
                       Double& MinVzdalenostSqr, tPrichytavaniCil& Cil);
  // Guide-line commands; AktRozvrzeniTisku is the window's print layout or nullptr.
  // A new line starts at the current position and is kept only when its dialog ends
  // with OK; unless Shift is held, the oldest lines of its kind make room first.
  void PridejVodiciCaru(tOkno* AktOkno, TObject* AktRozvrzeniTisku, Integer DruhCary);
  // The newest line at an angle or circle turns through the current position.
  void OtocVodiciCaru(tOkno* AktOkno, TObject* AktRozvrzeniTisku);
  void OdstranVodiciCary(tOkno* AktOkno, TObject* AktRozvrzeniTisku);
  void VodiciCaryPrepniPrichytavani(tOkno* AktOkno, TObject* AktRozvrzeniTisku);
  void PrichytavatVrcholPrepni();
  void PrichytavatObloukPrepni();
  void PrichytavatBodVlozeniPrepni();
  void PrichytavatCaruPrepni();
  // --- end of guide lines and snapping ---

  // Layered redraw (Prekresleni*.cpp). Rect: the canvas pixels to draw. Prerusil must
  // be false on entry for anything to be drawn and comes back true when user input cut
  // the redraw short, which only SmiPrerusit on a window's canvas allows.
  // ViditelnostVrstev overrides the layers' visibility (nullptr: the layers decide).
  void VykresliCast(tPlatno& Kde, tCastiObrazu aCast, tZobrazovanyObsah aObsah, const QRect& Rect,
                    Boolean SmiPrerusit, Boolean& Prerusil, const tViditelnostVrstev* ViditelnostVrstev,
                    Boolean PotlacitWms, Boolean PotlacitDxf, Double MeritkoRastru, Boolean PotlacitRastr);
  // The plan picture from ZobrazitOdCasti up; with PouzivatCache the parts below come
  // from the canvas's cache picture.
  void PrekresliNove(tPlatno* Kde, tCastiObrazu ZobrazitOdCasti, const QRect& Rect, Boolean SmiPrerusit,
                     Boolean& Prerusil, const tViditelnostVrstev* ViditelnostVrstev, Boolean PotlacitWms,
                     Boolean PotlacitDxf, Double MeritkoRastru, Boolean PotlacitRastr, Boolean PouzivatCache);
  // The print layout rt (a layout of Rozvrzeni) from ZobrazitOdCasti up, always cached.
  void PrekresliRTNove(tPlatno* Kde, tCastiObrazu ZobrazitOdCasti, const QRect& Rect, tObjektTV* rt,
                       Boolean SmiPrerusit, Boolean& Prerusil);

  // Selection (Vyber*.cpp). A window selects from its own list; without one the plan
  // list is meant. Select keeps Vyber and the elements' Sel flags in step.
  void Select(tObjektTV* Prvek, tOkno* okno, Boolean aSelect);
  void SelectVyber(const tPrvky* Vyber2, tOkno* AktOkno, Boolean aSelect);
  // Selects each of the elements as Select does; the main window hears once at the end.
  void SelectVsechny(const std::vector<tObjektTV*>& aPrvky, tOkno* okno);
  // Also forgets the forced mouse action.
  void Deselect(tOkno* AktOkno);
  // Add to the selection; the previous selection stays.
  void Select_Viditelne(tOkno* AktOkno);
  void Select_PracovniVrstvu(tOkno* AktOkno);
  // Select_Viditelne (or with aJenPracovni Select_PracovniVrstvu) would add an element.
  Boolean MaCoPridatDoVyberu(tOkno* AktOkno, Boolean aJenPracovni);
  // Replace the selection by the elements with the same plants, or hatched like the
  // first selected element.
  void Select_StejneRostliny(tOkno* AktOkno);
  void Select_StejneSrafovane(tOkno* AktOkno);
  // Forcing the forced action again forgets it.
  void VynutTypAkce(tOkno* Okno, tTypAkce aTypAkce);
  // The nearest element closer than limit in Prvky; false without a list.
  Boolean NajdiNejblizsi(Double x, Double y, Double limit, Integer OdPrvku, Boolean MusiBytViditelny,
                         Boolean MusiBytNezamceny, Integer& Index, const tPrvky* Prvky, Double& Vzdalenost,
                         tObjektTV* NajitDalsiVPoradiPoPrvku);
  void NajdiPrvkyVOblasti(const tPrvky* Prvky, Double x1, Double y1, Double x2, Double y2,
                          Boolean MusiBytViditelny, Boolean MusiBytNezamceny, Boolean VybratCastecneObsazene,
                          tPrvky& Nalezene);

  // --- shape, order and deletion of the selection ---
  // Vertex commands work on the active vertex (BodPrvek, BodCara, BodBod), the others on
  // the selection. Each runs as one operation (an undo step) and redraws the window.
  void VYMAZBOD(tOkno* aOkno);
  // The active vertex can be removed (aNovyTyp -1) or made a curve point (1) or a
  // corner (0) now.
  Boolean LzeZmenitAktivniBod(Integer aNovyTyp) const;
  // aNovyTyp 1 makes the vertex a curve point, 0 a corner. A refused change leaves no
  // undo step.
  void ZmenBod(tOkno* aOkno, Byte aNovyTyp);
  void ZmenBody(tOkno* aOkno, Byte aNovyTyp);
  // Splits an open one-line polyline at the active vertex, which belongs to neither part.
  void RozdeleniPrvku(tOkno* aOkno);
  // Reverses the lines of the selected polylines that may run either way.
  void PretoceniPrvku(tOkno* aOkno);
  void PreklopitVodorovne(tOkno* aOkno);
  void PreklopitSvisle(tOkno* aOkno);
  void VratitVychoziTvar(tOkno* aOkno);
  // The selection goes to the top of the drawing order in selection order, or to the
  // bottom in reverse selection order.
  void PrenestDoPopredi(tOkno* aOkno);
  void PrenestDoPozadi(tOkno* aOkno);
  // An undo record of the list, then Delete.
  void ZrusPrvky(tOkno* aOkno, tPrvky& aPrvky);
  // Frees the elements of aPrvky from the window's list (the plan without a window).
  void Delete(tOkno* aOkno, tPrvky& aPrvky);
  // Aligns every selected element to the first selected one by their envelopes.
  void ZarovnaniPrvkuNavzajem(tOkno* aOkno, tZpusobZarovnani aZpusobZarovnani);
  // The property dialog of the selected elements, all of one kind; nothing for a kind
  // without a dialog. Cancelling leaves no undo step.
  void EDIT(tOkno* aOkno);
  // The layer chosen in the main window's layer box (-1 none): with nothing selected it
  // becomes the working layer, else the selection moves into it.
  void VrstvaVybrana(tOkno* aOkno, Integer aVrstva);
  // Moves the selected plan elements into the layer; a hidden layer takes them out of
  // the selection.
  void PresunVyberDoVrstvy(tOkno* aOkno, Integer aVrstva, Boolean aPrekreslitVse);
  // --- end of shape, order and deletion ---

  // --- the selection by values (ProjektUpravyVyberu.cpp) ---
  // Each is one undo step over the selection and marks the project changed; with
  // nothing selected, or nothing the command applies to, nothing changes.
  // With aPosunoutDxf the attached DXF drawings follow, outside the undo step.
  void PosunPrvku(tOkno* aOkno, Double dx, Double dy, Boolean aPosunoutDxf);
  // Turns every element but attached maps about the centre, adding to its own angle.
  void OtoceniPrvku(tOkno* aOkno, Double aUhelStupnu, Double aStredX, Double aStredY);
  // Scales the elements with their positions about the plan origin.
  void ZmenaVelikostiPrvku(tOkno* aOkno, Double aKoeficient, Boolean aZmenitDxf);
  // Resizes each plan element about its own position; 100 % and the 3D views change nothing.
  void ZmenVelikostPrvku(tOkno* aOkno, Double aProcent);
  // The lines of the outline elements that may be replaced by a regular shape take it.
  void MnohoUhelnik(tOkno* aOkno, const tPravidelnyTvar& aTvar);
  // The angle in radians for every selected element.
  void EditUhel(tOkno* aOkno, Double aUhel);
  // Some selected element has a hatching.
  Boolean MaVyberSrafovani() const;
  // Turns every hatching of the selection by the degrees, kept in 0..360.
  void OtocSrafy(tOkno* aOkno, Double aZmenaUhluSraf);
  // The element whose hatching ZmenOtoceniSraf turns: the one with the active vertex,
  // else the first selected, when it has a hatching.
  tObjektTV* PrvekProSrafy() const;
  // The hatching steps through the directions of the edges at the active vertex, 90°, 0°.
  void ZmenOtoceniSraf(tOkno* aOkno);
  // The one selected element moves to the point.
  void PresunPrvekNa(tOkno* aOkno, Double x, Double y);
  // --- end of the selection by values ---

  // Every element checks itself against the utility lines' protection zones; the number
  // of elements in fault. A change of a fault marks the project changed and, when the
  // element is visible, redraws every window.
  Integer ZkontrolujVsechnyPrvky();
  // The plan holds a utility line or a plant, which the check looks at.
  Boolean MaCoKontrolovat() const;
  // Every element of the window's list (the plan without a window) recomputes what it
  // derives from the project's settings.
  void AktualizujVsechnyPrvky(tOkno* aOkno);

  // From HledatTextOdPrvku on, the first visible, unlocked element of the list that
  // answers HledatText is selected and the next search starts after it; false when none.
  Boolean NajdiDalsiText(tOkno* aOkno, const tPrvky& aSeznam);
  // Adds a free text of aText beside each selected element, over the envelope of its
  // vertices or above and left of its position, and selects the texts instead; one
  // undo step. A font size not above 0.1 becomes 0.1; an empty text adds nothing.
  void PridejTextKPrvkum(tOkno* aOkno, const QString& aText, Double aVelikost);

  // --- plant numbers and abbreviations (ProjektCislaRostlin.cpp) ---
  // Cisla anew from the plants of the plan (not those left out of plant lists): one
  // entry a plant with its counts, the numbers fixed by hand kept when own numbering is
  // on, the others numbered from CislovatOd in the numbering order; then sorted by
  // plant and abbreviated.
  void PrepocitejCislaRostlin();
  // The numbering order: visible plants first when so set, by category when so set,
  // then by scientific name.
  void SeradCislaRostlin(tCislaRostlin& aCisla) const;
  // Zkratka of every entry whose plant the databank knows.
  void PripravZkratkyRostlin(tCislaRostlin& aCisla) const;
  // Every element of the plan, print layouts and terrains refreshes its list of plants.
  void AktualizovatSeznamRostlin();
  // Renumbers, refreshes the lists of plants and redraws every window.
  void Precislovat();
  Boolean MaPudorysRostliny() const;
  // Some selected element has plant data, and so a number label.
  Boolean MaVyberPopiskyRostlin() const;
  // The label commands: one undo step over the selected plants whose labels change.
  // The label angle turns by the degrees.
  void CislovaniUhelKoty(tOkno* aOkno, Double aUhelStupnuZmena);
  // Offset labels: the leader points in the direction (degrees).
  void CislovaniUhelVynaseciCary(tOkno* aOkno, Double aUhelStupnu);
  // Offset labels: the leader gets the length, or changes by it; at least 0.1.
  void CislovaniVolbaVynaseciCaraDelka(tOkno* aOkno, Double aDelka, Boolean aRelativne);
  void CislovaniVolbaVynesenaKota(tOkno* aOkno, Boolean aZapnout, Boolean aPotlacitCary);
  void CislovaniVolbaPodtrzeni(tOkno* aOkno, Boolean aZapnout);
  void CislovaniVolbaVynaseciCara(tOkno* aOkno, Boolean aZapnout);
  void CislovaniVolbaZarovnani(tOkno* aOkno, Byte aZarovnani);
  // Labels that are not offset.
  void CislovaniVolbaVzdyDovnitr(tOkno* aOkno, Boolean aZapnout);
  void CislovaniVolbaPresKmen(tOkno* aOkno, Boolean aZapnout);
  // --- end of plant numbers ---

  // --- clipboard and duplication (ProjektSchranka.cpp) ---
  // The selection, terrain segments and triangles left out, onto the clipboard.
  void CopyToClipboard();
  // Copy, then delete the selection as one undo step.
  void CutToClipboard(tOkno* aOkno);
  // The clipboard's elements that the window kind takes, as VlozPrvky.
  void PasteFromClipboard(tOkno* aOkno);
  // Appends the elements of an element-list stream that the window takes, with fresh
  // ids (references among them follow) and selected instead of the selection, as one
  // undo step. A damaged stream raises its error and changes nothing; a stream without
  // such elements changes nothing.
  void VlozPrvky(tOkno* aOkno, TStream& s);
  // Copies of the selection, shifted right and down by a step that suits the view,
  // become the selection.
  void Duplikovat(tOkno* aOkno);
  // --- end of clipboard and duplication ---

private:
  void ProvedUndoZaznam(Integer aIndex, tOkno& aOkno);
  // After an undo step taken back (aZpet) or again: the selection of the window's list and
  // what its terrain stores about its points become what the step found or left.
  void DokonciKrok(const tUndoZaznam& aZaznam, Boolean aZpet, tOkno& aOkno);
  void UpravPopiskyRostlin(tOkno* aOkno, const std::function<Boolean(tObjektTV&, tRostlinaObj&)>& aZmena);
  // Offset labels: the bit of the label's par (1 leader line, 2 underline) says what is
  // left out.
  void CislovaniVolbaKoty(tOkno* aOkno, Byte aBit, Boolean aZapnout);

  Boolean fZmeneno = false;
  std::vector<iZobrazeniOkna*> fOkna;
};
