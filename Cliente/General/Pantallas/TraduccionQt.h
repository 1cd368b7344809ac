#pragma once

// Qt's own texts (the buttons of its standard dialogs, the file chooser of backup and restore) in
// the language of the interface: Qt's translation of that language, or its Spanish one where Qt
// has none (it has no Basque). False when no translation could be loaded (Qt's English stays).
bool TraducirQt();
