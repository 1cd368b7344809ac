/*
 * Copies an earlier installation's user database into the current one inside one data-server
 * scope, and reports how the copy went. TraspasarDatos opens the scope, counts rows and runs
 * Copiar, which streams each table through a newly created server object and passes every listed
 * row to Anotar; a stopping answer is undone and mapped by Detenida. LineaAviso, Fila and Casilla
 * turn the kept notices into lines of the error file. EscribirErrores writes that file whole
 * before Confirmar, and Poner puts it in its place afterwards. Row counts taken before and after
 * give the rows stored, and MensajeFallo and MensajeAvisos turn a ResultadoTraspaso into text for
 * the user.
 */
#include "TraspasoDatos.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "Clases.h"
#include "Intercambio.h"
#include "Recursos.h"
#include "Registros.h"
#include "_cAmbitoSvr.h"
#include "_cContribSvr.h"
#include "_cDatosGeneral.h"
#include "_cDeclaSvr.h"
#include "_cPresenSvr.h"
#include "_cTerceroSvr.h"
#include "com/Objeto.h"
#include "MotivoFallo.h"
#include "general.h"
#include "vb/Conversion.h"
#include "vb/Error.h"
#include "vb/Causas.h"
#include "vb/FicheroJunto.h"

namespace {

using Fallo = ResultadoTraspaso::Fallo;
namespace R = SvrQuelva::vRechazoTraspaso;
namespace M = SvrQuelva::MotivoTraspaso;

// Row counts of the user database. TraspasarDatos takes one set before the copy and one after, and
// their difference is what this copy stored.
struct Cuentas {
    int32_t declaraciones = 0, contribuyentes = 0, presentadores = 0;
};

Cuentas Contar(SvrQuelva::_cDatosGeneral& general) {
    return {general.NumeroDeclaraciones(), general.NumeroContribuyentes(), general.NumeroPresentadores()};
}

// Each call creates a new server object from its class id. Copiar makes one for every table, so no
// server object is shared between tables.
template <class T>
std::shared_ptr<T> Crear(const char* clase) {
    return com::CreateObject<T>(clase);
}

using Tabla = std::function<vb::Variant(const std::string& anterior, const std::string& usuario)>;

// One instance exists per member of _cDeclaSvr, so the three declaration steps share this setup: a
// new server is pointed at the user database with mdbname, then the member is called with the
// earlier database's path.
template <vb::Variant (SvrQuelva::_cDeclaSvr::*traspasar)(const std::string&)>
vb::Variant Declaraciones(const std::string& anterior, const std::string& usuario) {
    auto svr = Crear<SvrQuelva::_cDeclaSvr>(SvrQuelva::clsid::cDeclaSvr);
    svr->mdbname(usuario);
    return ((*svr).*traspasar)(anterior);
}

// The tables in the order that keeps every reference valid, each streamed by its server member,
// which reads the earlier database's columns through the server's column tables.
// The rows a member lists as stored in another form or left out are handed to `listar` one by one;
// the first answer that stops the copy is answered (Empty when none did).
vb::Variant Copiar(const std::string& anterior, const std::string& usuario, const std::function<void(const vb::Variant&)>& listar) {
    // The order of this array is the copy order: taxpayers and presenters first, then the common
    // part of the declarations, then their 60X and 620 parts, and the parties last.
    const Tabla tablas[] = {
        [](const std::string& a, const std::string& u) {
            auto svr = Crear<SvrQuelva::_cContribSvr>(SvrQuelva::clsid::cContribSvr);
            svr->mdbnameM(u);
            return svr->TraspasarContribuyentes(a);
        },
        [](const std::string& a, const std::string& u) {
            auto svr = Crear<SvrQuelva::_cPresenSvr>(SvrQuelva::clsid::cPresenSvr);
            svr->mdbnameM(u);
            return svr->TraspasarPresentadores(a);
        },
        [](const std::string& a, const std::string& u) {
            return Declaraciones<&SvrQuelva::_cDeclaSvr::TraspasarComunDecla>(a, u);
        },
        [](const std::string& a, const std::string& u) {
            return Declaraciones<&SvrQuelva::_cDeclaSvr::Traspasar60xDecla>(a, u);
        },
        [](const std::string& a, const std::string& u) {
            return Declaraciones<&SvrQuelva::_cDeclaSvr::Traspasar620Decla>(a, u);
        },
        [](const std::string& a, const std::string& u) {
            auto svr = Crear<SvrQuelva::_cTerceroSvr>(SvrQuelva::clsid::cTerceroSvr);
            svr->mdbname(u);
            return svr->TraspasarTerceros(a);
        },
    };
    for (const Tabla& tabla : tablas) {
        // An answer takes one of three shapes. Empty means the table was copied with nothing to
        // list. A one-dimensional array is a stop and is returned at once, so later tables never
        // run. A two-dimensional array holds listed rows, indexed (column, row).
        vb::Variant respuesta = tabla(anterior, usuario);
        if (respuesta.isEmpty()) continue;
        if (respuesta.dims() == 1) return respuesta;
        // Each listed row is copied column by column into a one-dimensional array of columns
        // 0..R::Ultimo, the shape that Anotar and LineaAviso read. The same array is refilled for
        // every row.
        vb::Variant aviso = vb::Variant::Array(0, R::Ultimo);
        for (int32_t f = 0; f <= respuesta.UBound(2); ++f) {
            for (int32_t c = 0; c <= R::Ultimo; ++c) aviso(c) = respuesta(c, f);
            listar(aviso);
        }
    }
    // Empty tells the caller that every table ran to its end.
    return vb::Variant();
}

// Gives a column of a row as text with surrounding blanks removed, so comparisons with table names
// and roles ignore padding.
QString Dato(const vb::Variant& fila, int32_t entrada) { return QString::fromStdString(vb::CStr(fila(entrada))).trimmed(); }

// A copy the server stopped: a row the user database refused or that breaks a rule, or an earlier
// database it could not read.
ResultadoTraspaso Detenida(const vb::Variant& rechazo) {
    ResultadoTraspaso r;
    // Only the motive column decides the failure. ClaveOcupada, VersionPosterior and SinColumna
    // return at once and carry no engine number or description. NoEsBase, Danada, EnUso and any
    // unknown motive, which maps to Lectura, fall through to read them.
    switch (vb::CInt(rechazo(R::MOTIVO))) {
    case M::ClaveOcupada: r.fallo = Fallo::FilasRechazadas; return r;
    case M::NoEsBase: r.fallo = Fallo::NoEsBase; break;
    case M::Danada: r.fallo = Fallo::Danada; break;
    case M::EnUso: r.fallo = Fallo::EnUso; break;
    case M::VersionPosterior:
        r.fallo = Fallo::VersionPosterior;
        // For VersionPosterior, the VALOR column carries the version of the tables, which
        // MensajeFallo shows.
        r.version = vb::CLng(rechazo(R::VALOR));
        return r;
    case M::SinColumna:
        r.fallo = Fallo::SinColumna;
        // An empty column name here means the whole table is missing, and MensajeFallo words the
        // two cases differently.
        r.tabla = Dato(rechazo, R::TABLA);
        r.columna = Dato(rechazo, R::COLUMNA);
        return r;
    default: r.fallo = Fallo::Lectura; break;
    }
    r.numero = vb::CLng(rechazo(R::NUMERO));
    r.descripcion = QString::fromStdString(vb::CStr(rechazo(R::DESCRIPCION)));
    return r;
}

ResultadoTraspaso Fallida(const vb::Error& e) {
    ResultadoTraspaso r;
    // Any vb::Error raised during the copy is reported as a write failure of the user database.
    // The engine's number and text are kept for MensajeFallo to log and show.
    r.fallo = Fallo::Escritura;
    r.numero = e.number();
    r.descripcion = QString::fromStdString(e.description());
    return r;
}

// The row, as the user knows it.
QString Fila(const vb::Variant& f) {
    // The table name decides the wording. A table not named below, such as T03_COMUNDECLA, is
    // described as the declaration itself.
    const QString tabla = Dato(f, R::TABLA), clave = Dato(f, R::CLAVE);
    if (tabla == QLatin1String("T01_PRESENTADORES"))
        return SegunIdioma(QStringLiteral("El presentador ") + clave, clave + QStringLiteral(" aurkezlea"));
    if (tabla == QLatin1String("T02_CONTRIBUYENTES"))
        return SegunIdioma(QStringLiteral("El contribuyente ") + clave, clave + QStringLiteral(" zergaduna"));
    if (tabla == QLatin1String("T04_60XDECLA"))
        return SegunIdioma(QStringLiteral("La parte 60X de la declaración ") + clave, clave + QStringLiteral(" aitorpenaren 60X zatia"));
    if (tabla == QLatin1String("T05_620DECLA"))
        return SegunIdioma(QStringLiteral("La parte 620 de la declaración ") + clave, clave + QStringLiteral(" aitorpenaren 620 zatia"));
    if (tabla != QLatin1String("T06_TERCEROS"))
        return SegunIdioma(QStringLiteral("La declaración ") + clave, clave + QStringLiteral(" aitorpena"));
    // For a party, CLAVEST holds its role and CST its number within the declaration. Example: role
    // S, number 2 and key 15 give El sujeto pasivo 2 de la declaración 15. A role other than S or
    // T is shown by its own text.
    const QString rol = Dato(f, R::CLAVEST), numero = Dato(f, R::CST);
    const QString de = QStringLiteral(" de la declaración ") + clave, deEu = clave + QStringLiteral(" aitorpenaren ") + numero;
    if (rol == QLatin1String("S"))
        return SegunIdioma(QStringLiteral("El sujeto pasivo ") + numero + de, deEu + QStringLiteral(". subjektu pasiboa"));
    if (rol == QLatin1String("T"))
        return SegunIdioma(QStringLiteral("El transmitente ") + numero + de, deEu + QStringLiteral(". eskualdatzailea"));
    return SegunIdioma(QStringLiteral("El interviniente ") + rol + QLatin1Char(' ') + numero + de,
                       clave + QStringLiteral(" aitorpenaren ") + rol + QLatin1Char(' ') + numero + QStringLiteral(" partaidea"));
}

// The column as the user knows it: the caption of its box, or its name when no window shows it.
QString Casilla(const vb::Variant& f) {
    // The server sends the caption as an array when a window shows the column; otherwise the
    // column name is used.
    const vb::Variant& casilla = f(R::CASILLA);
    return casilla.isArray() ? NombreCasilla(casilla) : Dato(f, R::COLUMNA);
}

// What became of the row, and why, as its line of the error file says it: "<the row> <what became
// of it>: <why>".
QString LineaAviso(const vb::Variant& f) {
    // VALOR and LIMITE mean different things for each motive. For TextoLargo they are the text's
    // length and the column's limit. For the declaration, taxpayer and presenter motives, VALOR is
    // the missing key. In the default case they are the shared identity number and the other
    // taxpayer's key.
    const QString valor = Dato(f, R::VALOR), limite = Dato(f, R::LIMITE), clave = Dato(f, R::CLAVE);
    const QString fuera = SegunIdioma(QStringLiteral(" no se ha traspasado: "), QStringLiteral(" ez da lekualdatu: "));
    const QString sinContribuyente =
        SegunIdioma(QStringLiteral(" se ha traspasado sin enlace con el registro de contribuyentes, con su propio nombre y domicilio: "),
                    QStringLiteral(" zergadunen erregistroarekiko loturarik gabe lekualdatu da, bere izen eta helbidearekin: "));
    const QString sinPresentador = SegunIdioma(QStringLiteral(" se ha traspasado sin presentador: "),
                                               QStringLiteral(" aurkezlerik gabe lekualdatu da: "));
    // que says what became of the row and porque says why. Each begins with the spacing and
    // punctuation that let Fila(f) + que + porque read as one sentence.
    QString que, porque;
    switch (vb::CInt(f(R::MOTIVO))) {
    case M::TextoLargo: {
        const QString casilla = Casilla(f);
        que = fuera;
        porque = SegunIdioma(QStringLiteral("su casilla ") + casilla + QStringLiteral(" tiene ") + valor +
                                 QStringLiteral(" caracteres, y la base de datos de trabajo solo admite ") + limite + QLatin1Char('.'),
                             QStringLiteral("bere ") + casilla + QStringLiteral(" laukiak ") + valor +
                                 QStringLiteral(" karaktere ditu, eta lan datu baseak ") + limite + QStringLiteral(" bakarrik onartzen ditu."));
        // A row of a declaration takes everything of it along.
        const QString tabla = Dato(f, R::TABLA);
        // A presenter or taxpayer stands alone. A too-long text in any declaration table means the
        // whole declaration was left out, so the line says that too.
        if (tabla != QLatin1String("T01_PRESENTADORES") && tabla != QLatin1String("T02_CONTRIBUYENTES"))
            porque += SegunIdioma(QStringLiteral(" Tampoco se ha traspasado el resto de la declaración ") + clave + QLatin1Char('.'),
                                  QLatin1Char(' ') + clave + QStringLiteral(" aitorpenaren gainerakoa ere ez da lekualdatu."));
        break;
    }
    case M::SinDeclaracion:
        que = fuera;
        porque = SegunIdioma(QStringLiteral("la declaración ") + valor + QStringLiteral(" no existe."),
                             valor + QStringLiteral(" aitorpena ez dago."));
        break;
    case M::ConSuDeclaracion:
        que = fuera;
        // T03_COMUNDECLA is the common part: when it is left out with its declaration, the cause
        // was another part. Any other part was left out because its declaration was.
        porque = Dato(f, R::TABLA) == QLatin1String("T03_COMUNDECLA")
                     ? SegunIdioma(QStringLiteral("otra parte suya no se ha podido traspasar."),
                                   QStringLiteral("bere beste zati bat ezin izan da lekualdatu."))
                     : SegunIdioma(QStringLiteral("su declaración tampoco se ha traspasado."),
                                   QStringLiteral("bere aitorpena ere ez da lekualdatu."));
        break;
    case M::SinContribuyente:
        que = sinContribuyente;
        porque = SegunIdioma(QStringLiteral("su contribuyente ") + valor + QStringLiteral(" no existe."),
                             QStringLiteral("bere ") + valor + QStringLiteral(" zergaduna ez dago."));
        break;
    case M::ContribuyenteNoTraspasado:
        que = sinContribuyente;
        porque = SegunIdioma(QStringLiteral("su contribuyente ") + valor + QStringLiteral(" no se ha traspasado."),
                             QStringLiteral("bere ") + valor + QStringLiteral(" zergaduna ez da lekualdatu."));
        break;
    case M::SinPresentador:
        que = sinPresentador;
        porque = SegunIdioma(QStringLiteral("su presentador ") + valor + QStringLiteral(" no existe."),
                             QStringLiteral("bere ") + valor + QStringLiteral(" aurkezlea ez dago."));
        break;
    case M::PresentadorNoTraspasado:
        que = sinPresentador;
        porque = SegunIdioma(QStringLiteral("su presentador ") + valor + QStringLiteral(" no se ha traspasado."),
                             QStringLiteral("bere ") + valor + QStringLiteral(" aurkezlea ez da lekualdatu."));
        break;
    // Any motive not matched above, DniRepetido among them, is worded as a row stored as it came
    // whose identity number another taxpayer shares. EsNota counts only DniRepetido as a note.
    default:
        que = SegunIdioma(QStringLiteral(" se ha traspasado tal como estaba, con su clave y sus intervinientes. Aviso: "),
                          QStringLiteral(" zegoen bezala lekualdatu da, bere gakoarekin eta partaideekin. Oharra: "));
        porque = SegunIdioma(QStringLiteral("su DNI-CIF ") + valor + QStringLiteral(" es también el del contribuyente ") + limite +
                                 QLatin1Char('.'),
                             QStringLiteral("bere ") + valor + QStringLiteral(" NA/IFK ") + limite +
                                 QStringLiteral(" zergadunarena ere bada."));
    }
    // Example: a row of T03_COMUNDECLA with key 15, motive SinPresentador and value 3 reads La
    // declaración 15 se ha traspasado sin presentador: su presentador 3 no existe.
    return Fila(f) + que + porque;
}

// A row listed as stored in another form and then left out with its declaration, when another
// row of it broke a rule later on, is listed once, as left out.
void Anotar(std::vector<vb::Variant>& avisos, const vb::Variant& aviso) {
    // Only a final verdict, left out with its declaration or for a too-long text, removes earlier
    // notices of the same row. Rows are matched on table, key, role and number, compared as
    // strings. Any other notice is simply appended, so a row can appear more than once.
    const int16_t motivo = vb::CInt(aviso(R::MOTIVO));
    if (motivo == M::ConSuDeclaracion || motivo == M::TextoLargo) {
        auto misma = [&aviso](const vb::Variant& a) {
            for (int32_t c : {R::TABLA, R::CLAVE, R::CLAVEST, R::CST})
                if (vb::CStr(a(c)) != vb::CStr(aviso(c))) return false;
            return true;
        };
        // Example: a party listed first as SinContribuyente and later as ConSuDeclaracion keeps
        // only the second notice.
        avisos.erase(std::remove_if(avisos.begin(), avisos.end(), misma), avisos.end());
    }
    avisos.push_back(aviso);
}

// Rows listed that were stored as they came.
bool EsNota(const vb::Variant& aviso) { return vb::CInt(aviso(R::MOTIVO)) == M::DniRepetido; }

// The error file, written whole beside its place (vb::EscritorEntero): it takes that place only once
// the copy it lists was stored. Until then its content is kept too, with the counts the copy leaves,
// when the copy stores rows: a copy stored and killed before the file took its place gets it at the
// next start. The system's error, when either cannot be written.
std::optional<std::error_code> EscribirErrores(std::optional<vb::EscritorEntero>& escritor, const QString& usuario,
                                               const QStringList& lineas, const Cuentas& antes, const Cuentas& despues) {
    // Each line is encoded by intercambio::LineaDeTexto, and the whole content is built before the
    // writer opens, so the writer receives it in one Anadir call.
    QByteArray contenido;
    for (const QString& linea : lineas) contenido += intercambio::LineaDeTexto(linea);
    try {
        // On success the writer stays engaged, so that TraspasarDatos can call Poner on it once
        // the copy is confirmed.
        escritor.emplace(QFile::encodeName(FicheroErroresTraspaso(usuario)).toStdString());
        escritor->Anadir(std::string_view(contenido.constData(), contenido.size()));
        escritor->Terminar();
        // Pending notices are recorded only when some count changed, that is, when the copy stores
        // rows.
        if (despues.declaraciones != antes.declaraciones || despues.contribuyentes != antes.contribuyentes ||
            despues.presentadores != antes.presentadores)
            AnotarAvisosPendientes(usuario, {despues.declaraciones, despues.contribuyentes, despues.presentadores}, contenido);
    } catch (const vb::FalloFichero& e) {
        escritor.reset();
        // A file failure returns its system error code instead of throwing. The writer is reset,
        // and the caller undoes the scope and reports Errores.
        return e.code();
    }
    return std::nullopt;
}

// The error file could not be written, and why.
QString NoEscrito(const ResultadoTraspaso& r) {
    // The cause is derived from the system error kept in sistema. That one field serves both a
    // file that could not be written and a file that could not take its place.
    return FraseFallo(vb::Accion::Escribir, vb::ClaseFichero::ErroresTraspaso, r.ficheroErrores, vb::CausaDe(r.sistema));
}

}  // namespace

