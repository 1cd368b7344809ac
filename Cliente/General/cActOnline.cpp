#include "cActOnline.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QUrl>

#include "Compartido.h"
#include "MotivoFallo.h"
#include "general.h"
#include "vb/Causas.h"
#include "win32/red/Red.h"

namespace {

using Motivo = std::pair<QString, QString>;

// Why the address of `origen` is not used: "No se puede buscar una versión nueva (<file>): <cause>."
// in each language, the cause in the user's words.
cActOnline::Rechazo Rechazar(const QString& origen, const Motivo& causa) {
    return {QStringLiteral("No se puede buscar una versión nueva (%1): %2.").arg(origen, causa.first),
            QStringLiteral("Ezin da bertsio berririk bilatu (%1): %2.").arg(origen, causa.second)};
}

Motivo CausaDeLectura(int error) {
    const vb::CausaFallo causa = vb::CausaDe(error);
    return {QString::fromStdString(vb::Palabras(causa, false, vb::Accion::Leer)),
            QString::fromStdString(vb::Palabras(causa, true, vb::Accion::Leer))};
}

// The file holds text in another encoding than UTF-8 (an editor's "Unicode", UTF-16): the reader
// would see no key in it.
bool OtraCodificacion(const QByteArray& texto) {
    return texto.startsWith("\xFF\xFE") || texto.startsWith("\xFE\xFF") || texto.contains('\0');
}

struct Leida {
    QString direccion;
    cActOnline::Rechazo rechazo;  // empty when the file was read and names an address
};

// The address of the office's settings file, read as an INI file with its usual rules (comments
// after ";" or "#", also after a value; a section written twice is one; names without regard to
// case). Everything that keeps a file that is there from giving an address is told; nothing when
// there is no such file.
std::optional<Leida> LeerAjustesOficina(const QString& ruta) {
    const QByteArray nombre = QFile::encodeName(ruta);
    struct stat st {};
    if (stat(nombre.constData(), &st) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return Leida{{}, Rechazar(ruta, CausaDeLectura(errno))};
    }
    if (!S_ISREG(st.st_mode)) return Leida{{}, Rechazar(ruta, CausaDeLectura(EISDIR))};
    // The reader tells no cause of its own: the file is opened here first.
    const int fd = open(nombre.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Leida{{}, Rechazar(ruta, CausaDeLectura(errno))};
    QByteArray principio(4096, '\0');
    const ssize_t leidos = read(fd, principio.data(), principio.size());
    const int error = errno;
    close(fd);
    if (leidos < 0) return Leida{{}, Rechazar(ruta, CausaDeLectura(error))};
    principio.resize(leidos);
    if (OtraCodificacion(principio))
        return Leida{{}, Rechazar(ruta, {QStringLiteral("no está guardado como texto UTF-8"), QStringLiteral("ez dago UTF-8 testu gisa gordeta")})};
    const QSettings ajustes(ruta, QSettings::IniFormat);
    if (ajustes.status() == QSettings::AccessError) return Leida{{}, Rechazar(ruta, CausaDeLectura(EACCES))};
    if (ajustes.status() == QSettings::FormatError)
        return Leida{{}, Rechazar(ruta, {QStringLiteral("no tiene la forma de un fichero INI"), QStringLiteral("ez du INI fitxategi baten itxurarik")})};
    bool fuera = false;
    for (const QString& clave : ajustes.allKeys()) {
        const QString seccion = clave.section(QLatin1Char('/'), 0, -2), nombreClave = clave.section(QLatin1Char('/'), -1);
        if (nombreClave.compare(QLatin1String("direccion"), Qt::CaseInsensitive) != 0) continue;
        if (seccion.compare(QLatin1String("actualizacion"), Qt::CaseInsensitive) != 0) {
            fuera = true;
            continue;
        }
        // A value with commas is read as a list.
        const QVariant valor = ajustes.value(clave);
        const QString direccion = (valor.typeId() == QMetaType::QStringList ? valor.toStringList().join(QLatin1Char(',')) : valor.toString()).trimmed();
        if (!direccion.isEmpty()) return Leida{direccion, {}};
    }
    if (fuera)
        return Leida{{}, Rechazar(ruta, {QStringLiteral("la clave direccion no está dentro de la sección [actualizacion]"),
                                    QStringLiteral("direccion gakoa ez dago [actualizacion] atalaren barruan")})};
    return Leida{{}, Rechazar(ruta, {QStringLiteral("no indica ninguna dirección en la sección [actualizacion]"),
                                QStringLiteral("ez du helbiderik adierazten [actualizacion] atalean")})};
}

// An address the update check may ask: an http or https address with a host, and a name and a
// password in it only over https, where they do not cross the network readable.
std::optional<Motivo> DireccionNoValida(const QString& direccion) {
    const QUrl url(direccion, QUrl::StrictMode);
    if (!win32::red::DireccionWeb(url)) {
        const QString vista = url.isValid() ? url.toString(QUrl::RemovePassword) : direccion;
        return Motivo{QStringLiteral("la dirección «%1» no es una dirección http:// o https://").arg(vista),
                      QStringLiteral("«%1» helbidea ez da http:// edo https:// helbide bat").arg(vista)};
    }
    if (!url.userInfo().isEmpty() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return Motivo{QStringLiteral("la dirección lleva un usuario o una contraseña, que solo se envían por https://"),
                      QStringLiteral("helbideak erabiltzaile bat edo pasahitz bat darama, eta https:// bidez bakarrik bidaltzen dira")};
    return std::nullopt;
}

}  // namespace

void cActOnline::ObtenerURLAct(const QString& ajustesOficina) {
    URLAct.clear();
    Rechazada = {};
    QString origen = ajustesOficina;
    QString direccion;
    // A file of the administrator's is the office's word: when it cannot be read or understood the
    // reference database's address does not stand in for it.
    if (auto leida = ajustesOficina.isEmpty() ? std::nullopt : LeerAjustesOficina(ajustesOficina)) {
        direccion = leida->direccion;
        Rechazada = std::move(leida->rechazo);
    } else {
        origen = RutaBDLec();
        direccion = QString::fromStdString(CrearDatosGeneral(RutaBDLec())->ObtenerURLAct()).trimmed();
    }
    if (!direccion.isEmpty()) {
        if (const auto motivo = DireccionNoValida(direccion)) Rechazada = Rechazar(origen, *motivo);
        else URLAct = direccion;
    }
    // Told once per start, for the administrator; the clerk hears it on asking for the look.
    if (!Rechazada.first.isEmpty()) AnotarError(0, "ObtenerURLAct", Rechazada.first + QLatin1Char(' ') + Rechazada.second);
}

void cActOnline::GuardarActOnline() { CrearDatosGeneral(RutaBDMod())->GuardarActOnline(vb::Variant(ActOnline)); }

void cActOnline::LeerActOnline() { ActOnline = CrearDatosGeneral(RutaBDMod())->ObtenerActOnline(); }
