/*
 * Backs the print-options window of a declaration and runs its print. The window's choices live in
 * the shared oImOf record: TIPOIMP ("O" official, "B" draft), CONPRESENTADOR and one flag per
 * copy; every setter writes oImOf and then recomputes the controls c_ through PresentaOpciones and
 * HabilitarAceptar. Imprimir turns the ticked copies and annex pages into jobs, checks PDF file
 * names, loads the first subject liable, the first transmitter and the presenter into their shared
 * records, then prints the jobs one by one, stopping at the first failure. Devolver names the form
 * or list to go back to.
 */
#include "ImpresionDeclaracion.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "Anexo.h"
#include "AvanceImpresion.h"
#include "Cabecera.h"
#include "Declaraciones/Instancias.h"
#include "Declaraciones/ListasDeclaraciones.h"
#include "Declaraciones/Servidores.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/cDecDatos620.h"
#include "General/Compartido.h"
#include "General/Recursos.h"
#include "General/cImOf.h"
#include "Modelo60x.h"
#include "Modelo620.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/cPreDatos.h"
#include "Terceros/Instancias.h"
#include "Terceros/cTerDatos.h"
#include "TrabajosTirada.h"
#include "impresora/FicheroEntero.h"
#include "impresora/Printer.h"
#include "impresora/Printers.h"
#include "ui/Mensajes.h"
#include "vb/Error.h"
#include "vb/FicheroJunto.h"

