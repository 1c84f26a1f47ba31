// "WMS - podklady z webové mapové služby": one web map background. The user picks a
// suggested server or one of their own, or types an address; connects to see what the
// server offers and its layers; switches layers; sets the cache validity, format,
// proportion correction, brightness and opacity. The dialog connects with a working
// copy that holds only the address, and writes into the background only on OK.
#pragma once

#include "widgets/VzorBezPaneluOkForm.h"

#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TfrKrytiFrame;
class tWmsPodklad;
struct tWmsServerInfo;

namespace pugi {
class xml_node;
}

// A suggested server: its line of the built-in list.
struct tDoporucenyWmsServer {
  QString Nazev;
  int Ikona;
  QString Adresa, Poznamka;
  uint8_t Format;  // tWmsFormatDat
};
const std::vector<tDoporucenyWmsServer>& DoporuceneWmsServery();

class ToPripojeneWmsForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit ToPripojeneWmsForm(QWidget* aParent = nullptr);
  ~ToPripojeneWmsForm() override;

  void Nastav(tWmsPodklad* aWmsPodklad);
  void aOkExecute() override;

  void NaplnSeznamServeru();
  void PouzitDoporucenyServer();
  void Pripoj();
  void VlastniWmsPridat();
  void VlastniWmsUpravit();
  void VlastniWmsOdebrat();
  // Saves the own servers and shows the list anew, also when saving fails.
  void UlozVlastniServery();
  void VyprazdnitCache();
  void KopirovatInformace();
  // Searches the layer tree downward from the node after the selected one, or upward.
  void NajdiVrstvu(bool aDolu, bool aOdZacatku);
  void OznacVrstvy(int aJak);  // 0 all, 1 none, 2 invert
  void AktualizujAkce();

  QTabWidget* Pages;
  QListWidget* eDoporuceneServery;
  QPlainTextEdit* eDoporucenyServerInformace;
  QLineEdit *eWmsServer, *ePlatnostOnline, *ePlatnostOffline, *eJasEdit, *eHledanyNazevVrstvy;
  QRadioButton *eFormatAutomaticky, *eFormatPng, *eFormatJpeg;
  QCheckBox* eOpravaProporcionality;
  QSlider* eJas;
  TfrKrytiFrame* frKryti;
  QLabel *eServerInfoAdresa, *eWmsServerNazev, *eWmsServerUrl, *eVerzeWms, *ePodporaPng, *ePodporaJpeg;
  QLabel* ePodporaEpsg[4];  // 4326, 32633, 102067, 5514
  QPlainTextEdit* eWmsServerKontakt;
  QTreeWidget *eServerInfo, *eVrstvy2;
  QPushButton* btnPripojit;
  QAction *aPripojit, *aPouzitDoporucenyServer, *aVyprazdnitCache, *aVlastniWmsPridat, *aVlastniWmsOdebrat,
      *aVlastniWmsUpravit, *aKopirovatInformace, *aVrstvaNajitPredchozi, *aVrstvaNajitNasledujici;

  tWmsPodklad* WmsPodklad = nullptr;
  QString WmsPodkladPuvodniVrstvy;
  std::unique_ptr<tWmsPodklad> PracovniPodklad;

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  struct tPolozkaSeznamu {
    QString Adresa, Poznamka;
    uint8_t Format;
    tWmsServerInfo* Vlastni;
  };
  std::vector<tPolozkaSeznamu> fPolozky;
  QString HledanyNazevVrstvy;

  const tPolozkaSeznamu* VybranaPolozka() const;
  void NactiZPodkladu();
  void ZobrazPoznamku();
  void ZmenaStranky(int aStranka);
  void PridejUzelInformaci(QTreeWidgetItem* aRodic, const pugi::xml_node& aUzel, int aHloubka);
  void ZobrazKontakt(const pugi::xml_node& aKoren);
  void ZobrazPodporu();
  void NaplnStromVrstev();
  std::vector<QTreeWidgetItem*> UzlyVrstev() const;
  int fStranka = 0;
};
