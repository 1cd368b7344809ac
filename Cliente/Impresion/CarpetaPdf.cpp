#include "CarpetaPdf.h"

#include "General/Compartido.h"
#include "General/general.h"

QString CarpetaPdf() { return QString::fromStdString(CrearDatosGeneral(RutaBDMod())->DameCarpetaPdf()); }

void GuardarCarpetaPdf(const QString& carpeta) {
    CrearDatosGeneral(RutaBDMod())->GuardarCarpetaPdf(carpeta.toStdString());
}
