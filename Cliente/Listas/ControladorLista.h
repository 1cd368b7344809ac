#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "Formas/CajaRegistro.h"
#include "RespuestaLista.h"
#include "VistaLista.h"
#include "cEstadoLista.h"
#include "cUtilidadesGrid.h"
#include "vb/Variant.h"

// The machinery every list screen shares, written once: the grid in blocks of rows, the chosen row
// painted and brought to the top, the sort by a click on a heading with its arrow, the search mode
// with the criteria row and the search box, the criteria and their description, Resultado and
// Todos, the help and result labels, the enabling of the buttons, Enter and the double click as
// the open button. A screen configures it with its columns, its data-server member and its
// buttons, gives it its state (kept between visits) and its controls (VistaLista), and forwards
// its controls' events to it.

// What a click on a column's heading does in list mode.
enum class Cabecera {
    Inerte,       // nothing at all, not even the buttons
    Ascendente,   // sorts by the column, ascending
    Descendente,  // sorts by the column, descending (on the lists whose sort has a direction)
    Refrescar,    // shows the list again in the same order, with the same row chosen
    ComoFila,     // acts as a click on the current row
};

// The criterion a column takes in search mode, and the keys its search box lets through.
enum class Criterio {
    Ninguno,  // the column cannot be searched: a click on it in search mode does nothing
    Texto,    // a prefix: FiltrarCaracter (upper case, admitted characters only)
    Numero,   // a lowest number: digits only
    Fecha,    // an earliest date: digits and "/", a valid date of the language or nothing
};

struct ColumnaLista {
    // The heading: Spanish while the language is Spanish, Basque otherwise.
    const char* castellano = "";
    const char* euskera = "";
    int ancho = 0;         // twips; 0 hides the column
    int alineacion = -1;   // the grid's alignment (1 left, 4 centre, 7 right); -1 the grid's own
    Cabecera cabecera = Cabecera::Inerte;
    Criterio criterio = Criterio::Ninguno;
    // The criterion's description in the result label: the label of the language, the operator,
    // the value as typed and the closing text, joined with nothing between them.
    const char* etiquetaCastellano = "";
    const char* etiquetaEuskera = "";
    const char* operador = " '";
    const char* cierre = "' ";
    // Left of the sort arrow: this many twips right of the column's left edge, or, when negative,
    // left of its right edge.
    int flecha = -250;
    // The cell's text from field `campo` of record `fila` of the server's answer (`resultado`
    // holds at least that record's row); nullptr gives the field's own text.
    TextoDeCampo texto = nullptr;
};

// When a button that acts on the list is enabled.
enum class Regla {
    Registro,  // a record is chosen: list shown, key not 0, records found (Datos, Eliminar...)
    Lista,     // the list is shown (Nuevo)
    Siempre,
};

class ControladorLista;

struct BotonLista {
    using Condicion = std::function<bool(const ControladorLista&)>;
    BotonLista(QString nombre_, int imagen_, Regla regla_ = Regla::Registro, Condicion ademas_ = {})
        : nombre(std::move(nombre_)), imagen(imagen_), regla(regla_), ademas(std::move(ademas_)) {}

    QString nombre;
    int imagen = 0;  // picture k of the main window's button pictures (k + 8 disabled); 0 none
    Regla regla = Regla::Registro;
    Condicion ademas;  // a further condition of the screen's own (on the chosen row), or nothing
};

// The data-server member of the list: the criteria array, the result to fill (field, row), the sort
// number and direction; answers the number of records.
using CargaLista = std::function<int32_t(const vb::Variant& criterios, vb::Variant& resultado, uint8_t orden,
                                         const QString& tipoOrden)>;

struct ConfiguracionLista {
    std::vector<ColumnaLista> columnas;

    // Rows come in blocks of `bloque` under the heading: n records take ((n - 1) \ B + 1) * B + 1
    // rows; with `bloqueConHueco`, (n \ B + 1) * B + 1, so that a full block gets one more.
    int32_t bloque = 15;
    bool bloqueConHueco = false;

