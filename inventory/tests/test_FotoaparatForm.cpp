// The camera window with a synthetic camera that pushes NV12, YUYV and XRGB frames from a
// thread of its own, their top-left corner marked red: frames come out upright, one at a
// time and none after a stop; the device and resolution are remembered; OK keeps the
// last frame; without a camera the preview says so.
#include "inventory/FotoaparatForm.h"

#include "core/Datumy.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObjFotografie.h"
#include "inventory/FotografieKPrvku.h"
#include "inventory/ProhlizecObrazkuForm.h"
#include "inventory/frFotografieKPrvku.h"
#include "inventory/tests/SyntetickySnimek.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include "platform/ModalniBeh.h"
#include "platform/Nastaveni.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QTreeWidget>
#include <QTest>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

// A camera pushing frames of its format from a thread until stopped (or, when told to
// misbehave, a few more after).
class tSyntetickaKamera : public iZdrojKamery {
public:
  // Both devices carry the same name on purpose, so the window has to tell them apart by number.
  std::vector<std::pair<QString, QString>> fZarizeni = {{"/dev/video0", "USB kamera"}, {"/dev/video2", "USB kamera"}};
  // Empty lets Otevri succeed; any text makes it fail with that text as the reason.
  QString fChybaOtevreni;
  // Counts the frames handed over, whether the window takes or drops them. It is atomic because
  // the camera's thread adds to it while the test reads it.
  std::atomic<int> Odeslano{0};
  // Read by the camera's thread without a lock, so set it before Spust, as the preparing function
  // passed to S does.
  bool PoZastaveniJesteTri = false;
  QString fFormat;

  std::vector<std::pair<QString, QString>> Zarizeni() override { return fZarizeni; }
  bool Otevri(const QString& aId, QString& aChyba) override {
    Otevrene = aId;
    aChyba = fChybaOtevreni;
    return fChybaOtevreni.isEmpty();
  }
  std::vector<tFormatKamery> Formaty() override {
    // Five formats, of which the tests expect three to be offered. The 15 fps one and the one with
    // empty codes and a false flag are there to be left out, so the indexes 0 to 2 of the window's
    // list match the first three entries.
    return {{1280, 720, 30, "NV12", "NV12"}, {640, 480, 30, "YUY2", "YUY2"}, {320, 240, 30, "RGB32", "RGB32"},
            {1920, 1080, 15, "NV12", "NV12"}, {800, 600, 30, QString(), QString(), false}};
  }
  bool NastavFormat(const tFormatKamery& aFormat) override {
    fFormat = aFormat.Kod;
    // Frames are a tenth of the stated size to keep them small: 640 x 480 gives 64 x 48, which a
    // test below uses to recognise the format.
    fSirka = aFormat.Sirka / 10;
    fVyska = aFormat.Vyska / 10;
    return true;
  }
  void Spust(std::function<void(const tSnimekKamery&)> aPriSnimku) override {
    // An earlier thread has to be joined first, since assigning to a std::thread that is still
    // joinable ends the program.
    Zastav();
    fBezi = true;
    const tFormatSnimku format = fFormat == "NV12" ? tFormatSnimku::Nv12
                                 : fFormat == "YUY2" ? tFormatSnimku::Yuyv
                                                     : tFormatSnimku::Xrgb;
    const tSnimekKamery snimek = SyntetickySnimek(format, fSirka, fVyska);
    // The callback and the frame are captured by value because the thread outlives this call.
    fVlakno = std::thread([this, aPriSnimku, snimek] {
      int navic = 3;
      // While the camera runs, navic is not touched. After a stop it counts 3, 2, 1, so a
      // misbehaving camera pushes exactly three more frames before the thread ends.
      while (fBezi || (PoZastaveniJesteTri && navic-- > 0)) {
        aPriSnimku(snimek);
        ++Odeslano;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    });
  }
  void Zastav() override {
    fBezi = false;
    // Waits for the thread, the extra frames included, so the callback is not called once this
    // returns. The joinable test allows repeated stops, or one before any start.
    if (fVlakno.joinable()) fVlakno.join();
  }
  // Destroying a std::thread that is still joinable would end the program.
  ~tSyntetickaKamera() override { Zastav(); }

  // The device last asked for, recorded even when opening it fails.
  QString Otevrene;

private:
  std::atomic<bool> fBezi{false};
  std::thread fVlakno;
  int fSirka = 32, fVyska = 24;
};

// All windows made by S share this key, so a choice stored by one is what the next starts with.
const QString KlicKamery = QStringLiteral("SOFTWARE\\TVL\\Camera");

// The window with a synthetic camera; aNastav prepares the camera before the window
// opens it. Answers the camera (owned by the window).
tSyntetickaKamera* S(std::unique_ptr<TFotoaparatForm>& aOkno, std::function<void(tSyntetickaKamera&)> aNastav = {}) {
  auto kamera = std::make_unique<tSyntetickaKamera>();
  if (aNastav) aNastav(*kamera);
  // Taken before the move; it is valid only as long as the window lives.
  tSyntetickaKamera* k = kamera.get();
  aOkno = std::make_unique<TFotoaparatForm>(nullptr, KlicKamery, std::move(kamera));
  return k;
}

}  // namespace

