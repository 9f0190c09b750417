#include "framework/native/NativeEnvironment.h"

#include <cstdlib>

void SetNativeEnvironmentVariable(const char* name, const std::string& value)
{
#ifdef __WINE__
    setenv(name, value.c_str(), 1);
#else
    _putenv_s(name, value.c_str());
#endif
}
