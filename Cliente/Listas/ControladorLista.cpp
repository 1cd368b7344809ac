/*
 * Drives a list screen over a grid: it loads records through the configured load function, shows
 * them, tracks the chosen row and enables buttons. All state lives in cEstadoLista, and all
 * drawing is done by VistaLista. BUSQUEDA switches between list mode ("N"), where loaded rows
 * show, and search mode ("B"), where row 1 holds a typed criterion under each column;
 * SELECCIONACTUAL names the column being typed in, and TABLASELECCION keeps the criteria. View
 * events change the state and then call PresentaDatos followed by PresentaBotones. armado_ holds
 * off cell-entry events while the controller itself moves the grid.
 */
#include "ControladorLista.h"

#include <algorithm>
#include <utility>

#include "General/Compartido.h"
#include "General/Recursos.h"
#include "General/cFecha.h"
#include "General/gayuda.h"
#include "General/general.h"
#include "ui/Mensajes.h"
#include "ui/Teclas.h"
#include "vb/Conversion.h"
#include "vb/Error.h"

namespace {

// Error number thrown by Cargar when the configuration has no load function.
constexpr int kErrSinCarga = 91;
constexpr int kSubidaFlecha = 65;  // the arrow stands this far under the grid's top edge

// A text of the current language; 0 is no text.
QString TextoLista(int id) { return id ? Texto(id) : QString(); }

// Values of the state's BUSQUEDA: "N" is list mode and "B" is search mode. "0" in SELECCIONACTUAL
// means no column is chosen for typing.
const QString kLista = QStringLiteral("N");
const QString kBusqueda = QStringLiteral("B");
const QString kNinguna = QStringLiteral("0");
const QString kBuscar = QStringLiteral("cmdBuscar");
const QString kTodos = QStringLiteral("cmdTodos");

// The cell events stay disarmed while the list itself moves the grid's current cell, and are armed
// again afterwards even when the work fails half way, so that the user can still choose rows.
class Desarmado {
public:
    explicit Desarmado(bool& armado) : armado_(armado) { armado_ = false; }
    ~Desarmado() { armado_ = true; }
    Desarmado(const Desarmado&) = delete;
    Desarmado& operator=(const Desarmado&) = delete;

private:
    bool& armado_;
};

}  // namespace

ControladorLista::ControladorLista(ConfiguracionLista configuracion, cEstadoLista& estado, VistaLista& vista)
    : config_(std::move(configuracion)), estado_(estado), vista_(vista) {
    // The helper is bound to this grid and search box here, so its later selection colouring and
    // box positioning act on this view.
    utilidades_.Flex(vista_.Rejilla());
    utilidades_.txtBusqueda(vista_.Busqueda());
}

// Rows for n records, rounded up to whole blocks, plus the header. With bloque 10: n 25 gives 31;
// n 30 gives 31, or 41 when conHueco leaves a spare block after an exact multiple; n 0 gives 11
// either way.
int32_t ControladorLista::FilasPorBloques(int32_t n, int32_t bloque, bool conHueco) {
    const int32_t bloques = conHueco ? n / bloque + 1 : (n - 1) / bloque + 1;
    return bloques * bloque + 1;
}

int32_t ControladorLista::FilasPara(int32_t n) const {
    return FilasPorBloques(n, config_.bloque, config_.bloqueConHueco);
}

const ColumnaLista* ControladorLista::Columna(int32_t columna) const {
    if (columna < 0 || columna >= static_cast<int32_t>(config_.columnas.size())) return nullptr;
    return &config_.columnas[static_cast<size_t>(columna)];
}

int32_t ControladorLista::ColumnaDeNumero(const QString& numero) const {
    bool ok = false;
    // The state keeps column numbers shifted by desplazamiento: with desplazamiento 1, "3" gives
    // column 2. Text that is not a number gives -1.
    const int32_t n = numero.trimmed().toInt(&ok);
    return ok ? n - config_.desplazamiento : -1;
}

// ---- Loading the screen ---------------------------------------------------------------------

void ControladorLista::Abrir(const std::function<void()>& inicializar) {
    // The list stays disarmed through the whole opening, so filling the grid chooses no row; a
    // given inicializar takes the place of InicializarLista.
    armado_ = false;
    Formatear();
    if (inicializar) inicializar();
    else InicializarLista();
    PresentaDatos();
    PresentaBotones();
    armado_ = true;
}

