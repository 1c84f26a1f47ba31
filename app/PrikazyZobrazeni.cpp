/*
 * Turns a command number into an action on one view window and its project. ZnaPrikaz tells
 * whether the number belongs to the window's type, LzeProvest adds conditions that depend on the
 * current state, and Proved runs it. Actions and conditions stand in two static tables joined only
 * by the number, so a new command needs a row in the first and, when it is not possible at all
 * times, one in the second. Mouse tools are not run but stored in NovaObsluha, from which a later
 * press makes the handler.
 */
#include "app/PrikazyZobrazeni.h"

#include "app/GpsPanel.h"
#include "app/MainForm.h"
#include "app/Obsluha.h"
#include "app/Obsluha3D.h"
#include "app/ObsluhaNastroje.h"
#include "app/PodkladyProRozpocetForm.h"
#include "app/RostlinyPrehledForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/PrikazyCislovani.h"
#include "app/PrikazyDialogu.h"
#include "app/PrikazyPohledu.h"
#include "app/PrikazyProjektu.h"
#include "app/PrikazyInventarizace.h"
#include "app/PrikazyReportu.h"
#include "app/PrikazyUpravVyberu.h"
#include "app/SouradniceProjektu.h"
#include "app/TovarnaOken.h"
#include "app/VkladaniNovehoPrvku.h"
#include "app/VrstvaBox.h"
#include "app/ZobrazeniForm.h"
#include "app/ZobrazeniForm3D.h"
#include "canvas/Platno.h"
#include "core/SchrankaProudy.h"
#include "core/Konfigurace.h"
#include "core/Poloha.h"
#include "core/Zpravy.h"
#include "editors/ExportObrazku.h"
#include "editors/ImportRuianForm.h"
#include "editors/PrikazyDxf.h"
#include "editors/PrikazyGis.h"
#include "editors/PrikazyWms.h"
#include "editors/PrikazyRozvrzeni.h"
#include "editors/PrikazySrafovani.h"
#include "editors/PrikazyTerenu.h"
#include "elements/StavProgramu.h"
#include "elements/Vykres.h"
#include "exchange/SouradniceGps.h"
#include "plantlook/ZnackyStandardniForm.h"
#include "platform/DialogovaSluzba.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/UlozeniLegendy.h"
#include "project/DatumACas.h"
#include "project/PripojeneWms.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Tazeni.h"
#include "project/UndoZaznamy.h"
#include "project/VodiciCary.h"
#include "project/Vyber.h"
#include "widgets/VyberKategoriiPrvkuForm.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <vector>

namespace {

// Ends every command the window took with the project's EndOp, also when it failed,
// unless the command closed the window (and with it maybe the project).
class tKonecPrikazu {
public:
  // The project is remembered at the start, while the window certainly exists, so the destructor
  // need not ask a window that may be gone.
  explicit tKonecPrikazu(TZobrazeniForm& aOkno) : fOkno(&aOkno), fProjekt(aOkno.Projekt()) {}
  ~tKonecPrikazu() {
    if (fOkno && fProjekt) fProjekt->EndOp();
  }
  // A copy would call EndOp a second time for the same command.
  tKonecPrikazu(const tKonecPrikazu&) = delete;
  tKonecPrikazu& operator=(const tKonecPrikazu&) = delete;

private:
  // QPointer turns null when the window is destroyed, for example by 1051 or 1022. That is the
  // sign by which the destructor knows that the plain pointer fProjekt may no longer be used.
  QPointer<TZobrazeniForm> fOkno;
  tProjekt* fProjekt;
};

// Inside an MDI area the frame that can be maximized or closed is the QMdiSubWindow around the
// form. A form without such a parent is its own frame. The result is a reference to an existing
// widget, whose ownership does not change.
QWidget& RamecOkna(TZobrazeniForm& aOkno) {
  auto* podokno = qobject_cast<QMdiSubWindow*>(aOkno.parentWidget());
  return podokno ? static_cast<QWidget&>(*podokno) : static_cast<QWidget&>(aOkno);
}

}  // namespace

