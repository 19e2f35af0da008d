#include "archive/ORArchiveError.h"
