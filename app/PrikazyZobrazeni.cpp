#include "app/PrikazyZobrazeni.h"

#include "app/MainForm.h"
#include "app/Obsluha.h"
#include "app/ObsluhaNastroje.h"
#include "app/VkladaniNovehoPrvku.h"
#include "app/VrstvaBox.h"
#include "app/ZobrazeniForm.h"
#include "project/Projekt.h"
#include "project/Tazeni.h"
#include "project/Vyber.h"

#include <QMdiSubWindow>
#include <QPointer>

namespace {

// Ends every command the window took with the project's EndOp, also when it failed,
// unless the command closed the window (and with it maybe the project).
class tKonecPrikazu {
public:
  explicit tKonecPrikazu(TZobrazeniForm& aOkno) : fOkno(&aOkno), fProjekt(aOkno.Projekt()) {}
  ~tKonecPrikazu() {
    if (fOkno && fProjekt) fProjekt->EndOp();
  }
  tKonecPrikazu(const tKonecPrikazu&) = delete;
  tKonecPrikazu& operator=(const tKonecPrikazu&) = delete;

private:
  QPointer<TZobrazeniForm> fOkno;
  tProjekt* fProjekt;
};

QWidget& RamecOkna(TZobrazeniForm& aOkno) {
  auto* podokno = qobject_cast<QMdiSubWindow*>(aOkno.parentWidget());
  return podokno ? static_cast<QWidget&>(*podokno) : static_cast<QWidget&>(aOkno);
}

}  // namespace

void tPrikazyZobrazeni::Proved(Integer aCislo, Integer /*aParametr*/) {
  if (Tazeni.Tahne != taNic || (fOkno.Obsluha && fOkno.Obsluha->Aktivni)) return;
  tKonecPrikazu konec(fOkno);
  if (aCislo >= 1999 && aCislo <= 2100) {
    ProvedVlozeniNovehoPrvku(fOkno, aCislo);
    return;
  }
  // Numbers the view does not handle are left to the form, which has nothing to do
  // with them: they still count as an operation.
  if (!ProvedOkno(aCislo) && !ProvedUpravy(aCislo) && !ProvedPrichytavani(aCislo)) ProvedNastroj(aCislo);
}

Boolean tPrikazyZobrazeni::ProvedOkno(Integer aCislo) {
  TZobrazeniForm& o = fOkno;
  tProjekt& pr = *o.Projekt();
  TMainForm* hlavni = TMainForm::Instance();
  switch (aCislo) {
    case 1003: o.ZvetsiMeritko(); return true;
    case 1004: o.ZmensiMeritko(); return true;
    case 1006:
      // No selection survives in a window that loses the focus to a window of another kind.
      if (o.TypOkna() != toPudorys) pr.Deselect(&o);
      pr.VytvorNoveOkno_Pudorys();
      return true;
    case 1007: o.VyberMeritko(); return true;
    case 1009: RamecOkna(o).showMaximized(); return true;
    case 1013: o.PosunPosuvniky(-1, 0, 1); return true;
    case 1014: o.PosunPosuvniky(1, 0, 1); return true;
    case 1015: o.PosunPosuvniky(0, -1, 1); return true;
    case 1016: o.PosunPosuvniky(0, 1, 1); return true;
    case 1099: o.PosunPosuvniky(-1, 0, 10); return true;
    case 1100: o.PosunPosuvniky(1, 0, 10); return true;
    case 1101: o.PosunPosuvniky(0, -1, 10); return true;
    case 1102: o.PosunPosuvniky(0, 1, 10); return true;
    case 1020: pr.Uloz(false); return true;
    case 1021: pr.Uloz(true); return true;
    case 1022: pr.Zavri(); return true;
    case 1026: o.ZmenVelikostOkna(); return true;
    case 1051: RamecOkna(o).close(); return true;
    case 1097:
      if (hlavni) hlavni->NastavOvladaciPrvky(&o);
      return true;
    case 1110: o.UkazVybranePrvky(); return true;
    case 1195: o.NastavBarevneSchema(false); return true;
    case 1196: o.NastavBarevneSchema(true); return true;
    case 1114:
    case 1115:
      // Without the main window there is no layer box to read a choice from.
      if (aCislo == 1114 && hlavni) pr.VrstvaVybrana(&o, VybranaVrstva(*hlavni));
      if (hlavni) hlavni->AktivujOkno(&o);
      o.setFocus();
      return true;
    default: break;
  }
  return false;
}