namespace {

using tProvedeni = void (*)(TZobrazeniForm& o, tProjekt& pr);
// The commands that carry a value (an angle) as their parameter.
using tProvedeniSParametrem = void (*)(TZobrazeniForm& o, tProjekt& pr, Integer aParametr);

// Just one of the two function pointers is set in a row. A command with a parameter, such as 1181,
// has nullptr in Proved, so ProvedSParametrem must be tested first.
struct tPrikazPohledu {
  Integer Cislo;
  tProvedeni Proved;
  tProvedeniSParametrem ProvedSParametrem = nullptr;
};

// Outside print-layout windows the plan's guide lines are meant.
TObject* RozvrzeniOkna(TZobrazeniForm& o) {
  return o.TypOkna() == toRozvrzeniTisku ? o.Info.fRozvrzeniTisku_RT : nullptr;
}

// Gives nullptr both for a window of another type and for a layout window whose layout is not set,
// since a dynamic_cast of null is null. Callers need only this one test.
tRozvrzeniTisku* RozvrzeniTiskuOkna(TZobrazeniForm& o) { return dynamic_cast<tRozvrzeniTisku*>(RozvrzeniOkna(o)); }

// Runs a command on the layout of a print-layout window; other windows do nothing.
template <class F>
void SRozvrzenim(TZobrazeniForm& o, F aPrikaz) {
  // The command is called at once, before this function returns, so the lambdas in the table may
  // capture their parameters by reference.
  if (tRozvrzeniTisku* rt = RozvrzeniTiskuOkna(o)) aPrikaz(*rt);
}

// The layout's switch of the plan's elements in its print areas.
void ZobrazPrvkyVykresu(TZobrazeniForm& o, tProjekt& pr, Boolean aZobrazit) {
  SRozvrzenim(o, [&](tRozvrzeniTisku& rt) { ZobrazitPrvkyVykresu_RT(pr, o, rt, aZobrazit); });
}

// The current GPS position in the plan's coordinates, when the service has one and the
// drawing knows where the plot lies.
tMyLocationData AktualniGpsPoloha() {
  TMainForm* hlavni = TMainForm::Instance();
  // Without the main window an empty location is returned, and its IsSet tells the callers whether
  // there is a position to use.
  return hlavni ? DejAktualniGpsLocation(*hlavni) : tMyLocationData();
}

Boolean GpsPoziceVPudorysu(const tProjekt& pr, Double& x, Double& y) {
  const tMyLocationData poloha = AktualniGpsPoloha();
  // The order of the tests matters: the conversion runs only when a position is known and the plot
  // has its own GPS position to measure from. The caller may read x and y only after a true
  // result, because an earlier failed test leaves them untouched.
  return poloha.IsSet() && pr.Vykres->JeGpsPoziceZadana() &&
         PrevedGpsNaLokalniSouradnice(pr.Vykres->GpsPoziceSirka, pr.Vykres->GpsPoziceDelka, poloha.Latitude,
                                      poloha.Longitude, x, y);
}

void MojePoziceDleGps(TZobrazeniForm& o, const tProjekt& pr) {
  Double x = 0, y = 0;
  if (!GpsPoziceVPudorysu(pr, x, y)) return;
  // Both offsets are set before the canvas is recomputed, so the view moves in one step. When the
  // position is not known the view stays as it is.
  o.Platno()->PosunX = x;
  o.Platno()->PosunY = y;
  o.PrepocitejPlatno(true);
}

// The view's own commands: one row a number, each an operation of the window, of its
// project or of the main window. What is not here has nothing to run in this build.
const std::vector<tPrikazPohledu>& PrikazyPohledu() {
  // Built once, at the first call, and not changed afterwards, so pointers to its rows stay valid.
  // The unary plus turns each lambda without captures into a plain function pointer; a lambda in
  // this table therefore cannot capture anything and gets all it needs as parameters. The order of
  // the rows has no meaning, but each number should stand here once, because the search stops at
  // the first match.
  static const std::vector<tPrikazPohledu> prikazy = {
      {1001, +[](TZobrazeniForm& o, tProjekt& pr) { ZmenVrstvy(pr, &o); }},
      {1002, +[](TZobrazeniForm&, tProjekt& pr) { pr.Precislovat(); }},
      {1003, +[](TZobrazeniForm& o, tProjekt&) { o.ZvetsiMeritko(); }},
      {1004, +[](TZobrazeniForm& o, tProjekt&) { o.ZmensiMeritko(); }},
      {1005, +[](TZobrazeniForm& o, tProjekt& pr) { ZmenRastr(pr, o); }},
      {1006,
       +[](TZobrazeniForm& o, tProjekt& pr) {
         // No selection survives in a window that loses the focus to a window of another kind.
         if (o.TypOkna() != toPudorys) pr.Deselect(&o);
         pr.VytvorNoveOkno_Pudorys();
       }},
      {1007, +[](TZobrazeniForm& o, tProjekt&) { o.VyberMeritko(); }},
      {1008, +[](TZobrazeniForm& o, tProjekt& pr) { pr.EDIT(&o); }},
      {1009, +[](TZobrazeniForm& o, tProjekt&) { RamecOkna(o).showMaximized(); }},
      {1011, +[](TZobrazeniForm& o, tProjekt& pr) { pr.ZrusPrvky(&o, *pr.Vyber); }},
      {1012, +[](TZobrazeniForm& o, tProjekt& pr) { ZmenNastaveni(pr, 1012, o); }},
      {1013, +[](TZobrazeniForm& o, tProjekt&) { o.PosunPosuvniky(-1, 0, 1); }},
      {1014, +[](TZobrazeniForm& o, tProjekt&) { o.PosunPosuvniky(1, 0, 1); }},
      {1015, +[](TZobrazeniForm& o, tProjekt&) { o.PosunPosuvniky(0, -1, 1); }},
      {1016, +[](TZobrazeniForm& o, tProjekt&) { o.PosunPosuvniky(0, 1, 1); }},
      {1017, +[](TZobrazeniForm& o, tProjekt& pr) { ZmenBarvyCary(pr, &o); }},
      {1018, +[](TZobrazeniForm& o, tProjekt& pr) { EditBarvaCara(pr, &o); }},
      {1019, +[](TZobrazeniForm&, tProjekt& pr) { ZmenSadHodnoty(pr); }},
      {1020, +[](TZobrazeniForm&, tProjekt& pr) { pr.Uloz(false); }},
      {1021, +[](TZobrazeniForm&, tProjekt& pr) { pr.Uloz(true); }},
      {1022, +[](TZobrazeniForm&, tProjekt& pr) { pr.Zavri(); }},
      {1023, +[](TZobrazeniForm&, tProjekt& pr) { pr.CopyToClipboard(); }},
      {1024, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CutToClipboard(&o); }},
      {1025, +[](TZobrazeniForm& o, tProjekt& pr) { pr.PasteFromClipboard(&o); }},
      {1026, +[](TZobrazeniForm& o, tProjekt&) { o.ZmenVelikostOkna(); }},
      {1027, +[](TZobrazeniForm& o, tProjekt& pr) { pr.Deselect(&o); }},
      {1028, +[](TZobrazeniForm& o, tProjekt& pr) { NastavCislovani(pr, &o); }},
      {1029, +[](TZobrazeniForm&, tProjekt& pr) { pr.Precislovat(); }},
      {1030, +[](TZobrazeniForm& o, tProjekt& pr) { ZmenNastaveni(pr, 1030, o); }},
      {1031, +[](TZobrazeniForm&, tProjekt& pr) { VytvorNoveOkno_RT(pr, nullptr); }},
      {1032, +[](TZobrazeniForm& o, tProjekt& pr) { SRozvrzenim(o, [&](tRozvrzeniTisku& rt) { UpravitParametry_RT(pr, rt); }); }},
      {1034, +[](TZobrazeniForm&, tProjekt& pr) { PRACE_RT(pr); }},
      {1039, +[](TZobrazeniForm& o, tProjekt& pr) { EditVrstva(pr, &o); }},
      {1041, +[](TZobrazeniForm& o, tProjekt& pr) { pr.Duplikovat(&o); }},
      {1042,
       +[](TZobrazeniForm& o, tProjekt& pr) {
         // Only in a plan does a selected saved view decide what opens. Elsewhere, or with another
         // element selected last, a new 3D window opens of the kind kept in LastPerspektiva, while
         // 1043 and 1092 pass a fixed false and true.
         if (tObjektTV* pohled = o.TypOkna() == toPudorys ? VybranyPohled(pr) : nullptr)
           UkazPohled(pr, o, pohled);
         else
           VytvorNoveOkno3D(pr, pr.LastPerspektiva);
       }},
      {1043, +[](TZobrazeniForm&, tProjekt& pr) { VytvorNoveOkno3D(pr, false); }},
      {1044, +[](TZobrazeniForm&, tProjekt& pr) { ZmenDatum(pr, 1, 0); }},
      {1045, +[](TZobrazeniForm&, tProjekt& pr) { ZmenDatum(pr, -1, 0); }},
      {1046, +[](TZobrazeniForm&, tProjekt& pr) { ZmenDatum(pr, 0, 1); }},
      {1047, +[](TZobrazeniForm&, tProjekt& pr) { ZmenDatum(pr, 0, -1); }},
      {1048, +[](TZobrazeniForm& o, tProjekt& pr) { ZmenNastaveni(pr, 1048, o); }},
      {1033, +[](TZobrazeniForm& o, tProjekt& pr) { SRozvrzenim(o, [&](tRozvrzeniTisku& rt) { Tisk_RT(pr, &o, rt, false); }); }},
      {1049,
       +[](TZobrazeniForm& o, tProjekt&) {
         // The general print command only picks the one that fits the window and sends its number:
         // 1050 for a 3D window, 1033 for a layout. A plan or a terrain window cannot be printed
         // directly and gets the explanation instead.
         if (dynamic_cast<TZobrazeniForm3D*>(&o))
           PosliPrikazOknu(&o, 1050);
         else if (RozvrzeniTiskuOkna(o))
           PosliPrikazOknu(&o, 1033);
         else
           // The message sends the user to the help: F1 in it opens the topic of the print area.
           DialogovaSluzba().Zobraz(
               {QCoreApplication::translate(
                    "PrikazyZobrazeni",
                    "Půdorys ani modelace terénu není možné tisknout přímo - nejprve musíte do půdorysu umístit prvek "
                    "\"Oblast pro tisk\", potom např. příkazem Rozvržení tisku, Nové rozvržení tisku vytvořit rozvržení "
                    "tisku a do něj přidat oblast tisku příkazem Rozvržení tisku, Přidat oblast tisku.\n\n"
                    "Podrobnější vysvětlení naleznete v nápovědě."),
                QCoreApplication::translate("Zpravy", "Upozornění"), {tTlacitko::OK}, tIkona::Zadna, 100});
       }},
      {1050, +[](TZobrazeniForm& o, tProjekt& pr) { Tisk3D(pr, o); }},
      {1051, +[](TZobrazeniForm& o, tProjekt&) { RamecOkna(o).close(); }},
      {1052, +[](TZobrazeniForm&, tProjekt& pr) { InfoOProjektu(pr); }},
      {1053, +[](TZobrazeniForm&, tProjekt& pr) { NastavStiny(pr); }},
      {1054, +[](TZobrazeniForm& o, tProjekt& pr) { ZobrazPrvkyVykresu(o, pr, false); }},
      {1055, +[](TZobrazeniForm& o, tProjekt& pr) { ZobrazPrvkyVykresu(o, pr, true); }},
      {1064, +[](TZobrazeniForm& o, tProjekt& pr) { pr.Select_Viditelne(&o); }},
      {1065, +[](TZobrazeniForm& o, tProjekt& pr) { pr.Select_PracovniVrstvu(&o); }},
      {1072, +[](TZobrazeniForm& o, tProjekt& pr) { NajitText(pr, o); }},
      {1073, +[](TZobrazeniForm& o, tProjekt& pr) { pr.PrenestDoPopredi(&o); }},
      {1074, +[](TZobrazeniForm& o, tProjekt& pr) { pr.PrenestDoPozadi(&o); }},
      {1075, +[](TZobrazeniForm& o, tProjekt& pr) { pr.Undo(o); }},
      {1076, +[](TZobrazeniForm& o, tProjekt& pr) { pr.Redo(o); }},
      {1077, +[](TZobrazeniForm&, tProjekt& pr) { ZmenCas(pr, 30); }},
      {1078, +[](TZobrazeniForm&, tProjekt& pr) { ZmenCas(pr, -30); }},
      {1081, +[](TZobrazeniForm& o, tProjekt& pr) { EditPodkladyDxf(pr, &o); }},
      {1164, +[](TZobrazeniForm& o, tProjekt& pr) { EditPodkladyGis(pr, &o); }},
      {1165, +[](TZobrazeniForm&, tProjekt& pr) { Export_Gis(pr); }},
      {1083,
       +[](TZobrazeniForm& o, tProjekt& pr) {
         // One number serves two exports. A layout first has its picture size worked out and
         // passed on, while a 3D window takes its size inside ExportObrazku3D. The condition table
         // offers 1083 only in these two kinds of window.
         if (tRozvrzeniTisku* rt = RozvrzeniTiskuOkna(o)) {
           Integer sirka = 0, vyska = 0;
           VelikostObrazkuRozvrzeni(*rt, sirka, vyska);
           ExportObrazkuRozvrzeni(pr, *rt, sirka, vyska);
         } else {
           ExportObrazku3D(pr, o);
         }
       }},
      {1095, +[](TZobrazeniForm& o, tProjekt&) { NastavPohled3D(o); }},
      {1096,
       +[](TZobrazeniForm& o, tProjekt& pr) {
         // A print layout places a saved view.
         if (o.TypOkna() == toRozvrzeniTisku)
           PosliPrikazOknu(&o, 2038);
         else
           ZmenPohledy(pr, o);
       }},
      {1104, +[](TZobrazeniForm& o, tProjekt& pr) { AktualizujNahledy3D(pr, o); }},
      {1124, +[](TZobrazeniForm& o, tProjekt& pr) { EditPodkladyWms(pr, &o); }},
      {1089, +[](TZobrazeniForm& o, tProjekt& pr) { EditUhel(pr, &o); }},
      {1091, +[](TZobrazeniForm& o, tProjekt&) { o.OpenGl_Info(); }},
      {1092, +[](TZobrazeniForm&, tProjekt& pr) { VytvorNoveOkno3D(pr, true); }},
      {1036, +[](TZobrazeniForm& o, tProjekt& pr) { Edit_Teren(pr, &o); }},
      {1082, +[](TZobrazeniForm& o, tProjekt& pr) { PropojVsechnyBodyOkna(pr, &o); }},
      {1090, +[](TZobrazeniForm& o, tProjekt& pr) { ImportJtsk(pr, &o); }},
      {1103, +[](TZobrazeniForm& o, tProjekt& pr) { ExportJtsk(pr, &o); }},
      {1202, +[](TZobrazeniForm& o, tProjekt& pr) { ExportTerenu(pr, &o); }},
      {1106, +[](TZobrazeniForm& o, tProjekt& pr) { NastavTeren(pr, &o); }},
      {1141, +[](TZobrazeniForm& o, tProjekt& pr) { OtocCelyTeren(pr, &o); }},
      {1142, +[](TZobrazeniForm& o, tProjekt& pr) { PosunCelyTeren(pr, &o); }},
      {1116, +[](TZobrazeniForm& o, tProjekt& pr) { PomocneBodyNaPlatneOkna(pr, &o); }},
      {1117, +[](TZobrazeniForm& o, tProjekt& pr) { HromadnaZmenaVysky(pr, &o); }},
      {1700, +[](TZobrazeniForm& o, tProjekt& pr) { ZadavaniPrvkuTerenu(pr, &o, ztNic); }},
      {1701, +[](TZobrazeniForm& o, tProjekt& pr) { ZadavaniPrvkuTerenu(pr, &o, ztBod); }},
      {1702, +[](TZobrazeniForm& o, tProjekt& pr) { ZadavaniPrvkuTerenu(pr, &o, ztUseckaHrana); }},
      {1703, +[](TZobrazeniForm& o, tProjekt& pr) { ZadavaniPrvkuTerenu(pr, &o, ztUseckaOblouk); }},
      {1710, +[](TZobrazeniForm& o, tProjekt& pr) { ZmenUseckuTerenu(pr, &o, false); }},
      {1711, +[](TZobrazeniForm& o, tProjekt& pr) { ZmenUseckuTerenu(pr, &o, true); }},
      {1097,
       +[](TZobrazeniForm& o, tProjekt&) {
         // Only brings the controls of the main window in line with this window; the project is
         // not touched.
         if (TMainForm* hlavni = TMainForm::Instance()) hlavni->NastavOvladaciPrvky(&o);
       }},
      {1099, +[](TZobrazeniForm& o, tProjekt&) { o.PosunPosuvniky(-1, 0, 10); }},
      {1100, +[](TZobrazeniForm& o, tProjekt&) { o.PosunPosuvniky(1, 0, 10); }},
      {1101, +[](TZobrazeniForm& o, tProjekt&) { o.PosunPosuvniky(0, -1, 10); }},
      {1102, +[](TZobrazeniForm& o, tProjekt&) { o.PosunPosuvniky(0, 1, 10); }},
      {1105, +[](TZobrazeniForm& o, tProjekt& pr) { Export_Dxf(pr, &o, RozvrzeniTiskuOkna(o)); }},
      {1110, +[](TZobrazeniForm& o, tProjekt&) { o.UkazVybranePrvky(); }},
      {1114,
       +[](TZobrazeniForm& o, tProjekt& pr) {
         TMainForm* hlavni = TMainForm::Instance();
         // Without the main window there is no layer box to read a choice from.
         if (hlavni) pr.VrstvaVybrana(&o, VybranaVrstva(*hlavni));
         // The layer is applied first, then the window is made active and takes the keyboard
         // focus, so that the next keys go to the drawing and not to the layer box.
         if (hlavni) hlavni->AktivujOkno(&o);
         o.setFocus();
       }},
      {1115,
       +[](TZobrazeniForm& o, tProjekt&) {
         // The same return to the drawing as in 1114, but without reading or applying a layer.
         if (TMainForm* hlavni = TMainForm::Instance()) hlavni->AktivujOkno(&o);
         o.setFocus();
       }},
      {1119, +[](TZobrazeniForm& o, tProjekt& pr) { SRozvrzenim(o, [&](tRozvrzeniTisku& rt) { Prizpusob_RT(pr, o, rt); }); }},
      {1113, +[](TZobrazeniForm&, tProjekt& pr) { NastavStdZnacky(pr, TMainForm::Instance()); }},
      {1120, +[](TZobrazeniForm&, tProjekt& pr) { ZmenOznaceniZavlah(pr); }},
      {1121, +[](TZobrazeniForm&, tProjekt& pr) { SeznamZavlah(pr); }},
      {1037, +[](TZobrazeniForm&, tProjekt& pr) { UlozLegendu_Txt(pr); }},
      {1038, +[](TZobrazeniForm&, tProjekt& pr) { ZobrazLegendu(pr); }},
      {1192, +[](TZobrazeniForm&, tProjekt& pr) { ZobrazPrehledKveteni(pr); }},
      {1193, +[](TZobrazeniForm& o, tProjekt& pr) { Select_PodleKategorie(pr, &o); }},
      {1088, +[](TZobrazeniForm& o, tProjekt& pr) { PodkladyProRozpocet(pr, o); }},
      {1109, +[](TZobrazeniForm& o, tProjekt& pr) { RostlinyPrehled(pr, o); }},
      {1194, +[](TZobrazeniForm&, tProjekt& pr) { ZobrazSeznamVsechPrvku(pr); }},
      {1108, +[](TZobrazeniForm&, tProjekt& pr) { InventarizaceZobraz(pr); }},
      {1107, +[](TZobrazeniForm& o, tProjekt& pr) { ImportInventarizace(pr, &o); }},
      {1122, +[](TZobrazeniForm&, tProjekt& pr) { ZmenOchrannaPasma(pr); }},
      {1123, +[](TZobrazeniForm&, tProjekt& pr) { pr.ZkontrolujVsechnyPrvky(); }},
      {1125, +[](TZobrazeniForm&, tProjekt& pr) { NastavFormatSouradnic(pr, souLokalni); }},
      {1126, +[](TZobrazeniForm&, tProjekt& pr) { NastavFormatSouradnic(pr, souJtsk); }},
      {1127, +[](TZobrazeniForm&, tProjekt& pr) { NastavFormatSouradnic(pr, souWgs84); }},
      {1130, +[](TZobrazeniForm&, tProjekt& pr) { NastavFormatSouradnic(pr, souUtm); }},
      {1131, +[](TZobrazeniForm& o, tProjekt& pr) { pr.Select_StejneRostliny(&o); }},
      {1132, +[](TZobrazeniForm& o, tProjekt& pr) { PrvekRucneZadatCislo(pr, &o); }},
      {1133, +[](TZobrazeniForm& o, tProjekt& pr) { SRozvrzenim(o, [&](tRozvrzeniTisku& rt) { Tisk_RT(pr, &o, rt, true); }); }},
      {1128, +[](TZobrazeniForm&, tProjekt& pr) { pr.PosunRastr(true); }},
      {1129, +[](TZobrazeniForm&, tProjekt& pr) { pr.PosunRastr(false); }},
      {1135, +[](TZobrazeniForm& o, tProjekt& pr) { pr.PridejVodiciCaru(&o, RozvrzeniOkna(o), 0); }},
      {1136, +[](TZobrazeniForm& o, tProjekt& pr) { pr.PridejVodiciCaru(&o, RozvrzeniOkna(o), 1); }},
      {1137, +[](TZobrazeniForm& o, tProjekt& pr) { pr.PridejVodiciCaru(&o, RozvrzeniOkna(o), 2); }},
      {1138, +[](TZobrazeniForm& o, tProjekt& pr) { pr.PridejVodiciCaru(&o, RozvrzeniOkna(o), 3); }},
      {1139, +[](TZobrazeniForm& o, tProjekt& pr) { pr.OdstranVodiciCary(&o, RozvrzeniOkna(o)); }},
      {1140, +[](TZobrazeniForm& o, tProjekt& pr) { pr.VodiciCaryPrepniPrichytavani(&o, RozvrzeniOkna(o)); }},
      {1147, +[](TZobrazeniForm& o, tProjekt& pr) { PosunPrvku(pr, &o); }},
      {1148, +[](TZobrazeniForm& o, tProjekt& pr) { pr.VynutTypAkce(&o, aPresun); }},
      {1149, +[](TZobrazeniForm& o, tProjekt& pr) { pr.VynutTypAkce(&o, aBodPresun); }},
      {1150, +[](TZobrazeniForm& o, tProjekt& pr) { pr.VynutTypAkce(&o, aBodNovy); }},
      {1151, +[](TZobrazeniForm& o, tProjekt& pr) { ZmenaVelikostiPrvku(pr, &o); }},
      {1152, +[](TZobrazeniForm& o, tProjekt& pr) { ImportovatPodkladyRuian(pr, &o); }},
      {1153, +[](TZobrazeniForm& o, tProjekt& pr) { pr.OtocVodiciCaru(&o, RozvrzeniOkna(o)); }},
      {1154, +[](TZobrazeniForm&, tProjekt& pr) { pr.PrichytavatVrcholPrepni(); }},
      {1155, +[](TZobrazeniForm&, tProjekt& pr) { pr.PrichytavatObloukPrepni(); }},
      {1156, +[](TZobrazeniForm&, tProjekt& pr) { pr.PrichytavatBodVlozeniPrepni(); }},
      {1157, +[](TZobrazeniForm&, tProjekt& pr) { pr.PrichytavatCaruPrepni(); }},
      {1159, +[](TZobrazeniForm&, tProjekt& pr) { pr.ZobrazeniSrafovaniPrepni(); }},
      {1160, +[](TZobrazeniForm&, tProjekt& pr) { pr.ZobrazeniBezpecnostnichZonPrepni(); }},
      {1214, +[](TZobrazeniForm&, tProjekt& pr) { pr.ZobrazeniDxfPrepni(); }},
      {1215, +[](TZobrazeniForm&, tProjekt& pr) { pr.ZobrazeniWmsPrepni(); }},
      {1216, +[](TZobrazeniForm&, tProjekt& pr) { pr.ZobrazeniCiselRostlinPrepni(); }},
      {1158, +[](TZobrazeniForm& o, tProjekt& pr) { OtoceniPrvku(pr, &o); }},
      {1161, +[](TZobrazeniForm& o, tProjekt& pr) { KopirovatSouradnicePrvku(pr, &o, true); }},
      {1162, +[](TZobrazeniForm& o, tProjekt& pr) { KopirovatSouradnicePrvku(pr, &o, false); }},
      {1163, +[](TZobrazeniForm& o, tProjekt& pr) {
         // The selection is dropped inside the lambda, so that a window without a layout, where
         // nothing is exported, keeps it.
         SRozvrzenim(o, [&](tRozvrzeniTisku& rt) {
           pr.Deselect(&o);
           Export_Pdf1(pr, rt);
         });
       }},
      {1167, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaVynesenaKota(&o, false, false); }},
      {1168, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaVynesenaKota(&o, true, false); }},
      {1169, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaPodtrzeni(&o, true); }},
      {1170, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaPodtrzeni(&o, false); }},
      {1171, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaVynaseciCara(&o, true); }},
      {1172, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaVynaseciCara(&o, false); }},
      {1173, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaVynaseciCaraDelka(&o, 1, false); }},
      {1174, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaVynaseciCaraDelka(&o, 2, false); }},
      {1175, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaVynaseciCaraDelka(&o, 3, false); }},
      {1176, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaVynaseciCaraDelka(&o, 4, false); }},
      {1177, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaVynaseciCaraDelka(&o, 5, false); }},
      {1178, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaVynaseciCaraDelka(&o, 6, false); }},
      {1179, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaVynaseciCaraDelka(&o, -0.5, true); }},
      {1180, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaVynaseciCaraDelka(&o, 0.5, true); }},
      {1181, nullptr, +[](TZobrazeniForm& o, tProjekt& pr, Integer p) { pr.CislovaniUhelVynaseciCary(&o, p); }},
      {1182, nullptr, +[](TZobrazeniForm& o, tProjekt& pr, Integer p) { pr.CislovaniUhelKoty(&o, p); }},
      {1183, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaVynesenaKota(&o, true, true); }},
      {1184, +[](TZobrazeniForm& o, tProjekt& pr) { ZarovnaniPrvkuVRozvrzeni(pr, &o, RozvrzeniTiskuOkna(o)); }},
      {1185, +[](TZobrazeniForm& o, tProjekt& pr) { pr.ZarovnaniPrvkuNavzajem(&o, zzZarovnaniDoleva); }},
      {1186, +[](TZobrazeniForm& o, tProjekt& pr) { pr.ZarovnaniPrvkuNavzajem(&o, zzZarovnaniDoprava); }},
      {1187, +[](TZobrazeniForm& o, tProjekt& pr) { pr.ZarovnaniPrvkuNavzajem(&o, zzZarovnaniVodorovneNaStred); }},
      {1188, +[](TZobrazeniForm& o, tProjekt& pr) { pr.ZarovnaniPrvkuNavzajem(&o, zzZarovnaniNahoru); }},
      {1189, +[](TZobrazeniForm& o, tProjekt& pr) { pr.ZarovnaniPrvkuNavzajem(&o, zzZarovnaniDolu); }},
      {1190, +[](TZobrazeniForm& o, tProjekt& pr) { pr.ZarovnaniPrvkuNavzajem(&o, zzZarovnaniSvisleNaStred); }},
      {1195, +[](TZobrazeniForm& o, tProjekt&) { o.NastavBarevneSchema(false); }},
      {1196, +[](TZobrazeniForm& o, tProjekt&) { o.NastavBarevneSchema(true); }},
      {1197, +[](TZobrazeniForm& o, tProjekt& pr) { pr.OtocSrafy(&o, 15); }},
      {1198, +[](TZobrazeniForm& o, tProjekt& pr) { pr.ZmenOtoceniSraf(&o); }},
      {1199, +[](TZobrazeniForm& o, tProjekt& pr) { pr.Select_StejneSrafovane(&o); }},
      {1200, +[](TZobrazeniForm& o, tProjekt& pr) { TextKPrvkum(pr, &o); }},
      {1201, +[](TZobrazeniForm& o, tProjekt& pr) { SrafovaniPodleBarvyKvetu(pr, &o); }},
      {1204, +[](TZobrazeniForm& o, tProjekt& pr) { MojePoziceDleGps(o, pr); }},
      {1205,
       +[](TZobrazeniForm& o, tProjekt& pr) {
         const tMyLocationData poloha = AktualniGpsPoloha();
         // The checks are made in PresunPrvekDleGps: one selected element, finite coordinates and
         // a plot with a known position.
         PresunPrvekDleGps(pr, &o, poloha.Latitude, poloha.Longitude);
       }},
      {1206, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaZarovnani(&o, 0); }},
      {1207, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaZarovnani(&o, 1); }},
      {1208, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaZarovnani(&o, 2); }},
      {1209, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaZarovnani(&o, 3); }},
      {1210, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaVzdyDovnitr(&o, false); }},
      {1211, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaVzdyDovnitr(&o, true); }},
      {1212, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaPresKmen(&o, false); }},
      {1213, +[](TZobrazeniForm& o, tProjekt& pr) { pr.CislovaniVolbaPresKmen(&o, true); }},
      {1600, +[](TZobrazeniForm& o, tProjekt& pr) { pr.VYMAZBOD(&o); }},
      {1601, +[](TZobrazeniForm& o, tProjekt& pr) { pr.ZmenBod(&o, 1); }},
      {1602, +[](TZobrazeniForm& o, tProjekt& pr) { pr.ZmenBod(&o, 0); }},
      {1603, +[](TZobrazeniForm& o, tProjekt& pr) { pr.ZmenBody(&o, 1); }},
      {1604, +[](TZobrazeniForm& o, tProjekt& pr) { pr.ZmenBody(&o, 0); }},
      {1605, +[](TZobrazeniForm& o, tProjekt& pr) { ZmenVelikostPrvku(pr, &o); }},
      {1606, +[](TZobrazeniForm& o, tProjekt& pr) { FotoNeboPohled(pr, o); }},
      {1607, +[](TZobrazeniForm& o, tProjekt& pr) { MnohoUhelnik(pr, &o); }},
      {1608, +[](TZobrazeniForm& o, tProjekt& pr) { pr.RozdeleniPrvku(&o); }},
      {1609, +[](TZobrazeniForm& o, tProjekt& pr) { pr.PretoceniPrvku(&o); }},
      {1610, +[](TZobrazeniForm& o, tProjekt& pr) { pr.PreklopitVodorovne(&o); }},
      {1611, +[](TZobrazeniForm& o, tProjekt& pr) { pr.PreklopitSvisle(&o); }},
      {1612, +[](TZobrazeniForm& o, tProjekt& pr) { pr.VratitVychoziTvar(&o); }},
  };
  return prikazy;
}

