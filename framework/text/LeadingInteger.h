#pragma once
#include "framework/text/String.h"

// The decimal number a text starts with, as the C library reads it: blanks, a sign, digits; 0 when
// there are none (or no text); saturated at the limits of int rather than wrapped.
int LeadingInteger(LPCTSTR text);
