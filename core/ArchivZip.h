// Reading a ZIP archive (through minizip) from a file or from bytes in memory: its
// entries by name or by their order, each inflated whole within a size cap, so that a
// small archive cannot make the program inflate gigabytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

class tArchivZip {
public:
  enum class tStav { Ok, Chybi, PrilisVelka, Poskozena };

  explicit tArchivZip(const QString& aSoubor);
  // aData must live as long as the archive.
  explicit tArchivZip(const QByteArray* aData);
  ~tArchivZip();
  tArchivZip(const tArchivZip&) = delete;
  tArchivZip& operator=(const tArchivZip&) = delete;

  // false for a file or bytes that are no ZIP archive.
  bool JeOtevreny() const;
  // The names of the entries in the archive's order.
  QStringList Polozky();
  bool Ma(const QString& aNazev);
  // The bytes of the entry; aLimit caps what it may inflate to.
  tStav Precti(const QString& aNazev, qsizetype aLimit, QByteArray& aData);
  tStav PrectiPolozku(int aIndex, qsizetype aLimit, QByteArray& aData);

  // The bytes of an archive in memory and the read position in them.
  struct tPamet;

private:
  tStav PrectiAktualni(qsizetype aLimit, QByteArray& aData);

  std::unique_ptr<tPamet> fPamet;
  void* f = nullptr;
};

// Writes a ZIP archive of the entries (name in UTF-8, bytes) in the given order, deflated,
// with a fixed time stamp, so that the same entries give the same archive. With
// aPrvniNekomprimovana the first entry is stored as it is, as OpenDocument requires of
// its "mimetype". Raises EWriteError when the file cannot be written.
void ZapisArchivZip(const QString& aSoubor, const std::vector<std::pair<QString, QByteArray>>& aPolozky,
                    bool aPrvniNekomprimovana = false);
