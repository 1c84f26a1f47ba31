// The cameras of the computer through Qt Multimedia.
#include "inventory/Kamera.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <mutex>
#include <QCoreApplication>

namespace {

struct tPopisFormatuQt {
  QVideoFrameFormat::PixelFormat Format;
  const char* Kod;
  const char* Popis;
};

// The pixel formats cameras offer; Qt converts every one of them into a picture.
constexpr tPopisFormatuQt FormatyQt[] = {
    {QVideoFrameFormat::Format_NV12, "NV12", "YUV 4:2:0, Y plane and interleaved UV"},
    {QVideoFrameFormat::Format_YUYV, "YUY2", "YUV 4:2:2, packed Y0 U Y1 V"},
    {QVideoFrameFormat::Format_UYVY, "UYVY", "YUV 4:2:2, packed U Y0 V Y1"},
    {QVideoFrameFormat::Format_YUV420P, "I420", "YUV 4:2:0, three planes"},
    {QVideoFrameFormat::Format_YV12, "YV12", "YUV 4:2:0, three planes, V first"},
    {QVideoFrameFormat::Format_NV21, "NV21", "YUV 4:2:0, Y plane and interleaved VU"},
    {QVideoFrameFormat::Format_XRGB8888, "RGB32", "RGB, 32 bits per pixel"},
    {QVideoFrameFormat::Format_BGRX8888, "RGB32", "RGB, 32 bits per pixel"},
    {QVideoFrameFormat::Format_ARGB8888, "ARGB", "RGB with alpha, 32 bits per pixel"},
    {QVideoFrameFormat::Format_Jpeg, "MJPG", "Motion JPEG"},
};

// Null for a format outside the table; Formaty then leaves its code and description empty and
// marks it as not convertible.
const tPopisFormatuQt* PopisFormatuQt(QVideoFrameFormat::PixelFormat aFormat) {
  for (const tPopisFormatuQt& p : FormatyQt)
    if (p.Format == aFormat) return &p;
  return nullptr;
}

// Owns one camera at a time, joined to a sink by the capture session. The calls go Otevri,
// NastavFormat, Spust, Zastav. Frames may arrive on another thread than these calls, so the
// callback, which both sides touch, is guarded by fZamek; the other members are used without a
// lock by the controlling side.
class tZdrojKameryQt : public iZdrojKamery {
public:
  std::vector<std::pair<QString, QString>> Zarizeni() override {
    std::vector<std::pair<QString, QString>> z;
    for (const QCameraDevice& d : QMediaDevices::videoInputs()) z.emplace_back(QString::fromUtf8(d.id()), d.description());
    return z;
  }

  // Closes the previous camera before looking for the new one, so a failure leaves none open. The
  // devices are listed afresh, which reports one unplugged since Zarizeni was called; ids are
  // compared in the same UTF-8 form that Zarizeni hands out.
  bool Otevri(const QString& aId, QString& aChyba) override {
    Zastav();
    fKamera.reset();
    fZarizeni = {};
    for (const QCameraDevice& d : QMediaDevices::videoInputs())
      if (QString::fromUtf8(d.id()) == aId) fZarizeni = d;
    if (fZarizeni.isNull()) {
      aChyba = QCoreApplication::translate("KameraQt", "zařízení není připojeno");
      return false;
    }
    fKamera = std::make_unique<QCamera>(fZarizeni);
    if (fKamera->error() != QCamera::NoError) {
      aChyba = fKamera->errorString();
      fKamera.reset();
      return false;
    }
    fSezeni.setCamera(fKamera.get());
    fSezeni.setVideoSink(&fSink);
    return true;
  }

  std::vector<tFormatKamery> Formaty() override {
    std::vector<tFormatKamery> f;
    // Filled in step with the result: entry i here is the Qt format behind entry i of the returned
    // list, which NastavFormat relies on.
    fFormatyQt.clear();
    for (const QCameraFormat& q : fZarizeni.videoFormats()) {
      const tPopisFormatuQt* p = PopisFormatuQt(q.pixelFormat());
      // The rate is rounded to a whole number, so 29.97 frames a second is listed as 30.
      f.push_back({q.resolution().width(), q.resolution().height(), qRound(q.maxFrameRate()),
                   p ? QString::fromLatin1(p->Kod) : QString(), p ? QString::fromLatin1(p->Popis) : QString(), p != nullptr});
      fFormatyQt.push_back(q);
    }
    return f;
  }