// Commands that find nothing to work on in some states of the window: their actions and
// keys are offered only while the condition holds.
struct tPodminkaPrikazu {
  Integer Cislo;
  // Called only with an existing project, which LzeProvest tests beforehand, so the conditions may
  // use pr without asking.
  Boolean (*Lze)(TZobrazeniForm& o, tProjekt& pr);
};

// With aJenOtocitelne only a slanted line or a circle counts. With nothing but other kinds of
// guide lines in the window, 1139 can still remove them, but 1153 has nothing to turn and is not
// offered. A window without a list of lines gives false.
Boolean MaVodiciCary(TZobrazeniForm& o, tProjekt& pr, Boolean aJenOtocitelne) {
  const tVodiciCary* cary = pr.DejVodiciCaryOkna(&o);
  if (!cary) return false;
  for (Integer i = 0; i < cary->Count(); ++i) {
    const Integer druh = cary->Items(i)->DejDruh();
    if (!aJenOtocitelne || druh == vCaraSikmaPrimka || druh == vCaraKruznice) return true;
  }
  return false;
}

// An unselected element lies above (aNahoru) or below a selected one, so that moving
// the selection to the top or the bottom changes the order.
Boolean PoradiSeZmeni(TZobrazeniForm& o, Boolean aNahoru) {
  const tPrvky* s = o.Prvky();
  if (!s) return false;
  const tPrvky::tOznaceni& v = s->DejOznaceni();
  // A negative index means that there is no element of that kind. With nothing selected, or with
  // everything selected, no move can change the order.
  if (v.PrvniVybrany < 0 || v.PrvniNevybrany < 0) return false;
  // A higher index lies further up. With five elements and 3 and 4 selected, the upward test
  // compares 3 < 2 and fails, since the selection is on top already; the downward test compares 0
  // < 4 and holds. With 1 and 3 selected both hold, because an unselected element lies on either
  // side.
  return aNahoru ? v.PrvniVybrany < v.PosledniNevybrany : v.PrvniNevybrany < v.PosledniVybrany;
}

