// A step taken back gives back the project file it found, byte for byte, and taken again
// the file it left: for every kind of element the factory makes, placed through its
// dialog, dragged, turned with the middle button and by the rotate dialog, and dragged by
// its vertices, alone and together with all the others; and in a terrain window for a
// point entered with the mouse, a point's height set in its dialog and the whole terrain
// turned or shifted, where the selection comes back as it was too.
#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/UvodniObrazovkaForm.h"
#include "app/VkladaniNovehoPrvku.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/HlavniOknoTestu.h"
#include "canvas/Platno.h"
#include "core/ArchivZip.h"
#include "editors/TerenCelyForm.h"
#include "editors/TovarnaEditoru.h"
#include "editors/oBodTerenu.h"
#include "elements/EditorPrvku.h"
#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/TovarnaPrvku.h"
#include "platform/ModalniBeh.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/Tazeni.h"
#include "project/UndoZaznamy.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/Teren.h"
#include "testing/TestSupport.h"
#include "testing/ZahradniPlan.h"
#include "widgets/PosunOtoceniPrvkuForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numbers>
#include <sstream>

namespace {

using tBajty = std::vector<uint8_t>;

// The saved file, and each element as it writes itself: the plan's and every terrain's,
// in their drawing order, so that a difference is told by the element it lies in.
struct tUlozeno {
  tBajty Soubor;
  struct tPrvek {
    // 0 the plan, then the terrains: each list numbers its elements on its own.
    Integer Seznam;
    Word Kod;
    Integer Id;
    tBajty Zapis;
  };
  std::vector<tPrvek> Prvky;
  // Only where a step gives the selection back as it was (a terrain's list); a plan's
  // step selects what it brings back.
  std::vector<Integer> Vybrane;
};

void PridejPrvky(const tPrvky& aSeznam, Integer aCislo, std::vector<tUlozeno::tPrvek>& aKam) {
  for (Integer i = 0; i < aSeznam.GetCount(); ++i) {
    const tObjektTV& p = *aSeznam.GetItem(i);
    TMemoryStream s;
    p.Put(s);
    aKam.push_back({aCislo, p.WhoAmI(nullptr, nullptr), p.IdPrvku(), s.Data()});
  }
}

tUlozeno Uloz(tProjekt& aProjekt, Boolean aVyber) {
  tUlozeno u;
  TMemoryStream s;
  ZapisProjekt(aProjekt, s);
  u.Soubor = s.Data();
  PridejPrvky(*aProjekt.VsechnyPrvky, 0, u.Prvky);
  for (Integer i = 0; i < aProjekt.Teren->GetCount(); ++i)
    if (const auto* t = dynamic_cast<const tTeren*>(aProjekt.Teren->GetItem(i))) PridejPrvky(*t->Prvky, i + 1, u.Prvky);
  for (Integer i = 0; aVyber && i < aProjekt.Vyber->GetCount(); ++i)
    u.Vybrane.push_back(aProjekt.Vyber->GetItem(i)->IdPrvku());
  std::sort(u.Vybrane.begin(), u.Vybrane.end());
  return u;
}

// Empty when both are the same; else where the first difference lies: in an element's
// record, in the drawing order, elsewhere in the file, in the selection.
std::string Rozdil(const tUlozeno& a, const tUlozeno& b) {
  std::ostringstream r;
  std::map<std::pair<Integer, Integer>, const tUlozeno::tPrvek*> podleId;
  for (const tUlozeno::tPrvek& y : b.Prvky) podleId.emplace(std::pair{y.Seznam, y.Id}, &y);
  for (const tUlozeno::tPrvek& x : a.Prvky) {
    const auto it = podleId.find({x.Seznam, x.Id});
    if (it == podleId.end()) {
      r << "element id " << x.Id << " of kind " << x.Kod << " is gone";
      return r.str();
    }
    const tBajty& y = it->second->Zapis;
    if (x.Zapis == y) continue;
    size_t k = 0;
    while (k < x.Zapis.size() && k < y.size() && x.Zapis[k] == y[k]) ++k;
    r << "element id " << x.Id << " of kind " << x.Kod << " differs from byte " << k << " of " << x.Zapis.size();
    return r.str();
  }
  if (a.Prvky.size() != b.Prvky.size()) {
    r << a.Prvky.size() << " elements, now " << b.Prvky.size();
    return r.str();
  }
  for (size_t i = 0; i < a.Prvky.size(); ++i)
    if (a.Prvky[i].Id != b.Prvky[i].Id) {
      r << "drawing order: place " << i << " held id " << a.Prvky[i].Id << ", now id " << b.Prvky[i].Id;
      return r.str();
    }
  if (a.Soubor != b.Soubor) {
    size_t k = 0;
    while (k < a.Soubor.size() && k < b.Soubor.size() && a.Soubor[k] == b.Soubor[k]) ++k;
    r << "the file differs from byte " << k << " of " << a.Soubor.size() << " outside the elements";
    return r.str();
  }
  if (a.Vybrane != b.Vybrane) {
    r << "the selection differs: " << a.Vybrane.size() << " selected, now " << b.Vybrane.size();
    return r.str();
  }
  return {};
}

class KrokyZpetPresne : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    ZrusModalniKroky();
    NastavVychoziModalniKrok([](QDialog& d) { StiskniEsc(d); });
    NastavTovarnuEditoruPrvku(&TovarnaVsechEditoru());
    Hlavni = std::make_unique<TMainForm>();
    Hlavni->resize(1100, 800);
    Hlavni->show();
    Hlavni->NovyProjekt();
    Okno = dynamic_cast<TZobrazeniForm*>(Hlavni->SeznamOken.at(0));
    ASSERT_NE(Okno, nullptr);
    Okno->NastavMeritko(100);
    // The file keeps the windows' sizes, which settle once the window is laid out.
    QApplication::processEvents();
  }
  void TearDown() override {
    Tazeni.Tahne = taNic;
    if (Okno) Okno->Projekt()->SetZmeneno(false);
    Hlavni.reset();
    NastavTovarnuEditoruPrvku(nullptr);
    ZrusModalniKroky();
    NastavVychoziModalniKrok(nullptr);
  }

  tProjekt& Pr() const { return *Okno->Projekt(); }
  tUlozeno Uloz() const { return ::Uloz(Pr(), Okno->TypOkna() == toTeren); }
  void Spust(const char* aAkce) const { SpustAkci(*Hlavni, aAkce); }
  QPoint Pixel(Double x, Double y) const { return PixelVOkne(*Okno, x, y); }
  // Pressed at one place, moved there in steps, released.
  void Tahni(Qt::MouseButton aTlacitko, Double x1, Double y1, Double x2, Double y2) const {
    QTest::mousePress(Okno->PaintBox, aTlacitko, {}, Pixel(x1, y1));
    for (int i = 1; i <= 4; ++i)
      QTest::mouseEvent(QTest::MouseMove, Okno->PaintBox, Qt::NoButton, {},
                        Pixel(x1 + (x2 - x1) * i / 4, y1 + (y2 - y1) * i / 4));
    QTest::mouseRelease(Okno->PaintBox, aTlacitko, {}, Pixel(x2, y2));
  }
  // The view centred on the point, as the user scrolls to it.
  void Ukaz(Double x, Double y) const {
    Okno->Platno()->PosunX = x;
    Okno->Platno()->PosunY = y;
    QApplication::processEvents();
  }
  void Vyber(Integer aId) const {
    Pr().Deselect(Okno);
    if (tObjektTV* p = Okno->Prvky()->NajdiPrvek(aId)) Pr().Select(p, Okno, true);
  }
  // The dialog of the next step: aVyplnit fills it in and presses its OK.
  template <class F>
  static void VDialogu(std::function<void(F&)> aVyplnit) {
    NaplanujModalniKrok([aVyplnit](QDialog& d) {
      auto* f = dynamic_cast<F*>(&d);
      ASSERT_NE(f, nullptr) << typeid(d).name();
      aVyplnit(*f);
    });
  }

  // The step as the user takes it; then undo must give back the file before it and redo
  // the file after it. A step that records nothing must change nothing. aMusiZaznamenat: the
  // step is expected to record one.
  void OverKrok(const std::string& aNazev, const std::function<void()>& aKrok, Boolean aMusiZaznamenat = true) {
    SCOPED_TRACE(aNazev);
    const tUlozeno pred = Uloz();
    tUndoZaznamy& kroky = *Pr().UndoData;
    const auto posledni = [&] { return kroky.AktPozice > 0 ? kroky.GetItem(kroky.AktPozice - 1) : nullptr; };
    const tUndoZaznam* posledniPred = posledni();
    aKrok();
    Tazeni.Tahne = taNic;
    const tUlozeno po = Uloz();
    // The list of steps is bounded: a full one drops its oldest for the new one.
    if (posledni() == posledniPred) {
      EXPECT_FALSE(aMusiZaznamenat) << aNazev << " recorded no step";
      EXPECT_EQ(Rozdil(pred, po), "") << aNazev << " changed the file without a step";
      return;
    }
    ++Kroku;
    Spust("aUndo");
    EXPECT_EQ(Rozdil(pred, Uloz()), "") << "after undo of " << aNazev;
    Spust("aRedo");
    EXPECT_EQ(Rozdil(po, Uloz()), "") << "after redo of " << aNazev;
  }

  void OtocDialogem(const std::string& druh, Integer id) {
    Vyber(id);
    OverKrok(druh + " turned in the rotate dialog", [&] {
      VDialogu<TOtoceniPrvkuForm>([](TOtoceniPrvkuForm& f) {
        f.eUhel->setText(QStringLiteral("30"));
        f.eStredX->setText(QStringLiteral("1"));
        f.eStredY->setText(QStringLiteral("-2"));
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
      });
      Spust("aOtoceniPrvku");
    }, false);
  }
  // The element moved with the mouse (a forced move and a drag from its insertion point),
  // turned with the middle button and in the rotate dialog, and each of the first
  // vertices of its first lines dragged; each step alone and undone and redone.
  // With aNejprveDialogem the dialog comes first: the first step meets the element as the
  // file holds it, whether the step notes where the element stood or copies it.
  void ProverPrvek(const std::string& druh, Integer id, Boolean aNejprveDialogem = false) {
    const auto prvek = [&] { return Okno->Prvky()->NajdiPrvek(id); };
    ASSERT_NE(prvek(), nullptr);
    if (aNejprveDialogem) OtocDialogem(druh, id);
    const Double x0 = prvek()->GetX(), y0 = prvek()->GetY();
    Ukaz(x0, y0);
    Vyber(id);
    OverKrok(druh + " moved with P", [&] {
      QTest::keyClick(Okno, Qt::Key_P);
      Tahni(Qt::LeftButton, x0 + 0.5, y0 + 0.5, x0 + 2.5, y0 + 1.5);
    }, false);
    // The view scrolled to the element first: the file keeps where the view stands.
    const auto ukazPrvek = [&] {
      Vyber(id);
      Ukaz(prvek()->GetX(), prvek()->GetY());
      return std::pair{prvek()->GetX(), prvek()->GetY()};
    };
    const auto [x1, y1] = ukazPrvek();
    OverKrok(druh + " dragged from its insertion point",
             [&] { Tahni(Qt::LeftButton, x1, y1, x1 - 1.5, y1 + 0.75); }, false);
    const auto [x2, y2] = ukazPrvek();
    OverKrok(druh + " turned with the middle button",
             [&] { Tahni(Qt::MiddleButton, x2 + 1, y2 + 1, x2 - 3, y2 + 0.5); }, false);
    if (!aNejprveDialogem) OtocDialogem(druh, id);
    // The first vertices of the first lines, each dragged a little.
    for (SmallInt c = 0; c < 2; ++c)
      for (Integer b = 0; b < 3; ++b) {
        tObjektTV* p = prvek();
        if (!p || !(p->Param() & prmEditovatelneCary) || c >= p->DejPocetCar() || b >= p->DejPocetBodu(c)) continue;
        Vyber(id);
        const tBod v = p->DejAbsBodCary(c, b);
        Ukaz(v.xx, v.yy);
        OverKrok(druh + " vertex " + std::to_string(c) + "/" + std::to_string(b) + " dragged",
                 [&] { Tahni(Qt::LeftButton, v.xx, v.yy, v.xx + 0.4, v.yy + 0.3); }, false);
      }
  }

  // Everything selected, as Ctrl+Shift+A does (which is off while it is).
  void VyberVse() const {
    Hlavni->UpravMenu();
    if (QAction* a = Hlavni->Akce(QStringLiteral("aVybratVse")); a && a->isEnabled()) a->trigger();
    ASSERT_EQ(Pr().Vyber->GetCount(), Pr().VsechnyPrvky->GetCount());
  }
  // The file opened alone in a main window of its own (the file keeps the order of the
  // windows), its plan at 1:100.
  void Otevri(const QByteArray& aSoubor) {
    Okno->Projekt()->SetZmeneno(false);
    Hlavni = std::make_unique<TMainForm>();
    Hlavni->resize(1100, 800);
    Hlavni->show();
    Hlavni->FileOpen0({}, false, aSoubor);
    Okno = dynamic_cast<TZobrazeniForm*>(Hlavni->AktivniOkno());
    ASSERT_NE(Okno, nullptr);
    Okno->NastavMeritko(100);
    // The file keeps the windows' sizes, which settle once the window is laid out.
    QApplication::processEvents();
  }
  // Each element of the plan alone, then all of them.
  void ProverPlan(Boolean aNejprveDialogem = false) {
    // Taking a step back may put copies in place of the elements: they are known by id.
    std::vector<std::pair<Word, Integer>> prvky;
    for (const tObjektTV* p : Pr().VsechnyPrvky->DejPrvky()) prvky.emplace_back(p->WhoAmI(nullptr, nullptr), p->IdPrvku());
    for (const auto& [kod, id] : prvky) {
      ProverPrvek("kind " + std::to_string(kod) + " id " + std::to_string(id), id, aNejprveDialogem);
      Pr().Deselect(Okno);
    }
    ProverVse(0, 0);
  }
  // All elements together moved, turned with the middle button and in the dialog.
  void ProverVse(Double x, Double y) {
    Hlavni->AktivujOkno(Okno);
    Ukaz(x, y);
    VyberVse();
    OverKrok("all moved with P", [&] {
      QTest::keyClick(Okno, Qt::Key_P);
      Tahni(Qt::LeftButton, x, y, x + 3, y + 2);
    });
    VyberVse();
    OverKrok("all turned with the middle button", [&] { Tahni(Qt::MiddleButton, x + 1, y + 1, x - 3, y); });
    VyberVse();
    OverKrok("all turned in the rotate dialog", [&] {
      VDialogu<TOtoceniPrvkuForm>([](TOtoceniPrvkuForm& f) {
        f.eUhel->setText(QStringLiteral("-45"));
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
      });
      Spust("aOtoceniPrvku");
    });
  }

  std::unique_ptr<TMainForm> Hlavni;
  TZobrazeniForm* Okno = nullptr;
  int Kroku = 0;
};

