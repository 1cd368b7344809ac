#pragma once

// Qt's own texts (the file chooser of backup, restore, export and import, the buttons of Qt's
// boxes) and the buttons of the program's message boxes in the language of the interface: Qt's
// Spanish translation, or in Basque the program's own, compiled into it, over the Spanish one
// (Qt ships no Basque). False when that translation could not be loaded (Qt's English stays).
bool TraducirQt();
