// A window printed on one page: at its size on the screen where that fits
// the printable area, else scaled down until it fits, keeping its
// proportions (never scaled up); the page turned to landscape only where
// that shows the window larger than upright.
#pragma once

namespace quorvil {

// A width and a height, in whatever unit the caller uses for both.
struct Extent {
    double width;
    double height;
};

// The size of `pixels` screen pixels at `dpi` on paper, in points (1/72
// inch), as printed at their size on the screen.
Extent pointsOfPixels(Extent pixels, double dpi);

// The factor that makes `image` fit into `area` (both in one unit): 1 where
// it fits, else the largest factor below 1 that fits it both ways. An empty
// image needs no scaling; an area without room gives 0.
double scaleToFit(Extent image, Extent area);

struct PageFit {
    bool landscape;  // turn the page
    double scale;    // the factor on the image's size, at most 1
};

// How `image` goes on a page whose printable area, upright, is
// `portraitArea` (both in one unit): upright unless the page turned shows
// it larger; turned, the printable area's width and height change places.
PageFit fitOnPage(Extent image, Extent portraitArea);

}  // namespace quorvil
