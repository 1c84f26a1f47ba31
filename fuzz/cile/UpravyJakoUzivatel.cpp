/*
 * Drives the plan window with made-up mouse events and menu commands and checks the undo list by
 * comparing whole saved projects byte for byte. tVolby turns the input into choices and tUzivatel
 * carries them out one step at a time. Udelej wraps each step: it saves the project afterwards and
 * either stores that state under the number of steps to undo or compares it with the one stored
 * there. The first mismatch becomes a text and ends the run.
 */
#include "fuzz/cile/UpravyJakoUzivatel.h"

#include "app/MainForm.h"
#include "app/UvodniObrazovkaForm.h"
#include "app/ZobrazeniForm.h"
#include "core/ArchivZip.h"
#include "elements/ObjektTV.h"
#include "platform/ModalniBeh.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/Tazeni.h"
#include "project/UndoZaznamy.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "terrain3d/Teren.h"
#include "widgets/PosunOtoceniPrvkuForm.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <cstdlib>
#include <vector>

namespace {

// The choices, read one byte at a time; zero once the bytes run out.
class tVolby {
public:
  explicit tVolby(std::span<const uint8_t> aData) : fData(aData) {}
  bool Zbyva() const { return fPozice < fData.size(); }
  // Gives a number from 0 to aPocet - 1. A single possible value takes no byte, up to 256 take
  // one, and more take two with the higher first: for 720 the bytes 3 and 0 make 768, and 768 %
  // 720 gives 48.
  int Cislo(int aPocet) {
    if (aPocet <= 1) return 0;
    unsigned b = Bajt();
    if (aPocet > 256) b = b << 8 | Bajt();
    return static_cast<int>(b % static_cast<unsigned>(aPocet));
  }
  // -aMax .. aMax.
  int Posun(int aMax) { return Cislo(2 * aMax + 1) - aMax; }

private:
  // Past the end the position stays put and zeros follow, so a step begun on the last byte can
  // still finish. Posun(40) then gives -40, not 0.
  uint8_t Bajt() { return fPozice < fData.size() ? fData[fPozice++] : 0; }
  std::span<const uint8_t> fData;
  size_t fPozice = 0;
};

// A state of the project as saved, with the bytes of each element of the plan and of
// the terrains for telling what differs.
struct tStav {
  // Only these bytes decide whether two states match; Prvky serves Rozdil in naming the place.
  std::vector<uint8_t> Soubor;
  struct tPrvek {
    Integer Id;
    Word Kod;
    std::vector<uint8_t> Data;
    bool operator==(const tPrvek&) const = default;
  };
  std::vector<tPrvek> Prvky;
};

tStav Uloz(tProjekt& p) {
  tStav s;
  TMemoryStream soubor;
  ZapisProjekt(p, soubor);
  s.Soubor = soubor.Data();
  const auto zapis = [&s](const tPrvky& aSeznam) {
    for (Integer i = 0; i < aSeznam.GetCount(); ++i) {
      const tObjektTV& prvek = *aSeznam.GetItem(i);
      TMemoryStream m;
      prvek.Put(m);
      s.Prvky.push_back({prvek.IdPrvku(), prvek.WhoAmI(nullptr, nullptr), m.Data()});
    }
  };
  zapis(*p.VsechnyPrvky);
  // The terrains' points and lines after the plan's elements.
  for (Integer i = 0; i < p.Teren->GetCount(); ++i)
    if (const auto* t = dynamic_cast<const tTeren*>(p.Teren->GetItem(i))) zapis(*t->Prvky);
  return s;
}

// What differs between the two states, first the elements and their order.
QString Rozdil(const tStav& aOcekavany, const tStav& aSkutecny) {
  const auto& a = aOcekavany.Prvky;
  const auto& b = aSkutecny.Prvky;
  if (a.size() != b.size()) return QStringLiteral("%1 prvků místo %2").arg(b.size()).arg(a.size());
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].Id != b[i].Id)
      return QStringLiteral("na místě %1 je prvek %2 (kód %3) místo %4 (kód %5)")
          .arg(i)
          .arg(b[i].Id)
          .arg(b[i].Kod)
          .arg(a[i].Id)
          .arg(a[i].Kod);
    if (a[i].Data != b[i].Data) {
      // If one content is the start of the other, the count stops at the shorter length: 40 bytes
      // against 44 with the first 40 equal give 40.
      size_t bajt = 0;
      while (bajt < a[i].Data.size() && bajt < b[i].Data.size() && a[i].Data[bajt] == b[i].Data[bajt]) ++bajt;
      return QStringLiteral("prvek %1 (kód %2) na místě %3 se liší od bajtu %4 (délka %5 místo %6)")
          .arg(a[i].Id)
          .arg(a[i].Kod)
          .arg(i)
          .arg(bajt)
          .arg(b[i].Data.size())
          .arg(a[i].Data.size());
    }
  }
  size_t bajt = 0;
  while (bajt < aOcekavany.Soubor.size() && bajt < aSkutecny.Soubor.size() &&
         aOcekavany.Soubor[bajt] == aSkutecny.Soubor[bajt])
    ++bajt;
  return QStringLiteral("prvky plánu a terénů jsou stejné, soubor se liší od bajtu %1").arg(bajt);
}

