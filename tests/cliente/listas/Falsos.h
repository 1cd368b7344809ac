#pragma once
// The controls of a list screen without a window: a grid, a search box and the rest of the screen
// that remember what the list machinery did to them, and small data servers answering from rows
// held in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QRect>
#include <QString>
#include <QStringList>

#include "General/Compartido.h"
#include "Listas/ControladorLista.h"
#include "General/cFecha.h"
#include "vb/Conversion.h"
#include "vb/Error.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace prueba {

// A grid that behaves as the program's does where the list machinery can tell: rows and columns
// checked, the cell-entry event raised inside every change of the current cell, the top row held
// between 1 and the last row that can stand at the top with `visibles` rows in view.
class RejillaFalsa : public RejillaLista {
public:
    static constexpr int kAlto = 240;
    int32_t visibles = 15;
    int left = 90, top = 600;
    std::function<void()> alEntrarCelda;
    int entradas = 0;  // cell-entry events raised

    int32_t Rows() const override { return filas_; }
    void Rows(int32_t filas) override {
        if (filas < 1) throw vb::Error(380, "RejillaFalsa", "Rows");
        celdas_.resize(static_cast<size_t>(filas) * static_cast<size_t>(cols_));
        filas_ = filas;
        TopRow(top_);
        Mover(filas_ > 1 ? std::clamp<int32_t>(fila_, 1, filas_ - 1) : 0, col_);
    }
    int32_t Cols() const override { return cols_; }
    void Cols(int32_t columnas) override {
        std::vector<Celda> nuevas(static_cast<size_t>(filas_) * static_cast<size_t>(columnas));
        for (int32_t f = 0; f < filas_; ++f)
            for (int32_t c = 0; c < std::min(columnas, cols_); ++c) nuevas[Indice(f, c, columnas)] = celda(f, c);
        celdas_ = std::move(nuevas);
        cols_ = columnas;
        anchos_.resize(static_cast<size_t>(columnas), 960);
        alineaciones_.resize(static_cast<size_t>(columnas), 9);
        Mover(fila_, std::min(col_, cols_ - 1));
    }
    QString TextMatrix(int32_t fila, int32_t columna) const override { return celda(fila, columna).texto; }
    void TextMatrix(int32_t fila, int32_t columna, const QString& texto) override { celda(fila, columna).texto = texto; }
    int ColWidth(int32_t columna) const override { return anchos_.at(static_cast<size_t>(columna)); }
    void ColWidth(int32_t columna, int twips) override { anchos_.at(static_cast<size_t>(columna)) = twips; }
    void ColAlignment(int32_t columna, int alineacion) override { alineaciones_.at(static_cast<size_t>(columna)) = alineacion; }
    int Alineacion(int32_t columna) const { return alineaciones_.at(static_cast<size_t>(columna)); }
    int ColPos(int32_t columna) const override {
        int x = 0;
        for (int32_t c = 0; c < columna; ++c) x += ColWidth(c);
        return x;
    }
    int RowPos(int32_t fila) const override { return fila == 0 ? 0 : kAlto + (fila - top_) * kAlto; }
    int RowHeight(int32_t) const override { return kAlto; }
    int32_t Row() const override { return fila_; }
    void Row(int32_t fila) override {
        Comprobar(fila, col_);
        Mover(fila, col_);
    }
    int32_t Col() const override { return col_; }
    void Col(int32_t columna) override {
        Comprobar(fila_, columna);
        Mover(fila_, columna);
    }
    int32_t TopRow() const override { return top_; }
    void TopRow(int32_t fila) override { top_ = std::clamp<int32_t>(fila, 1, std::max<int32_t>(1, filas_ - visibles)); }
    ui::ColorVB BackColor() const override { return ui::SistemaVentana; }
    ui::ColorVB ForeColor() const override { return ui::SistemaTextoVentana; }
    void ColoresCelda(int32_t fila, int32_t columna, ui::ColorVB fondo, ui::ColorVB tinta) override {
        celda(fila, columna).fondo = fondo;
        celda(fila, columna).tinta = tinta;
        if (!redibujar_) ++pintadasSinRedibujo;
    }
    void Redraw(bool redibujar) override { redibujar_ = redibujar; }
    void HighLight(bool resaltar) override { resaltar_ = resaltar; }
    int Left() const override { return left; }
    int Top() const override { return top; }