QString NombreCasilla(const vb::Variant& casilla) {
    namespace C = SvrQuelva::vCasilla;
    QStringList partes;
    // The caption's two lines come from the text ids TEXTO and SEGUNDA; an id of 0 means there is
    // no line, and it is skipped.
    for (int32_t linea : {C::TEXTO, C::SEGUNDA})
        if (const int id = vb::CInt(casilla(linea))) partes << Texto(id).trimmed();
    QString caption = partes.join(QLatin1Char(' '));
    while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char(' '))) caption.chop(1);
    const int numero = vb::CInt(casilla(C::NUMERO));
    return numero ? caption + QLatin1Char(' ') + QString::number(numero) : caption;
}

ResultadoTraspaso TraspasarDatos(const QString& anterior, const QString& usuario) {
    const std::string mod = usuario.toStdString();
    std::shared_ptr<SvrQuelva::_cAmbitoSvr> ambito;
    ResultadoTraspaso r;
    try {
        // The whole copy is one scope on the user database; the earlier database is read apart.
        ambito = Crear<SvrQuelva::_cAmbitoSvr>(SvrQuelva::clsid::cAmbitoSvr);
        // Iniciar opens the scope on the user database. After it, every exit either confirms the
        // scope or calls Deshacer, on the early returns and in the catch below.
        ambito->Iniciar(mod);
        auto general = CrearDatosGeneral(usuario);
        // Both counts are taken through the same general object, inside the scope, so their
        // difference is the rows this copy added.
        const Cuentas antes = Contar(*general);
        std::vector<vb::Variant> avisos;
        const vb::Variant parada = Copiar(anterior.toStdString(), mod, [&avisos](const vb::Variant& aviso) { Anotar(avisos, aviso); });
        // A stop undoes everything already copied from earlier tables, and the notices gathered so
        // far are dropped with it.
        if (!parada.isEmpty()) {
            ambito->Deshacer();
            return Detenida(parada);
        }
        const Cuentas despues = Contar(*general);
        QStringList lineas;
        for (const vb::Variant& aviso : avisos) {
            lineas << LineaAviso(aviso);
            // Each notice counts either as a note (DniRepetido) or as a notice; the conditional
            // picks which counter to increment.
            ++(EsNota(aviso) ? r.notas : r.avisos);
        }
        std::optional<vb::EscritorEntero> errores;
        if (!lineas.isEmpty()) {
            // Nothing is stored that the user could not find listed: the file is written whole
            // first, and takes its place once the copy is stored, so that it never lists a copy
            // that was not.
            r.ficheroErrores = FicheroErroresTraspaso(usuario);
            // If the error file cannot be written, the scope is undone before anything is
            // confirmed. The counters are cleared because nothing they count was stored.
            if (const auto error = EscribirErrores(errores, usuario, lineas, antes, despues)) {
                ambito->Deshacer();
                r.fallo = Fallo::Errores;
                r.sistema = error->value();
                r.avisos = r.notas = 0;
                return r;
            }
        }
        try {
            // A failed confirm first forgets the pending notices that EscribirErrores may have
            // recorded, then rethrows. The outer catch undoes the scope and reports Escritura.
            ambito->Confirmar();
        } catch (const vb::Error&) {
            OlvidarAvisosPendientes(usuario);
            throw;
        }
        if (errores) {
            // Notices that cannot take their place stay kept, for the next start to put there.
            try {
                // Poner puts the written file in its place, and only then are the pending notices
                // forgotten. If Poner fails, they stay recorded and sistema is set, but fallo
                // stays Ninguno because the copy is stored.
                errores->Poner();
                OlvidarAvisosPendientes(usuario);
            } catch (const vb::FalloFichero& e) {
                r.sistema = e.code().value();
            }
        }
        // Counts after minus counts before, so the result covers only the rows this copy added.
        r.declaraciones = despues.declaraciones - antes.declaraciones;
        r.contribuyentes = despues.contribuyentes - antes.contribuyentes;
        r.presentadores = despues.presentadores - antes.presentadores;
        return r;
    } catch (const vb::Error& e) {
        // ambito is null when creating it failed, so Deshacer is called only when a scope object
        // exists.
        if (ambito) ambito->Deshacer();
        return Fallida(e);
    }
}

