// "Prostorový model dřeviny": the parameters of a plant's grown 3D tree on six pages,
// a live preview of one individual grown from them (regenerated 400 ms after the last
// change, stopped by any key or click), ten memory slots shared by every opening, and
// the plant's model file in the data folder.
#pragma once

#include "core/Proudy.h"
#include "databanks/Drevina.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>
#include <QImage>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTimer;
class TfrMaterialUkazkaFrame;
class tBarva;
class tKresliciPanel;
class tMaterial;
class tModelStromuDefinice;
class tModelStromuJedinec;
class tModelStromuPripravaJedince;
class tObjektOpengl;

// How a parameter's edit stands for its field, and its slider for the edit's number.
enum class tPrevodParametru : Byte { Primo, Procenta, CeleCislo };
enum class tPosuvnikParametru : Byte { Zadny, Nasobek, CeleCislo, Kubicky, Tloustka };
// What a change does: grow a new individual, only repaint, or take the controls into
// the definition and repaint.
enum class tSkupinaParametru : Byte { Rust, Zobrazeni, Prenos };

struct tParametrModelu {
  const char* Edit;
  const char* Popisek;
  const char* Napoveda;
  // The definition's field without its "f"; nullptr for the test value.
  const char* Pole;
  Byte Stranka;
  tPrevodParametru Prevod;
  tPosuvnikParametru Posuvnik;
  int Min, Max;
  double Koef;
  // Significant digits the slider writes into the edit (0: an integer).
  int Presnost;
  tSkupinaParametru Skupina;
  // The field whose slider moves with it (eTest shares the geotropism's handler).
  const char* SdilenyPosuvnik = nullptr;
};

// The parameters in the order the controls go into a definition.
std::span<const tParametrModelu> ParametryModeluStromu();
// The slider position for the edit's number and back.
int PoziceParametru(const tParametrModelu& p, double aHodnota);
double HodnotaParametru(const tParametrModelu& p, int aPozice);

// Effective size e and drawing scale s of a displayed size a (per cent) when the model
// grows for real only from b per cent.
void SpocitejZobrazeniVelikosti(double a, double b, double& e, double& s);

class TModelStromuForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TModelStromuForm)
public:
  static constexpr int PocetPameti = 10;

  explicit TModelStromuForm(QWidget* aParent = nullptr);
  ~TModelStromuForm() override;

  // Binds the editor to the plant for good; raises what loading its model raises.
  void Nastav(const tDrevina* aDrevinap);

  void FormularDoDefinice(tModelStromuDefinice& aDefinice);
  void DefiniceDoFormulare(const tModelStromuDefinice& aDefinice);
  void AktualizujAkce();
  // The user's model in "Modely01"; loading falls back to the shipped ones.
  QString SouborModelu() const;
  Boolean NactiModelZDatabanky();
  // False when the user cancelled: the calling operation stops.
  Boolean NabidniUlozeniZmen();

  void aUlozitDoDatabankyExecute();
  void aNacistZDatabankyExecute();
  void aUlozitDoPametiExecute();
  void aNacistZPametiExecute();
  void aVynulovatExecute();
  void aJinaRostlinaExecute();
  void aOkExecute() override;

  // The preview (ModelStromuNahled.cpp).
  void RestartujObnovu();
  // A failed growth raises out of it and is not tried again until the next change.
  void tmObnovTimer();
  void aJinyExemplarExecute();
  void SpocitejJedince();
  void PozadejPrekresleni();
  void NastavZoom(double aZoom);
  void NastavVelikostModelu(double e);
  void ZmenStari();
  void ZmenVelikost();
  void OtocNahled();
  // One frame of the preview as it is shown; a null image when nothing can be drawn.
  QImage VykresliSnimek(QSize aVelikost);

  // "Rostlina...": the databank as a picker of woody plants; the plant's index or -1.
  std::function<Integer()> VyberRostlinuDrevin;

  Boolean NesmiZmenitRostlinu = false;
  std::optional<tDrevina> Drevinap;
  SmallInt MaxVelikostVRoce = 0;
  Single ZakladniPrumerKmene = 0.1F;
  Integer Seminko = 0;
  tTvar TvarKoruny{};
  std::unique_ptr<tModelStromuDefinice> AktModelDefinice;
  std::unique_ptr<tModelStromuJedinec> AktModelJedinec;
  std::unique_ptr<tModelStromuPripravaJedince> AktModelPripravaJedince;
  std::unique_ptr<tObjektOpengl> GlPlatno;
  double NahledOtoceni = 0, NahledZoom = 1, NahledNaklon = 30;
  int MysPuvodneX = 0, MysPuvodneY = 0;
  bool TahneNahled = false, NaklapiNahled = false;
  int PosunNahleduX = 0, PosunNahleduY = 0;
  double MinulaVelikost = 0;
  bool ProbihaVypocet = false;
  TBytes NactenyModelHash;
  std::unique_ptr<tMaterial> mKmen, mList;
  // The last frame's e and s (tests read them).
  double PosledniVelikost = 0, PosledniMeritko = 0;

  QTabWidget* Pages;
  std::vector<QLineEdit*> Edity;     // by ParametryModeluStromu
  std::vector<QSlider*> Posuvniky;   // nullptr where a row has none
  QLineEdit *ePocetPasu, *ePocetDilku, *eKmenMaxPrumer, *eKmenMaxObvod;
  QCheckBox *ePouzitMaterialKmene, *eOpravitMaterialKmene, *eOpravitMaterialListu, *eZobrazitPotvrzeniOUlozeni;
  TfrMaterialUkazkaFrame *matKmen, *matList;
  tBarva *eBarvaPozadi, *eBarvaUzlu, *eBarvaMrizky;
  QSpinBox *eVelikostAtraktoru, *eVelikostUzlu;
  QSlider* btTest;
  QSlider *tbZobrazitStari, *tbZobrazitVelikost;
  QLineEdit *eZobrazitStari, *eZobrazitVelikost;
  QLabel *eRostlinaNazev, *eRostlinaInfo, *eStavModelu, *eCasVykresleni, *pUkoncil;
  QPlainTextEdit* eInfo;
  QProgressBar* ePrubeh;
  tKresliciPanel* ePamet;
  QWidget* pNahled;
  tKresliciPanel* pxNahled;
  int VybranaPamet = 1;
  QTimer *tmObnov, *tmOtocNahled;
  QAction *aNacistZPameti, *aUlozitDoPameti, *aNacistZDatabanky, *aUlozitDoDatabanky, *aVynulovat;
  QAction *aZobrazitKorunu, *aZobrazitAtraktory, *aZobrazitUzly, *aZobrazitOlisteni, *aZobrazitMrizku;
  QAction *aOtacetModel, *aZmensit, *aZvetsit, *aJinaRostlina, *aJinyExemplar;

  QLineEdit* Edit(const char* aJmeno) const;
  QSlider* Posuvnik(const char* aJmeno) const;

  void done(int aVysledek) override;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  void VytvorStranky();
  void VytvorNahled(QWidget* aPanel);
  void PoZmeneEditu(size_t i);
  void PoZmenePosuvniku(size_t i);
  void PoZmeneParametru(const tParametrModelu& p);
  void SpocitejZobrazenyKmen();
  void NastavRostlinu();
  void ZobrazInfoORostline();
  void KresliPamet(QPainter& g);
  void VykresliScenu(int w, int h);
  void VykresliMetrovouMrizku();
  void MysNahledu(QEvent* aUdalost);
  Boolean ZjistiPreruseni(Boolean& aByloPreruseno);

  uint64_t fZnackaVstupu = 0;
  bool fZavira = false;
};

// The ten memory slots of the editor, shared by every opening while the program runs.
std::array<std::unique_ptr<tModelStromuDefinice>, TModelStromuForm::PocetPameti>& PametModelu();

// Opens the editor modally: for the plant (fixed) or, with nullptr, without one and
// with "Rostlina..." choosing through aVyberRostliny. Raises what loading the plant's
// model raises; the editor is freed in any case.
TModalResult UpravModelStromu(QWidget* aVlastnik, const tDrevina* aDrevina,
                              std::function<Integer()> aVyberRostliny = {});