    // What the user does: a press and a click on a cell, a double click, keys.
    void ClicEn(ControladorLista& c, int32_t fila, int32_t columna) {
        c.AlPulsar(fila == 0 ? 100 : RowPos(fila) + 100);
        if (fila == 0) Mover(fila_, columna);  // a press on a heading moves the column, not the row
        else Mover(fila, columna);
        c.AlHacerClic();
    }
    void DobleClicEn(ControladorLista& c, int32_t fila, int32_t columna) {
        ClicEn(c, fila, columna);
        c.AlHacerDobleClic();
    }

    // The colour a row is painted in: the grid's own when any cell of it is not painted.
    ui::ColorVB FondoFila(int32_t fila) const {
        const ui::ColorVB primero = celda(fila, 0).fondo;
        for (int32_t c = 0; c < cols_; ++c)
            if (celda(fila, c).fondo != primero) return BackColor();
        return primero;
    }
    std::vector<int32_t> FilasPintadas() const {
        std::vector<int32_t> r;
        for (int32_t f = 1; f < filas_; ++f)
            if (FondoFila(f) == ui::ColorFilaElegida) r.push_back(f);
        return r;
    }
    QStringList Fila(int32_t fila) const {
        QStringList r;
        for (int32_t c = 0; c < cols_; ++c) r << TextMatrix(fila, c);
        return r;
    }
    bool Resaltado() const { return resaltar_; }
    bool Redibujo() const { return redibujar_; }
    int pintadasSinRedibujo = 0;

private:
    struct Celda {
        QString texto;
        ui::ColorVB fondo = ui::SistemaVentana;
        ui::ColorVB tinta = ui::SistemaTextoVentana;
    };
    static size_t Indice(int32_t f, int32_t c, int32_t cols) {
        return static_cast<size_t>(f) * static_cast<size_t>(cols) + static_cast<size_t>(c);
    }
    void Comprobar(int32_t fila, int32_t columna) const {
        if (fila < 0 || fila >= filas_) throw vb::Error(30009, "RejillaFalsa", "Row");
        if (columna < 0 || columna >= cols_) throw vb::Error(30010, "RejillaFalsa", "Col");
    }
    Celda& celda(int32_t f, int32_t c) {
        Comprobar(f, c);
        return celdas_[Indice(f, c, cols_)];
    }
    const Celda& celda(int32_t f, int32_t c) const {
        Comprobar(f, c);
        return celdas_[Indice(f, c, cols_)];
    }
    void Mover(int32_t fila, int32_t columna) {
        if (fila == fila_ && columna == col_) return;
        fila_ = fila;
        col_ = columna;
        ++entradas;
        if (alEntrarCelda) alEntrarCelda();
    }

    int32_t filas_ = 2, cols_ = 2;
    std::vector<Celda> celdas_ = std::vector<Celda>(4);
    std::vector<int> anchos_ = {960, 960};
    std::vector<int> alineaciones_ = {9, 9};
    int32_t fila_ = 1, col_ = 0, top_ = 1;
    bool redibujar_ = true, resaltar_ = true;
};

// The rest of the screen: what the labels, arrows, buttons, box and focus show now.
class VistaFalsa : public VistaLista, public CajaBusqueda {
public:
    RejillaFalsa rejilla;

    struct Etiqueta {
        QString texto;
        std::optional<int> ancho;
        bool visible = false;
    };
    Etiqueta ayuda, resultado;
    struct EstadoFlecha {
        bool visible = false;
        int left = 0, top = 0;
    };
    EstadoFlecha asc, desc;
    struct EstadoBoton {
        bool habilitado = true;
        int imagen = 0;
        QString caption;
        friend bool operator==(const EstadoBoton&, const EstadoBoton&) = default;
    };
    std::map<QString, EstadoBoton> botones;
    QStringList pulsados;
    QString foco;  // "txtBusqueda", a button's name, or ""
    int tabulados = 0;
    // The box.
    QRect lugarCaja;
    QString textoCaja;
    bool cajaVisible = false, textoSeleccionado = false;

