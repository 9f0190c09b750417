#pragma once
#define IDS_BASICS_ABOUT   301
#define IDS_BASICS_MISSING 399
