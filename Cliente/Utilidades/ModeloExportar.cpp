/*
 * Keeps the export window's state in step with oExportar(). The list controller loads the left
 * grid through Listar, which also refills the listed table, while the right grid reads the export
 * table through FilasExportadas. CSCO names the current taxpayer of the left grid and CSCOEXP that
 * of the right one. The choosing and giving-back actions change the tables and these keys, then
 * call PresentaOtraVez and PresentaBotones. PresentaSeleccionados, run through the
 * antesDePresentar hook the screen adds, redraws the right grid and writes CSCOEXP back from that
 * grid's current row. The button rules are lambdas over oExportar()'s counts and keys.
 */
#include "ModeloExportar.h"

#include <algorithm>

#include "Clases.h"
#include "Compartido.h"
#include "Exportacion.h"
#include "Instancias.h"
#include "Recursos.h"
#include "Registros.h"
#include "_cContribSvr.h"
#include "cExportar.h"
#include "com/Objeto.h"
#include "general.h"
#include "General/Carpetas.h"
#include "ui/Mensajes.h"
#include "ui/Teclas.h"
#include "vb/Conversion.h"

namespace {

namespace L = SvrQuelva::vBufferListaContribuyentesTodo;

// Resource text appended to the count of chosen taxpayers in the count label.
constexpr int kSeleccionados = 217;
// Resource text used as the title of the message box that reports the export.
constexpr int kCaption = 210;
// Right-grid column indexes, in the order of the configuration's columns: 0 is the key, 1 the
// name, 2 the identity number.
constexpr int32_t kColumnaNombre = 1;
constexpr int32_t kColumnaDni = 2;

// Column text readers for the left grid: the NOMBREC or DNIC field of row `fila` of the server's
// list; the column argument is not used.
QString Nombre(const vb::Variant& lista, int32_t, int32_t fila) { return TextoCampo(lista, L::NOMBREC, fila); }
QString Dni(const vb::Variant& lista, int32_t, int32_t fila) { return TextoCampo(lista, L::DNIC, fila); }

// The register's taxpayers by the criteria, into the grid and the listed table.
int32_t Listar(const vb::Variant& criterios, vb::Variant& resultado, uint8_t orden, const QString&) {
    // A new server object is made for each load and pointed at the database RutaBDMod() names. The
    // count it returns is the row count given to TablaContriANADIRLISTA. The listed table is
    // cleared first, so it holds the last search only.
    auto svr = com::CreateObject<SvrQuelva::_cContribSvr>(SvrQuelva::clsid::cContribSvr);
    svr->mdbnameM(RutaBDMod().toStdString());
    const int16_t iorder = orden;
    const int32_t n = svr->dameResultadoBusquedaTodo(criterios, resultado, iorder);
    cExportar& e = oExportar();
    e.TablaContriCLEAR();
    e.TablaContriANADIRLISTA(resultado, n);
    return n;
}

// The right grid's texts: the export table's key, name and identity number, as the records hold
// them.
class FilasExportadas : public ui::FuenteRejilla {
public:
    // Holds a reference, so the cExportar must outlive the grid's data source; here it is always
    // oExportar().
    explicit FilasExportadas(const cExportar& e) : e_(e) {}
    int32_t Filas() const override { return e_.TablaContriExpCOUNT(); }
    QString Texto(int32_t fila, int32_t columna) const override {
        // Column 0 is the key stored for the exported row. The other columns copy the whole record
        // for each cell asked for, and any column past 2 is blank.
        if (columna == 0) return QString::number(e_.ClaveExportada(fila));
        const RegistroContribuyente r = e_.TablaContriExpELEMENTO(fila);
        return columna == kColumnaNombre ? r.NOMBRE : columna == kColumnaDni ? r.DNI : QString();
    }

private:
    const cExportar& e_;
};

// Three columns: the key with width 0, then the name and the identity number, both searched by
// their beginning and sorted ascending.
ConfiguracionLista ConfiguracionExportar() {
    ConfiguracionLista c;
    c.columnas = {
        {.castellano = "NºCon.", .euskera = "NºCon.", .ancho = 0, .alineacion = 7},
        {.castellano = "Apellidos y Nombre", .euskera = "Deiturak eta izena", .ancho = 2500, .alineacion = 1,
         .cabecera = Cabecera::Ascendente, .criterio = Criterio::Texto, .etiquetaCastellano = "Nombre empieza por",
         .etiquetaEuskera = "Izenaren hasierako letra", .texto = Nombre},
        {.castellano = "DNI", .euskera = "NA", .ancho = 1100, .alineacion = 1, .cabecera = Cabecera::Ascendente,
         .criterio = Criterio::Texto, .etiquetaCastellano = "DNI empieza por", .etiquetaEuskera = "NAren hasierako zenbakia",
         .texto = Dni},
    };
    c.bloque = ModeloExportar::kBloque;
    c.elementosCriterios = 3;
    c.ayudaLista = 63;
    c.ayudaBusqueda = 216;
    c.resultado = 214;
    c.resultadoCriterios = 215;
    c.anchoResultado = 3885;
    c.botonAbrir = QStringLiteral("CmdSelUno");
    // Shared by CmdDeselTodos and cmdAceptar: both need at least one taxpayer in the export table.
    // CmdDeselUno also needs a current right row (CSCOEXP not 0), and CmdSelTodos needs
    // NUMCONTRISEL above 0.
    const auto hayElegidos = [](const ControladorLista&) { return oExportar().NUMCONTRIEXP() > 0; };
    c.botones = {
        {QStringLiteral("CmdSelTodos"), 0, Regla::Lista, [](const ControladorLista& l) { return oExportar().NUMCONTRISEL() > 0; }},
        {QStringLiteral("CmdSelUno"), 0, Regla::Registro},
        {QStringLiteral("CmdDeselTodos"), 0, Regla::Siempre, hayElegidos},
        {QStringLiteral("CmdDeselUno"), 0, Regla::Siempre,
         [](const ControladorLista&) { return oExportar().NUMCONTRIEXP() > 0 && oExportar().CSCOEXP() != 0; }},
        {QStringLiteral("cmdAceptar"), 1, Regla::Siempre, hayElegidos},
        {QStringLiteral("cmdModificar"), 0, Regla::Siempre},
        {QStringLiteral("cmdCancelar"), 0, Regla::Siempre},
    };
    c.cargar = Listar;
    return c;
}

}  // namespace

