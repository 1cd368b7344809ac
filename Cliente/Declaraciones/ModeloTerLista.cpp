/*
 * Builds the party list of a declaration from the two role collections in memory and moves the
 * user from that list to the party form or back to the declaration. Filas is walked by both the
 * load callback and the chosen-row callback, so a row's position is the same in both while the
 * collections do not change in between. The callbacks write the subject and transferor counts into
 * the list state and read the chosen party from it. Datos and Nuevo fill the party form's record
 * and raise entregando_, which Cerrar reads to pick the next screen; Inicializar lowers it on
 * every load.
 */
#include "ModeloTerLista.h"

#include "General/Recursos.h"
#include "General/general.h"
#include "Intervinientes.h"
#include "Terceros/ColeccionTerceros.h"
#include "Terceros/Instancias.h"
#include "Terceros/TercerosDeclaracion.h"
#include "Terceros/cTerDatos.h"
#include "Terceros/cTerLista.h"
#include "ui/Mensajes.h"

namespace {

// The header's labels and values switch on model "620"; any other model shows the concept and
// identification pair.
bool Es620(const cTerLista& l) { return l.MODELO() == QLatin1String("620"); }

// The live parties in the list's order, with their role.
std::vector<std::pair<QString, const cTerceros*>> Filas() {
    std::vector<std::pair<QString, const cTerceros*>> filas;
    // "S" before "T" puts subjects liable first, then transferors, each role in the order Vivos
    // gives; a role whose collection is Nothing adds no rows.
    for (const char* rol : {"S", "T"}) {
        const ColeccionTerceros& c = ColeccionDelRol(QLatin1String(rol));
        if (c.EsNothing()) continue;
        for (const cTerceros* t : c.Vivos()) filas.emplace_back(QLatin1String(rol), t);
    }
    return filas;
}

}  // namespace

ModeloTerLista::ModeloTerLista() : ModeloTerLista(oTerLista()) {}

ModeloTerLista::ModeloTerLista(cTerLista& estado) : estado_(estado) {}

ConfiguracionLista ModeloTerLista::ConfiguracionTerceros() const {
    ConfiguracionLista c;
    c.columnas = {
        {.castellano = "Clave Secuencial", .euskera = "Clave Secuencial", .ancho = 0},
        {.castellano = "Clave Interv.", .euskera = "S/T gakoa", .ancho = 1300, .alineacion = 4, .cabecera = Cabecera::Refrescar},
        {.castellano = "Apellidos y Nombre", .euskera = "Deiturak eta izena", .ancho = 5415, .alineacion = 1,
         .cabecera = Cabecera::Refrescar},
        {.castellano = "DNI", .euskera = "NA", .ancho = 1200, .alineacion = 1, .cabecera = Cabecera::Refrescar},
        {.castellano = "Porcentaje", .euskera = "Portzentaia", .ancho = 1000, .alineacion = 7, .cabecera = Cabecera::Refrescar},
    };
    c.bloque = 14;
    c.bloqueConHueco = true;
    c.columnaValor = 1;
    c.ayudaLista = 0;
    c.resultado = 331;
    c.sinRegistros = 330;
    c.botones = {
        {QStringLiteral("cmdAceptar"), 2, Regla::Registro},
        {QStringLiteral("cmdEliminar"), 5, Regla::Registro},
        {QStringLiteral("cmdNuevo"), 3, Regla::Siempre},
        {QStringLiteral("cmdCancelar"), 0, Regla::Siempre},
    };
    c.botonAbrir = QStringLiteral("cmdAceptar");
    // The callbacks capture the state by pointer, not the model, so that after this method returns
    // they still reach the same cTerLista.
    cTerLista* estado = &estado_;
    // The rows from the collections; the counts of each role go with them.
    c.cargar = [estado](const vb::Variant&, vb::Variant& resultado, uint8_t, const QString&) {
        const auto filas = Filas();
        const int32_t n = static_cast<int32_t>(filas.size());
        // With no rows the result is left as it came, and both counts are set to 0. Example: 2
        // subjects and 3 transferors give n = 5, P_SUJ 2 and P_TRA 3.
        int32_t sujetos = 0;
        if (n > 0) {
            // Five columns (0 to 4: number, role, name, identity number, share) by n rows.
            resultado = vb::Variant::Array(0, 4, 0, n - 1);
            for (int32_t i = 0; i < n; ++i) {
                const auto& [rol, t] = filas[static_cast<size_t>(i)];
                resultado(0, i) = static_cast<int32_t>(t->CST());
                resultado(1, i) = vb::Variant(rol.toStdString());
                resultado(2, i) = vb::Variant(t->NOMBRE().toStdString());
                resultado(3, i) = vb::Variant(t->DNI().toStdString());
                resultado(4, i) = t->PORCEN();
                if (rol == QLatin1String("S")) ++sujetos;
            }
        }
        estado->P_SUJ(sujetos);
        estado->P_TRA(n - sujetos);
        return n;
    };
    // The row of the party handed back: its role and its number, row 1 when it is not listed.
    c.filaElegida = [estado] {
        // Rows count from 1. When CLAVEST is empty or CST is 0, no party is chosen and row 1 is
        // returned. Example: chosen ("T", 7) with rows S 1, S 2, T 7 gives 3.
        const auto filas = Filas();
        for (size_t i = 0; i < filas.size(); ++i)
            if (!estado->CLAVEST().isEmpty() && estado->CST() != 0 && filas[i].first == estado->CLAVEST() &&
                filas[i].second->CST() == estado->CST())
                return static_cast<int32_t>(i + 1);
        return int32_t{1};
    };
    return c;
}