    RejillaLista& Rejilla() override { return rejilla; }
    CajaBusqueda& Busqueda() override { return *this; }
    void Ayuda(const QString& texto, std::optional<int> ancho) override { ayuda = {texto, ancho, !texto.isEmpty()}; }
    void Resultado(const QString& texto, std::optional<int> ancho) override { resultado = {texto, ancho, !texto.isEmpty()}; }
    void MostrarFlecha(Flecha flecha, int left, int top) override {
        (flecha == Flecha::Ascendente ? desc : asc).visible = false;
        (flecha == Flecha::Ascendente ? asc : desc) = {true, left, top};
    }
    void OcultarFlechas() override { asc.visible = desc.visible = false; }
    void Boton(const QString& nombre, bool habilitado, int imagen) override {
        botones[nombre].habilitado = habilitado;
        botones[nombre].imagen = imagen;
    }
    void Caption(const QString& nombre, const QString& texto) override { botones[nombre].caption = texto; }
    void Pulsar(const QString& nombre) override { pulsados << nombre; }
    void Enfocar(const QString& nombre) override { foco = nombre; }
    void Tabular() override { ++tabulados; }
    void Colocar(int left, int top, int width, int height) override { lugarCaja = QRect(left, top, width, height); }
    QString Text() const override { return textoCaja; }
    void Text(const QString& texto) override { textoCaja = texto; }
    void Mostrar() override { cajaVisible = true; }
    void Ocultar() override { cajaVisible = false; }
    void Enfocar() override {
        foco = QStringLiteral("txtBusqueda");
        textoSeleccionado = false;
    }
    void SeleccionarTexto() override { textoSeleccionado = true; }

    bool Habilitado(const QString& nombre) const {
        auto b = botones.find(nombre);
        return b != botones.end() && b->second.habilitado;
    }
};

// Records of a list as the data server holds them: one text per field, field 0 the key.
using Registro = std::vector<std::string>;

// A data-server member over records in memory: keeps the records whose fields begin with the
// criteria's texts (a number or a date is a lowest value), sorted by the field of the sort number
// in its direction, and remembers how it was called.
struct ServidorFalso {
    std::vector<Registro> registros;
    int desplazamiento = 0;  // sort number = field + this
    std::vector<int32_t> numericos;  // criteria that are lowest values, not prefixes
    int llamadas = 0;
    vb::Variant criterios;
    uint8_t orden = 0;
    QString tipoOrden;

    int32_t operator()(const vb::Variant& filtro, vb::Variant& resultado, uint8_t o, const QString& tipo) {
        ++llamadas;
        criterios = filtro;
        orden = o;
        tipoOrden = tipo;
        std::vector<Registro> r;
        for (const Registro& reg : registros)
            if (Cumple(reg, filtro)) r.push_back(reg);
        const size_t campo = static_cast<size_t>(o - desplazamiento);
        auto menor = [](const std::string& a, const std::string& b) {
            if (vb::IsNumeric(vb::Variant(a)) && vb::IsNumeric(vb::Variant(b))) return vb::Val(a) < vb::Val(b);
            return a < b;
        };
        if (o > 0)  // 0: in the order they are held
            std::stable_sort(r.begin(), r.end(), [&](const Registro& a, const Registro& b) {
                if (campo >= a.size()) return false;
                return tipo == "DESC" ? menor(b[campo], a[campo]) : menor(a[campo], b[campo]);
            });
        if (r.empty()) return 0;
        const int32_t campos = static_cast<int32_t>(r.front().size());
        resultado = vb::Variant::Array(0, campos - 1, 0, static_cast<int32_t>(r.size()) - 1);
        for (size_t i = 0; i < r.size(); ++i)
            for (int32_t c = 0; c < campos; ++c) resultado(c, static_cast<int32_t>(i)) = r[i][static_cast<size_t>(c)];
        return static_cast<int32_t>(r.size());
    }

    bool Cumple(const Registro& reg, const vb::Variant& filtro) const {
        if (!filtro.isArray()) return true;
        for (int32_t i = 0; i <= filtro.UBound() && static_cast<size_t>(i) < reg.size(); ++i) {
            const vb::Variant& v = filtro(i);
            const bool numerico = std::find(numericos.begin(), numericos.end(), i) != numericos.end();
            if (v.isString() && !numerico) {
                if (!v.str().empty() && reg[static_cast<size_t>(i)].rfind(v.str(), 0) != 0) return false;
            } else if (vb::Val(vb::CStr(v)) > 0 && vb::Val(reg[static_cast<size_t>(i)]) < vb::Val(vb::CStr(v))) {
                return false;
            }
        }
        return true;
    }
};

// The program's language and date order for the tests: Spanish, dd/mm/yyyy.
inline void Castellano() {
    Valores().Idioma = 0;
    oFecha().fecidioma(QStringLiteral("C"));
}
inline void Euskera() {
    Valores().Idioma = 10000;
    oFecha().fecidioma(QStringLiteral("E"));
}

}  // namespace prueba