// A new element of the code, placed at the middle of the view through its dialog
// confirmed as it comes, or, where the dialog asks for more than its defaults, placed
// the same way without it; its id, 0 when it was not placed.
Integer VlozPrvek(TZobrazeniForm& aOkno, SmallInt aKod) {
  tProjekt& pr = *aOkno.Projekt();
  const Integer pocet = pr.VsechnyPrvky->GetCount();
  NaplanujModalniKrok([](QDialog& d) {
    if (auto* ok = d.findChild<QPushButton*>(QStringLiteral("OK"))) ok->click();
  });
  tObjektTV* p = VlozNovyPrvekDoOkna(aOkno, VytvorPrvekDleKodu(aKod, &pr), true, true, true, nullptr);
  ZrusModalniKroky();
  if (!p && pr.VsechnyPrvky->GetCount() == pocet)
    p = VlozNovyPrvekDoOkna(aOkno, VytvorPrvekDleKodu(aKod, &pr), false, true, true, nullptr);
  return p ? p->IdPrvku() : 0;
}

}  // namespace

// Every kind in the plan: placed, moved with the mouse (a forced move and a drag from its
// insertion point), turned with the middle button and in the rotate dialog, each of its
// first vertices dragged; then all of them together moved and turned both ways.
TEST_F(KrokyZpetPresne, KazdyDruhPrvkuVPudorysu) {
  std::vector<std::pair<SmallInt, Integer>> vlozene;
  for (const tKodPrvkuPopis& k : TabulkaKoduPrvku()) {
    const SmallInt kod = static_cast<SmallInt>(k.Kod);
    std::unique_ptr<tObjektTV> vzor;
    try {
      vzor = VytvorPrvekDleKodu(kod, &Pr());
    } catch (const Exception&) {
      continue;
    }
    if (JeKodPrvkuTerenu(kod) || kod == kpTeren || !vzor->JeVlozeniPovoleno(toPudorys)) continue;
    const std::string druh = "kind " + std::to_string(kod);
    SCOPED_TRACE(druh);
    // Each in a place of its own, 30 m apart.
    const Double x0 = 30.0 * static_cast<Double>(vlozene.size() % 8), y0 = -30.0 * static_cast<Double>(vlozene.size() / 8);
    Ukaz(x0, y0);
    Integer id = 0;
    OverKrok(druh + " placed", [&] { id = VlozPrvek(*Okno, kod); });
    if (id == 0) continue;
    vlozene.emplace_back(kod, id);
    const auto prvek = [&] { return Okno->Prvky()->NajdiPrvek(id); };
    ASSERT_NE(prvek(), nullptr);

    ProverPrvek(druh, id);
    Pr().Deselect(Okno);
  }
  EXPECT_GE(vlozene.size(), 60u);

  ProverVse(100, -60);
  EXPECT_GE(Kroku, 300);
}

