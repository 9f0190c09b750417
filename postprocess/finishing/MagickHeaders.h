#pragma once
// The image library's headers test the Windows macros that winegcc predefines.
#include "framework/native/native_begin.h"
#include <Magick++.h>
#include "framework/native/native_end.h"
