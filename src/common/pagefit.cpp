#include "common/pagefit.h"

#include <algorithm>

namespace quorvil {

Extent pointsOfPixels(Extent pixels, double dpi) { return {pixels.width * 72.0 / dpi, pixels.height * 72.0 / dpi}; }

double scaleToFit(Extent image, Extent area) {
    if (!(image.width > 0) || !(image.height > 0)) return 1.0;
    const double scale = std::min({1.0, area.width / image.width, area.height / image.height});
    return scale > 0 ? scale : 0.0;
}

PageFit fitOnPage(Extent image, Extent portraitArea) {
    const double upright = scaleToFit(image, portraitArea);
    const double turned = scaleToFit(image, {portraitArea.height, portraitArea.width});
    // Turned only for a gain the eye can see, not for a rounding's worth.
    if (turned > upright * (1.0 + 1e-9)) return {true, turned};
    return {false, upright};
}

}  // namespace quorvil