// Every element of each shipped example garden as the garden opens, then all of them.
TEST_F(KrokyZpetPresne, KazdyPrvekUkazkovychZahrad) {
  QFile soubor(SlozkaDatSestaveni() + QStringLiteral("../Ukazky/Ukazky.zip"));
  ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
  const QByteArray zip = soubor.readAll();
  tArchivZip archiv(&zip);
  for (const tUvodniObrazovkaUkazka& u : TUvodniObrazovkaForm::NactiUkazky(zip)) {
    SCOPED_TRACE(u.Soubor.toStdString());
    QByteArray bajty;
    ASSERT_EQ(archiv.PrectiPolozku(u.PoradiVZipu, 64 << 20, bajty), tArchivZip::tStav::Ok);
    ASSERT_NO_FATAL_FAILURE(Otevri(bajty));
    ProverPlan();
  }
}

namespace {

// One element of every kind the factory makes for the plan, as the file of a plan keeps a
// new one: what it derives from its shape is left as it was made. aPriprav places the
// n-th.
void PridejKazdyDruh(tProjekt& pr, const std::function<void(tObjektTV&, Integer)>& aPriprav) {
  Integer n = 0;
  for (const tKodPrvkuPopis& k : TabulkaKoduPrvku()) {
    const SmallInt kod = static_cast<SmallInt>(k.Kod);
    std::unique_ptr<tObjektTV> p;
    try {
      p = VytvorPrvekDleKodu(kod, &pr);
    } catch (const Exception&) {
      continue;
    }
    if (JeKodPrvkuTerenu(kod) || kod == kpTeren || !p->JeVlozeniPovoleno(toPudorys)) continue;
    aPriprav(*p, n++);
    Boolean ok = false;
    pr.PridejPrvek(*pr.VsechnyPrvky, std::move(p), true, ok);
  }
}

}  // namespace