void ControladorLista::Formatear() {
    RejillaLista& g = Rejilla();
    // Row 0 holds the captions, and row 1 stays as the first data row.
    g.Rows(2);
    g.Cols(static_cast<int32_t>(config_.columnas.size()));
    const bool castellano = Idioma() == 0;
    for (int32_t c = 0; c < g.Cols(); ++c) {
        const ColumnaLista& col = config_.columnas[static_cast<size_t>(c)];
        g.TextMatrix(0, c, QString::fromUtf8(castellano ? col.castellano : col.euskera));
        g.ColWidth(c, col.ancho);
        // A negative alignment keeps the grid's own alignment.
        if (col.alineacion >= 0) g.ColAlignment(c, col.alineacion);
    }
}

void ControladorLista::Vaciar() {
    respuesta_.reset();
    RejillaLista& g = Rejilla();
    g.HighLight(false);
    // Shrinking to the header and back to two rows leaves a single data row after the header, with
    // the held answer already released.
    g.Rows(1);
    g.Rows(2);
}

void ControladorLista::EmpezarDeNuevo() {
    // Returns to the configured order and direction, in list mode, with no column chosen, no
    // criteria, no key and nothing found.
    estado_.ORDEN(config_.ordenInicial);
    if (ConDireccion()) estado_.TIPOORDEN(config_.tipoOrdenInicial);
    estado_.BUSQUEDA(kLista);
    estado_.SELECCIONACTUAL(kNinguna);
    estado_.TABLASELECCION(std::nullopt);
    OlvidarRegistro();
    estado_.Encontrados(0);
}

void ControladorLista::InicializarLista() {
    const QString entrada = estado_.ENTRADA();
    // An entry of "A" or "E" starts over, in mode "C" for "A" and mode "E" for "E". Any other
    // entry keeps the order and criteria the state already has, in list mode.
    if (entrada == QLatin1String("A") || entrada == QLatin1String("E")) {
        EmpezarDeNuevo();
        estado_.MODO(entrada == QLatin1String("A") ? QStringLiteral("C") : QStringLiteral("E"));
    } else {
        estado_.MODO(QStringLiteral("C"));
        estado_.BUSQUEDA(kLista);
    }
    Vaciar();
}

// ---- Loading the list -----------------------------------------------------------------------

vb::Variant ControladorLista::ObtenerCriterios() const {
    if (config_.elementosCriterios <= 0) return vb::Variant();
    // One slot per criterion column. Column 0 and number or date columns start at 0 and the rest
    // at an empty text, so the load always gets every slot.
    vb::Variant criterios = vb::Variant::Array(0, config_.elementosCriterios - 1);
    for (int32_t i = 0; i < config_.elementosCriterios; ++i) {
        const ColumnaLista* col = Columna(i);
        const bool numerico = i == 0 || (col && (col->criterio == Criterio::Numero || col->criterio == Criterio::Fecha));
        criterios(i) = numerico ? vb::Variant(int16_t{0}) : vb::Variant("");
    }
    if (!HayCriterios()) return criterios;
    // Each saved criterion overwrites its column's slot, with dates converted to a number by
    // oFecha. A criterion for a column outside the slots is skipped.
    for (const cCriterio& c : *estado_.TABLASELECCION()) {
        const int32_t i = ColumnaDeNumero(c.CAMPOSELECCION());
        if (i < 0 || i >= config_.elementosCriterios) continue;
        const ColumnaLista* col = Columna(i);
        if (col && col->criterio == Criterio::Fecha)
            criterios(i) = oFecha().StringToLong(c.VALORSELECCION());
        else
            criterios(i) = c.VALORSELECCION().toStdString();
    }
    return criterios;
}

void ControladorLista::Cargar() {
    if (!config_.cargar) throw vb::Error(kErrSinCarga, "ControladorLista", "La lista no tiene miembro de carga");
    const vb::Variant criterios = ObtenerCriterios();
    vb::Variant resultado;
    // The load gets the criteria, order and direction, fills resultado, and returns the count
    // found.
    const int32_t n = config_.cargar(criterios, resultado, estado_.ORDEN(), estado_.TIPOORDEN());
    estado_.Encontrados(n);
    // A load that finds nothing leaves no rows of an earlier load on show.
    if (n > 0) Rellenar(std::move(resultado), n);
    else Vaciar();
}

