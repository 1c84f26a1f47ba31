// Cameras of the computer as the camera window sees them: a source lists its devices and
// their formats, opens one and delivers frames from its own thread. Qt Multimedia is the
// source of the running program; tests put a synthetic one in its place.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// How the bytes of a frame are laid out.
enum class tFormatSnimku { Nv12, Yuyv, Xrgb, Jiny };

// One frame as the device delivered it; Jiny frames come as a ready picture.
struct tSnimekKamery {
  tFormatSnimku Format = tFormatSnimku::Xrgb;
  int Sirka = 0, Vyska = 0;
  int Radek = 0;  // bytes of one row of the first plane
  QByteArray Data;
  QImage Obrazek;  // only for Jiny
};

struct tFormatKamery {
  int Sirka = 0, Vyska = 0, Fps = 0;
  QString Kod;    // the pixel format's four-character code, "NV12"...
  QString Popis;  // its short description
  bool Prevoditelny = true;
};

struct tZarizeniKamery {
  QString Id;
  QString Nazev;           // the device's own name
  QString JedinecnyNazev;  // as shown: "N (1)", "N (2)" for two devices of one name
};

class iZdrojKamery {
public:
  virtual ~iZdrojKamery() = default;
  // (id, name) of every device, in the system's order.
  virtual std::vector<std::pair<QString, QString>> Zarizeni() = 0;
  // False with the reason in aChyba.
  virtual bool Otevri(const QString& aId, QString& aChyba) = 0;
  virtual std::vector<tFormatKamery> Formaty() = 0;
  virtual bool NastavFormat(const tFormatKamery& aFormat) = 0;
  // Frames go to aPriSnimku on the source's own thread until Zastav.
  virtual void Spust(std::function<void(const tSnimekKamery&)> aPriSnimku) = 0;
  virtual void Zastav() = 0;
};

// The devices with the names the user sees: a name that several devices share gets
// their ordinal, "N (1)", "N (2)".
std::vector<tZarizeniKamery> PojmenujZarizeni(const std::vector<std::pair<QString, QString>>& aZarizeni);
// The formats of at least aMinFps frames a second that can be converted.
std::vector<tFormatKamery> PouzitelneFormaty(const std::vector<tFormatKamery>& aFormaty, int aMinFps = 24);
// "(4CC: NV12)  1280 x 720   (fps: 30)   YUV 4:2:0, two planes "
QString TextFormatuKamery(const tFormatKamery& aFormat);
// The frame as an upright 32-bit picture; a frame whose bytes do not fit its size and
// format gives a null picture and the reason in aChyba.
QImage PrevedSnimek(const tSnimekKamery& aSnimek, QString& aChyba);

// The source the camera window opens; tests replace the maker.
using tTovarnaZdrojeKamery = std::function<std::unique_ptr<iZdrojKamery>()>;
std::unique_ptr<iZdrojKamery> VytvorZdrojKamery();
void NastavTovarnuZdrojeKamery(tTovarnaZdrojeKamery aTovarna);