// Every kind as a file holds it, with whatever the file says of what the element
// otherwise derives from its shape (here the values of an element never told of a
// change): a step and its undo leave them as they were.
TEST_F(KrokyZpetPresne, KazdyDruhPrvkuZeSouboru) {
  PridejKazdyDruh(Pr(), [](tObjektTV& p, Integer n) { p.Move(30.0 * (n % 8), -30.0 * (n / 8)); });
  TMemoryStream s;
  ZapisProjekt(Pr(), s);
  for (const Boolean nejprveDialogem : {false, true}) {
    SCOPED_TRACE(nejprveDialogem ? "the dialog first" : "the mouse first");
    ASSERT_NO_FATAL_FAILURE(Otevri(s.DejByteArray()));
    ASSERT_GE(Pr().VsechnyPrvky->GetCount(), 60);
    ProverPlan(nejprveDialogem);
  }
}

// Every kind close together, plants and plantings of a databank taxon, and a utility line
// along the row of the plant group, its protection zone short of the row: moving the
// line, or a vertex of it, takes the row into the zone or out of it, which marks the
// plants and plantings there anew, and a group counts its plants and area anew with its
// mark. Undo gives back what the file held, for the line alone and for everything moved
// and turned together.
TEST_F(KrokyZpetPresne, KazdyDruhVPasmuSite) {
  PridejKazdyDruh(Pr(), [](tObjektTV& p, Integer n) {
    p.Move(4.0 * (n % 8), -8.0 * (n / 8));
    tRostlinaObj* r = nullptr;
    Integer pocet = 0;
    p.DejRostlinu(r, pocet);
    if (!r) return;
    r->Rost = DrevinaPlanu(n);
    r->Vek = 10;
  });
  const std::vector<tObjektTV*>& prvky = Pr().VsechnyPrvky->DejPrvky();
  const auto skupina = std::find_if(prvky.begin(), prvky.end(),
                                    [](const tObjektTV* p) { return p->WhoAmI(nullptr, nullptr) == kpSkupina; });
  ASSERT_NE(skupina, prvky.end());
  // 30 m along the row; the group's outline reaches 1.5 m below its middle, the zone
  // 1.5 m above the line.
  auto sit = VytvorPrvekDleKodu(kpIngSite, &Pr());
  sit->ZmenVelikost(10, false);
  sit->SetU(std::numbers::pi / 2);
  sit->Move(14, (*skupina)->GetY() - 3.2);
  Boolean ok = false;
  const Integer idSite = Pr().PridejPrvek(*Pr().VsechnyPrvky, std::move(sit), true, ok)->IdPrvku();
  TMemoryStream s;
  ZapisProjekt(Pr(), s);
  ASSERT_NO_FATAL_FAILURE(Otevri(s.DejByteArray()));
  ProverPrvek("the utility line", idSite);
  ProverVse(14, -10);
}

