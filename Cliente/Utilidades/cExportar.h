#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <QString>

#include "Listas/cEstadoLista.h"
#include "RegistroContribuyente.h"
#include "vb/Variant.h"

// The export window's state and its two tables of taxpayers: the listed table, the taxpayers the
// last search found (the left grid), and the export table, those the user chose, in the order he
// chose them (the right grid), which the writer of the interchange file reads. Positions count
// from 1; a record is a value, copied whole into and between the tables. Counts and positions are
// 32-bit, so a register of any size can be listed and chosen whole. The class talks to nobody
// and reads no database. One instance, oExportar() (Instancias.h).
//
// A table holds each record where it lies: a row of the list the server answered (kept as it
// came, the rows packed) or a record given whole; the record is made when it is asked for. So
// listing and choosing every taxpayer of a large register copies no record.
//
// The list part of the state is the list machinery's: CSCO is the chosen row's key and
// NUMCONTRISEL the number of taxpayers the last search found.
class cExportar : public cEstadoLista {
public:
    int32_t CSCO() const { return Clave(); }
    void CSCO(int32_t v) { Clave(v); }
    int32_t NUMCONTRISEL() const { return Encontrados(); }
    void NUMCONTRISEL(int32_t v) { Encontrados(v); }
    // Key of the current row of the chosen taxpayers; 0 none.
    int32_t CSCOEXP() const { return cscoExp_; }
    void CSCOEXP(int32_t v) { cscoExp_ = v; }
    // Number of chosen taxpayers, kept by every change of the export table.
    int32_t NUMCONTRIEXP() const { return numContriExp_; }
    // The file to write.
    QString FICHEROAEXPORTAR() const { return fichero_; }
    void FICHEROAEXPORTAR(const QString& v) { fichero_ = v; }

    // The listed table. Clearing leaves NUMCONTRISEL as it is (the search sets it); appending
    // sets it to the new count.
    void TablaContriCLEAR() { listados_.clear(); }
    void TablaContriANADIR(RegistroContribuyente r);
    // Appends the first `filas` records of the server's list of taxpayers
    // (vBufferListaContribuyentesTodo), in its order.
    void TablaContriANADIRLISTA(const vb::Variant& lista, int32_t filas);
    int32_t TablaContriCOUNT() const { return Cuenta(listados_); }
    int32_t TablaContriPERTENECE(int32_t csco) const { return Posicion(listados_, csco); }
    RegistroContribuyente TablaContriELEMENTO(int32_t posicion) const { return En(listados_, posicion).Registro(); }

    // The export table; every change sets NUMCONTRIEXP.
    void TablaContriExpCLEAR();
    // Appends a copy of the listed record at a position.
    void COPIARELEMENTOENTRETABLAS(int32_t posicion);
    // Appends, in the listed order, every listed record whose key the export table does not hold.
    void CopiarListadosNoExportados();
    // Removes the record at a position; the later ones move up.
    void TablaContriExpBORRAR(int32_t posicion);
    int32_t TablaContriExpCOUNT() const { return Cuenta(exportados_); }
    int32_t TablaContriExpPERTENECE(int32_t csco) const;
    RegistroContribuyente TablaContriExpELEMENTO(int32_t posicion) const { return En(exportados_, posicion).Registro(); }
    // The key of the record at a position, without making the record.
    int32_t ClaveExportada(int32_t posicion) const { return En(exportados_, posicion).csco; }

private:
    // Where a record lies: row `fila` of a list, or the record itself.
    struct Origen {
        vb::Variant lista;
        RegistroContribuyente registro;
    };
    struct Entrada {
        int32_t csco;
        int32_t fila;  // -1: the origin's record
        std::shared_ptr<const Origen> origen;
        RegistroContribuyente Registro() const;
    };
    using Tabla = std::vector<Entrada>;
    static int32_t Cuenta(const Tabla& t) { return static_cast<int32_t>(t.size()); }
    // The first position holding the key, 0 none.
    static int32_t Posicion(const Tabla& t, int32_t csco);
    static const Entrada& En(const Tabla& t, int32_t posicion);
    void Exportar(const Entrada& e);

    Tabla listados_;
    Tabla exportados_;
    std::unordered_map<int32_t, int32_t> vecesExportado_;  // key: records of the export table
    int32_t cscoExp_ = 0;
    int32_t numContriExp_ = 0;
    QString fichero_;
};
