#include "archive/ORRawName.h"
