// The GL matrix and a group of attributes kept for one element's drawing: pushed when
// it starts, popped on every way out, texturing off afterwards.
#pragma once

class tPlatno;

// Pops the attributes pushed last. A current colour it brings back is taken by the
// material that follows the colour, as a colour set anew is: popping alone sets the
// colour and leaves that material as the last element drew it, and the next element
// setting the same colour would draw with the wrong one (darker, or black).
void ObnovAtributyGl();

class tUlozenyStavGl {
public:
  // aAtributy: the glPushAttrib bits. With aKde the colours of other objects are set first.
  explicit tUlozenyStavGl(unsigned aAtributy, tPlatno* aKde = nullptr);
  ~tUlozenyStavGl();
  tUlozenyStavGl(const tUlozenyStavGl&) = delete;
  tUlozenyStavGl& operator=(const tUlozenyStavGl&) = delete;
};
