#include "edittools/colourbalance/ColourWheel.h"

#include "framework/text/TString.h"
#include "hostlink/HostCommand.h"
#include "hostlink/HostText.h"

#include <cmath>
#include <string>

namespace {

constexpr double kPi = 3.14159265;
constexpr int kWheelCentre = 116;
constexpr double kWheelRadius = 96;

// The order FindHostDialogByControls returns the controls in.
constexpr size_t kHueEdit = 0; // 2401
constexpr size_t kStrengthEdit = 1; // 2400

TString Decimal(int value)
{
    const std::string digits = std::to_string(value);
    return TString(digits.begin(), digits.end());
}

} // namespace

CPoint ColourWheelPoint(int hue, int chroma)
{
    const double radius = chroma * kWheelRadius / 255.0;
    const double angle = hue * kPi / 180.0;
    return CPoint(static_cast<int>(std::cos(angle) * radius + 0.5 + kWheelCentre),
                  static_cast<int>(0.5 - std::sin(angle) * radius + kWheelCentre));
}

void EnterColourCast(const ColorDialogLookup& dialog, int hue, int chroma)
{
    if (!WriteHostEdit(dialog.controls[kHueEdit], Decimal(hue)) ||
        !WriteHostEdit(dialog.controls[kStrengthEdit], Decimal(chroma)))
        return;
    const CPoint point = ColourWheelPoint(hue, chroma);
    DeliverHostClick(dialog.dialog, point.x, point.y, Delivery::Sent);
}
