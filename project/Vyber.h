// A selection: a list over the elements of a project that owns none of them.
#pragma once

#include "project/Prvky.h"

class tVyber : public tPrvky {
public:
  using tPrvky::tPrvky;
};