namespace {

// The flag value of a ticked copy; an empty flag is unticked.
const QString kMarca = QStringLiteral("X");
// Indexed like CopiaImOf: CopiasAImprimir pairs marcada[i] with kCodigos[i], and PresentaOpciones
// fills marcada[i] from static_cast<CopiaImOf>(i), so this order must follow the enum's.
const char* const kCodigos[kCopiasImOf] = {"IF", "AD", "IT", "RE", "BA"};

bool Es620() { return oImOf().MODELO() == QLatin1String("620"); }

// What the run and the window read of the declaration record of the model.
struct Declaracion {
    int32_t cspr;
    QString moneda;
    QString dnisp;
};
// The 620 record only for model 620; every other model, known or not, reads the 60x record.
Declaracion DeLaDeclaracion() {
    if (Es620()) {
        const cDecDatos620& d = oDecDatos620();
        return {d.CSPR(), d.MONEDA(), d.DNISP()};
    }
    const cDecDatos60x& d = oDecDatos60x();
    return {d.CSPR(), d.MONEDA(), d.DNISP()};
}

// The flags of oImOf in the order of the boxes.
QString Bandera(CopiaImOf copia) {
    const cImOf& o = oImOf();
    switch (copia) {
    case CopiaImOf::Informatica: return o.COPIAINF();
    case CopiaImOf::Administracion: return o.COPIAADM();
    case CopiaImOf::Interesado: return o.COPIAINT();
    case CopiaImOf::Registro: return o.COPIAREG();
    case CopiaImOf::Banco: return o.COPIABAN();
    }
    // Outside the five values the flag reads empty, that is, unticked.
    return {};
}
void EscribirBandera(CopiaImOf copia, const QString& v) {
    cImOf& o = oImOf();
    switch (copia) {
    case CopiaImOf::Informatica: o.COPIAINF(v); break;
    case CopiaImOf::Administracion: o.COPIAADM(v); break;
    case CopiaImOf::Interesado: o.COPIAINT(v); break;
    case CopiaImOf::Registro: o.COPIAREG(v); break;
    case CopiaImOf::Banco: o.COPIABAN(v); break;
    }
}
void EscribirBanderas(const QString& v) {
    // Relies on CopiaImOf taking the values 0 to kCopiasImOf - 1.
    for (int i = 0; i < kCopiasImOf; ++i) EscribirBandera(static_cast<CopiaImOf>(i), v);
}

using PaginaModelo = void (*)(impresora::Printer&, const QString&);
// Null for any other model: Imprimir then builds no jobs, prints nothing and still returns true.
PaginaModelo PaginaDelModelo(const QString& modelo) {
    if (modelo == QLatin1String("60A")) return ImprimirModelo60A;
    if (modelo == QLatin1String("60T")) return ImprimirModelo60T;
    if (modelo == QLatin1String("60S")) return ImprimirModelo60S;
    if (modelo == QLatin1String("620")) return ImprimirModelo620;
    return nullptr;
}

// The keys, the DNI from the declaration and CSDE from oImOf, are set before CargarTerceroDec
// loads the record.
void CargarPrimerSujetoPasivo() {
    cTerDatos& t = oTerDatos();
    t.DNIT(DeLaDeclaracion().dnisp);
    t.CSDE(oImOf().CSDE());
    t.CargarTerceroDec();
}

void CargarPrimerTransmitente() {
    std::string dni;
    // The first transmitter's DNI comes from the declarations server by the declaration's CSDE.
    servidores::Declaraciones(RutaBDMod())->ObtenerDNIPrimerTransmitente(oImOf().CSDE(), dni);
    cTerDatos& t = oTerDatosTR();
    t.DNIT(QString::fromStdString(dni));
    t.CSDE(oImOf().CSDE());
    t.CargarTerceroDec();
}

void CargarPresentadorImpresion() {
    cPreDatos& pr = oPreDatos();
    // With a presenter chosen, it is loaded by the declaration's CSPR; otherwise every printed
    // presenter field is blanked so that what an earlier load left in the shared record does not
    // print.
    if (!oImOf().CONPRESENTADOR().isEmpty()) {
        const int32_t cspr = DeLaDeclaracion().cspr;
        pr.CSPR(cspr);
        pr.CargarPresentador(cspr);
        return;
    }
    using Campo = void (cPreDatos::*)(const QString&);
    const Campo impresos[] = {&cPreDatos::DNIP,      &cPreDatos::NOMBREP, &cPreDatos::TELEFONOP, &cPreDatos::DOMICILIOP,
                              &cPreDatos::LETRAP,    &cPreDatos::ESCALERAP, &cPreDatos::PISOP,   &cPreDatos::MANOP,
                              &cPreDatos::NOMMUNP,   &cPreDatos::CODPOSP, &cPreDatos::CODMUNP,   &cPreDatos::CODPROVP};
    for (const Campo campo : impresos) (pr.*campo)(QString());
    // NUMEROP is numeric, hence 0 rather than an empty text.
    pr.NUMEROP(0);
}

// A copy that could not print: which one, and why. The job was given up by the page.
void AvisarCopiaFallida(const QString& copia, const QString& descripcion) {
    // The copy's caption, a blank line, then the cause.
    ui::MsgBox(TextoEjemplar(copia) + QStringLiteral("\n\n") + descripcion, ui::mb::Critical, Texto(56));
}

// The PDF files the printer writes, unless they stand for a printer's pages.
const impresora::DestinoPdf* FicherosPdf(const impresora::Printer& p) {
    // Null when the destination is not PDF or when its PDF stands for a printer.
    const auto* pdf = dynamic_cast<const impresora::DestinoPdf*>(p.DestinoActual().get());
    return pdf && !pdf->EsImpresora() ? pdf : nullptr;
}

impresora::Titulo TituloDe(const TrabajoTirada& t) { return {ModeloImOf::NombreDocumento(), ParteTrabajo(t)}; }

// A name the writer would refuse (a database a running copy works on) is refused before the user
// is asked anything, as the writer would refuse it, and the run does not start.
bool NingunoEnUso(const impresora::DestinoPdf& pdf, const std::vector<TrabajoTirada>& trabajos) {
    // Every job's file name is checked before any question; the first one refused shows its error
    // and ends the check.
    for (const TrabajoTirada& t : trabajos) {
        const QString fichero = pdf.Fichero(TituloDe(t));
        try {
            vb::NoEnUso(QFile::encodeName(fichero).toStdString());
        } catch (const vb::FalloFichero& e) {
            // Built only to reuse its text of the system error for that code.
            const impresora::ErrorFichero error(fichero, e.code().value());
            ui::MsgBox(TextoFicheroNoGuardado(error.Fichero(), error.Codigo(), error.TextoSistema()), ui::mb::Critical, Texto(56));
            return false;
        }
    }
    return true;
}

// A run into a folder that already holds files of its names replaces them only when the user
// agrees.
bool ReemplazarFicheros(const impresora::DestinoPdf& pdf, const std::vector<TrabajoTirada>& trabajos) {
    // The in-use check comes first, so the user is never asked to replace a file that could not be
    // written.
    if (!NingunoEnUso(pdf, trabajos)) return false;
    QStringList existen;
    for (const TrabajoTirada& t : trabajos) {
        const QFileInfo fichero(pdf.Fichero(TituloDe(t)));
        // Only file names are listed; the folder is given to the question separately.
        if (fichero.exists()) existen << fichero.fileName();
    }
    // No is the default button; any answer but Yes cancels the run.
    return existen.isEmpty() ||
           ui::MsgBox(PreguntaReemplazar(pdf.Carpeta(), existen), ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton2,
                      Texto(56)) == ui::mb::Yes;
}

// "" for a text shorter than 2 characters, else its first character: takes off the "T" the
// declaration form appended before it opened the window.
QString SinMarcaDeImpresion(const QString& lista) { return lista.size() < 2 ? QString() : lista.left(1); }

// One job of the run, titled with the declaration and its part. A job that fails is given up
// and the user is told which copy did not print, once the run has said it ended.
bool ImprimirTrabajo(impresora::Printer& p, const TrabajoTirada& t, PaginaModelo pagina, AvanceImpresion* avance) {
    // Holds the cause from either exception kind for the single message below.
    QString fallo;
    try {
        p.setTituloTrabajo(TituloDe(t));
        // Annex 0 is the model's own page for the copy; any other value prints that annex page.
        if (t.anexo == 0) pagina(p, t.copia);
        else ImprimirAnexo(p, t.copia, t.anexo);
        return true;
    } catch (const impresora::ErrorFichero& e) {
        // A file that could not be written gets its own message instead of the failed-copy one;
        // the run is ended first, since the window must hear that it ended before the user is told
        // anything.
        if (avance) avance->Terminar();
        ui::MsgBox(TextoFicheroNoGuardado(e.Fichero(), e.Codigo(), e.TextoSistema()), ui::mb::Critical, Texto(56));
        return false;
    } catch (const vb::Error& e) {
        fallo = QString::fromStdString(e.description());
    } catch (const std::exception& e) {
        fallo = QString::fromLocal8Bit(e.what());
    }
    // Same order: end the run, then report the copy.
    if (avance) avance->Terminar();
    AvisarCopiaFallida(t.copia, fallo);
    return false;
}

}  // namespace