// The background the command asks for is not the one the window has.
Boolean JinePozadi(TZobrazeniForm& o, Boolean aSvetle) {
  const tConfig& k = Konfigurace();
  // The plan and the print layout have their own setting, and all other window types share the one
  // for the terrain.
  const int32_t schema = o.TypOkna() == toPudorys ? k.BarevneSchemaPudorys
                         : o.TypOkna() == toRozvrzeniTisku ? k.BarevneSchemaRozvrzeni
                                                           : k.BarevneSchemaTeren;
  // The light background is stored as 1 and the dark one is compared with 0. With 1 stored, 1195
  // is offered and 1196 is not.
  return schema != (aSvetle ? 1 : 0);
}

// A number without a row here has no condition of its own in this table. The rows are read by
// LzeProvest only; Proved does not consult them, so an action must still cope with a state in
// which it finds nothing to do. The table is built once, and its lambdas are plain functions
// without captures, as in the table of commands.
const std::vector<tPodminkaPrikazu>& PodminkyPrikazu() {
  static const std::vector<tPodminkaPrikazu> podminky = {
      {1064, +[](TZobrazeniForm& o, tProjekt& pr) { return pr.MaCoPridatDoVyberu(&o, false); }},
      {1065, +[](TZobrazeniForm& o, tProjekt& pr) { return pr.MaCoPridatDoVyberu(&o, true); }},
      {1033, +[](TZobrazeniForm& o, tProjekt&) { return RozvrzeniTiskuOkna(o) != nullptr; }},
      {1050, +[](TZobrazeniForm& o, tProjekt&) { return dynamic_cast<TZobrazeniForm3D*>(&o) != nullptr; }},
      {1104, +[](TZobrazeniForm& o, tProjekt&) { return o.TypOkna() == toRozvrzeniTisku && MaNahledy3D(o); }},
      {1095, +[](TZobrazeniForm& o, tProjekt&) { return dynamic_cast<TZobrazeniForm3D*>(&o) != nullptr; }},
      {1036, +[](TZobrazeniForm& o, tProjekt& pr) { return TerenVlastnostiOkna(pr, &o) != nullptr; }},
      {1083,
       +[](TZobrazeniForm& o, tProjekt&) {
         // The same two kinds of window that the action of 1083 tells apart.
         return RozvrzeniTiskuOkna(o) != nullptr || dynamic_cast<TZobrazeniForm3D*>(&o) != nullptr;
       }},
      {1073, +[](TZobrazeniForm& o, tProjekt&) { return PoradiSeZmeni(o, true); }},
      {1074, +[](TZobrazeniForm& o, tProjekt&) { return PoradiSeZmeni(o, false); }},
      {1075, +[](TZobrazeniForm&, tProjekt& pr) { return pr.UndoData->AktPozice > 0; }},
      {1076, +[](TZobrazeniForm&, tProjekt& pr) { return pr.UndoData->AktPozice < pr.UndoData->Count(); }},
      {1139, +[](TZobrazeniForm& o, tProjekt& pr) { return MaVodiciCary(o, pr, false); }},
      {1153, +[](TZobrazeniForm& o, tProjekt& pr) { return MaVodiciCary(o, pr, true); }},
      {1195, +[](TZobrazeniForm& o, tProjekt&) { return JinePozadi(o, false); }},
      {1196, +[](TZobrazeniForm& o, tProjekt&) { return JinePozadi(o, true); }},
      {1199,
       +[](TZobrazeniForm&, tProjekt& pr) {
         // Only the first selected element is looked at, as the pattern for the others. The count
         // is tested before the item is fetched, and the item before it is used.
         return pr.Vyber->GetCount() > 0 && pr.Vyber->GetItem(0) && pr.Vyber->GetItem(0)->DejSrafovani();
       }},
      {1204,
       +[](TZobrazeniForm&, tProjekt& pr) {
         // The coordinates are needed only for the call; just the result is used, so they are left
         // without a starting value.
         Double x, y;
         return GpsPoziceVPudorysu(pr, x, y);
       }},
      {1197, +[](TZobrazeniForm&, tProjekt& pr) { return pr.MaVyberSrafovani(); }},
      {1198, +[](TZobrazeniForm&, tProjekt& pr) { return pr.PrvekProSrafy() != nullptr; }},
      {1205, +[](TZobrazeniForm&, tProjekt&) { return AktualniGpsPoloha().IsSet(); }},
      {1025, +[](TZobrazeniForm&, tProjekt&) { return SchrankaMaFormat(CFPrvky); }},
      {1002, +[](TZobrazeniForm&, tProjekt& pr) { return pr.MaPudorysRostliny(); }},
      {1029, +[](TZobrazeniForm&, tProjekt& pr) { return pr.MaPudorysRostliny(); }},
      {1123, +[](TZobrazeniForm&, tProjekt& pr) { return pr.MaCoKontrolovat(); }},
      {1132, +[](TZobrazeniForm&, tProjekt& pr) { return MaPosledniVybranyRostlinu(pr); }},
      {1215, +[](TZobrazeniForm&, tProjekt& pr) { return pr.PripojeneWms && pr.PripojeneWms->PocetPodkladu() > 0; }},
      // Only a saved view or a plant of the databank has something to show.
      {1606, +[](TZobrazeniForm&, tProjekt& pr) { return LzeUkazatFotoNeboPohled(pr); }},
      // A perspective has no scale to zoom.
      {1003, +[](TZobrazeniForm& o, tProjekt&) { return o.TypOkna() != toPerspektiva; }},
      {1004, +[](TZobrazeniForm& o, tProjekt&) { return o.TypOkna() != toPerspektiva; }},
      {1710, +[](TZobrazeniForm&, tProjekt& pr) { return pr.Vyber->GetCount() > 0; }},
      {1711, +[](TZobrazeniForm&, tProjekt& pr) { return pr.Vyber->GetCount() > 0; }},
      {1600, +[](TZobrazeniForm&, tProjekt& pr) { return pr.LzeZmenitAktivniBod(-1); }},
      {1601, +[](TZobrazeniForm&, tProjekt& pr) { return pr.LzeZmenitAktivniBod(1); }},
      {1602, +[](TZobrazeniForm&, tProjekt& pr) { return pr.LzeZmenitAktivniBod(0); }},
      {1608, +[](TZobrazeniForm&, tProjekt& pr) { return pr.LzeZmenitAktivniBod(-1); }},
  };
  return podminky;
}