class tUzivatel {
public:
  tUzivatel(TMainForm& aHlavni, std::span<const uint8_t> aVolby) : fHlavni(aHlavni), fVolby(aVolby) {}

  QString Proved(const QByteArray& aProjekt) {
    fHlavni.FileOpen0({}, false, aProjekt);
    fPlan = dynamic_cast<TZobrazeniForm*>(fHlavni.AktivniOkno());
    if (!fPlan || !fPlan->Projekt()) return QStringLiteral("projekt se neotevřel v okně půdorysu");
    fProjekt = fPlan->Projekt();
    // The destructor runs on every way out from here, an exception included. Tazeni lives outside
    // this object, so a drag left running is ended here, before the project goes, and does not
    // reach into the next run.
    const struct tZavri {
      TMainForm& Hlavni;
      tProjekt* Projekt;
      ~tZavri() {
        Tazeni.Tahne = taNic;
        Projekt->SetZmeneno(false);
        Hlavni.ZrusProjekt(Projekt);
      }
    } zavri{fHlavni, fProjekt};
    // The windows laid out as they stay: where they stand is saved with the project, and
    // a dialog's event loop would otherwise lay them out half-way through.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    // The whole garden in view, as F3 over everything shows it.
    Spust("aVybratVse");
    Spust("aZobrazitVybrane");
    Spust("aVybratNic");
    // State 0 is saved only after the view is set and the selection cleared, so neither counts as
    // a change made by the first step.
    fStavy.push_back(Uloz(*fProjekt));
    // A copy, since the front of fStavy is erased when the oldest step drops out.
    const std::vector<uint8_t> zacatek = fStavy.front().Soubor;
    while (fVolby.Zbyva() && fChyba.isEmpty()) JedenKrok();
    if (!fChyba.isEmpty()) return fChyba;
    // Everything undone, then everything redone, through the menu's commands.
    while (fChyba.isEmpty() && fProjekt->UndoData->AktPozice > 0) Udelej("zpět vše", [&] { Spust("aUndo"); }, true);
    // Once the full list dropped its oldest step, the start is no longer reached.
    if (fChyba.isEmpty() && !fVypadl && Uloz(*fProjekt).Soubor != zacatek)
      Selhal(QStringLiteral("po vrácení všeho se uložený projekt liší od uloženého na začátku"));
    while (fChyba.isEmpty() && fProjekt->UndoData->AktPozice < fProjekt->UndoData->Count())
      Udelej("opakovat vše", [&] { Spust("aRedo"); }, true);
    return fChyba;
  }

private:
  void JedenKrok() {
    // The choice is one byte modulo 20, and cases that share a body make a step likelier:
    // selecting has four of the twenty values, undo two. Byte 47 gives 7, a vertex drag. Each call
    // uses up at least this byte, which is what ends the loop in Proved.
    switch (fVolby.Cislo(20)) {
      case 0:
      case 1:
      case 2:
      case 3: Udelej("výběr", [&] { VyberPravym(fVolby.Cislo(3) == 0); }); break;
      case 4: Udelej("vybrat vše", [&] { Spust("aVybratVse"); }); break;
      case 5:
      case 6: Udelej("tažení", [&] { Tahni(NahodnyBod()); }); break;
      case 7:
      case 8: Udelej("tažení vrcholu", [&] { Tahni(BodVybraneho(true)); }); break;
      case 9: Udelej("tažení za bod vložení", [&] { Tahni(BodVybraneho(false)); }); break;
      case 10: Udelej("tažení otočené pravým", [&] { TahniAOtoc(); }); break;
      case 11: Udelej("otáčení prostředním", [&] { OtacejProstrednim(); }); break;
      case 12: Udelej("klik na vrchol", [&] { Klikni(BodVybraneho(true)); }); break;
      case 13:
        // A few at a time, as a user deletes, so that the plan lasts the sequence.
        if (fProjekt->Vyber->GetCount() <= 5) Udelej("odstranit", [&] { Spust("aOdstranit"); });
        break;
      case 14: Udelej("kopírovat a vložit", [&] {
        Spust("aKopirovat");
        Spust("aVlozit");
      }); break;
      case 15: Udelej("otočení prvků…", [&] { OtocDialogem(); }); break;
      case 16:
      case 17: Udelej("zpět", [&] { Spust("aUndo"); }, true); break;
      case 18: Udelej("opakovat", [&] { Spust("aRedo"); }, true); break;
      default: Udelej("zrušit výběr", [&] { Spust("aVybratNic"); }); break;
    }
  }

