#pragma once
// The simulated-host session under the names the end-to-end tests use (the session itself lives in
// hostsim_client: hostsim/HostSimSession.h).
#include "hostsim/HostSimSession.h"

#include <string>

using HostSimSession = hostsim::Session;

// Fresh empty folder "hostsim-<name>" under the temp folder.
std::u16string MakeTestFolder(const std::u16string& name);