QString MensajeFallo(const ResultadoTraspaso& r) {
    QString motivo;
    // Every failure kind gets a sentence. Ninguno returns an empty string because nothing failed.
    switch (r.fallo) {
    case Fallo::Lectura:
        motivo = SegunIdioma(QStringLiteral("No se ha podido leer la base de datos a importar."),
                             QStringLiteral("Ezin izan da inportatzeko datu basea irakurri."));
        break;
    case Fallo::NoEsBase:
        motivo = SegunIdioma(QStringLiteral("El fichero elegido no es una base de datos de una instalación anterior del programa."),
                             QStringLiteral("Hautatutako fitxategia ez da programaren aurreko instalazio bateko datu basea."));
        break;
    case Fallo::Danada:
        motivo = SegunIdioma(QStringLiteral("La base de datos elegida está dañada: no se puede leer."),
                             QStringLiteral("Hautatutako datu basea hondatuta dago: ezin da irakurri."));
        break;
    case Fallo::EnUso:
        motivo = SegunIdioma(QStringLiteral("Otro programa está usando la base de datos elegida: ciérrelo y vuelva a intentarlo."),
                             QStringLiteral("Beste programa bat hautatutako datu basea erabiltzen ari da: itxi ezazu eta saiatu berriro."));
        break;
    case Fallo::VersionPosterior:
        motivo = SegunIdioma(QStringLiteral("La base de datos elegida es de una versión posterior del programa (sus tablas son "
                                            "de la versión %1): actualice el programa antes de traspasar sus datos."),
                             QStringLiteral("Hautatutako datu basea programaren bertsio berriago batekoa da (bere taulak %1. "
                                            "bertsiokoak dira): eguneratu programa bere datuak lekualdatu aurretik."))
                     .arg(r.version);
        break;
    case Fallo::SinColumna:
        // An empty column name means the earlier database lacks the whole table, not just one
        // column.
        motivo = r.columna.isEmpty()
                     ? SegunIdioma(QStringLiteral("La base de datos elegida no es de una instalación anterior del programa: "
                                                  "no tiene la tabla %1."),
                                   QStringLiteral("Hautatutako datu basea ez da programaren aurreko instalazio batekoa: ez du "
                                                  "%1 taula."))
                           .arg(r.tabla)
                     : SegunIdioma(QStringLiteral("La base de datos elegida no es de una instalación anterior del programa: a su "
                                                  "tabla %1 le falta la columna %2."),
                                   QStringLiteral("Hautatutako datu basea ez da programaren aurreko instalazio batekoa: bere %1 "
                                                  "taulak ez du %2 zutabea."))
                           .arg(r.tabla, r.columna);
        break;
    case Fallo::Errores:
        // For Errores, NoEscrito builds the message from the system error and the file path.
        motivo = NoEscrito(r);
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
    // The engine's number, and its cause in words: the engine's own text is for the log.
    QString error;
    // Only failures that carried an engine error have a nonzero number. The number is logged with
    // the engine's own description, while the user sees the number with its cause from
    // CausaDeMotor instead.
    if (r.numero != 0) {
        AnotarError(r.numero, {}, r.descripcion);
        error = Texto(261) + QString::number(r.numero) + Texto(262) + MotivoFallo(vb::CausaDeMotor(r.numero)) +
                QStringLiteral(".\r\n\r\n");
    }
    // Every failure message ends by saying that nothing was copied, which matches the Deshacer
    // called on each failing path of TraspasarDatos.
    return motivo + QStringLiteral("\r\n\r\n") + error +
           SegunIdioma(QStringLiteral("No se ha traspasado ningún dato: la base de datos de trabajo no ha cambiado."),
                       QStringLiteral("Ez da daturik lekualdatu: lan datu basea ez da aldatu."));
}

QString MensajeAvisos(const ResultadoTraspaso& r) {
    QString texto;
    // Each count appears only when it is nonzero, so a copy with only notes or only notices shows
    // a single line.
    if (r.avisos > 0)
        texto += SegunIdioma(QStringLiteral("Registros no traspasados tal como estaban: %1.\r\n"),
                             QStringLiteral("Zeuden bezala lekualdatu ez diren erregistroak: %1.\r\n"))
                     .arg(r.avisos);
    if (r.notas > 0)
        texto += SegunIdioma(QStringLiteral("Contribuyentes traspasados con el mismo DNI-CIF que otro contribuyente: %1.\r\n"),
                             QStringLiteral("Beste zergadun baten NA/IFK berarekin lekualdatutako zergadunak: %1.\r\n"))
                     .arg(r.notas);
    // The copy was stored, but the file that says why could not take its place.
    if (r.sistema != 0) return texto + NoEscrito(r);
    return texto + SegunIdioma(QStringLiteral("El motivo de cada uno está en el fichero:"),
                               QStringLiteral("Bakoitzaren arrazoia fitxategi honetan dago:")) +
           QStringLiteral("\r\n") + r.ficheroErrores;
}
