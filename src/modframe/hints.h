#pragma once

class QApplication;

namespace numira::modframe {

// How long the pointer rests before a hint shows, and how long it stays.
constexpr int kHintDelayMs = 200;
constexpr int kHintShownMs = 5000;

// Gives the application the frame's hint timing and the hint colour
// RGB(239, 244, 250). Installing twice changes nothing.
void installModuleHints(QApplication& app);

}  // namespace numira::modframe
