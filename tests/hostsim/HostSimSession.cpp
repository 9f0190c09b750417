#include "tests/hostsim/HostSimSession.h"

std::u16string MakeTestFolder(const std::u16string& name)
{
    return hostsim::FreshTempFolder(name);
}
