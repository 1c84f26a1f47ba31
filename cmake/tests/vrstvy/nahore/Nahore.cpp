#include "nahore/Nahore.h"

#include "dole/Dole.h"