  // Runs the step and compares the saved project with what it must be; aZpetVpred: the
  // step undoes or redoes one.
  template <class F>
  void Udelej(const char* aPopis, F aKrok, Boolean aZpetVpred = false) {
    fKroky << QString::fromUtf8(aPopis);
    tUndoZaznamy& kroky = *fProjekt->UndoData;
    const Integer aktPred = kroky.AktPozice, pocetPred = kroky.Count();
    // The address of the newest record is kept because a full list can take a step without
    // changing its numbers: ten of ten before and ten of ten after, but with another record at the
    // end.
    const tUndoZaznam* posledniPred = aktPred > 0 ? kroky.GetItem(aktPred - 1) : nullptr;
    try {
      aKrok();
    } catch (const Exception& e) {
      // Shown to the user and the step refused: what it changed is put back.
      fKroky.last() += QStringLiteral(" (%1)").arg(e.Message);
    }
    if (Tazeni.Tahne != taNic) {
      Selhal(QStringLiteral("tažení po uvolnění tlačítek trvá"));
      return;
    }
    const tStav stav = Uloz(*fProjekt);
    const Boolean novy = kroky.AktPozice != aktPred || kroky.Count() != pocetPred ||
                         (kroky.AktPozice > 0 && kroky.GetItem(kroky.AktPozice - 1) != posledniPred);
    if (novy && !aZpetVpred) {
      // A new step makes the undone ones unreachable, so their states go. With three steps
      // recorded and two undone, aktPred is 1: states 0 and 1 stay and the new one becomes 2. A
      // step is taken to add one record; with two, the positions and fStavy would drift apart.
      fStavy.resize(static_cast<size_t>(aktPred) + 1);
      fStavy.push_back(stav);
      // The oldest step dropped from the full list.
      if (fStavy.size() > static_cast<size_t>(kroky.Count()) + 1) {
        // A full set is one state more than there are steps, so ten steps keep eleven. Dropping
        // the first moves the rest down by one, and index k again means k steps to undo.
        fStavy.erase(fStavy.begin());
        fVypadl = true;
      }
      return;
    }
    // Undo and redo come here with a moved position, a step that recorded nothing with the old
    // one. Either way the state stored at that position is the expected one.
    const size_t k = static_cast<size_t>(kroky.AktPozice);
    if (k >= fStavy.size()) {
      Selhal(QStringLiteral("krok zpět či vpřed, o kterém se neví"));
      return;
    }
    if (stav.Soubor != fStavy[k].Soubor)
      Selhal(Rozdil(fStavy[k], stav) +
             (novy ? QStringLiteral("") : QStringLiteral(" (bez kroku zpět)")));
  }