namespace {

// A terrain window on a new model of a 10 m square whose corners were clicked in with
// their heights, joined into two triangles.
class KrokyZpetPresneVTerenu : public KrokyZpetPresne {
protected:
  void SetUp() override {
    KrokyZpetPresne::SetUp();
    NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("aPridat")); });
    NaplanujModalniKrok([](QDialog& d) {
      d.findChild<QLineEdit*>(QStringLiteral("eNadmorskaVyskaNuly"))->setText(QStringLiteral("250"));
      StiskniTlacitko(d, QStringLiteral("btnOk"));
    });
    Spust("aTeren");
    ASSERT_EQ(PocetModalnichKroku(), 0);
    QApplication::processEvents();
    Okno = dynamic_cast<TZobrazeniForm*>(Hlavni->AktivniOkno());
    ASSERT_TRUE(Okno && Okno->TypOkna() == toTeren) << (Okno ? Okno->TypOkna() : -1) << " " << ZaznamDialogu().Texty().join(u'\n').toStdString();
    Teren = static_cast<tTeren*>(Pr().Teren->GetItem(0));
    Okno->NastavMeritko(100);
    Ukaz(5, 5);
    Spust("aTerenBod");
    for (const auto& [x, y, z] : {std::tuple{0.0, 0.0, 1.0}, {10.0, 0.0, 2.0}, {10.0, 10.0, 3.0}, {0.0, 10.0, 2.5}})
      KlikniBod(x, y, z);
    Spust("aTerenUseckaHrana");
    Tahni(Qt::LeftButton, 0.1, 0.1, 9.9, 9.9);
    NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); });
    Spust("aTerenPropojitBody");
    ASSERT_EQ(PocetModalnichKroku(), 0);
    // Neither tool: a left press selects.
    Spust("aTerenUseckaHrana");
    ASSERT_EQ(Teren->Zadavani, ztNic);
    ASSERT_EQ(Teren->Prvky->GetCount(), 4 + 5 + 2);
  }
  // A click that enters a point with the height typed into its dialog.
  void KlikniBod(Double x, Double y, Double z) {
    VDialogu<TBodTerenuForm>([z](TBodTerenuForm& f) {
      f.eVyska->setText(QString::number(z));
      f.OK->click();
    });
    QTest::mouseClick(Okno->PaintBox, Qt::LeftButton, {}, Pixel(x, y));
    EXPECT_EQ(PocetModalnichKroku(), 0);
  }
  tBodTerenu* BodU(Double x, Double y) const {
    tBodTerenu* b = nullptr;
    Double d = 0;
    Teren->NajdiBod(x, y, b, d);
    return b;
  }

  tTeren* Teren = nullptr;
};

}  // namespace

