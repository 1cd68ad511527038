#pragma once
// The stage the app is drawn for, in stage pixels. The runtime's one statement of it: the
// library states the size it was drawn for, and a library drawn for another stage is refused.
namespace rt {

inline constexpr double STAGE_WIDTH = 750;
inline constexpr double STAGE_HEIGHT = 1334;

}  // namespace rt
