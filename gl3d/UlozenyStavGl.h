// The GL matrix and a group of attributes kept for one element's drawing: pushed when
// it starts, popped on every way out, texturing off afterwards.
#pragma once

class tPlatno;

class tUlozenyStavGl {
public:
  // aAtributy: the glPushAttrib bits. With aKde the colours of other objects are set first.
  explicit tUlozenyStavGl(unsigned aAtributy, tPlatno* aKde = nullptr);
  ~tUlozenyStavGl();
  tUlozenyStavGl(const tUlozenyStavGl&) = delete;
  tUlozenyStavGl& operator=(const tUlozenyStavGl&) = delete;
};