void ControladorLista::Rellenar(vb::Variant resultado, int32_t n) {
    // A count the answer does not bear out is not believed: only the records it holds are shown.
    const int32_t registros = resultado.dims() == 2 ? std::min(n, vb::RowCount(resultado)) : 0;
    // For example, a count of 50 with an answer of 40 rows shows 40 and stores 40 as found. An
    // answer that is not two-dimensional counts as none and empties the grid.
    if (registros != n) estado_.Encontrados(std::max(registros, 0));
    if (registros <= 0) return Vaciar();
    std::vector<TextoDeCampo> textos;
    // Each column's text function travels with the answer, and the grid reads its cells through
    // them.
    for (const ColumnaLista& c : config_.columnas) textos.push_back(c.texto);
    respuesta_ = std::make_shared<RespuestaLista>(std::move(resultado), registros, std::move(textos));
    MostrarRespuesta();
}

void ControladorLista::MostrarRespuesta() {
    RejillaLista& g = Rejilla();
    // Drawing is held off while the rows are resized and the answer attached; afterwards row 1 is
    // coloured as chosen.
    g.Redraw(false);
    g.Rows(1);
    g.Rows(FilasPara(respuesta_->Filas()));
    g.Datos(respuesta_);
    g.Redraw(true);
    // Clears the result line; MostrarLista writes it afterwards.
    vista_.Resultado(QString(), std::nullopt);
    utilidades_.SeleccionarGrid(ui::ColorFilaElegida, g.ForeColor(), 1);
}

// ---- Showing the data -----------------------------------------------------------------------

void ControladorLista::PresentaDatos() {
    // Disarmed for the whole presentation and armed again on leaving, whichever path returns.
    Desarmado desarmado(armado_);
    if (config_.antesDePresentar) config_.antesDePresentar();
    if (estado_.BUSQUEDA() != kLista) PresentaBusqueda();
    else PresentaLista();
}

void ControladorLista::PresentaBusqueda() {
    RejillaLista& g = Rejilla();
    vista_.OcultarFlechas();
    Vaciar();
    // The grid has just been emptied; row 1 now gets each saved criterion's value under its
    // column.
    if (HayCriterios()) {
        for (const cCriterio& c : *estado_.TABLASELECCION()) {
            const int32_t columna = ColumnaDeNumero(c.CAMPOSELECCION());
            if (columna >= 0 && columna < g.Cols()) g.TextMatrix(1, columna, c.VALORSELECCION());
        }
    }
    vista_.Ayuda(TextoLista(config_.ayudaBusqueda), config_.anchoAyuda);
    vista_.Resultado(QString(), std::nullopt);
    const int32_t columna = ColumnaDeNumero(estado_.SELECCIONACTUAL());
    // The "0" test comes first because, with desplazamiento 0, "0" would map to column 0.
    if (estado_.SELECCIONACTUAL() == kNinguna || columna < 0 || columna >= g.Cols()) {
        utilidades_.OcultarTxtBusqueda();
        return;
    }
    // The box stands over row 1 of the chosen column, wherever the click that chose it fell.
    g.Row(1);
    g.Col(columna);
    utilidades_.PosicionarTxtBusqueda();
    vista_.Busqueda().Enfocar();
}

void ControladorLista::PresentaLista() {
    Cargar();
    MostrarLista();
}

void ControladorLista::PresentaOtraVez() {
    // Redraws the held answer without a new load. In search mode, or with no answer held, it falls
    // back to a full presentation.
    if (EnBusqueda() || !respuesta_) return PresentaDatos();
    Desarmado desarmado(armado_);
    if (config_.antesDePresentar) config_.antesDePresentar();
    MostrarRespuesta();
    MostrarLista();
}

