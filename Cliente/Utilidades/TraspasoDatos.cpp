#include "TraspasoDatos.h"

#include <memory>

#include "Clases.h"
#include "Recursos.h"
#include "Registros.h"
#include "_cAmbitoSvr.h"
#include "_cContribSvr.h"
#include "_cDatosGeneral.h"
#include "_cDeclaSvr.h"
#include "_cPresenSvr.h"
#include "_cTerceroSvr.h"
#include "com/Objeto.h"
#include "general.h"
#include "vb/Conversion.h"
#include "vb/Error.h"

namespace {

using Fallo = ResultadoTraspaso::Fallo;

// The earlier database's tables, each read whole by its loader, columns in the order of the
// transfer records.
const std::string kComunDecla =
    "SELECT T03_CSDE,T03_REFERENCIA,T03_CSPR,T03_MODELO,T03_DNISP,T03_NOMBRESP,T03_FECHADT,T03_TOTAL,T03_MONEDA "
    "FROM T03_COMUNDECLA";
const std::string k60xDecla =
    "SELECT T04_CSDE,T04_CODCON,T04_TIPODOC,T04_NOTFED,T04_NUMPRO,T04_IDENTIFICACION,T04_CODPROV,T04_CODMUN,"
    "T04_REFCAT1,T04_RECIBI1,T04_REFCAT2,T04_RECIBI2,T04_REFCAT3,T04_RECIBI3,T04_VALORD,T04_EXENTO,T04_NOSUJETO,"
    "T04_BENEFICIO,T04_BASEI,T04_PORRED,T04_IMPRED,T04_BASEL,T04_TIPOIMP,T04_CUOTA,T04_PORBON,T04_IMPBON "
    "FROM T04_60XDECLA";
const std::string k620Decla =
    "SELECT T05_CSDE,T05_MARCA,T05_POTENCIA,T05_GASOLINA,T05_DIESEL,T05_CILINDRADA,T05_NBASTIDOR,T05_NMATRICULA,"
    "T05_FECHAM,T05_ANOS,T05_PRECIOCV,T05_EXENTO,T05_BASEI,T05_TIPOIMP FROM T05_620DECLA";
const std::string kTerceros =
    "SELECT T06_CSDE,T06_CLAVEST,T06_CST,T06_CSCO,T06_TIPODNI,T06_DNIT,T06_NOMBRET,T06_VIAT,T06_DOMICILIOT,"
    "T06_NUMEROT,T06_LETRAT,T06_ESCALERAT,T06_PISOT,T06_MANOT,T06_TIPODOMI,T06_PAIS,T06_CODPROVT,T06_NOMPROVT,"
    "T06_CODPOST,T06_CODMUN,T06_NOMMUN,T06_PPARTI FROM T06_TERCEROS";
const std::string kContribuyentes =
    "SELECT T02_CSCO,T02_TIPODNI,T02_DNIC,T02_NOMBREC,T02_VIAC,T02_DOMICILIOC,T02_NUMEROC,T02_LETRAC,"
    "T02_ESCALERAC,T02_PISOC,T02_MANOC,T02_TIPODOMI,T02_PAIS,T02_CODPROVC,T02_NOMPROVC,T02_CODPOSC,T02_CODMUNC,"
    "T02_NOMMUNC,T02_NUMSP,T02_NUMTR FROM T02_CONTRIBUYENTES";
const std::string kPresentadores =
    "SELECT T01_CSPR,T01_DNIP,T01_NOMBREP,T01_VIAP,T01_DOMICILIOP,T01_NUMEROP,T01_LETRAP,T01_ESCALERAP,T01_PISOP,"
    "T01_MANOP,T01_CODPROVP,T01_CODPOSP,T01_CODMUNP,T01_NOMMUNP,T01_TELEFONOP FROM T01_PRESENTADORES";

struct Cuentas {
    int32_t declaraciones = 0, contribuyentes = 0, presentadores = 0;
};

// The earlier database, read whole.
struct Anterior {
    vb::Variant comun, de60x, de620, terceros, contribuyentes, presentadores;
    Cuentas filas;
};

Cuentas Contar(SvrQuelva::_cDatosGeneral& general) {
    return {general.NumeroDeclaraciones(), general.NumeroContribuyentes(), general.NumeroPresentadores()};
}

Anterior Leer(const QString& ruta) {
    Anterior a;
    auto general = CrearDatosGeneral(ruta);
    general->CargarComunDecla(kComunDecla, a.comun);
    general->Cargar60xDecla(k60xDecla, a.de60x);
    general->Cargar620Decla(k620Decla, a.de620);
    general->CargarTerceros(kTerceros, a.terceros);
    general->CargarContribuyentes(kContribuyentes, a.contribuyentes);
    general->CargarPresentadores(kPresentadores, a.presentadores);
    a.filas = Contar(*general);
    return a;
}

template <class T>
std::shared_ptr<T> Crear(const char* clase) {
    return com::CreateObject<T>(clase);
}

// A party row holding both parts of its key must be stored; a row without them (the one empty
// row of a table without rows) is left out by the server itself.
bool TerceroConClave(const vb::Variant& terceros, int32_t fila) {
    namespace T = SvrQuelva::vBufferTercerosTraspaso;
    return vb::CLng(terceros(T::CSDE, fila)) > 0 && vb::CLng(terceros(T::CST, fila)) > 0;
}

// Stores what was read, in the order that keeps every reference valid; false when the user
// database refused a party row.
bool Guardar(const Anterior& a, const std::string& usuario) {
    const bool traspaso = true;
    if (a.filas.contribuyentes > 0) {
        auto svr = Crear<SvrQuelva::_cContribSvr>(SvrQuelva::clsid::cContribSvr);
        svr->mdbnameM(usuario);
        for (int32_t i = 0; i <= a.contribuyentes.UBound(2); ++i) svr->GuardarContribuyente(a.contribuyentes, traspaso, i);
    }
    if (a.filas.presentadores > 0) {
        auto svr = Crear<SvrQuelva::_cPresenSvr>(SvrQuelva::clsid::cPresenSvr);
        svr->mdbnameM(usuario);
        for (int32_t i = 0; i <= a.presentadores.UBound(2); ++i) svr->GuardarPresentador(a.presentadores, traspaso, i);
    }
    if (a.filas.declaraciones <= 0) return true;
    using GuardarTabla = int32_t (SvrQuelva::_cDeclaSvr::*)(const vb::Variant&);
    const std::pair<GuardarTabla, const vb::Variant*> tablas[] = {
        {&SvrQuelva::_cDeclaSvr::GuardarComunDeclaTraspaso, &a.comun},
        {&SvrQuelva::_cDeclaSvr::Guardar60xDeclaTraspaso, &a.de60x},
        {&SvrQuelva::_cDeclaSvr::Guardar620DeclaTraspaso, &a.de620},
    };
    for (const auto& [guardar, buffer] : tablas) {
        auto svr = Crear<SvrQuelva::_cDeclaSvr>(SvrQuelva::clsid::cDeclaSvr);
        svr->mdbname(usuario);
        ((*svr).*guardar)(*buffer);
    }
    auto svr = Crear<SvrQuelva::_cTerceroSvr>(SvrQuelva::clsid::cTerceroSvr);
    svr->mdbname(usuario);
    for (int32_t i = 0; i <= a.terceros.UBound(2); ++i)
        if (!svr->InsertarTercero(a.terceros, traspaso, i) && TerceroConClave(a.terceros, i)) return false;
    return true;
}

}  // namespace