// Outside the model the point stands alone; inside a triangle it takes the triangle's place.
TEST_F(KrokyZpetPresneVTerenu, BodVlozenyMysi) {
  Spust("aTerenBod");
  OverKrok("a point entered outside the model", [&] { KlikniBod(14, 4, 0.5); });
  const Integer pocet = Teren->Prvky->GetCount();
  OverKrok("a point entered inside a triangle", [&] { KlikniBod(7, 2, 1.75); });
  EXPECT_EQ(Teren->Prvky->GetCount(), pocet) << "the point in, the triangle it lies in out";
}

// A line drawn to a point outside the model, then one that closes a triangle with it.
TEST_F(KrokyZpetPresneVTerenu, UseckyMysiAzKTrojuhelniku) {
  Spust("aTerenBod");
  KlikniBod(14, 4, 0.5);
  Spust("aTerenUseckaHrana");
  const Integer pocet = Teren->Prvky->GetCount();
  OverKrok("a line to a point outside", [&] { Tahni(Qt::LeftButton, 10, 0, 14, 4); });
  OverKrok("a line closing a triangle", [&] { Tahni(Qt::LeftButton, 14, 4, 10, 10); });
  EXPECT_EQ(Teren->Prvky->GetCount(), pocet + 2 + 1) << "two lines, one triangle";
}

