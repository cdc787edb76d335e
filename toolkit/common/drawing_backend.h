// What each backend's drawing.cpp gives the common drawing operations: the
// drawing part of the backend contract (backend.h).
#ifndef APPTK_DRAWING_BACKEND_H
#define APPTK_DRAWING_BACKEND_H

#include "backend.h"

#endif
