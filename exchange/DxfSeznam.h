// The project's list of attached DXF drawings. The project file keeps each drawing's
// placement, file and layer visibility, not its content: a drawing is read from its
// file when it is first drawn.
#pragma once

#include "project/PripojeneDxf.h"

#include <memory>
#include <vector>

class tDxf;

class tDxfList : public iPripojeneDxf {
public:
  tDxfList();
  ~tDxfList() override;

  void Add(std::unique_ptr<tDxf> aDxf);
  // Takes the drawing out without freeing it.
  std::unique_ptr<tDxf> Extract(tDxf* aDxf);
  Integer Count() const { return static_cast<Integer>(fList.size()); }
  tDxf* GetItem(Integer i) const { return fList.at(static_cast<size_t>(i)).get(); }

  void Put(TStream& s) override;
  // Older files hold no PovolitZobrazeni (before 6197) and no replacement colours
  // (before 4031). A drawing whose record is cut short is freed and the error passes on.
  void Get(TStream& s) override;
  Boolean PovolitZobrazeni() const override { return fPovolitZobrazeni; }
  void NastavPovolitZobrazeni(Boolean aHodnota) override { fPovolitZobrazeni = aHodnota; }
  void ZOBRAZ_SPEC(tPlatno& Kde, Boolean aNadPrvky, const uint64_t* aZnackaPreruseni, Boolean& Prerusil) override;
  void ZOBRAZ_GL(tPlatno& Kde, const uint64_t* aZnackaPreruseni, Boolean& Prerusil) override;
  void Posun(Double dx, Double dy) override;
  void ZmenMeritko(Double k) override;

private:
  template <class F>
  void ZobrazKazdy(tPlatno& Kde, const uint64_t* aZnackaPreruseni, Boolean& Prerusil, F aZobraz);

  std::vector<std::unique_ptr<tDxf>> fList;
  Boolean fPovolitZobrazeni = true;
};

// The factory the application installs (NastavTovarnuPripojenychDxf).
std::unique_ptr<iPripojeneDxf> VytvorDxfList();
