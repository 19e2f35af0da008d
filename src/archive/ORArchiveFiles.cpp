#include "archive/ORArchiveFiles.h"