void ControladorLista::QuitarElegido() {
    const int32_t fila = Rejilla().Row();
    // A row outside the held answer, or no answer at all, leads to a full presentation with a
    // reload instead.
    if (EnBusqueda() || !respuesta_ || fila < 1 || fila > respuesta_->Filas()) return PresentaDatos();
    Desarmado desarmado(armado_);
    if (config_.antesDePresentar) config_.antesDePresentar();
    if (config_.claveRepetida) {
        const QString clave = respuesta_->Texto(fila, 0);
        // With claveRepetida, every row whose column 0 matches is removed. The walk runs from the
        // last row up, so removing a row does not shift the rows still to check.
        for (int32_t r = respuesta_->Filas(); r >= 1; --r)
            if (respuesta_->Texto(r, 0) == clave) respuesta_->Quitar(r);
    } else {
        respuesta_->Quitar(fila);
    }
    estado_.Encontrados(respuesta_->Filas());
    // The deleted key is found in no row: row 1 is chosen, as after a load.
    OlvidarRegistro();
    if (respuesta_->Filas() > 0) MostrarRespuesta();
    else Vaciar();
    MostrarLista();
}

void ControladorLista::MostrarLista() {
    RejillaLista& g = Rejilla();
    // The configured chooser wins; otherwise the chosen row is the one whose column 0 holds the
    // stored key.
    const int32_t fila = config_.filaElegida ? config_.filaElegida() : BuscarFilaGrid(g, 0, estado_.Clave());
    // A search that found nothing leaves the grid where it is.
    if (!HayCriterios() || estado_.Encontrados() > 0) LlevarArriba(fila);
    TomarFila();
    if (config_.ayudaLista) vista_.Ayuda(TextoLista(config_.ayudaLista), config_.anchoAyuda);
    MostrarResultado();
    utilidades_.OcultarTxtBusqueda();
    PosicionarFlechaOrden();
}

// A grid of one block gets (row - 1) empty rows more, so that the row can stand at the top.
void ControladorLista::LlevarArriba(int32_t fila) {
    RejillaLista& g = Rejilla();
    // For example, an 11-row grid with bloque 10 and row 7 chosen grows to 17 rows, so that TopRow
    // 7 can take effect.
    if (g.Rows() == config_.bloque + 1) g.Rows(g.Rows() + fila - 1);
    g.TopRow(fila);
    utilidades_.SeleccionarGrid(ui::ColorFilaElegida, g.ForeColor(), fila);
}

void ControladorLista::MostrarResultado() {
    const int32_t n = estado_.Encontrados();
    if (!HayCriterios()) {
        // Without criteria, shows the count and its text, or the sinRegistros text when nothing
        // was found and one is configured.
        const QString texto = n == 0 && config_.sinRegistros ? TextoLista(config_.sinRegistros)
                                                             : QString::number(n) + TextoLista(config_.resultado);
        return vista_.Resultado(texto, std::nullopt);
    }
    const QString criterios = TextoCriterios();
    if (n != 0) return vista_.Resultado(QString::number(n) + TextoLista(config_.resultadoCriterios) + criterios, config_.anchoResultado);
    // Criteria that found nothing empty the grid and say so, followed by the criteria themselves.
    Vaciar();
    vista_.Resultado(TextoLista(config_.sinDatos) + criterios, config_.anchoResultado);
}

QString ControladorLista::DescripcionCriterio(size_t i) const {
    const TablaSeleccion& tabla = estado_.TABLASELECCION();
    // Criteria are counted from 1. An index outside the table, an empty value, an unknown column
    // or a column with no criterion kind gives an empty text.
    if (!tabla || i < 1 || i > tabla->size()) return QString();
    const cCriterio& c = (*tabla)[i - 1];
    const ColumnaLista* col = Columna(ColumnaDeNumero(c.CAMPOSELECCION()));
    if (c.VALORSELECCION().isEmpty() || !col || col->criterio == Criterio::Ninguno) return QString();
    const char* etiqueta = Idioma() == 0 ? col->etiquetaCastellano : col->etiquetaEuskera;
    // Label, operator, value and closing text run together, so the separators must live in the
    // configured strings.
    return QString::fromUtf8(etiqueta) + QString::fromUtf8(col->operador) + c.VALORSELECCION() +
           QString::fromUtf8(col->cierre);
}

QString ControladorLista::TextoCriterios() const {
    QString texto;
    const size_t n = HayCriterios() ? estado_.TABLASELECCION()->size() : 0;
    for (size_t i = 1; i <= n; ++i) {
        const QString descripcion = DescripcionCriterio(i);
        // Commas fall only between non-blank parts: descriptions "a", "" and "b" give "a,b".
        if (i > 1 && !descripcion.trimmed().isEmpty() && !texto.trimmed().isEmpty()) texto += QLatin1Char(',');
        texto += descripcion;
    }
    return texto;
}