// The label commands find something to change only on selected plants.
Boolean JePrikazPopisku(Integer aCislo) {
  // The ranges follow the numbers in the command table and include both ends: 1183 still belongs
  // to the labels, while 1184 aligns elements in a layout and does not. A new label command
  // outside the ranges would miss the shared condition in LzeProvest.
  return (aCislo >= 1167 && aCislo <= 1183) || (aCislo >= 1206 && aCislo <= 1213);
}

// Returns a pointer into the static table, which the caller does not own, or nullptr for a number
// that has no row. The tools and the insertions are not found here, as they have their own
// lookups.
const tPrikazPohledu* NajdiPrikaz(Integer aCislo) {
  for (const tPrikazPohledu& p : PrikazyPohledu())
    if (p.Cislo == aCislo) return &p;
  return nullptr;
}

// The mouse tools a number chooses: an axonometry zooms, pans and turns with its own,
// a perspective only turns, the windows drawn in two dimensions have the rest.
tTridaObsluhy TridaNastroje(Integer aCislo, tTypOkna aTyp) {
  // The same number can mean a different handler in each type of window: 1084 gives
  // tZmenaMeritkaAxonometrie here and tZmenaMeritka in a plan. An empty result means that the
  // window has no such tool, and the callers test it like a truth value.
  if (aTyp == toAxonometrie) {
    switch (aCislo) {
      case 1084: return &VytvorObsluhu<tZmenaMeritkaAxonometrie>;
      case 1086: return &VytvorObsluhu<tPosunVykresuAxonometrie>;
      case 1087: return &VytvorObsluhu<tOtaceniAxonometrie>;
      default: return {};
    }
  }
  // The perspective must be settled before the general switch below, or 1084 to 1086 and 1118
  // would give it tools made for two-dimensional drawing.
  if (aTyp == toPerspektiva) return aCislo == 1093 ? &VytvorObsluhu<tOtaceniPerspektiva> : tTridaObsluhy();
  switch (aCislo) {
    case 1084: return &VytvorObsluhu<tZmenaMeritka>;
    case 1085: return &VytvorObsluhu<tMereniVzdalenosti>;
    case 1086: return &VytvorObsluhu<tPosunVykresu>;
    case 1118: return &VytvorObsluhu<tObsluhaObdelnikovyVyber>;
    default: return {};
  }
}

