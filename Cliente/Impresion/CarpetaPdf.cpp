#include "CarpetaPdf.h"

#include "General/Compartido.h"
#include "General/MotivoFallo.h"
#include "General/general.h"

QString CarpetaPdf() { return QString::fromStdString(CrearDatosGeneral(RutaBDMod())->DameCarpetaPdf()); }

void GuardarCarpetaPdf(const QString& carpeta) {
    try {
        CrearDatosGeneral(RutaBDMod())->GuardarCarpetaPdf(carpeta.toStdString());
    } catch (const vb::Error& e) {
        // Remembering the folder is no part of the run: where the user database takes no more (a
        // full disk, a size limit) or cannot be written, the run goes on into the folder chosen,
        // which the next run does not propose; the cause goes to the log.
        if (!FalloDeFichero(e)) throw;
        AnotarError(e);
    }
}