ConfiguracionLista ModeloExportar::Configuracion() { return ConfiguracionExportar(); }

// Binds the grid helper to the right grid, which PintarDerecha paints through.
ModeloExportar::ModeloExportar(ControladorLista& lista, RejillaLista& izquierda, RejillaLista& derecha,
                               std::function<void(const QString&)> seleccionados, std::function<void(const QString&)> fichero)
    : lista_(lista), izquierda_(izquierda), derecha_(derecha), seleccionados_(std::move(seleccionados)),
      fichero_(std::move(fichero)) {
    utilidadesDerecha_.Flex(derecha_);
}

QString ModeloExportar::FicheroInicial() { return FicheroIntercambio(CarpetaPrograma()); }

// Row 0 holds the headings, so it and rows past the end give 0. Otherwise the cell's text goes
// through vb::Val and is truncated to an int32, e.g. "1234" gives 1234.
int32_t ModeloExportar::Clave(const RejillaLista& g, int32_t fila) {
    if (fila < 1 || fila >= g.Rows()) return 0;
    return static_cast<int32_t>(vb::Val(g.TextMatrix(fila, 0).toStdString()));
}

RegistroContribuyente ModeloExportar::Registro(const vb::Variant& lista, int32_t fila) {
    return RegistroContribuyente::DeLista(lista, fila);
}

// The reset runs inside Abrir's callback. Keys and target come first, then both tables are
// emptied, so the target label, the emptied left list and the right grid, formatted last, all show
// the cleared state.
void ModeloExportar::Cargar() {
    lista_.Abrir([this] {
        cExportar& e = oExportar();
        lista_.EmpezarDeNuevo();
        e.CSCOEXP(0);
        e.FICHEROAEXPORTAR(FicheroInicial());
        e.TablaContriExpCLEAR();
        e.TablaContriCLEAR();
        fichero_(e.FICHEROAEXPORTAR());
        lista_.Vaciar();
        FormatearDerecha();
    });
}

// The right grid has the left one's columns, headings and widths.
void ModeloExportar::FormatearDerecha() {
    // The configuration's columns are indexed by the left grid's columns, so the left grid must
    // have no more columns than the configuration has.
    const RejillaLista& izquierda = izquierda_;
    const auto& columnas = lista_.Configuracion().columnas;
    // Two rows while the headings are written; after that, Rows(1) then Rows(2) drop row 1 and add
    // it back, leaving one data row under the headings.
    derecha_.Rows(2);
    derecha_.Cols(izquierda.Cols());
    for (int32_t c = 0; c < izquierda.Cols(); ++c) {
        derecha_.TextMatrix(0, c, izquierda.TextMatrix(0, c));
        derecha_.ColWidth(c, izquierda.ColWidth(c));
        derecha_.ColAlignment(c, columnas[static_cast<size_t>(c)].alineacion);
    }
    derecha_.HighLight(false);
    derecha_.Rows(1);
    derecha_.Rows(2);
}

void ModeloExportar::PresentaDatos() { lista_.PresentaDatos(); }