TEST(Kamera, DevicesOfOneNameAreNumberedAndSlowFormatsLeftOut) {
  // Names are matched without regard to case: "usb kamera" becomes number 2 of the three but keeps
  // its own spelling, while the single "Integrated" gets no number.
  const auto z = PojmenujZarizeni({{"a", "USB kamera"}, {"b", "Integrated"}, {"c", "usb kamera"}, {"d", "USB kamera"}});
  QStringList jmena;
  for (const tZarizeniKamery& d : z) jmena << d.JedinecnyNazev;
  EXPECT_EQ(jmena, QStringList({"USB kamera (1)", "Integrated", "usb kamera (2)", "USB kamera (3)"}));
  tSyntetickaKamera k;
  const auto formaty = PouzitelneFormaty(k.Formaty());
  ASSERT_EQ(formaty.size(), 3u);
  EXPECT_EQ(TextFormatuKamery(formaty[0]), "(4CC: NV12)  1280 x 720   (fps: 30)   NV12 ");
}

TEST(Kamera, FramesOfEveryFormatComeOutUprightAndBadSizesAreRefused) {
  for (tFormatSnimku f : {tFormatSnimku::Nv12, tFormatSnimku::Yuyv, tFormatSnimku::Xrgb}) {
    QString chyba;
    const QImage obraz = PrevedSnimek(SyntetickySnimek(f, 64, 48), chyba);
    ASSERT_FALSE(obraz.isNull()) << chyba.toStdString();
    // In a 64 x 48 frame the red block covers x below 16 and y below 12. So (2, 2) lies in it and
    // (60, 44) in the opposite corner, and a flipped picture would fail. The limits 200 and 60
    // leave room for rounding in the colour conversion.
    const QColor roh(obraz.pixel(2, 2)), jinde(obraz.pixel(60, 44));
    EXPECT_GT(roh.red(), 200);
    EXPECT_LT(roh.green(), 60);
    EXPECT_GT(jinde.green(), 200);
    EXPECT_LT(jinde.red(), 60);
    // Five bytes too many must give a null image and a message, not a picture.
    const QImage spatny = PrevedSnimek(SyntetickySnimek(f, 64, 48, 5), chyba);
    EXPECT_TRUE(spatny.isNull());
    EXPECT_TRUE(chyba.startsWith("Sample size does not match expected size.")) << chyba.toStdString();
  }
}

