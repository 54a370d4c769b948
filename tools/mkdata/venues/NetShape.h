// The heights of the net model's tape and bottom band (model units: the net stands
// kNetDrop lower in play), shared by the net's models and the picture of its shadow.
#pragma once

constexpr float kNetTapeBottom = 23.1f, kNetTapeTop = 24.7f;
constexpr float kNetBandBottom = 13.5f, kNetBandTop = 14.5f;
constexpr float kNetCordSpacing = 1.0f;  // the "net" picture holds two squares a grid cell