// Choosing and giving back change nothing in the register, so the left list is shown again from
// the answer it holds instead of reading every taxpayer again.
void ModeloExportar::PresentaOtraVez() { lista_.PresentaOtraVez(); }

void ModeloExportar::PresentaBotones() { lista_.PresentaBotones(); }

// The right grid from the export table, its current row painted and brought into view, and the
// count of the chosen taxpayers.
void ModeloExportar::PresentaSeleccionados() {
    cExportar& e = oExportar();
    const int32_t n = e.TablaContriExpCOUNT();
    // Redraw is off while the row count and the data source change, so the grid paints once.
    derecha_.Redraw(false);
    derecha_.Rows(2);
    // The row count comes from the number exported, laid out in blocks of kBloque rows by
    // ControladorLista::FilasPorBloques.
    derecha_.Rows(ControladorLista::FilasPorBloques(n, kBloque));
    derecha_.Datos(std::make_shared<FilasExportadas>(e));
    derecha_.Redraw(true);
    // The row showing the current exported key, found by column 0.
    const int32_t fila = BuscarFilaGrid(derecha_, 0, e.CSCOEXP());
    if (e.NUMCONTRIEXP() <= 0) {
        // Nobody chosen: row 0 gets the window colour, so no row shows as chosen.
        PintarDerecha(0, ui::SistemaVentana);
    } else {
        PintarDerecha(fila, ui::ColorFilaElegida);
        // A row of the first block stands at the top; a later one as the last of the rows shown.
        derecha_.TopRow((fila - 1) / kBloque == 0 ? fila : fila - (kBloque - 1));
    }
    // CSCOEXP follows the grid's current row, 0 when that is the headings, so the key
    // DeseleccionarUno and the buttons use is the row on show.
    e.CSCOEXP(Clave(derecha_, derecha_.Row()));
    // An empty text hides the count.
    seleccionados_(e.NUMCONTRIEXP() > 0 ? QString::number(e.NUMCONTRIEXP()) + Texto(kSeleccionados) : QString());
}

void ModeloExportar::PintarDerecha(int32_t fila, ui::ColorVB fondo) {
    // The controller is disarmed while the row is painted, so AlEntrarCeldaDerecha ignores the
    // cell events the painting raises; the earlier state is restored after.
    const bool armado = lista_.Armado();
    lista_.Armar(false);
    utilidadesDerecha_.SeleccionarGrid(fondo, derecha_.ForeColor(), fila);
    lista_.Armar(armado);
}

// ---- Choosing and giving back -----------------------------------------------------------------

void ModeloExportar::SeleccionarUno() {
    cExportar& e = oExportar();
    RejillaLista& izquierda = izquierda_;
    const int32_t csco = e.CSCO();
    // Position of the current key in the listed table, 0 when it is not there.
    const int32_t listado = e.TablaContriPERTENECE(csco);
    // Nothing happens for a taxpayer already exported or not listed, so a key is never copied into
    // the export table twice here.
    if (e.TablaContriExpPERTENECE(csco) != 0 || listado == 0) return;
    // The record is copied by its position in the listed table, and its key becomes the current
    // exported row.
    e.COPIARELEMENTOENTRETABLAS(listado);
    e.CSCOEXP(csco);
    // On to the next row, so that Enter pressed again chooses the next taxpayer; the last row of
    // the grid stays chosen.
    const int32_t fila = std::min(BuscarFilaGrid(izquierda, 0, csco) + 1, izquierda.Rows() - 1);
    {
        // Disarmed while the left grid is resized, scrolled and painted, as in PintarDerecha; the
        // earlier state is put back after.
        const bool armado = lista_.Armado();
        lista_.Armar(false);
        // A grid holding exactly one block (kBloque + 1 = 14 rows with the headings) is lengthened
        // by fila - 1 rows before TopRow. For example, if the search found row 4, fila is 5 and
        // the grid grows to 14 + 4 = 18 rows; a taxpayer found on the last row 13 of 14 gives
        // min(14, 13), so fila stays 13.
        if (izquierda.Rows() == kBloque + 1) izquierda.Rows(izquierda.Rows() + fila - 1);
        izquierda.TopRow(fila);
        lista_.Utilidades().SeleccionarGrid(ui::ColorFilaElegida, izquierda.ForeColor(), fila);
        lista_.Armar(armado);
    }
    // The taxpayer of the new row becomes current, so the next choice takes him; a blank row gives
    // 0.
    e.CSCO(Clave(izquierda, fila));
    PresentaOtraVez();
    PresentaBotones();
}

void ModeloExportar::SeleccionarTodos() {
    cExportar& e = oExportar();
    // No current left row once all are chosen.
    e.CSCO(0);
    // The left grid shows the listed table row for row.
    e.CopiarListadosNoExportados();
    // No current right row either, so CmdDeselUno stays disabled until a row of the right grid is
    // taken.
    e.CSCOEXP(0);
    PresentaOtraVez();
    PresentaBotones();
}