  bool NastavFormat(const tFormatKamery& aFormat) override {
    if (!fKamera) return false;
    // Listed again to refill fFormatyQt, so the caller need not have called Formaty on this camera
    // before. The first entry with equal size, rate and code wins.
    const std::vector<tFormatKamery> formaty = Formaty();
    for (size_t i = 0; i < formaty.size(); ++i)
      if (formaty[i].Sirka == aFormat.Sirka && formaty[i].Vyska == aFormat.Vyska && formaty[i].Fps == aFormat.Fps &&
          formaty[i].Kod == aFormat.Kod) {
        fKamera->setCameraFormat(fFormatyQt[i]);
        return true;
      }
    return false;
  }

  // The callback is stored before the signal is connected and the camera started, so the first
  // frame already finds it. Each call adds a connection, so Zastav belongs between two calls.
  void Spust(std::function<void(const tSnimekKamery&)> aPriSnimku) override {
    if (!fKamera) return;
    {
      std::lock_guard z(fZamek);
      fPriSnimku = std::move(aPriSnimku);
    }
    // A direct connection runs Predej on the thread that emits the frame instead of queueing it to
    // the sink's thread.
    QObject::connect(
        &fSink, &QVideoSink::videoFrameChanged, &fSink,
        [this](const QVideoFrame& aSnimek) { Predej(aSnimek); }, Qt::DirectConnection);
    fKamera->start();
  }

  // Undoes Spust: the signal is disconnected, the callback cleared, then the camera stopped. It
  // works with no camera open too, which lets Otevri and the destructor call it unconditionally.
  void Zastav() override {
    QObject::disconnect(&fSink, &QVideoSink::videoFrameChanged, nullptr, nullptr);
    {
      std::lock_guard z(fZamek);
      fPriSnimku = nullptr;
    }
    if (fKamera) fKamera->stop();
  }

  ~tZdrojKameryQt() override { Zastav(); }

private:
  // Takes the frame by value because map needs a non-const object; the copy shares the frame's
  // data.
  void Predej(QVideoFrame aSnimek) {
    std::function<void(const tSnimekKamery&)> priSnimku;
    {
      std::lock_guard z(fZamek);
      // Copied under the lock and called after its release, so a callback that itself calls Zastav
      // does not lock the same mutex twice.
      priSnimku = fPriSnimku;
    }
    if (!priSnimku) return;
    tSnimekKamery s;
    s.Sirka = aSnimek.width();
    s.Vyska = aSnimek.height();
    const auto format = aSnimek.pixelFormat();
    const bool nv12 = format == QVideoFrameFormat::Format_NV12;
    // Mapping is tried for these two layouts alone. If it fails, the frame goes the other way,
    // through toImage, and there is nothing to unmap.
    if ((nv12 || format == QVideoFrameFormat::Format_YUYV) && aSnimek.map(QVideoFrame::ReadOnly)) {
      // The planes as one block, rows of equal length: what the converter expects.
      s.Format = nv12 ? tFormatSnimku::Nv12 : tFormatSnimku::Yuyv;
      s.Radek = aSnimek.bytesPerLine(0);
      // For NV12 at 1280 x 720 with rows of 1280 bytes, y is 921600 and uv is 460800, together the
      // 1382400 bytes PrevedSnimek expects.
      const qsizetype y = qsizetype(s.Radek) * s.Vyska, uv = qsizetype(s.Radek) * ((s.Vyska + 1) / 2);
      // QByteArray copies the bytes, so they stay valid after unmap.
      s.Data = QByteArray(reinterpret_cast<const char*>(aSnimek.bits(0)), std::min<qsizetype>(y, aSnimek.mappedBytes(0)));
      // Colour rows of another length are left out, because the converter knows one row length;
      // the block is then too short and PrevedSnimek returns its size error.
      if (nv12 && aSnimek.bytesPerLine(1) == s.Radek)
        s.Data.append(reinterpret_cast<const char*>(aSnimek.bits(1)), std::min<qsizetype>(uv, aSnimek.mappedBytes(1)));
      aSnimek.unmap();
    } else {
      s.Format = tFormatSnimku::Jiny;
      s.Obrazek = aSnimek.toImage();
    }
    priSnimku(s);
  }

  QCameraDevice fZarizeni;
  std::unique_ptr<QCamera> fKamera;
  QMediaCaptureSession fSezeni;
  QVideoSink fSink;
  std::vector<QCameraFormat> fFormatyQt;
  std::mutex fZamek;
  std::function<void(const tSnimekKamery&)> fPriSnimku;
};

}  // namespace

// Outside the unnamed namespace, so that the declaration in Kamera.cpp links to it.
std::unique_ptr<iZdrojKamery> VytvorZdrojKameryQt() { return std::make_unique<tZdrojKameryQt>(); }
