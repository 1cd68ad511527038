/*
 * Fits a stage inside an output at one scale and centres it: 400×300 in 1000×600 gives scale 2,
 * offsets 100 and 0.
 */
#include <algorithm>

#include "backends/window.h"

namespace backends {

Letterbox fitStage(double stageW, double stageH, int outW, int outH) {
    Letterbox lb;
    if (stageW <= 0 || stageH <= 0 || outW <= 0 || outH <= 0) return lb;
    lb.scale = std::min(outW / stageW, outH / stageH);
    lb.offsetX = (outW - stageW * lb.scale) / 2;
    lb.offsetY = (outH - stageH * lb.scale) / 2;
    return lb;
}

}  // namespace backends
