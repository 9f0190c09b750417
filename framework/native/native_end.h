// Restores the Windows macros hidden by native_begin.h. No include guard.
#ifdef __WINE__
#pragma pop_macro("WIN32")
#pragma pop_macro("_WIN32")
#pragma pop_macro("__WIN32")
#pragma pop_macro("__WIN32__")
#pragma pop_macro("WIN64")
#pragma pop_macro("_WIN64")
#pragma pop_macro("__WIN64")
#pragma pop_macro("__WIN64__")
#endif
