// The upkeep of the three disk caches in the caches' folder (SlozkaMistnichDat): HTTP answers ("Http-c"),
// thumbnails ("Img-c") and tree snapshots ("Snimky-c"). Each kind is cleaned on a thread
// of lower priority when it is due; when each last ran is kept in "Udrzba.ini". Made at
// start right after the HTTP cache; the main window's timer asks every minute.
#pragma once

#include "web/Udrzba.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>

class tUklidCacheVlakno;

class TdmUdrzba : public QObject, public iUdrzba {
public:
  // The three kinds in the order they are computed and cleaned.
  enum tDruh { Http, MaleObrazky, ModelStromuSnimky, PocetDruhu };

  TdmUdrzba();
  // Stops the running clean-ups, waits for them and records their runs.
  ~TdmUdrzba() override;
  TdmUdrzba(const TdmUdrzba&) = delete;
  TdmUdrzba& operator=(const TdmUdrzba&) = delete;

  void Init() override;
  void ProvedUdrzbu(bool aProvestIhned) override;

  // Days since 30 December 1899, local time.
  double HttpCachePristiUklid() const { return fDruhy[Http].PristiUklid; }
  double MaleObrazkyCachePristiUklid() const { return fDruhy[MaleObrazky].PristiUklid; }
  double ModelStromuSnimkyCachePristiUklid() const { return fDruhy[ModelStromuSnimky].PristiUklid; }
  // The clean-up of a kind, running or ended but not yet freed; nullptr when idle.
  tUklidCacheVlakno* Uklid(tDruh aDruh) const { return fDruhy[aDruh].Vlakno.get(); }

private:
  struct tStavDruhu {
    std::unique_ptr<tUklidCacheVlakno> Vlakno;
    // The end of Vlakno has been recorded.
    bool Zaznamenano = false;
    double PristiUklid = 0;
  };

  void SpocitejPristiUklid(tDruh aDruh);
  // Records the run and computes the kind's next due time.
  void UklidSkoncil(tDruh aDruh);
  // Waits for the kind's ended or stopping clean-up, records its run and frees it.
  void UvolniUklid(tDruh aDruh);
  std::unique_ptr<tUklidCacheVlakno> VytvorUklid(tDruh aDruh, const QString& aSlozka) const;

  bool UkoncujeSe = false;
  std::array<tStavDruhu, PocetDruhu> fDruhy;
};

// "Udrzba.ini" in the caches' folder (SlozkaMistnichDat).
QString SouborUdrzby();
// The maintenance of the program: made by VytvorUdrzbuProgramu and installed as Udrzba();
// UkonciUdrzbuProgramu stops it at exit.
void VytvorUdrzbuProgramu();
void UkonciUdrzbuProgramu();

// Whether the computer runs on its battery: a discharging battery and no mains supply
// online among the power supplies the kernel lists.
bool BeziNaBaterii();
// The folder of the power supplies ("/sys/class/power_supply"); the tests set their own.
void NastavSlozkuNapajeni(const QString& aSlozka);