void ControladorLista::PosicionarFlechaOrden() {
    const RejillaLista& g = Rejilla();
    // ORDEN holds the column number shifted by desplazamiento, as the search state does.
    const int32_t columna = static_cast<int32_t>(estado_.ORDEN()) - config_.desplazamiento;
    const ColumnaLista* col = Columna(columna);
    if (!col || (col->cabecera != Cabecera::Ascendente && col->cabecera != Cabecera::Descendente)) return;
    // A descending header shows the down arrow unless the direction is "ASC"; an ascending header
    // always shows the up arrow.
    const bool descendente = col->cabecera == Cabecera::Descendente && estado_.TIPOORDEN() != QLatin1String("ASC");
    // A non-negative offset counts from the column's left edge and a negative one back from its
    // right: a width of 1200 with -300 puts the arrow at 900.
    const int desde = col->flecha >= 0 ? col->flecha : g.ColWidth(columna) + col->flecha;
    vista_.MostrarFlecha(descendente ? VistaLista::Flecha::Descendente : VistaLista::Flecha::Ascendente,
                         g.Left() + g.ColPos(columna) + desde, g.Top() + kSubidaFlecha);
}

// ---- Buttons --------------------------------------------------------------------------------

bool ControladorLista::Cumple(const BotonLista& boton) const {
    const bool lista = estado_.BUSQUEDA() == kLista;
    bool si = true;
    switch (boton.regla) {
    // A record rule needs list mode, a stored key other than 0 and something found. The button's
    // own extra test, if any, must also hold.
    case Regla::Registro: si = lista && estado_.Clave() != 0 && estado_.Encontrados() > 0; break;
    case Regla::Lista: si = lista; break;
    case Regla::Siempre: break;
    }
    return si && (!boton.ademas || boton.ademas(*this));
}

bool ControladorLista::Habilitado(const QString& nombre) const {
    // An unknown name is never enabled; the first button with the name decides.
    for (const BotonLista& b : config_.botones)
        if (b.nombre == nombre) return Cumple(b);
    return false;
}

void ControladorLista::Imagen(const QString& nombre, int imagen) {
    for (BotonLista& b : config_.botones)
        if (b.nombre == nombre) b.imagen = imagen;
}

void ControladorLista::PresentaBotones() {
    if (config_.alPresentarBotones) config_.alPresentarBotones();
    for (const BotonLista& b : config_.botones) vista_.Boton(b.nombre, Cumple(b), b.imagen);
    if (config_.elementosCriterios <= 0) return;
    if (estado_.BUSQUEDA() == kLista) {
        vista_.Caption(kBuscar, TextoLista(kCaptionBusqueda));
        vista_.Boton(kBuscar, true, 0);
    } else {
        const bool puede = estado_.SELECCIONACTUAL() != kNinguna || HayCriterios();
        if (puede || config_.resultadoAlEntrar) vista_.Caption(kBuscar, TextoLista(kCaptionResultado));
        vista_.Boton(kBuscar, puede, 0);
    }
    vista_.Boton(kTodos, estado_.BUSQUEDA() != kLista || HayCriterios(), 0);
}

// ---- The user's choice of a row -------------------------------------------------------------

QString ControladorLista::TextoElegido(int32_t columna) const {
    const RejillaLista& g = Rejilla();
    // Outside the data rows or the columns, the text is empty.
    if (g.Row() < 1 || g.Row() >= g.Rows() || columna < 0 || columna >= g.Cols()) return QString();
    return g.TextMatrix(g.Row(), columna);
}

void ControladorLista::TomarFila() {
    // The key is column 0's text read as a number.
    estado_.Clave(static_cast<int32_t>(vb::Val(TextoElegido(0).toStdString())));
    if (config_.columnaValor >= 0) estado_.ValorFila(TextoElegido(config_.columnaValor));
}

void ControladorLista::OlvidarRegistro() {
    estado_.Clave(0);
    if (config_.columnaValor >= 0) estado_.ValorFila(QString());
}

void ControladorLista::ElegirFilaActual() {
    {
        // Only the colouring is disarmed; otherwise moving the selection would run AlEntrarCelda
        // back into this method.
        Desarmado desarmado(armado_);
        utilidades_.SeleccionarGrid(ui::ColorFilaElegida, Rejilla().ForeColor(), 0);
    }
    TomarFila();
    PresentaBotones();
}

