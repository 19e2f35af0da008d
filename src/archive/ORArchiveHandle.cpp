#include "archive/ORArchiveHandle.h"
