// The kinds a sprinkler model and a placed sprinkler share.
#pragma once

#include "core/Typy.h"

// The spray pattern.
enum tZavlahyTypPostrikovace : Byte { tpPostrikovacKruh, tpPostrikovacObdelnik };

// The thread on the sprinkler.
enum tZavlahyTypZavitu : Byte { tzZavitNezadany, tzZavitVnitrni, tzZavitVnejsi };