// The height of the press decides whether the later click counts as on the header; AlHacerClic and
// AlHacerDobleClic read the flag.
void ControladorLista::AlPulsar(int y) { clicCabecera_ = y < kAlturaCabecera; }

void ControladorLista::AlHacerClic() {
    const int32_t columna = Rejilla().Col();
    const ColumnaLista* col = Columna(columna);
    if (EnBusqueda()) {
        if (!col || col->criterio == Criterio::Ninguno) return;
        // In search mode, a click on a column that takes a criterion makes it the column being
        // typed, stored shifted by desplazamiento.
        estado_.SELECCIONACTUAL(QString::number(columna + config_.desplazamiento));
        PresentaDatos();
        PresentaBotones();
        return;
    }
    if (Rejilla().Row() <= 0) return;
    if (!clicCabecera_) {
        // A click in the body chooses the row only when something was found.
        if (estado_.Encontrados() > 0) ElegirFilaActual();
        return;
    }
    // A header click acts as its column's header kind says: sort, reload, choose the row, or
    // nothing.
    switch (col ? col->cabecera : Cabecera::Inerte) {
    case Cabecera::Inerte: return;
    case Cabecera::Ascendente:
    case Cabecera::Descendente: return Ordenar(columna, col->cabecera);
    case Cabecera::Refrescar:
        PresentaDatos();
        PresentaBotones();
        return;
    case Cabecera::ComoFila:
        if (estado_.Encontrados() > 0) ElegirFilaActual();
        return;
    }
}