void ModeloExportar::DeseleccionarUno() {
    cExportar& e = oExportar();
    // The grid row of the current exported key. The grid shows the export table row for row, so
    // this is also the record's 1-based position in it.
    const int32_t posicion = BuscarFilaGrid(derecha_, 0, e.CSCOEXP());
    // Not found, or outside the table's rows: nothing is given back.
    if (posicion < 1 || posicion > e.TablaContriExpCOUNT()) return;
    // Row 1 becomes the current row: its key as the grid shows it before the refresh (the grid
    // reads the table, so before the record goes).
    const int32_t primera = Clave(derecha_, 1);
    e.TablaContriExpBORRAR(posicion);
    if (primera != 0) e.CSCOEXP(primera);
    PresentaOtraVez();
    PresentaBotones();
}

void ModeloExportar::DeseleccionarTodos() {
    cExportar& e = oExportar();
    // Clearing the table and CSCOEXP together leaves the right grid empty and CmdDeselUno,
    // CmdDeselTodos and cmdAceptar disabled by their rules.
    e.TablaContriExpCLEAR();
    e.CSCOEXP(0);
    PresentaOtraVez();
    PresentaBotones();
}

// ---- The right grid ---------------------------------------------------------------------------

void ModeloExportar::AlPulsarDerecha(int y) { cabeceraDerecha_ = y < ControladorLista::kAlturaCabecera; }

void ModeloExportar::TomarFilaDerecha() {
    // CSCOEXP is taken from the grid's row, which DeseleccionarUno and the CmdDeselUno rule read.
    // Painting goes through PintarDerecha, so the cell events it raises do not come back here.
    PintarDerecha(0, ui::ColorFilaElegida);
    oExportar().CSCOEXP(Clave(derecha_, derecha_.Row()));
    PresentaBotones();
}

void ModeloExportar::AlHacerClicDerecha() {
    // Clicks on the headings row take nothing.
    if (derecha_.Row() > 0) TomarFilaDerecha();
}

void ModeloExportar::AlEntrarCeldaDerecha() {
    // Cell moves count only with taxpayers chosen and the controller armed, so those raised while
    // PintarDerecha disarms it are ignored.
    if (oExportar().NUMCONTRIEXP() > 0 && lista_.Armado()) TomarFilaDerecha();
}

void ModeloExportar::AlHacerDobleClicDerecha() {
    // Gives back only when the last mouse-down, recorded by AlPulsarDerecha, was below the
    // headings and CmdDeselUno is enabled; any other double click just refreshes both grids and
    // the buttons.
    if (!cabeceraDerecha_ && lista_.Habilitado(QStringLiteral("CmdDeselUno"))) return DeseleccionarUno();
    PresentaOtraVez();
    PresentaBotones();
}

void ModeloExportar::AlPulsarTeclaDerecha(int16_t codigo) {
    // Enter gives back as the button does when it is enabled; any other key just refreshes.
    if (codigo == ui::tecla::Intro && lista_.Habilitado(QStringLiteral("CmdDeselUno"))) return DeseleccionarUno();
    PresentaOtraVez();
    PresentaBotones();
}

// ---- Target and hand-over ---------------------------------------------------------------------

void ModeloExportar::ElegirFichero(const std::optional<QString>& fichero) {
    // A cancelled chooser, or a bare file name with no folder, leaves the target and its label as
    // they were.
    if (!fichero || ObtenerRuta(*fichero).isEmpty()) return;
    oExportar().FICHEROAEXPORTAR(*fichero);
    fichero_(*fichero);
}

// The user is told where the file went: the window that named it closes.
bool ModeloExportar::Aceptar() {
    const QString ruta = oExportar().FICHEROAEXPORTAR();
    // A failed or refused export returns false with no message here, leaving the window and its
    // choices as they are.
    if (!ExportarContribuyentes(ruta)) return false;
    // The count reported is the export table's; a count of 1 takes the singular sentence in each
    // language.
    const int32_t n = oExportar().TablaContriExpCOUNT();
    const QString es = n == 1 ? QStringLiteral("Se ha exportado 1 contribuyente al fichero:")
                              : QStringLiteral("Se han exportado %1 contribuyentes al fichero:").arg(n);
    const QString eu = n == 1 ? QStringLiteral("Zergadun bat esportatu da fitxategi honetara:")
                              : QStringLiteral("%1 zergadun esportatu dira fitxategi honetara:").arg(n);
    // The sentence in the user's language, a blank line, then the path.
    ui::MsgBox(SegunIdioma(es, eu) + QStringLiteral("\r\n\r\n") + ruta, ui::mb::Information, Texto(kCaption));
    return true;
}