Boolean tPrikazyZobrazeni::ProvedUpravy(Integer aCislo) {
  tOkno* okno = &fOkno;
  tProjekt& pr = *fOkno.Projekt();
  switch (aCislo) {
    case 1008: pr.EDIT(okno); return true;
    case 1011: pr.ZrusPrvky(okno, *pr.Vyber); return true;
    case 1027: pr.Deselect(okno); return true;
    case 1064: pr.Select_Viditelne(okno); return true;
    case 1065: pr.Select_PracovniVrstvu(okno); return true;
    case 1073: pr.PrenestDoPopredi(okno); return true;
    case 1074: pr.PrenestDoPozadi(okno); return true;
    case 1075: pr.Undo(*okno); return true;
    case 1076: pr.Redo(*okno); return true;
    case 1131: pr.Select_StejneRostliny(okno); return true;
    case 1148: pr.VynutTypAkce(okno, aPresun); return true;
    case 1149: pr.VynutTypAkce(okno, aBodPresun); return true;
    case 1150: pr.VynutTypAkce(okno, aBodNovy); return true;
    case 1185: pr.ZarovnaniPrvkuNavzajem(okno, zzZarovnaniDoleva); return true;
    case 1186: pr.ZarovnaniPrvkuNavzajem(okno, zzZarovnaniDoprava); return true;
    case 1187: pr.ZarovnaniPrvkuNavzajem(okno, zzZarovnaniVodorovneNaStred); return true;
    case 1188: pr.ZarovnaniPrvkuNavzajem(okno, zzZarovnaniNahoru); return true;
    case 1189: pr.ZarovnaniPrvkuNavzajem(okno, zzZarovnaniDolu); return true;
    case 1190: pr.ZarovnaniPrvkuNavzajem(okno, zzZarovnaniSvisleNaStred); return true;
    case 1199: pr.Select_StejneSrafovane(okno); return true;
    case 1600: pr.VYMAZBOD(okno); return true;
    case 1601: pr.ZmenBod(okno, 1); return true;
    case 1602: pr.ZmenBod(okno, 0); return true;
    case 1603: pr.ZmenBody(okno, 1); return true;
    case 1604: pr.ZmenBody(okno, 0); return true;
    case 1608: pr.RozdeleniPrvku(okno); return true;
    case 1609: pr.PretoceniPrvku(okno); return true;
    case 1610: pr.PreklopitVodorovne(okno); return true;
    case 1611: pr.PreklopitSvisle(okno); return true;
    case 1612: pr.VratitVychoziTvar(okno); return true;
    default: return false;
  }
}

Boolean tPrikazyZobrazeni::ProvedPrichytavani(Integer aCislo) {
  tOkno* okno = &fOkno;
  tProjekt& pr = *fOkno.Projekt();
  // Outside print-layout windows the plan's guide lines are meant.
  TObject* rozvrzeni = fOkno.TypOkna() == toRozvrzeniTisku ? fOkno.Info.fRozvrzeniTisku_RT : nullptr;
  switch (aCislo) {
    case 1135:
    case 1136:
    case 1137:
    case 1138: pr.PridejVodiciCaru(okno, rozvrzeni, aCislo - 1135); return true;
    case 1139: pr.OdstranVodiciCary(okno, rozvrzeni); return true;
    case 1140: pr.VodiciCaryPrepniPrichytavani(okno, rozvrzeni); return true;
    case 1153: pr.OtocVodiciCaru(okno, rozvrzeni); return true;
    case 1154: pr.PrichytavatVrcholPrepni(); return true;
    case 1155: pr.PrichytavatObloukPrepni(); return true;
    case 1156: pr.PrichytavatBodVlozeniPrepni(); return true;
    case 1157: pr.PrichytavatCaruPrepni(); return true;
    default: return false;
  }
}

Boolean tPrikazyZobrazeni::ProvedNastroj(Integer aCislo) {
  // The number only chooses the next tool; a left press on an empty place makes it.
  const tTypOkna typ = fOkno.TypOkna();
  const Boolean okno2D = typ == toPudorys || typ == toRozvrzeniTisku || typ == toTeren;
  tTridaObsluhy trida;
  switch (aCislo) {
    case 1084:
      if (okno2D) trida = &VytvorObsluhu<tZmenaMeritka>;
      break;
    case 1085:
      if (okno2D) trida = &VytvorObsluhu<tMereniVzdalenosti>;
      break;
    case 1086:
      if (okno2D) trida = &VytvorObsluhu<tPosunVykresu>;
      break;
    case 1118:
      if (okno2D) trida = &VytvorObsluhu<tObsluhaObdelnikovyVyber>;
      break;
    default: return false;
  }
  if (trida) fOkno.NovaObsluha = trida;
  return true;
}