TEST_F(KrokyZpetPresneVTerenu, VyskaBoduVDialogu) {
  Pr().Select(BodU(10, 10), Okno, true);
  OverKrok("a point's height", [&] {
    VDialogu<TBodTerenuForm>([](TBodTerenuForm& f) {
      f.eVyska->setText(QStringLiteral("4,5"));
      f.OK->click();
    });
    PosliPrikazOknu(Okno, 1008);
  });
  EXPECT_EQ(BodU(10, 10)->Z, 4.5);
}

TEST_F(KrokyZpetPresneVTerenu, BodPretazeny) {
  Pr().Select(BodU(10, 0), Okno, true);
  OverKrok("a point dragged", [&] { Tahni(Qt::LeftButton, 10, 0, 11, 1); });
}

// The whole model turned and shifted from the terrain menu, with nothing selected and
// with one point selected: undo leaves the selection as it was.
TEST_F(KrokyZpetPresneVTerenu, CelyTerenOtocenyAPosunuty) {
  for (const Boolean sVyberem : {false, true}) {
    SCOPED_TRACE(sVyberem);
    Pr().Deselect(Okno);
    if (sVyberem) Pr().Select(BodU(0, 10), Okno, true);
    OverKrok("the terrain turned", [&] {
      VDialogu<TTerenOtocitCelyForm>([](TTerenOtocitCelyForm& f) {
        f.eUhel->setText(QStringLiteral("30"));
        f.eStredX->setText(QStringLiteral("2"));
        f.eStredY->setText(QStringLiteral("1"));
        StiskniTlacitko(f, QStringLiteral("btnOk"));
      });
      Spust("aTerenOtocitCely");
    });
    OverKrok("the terrain shifted", [&] {
      VDialogu<TTerenPosunoutCelyForm>([](TTerenPosunoutCelyForm& f) {
        f.ePosunX->setText(QStringLiteral("3"));
        f.ePosunY->setText(QStringLiteral("-1"));
        StiskniTlacitko(f, QStringLiteral("btnOk"));
      });
      Spust("aTerenPosunoutCely");
    });
  }
}