    // The number a column has in the criteria (CAMPOSELECCION, SELECCIONACTUAL) and in the sort
    // (ORDEN): the grid column plus this (0 on the taxpayer and presenter lists, 1 on the lists of
    // declarations).
    int desplazamiento = 0;
    // Elements of the criteria array (index = grid column); 0 for a list without search.
    int32_t elementosCriterios = 0;

    // ORDEN and TIPOORDEN of a fresh start and of Todos. An empty direction: the list's sort has
    // none, and TIPOORDEN is left alone.
    uint8_t ordenInicial = 1;
    QString tipoOrdenInicial;

    // A column whose text goes with the key into the state's ValorFila (-1 none).
    int32_t columnaValor = -1;
    // A record may stand on several rows (a taxpayer's declaration, once for each role).
    bool claveRepetida = false;

    // Texts, by string id in the current language.
    int ayudaLista = 63;         // help label, list shown
    int ayudaBusqueda = 0;       // help label, search mode
    std::optional<int> anchoAyuda;  // widest help label, twips
    int resultado = 0;           // after the count, no search in force
    int resultadoCriterios = 0;  // after the count, with criteria (before their descriptions)
    int sinDatos = 65;           // the criteria matched nothing (before their descriptions)
    int sinRegistros = 0;        // no search and no record: this text instead of "0" + resultado
    int anchoResultado = 9100;   // widest result label with criteria, twips
    // Búsqueda reads "&Resultado" as soon as search mode starts, while it is still disabled;
    // otherwise it keeps "&Búsqueda" until it can be pressed.
    bool resultadoAlEntrar = false;

    std::vector<BotonLista> botones;
    QString botonAbrir;  // the button that Enter and a double click on a row run

    CargaLista cargar;
    // The row of the chosen record after a load; nothing: the row whose column 0 holds the key,
    // row 1 when none does.
    std::function<int32_t()> filaElegida;
    // Runs first whenever the data are shown (a heading with counters of its own).
    std::function<void()> antesDePresentar;
    // Runs first whenever the buttons are set: the screen's captions, visible buttons and places.
    std::function<void()> alPresentarBotones;
};

class ControladorLista {
public:
    static constexpr int kAlturaCabecera = 225;  // a press nearer the grid's top is on a heading
    static constexpr int kCaptionBusqueda = 49;   // "&Búsqueda"
    static constexpr int kCaptionResultado = 66;  // "&Resultado"
    static constexpr int kFechaNoValida = 75;
    static constexpr int kTituloFecha = 76;
    // The search box's name among a list screen's controls.
    static constexpr const char* kCajaBusqueda = "txtBusqueda";

    ControladorLista(ConfiguracionLista configuracion, cEstadoLista& estado, VistaLista& vista);

    // Grid rows for n records, by whole blocks under the heading.
    static int32_t FilasPorBloques(int32_t n, int32_t bloque, bool conHueco = false);
    int32_t FilasPara(int32_t n) const;

    // The screen's load, after its captions: formats the grid, sets the state (`inicializar`, or
    // InicializarLista), shows the data and the buttons and arms the cell events.
    void Abrir(const std::function<void()>& inicializar = {});

    // Columns, headings of the current language, widths and alignments; heading row and one row.
    void Formatear();
    // Heading row and one empty row, without the grid's own highlight.
    void Vaciar();
    // A fresh start: the initial sort, list shown, no criteria, no record, nothing found.
    void EmpezarDeNuevo();
    // By ENTRADA: "A" or "E" start afresh in open ("C") or delete ("E") mode; any other value (a
    // return) keeps the sort, the criteria and the record, in open mode with the list shown.
    // The grid is emptied in both cases.
    void InicializarLista();

