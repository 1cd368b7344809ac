#pragma once

// Qt's own texts (the file chooser of backup, restore, export and import, the buttons of Qt's
// boxes) and the buttons of the program's message boxes in the language of the interface: Qt's
// Spanish translation with the program's own for the few texts it lacks, or in Basque the
// program's own, compiled into it, over the Spanish ones (Qt ships no Basque). False when a
// translation could not be loaded (Qt's English stays where it is missing).
bool TraducirQt();
