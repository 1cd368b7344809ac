#pragma once
#include <QString>

// The folder where the user last saved a print run as PDF files, kept with the other settings
// in the user database; "" while none was chosen. A folder the user database cannot take is not
// remembered, and the run goes on.
QString CarpetaPdf();
void GuardarCarpetaPdf(const QString& carpeta);
