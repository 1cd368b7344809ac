#pragma once
class QStyle;

namespace ui {

// The style for a main window's toolbar: the application's own, except that, under the toolkit's
// default style, the light and dark lines along the toolbar's edges are filled as rectangles one
// pixel high instead of drawn as lines. The pixels are the same. A half-transparent line is
// handed to the painter pixel by pixel, and the toolkit splits a long run of them among a pool
// of painting threads, which the window's first paint would otherwise have to start (six, on a
// machine where starting a thread and waking it cost more than the filling they share).
// One for the application, which owns it.
QStyle* EstiloBarra();

}  // namespace ui
