#pragma once

// Asks the host's crop view (HostCropView, in HostCropWindow) to repaint itself whole, erasing first;
// nothing without a crop view.
void InvalidateHostCropView();