TEST(Kamera, OkTakesTheLastFrameAndTheChoiceIsRemembered) {
  ZaznamDialogu().Vymaz();
  // Starts with nothing remembered, whatever an earlier run stored.
  tNastaveni().SmazKlic(KlicKamery);
  std::unique_ptr<TFotoaparatForm> okno;
  tSyntetickaKamera* k = S(okno);
  EXPECT_EQ(okno->eZarizeni->count(), 2);
  EXPECT_EQ(okno->eZarizeni->itemText(1), "USB kamera (2)");
  EXPECT_EQ(okno->eRozliseni->count(), 3);
  EXPECT_FALSE(okno->aOk->isEnabled()) << "no frame yet";
  // Called directly, past the disabled action: without a frame it must not produce a photo.
  okno->aOkExecute();
  EXPECT_TRUE(okno->PorizenaFotografie.isNull());

  okno->eZarizeni->setCurrentIndex(1);
  okno->OtevriZarizeni();
  okno->eRozliseni->setCurrentIndex(1);
  okno->NastavRozliseni();
  ASSERT_TRUE(QTest::qWaitFor([&] { return okno->aOk->isEnabled(); }, 3000));
  EXPECT_EQ(k->Otevrene, "/dev/video2");
  // The size 64 x 48 shows that the second format, 640 x 480, is the one running.
  EXPECT_EQ(okno->MinulySnimek.size(), QSize(64, 48));
  NaplanujModalniKrok([&](QDialog&) { okno->aOk->trigger(); });
  EXPECT_EQ(SpustModalne(*okno), mrOk);
  ASSERT_FALSE(okno->PorizenaFotografie.isNull());
  EXPECT_GT(QColor(okno->PorizenaFotografie.pixel(1, 1)).red(), 200);
  const tNastaveni n;
  EXPECT_EQ(n.CtiRetezec(KlicKamery, "Device"), "/dev/video2");
  EXPECT_EQ(n.CtiRetezec(KlicKamery, "Resolution"), okno->eRozliseni->itemText(1));

  // Remembered, also after Storno; a device no longer there gives the first one.
  std::unique_ptr<TFotoaparatForm> znovu;
  S(znovu);
  EXPECT_EQ(znovu->eZarizeni->currentIndex(), 1);
  EXPECT_EQ(znovu->eRozliseni->currentIndex(), 1);
  znovu->eRozliseni->setCurrentIndex(2);
  NaplanujModalniKrok([&](QDialog&) { znovu->aStorno->trigger(); });
  EXPECT_EQ(SpustModalne(*znovu), mrCancel);
  EXPECT_EQ(tNastaveni().CtiRetezec(KlicKamery, "Resolution"), znovu->eRozliseni->itemText(2));
  std::unique_ptr<TFotoaparatForm> jina;
  // Removes /dev/video2, the device remembered above, so the window has to fall back to the one
  // left.
  S(jina, [](tSyntetickaKamera& c) { c.fZarizeni.erase(c.fZarizeni.begin() + 1); });
  EXPECT_EQ(jina->eZarizeni->currentIndex(), 0);
}

TEST(Kamera, OneFrameAtATimeAndNoneAfterAStop) {
  std::unique_ptr<TFotoaparatForm> okno;
  tSyntetickaKamera* k = S(okno, [](tSyntetickaKamera& c) { c.PoZastaveniJesteTri = true; });
  // The third format, RGB32 at 320 x 240, gives XRGB frames of 32 x 24.
  okno->eRozliseni->setCurrentIndex(2);
  okno->NastavRozliseni();
  ASSERT_TRUE(QTest::qWaitFor([&] { return okno->aOk->isEnabled(); }, 3000));
  // While the interface is held up the camera pushes on, and the window takes at most the
  // one frame on its way each time it gets to run: the rest were dropped. Counted in rounds
  // held up long enough for several frames however loaded the machine is.
  int odeslanoVKolech = 0, prijatoVKolech = 0;
  for (int kolo = 0; kolo < 3; ++kolo) {
    const int odeslano = k->Odeslano.load(), prijato = okno->PocetSnimku;
    QElapsedTimer drzeno;
    drzeno.start();
    // Sleeps without running events, so the window cannot take a frame meanwhile. Both conditions
    // must be met: at least five frames sent and 50 ms gone.
    while (k->Odeslano.load() - odeslano < 5 || drzeno.elapsed() < 50)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Only what was posted before this call runs in it.
    QCoreApplication::sendPostedEvents();
    EXPECT_LE(okno->PocetSnimku - prijato, 1) << "round " << kolo;
    odeslanoVKolech += k->Odeslano.load() - odeslano;
    prijatoVKolech += okno->PocetSnimku - prijato;
  }
  // At least one frame has to get through; a window that dropped everything would pass the limit
  // above as well.
  EXPECT_GE(prijatoVKolech, 1);
  // Three rounds of at least five frames each make 15.
  EXPECT_GE(odeslanoVKolech, 15);
  okno->aOkExecute();
  const int prijato = okno->PocetSnimku;
  // Emptied so that a late frame would show by filling it again. The wait that follows runs the
  // event loop, giving anything still queued its chance to arrive.
  okno->MinulySnimek = QImage();
  QTest::qWait(100);
  EXPECT_TRUE(okno->MinulySnimek.isNull()) << "frames sent after the stop never arrive";
  EXPECT_EQ(okno->PocetSnimku, prijato);
}

