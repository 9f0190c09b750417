#pragma once
// GoogleTest picks its Windows variant when it sees winegcc's predefined macros.
#include "framework/native/native_begin.h"
#include <gtest/gtest.h>
#include "framework/native/native_end.h"
