#include "archive/ORNameEncodingDetector.h"
