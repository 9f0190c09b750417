#pragma once

// The process-wide language flag: the French texts when set. Defined and set by the main window's
// language switch; the post-processing only reads it.
extern bool g_bFrench;
