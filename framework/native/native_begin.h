// Include native Linux headers (GoogleTest, Magick++, <filesystem>) between native_begin.h and
// native_end.h. winegcc predefines the Windows macros, and those headers would then pick their
// Windows variant (wrong types, missing headers). A Windows compiler needs their Windows variant, so
// there this does nothing. No include guard: it is meant to be used repeatedly.
#ifdef __WINE__
#pragma push_macro("WIN32")
#pragma push_macro("_WIN32")
#pragma push_macro("__WIN32")
#pragma push_macro("__WIN32__")
#pragma push_macro("WIN64")
#pragma push_macro("_WIN64")
#pragma push_macro("__WIN64")
#pragma push_macro("__WIN64__")
#undef WIN32
#undef _WIN32
#undef __WIN32
#undef __WIN32__
#undef WIN64
#undef _WIN64
#undef __WIN64
#undef __WIN64__
#endif
