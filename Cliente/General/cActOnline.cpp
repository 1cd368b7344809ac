#include "cActOnline.h"

#include <QFile>

#include "Compartido.h"
#include "MotivoFallo.h"
#include "general.h"
#include "win32/Ini.h"

namespace {

// The address the office's settings name ([actualizacion] direccion=...); empty when there is no
// such file or it names none. A file that is there and cannot be read goes to the error log: the
// reference database's address stands meanwhile.
QString DireccionDeLaOficina(const QString& ruta) {
    if (ruta.isEmpty() || !QFile::exists(ruta)) return QString();
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) {
        AnotarError(0, "ObtenerURLAct", ruta + QStringLiteral(": ") + fichero.errorString());
        return QString();
    }
    const QByteArray texto = fichero.readAll();
    return QString::fromStdString(win32::LeerIni(texto.toStdString(), "actualizacion", "direccion", "", 1024)).trimmed();
}

}  // namespace

void cActOnline::ObtenerURLAct(const QString& ajustesOficina) {
    URLAct = DireccionDeLaOficina(ajustesOficina);
    if (URLAct.isEmpty()) URLAct = QString::fromStdString(CrearDatosGeneral(RutaBDLec())->ObtenerURLAct());
}

void cActOnline::GuardarActOnline() { CrearDatosGeneral(RutaBDMod())->GuardarActOnline(vb::Variant(ActOnline)); }

void cActOnline::LeerActOnline() { ActOnline = CrearDatosGeneral(RutaBDMod())->ObtenerActOnline(); }
