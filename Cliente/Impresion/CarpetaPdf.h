#pragma once
#include <QString>

// The folder where the user last saved a print run as PDF files, kept with the other settings
// in the user database; "" while none was chosen.
QString CarpetaPdf();
void GuardarCarpetaPdf(const QString& carpeta);