// Commands on the terrain a terrain window shows.
Boolean JePrikazTerenu(Integer aCislo) {
  // These numbers also have rows in the command table, which does not know window types. This list
  // is what limits them to terrain windows, so a new command for the terrain has to be added in
  // both places.
  for (const Integer c : {1082, 1090, 1103, 1116, 1117, 1141, 1142, 1202, 1700, 1701, 1702, 1703, 1710, 1711})
    if (c == aCislo) return true;
  return false;
}

}  // namespace

Boolean tPrikazyZobrazeni::ZnaPrikaz(Integer aCislo, tTypOkna aTyp) {
  // Must come before the search in the table: NajdiPrikaz would find 1082 for a plan as well. The
  // early return makes the window type the only thing that decides about these numbers.
  if (JePrikazTerenu(aCislo)) return aTyp == toTeren;
  if (JePrepinacZobrazeniTerenu(aCislo)) return aTyp == toTeren || aTyp == toAxonometrie || aTyp == toPerspektiva;
  // The table holds for all window types, while the tools and the insertions depend on aTyp. This
  // tells only that the number is known here, not that it can run now.
  return NajdiPrikaz(aCislo) || TridaNastroje(aCislo, aTyp) || LzeVlozitPrikazem(aCislo, aTyp);
}

// Finds the number of the tool now chosen by going back from the stored function: it is compared
// with the one each tool number gives for this window's type. With tOtaceniAxonometrie stored in
// an axonometry the result is 1087. Gives 0 when nothing is stored or no number matches.
Integer tPrikazyZobrazeni::PrikazNastroje() const {
  using tVytvor = std::unique_ptr<tObsluha> (*)(TZobrazeniForm&);
  // target gives a pointer only when the stored callable has exactly this type. tVytvor must
  // therefore keep the same signature as VytvorObsluhu; with another one the result would be null
  // and no tool would be recognised.
  const auto* vytvor = fOkno.NovaObsluha.target<tVytvor>();
  // A new tool number has to be added here as well as in TridaNastroje, or the tool would work
  // without being reported as the chosen one. Numbers that the window's type lacks give an empty
  // function and are skipped.
  for (const Integer cislo : {1084, 1085, 1086, 1087, 1093, 1118}) {
    const tTridaObsluhy trida = TridaNastroje(cislo, fOkno.TypOkna());
    if (const auto* t = trida.target<tVytvor>(); vytvor && t && *t == *vytvor) return cislo;
  }
  return 0;
}

