#include "archive/OREncodings.h"