ResultadoTraspaso TraspasarDatos(const QString& anterior, const QString& usuario) {
    ResultadoTraspaso r;
    const std::string mod = usuario.toStdString();
    std::shared_ptr<SvrQuelva::_cAmbitoSvr> ambito;
    Fallo fase = Fallo::Escritura;
    try {
        // The whole copy is one scope on the user database; the earlier database is read apart.
        ambito = Crear<SvrQuelva::_cAmbitoSvr>(SvrQuelva::clsid::cAmbitoSvr);
        ambito->Iniciar(mod);
        auto general = CrearDatosGeneral(usuario);
        const Cuentas antes = Contar(*general);
        fase = Fallo::Lectura;
        const Anterior a = Leer(anterior);
        fase = Fallo::Escritura;
        bool admitidas = Guardar(a, mod);
        const Cuentas despues = Contar(*general);
        r.declaraciones = despues.declaraciones - antes.declaraciones;
        r.contribuyentes = despues.contribuyentes - antes.contribuyentes;
        r.presentadores = despues.presentadores - antes.presentadores;
        admitidas = admitidas && r.declaraciones == a.filas.declaraciones && r.contribuyentes == a.filas.contribuyentes &&
                    r.presentadores == a.filas.presentadores;
        if (!admitidas) {
            ambito->Deshacer();
            ResultadoTraspaso rechazadas;
            rechazadas.fallo = Fallo::FilasRechazadas;
            return rechazadas;
        }
        ambito->Confirmar();
        return r;
    } catch (const vb::Error& e) {
        if (ambito) ambito->Deshacer();
        ResultadoTraspaso fallido;
        fallido.fallo = fase;
        fallido.numero = e.number();
        fallido.descripcion = QString::fromStdString(e.description());
        return fallido;
    }
}

QString MensajeFallo(const ResultadoTraspaso& r) {
    QString motivo;
    switch (r.fallo) {
    case Fallo::Lectura:
        motivo = SegunIdioma(QStringLiteral("No se ha podido leer la base de datos a importar."),
                             QStringLiteral("Ezin izan da inportatzeko datu basea irakurri."));
        break;
    case Fallo::Escritura:
        motivo = SegunIdioma(QStringLiteral("No se han podido guardar los datos en la base de datos de trabajo."),
                             QStringLiteral("Ezin izan dira datuak lan datu basean gorde."));
        break;
    case Fallo::FilasRechazadas:
        motivo = SegunIdioma(QStringLiteral("La base de datos de trabajo no ha admitido todos los datos: el traspaso "
                                            "solo puede hacerse a una base de datos de trabajo vacía."),
                             QStringLiteral("Lan datu baseak ez ditu datu guztiak onartu: datuak lan datu base "
                                            "huts batera bakarrik lekualda daitezke."));
        break;
    case Fallo::Ninguno:
        return QString();
    }
    const QString error = r.numero != 0 ? Texto(261) + QString::number(r.numero) + Texto(262) + r.descripcion + QStringLiteral("\r\n\r\n")
                                        : QString();
    return motivo + QStringLiteral("\r\n\r\n") + error +
           SegunIdioma(QStringLiteral("No se ha traspasado ningún dato: la base de datos de trabajo no ha cambiado."),
                       QStringLiteral("Ez da daturik lekualdatu: lan datu basea ez da aldatu."));
}
