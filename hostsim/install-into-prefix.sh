#!/bin/sh
# Installs the simulated host into a Wine prefix the way the program expects to find it:
#   <folder>DPPViewer.exe (+ dppctl.exe) and HKLM\SOFTWARE\Canon\DPP "InstallPath" = "<folder>" (REG_SZ,
#   final backslash, 64-bit registry view like the program).
# usage: install-into-prefix.sh <wine-run> <DPPViewer.exe.so> <dppctl.exe.so> [<Windows folder> [<scenario file>]]
#   folder defaults to C:\HostSim; the scenario file (Unix path) becomes DPPViewer.scn beside the exe,
#   read when the host is started without DPPVIEWER_SCENARIO. Without it, any old DPPViewer.scn is removed.
set -eu
wine_run=$1
viewer=$2
ctl=$3
folder=${4:-'C:\HostSim'}
folder=${folder%\\}
unix_folder=$("$wine_run" winepath -u "$folder" </dev/null 2>/dev/null | tail -n 1)
[ -n "$unix_folder" ] || { echo "install-into-prefix: cannot map $folder" >&2; exit 1; }
mkdir -p "$unix_folder"
cp "$viewer" "$unix_folder/DPPViewer.exe"
cp "$ctl" "$unix_folder/dppctl.exe"
if [ -n "${5:-}" ]; then
  cp "$5" "$unix_folder/DPPViewer.scn"
else
  rm -f "$unix_folder/DPPViewer.scn"
fi
"$wine_run" reg add 'HKLM\SOFTWARE\Canon\DPP' /v InstallPath /t REG_SZ /d "$folder\\" /f /reg:64 </dev/null >/dev/null
echo "installed: $folder\\DPPViewer.exe"