// A point entered without the height question into a triangle: the triangle it split
// comes back with the undo.
TEST_F(KrokyZpetPresneVTerenu, BodVlozenyBezDotazuNaVysku) {
  Teren->PtatNaVysku = false;
  Teren->LastZ = 1.5;
  Spust("aTerenBod");
  const Integer pocet = Teren->Prvky->GetCount();
  OverKrok("a point entered inside a triangle without its dialog",
           [&] { QTest::mouseClick(Okno->PaintBox, Qt::LeftButton, {}, Pixel(7, 2)); });
  EXPECT_EQ(Teren->Prvky->GetCount(), pocet) << "the point in, the triangle it lies in out";
  EXPECT_EQ(PocetModalnichKroku(), 0);
}

// A point of three lines deleted: undo gives it its lines once, and its neighbours theirs.
TEST_F(KrokyZpetPresneVTerenu, BodSmazany) {
  tBodTerenu* bod = BodU(10, 10);
  ASSERT_EQ(bod->SeznamHran.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Pr().Deselect(Okno);
    Pr().Select(BodU(10, 10), Okno, true);
    OverKrok("a point deleted", [&] { Spust("aOdstranit"); });
    Spust("aUndo");
    EXPECT_EQ(BodU(10, 10)->SeznamHran.Count(), 3);
  }
}

// A point dragged past a line of its neighbour turns the order of that neighbour's lines:
// undo gives the neighbour its order back.
TEST_F(KrokyZpetPresneVTerenu, BodPretazenyPresSousedovuUsecku) {
  Pr().Select(BodU(10, 10), Okno, true);
  Ukaz(10, 5);
  OverKrok("a point dragged across its neighbour's line", [&] { Tahni(Qt::LeftButton, 10, 10, 10, -1); });
}

// The automatic joining after a point was added outside: the lines there were get their
// second triangles, and undo takes that back too.
TEST_F(KrokyZpetPresneVTerenu, AutomatickePropojeni) {
  Spust("aTerenBod");
  KlikniBod(14, 4, 0.5);
  KlikniBod(5, -4, 1.5);
  Spust("aTerenUseckaHrana");
  OverKrok("the points joined", [&] {
    NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); });
    Spust("aTerenPropojitBody");
  });
  EXPECT_EQ(PocetModalnichKroku(), 0);
}
