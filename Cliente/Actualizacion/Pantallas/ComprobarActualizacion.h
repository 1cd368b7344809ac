#pragma once

// The look for a newer version, as the splash, the language window and the preferences window
// ask for it: a wait of one second while events run, the request and the comparison
// (ActualizacionOnline.h), then, shown modally, the no-connection window when no usable answer
// came, or the version window when the versions differ or the preferences window is showing.
// Returns once that window has closed, after closing each window whose close box was pressed while
// the check waited. Without an update address nothing is looked at and nothing is shown, but for
// a message saying why when the preferences window asked.
void ComprobarActualizacion();
