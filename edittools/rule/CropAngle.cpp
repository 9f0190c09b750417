#include "edittools/rule/CropAngle.h"

#include "hostlink/HostClasses.h"
#include "hostlink/HostSend.h"
#include "hostlink/HostText.h"
#include "hostlink/HostWindows.h"

#include <cmath>
#include <cstdlib>

namespace {

// The edit is read as the host shows it, at most this many characters.
constexpr int kAngleTextLength = 18;

} // namespace

std::optional<double> ParseHostAngle(const TString& text)
{
    std::string narrow;
    for (size_t i = 0; i < text.size(); ++i) {
        const TCHAR ch = text[i];
        narrow += ch == TEXT(',') && i > 0 ? '.' : ch < 0x80 ? static_cast<char>(ch) : '?';
    }
    const char* start = narrow.c_str();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    if (end == start || !std::isfinite(value))
        return std::nullopt;
    return value;
}

CropAngleEdit FindHostCropAngleEdit()
{
    const HWND dialog = FindHostCropDialog();
    const HWND edit = dialog ? GetDlgItem(dialog, kHostCropAngleEdit) : nullptr;
    if (!edit)
        return {};
    return {dialog, edit};
}

std::optional<double> ReadHostCropAngle(const CropAngleEdit& crop)
{
    return ParseHostAngle(ReadHostEditLine(crop.edit, kAngleTextLength));
}

void PasteHostCropAngle(const CropAngleEdit& crop)
{
    HostSequence sends;
    sends.Send(crop.edit, EM_SETSEL, 0, -1);
    sends.Send(crop.edit, WM_PASTE, 0, 0);
    if (const HWND spin = GetDlgItem(crop.dialog, kHostCropAngleSpin)) {
        sends.Send(spin, WM_LBUTTONDOWN, 0, MAKELPARAM(0, 0));
        sends.Send(spin, WM_LBUTTONDOWN, 0, MAKELPARAM(0, 15));
        sends.Send(spin, WM_LBUTTONUP, 0, 0);
    }
}
