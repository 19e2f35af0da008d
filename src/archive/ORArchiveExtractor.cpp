#include "archive/ORArchiveExtractor.h"
