// "Obrázky": a narrow window at the top of the screen with a button for every photo of a
// plant from the photo collections and for every atlas with a page about it. A photo
// opens in the picture viewer below the strip, an atlas page in the desktop's browser.
#pragma once

#include "core/Typy.h"
#include "databanks/Drevina.h"

#include <QCoreApplication>
#include <QDialog>
#include <memory>
#include <vector>

class QToolBar;
class QToolButton;
class TProhlizecObrazkuForm;
class tFotka;
class tProjekt;

// The collections as the buttons know them.
enum tAlbumFotek : Byte { afJehlicnany, afAtlasJavoru, afVlastni, afAtlasLesvir, afProgramu };

struct tZaznamOFotce {
  tAlbumFotek Album;
  tFotka* Fotka;  // none for an atlas page
};

class TListaFotografiiForm : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TListaFotografiiForm)
public:
  explicit TListaFotografiiForm(QWidget* aParent = nullptr);
  ~TListaFotografiiForm() override;

  // Fills the strip for the plant; with aHnedUkazat the photo aVychoziFotka (or the first
  // button) is shown as soon as the strip is on screen.
  void Nastav(const tProjekt* aProjekt, SmallInt aRostlina, bool aHnedUkazat, tFotka* aVychoziFotka);
  void ToolButtonClick(QToolButton* aTlacitko);

  std::vector<tZaznamOFotce> SeznamFotekZRuznychAlb;
  QToolBar* ToolBar;
  QToolButton* PrvniTlacitko = nullptr;
  QToolButton* PrvniTlacitkoVychozi = nullptr;
  std::unique_ptr<TProhlizecObrazkuForm> f1;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  QToolButton* PridejTlacitko(int aIkona, int aTag, const QString& aNapoveda);
  void OtevriAtlas(tAlbumFotek aAlbum);

  tDrevina Dr{};
  bool HnedUkazat = false;
  QString OrigCaption;
};

// The strip for the plant, modal; aVychoziFotka (may be none) shows at once.
void UkazObrazky(const tProjekt* aProjekt, SmallInt aRostlina, tFotka* aVychoziFotka);

// The frameset that shows the atlas Lesvir's header above the species page, written into
// a folder of the user's own; answers its path.
QString ZapisRamyLesviru(const QString& aAdresarAtlasu, const QString& aStranka);
