#include "model/datafolder.h"