    vb::Variant ObtenerCriterios() const;
    // Asks the data server, keeps the count and shows its answer in the grid when something was
    // found.
    void Cargar();
    void Rellenar(vb::Variant resultado, int32_t n);
    // Description of criterion i (from 1) and of them all, for the result label.
    QString DescripcionCriterio(size_t i) const;
    QString TextoCriterios() const;
    void PosicionarFlechaOrden();
    // The list, or in search mode the criteria row, with the help and result labels.
    void PresentaDatos();
    // PresentaDatos after an action that changes nothing the list reads (choosing every taxpayer
    // for the export): the list is shown again from the answer it holds, without asking the
    // server. In search mode, or without an answer, it is PresentaDatos.
    void PresentaOtraVez();
    void PresentaBotones();
    // The chosen record was deleted: its rows go from the list, which shows itself as after a
    // load with the same search (row 1 chosen, the count one less) without asking the server
    // again.
    void QuitarElegido();

    // Events of the screen's controls.
    void AlPulsar(int y);  // mouse press on the grid, y in twips from its top edge
    void AlHacerClic();
    void AlEntrarCelda();
    void AlHacerDobleClic();
    void AlPulsarTecla(int16_t& codigo);  // key pressed on the grid
    void AlEntrarBusqueda();
    void AlTeclearBusqueda(int16_t& codigo);
    // The search box as a row of the list's state: the take, whichever way the box is left, keeps
    // the criterion the column can hold (a date column only a date), saying nothing, and answers
    // whether it did; the check, only while the screen is the user's, shows the list by the
    // criterion taken or refuses a date that is no date (the box takes the focus back). The box
    // shows the criterion held for the column being searched.
    CajaRegistro FilaBusqueda();
    void Buscar();  // cmdBuscar: Búsqueda or Resultado
    void Todos();   // cmdTodos

    // The key filter of the column being searched (nothing for no column).
    std::function<int16_t(int16_t)> FiltroBusqueda() const;
    bool Habilitado(const QString& boton) const;
    // Changes a button's picture (a button that serves another purpose in delete mode).
    void Imagen(const QString& boton, int imagen);
    // Text of a column in the chosen row (the grid's current row).
    QString TextoElegido(int32_t columna) const;
    bool Armado() const { return armado_; }
    void Armar(bool armado) { armado_ = armado; }
    bool ClicCabecera() const { return clicCabecera_; }
    bool EnBusqueda() const { return estado_.BUSQUEDA() == QLatin1String("B"); }
    cUtilidadesGrid& Utilidades() { return utilidades_; }
    const ConfiguracionLista& Configuracion() const { return config_; }
    cEstadoLista& Estado() { return estado_; }

private:
    RejillaLista& Rejilla() { return vista_.Rejilla(); }
    const RejillaLista& Rejilla() const { return vista_.Rejilla(); }
    const ColumnaLista* Columna(int32_t columna) const;
    int32_t ColumnaDeNumero(const QString& numero) const;
    bool HayCriterios() const { return estado_.TABLASELECCION().has_value(); }
    bool ConDireccion() const { return !config_.tipoOrdenInicial.isEmpty(); }
    bool Cumple(const BotonLista& boton) const;
    void PresentaBusqueda();
    void PresentaLista();
    // The answer held into the grid, by whole blocks, row 1 painted.
    void MostrarRespuesta();
    // The list as loaded: the chosen row brought up and painted, the labels and the arrow.
    void MostrarLista();
    void MostrarResultado();
    void LlevarArriba(int32_t fila);
    void ElegirFilaActual();
    void TomarFila();
    void Ordenar(int32_t columna, Cabecera cabecera);
    void OlvidarRegistro();
    void GuardarCriterio(const QString& texto);
    // The criterion held for the column being searched (empty for none).
    QString CriterioActual() const;
    bool TomarBusqueda(const QString& texto);
    void ComprobarBusqueda(bool tomada);

    ConfiguracionLista config_;
    cEstadoLista& estado_;
    VistaLista& vista_;
    cUtilidadesGrid utilidades_;
    std::shared_ptr<RespuestaLista> respuesta_;  // the answer the grid shows, while it shows one
    bool armado_ = false;
    bool clicCabecera_ = false;
};