// Goes from the general to the particular: first whether the window's type knows the number, then
// the conditions shared by whole groups, then the row of the single command. The first test that
// concerns the number decides.
Boolean tPrikazyZobrazeni::LzeProvest(Integer aCislo) const {
  if (!ZnaPrikaz(aCislo, fOkno.TypOkna())) return false;
  tProjekt* pr = fOkno.Projekt();
  // One condition serves all the label commands, so they have no rows of their own in
  // PodminkyPrikazu.
  if (JePrikazPopisku(aCislo)) return pr && pr->MaVyberPopiskyRostlin();
  // A display switch needs the terrain it switches.
  if (JePrepinacZobrazeniTerenu(aCislo)) return pr && TerenVlastnostiOkna(*pr, &fOkno);
  for (const tPodminkaPrikazu& p : PodminkyPrikazu())
    if (p.Cislo == aCislo) return pr && p.Lze(fOkno, *pr);
  // A known command without a condition is offered at all times, without asking about the project.
  return true;
}

void tPrikazyZobrazeni::Proved(Integer aCislo, Integer aParametr) {
  // While something is being dragged or a mouse handler is active the command is dropped, not put
  // off. The test stands before tKonecPrikazu, so a dropped command does not call EndOp in the
  // middle of the unfinished action.
  if (Tazeni.Tahne != taNic || (fOkno.Obsluha && fOkno.Obsluha->Aktivni)) return;
  // From here on each way out calls EndOp: the early returns, the end of the function and an
  // exception. The object needs its name, since an unnamed one would be destroyed at the end of
  // this line, before the command runs.
  tKonecPrikazu konec(fOkno);
  // The whole range belongs to the insertion of new elements and is not looked up any further,
  // even when the number inserts nothing. Number 2038, which 1096 sends to a layout window, ends
  // up here.
  if (aCislo >= 1999 && aCislo <= 2100) {
    ProvedVlozeniNovehoPrvku(fOkno, aCislo);
    return;
  }
  // The display switches share one function, which is given the number itself to tell them apart.
  if (JePrepinacZobrazeniTerenu(aCislo)) {
    NastavZobrazeniTerenu(*fOkno.Projekt(), &fOkno, aCislo);
    return;
  }
  if (const tPrikazPohledu* prikaz = NajdiPrikaz(aCislo)) {
    // aParametr reaches only the commands that take a value, the angles of 1181 and 1182; for the
    // others it is ignored.
    if (prikaz->ProvedSParametrem)
      prikaz->ProvedSParametrem(fOkno, *fOkno.Projekt(), aParametr);
    else
      prikaz->Proved(fOkno, *fOkno.Projekt());
    // Ends here, so that a number from the table is not looked up among the tools as well.
    return;
  }
  // The number only chooses the next tool; a left press on an empty place makes it.
  // Other numbers have nothing to run here: they still count as an operation.
  if (tTridaObsluhy trida = TridaNastroje(aCislo, fOkno.TypOkna())) fOkno.NovaObsluha = trida;
}