  void Selhal(const QString& aCo) {
    // The three texts go in by one call of arg, so a % with a digit in an exception's message is
    // not taken for a placeholder.
    fChyba = QStringLiteral("Po kroku %1 (%2): %3.\nKroky: %4")
                 .arg(fKroky.size())
                 .arg(fKroky.last(), aCo, fKroky.join(QStringLiteral(", ")));
  }

  void Spust(const char* aAkce) {
    // The menu is brought up to date first because isEnabled is read right after. A disabled or
    // unknown command does nothing, and the step then has to leave the project as it was.
    fHlavni.UpravMenu();
    QAction* a = fHlavni.Akce(QLatin1String(aAkce));
    if (a && a->isEnabled()) a->trigger();
  }

  // aDrzena is the set of buttons held after the event, so a press includes its own button and a
  // release leaves it out. sendEvent returns once the event has been handled, which lets Udelej
  // save straight after the step.
  void Mys(QEvent::Type aTyp, Qt::MouseButton aTlacitko, Qt::MouseButtons aDrzena, QPoint aBod,
           Qt::KeyboardModifiers aKlavesy = {}) {
    QWidget* w = fPlan->PaintBox;
    QMouseEvent e(aTyp, QPointF(aBod), QPointF(w->mapToGlobal(aBod)), aTlacitko, aDrzena, aKlavesy);
    QApplication::sendEvent(w, &e);
  }

  QPoint Pixel(Double x, Double y) const {
    Integer px = 0, py = 0;
    fPlan->ProjektNaPixel(x, y, px, py);
    return {px, py};
  }
  QPoint NahodnyBod() {
    const QSize s = fPlan->PaintBox->size();
    return {fVolby.Cislo(s.width()), fVolby.Cislo(s.height())};
  }
  // The element's insertion point, or one of its vertices.
  QPoint BodPrvku(const tObjektTV& p, Boolean aVrchol) {
    // An element without lines, or a chosen line without points, falls through to the insertion
    // point.
    if (aVrchol && p.DejPocetCar() > 0) {
      const SmallInt cara = static_cast<SmallInt>(fVolby.Cislo(p.DejPocetCar()));
      if (const Integer n = p.DejPocetBodu(cara); n > 0) {
        const tBod b = p.DejAbsBodCary(cara, fVolby.Cislo(n));
        return Pixel(b.xx, b.yy);
      }
    }
    return Pixel(p.GetX(), p.GetY());
  }
  QPoint BodVybraneho(Boolean aVrchol) {
    const tVyber& v = *fProjekt->Vyber;
    if (v.GetCount() == 0) return NahodnyBod();
    return BodPrvku(*v.GetItem(fVolby.Cislo(v.GetCount())), aVrchol);
  }
  Qt::KeyboardModifiers Klavesy() { return fVolby.Cislo(5) == 0 ? Qt::ShiftModifier : Qt::NoModifier; }