TEST(Kamera, WithoutACameraThePreviewSaysWhy) {
  struct tPripad {
    bool Zadna;
    const char* Chyba;
    const char* Text;
  };
  for (const tPripad& p : {tPripad{true, "", "V počítači nebyla nalezena žádná kamera."},
                           tPripad{false, "zařízení je používáno jiným programem",
                                   "Kameru se nepodařilo spustit: zařízení je používáno jiným programem"}}) {
    std::unique_ptr<TFotoaparatForm> okno;
    S(okno, [&](tSyntetickaKamera& c) {
      if (p.Zadna) c.fZarizeni.clear();
      c.fChybaOtevreni = QString::fromUtf8(p.Chyba);
    });
    EXPECT_EQ(okno->TextNahledu, QString::fromUtf8(p.Text));
    // The camera still lists its formats when opening fails, so the empty list shows that the
    // window offers none without an open device.
    EXPECT_EQ(okno->eRozliseni->count(), 0);
    QTest::qWait(50);
    EXPECT_FALSE(okno->aOk->isEnabled());
  }
}

// "Vyfotit..." in the photos of a plant: refused for an unsaved project, a taken photo
// becomes the last row, dated now, and its thumbnail opens the picture viewer.
TEST(Kamera, VyfotitAddsTheTakenPhotoToTheElement) {
  ZaznamDialogu().Vymaz();
  // The photo frame opens the camera window itself, so the camera can be supplied only through
  // this factory. Each call makes a new one, because the window owns its camera.
  NastavTovarnuZdrojeKamery([] {
    auto k = std::make_unique<tSyntetickaKamera>();
    return std::unique_ptr<iZdrojKamery>(std::move(k));
  });
  tProjekt pr;
  Boolean ok = false;
  auto* rostlina = static_cast<tRostlina*>(pr.PridejPrvek(*pr.VsechnyPrvky, std::make_unique<tRostlina>(&pr), true, ok));
  tFotografieKPrvkuSeznam& seznam = *rostlina->DejFotografieKPrvkuSeznam();
  TfrFotografieKPrvkuFrame f;
  f.Nastav(&pr, &seznam, [](Boolean) { return QStringLiteral("Dub"); }, {});
  // The button is enabled even for an unsaved project; the refusal comes only when the action
  // runs.
  EXPECT_TRUE(f.btnPridatZFotoaparatu->isEnabled());
  try {
    f.aPridatZFotoaparatuExecute();
    ADD_FAILURE() << "an unsaved project has no photo folder";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message.startsWith("Než budete tuto funkci používat, projekt prosím uložte ("));
  }
  EXPECT_EQ(seznam.Count(), 0);

  pr.NazevSouboru = DocasnaSlozkaTestu() + QStringLiteral("zahrada.prj");
  pr.ZadalNazevSouboru = true;
  pr.SlozkaFotografieKPrvku = QStringLiteral("zahrada_foto");
  // The first pass cancels and the second takes a photo. The name Dub_1.jpg checked below also
  // shows that the cancelled pass used up no number.
  for (bool vyfotit : {false, true}) {
    NaplanujModalniKrok([&](QDialog& d) {
      auto& okno = dynamic_cast<TFotoaparatForm&>(d);
      if (!vyfotit) return okno.aStorno->trigger();
      // The wait runs the event loop inside the modal step, which lets frames arrive. Triggering
      // the action while it is still disabled would do nothing and leave the dialog open.
      ASSERT_TRUE(QTest::qWaitFor([&] { return okno.aOk->isEnabled(); }, 3000));
      okno.aOk->trigger();
    });
    f.aPridatZFotoaparatuExecute();
    EXPECT_EQ(seznam.Count(), vyfotit ? 1 : 0);
  }
  ASSERT_EQ(seznam.Count(), 1);
  EXPECT_EQ(seznam.GetItem(0)->NazevSouboru, "Dub_1.jpg");
  // Dates are counted in days, so 1.0 / 24 / 60 allows a difference of one minute.
  EXPECT_NEAR(seznam.GetItem(0)->Datum, TedJakoDatum(), 1.0 / 24 / 60);
  EXPECT_TRUE(QFileInfo::exists(QFileInfo(pr.NazevSouboru).absolutePath() + "/zahrada_foto/Dub_1.jpg"));
  EXPECT_EQ(f.eFotky->topLevelItemCount(), 1);

  bool prohlizec = false;
  // If no dialog opens, this step does not run and the flag stays false, so the check fails for a
  // missing viewer as well as for a wrong one.
  NaplanujModalniKrok([&](QDialog& d) { prohlizec = dynamic_cast<TProhlizecObrazkuForm*>(&d) != nullptr; });
  f.Zobraz(0);
  EXPECT_TRUE(prohlizec);
  // The factory is shared by the whole program, so it is cleared to keep this camera out of later
  // tests.
  NastavTovarnuZdrojeKamery({});
}
