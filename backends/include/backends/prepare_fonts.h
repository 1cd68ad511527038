#pragma once
// Readies the font set before the first frame needs it: the font files are opened and each
// font shapes a line once, so the first drawing does not pay for it. Main thread only, like
// the font set itself; meant to run while other start-up work (the library load) goes on.
namespace backends {

void prepareFonts();

}  // namespace backends