void ModeloTerLista::Inicializar() {
    // Lowered on each load, so the list goes back to the declaration unless a hand-over is asked
    // again.
    entregando_ = false;
    // The list has no search: it is always shown.
    estado_.BUSQUEDA(QStringLiteral("N"));
    estado_.MODO(QStringLiteral("C"));
    // Only an "A" entry copies the header and clears the chosen party; the empty CLAVEST and zero
    // CST then make filaElegida answer row 1.
    if (estado_.ENTRADA() != QLatin1String("A")) return;
    CabeceraTerLista(estado_);
    estado_.CST(0);
    estado_.CLAVEST(QString());
}

QString ModeloTerLista::EtiquetaPrimera() const { return Texto(Es620(estado_) ? 328 : 112); }
QString ModeloTerLista::ValorPrimero() const { return Es620(estado_) ? estado_.NMATRICULA() : estado_.CONCEPTO(); }
QString ModeloTerLista::EtiquetaSegunda() const { return Texto(Es620(estado_) ? 329 : 396); }
QString ModeloTerLista::ValorSegundo() const { return Es620(estado_) ? estado_.MARCA() : estado_.IDENTIFICACION(); }

void ModeloTerLista::Datos() {
    cTerDatos& t = oTerDatos();
    // ENTRADA "T" with LISTA "S" tells the party form it was reached from the list; MODO "C" shows
    // the chosen party, where Nuevo's "A" starts a new one.
    t.ENTRADA(QStringLiteral("T"));
    t.LISTA(QStringLiteral("S"));
    t.MODO(QStringLiteral("C"));
    entregando_ = true;
}

void ModeloTerLista::Nuevo() {
    cTerDatos& t = oTerDatos();
    t.ENTRADA(QStringLiteral("T"));
    t.MODO(QStringLiteral("A"));
    t.LISTA(QStringLiteral("S"));
    entregando_ = true;
}

bool ModeloTerLista::Eliminar(const QString& dni, const QString& nombre) {
    const QString pregunta =
        SegunIdioma(QStringLiteral("¿Está seguro que desea eliminar el interviniente: ") + dni + Texto(326) + nombre.trimmed() + Texto(327),
                    QStringLiteral("Ziur al zaude ") + dni + Texto(326) + nombre + QStringLiteral(" partaidea deuseztatu nahi duzula") +
                        Texto(327));
    // Anything but Yes, with No as the default button, leaves the party unmarked and returns
    // false.
    if (ui::MsgBox(pregunta, ui::mb::YesNo | ui::mb::Question | ui::mb::DefaultButton2, Texto(324)) != ui::mb::Yes) return false;
    // The party the list has chosen (the painted row), never another row of a range selection.
    for (cTerceros& t : ColeccionDelRol(estado_.CLAVEST())) {
        // Only the first party of the chosen role with the chosen number is marked "E"; false when
        // none matches.
        if (t.CST() != estado_.CST()) continue;
        t.CLAVEOPE(QStringLiteral("E"));
        return true;
    }
    return false;
}

QString ModeloTerLista::Cerrar() {
    // After Datos or Nuevo the party form comes next; otherwise VolverADeclaracion picks the
    // screen by the declaration's model.
    if (entregando_) return QStringLiteral("FrmTerDatos");
    return VolverADeclaracion(estado_.MODELO());
}