QStringList CopiasAImprimir(const ControlesImOf& c) {
    // A draft prints "BO" alone, whatever boxes are ticked.
    if (!c.oficial) return {QStringLiteral("BO")};
    QStringList copias;
    for (int i = 0; i < kCopiasImOf; ++i)
        if (c.marcada[static_cast<size_t>(i)]) copias << QLatin1String(kCodigos[i]);
    return copias;
}

void ModeloImOf::Cargar() {
    const Declaracion d = DeLaDeclaracion();
    cImOf& o = oImOf();
    // The presenter is on whenever the declaration has one, CSPR not 0.
    o.CONPRESENTADOR(d.cspr != 0 ? QStringLiteral("S") : QString());
    o.MONEDA(d.moneda);
    // Starts official with every copy's flag ticked; for the 620 the registry flag is written too,
    // but PresentaOpciones and HabilitarAceptar ignore it.
    o.TIPOIMP(QStringLiteral("O"));
    EscribirBanderas(kMarca);
    PresentaOpciones();
    HabilitarAceptar();
}

void ModeloImOf::PresentaOpciones() {
    const cImOf& o = oImOf();
    const bool oficial = o.TIPOIMP() == QLatin1String("O");
    c_.presentadorHabilitado = DeLaDeclaracion().cspr != 0;
    c_.conPresentador = o.CONPRESENTADOR() == QLatin1String("S");
    c_.oficial = oficial;
    for (int i = 0; i < kCopiasImOf; ++i) {
        const auto copia = static_cast<CopiaImOf>(i);
        const bool registro = copia == CopiaImOf::Registro;
        // Boxes are enabled only for an official print, and the 620's registry box never is.
        c_.habilitada[static_cast<size_t>(i)] = oficial && !(registro && Es620());
        // The 620 has no registry copy: its box is never ticked.
        if (!(registro && Es620())) c_.marcada[static_cast<size_t>(i)] = Bandera(copia) == kMarca;
    }
}

