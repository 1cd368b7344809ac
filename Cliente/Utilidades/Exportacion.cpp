/*
 * Runs the taxpayer export in a fixed order, and each step stops the export once it has told the
 * user why. First the identity numbers of the oExportar table are checked. Then every line is
 * built in memory, and the target is checked for use and for replacement. Only then is the file
 * written whole. NifsErroneos takes its official check as a parameter, and ExportarContribuyentes
 * passes OficialValido, which asks the data server.
 */
#include "Exportacion.h"

#include <QFileInfo>
#include <QFile>

#include <optional>
#include <string_view>
#include <variant>

#include "Clases.h"
#include "Compartido.h"
#include "Intercambio.h"
#include "Instancias.h"
#include "MotivoFallo.h"
#include "Recursos.h"
#include "_cContribSvr.h"
#include "cExportar.h"
#include "com/Objeto.h"
#include "general.h"
#include "ui/Mensajes.h"
#include "vb/Conversion.h"
#include "vb/Error.h"
#include "vb/Causas.h"
#include "vb/FicheroJunto.h"

namespace {

// Text identifiers passed to Texto for the message boxes' caption, the replace question and its
// title.
constexpr int kCaption = 210;
constexpr int kExiste = 222;
constexpr int kConfirmacion = 223;

// The data server's check of an official identity number, the one the taxpayer form uses. A
// check that cannot be made leaves the number valid: it never keeps the user from exporting.
bool OficialValido(const QString& dni) {
    try {
        // A new server object is made for each number checked.
        auto svr = com::CreateObject<SvrQuelva::_cContribSvr>(SvrQuelva::clsid::cContribSvr);
        return svr->ValidarNifInterv(dni.toStdString());
    } catch (const vb::Error&) {
        return true;
    }
}

// A number is wrong when it is blank after trimming or when it reads as the number zero. So "000"
// and " 0 " are wrong, while "X12" is right, since it is not numeric.
bool OtroDocumentoErroneo(const QString& dni) {
    const QString t = dni.trimmed();
    if (t.isEmpty()) return true;
    const vb::Variant v(t.toStdString());
    return vb::IsNumeric(v) && vb::Val(t.toStdString()) == 0;
}

bool AvisarNifs(const QString& lista) {
    if (lista.isEmpty()) return false;
    // The list opens with ", ", so dropping its first character, the comma, turns ", 123, 456"
    // into " 123, 456".
    const QString resto = lista.mid(1);
    ui::MsgBox(SegunIdioma(QStringLiteral("El/Los Interviniente/s con NIF: ") + resto +
                               QStringLiteral(" tiene/n un NIF erróneo o necesita/n llevar el dígito de control"),
                           resto + QStringLiteral(" IFZ duten esku hartzailea(e)k IFZ okerra du(te) edo kontrol digitua "
                                                  "eraman behar du(te).")),
               ui::mb::Exclamation);
    // True means the export must stop: ExportarContribuyentes returns false before any line is
    // made.
    return true;
}

QString TextoRechazo(const RegistroContribuyente& r, const intercambio::Rechazo& rechazo) {
    using M = intercambio::Rechazo::Motivo;
    const QString campo = QString::fromLatin1(rechazo.campo->nombre);
    // numero points at the record's member for a numeric field; a field without one leaves the
    // number empty in the message.
    const QString numero = rechazo.campo->numero ? QString::number(r.*(rechazo.campo->numero)) : QString();
    const QString ancho = QString::number(rechazo.campo->ancho);
    const QString quien = r.DNI.trimmed() + QStringLiteral(" (") + r.NOMBRE.trimmed() + QStringLiteral(")");
    QString es, eu;
    switch (rechazo.motivo) {
    case M::NumeroNoCabe:
        es = QStringLiteral("el campo %1 tiene el número %2, que no cabe en sus %3 cifras.").arg(campo, numero, ancho);
        eu = QStringLiteral("%1 eremuko %2 zenbakia ez da bere %3 zifretan sartzen.").arg(campo, numero, ancho);
        break;
    case M::NumeroNegativo:
        es = QStringLiteral("el campo %1 tiene el número negativo %2.").arg(campo, numero);
        eu = QStringLiteral("%1 eremuko %2 zenbakia negatiboa da.").arg(campo, numero);
        break;
    case M::CaracterNoAdmitido:
        es = QStringLiteral("el campo %1 tiene un carácter que el fichero no admite.").arg(campo);
        eu = QStringLiteral("%1 eremuan fitxategiak onartzen ez duen karaktere bat dago.").arg(campo);
        break;
    }
    return SegunIdioma(QStringLiteral("No se puede exportar el contribuyente ") + quien + QStringLiteral(": ") + es +
                           QStringLiteral("\r\n\r\nNo se ha escrito el fichero."),
                       QStringLiteral("Ezin da ") + quien + QStringLiteral(" zergaduna esportatu: ") + eu +
                           QStringLiteral("\r\n\r\nEz da fitxategia idatzi."));
}

// Every line of the file, or nothing after telling which taxpayer keeps it from being written.
std::optional<QByteArray> Contenido(const cExportar& e) {
    QByteArray contenido;
    contenido.reserve(static_cast<qsizetype>(e.TablaContriExpCOUNT()) * (intercambio::kLargoLinea + 2));
    // The export table is read from 1 to its count, both included.
    for (int32_t i = 1; i <= e.TablaContriExpCOUNT(); ++i) {
        const RegistroContribuyente& r = e.TablaContriExpELEMENTO(i);
        const auto linea = intercambio::Linea(r);
        // The first refused taxpayer ends the whole export, so no file is ever written with some
        // lines missing.
        if (const auto* rechazo = std::get_if<intercambio::Rechazo>(&linea)) {
            ui::MsgBox(TextoRechazo(r, *rechazo), ui::mb::Exclamation, Texto(kCaption));
            return std::nullopt;
        }
        contenido += std::get<QByteArray>(linea);
    }
    return contenido;
}

void AvisarFallo(const QString& ruta, const vb::FalloFichero& e) {
    ui::MsgBox(FraseFallo(vb::Accion::Escribir, vb::ClaseFichero::Fichero, ruta, vb::CausaDe(e.code().value())) +
                   SegunIdioma(QStringLiteral("\r\n\r\nNo se ha exportado ningún contribuyente; el fichero anterior, si "
                                              "existía, no ha cambiado."),
                               QStringLiteral("\r\n\r\nEz da zergadunik esportatu; aurreko fitxategia, baldin "
                                              "bazegoen, ez da aldatu.")),
               ui::mb::Exclamation, Texto(kCaption));
}

// A file the writer would refuse (a database a running copy works on) is refused before the user
// is asked whether to replace it.
bool Sustituir(const QString& ruta) {
    try {
        vb::NoEnUso(QFile::encodeName(ruta).toStdString());
    } catch (const vb::FalloFichero& e) {
        // A file in use is reported with the same wording and closing note as a failed write.
        AvisarFallo(ruta, e);
        return false;
    }
    if (!QFileInfo::exists(ruta)) return true;
    return ui::MsgBox(Texto(kExiste), ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton1, Texto(kConfirmacion)) ==
           ui::mb::Yes;
}

// The whole file is written beside the target and only then takes its place, with the
// permissions of the file it replaces; a write that fails leaves that file as it was.
bool Escribir(const QString& ruta, const QByteArray& contenido) {
    try {
        // The name goes through QFile::encodeName, which gives the form the file system takes it
        // in.
        vb::EscribirEntero(QFile::encodeName(ruta).toStdString(), std::string_view(contenido.constData(), contenido.size()));
        return true;
    } catch (const vb::FalloFichero& e) {
        AvisarFallo(ruta, e);
        return false;
    }
}

}  // namespace

QString NifsErroneos(const cExportar& e, const std::function<bool(const QString&)>& oficialValido) {
    QString lista;
    for (int32_t i = 1; i <= e.TablaContriExpCOUNT(); ++i) {
        const RegistroContribuyente& r = e.TablaContriExpELEMENTO(i);
        // Example: a first record of kind "O" with "A1", refused by the check, followed by one of
        // another kind holding "0", gives ", A1, 0".
        const bool erroneo = r.TIPODNI == QLatin1String("O") ? !oficialValido(r.DNI) : OtroDocumentoErroneo(r.DNI);
        if (erroneo) lista += QStringLiteral(", ") + r.DNI;
    }
    return lista;
}

bool ExportarContribuyentes(const QString& ruta) {
    const cExportar& e = oExportar();
    if (AvisarNifs(NifsErroneos(e, OficialValido))) return false;
    const auto contenido = Contenido(e);
    // The lines are built before the replace question, so the user is never asked to replace a
    // file for an export that would then be refused. The && stops at the first false.
    if (!contenido || !Sustituir(ruta)) return false;
    return Escribir(ruta, *contenido);
}
