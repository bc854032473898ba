#include "allies/Stuny_Attack.h"