  void VyberPravym(Boolean aPridat) {
    const tPrvky& plan = *fProjekt->VsechnyPrvky;
    if (plan.GetCount() == 0) return;
    const QPoint b = BodPrvku(*plan.GetItem(fVolby.Cislo(plan.GetCount())), fVolby.Cislo(2) == 0);
    const Qt::KeyboardModifiers k = aPridat ? Qt::ShiftModifier : Qt::NoModifier;
    Mys(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, b, k);
    Mys(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, b, k);
  }
  // A few moves from aOd with the buttons held; where the last one ended.
  QPoint Pohni(QPoint aOd, Qt::MouseButtons aDrzena, Qt::KeyboardModifiers aKlavesy) {
    // Makes one to four moves: byte 6 gives 2, and i runs 2, 1, 0. Each shifts the point by up to
    // 40 pixels either way on both axes, and nothing keeps it inside the widget.
    for (int i = fVolby.Cislo(4); i >= 0; --i) {
      aOd += QPoint(fVolby.Posun(40), fVolby.Posun(40));
      Mys(QEvent::MouseMove, Qt::NoButton, aDrzena, aOd, aKlavesy);
    }
    return aOd;
  }
  void Tahni(QPoint aOd) {
    const Qt::KeyboardModifiers k = Klavesy();
    Mys(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, aOd, k);
    const QPoint konec = Pohni(aOd, Qt::LeftButton, k);
    Mys(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, konec, k);
  }
  void Klikni(QPoint aBod) {
    Mys(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, aBod);
    Mys(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, aBod);
  }
  // A drag that a right press turns into a rotation, moved before the press or not; the
  // buttons released in either order.
  void TahniAOtoc() {
    const Qt::KeyboardModifiers k = Klavesy();
    const QPoint od = NahodnyBod();
    Mys(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, od, k);
    QPoint b = fVolby.Cislo(4) == 0 ? od : Pohni(od, Qt::LeftButton, k);
    Mys(QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton, b, k);
    b = Pohni(b, Qt::LeftButton | Qt::RightButton, k);
    const Boolean pravyPrvni = fVolby.Cislo(2) == 0;
    Mys(QEvent::MouseButtonRelease, pravyPrvni ? Qt::RightButton : Qt::LeftButton,
        pravyPrvni ? Qt::LeftButton : Qt::RightButton, b, k);
    b = Pohni(b, pravyPrvni ? Qt::LeftButton : Qt::RightButton, k);
    Mys(QEvent::MouseButtonRelease, pravyPrvni ? Qt::LeftButton : Qt::RightButton, Qt::NoButton, b, k);
  }
  void OtacejProstrednim() {
    // Without a selection the middle button moves the view, which is no edit.
    if (fProjekt->Vyber->GetCount() == 0) return;
    const Qt::KeyboardModifiers k = Klavesy();
    const QPoint od = NahodnyBod();
    Mys(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, od, k);
    const QPoint konec = Pohni(od, Qt::MiddleButton, k);
    Mys(QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, konec, k);
  }
  void OtocDialogem() {
    const QString uhel = QString::number(fVolby.Cislo(720) - 360) + (fVolby.Cislo(2) ? QStringLiteral(",5") : QString());
    // Planned before the command starts, because the dialog's own loop holds Spust until it
    // closes. The angle is captured by value.
    NaplanujModalniKrok([uhel](QDialog& d) {
      auto* f = dynamic_cast<TOtoceniPrvkuForm*>(&d);
      if (!f) {
        StiskniEsc(d);
        return;
      }
      f->eUhel->setText(uhel);
      f->btnOk->click();
    });
    Spust("aOtoceniPrvku");
    // If the command was disabled, no dialog came, and the planned step would otherwise be left
    // waiting for a later one.
    ZrusModalniKroky();
  }

  TMainForm& fHlavni;
  tVolby fVolby;
  TZobrazeniForm* fPlan = nullptr;
  tProjekt* fProjekt = nullptr;
  // fStavy[k]: the project saved with k steps to undo.
  std::vector<tStav> fStavy;
  Boolean fVypadl = false;
  QStringList fKroky;
  QString fChyba;
};

}  // namespace

QString UpravujJakoUzivatel(TMainForm& aHlavni, const QByteArray& aProjekt, std::span<const uint8_t> aVolby) {
  return tUzivatel(aHlavni, aVolby).Proved(aProjekt);
}

const std::vector<QByteArray>& UkazkoveZahrady() {
  // Filled at the first call and kept, an empty result too, so later changes to the environment
  // variables have no effect.
  static const std::vector<QByteArray> zahrady = [] {
    std::vector<QByteArray> r;
    QString cesta = QString::fromLocal8Bit(qgetenv("TVL_UKAZKY"));
    if (cesta.isEmpty()) cesta = QString::fromLocal8Bit(qgetenv("TVL_SLOZKA_DAT")) + QStringLiteral("/../Ukazky/Ukazky.zip");
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) return r;
    const QByteArray zip = f.readAll();
    // The archive is given a pointer to zip, which is declared first and so outlives it.
    tArchivZip archiv(&zip);
    for (const tUvodniObrazovkaUkazka& u : TUvodniObrazovkaForm::NactiUkazky(zip)) {
      QByteArray bajty;
      // 64 << 20 is 67,108,864. An entry that does not come back as Ok is left out, so the list
      // can be shorter than the archive's.
      if (archiv.PrectiPolozku(u.PoradiVZipu, 64 << 20, bajty) == tArchivZip::tStav::Ok) r.push_back(bajty);
    }
    return r;
  }();
  return zahrady;
}