void ControladorLista::Ordenar(int32_t columna, Cabecera cabecera) {
    // The old key is dropped, and ENTRADA is cleared so that a later InicializarLista keeps this
    // order instead of starting over.
    OlvidarRegistro();
    estado_.ORDEN(static_cast<uint8_t>(columna + config_.desplazamiento));
    estado_.ENTRADA(QString());
    if (ConDireccion()) estado_.TIPOORDEN(cabecera == Cabecera::Descendente ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    PresentaDatos();
    PresentaBotones();
}

void ControladorLista::AlEntrarCelda() {
    // Only armed events choose a row, so moves made by the controller itself are ignored.
    if (estado_.BUSQUEDA() == kLista && estado_.Encontrados() > 0 && armado_) ElegirFilaActual();
}

void ControladorLista::AlHacerDobleClic() {
    // Double clicks on the header are ignored; elsewhere a double click acts as the open button
    // would, but only when that button is enabled.
    if (estado_.BUSQUEDA() == kLista && !clicCabecera_ && Habilitado(config_.botonAbrir)) vista_.Pulsar(config_.botonAbrir);
}

void ControladorLista::AlPulsarTecla(int16_t& codigo) {
    if (codigo == ui::tecla::Intro && Habilitado(config_.botonAbrir)) vista_.Pulsar(config_.botonAbrir);
}

// ---- Search ---------------------------------------------------------------------------------

std::function<int16_t(int16_t)> ControladorLista::FiltroBusqueda() const {
    const ColumnaLista* col = Columna(ColumnaDeNumero(estado_.SELECCIONACTUAL()));
    // Keys typed into the search box are filtered by the chosen column's kind; an empty function
    // lets them through unchanged.
    switch (col ? col->criterio : Criterio::Ninguno) {
    case Criterio::Ninguno: return {};
    case Criterio::Texto: return FiltrarCaracter;
    case Criterio::Numero:
        return [](int16_t c) {
            SoloDigitos(c);
            return c;
        };
    case Criterio::Fecha:
        return [](int16_t c) {
            SoloDigitosYBarra(c);
            return c;
        };
    }
    return {};
}

void ControladorLista::AlEntrarBusqueda() { vista_.Busqueda().SeleccionarTexto(); }

void ControladorLista::AlTeclearBusqueda(int16_t& codigo) {
    if (codigo == ui::tecla::Intro) {
        // Intro is swallowed, and the view moves focus on instead.
        codigo = 0;
        vista_.Tabular();
        return;
    }
    if (const auto filtro = FiltroBusqueda()) codigo = filtro(codigo);
}

CajaRegistro ControladorLista::FilaBusqueda() {
    // The box's take, check and current-value functions are bound to this controller, which must
    // outlive the returned object.
    return {kCajaBusqueda, [this](const QString& texto) { return TomarBusqueda(texto); },
            [this](bool tomada) { ComprobarBusqueda(tomada); }, [this] { return CriterioActual(); }};
}

bool ControladorLista::TomarBusqueda(const QString& texto) {
    // The text is refused outside search mode or with no column chosen. A date column also refuses
    // text that is neither blank nor a date.
    if (!EnBusqueda() || estado_.SELECCIONACTUAL() == kNinguna) return false;
    const ColumnaLista* col = Columna(ColumnaDeNumero(estado_.SELECCIONACTUAL()));
    if (col && col->criterio == Criterio::Fecha && !texto.trimmed().isEmpty() && !oFecha().EsFecha(texto, 0)) return false;
    GuardarCriterio(texto);
    bool ok = false;
    // The searched column becomes the sort order, and no column stays chosen.
    const int orden = estado_.SELECCIONACTUAL().toInt(&ok);
    if (ok) estado_.ORDEN(static_cast<uint8_t>(orden));
    estado_.SELECCIONACTUAL(kNinguna);
    return true;
}

void ControladorLista::ComprobarBusqueda(bool tomada) {
    if (tomada) {
        // A taken value moves focus to Buscar and shows the criterion in row 1.
        vista_.Enfocar(kBuscar);
        PresentaDatos();
        PresentaBotones();
        return;
    }
    // What the take left is a date that is no date.
    if (!EnBusqueda() || estado_.SELECCIONACTUAL() == kNinguna) return;
    ui::MsgBox(TextoLista(kFechaNoValida), ui::mb::Exclamation, TextoLista(kTituloFecha));
    CajaBusqueda& caja = vista_.Busqueda();
    caja.Enfocar();
    caja.SeleccionarTexto();
}

QString ControladorLista::CriterioActual() const {
    if (!HayCriterios()) return {};
    for (const cCriterio& c : *estado_.TABLASELECCION())
        if (c.CAMPOSELECCION() == estado_.SELECCIONACTUAL()) return c.VALORSELECCION();
    return {};
}

// One criterion per column: a second value typed for a column replaces the first in its place.
void ControladorLista::GuardarCriterio(const QString& texto) {
    // The criteria are copied, changed and stored back whole. An empty value is kept too, and
    // DescripcionCriterio skips it.
    ColeccionCriterios criterios = estado_.TABLASELECCION().value_or(ColeccionCriterios{});
    const QString campo = estado_.SELECCIONACTUAL();
    bool hallado = false;
    for (cCriterio& c : criterios) {
        if (c.CAMPOSELECCION() == campo) {
            c.VALORSELECCION(texto);
            hallado = true;
        }
    }
    if (!hallado) {
        cCriterio nuevo;
        nuevo.CAMPOSELECCION(campo);
        nuevo.VALORSELECCION(texto);
        criterios.push_back(nuevo);
    }
    estado_.TABLASELECCION(std::move(criterios));
}

void ControladorLista::Buscar() {
    // Entering search mode drops the criteria, key, count and entry. Leaving it keeps the
    // criteria, so the list loads filtered, in ascending order.
    if (estado_.BUSQUEDA() == kLista) {
        estado_.BUSQUEDA(kBusqueda);
        estado_.SELECCIONACTUAL(kNinguna);
        estado_.TABLASELECCION(std::nullopt);
        OlvidarRegistro();
        estado_.Encontrados(0);
        estado_.ENTRADA(QString());
    } else {
        if (ConDireccion()) estado_.TIPOORDEN(QStringLiteral("ASC"));
        estado_.BUSQUEDA(kLista);
        estado_.SELECCIONACTUAL(kNinguna);
    }
    PresentaDatos();
    PresentaBotones();
}

void ControladorLista::Todos() {
    // Drops every criterion and returns to the configured order, in list mode.
    estado_.BUSQUEDA(kLista);
    estado_.SELECCIONACTUAL(kNinguna);
    estado_.TABLASELECCION(std::nullopt);
    estado_.ORDEN(config_.ordenInicial);
    if (ConDireccion()) estado_.TIPOORDEN(config_.tipoOrdenInicial);
    OlvidarRegistro();
    estado_.ENTRADA(QString());
    PresentaDatos();
    PresentaBotones();
}