void ModeloImOf::HabilitarAceptar() {
    const cImOf& o = oImOf();
    // A draft always enables Accept; an official print needs one ticked flag, the registry's
    // counting only outside the 620.
    bool alguna = o.TIPOIMP() == QLatin1String("B");
    for (const CopiaImOf copia : {CopiaImOf::Informatica, CopiaImOf::Administracion, CopiaImOf::Interesado, CopiaImOf::Banco})
        alguna = alguna || Bandera(copia) == kMarca;
    alguna = alguna || (Bandera(CopiaImOf::Registro) == kMarca && !Es620());
    c_.aceptarHabilitado = alguna;
}

void ModeloImOf::MarcarCopia(CopiaImOf copia, bool marcada) {
    EscribirBandera(copia, marcada ? kMarca : QString());
    PresentaOpciones();
    HabilitarAceptar();
}

void ModeloImOf::ElegirPresentador(bool con) {
    oImOf().CONPRESENTADOR(con ? QStringLiteral("S") : QString());
    PresentaOpciones();
    HabilitarAceptar();
}

void ModeloImOf::ElegirOficial(bool oficial) {
    oImOf().TIPOIMP(oficial ? QStringLiteral("O") : QStringLiteral("B"));
    // Switching to official ticks every copy; switching to draft clears them all.
    EscribirBanderas(oficial ? kMarca : QString());
    PresentaOpciones();
    HabilitarAceptar();
}

bool ModeloImOf::SinImpresora(const impresora::Printer& p) {
    // Only a printer destination with no printer installed counts; PDF destinations pass.
    return p.DestinoActual()->EsImpresora() && impresora::Printers().Count() == 0;
}

QString ModeloImOf::NombreDocumento() { return ::NombreDocumento(oImOf().MODELO(), oImOf().CSDE()); }

bool ModeloImOf::Imprimir(impresora::Printer& p, AvanceImpresion* avance) {
    const PaginaModelo pagina = PaginaDelModelo(oImOf().MODELO());
    // The jobs come from the window's ticked boxes c_, not from the flags directly.
    const auto trabajos = pagina ? TrabajosTirada(CopiasAImprimir(c_), PaginasAnexo()) : std::vector<TrabajoTirada>();
    const impresora::DestinoPdf* pdf = FicherosPdf(p);
    // Checked before Empezar, so a refused run tells the window nothing.
    if (pdf && !ReemplazarFicheros(*pdf, trabajos)) return false;
    if (avance) avance->Empezar();
    // Loaded once, before the first job, for every page of the run.
    CargarPrimerSujetoPasivo();
    CargarPrimerTransmitente();
    CargarPresentadorImpresion();
    const int n = static_cast<int>(trabajos.size());
    // Refuses before anything prints when the face is missing.
    if (pagina) p.setFontName(QStringLiteral("arial"));
    for (int k = 0; k < n; ++k) {
        const TrabajoTirada& t = trabajos[static_cast<size_t>(k)];
        // k + 1 counts from 1: the third of nine jobs gives 3 and 9.
        if (avance) avance->Avanzar(TextoImprimiendo(k + 1, n, t));
        // ImprimirTrabajo has already ended the run and told the user; the remaining jobs are
        // skipped.
        if (!ImprimirTrabajo(p, t, pagina, avance)) return false;
    }
    if (avance) avance->Terminar();
    // Only a PDF run with at least one job reports where its files went.
    if (pdf && n > 0) ui::MsgBox(TextoFicherosGuardados(n, pdf->Carpeta()), ui::mb::Information, Texto(56));
    return true;
}

QString ModeloImOf::Devolver() {
    const QString& entrada = oImOf().ENTRADA();
    // "A" returns to the 60x form and "B" to the 620 form; each strips the mark from LISTA and
    // sets ENTRADA to "PI".
    if (entrada == QLatin1String("A")) {
        cDecDatos60x& d = oDecDatos60x();
        d.LISTA(SinMarcaDeImpresion(d.LISTA()));
        d.ENTRADA(QStringLiteral("PI"));
        return QStringLiteral("FrmDeclaracion60X");
    }
    if (entrada == QLatin1String("B")) {
        cDecDatos620& d = oDecDatos620();
        d.LISTA(SinMarcaDeImpresion(d.LISTA()));
        d.ENTRADA(QStringLiteral("PI"));
        return QStringLiteral("FrmDeclaracion620");
    }
    // A list keeps its sort, its criteria and its chosen declaration.
    return VolverAListaDeclaraciones(entrada);
}
